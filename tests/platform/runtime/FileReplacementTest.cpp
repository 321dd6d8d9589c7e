// Replacing a file the user chose: the file a link names is replaced and the link stays, the new
// file keeps the replaced file's mode (a new one is the user's alone, or as usual), and a read-only
// file is known as such.
#include "platform/runtime/FileReplacement.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray BytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void Write(const QString &path, const QByteArray &bytes, int mode)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(SetFileMode(path, mode));
}

TEST(FileReplacementTest, TheFileTheUserChoseIsReplacedWithItsModeAndTheLinkStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home")), backup = dir.filePath(QStringLiteral("backup"));
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(backup));

    struct Case {
        const char *name;
        int mode;               // of the file behind the chosen name; 0: none
        QStringList links;      // chosen -> ... -> the file in the backup folder
        runtime::NewFileAccess access;
        int expectedMode;
    };
    const Case cases[] = {
        {"a plain file", 0640, {}, runtime::NewFileAccess::Private, 0640},
        {"a file open to all", 0664, {}, runtime::NewFileAccess::Private, 0664},
        {"a link", 0644, {QStringLiteral("backup")}, runtime::NewFileAccess::Private, 0644},
        {"a link to a link", 0600, {QStringLiteral("home"), QStringLiteral("backup")}, runtime::NewFileAccess::Usual, 0600},
        {"a link to no file yet", 0, {QStringLiteral("backup")}, runtime::NewFileAccess::Private, 0600},
        {"a new file of passcodes", 0, {}, runtime::NewFileAccess::Private, 0600},
        {"a new workbook", 0, {}, runtime::NewFileAccess::Usual, UsualFileMode()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name).replace(u' ', u'-') + QStringLiteral(".zvk");
        const QString chosen = home + u'/' + name;
        QString behind = chosen;
        for (int i = 0; i < c.links.size(); ++i) {
            const QString next = dir.filePath(c.links[i]) + QStringLiteral("/") + QString::number(i) + name;
            ASSERT_TRUE(QFile::link(next, behind));
            behind = next;
        }
        if (c.mode)
            Write(behind, "old", c.mode);

        const runtime::FileReplacement replacement(chosen, c.access);
        EXPECT_EQ(replacement.Target(), behind);
        EXPECT_EQ(replacement.Exists(), c.mode != 0);
        EXPECT_FALSE(replacement.IsReadOnly());
        QString error;
        const QString work = replacement.CreateWork(QStringLiteral(".%1.XXXXXX.new"), &error);
        ASSERT_FALSE(work.isEmpty()) << error.toStdString();
        EXPECT_EQ(QFileInfo(work).absolutePath(), QFileInfo(behind).absolutePath());
        EXPECT_TRUE(QFileInfo(work).fileName().startsWith(u'.' + QFileInfo(behind).fileName() + u'.'));
        EXPECT_EQ(FileModeOf(work), 0600);
        Write(work, "new", 0600);
        ASSERT_TRUE(replacement.Commit(work, &error)) << error.toStdString();

        EXPECT_FALSE(QFileInfo::exists(work));
        EXPECT_EQ(BytesOf(chosen), "new");
        EXPECT_EQ(FileModeOf(behind), c.expectedMode);
        EXPECT_EQ(QFileInfo(chosen).isSymLink(), !c.links.isEmpty());
    }
}

TEST(FileReplacementTest, ACopyIsWholeAndTheUsersAloneAndAReadOnlyFileIsKnown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("site.zvk"));
    const QByteArray bytes = QByteArray((1 << 20) + 5, 'x'); // more than one block
    Write(file, bytes, 0644);
    const QString work = file + QStringLiteral(".part");
    Write(work, "an older copy", 0644);
    ASSERT_TRUE(runtime::FileReplacement::CopyToWork(file, work));
    EXPECT_EQ(BytesOf(work), bytes);
    EXPECT_EQ(FileModeOf(work), 0600);
    EXPECT_FALSE(runtime::FileReplacement::CopyToWork(dir.filePath(QStringLiteral("missing.zvk")), work));
    EXPECT_EQ(BytesOf(work), bytes);

    const QString link = dir.filePath(QStringLiteral("link.zvk"));
    ASSERT_TRUE(QFile::link(file, link));
    for (const int mode : {0444, 0400, 0044, 0644, 0600}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(SetFileMode(file, mode));
        EXPECT_EQ(runtime::FileReplacement(file).IsReadOnly(), !(mode & 0200));
        EXPECT_EQ(runtime::FileReplacement(link).IsReadOnly(), !(mode & 0200));
    }
    EXPECT_FALSE(runtime::FileReplacement(dir.filePath(QStringLiteral("new.zvk"))).IsReadOnly());
}

} // namespace
