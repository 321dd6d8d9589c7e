#pragma once
// What the rules after the rule table share: trimmed cells, refusals with a message, range checks of
// typed numbers of any size, the clash message, the cut question and the network address cell.
#include "sheet/rules/AfterEditRules.h"

#include <QString>
#include <QStringList>

namespace grid {
class FlexGrid;
}

namespace afterrules {

// The edited sheet's grdForm.
grid::FlexGrid &Grid(AfterEditContext &c);
// The trimmed text of cell (row, col) of the sheet's grdForm.
QString Cell(const AfterEditContext &c, qint32 row, qint32 col);
void SetCell(AfterEditContext &c, qint32 row, qint32 col, const QString &text);
bool Accepted();

// The message (critical icon, title text 2024 unless given), then the edited cell gets OldCellText
// back and CellEditAccepted becomes 0.
void Refuse(AfterEditContext &c, const QString &message);
void Refuse(AfterEditContext &c, const QString &message, const QString &title);

// The numeric value of a text rounded to a whole number; kept as a double so that a long number
// reaches the range check instead of overflowing.
double WholeOf(const QString &text);
// CheckCellRange of the edited cell for any value; true while the value stands.
bool Range(AfterEditContext &c, qint32 minimum, qint32 maximum, double value);

// Text 2038, text 2395 and the number in column 0 of `row`.
QString ClashMessage(const AfterEditContext &c, qint32 row);
// The first row other than the edited one whose trimmed cell in `col` equals the edited row's; -1.
int OtherRowWithSame(AfterEditContext &c, qint32 col);

// The question whether to keep the first `limit` characters of the edited cell (text 2392, " (n) ",
// 2393, a line break, 2394). Yes cuts the cell; No refuses the edit.
void AskCut(AfterEditContext &c, int limit);

// The address cell: twelve digits typed without dots, three a part, shown as the dotted address.
// Fewer than 12 characters, a dot, a character that is not a digit, or a part above 255 refuse it.
void AddressCell(AfterEditContext &c);

} // namespace afterrules
