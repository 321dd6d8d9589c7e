// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/210/Mmc210Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

using namespace afterrules;

namespace {

// MMC 217, the pairs of ports: the row of the port whose station is `former` (the edited row's partner
// until now) loses its partner when that is the edited row's port; a row naming another port keeps it.
void FreeFormerPartner(AfterEditContext &c, const QString &former)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const QString own = Cell(c, c.row, 1);
    if (former.isEmpty() || former == own)
        return;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != c.row && Cell(c, r, 1) == former) {
            if (Cell(c, r, 2) == own)
                g.SetTextMatrix(r, 2, QString());
            return;
        }
    }
}

// MMC 217: a port is not its own partner, a partner belongs to one port, the partner names the port
// back, and the partner it had before no longer does.
void PortPairRule(AfterEditContext &c)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const QString own = Cell(c, c.row, 1);
    const QString partner = Cell(c, c.row, 2);
    if (own == partner) {
        // The cell that was edited gets its own old text back, whichever column it was.
        Refuse(c, GetLangText(2036));
        return;
    }
    // The partner the port had before no longer names it.
    if (c.col == 2 && OldCellText != partner)
        FreeFormerPartner(c, runtime::Trim(OldCellText));
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != c.row && Cell(c, r, 2) == partner) {
            g.SetTextMatrix(r, 2, QString());
            break;
        }
    }
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (Cell(c, r, 1) == partner) {
            g.SetTextMatrix(r, 2, own);
            break;
        }
    }
}

void ClearedCell210(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 224: cell.PutBackIf(cell.col == 2 && cell.raw.isEmpty()); return;
    case 217:
        // A partner cleared frees the other side of the pair too.
        FreeFormerPartner(cell.context, runtime::Trim(OldCellText));
        return;
    default: return;
    }
}

} // namespace

void mmc210::RegisterAfterEditRules()
{
    RegisterGroupEditRules({.groups = {210},
                            .putBackSheets = {210, 218, 221, 223},
                            .putBackCells = {{219, [](qint32, qint32 col) { return col == 0; }},
                                             {2101, [](qint32, qint32 col) { return col == 1; }}},
                            .clearedCells = ClearedCell210,
                            .valueRuleSheets = {222},
                            .afterTableRules = {{217, PortPairRule}}});
}
