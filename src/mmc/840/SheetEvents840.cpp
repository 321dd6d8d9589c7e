// What the 840 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/840/Mmc840Group.h"

#include "sheet/events/CellEvents.h"
#include "sheet/events/RowRules.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QComboBox>

namespace mmc840 {

namespace {

using grouplist::AddTexts;

// Filters the keys typed into one column, fills the group selector for the sheets that have one,
// and registers both with the row rules of the 840 group.
bool KeyPressEdit(frmChild &, qint16 mmc, int, int col, int n, int &keyAscii)
{
    if (mmc == 840 && col == 11) {
        RefuseKeyUnless(keyAscii, (keyAscii == '0' || keyAscii == '1') && n < 9);
        // True is returned for a refused key as well as for an accepted one.
        return true;
    }
    return false;
}

void Entries(frmChild &sheet, qint16 mmc, qint16, qint16, const QVariant &, dao::Recordset &)
{
    QComboBox *box = sheet.cboGroup;
    // An entry's position equals its qof_no in table 845: ZUB is 0 and QOF 3 is 3, so the order
    // must stay.
    if (mmc == 8450 || mmc == 8451) {
        box->addItem(QStringLiteral("ZUB"));
        for (int i = 1; i <= 8; ++i)
            box->addItem(QStringLiteral("QOF %1").arg(i));
    } else if (mmc == 847) {
        dao::Recordset texts = OpenItemRows(847);
        box->addItems(ListModes847(texts));
        texts.Close();
    } else if (mmc == 8480) {
        // The positions match field 0 of table 8480, 0 for the address list and 1 for the hardware
        // list.
        AddTexts(box, {"IP Address", "Mac Address"});
    }
}

} // namespace

void RegisterSheetEvents()
{
    RowRules().Register(840, RowRules840());
    CellEventRules().Register(840, {.keyPressEdit = KeyPressEdit});
    GroupListRules().Register(840, {.entries = Entries});
    SelectorRules().Register(840, {// The group choice of 847 is a setting of the sheet itself.
                                   .choiceIsSetting = [](qint16 mmc) { return mmc == 847; }});
}

} // namespace mmc840
