// Replacing a file the user chose: the file a link names is replaced and the link stays, the new
// file keeps the replaced file's mode, owner, group and extended attributes (a new one is the user's
// alone, or as usual), what it cannot keep is named first, a file the user may not replace is known
// with the reason, and a disk without room for a copy says how much it lacked.
#include "platform/runtime/FileReplacement.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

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
        int mode;          // of the file behind the chosen name; 0: none
        QStringList links; // chosen -> ... -> the file in the backup folder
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

struct Ownership {
    uint owner = 0, group = 0;
};

Ownership OwnershipOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return {st.st_uid, st.st_gid};
}

QByteArray AttributeOf(const QString &path, const char *name)
{
    char value[256];
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return size < 0 ? QByteArray("(none)") : QByteArray(value, int(size));
}

bool SetAttribute(const QString &path, const char *name, const QByteArray &value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

// An access list in the form the system stores it: the owner, the user 4321 and the group may read
// and write, the others nothing.
QByteArray AccessList()
{
    QByteArray list;
    const auto add = [&list](quint32 value, int bytes) { list.append(reinterpret_cast<const char *>(&value), bytes); };
    add(2, 4); // the version of the form
    const quint32 entries[][3] = {
        {0x01, 6, quint32(-1)}, {0x02, 6, 4321}, {0x04, 6, quint32(-1)}, {0x10, 6, quint32(-1)}, {0x20, 0, quint32(-1)}};
    for (const auto &entry : entries) {
        add(entry[0], 2);
        add(entry[1], 2);
        add(entry[2], 4);
    }
    return list;
}

void ReplaceWith(const QString &chosen, const QByteArray &bytes)
{
    const runtime::FileReplacement replacement(chosen);
    QString error;
    const QString work = replacement.CreateWork(QStringLiteral(".%1.XXXXXX"), &error);
    ASSERT_FALSE(work.isEmpty()) << error.toStdString();
    Write(work, bytes, 0600);
    ASSERT_TRUE(replacement.Commit(work, &error)) << error.toStdString();
}

// A team keeps its file, mode 0640, in a shared folder: a user replacing it leaves it the team's,
// with the attributes and the access list it had.
TEST(FileReplacementTest, TheNewFileKeepsOwnerGroupAndExtendedAttributes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("team.zvk")), link = dir.filePath(QStringLiteral("mine.zvk"));
    Write(file, "old", 0640);
    ASSERT_TRUE(QFile::link(file, link));
    // Root gives the file another user and group; an ordinary user one of the groups it is in.
    const bool root = ::geteuid() == 0;
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    Ownership team = OwnershipOf(file);
    if (root)
        team = {4321, 4322};
    else
        for (int i = 0; i < count; ++i)
            if (groups[i] != ::getegid())
                team.group = groups[i];
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), team.owner, team.group), 0);
    ASSERT_TRUE(SetAttribute(file, "user.origin", "team"));
    const bool accessList = SetAttribute(file, "system.posix_acl_access", AccessList());
    ASSERT_TRUE(SetFileMode(file, 0640)); // the list's mask follows the group's bits
    const QByteArray list = AttributeOf(file, "system.posix_acl_access");

    EXPECT_TRUE(runtime::FileReplacement(link).WhatCannotBeKept().IsEmpty());
    for (const QString &chosen : {file, link}) {
        SCOPED_TRACE(chosen.toStdString());
        ReplaceWith(chosen, "new");
        EXPECT_EQ(BytesOf(file), "new");
        EXPECT_EQ(OwnershipOf(file).owner, team.owner);
        EXPECT_EQ(OwnershipOf(file).group, team.group);
        EXPECT_EQ(FileModeOf(file), 0640);
        EXPECT_EQ(AttributeOf(file, "user.origin"), "team");
        if (accessList) {
            EXPECT_EQ(AttributeOf(file, "system.posix_acl_access"), list);
        }
    }
}

