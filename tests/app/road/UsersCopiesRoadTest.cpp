// The user's copies of system files under the names of the program's working copies ("site.zvk.part",
// "site.zvk.upgrade", ... and the files the database engine keeps beside each: their journals, logs and
// the logs' indexes), on no record of working copies, beside the file each road
// works on. Every road that tidies such copies meets them: the start with its File > Open dialog, the
// dialog alone, the opening of the file, the conversion's choice of its source, and each road that
// makes a working copy, run to its end (download, upgrade, conversion, File > New, workbook export,
// print file). Each copy stays byte for byte; a road whose working copy takes a fixed name held by one
// of them is refused, naming it, and runs to its end once the name is free.
#include "shell/file/FileFixture.h"
#include "support/KilledRun.h"
#include "support/SimLoopback.h"

#include "dbtools/conversion/ConvRun.h"
#include "dbtools/conversion/frmConvDb.h"
#include "dbtools/versionup/VersionUp.h"
#include "link/codec/Transfer.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/WorkingCopies.h"
#include "print/file/PrintFile.h"
#include "print/preview/ExcelExport.h"
#include "shell/file/FileCheck.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/file/frmNewPW.h"
#include "shell/startup/StartUp.h"
#include "shell/startup/frmStart.h"
#include "transfer/TransferRun.h"
#include "transfer/frmLoad.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace {

class UsersCopiesRoadTest : public FileRoadTest, protected SimLoopback {
protected:
    void TearDown() override
    {
        UnloadLoadForm();
        StopLoopback();
        SystemDb.Close();
        SetInstanceLockPath(QString());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmStart"))
                delete w;
        preview::SetWorkbookFolder(QString());
        FileRoadTest::TearDown();
    }

    // How a road ended: whole, or refused with what it told the user.
    struct Outcome {
        bool whole = false;
        QString told;
    };

    // The names of the working copies of `file` and of the files the database engine keeps beside
    // each (its journal, its log, the log's index), as the program names them.
    static QStringList CopyNamesOf(const QString &file)
    {
        QStringList names;
        for (QString name : WorkingCopyNames()) {
            name.replace(QStringLiteral("%1"), QFileInfo(file).fileName())
                .replace(QStringLiteral("XXXXXX"), QStringLiteral("Ab12Cd"));
            names << name;
            for (const QString &suffix : runtime::DatabaseSideSuffixes())
                names << name + suffix;
        }
        return names;
    }

    // What the user keeps under a name: the start of a journal of a cut write, of a log of the engine's
    // and of its index under their names, a copy of a system file under each working copy's.
    QByteArray UsersFileNamed(const QString &name) const
    {
        if (name.endsWith(QStringLiteral("-journal")))
            return QByteArray::fromHex("d9d505f920a163d7") + QByteArray(504, '\0');
        if (name.endsWith(QStringLiteral("-wal")))
            return QByteArray::fromHex("377f0682002de2180000100000000000") + QByteArray(16, '\1');
        if (name.endsWith(QStringLiteral("-shm")))
            return QByteArray(32768, '\0');
        return systemFile;
    }

    // The user's files beside `file`, under each of those names.
    QMap<QString, QByteArray> PlaceCopiesBeside(const QString &file)
    {
        QMap<QString, QByteArray> placed;
        for (const QString &name : CopyNamesOf(file)) {
            const QString path = QFileInfo(file).absoluteDir().filePath(name);
            QFile out(path);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
            out.write(UsersFileNamed(name));
            placed.insert(path, UsersFileNamed(name));
        }
        return placed;
    }

    // A download into the file of table 100 from a simulated system, on line over loopback TCP.
    Outcome Download(const QString &file)
    {
        OpenOnlineSide(folder.Db100());
        StartLoopback(folder.Db100(), false, 100);
        linkcodec::RegisterTransferServices();
        SystemDb.Close();
        SystemDb = dao::Database::Open(file);
        MmcEntry entry;
        entry.msg_id = 1;
        entry.mmc_no = 100;
        entry.mmc_group = 1;
        entry.EntryName = QStringLiteral("100 : Ports");
        TransferList = {entry};
        TransferKind = 2;
        scripted().Clear();
        RunTransfer();
        UnloadLoadForm();
        StopLoopback();
        SystemDb.Close();
        OnlineFlag = vbFalse;
        const QStringList told = scripted().MsgBoxTexts();
        const bool whole =
            std::any_of(told.cbegin(), told.cend(), [](const QString &t) { return t.startsWith(GetLangText(2262)); });
        return {whole, told.join(QLatin1Char('|'))};
    }

