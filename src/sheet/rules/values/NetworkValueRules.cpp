// Value rules of the system and network sheets: MMC 801, 804, 805, 824, 826, 829, 834, 836, 838,
// 8201, 8202, 8301 and 8311, the address cells among them included.
#include "sheet/rules/values/EntryRules.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

using namespace valuerules;

namespace {

// Serves as both the upper and the lower limit, since the length must match exactly.
constexpr int SystemPasscodeLength = 4;

// Checks the edited text against low to high, both taken as bounds for the value from
// rules::WholeValue.
void Range(AfterEditContext &c, qint16 low, qint32 high)
{
    CheckCellRangeOf(c.sheet, low, high, rules::WholeValue(c.editedText), c.row, c.col);
}

// The system passcode: exactly four characters that the system stores and sends as they are, one
// byte each, so no blank and nothing outside the printable ASCII signs.
void Mmc801(AfterEditContext &c)
{
    if (c.row != 1)
        return;
    grid::FlexGrid &g = Grid(c);
    const QString cellText = g.TextMatrix(c.row, c.col);
    // A text that is too long can be saved by cutting it, so the user is asked; one that is too
    // short, the empty one included, is refused at once.
    if (cellText.size() > SystemPasscodeLength) {
        if (!LengthQuestion(c, SystemPasscodeLength))
            return;
    } else if (cellText.size() < SystemPasscodeLength) {
        ui::MsgBox(GetLangText(2033) + QStringLiteral(" (4) ") + GetLangText(2034), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
        return;
    }
    // Read again, because the length question may have cut the cell since cellText was taken.
    const QString code = g.TextMatrix(c.row, c.col);
    bool printable = code.size() == SystemPasscodeLength;
    // Codes 33 to 126 pass. "12 4" has the right length but fails, since a blank is 32.
    for (const QChar ch : code)
        printable = printable && ch.unicode() > 32 && ch.unicode() < 127;
    if (!printable) {
        ui::MsgBox(GetLangText(2396), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
    }
}

void Mmc804(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    switch (c.col) {
    case 1:
        // Item text 0 may stand in several rows, and the last row is left out of the repeat check
        // when it is edited.
        if (c.editedText == GetItemText(c.items, 0) || c.row >= g.Rows() - 1)
            return;
        if (RowHolding(c, 1, c.editedText, c.row) >= 0) {
            ui::MsgBox(GetLangText(2040), ui::vbCritical, GetLangText(2024));
            rules::RefuseEdit(c.sheet, c.row, c.col);
        }
        return;
    case 6: Range(c, 1, 99); return;
    // The upper bound depends on column 1 of the same row: one particular text there lowers it
    // from 3599 to 999.
    case 8: Range(c, 0, runtime::Trim(g.TextMatrix(c.row, 1)) == QLatin1String("Orvik") ? 999 : 3599); return;
    default: return;
    }
}

// The last row is found from the grid's size and tested first, so its range of 0 to 7 takes
// precedence. Rows from 65 up to the one before it take 0 to 9, except 74 and 75; other rows are
// not checked here.
void Mmc805(AfterEditContext &c)
{
    const qint32 last = Grid(c).Rows() - 1;
    if (c.row == last)
        Range(c, 0, 7);
    else if (c.row >= 65 && c.row <= last - 1 && c.row != 74 && c.row != 75)
        Range(c, 0, 9);
}

void Mmc824(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    const auto empty = [&](int col) { return runtime::Trim(g.TextMatrix(c.row, col)).isEmpty(); };
    switch (c.col) {
    case 2: {
        if (!LengthQuestion(c, 8))
            return;
        // Defaults go only into blank cells, so settings the user already made survive a later
        // change of column 2.
        const QString none = GetItemText(c.items, 0);
        if (empty(3))
            g.SetTextMatrix(c.row, 3, none);
        if (empty(6))
            g.SetTextMatrix(c.row, 6, none);
        const QString first = runtime::Trim(g.TextMatrix(c.row, 1));
        // The default is the length of column 1, unless that cell holds language text 10000: "20"
        // gives 2.
        if (first != GetLangText(10000) && empty(4))
            g.SetTextMatrix(c.row, 4, QString::number(first.size()));
        // Column 2 is read from the grid, so a cut by the length question counts: ten characters
        // cut to eight give 8.
        if (empty(5))
            g.SetTextMatrix(c.row, 5, QString::number(g.TextMatrix(c.row, 2).size()));
        return;
    }
    case 4: Range(c, 0, 8); return;
    // The lower bound is the length of the trimmed text in column 2: with "20123" there, 5 to 20
    // is allowed.
    case 5: Range(c, qint16(runtime::Trim(g.TextMatrix(c.row, 2)).size()), 20); return;
    default: return;
    }
}

// Keeps SELF in both cells of the pair in columns 1 and 2 or in neither. Typing SELF in one sets
// the other too; replacing SELF in one turns the other's SELF into "1".
void Mmc826(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    const qint32 partner = c.col == 1 ? 2 : c.col - 1;
    const QString self = QStringLiteral("SELF");
    if (c.editedText == self) {
        g.SetTextMatrix(c.row, c.col, self);
        g.SetTextMatrix(c.row, partner, self);
    } else if (runtime::Trim(g.TextMatrix(c.row, partner)) == self) {
        g.SetTextMatrix(c.row, partner, QStringLiteral("1"));
    }
}

// A number that must lie in low..high, taken as typed (not rounded); the message names the bounds
// as given.
void PlainRange(AfterEditContext &c, double low, double high, const QString &lowText, const QString &highText)
{
    // Both bounds belong to the range, and fractions count: with an upper bound of 250, a typed
    // 250.4 is refused and not rounded down to fit.
    const double value = runtime::Val(c.editedText);
    if (value >= low && value <= high)
        return;
    ui::MsgBox(GetLangText(2025) + lowText + GetLangText(2026) + highText + GetLangText(2027), ui::vbCritical, GetLangText(2028));
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

// Each row of this sheet is a different setting, so the row alone picks the check: text lengths,
// an address, unrounded ranges or a selection list. Rows not named here are accepted as typed.
void Mmc834(AfterEditContext &c)
{
    if (c.row == 3)
        LengthQuestion(c, 4);
    else if (c.row == 10)
        LengthQuestion(c, 16);
    else if (c.row == 11)
        AddressRule(c);
    else if (c.row >= 12 && c.row <= 15)
        PlainRange(c, 0, 32766, QStringLiteral(" 0 "), QStringLiteral(" 32766 "));
    else if (c.row == 18)
        PlainRange(c, 1, 250, QStringLiteral(" (1) "), QStringLiteral(" 250 "));
    else if (c.row == 22)
        ShowCellSelection(c.sheet, 745, c.editedText, c.row, c.col);
}

// Rows 4 and 9 hold addresses, while the rows between them are limited by length: 16 characters
// for rows 5 to 7, 3 for row 8.
void Mmc836(AfterEditContext &c)
{
    if (c.row == 4 || c.row == 9)
        AddressRule(c);
    else if (c.row >= 5 && c.row <= 7)
        LengthQuestion(c, 16);
    else if (c.row == 8)
        LengthQuestion(c, 3);
}

void Mmc829(AfterEditContext &c)
{
    if (c.row == 4)
        AddressRule(c);
}
void Mmc838(AfterEditContext &c)
{
    if (c.col == 1)
        AddressRule(c);
}

// Column 1 is a text of up to 12 characters, and columns 2 to 7 are each checked as an address of
// their own.
void Mmc8201(AfterEditContext &c)
{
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

void Mmc8301(AfterEditContext &c)
{
    // Row 4 is the one exception; an edit in any other row goes through the address check.
    if (c.row != 4)
        AddressRule(c);
}

// The address columns are not adjacent: column 5 between them is a number from 0 to 60, so the
// columns are listed one by one.
void Mmc8311(AfterEditContext &c)
{
    if (c.col == 2 || c.col == 3 || c.col == 4 || c.col == 9)
        AddressRule(c);
    else if (c.col == 5)
        Range(c, 0, 60);
}

} // namespace

// Stores each rule under its MMC number. A sheet whose layout changes needs its rule changed too,
// since the rules address rows and columns by fixed numbers.
void RegisterNetworkRules(QHash<qint16, ValueRule> &rules)
{
    rules.insert(801, Mmc801);
    rules.insert(804, Mmc804);
    rules.insert(805, Mmc805);
    rules.insert(824, Mmc824);
    rules.insert(826, Mmc826);
    rules.insert(829, Mmc829);
    rules.insert(834, Mmc834);
    rules.insert(836, Mmc836);
    rules.insert(838, Mmc838);
    rules.insert(8201, Mmc8201);
    rules.insert(8202, Mmc8202);
    rules.insert(8301, Mmc8301);
    rules.insert(8311, Mmc8311);
}
