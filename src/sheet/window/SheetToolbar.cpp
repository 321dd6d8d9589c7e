// The toolbar functions of the sheet window (ExcutetbrChildFunction): Save with the on-line upload,
// Print, Find, Previous, Next, Help, Close and Reload. Cut, Copy, Paste and Repeat are in
// SheetClipboard.cpp.
#include "sheet/window/SheetWindow.h"

#include "link/core/Link.h"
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
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetClipboard.h"
#include "sheet/window/CellRule.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetHooks.h"
#include "sheet/window/SheetNavigation.h"
#include "sheet/window/frmFind.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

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

// Texts of a Save whose tables did not all reach the system.
constexpr qint16 TextSaveMayHoldEither = 2368; // no answer: save again
constexpr qint16 TextSaveLinkLost = 2369;      // the link went: go on line again and save
constexpr qint16 TextSaveNeedsLink = 2370;     // a sheet carried over a lost link, saved off line
constexpr qint16 TextSaveOtherSystem = 2381;   // ... saved on line with another system
constexpr qint16 TextUploadKept = 2492;        // the system refused: save again once it answers
constexpr qint16 TextStaleQuestion = 2500;     // another Save changed what the sheet shows: save the changes?

// The site the link reaches and the system there, to tell whether a sheet carried over a lost link is
// saved to the system it was read from.
QString LinkSite()
{
    QString where;
    switch (CurrentLinkKind) {
    case 0: where = QStringLiteral("COM%1").arg(SerialPortNo); break;
    case 1: where = QStringLiteral("modem ") + RemoteTelNo; break;
    default: where = QStringLiteral("LAN ") + IpAddress; break;
    }
    return where + QStringLiteral(" model %1 country %2").arg(SystemModel).arg(CountryCode);
}

// The sheet stays open with the user's changes over the end of the link: it remembers the site it was
// read from, its selectors hold still, and it is saved only on line with that site again.
void KeepOverLinkEnd(frmChild &sheet)
{
    sheet.CarriedFromSite = LinkSite();
    sheet.Picture1->setEnabled(false);
    sheet.setProperty(SheetKeepsUnsentEdits, true);
    sheet.Modified = vbTrue;
}

// The sheet's tables did not all reach the system: what the system holds now is not known, and the
// scratch copy that holds the Save goes if the link goes (now or when its loss is noticed later). The
// sheet keeps its changes for a Save on line: it remembers its load as before this Save (`before`),
// so that the next Save reads the tables from the system again and writes what the user changed into
// them, leaving the rest as the system has it. Its selectors hold still until then, and the link's end
// leaves it open.
void CarryOverUnsentSave(frmChild &sheet, const RememberedSheet &before)
{
    before.PutBack();
    KeepOverLinkEnd(sheet);
}

