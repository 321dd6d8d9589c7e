#include "shell/file/Leftovers.h"

#include "platform/runtime/UserPath.h"
#include "shell/file/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString JournalSuffix = QStringLiteral("-journal");
const QStringList CopySuffixes{QStringLiteral(".part"), QStringLiteral(".upgrade")};
constexpr QDir::Filters AllFiles = QDir::Files | QDir::Hidden | QDir::System;

// A file of this user, not a link.
bool OwnPlainFile(const QFileInfo &file)
{
    return file.isFile() && !file.isSymLink() && runtime::OwnedByThisUser(file);
}

// The proof that a working copy is the program's: beside its name, what it holds.
bool IsOwnCopy(const QFileInfo &copy)
{
    return OwnPlainFile(copy) && HoldsSystemTables(copy.absoluteFilePath());
}

// The journal beside a copy of the program's goes with it (when it is this user's own file).
void RemoveJournalOf(const QString &copy)
{
    const QFileInfo journal(copy + JournalSuffix);
    if (OwnPlainFile(journal))
        QFile::remove(journal.absoluteFilePath());
}

// ".<file>.XXXXXX.convert", as QTemporaryFile makes the name.
bool IsConversionCopyName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}") + QRegularExpression::escape(ConversionCopySuffix)
                                            + QLatin1Char('$'));
    return pattern.match(name).hasMatch();
}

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
    for (const QFileInfo &copy : dir.entryInfoList({QStringLiteral(".*") + ConversionCopySuffix}, AllFiles)) {
        if (!IsConversionCopyName(copy.fileName()) || !IsOwnCopy(copy))
            continue;
        RemoveJournalOf(copy.absoluteFilePath());
        if (QFile::remove(copy.absoluteFilePath()))
            ++tidied;
    }
    for (const QString &suffix : CopySuffixes) {
        for (const QFileInfo &copy : dir.entryInfoList({QLatin1Char('*') + suffix}, AllFiles)) {
            if (!IsOwnCopy(copy))
                continue;
            const QString copyPath = copy.absoluteFilePath();
            const QString file = copyPath.chopped(suffix.size());
            // The check rolls a journal of the copy back first: what takes the name is the copy as it
            // was before its last step, never half of one.
            const bool recover = !QFileInfo::exists(file) && !QFileInfo(file).isSymLink()
                                 && CheckSystemFile(copyPath) == FileCheck::Sound;
            if (recover ? QFile::rename(copyPath, file) : QFile::remove(copyPath))
                ++tidied;
            RemoveJournalOf(copyPath);
        }
    }
    return tidied;
}

bool FreeWorkingCopyName(const QString &copy)
{
    const QFileInfo info(copy);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!IsOwnCopy(info))
        return false;
    RemoveJournalOf(info.absoluteFilePath());
    return QFile::remove(info.absoluteFilePath());
}
