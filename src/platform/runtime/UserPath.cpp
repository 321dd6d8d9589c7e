#include "platform/runtime/UserPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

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

QString PrivateScratchFolder()
{
    // QTemporaryDir makes the folder with the owner's rights only; it goes when the program ends.
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir || !dir->isValid())
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvik-XXXXXX"));
    return dir->isValid() ? QDir::cleanPath(dir->path()) : QString();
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

} // namespace runtime