// A sheet carried over a lost link, saved on line again: its tables (and what their requests bring
// with them) are read from the system into the new scratch copy, so that the Save writes the user's
// changes into what the system holds now: the tables its Save sends and those an earlier Save could
// not send. False when the system did not give them (told).
bool FetchCarriedTables(const frmChild &sheet)
{
    const auto request = Services().RequestFromSystem;
    QList<SheetUpload> tables;
    for (const qint16 table : UploadTablesOf(sheet.MmcNumber()))
        runtime::SkipOnError([&] {
            if (const std::optional<quint8> code = MessageCodeOfTable(table))
                tables.append(SheetUpload{table, *code});
        });
    tables += sheet.UnsentUploads;
    QList<quint8> asked;
    EnableLinkTimers(vbFalse);
    ShowWaitMessage(sheet.lblTitle->text(), GetLangText(6028));
    for (const SheetUpload &table : tables) {
        for (const quint8 code : SheetRequestCodes(table.msgId)) {
            if (asked.contains(code))
                continue;
            asked.append(code);
            request(code, 255, QString());
            if (LinkState == 1)
                continue;
            if (LinkState != 0) {
                HideWaitMessage();
                olink::TellNoDataGiven();
            }
            HideWaitMessage();
            if (OnlineFlag == vbTrue)
                EnableLinkTimers(vbTrue);
            return false;
        }
    }
    HideWaitMessage();
    return true;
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
    // A sheet carried over a lost link is written only into what the system it was read from holds.
    if (sheet.CarriedFromSite) {
        if (OnlineFlag != vbTrue) {
            ui::MsgBox(GetLangText(TextSaveNeedsLink), ui::vbExclamation, GetLangText(2461));
            return;
        }
        if (*sheet.CarriedFromSite != LinkSite()) {
            ui::MsgBox(GetLangText(TextSaveOtherSystem), ui::vbExclamation, GetLangText(2461));
            return;
        }
        if (!FetchCarriedTables(sheet))
            return;
    }
    // The save itself may ask questions and report what it could not save: the wait window comes up
    // only afterwards, for the wait for the system, so that no message shows behind it.
    const qint16 sheetMmc = sheet.MmcNumber();
    // What the sheet remembers of its load is what the file holds before an on-line Save's upload.
    if (!CatchUpStaleSheet(sheet))
        return;
    std::optional<RememberedSheet> before;
    if (OnlineFlag == vbTrue)
        before.emplace(sheet);
    const SaveOutcome outcome = SaveForEachMMC(sheetMmc, tenantIndex, groupIndex);
    if (!outcome.Done) {
        // The dispatcher has told the user what could not be saved; a changed sheet stays modified,
        // an unchanged one unchanged, and nothing is sent.
        return;
    }
    sheet.Modified = vbFalse;
    if (OnlineFlag != vbTrue)
        return;

    // What an earlier Save wrote and could not send goes with what this one changed.
    QList<SheetUpload> uploads = outcome.Uploads;
    for (const SheetUpload &unsent : sheet.UnsentUploads)
        if (std::none_of(uploads.begin(), uploads.end(), [&](const SheetUpload &u) { return u.table == unsent.table; }))
            uploads.append(unsent);

    const auto upload = Services().UploadTable;
    ShowWaitMessage(GetLangText(6022), GetLangText(6020));
    // The wait for the system's answers can be cancelled.
    if (IsDispMsgLoaded())
        DispMsgForm()->cmdCancel->setVisible(true);
    for (int i = 0; i < uploads.size(); ++i) {
        const SheetUpload &table = uploads[i];
        EnableLinkTimers(vbFalse);
        // The link's failure is told here, with what it leaves in the system, in one box.
        olink::FailureHold hold;
        // While the table goes, a lost link leaves the sheet open (the end of the link keeps it).
        sheet.setProperty(SheetKeepsUnsentEdits, true);
        upload(table.msgId, 241);
        sheet.setProperty(SheetKeepsUnsentEdits, sheet.CarriedFromSite.has_value());
        if (LinkState == 0) {
            // Not sent, or sent without its answer: the sheet keeps its changes as unsent, so that
            // closing it asks again and a new Save sends them.
            sheet.UnsentUploads = uploads.mid(i);
            CarryOverUnsentSave(sheet, *before);
            HideWaitMessage();
            const olink::HeldFailure failure = hold.Failure();
            QStringList text;
            if (!failure.text.isEmpty())
                text << failure.text + (failure.detail.isEmpty() ? QString() : QStringLiteral("\r\n") + failure.detail);
            if (OnlineFlag != vbTrue) {
                text << GetLangText(TextSaveLinkLost);
            } else {
                EnableLinkTimers(vbTrue);
                text << GetLangText(failure.kind == olink::FailureKind::Other ? TextUploadKept : TextSaveMayHoldEither);
            }
            ui::MsgBox(text.join(QStringLiteral("\r\n\r\n")), ui::vbCritical,
                       failure.title.isEmpty() ? GetLangText(2301) : failure.title);
            return;
        }
        const AfterUpload after = BehaviourOf(sheetMmc).afterUpload;
        if (after == AfterUpload::Disconnect || (after == AfterUpload::DisconnectIfAsked && DisconnectAfterUpload == vbTrue)) {
            sheet.UnsentUploads.clear();
            OnlineFlag = vbFalse;
            if (Services().DisconnectFromSystem)
                Services().DisconnectFromSystem();
            return;
        }
    }
    // Everything reached the system: the sheet is one of this link's again.
    sheet.UnsentUploads.clear();
    if (sheet.CarriedFromSite) {
        sheet.CarriedFromSite.reset();
        sheet.setProperty(SheetKeepsUnsentEdits, false);
        sheet.Picture1->setEnabled(true);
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
    const SheetPrint kind = BehaviourOf(mmc).print;
    if (kind == SheetPrint::KeyLabels && (sheet.grdForm->Rows() == 9 || sheet.grdForm->Rows() == 45))
        print.ShowKeyPrint();
    else if (kind == SheetPrint::Workbook)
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

void KeepEditedSheets()
{
    for (frmChild *sheet : OpenSheets()) {
        // A sheet carried already belongs to the site it was read from; the sheet whose Save is
        // sending keeps itself (its Save says what reached the system).
        if (sheet->IsUnloaded() || sheet->CarriedFromSite || sheet->property(SheetKeepsUnsentEdits).toBool())
            continue;
        const bool editing = (sheet->grdForm && sheet->grdForm->IsEditing()) || (sheet->grdToll && sheet->grdToll->IsEditing());
        if ((sheet->Modified == vbTrue || editing) && sheet->ButtonEnabled(FnSave))
            KeepOverLinkEnd(*sheet);
    }
}

int AskSaveChanges()
{
    return ui::MsgBox(GetLangText(2010), ui::vbYesNoCancel | ui::vbQuestion, GetLangText(2011));
}

void ShowFileIfStale(frmChild &sheet)
{
    if (sheet.StaleTables.isEmpty() || sheet.IsUnloaded() || sheet.SaveRunning || sheet.CarriedFromSite)
        return;
    if (!TakeOpenEdits(sheet))
        return;
    if (sheet.Modified == vbTrue && sheet.ButtonEnabled(FnSave)) {
        QStringList saves;
        for (qint16 mmc : sheet.StaleAfterSaveOf)
            saves << QString::number(mmc);
        ResetCursors(sheet);
        const int answer = ui::MsgBox(GetLangText(TextStaleQuestion).arg(saves.join(QStringLiteral(", "))),
                                      ui::vbYesNoCancel | ui::vbQuestion, GetLangText(2011));
        if (answer == ui::vbCancel)
            return; // as it is; its Save catches up with the file first
        if (answer == ui::vbYes) {
            sheet.ExcutetbrChildFunction(FnSave);
            return;
        }
    }
    ReloadSheetInPlace(sheet);
    sheet.Modified = vbFalse;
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
        LoadSheet(sheet, sheet.MmcNumber(), sheet.TenantIndex(), sheet.GroupIndex());
        sheet.Modified = vbFalse;
    }
    return true;
}

void frmChild::ExcutetbrChildFunction(quint8 function)
{
    if (!ButtonEnabled(function))
        return;
    // A sheet carried over a lost link is not loaded again from a file it was not read from.
    if (CarriedFromSite && OnlineFlag != vbTrue && (function == FnPrevious || function == FnNext || function == FnReload))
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
