// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/840/Mmc840Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

namespace {

namespace values {

using namespace valuerules;

// Serves both 848 and 8480, which the registration below points here, so a change reaches both
// sheets.
void Mmc848(AfterEditContext &c)
{
    if (c.col == 2)
        AddressRule(c);
}

} // namespace values

namespace aftertable {

using namespace afterrules;

void Mmc840(AfterEditContext &c)
{
    if (c.col == 2)
        AddressCell(c);
}

void Mmc846(AfterEditContext &c)
{
    if (c.col == 8)
        AddressCell(c);
}

// The address rows of MMC 841 (before database version 2.06), 8450 and 8451.
void AddressRows841(AfterEditContext &c)
{
    // Versions are compared as whole numbers, 206 for 2.06: at 205 an edit in row 11 still goes to
    // the address rule, at 206 it no longer does. The column is not tested, so the rule holds
    // across the row.
    if (c.row == 11 && ActiveVersion < 206)
        AddressCell(c);
}

void AddressRows8450(AfterEditContext &c)
{
    // Both bounds are included, so rows 5, 6 and 7 take the rule and rows 4 and 8 are left alone.
    if (c.row >= 5 && c.row <= 7)
        AddressCell(c);
}

void AddressRows8451(AfterEditContext &c)
{
    if (c.row >= 1 && c.row <= 3)
        AddressCell(c);
}

} // namespace aftertable

} // namespace

void mmc840::RegisterAfterEditRules()
{
    // Rules are looked up by sheet number. For 848 and 8480 column 2 is named twice, in
    // valueRuleCells and inside Mmc848, so moving that column means changing both places.
    RegisterGroupEditRules({.groups = {840},
                            .putBackCells = {{840, [](qint32, qint32 col) { return col == 6 || col == 7; }},
                                             {841,
                                              [](qint32 row, qint32) {
                                                  // Only the row decides here; 841 is laid out by
                                                  // rows, while the entry for 840 above tests only the
                                                  // column.
                                                  return In(row, {12, 36, 37, 39}) || Between(row, 18, 20);
                                              }}},
                            .valueRuleCells = {{848, [](qint32, qint32 col) { return col == 2; }},
                                               {8480, [](qint32, qint32 col) { return col == 2; }}},
                            .valueRules = {{848, values::Mmc848}, {8480, values::Mmc848}},
                            .afterTableRules = {{840, aftertable::Mmc840},
                                                {846, aftertable::Mmc846},
                                                {841, aftertable::AddressRows841},
                                                {8450, aftertable::AddressRows8450},
                                                {8451, aftertable::AddressRows8451}}});
}
