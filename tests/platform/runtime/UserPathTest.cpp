// Where the program writes: the user's folder in the standard data location, files and folders
// below it made on demand, and the private scratch folder of the running program.
#include "platform/runtime/AppPath.h"
#include "platform/runtime/UserPath.h"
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
        previousData = qgetenv("XDG_DATA_HOME");
        hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        previousUser = runtime::SetUserPath(QString());
        previousScratch = runtime::SetScratchPath(QString());
    }
    void TearDown() override
    {
        runtime::SetUserPath(previousUser);
        runtime::SetScratchPath(previousScratch);
        if (hadData)
            qputenv("XDG_DATA_HOME", previousData);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    QTemporaryDir home;
    QByteArray previousData;
    bool hadData = false;
    QString previousUser, previousScratch;
};

TEST_F(UserPathTest, TheUserFolderIsInTheStandardDataLocationAndMadeOnDemand)
{
    const QString expected = home.filePath(QStringLiteral("data/Halvorn Electronics/Qam_100"));
    EXPECT_FALSE(QFileInfo::exists(expected));
    EXPECT_EQ(runtime::UserPath(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());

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

    // Pointing it elsewhere and back.
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    EXPECT_EQ(runtime::SetUserPath(elsewhere), QString());
    EXPECT_EQ(runtime::UserFile(QStringLiteral("CommLog.log")), elsewhere + QStringLiteral("/CommLog.log"));
    EXPECT_EQ(runtime::SetUserPath(QString()), elsewhere);
    EXPECT_EQ(runtime::UserPath(), expected);
}

TEST_F(UserPathTest, TheScratchFolderIsPrivateToTheRunningProgram)
{
    const QString scratch = runtime::ScratchFile(QStringLiteral("workdb.mdb"));
    const QFileInfo folder(QFileInfo(scratch).absolutePath());
    EXPECT_EQ(QFileInfo(scratch).fileName(), QStringLiteral("workdb.mdb"));
    EXPECT_EQ(runtime::ScratchFile(QStringLiteral("workdb.mdb")), scratch); // the same all run long
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_FALSE(scratch.startsWith(runtime::UserPath() + u'/'));
    EXPECT_FALSE(scratch.startsWith(runtime::AppPath() + u'/'));
}

// A killed program leaves its scratch folder with a lock whose process is gone: the next program
// removes it. What a running program holds, another user's folder and a folder being made stay.
TEST_F(UserPathTest, AbandonedScratchFoldersGoAndTheOthersStay)
{
    const QString base = home.filePath(QStringLiteral("tmp"));
    const QString killed = MakeScratchFolder(base, QStringLiteral("orvik-killed"), GonePid());
    const QString running = MakeScratchFolder(base, QStringLiteral("orvik-running"), 0);
    QLockFile held(running + QStringLiteral("/scratch.lock"));
    ASSERT_TRUE(held.tryLock(0));
    const QString unlockedOld = MakeScratchFolder(base, QStringLiteral("orvik-unlockedold"), 0);
    std::filesystem::last_write_time(QFile::encodeName(unlockedOld).constData(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    const QString beingMade = MakeScratchFolder(base, QStringLiteral("orvik-beingmade"), 0);
    const QString notOurs = MakeScratchFolder(base, QStringLiteral("other-killed"), GonePid());
    QString otherUser;
    if (::geteuid() == 0) { // only root can give a folder to someone else
        otherUser = MakeScratchFolder(base, QStringLiteral("orvik-otheruser"), GonePid());
        ASSERT_EQ(::chown(QFile::encodeName(otherUser).constData(), 65534, 65534), 0);
    }

    EXPECT_EQ(runtime::RemoveAbandonedScratchFolders(base), 2);
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_FALSE(QFileInfo::exists(unlockedOld));
    EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/workdb.mdb")));
    EXPECT_TRUE(QFileInfo::exists(beingMade + QStringLiteral("/workdb.mdb")));
    EXPECT_TRUE(QFileInfo::exists(notOurs + QStringLiteral("/workdb.mdb")));
    if (!otherUser.isEmpty())
        EXPECT_TRUE(QFileInfo::exists(otherUser + QStringLiteral("/workdb.mdb")));
}

} // namespace
