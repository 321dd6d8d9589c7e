// What proves a leftover the program's, and the copies killed runs of a file leave: the next run on
// that file (beside the file a link names) removes them, and nothing of the user's or of another
// program of the same look.
#include "FileFixture.h"

#include "dbtools/versionup/VersionUp.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/WorkingCopies.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "support/KilledRun.h"
#include "support/OldFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <sqlite3.h>

#include <sys/stat.h>

namespace {

// Runs SQL statements on a database file (made when missing).
void RunSqlOn(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString why = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why.toStdString();
}

// The statement that makes the template's file_info, as the template has it.
QString TemplateFileInfoDefinition()
{
    sqlite3 *db = nullptr;
    QString sql;
    if (sqlite3_open_v2(QDir::fromNativeSeparators(TemplateDatabasePath()).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'file_info'", -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            sql = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return sql;
}

class LeftoversTest : public FileRoadTest {
protected:
    // The files of a folder with their bytes.
    static QMap<QString, QByteArray> Contents(const QString &dir)
    {
        QMap<QString, QByteArray> contents;
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
            contents.insert(name, Bytes(QDir(dir).filePath(name)));
        return contents;
    }
    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file of version 3.02 at `real`, in a folder of its own, reached through `link`.
    void MakeOldFileBehindALink(const QString &real, const QString &link)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(real).absolutePath()));
        MakeFile(real, 9, 1, QStringLiteral("abcd"), QStringLiteral("3"), QStringLiteral("02"));
        ASSERT_TRUE(QFile::link(real, link));
    }
    // The upgrade of the old file `link` names, killed in its last write (in a RunKilled child).
    void UpgradeKilledInItsLastWrite(const QString &link)
    {
        KillBeyondFileSize(rlim_t(QFileInfo(link).size()));
        versionup::UpgradeFile(link, TemplateDatabasePath(), SheetInfoDb, UserFile(QStringLiteral("up.log")), {1, 9, false}, 302,
                               QDateTime::currentDateTime());
    }
};

