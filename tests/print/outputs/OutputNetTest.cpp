// Every output read as a user reads it, on files no fixture was written for: the preview of every
// sheet (opened through the shell with the shipped layouts, printed by the preview dispatcher as the
// sheet's Print does), every section of File > Print with Select all, and every report of the Report
// menu, of a file downloaded from a factory-fresh simulated system and of the same file given unusual
// stored values (UnusualValues.h, with texts holding control bytes).
//
// Every line of every output must read right (OutputLineChecks.h): columns apart, lines within the
// printable width of their page, no control byte but the line end, no "not set" value printed as a
// number. A failure names the output, the MMC, the file and the line.
//
// CI runs model 13 in English. ORVIK_OUTPUT_NET=full runs models 9 to 16 in both languages
// (ctest -C full -L output-net).
#include "sheet/window/SheetTestSupport.h"

#include "mmc/common/MmcGroups.h"
#include "print/file/PrintFile.h"
#include "print/file/frmPrintFile.h"
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PreviewSource.h"
#include "platform/printer/PrintDoc.h"
#include "platform/runtime/Ansi.h"
#include "report/ReportFrame.h"
#include "report/frmReport.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/main/MmcTree.h"
#include "shell/main/mdiOrvik.h"
#include "shell/startup/StartWindow.h"
#include "support/FactoryDownload.h"
#include "support/TableDump.h"
#include "support/UnusualValues.h"

#include "print/outputs/OutputLineChecks.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

