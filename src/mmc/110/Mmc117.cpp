// MMC 117 and 118: the text messages and the conference groups of one station, chosen in the group
// selector. Both belong to the station's port, so the numbers of tenant 1 and tenant 2 of one port
// show the same records; member stations of MMC 118 show in the chosen tenant.
//
// Table 117, one record per port and message:   Table 118, one record per port and group:
//   0 port_no  the station's port                  0 port_no  the station's port
//   1 msg_no   message, row msg_no + 1             1 grp_no   group, row grp_no + 2, shown from 1
//   2          not used by the sheet, kept         2          not used by the sheet, kept
//   3 text     up to 16 bytes                      3 name     up to 16 bytes
//                                                  4, 6, 8, 10  member station's port; 32767/Null none
//                                                  5, 7, 9, 11  member text, up to 18 bytes
// A save rewrites the records of the rows the sheet shows and keeps every other record (other
// message or group numbers, other ports) and field 2 as they are. The cells of a row are listed once
// (Cells117); the loader, the saver and the print file read that list.
#include "mmc/110/Mmc110Group.h"

#include "mmc/110/SheetColumns.h"
#include "mmc/800/Sheets800.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

namespace mmc110 {
namespace {

constexpr qint16 TextStationWithoutPort = 11173;
constexpr quint8 NameBytes = 16;
constexpr quint8 MemberTextBytes = 18;

using fieldcells::Kind;

struct Layout {
    QString keyField; // msg_no / grp_no
    int rowOffset;    // key = row - rowOffset
};

Layout LayoutOf(qint16 mmc)
{
    return mmc == 117 ? Layout{QStringLiteral("msg_no"), 1} : Layout{QStringLiteral("grp_no"), 2};
}

// The chosen station's number; "" when the selector has no entries.
QString ChosenStation(qint16 groupIndex)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet || sheet->cboGroup->count() == 0 || groupIndex < 0 || groupIndex >= sheet->cboGroup->count())
        return QString();
    return runtime::Trim(sheet->cboGroup->itemText(groupIndex));
}

// The records of one port in table 117 / 118; closed when the table cannot be read.
dao::Recordset OpenPortRecords(qint16 mmc, qint16 port)
{
    return OpenSheetRows(mmc, QStringLiteral("port_no =") + QString::number(port));
}

// Whether a record of the key is stored; a search that cannot be made counts as a failed read of the
// load or save that runs (never as a key without a record, which a save would add).
bool FindKey(dao::Recordset &records, const Layout &layout, int key)
{
    bool found = false;
    ReadStep([&] {
        if (!records.IsOpen())
            return;
        records.FindFirst(layout.keyField + QStringLiteral(" = ") + QString::number(key));
        found = !records.NoMatch();
    });
    return found;
}

} // namespace

SheetMap Cells117(qint16 mmc)
{
    SheetMap cells{mmc, {fieldcells::TextCell(1, 3, NameBytes)}};
    if (mmc != 118)
        return cells;
    for (int j = 1; j <= 4; ++j) {
        Cell station;
        station.at = 2 * j;
        station.field = 2 * j + 2;
        station.kind = Kind::Port;
        station.notSet = fieldcells::NotSet::Word;
        cells.cells << station << fieldcells::TextCell(2 * j + 1, 2 * j + 3, MemberTextBytes);
    }
    return cells;
}

void Load117(qint16 mmc, qint16 index1, qint16 index2)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    const QString station = ChosenStation(index2);
    if (station.isEmpty()) {
        LoadStep([&] { grid->SetRows(grid->FixedRows()); });
        return;
    }
    const Layout layout = LayoutOf(mmc);
    const SheetMap cells = Cells117(mmc);
    // A tenant without listed stations left the grid with its fixed rows only: a station's entries
    // take the layout's rows again.
    LoadStep([&] {
        const int rows = sheets800::LayoutRowsOf(mmc).rows;
        if (grid->Rows() == grid->FixedRows() && rows > grid->FixedRows())
            grid->SetRows(rows);
    });
    const std::optional<qint16> port = portsheet::PortOfStation(station, index1);
    dao::Recordset records;
    if (port)
        records = OpenPortRecords(mmc, *port);
    for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
        LoadStep([&] { grid->SetTextMatrix(row, 0, QString::number(row - layout.rowOffset + 1)); });
        const bool found = FindKey(records, layout, row - layout.rowOffset);
        for (const Cell &cell : cells.cells) {
            if (cell.at >= grid->Cols())
                continue;
            LoadStep([&] {
                if (!found)
                    grid->SetTextMatrix(row, cell.at, QString());
                else if (cell.kind == Kind::Port)
                    portsheet::ShowPort(*grid, row, cell.at, records.Value(cell.field), index1);
                else
                    portsheet::ShowText(*grid, row, cell.at, records.Value(cell.field));
            });
        }
    }
    LoadStep([&] { records.Close(); });
}

void Save117(qint16 mmc, qint16 index1, qint16 index2)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    const QString station = ChosenStation(index2);
    if (station.isEmpty())
        return;
    bool unread = false;
    const std::optional<qint16> port = portsheet::PortOfStation(station, index1, &unread);
    if (!port) {
        if (unread)
            return; // the numbering that could not be read is what the save is refused for
        SaveFailure(GetLangText(TextStationWithoutPort).arg(station));
        return;
    }
    dao::Recordset records = OpenPortRecords(mmc, *port);
    if (!records.IsOpen())
        return; // the open failed the save
    const Layout layout = LayoutOf(mmc);
    const SheetMap cells = Cells117(mmc);
    for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
        const SavingRow saving(row);
        const int key = row - layout.rowOffset;
        // A row left as loaded gets no record.
        writes::WriteFound(
            records, FindKey(records, layout, key), {{0, *port}, {1, key}},
            [&](dao::Recordset &record, bool added) {
                for (const Cell &cell : cells.cells) {
                    if (cell.at >= grid->Cols())
                        continue;
                    // A member station: the port of that number in the tenant; an unknown number fails the
                    // save with a message that names it. Untouched cells keep what is stored.
                    if (cell.kind == Kind::Port)
                        portsheet::SavePortCell(record, *grid, row, cell.at, cell.field, index1);
                    else if (!added || !runtime::Trim(grid->TextMatrix(row, cell.at)).isEmpty())
                        portsheet::SaveTextCell(record, *grid, row, cell.at, cell.field, quint8(cell.size));
                    // an empty text of a new record stays Null, as in a record nobody wrote
                }
            },
            RowChangedSinceLoad(row));
    }
    SaveStep([&] { records.Close(); });
}

} // namespace mmc110
