/*
 * Turns a group's declared sheets and cells into one cleared-cell rule and one value-stage rule,
 * registers both under each group number, and then fills the tables that go by MMC. The built
 * rules hold their own copies of the lists, because they are called after the argument is gone.
 */
#include "sheet/rules/GroupEditRules.h"

namespace {

// The cells a rule names of the MMC's sheet, or nothing when the rule names none of it.
const SheetCells *CellsOf(const QList<std::pair<qint16, SheetCells>> &rules, qint16 mmc)
{
    // The first pair for an MMC wins. The pointer leads into the list, so it lasts only as long as
    // that list.
    for (const auto &[sheet, cells] : rules)
        if (sheet == mmc)
            return &cells;
    return nullptr;
}

} // namespace

void RegisterGroupEditRules(const GroupEditRules &rules)
{
    ClearedCellRule cleared = rules.clearedCells;
    // Without either list the group's own procedure is registered unwrapped, or nothing if that is
    // empty too.
    if (!rules.putBackSheets.isEmpty() || !rules.putBackCells.isEmpty())
        cleared = [sheets = rules.putBackSheets, cells = rules.putBackCells, other = rules.clearedCells](ClearedCell &cell) {
            // The order matters: a sheet in `cells` never reaches `other`, even for a cell its
            // predicate turns down, which then stays emptied.
            if (sheets.contains(cell.mmc))
                cell.PutBack();
            else if (const SheetCells *named = CellsOf(cells, cell.mmc))
                cell.PutBackIf((*named)(cell.row, cell.col));
            else if (other)
                other(cell);
        };
    ValueStageRule stages = rules.valueStages;
    if (!rules.valueRuleSheets.isEmpty() || !rules.valueRuleCells.isEmpty())
        stages = [sheets = rules.valueRuleSheets, cells = rules.valueRuleCells, other = rules.valueStages](qint16 mmc, qint32 row,
                                                                                                           qint32 col) {
            if (sheets.contains(mmc))
                return ValueStage::ValueRule;
            // If sheet 702 names column 1, an edit in column 2 gives NoRule, not RuleTable.
            if (const SheetCells *named = CellsOf(cells, mmc))
                return (*named)(row, col) ? ValueStage::ValueRule : ValueStage::NoRule;
            return other ? other(mmc, row, col) : ValueStage::RuleTable;
        };
    for (const qint16 group : rules.groups) {
        if (cleared)
            ClearedCellRules().Register(group, cleared);
        if (stages)
            ValueStages().Register(group, stages);
        if (rules.portChecks)
            PortCellChecks().Register(group, rules.portChecks);
    }
    AfterEditRuleTables &tables = AfterEditRuleProcedures();
    for (const auto &[mmc, rule] : rules.valueRules)
        tables.valueRules.insert(mmc, rule);
    for (const auto &[mmc, rule] : rules.afterTableRules)
        tables.afterTableRules.insert(mmc, rule);
    for (const auto &[mmc, cells] : rules.afterTableCells)
        tables.afterTableCells.insert(mmc, cells);
    for (const auto &[mmc, judge] : rules.valueJudges)
        tables.valueJudges.insert(mmc, judge);
}
