// What the 610 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/610/Mmc610Group.h"

#include "sheet/events/CellEvents.h"

namespace mmc610 {

namespace {

bool KeyPressEdit(frmChild &, qint16 mmc, int row, int, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if (mmc == 615 && row >= 26) {
        RefuseKeyUnless(keyAscii, (digit && n < 5) || keyAscii == '*' || keyAscii == '#');
        return true;
    }
    return false;
}

} // namespace

SheetCellEvents CellEvents610()
{
    SheetCellEvents events;
    events.keyPressEdit = KeyPressEdit;
    // The group members: an emptied member is taken out as an edit to "" takes it out.
    events.deleteEmpties = [](qint16 mmc) { return mmc == 615; };
    return events;
}

} // namespace mmc610
