// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/800/Mmc800Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/AfterSupport.h"
#include "shell/common/Globals.h"

namespace {

namespace aftertable {

using namespace afterrules;

void CopyInRow(AfterEditContext &c, std::initializer_list<int> cols)
{
    for (int col : cols)
        SetCell(c, c.row, col, c.editedText);
}

void Mmc807(AfterEditContext &c)
{
    if (c.row == 2) {
        if (c.col == 1 || c.col == 2 || c.col == 3 || c.col == 11)
            CopyInRow(c, {4, 5});
        else if (c.col == 4)
            CopyInRow(c, {5});
        else if (c.col == 5)
            CopyInRow(c, {4});
        else if (c.col >= 6 && c.col <= 10)
            CopyInRow(c, {6, 7, 8, 9, 10});
    } else if (c.row == 11) {
        if (c.mmc == 8071)
            CopyInRow(c, {11, 12, 13, 14});
        else if (ActiveVersion >= 300 && c.col == 4)
            CopyInRow(c, {11});
        else if (ActiveVersion >= 300 && c.col == 11)
            CopyInRow(c, {4});
    }
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell800(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 802:
    case 805:
    case 807:
    case 808:
    case 809:
    case 810:
    case 811:
    case 812:
    case 816:
    case 821:
    case 822:
    case 826:
    case 8071: cell.PutBack(); return;
    case 804:
        if (col != 6 && col != 8)
            cell.PutBack();
        return;
    case 824:
    case 8202:
        if (col == 3)
            cell.PutBack();
        return;
    case 823:
        if (runtime::Trim(cell.raw).isEmpty())
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage800(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 801:
    case 804:
    case 805:
    case 824:
    case 826:
    case 829:
    case 8201:
    case 8202: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc800::RegisterAfterEditRules()
{
    ClearedCellRules().Register(800, ClearedCell800);
    ClearedCellRules().Register(810, ClearedCell800);
    ValueStages().Register(800, ValueStage800);
    ValueStages().Register(810, ValueStage800);
    AfterEditRuleProcedures().afterTableRules.insert(807, aftertable::Mmc807);
    AfterEditRuleProcedures().afterTableRules.insert(8071, aftertable::Mmc807);
}
