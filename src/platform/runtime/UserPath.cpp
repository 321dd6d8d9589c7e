#include "platform/runtime/UserPath.h"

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

const QString ScratchPrefix = QStringLiteral("orvik-");
const QString ScratchLockName = QStringLiteral("scratch.lock");
constexpr qint64 UnlockedGraceSeconds = 60;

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
    // lock inside, held while the program runs, tells a later program whether the folder is still in
    // use when this one could not remove it (killed).
    PrivateScratch &s = Scratch();
    if (!s.dir || !s.dir->isValid()) {
        s.lock.reset();
        s.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + ScratchPrefix + QStringLiteral("XXXXXX"));
        if (s.dir->isValid()) {
            s.lock = std::make_unique<QLockFile>(s.dir->filePath(ScratchLockName));
            s.lock->setStaleLockTime(0); // stale only when its program is gone
            s.lock->tryLock(0);
        }
    }
    return s.dir->isValid() ? QDir::cleanPath(s.dir->path()) : QString();
}

} // namespace

QString UserPath()
{
    const QString path = UserOverride().isEmpty() ? DefaultUserPath() : UserOverride();
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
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
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    return path;
}

QString UserFolder(const QString &rel)
{
    const QString path = Below(UserPath(), rel);
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
    return path;
}

QString ScratchFile(const QString &name)
{
    if (!ScratchOverride().isEmpty())
        return Below(ScratchOverride(), name);
    const QString folder = PrivateScratchFolder();
    if (!folder.isEmpty())
        return Below(folder, name);
    // No temporary folder: a name of this process's own in the user's folder.
    return UserFile(QStringLiteral("scratch-%1-%2").arg(QCoreApplication::applicationPid()).arg(Relative(name)));
}

QString SetScratchPath(const QString &path)
{
    QString previous = ScratchOverride();
    ScratchOverride() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
    return previous;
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

int RemoveAbandonedScratchFolders(const QString &base)
{
    const QDir folder(base.isEmpty() ? QDir::tempPath() : base);
    const PrivateScratch &own = Scratch();
    const QString ownPath = own.dir && own.dir->isValid() ? QFileInfo(own.dir->path()).canonicalFilePath() : QString();
    int removed = 0;
    const QFileInfoList entries =
        folder.entryInfoList({ScratchPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !OwnedByThisUser(entry) || entry.canonicalFilePath() == ownPath)
            continue;
        const QString lockPath = QDir(entry.absoluteFilePath()).filePath(ScratchLockName);
        if (!QFileInfo::exists(lockPath) &&
            entry.lastModified().secsTo(QDateTime::currentDateTime()) < UnlockedGraceSeconds)
            continue;
        // A lock whose program is gone is taken over; one a running program holds is refused.
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        if (QDir(entry.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace runtime
