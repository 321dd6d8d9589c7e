// What the 900 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/900/Mmc900Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ModelKeys.h"

#include <QComboBox>
#include <QLabel>

namespace mmc900 {

namespace {

using namespace grouplist;
using namespace selectors;

void CardPortList(frmChild &sheet, qint16 groupIndex)
{
    const int family = SlotPortFamilyOf(SystemModel);
    if (family != 0)
        GroupListHooks().LoadSlotPortTables(sheet, family);
    AddRange(sheet.cboGroup, 1, 3);
    grid::FlexGrid *g = sheet.grdToll;
    g->SetRows(33);
    g->SetCols(3);
    g->SetFixedRows(1);
    g->SetFixedCols(2);
    g->SetColWidth(0, 0);
    g->SetColWidth(1, 1100);
    g->SetColWidth(2, 2200);
    g->SetTextMatrix(0, 1, GetLangText(8382));
    g->SetTextMatrix(0, 2, GetLangText(8180));
    g->SetColAlignment(1, grid::AlignCenterCenter);
    g->SetColAlignment(2, grid::AlignCenterCenter);
    for (int row = 1; row <= 32; ++row)
        g->SetTextMatrix(row, 1, QString::number(groupIndex * 200 + row - 1));
    g->SetVisible(true);
}

// 845 has no sheet of the 840 group's table (it is drawn as 8450 or 8451), so its window's number is
// the catch-all's: the group choice draws the layout of the unit chosen.
bool GroupChosen(frmChild &sheet, qint16 mmc, qint16 t)
{
    if (mmc != 845)
        return false;
    const int shownPosition = sheet.ShownGroupIndex;
    if (!AskToSave(sheet, SaveWay::Toolbar, mmc, t, sheet.ShownGroupIndex)) {
        Reselect(sheet, sheet.cboGroup, shownPosition);
        return true;
    }
    const qint16 p = qint16(sheet.cboGroup->currentIndex());
    sheet.ShownGroupIndex = p;
    DrawSheet(845, t, p);
    Reselect(sheet, sheet.cboGroup, p);
    return true;
}

// The card configuration: the slot of the card row entered (its ports are listed for it).
void CellEntered(frmChild &sheet, qint16 mmc, int row)
{
    grid::FlexGrid *g = sheet.grdForm;
    if (mmc == 999)
        sheet.CardSlotIndex = row < g->FixedRows() ? 0 : quint8(row - g->FixedRows());
}

void Entries(frmChild &sheet, qint16 mmc, qint16, qint16 groupIndex, const QVariant &, dao::Recordset &)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 997) {
        AddTexts(box, {"Restart", "S/W Exception"});
    } else if (mmc == 999) {
        CardPortList(sheet, groupIndex);
    }
}

} // namespace

void RegisterSheetEvents()
{
    CellEventRules().Register(CatchAllGroup, {.entered = CellEntered});
    GroupListRules().Register(CatchAllGroup, {.entries = Entries});
    SelectorRules().Register(CatchAllGroup, {.groupChosen = GroupChosen});
}

} // namespace mmc900
