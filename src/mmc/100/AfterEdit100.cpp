// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/100/Mmc100Group.h"

#include "mmc/common/PairedPorts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/GroupEditRules.h"
#include "shell/common/Globals.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ChoiceRule.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <algorithm>

namespace {

namespace values {

// MMC 101 (station passcodes): a passcode must have 4 characters. A shorter one is refused with the
// too-short message; a longer one is cut to 4 after asking, or refused.
constexpr int PasscodeLength = 4;

void Mmc101(AfterEditContext &c)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const QString limit = QStringLiteral(" (%1) ").arg(PasscodeLength);
    if (c.editedText.size() < PasscodeLength) {
        ui::MsgBox(GetLangText(2033) + limit + GetLangText(2034), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
    } else if (c.editedText.size() > PasscodeLength) {
        const QString question = GetLangText(2392) + limit + GetLangText(2393) + QStringLiteral("\r\n") + GetLangText(2394);
        if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            c.editedText = c.editedText.left(PasscodeLength);
            g.SetTextMatrix(c.row, c.col, c.editedText);
        } else {
            rules::RefuseEdit(c.sheet, c.row, c.col);
        }
    }
}

} // namespace values

namespace portchecks {

using namespace afterrules;

// MMC 102 columns 9, 11, 13 and 15: a text longer than the rule's parameter is cut or refused.
void LengthQuestion(AfterEditContext &c, const QString &param)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const QString text = g.TextMatrix(c.row, c.col);
    const double limit = runtime::Val(param);
    if (text.size() <= limit)
        return;
    const QString question = GetLangText(2392) + QLatin1Char(' ') + param + QLatin1Char(' ') + GetLangText(2393) +
                             QStringLiteral("\r\n") + GetLangText(2394);
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
        g.SetTextMatrix(c.row, c.col, text.left(int(std::max(0.0, limit))));
        c.editedText = g.TextMatrix(c.row, c.col);
    } else {
        rules::RefuseEdit(c.sheet, c.row, c.col);
    }
}

// The checks of MMC 102; false when a refusal ends the port checks before the copy.
bool Mmc102(AfterEditContext &c, const QString &param, qint16 code)
{
    if (c.col == 2 && code == 4 && (Cell(c, c.row, 4).isEmpty() || Cell(c, c.row, 5).isEmpty())) {
        Refuse(c, GetLangText(2035));
        return false;
    }
    if (c.col >= 3 && c.col <= 7 && Cell(c, c.row, 1) == c.editedText) {
        Refuse(c, GetLangText(2036));
        return false;
    }
    if (c.col >= 3 && c.col <= 7)
        ShowCellSelection(c.sheet, 10, c.editedText, c.row, c.col);
    else if (c.col == 8 || c.col == 10 || c.col == 12 || c.col == 14)
        ShowCellSelection(c.sheet, 1020, c.editedText, c.row, c.col);
    else if (c.col == 9 || c.col == 11 || c.col == 13 || c.col == 15)
        LengthQuestion(c, param);
    return true;
}

// The port checks of rule kind 7 of the group's sheets.
bool PortCells100(AfterEditContext &c, const QString &param, qint16 code)
{
    switch (c.mmc) {
    case 100:
        if (c.editedText.isEmpty())
            rules::RefuseEdit(c.sheet, c.row, c.col);
        return true;
    case 102: return Mmc102(c, param, code);
    default: return true;
    }
}

} // namespace portchecks

void ClearedCell100(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 102:
    case 1021:
        if ((cell.col == 4 || cell.col == 5) && GetItemCode(cell.context.items, cell.Text(2)) == 4)
            cell.Grid().SetTextMatrix(cell.row, 2, GetItemText(cell.context.items, 0));
        else if (cell.col == 2)
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc100::RegisterAfterEditRules()
{
    RegisterGroupEditRules({.groups = {100},
                            .putBackSheets = {100, 103, 109, 1031},
                            .clearedCells = ClearedCell100,
                            .valueRuleSheets = {101},
                            .portChecks = WithPairedPortCopy(portchecks::PortCells100),
                            .valueRules = {{101, values::Mmc101}}});
    RegisterChoiceRule({100, 103, 109});
}
