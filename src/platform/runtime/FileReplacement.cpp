#include "platform/runtime/FileReplacement.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/WorkingCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace runtime {

namespace {

constexpr int MostLinksFollowed = 40; // as the system itself gives up on a loop of links
constexpr qint64 CopyBlockSize = 1 << 20;

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr mode_t OwnerOnlyMode = 0600;

bool Failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The permission bits a new file gets from the user's umask ("Usual").
QFileDevice::Permissions UsualPermissions()
{
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR)
        p |= QFileDevice::ReadOwner;
    if (mode & S_IWUSR)
        p |= QFileDevice::WriteOwner;
    if (mode & S_IRGRP)
        p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP)
        p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH)
        p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH)
        p |= QFileDevice::WriteOther;
    return p;
#else
    return OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
#endif
}

// Gives `work` the mode of `target` exactly as the system stores it (the "User" bits Qt reports are
// this user's access, not a mode, and root's access would add a write mark a read-only file lacks).
bool TakeMode(const QString &work, const QString &target)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) != 0)
        return false;
    return ::chmod(QFile::encodeName(work).constData(), st.st_mode & 07777) == 0;
#else
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    return QFile::setPermissions(work, QFile::permissions(target) & ~user);
#endif
}

std::optional<FileUser> &PlayedUser()
{
    static std::optional<FileUser> user;
    return user;
}

struct PlayedDisk {
    qint64 free = 0;
    QString folder; // "": every disk
};

std::optional<PlayedDisk> &PlayedFreeSpace()
{
    static std::optional<PlayedDisk> disk;
    return disk;
}

#ifdef Q_OS_UNIX

bool StatOf(const QString &path, struct stat *st)
{
    return ::stat(QFile::encodeName(path).constData(), st) == 0;
}

QString UserName(uid_t uid)
{
    struct passwd entry {};
    struct passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString GroupName(gid_t gid)
{
    struct group entry {};
    struct group *found = nullptr;
    char buffer[4096];
    if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->gr_name)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

bool MayGiveOwner(const FileUser &user, uid_t owner)
{
    return user.administrator || owner == user.id;
}

bool MayGiveGroup(const FileUser &user, gid_t group)
{
    return user.administrator || group == user.group || user.groups.contains(uint(group));
}

// The access lists and the user's own attributes go with any file the user owns; the other kinds
// (trusted.*, security.*) only the administrator may set.
bool MayGiveAttribute(const FileUser &user, const QByteArray &name)
{
    return user.administrator || name.startsWith("user.") || name == "system.posix_acl_access" ||
           name == "system.posix_acl_default";
}

// The security label the system itself gives every new file: no loss when the user cannot copy it.
bool LabelledBySystem(const QByteArray &name)
{
    return name == "security.selinux";
}

// The group a new file in `folder` gets: the folder's in a folder that hands its group on, else the
// user's own.
gid_t NewFileGroup(const QString &folder, const FileUser &user)
{
    struct stat st {};
    if (StatOf(folder, &st) && (st.st_mode & S_ISGID))
        return st.st_gid;
    return gid_t(user.group);
}

// Whether `user` may do to what `st` describes what the bits of its class ask for (write; write and search).
bool PlayedMayWrite(const FileUser &user, const struct stat &st, mode_t ownerBits, mode_t groupBits, mode_t otherBits)
{
    if (user.administrator)
        return true;
    if (st.st_uid == user.id)
        return (st.st_mode & ownerBits) == ownerBits;
    if (MayGiveGroup(user, st.st_gid))
        return (st.st_mode & groupBits) == groupBits;
    return (st.st_mode & otherBits) == otherBits;
}

#endif

#ifdef Q_OS_LINUX

QList<QByteArray> AttributeNames(const QByteArray &path)
{
    QByteArray names;
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t size = ::listxattr(path.constData(), nullptr, 0);
        if (size <= 0)
            return {};
        names.resize(size);
        const ssize_t got = ::listxattr(path.constData(), names.data(), size_t(names.size()));
        if (got >= 0) {
            names.resize(got);
            break;
        }
        if (errno != ERANGE)
            return {};
        names.clear();
    }
    QList<QByteArray> list;
    for (const QByteArray &name : names.split('\0'))
        if (!name.isEmpty())
            list.append(name);
    return list;
}

