/*
 * Shows a card's cabinet and slot as readable texts with the table numbers kept behind the cells,
 * and reads those numbers back as the record's key.
 */
#include "mmc/common/CardPlaceCells.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"

#include <optional>

namespace cardplace {
namespace {

int KeptNumber(const grid::FlexGrid &g, At cell)
{
    if (const std::optional<QVariant> kept = StoredValue(g, cell.row, cell.col); kept && !dao::IsNull(*kept))
        return kept->toInt();
    // The text counts from 1, the table from 0: a shown "3" gives 2. A kept Null also ends here.
    return int(runtime::Val(g.TextMatrix(cell.row, cell.col))) - 1;
}

} // namespace

void ShowCardPlace(grid::FlexGrid &g, At cabinetCell, At slotCell, int cabinet, int slot)
{
    ShowStored(g, cabinetCell.row, cabinetCell.col, QString::number(cabinet + 1), cabinet);
    ShowStored(g, slotCell.row, slotCell.col, CardSlotCaption(SystemModel, cabinet, slot), slot);
}

QVariantList CardPlaceKey(const grid::FlexGrid &g, At cabinetCell, At slotCell)
{
    return {KeptNumber(g, cabinetCell), KeptNumber(g, slotCell)};
}

} // namespace cardplace
