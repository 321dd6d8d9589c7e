// What the 830 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/830/Mmc830Group.h"

#include "sheet/events/CellEvents.h"

namespace mmc830 {

namespace {

bool KeyPressEdit(frmChild &, qint16 mmc, int row, int, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if (mmc == 837 && (row == 26 || row == 27)) {
        RefuseKeyUnless(keyAscii, digit && n < 12);
        return true;
    }
    return false;
}

} // namespace

SheetCellEvents CellEvents830()
{
    SheetCellEvents events;
    events.keyPressEdit = KeyPressEdit;
    return events;
}

} // namespace mmc830
