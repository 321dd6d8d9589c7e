#include "mmc/730/Mmc730Group.h"

#include "mmc/common/Destinations.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/after/AfterSupport.h"
#include "shell/common/Globals.h"

namespace {

// The type of a station: a station set, a group port, or a line of one of the kinds 111 to 114.
constexpr valuerules::DeviceItem StationTypes730[] = {{100, 10}, {101, 9}, {102, 2}, {111, 11}, {112, 12}, {113, 12}, {114, 12}};

// The letters B, C and D of 732 stand for themselves.
const destinations::DestinationKind Destination732 = {.letters = QStringLiteral("BCD"), .stationTypes = StationTypes730};
const destinations::DestinationKind Destination733 = {.stationTypes = StationTypes730};

} // namespace

void mmc730::DestinationCells732(AfterEditContext &c)
{
    using namespace destinations;
    if (c.col == 3) {
        DestinationEntry(c, 2, Destination732);
    } else if (c.col == 1) {
        // The code is cut to its four characters first: the cut code is the one that must be unique.
        afterrules::AskCut(c, 4);
        if (CellEditAccepted == vbFalse)
            return;
        if (const int r = afterrules::OtherRowWithSame(c, 1); r >= 0)
            afterrules::Refuse(c, afterrules::ClashMessage(c, r));
    }
}

void mmc730::DestinationCells733(AfterEditContext &c)
{
    using namespace destinations;
    if (RangeByColumn(c, {{{1}, 1, 12}, {{2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 18, 23, 25}, 1, 64}, {{21, 24}, 0, 99}}))
        return;
    if (c.col == 10 || c.col == 13 || c.col == 16 || c.col == 19) {
        if (afterrules::Cell(c, c.row, c.col) != OldCellText)
            afterrules::SetCell(c, c.row, c.col + 1, QString());
    } else if (c.col == 11 || c.col == 14 || c.col == 17 || c.col == 20) {
        DestinationEntry(c, c.col - 1, Destination733);
    }
}

QList<std::pair<qint16, ListKindRule>> mmc730::DestinationKinds730()
{
    // The stations of the kind, then the paging entries (on 732 after its letters).
    return {{732, {.extras = [](CellChoices &c) -> std::optional<bool> {
                 c.Entries() << QStringLiteral("B") << QStringLiteral("C") << QStringLiteral("D")
                             << destinations::PagingEntries();
                 return false;
             }}},
            {733, {.extras = [](CellChoices &c) -> std::optional<bool> {
                 c.Entries() << destinations::PagingEntries();
                 return false;
             }}}};
}
