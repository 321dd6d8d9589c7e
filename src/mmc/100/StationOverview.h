#pragma once
// The station overviews of MMC 108 and of the MMC 1081 window (views 1081 and 1082): read-only
// sheets with one grid row per record of a station table (108 or 1081) whose port has a station
// number. They are never saved. The steps they share are here; Mmc108.cpp holds them.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace overview {

// The device catalogue of the reference data ("SELECT * FROM device_define" of SheetInfoDb).
dao::Recordset OpenDeviceCatalogue();

// The station number of a port: tenant1_no trimmed, else tenant2_no trimmed; "" when the port is
// not set (Null or 32767), has neither number, or has no row in the numbering table at all.
QString StationNumber(dao::Recordset &numbering, const QVariant &port);

// One grid row per record of `stations` whose port (field 0) has a station number, in table order
// and without gaps, from FixedRows on: fill(row, stationNumber) writes the row with the recordset
// on the record. Rows ends at the last row written (FixedRows for an empty or unreadable table).
void LoadStationRows(grid::FlexGrid &grid, dao::Recordset &stations, dao::Recordset &numbering,
                     const std::function<void(int row, const QString &station)> &fill);

// The words of the two music-source columns: a source that is not set, and the tone (2000).
struct MusicTexts {
    QString none;
    QString tone;
};

// Columns 0 to 26 of a station record (fields 0 to 26): number, device, card position, tenant,
// name, classes of service, pickup group, paired station, music sources, LCR class, language,
// speed-dial, caller-ID and log blocks, internal paging. The name is the one the station's MMC 104
// record holds (`names`, PortTexts(104)), so the overview shows a name given since the record was
// fetched; a station without a 104 record shows the record's own field 6.
void FillStationColumns(grid::FlexGrid &grid, int row, const QString &station, dao::Recordset &record, dao::Recordset &numbering,
                        dao::Recordset &devices, dao::Recordset &items, const MusicTexts &music,
                        const QHash<int, QVariant> &names);

// Membership cells of a group bit: item text 11 (member) or 10 (not a member), read once per load.
struct MemberTexts {
    explicit MemberTexts(dao::Recordset &items);
    const QString &Of(bool member) const { return member ? yes : no; }
    QString no;
    QString yes;
};

// The station groups a station belongs to, eight a byte from this field on, most significant bit
// first: fields 27 to 32 and bits 7 and 6 of 33 in table 108, fields 27 to 36 in table 1081.
constexpr int GroupMaskFirst = 27;

// A bit-mask byte as read: Null counts as 0.
int MaskByte(const QVariant &value);

} // namespace overview
