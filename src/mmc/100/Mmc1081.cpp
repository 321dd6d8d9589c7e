// The MMC 1081 window: two read-only views of table 1081, chosen in its group selector.
//
// "Station" (MMC 1081): columns 0 to 26 as on the MMC 108 sheet (fields 0 to 26 of the record), the
// music sources reading "None" and "Tone"; the layout does not change by model.
//
// "STN Group" (MMC 1082): column 0 the station number, columns 1 to 80 the membership in station
// groups 0 to 79, read from fields 27 to 36, eight groups a byte, most significant bit first:
// column 1 + 8k + (7 - b) shows bit b of field 27 + k. Row 0 numbers the groups. On models 30 to 33
// only groups 0 to 39 exist (the other columns are hidden). The rows keep the table's order.
//
// Neither view writes the table: they have no saver, and no cell can be edited.
#include "mmc/100/Mmc100Group.h"
#include "mmc/100/StationOverview.h"

#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"

#include <initializer_list>

namespace {

constexpr int GroupMaskCount = 10;
constexpr int LastVisibleGroupCol = 40; // models 30 to 33: groups 0 to 39 in columns 1 to 40

void CloseAll(std::initializer_list<dao::Recordset *> recordsets)
{
    for (dao::Recordset *rs : recordsets)
        if (rs->IsOpen())
            LoadStep([&] { rs->Close(); });
}

} // namespace

namespace mmc100 {

void Load1081(qint16, qint16, dao::Recordset &items)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset stations = OpenSheetRows(1081);
    dao::Recordset devices = overview::OpenDeviceCatalogue();
    dao::Recordset numbering = OpenSheetRows(724);

    const overview::MusicTexts music{QStringLiteral("None"), QStringLiteral("Tone")};
    const QHash<int, QVariant> names = portsheet::PortTexts(104);
    overview::LoadStationRows(*grid, stations, numbering, [&](int row, const QString &station) {
        overview::FillStationColumns(*grid, row, station, stations, numbering, devices, items, music, names);
    });
    CloseAll({&stations, &numbering, &devices});
}

void Load1082(qint16, qint16, dao::Recordset &items)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset stations = OpenSheetRows(1081);
    dao::Recordset numbering = OpenSheetRows(724);

    // Group numbers over the columns; an empty table keeps them too.
    for (int col = grid->FixedCols(); col < grid->Cols(); ++col) {
        LoadStep([&] { grid->SetTextMatrix(0, col, QString::number(col - 1)); });
    }

    const overview::MemberTexts member(items);
    overview::LoadStationRows(*grid, stations, numbering, [&](int row, const QString &station) {
        LoadStep([&] { grid->SetTextMatrix(row, 0, station); });
        int col = 1;
        for (int field = overview::GroupMaskFirst; field < overview::GroupMaskFirst + GroupMaskCount; ++field) {
            int mask = 0;
            LoadStep([&] { mask = overview::MaskByte(stations.Value(field)); });
            for (int bit = 7; bit >= 0; --bit, ++col) {
                if (col >= grid->Cols())
                    continue; // the layout has no column for this group
                const bool set = (mask >> bit) & 1;
                LoadStep([&] { grid->SetTextMatrix(row, col, member.Of(set)); });
            }
        }
    });

    if (SystemModel >= 30 && SystemModel <= 33)
        for (int c = LastVisibleGroupCol + 1; c < grid->Cols(); ++c)
            LoadStep([&] { grid->SetColWidth(c, 0); });

    CloseAll({&stations, &numbering});
}

} // namespace mmc100
