/*
 * Turns what FileReplacement finds out about a file and its folder into the texts and questions
 * the user sees. Before a replacement the order is refusal first, then the question about what
 * would be lost; room on the disk is a check of its own. After a failed save or write, other
 * functions pick the one reason to tell. Each function makes its own FileReplacement from the
 * path, so nothing is kept between calls. WriteUserFile is the one that writes.
 */
#include "shell/file/ReplaceCheck.h"

#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "shell/common/LangText.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

constexpr qint16 TextAnotherUsersKept = 12770;
constexpr qint16 TextFolderNotWritable = 12771;
constexpr qint16 TextOpenedInFolder = 12772;
constexpr qint16 TextOpenedOfAnotherUser = 12773;
constexpr qint16 TextSaveInFolder = 12774;
constexpr qint16 TextCannotKeep = 12775;
constexpr qint16 TextOtherOwner = 12776;
constexpr qint16 TextOtherGroup = 12777;
constexpr qint16 TextNoAttributes = 12778;
constexpr qint16 TextReplaceAllTheSame = 12779;
constexpr qint16 TextNoRoom = 12780;
constexpr qint16 TextAccessList = 12781;
constexpr qint16 TextNoRoomToSave = 2479;

// The lines that say what a new file in the place of `path` would have otherwise.
QString LossLines(const runtime::Losses &losses)
{
    QStringList lines{FileText(TextCannotKeep)};
    if (!losses.owner.isEmpty())
        lines << FileText(TextOtherOwner).arg(losses.newOwner, losses.owner);
    if (!losses.group.isEmpty())
        lines << FileText(TextOtherGroup).arg(losses.newGroup, losses.group);
    if (!losses.attributes.isEmpty()) {
        QStringList names;
        // The access list is the one attribute shown by a readable text; others appear under their
        // own names.
        for (const QString &name : losses.attributes)
            names << (name == QLatin1String("system.posix_acl_access") ? FileText(TextAccessList) : name);
        lines << FileText(TextNoAttributes).arg(names.join(QStringLiteral(", ")));
    }
    return lines.join(runtime::CrLf);
}

} // namespace

// The refusal for a folder names the folder itself, so it leaves out the path line even when
// `namePath` is set.
QString ReplaceRefusal(const QString &path, bool namePath)
{
    const runtime::FileReplacement replacing(path);
    const QString pathLine = namePath ? runtime::CrLf + QDir::toNativeSeparators(path) : QString();
    switch (replacing.WhyRefused()) {
    case runtime::Refusal::None: return {};
    case runtime::Refusal::ReadOnlyMark: return FileText(TextReadOnlyKept) + pathLine;
    case runtime::Refusal::AnotherUsersFile: return FileText(TextAnotherUsersKept).arg(replacing.OwnerName()) + pathLine;
    case runtime::Refusal::ReadOnlyFolder:
        return FileText(TextFolderNotWritable).arg(QDir::toNativeSeparators(replacing.Folder()));
    }
    return {};
}

bool AgreesToReplace(const QString &path, const QString &title, const QString &question)
{
    const runtime::FileReplacement replacing(path);
    // Without a file there is nothing to lose, so the answer is yes even when the caller gave a
    // question.
    if (!replacing.Exists())
        return true;
    const runtime::Losses losses = replacing.WhatCannotBeKept();
    // From here at least one of the two, a loss or a question, is there to show. The path and the
    // closing question are added only when the caller gave no question of its own.
    if (losses.IsEmpty() && question.isEmpty())
        return true;
    QString text;
    if (question.isEmpty())
        text = LossLines(losses) + runtime::CrLf + QDir::toNativeSeparators(path) + runtime::CrLf + runtime::CrLf +
               FileText(TextReplaceAllTheSame);
    else if (losses.IsEmpty())
        text = question;
    else
        text = question + runtime::CrLf + runtime::CrLf + LossLines(losses);
    return ui::MsgBox(text, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, title) == ui::vbYes;
}

bool MayReplaceFile(const QString &path, const QString &title, const QString &question)
{
    // The refusal comes first, so that the user is not asked to agree to a replacement that cannot
    // take place.
    const QString refusal = ReplaceRefusal(path);
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation, title);
        return false;
    }
    return AgreesToReplace(path, title, question);
}

