/*
 * Turns message numbers into the wording the user sees. FileText hands GetLangTextOr the English
 * sentence from EnglishOf as the fallback, and FileMessage puts the path on a line below.
 * NotAFileMessage sorts a name by KindOfPath and builds its text from GetLangText alone, and
 * RefusedAsNotAFile shows the result and tells the caller whether to stop.
 */
#include "shell/file/FileTexts.h"

#include "platform/runtime/PathKind.h"
#include "platform/ui/Ui.h"
#include "shell/common/LangText.h"

#include <QDir>

namespace {

constexpr qint16 TextNotAFile = 2590; // 2591 to 2594: what the name stands for

QString EnglishOf(qint16 number)
{
    switch (number) {
    case TextDamagedFile: return QStringLiteral("This file is damaged or is not a database. It was left unchanged.");
    case TextForeignFile:
        return QStringLiteral("This file is not a system database file of this program. It was left unchanged.");
    case TextUploadNeedsFile:
        return QStringLiteral("An upload sends a file that holds a system's programming. Choose Upload to System "
                              "again and pick an existing file.");
    case TextNoFileInfoRow:
        return QStringLiteral("The template has no entry for this system model and country. No file was created.");
    case TextUnreadableFile: return QStringLiteral("This file cannot be read. It may be in use by another program.");
    case TextReadOnlyKept:
        return QStringLiteral("This file is read-only, so it was left as it is. To have it replaced, remove its "
                              "read-only mark first.");
    case TextFileNotWritten: return QStringLiteral("The file %1 could not be written: %2");
    case TextEarlierFileKept: return QStringLiteral("The file written before stays as it was.");
    // The places go by argument number, not by their order in the sentence: a caller passes disk,
    // folder, space needed and space free, though %3 stands before %2.
    case TextDiskFull: return QStringLiteral("the disk %1 is full: the file needs %3 in the folder %2, which has only %4 free.");
    case TextFolderUnwritable: return QStringLiteral("you may not write in the folder %1.");
    case TextCopyMakerUnknown:
        return QStringLiteral("The name %1, which the working copy of the file (or a file the database engine keeps beside "
                              "it) takes, is held by a file the program cannot tell whether it made: its record of the "
                              "working copies it makes, %2, is damaged. That file was left as it is and nothing was "
                              "changed: move or rename it, and try again.");
    default: return {};
    }
}

} // namespace

QString FileText(qint16 number)
{
    return GetLangTextOr(number, EnglishOf(number));
}

QString FileMessage(qint16 number, const QString &path)
{
    // The path is joined on, not filled in by arg, so places such as %1 in the text remain for the
    // caller.
    return FileText(number) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path);
}

QString NotAFileMessage(const QString &path)
{
    qint16 what = 0;
    // A name that holds nothing yet passes like a file, since File New and Save As name files
    // still to be made.
    switch (runtime::KindOfPath(path)) {
    case runtime::PathKind::Nothing:
    case runtime::PathKind::File: return QString();
    // A folder gives 2590 + 1 = 2591, whose text fills the place in text 2590.
    case runtime::PathKind::Folder: what = TextNotAFile + 1; break;
    case runtime::PathKind::NamedPipe: what = TextNotAFile + 2; break;
    case runtime::PathKind::Device: what = TextNotAFile + 3; break;
    case runtime::PathKind::Socket: what = TextNotAFile + 4; break;
    }
    // The path is added after arg has run, so a "%1" within a file name stays as it is.
    return GetLangText(TextNotAFile).arg(GetLangText(what)) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path);
}

bool RefusedAsNotAFile(const QString &path, const QString &title)
{
    const QString message = NotAFileMessage(path);
    if (message.isEmpty())
        return false;
    // The user has been told before true is returned, so a caller only has to leave, as
    // SelectDatabaseFile does after clearing TransferKind.
    ui::MsgBox(message, ui::vbOKOnly | ui::vbExclamation, title);
    return true;
}
