// The value rule of MMC 222 as the value stage had it (the trunk group registers its own rule for 222,
// mmc/210/Mmc222Rule.cpp, which the program runs in its place).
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

} // namespace

void RegisterGroupRules(QHash<qint16, ValueRule> &rules)
{
    rules.insert(222, Mmc222);
}
