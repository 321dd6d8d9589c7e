// MMC 105: the numbered speed-dial list of one station. The group selector lists the stations of the
// tenant; the sheet shows one row per entry of the station chosen there, and saving makes the rows of
// the grid the station's rows in table 105: what the user did not change keeps its stored value.
//
// Table 105, several rows per station:
//   0 port_no  the station's port        3 name    text of up to 11 bytes
//   1 count    entries of the station    4 line    a port (trunk, group, ...); 32767 or Null: none
//   2 spd_no   entry number, 0 ..        5 number  text of up to 24 bytes
// Table 606 (speed-dial blocks): port_no, and field 1 the station's number of blocks of ten entries.
#include "mmc/100/Mmc100Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ItemText.h"

#include <QComboBox>

#include <optional>

namespace mmc100 {
namespace {

using portsheet::PortOfStation;
using portsheet::StationOfPort;

// Grid columns.
constexpr int ColEntry = 0;  // entry number (spd_no)
constexpr int ColName = 1;   // field 3
constexpr int ColLine = 2;   // field 4, shown as its number in the tenant
constexpr int ColNumber = 3; // field 5

// Fields of table 105.
constexpr int FieldPort = 0;
constexpr int FieldCount = 1;
constexpr int FieldEntry = 2;
constexpr int FieldName = 3;
constexpr int FieldLine = 4;
constexpr int FieldNumber = 5;

constexpr quint8 EntryNameBytes = 11;
constexpr quint8 NumberBytes = 24;
constexpr int EntriesPerBlock = 10;
constexpr int NoPort = 32767;

// The station chosen in the group selector at position groupIndex, trimmed; "" when there is none.
QString StationAt(const frmChild &sheet, qint16 groupIndex)
{
    if (groupIndex < 0 || groupIndex >= sheet.cboGroup->count())
        return QString();
    return runtime::Trim(sheet.cboGroup->itemText(groupIndex));
}

// The port of a station number in the tenant; nothing for an empty number (ports without a number in
// the tenant may hold an empty text there) or one that table 724 does not carry. A 724 that cannot be
// read gives nothing too, counted in the load or save that runs, and sets `unread`.
std::optional<qint16> PortOfListedStation(const QString &station, qint16 tenantIndex, bool *unread = nullptr)
{
    if (station.isEmpty())
        return std::nullopt;
    return PortOfStation(station, tenantIndex, unread);
}

dao::Recordset RowsOfPort(qint16 table, qint16 port)
{
    return OpenSheetRows(table, QStringLiteral("port_no = ") + dao::SqlNumber(port));
}

// How many entries the station has. On line the system sends the count with the entries; off line
// (or when the system sent no entries, or no count) it is ten per block of MMC 606, and ten for a
// station without a block count there (as the MMC 606 sheet shows such a station: one block).
int EntryCount(dao::Recordset &entries, dao::Recordset &blocks)
{
    if (OnlineFlag == vbTrue && entries.IsOpen() && !entries.EOF()) {
        entries.MoveFirst();
        const QVariant count = entries.Value(FieldCount);
        // A count is a byte: anything above 254 is no count the system sends.
        if (!IsNotSetByte(count) && runtime::CLng(count) < 255)
            return qMax(0, int(runtime::CLng(count)));
    }
    if (!blocks.IsOpen() || blocks.EOF())
        return EntriesPerBlock;
    const QVariant count = blocks.Value(1);
    if (IsNotSetWord(count) || runtime::CLng(count) >= 255)
        return EntriesPerBlock;
    return qMax(0, int(runtime::CLng(count))) * EntriesPerBlock;
}

void FillEntry(grid::FlexGrid &grid, int row, dao::Recordset &entry, qint16 tenantIndex)
{
    grid.SetTextMatrix(row, ColEntry, StoredText(entry.Value(FieldEntry)));
    portsheet::ShowText(grid, row, ColName, entry.Value(FieldName));
    portsheet::ShowPort(grid, row, ColLine, entry.Value(FieldLine), tenantIndex);
    portsheet::ShowText(grid, row, ColNumber, entry.Value(FieldNumber));
}

// Field 4 of an entry whose line cell the user changed: 32767 for an empty cell, else the port of the
// number in the tenant. A number that no port carries refuses the save.
void SaveLine(dao::Recordset &entry, grid::FlexGrid &grid, int row, const QString &station, qint16 tenantIndex)
{
    const QString lineText = runtime::Trim(grid.TextMatrix(row, ColLine));
    if (lineText.isEmpty()) {
        records::SetField(entry, FieldLine, NoPort);
        return;
    }
    bool unread = false;
    if (const std::optional<qint16> linePort = PortOfStation(lineText, tenantIndex, &unread)) {
        records::SetField(entry, FieldLine, *linePort);
        return;
    }
    if (unread)
        return; // the numbering that could not be read is what the save is refused for
    SaveFailure(GetLangText(LineNotNumberedText).arg(runtime::Trim(grid.TextMatrix(row, ColEntry)), station, lineText));
}

// Positions `entries` on the first row of entry number `entry` that the save has not written yet.
bool FindUnwrittenEntry(dao::Recordset &entries, double entry, const QList<QVariant> &written)
{
    if (!entries.IsOpen() || entries.RecordCount() == 0)
        return false;
    const QString criteria = QStringLiteral("spd_no =") + dao::SqlNumber(entry);
    entries.MoveFirst();
    for (entries.FindFirst(criteria); !entries.NoMatch(); entries.FindNext(criteria))
        if (!written.contains(entries.Bookmark()))
            return true;
    return false;
}

} // namespace

int SpeedDialEntries(qint16 port)
{
    // A table that cannot be read is no table without the station's rows: its error goes to the caller
    // (the print fails the section), as loading the sheet fails.
    const auto rowsOf = [port](qint16 table) {
        return SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = %2").arg(table).arg(port), dao::Dynaset);
    };
    dao::Recordset entries = rowsOf(105);
    dao::Recordset blocks = rowsOf(606);
    const int count = EntryCount(entries, blocks);
    runtime::SkipOnError([&] { entries.Close(); });
    runtime::SkipOnError([&] { blocks.Close(); });
    return count;
}

void Load105(qint16, qint16 index1, qint16 index2)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return;
    grid::FlexGrid &grid = *sheet->grdForm;

