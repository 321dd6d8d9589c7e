#include "mmc/common/PairedPorts.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/window/SheetWindow.h"

#include <cmath>
#include <utility>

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

PortCellCheck WithPairedPortCopy(PortCellCheck checks)
{
    return [checks = std::move(checks)](AfterEditContext &c, const QString &param, qint16 code) {
        dao::Recordset pairs = OpenSheetRows(217);
        const bool goOn = !checks || checks(c, param, code);
        const QString criterion = PortCriterion(c);
        if (goOn && afterrules::Accepted() && pairs.IsOpen() && !pairs.EOF() && !criterion.isEmpty()) {
            pairs.FindFirst(criterion);
            if (!pairs.NoMatch()) {
                const QVariant partner = pairs.Value(1);
                if (!dao::IsNull(partner) && partner.toDouble() != kNoPartner)
                    CopyToPartner(c, partner.toDouble(), true);
            }
        }
        if (pairs.IsOpen())
            pairs.Close();
        return goOn;
    };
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
