#include "shell/file/Leftovers.h"

#include "platform/runtime/UserPath.h"
#include "shell/file/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString JournalSuffix = QStringLiteral("-journal");
const QStringList CopySuffixes{QStringLiteral(".part"), QStringLiteral(".upgrade")};

} // namespace

const QStringList &LeftoverPatterns()
{
    static const QStringList patterns = [] {
        QStringList list;
        for (const QString &suffix : CopySuffixes)
            list << QLatin1Char('*') + suffix << QLatin1Char('*') + suffix + JournalSuffix;
        list << QLatin1Char('*') + ConversionCopySuffix << QLatin1Char('*') + ConversionCopySuffix + JournalSuffix;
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
    const auto removeOwn = [&tidied](const QFileInfo &file) {
        if (runtime::OwnedByThisUser(file) && QFile::remove(file.absoluteFilePath()))
            ++tidied;
    };
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;
    for (const QFileInfo &copy : dir.entryInfoList({QStringLiteral(".*") + ConversionCopySuffix}, files))
        removeOwn(copy);
    for (const QFileInfo &journal : dir.entryInfoList({QStringLiteral(".*") + ConversionCopySuffix + JournalSuffix}, files))
        removeOwn(journal);
    // The copies first: one that takes its file's name takes its journal's verdict with it.
    for (const QString &suffix : CopySuffixes) {
        const QFileInfoList copies =
            dir.entryInfoList({QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &copy : copies) {
            if (!runtime::OwnedByThisUser(copy))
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
            if (!runtime::OwnedByThisUser(journal) || QFileInfo::exists(journal.absoluteFilePath().chopped(JournalSuffix.size())))
                continue;
            if (QFile::remove(journal.absoluteFilePath()))
                ++tidied;
        }
    }
    return tidied;
}
