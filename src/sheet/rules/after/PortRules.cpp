// Paired ports: table 217 names, per port, the partner port whose row gets the same value.
#include "sheet/rules/after/PortRules.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <cmath>

using namespace afterrules;

namespace {

constexpr int kNoPartner = 32767;

double PortOfRow(AfterEditContext &c, int row)
{
    return runtime::Val(c.sheet.grdForm->TextMatrix(row, 0));
}

// The criterion that finds the row of the edited row's port in table 217, or "" for a port number
// that cannot be one.
QString PortCriterion(AfterEditContext &c)
{
    const double port = PortOfRow(c, c.row);
    return std::isfinite(port) ? QStringLiteral("port_no = ") + dao::SqlNumber(port) : QString();
}

// The edited cell's text into the same column of the first row (other than the edited one when
// `skipEdited`) whose port is `partner`.
void CopyToPartner(AfterEditContext &c, double partner, bool skipEdited)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (skipEdited && r == c.row)
            continue;
        if (PortOfRow(c, r) == partner) {
            g.SetTextMatrix(r, c.col, g.TextMatrix(c.row, c.col));
            return;
        }
    }
}

} // namespace

void AfterEditPortChecks(AfterEditContext &c, const QString &param, qint16 code)
{
    // Without table 217 there is no partner to copy to; the checks still run.
    dao::Recordset pairs = OpenSheetRows(217);
    bool goOn = true;
    if (const PortCellCheck check = PortCellChecks().For(c.mmc))
        goOn = check(c, param, code);
    const QString criterion = PortCriterion(c);
    if (goOn && Accepted() && pairs.IsOpen() && !pairs.EOF() && !criterion.isEmpty()) {
        pairs.FindFirst(criterion);
        if (!pairs.NoMatch()) {
            const QVariant partner = pairs.Value(1);
            if (!dao::IsNull(partner) && partner.toDouble() != kNoPartner)
                CopyToPartner(c, partner.toDouble(), true);
        }
    }
    if (pairs.IsOpen())
        pairs.Close();
}

void PartnerCopyRule(AfterEditContext &c)
{
    const QString criterion = PortCriterion(c);
    if (criterion.isEmpty())
        return;
    dao::Recordset pair = OpenSheetRows(217, criterion);
    if (!pair.IsOpen())
        return;
    if (!pair.EOF() && !dao::IsNull(pair.Value(1)))
        CopyToPartner(c, pair.Value(1).toDouble(), false);
    pair.Close();
}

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
