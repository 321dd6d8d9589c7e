/*
 * Handles an edited cell of sheet 607 by its column: a range check, a destination entry, or
 * blanking the cells that depend on it.
 */
#include "mmc/600/Mmc600Group.h"

#include "mmc/common/Destinations.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/after/AfterSupport.h"

namespace {

// A station of 607 is a group port or one of any other kind.
constexpr valuerules::DeviceItem StationTypes607[] = {{102, 2}};

} // namespace

void mmc600::DestinationCells607(AfterEditContext &c)
{
    using namespace destinations;
    if (RangeByColumn(
            c, {{{2, 3}, 1, 64}, {{4, 9}, 0, 99}, {{5}, 0, 9}, {{8, 10, 22}, 0, 250}, {{15, 18}, 0, 23}, {{16, 19}, 0, 59}}))
        return;
    if (c.col == 7) {
        DestinationEntry(c, 6, {.stationTypes = StationTypes607});
    } else if (c.col == 14 || c.col == 17) {
        // EditableRule judges both following cells by this one's text, so their old content goes
        // when it changes.
        afterrules::SetCell(c, c.row, c.col + 1, QString());
        afterrules::SetCell(c, c.row, c.col + 2, QString());
    }
}