namespace {

// A download of a factory-fresh system; the same with its numbering and cards but unusual values in
// every other table; the download without its numbering (table 724), for the reports, which must say
// what they cannot read.
enum class FileKind { Factory, Unusual, Without724 };
const char *const FileKindNames[] = {"factory", "unusual", "without724"};
enum class Output { Preview, PrintFile, Report };

struct OutputCase {
    Output output;
    int hundred; // previews: the sheets of MMC hundred..hundred+99 and their four-digit numbers
    quint8 model;
    FileKind kind;
    quint8 language;
};

// How gtest names a case in its messages (the test's name says the same).
void PrintTo(const OutputCase &c, std::ostream *out)
{
    static const char *const outputs[] = {"preview", "print file", "reports"};
    *out << outputs[int(c.output)] << " " << (c.hundred ? std::to_string(c.hundred) + " " : std::string()) << "model "
         << int(c.model) << " " << FileKindNames[int(c.kind)] << " language " << int(c.language);
}

bool FullMatrix() { return qgetenv("ORVIK_OUTPUT_NET") == "full"; }

// Runs the statements on the database file (a failing one is a test failure); the names of its tables.
QStringList Execute(const QString &path, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    for (const QString &sql : statements)
        RunSql(db, sql);
    const QStringList tables = TableNames(db);
    sqlite3_close(db);
    return tables;
}

// The file of a kind and model, made once per process: the download of a factory-fresh system
// (DownloadedFile), and copies of it given unusual values or without table 724. Empty when it could
// not be made (a fatal failure).
QString NetFile(FileKind kind, quint8 model)
{
    static QTemporaryDir dir;
    static QMap<QString, QString> made;
    const QString name = QStringLiteral("%1-%2.zvk").arg(int(kind)).arg(model);
    if (made.contains(name))
        return made.value(name);
    const QString factory = DownloadedFile(model);
    if (kind == FileKind::Factory || factory.isEmpty())
        return factory;
    const QString path = dir.filePath(name);
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(factory, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (kind == FileKind::Without724) {
        Execute(path, {QStringLiteral("DROP TABLE \"724\"")});
    } else if (kind == FileKind::Unusual) {
        // The numbering and the cards stay the system's; every other table holds the generator's
        // records only, so that the sheets and outputs read them and not the factory records before them.
        static const QStringList kept = {QStringLiteral("724"), QStringLiteral("999"), QStringLiteral("9991"),
                                         QStringLiteral("file_info"), QStringLiteral("20000")};
        QStringList emptied;
        for (const QString &table : Execute(path, {}))
            if (!kept.contains(table) && !table.startsWith(QLatin1String("sqlite_")))
                emptied << QStringLiteral("DELETE FROM \"%1\"").arg(table);
        Execute(path, emptied);
        UnusualFill fill;
        fill.controlTexts = true;
        // A record numbered 32767 is an entry of no sheet; what an output makes of it is not read here.
        fill.notSetKeys = false;
        // A 255 printed from this file is then a byte that is not set.
        fill.wide255 = false;
        FillEveryTable(path, fill);
        // Ports of the devices the factory cards lack, so that the sheets of pairs (425, 4251, 426, 4261),
        // of device-30 ports (430) and of a card of type 38 (436) have rows: single line phones 219-222
        // as device 24, 223-224 as device 32, trunks 707-708 as device 30.
        Execute(path, {QStringLiteral("UPDATE \"724\" SET device = 24 WHERE port_no IN (32, 33, 34, 35)"),
                       QStringLiteral("UPDATE \"724\" SET device = 32 WHERE port_no IN (36, 37)"),
                       QStringLiteral("UPDATE \"724\" SET device = 30 WHERE port_no IN (70, 71)"),
                       QStringLiteral("INSERT INTO \"999\" VALUES (0, 5, 38, 0)")});
    }
    made.insert(name, path);
    return path;
}

bool InHundred(qint16 mmc, int hundred)
{
    return (mmc >= hundred && mmc < hundred + 100) || (mmc >= hundred * 10 && mmc < (hundred + 100) * 10);
}

QList<OutputCase> OutputCases()
{
    QList<OutputCase> cases;
    const bool full = FullMatrix();
    for (quint8 model = 9; model <= 16; ++model) {
        if (!full && model != 13)
            continue;
        for (quint8 language : {quint8(0), quint8(1)}) {
            if (!full && language != 0)
                continue;
            for (FileKind kind : {FileKind::Factory, FileKind::Unusual}) {
                for (int hundred = 100; hundred <= 900; hundred += 100)
                    cases.append({Output::Preview, hundred, model, kind, language});
                cases.append({Output::PrintFile, 0, model, kind, language});
                cases.append({Output::Report, 0, model, kind, language});
            }
            cases.append({Output::Report, 0, model, FileKind::Without724, language});
        }
    }
    return cases;
}

class OutputNetTest : public SheetTest, public ::testing::WithParamInterface<OutputCase> {
protected:
    void SetUp() override
    {
        const OutputCase &c = GetParam();
        // The download runs in a program folder of its own, before this test's world is set up.
        const QString base = NetFile(c.kind, c.model);
        ASSERT_FALSE(base.isEmpty());
        SheetTest::SetUp();
        groupListHooks_ = GroupListHooks();
        InstallEditRules();
        RegisterMmcGroups();
        registeredGroups_ << BuiltGroups;
        CountryCode = 1;
        SystemModel = c.model;
        ActiveVersion = 303;
        SystemDb.Close();
        file_ = folder.File(QStringLiteral("\\DB_USER\\net.zvk"));
        ASSERT_TRUE(QFile::copy(base, file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        DbPath = file_;
        SystemDb = dao::Database::Open(file_);
        LangIndex = c.language;
        SetLanguageTables(c.language);
        LoadMmcList(ListBitTree, MmcList);
        // The language texts label lines too (in either language).
        QStringList langTexts;
        for (dao::Recordset rs = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Snapshot); !rs.EOF();
             rs.MoveNext())
            langTexts << rs.Value(1).toString() << rs.Value(int(c.language) + 1).toString();
        // A language without item texts of its own shows the English ones.
        QStringList itemTables{QStringLiteral("item_english")};
        if (ItemTableName != itemTables.first())
            itemTables << ItemTableName;
        checks_ = std::make_unique<outputnet::LineChecks>(SheetInfoDb, itemTables, langTexts);
        checks_->bytesUnset = true;
    }

    void TearDown() override
    {
        delete frmReport::Current();
        SheetTest::TearDown();
        GroupListHooks() = groupListHooks_;
    }

    // "Preview of MMC 300 on the factory file of model 13 (English)".
    QString Where(const QString &output, qint16 mmc) const
    {
        const OutputCase &c = GetParam();
        return QStringLiteral("%1 of MMC %2 on the %3 file of model %4 (language %5)")
            .arg(output)
            .arg(mmc)
            .arg(QLatin1String(FileKindNames[int(c.kind)]))
            .arg(c.model)
            .arg(c.language);
    }

    // The sheets of the tree in hundred `hundred` (every sheet for 0) that the program can open.
    QList<MmcEntry> SheetEntries(int hundred) const
    {
        QList<MmcEntry> entries;
        for (const MmcEntry &entry : MmcList)
            if ((hundred == 0 || InHundred(entry.mmc_no, hundred)) && HasSheetLoader(entry.mmc_no))
                entries << entry;
        return entries;
    }

    // Opens the sheet of `mmc` through the shell and shows each entry of its tenant selector, calling
    // `shown` for each entry the user can choose, with the words that name it; what the sheet shows
    // over all of them. A sheet that does not open is a fault.
    outputnet::SheetView ViewOf(qint16 mmc, const std::function<void(frmChild &, const QString &)> &shown,
                                QStringList &faults)
    {
        outputnet::SheetView view;
        view.mmc = mmc;
        scripted().Clear();
        frmChild *sheet = Open(mmc);
        if (!sheet) {
            faults << Where(QStringLiteral("Sheet"), mmc) + QStringLiteral(": does not open: ") +
                          scripted().MsgBoxTexts().join(QLatin1Char('|'));
            return view;
        }
        // The outputs print every tenant; a model whose sheets hide the tenant selector still has the
        // sheet's rule for the second tenant's values, which the view takes from it.
        const bool offered = !sheet->cboTenant->isHidden();
        const int tenants = std::max(1, int(sheet->cboTenant->count()));
        for (int tenant = 0; tenant < tenants; ++tenant) {
            if (tenant > 0)
                sheet->cboTenant->setCurrentIndex(tenant);
            view.Add(preview::GridCopy::Of(*sheet->grdForm));
            // The few views of a group selector (not the stations of one): what each shows.
            const int groups = sheet->cboGroup->isHidden() ? 0 : int(sheet->cboGroup->count());
            if (groups > 1 && groups <= 8) {
                for (int group = 1; group < groups; ++group) {
                    sheet->cboGroup->setCurrentIndex(group);
                    view.Add(preview::GridCopy::Of(*sheet->grdForm));
                }
                sheet->cboGroup->setCurrentIndex(0);
            }
            if (shown && (offered || tenant == 0))
                shown(*sheet, offered && tenants > 1 ? QStringLiteral(", tenant entry %1").arg(tenant + 1) : QString());
        }
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view;
    }

    // The faults found, one line of each kind for each output and MMC, with the number of lines like it.
    static std::string Faults(const QStringList &faults)
    {
        static const QRegularExpression details(QStringLiteral(" at \"[^\"]*\"| \\(\\d+ characters\\)|: \".*$"));
        QStringList kinds;
        QMap<QString, QPair<QString, int>> first;
        for (const QString &fault : faults) {
            const QString kind = QString(fault).remove(details);
            if (!first.contains(kind))
                kinds << kind;
            auto &entry = first[kind];
            if (entry.second++ == 0)
                entry.first = fault;
        }
        QStringList out;
        for (const QString &kind : kinds) {
            const auto &[fault, count] = first.value(kind);
            out << (count > 1 ? QStringLiteral("%1\n    (and %2 more lines like it)").arg(fault).arg(count - 1) : fault);
        }
        return out.join(QLatin1Char('\n')).toStdString();
    }

    QString file_;
    GroupListServices groupListHooks_;
    std::unique_ptr<outputnet::LineChecks> checks_;
};

TEST_P(OutputNetTest, EveryLineReadsRight)
{
    const OutputCase &c = GetParam();
    QStringList faults;
    if (c.output == Output::Preview) {
        for (const MmcEntry &entry : SheetEntries(c.hundred)) {
            QList<std::pair<QString, std::shared_ptr<printer::PrintDoc>>> docs;
            const outputnet::SheetView view = ViewOf(entry.mmc_no, [&](frmChild &sheet, const QString &selector) {
                auto doc = std::make_shared<printer::PrintDoc>();
                preview::PrintForEachMMC(*doc, preview::PreviewInputOf(sheet), QDate(2027, 1, 5));
                docs.append({Where(QStringLiteral("Preview"), entry.mmc_no) + selector, doc});
            }, faults);
            for (const auto &[where, doc] : docs)
                faults << checks_->PageFaults(*doc, where, &view);
        }
    } else if (c.output == Output::PrintFile) {
        // File > Print, Select all, Print.
        const QString path = folder.File(QStringLiteral("\\DB_USER\\Database.txt"));
        QList<MmcEntry> offered;
        {
            frmPrintFile dialog;
            dialog.lblPath->setText(path);
            dialog.chkAll->setChecked(true);
            dialog.chkAll_Click();
            offered = dialog.PrintFileList;
            scripted().Clear();
            dialog.cmdButton_Click(0);
        }
        ASSERT_FALSE(offered.isEmpty());
        EXPECT_EQ(printfile::FailedMmcs(), QStringList());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        const QString text = runtime::FromAnsi(out.readAll());
        // The sections by their "[ name ]" lines.
        QMap<QString, qint16> numbers;
        for (const MmcEntry &e : offered)
            numbers.insert(QStringLiteral("[ ") + e.EntryName + QStringLiteral(" ]"), e.mmc_no);
        // What each sheet shows, once the file is printed.
        QMap<qint16, outputnet::SheetView> views;
        for (const MmcEntry &entry : SheetEntries(0))
            views.insert(entry.mmc_no, ViewOf(entry.mmc_no, {}, faults));
        qint16 mmc = 0;
        QStringList lines;
        const auto flush = [&] {
            auto view = views.constFind(mmc);
            // Where the tree offers the sheets 8370 to 8375 instead of the sheet of 837, they show
            // what its section prints.
            if (view == views.cend() && mmc == 837)
                view = views.constFind(8370);
            faults << checks_->FileFaults(lines.join(QStringLiteral("\r\n")), Where(QStringLiteral("Print file section"), mmc),
                                          view == views.cend() ? nullptr : &*view);
            lines.clear();
        };
        for (const QString &line : text.split(QStringLiteral("\r\n"))) {
            if (numbers.contains(line)) {
                flush();
                mmc = numbers.value(line);
                continue;
            }
            lines << line;
        }
        flush();
    } else {
        // The Report menu's items, as the main window's menu runs them.
        QList<std::array<qint16, 3>> reports;
        {
            Services().ReportForEachMMC = [&reports](qint16 mmc, qint16 group, qint16 item) {
                reports.append({mmc, group, item});
            };
            auto *main = new mdiOrvik;
            for (const QList<QAction *> *menu : {&main->Rpt_Menu1, &main->Rpt_Menu2, &main->Rpt_Menu3, &main->Rpt_Menu4})
                for (QAction *action : *menu)
                    action->trigger();
            delete main;
            Services().ReportForEachMMC = nullptr;
        }
        ASSERT_GE(reports.size(), 14);
        for (const auto &[mmc, group, item] : reports) {
            scripted().Clear();
            ShowReport(mmc, group, item);
            frmReport *window = frmReport::Current();
            const QString where = Where(QStringLiteral("Report \"%1\"").arg(report::ReportTitle(group, item)), mmc);
            // A report shows what the file holds, or says which table it cannot read.
            const QString messages = scripted().MsgBoxTexts().join(QLatin1Char('|'));
            const QStringList lines = window ? window->Doc.Paragraphs() : QStringList();
            const bool blank = std::all_of(lines.begin(), lines.end(), [](const QString &l) { return l.trimmed().isEmpty(); });
            if (c.kind == FileKind::Without724) {
                if (blank && !messages.contains(QStringLiteral("724")))
                    faults << where + QStringLiteral(": a blank report that does not say it lacks table 724") +
                                  (messages.isEmpty() ? QString() : QStringLiteral(" (it says: %1)").arg(messages));
                continue;
            }
            if (!messages.isEmpty())
                faults << where + QStringLiteral(": ") + messages;
            else if (blank)
                faults << where + QStringLiteral(": a blank report");
            if (window) {
                // What the sheet of the report's MMC shows in its cells is printed as it shows it.
                outputnet::SheetView shown;
                shown.mmc = mmc;
                if (HasSheetLoader(mmc))
                    shown.data = ViewOf(mmc, {}, faults).data;
                faults << checks_->PageFaults(window->Doc, where, &shown);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Faults(faults);
}

std::string OutputCaseName(const ::testing::TestParamInfo<OutputCase> &info)
{
    const OutputCase &c = info.param;
    static const char *const outputs[] = {"Preview", "PrintFile", "Reports"};
    return QStringLiteral("%1%2%3Model%4Lang%5")
        .arg(QString::fromLatin1(FileKindNames[int(c.kind)]).left(1).toUpper() + QString::fromLatin1(FileKindNames[int(c.kind)]).mid(1))
        .arg(QLatin1String(outputs[int(c.output)]))
        .arg(c.output == Output::Preview ? QString::number(c.hundred) : QString())
        .arg(c.model)
        .arg(c.language)
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, OutputNetTest, ::testing::ValuesIn(OutputCases()), OutputCaseName);

} // namespace
