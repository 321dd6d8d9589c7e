// The drop-down list a sheet cell offers when its editor opens (grdForm BeforeEdit).
#include "sheet/events/PickLists.h"

#include "sheet/events/CellEvents.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/events/EditRules.h"
#include "sheet/events/RowRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>

#include <algorithm>
#include <optional>

// An empty optional means no row rules decide here; a list, even an empty one, is final and keeps
// the caller from the rule table.
std::optional<QString> RowRulePickList(qint16 mmc, const PickListCell &c)
{
    if (UsesRowRules(mmc))
        return RowRuleComboList(c.sheet, c.items, c.row);
    return std::nullopt;
}

namespace {

bool Applicable(const dao::Recordset &rs)
{
    auto field = [&rs](const char *name) {
        const QVariant v = rs.Value(QString::fromLatin1(name));
        return StoredText(v);
    };
    return IsItemApplicable(field("country"), field("System"), field("Version")) == vbTrue;
}

} // namespace

namespace {

// The list from the BeforeEdit rule table: the first applicable row of the MMC whose kind digit at
// the cell's position is above 0 is handed to SetCellComboList.
void RuleTableList(frmChild &sheet, qint16 mmc, int row, int col)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM BeforeEdit WHERE ") + criteria, dao::Dynaset);
    rs.FindFirst(criteria);
    while (!rs.NoMatch()) {
        if (Applicable(rs)) {
            // Column 1 picks the axis, Null counting as 0: for the cell at row 3, column 2, axis 0
            // gives position 3 and any other value gives 4.
            const int axis = dao::IsNull(rs.Value(1)) ? 0 : runtime::CInt(rs.Value(1));
            const int p = axis == 0 ? col + 1 : row + 1;
            const QString kinds = dao::IsNull(rs.Value(2)) ? QString() : rs.Value(2).toString();
            // The position must fit the quint8 passed below, where 256 would wrap to 0. With kinds
            // "0020", position 3 reads "2" and matches; position 5 lies past the text, and the
            // search goes on to the next row.
            if (p >= 1 && p <= 255 && p <= kinds.size() && runtime::Val(kinds.mid(p - 1, 1)) > 0) {
                EditRules().SetCellComboList(sheet, mmc, rs, row, col, quint8(p));
                break;
            }
        }
        rs.FindNext(criteria);
    }
    rs.Close();
}

} // namespace

void grdForm_BeforeEdit(frmChild &sheet, int row, int col, bool &)
{
    grid::FlexGrid *g = sheet.grdForm;
    // Cleared first, so that a cell without a rule does not offer the list of the cell edited
    // before it.
    g->SetComboList(QString());
    const qint16 mmc = sheet.RuleMmc();
    dao::Recordset items = OpenItemRows(mmc);
    if (row >= g->FixedRows() && col >= g->FixedCols()) {
        const PickListCell cell{sheet, items, row, col};
        const PickListProc fixed = PickListRules().For(mmc);
        // Only an empty optional, or no registered procedure, leads to the rule table; there the
        // list stays empty unless a row matches.
        if (const std::optional<QString> list = fixed ? fixed(mmc, cell) : std::nullopt)
            g->SetComboList(*list);
        else
            RuleTableList(sheet, mmc, row, col);
    }
    items.Close();
}