    // File > Open, the user choosing `chosen` ("" for Cancel), Cancel in the passcode dialog.
    Outcome Open(const QString &chosen)
    {
        user = [](QDialog *dialog) { dialog->reject(); };
        scripted().Clear();
        scripted().AnswerOpenFile(chosen);
        qint16 kind = FileKindOpen;
        SelectDatabaseFile(kind);
        user = nullptr;
        return {true, scripted().MsgBoxTexts().join(QLatin1Char('|'))};
    }

    QString File(const QString &name) const { return UserFile(name); }

    QByteArray systemFile; // a new file of the program's, as the user copies it
};

TEST_F(UsersCopiesRoadTest, EveryRoadThatTidiesLeavesThem)
{
    MakeFile(File(QStringLiteral("made.zvk")), 12, 1, QStringLiteral("4321"));
    systemFile = Bytes(File(QStringLiteral("made.zvk")));
    ASSERT_EQ(CheckSystemFile(File(QStringLiteral("made.zvk"))), FileCheck::Sound);
    ASSERT_TRUE(QFile::remove(File(QStringLiteral("made.zvk"))));

    const QString site = File(QStringLiteral("site.zvk")), old = File(QStringLiteral("old.zvk"));
    const QString book = File(QStringLiteral("MMC108.xlsx")), print = File(QStringLiteral("Database.txt"));
    const auto siteFile = [&] { MakeFile(site, 12, 1, QStringLiteral("4321")); };
    const struct Road {
        const char *name;
        QString file;                                    // the file the road works on, its copies beside it
        std::function<void()> make;                      // makes the file as the road finds it
        std::function<Outcome()> run;                    // the road, to its end
        std::optional<QString> fixedCopy = std::nullopt; // the name its working copy takes, when fixed
    } roads[] = {
        {"the start, its File > Open dialog cancelled", site, siteFile,
         [&] {
             SetInstanceLockPath(folder.File(QStringLiteral("\\orvik.lock")));
             CommandLine = QStringLiteral("/off");
             scripted().Clear();
             scripted().AnswerOpenFile(QString());
             if (!Main())
                 return Outcome{false, QStringLiteral("no start")};
             for (QWidget *w : QApplication::topLevelWidgets())
                 if (auto *start = dynamic_cast<frmStart *>(w); start && start->isVisible())
                     start->cmdButtons_Click(0);
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             CommandLine.clear();
             return Outcome{!scripted().Questions().isEmpty(), QString()};
         }},
        {"File > Open, the dialog cancelled", site, siteFile, [&] { return Open(QString()); }},
        {"File > Open of the file", site, siteFile, [&] { return Open(site); }},
        {"the choice of the conversion's source", site, siteFile,
         [&] {
             frmConvDb window;
             scripted().Clear();
             scripted().AnswerOpenFile(site);
             window.cmdSource_Click();
             return Outcome{window.SourcePath == site, scripted().MsgBoxTexts().join(QLatin1Char('|'))};
         }},
        {"a download into the file", site, siteFile, [&] { return Download(site); }, site + QStringLiteral(".part")},
        {"an upgrade of the file", old,
         [&] { MakeFile(old, 9, 1, QStringLiteral("abcd"), QStringLiteral("3"), QStringLiteral("02")); },
         [&] {
             const versionup::RunResult r =
                 versionup::UpgradeFile(old, TemplateDatabasePath(), SheetInfoDb, runtime::UserFile(QStringLiteral("up.log")),
                                        {1, 9, false}, 302, QDateTime::currentDateTime());
             return Outcome{r.error.isEmpty(), r.error};
         },
         old + QStringLiteral(".upgrade")},
        {"a conversion into the file", site, siteFile,
         [&] {
             MakeFile(File(QStringLiteral("source.zvk")), 13, 1, QStringLiteral("1234"));
             conversion::ConvRequest r;
             r.sourcePath = File(QStringLiteral("source.zvk"));
             r.targetPath = site;
             r.templatePath = TemplateDatabasePath();
             r.checkListPath = runtime::UserFile(QStringLiteral("ResultConv.log"));
             r.sheetInfo = SheetInfoDb;
             r.sourceModel = 13;
             r.sourceCountry = 1;
             r.sourceCountryText = QStringLiteral("United States");
             r.sourcePasscode = QStringLiteral("1234");
             r.targetModel = 13;
             const conversion::ConvOutcome outcome = conversion::RunConversion(r);
             QFile::remove(r.sourcePath);
             return Outcome{outcome.ok, outcome.error};
         }},
        {"File > New in the file's place", site, siteFile,
         [&] {
             SystemDb.Close();
             DbPath = site;
             const QByteArray before = Bytes(site);
             scripted().Clear();
             NewFile();
             SystemDb.Close();
             return Outcome{CheckSystemFile(site) == FileCheck::Sound && Bytes(site) != before,
                            scripted().MsgBoxTexts().join(QLatin1Char('|'))};
         }},
        {"a sheet exported to a workbook", book, [] {},
         [&] {
             preview::SetWorkbookFolder(folder.DbUser());
             grid::FlexGrid grid;
             scripted().Clear();
             preview::ExportGridToWorkbook(108, grid);
             return Outcome{QFileInfo(book).isFile(), scripted().MsgBoxTexts().join(QLatin1Char('|'))};
         }},
        {"File > Print to a file", print, [] {},
         [&] {
             SystemDb.Close();
             SystemDb = dao::Database::Open(site);
             const bool whole = printfile::OpenPrintFile(print) && printfile::ClosePrintFile();
             return Outcome{whole && QFileInfo(print).isFile(), printfile::PrintFileError()};
         }},
    };
    siteFile();
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        road.make();
        QMap<QString, QByteArray> copies = PlaceCopiesBeside(road.file);
        // A fixed name held by the user's copy, then by each file of the engine's names beside it
        // alone, refuses the road, naming it.
        if (road.fixedCopy) {
            QStringList names{*road.fixedCopy};
            for (const QString &suffix : runtime::DatabaseSideSuffixes())
                names << *road.fixedCopy + suffix;
            for (const QString &held : names) {
                const Outcome refused = road.run();
                EXPECT_FALSE(refused.whole);
                EXPECT_TRUE(refused.told.contains(FileText(TextCopyNameTaken).arg(QDir::toNativeSeparators(held))))
                    << refused.told.toStdString();
                EXPECT_EQ(Bytes(held), copies.value(held));
                QFile::remove(held);
                copies.remove(held);
            }
        }
        const Outcome outcome = road.run();
        EXPECT_TRUE(outcome.whole) << outcome.told.toStdString();
        for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
            EXPECT_TRUE(QFileInfo(it.key()).isFile()) << it.key().toStdString();
            EXPECT_EQ(Bytes(it.key()), it.value()) << it.key().toStdString();
        }
        for (auto it = copies.cbegin(); it != copies.cend(); ++it)
            QFile::remove(it.key());
    }
}

} // namespace

