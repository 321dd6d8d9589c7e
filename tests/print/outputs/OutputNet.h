#pragma once
// What the nets of the outputs share: the files they print (a download of a factory-fresh simulated
// system, and copies of it given unusual values), a program world with one of them open in a model
// and language, the sheets of the tree opened through the shell with every entry of their selectors,
// and the items of the Report menu.
#include "sheet/window/SheetTestSupport.h"

#include "mmc/common/MmcGroups.h"
#include "print/preview/PreviewLines.h"
#include "report/frmReport.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/main/MmcTree.h"
#include "shell/main/mdiOrvik.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/file/DialNumberPlan.h"
#include "support/FactoryDownload.h"
#include "support/TableDump.h"
#include "support/UnusualValues.h"

#include "print/outputs/OutputLineChecks.h"

#include <QAction>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <array>
#include <memory>

namespace outputnet {

// A download of a factory-fresh system; the same with its numbering and cards but unusual values in
// every other table; the download without its numbering (table 724), for the reports, which must say
// what they cannot read; the unusual file with records numbered 32767 besides, entries of no sheet;
// the file File > New makes (the template with the model's dial-number plan), most tables without records.
enum class FileKind { Factory, Unusual, Without724, UnusualEntries, New };
inline const char *const FileKindNames[] = {"factory", "unusual", "without724", "unusual32767", "new"};

// Runs the statements on the database file (a failing one is a test failure); the names of its tables.
inline QStringList ExecuteOn(const QString &path, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // A scratch copy: no wait for the disk after each statement.
    RunSql(db, QStringLiteral("PRAGMA synchronous = OFF"));
    for (const QString &sql : statements)
        RunSql(db, sql);
    const QStringList tables = TableNames(db);
    sqlite3_close(db);
    return tables;
}

// The file of a kind and model, made once per process: the download of a factory-fresh system
// (DownloadedFile), and copies of it given unusual values or without table 724. Empty when it could
// not be made (a fatal failure).
inline QString NetFile(FileKind kind, quint8 model)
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
        ExecuteOn(path, {QStringLiteral("DROP TABLE \"724\"")});
    } else {
        // The numbering and the cards stay the system's; every other table holds the generator's
        // records only, so that the sheets and outputs read them and not the factory records before them.
        static const QStringList kept = {QStringLiteral("724"), QStringLiteral("999"), QStringLiteral("9991"),
                                         QStringLiteral("file_info"), QStringLiteral("20000")};
        QStringList emptied;
        for (const QString &table : ExecuteOn(path, {}))
            if (!kept.contains(table) && !table.startsWith(QLatin1String("sqlite_")))
                emptied << QStringLiteral("DELETE FROM \"%1\"").arg(table);
        ExecuteOn(path, emptied);
        UnusualFill fill;
        fill.controlTexts = true;
        // A record numbered 32767 is an entry of no sheet: only the value net reads what an output
        // makes of it.
        fill.notSetKeys = kind == FileKind::UnusualEntries;
        // A 255 printed from this file is then a byte that is not set.
        fill.wide255 = false;
        FillEveryTable(path, fill);
        // Ports of the devices the factory cards lack, so that the sheets of pairs (425, 4251, 426, 4261),
        // of device-30 ports (430) and of a card of type 38 (436) have rows: single line phones 219-222
        // as device 24, 223-224 as device 32, trunks 707-708 as device 30.
        ExecuteOn(path, {QStringLiteral("UPDATE \"724\" SET device = 24 WHERE port_no IN (32, 33, 34, 35)"),
                         QStringLiteral("UPDATE \"724\" SET device = 32 WHERE port_no IN (36, 37)"),
                         QStringLiteral("UPDATE \"724\" SET device = 30 WHERE port_no IN (70, 71)"),
                         QStringLiteral("INSERT INTO \"999\" VALUES (0, 5, 38, 0)")});
    }
    made.insert(name, path);
    return path;
}

