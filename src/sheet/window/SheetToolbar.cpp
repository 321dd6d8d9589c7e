// The toolbar functions of the sheet window (ExcutetbrChildFunction): Save with the on-line upload,
// Print, Find, Previous, Next, Help, Close and Reload. Cut, Copy, Paste and Repeat are in
// SheetClipboard.cpp.
#include "sheet/window/SheetWindow.h"

#include "link/core/LinkMessage.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/LangText.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/WaitWindow.h"
#include "shell/main/HelpWindow.h"
#include "shell/main/MainHooks.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/window/SheetClipboard.h"
#include "sheet/window/CellRule.h"
#include "sheet/window/SheetHooks.h"
#include "sheet/window/SheetNavigation.h"
#include "sheet/window/frmFind.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

SheetServices &SheetHooks()
{
    static SheetServices services;
    return services;
}

namespace {

// A value the user typed into a cell and left in its editor (a menu or a toolbar button takes no
// focus, so the editor stays open) is taken as leaving the cell would take it, before anything asks
// whether the sheet has edits. False when the cell refuses it (its rule has said why).
bool TakeOpenEdits(frmChild &sheet)
{
    for (grid::FlexGrid *g : {sheet.grdForm, sheet.grdToll})
        if (g && g->IsEditing() && !g->CommitEdit())
            return false;
    return true;
}

// Text typed into a selector but not yet taken as its entry is put back to the entry shown, so that
// nothing commits it (the wait window takes the focus) while the grid is being saved.
void DropUncommittedSelectorText(frmChild &sheet)
{
    for (QComboBox *box : {sheet.cboTenant, sheet.cboGroup}) {
        if (!box->isEditable() || box->currentIndex() < 0)
            continue;
        const QString shown = box->itemText(box->currentIndex());
        if (box->currentText() != shown)
            box->setEditText(shown);
    }
}

void SaveSheet(frmChild &sheet, qint16 tenantIndex, qint16 groupIndex)
{
    // The save writes the grid under the tenant and group it was loaded for; a selector choice made
    // while it runs never reloads the grid under it.
    struct Running {
        explicit Running(frmChild &s) : sheet(s), before(s.SaveRunning) { sheet.SaveRunning = true; }
        ~Running() { sheet.SaveRunning = before; }
        frmChild &sheet;
        bool before;
    } running(sheet);
    DropUncommittedSelectorText(sheet);
    ResetCursors(sheet);
    // The save itself may ask questions and report what it could not save: the wait window comes up
    // only afterwards, for the wait for the system, so that no message shows behind it.
    qint16 mmc = sheet.MmcNumber();
    const qint16 sheetMmc = mmc;
    const SaveOutcome outcome = SaveForEachMMC(mmc, tenantIndex, groupIndex);
    if (!outcome.Done) {
        // The dispatcher has told the user what could not be saved; a changed sheet stays modified,
        // an unchanged one unchanged, and nothing is sent.
        return;
    }
    sheet.Modified = vbFalse;
    if (OnlineFlag != vbTrue)
        return;

    const auto upload = Services().UploadTable;
    ShowWaitMessage(GetLangText(6022), GetLangText(6020));
    // The wait for the system's answers can be cancelled.
    if (IsDispMsgLoaded())
        DispMsgForm()->cmdCancel->setVisible(true);
    for (const SheetUpload &table : outcome.Uploads) {
        EnableLinkTimers(vbFalse);
        upload(table.msgId, 241);
        if (LinkState == 0) {
            // Not sent (the link told why): the sheet keeps its changes as unsent, so that closing it
            // asks again and a new Save sends them.
            sheet.Modified = vbTrue;
            HideWaitMessage();
            EnableLinkTimers(vbTrue);
            return;
        }
        if (sheetMmc == 811 || sheetMmc == 812
            || ((sheetMmc == 830 || sheetMmc == 8301) && DisconnectAfterUpload == vbTrue)) {
            OnlineFlag = vbFalse;
            if (Services().DisconnectFromSystem)
                Services().DisconnectFromSystem();
            return;
        }
    }
    HideWaitMessage();
    olink::ResetReceiveState();
    EnableLinkTimers(vbTrue);
    SheetUploaded = vbTrue;
}

void PrintSheet(frmChild &sheet)
{
    const qint16 mmc = sheet.MmcNumber();
    const SheetServices &print = SheetHooks();
    if ((mmc == 722 || mmc == 723) && (sheet.grdForm->Rows() == 9 || sheet.grdForm->Rows() == 45))
        print.ShowKeyPrint();
    else if (mmc == 108 || mmc == 409 || mmc == 1081)
        print.ExportSheetToExcel(mmc);
    else
        print.ShowPrintPreview();
}

void CloseSheet(frmChild &sheet)
{
    if (!TakeOpenEdits(sheet))
        return;
    ResetCursors(sheet);
    if (sheet.Modified == vbTrue) {
        // A save that did not succeed keeps the sheet open with its changes (the save told why).
        if (!AskToSaveSheet(sheet) && !sheet.IsUnloaded())
            return;
    } else if (OnlineFlag == vbTrue && SheetUploaded == vbFalse) {
        if (ui::MsgBox(GetLangText(2041), ui::vbYesNo | ui::vbQuestion, GetLangText(2011)) == ui::vbYes)
            sheet.ExcutetbrChildFunction(FnSave);
        SheetUploaded = vbTrue;
    }
    if (OpenSheetCount > 0 && !sheet.IsUnloaded())
        sheet.Unload();
}

void ReloadSheet(frmChild &sheet)
{
    const QString mmcText = runtime::Trim(sheet.txtMmc->text());
    for (const MmcEntry &entry : MmcList) {
        if (QString::number(entry.mmc_no) == mmcText) {
            SelectedMmc = QString::number(entry.EntryIndex);
            OpenMmcSheet();
            return;
        }
    }
}

} // namespace

