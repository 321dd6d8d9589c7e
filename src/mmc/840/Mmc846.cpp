// MMC 846: further network settings of the ports, one row per port of the tenant (SetPortRows), in
// the order SetPortRows made.
//
// Table 846, one record per port (fields by position):
//   0 port_no; 1, 2, 5 two-state settings (0, Null or 255: the first item text of the column, any
//   other value the second); 3, 4 numbers shown one higher (255: none); 6 a number (255: none);
//   7-10 IP address; 11-16 MAC address; 17, 18, 19 texts of up to 16 characters; 20-23 a 32-bit
//   number, high byte first; 24 a state: 0 or 1 the item texts 20 and 21, anything else not set
//   (language text 10000).
#include "mmc/840/Mmc840Group.h"
#include "mmc/840/CellSteps.h"

#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/LangText.h"

namespace mmc840 {

SheetMap Cells846()
{
    // A count shows one higher than it is stored; a number or count of 255 shows nothing.
    Cell hops = fieldcells::NumberCell(4, 3, NotSet::NoNumber, Fill::None(), Fill::Value(255), 0, 254);
    hops.kind = Kind::Counted;
    Cell retries = hops;
    retries.at = 5;
    retries.field = 4;
    Cell state = Listed(846, ChoiceCell(14, 24, 20, NotSet::OutsideSpan, Fill::Text(GetLangText(10000)), 255));
    state.span = 2;
    return SheetMap{846,
                    {Listed(846, ChoiceCell(2, 1, 0, NotSet::NoNumber, Fill::ItemOf(0), 0)),
                     Listed(846, ChoiceCell(3, 2, 10, NotSet::NoNumber, Fill::ItemOf(10), 0)), hops, retries,
                     Listed(846, ChoiceCell(6, 5, 0, NotSet::NoNumber, Fill::ItemOf(0), 0)),
                     fieldcells::NumberCell(7, 6, NotSet::NoNumber, Fill::None(), Fill::Value(255), 0, 254),
                     RunCell(8, 7, Kind::Address), RunCell(9, 11, Kind::Hardware), fieldcells::TextCell(10, 17, 16),
                     fieldcells::TextCell(11, 18, 16), fieldcells::TextCell(12, 19, 16), RunCell(13, 20, Kind::Long), state}};
}

void Load846(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    LoadMappedPortRows(mmc, index1, items, Cells846);
}

void Save846(dao::Recordset &items)
{
    SaveMappedPortRows(846, items, Cells846);
}

} // namespace mmc840
