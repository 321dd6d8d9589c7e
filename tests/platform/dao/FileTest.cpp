// Database files: opening, creating, bad files, read-only use, repair and compact.
#include "DaoFixture.h"

#include "platform/runtime/WorkingCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/inotify.h>
#include <unistd.h>

using namespace dao;
using daotest::DaoTest;

namespace {

// Five bad paths (nothing there, plain text, no bytes, a damaged database, a folder) are each
// opened in two modes and then given to RepairDatabase. Every try has to raise the code of its
// row, and the bytes read before the tries have to be unchanged after them.
TEST_F(DaoTest, FilesThatCannotBeOpenedGiveAClearErrorAndStayAsTheyWere)
{
    // a database whose first page (the table definitions) is overwritten
    const QString damaged = MakeDb(QStringLiteral("damaged.zvk"), daotest::FixtureSql);
    QByteArray bytes = Bytes(damaged);
    ASSERT_GT(bytes.size(), 4096);
    // SQLite's own header takes the first 100 bytes, so the overwriting starts behind it: the file
    // still begins like a database, and the damage lies in the definitions that follow. The size
    // check above keeps these 3996 writes inside the array.
    for (int i = 100; i < 4096; ++i)
        bytes[i] = char(0xA5);
    WriteBytes(damaged, bytes);

    const QString text = Path(QStringLiteral("notes.mdb"));
    WriteBytes(text, QByteArray("This is a plain text file, not a database of any kind. ").repeated(4));
    // SQLite by itself takes a file of no bytes for a new, empty database, so the layer has to
    // turn this one down explicitly.
    const QString empty = Path(QStringLiteral("empty.zvk"));
    WriteBytes(empty, QByteArray());
    const QString missing = Path(QStringLiteral("missing.zvk"));

    struct Case {
        QString path;
        int error;
    };
    const Case cases[] = {
        {missing, runtime::ErrFileNotFound},       {text, runtime::ErrUnrecognisedDatabase},
        {empty, runtime::ErrUnrecognisedDatabase}, {damaged, runtime::ErrUnrecognisedDatabase},
        {dir.path(), runtime::ErrCannotOpenFile},
    };
    for (const Case &c : cases) {
        const QByteArray before = Bytes(c.path);
        for (OpenMode mode : {Shared, ReadOnly}) {
            QString description;
            EXPECT_EQ(ErrorOf([&] { Database::Open(c.path, mode); }, &description), c.error) << c.path.toStdString();
            // The message has to carry the path exactly as the caller passed it.
            EXPECT_TRUE(description.contains(c.path)) << description.toStdString();
        }
        // Repair reports the same code as opening does, so a caller can treat both failures alike.
        EXPECT_EQ(ErrorOf([&] { RepairDatabase(c.path); }), c.error) << c.path.toStdString();
        EXPECT_EQ(Bytes(c.path), before) << c.path.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missing)) << "opening a missing file does not create it";
    // Three of the four files are made above; the missing path and the folder add none. A journal
    // left by one of the tries would raise the count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4) << "no journal or other file was left";
}

