// A file the user may not write opens for looking at: the user is told once, when it opens, that no
// change can be saved into it, and a write is refused as read-only (one reason, not one per row).
#include "FileFixture.h"

#include "shell/file/FileTexts.h"
#include "shell/file/frmPW.h"

#include <QFileInfo>
#include <QLineEdit>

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

} // namespace
