/*
 * Makes one stat call and sorts the file mode into a PathKind by elimination.
 */
#include "platform/runtime/PathKind.h"

#include <QFile>

#include <sys/stat.h>

namespace runtime {

PathKind KindOfPath(const QString &path)
{
    if (path.isEmpty())
        return PathKind::Nothing;
    // Replaces in a copy, so the caller's path keeps its backslashes: "a\b" is looked up as "a/b".
    const QByteArray name = QFile::encodeName(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    struct stat st {};
    // A link whose target is gone fails here too.
    if (::stat(name.constData(), &st) != 0)
        return PathKind::Nothing;
    if (S_ISREG(st.st_mode))
        return PathKind::File;
    if (S_ISDIR(st.st_mode))
        return PathKind::Folder;
    if (S_ISFIFO(st.st_mode))
        return PathKind::NamedPipe;
    if (S_ISSOCK(st.st_mode))
        return PathKind::Socket;
    return PathKind::Device;
}

} // namespace runtime
