#pragma once
// The after-edit rules of a changed cell: AfterEditCell tells a cleared cell from a value, runs the
// cleared-cell rules or hands the value to the rules of the sheet's MMC; MMCs without rules of their
// own are tested by the AfterEdit rule table. CheckCellRange is the one range check of all rules.
//
// A refusal always restores OldCellText into the edited cell (never into another current cell of
// the grid) and sets CellEditAccepted to 0, so the sheet is not marked modified. A refused value
// reaches no later rule: the rules after the rule table run only while the value still stands.
//
// The value rules of particular MMCs, the rules after the rule table and the port checks of rule
// kind 7 are procedures that their MMC groups register in the tables below; an MMC without a
// registered procedure passes that step.
#include "platform/dao/Dao.h"
#include "sheet/dispatch/GroupHooks.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <functional>

class frmChild;

// What one AfterEditCell call prepared for its rules; lives for the call.
struct AfterEditContext {
    frmChild &sheet;
    qint16 mmc = 0; // the rule MMC (8450 / 8451 on the MMC 845 sheet)
    qint32 row = 0; // the edited cell
    qint32 col = 0;
    qint16 tenantIndex = 0;  // cboTenant's index, 0 with no selection
    qint16 groupIndex = 0;   // cboGroup's index, 0 with no selection
    dao::Recordset items;    // the MMC's item texts of the current language
    dao::Recordset portInfo; // port_info rows of the system kind (closed for a model without one)
    QString editedText;      // the trimmed new text; a cut of the length question replaces it
    // The bounds of a range rule (kind 2) of the rule table, for the rules after the table.
    bool hasRange = false;
    qint16 rangeMin = 0;
    qint32 rangeMax = 0;
};

using ValueRule = std::function<void(AfterEditContext &context)>;
// Kind 7 of the rule table: the port checks with the rule's parameter and the item code of the text.
using PortCheckRule = std::function<void(AfterEditContext &context, const QString &param, qint16 code)>;

struct AfterEditRuleTables {
    // The value rules of the MMCs that the dispatch names (101, 222, 411, 426, 501, 601, 603, ...,
    // 999), called for the cells the dispatch gives them.
    QHash<qint16, ValueRule> valueRules;
    // The rules that follow the rule table for the same cell, by MMC.
    QHash<qint16, ValueRule> afterTableRules;
    // The cells of an MMC that take its rule after the table although the rule table has no rule for
    // them (the other cells without one take none), by MMC.
    QHash<qint16, std::function<bool(qint32 row, qint32 col)>> afterTableCells;
    // The checks an MMC group makes of its own cells before the value stage dispatches (a coded cell
    // keeps a text of its pick list, a station cell names a station of the tenant), by MMC and then by
    // name: registering a check again replaces it, and none replaces the value or after-table rule of
    // the MMC, so the order in which the groups and the rule tables register changes nothing. A
    // refusal ends the call.
    QHash<qint16, QMap<QString, ValueRule>> cellChecks;
    // The port checks of rule kind 7 (one procedure for all MMCs).
    PortCheckRule portChecks;
    // The checks of a value rule that change nothing, for a value about to be saved (the rule itself
    // may ask or change other cells), by MMC: true when the value stands, else the reason.
    QHash<qint16, std::function<bool(frmChild &sheet, qint32 row, qint32 col, const QString &value, QString &why)>> valueJudges;
};
// The registered procedures (empty until the MMC groups register theirs).
AfterEditRuleTables &AfterEditRuleProcedures();

// Where the typed value of a cell goes: the value rule of its MMC (valueRules; an MMC without one
// passes), no rule at all, or the AfterEdit rule table.
enum class ValueStage { ValueRule, NoRule, RuleTable };
// Which cells of its sheets a group hands to the value rules of their MMCs, a procedure that switches
// over the group's own MMC numbers (ValueStages().Register(group, ...)); the sheets of a group that
// registered none take the rule table.
using ValueStageRule = std::function<ValueStage(qint16 mmc, qint32 row, qint32 col)>;
inline constexpr auto ValueStages = GroupHooks<ValueStageRule>::Of<struct ValueStagesTag>;

// The after-edit rules of cell (row, col) of the sheet's grdForm. The caller sets CellEditAccepted to
// -1 first and reads it afterwards.
void AfterEditCell(frmChild &sheet, qint16 mmc, qint32 row, qint32 col);

// Nothing when minimum <= value <= maximum. Otherwise the range message (text 2025, the minimum,
// 2026, the maximum, 2027; critical icon, title 2028), OldCellText back into cell (row, col) and
// CellEditAccepted = 0. A row or column below 0 names no cell.
void CheckCellRange(frmChild &sheet, qint16 minimum, qint32 maximum, qint32 value, qint32 row, qint32 col);
// The same for a value that may lie outside 32 bits (a long number typed into a cell): such a value
// is refused with the range message instead of overflowing.
void CheckCellRangeOf(frmChild &sheet, qint16 minimum, qint32 maximum, double value, qint32 row, qint32 col);

// The checks of AfterEditCell that change nothing, for a value about to be saved: a text an item list
// lacks, and the rule table's range (kind 2) and lengths (kinds 3, 5 and 6; a value too long is
// refused, never cut). No message, no cell touched. The value rules of particular MMCs are not run
// here, only their registered judges (valueJudges); their savers judge the rest of what they store.
// True when the value stands; otherwise the reason.
bool JudgeCellValueRules(frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &value, QString &why);

// True when the dispatch hands cell (row, col) of the MMC to a value rule (ValueStages); false when the
// cell goes on to the rule table or, with *noRuleAtAll set, to no rule.
bool DispatchesToValueRule(qint16 mmc, qint32 row, qint32 col, bool *noRuleAtAll = nullptr);
