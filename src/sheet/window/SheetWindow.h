#pragma once
// The sheet window frmChild: one MMC shown as an editable grid inside the main window's document area.
// Everything that works on a sheet (layout, loaders, savers, editing rules, printing) reaches the
// window through ActiveSheet() and uses its controls by name. The numeric value of txtMmc is the MMC
// number by which all of them know the sheet.
//
// Toolbar buttons are reached by their index 1..20 (the function number of ExcutetbrChildFunction);
// the indexes 2, 4, 8, 10, 13, 15, 17 and 19 are separators.
#include "sheet/dispatch/SaveSheet.h"
#include "shell/common/Globals.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace grid {
class FlexGrid;
}

// Function numbers of ExcutetbrChildFunction (= toolbar button indexes).
enum SheetToolbarFunction : quint8 {
    FnSave = 1,
    FnPrint = 3,
    FnCut = 5,
    FnCopy = 6,
    FnPaste = 7,
    FnFind = 9,
    FnPrevious = 11,
    FnNext = 12,
    FnHelp = 14,
    FnClose = 16,
    FnReload = 18,
    FnRepeat = 20,
};

inline constexpr int SheetToolbarButtonCount = 20;
inline constexpr int MaxOpenSheets = 10;

class frmChild : public QWidget {
    Q_OBJECT

public:
    // Creates the window with its controls; Form_Initialize (run by OpenMmcSheet) lays it out.
    explicit frmChild(QWidget *parent = nullptr);
    ~frmChild() override;

    // ---- controls (object names as given)
    QToolBar *tbrChild = nullptr;
    QWidget *Picture1 = nullptr; // the selector row
    QLabel *lblTenant = nullptr;
    QComboBox *cboTenant = nullptr; // editable text
    QLabel *lblIndex1 = nullptr;    // hidden: tenant index of the grid's data, decimal text
    QLabel *lblGroup = nullptr;
    QComboBox *cboGroup = nullptr; // editable text
    QLabel *lblTitle = nullptr;
    QLabel *lblMmc = nullptr;      // hidden
    QLineEdit *txtMmcGo = nullptr; // hidden: an MMC number to go to (GotoMmc 30)
    QLineEdit *txtMmc = nullptr;   // hidden: the sheet's MMC number
    QComboBox *cboSort = nullptr;  // hidden sorted list, a sorting aid of the group lists
    QWidget *picBottom = nullptr;  // holds the grids and the hint line
    QLabel *lblInfo = nullptr;     // hidden one-line hint
    grid::FlexGrid *grdForm = nullptr;
    grid::FlexGrid *grdToll = nullptr; // hidden second grid (MMC 999 ports, MMC 807 / 8071 lists)

    // Toolbar button of index 1..20 (separators included); nullptr outside.
    QAction *Button(int index) const;
    // The Enabled property of button index as the program set it; false outside 1..20.
    bool ButtonEnabled(int index) const;
    void SetButtonEnabled(int index, bool enabled);

    // ---- per-window state
    qint16 SelectorUpdating = vbTrue; // -1 keeps the selector handlers quiet
    qint16 Modified = vbFalse;        // -1: this window has unsaved edits (SheetModified while active)
    bool SaveRunning = false;         // a save of this window is under way (the selectors hold still)
    quint8 CardSlotIndex = 0;         // slot row of the card configuration sheet
    qint16 CopiedRowSpan = 0;         // size of the block last cut or copied
    qint16 CopiedColSpan = 0;
    // The group index of the data in the grid (MMC 606: the number of blocks its group selector shows).
    qint16 ShownGroupIndex = 0;
    // The sub-sheet a sheet drawn as one of its sub-sheets (SheetBehaviour::drawnAs) is laid out and
    // loaded as (MMC 845: 8450 or 8451); 0 for a sheet drawn as itself.
    qint16 DrawnAsMmc = 0;
    // Set by a load of the window that failed part-way: the words the user was told, with which every
    // Save of what it shows is refused (SetSheet.h). Cleared by the next load that goes through.
    std::optional<QString> LoadFailure;
    // The tables of the file the group selector's list could not read when it was last built
    // (SetGroupList): every load of the window counts them as its own, until the list is built again.
    QStringList ListUnreadTables;
    // The tables a Save of this window wrote but could not send (the system did not answer, or the link
    // was lost while they went): the next Save on line sends them, whatever it changes.
    QList<SheetUpload> UnsentUploads;
    // Set when a Save of this window did not get all its tables to the system (the link was lost, the
    // system did not answer or refused): the site (link and system) the sheet was read from. The sheet
    // keeps the user's changes across the link's end and the next going on line, its selectors hold
    // still, and it is saved only on line to the same site: that Save reads its tables from the system
    // again, writes the changes into them and sends them.
    std::optional<QString> CarriedFromSite;
    // The tables of this sheet that another sheet's Save changed since its load, and the MMCs of those
    // Saves: the sheet no longer shows what the file holds. When the user comes back to it, it is
    // loaded again (ShowFileIfStale); its own Save first catches up with the file (CatchUpStaleSheet,
    // SaveSheet.h). Every load of the sheet clears both.
    QList<qint16> StaleTables;
    QList<qint16> StaleAfterSaveOf;