// Whatever a file under a working copy's name holds, the record of working copies alone proves it
// the program's: another program's database, one with tables named as the program's, a copy of the
// template, of a user's file or of an old one, a text file, an empty one. Each is proven while it is
// on the record, and none is when it is not.
TEST_F(LeftoversTest, TheRecordAloneProvesACopyWhateverItHolds)
{
    const QString fileInfo = TemplateFileInfoDefinition();
    ASSERT_FALSE(fileInfo.isEmpty());
    const QString ownRow = QStringLiteral("INSERT INTO file_info (ver_prefix, ver_major, ver_minor, System_id, \"use\") "
                                          "VALUES ('V', '3', '03', 9, -1);");
    const struct {
        const char *name;
        std::function<void(const QString &)> make;
    } cases[] = {
        {"another program's media index",
         [](const QString &p) {
             RunSqlOn(p, "CREATE TABLE file_info(name TEXT, value TEXT); INSERT INTO file_info VALUES ('version', '3');"
                         "CREATE TABLE media(id INTEGER, path TEXT);");
         }},
        {"tables named as the program's",
         [](const QString &p) {
             RunSqlOn(p, "CREATE TABLE file_info(id INTEGER, System_id INTEGER, ver_major TEXT, ver_minor TEXT);"
                         "INSERT INTO file_info VALUES (1, 9, '3', '03'); CREATE TABLE \"100\"(a, b);"
                         "CREATE TABLE \"724\"(x); CREATE TABLE version(v);");
         }},
        {"the program's file_info and row among other tables",
         [&](const QString &p) {
             RunSqlOn(p, fileInfo + ";" + ownRow + "CREATE TABLE \"100\"(a, b); CREATE TABLE version(v);");
         }},
        {"a text file", [](const QString &p) { Write(p, "SQLite format 3\nnotes"); }},
        {"an empty file", [](const QString &p) { Write(p, ""); }},
        {"a copy of the template", [](const QString &p) { ASSERT_TRUE(QFile::copy(TemplateDatabasePath(), p)); }},
        {"a user's file", [this](const QString &p) { MakeFile(p, 9, 1, QStringLiteral("abcd")); }},
        {"a file of version 1.04", [](const QString &p) { ASSERT_TRUE(oldfiles::Make104File(TemplateDatabasePath(), p, 9, 1)); }},
    };
    const QString copy = UserFile(QStringLiteral("site.zvk.part"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(copy);
        c.make(copy);
        EXPECT_FALSE(IsProvenLeftover(copy));
        runtime::NoteWorkingCopy(copy);
        EXPECT_TRUE(IsProvenLeftover(copy));
        runtime::ForgetWorkingCopy(copy);
        EXPECT_FALSE(IsProvenLeftover(copy));
    }
}

// The program's own runs on a file in another folder, reached through a link, killed midway: each
// kind of copy they leave goes when the file is next opened (the file the link names), and the
// user's files and other programs' databases of the same look stay.
TEST_F(LeftoversTest, OpeningALinkTidiesTheCopiesKilledRunsLeftBesideItsFile)
{
    const QString elsewhere = folder.Path() + QStringLiteral("/backup");
    const QString real = elsewhere + QStringLiteral("/real.zvk"), link = UserFile(QStringLiteral("site.zvk"));
    MakeOldFileBehindALink(real, link);
    Write(elsewhere + "/real.zvk.Ab12Cd.new", "the user's notes on the new system");
    Write(elsewhere + "/real.zvk.Ab12Cd.new-journal", "kept");
    Write(elsewhere + "/.real.zvk.Xy34Zw", "");
    Write(elsewhere + "/real.zvk.Qq56Rr", "an empty print, kept");
    RunSqlOn(elsewhere + "/real.zvk.part", "CREATE TABLE file_info(name TEXT, value TEXT); CREATE TABLE \"100\"(a);");
    RunSqlOn(elsewhere + "/real.zvk.Zz99Yy.tmp", "CREATE TABLE file_info(name TEXT, value TEXT); CREATE TABLE \"100\"(a);");
    const QMap<QString, QByteArray> look = Contents(elsewhere);

    const auto upgrade = [&] { UpgradeKilledInItsLastWrite(link); };
    const struct {
        const char *name;
        std::function<void()> run;
        bool recordLost; // as a program that kept no record of its copies left them
    } cases[] = {
        {"an upgrade cut in its last write", upgrade, false},
        {"the same, its copy not on the record: it stays", upgrade, true},
        {"a new file cut while the template is copied",
         [&] {
             KillBeyondFileSize(4096);
             NewFile();
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DbPath = link;
        ASSERT_TRUE(RunKilled(c.run));
        ASSERT_GT(Contents(elsewhere).size(), look.size()) << "the killed run left nothing";
        // Without the record nothing shows the copy the program's: it stays as a file of the user's would.
        QMap<QString, QByteArray> expected = look;
        if (c.recordLost) {
            ASSERT_TRUE(QFile::remove(runtime::UserFile(QStringLiteral("working-copies.list"))));
            expected = Contents(elsewhere);
        }

        user = [](QDialog *dialog) { dialog->reject(); }; // the passcode dialog
        scripted().AnswerOpenFile(link);
        qint16 kind = FileKindOpen;
        SelectDatabaseFile(kind);
        scripted().Clear();

        const QMap<QString, QByteArray> left = Contents(elsewhere);
        EXPECT_EQ(QStringList(left.keys()).join(u' ').toStdString(), QStringList(expected.keys()).join(u' ').toStdString());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(left.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (!look.contains(it.key())) {
                ASSERT_TRUE(QFile::remove(elsewhere + QLatin1Char('/') + it.key())); // the next case starts as this one
            }
        }
    }
}

// A killed upgrade left its copy on the record of working copies; the user removed the copy and saved
// notes of their own under its name, and the file system gave the notes the copy's number (played
// here by writing the notes' number into the record, as the reuse does). The notes are not the copy:
// the next opening of the linked file keeps them, and the file dialog shows them.
TEST_F(LeftoversTest, NotesSavedUnderAKilledCopysNameAndNumberStay)
{
    const QString real = folder.Path() + QStringLiteral("/backup/old104.zvk"), link = UserFile(QStringLiteral("old104.zvk"));
    MakeOldFileBehindALink(real, link);
    const QString copy = real + QStringLiteral(".upgrade");
    const QByteArray notes = "Notes of the site visit: port 204 moves to the front desk.";

    const struct {
        const char *name;
        bool birthKept; // as a file system without birth times leaves the record
    } cases[] = {{"birth times kept", true}, {"no birth times", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(copy);
        ASSERT_TRUE(RunKilled([&] { UpgradeKilledInItsLastWrite(link); }));
        ASSERT_TRUE(IsProvenLeftover(copy)) << "the killed upgrade left no copy of its own";

        // The user's notes in its place, and the number the record holds is theirs now.
        ASSERT_TRUE(QFile::remove(copy));
        QFile::remove(copy + QStringLiteral("-journal"));
        Write(copy, notes);
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(copy).constData(), &st), 0);
        QFile record(runtime::UserFile(QStringLiteral("working-copies.list")));
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        QList<QByteArray> rows = record.readAll().split('\n');
        record.close();
        int reused = 0;
        for (QByteArray &row : rows) {
            if (!QByteArray::fromPercentEncoding(row.split(' ').last()).endsWith("/old104.zvk.upgrade"))
                continue;
            QList<QByteArray> fields = row.split(' ');
            fields[1] = QByteArray::number(quint64(st.st_ino));
            if (!c.birthKept && fields.size() == 6)
                fields[2] = "-";
            row = fields.join(' ');
            ++reused;
        }
        ASSERT_EQ(reused, 1) << "the copy was not on the record";
        ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write(rows.join('\n'));
        record.close();

        user = [](QDialog *dialog) { dialog->reject(); }; // the passcode dialog
        scripted().Clear();
        scripted().AnswerOpenFile(link);
        qint16 kind = FileKindOpen;
        SelectDatabaseFile(kind);
        EXPECT_EQ(Bytes(copy), notes);
        ASSERT_FALSE(scripted().Questions().isEmpty());
        const auto &hides = scripted().Questions().first().file.hides;
        ASSERT_TRUE(hides);
        EXPECT_FALSE(hides(copy));
        EXPECT_FALSE(IsProvenLeftover(copy));
        EXPECT_EQ(TidyLeftoversOf(link), 0);
        EXPECT_EQ(Bytes(copy), notes);
        scripted().Clear();
    }
}

// A killed upgrade left its copy on the record, and the record was then damaged (its line cut short,
// as a disk that failed mid-write cuts it): the next upgrade cannot prove the copy the program's, and
// leaves it; it says that the program cannot tell who made it, naming the record, never that the
// program did not make it. Whole again, the record proves the copy, and the upgrade runs.
TEST_F(LeftoversTest, ACopyOnADamagedRecordIsToldAsOfAMakerUnknown)
{
    const QString real = folder.Path() + QStringLiteral("/backup/old104.zvk"), link = UserFile(QStringLiteral("old104.zvk"));
    MakeOldFileBehindALink(real, link);
    const QString copy = real + QStringLiteral(".upgrade");
    ASSERT_TRUE(RunKilled([&] { UpgradeKilledInItsLastWrite(link); }));
    ASSERT_TRUE(IsProvenLeftover(copy)) << "the killed upgrade left no copy of its own";
    const QByteArray left = Bytes(copy);

    const QString recordPath = runtime::UserFile(QStringLiteral("working-copies.list"));
    const QByteArray whole = Bytes(recordPath);
    Write(recordPath, whole.left(whole.indexOf(' ', whole.indexOf(' ') + 1)) + "\n");
    ASSERT_FALSE(IsProvenLeftover(copy));
    const auto upgrade = [&] {
        return versionup::UpgradeFile(link, TemplateDatabasePath(), SheetInfoDb, UserFile(QStringLiteral("up.log")),
                                      {1, 9, false}, 302, QDateTime::currentDateTime());
    };
    EXPECT_EQ(
        upgrade().error.toStdString(),
        FileText(TextCopyMakerUnknown).arg(QDir::toNativeSeparators(copy), QDir::toNativeSeparators(recordPath)).toStdString());
    EXPECT_EQ(Bytes(copy), left);

    Write(recordPath, whole);
    EXPECT_EQ(upgrade().error.toStdString(), "");
    EXPECT_FALSE(QFileInfo::exists(copy));
}

} // namespace
