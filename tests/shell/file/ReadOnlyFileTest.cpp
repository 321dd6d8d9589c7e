// A file the user may not write opens for looking at: the user is told once, when it opens, that no
// change can be saved into it and why (read-only, another user's, in a folder the user may not
// write), and a write is refused as read-only (one reason, not one per row; the folder when it is
// the reason).
#include "FileFixture.h"

#include "shell/file/FileTexts.h"
#include "shell/file/frmPW.h"
#include "sheet/dispatch/SheetGroups.h"

#include "platform/runtime/FileReplacement.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class ReadOnlyFileTest : public FileRoadTest {
protected:
    // Runs `check` as a user who may not write the file: root may write any file, so there it runs
    // in a child process that gives up root first. The result is the check's (0 = all as expected).
    int AsOrdinaryUser(const std::function<int()> &check)
    {
        if (geteuid() != 0)
            return check();
        // The child (user "nobody") must reach the program folder.
        for (QString dir = QFileInfo(DbPath).absolutePath(); dir.startsWith(QDir::tempPath() + QLatin1Char('/'));
             dir = QFileInfo(dir).absolutePath())
            QFile(dir).setPermissions(QFile(dir).permissions() | QFile::ExeOther | QFile::ReadOther);
        const pid_t child = fork();
        if (child < 0)
            return 100;
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(101);
            _exit(check());
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return 102;
        return WEXITSTATUS(status);
    }
};

TEST_F(ReadOnlyFileTest, AReadOnlyFileIsSaidToBeReadOnlyWhenItOpens)
{
    DbPath = UserFile(QStringLiteral("site.zvk"));
    MakeFile(DbPath, 12, 5, QStringLiteral("Ab1z"));
    const QByteArray before = Bytes(DbPath);
    ASSERT_TRUE(QFile(DbPath).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const int result = AsOrdinaryUser([this] {
        auto dialog = std::make_unique<frmPW>();
        dialog->Form_Load();
        dialog->txtPassword->setText(QStringLiteral("Ab1z"));
        dialog->cmdOk_Click();
        if (!SystemDb.IsOpen())
            return 1; // the file can still be looked at
        if (!SystemDb.IsReadOnly())
            return 2;
        const QStringList told = scripted().MsgBoxTexts();
        if (told != QStringList{FileMessage(TextReadOnlyFile, DbPath)})
            return 3;
        // A write is refused as read-only.
        try {
            SystemDb.Execute(QStringLiteral("UPDATE file_info SET passcode = 'zzzz'"));
            return 4;
        } catch (const runtime::RuntimeError &error) {
            if (error.Number() != runtime::ErrReadOnlyDatabase)
                return 5;
        }
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Bytes(DbPath), before);

    // A file that may be written says nothing of the kind.
    ASSERT_TRUE(QFile(DbPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    auto dialog = std::make_unique<frmPW>();
    dialog->Form_Load();
    scripted().Clear();
    dialog->txtPassword->setText(QStringLiteral("Ab1z"));
    dialog->cmdOk_Click();
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_FALSE(SystemDb.IsReadOnly());
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(" | ").toStdString();
}

// Another user's file that the user may read, but not write, says whose it is, not that it has a
// read-only mark.
TEST_F(ReadOnlyFileTest, AnotherUsersFileIsSaidToBeTheirsWhenItOpens)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's file is made as root";
    DbPath = UserFile(QStringLiteral("site.zvk"));
    MakeFile(DbPath, 12, 5, QStringLiteral("Ab1z"));
    ASSERT_TRUE(QFile(DbPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    const int result = AsOrdinaryUser([this] {
        auto dialog = std::make_unique<frmPW>();
        dialog->Form_Load();
        dialog->txtPassword->setText(QStringLiteral("Ab1z"));
        dialog->cmdOk_Click();
        if (!SystemDb.IsOpen() || !SystemDb.IsReadOnly())
            return 1;
        const QStringList expected{FileText(12773).arg(QStringLiteral("root")) + "\r\n" + QDir::toNativeSeparators(DbPath)};
        return scripted().MsgBoxTexts() == expected ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
}

// A file the user may write, in a folder the user may not: the engine opens it, but could write no
// change into it. The user hears so when it opens, and a refused Save names the folder.
TEST_F(ReadOnlyFileTest, AFileInAFolderTheUserMayNotWriteIsAnnouncedWhenItOpens)
{
    const QString locked = UserFile(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    DbPath = locked + QStringLiteral("/site.zvk");
    MakeFile(DbPath, 12, 5, QStringLiteral("Ab1z"));
    ASSERT_TRUE(QFile(locked).setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // The owner of the folder, acting without the administrator's rights.
    runtime::FileUser user = runtime::CurrentFileUser();
    user.administrator = false;
    runtime::ActAsFileUser(user);
    const auto restore = qScopeGuard([] { runtime::ActAsFileUser(std::nullopt); });

    auto dialog = std::make_unique<frmPW>();
    dialog->Form_Load();
    dialog->txtPassword->setText(QStringLiteral("Ab1z"));
    dialog->cmdOk_Click();
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FileMessage(12772, DbPath)});
    EXPECT_EQ(SaveErrorText(runtime::ErrReadOnlyDatabase), FileText(12774).arg(QDir::toNativeSeparators(locked)));

    // Where the folder may be written, nothing is said at opening, and a refused Save is a read-only file.
    ASSERT_TRUE(QFile(locked).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    SystemDb.Close();
    scripted().Clear();
    dialog = std::make_unique<frmPW>();
    dialog->Form_Load();
    dialog->txtPassword->setText(QStringLiteral("Ab1z"));
    dialog->cmdOk_Click();
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(" | ").toStdString();
    EXPECT_NE(SaveErrorText(runtime::ErrReadOnlyDatabase), FileText(12774).arg(QDir::toNativeSeparators(locked)));
}

} // namespace