// Whether an MMC's sheet is one of hundred `hundred` (its four-digit numbers with it).
inline bool InHundred(qint16 mmc, int hundred)
{
    return (mmc >= hundred && mmc < hundred + 100) || (mmc >= hundred * 10 && mmc < (hundred + 100) * 10);
}

// A program world with a copy of a net file open, as the main window opens a file: the sheets' loaders
// and rules registered, the model, version 3.03, the language and its texts.
class OutputNetFixture : public SheetTest {
protected:
    // Call from SetUp (in place of SheetTest::SetUp): the download runs in a program folder of its own,
    // before this test's world is set up.
    void OpenNetFile(FileKind kind, quint8 model, quint8 language)
    {
        kind_ = kind;
        model_ = model;
        language_ = language;
        const QString base = kind == FileKind::New ? QString() : NetFile(kind, model);
        ASSERT_TRUE(kind == FileKind::New || !base.isEmpty());
        SheetTest::SetUp();
        groupListHooks_ = GroupListHooks();
        InstallEditRules();
        RegisterMmcGroups();
        registeredGroups_ << BuiltGroups();
        CountryCode = 1;
        SystemModel = model;
        ActiveVersion = 303;
        SystemDb.Close();
        file_ = folder.File(QStringLiteral("\\DB_USER\\net.zvk"));
        ASSERT_TRUE(QFile::copy(kind == FileKind::New ? TemplateDatabasePath() : base, file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        DbPath = file_;
        SystemDb = dao::Database::Open(file_);
        if (kind == FileKind::New) {
            // As File > New writes it: the model's dial-number plan into the template's copy.
            SystemDb.BeginTrans();
            InitialDialNumberPlan();
            SystemDb.CommitTrans();
        }
        LangIndex = language;
        SetLanguageTables(language);
        LoadMmcList(ListBitTree, MmcList);
        // The language texts label lines too (in either language).
        QStringList langTexts;
        for (dao::Recordset rs = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Snapshot); !rs.EOF();
             rs.MoveNext())
            langTexts << rs.Value(1).toString() << rs.Value(int(language) + 1).toString();
        // A language without item texts of its own shows the English ones.
        QStringList itemTables{QStringLiteral("item_english")};
        if (ItemTableName != itemTables.first())
            itemTables << ItemTableName;
        checks_ = std::make_unique<LineChecks>(SheetInfoDb, itemTables, langTexts);
        checks_->bytesUnset = true;
    }

    void TearDown() override
    {
        delete frmReport::Current();
        SheetTest::TearDown();
        GroupListHooks() = groupListHooks_;
    }

    // "Preview of MMC 300 on the factory file of model 13 (language 0)".
    QString Where(const QString &output, qint16 mmc) const
    {
        return QStringLiteral("%1 of MMC %2 on the %3 file of model %4 (language %5)")
            .arg(output)
            .arg(mmc)
            .arg(QLatin1String(FileKindNames[int(kind_)]))
            .arg(model_)
            .arg(language_);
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
    SheetView ViewOf(qint16 mmc, const std::function<void(frmChild &, const QString &)> &shown, QStringList &faults)
    {
        SheetView view;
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

    // The items of the Report menu, as the main window's menu runs them: (MMC, group, item).
    static QList<std::array<qint16, 3>> ReportMenu()
    {
        QList<std::array<qint16, 3>> reports;
        Services().ReportForEachMMC = [&reports](qint16 mmc, qint16 group, qint16 item) { reports.append({mmc, group, item}); };
        Services().AttachLink = [](mdiOrvik &) {}; // the window's media stay apart from the link
        auto *main = new mdiOrvik;
        for (const QList<QAction *> *menu : {&main->Rpt_Menu1, &main->Rpt_Menu2, &main->Rpt_Menu3, &main->Rpt_Menu4})
            for (QAction *action : *menu)
                action->trigger();
        delete main;
        Services().ReportForEachMMC = nullptr;
        return reports;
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

    FileKind kind_ = FileKind::Factory;
    quint8 model_ = 0, language_ = 0;
    QString file_;
    GroupListServices groupListHooks_;
    std::unique_ptr<LineChecks> checks_;
};

} // namespace outputnet
