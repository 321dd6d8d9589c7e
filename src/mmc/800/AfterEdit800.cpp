// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/800/Mmc800Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace {

namespace values {

using namespace valuerules;

// The refusal message in Mmc801 spells this length out as the text (4), so a new value here has to
// be changed there as well.
constexpr int SystemPasscodeLength = 4;

// The system passcode: exactly four characters that the system stores and sends as they are, one
// byte each, so no blank and nothing outside the printable ASCII signs.
void Mmc801(AfterEditContext &c)
{
    // The passcode stands in row 1, the same row the sheet table names as passcodeRow; edits in
    // other rows are left alone.
    if (c.row != 1)
        return;
    grid::FlexGrid &g = Grid(c);
    const QString cellText = g.TextMatrix(c.row, c.col);
    // A longer text goes to LengthQuestion, and false ends the rule. A shorter one, the empty cell
    // included, is refused at once with a message.
    if (cellText.size() > SystemPasscodeLength) {
        if (!LengthQuestion(c, SystemPasscodeLength))
            return;
    } else if (cellText.size() < SystemPasscodeLength) {
        ui::MsgBox(GetLangText(2033) + QStringLiteral(" (4) ") + GetLangText(2034), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
        return;
    }
    // Read from the grid again, since the cell may no longer hold the longer text that cellText
    // was taken from.
    const QString code = g.TextMatrix(c.row, c.col);
    // The length counts once more, so a text that is still not four characters fails here. Codes
    // 33 to 126 pass: "12 4" has the right length but is refused for its blank (32).
    bool printable = code.size() == SystemPasscodeLength;
    for (const QChar ch : code)
        printable = printable && ch.unicode() > 32 && ch.unicode() < 127;
    if (!printable) {
        ui::MsgBox(GetLangText(2396), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
    }
}

// Column 1 may hold a text in one row only, with two exceptions: item text 0, which any number of
// rows can show, and the last row, which is not compared when it is edited. Columns 6 and 8 take
// numbers within a range.
void Mmc804(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    switch (c.col) {
    case 1:
        if (c.editedText == GetItemText(c.items, 0) || c.row >= g.Rows() - 1)
            return;
        if (RowHolding(c, 1, c.editedText, c.row) >= 0) {
            ui::MsgBox(GetLangText(2040), ui::vbCritical, GetLangText(2024));
            rules::RefuseEdit(c.sheet, c.row, c.col);
        }
        return;
    case 6: Range(c, 1, 99); return;
    // The upper limit follows what column 1 of the same row shows when column 8 is edited: 999 for
    // "Orvik", 3599 for any other text.
    case 8: Range(c, 0, runtime::Trim(g.TextMatrix(c.row, 1)) == QLatin1String("Orvik") ? 999 : 3599); return;
    default: return;
    }
}

// The last row takes 0 to 7, and the rows from 65 up to the one before it 0 to 9. Rows below 65
// and rows 74 and 75 have no range here because PickList in CellRules800.cpp gives them a list of
// item texts instead.
void Mmc805(AfterEditContext &c)
{
    const qint32 last = Grid(c).Rows() - 1;
    if (c.row == last)
        Range(c, 0, 7);
    else if (c.row >= 65 && c.row <= last - 1 && c.row != 74 && c.row != 75)
        Range(c, 0, 9);
}

// An edit in column 2 completes the row: columns 3 to 6 get a value where they are empty, and what
// the user has entered there stays. With "123" in column 1 and "5551234" in column 2, an empty
// column 4 becomes 3 and an empty column 5 becomes 7.
void Mmc824(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    const auto empty = [&](int col) { return runtime::Trim(g.TextMatrix(c.row, col)).isEmpty(); };
    switch (c.col) {
    case 2: {
        // Must come before the filling, because column 5 is derived from the length of the text
        // that column 2 finally holds.
        if (!LengthQuestion(c, 8))
            return;
        const QString none = GetItemText(c.items, 0);
        if (empty(3))
            g.SetTextMatrix(c.row, 3, none);
        if (empty(6))
            g.SetTextMatrix(c.row, 6, none);
        const QString first = runtime::Trim(g.TextMatrix(c.row, 1));
        // A row whose column 1 shows language text 10000 gets no length in column 4, as that
        // caption is not an entry to be counted.
        if (first != GetLangText(10000) && empty(4))
            g.SetTextMatrix(c.row, 4, QString::number(first.size()));
        if (empty(5))
            g.SetTextMatrix(c.row, 5, QString::number(g.TextMatrix(c.row, 2).size()));
        return;
    }
    case 4: Range(c, 0, 8); return;
    // The lower limit is the length of the row's column 2, so with "5551234" there the cell
    // accepts 7 to 20.
    case 5: Range(c, qint16(runtime::Trim(g.TextMatrix(c.row, 2)).size()), 20); return;
    default: return;
    }
}

// Keeps SELF in both cells of a pair or in neither. Choosing it in one cell writes it to the
// other; replacing it in one cell sets the other to 1. From SELF and SELF, choosing 3 in column 1
// leaves 3 and 1.
void Mmc826(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    // Column 1 is paired with column 2, and column 2 with column 1.
    const qint32 partner = c.col == 1 ? 2 : c.col - 1;
    const QString self = QStringLiteral("SELF");
    if (c.editedText == self) {
        g.SetTextMatrix(c.row, c.col, self);
        g.SetTextMatrix(c.row, partner, self);
    } else if (runtime::Trim(g.TextMatrix(c.row, partner)) == self) {
        g.SetTextMatrix(c.row, partner, QStringLiteral("1"));
    }
}

void Mmc829(AfterEditContext &c)
{
    if (c.row == 4)
        AddressRule(c);
}

void Mmc8201(AfterEditContext &c)
{
    // The answer of LengthQuestion is not needed here, since no step follows that depends on it,
    // unlike in the rules of 801 and 824.
    if (c.col == 1)
        LengthQuestion(c, 12);
    else if (c.col >= 2 && c.col <= 7)
        AddressRule(c);
}

void Mmc8202(AfterEditContext &c)
{
    if (c.col == 1)
        LengthQuestion(c, 12);
    else if (c.col == 2)
        AddressRule(c);
}

} // namespace values

namespace aftertable {

using namespace afterrules;

// The list may contain the edited column itself, which then simply gets its own text again.
void CopyInRow(AfterEditContext &c, std::initializer_list<int> cols)
{
    for (int col : cols)
        SetCell(c, c.row, col, c.editedText);
}

// Serves 807 and 8071 and keeps linked columns of rows 2 and 11 at one value. In row 2, columns 4
// and 5 mirror each other, 6 to 10 share one value, and 1, 2, 3 and 11 pass theirs on to 4 and 5
// without receiving any: a 5 typed in column 1 changes 4 and 5 but not 2, 3 or 11.
void Mmc807(AfterEditContext &c)
{
    if (c.row == 2) {
        if (c.col == 1 || c.col == 2 || c.col == 3 || c.col == 11)
            CopyInRow(c, {4, 5});
        else if (c.col == 4)
            CopyInRow(c, {5});
        else if (c.col == 5)
            CopyInRow(c, {4});
        else if (c.col >= 6 && c.col <= 10)
            CopyInRow(c, {6, 7, 8, 9, 10});
    } else if (c.row == 11) {
        // On 8071 an edit in any column of row 11 sets columns 11 to 14. On 807 only columns 4 and
        // 11 are linked, and only from version 300, the same condition under which EditableRule
        // opens column 4 of this row.
        if (c.mmc == 8071)
            CopyInRow(c, {11, 12, 13, 14});
        else if (ActiveVersion >= 300 && c.col == 4)
            CopyInRow(c, {11});
        else if (ActiveVersion >= 300 && c.col == 11)
            CopyInRow(c, {4});
    }
}

} // namespace aftertable

// Sheet 823 is in neither put-back list below, so its cleared cells are decided here: the cell is
// put back when its raw text is empty or only blanks.
void ClearedCell800(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 823: cell.PutBackIf(runtime::Trim(cell.raw).isEmpty()); return;
    default: return;
    }
}

} // namespace

void mmc800::RegisterAfterEditRules()
{
    // Sheet 804 puts back all columns but 6 and 8, the two that Mmc804 checks by range. The
    // numbers in valueRuleSheets are exactly the keys of valueRules, so a new value rule belongs
    // in both.
    RegisterGroupEditRules({.groups = {800, 810},
                            .putBackSheets = {802, 805, 807, 808, 809, 810, 811, 812, 816, 821, 822, 826, 8071},
                            .putBackCells = {{804, [](qint32, qint32 col) { return col != 6 && col != 8; }},
                                             {824, [](qint32, qint32 col) { return col == 3; }},
                                             {8202, [](qint32, qint32 col) { return col == 3; }}},
                            .clearedCells = ClearedCell800,
                            .valueRuleSheets = {801, 804, 805, 824, 826, 829, 8201, 8202},
                            .valueRules = {{801, values::Mmc801},
                                           {804, values::Mmc804},
                                           {805, values::Mmc805},
                                           {824, values::Mmc824},
                                           {826, values::Mmc826},
                                           {829, values::Mmc829},
                                           {8201, values::Mmc8201},
                                           {8202, values::Mmc8202}},
                            .afterTableRules = {{807, aftertable::Mmc807}, {8071, aftertable::Mmc807}}});
}
