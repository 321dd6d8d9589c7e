/*
 * Helpers that after-edit rules call while one edited grid cell is being judged. They take the
 * cell or its edited text from the context, then let the value stand, rewrite the cell, or show a
 * message and refuse through rules::RefuseEdit. LengthQuestion and OnceInColumn return false only
 * after refusing, so a caller can stop there. OnceInColumn relies on RowHolding, whose search
 * moves the shared ChildRow.
 */
#include "sheet/rules/values/ValueRuleSupport.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <algorithm>

namespace valuerules {

grid::FlexGrid &Grid(AfterEditContext &c)
{
    return *c.sheet.grdForm;
}

bool LengthQuestion(AfterEditContext &c, int limit)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const QString cellText = g.TextMatrix(c.row, c.col);
    if (cellText.size() <= limit)
        return true;
    const QString question =
        GetLangText(2392) + QStringLiteral(" (%1) ").arg(limit) + GetLangText(2393) + QStringLiteral("\r\n") + GetLangText(2394);
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion) != ui::vbYes) {
        rules::RefuseEdit(c.sheet, c.row, c.col);
        return false;
    }
    // The cell is cut first and the edited text read back from it, so later rules see the
    // shortened value. With limit 4, "123 5" leaves "123 " in the cell and "123" as edited text.
    g.SetTextMatrix(c.row, c.col, cellText.left(limit));
    c.editedText = runtime::Trim(g.TextMatrix(c.row, c.col));
    return true;
}

void RepeatMessage()
{
    ui::MsgBox(GetLangText(2038), ui::vbCritical, GetLangText(2024));
}

void RepeatMessage(qint32 otherRowNumber)
{
    ui::MsgBox(GetLangText(2038) + GetLangText(2395) + QString::number(otherRowNumber), ui::vbCritical, GetLangText(2024));
}

qint32 RowHolding(AfterEditContext &c, qint32 col, const QString &text, qint32 skip, qint32 fromRow)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const qint32 first = fromRow < 0 ? g.FixedRows() : fromRow;
    // ChildRow outlives the call and stays at the row where the search stopped, so a caller
    // looping on ChildRow itself would lose its place.
    for (ChildRow = qint16(first); ChildRow < g.Rows(); ++ChildRow) {
        if (ChildRow == skip)
            continue;
        if (runtime::Trim(g.TextMatrix(ChildRow, col)) == text)
            return ChildRow;
    }
    return -1;
}

bool AllDigits(const QString &text)
{
    // Without this test an empty text would pass, as the loop would find nothing to reject.
    if (text.isEmpty())
        return false;
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

void AddressRule(AfterEditContext &c)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const auto refuse = [&c](const QString &text, const QString &title) {
        ui::MsgBox(text, ui::vbCritical, title);
        rules::RefuseEdit(c.sheet, c.row, c.col);
    };
    // Blanks around the address do not count: "192168001   " is refused, never read as 192.168.1.0.
    QString dotted;
    const rules::AddressFault fault = rules::ReadAddress(runtime::Trim(c.editedText), dotted);
    if (fault == rules::AddressFault::PartAbove255) {
        refuse(GetLangText(2025) + QStringLiteral(" 0 ") + GetLangText(2026) + QStringLiteral(" 255 ") + GetLangText(2027),
               GetLangText(2028));
        return;
    }
    if (fault != rules::AddressFault::None) {
        refuse(rules::AddressFaultText(fault), GetLangText(2024));
        return;
    }
    // The dotted form is written only while the edit still counts as accepted.
    if (CellEditAccepted == vbTrue)
        g.SetTextMatrix(c.row, c.col, dotted);
}

QString StationTypeText(AfterEditContext &c, const QString &station, std::span<const DeviceItem> items)
{
    dao::Recordset rs = OpenSheetRows(724);
    if (!rs.IsOpen())
        return QString(); // no type to show
    // tenantIndex counts from 0, so index 0 searches tenant1_no.
    rs.FindFirst(QStringLiteral("tenant") + QString::number(c.tenantIndex + 1) + QStringLiteral("_no = ") +
                 dao::SqlString(station));
    if (rs.NoMatch()) {
        rs.Close();
        return QString();
    }
    const QVariant deviceValue = rs.Value(QStringLiteral("device"));
    rs.Close();
    // A Null device becomes -1, which no entry of StationDeviceItems has, so it ends at item 1
    // below. Device 102 gives item 2.
    const int device = dao::IsNull(deviceValue) ? -1 : deviceValue.toInt();
    const auto named = std::find_if(items.begin(), items.end(), [device](const DeviceItem &d) { return d.device == device; });
    return GetItemText(c.items, named != items.end() ? named->item : qint16(1));
}

double EditedWhole(AfterEditContext &c)
{
    return rules::WholeValue(c.editedText);
}

bool OnceInColumn(AfterEditContext &c, qint32 fromRow)
{
    const QString text = runtime::Trim(Grid(c).TextMatrix(c.row, c.col));
    // Blank cells may repeat. The edited row is skipped, since its own text would otherwise count
    // as the repeat.
    if (text.isEmpty() || RowHolding(c, c.col, text, c.row, fromRow) < 0)
        return true;
    RepeatMessage();
    rules::RefuseEdit(c.sheet, c.row, c.col);
    return false;
}

void Range(AfterEditContext &c, qint16 low, qint32 high)
{
    CheckCellRangeOf(c.sheet, low, high, rules::WholeValue(c.editedText), c.row, c.col);
}

} // namespace valuerules