namespace {

// Each road that makes a working copy, killed at each step of its copies' lives (made, written whole,
// put in place: runtime::WorkingCopyStep), its files in DB_USER. (A suite of its own: see KilledRun.h.)
class KilledCopiesRoadTest : public UsersCopiesRoadTest, public ::testing::WithParamInterface<int> {
protected:
    struct Road {
        const char *name;
        QStringList files; // the files the road writes for the user (the first: the file it works on)
        std::function<void()> make;
        std::function<void()> run;
    };
    QList<Road> Roads();

    // What DB_USER holds, by name.
    QStringList Files() const { return QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    // The lines of the record of working copies.
    static QStringList RecordLines()
    {
        QFile record(runtime::UserFile(QStringLiteral("working-copies.list")));
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

} // namespace

// A run killed at any step leaves, once the program has next started (its File > Open dialog, which
// tidies DB_USER), nothing of its own: only the files the user had, the file the road works on (old
// or new), and no line on the record. A download into a new file killed while it ran left its new file
// ("N1.zvk.XXXXXX.new", with the system's programming and the file's passcode) for good: the copy of
// the template put in its place took it off the record.
QList<KilledCopiesRoadTest::Road> KilledCopiesRoadTest::Roads()
{
    const QString site = File(QStringLiteral("site.zvk")), old = File(QStringLiteral("old.zvk"));
    const QString fresh = File(QStringLiteral("N1.zvk")), notes = File(QStringLiteral("notes.txt"));
    const auto siteFile = [=, this] {
        QFile::remove(site);
        MakeFile(site, 12, 1, QStringLiteral("4321"));
    };
    return {
        {"a download into the file", {site}, siteFile, [=, this] { Download(site); }},
        {"a download into a new file",
         {fresh},
         [=, this] { QFile::remove(fresh); },
         [=, this] {
             OpenOnlineSide(folder.Db100());
             StartLoopback(folder.Db100(), false, 100);
             linkcodec::RegisterTransferServices();
             qint16 version = 0;
             const QString copy = MakeNewSystemFileCopy(fresh, QStringLiteral("United States"), QStringLiteral("ab12"), version);
             ASSERT_FALSE(copy.isEmpty());
             NewFileWork = copy;
             MmcEntry entry;
             entry.msg_id = 1;
             entry.mmc_no = 100;
             entry.mmc_group = 1;
             entry.EntryName = QStringLiteral("100 : Ports");
             TransferList = {entry};
             TransferKind = 2;
             DbPath = fresh;
             RunTransfer();
             NewFileWork.clear();
             DropNewFileCopy(copy);
         }},
        {"an upgrade of the file",
         {old, File(QStringLiteral("up.log"))},
         [=, this] {
             QFile::remove(old);
             MakeFile(old, 9, 1, QStringLiteral("abcd"), QStringLiteral("3"), QStringLiteral("02"));
         },
         [=, this] {
             versionup::UpgradeFile(old, TemplateDatabasePath(), SheetInfoDb, File(QStringLiteral("up.log")), {1, 9, false}, 302,
                                    QDateTime::currentDateTime());
         }},
        {"a conversion into the file",
         {site, File(QStringLiteral("ResultConv.log"))},
         [=, this] {
             siteFile();
             QFile::remove(File(QStringLiteral("source.zvk")));
             MakeFile(File(QStringLiteral("source.zvk")), 13, 1, QStringLiteral("1234"));
         },
         [=, this] {
             conversion::ConvRequest r;
             r.sourcePath = File(QStringLiteral("source.zvk"));
             r.targetPath = site;
             r.templatePath = TemplateDatabasePath();
             r.checkListPath = File(QStringLiteral("ResultConv.log"));
             r.sheetInfo = SheetInfoDb;
             r.sourceModel = 13;
             r.sourceCountry = 1;
             r.sourceCountryText = QStringLiteral("United States");
             r.sourcePasscode = QStringLiteral("1234");
             r.targetModel = 13;
             conversion::RunConversion(r);
         }},
        {"File > New in the file's place",
         {site},
         siteFile,
         [=, this] {
             SystemDb.Close();
             DbPath = site;
             NewFile();
         }},
        {"a sheet exported to a workbook",
         {File(QStringLiteral("MMC108.xlsx"))},
         [] {},
         [=, this] {
             preview::SetWorkbookFolder(folder.DbUser());
             grid::FlexGrid grid;
             preview::ExportGridToWorkbook(108, grid);
         }},
        {"File > Print to a file",
         {File(QStringLiteral("Database.txt"))},
         siteFile,
         [=, this] {
             SystemDb.Close();
             SystemDb = dao::Database::Open(site);
             if (printfile::OpenPrintFile(File(QStringLiteral("Database.txt"))))
                 printfile::ClosePrintFile();
         }},
        {"a file written for the user",
         {notes},
         [=, this] { WriteUserFile(notes, "the user's notes"); },
         [=, this] { WriteUserFile(notes, "the program's list"); }},
    };
}

TEST_P(KilledCopiesRoadTest, NothingOfTheProgramsIsLeftAfterTheNextStart)
{
    const Road road = Roads().at(GetParam());
    int steps = 0;
    for (int kill = 1;; ++kill) {
        SCOPED_TRACE(std::string(road.name) + ", killed at step " + std::to_string(kill));
        road.make();
        const QStringList before = Files();
        const ::testing::AssertionResult killed = RunKilled([&] {
            int step = 0;
            runtime::SetWorkingCopyStepHook([&] {
                if (++step == kill)
                    KillHere();
            });
            road.run();
        });
        if (!killed)
            break; // the road ended before that step
        steps = kill;
        SystemDb.Close();
        Open(QString()); // the next start: its File > Open dialog, cancelled
        QStringList left = Files();
        QStringList had = before;
        for (const QString &file : road.files) {
            left.removeAll(QFileInfo(file).fileName());
            had.removeAll(QFileInfo(file).fileName());
        }
        EXPECT_EQ(left.join(QLatin1Char(' ')).toStdString(), had.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(RecordLines().join(QLatin1Char('\n')).toStdString(), "");
    }
    EXPECT_GE(steps, 4) << "the road was never cut at a step of its copies";
}

INSTANTIATE_TEST_SUITE_P(KilledAtEachStep, KilledCopiesRoadTest, ::testing::Range(0, 8));
