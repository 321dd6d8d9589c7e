#pragma once
// How the card configuration sheet (MMC 999) names a place of the system, for every output that names
// one (the sheet itself, its preview and print section, the comparison before an upload, the 850
// sheet): a slot by the caption of its row in the slot grid ("BASE", "O.NEK", "MISC", "Uni-Slot1" to
// "Uni-Slot7" on models 9 to 16), a port by its number on its card, counted from 1 as the sheet's port
// list counts it. "BASE" port 18 is the door phone of a factory system, whatever the table says.
//
// Slots are counted as table 999 keeps them (cabinet_no, slot_no, from 0). The sheet's row of a slot
// is its held slot + 1: on models 5-8 and 34-37 the cards of cabinet 0's table slots 8, 9, 10 and 11
// are held (and shown) at slots 11, 8, 9 and 10; on every other model a slot is held where it is kept.
#include <QString>

int HeldSlotOf(int model, int cabinet, int tableSlot);
int TableSlotOf(int model, int cabinet, int heldSlot);

// The caption of the slot grid's row of held slot `heldSlot` (row heldSlot + 1) of `cabinet`: the
// model's fixed caption of the row, or the row's number where the model gives none.
QString SlotRowCaption(int model, int cabinet, int heldSlot);

// The name of table slot (cabinet, slot) in a text of its own: its row's caption, a bare row number as
// "Slot 3" (the sheet shows it under the caption "Slot"); on the models of three cabinets, whose sheet
// shows one cabinet at a time, after its cabinet ("Cabinet 2 XQW-OP1"), and so on the other models a
// slot of a cabinet other than the first, which their sheet never shows.
QString CardSlotName(int model, int cabinet, int tableSlot);

// The slot of table slot (cabinet, slot) as its row of the slot grid names it (SlotRowCaption), for a
// cell under the caption "Slot" beside one that shows the cabinet.
QString CardSlotCaption(int model, int cabinet, int tableSlot);

// A port as the sheet's port list numbers it: the port's position on its card, from 0, shown from 1.
QString CardPortName(int position);

// A port of a slot: "BASE Port 18", "Uni-Slot1 Port 3".
QString CardPortPlace(int model, int cabinet, int tableSlot, int position);
