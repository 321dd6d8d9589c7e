// The station numbers typed into the numbering sheet (MMC 724): a number that clashes with another
// port's in the tenant offers the duplicate-number dialog; the same check judges a number about to be
// saved.
#include "mmc/720/Mmc720Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Forms.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/values/DuplicateDialog.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <QComboBox>

namespace mmc720 {
namespace {

constexpr int MaxStationLength = 4;

// Language text of a number another port has: %1 that port, %2 its number.
constexpr qint16 TextNumberClashes = 12606;

// True when `other` and `typed` clash: one is the beginning of the other (up to four characters).
bool Clashes(const QString &other, const QString &typed)
{
    const int n = typed.size();
    for (int k = 1; k < n && k <= 3; ++k)
        if (other == typed.left(k))
            return true;
    if (n >= MaxStationLength)
        return other == typed.left(MaxStationLength);
    return other.left(n) == typed;
}

} // namespace

void NumberingRule(AfterEditContext &c)
{
    if (c.col != 5 && c.col != 6)
        return;
    grid::FlexGrid &g = *c.sheet.grdForm;
    const int tenant = c.col == 5 ? 1 : 2;
    CellEditAccepted = vbTrue;
    if (!valuerules::LengthQuestion(c, MaxStationLength))
        return;
    const QString typed = c.editedText;
    const int editedPort = int(runtime::Val(g.TextMatrix(c.row, 0)));
    if (editedPort < 0 || editedPort >= Mmc724Ports.size()) {
        rules::RefuseEdit(c.sheet, c.row, c.col); // a row that names no port of the numbering
        return;
    }

    const std::unique_ptr<frmDuplicate> made = ui::MakeForm<frmDuplicate>(&c.sheet);
    frmDuplicate &dialog = *made;
    dialog.PrepareList(tenant);
    for (int port = 0; port < Mmc724Ports.size(); ++port) {
        if (port == editedPort)
            continue;
        const QString other = runtime::Trim(Mmc724Number(Mmc724Ports[port], tenant));
        if (!other.isEmpty() && Clashes(other, typed))
            dialog.AddClash({port, other});
    }
    if (!dialog.Clashes().isEmpty()) {
        // Only OverWrite takes the number; Cancel, Escape or closing the dialog keep the old one.
        if (dialog.exec() != QDialog::Accepted)
            CellEditAccepted = vbFalse;
        if (CellEditAccepted == vbTrue) {
            Mmc724Number(Mmc724Ports[editedPort], tenant) = typed;
            for (int row = g.FixedRows(); row < g.Rows(); ++row) {
                const int port = int(runtime::Val(g.TextMatrix(row, 0)));
                if (port >= 0 && port < Mmc724Ports.size())
                    g.SetTextMatrix(row, c.col, Mmc724Number(Mmc724Ports[port], tenant));
            }
        } else {
            g.SetTextMatrix(c.row, c.col, OldCellText);
        }
    } else {
        Mmc724Number(Mmc724Ports[editedPort], tenant) = typed;
    }

    if (CellEditAccepted == vbTrue) {
        const QString view = runtime::Trim(c.sheet.cboGroup->currentText());
        if (view == QLatin1String("CABINET-1") || view == QLatin1String("CABINET-2") || view == QLatin1String("CABINET-3")) {
            const int otherCol = c.col == 5 ? 6 : 5;
            g.SetTextMatrix(c.row, otherCol, QString());
            Mmc724Number(Mmc724Ports[editedPort], 3 - tenant).clear();
        }
    }
}

bool JudgeNumberingValue(frmChild &sheet, qint32 row, qint32 col, const QString &value, QString &why)
{
    if (col != 5 && col != 6)
        return true;
    const grid::FlexGrid &g = *sheet.grdForm;
    const int tenant = col == 5 ? 1 : 2;
    const QString typed = runtime::Trim(value);
    const int editedPort = int(runtime::Val(g.TextMatrix(row, 0)));
    // The other ports' numbers as they will be stored: the sheet's for the ports it shows.
    QHash<int, QString> shown;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (!runtime::Trim(g.TextMatrix(r, 0)).isEmpty())
            shown.insert(int(runtime::Val(g.TextMatrix(r, 0))), g.TextMatrix(r, col));
    for (int port = 0; port < Mmc724Ports.size(); ++port) {
        if (port == editedPort)
            continue;
        const QString other = runtime::Trim(shown.contains(port) ? shown.value(port) : Mmc724Number(Mmc724Ports[port], tenant));
        if (!other.isEmpty() && Clashes(other, typed)) {
            why = GetLangText(TextNumberClashes).arg(port).arg(other);
            return false;
        }
    }
    return true;
}

} // namespace mmc720
