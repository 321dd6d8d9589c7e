#pragma once
// The tenant selector cboTenant and the group selector cboGroup of a sheet window: what happens when
// the user picks another entry (save question, then the reload of the chosen entry's data, or what
// the sheet's group registered instead: an on-line fetch of a sub-sheet, a new layout, a check, or
// only marking the sheet modified), Enter typed into the group selector, and the reduced layout
// RedrawSheet used when a group choice switches the window to another table.
//
// The window's hidden label lblIndex1 and its ShownGroupIndex hold the tenant and group index of the
// data in the grid; each handler writes the new index before it reloads. A click raised while the window's
// SelectorUpdating is set does nothing, except the group click of a sheet whose data are loaded by the
// click its group list raises (SheetGroupList::clicksFirstEntry).
//
// Save question: when SheetModified is -1, text 2010 (title 2011, Yes/No). Yes saves either through
// the toolbar Save (the sheets that switch their table or layout with the choice) or directly with
// SaveForEachMMC for the indexes of the data in the grid. When that save does not succeed, the choice
// is taken back: the selector shows the entry of the data in the grid again, nothing is reloaded and
// SheetModified stays -1, so no edit is lost.
#include "sheet/dispatch/GroupHooks.h"

#include <QtGlobal>

#include <functional>
#include <optional>

class frmChild;
class QComboBox;
class QLabel;

// What the selectors of a group's sheets do besides asking to save and loading the chosen entry's
// data, as the group registers it; what it leaves empty is what a sheet without a rule of its own does:
//
//     SelectorRules().Register(700, mmc700::Selectors700());
struct SheetSelectors {
    // The group index the data of the chosen group entry are loaded with, and the position of the
    // entry that shows the data of a group index. Empty: the entry's position is the group index.
    std::function<qint16(const frmChild &sheet, qint16 mmc)> groupIndexOf = {};
    std::function<int(const frmChild &sheet, qint16 mmc, qint16 groupIndex)> positionOf = {};
    // Whether the group choice is a setting of the sheet itself: it only marks the sheet modified.
    std::function<bool(qint16 mmc)> choiceIsSetting = {};
    // A group entry chosen (tenantIndex: the tenant of the data in the grid): true when the sheet
    // served the choice itself (a choice that is a setting of the sheet, another table, a check).
    // Empty or false: the save question, then the entry's data are loaded.
    std::function<bool(frmChild &sheet, qint16 mmc, qint16 tenantIndex)> groupChosen = {};
    // Whether the save question of a tenant choice saves through the toolbar Save. Empty: directly.
    std::function<bool(qint16 mmc)> savesThroughToolbar = {};
    // Whether a tenant choice builds the group list anew for the chosen tenant (its stations) before
    // the tenant's data are loaded (an error there is ignored).
    std::function<bool(qint16 mmc)> listsTenantGroups = {};
    // A tenant chosen, after the save question: what the sheet does before the chosen tenant's data
    // are loaded. It returns the group index they are loaded with (groupIndex, or the entry its list
    // now shows), or nothing when it loaded the sheet itself. Empty: groupIndex.
    std::function<std::optional<qint16>(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex)> tenantChosen = {};
    // Whether Enter in the group selector's text chooses the entry typed there. Empty: Enter does
    // nothing.
    std::function<bool(qint16 mmc)> picksTypedEntry = {};
};
inline constexpr auto SelectorRules = GroupHooks<SheetSelectors>::Of<struct SelectorRulesTag>;

// Connects the selectors of the window: a change of the selected entry of cboTenant / cboGroup runs
// the click handler; Enter in cboGroup's text runs cboGroup_KeyDown. The selectors take typed text
// without adding it to their lists.
void ConnectSelectorEvents(frmChild &sheet);

void cboGroup_Click(frmChild &sheet);
void cboTenant_Click(frmChild &sheet);
// Only the key code is read; only Enter (13) on a sheet whose selectors pick the typed entry
// (SheetSelectors::picksTypedEntry) does anything.
void cboGroup_KeyDown(frmChild &sheet, int keyCode, int shift);
// The keys leave cboGroup's text on those sheets (its typing ends without Enter): a station typed there
// is chosen as Enter chooses it; a text the list lacks is refused (text 2012) and the box shows the
// station the sheet shows again, never a station the grid does not show.
void cboGroup_TypingEnded(frmChild &sheet);

// Lays out grdForm for `mmc` from its sheet_draw row and mmc_text captions (general caption rule
// only), then, with listGroups, SetGroupList (an error there is ignored) and the load. The selectors
// are left as they are. Without an applicable sheet_draw row: message 2340 (title 2341) and nothing
// else changes. Returns false in that case.
bool RedrawSheet(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex, bool listGroups = true);
// The same on the active sheet window.
void RedrawSheet(qint16 mmc, qint16 tenantIndex, qint16 groupIndex);

// The parts a group's selector rules are written with.
namespace selectors {
// The index a hidden label (lblIndex1) holds; a blank label counts as 0.
qint16 IndexOf(const QLabel *label);
void SetIndex(QLabel *label, int index);
// Selects an entry from code while the window's own code changes the selector (no click served).
void Reselect(frmChild &sheet, QComboBox *box, int position);
// The save question. Returns false when the user answered Cancel, or chose to save and the save did
// not succeed: the caller then takes the choice back and changes nothing. Otherwise SheetModified
// ends at 0. Yes saves through the toolbar Save or directly with SaveForEachMMC for the indexes given.
enum class SaveWay { Toolbar, Direct };
bool AskToSave(frmChild &sheet, SaveWay way, qint16 mmc, qint16 tenantIndex, qint16 groupIndex);
} // namespace selectors
