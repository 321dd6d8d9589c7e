// What the 700 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/700/Mmc700Group.h"

#include "sheet/events/CellEvents.h"
#include "sheet/window/SheetWindow.h"

#include <QComboBox>

namespace mmc700 {

namespace {

bool KeyPressEdit(frmChild &sheet, qint16 mmc, int row, int col, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if (mmc == 715 && row >= 26) {
        RefuseKeyUnless(keyAscii, n < 9);
        return true;
    }
    if (mmc == 716) {
        const int group = sheet.cboGroup->currentIndex();
        if (group == 1 && col == 1)
            RefuseKeyUnless(keyAscii, digit && n < 4);
        else if (group == 2 && col == 1)
            RefuseKeyUnless(keyAscii, digit && n < 10);
        return true;
    }
    return false;
}

} // namespace

SheetCellEvents CellEvents700()
{
    SheetCellEvents events;
    events.keyPressEdit = KeyPressEdit;
    return events;
}

} // namespace mmc700
