#pragma once
// The place of a card on a sheet that gives each card of the system a line (808, 821, 424/429/431,
// 736, 737, 831, 8311 a row; 836 a column): one cell shows its cabinet, counted from 1, the next its
// slot as the card configuration sheet's slot grid names it ("BASE", "Uni-Slot2"; CardSlotCaption).
// Both cells keep the table's numbers (cabinet_no and slot_no, from 0) behind their texts
// (StoredCells.h): those are the record's key the Save reads back, whatever the slot is called.
#include "platform/grid/FlexGrid.h"

#include <QVariant>

namespace cardplace {

struct At {
    int row;
    int col;
};

// Shows table cabinet and slot `cabinet`, `slot` (from 0) in the two cells and keeps them behind.
void ShowCardPlace(grid::FlexGrid &g, At cabinetCell, At slotCell, int cabinet, int slot);

// The key {cabinet_no, slot_no} of the card the two cells show. A cell that keeps no number (filled
// otherwise than by ShowCardPlace) gives the number it shows, less one.
QVariantList CardPlaceKey(const grid::FlexGrid &g, At cabinetCell, At slotCell);

} // namespace cardplace
