#include "shell/file/Leftovers.h"

#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/WorkingCopies.h"
#include "shell/file/FileCheck.h"
#include "shell/file/FileTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString JournalSuffix = QStringLiteral("-journal");
constexpr QDir::Filters AllFiles = QDir::Files | QDir::Hidden | QDir::System;

// A road's working copy: its name, with "%1" for the name of its file; "XXXXXX" as QTemporaryFile
// and QSaveFile make it unique.
struct CopyKind {
    const char *name;
    bool takesName; // a sound copy takes its file's name when the file is missing
};

constexpr CopyKind CopyKinds[] = {
    {"%1.part", true},             // download
    {"%1.upgrade", true},          // upgrade
    {".%1.XXXXXX.convert", false}, // conversion
    {"%1.XXXXXX.new", false},      // File > New
    {"%1.XXXXXX.new.XXXXXX.tmp", false},
    {"%1.XXXXXX.tmp", false},
    {".%1.XXXXXX", false}, // exported workbook, print file
    {"%1.XXXXXX", false},  // print file, as the program named its copy before
};

// The pattern of a kind's names: of the copies of `file`, or of any file (captured).
QRegularExpression KindPattern(const CopyKind &kind, const std::optional<QString> &file)
{
    QStringList parts = QString::fromLatin1(kind.name).split(QStringLiteral("%1"));
    for (QString &part : parts)
        part = QRegularExpression::escape(part).replace(QStringLiteral("XXXXXX"), QStringLiteral("[A-Za-z0-9]{6}"));
    const QString fileName = file ? QRegularExpression::escape(*file) : QStringLiteral(".+");
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QLatin1Char('(') + fileName + QLatin1Char(')'))));
}

// A file of this user, not a link.
bool OwnPlainFile(const QFileInfo &file)
{
    return file.isFile() && !file.isSymLink() && runtime::OwnedByThisUser(file);
}

// The proof that a working copy is the program's: beside its name, the record of working copies.
// What the file holds proves nothing: a user's copy of a system file holds what the program's does.
bool IsOwnCopy(const QFileInfo &copy)
{
    return OwnPlainFile(copy) && runtime::IsRecordedWorkingCopy(copy.absoluteFilePath());
}

// The kind of copy of the program's that `copy` is, and the name of its file; nothing when the name
// is no working copy's or the program cannot show it made it.
std::optional<std::pair<CopyKind, QString>> OwnCopyKind(const QFileInfo &copy, const std::optional<QString> &file)
{
    for (const CopyKind &kind : CopyKinds) {
        const QRegularExpressionMatch match = KindPattern(kind, file).match(copy.fileName());
        if (match.hasMatch() && IsOwnCopy(copy))
            return std::make_pair(kind, match.captured(1));
    }
    return std::nullopt;
}

// Whether `name` is one of the names the database engine keeps beside a database file.
bool IsSideName(const QString &name)
{
    const QStringList &suffixes = runtime::DatabaseSideSuffixes();
    return std::any_of(suffixes.cbegin(), suffixes.cend(), [&](const QString &suffix) { return name.endsWith(suffix); });
}

// Whether a file of the engine's names other than the copy's journal stands beside `copy`: the program
// never writes the engine's log or its index, so such a file is not the program's, and the engine,
// opening the copy, would play that log into it and remove it.
bool ForeignSideFileBeside(const QString &copy)
{
    for (const QString &suffix : runtime::DatabaseSideSuffixes()) {
        const QFileInfo side(copy + suffix);
        if (suffix != JournalSuffix && (side.exists() || side.isSymLink()))
            return true;
    }
    return false;
}

// The journal beside a copy of the program's goes with it (when it is this user's own file).
void RemoveJournalOf(const QString &copy)
{
    const QFileInfo journal(copy + JournalSuffix);
    if (OwnPlainFile(journal))
        QFile::remove(journal.absoluteFilePath());
}

// Tidies the copies in `folder` of the file named `file`, or of every file.
int Tidy(const QString &folder, const std::optional<QString> &file)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    int tidied = 0;
    for (const QFileInfo &copy : dir.entryInfoList(AllFiles, QDir::Name)) {
        if (IsSideName(copy.fileName()))
            continue;
        const auto own = OwnCopyKind(copy, file);
        if (!own)
            continue;
        const QString copyPath = copy.absoluteFilePath();
        const QString filePath = dir.filePath(own->second);
        // The check rolls a journal of the copy back first: what takes the name is the copy as it
        // was before its last step, never half of one. A copy with a file of the user's under the
        // engine's other names beside it is not opened: it goes, and that file stays.
        const bool recover = own->first.takesName && !QFileInfo::exists(filePath) && !QFileInfo(filePath).isSymLink() &&
                             !ForeignSideFileBeside(copyPath) && CheckSystemFile(copyPath) == FileCheck::Sound;
        if (recover ? QFile::rename(copyPath, filePath) : QFile::remove(copyPath))
            ++tidied;
        RemoveJournalOf(copyPath);
    }
    runtime::ForgetVanishedWorkingCopies(folder);
    return tidied;
}

} // namespace

int TidyLeftovers(const QString &folder)
{
    return Tidy(folder, std::nullopt);
}

int TidyLeftoversOf(const QString &file)
{
    const QFileInfo target(runtime::FileReplacement(file).Target());
    return Tidy(target.absolutePath(), target.fileName());
}

QStringList WorkingCopyNames()
{
    QStringList names;
    for (const CopyKind &kind : CopyKinds)
        names << QString::fromLatin1(kind.name);
    return names;
}

bool IsProvenLeftover(const QString &path)
{
    const QFileInfo info(path);
    if (info.fileName().endsWith(JournalSuffix))
        return OwnPlainFile(info) && IsProvenLeftover(path.chopped(JournalSuffix.size()));
    return OwnCopyKind(info, std::nullopt).has_value();
}

bool FreeWorkingCopyName(const QString &copy, QString *heldBy)
{
    const auto held = [heldBy](const QString &path) {
        if (heldBy)
            *heldBy = path;
        return false;
    };
    const QFileInfo info(copy);
    if (info.exists() || info.isSymLink()) {
        if (!IsOwnCopy(info))
            return held(info.absoluteFilePath());
        RemoveJournalOf(info.absoluteFilePath());
        if (!QFile::remove(info.absoluteFilePath()))
            return held(info.absoluteFilePath());
    }
    // A file of the engine's names beside the copy's (its journal without the copy, a log, the log's
    // index) is no file of the program's, and the engine would play it into the new copy or remove it.
    for (const QString &suffix : runtime::DatabaseSideSuffixes()) {
        const QFileInfo side(copy + suffix);
        if (side.exists() || side.isSymLink())
            return held(side.absoluteFilePath());
    }
    return true;
}

QString CopyNameTakenMessage(const QString &heldBy)
{
    if (runtime::WorkingCopyRecordDamaged())
        return FileText(TextCopyMakerUnknown)
            .arg(QDir::toNativeSeparators(heldBy), QDir::toNativeSeparators(runtime::WorkingCopyRecordPath()));
    return FileText(TextCopyNameTaken).arg(QDir::toNativeSeparators(heldBy));
}
