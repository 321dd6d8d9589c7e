// Every file the program writes for the user in the user's folder, on a disk that has room and on one
// that is full. With room each writer leaves its file there, and nothing else appears in the folder; on
// a full disk (the user's folder alone, the user's database file and the scratch copies elsewhere)
// each file keeps what it held byte for byte, no working copy stays beside it, and what the user is
// told names the file and the disk.
#include "TransferRig.h"

#include "dbtools/conversion/ConvRun.h"
#include "dbtools/conversion/ConvSources.h"
#include "dbtools/versionup/VersionUp.h"
#include "link/core/CommLog.h"
#include "platform/excel/XlsxWriter.h"
#include "platform/runtime/UserPath.h"
#include "print/file/PrintFile.h"
#include "shell/file/ReplaceCheck.h"
#include "support/FullDisk.h"
#include "support/OldFiles.h"

#include <QDateTime>
#include <QDir>
#include <QStorageInfo>

namespace {

class UserFilesTest : public TransferRig {
protected:
    UserFilesTest() : TransferRig(TestProgramFolder::Options{.separateUserFolder = true}) {}
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        AddRows(SystemDb, 100, {{0, 1, 0}, {1, 0, 1}});
        TransferList = {Entry(1, 100, QStringLiteral("100 : Ports"))};
        VerifyAfterUpload = vbTrue;
    }
    QString TemplatePath() const { return folder.Db100() + QStringLiteral("/daruzez.mdb"); }

    // One writer: the file it writes, and a run of it that returns what the user was told ("" when
    // nothing went wrong).
    struct Writer {
        const char *name;
        QString file;
        std::function<QString()> run;
    };
    QList<Writer> Writers()
    {
        return {
            {"the upgrade log", versionup::ConversionLogPath(),
             [this] {
                 const QString old = folder.DbUser() + QStringLiteral("/old.zvk");
                 EXPECT_TRUE(oldfiles::MakeFile(TemplatePath(), old, QStringLiteral("3"), QStringLiteral("02"), 12, 1));
                 return versionup::UpgradeFile(old, TemplatePath(), SheetInfoDb, versionup::ConversionLogPath(), {1, 12, false},
                                               302, QDateTime::currentDateTime())
                     .error;
             }},
            {"the log of the upload with verification", runtime::UserFile(QStringLiteral("Verify.txt")),
             [this] {
                 folder.scripted().Clear();
                 TransferKind = 1;
                 frmLoad *form = LoadForm();
                 form->show();
                 form->UploadAndVerify();
                 UnloadLoadForm();
                 const QStringList told = MsgBoxes();
                 EXPECT_FALSE(told.isEmpty());
                 const QString last = told.value(told.size() - 1);
                 EXPECT_TRUE(last.startsWith(QStringLiteral("Verifying the database was completed."))) << last.toStdString();
                 return last.section(QStringLiteral("\r\n\r\n"), 1);
             }},
            {"the trace of a serial link", olink::CommLogPath(),
             [this] {
                 folder.scripted().Clear();
                 const quint8 kind = CurrentLinkKind;
                 CurrentLinkKind = 0;
                 olink::OpenCommLog();
                 olink::WriteCommLog(0, QByteArray("\x02\x00\x05", 3));
                 olink::CloseCommLog();
                 CurrentLinkKind = kind;
                 return MsgBoxes().join(QLatin1Char('\n'));
             }},
            {"the conversion's check list", conversion::CheckListPath(),
             [this] {
                 const QString source = folder.DbUser() + QStringLiteral("/mem3.zvk");
                 convsources::MakeSource(TemplatePath(), source, 9, 1);
                 conversion::ConvRequest r;
                 r.sourcePath = source;
                 r.targetPath = folder.DbUser() + QStringLiteral("/mem4.zvk");
                 r.templatePath = TemplatePath();
                 r.checkListPath = conversion::CheckListPath();
                 r.sheetInfo = SheetInfoDb;
                 r.sourceModel = 9;
                 r.sourceCountry = 1;
                 r.targetModel = 13;
                 r.beforeConverter = [](conversion::ConvRun &run) { run.checkList->Line(QStringLiteral("a line to check")); };
                 return conversion::RunConversion(r).error;
             }},
            {"the print file", runtime::UserFile(QStringLiteral("Database.txt")),
             [] {
                 const QString path = runtime::UserFile(QStringLiteral("Database.txt"));
                 if (!printfile::OpenPrintFile(path))
                     return printfile::PrintFileError();
                 printfile::PrintFileForEachMMC(100, QStringLiteral("100 : Ports"));
                 return printfile::ClosePrintFile()
                            ? QString()
                            : UnwrittenFileMessage(path, printfile::PrintFileError(), printfile::PrintFileNoRoom());
             }},
            {"an exported workbook", runtime::UserFile(QStringLiteral("100.xlsx")),
             [] {
                 excel::WorkbookWriter book;
                 book.SetCell(1, 1, QStringLiteral("Port"));
                 const QString path = runtime::UserFile(QStringLiteral("100.xlsx"));
                 QString error;
                 runtime::NoRoom noRoom;
                 return book.Save(path, &error, &noRoom) ? QString() : UnwrittenFileMessage(path, error, noRoom);
             }},
        };
    }
    // The files in the user's folder (not below it), by name.
    static QStringList FilesOfTheUser()
    {
        return QDir(runtime::UserPath()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    static QByteArray Bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(UserFilesTest, EachIsWrittenWholeOrKeepsItsOldContentAndTheMessageNamesFileAndDisk)
{
    const QList<Writer> writers = Writers();
    // With room, every writer writes its file, and these are all the user's folder holds besides the
    // record of working copies.
    QStringList expected{QStringLiteral("working-copies.list")};
    for (const Writer &w : writers) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.run(), QString());
        EXPECT_FALSE(Bytes(w.file).isEmpty());
        expected << QFileInfo(w.file).fileName();
    }
    expected.sort();
    EXPECT_EQ(FilesOfTheUser(), expected);

    // The user's folder on a full disk.
    FullDisk disk;
    const QString userFolder = runtime::UserPath();
    const QString diskName = QDir::toNativeSeparators(QStorageInfo(userFolder).rootPath());
    for (const Writer &w : writers) {
        SCOPED_TRACE(w.name);
        QFile old(w.file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("what the last run wrote\r\n");
        old.close();
        disk.Fill(0, userFolder);
        const QString told = w.run();
        disk.MakeRoom();
        EXPECT_EQ(Bytes(w.file), QByteArray("what the last run wrote\r\n"));
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(w.file))) << told.toStdString();
        EXPECT_TRUE(told.contains(diskName + QLatin1Char(' ')) && told.contains(QDir::toNativeSeparators(userFolder)))
            << told.toStdString();
        EXPECT_EQ(FilesOfTheUser(), expected) << "no working copy stays";
    }
}

} // namespace
