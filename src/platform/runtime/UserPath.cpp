#include "platform/runtime/UserPath.h"

#include "platform/runtime/WorkingCopies.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace runtime {

namespace {

QString &UserOverride()
{
    static QString path;
    return path;
}

QString &ScratchOverride()
{
    static QString path;
    return path;
}

// The same names the settings store is kept under.
QString DefaultUserPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(base + QStringLiteral("/Halvorn Electronics/Qam_100"));
}

// "\DB_100\x.mdb", "DB_USER\x" or "x.log" as a clean relative path with forward slashes.
QString Relative(const QString &rel)
{
    QString r = rel;
    r.replace(u'\\', u'/');
    while (r.startsWith(u'/'))
        r.remove(0, 1);
    return r;
}

QString Below(const QString &base, const QString &rel)
{
    const QString r = Relative(rel);
    if (r.isEmpty())
        return QDir::toNativeSeparators(base);
    return QDir::toNativeSeparators(QDir::cleanPath(base + u'/' + r));
}

const QString ScratchLockName = QStringLiteral("scratch.lock");
constexpr qint64 UnlockedGraceSeconds = 60;
constexpr QFileDevice::Permissions OwnerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the folder and the parents it lacks, each new one the user's alone.
bool MakePrivatePath(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent == path || !MakePrivatePath(parent))
        return false;
    return QDir().mkdir(path, OwnerOnlyFolder) || QFileInfo(path).isDir();
}

struct PrivateScratch {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QLockFile> lock;
};

PrivateScratch &Scratch()
{
    static PrivateScratch scratch;
    return scratch;
}

QString PrivateScratchFolder()
{
    // QTemporaryDir makes the folder with the owner's rights only; it goes when the program ends. The
    // mark is written first, then the lock, held while the program runs, tells a later program whether
    // the folder is still in use when this one could not remove it (killed).
    PrivateScratch &s = Scratch();
    if (!s.dir || !s.dir->isValid()) {
        s.lock.reset();
        s.dir.reset();
        const QString parent = ScratchParent();
        if (parent.isEmpty() || !MakePrivatePath(parent))
            return {};
        auto dir = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/run-XXXXXX"));
        QFile mark(dir->filePath(ScratchMarkName));
        if (!dir->isValid() ||
            !mark.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            mark.write(ScratchMarkText) != ScratchMarkText.size() || !mark.flush())
            return {};
        mark.close();
        s.dir = std::move(dir);
        s.lock = std::make_unique<QLockFile>(s.dir->filePath(ScratchLockName));
        s.lock->setStaleLockTime(0); // stale only when its program is gone
        s.lock->tryLock(0);
    }
    return QDir::cleanPath(s.dir->path());
}

// The proof that a folder is a scratch folder of this program: the mark it wrote, a plain file of
// exactly that content.
bool CarriesScratchMark(const QString &folder)
{
    const QFileInfo info(QDir(folder).filePath(ScratchMarkName));
    if (!info.isFile() || info.isSymLink() || info.size() != ScratchMarkText.size())
        return false;
    QFile mark(info.absoluteFilePath());
    return mark.open(QIODevice::ReadOnly) && mark.readAll() == ScratchMarkText;
}

} // namespace

QString UserPath()
{
    const QString path = UserOverride().isEmpty() ? DefaultUserPath() : UserOverride();
    MakePrivatePath(path);
    return path;
}

QString SetUserPath(const QString &path)
{
    QString previous = UserOverride();
    UserOverride() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
    return previous;
}

QString UserFile(const QString &rel)
{
    const QString path = Below(UserPath(), rel);
    MakePrivatePath(QFileInfo(path).absolutePath());
    return path;
}

QString UserFolder(const QString &rel)
{
    const QString path = Below(UserPath(), rel);
    MakePrivatePath(path);
    return path;
}

QString ScratchParent()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/Halvorn Electronics/Qam_100/scratch"));
}

QString ScratchFile(const QString &name)
{
    if (!ScratchOverride().isEmpty())
        return Below(ScratchOverride(), name);
    const QString folder = PrivateScratchFolder();
    if (!folder.isEmpty())
        return Below(folder, name);
    // No scratch folder could be made: a name of this process's own in the user's folder.
    return UserFile(QStringLiteral("scratch-%1-%2").arg(QCoreApplication::applicationPid()).arg(Relative(name)));
}

QString SetScratchPath(const QString &path)
{
    QString previous = ScratchOverride();
    ScratchOverride() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
    return previous;
}

void RemoveScratchFile(const QString &name)
{
    const QString path = ScratchFile(name);
    ForgetWorkingCopy(path);
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path);
}

bool OwnedByThisUser(const QFileInfo &info)
{
#ifdef Q_OS_UNIX
    return info.ownerId() == uint(::geteuid());
#else
    Q_UNUSED(info);
    return true;
#endif
}

int RemoveAbandonedScratchFolders(const QString &parent)
{
    const QFileInfo parentInfo(parent.isEmpty() ? ScratchParent() : parent);
    if (!parentInfo.isDir() || parentInfo.isSymLink() || !OwnedByThisUser(parentInfo))
        return 0;
    const PrivateScratch &own = Scratch();
    const QString ownPath = own.dir && own.dir->isValid() ? QFileInfo(own.dir->path()).canonicalFilePath() : QString();
    int removed = 0;
    const QFileInfoList entries =
        QDir(parentInfo.absoluteFilePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (entry.isSymLink() || !OwnedByThisUser(entry) || entry.canonicalFilePath() == ownPath || !CarriesScratchMark(path))
            continue;
        const QString lockPath = QDir(path).filePath(ScratchLockName);
        if (!QFileInfo::exists(lockPath) && entry.lastModified().secsTo(QDateTime::currentDateTime()) < UnlockedGraceSeconds)
            continue;
        // A lock whose program is gone is taken over; one a running program holds is refused.
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        if (QDir(path).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace runtime
