// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/300/Mmc300Group.h"

#include "mmc/common/PairedPorts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/GroupEditRules.h"
#include "shell/common/Globals.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/after/PortRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/LangText.h"

namespace {

namespace aftertable {

using namespace afterrules;

void Mmc303(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    const QString refused = GetLangText(2036);
    // True when `text` stands in column `col` of a row other than the edited one, searching from `from`.
    auto elsewhere = [&](const QString &text, int from, int col) {
        for (int r = g.FindRow(text, from, col); r >= 0; r = g.FindRow(text, r + 1, col)) {
            if (r != c.row)
                return true;
            if (r + 1 >= g.Rows())
                break;
        }
        return false;
    };
    if (c.col == 0) {
        const QString key = Cell(c, c.row, 0);
        for (int col = 0; col <= 4; ++col) {
            if (elsewhere(key, -1, col)) {
                Refuse(c, refused);
                return;
            }
        }
        return;
    }
    if (c.col > 4)
        return;
    const QString t = Cell(c, c.row, c.col);
    if (g.FindRow(t, -1, 0) >= 0) { // a key number cannot be a member
        Refuse(c, refused);
        return;
    }
    for (int col = 1; col <= 4; ++col) {
        if (col != c.col && g.FindRow(t, c.row, col) >= 0) {
            Refuse(c, refused);
            return;
        }
    }
    int count = 0;
    for (int r = g.FixedRows(); r < g.Rows() && !t.isEmpty(); ++r) {
        if (r == c.row)
            continue;
        for (int col = 1; col <= 4; ++col) {
            if (Cell(c, r, col) == t && ++count >= 4) {
                Refuse(c, refused);
                return;
            }
        }
    }
}

// Columns 1 and 2 of a row must differ. The refusal restores the cell that was edited.
void Columns1And2Differ(AfterEditContext &c)
{
    if (Cell(c, c.row, 1) == Cell(c, c.row, 2))
        Refuse(c, GetLangText(2036));
}

void Mmc306(AfterEditContext &c)
{
    if (c.col == 2)
        Columns1And2Differ(c);
}

// The port checks of rule kind 7 of the group's sheets.
bool PortCells300(AfterEditContext &c, const QString &, qint16)
{
    switch (c.mmc) {
    case 301: Range(c, 1, 30, WholeOf(c.editedText)); return true;
    case 310: Range(c, 1, 8, WholeOf(c.editedText)); return true;
    default: return true;
    }
}

} // namespace aftertable

void ClearedCell300(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 305:
    case 319: cell.PutBackIf(runtime::Trim(cell.raw).isEmpty()); return;
    default: return;
    }
}

} // namespace

void mmc300::RegisterAfterEditRules()
{
    RegisterGroupEditRules({.groups = {300, 310},
                            .putBackSheets = {300, 304, 312, 314, 317, 318, 433, 3141},
                            .putBackCells = {{316, [](qint32, qint32 col) { return col == 3; }}},
                            .clearedCells = ClearedCell300,
                            .portChecks = WithPairedPortCopy(aftertable::PortCells300),
                            .afterTableRules = {{301, PartnerCopyRule},
                                                {310, PartnerCopyRule},
                                                {303, aftertable::Mmc303},
                                                {306, aftertable::Mmc306},
                                                {316, aftertable::Columns1And2Differ}}});
}
