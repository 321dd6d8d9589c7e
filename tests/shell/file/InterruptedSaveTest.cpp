// A save cut off by a crash: the program writing the file is killed in the middle of a transaction,
// leaving the file half-written and its rollback journal beside it. Opening the file must put it
// back as it was before that save, not refuse it as unreadable.
#include "FileFixture.h"

#include "shell/file/FileCheck.h"
#include "shell/file/FileInfo.h"

#include <QFileInfo>

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class InterruptedSaveTest : public FileRoadTest {
protected:
    // A child process opens `path`, starts a save that writes far more pages than its cache holds
    // (so they reach the file), and is killed before it commits.
    static void KillInTheMiddleOfASave(const QString &path, const char *sql)
    {
        const QByteArray name = path.toUtf8();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            sqlite3 *db = nullptr;
            if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
                _exit(2);
            sqlite3_exec(db, "PRAGMA cache_size = 2", nullptr, nullptr, nullptr);
            if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
                _exit(3);
            if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                _exit(4);
            raise(SIGKILL);
            _exit(5);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended with " << WEXITSTATUS(status);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }
};

TEST_F(InterruptedSaveTest, AKilledSaveIsRolledBackWhenTheFileIsOpened)
{
    const struct {
        const char *name;
        const char *sql; // the save that is cut off
    } cases[] = {
        {"rows rewritten and a table added",
         "DELETE FROM file_info; CREATE TABLE scratch(x); "
         "INSERT INTO scratch WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 20000) "
         "SELECT randomblob(300) FROM c"},
        {"every table emptied",
         "INSERT INTO file_info SELECT * FROM file_info; "
         "CREATE TABLE scratch AS WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 5000) "
         "SELECT randomblob(500) AS x FROM c; DELETE FROM file_info"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = UserFile(QStringLiteral("crashed.zvk"));
        MakeFile(path, 9, 1, QStringLiteral("abcd"));
        const QByteArray before = Bytes(path);

        KillInTheMiddleOfASave(path, c.sql);
        const QString journal = path + QStringLiteral("-journal");
        ASSERT_TRUE(QFileInfo(journal).size() > 0) << "the killed save left no journal";
        ASSERT_NE(Bytes(path), before) << "the killed save wrote nothing into the file";

        EXPECT_EQ(CheckSystemFile(path), FileCheck::Sound);
        EXPECT_EQ(Bytes(path), before); // the file as it was before the save
        EXPECT_FALSE(QFileInfo(journal).size() > 0);

        // The file opens as a system database file with its passcode.
        const FileTest test = TestSystemFile(path);
        EXPECT_EQ(test.check, FileCheck::Sound);
        EXPECT_TRUE(test.supported);
        QFile::remove(path);
        QFile::remove(journal);
    }
}

} // namespace
