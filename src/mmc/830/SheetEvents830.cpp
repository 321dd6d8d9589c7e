// What the 830 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/830/Mmc830Group.h"

#include "sheet/events/CellEvents.h"
#include "sheet/events/RowRules.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

#include <QComboBox>

namespace mmc830 {

namespace {

using grouplist::AddTexts;

// Returns true for rows 26 and 27 of 837 whether or not the key was refused. A digit passes at n =
// 11 and is refused at n = 12.
bool KeyPressEdit(frmChild &, qint16 mmc, int row, int, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if (mmc == 837 && (row == 26 || row == 27)) {
        RefuseKeyUnless(keyAscii, digit && n < 12);
        return true;
    }
    return false;
}

void Entries(frmChild &sheet, qint16 mmc, qint16, qint16, const QVariant &, dao::Recordset &)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 8321) {
        AddTexts(box, {"Out", "In"});
    } else if (mmc == 8351) {
        // The order fixes the page: Page() and Mmc8351 take index 0 as DOB 3 and 2 as DOB 1. Below
        // 203 there is a single page, so nothing is added.
        if (ActiveVersion >= 203)
            AddTexts(box, {"DOB 3", "DOB 2", "DOB 1"});
    } else if (mmc >= 8370 && mmc <= 8375) {
        AddTexts(box, {"SIP Option", "SIP URI", "SVR Option", "SVR URI 1", "SVR URI 2"});
    }
}

} // namespace

// All three registrations use the group number 830, so the handlers test the MMC number
// themselves.
void RegisterSheetEvents()
{
    RowRules().Register(830, RowRules830());
    CellEventRules().Register(830, {.keyPressEdit = KeyPressEdit});
    GroupListRules().Register(830, {.entries = Entries});
}

} // namespace mmc830
