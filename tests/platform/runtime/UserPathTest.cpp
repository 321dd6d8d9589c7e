// Where the program writes: the user's folder in the standard data location, files and folders
// below it made on demand, and the private scratch folder of the running program.
#include "platform/runtime/AppPath.h"
#include "platform/runtime/UserPath.h"
#include "support/FileMode.h"
#include "support/ScratchFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Points the user's data location at a temporary home for one test and puts everything back.
class UserPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
            previousEnv.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            const QString folder = home.filePath(QString::fromLatin1(name).toLower());
            QDir().mkpath(folder);
            qputenv(name, QFile::encodeName(folder));
        }
        previousUser = runtime::SetUserPath(QString());
        previousScratch = runtime::SetScratchPath(QString());
    }
    void TearDown() override
    {
        runtime::SetUserPath(previousUser);
        runtime::SetScratchPath(previousScratch);
        for (const Env &env : previousEnv) {
            if (env.was)
                qputenv(env.name, env.value);
            else
                qunsetenv(env.name);
        }
    }
    struct Env {
        const char *name;
        bool was;
        QByteArray value;
    };
    QTemporaryDir home;
    QList<Env> previousEnv;
    QString previousUser, previousScratch;
};

TEST_F(UserPathTest, TheUserFolderIsInTheStandardDataLocationAndMadeOnDemand)
{
    const QString expected = home.filePath(QStringLiteral("xdg_data_home/Halvorn Electronics/Qam_100"));
    EXPECT_FALSE(QFileInfo::exists(expected));
    EXPECT_EQ(runtime::UserPath(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    // The folders the program makes for the user's files are the user's alone.
    EXPECT_EQ(FileModeOf(expected), 0700);
    EXPECT_EQ(FileModeOf(QFileInfo(expected).absolutePath()), 0700);

    const struct {
        const char *rel, *below;
    } files[] = {
        {"\\DB_100\\LinkInfo.mdb", "/DB_100/LinkInfo.mdb"},
        {"CommLog.log", "/CommLog.log"},
        {"/Verify.txt", "/Verify.txt"},
        {"\\\\a\\..\\b\\x.txt", "/b/x.txt"},
        {"", ""},
    };
    for (const auto &f : files) {
        const QString path = runtime::UserFile(QString::fromLatin1(f.rel));
        EXPECT_EQ(path, expected + QLatin1String(f.below)) << f.rel;
        EXPECT_TRUE(QFileInfo(QFileInfo(path).absolutePath()).isDir()) << f.rel;
        EXPECT_FALSE(QFileInfo(path).isFile()) << f.rel;
    }
    const QString users = runtime::UserFolder(QStringLiteral("\\DB_USER"));
    EXPECT_EQ(users, expected + QStringLiteral("/DB_USER"));
    EXPECT_TRUE(QFileInfo(users).isDir());
    EXPECT_EQ(FileModeOf(users), 0700);

    // Pointing it elsewhere and back.
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    EXPECT_EQ(runtime::SetUserPath(elsewhere), QString());
    EXPECT_EQ(runtime::UserFile(QStringLiteral("CommLog.log")), elsewhere + QStringLiteral("/CommLog.log"));
    EXPECT_EQ(runtime::SetUserPath(QString()), elsewhere);
    EXPECT_EQ(runtime::UserPath(), expected);
}

// The scratch folder lies in the program's own parent in the user's cache location, carries the
// program's mark, and is the user's alone; the sweep at start leaves it while its program runs.
TEST_F(UserPathTest, TheScratchFolderIsPrivateToTheRunningProgram)
{
    const QString scratch = runtime::ScratchFile(QStringLiteral("workdb.mdb"));
    const QString folder = QFileInfo(scratch).absolutePath();
    EXPECT_EQ(QFileInfo(scratch).fileName(), QStringLiteral("workdb.mdb"));
    EXPECT_EQ(runtime::ScratchFile(QStringLiteral("workdb.mdb")), scratch); // the same all run long
    EXPECT_EQ(runtime::ScratchParent(), home.filePath(QStringLiteral("xdg_cache_home/Halvorn Electronics/Qam_100/scratch")));
    EXPECT_EQ(QFileInfo(folder).absolutePath(), runtime::ScratchParent());
    EXPECT_EQ(FileModeOf(folder), 0700);
    EXPECT_EQ(FileModeOf(runtime::ScratchParent()), 0700);
    QFile mark(folder + u'/' + runtime::ScratchMarkName);
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    EXPECT_EQ(mark.readAll(), runtime::ScratchMarkText);
    EXPECT_FALSE(scratch.startsWith(runtime::UserPath() + u'/'));
    EXPECT_FALSE(scratch.startsWith(runtime::AppPath() + u'/'));
    EXPECT_EQ(runtime::RemoveAbandonedScratchFolders(), 0);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A killed program leaves its scratch folder with its mark and a lock whose process is gone: the next
// program removes it. Nothing else goes: a folder a running program holds, one being made, a folder
// without the program's mark whatever its name and age, a link, another user's folder, and whatever
// lies in the temporary folder.
TEST_F(UserPathTest, AbandonedScratchFoldersGoAndTheOthersStay)
{
    const QString parent = runtime::ScratchParent();
    const auto age = [](const QString &path) {
        std::filesystem::last_write_time(QFile::encodeName(path).constData(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    };
    const QString killed = MakeScratchFolder(parent, QStringLiteral("run-killed"), GonePid());
    const QString unlockedOld = MakeScratchFolder(parent, QStringLiteral("run-unlockedold"), 0);
    age(unlockedOld);

    QStringList stay;
    const QString running = MakeScratchFolder(parent, QStringLiteral("run-running"), 0);
    QLockFile held(running + QStringLiteral("/scratch.lock"));
    ASSERT_TRUE(held.tryLock(0));
    stay << running << MakeScratchFolder(parent, QStringLiteral("run-beingmade"), 0);
    for (const char *name : {"orvik-notes", "run-unmarked", ".hidden"}) {
        stay << MakeScratchFolder(parent, QString::fromLatin1(name), GonePid(), false);
        age(stay.last());
    }
    const QString wrongMark = MakeScratchFolder(parent, QStringLiteral("run-wrongmark"), GonePid(), false);
    QFile wrong(wrongMark + u'/' + runtime::ScratchMarkName);
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    wrong.write("my own notes\n");
    wrong.close();
    stay << wrongMark;
    stay << parent + QStringLiteral("/empty");
    ASSERT_TRUE(QDir().mkpath(stay.last()));
    age(stay.last());
    // A mark that is a link to a real mark, and a link to a killed program's folder elsewhere.
    const QString linkedMark = MakeScratchFolder(parent, QStringLiteral("run-linkedmark"), GonePid(), false);
    ASSERT_TRUE(QFile::link(killed + u'/' + runtime::ScratchMarkName, linkedMark + u'/' + runtime::ScratchMarkName));
    stay << linkedMark;
    const QString outside = MakeScratchFolder(home.filePath(QStringLiteral("elsewhere")), QStringLiteral("run-x"), GonePid());
    ASSERT_TRUE(QFile::link(outside, parent + QStringLiteral("/run-link")));
    stay << outside;
    if (::geteuid() == 0) { // only root can give a folder to someone else
        stay << MakeScratchFolder(parent, QStringLiteral("run-otheruser"), GonePid());
        ASSERT_EQ(::chown(QFile::encodeName(stay.last()).constData(), 65534, 65534), 0);
    }
    // The temporary folder is never looked at: a user's "orvik-" folder there stays, old as it is.
    const QString notes = MakeScratchFolder(QDir::tempPath(), QStringLiteral("orvik-notes"), 0, false);
    age(notes);
    stay << notes;

    EXPECT_EQ(runtime::RemoveAbandonedScratchFolders(), 2);
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_FALSE(QFileInfo::exists(unlockedOld));
    for (const QString &path : stay)
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
    for (const QString &path : stay) {
        if (path.endsWith(QLatin1String("/empty")))
            continue;
        EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/workdb.mdb"))) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(parent + QStringLiteral("/run-link")).isSymLink());

    // A parent that is a link is not the program's own: nothing in it is touched.
    const QString moved = home.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(parent, moved));
    ASSERT_TRUE(QFile::link(moved, parent));
    MakeScratchFolder(moved, QStringLiteral("run-killed2"), GonePid());
    EXPECT_EQ(runtime::RemoveAbandonedScratchFolders(), 0);
    EXPECT_TRUE(QFileInfo(moved + QStringLiteral("/run-killed2")).isDir());
}

} // namespace
