#include "shell/file/Leftovers.h"

#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/WorkingCopies.h"
#include "shell/file/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace {

const QString JournalSuffix = QStringLiteral("-journal");
constexpr QDir::Filters AllFiles = QDir::Files | QDir::Hidden | QDir::System;

enum class Proof {
    RecordOrContent, // the record of working copies, or what it holds (a copy of a database)
    Record,          // the record alone
};

// A road's working copy: its name, with "%1" for the name of its file; "XXXXXX" as QTemporaryFile
// and QSaveFile make it unique.
struct CopyKind {
    const char *name;
    Proof proof;
    bool takesName; // a sound copy takes its file's name when the file is missing
};

constexpr CopyKind CopyKinds[] = {
    {"%1.part", Proof::RecordOrContent, true},             // download
    {"%1.upgrade", Proof::RecordOrContent, true},          // upgrade
    {".%1.XXXXXX.convert", Proof::RecordOrContent, false}, // conversion
    {"%1.XXXXXX.new", Proof::RecordOrContent, false},      // File > New
    {"%1.XXXXXX.new.XXXXXX.tmp", Proof::RecordOrContent, false},
    {"%1.XXXXXX.tmp", Proof::RecordOrContent, false},
    {".%1.XXXXXX", Proof::Record, false}, // exported workbook
    {"%1.XXXXXX", Proof::Record, false},  // print file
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

// The proof that a working copy is the program's: beside its name, what it holds or the record.
bool IsOwnCopy(const QFileInfo &copy, Proof proof)
{
    if (!OwnPlainFile(copy))
        return false;
    const QString path = copy.absoluteFilePath();
    switch (proof) {
    case Proof::RecordOrContent: return runtime::IsRecordedWorkingCopy(path) || HoldsSystemFileSchema(path);
    case Proof::Record: return runtime::IsRecordedWorkingCopy(path);
    }
    return false;
}

// The kind of copy of the program's that `copy` is, and the name of its file; nothing when the name
// is no working copy's or the program cannot show it made it.
std::optional<std::pair<CopyKind, QString>> OwnCopyKind(const QFileInfo &copy, const std::optional<QString> &file)
{
    for (const CopyKind &kind : CopyKinds) {
        const QRegularExpressionMatch match = KindPattern(kind, file).match(copy.fileName());
        if (match.hasMatch() && IsOwnCopy(copy, kind.proof))
            return std::make_pair(kind, match.captured(1));
    }
    return std::nullopt;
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
        if (copy.fileName().endsWith(JournalSuffix))
            continue;
        const auto own = OwnCopyKind(copy, file);
        if (!own)
            continue;
        const QString copyPath = copy.absoluteFilePath();
        const QString filePath = dir.filePath(own->second);
        // The check rolls a journal of the copy back first: what takes the name is the copy as it
        // was before its last step, never half of one.
        const bool recover = own->first.takesName && !QFileInfo::exists(filePath) && !QFileInfo(filePath).isSymLink() &&
                             CheckSystemFile(copyPath) == FileCheck::Sound;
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

bool IsProvenLeftover(const QString &path)
{
    const QFileInfo info(path);
    if (info.fileName().endsWith(JournalSuffix))
        return OwnPlainFile(info) && IsProvenLeftover(path.chopped(JournalSuffix.size()));
    return OwnCopyKind(info, std::nullopt).has_value();
}

bool FreeWorkingCopyName(const QString &copy)
{
    const QFileInfo info(copy);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!IsOwnCopy(info, Proof::RecordOrContent))
        return false;
    RemoveJournalOf(info.absoluteFilePath());
    return QFile::remove(info.absoluteFilePath());
}
