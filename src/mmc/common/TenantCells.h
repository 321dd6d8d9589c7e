#pragma once
// Cells that hold a code or a port, shown and converted in one place each. A loader shows a stored
// value with ShowStored and a saver keeps the value of a cell left as loaded (SaveCell, StoredValue:
// sheet/dispatch/StoredCells.h); the conversions below are for the cells the user changed:
//   - a changed coded cell takes the code of an item text of the MMC; any other text is refused;
//   - a changed port cell takes the port that carries the typed number in the tenant; a number that
//     no port carries is refused, never stored as "no port".
// A refusal is a SaveFailure naming the value and where it stands; the save then writes nothing.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <QMap>

#include <functional>
#include <optional>

namespace tenantcells {

// The value to store for a changed coded cell: the code of its item text; an empty cell stores
// emptyValue; any other text is refused (nothing).
std::optional<QVariant> CodeToStore(dao::Recordset &items, const QString &cell, const QVariant &emptyValue, const QString &where);
// The value to store for a changed port cell: the port that carries the typed number in the tenant;
// an empty cell stores 32767; a number that no port carries is refused (nothing).
std::optional<QVariant> PortToStore(const QString &cell, qint16 tenantIndex, const QString &where);

// What a coded cell shows: the item text of the stored code; Null or 255 the text of defaultCode;
// a code that has no item text shows its number.
QString CodeShown(dao::Recordset &items, const QVariant &stored, qint16 defaultCode);

// What a port cell shows: the station number of the stored port in the tenant ("" for none).
QString PortShown(const QVariant &stored, qint16 tenantIndex, bool trimmed = false);
// The port of a station number (first tenant first, then second) for the sheets that search both.
std::optional<qint16> PortOfStationAnyTenant(const QString &station);

// Reports "value not one of the choices" for a text at `where`; in a cell the save names itself
// (SavingCell) without the place.
void RefuseChoice(const QString &text, const QString &where);

// What a value refused in a cell the save names itself (SavingCell, with its row and column) is not.
QString NotACellChoiceText(const QString &text);
QString NoStationText(const QString &station, qint16 tenantIndex);
QString NotANumberText(const QString &text, double low, double high);

// Writes the record that `where` selects ("tenant_no = 1", numbers only) in table `table`. `fill` gets
// the fields of the first selected record (empty when there is none) and returns the fields to set:
// the first record is edited where a field differs, further selected records (which no sheet shows)
// stay as stored, and with none selected a record is added only when there is something to set and,
// for the record of one grid row (`gridRow`), only when the user changed that row. Runs inside the
// save's transaction.
void RewriteRecord(qint16 table, const QString &where, const std::function<QMap<int, QVariant>(const QVariantList &old)> &fill,
                   int gridRow = -1);

// "MMC n" / "MMC n, <row caption>" style place names for messages.
QString Where(qint16 mmc, const QString &detail = QString());
// "MMC n, station s (port p)": where a save problem of a port row stands (column 0 the port, column 1
// its station number).
QString RowWhere(qint16 mmc, const grid::FlexGrid &g, int row);

} // namespace tenantcells
