#include "shell/file/Leftovers.h"

#include "shell/file/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QString JournalSuffix = QStringLiteral("-journal");
const QStringList CopySuffixes{QStringLiteral(".part"), QStringLiteral(".upgrade")};

bool OwnedByThisUser(const QFileInfo &info)
{
#ifdef Q_OS_UNIX
    return info.ownerId() == uint(::geteuid());
#else
    Q_UNUSED(info);
    return true;
#endif
}

} // namespace

const QStringList &LeftoverPatterns()
{
    static const QStringList patterns = [] {
        QStringList list;
        for (const QString &suffix : CopySuffixes)
            list << QLatin1Char('*') + suffix << QLatin1Char('*') + suffix + JournalSuffix;
        return list;
    }();
    return patterns;
}

int TidyLeftovers(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    int tidied = 0;
    // The copies first: one that takes its file's name takes its journal's verdict with it.
    for (const QString &suffix : CopySuffixes) {
        const QFileInfoList copies =
            dir.entryInfoList({QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &copy : copies) {
            if (!OwnedByThisUser(copy))
                continue;
            const QString copyPath = copy.absoluteFilePath();
            const QString file = copyPath.chopped(suffix.size());
            const bool recover = !QFileInfo::exists(file) && CheckSystemFile(copyPath) == FileCheck::Sound;
            if (recover ? QFile::rename(copyPath, file) : QFile::remove(copyPath))
                ++tidied;
        }
        // A journal without its copy is of no use to anyone.
        const QFileInfoList journals =
            dir.entryInfoList({QLatin1Char('*') + suffix + JournalSuffix}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &journal : journals) {
            if (!OwnedByThisUser(journal) || QFileInfo::exists(journal.absoluteFilePath().chopped(JournalSuffix.size())))
                continue;
            if (QFile::remove(journal.absoluteFilePath()))
                ++tidied;
        }
    }
    return tidied;
}
