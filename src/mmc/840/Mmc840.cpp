// MMC 840: the network settings of the IP ports, one row per port of the tenant (SetPortRows), sorted
// by station number after loading.
//
// Table 840, one record per port (fields by position):
//   0 port_no; 1-4 IP address; 5-10 MAC address; 11 text (16); 12 text (8); 13, 14, 15 codes shown
//   as item text + 0, + 10, + 20; from database version 2.06: 16, 17 codes (+ 30 both); 18 eight flags
//   (bit 7 first); 19-20 and 21-22 two numbers, high byte first; 23-24 the software version of the
//   device, high byte first (Null or 255 in either: "Disconnect").
//
// Columns: 0 port, 1 station, 2 IP, 3 MAC, 4, 5 texts, 6-8 codes, 9-14 from 2.06 as above.
#include "mmc/840/Mmc840Group.h"
#include "mmc/840/CellSteps.h"

#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SheetGroups.h"

namespace mmc840 {

SheetMap Cells840()
{
    SheetMap map{840,
                 {RunCell(2, 1, Kind::Address), RunCell(3, 5, Kind::Hardware), fieldcells::TextCell(4, 11, 16),
                  fieldcells::TextCell(5, 12, 8), Listed(840, CodedCell(6, 13, 0, 0, 0)),
                  Listed(840, CodedCell(7, 14, 10, 10, 0)), Listed(840, CodedCell(8, 15, 20, 21, 1))}};
    Cell flags;
    flags.at = 11;
    flags.field = 18;
    flags.kind = Kind::Bits;
    flags.size = 8;
    flags.notSet = NotSet::Never;
    flags.fresh = Fill::Text(QStringLiteral("00000000"));
    Cell first = RunCell(12, 19, Kind::Word), second = RunCell(13, 21, Kind::Word);
    first.fresh = Fill::Text(QStringLiteral("6000"));
    second.fresh = Fill::Text(QStringLiteral("9000"));
    // The device's version; "Disconnect" (stored 255 in both bytes) while there is none.
    Cell version = RunCell(14, 23, Kind::WordVersion, 2);
    version.notSet = NotSet::NoNumber;
    version.shown = Fill::Text(QStringLiteral("Disconnect"));
    version.empty = Fill::Value(255);
    version.fresh = Fill::Text(QString());
    for (Cell cell :
         {Listed(840, CodedCell(9, 16, 30, 31, 1)), Listed(840, CodedCell(10, 17, 30, 32, 1)), flags, first, second, version}) {
        cell.fromVersion = 206;
        map.cells << cell;
    }
    return map;
}

void Load840(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    LoadMappedPortRows(mmc, index1, items, Cells840);
}

void Save840(dao::Recordset &items)
{
    SaveMappedPortRows(840, items, Cells840);
}

} // namespace mmc840
