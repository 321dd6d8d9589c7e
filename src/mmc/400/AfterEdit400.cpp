// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/400/Mmc400Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace {

// MMC 411, column 2: the choice decides the text of column 3 of the row, by the country.
void Mmc411Rule(AfterEditContext &c)
{
    const QString &text = c.editedText;
    const auto item = [&c](qint16 n) { return GetItemText(c.items, n); };
    const bool secondOrThird = text == item(2) || text == item(3);
    QString third;
    if (text == item(4))
        third.clear();
    else if (CountryCode == 0 || CountryCode == 1)
        third = secondOrThird ? item(10) : QString();
    else if (text == item(0))
        third = item(10);
    else if (secondOrThird)
        third = item(20);
    c.sheet.grdForm->SetTextMatrix(c.row, 3, third);
}

} // namespace

void mmc400::RegisterAfterEditRules()
{
    RegisterGroupEditRules({.groups = {400, 410},
                            .putBackSheets = {400, 401, 402, 403, 407, 410, 411, 412, 413, 414, 415, 417, 418, 419},
                            .putBackCells = {{416, [](qint32, qint32 col) { return col == 2; }}},
                            .valueRuleCells = {{411, [](qint32, qint32 col) { return col == 2; }}},
                            .valueRules = {{411, Mmc411Rule}}});
}
