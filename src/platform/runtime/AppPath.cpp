/*
 * Settles the program folder, either a process-wide override or the executable's own folder, and
 * builds native paths below it from backslash-written relative ones.
 */
#include "platform/runtime/AppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace runtime {

namespace {

QString &Override()
{
    static QString path;
    return path;
}

QString ExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // No application object yet: the folder of the running executable, where the system tells it.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    return QDir::currentPath();
}

} // namespace

QString AppPath()
{
    const QString &path = Override();
    return path.isEmpty() ? ExecutableFolder() : path;
}

QString SetAppPath(const QString &path)
{
    QString previous = Override();
    // Made absolute here, so a relative path is resolved against the working directory of this
    // moment and later changes of directory don't move the program folder.
    Override() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
    return previous;
}

QString AppFile(const QString &rel)
{
    QString r = rel;
    r.replace(u'\\', u'/');
    // Leading separators go first so that "\" alone counts as empty and gives the program folder
    // itself.
    while (r.startsWith(u'/'))
        r.remove(0, 1);
    const QString base = AppPath();
    if (r.isEmpty())
        return QDir::toNativeSeparators(base);
    return QDir::toNativeSeparators(QDir::cleanPath(base + u'/' + r));
}

} // namespace runtime
