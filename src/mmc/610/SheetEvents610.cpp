// What the 610 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/610/Mmc610Group.h"

#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/LangText.h"

#include <QComboBox>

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

void Entries(frmChild &sheet, qint16 mmc, qint16, qint16, const QVariant &, dao::Recordset &)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 614) {
        box->addItem(GetLangText(9000));
        box->addItem(GetLangText(8516));
    }
}

} // namespace

void RegisterSheetEvents()
{
    CellEventRules().Register(610, {
                                       .keyPressEdit = KeyPressEdit,
                                       // The group members: an emptied member is taken out as an edit to "" takes it out.
                                       .deleteEmpties = [](qint16 mmc) { return mmc == 615; },
                                   });
    GroupListRules().Register(610, {.entries = Entries});
}

} // namespace mmc610