QString NoSaveMessage(const QString &path, bool openedReadOnly)
{
    const runtime::FileReplacement file(path);
    const runtime::Refusal why = file.WhyRefused();
    // The folder is tested before `openedReadOnly`, because a file opened for writing still can't
    // be saved in a folder that takes no new files: the engine keeps its copy of the changes
    // beside it.
    if (why == runtime::Refusal::ReadOnlyFolder)
        return FileMessage(TextOpenedInFolder, path);
    if (!openedReadOnly)
        return {};
    if (why == runtime::Refusal::AnotherUsersFile)
        return FileText(TextOpenedOfAnotherUser).arg(file.OwnerName()) + runtime::CrLf + QDir::toNativeSeparators(path);
    return FileMessage(TextReadOnlyFile, path);
}

QString FolderRefusesSave(const QString &path)
{
    const runtime::FileReplacement file(path);
    if (file.WhyRefused() != runtime::Refusal::ReadOnlyFolder)
        return {};
    return FileText(TextSaveInFolder).arg(QDir::toNativeSeparators(file.Folder()));
}

QString NoRoomMessage(const runtime::NoRoom &noRoom)
{
    const auto [needed, free] = runtime::SizeTexts(noRoom.needed, noRoom.free);
    return FileText(TextNoRoom).arg(needed, QDir::toNativeSeparators(noRoom.folder), free);
}

bool HasRoomBeside(const QString &path, qint64 bytes, const QString &title)
{
    // No value means there is room. Otherwise the value carries the folder, the need and the free
    // space that the message shows.
    const std::optional<runtime::NoRoom> noRoom = runtime::FileReplacement(path).LacksRoomFor(bytes);
    if (!noRoom)
        return true;
    ui::MsgBox(NoRoomMessage(*noRoom), ui::vbExclamation, title);
    return false;
}

QString NoRoomToSaveMessage(const QString &path)
{
    const runtime::FileReplacement file(path);
    const QString folder = file.Folder();
    const qint64 free = runtime::FreeDiskSpace(folder);
    const QString text = GetLangTextOrEmpty(TextNoRoomToSave);
    // A missing text or an unknown amount of free space (below 0) gives "", so a caller must be
    // ready for no message.
    if (text.isEmpty() || free < 0)
        return {};
    // The room named is the present size of the file itself, reached through a link if need be, as
    // a save may need up to that much beside it.
    const auto [room, freeText] = runtime::SizeTexts(QFileInfo(file.Target()).size(), free);
    return text.arg(room, QDir::toNativeSeparators(folder), freeText);
}

QString UnwrittenFileMessage(const QString &path, const QString &error, const runtime::NoRoom &noRoom)
{
    const runtime::FileReplacement file(path);
    QString why = error;
    // A need above 0 marks a write that lacked room. That reason goes before the unwritable
    // folder, and the writer's own `error` is used only when neither holds.
    if (noRoom.needed > 0) {
        const QString folder = noRoom.folder.isEmpty() ? file.Folder() : noRoom.folder;
        const QStorageInfo disk(folder);
        const auto [needed, free] = runtime::SizeTexts(noRoom.needed, noRoom.free);
        // The disk is named by its root; when that can't be found out, the folder stands in for
        // it.
        why = FileText(TextDiskFull)
                  .arg(QDir::toNativeSeparators(disk.isValid() ? disk.rootPath() : folder), QDir::toNativeSeparators(folder),
                       needed, free);
    } else if (file.WhyRefused() == runtime::Refusal::ReadOnlyFolder) {
        why = FileText(TextFolderUnwritable).arg(QDir::toNativeSeparators(file.Folder()));
    }
    const QString text = FileText(TextFileNotWritten).arg(QDir::toNativeSeparators(file.Target()), why);
    // The sentence about the earlier file is added only while a file stands at the path, so a
    // first write that failed doesn't mention one.
    return file.Exists() ? text + QLatin1Char(' ') + FileText(TextEarlierFileKept) : text;
}

QString WriteUserFile(const QString &path, const QByteArray &bytes)
{
    const runtime::FileReplacement file(path, runtime::NewFileAccess::Usual);
    // The folder must be there before the tidy and the write, which both work beside the file. The
    // result isn't looked at here; the user hears only of the write's outcome.
    QDir().mkpath(file.Folder());
    TidyLeftoversOf(path);
    QString error;
    runtime::NoRoom noRoom;
    if (file.ReplaceWith(bytes, &error, &noRoom))
        return {};
    return UnwrittenFileMessage(path, error, noRoom);
}