    if (sheet->cboGroup->count() == 0) {
        LoadStep([&] { grid.SetRows(grid.FixedRows()); });
        return;
    }
    const std::optional<qint16> port = PortOfListedStation(StationAt(*sheet, index2), index1);
    if (!port)
        return; // the station has gone from the numbering plan: the grid stays as laid out

    dao::Recordset entries;
    dao::Recordset blocks;
    LoadStep([&] { entries = RowsOfPort(105, *port); });
    LoadStep([&] { blocks = RowsOfPort(606, *port); });
    LoadStep([&] { grid.Clear(1); });

    const int count = EntryCount(entries, blocks);
    LoadStep([&] { grid.SetRows(grid.FixedRows() + count); });

    const bool hasEntries = entries.IsOpen() && !entries.EOF();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int entry = row - grid.FixedRows();
        LoadStep([&] {
            if (hasEntries) {
                entries.FindFirst(QStringLiteral("spd_no =") + QString::number(entry));
                if (!entries.NoMatch()) {
                    FillEntry(grid, row, entries, index1);
                    return;
                }
            }
            grid.SetTextMatrix(row, ColEntry, QString::number(entry));
            for (int col = ColName; col <= ColNumber; ++col)
                grid.SetTextMatrix(row, col, QString());
        });
    }

    runtime::SkipOnError([&] { entries.Close(); });
    runtime::SkipOnError([&] { blocks.Close(); });
}

void Save105(qint16, qint16 index1, qint16 index2)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return;
    grid::FlexGrid &grid = *sheet->grdForm;

    const QString station = StationAt(*sheet, index2);
    bool unread = false;
    const std::optional<qint16> port = PortOfListedStation(station, index1, &unread);
    if (!port) {
        if (unread)
            return; // the numbering that could not be read is what the save is refused for
        SaveFailure(station.isEmpty() ? GetLangText(NoStationChosenText) : GetLangText(StationNotNumberedText).arg(station));
        return;
    }

    // The grid's rows become the station's rows: an entry row that is stored already is updated in
    // place (a cell the user did not change keeps its stored value, whatever it is) and one that is not
    // is added; the station's rows the grid does not show (entries beyond its rows, repeated entries)
    // stay as stored. The save dispatcher runs this inside one transaction: when any step fails,
    // everything is undone.
    dao::Recordset entries;
    SaveStep([&] { entries = RowsOfPort(105, *port); });
    if (!entries.IsOpen())
        return; // the open failed the save: no row is written in a table that could not be read
    const int count = grid.Rows() - grid.FixedRows();
    // Each row's stored record, found once (a repeated entry number goes to one row only); the list
    // counts as changed when a stored entry has a cell the user changed, or an entry without a record
    // now holds something.
    QList<QVariant> written;  // the records taken so far
    QList<QVariant> recordOf; // each row's record, or nothing
    bool listChanged = false;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        bool found = false;
        SaveStep([&] {
            found = FindUnwrittenEntry(entries, runtime::Val(grid.TextMatrix(row, ColEntry)), written);
            if (found)
                written.append(entries.Bookmark());
        });
        recordOf.append(found ? written.last() : QVariant());
        for (int col = ColName; col <= ColNumber && !listChanged; ++col)
            listChanged = found ? !KeepsStoredValue(grid, row, col) : !runtime::Trim(grid.TextMatrix(row, col)).isEmpty();
    }
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const SavingRow saving(row);
        const double entry = runtime::Val(grid.TextMatrix(row, ColEntry));
        const QVariant record = recordOf.value(row - grid.FixedRows());
        const bool found = record.isValid();
        if (found && !SaveStep([&] { entries.SetBookmark(record); }))
            continue;
        // An entry left as loaded gets no record.
        writes::WriteFound(
            entries, found, {{FieldPort, *port}, {FieldEntry, entry}},
            [&](dao::Recordset &rs, bool) {
                // The entry count goes with every row the sheet shows once the user changed the list, and
                // with a new row; an unchanged list keeps the counts stored with it.
                const QVariant storedCount = found ? rs.Value(FieldCount) : QVariant();
                if ((listChanged || !found) && (dao::IsNull(storedCount) || runtime::CLng(storedCount) != count))
                    records::SetField(rs, FieldCount, count);
                // An empty name or number is stored as Null, as the table keeps "none" (never an empty text).
                const auto saveText = [&](int col, int field, quint8 bytes) {
                    portsheet::SaveCell(rs, field, grid, row, col, [&] {
                        const QString text = runtime::Trim(grid.TextMatrix(row, col));
                        records::SetField(rs, field, text.isEmpty() ? QVariant() : QVariant(LeftBytes(text, bytes)));
                    });
                };
                saveText(ColName, FieldName, EntryNameBytes);
                portsheet::SaveCell(rs, FieldLine, grid, row, ColLine, [&] { SaveLine(rs, grid, row, station, index1); });
                saveText(ColNumber, FieldNumber, NumberBytes);
            },
            RowChangedSinceLoad(row));
    }
    runtime::SkipOnError([&] { entries.Close(); });
}

} // namespace mmc100