int AskSaveChanges()
{
    return ui::MsgBox(GetLangText(2010), ui::vbYesNoCancel | ui::vbQuestion, GetLangText(2011));
}

bool AskToSaveSheet(frmChild &sheet, bool staysOpen, bool *cancelled)
{
    if (!sheet.IsUnloaded() && !TakeOpenEdits(sheet))
        return false;
    if (sheet.Modified != vbTrue || sheet.IsUnloaded())
        return true;
    if (!sheet.ButtonEnabled(FnSave)) {
        // A sheet that cannot be saved has nothing to offer.
        sheet.Modified = vbFalse;
        return true;
    }
    ActivateSheet(&sheet);
    ResetCursors(sheet);
    const int answer = AskSaveChanges();
    if (answer == ui::vbCancel) {
        if (cancelled)
            *cancelled = true;
        return false; // neither: the sheet stays as it is, edits and all
    }
    if (answer == ui::vbYes) {
        sheet.ExcutetbrChildFunction(FnSave);
        return sheet.Modified != vbTrue;
    }
    sheet.Modified = vbFalse;
    if (staysOpen) {
        qint16 mmc = sheet.MmcNumber();
        qint16 tenant = sheet.TenantIndex();
        qint16 group = sheet.GroupIndex();
        LoadSheet(sheet, mmc, tenant, group);
        sheet.Modified = vbFalse;
    }
    return true;
}

void frmChild::ExcutetbrChildFunction(quint8 function)
{
    if (!ButtonEnabled(function))
        return;
    grid::FlexGrid *target = nullptr;
    if (function == FnCut || function == FnCopy || function == FnPaste) {
        target = ActiveGrid();
        if (!target)
            return;
    }
    const qint16 tenantIndex = TenantIndex();
    const qint16 groupIndex = GroupIndex();

    try {
        switch (function) {
        case FnSave: SaveSheet(*this, tenantIndex, groupIndex); break;
        case FnPrint: PrintSheet(*this); break;
        case FnCut: CutCells(*this, *target); break;
        case FnCopy: CopyCells(*this, *target); break;
        case FnPaste: PasteCells(*this, *target); break;
        case FnFind: ShowFind(*this); break;
        case FnPrevious:
        case FnNext: {
            quint8 how = function;
            GotoMmc(how);
            break;
        }
        case FnHelp: ShowHelp(QStringLiteral("mmc%1").arg(MmcNumber())); break;
        case FnClose: CloseSheet(*this); break;
        case FnReload: ReloadSheet(*this); break;
        case FnRepeat: RepeatFill(*this); break;
        default: break;
        }
    } catch (const runtime::RuntimeError &) {
        // A failing step ends the function; the window stays usable.
    }
}
