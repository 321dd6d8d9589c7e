/*
 * Keeps the numbers of MMC 7141 unique and moves them up into empty rows while the sheet is
 * edited, and supplies the choices that list kind 714 has besides its stations.
 */
#include "mmc/700/Mmc700Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/window/SheetWindow.h"

void mmc700::NumberList7141(AfterEditContext &c)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    if (c.col == 1) {
        if (const int r = afterrules::OtherRowWithSame(c, 1); r >= 0) {
            afterrules::Refuse(c, afterrules::ClashMessage(c, r));
            return;
        }
        // The number moves to the first empty row above: typed in row 5 while row 3 is empty, it
        // ends in row 3 and row 5 is blank.
        for (int r = g.FixedRows(); r < c.row; ++r) {
            if (afterrules::Cell(c, r, 1).isEmpty()) {
                afterrules::SetCell(c, r, 1, afterrules::Cell(c, c.row, 1));
                afterrules::SetCell(c, c.row, 1, QString());
                return;
            }
        }
    } else if (c.col == 6) {
        // The upper limit is the length of the number in column 1, so a number of 4 digits allows
        // 0 to 4.
        afterrules::Range(c, 0, g.TextMatrix(c.row, 1).size(), afterrules::WholeOf(c.editedText));
    }
}

QList<std::pair<qint16, ListKindRule>> mmc700::ListKinds700()
{
    // 714's stations, the model's extra port and B; B or D typed stand as capitals.
    return {{714, {.extras = [](CellChoices &c) -> std::optional<bool> {
                 // A typed D is accepted here although it is not among the entries added below.
                 const QString upper = c.Typed().toUpper();
                 if (upper == QLatin1String("B") || upper == QLatin1String("D")) {
                     c.Sheet().grdForm->SetTextMatrix(c.Row(), c.Col(), upper);
                     return true;
                 }
                 if (c.ExtraPort() >= 0 && c.OfferPort(c.ExtraPort()))
                     return true;
                 c.Entries() << QStringLiteral("B");
                 return false;
             }}}};
}
