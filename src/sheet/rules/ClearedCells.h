#pragma once
// The cleared-cell rules: what emptying a cell (or setting it to language text 10000) does, by MMC.
// A cell that is put back gets OldCellText again silently and the edit counts as refused
// (CellEditAccepted 0), so putting a cell back never marks the sheet modified. Language text 10000
// picked from a cell's own list of item texts, where that list holds it, is the entry's value and
// is never put back.
//
// Each group registers the rule of its sheets (ClearedCellRules().Register(group, rule)), a procedure
// that switches over its own MMC numbers; a sheet whose group registered none, or whose rule leaves
// the cell alone, keeps the emptied cell as it is.
#include "sheet/dispatch/GroupHooks.h"

#include <QString>

#include <functional>

struct AfterEditContext;
namespace grid {
class FlexGrid;
}

// A cell the user emptied, as a group's cleared-cell rule sees it, and what such a rule does to it.
class ClearedCell {
public:
    ClearedCell(AfterEditContext &context, const QString &rawText);

    AfterEditContext &context;
    const qint16 mmc; // the rule MMC (AfterEditContext::mmc)
    const qint32 row; // the emptied cell
    const qint32 col;
    const QString raw; // the cell's text as the grid holds it after the edit (untrimmed)

    grid::FlexGrid &Grid() const;
    qint32 Cols() const;
    // The trimmed text of column `col` of the edited row.
    QString Text(int col) const;
    // Empties column `col` (each column from `from` to `to` that the grid has) of the edited row.
    void Empty(int col);
    void EmptyRange(int from, int to);
    // The clearing is refused: the old text back, silently; the sheet is not marked modified. A text
    // the cell's own list offers ("None" of 414, 704 and 834 rows 19 and 20) is no clearing but that
    // entry's value: it stands.
    void PutBack();
    // PutBack when `putBack` holds.
    void PutBackIf(bool putBack);
    // Column `entry` of the row holds an entry, column `value` its value: an emptied entry empties its
    // value, and an emptied value is put back while its entry stands.
    void EntryAndValue(int entry, int value);
};

using ClearedCellRule = std::function<void(ClearedCell &cell)>;
// The cleared-cell rules the groups registered.
inline constexpr auto ClearedCellRules = GroupHooks<ClearedCellRule>::Of<struct ClearedCellRulesTag>;

// rawText: the cell's text as the grid holds it after the edit (untrimmed).
void RunClearedCellRules(AfterEditContext &context, const QString &rawText);