// The value of attribute `name` of `path`; false when it cannot be read.
bool AttributeValue(const QByteArray &path, const QByteArray &name, QByteArray *value)
{
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t size = ::getxattr(path.constData(), name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        value->resize(size);
        const ssize_t got = ::getxattr(path.constData(), name.constData(), value->data(), size_t(value->size()));
        if (got >= 0) {
            value->resize(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

#endif

// Gives `work` what the target has besides its mode and content: its extended attributes, then its
// owner and group (the access list is set while the user still owns the copy). What `user` may not
// give is left; anything else that fails is a failure.
bool KeepWhatTheTargetHas(const QString &work, const QString &target, QString *error)
{
#ifdef Q_OS_UNIX
    const FileUser user = CurrentFileUser();
    struct stat st {};
    if (!StatOf(target, &st))
        return Failed(error, QStringLiteral("The file %1 could not be read.").arg(Native(target)));
    const QByteArray from = QFile::encodeName(target), to = QFile::encodeName(work);
#ifdef Q_OS_LINUX
    for (const QByteArray &name : AttributeNames(from)) {
        if (!MayGiveAttribute(user, name))
            continue;
        QByteArray value;
        const bool kept = AttributeValue(from, name, &value) &&
                          ::setxattr(to.constData(), name.constData(), value.constData(), size_t(value.size()), 0) == 0;
        if (!kept && !LabelledBySystem(name))
            return Failed(error, QStringLiteral("The extended attribute %1 of %2 could not be given to the new file: %3.")
                                     .arg(QString::fromLatin1(name), Native(target), QString::fromLocal8Bit(::strerror(errno))));
    }
#endif
    struct stat now {};
    if (!StatOf(work, &now))
        return Failed(error, QStringLiteral("The working copy %1 could not be read.").arg(Native(work)));
    const uid_t owner = MayGiveOwner(user, st.st_uid) && st.st_uid != now.st_uid ? st.st_uid : uid_t(-1);
    const gid_t group = MayGiveGroup(user, st.st_gid) && st.st_gid != now.st_gid ? st.st_gid : gid_t(-1);
    if ((owner != uid_t(-1) || group != gid_t(-1)) && ::chown(to.constData(), owner, group) != 0)
        return Failed(error, QStringLiteral("The working copy %1 could not be given the owner and group of %2: %3.")
                                 .arg(Native(work), Native(target), QString::fromLocal8Bit(::strerror(errno))));
#else
    Q_UNUSED(work);
    Q_UNUSED(target);
    Q_UNUSED(error);
#endif
    return true;
}

// Writes `work` whole through `fill` (which writes the content and says why it failed), the user's
// alone; when the disk has no room for `size` bytes, nothing is written and `noRoom` says so.
bool WriteWhole(const QString &work, qint64 size, const std::function<QString(QSaveFile &)> &fill, QString *error, NoRoom *noRoom)
{
    const QString folder = QFileInfo(work).absolutePath();
    const auto full = [&](qint64 free) {
        if (noRoom)
            *noRoom = NoRoom{size, free, Native(folder)};
        const auto [needed, freeText] = SizeTexts(size, free);
        return Failed(error, QStringLiteral("The disk has no room for the working copy %1: it needs %2, and only %3 is free.")
                                 .arg(Native(work), needed, freeText));
    };
    const qint64 free = FreeDiskSpace(folder);
    if (free >= 0 && free < size)
        return full(free);
    QSaveFile out(work);
    const auto fail = [&](const QString &why) {
        if (out.isOpen()) {
            out.cancelWriting();
            out.commit(); // removes what was written
        }
        // A write that failed where the disk had room before has met a full disk.
        const qint64 left = FreeDiskSpace(folder);
        if (left >= 0 && left < size)
            return full(left);
        return Failed(error, why);
    };
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(OwnerOnly))
        return fail(QStringLiteral("The working copy %1 could not be made: %2.").arg(Native(work), out.errorString()));
    const QString why = fill(out);
    if (!why.isEmpty())
        return fail(why);
    // What the device still holds goes to the disk here, where a failure is seen: the save file's own
    // commit writes it too, but puts a file that was cut short in place all the same.
    if (!out.flush())
        return fail(QStringLiteral("The working copy %1 could not be written: %2.").arg(Native(work), out.errorString()));
    // On the record under its name before it takes it: a run killed at any moment leaves a copy the
    // record proves.
    NoteComingWorkingCopy(int(out.handle()), work);
    WorkingCopyStep();
    if (!out.commit()) // written to the disk, then put in place whole
        return fail(QStringLiteral("The working copy %1 could not be written: %2.").arg(Native(work), out.errorString()));
    WorkingCopyStep();
    return true;
}

} // namespace

FileUser CurrentFileUser()
{
    if (PlayedUser())
        return *PlayedUser();
    FileUser user;
#ifdef Q_OS_UNIX
    user.id = ::geteuid();
    user.group = ::getegid();
    user.administrator = user.id == 0;
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<size_t>(count));
        const int got = ::getgroups(count, groups.data());
        for (int i = 0; i < got; ++i)
            user.groups.append(uint(groups[size_t(i)]));
    }
#endif
    return user;
}

