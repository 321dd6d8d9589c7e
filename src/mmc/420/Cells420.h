#pragma once
// The cells the sheets of MMC 420-499 share beyond mmc/400/PortRows.h: numbers with a none marker,
// coded cells with an offset, two codes packed into one byte, the station of a port, and the rules
// that hide the last columns of 425, 4251 and 430. Every Show* remembers the stored value behind the
// cell (StoredCells.h) and every Save* keeps it for a cell the user left as it was.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/FieldCells.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace mmc420 {

constexpr int NoneByte = 255;
constexpr int NonePort = 32767;

// The text of number cell `cell` (Number or Counted) for a stored value: the cell's `shown` text for
// a field that is not set, else the number (plus 1 when counted).
QString NumberCellText(const fieldcells::Cell &cell, dao::Recordset &items, dao::Recordset &defaults, const QVariant &stored);
// Saves number cell `cell` of grid row `row`: an unchanged cell keeps its value, a blank one stores
// the cell's `empty` value, a whole number that stores a value from the cell's `low` to `high` (a
// counted cell stores the number less 1) stores it; any other text is refused with a message naming
// the row.
void SaveNumber(qint16 mmc, dao::Recordset &record, const fieldcells::Cell &cell, grid::FlexGrid &g, int row);

// The code (less `offset`) of a coded cell text (`items` the MMC's item texts) that is one of the
// choices of column `col` of the MMC's sheet; any other text is refused with a message naming `where`.
std::optional<qint16> ChoiceOf(qint16 mmc, dao::Recordset &items, const QString &text, int col, qint16 offset,
                               const QString &where);

// A coded field shown in cell (row, col) as the item text of stored + offset among the codes the cell's
// list offers (another code as its number); Null and 255 show `noneText`.
void ShowCode(grid::FlexGrid &g, int row, int col, dao::Recordset &items, const QVariant &stored, qint16 offset,
              const QString &noneText = QString());

// Two codes in one byte: two Half cells of one field, each showing its four bits as the item text of
// the half + its base. Both halves have words of their own, some alike ("UNKNOWN", "EXTEN"), under
// codes that overlap: a half's own list is HalfCodes, the choices its column lists (BeforeEdit) within
// base .. base + span - 1, and a half is shown and saved through that list only.
fieldcells::CodeRange HalfCodes(qint16 mmc, const fieldcells::Cell &half);
// The text of one half: a byte that is Null or 255 shows the `shown` text of both (the default texts
// of their columns); a half whose code has no text in its own list `codes` shows its number (0 to 15),
// as every coded cell shows a code without a text.
QString HalfCellText(const fieldcells::Cell &half, const fieldcells::CodeRange &codes, dao::Recordset &items,
                     dao::Recordset &defaults, const QVariant &stored);
// Saves the two halves into their field. Both unchanged: the field keeps its stored byte. Otherwise a
// changed half is the code of its item text in its own list less its base (blank: the cell's `empty`
// value; any other text is refused), and an unchanged half keeps its four bits: those of the record's
// own byte, else (the record being added, or its byte not set) those of the byte the row showed; only
// where neither holds a byte (both halves show their default texts) is its text taken as it shows.
void SaveHalves(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults, dao::Recordset &record, const fieldcells::Cell &low,
                const fieldcells::Cell &high, grid::FlexGrid &g, int row);

// The default text of grid column `col` of the open sheet, from its MMC's `defaults` ("255" stands for
// an empty cell).
QString DefaultOf(dao::Recordset &defaults, int col, bool emptyFor255 = true);

// The hidden last columns of the pair and device-30 sheets: true when the last column is hidden in a
// country other than 1 (by model, version and country).
bool LastColumnHiddenElsewhere();

// "SELECT * FROM 724 WHERE port_no = p" -> the station number of tenant tenantIndex + 1 trimmed;
// "" when the port has no row or no number there.
QString StationOf(qint16 port, qint16 tenantIndex);

// The ports of table 724 whose device is one of `devices`, in port order.
QList<qint16> PortsOfDevices(const QList<int> &devices);

// A row of a sheet that shows its ports two at a time: the row, its first port and the one after it
// (none for the last of an odd count).
struct PortPairRow {
    int row;
    qint16 first;
    std::optional<qint16> second;
};
// Clears the sheet's rows and makes one for each two of `ports` (as a step of the load); the rows, from
// FixedRows on, that the grid then has.
QList<PortPairRow> LayOutPortPairs(grid::FlexGrid &g, const QList<qint16> &ports);

// "MMC n, row label": where a save problem of a row without a station stands.
QString RowAt(qint16 mmc, const grid::FlexGrid &g, int row, int labelCol);

// The message of a station number that no port carries in tenant tenantIndex + 1, standing at `where`
// (the sheet and its row, tenantcells::Where).
QString MissingStationText(const QString &station, qint16 tenantIndex, const QString &where);
// The same for a number typed in the row of station `entryStation`.
QString MissingStationOfEntryText(const QString &station, qint16 tenantIndex, const QString &entryStation);
// Refuses such a station number at Save (SaveFailure).
void RefuseStation(const QString &station, qint16 tenantIndex, const QString &where);

// The station cells of 420 (column 0, the tenant's station), 428 (column 2, the station of each port)
// and 4261 (columns 5 and 6, members of tenant 1) as cell checks of the after-edit rules: a number
// that no port carries in the tenant is refused as it is typed, pasted or filled, with the message
// the Save gives for it. (426's members get the pick list of their value rule instead.)
void RegisterStationChecks();

// A number typed into a cell of a row: its leading number (the grid text read as the sheets read it).
int CellNumber(const grid::FlexGrid &g, int row, int col);

} // namespace mmc420
