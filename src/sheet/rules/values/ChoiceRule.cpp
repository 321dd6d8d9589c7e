#include "sheet/rules/values/ChoiceRule.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QStringList>

#include <optional>

namespace {

// The item texts the pick list of the cell offers (its BeforeEdit position of kind 2); nothing when
// the cell has no such list.
std::optional<QStringList> PickListTexts(AfterEditContext &c)
{
    const auto range = rules::ItemRangeOf(rules::ListRulesOf(c.mmc),
                                          [&](const rules::ListRule &row) { return (row.byColumn ? c.col : c.row) + 1; });
    if (!range)
        return std::nullopt;
    QStringList texts;
    for (int n = range->first; n <= range->second; ++n)
        if (const QString text = GetItemText(c.items, qint16(n)); !text.isEmpty())
            texts.append(text);
    return texts;
}

// A coded cell keeps only a text of its pick list.
void ChoiceRule(AfterEditContext &c)
{
    const std::optional<QStringList> choices = PickListTexts(c);
    if (!choices || choices->contains(c.editedText))
        return;
    ui::MsgBox(GetLangText(2012), ui::vbCritical, GetLangText(2024));
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

} // namespace

void RegisterChoiceRule(std::initializer_list<qint16> mmcs)
{
    AfterEditRuleTables &tables = AfterEditRuleProcedures();
    for (qint16 mmc : mmcs)
        tables.cellChecks[mmc].insert(QStringLiteral("choice"), ChoiceRule);
}
