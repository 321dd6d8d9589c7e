// What the 840 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/840/Mmc840Group.h"

#include "sheet/events/CellEvents.h"

namespace mmc840 {

namespace {

bool KeyPressEdit(frmChild &, qint16 mmc, int, int col, int n, int &keyAscii)
{
    if (mmc == 840 && col == 11) {
        RefuseKeyUnless(keyAscii, (keyAscii == '0' || keyAscii == '1') && n < 9);
        return true;
    }
    return false;
}

} // namespace

SheetCellEvents CellEvents840()
{
    SheetCellEvents events;
    events.keyPressEdit = KeyPressEdit;
    return events;
}

} // namespace mmc840