// What a user of other rights could not give the new file is named before anything is made; the
// reasons a file may not be replaced at all are told apart.
TEST(FileReplacementTest, WhatCannotBeKeptAndWhyAFileMayNotBeReplacedAreNamed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the files of other users are made as root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const runtime::FileUser ola{54321, 54322, {54322, 4322}, false};
    runtime::ActAsFileUser(ola);
    const auto restore = qScopeGuard([] { runtime::ActAsFileUser(std::nullopt); });

    struct Case {
        const char *name;
        uint owner, group;
        int mode;
        int folderMode; // of the folder the file is in, owned by 4321:4322
        bool exists;
        runtime::Refusal refusal;
        QString lostOwner, lostGroup; // "" when kept
        QString newGroup;             // the group the new file would have instead
        bool trusted;                 // the file has an attribute only the administrator may give
    };
    const Case cases[] = {
        {"her own file", 54321, 54322, 0644, 0777, true, runtime::Refusal::None, "", "", "", false},
        {"a file of her team", 4321, 4322, 0660, 0770, true, runtime::Refusal::None, "4321", "", "", false},
        {"a file of another team", 54321, 4323, 0666, 0777, true, runtime::Refusal::None, "", "4323", "54322", false},
        {"in a folder that hands its group on", 54321, 4323, 0666, 02777, true, runtime::Refusal::None, "", "4323", "4322",
         false},
        {"with a trusted attribute", 54321, 54322, 0644, 0777, true, runtime::Refusal::None, "", "", "", true},
        {"read-only", 54321, 54322, 0444, 0777, true, runtime::Refusal::ReadOnlyMark, "", "", "", false},
        {"another user's", 4321, 4323, 0644, 0777, true, runtime::Refusal::AnotherUsersFile, "4321", "4323", "54322", false},
        {"another user's in a folder that keeps each one's own", 4321, 4322, 0666, 01777, true,
         runtime::Refusal::AnotherUsersFile, "4321", "", "", false},
        {"in a folder she may not write", 54321, 54322, 0644, 0755, true, runtime::Refusal::ReadOnlyFolder, "", "", "", false},
        {"a new file in a folder she may not write", 0, 0, 0, 0750, false, runtime::Refusal::ReadOnlyFolder, "", "", "", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::number(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 4321, 4322), 0);
        ASSERT_TRUE(SetFileMode(folder, c.folderMode));
        const QString file = folder + QStringLiteral("/site.zvk");
        if (c.exists) {
            Write(file, "old", c.mode);
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), c.owner, c.group), 0);
            ASSERT_TRUE(SetFileMode(file, c.mode));
            if (c.trusted) {
                ASSERT_TRUE(SetAttribute(file, "trusted.origin", "team"));
            }
        }
        const runtime::FileReplacement replacement(file);
        EXPECT_EQ(replacement.WhyRefused(), c.refusal);
        EXPECT_EQ(replacement.IsReadOnly(),
                  c.refusal == runtime::Refusal::ReadOnlyMark || c.refusal == runtime::Refusal::AnotherUsersFile);
        const runtime::Losses losses = replacement.WhatCannotBeKept();
        EXPECT_EQ(losses.owner, c.lostOwner);
        EXPECT_EQ(losses.newOwner, c.lostOwner.isEmpty() ? QString() : QStringLiteral("54321"));
        EXPECT_EQ(losses.group, c.lostGroup);
        EXPECT_EQ(losses.newGroup, c.newGroup);
        EXPECT_EQ(losses.attributes, c.trusted ? QStringList{"trusted.origin"} : QStringList());
        if (c.exists) {
            EXPECT_EQ(replacement.OwnerName(), QString::number(c.owner));
        }
    }
}

TEST(FileReplacementTest, ADiskWithoutRoomForACopySaysWhatItLackedAndWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("site.zvk")), work = file + QStringLiteral(".part");
    Write(file, QByteArray(5000, 'x'), 0644);
    runtime::SetFreeDiskSpace(4096);
    const auto restore = qScopeGuard([] { runtime::SetFreeDiskSpace(std::nullopt); });

    runtime::NoRoom copyLacked, writeLacked;
    QString error;
    EXPECT_FALSE(runtime::FileReplacement::CopyToWork(file, work, &error, &copyLacked));
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_FALSE(runtime::FileReplacement::WriteWork(QByteArray(4097, 'y'), work, &error, &writeLacked));
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_EQ(copyLacked.needed, 5000);
    EXPECT_EQ(writeLacked.needed, 4097);
    for (const runtime::NoRoom &lacked : {copyLacked, writeLacked}) {
        EXPECT_EQ(lacked.free, 4096);
        EXPECT_EQ(QFileInfo(lacked.folder).canonicalFilePath(), QFileInfo(dir.path()).canonicalFilePath());
    }
    EXPECT_EQ(runtime::FileReplacement(file).LacksRoomFor(4096).has_value(), false);
    EXPECT_EQ(runtime::FileReplacement(file).LacksRoomFor(4097).value().needed, 4097);
    EXPECT_TRUE(runtime::FileReplacement::WriteWork(QByteArray(4096, 'y'), work, &error)) << error.toStdString();
    EXPECT_EQ(BytesOf(file), QByteArray(5000, 'x'));

    // A disk of one folder: the others have what they have.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("full/below")) && QDir(dir.path()).mkpath(QStringLiteral("fuller")));
    runtime::SetFreeDiskSpace(0, dir.filePath(QStringLiteral("full")));
    EXPECT_EQ(runtime::FreeDiskSpace(dir.filePath(QStringLiteral("full/below"))), 0);
    EXPECT_GT(runtime::FreeDiskSpace(dir.path()), 0);
    EXPECT_GT(runtime::FreeDiskSpace(dir.filePath(QStringLiteral("fuller"))), 0);
}

// Writes the system refuses although the disk showed room (a disk that filled meanwhile; here the
// process's limit on the size of a file, which fails a write as a full disk does): the few bytes the
// writer keeps back until the end fail too, and the file stays as it was, with no copy beside it.
TEST(FileReplacementTest, AWriteThatFailsAtItsEndLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Verify.txt"));
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    Write(file, "the last run's log\r\n", 0644);
    Write(source, QByteArray(100, 's'), 0644);

    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString writeError, copyError;
    const bool written = runtime::FileReplacement::WriteWork(QByteArray(100, 'n'), file, &writeError);
    const bool copied = runtime::FileReplacement::CopyToWork(source, file + QStringLiteral(".part"), &copyError);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_FALSE(writeError.isEmpty());
    EXPECT_FALSE(copied);
    EXPECT_FALSE(copyError.isEmpty());
    EXPECT_EQ(BytesOf(file), QByteArray("the last run's log\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("Verify.txt"), QStringLiteral("source.bin")}));
}

} // namespace
