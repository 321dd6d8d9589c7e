// Value rules of the trunk and group sheets: MMC 222, 426, 601, 603, 606, 608, 609, 611, 612, 614
// and 615.
#include "sheet/rules/values/EntryRules.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>

using namespace valuerules;

namespace {

double EditedWhole(AfterEditContext &c)
{
    return rules::WholeValue(c.editedText);
}

void Mmc222(AfterEditContext &c)
{
    if (c.col != 2)
        return;
    LoadContext reading; // the tables of the file the rule could not read, by name
    dao::Recordset ports = OpenSheetRows(724);
    dao::Recordset trunks = OpenSheetRows(QStringLiteral("SELECT * FROM 221 WHERE type = 5 "));
    if (!ports.IsOpen() || !trunks.IsOpen()) {
        // The stations cannot be checked: the user learns which table, and the cell keeps its old text.
        ui::MsgBox(TablesNotReadText(reading.UnreadTables()), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
        return;
    }
    if (trunks.EOF()) {
        ui::MsgBox(GetLangText(2023), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
        ports.Close();
        trunks.Close();
        return;
    }
    const int field = int(runtime::Val(c.sheet.cboTenant->currentText())) + 1;
    QStringList stations;
    for (trunks.MoveFirst(); !trunks.EOF(); trunks.MoveNext()) {
        ports.FindFirst(QStringLiteral("port_no =") + dao::SqlNumber(trunks.Value(0)));
        if (ports.NoMatch() || field < 2 || field > 3)
            continue; // a trunk port without a number offers nothing
        const QVariant number = ports.Value(field);
        if (!dao::IsNull(number))
            stations << number.toString();
    }
    ports.Close();
    trunks.Close();
    if (stations.contains(c.editedText))
        return;
    QPointer<frmCellSelection> popup = new frmCellSelection(MainForm ? MainForm.data() : &c.sheet);
    popup->lstCellItem->addItems(stations);
    CellSelectionResult.clear();
    popup->exec();
    if (!CellSelectionResult.isEmpty())
        Grid(c).SetTextMatrix(c.row, c.col, CellSelectionResult);
    else
        rules::RefuseEdit(c.sheet, c.row, c.col);
    delete popup.data();
}

void Mmc426(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    if (c.col == 4) {
        LengthQuestion(c, 10);
    } else if (c.col == 5) {
        LengthQuestion(c, 20);
    } else if (c.col >= 7 && c.col <= 17 && c.col % 2 == 1) {
        ShowCellSelection(c.sheet, 4260, c.editedText, c.row, c.col);
        const QString station = runtime::Trim(g.TextMatrix(c.row, c.col));
        if (station.isEmpty() || CellEditAccepted != vbTrue)
            return;
        const QString type = StationTypeText(c, station);
        if (!type.isEmpty())
            g.SetTextMatrix(c.row, c.col - 1, type);
    }
}

// A value that stands once among rows fromRow.. of its column: 2038 and the refusal at a repeat.
bool OnceInColumn(AfterEditContext &c, qint32 fromRow)
{
    const QString text = runtime::Trim(Grid(c).TextMatrix(c.row, c.col));
    if (text.isEmpty() || RowHolding(c, c.col, text, c.row, fromRow) < 0)
        return true;
    RepeatMessage();
    rules::RefuseEdit(c.sheet, c.row, c.col);
    return false;
}

void Mmc601(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    if (c.row == 3) {
        const QString text = runtime::Trim(g.TextMatrix(c.row, c.col));
        if (text == GetItemText(c.items, 3) || text == GetItemText(c.items, 4))
            g.SetTextMatrix(4, c.col, GetItemText(c.items, 10));
        return;
    }
    const qint16 type = GetItemCode(c.items, runtime::Trim(g.TextMatrix(3, c.col)));
    const qint16 kind = qint16((QStringLiteral("601") + QString::number(type)).toInt());
    ShowCellSelection(c.sheet, kind, c.editedText, c.row, c.col);
    if (CellEditAccepted != vbTrue)
        return;
    OnceInColumn(c, 32);
}

void Mmc603(AfterEditContext &c)
{
    if (c.row <= Grid(c).FixedRows())
        return;
    ShowCellSelection(c.sheet, 603, c.editedText, c.row, c.col);
    if (CellEditAccepted == vbTrue)
        OnceInColumn(c, 3);
}

qint32 SumOfOtherRows(AfterEditContext &c, int col)
{
    grid::FlexGrid &g = Grid(c);
    double sum = 0;
    for (ChildRow = qint16(g.FixedRows()); ChildRow < g.Rows(); ++ChildRow)
        if (ChildRow != c.row)
            sum += runtime::Val(g.TextMatrix(ChildRow, col));
    return qint32(qBound(-2147483648.0, sum, 2147483647.0));
}

void Mmc606(AfterEditContext &c)
{
    const double value = EditedWhole(c);
    CheckCellRangeOf(c.sheet, 0, 5, value, c.row, c.col);
    if (CellEditAccepted != vbTrue)
        return;
    const qint32 sum = SumOfOtherRows(c, 3) + qint32(runtime::Val(c.sheet.cboGroup->currentText()));
    const quint8 m = SystemModel;
    qint32 limit = 50;
    if ((m >= 1 && m <= 4) || (m >= 9 && m <= 16) || (m >= 30 && m <= 33))
        limit = 150;
    else if ((m >= 5 && m <= 8) || (m >= 34 && m <= 37))
        limit = 250;
    else if (m == 17 || m == 18)
        limit = 30;
    CheckCellRangeOf(c.sheet, 0, limit - sum, value, c.row, c.col);
}

void Mmc608(AfterEditContext &c)
{
    const double value = EditedWhole(c);
    CheckCellRangeOf(c.sheet, 0, 50, value, c.row, c.col);
    if (CellEditAccepted != vbTrue)
        return;
    if (qint32(value) % 10 != 0) {
        ui::MsgBox(GetLangText(2039), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
        return;
    }
    const qint32 sum = SumOfOtherRows(c, 2);
    const quint8 m = SystemModel;
    qint32 limit = 300;
    if ((m >= 1 && m <= 4) || (m >= 9 && m <= 16))
        limit = 1000;
    else if (m >= 5 && m <= 8)
        limit = 1500;
    else if (m >= 30 && m <= 37)
        limit = 2000;
    else if (m == 17 || m == 18)
        limit = 100;
    CheckCellRangeOf(c.sheet, 0, limit - sum, value, c.row, c.col);
}

// At most 100 rows hold item text 1 in column 2. Only an edit that gives its row that value counts
// against the limit; any other edit (one that removes it included) stands.
void Mmc611(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    const QString limited = GetItemText(c.items, 1);
    if (c.col != 2 || runtime::Trim(g.TextMatrix(c.row, 2)) != limited)
        return;
    qint32 count = 0;
    for (ChildRow = qint16(g.FixedRows()); ChildRow < g.Rows(); ++ChildRow)
        if (ChildRow != c.row && runtime::Trim(g.TextMatrix(ChildRow, 2)) == limited)
            ++count;
    if (count < 100)
        return;
    ui::MsgBox(QStringLiteral("You can assign max 100 about the [ ") + limited + QStringLiteral(" ]"));
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

void Mmc614(AfterEditContext &c)
{
    const double value = EditedWhole(c);
    if (ActiveVersion < 133)
        CheckCellRangeOf(c.sheet, 1, 400, value, c.row, c.col);
    else if (c.groupIndex == 0)
        CheckCellRangeOf(c.sheet, 1, 300, value, c.row, c.col);
    else
        CheckCellRangeOf(c.sheet, 301, 500, value, c.row, c.col);
}

void Mmc615(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    ShowCellSelection(c.sheet, (c.col == 7 || c.col == 8) ? 6150 : 615, c.editedText, c.row, c.col);
    if (CellEditAccepted != vbTrue || !OnceInColumn(c, 2) || c.row < 3)
        return;
    for (ChildRow = 2; ChildRow < c.row; ++ChildRow) {
        if (runtime::Trim(g.TextMatrix(ChildRow, c.col)).isEmpty()) {
            g.SetTextMatrix(ChildRow, c.col, runtime::Trim(g.TextMatrix(c.row, c.col)));
            g.SetTextMatrix(c.row, c.col, QString());
            return;
        }
    }
}

} // namespace

void RegisterGroupRules(QHash<qint16, ValueRule> &rules)
{
    rules.insert(222, Mmc222);
    rules.insert(426, Mmc426);
    rules.insert(601, Mmc601);
    rules.insert(603, Mmc603);
    rules.insert(606, Mmc606);
    rules.insert(608, Mmc608);
    rules.insert(609, Mmc608);
    rules.insert(611, Mmc611);
    rules.insert(612, Mmc611);
    rules.insert(614, Mmc614);
    rules.insert(615, Mmc615);
}
