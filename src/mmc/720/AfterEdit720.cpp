// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/720/Mmc720Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/Globals.h"

namespace {

void ClearedCell720(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 722:
    case 723:
        // An emptied feature takes its extra value with it; the extra value of a feature that needs one
        // (the station of a DSS key) is not emptied while the feature stands.
        if (cell.col == 1)
            cell.Empty(2);
        else if (cell.col == 2)
            cell.PutBackIf(mmc720::KeyWantsItsExtraValue(cell.Grid(), cell.row));
        return;
    case 728:
        if (cell.col == 1)
            cell.Empty(2);
        return;
    case 724:
        if (cell.col == 5 || cell.col == 6) {
            const double port = runtime::Val(cell.Grid().TextMatrix(cell.row, 0));
            if (port >= 0 && port < Mmc724Ports.size()) {
                Mmc724Port &p = Mmc724Ports[int(port)];
                (cell.col == 5 ? p.tenant1_no : p.tenant2_no).clear();
            }
        }
        return;
    default: return;
    }
}

} // namespace

void mmc720::RegisterAfterEditRules()
{
    RegisterGroupEditRules({.groups = {720},
                            .putBackCells = {{726, [](qint32 row, qint32) { return Between(row, 1, 5); }}},
                            .clearedCells = ClearedCell720,
                            .valueRuleSheets = {722, 723, 724},
                            .valueRules = {{722, KeyCells}, {723, KeyCells}, {724, NumberingRule}},
                            .valueJudges = {{722, JudgeKeyValue}, {723, JudgeKeyValue}, {724, JudgeNumberingValue}}});
}
