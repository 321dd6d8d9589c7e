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
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(c.mmc);
    dao::Recordset rule = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM BeforeEdit WHERE ") + criteria, dao::Dynaset);
    std::optional<QStringList> texts;
    for (rule.FindFirst(criteria); !rule.NoMatch(); rule.FindNext(criteria)) {
        if (!rules::RowApplies(rule))
            continue;
        const int position = rules::RulePosition(rule, c.row, c.col);
        const int kind = rules::RuleKind(rule, position);
        if (kind == 0)
            continue;
        if (kind == rules::ItemRangeKind) {
            const QString param = runtime::Trim(rules::RuleParam(rule, position));
            const int low = int(runtime::Val(param.left(3)));
            const int high = int(runtime::Val(param.mid(3, 3)));
            texts = QStringList();
            for (int n = low; n <= high; ++n)
                if (const QString text = GetItemText(c.items, qint16(n)); !text.isEmpty())
                    texts->append(text);
        }
        break;
    }
    rule.Close();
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