// A plain SQLite connection plays the other program. Its exclusive transaction keeps other
// connections from reading, so Open has to touch the file at once to notice the lock instead of
// failing at the first query.
TEST_F(DaoTest, LockedFileIsReported)
{
    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open(fixture.toUtf8().constData(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QString description;
    EXPECT_EQ(ErrorOf([&] { Database::Open(fixture); }, &description), runtime::ErrCannotOpenFile);
    EXPECT_TRUE(description.contains(fixture));
    // The lock has to be gone before the last check, which shows that the refusal came from the
    // lock and not from the file.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(Database::Open(fixture).IsOpen());
}

TEST_F(DaoTest, CreateMakesAnEmptyDatabaseAndRefusesAnExistingFile)
{
    const QString path = Path(QStringLiteral("sites.mdb"));
    Database db = Database::Create(path);
    EXPECT_TRUE(db.TableNames().isEmpty());
    db.Close();
    // Create has to leave more than a file of no bytes behind, even with no table in it: an empty
    // file is refused with ErrUnrecognisedDatabase, and this open would fail.
    EXPECT_TRUE(Database::Open(path).IsOpen());

    const QByteArray before = Bytes(fixture);
    EXPECT_EQ(ErrorOf([&] { Database::Create(fixture); }), runtime::ErrDatabaseExists);
    EXPECT_EQ(Bytes(fixture), before);
    // Create does not make the folders of a path; a missing one counts as a file that cannot be
    // opened.
    EXPECT_EQ(ErrorOf([&] { Database::Create(Path(QStringLiteral("no/such/folder/x.mdb"))); }), runtime::ErrCannotOpenFile);
}

TEST_F(DaoTest, PathsMayUseBackslashes)
{
    // The folder has to exist before MakeDb writes into it.
    QDir(dir.path()).mkdir(QStringLiteral("DB_100"));
    const QString made = MakeDb(QStringLiteral("DB_100/SheetInfo.mdb"), daotest::FixtureSql);
    QString windowsStyle = made;
    // On Linux a backslash is an ordinary character of a file name, so this path names nothing
    // unless Open turns it back into slashes.
    windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
    Database db = Database::Open(windowsStyle);
    // The table is named by a bare number, which SQLite would read as a number and reject after
    // FROM; the layer has to quote it, as the raw statements in this suite do with [724].
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM 724")).RecordCount(), 5);
}

TEST_F(DaoTest, ReadOnlyOpenRefusesWrites)
{
    const QByteArray before = Bytes(fixture);
    Database db = Database::Open(fixture, ReadOnly);
    EXPECT_TRUE(db.IsReadOnly());
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(rs.RecordCount(), 5);
    QString description;
    EXPECT_EQ(ErrorOf([&] { db.Execute(QStringLiteral("DELETE * FROM 724")); }, &description), runtime::ErrReadOnlyDatabase);
    EXPECT_TRUE(description.contains(fixture));
    // AddNew and Edit refuse at once, before a value is set, so a caller does not learn of it as
    // late as Update.
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), runtime::ErrReadOnlyDatabase);
    EXPECT_EQ(ErrorOf([&] { rs.Edit(); }), runtime::ErrReadOnlyDatabase);
    EXPECT_EQ(ErrorOf([&] { db.DropTable(QStringLiteral("724")); }), runtime::ErrReadOnlyDatabase);
    EXPECT_EQ(ErrorOf([&] {
                  db.CreateTable(QStringLiteral("x"), {FieldDef{QStringLiteral("a"), Long}});
              }),
              runtime::ErrReadOnlyDatabase);
    // Closing comes before the comparison, so that a write made on closing would show as well.
    db.Close();
    EXPECT_EQ(Bytes(fixture), before);
}

// A copy opened as ScratchCopy keeps its rollback journal in memory: a transaction leaves no journal
// file beside it, yet rolls back and commits as on any file (Shared shows the journal file is looked
// for where SQLite puts it).
TEST_F(DaoTest, AScratchCopyKeepsItsJournalInMemory)
{
    for (OpenMode mode : {Shared, ScratchCopy}) {
        SCOPED_TRACE(int(mode));
        const QString copy = Path(QStringLiteral("copy%1.zvk").arg(int(mode)));
        ASSERT_TRUE(QFile::copy(fixture, copy));
        const QString journal = copy + QStringLiteral("-journal");
        {
            // The block ends the connection before the journal is looked for again and the copy is
            // reopened.
            Database db = Database::Open(copy, mode);
            db.BeginTrans();
            db.Execute(QStringLiteral("DELETE * FROM 724 WHERE 1 = 1"));
            // This has to be asked inside the transaction: SQLite by default deletes the journal
            // file when the transaction ends, and Shared would then look like ScratchCopy.
            EXPECT_EQ(QFile::exists(journal), mode == Shared);
            db.Rollback();
            EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM 724")).RecordCount(), 5);
            db.BeginTrans();
            db.Execute(QStringLiteral("DELETE * FROM 724 WHERE 1 = 1"));
            db.CommitTrans();
        }
        EXPECT_FALSE(QFile::exists(journal));
        Database again = Database::Open(copy);
        // A new connection finds none of the five rows, so the commit reached the file and not
        // just the memory of the first connection.
        EXPECT_EQ(again.OpenRecordset(QStringLiteral("SELECT * FROM 724")).RecordCount(), 0);
    }
}