    // The numeric value of txtMmc (0 when empty or not a number).
    qint16 MmcNumber() const;
    // The MMC number the editing rules and pick lists use: txtMmc, except on the MMC 845 sheet,
    // where it is the sub-sheet number (8450 / 8451, DrawnAsMmc), and on the 8370-8375 sheets,
    // where it is the sub-sheet of the item shown (8370 + the group index).
    qint16 RuleMmc() const;
    // Tenant and group index as the toolbar functions hand them to the savers: 0 when the selector's
    // text is empty or no entry is selected, else the numeric value of lblIndex1 / ShownGroupIndex.
    qint16 TenantIndex() const;
    qint16 GroupIndex() const;

    // The grid of this window that holds the keyboard focus (target of Cut, Copy and Paste), or
    // nullptr when the focus is elsewhere. SetActiveGrid records a grid as focused as well (used
    // when the focus cannot move, e.g. without a display).
    grid::FlexGrid *ActiveGrid() const;
    void SetActiveGrid(grid::FlexGrid *grid);

    // ---- public operations
    // Runs toolbar function `function` on this window; nothing while its button is disabled.
    void ExcutetbrChildFunction(quint8 function);
    // One wheel step of this window's grid: only the sign of zDelta counts (above 0: ten rows up).
    void MouseWheel(qint32 fwKeys, qint32 zDelta, qint32 xPos, qint32 yPos);

    // ---- events
    // Initialisation: reads SelectedMmc, lays out and loads the sheet. The window must already be
    // the active sheet window.
    void Form_Initialize();
    void Form_Load();
    void Form_Resize();
    // Lowers OpenSheetCount (never below 0) and removes the wheel hook; the window is then closed.
    void Form_Unload();
    void Form_KeyPress(int &keyAscii);
    void tbrChild_ButtonClick(int index);
    void txtMmcGo_KeyDown(int keyCode, int shift);
    void txtMmcGo_KeyPress(int &keyAscii);

    // Unloads the window (Form_Unload, then closes and deletes it later). Safe to call twice.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

    // Size rule in twips (the window's own size is taken in pixels x 15).
    void ApplySizeRule(int widthTwips, int heightTwips);
    // The sheet's title whole: beside the selectors where their row has room for it, else on a line of
    // its own below them.
    void PlaceTitle();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void WireEvents();
    void ApplyToolbarStates(qint16 mmc);
    void ApplyHint(qint16 mmc);

    QList<QAction *> buttons_; // index 0 = button 1
    grid::FlexGrid *activeGrid_ = nullptr;
    bool wheelHooked_ = false;
    bool unloaded_ = false;
};

// The save question (text 2010, title 2011, Yes/No) about `sheet` when it has unsaved edits (a value
// still in a cell's editor is taken first, and counts; a value the cell refuses keeps the window); the
// window is made the active one first, so the question and the save concern it. Yes saves it, No
// drops its edits: a window that stays open (`staysOpen`: the user moves on to another MMC) is loaded
// again from the file, so that it never shows an edit it no longer counts as unsaved. False when the
// user wanted the edits saved and the save did not succeed, or answered Cancel (Escape): the caller
// then keeps the window as it is. `cancelled`, when given, tells the Cancel apart.
bool AskToSaveSheet(frmChild &sheet, bool staysOpen = false, bool *cancelled = nullptr);
// The save question about the active sheet's edits (Yes, No or Cancel; Escape answers Cancel).
int AskSaveChanges();
// The link ends: every open sheet with edits not saved (or a value still in a cell's editor) whose
// Save is on keeps them over the link's end, as a sheet whose Save the link did not let through does
// (frmChild::CarriedFromSite): nothing asks about them, and their Save on line with the same site
// again reads their tables from the system and sends the edits. Registered as
// Services().KeepEditedSheets.
void KeepEditedSheets();
// The user comes back to a sheet whose tables another sheet's Save changed (frmChild::StaleTables):
// without edits it is loaded again, keeping its selectors, cursor and scroll; with edits the user is
// asked first (text 2500, Yes, No or Cancel): Yes saves the cells the user changed over what the file
// holds now, No drops the edits and shows the file, Cancel keeps the sheet as it is (its Save still
// catches up with the file first). Nothing for a sheet that is not stale, is being saved or is
// carried over a lost link.
void ShowFileIfStale(frmChild &sheet);

// The active sheet window: the main window's active child; nullptr when no sheet window is open.
frmChild *ActiveSheet();
// Every open sheet window, oldest first.
QList<frmChild *> OpenSheets();
// Makes an open sheet window the active one (brings it to the front).
void ActivateSheet(frmChild *sheet);
// Puts the cursor of both grids of a sheet window back on cell (0, 0).
void ResetCursors(frmChild &sheet);

// Mouse-wheel scrolling of a sheet window: installs the window's wheel handling on its grid
// (each window has its own; several windows scroll independently). Nothing when the command line
// contains "MOUSE_NO" (case as written).
void HookMouseWheel(frmChild *sheet);
void UnhookMouseWheel(frmChild *sheet);
// True when the command line switches the wheel off.
bool MouseWheelDisabled();
