// What the 800 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/800/Mmc800Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/events/CellEvents.h"
#include "sheet/window/SheetWindow.h"

namespace mmc800 {

namespace {

bool KeyPressEdit(frmChild &sheet, qint16 mmc, int row, int col, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if (mmc == 804 && col == 8) {
        const bool own = runtime::Trim(sheet.grdForm->TextMatrix(row, 1)) == QStringLiteral("Orvik");
        RefuseKeyUnless(keyAscii, digit && n < (own ? 4 : 5));
        return true;
    }
    if (mmc == 805 && row >= 65) {
        RefuseKeyUnless(keyAscii, digit && n == 0);
        return true;
    }
    return false;
}

} // namespace

SheetCellEvents CellEvents800()
{
    SheetCellEvents events;
    events.keyPressEdit = KeyPressEdit;
    return events;
}

} // namespace mmc800