// Every name the engine opens, makes or removes beside a file it opens (in each mode the program
// opens its files), with a log of another database's left beside it under the file's log name, is one
// of the names the program guards beside its working copies (runtime::DatabaseSideSuffixes): the
// engine plays that log into the file, and removes it and its index when it closes the file.
TEST_F(DaoTest, TheEngineTouchesNoNameBesideAFileButItsSideNames)
{
    for (OpenMode mode : {Shared, ScratchCopy, ReadOnly}) {
        SCOPED_TRACE(int(mode));
        const QString copy = Path(QStringLiteral("side%1.zvk").arg(int(mode)));
        ASSERT_TRUE(QFile::copy(fixture, copy));
        // A log the engine wrote for another database, taken while that one was open.
        const QString other = Path(QStringLiteral("other%1.zvk").arg(int(mode)));
        ASSERT_TRUE(QFile::copy(fixture, other));
        sqlite3 *writer = nullptr;
        ASSERT_EQ(sqlite3_open(other.toUtf8().constData(), &writer), SQLITE_OK);
        // Without automatic checkpoints the deleted rows' pages stay in the log, so there is
        // something in it to copy.
        ASSERT_EQ(sqlite3_exec(writer, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; DELETE FROM [724];", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        // The copy has to be taken before the writer closes, because SQLite removes the log when
        // the last connection closes.
        ASSERT_TRUE(QFile::copy(other + QStringLiteral("-wal"), copy + QStringLiteral("-wal")));
        sqlite3_close(writer);

        // The watch starts after the preparations, or the names of the other database would be
        // counted too. Non-blocking reads let the loop below end once the queue is empty.
        const int watch = inotify_init1(IN_NONBLOCK);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(QFileInfo(copy).absolutePath()).constData(),
                                    IN_OPEN | IN_CREATE | IN_DELETE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO),
                  0);
        {
            Database db = Database::Open(copy, mode);
            if (mode != ReadOnly) {
                db.BeginTrans();
                db.Execute(QStringLiteral("DELETE * FROM 724 WHERE 1 = 1"));
                db.CommitTrans();
            }
            db.OpenRecordset(QStringLiteral("SELECT * FROM 724")).Close();
        }
        QSet<QString> touched;
        alignas(inotify_event) char buffer[65536];
        for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
            for (char *at = buffer; at < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // An event without a name concerns the watched folder itself.
                if (event->len > 0)
                    touched.insert(QString::fromUtf8(event->name));
                // Records vary in length: a fixed head, then len bytes of name with its padding.
                at += sizeof(inotify_event) + event->len;
            }
        ::close(watch);
        const QString name = QFileInfo(copy).fileName();
        EXPECT_TRUE(touched.contains(name + QStringLiteral("-wal"))) << "the log was not read: the test shows nothing";
        for (const QString &file : touched) {
            const QString suffix = file.mid(name.size());
            // The prefix has to be checked as well, since mid() just cuts by length: a stray file
            // "abc" would leave an empty suffix and pass for the database itself.
            EXPECT_TRUE(file.startsWith(name) && (suffix.isEmpty() || runtime::DatabaseSideSuffixes().contains(suffix)))
                << file.toStdString();
        }
    }
}

TEST_F(DaoTest, RepairChecksAndCompactShrinks)
{
    const QByteArray before = Bytes(fixture);
    RepairDatabase(fixture); // a sound file is left as it is
    EXPECT_EQ(Bytes(fixture), before);

    // Fill a table over many pages, then overwrite some of them: the damage cannot be repaired.
    const QString big = MakeDb(QStringLiteral("big.zvk"), R"SQL(
        CREATE TABLE t (id LONG PRIMARY KEY, txt LONGTEXT);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
        INSERT INTO t SELECT i, printf('%0200d', i) FROM n;)SQL");
    // 3000 rows of 200 digits make at least 600,000 bytes of text.
    const qint64 fullSize = QFileInfo(big).size();
    {
        Database db = Database::Open(big);
        db.Execute(QStringLiteral("DELETE * FROM t WHERE id > 100"));
    }
    // SQLite normally keeps the pages of deleted rows in the file for later use, so the delete
    // alone does not shrink it. With 100 of 3000 rows left, a quarter of the old size is a
    // generous limit.
    CompactDatabase(big);
    EXPECT_LT(QFileInfo(big).size(), fullSize / 4);
    {
        Database db = Database::Open(big);
        EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM t")).RecordCount(), 100);
    }

    const QString broken = MakeDb(QStringLiteral("broken.zvk"), R"SQL(
        CREATE TABLE t (id LONG PRIMARY KEY, txt LONGTEXT);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
        INSERT INTO t SELECT i, printf('%0200d', i) FROM n;)SQL");
    QByteArray bytes = Bytes(broken);
    // Bytes 12288 to 49151 are hit, nine pages of 4096. The first three pages stay whole, so
    // unlike damaged.zvk the definitions can still be read, and Repair has to check the table's
    // contents to find the damage.
    for (int i = 4096 * 3; i < 4096 * 12; ++i)
        bytes[i] = char(i * 7);
    WriteBytes(broken, bytes);
    QString description;
    EXPECT_EQ(ErrorOf([&] { RepairDatabase(broken); }, &description), runtime::ErrUnrecognisedDatabase);
    EXPECT_TRUE(description.contains(broken));
}

} // namespace
