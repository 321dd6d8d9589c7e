// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/830/Mmc830Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace {

namespace values {

using namespace valuerules;

// A number that must lie in low..high, taken as typed (not rounded); the message names the bounds
// as given.
void PlainRange(AfterEditContext &c, double low, double high, const QString &lowText, const QString &highText)
{
    // Both bounds are allowed, and the comparison keeps the fraction: for 1 to 250, 249.5 passes
    // and 250.5 is refused.
    const double value = runtime::Val(c.editedText);
    if (value >= low && value <= high)
        return;
    // The bound texts are joined to the language texts without separators, so callers pass them
    // with blanks on both sides. They are independent of low and high: a new bound has to be
    // changed in the number and in its text.
    ui::MsgBox(GetLangText(2025) + lowText + GetLangText(2026) + highText + GetLangText(2027), ui::vbCritical, GetLangText(2028));
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

// The row alone picks the rule, whatever the column, and a row not named here passes this function
// unchecked. Rows 12 to 15 accept up to 32766, one below the largest signed 16-bit number.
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

// The branches cover rows 4 to 9 without a gap. The put-back rows registered below for 836 (2, 3
// and 10 to 13) lie outside them, so no cell comes under both.
void Mmc836(AfterEditContext &c)
{
    if (c.row == 4 || c.row == 9)
        AddressRule(c);
    else if (c.row >= 5 && c.row <= 7)
        LengthQuestion(c, 16);
    else if (c.row == 8)
        LengthQuestion(c, 3);
}

// Here the column decides and the row does not matter; an edit outside column 1 passes.
void Mmc838(AfterEditContext &c)
{
    if (c.col == 1)
        AddressRule(c);
}

// Row 4, the one exception, is the row that the registration lists among the put-back cells of
// this sheet.
void Mmc8301(AfterEditContext &c)
{
    if (c.row != 4)
        AddressRule(c);
}

// The column picks the rule. Columns 7 and 8 have no branch because the registration lists them as
// put-back cells instead.
void Mmc8311(AfterEditContext &c)
{
    if (c.col == 2 || c.col == 3 || c.col == 4 || c.col == 9)
        AddressRule(c);
    else if (c.col == 5)
        Range(c, 0, 60);
}

} // namespace values

namespace aftertable {

using namespace afterrules;

// 65535 is the largest 16-bit port, and the lower bound leaves out the well-known ports 0 to 1023.
// Sheets 837, 8341 and 8370 share this rule, so a change here reaches all three.
void NetworkPort(AfterEditContext &c)
{
    Range(c, 1024, 65535, WholeOf(c.editedText));
}

void Mmc837(AfterEditContext &c)
{
    if (c.row == 7 || c.row == 8 || c.row == 17 || c.row == 18)
        NetworkPort(c);
    else if (c.row >= 12 && c.row <= 15) // the SIP timers, 16 bits each (a range of the table stops at 9999)
        Range(c, 0, 65535, WholeOf(c.editedText));
    else if (c.row == 23 || c.row == 24)
        AddressCell(c);
}

void Mmc8341(AfterEditContext &c)
{
    if (c.row == 15 || c.row == 16)
        NetworkPort(c);
}

void Mmc8361(AfterEditContext &c)
{
    if ((c.row == 5 || c.row == 7) && Grid(c).TextMatrix(c.row, c.col).size() >= 12)
        AddressCell(c);
}

// The port rows are those of Mmc837, but only rows 13 and 14 take the 16-bit range, where 837 uses
// rows 12 to 15. A row moved on one sheet therefore has to be checked separately on the other.
void Mmc8370(AfterEditContext &c)
{
    if (c.row == 7 || c.row == 8 || c.row == 17 || c.row == 18)
        NetworkPort(c);
    else if (c.row == 13 || c.row == 14) // the timers T1 and T2 of 837, 16 bits each
        Range(c, 0, 65535, WholeOf(c.editedText));
}

// The address rows of MMC 8372.
void AddressRows8372(AfterEditContext &c)
{
    if (c.row == 3 || c.row == 4 || c.row == 7)
        AddressCell(c);
}

} // namespace aftertable

} // namespace

void mmc830::RegisterAfterEditRules()
{
    // The rule tables are keyed by sheet number. A sheet with a value rule stands in both
    // valueRuleSheets and valueRules, which name the same five sheets. The designated initializers
    // must keep the order in which the struct declares its members.
    RegisterGroupEditRules(
        {.groups = {830},
         .putBackSheets = {830},
         .putBackCells = {{831, [](qint32, qint32 col) { return col == 17; }},
                          {8301, [](qint32 row, qint32) { return row == 4; }},
                          {8311, [](qint32, qint32 col) { return col == 7 || col == 8; }},
                          // an emptied name is the entry's none, stored as Null
                          {8321, [](qint32, qint32 col) { return col == 9; }},
                          {834,
                           [](qint32 row, qint32) {
                               // Rows 3 and 10 to 15 are left to Mmc834 above. Row 18 appears in
                               // both places: it is put back here and has the range 1 to 250
                               // there.
                               return In(row, {1, 2}) || Between(row, 4, 9) || Between(row, 16, 20);
                           }},
                          {8341, [](qint32 row, qint32) { return Between(row, 2, 7) || row == 9 || Between(row, 11, 14); }},
                          {835, [](qint32 row, qint32) { return Between(row, 1, 5) || row == 10; }},
                          {8351,
                           [](qint32 row, qint32) {
                               // Not the same rows as 835 after the first five: row 9 is included
                               // here and row 10 is not, while 835 has it the other way round.
                               return Between(row, 1, 5) || In(row, {9, 16, 17, 19});
                           }},
                          {836, [](qint32 row, qint32) { return row == 2 || row == 3 || Between(row, 10, 13); }},
                          {8361, [](qint32 row, qint32) { return Between(row, 1, 4) || Between(row, 11, 14) || row == 16; }},
                          {839, [](qint32, qint32 col) { return col == 4 || col == 5; }}},
         .valueRuleSheets = {834, 836, 838, 8301, 8311},
         .valueRules = {{834, values::Mmc834},
                        {836, values::Mmc836},
                        {838, values::Mmc838},
                        {8301, values::Mmc8301},
                        {8311, values::Mmc8311}},
         .afterTableRules = {{837, aftertable::Mmc837},
                             {8341, aftertable::Mmc8341},
                             {8361, aftertable::Mmc8361},
                             {8370, aftertable::Mmc8370},
                             {8372, aftertable::AddressRows8372}}});
}
