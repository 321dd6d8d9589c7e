#pragma once
// Cells of the tenant and port sheets of MMC 200 to 299 that hold a code or a port, loaded and saved
// in one place each, so that a Save changes only what the user changed:
//   - a cell whose text is still what the loader shows for the stored value keeps that stored value
//     (Null, 255, 32767, a code without an item text, a port without a number in the tenant);
//   - a changed coded cell takes the code of an item text of the MMC; any other text is refused;
//   - a changed port cell takes the port that carries the typed number in the tenant; a number that
//     no port carries is refused, never stored as "no port".
// A refusal is a SaveFailure naming the value and where it stands; the save then writes nothing.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <QMap>

#include <functional>
#include <optional>

namespace tenantcells {

// The value to store for a changed coded cell: the code of its item text; an empty cell stores
// emptyValue; any other text is refused (nothing).
std::optional<QVariant> CodeToStore(dao::Recordset &items, const QString &cell, const QVariant &emptyValue,
                                    const QString &where);
// The value to store for a changed port cell: the port that carries the typed number in the tenant;
// an empty cell stores 32767; a number that no port carries is refused (nothing).
std::optional<QVariant> PortToStore(const QString &cell, qint16 tenantIndex, const QString &where);

// A stored value of a record: `has` is false when there was no record (or no such field).
struct Stored {
    QVariant value;
    bool has = false;
};
Stored StoredOf(dao::Recordset *record, int field);
Stored StoredIn(const QVariantList &fields, int field);

// The fields of the current record (empty with no current record).
QVariantList Snapshot(dao::Recordset &record);

// What a coded cell shows: the item text of the stored code; Null or 255 the text of defaultCode;
// a code that has no item text shows its number.
QString CodeShown(dao::Recordset &items, const QVariant &stored, qint16 defaultCode);
// The value to store for a coded cell; nothing when the text is refused. An empty cell stores
// emptyValue.
std::optional<QVariant> CodeToStore(dao::Recordset &items, const QString &cell, const Stored &stored,
                                    qint16 defaultCode, const QVariant &emptyValue, const QString &where);

// What a port cell shows: the station number of the stored port in the tenant ("" for none).
QString PortShown(const QVariant &stored, qint16 tenantIndex, bool trimmed = false);
// The value to store for a port cell; nothing when the number is refused. An empty cell stores
// 32767. `trimmedShown`: the sheet shows the stored port's number trimmed of blanks.
std::optional<QVariant> PortToStore(const QString &cell, const Stored &stored, qint16 tenantIndex,
                                    const QString &where, bool trimmedShown = false);
// The port of a station number (first tenant first, then second) for the sheets that search both.
std::optional<qint16> PortOfStationAnyTenant(const QString &station);

// True when the trimmed texts are equal.
bool SameText(const QString &a, const QString &b);

// Sets a field when a value is given and the field does not hold it already (a refused field is left
// alone).
void SetIf(dao::Recordset &record, int field, const std::optional<QVariant> &value);

// Reports "value not one of the choices" for a text at `where`.
void RefuseChoice(const QString &text, const QString &where);

// A load that failed part-way: tells the user once and marks the sheet so that it cannot be saved
// over the stored data; LoadFailedFor is checked by the savers. ClearLoadFailed when a load succeeds.
void MarkLoadFailed();
void ClearLoadFailed();
bool RefuseSaveOfFailedLoad();

// Writes the record that `where` selects ("tenant_no = 1", numbers only) in table `table`. `fill` gets
// the fields of the first selected record (empty when there is none) and returns the fields to set:
// the first record is edited where a field differs, further selected records (which no sheet shows)
// stay as stored, and with none selected a record is added only when there is something to set and,
// for the record of one grid row (`gridRow`), only when the user changed that row. Runs inside the
// save's transaction.
void RewriteRecord(qint16 table, const QString &where,
                   const std::function<QMap<int, QVariant>(const QVariantList &old)> &fill, int gridRow = -1);

// "MMC n" / "MMC n, <row caption>" style place names for messages.
QString Where(qint16 mmc, const QString &detail = QString());

} // namespace tenantcells
