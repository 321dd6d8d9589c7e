#pragma once
// The cleared-cell rules: what emptying a cell (or setting it to language text 10000) does, by MMC.
// A cell that is put back gets OldCellText again silently and the edit counts as refused
// (CellEditAccepted 0), so putting a cell back never marks the sheet modified. Language text 10000
// picked from a cell's own list of item texts, where that list holds it, is the entry's value and
// is never put back.
#include <QString>

struct AfterEditContext;

// rawText: the cell's text as the grid holds it after the edit (untrimmed).
void ClearedCellRules(AfterEditContext &context, const QString &rawText);
