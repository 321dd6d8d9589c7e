// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/730/Mmc730Group.h"

#include "mmc/common/PairedPorts.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/rules/CellSelection.h"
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

// Once LengthQuestion, called with 10, lets an edit of column 1 through, columns 2 to 9 of that
// row are all set to the item text of code 0. If it returns false, they stay as they are.
void Mmc760(AfterEditContext &c)
{
    if (c.col != 1 || !LengthQuestion(c, 10))
        return;
    const QString none = GetItemText(c.items, 0);
    for (int col = 2; col <= 9 && col < Grid(c).Cols(); ++col)
        Grid(c).SetTextMatrix(c.row, col, none);
}

} // namespace values

namespace aftertable {

using namespace afterrules;

// A rate is stored in hundredths and shown with two decimals. It is typed as digits in hundredths
// (5 -> 0.05, 75 -> 0.75, 1250 -> 12.50) or as the cell shows it, with a point and at most two
// decimals (12.5 -> 12.50); at most 327.66. Anything else is refused, never cut or rounded.
void Mmc761(AfterEditContext &c)
{
    // Where the country is 13 rates are whole numbers, so the text is left as typed.
    if (c.col != 2 || CountryCode == 13)
        return;
    const QString t = c.editedText;
    const int point = t.indexOf(QLatin1Char('.'));
    // Without a point there is no whole part and all the digits count as hundredths: "1250" leaves
    // whole empty and cents "1250".
    const QString whole = point < 0 ? QString() : t.left(point);
    const QString cents = point < 0 ? t : t.mid(point + 1);
    // At least one digit is needed, so an empty text or a lone "." is refused. A second point ends
    // up in cents and fails the digit test below.
    bool rate = !(whole + cents).isEmpty() && cents.size() <= (point < 0 ? 5 : 2);
    for (const QChar ch : whole + cents)
        rate = rate && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    // Padding with "00" makes one decimal count as tenths: "12.5" gives 12 * 100 + 50 = 1250. An
    // empty part counts as 0, so ".5" gives 50 and "12." gives 1200.
    const qint64 hundredths = !rate       ? 0
                              : point < 0 ? cents.toLongLong()
                                          : whole.toLongLong() * 100 + (cents + QStringLiteral("00")).left(2).toLongLong();
    // The length limit on the whole part matters because toLongLong returns 0 on overflow, which
    // would pass the upper limit.
    if (!rate || whole.size() > 5 || hundredths > 32766) {
        Refuse(c, GetLangText(2398));
        return;
    }
    // The remainder is padded to two digits: 5 becomes "0.05", not "0.5".
    const QString shown = QString::number(hundredths / 100) + QLatin1Char('.') +
                          QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    SetCell(c, c.row, c.col, shown);
    // Keeps the edit context in step with the text just put in the cell.
    c.editedText = shown;
}

// The port checks of rule kind 7 of the group's sheets.
bool PortCells740(AfterEditContext &c, const QString &, qint16)
{
    // Returns true for each sheet, also where no cell selection is shown.
    switch (c.mmc) {
    case 743:
        if (c.col == 2)
            ShowCellSelection(c.sheet, 7431, c.editedText, c.row, c.col);
        else if (c.col == 3)
            ShowCellSelection(c.sheet, 7432, c.editedText, c.row, c.col);
        return true;
    default: return true;
    }
}

} // namespace aftertable

// Clears the cells that depend on a cleared one, so that no kind or destination outlives the entry
// it belonged to, and puts back cells that may not be left empty.
void ClearedCell730(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 730:
        if (cell.col == 1)
            cell.Empty(2);
        return;
    case 732:
        if (cell.col == 1 || cell.col == 2)
            cell.EmptyRange(2, 3);
        return;
    case 733:
        // Each of these kind columns has its destination directly to its right: clearing 13
        // empties 13 and 14.
        if (In(cell.col, {10, 13, 16, 19}))
            cell.EmptyRange(cell.col, cell.col + 1);
        else if (cell.col == 22)
            cell.PutBack();
        return;
    case 760:
        if (cell.col == 1)
            cell.EmptyRange(2, 9);
        else if (Between(cell.col, 2, 9))
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc730::RegisterAfterEditRules()
{
    RegisterGroupEditRules(
        {.groups = {730, 740, 750},
         .putBackSheets = {731, 737, 740, 741, 744, 746, 749, 751, 752, 753, 756, 757},
         .putBackCells = {{743, [](qint32, qint32 col) { return col == 4; }}, {761, [](qint32, qint32 col) { return col == 1; }}},
         .clearedCells = ClearedCell730,
         .valueRuleSheets = {732, 733, 760},
         .portChecks = WithPairedPortCopy(aftertable::PortCells740),
         .valueRules = {{732, DestinationCells732}, {733, DestinationCells733}, {760, values::Mmc760}},
         .afterTableRules = {{761, aftertable::Mmc761}}});
}