void ActAsFileUser(std::optional<FileUser> user)
{
    PlayedUser() = std::move(user);
}

qint64 FreeDiskSpace(const QString &folder)
{
    if (const std::optional<PlayedDisk> &played = PlayedFreeSpace();
        played && (played->folder.isEmpty() || IsAtOrBelow(folder, played->folder)))
        return played->free;
    const QStorageInfo disk(folder);
    if (!disk.isValid())
        return -1;
    // The administrator may use the blocks the disk keeps back from the other users.
    return CurrentFileUser().administrator ? disk.bytesFree() : disk.bytesAvailable();
}

void SetFreeDiskSpace(std::optional<qint64> bytes, const QString &disk)
{
    if (bytes)
        PlayedFreeSpace() = PlayedDisk{*bytes, disk};
    else
        PlayedFreeSpace().reset();
}

bool IsAtOrBelow(const QString &path, const QString &folder)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

FileReplacement::FileReplacement(const QString &chosen, NewFileAccess access) : access_(access)
{
    // A path as the program writes it ("DB_USER\\site.zvk") names the same file as the database
    // layer opens.
    QString path = chosen;
    if (QDir::separator() != QLatin1Char('\\'))
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < MostLinksFollowed; ++links) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    target_ = QDir::cleanPath(path);
}

bool FileReplacement::Exists() const
{
    return QFileInfo::exists(target_);
}

QString FileReplacement::Folder() const
{
    return QFileInfo(target_).absolutePath();
}

QString FileReplacement::OwnerName() const
{
#ifdef Q_OS_UNIX
    struct stat st {};
    return StatOf(target_, &st) ? UserName(st.st_uid) : QString();
#else
    return QFileInfo(target_).owner();
#endif
}

bool FileReplacement::IsReadOnly() const
{
    const Refusal why = WhyRefused();
    return why == Refusal::ReadOnlyMark || why == Refusal::AnotherUsersFile;
}

