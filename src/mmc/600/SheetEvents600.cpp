// What the 600 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/600/Mmc600Group.h"

#include "sheet/events/CellEvents.h"

namespace mmc600 {

namespace {

bool KeyPressEdit(frmChild &, qint16 mmc, int row, int, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if ((mmc == 601 || mmc == 603) && row >= 26) {
        RefuseKeyUnless(keyAscii, (digit && n < 5) || keyAscii == '*' || keyAscii == '#');
        return true;
    }
    return false;
}

} // namespace

SheetCellEvents CellEvents600()
{
    SheetCellEvents events;
    events.keyPressEdit = KeyPressEdit;
    return events;
}

} // namespace mmc600
