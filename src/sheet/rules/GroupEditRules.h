#pragma once
// What a group registers with the editing rules for its sheets, in one call from its Register
// procedure (mmc/<group>/AfterEdit<group>.cpp), for each group number of its tables:
//
//     RegisterGroupEditRules({.groups = {700, 710},
//                             .putBackSheets = {701, 704},
//                             .putBackCells = {{7141, [](qint32, qint32 col) { return col == 5; }}},
//                             .clearedCells = ClearedCell700,
//                             .valueRuleSheets = {708, 714},
//                             .valueRuleCells = {{702, [](qint32, qint32 col) { return col == 1; }}},
//                             .valueRules = {{708, Mmc708}, {714, Mmc714}},
//                             .afterTableRules = {{707, Mmc707}}});
//
// The procedures switch over the group's own MMC numbers; the rules are by MMC number. The sheets of
// putBackSheets put every emptied cell back, those of putBackCells the cells named; the cells of
// valueRuleSheets all take their MMC's value rule, those of valueRuleCells the cells named. The
// procedures beside them serve the group's other sheets. A member left out registers
// nothing: the sheets then do what a sheet without a rule of its own does.
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/PortRules.h"

#include <QList>

#include <functional>
#include <utility>

using ValueJudge = decltype(AfterEditRuleTables::valueJudges)::mapped_type;
// Whether cell (row, col) of a sheet is one that a rule names.
using SheetCells = std::function<bool(qint32 row, qint32 col)>;

struct GroupEditRules {
    // The group numbers of its tables.
    QList<qint16> groups;
    // The sheets whose emptied cells are put back, the cells of a sheet that are, and what emptying a
    // cell of the other sheets does (ClearedCellRules()).
    QList<qint16> putBackSheets = {};
    QList<std::pair<qint16, SheetCells>> putBackCells = {};
    ClearedCellRule clearedCells = {};
    // The sheets whose every cell takes the MMC's value rule, the cells of a sheet that do (its other
    // cells take no rule at all), and which cells of the other sheets do (ValueStages()).
    QList<qint16> valueRuleSheets = {};
    QList<std::pair<qint16, SheetCells>> valueRuleCells = {};
    ValueStageRule valueStages = {};
    // The checks of a cell of rule kind 7 (PortCellChecks()).
    PortCellCheck portChecks = {};
    // By MMC: AfterEditRuleTables::valueRules, afterTableRules and valueJudges.
    QList<std::pair<qint16, ValueRule>> valueRules = {};
    QList<std::pair<qint16, ValueRule>> afterTableRules = {};
    // The cells of a sheet that take its rule after the table where the rule table has no rule for
    // them (AfterEditRuleTables::afterTableCells).
    QList<std::pair<qint16, SheetCells>> afterTableCells = {};
    QList<std::pair<qint16, ValueJudge>> valueJudges = {};
};
void RegisterGroupEditRules(const GroupEditRules &rules);