Refusal FileReplacement::WhyRefused() const
{
#ifdef Q_OS_UNIX
    const std::optional<FileUser> played = PlayedUser();
    const FileUser user = CurrentFileUser();
    const QByteArray folder = QFile::encodeName(Folder());
    struct stat st {
    }, in{};
    const bool folderKnown = ::stat(folder.constData(), &in) == 0;
    if (StatOf(target_, &st)) {
        if (!(st.st_mode & S_IWUSR))
            return Refusal::ReadOnlyMark;
        const bool mayWrite = played ? PlayedMayWrite(user, st, S_IWUSR, S_IWGRP, S_IWOTH)
                                     : ::access(QFile::encodeName(target_).constData(), W_OK) == 0;
        if (!mayWrite && !played && errno == EROFS)
            return Refusal::ReadOnlyFolder;
        if (!mayWrite)
            return st.st_uid == user.id ? Refusal::ReadOnlyMark : Refusal::AnotherUsersFile;
        // In a folder that keeps each user's files to that user, only the owner may replace one.
        if (folderKnown && (in.st_mode & S_ISVTX) && !user.administrator && st.st_uid != user.id && in.st_uid != user.id)
            return Refusal::AnotherUsersFile;
    }
    // A folder still to be made is made in the nearest one there is.
    QString nearest = Folder();
    bool nearestKnown = folderKnown;
    for (int up = 0; !nearestKnown && up < MostLinksFollowed && !QDir(nearest).isRoot(); ++up) {
        nearest = QFileInfo(nearest).absolutePath();
        nearestKnown = StatOf(nearest, &in);
    }
    // A folder that is a file is no matter of rights: the write itself fails and says so.
    if (nearestKnown && !S_ISDIR(in.st_mode))
        return Refusal::None;
    const QByteArray writable = QFile::encodeName(nearest);
    const bool mayWriteFolder =
        played ? nearestKnown && PlayedMayWrite(user, in, S_IWUSR | S_IXUSR, S_IWGRP | S_IXGRP, S_IWOTH | S_IXOTH)
               : ::access(writable.constData(), W_OK | X_OK) == 0;
    return mayWriteFolder ? Refusal::None : Refusal::ReadOnlyFolder;
#else
    const QFileInfo info(target_);
    if (info.exists() && (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable()))
        return Refusal::ReadOnlyMark;
    return QFileInfo(Folder()).isWritable() ? Refusal::None : Refusal::ReadOnlyFolder;
#endif
}

Losses FileReplacement::WhatCannotBeKept() const
{
    Losses losses;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (!StatOf(target_, &st))
        return losses;
    const FileUser user = CurrentFileUser();
    if (!MayGiveOwner(user, st.st_uid)) {
        losses.owner = UserName(st.st_uid);
        losses.newOwner = UserName(uid_t(user.id));
    }
    const gid_t newGroup = NewFileGroup(Folder(), user);
    if (st.st_gid != newGroup && !MayGiveGroup(user, st.st_gid)) {
        losses.group = GroupName(st.st_gid);
        losses.newGroup = GroupName(newGroup);
    }
#ifdef Q_OS_LINUX
    for (const QByteArray &name : AttributeNames(QFile::encodeName(target_)))
        if (!MayGiveAttribute(user, name) && !LabelledBySystem(name))
            losses.attributes.append(QString::fromLatin1(name));
#endif
#endif
    return losses;
}

std::optional<NoRoom> FileReplacement::LacksRoomFor(qint64 bytes) const
{
    const qint64 free = FreeDiskSpace(Folder());
    if (free < 0 || free >= bytes)
        return std::nullopt;
    return NoRoom{bytes, free, Native(Folder())};
}

namespace {

// `name` with its "XXXXXX" (or, lacking one, a ".XXXXXX" after it) made of random letters and digits.
QString UniqueName(QString name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (!name.contains(QStringLiteral("XXXXXX")))
        name += QStringLiteral(".XXXXXX");
    QString unique;
    for (int i = 0; i < 6; ++i)
        unique += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name.replace(name.lastIndexOf(QStringLiteral("XXXXXX")), 6, unique);
}

// Makes the empty file `work` for this user alone and puts it on the record: made without a name, put on
// the record, then given its name, so that a run killed at any moment leaves nothing or a copy the record
// proves. Where the file system makes no file without a name, it is made by its name and put on the
// record then. False with errno set when it could not be made (EEXIST: a file took the name).
bool MakeRecordedFile(const QString &folder, const QString &work)
{
    const QByteArray local = QFile::encodeName(work);
#ifdef O_TMPFILE
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, OwnerOnlyMode);
    if (fd >= 0) {
        NoteComingWorkingCopy(fd, work);
        WorkingCopyStep();
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        const bool named = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, local.constData(), AT_SYMLINK_FOLLOW) == 0;
        const int why = errno;
        ::close(fd);
        errno = why;
        if (!named)
            return false;
        WorkingCopyStep();
        NoteWorkingCopy(work);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
#endif
    const int made = ::open(local.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, OwnerOnlyMode);
    if (made < 0)
        return false;
    ::close(made);
    WorkingCopyStep();
    NoteWorkingCopy(work);
    return true;
}

} // namespace

