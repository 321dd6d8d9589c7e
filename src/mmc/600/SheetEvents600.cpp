// What the 600 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/600/Mmc600Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/events/CellEvents.h"
#include "sheet/events/EditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <limits>

namespace mmc600 {

namespace {

using grouplist::IsModel;
using runtime::Val;
using namespace selectors;

bool KeyPressEdit(frmChild &, qint16 mmc, int row, int, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if ((mmc == 601 || mmc == 603) && row >= 26) {
        RefuseKeyUnless(keyAscii, (digit && n < 5) || keyAscii == '*' || keyAscii == '#');
        return true;
    }
    return false;
}

bool Mmc606WideRange()
{
    return (IsModel(5, 8) && ActiveVersion >= 206 && CountryCode != 1) ||
           (IsModel(30, 37) && ActiveVersion >= 206 && Mmc860Flag25 == vbTrue);
}

// The capacity limit of the 606 group choice by SystemModel: 150, 250, 30 or 50.
int Mmc606Limit(int model)
{
    if ((model >= 1 && model <= 4) || (model >= 9 && model <= 16) || (model >= 30 && model <= 33))
        return 150;
    if ((model >= 5 && model <= 8) || (model >= 34 && model <= 37))
        return 250;
    if (model == 17 || model == 18)
        return 30;
    return 50;
}

void Mmc606Check(frmChild &sheet)
{
    CellEditAccepted = vbTrue;
    grid::FlexGrid *g = sheet.grdForm;
    qint32 sum = 0;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        if (g->Cols() > 3)
            sum += qint32(Val(g->TextMatrix(r, 3)));
    }
    sum = std::clamp<qint32>(sum, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    const int position = sheet.cboGroup->currentIndex();
    // The group choice is no cell edit: the range message is shown without writing into the grid.
    EditRules().CheckCellRange(sheet, 0, Mmc606Limit(SystemModel) - sum, position, -1, -1);
    if (CellEditAccepted == vbTrue) {
        sheet.Modified = vbTrue;
        sheet.ShownGroupIndex = qint16(position);
    } else {
        sheet.cboGroup->setCurrentIndex(sheet.ShownGroupIndex);
    }
}

// The group choice of 606 is a count checked against the capacity left.
bool GroupChosen(frmChild &sheet, qint16 mmc, qint16)
{
    if (mmc != 606)
        return false;
    Mmc606Check(sheet);
    return true;
}

// 606 on the models of the wide range lists 0 to 95.
std::optional<std::pair<int, int>> RangeOf(qint16 mmc)
{
    if (mmc == 606 && Mmc606WideRange())
        return std::make_pair(0, 95);
    return std::nullopt;
}

} // namespace

void RegisterSheetEvents()
{
    CellEventRules().Register(600, {.keyPressEdit = KeyPressEdit});
    GroupListRules().Register(600, {.range = RangeOf});
    SelectorRules().Register(600, {.groupChosen = GroupChosen});
}

} // namespace mmc600
