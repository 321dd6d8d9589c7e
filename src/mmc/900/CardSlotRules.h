#pragma once
// Slot edits of the card configuration sheet (MMC 999). A card that has fewer ports than its slot
// leaves spare ports whose station numbers must go; those numbers are not cleared in table 724 at
// once but kept as a pending change of the sheet window, which its save applies and which goes with
// the window when the sheet is closed or reloaded without saving.
#include <QList>

class frmChild;
struct AfterEditContext;

namespace cards {

// Registers the value rule of a card cell with the after-edit rules.
void RegisterCardSlotRules();

// An emptied card cell (or "None") of the card configuration sheet frees the slot: no card in
// SlotCards, no device on any port of the slot's range in PortDevices; the port grid shows the slot.
// The group's cleared-cell rule (AfterEdit900.cpp).
void ClearCardSlot(AfterEditContext &context);

// Ports whose station numbers the save of the sheet empties in table 724, ascending.
QList<int> PendingStationClears(const frmChild &sheet);
// For the saver: empties tenant1_no and tenant2_no of the pending ports in table 724 of
// SystemDb, then forgets them.
void ApplyPendingStationClears(frmChild &sheet);
// For the loader: a reload forgets the pending change.
void DiscardPendingStationClears(frmChild &sheet);

} // namespace cards