QString FileReplacement::CreateWork(const QString &pattern, QString *error) const
{
    const QFileInfo target(target_);
    QString name = pattern;
    name.replace(QStringLiteral("%1"), target.fileName());
    // A name beside which the database engine finds none of its own files: a user's there would be
    // taken for the copy's (a log played into it, and removed with it).
    for (int tries = 0; tries < 100; ++tries) {
        const QString work = target.absolutePath() + QLatin1Char('/') + UniqueName(name);
        const QFileInfo taken(work);
        if (taken.exists() || taken.isSymLink() || HasDatabaseSideFile(work))
            continue;
        // On the record before anything is written into it: a run killed meanwhile leaves a copy that
        // the next run on the file can show it made.
        if (MakeRecordedFile(target.absolutePath(), work))
            return work;
        if (errno != EEXIST) {
            Failed(error, QStringLiteral("No working copy could be made in the folder %1: %2.")
                              .arg(Native(target.absolutePath()), QString::fromLocal8Bit(std::strerror(errno))));
            return {};
        }
    }
    Failed(error, QStringLiteral("No working copy could be made in the folder %1: every name tried was taken, or had files "
                                 "of the database engine's names beside it.")
                      .arg(Native(target.absolutePath())));
    return {};
}

bool FileReplacement::CopyToWork(const QString &from, const QString &work, QString *error, NoRoom *noRoom)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return Failed(error, QStringLiteral("The file %1 could not be read: %2.").arg(Native(from), in.errorString()));
    const bool copied = WriteWhole(
        work, in.size(),
        [&](QSaveFile &out) {
            while (!in.atEnd()) {
                const QByteArray block = in.read(CopyBlockSize);
                if (block.isEmpty() || out.write(block) != block.size())
                    return QStringLiteral("The working copy %1 could not be written: %2.").arg(Native(work), out.errorString());
            }
            return QString();
        },
        error, noRoom);
    if (copied)
        NoteWorkingCopy(work);
    return copied;
}

bool FileReplacement::WriteWork(const QByteArray &bytes, const QString &work, QString *error, NoRoom *noRoom)
{
    const bool written = WriteWhole(
        work, bytes.size(),
        [&](QSaveFile &out) {
            if (out.write(bytes) != bytes.size())
                return QStringLiteral("The working copy %1 could not be written: %2.").arg(Native(work), out.errorString());
            return QString();
        },
        error, noRoom);
    // Written anew under the same name: the record holds the copy as it is now.
    if (written)
        NoteWorkingCopy(work);
    return written;
}

bool FileReplacement::ReplaceWith(const QByteArray &bytes, QString *error, NoRoom *noRoom) const
{
    const QString work = CreateWork(QStringLiteral(".%1.XXXXXX"), error);
    if (work.isEmpty())
        return false;
    if (WriteWork(bytes, work, error, noRoom) && Commit(work, error))
        return true;
    QFile::remove(work);
    ForgetWorkingCopy(work);
    return false;
}

bool FileReplacement::Commit(const QString &work, QString *error) const
{
    // The owner and group before the mode: a change of owner takes the set-id marks off a file.
    if (Exists() && !KeepWhatTheTargetHas(work, target_, error))
        return false;
    const bool kept = Exists() ? TakeMode(work, target_)
                               : QFile::setPermissions(work, access_ == NewFileAccess::Private ? OwnerOnly : UsualPermissions());
    if (!kept)
        return Failed(
            error, QStringLiteral("The working copy %1 could not be given the mode of %2.").arg(Native(work), Native(target_)));
    // A copy put in the place of another working copy (the template's copy over a new file's) is a
    // working copy still: on the record under that name before it takes it, and after.
    const bool overCopy = IsRecordedWorkingCopy(target_);
    if (overCopy)
        NoteComingWorkingCopy(work, target_);
    WorkingCopyStep();
    std::error_code renamed;
    std::filesystem::rename(std::filesystem::path(work.toStdU16String()), std::filesystem::path(target_.toStdU16String()),
                            renamed);
    if (renamed)
        return Failed(error, QStringLiteral("The new file could not take the place of %1: %2.")
                                 .arg(Native(target_), QString::fromStdString(renamed.message())));
    WorkingCopyStep();
    if (overCopy)
        NoteWorkingCopy(target_);
    else
        ForgetWorkingCopy(target_); // the copy is the user's file now
    return true;
}

} // namespace runtime
