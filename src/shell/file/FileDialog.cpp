#include "shell/file/FileDialog.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/file/FileInfo.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/file/frmNewPW.h"
#include "shell/file/frmPW.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

namespace {

using runtime::CrLf;
constexpr qint16 TextCreateButton = 12763;

std::function<void(QDialog *)> &ModalHandler()
{
    static std::function<void(QDialog *)> handler;
    return handler;
}

QString LocalFile(const QString &path)
{
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool FileExists(const QString &path)
{
    return QFileInfo(LocalFile(path)).isFile();
}

// The new file is made beside DbPath before it takes its place: a disk without room for it is told
// before the passcode is asked (and, for a download, the items). A download that finds no room ends.
void ShowNewFileDialogIfRoom()
{
    if (!HasRoomBeside(DbPath, NewFileRoom(), TransferKind == 2 ? GetLangText(2274) : QString())) {
        if (TransferKind == 2)
            TransferKind = 0;
        return;
    }
    ShowNewFileDialog();
}

} // namespace

void ShowModal(QDialog *dialog)
{
    if (ModalHandler())
        ModalHandler()(dialog);
    else
        dialog->exec();
}

std::function<void(QDialog *)> SetModalHandler(std::function<void(QDialog *)> handler)
{
    std::function<void(QDialog *)> previous = std::move(ModalHandler());
    ModalHandler() = std::move(handler);
    return previous;
}

QString DbPathFor(const QString &fileName)
{
    // Only the file's own name counts: a dot in a folder ("/home/first.last") is no extension.
    QString name = fileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.contains(QLatin1Char('.')))
        return fileName;
    return fileName + QStringLiteral(".zvk");
}

void SelectDatabaseFile(qint16 kind)
{
    ui::FileDialogOptions options;
    options.fileName = QString();
    options.title = GetLangText(qint16(2139 + kind));
    // New names a file to make: its button says so instead of the open dialog's own "Open".
    if (kind == FileKindNew)
        options.acceptLabel = GetLangText(TextCreateButton);
    options.flags = ui::cdlOFNHideReadOnly;
    options.filter =
        GetLangText(2141) + QStringLiteral(" (*.*)|*.*|") + GetLangText(2143) + QStringLiteral("(*.zvk *.ZVK)|*.zvk;*.ZVK|");
    options.filterIndex = 2;
    // The user's files live in DB_USER of the user's own folder, made when it is missing.
    options.initDir = runtime::UserFolder(QStringLiteral("\\DB_USER"));
    options.hides = IsProvenLeftover;
    TidyLeftovers(options.initDir);

    const QString chosen =
        kind == FileKindSaveAs ? ui::Current().GetSaveFileName(options) : ui::Current().GetOpenFileName(options);
    if (MainForm)
        MainForm->setEnabled(true);
    if (chosen.isEmpty() || RefusedAsNotAFile(DbPathFor(chosen))) {
        TransferKind = 0;
        return;
    }
    DbPath = DbPathFor(chosen);
    TidyLeftoversOf(DbPath);

    if (kind == FileKindOpen) {
        if (FileExists(DbPath)) {
            const FileTest test = TestSystemFile(DbPath);
            if (!test.supported) {
                ui::MsgBox(test.refusal, ui::vbCritical);
                return;
            }
            // A download replaces the file: one it may not replace is refused before the passcode is
            // asked, and the user hears first what the new file could not keep.
            if (TransferKind == 2 && !MayReplaceFile(DbPath, GetLangText(2274))) {
                TransferKind = 0;
                return;
            }
            // It fills a copy of the file made beside it: a disk without room for that copy is told
            // before the passcode and the items are asked.
            if (TransferKind == 2 && !HasRoomBeside(DbPath, QFileInfo(LocalFile(DbPath)).size(), GetLangText(2274))) {
                TransferKind = 0;
                return;
            }
            ShowPasscodeDialog();
            return;
        }
        // An upload sends what a file holds: a new file made here would send a blank programming over
        // the system's own. The user hears that the name holds no file, and nothing is made.
        if (TransferKind == 1) {
            TransferKind = 0;
            ui::MsgBox(FileMessage(2130, DbPath) + CrLf + FileText(TextUploadNeedsFile), ui::vbInformation, GetLangText(2132));
            return;
        }
        if (ui::MsgBox(GetLangText(2130) + CrLf + GetLangText(2131), ui::vbYesNo + ui::vbQuestion, GetLangText(2132)) ==
            ui::vbYes)
            ShowNewFileDialogIfRoom();
        return;
    }

    // A new file takes the place of the one there, after a question that names it: one it may not
    // replace (or a folder it may not be made in) is kept, without a question.
    const bool exists = FileExists(DbPath);
    if (MayReplaceFile(DbPath, GetLangText(2111), exists ? FileMessage(2110, DbPath) : QString()))
        ShowNewFileDialogIfRoom();
}

qint16 IsSupportedSystem()
{
    if (OnlineFlag != vbTrue)
        return TestSystemFile(DbPath).supported ? vbTrue : vbFalse;
    try {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 20000"), dao::Dynaset);
        const bool supported = !rs.EOF() && IsSupportedModel(rs.Value(0));
        rs.Close();
        return supported ? vbTrue : vbFalse;
    } catch (const runtime::RuntimeError &) {
        return vbFalse;
    }
}
