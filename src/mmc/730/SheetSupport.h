#pragma once
// What the loaders and savers of MMC 730 to 799 share: opening queries, showing stored values so that
// a Save keeps what the user left (sheet/dispatch/StoredCells.h), turning changed cells into values
// with a clear refusal for what cannot be stored, and rewriting a table or a tenant's part of it so
// that only what differs is written.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "mmc/common/GroupSheet.h"
#include "mmc/common/PortSheet.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace mmc730 {

// grdForm of the active sheet window (nullptr without one).
using groupsheet::Grid;

// A stored number shown counted from 1 (field + 1); "" when not set (Null or 255).
QString PlusOne(const QVariant &v);
// A whole number as text.
QString N(qint64 v);

// The value to store for cell (r, c): the value it was loaded with when the user left it, else
// convert(trimmed text), which returns nothing for a text it refuses (and has said why).
using Converter = std::function<std::optional<QVariant>(const QString &text)>;
std::optional<QVariant> CellValue(const grid::FlexGrid &g, int r, int c, const Converter &convert);

// The caption of column c (its first header row, line breaks as blanks), for messages.
QString ColumnName(const grid::FlexGrid &g, int c);

// Converters for changed cells; `where` names the column in a refusal.
// A number shown counted from `shift` + 0: stored Val - shift; refused outside low..high (stored).
// An empty cell stores `empty` (an invalid QVariant: refused as not a number).
Converter Number(int shift, int low, int high, const QVariant &empty, const QString &where);
// An item text of the MMC: its code less `offset`; any other text is refused; an empty cell stores
// `empty` (invalid: refused).
Converter Code(dao::Recordset &items, int offset, const QVariant &empty, const QString &where);
// A text cut to maxBytes (LeftBytes); an empty cell stores `empty`.
Converter Text(int maxBytes, const QVariant &empty);

// Refusals with the group's messages (the row is named by the save dispatcher).
void RefuseNumber(const QString &text, int low, int high, const QString &where);
void RefuseStation(const QString &text, qint16 tenantIndex, const QString &where);
void RefuseGroup(const QString &text, qint16 tenantIndex, const QString &where);
void RefuseNameless(const QString &number);

// One record a rewriting save wants in the table: the fields it writes, the key of the record the
// row was loaded from (its other fields are carried over; empty: none), and the grid row that shows
// it (-1: none): a row loaded from no record gets one only when the user changed that row.
struct Wanted {
    QMap<int, QVariant> fields;
    QMap<int, QVariant> source;
    int gridRow = -1;
};
// Rewrites the records of `rs` (the scope: the whole table or a tenant's part, opened by the caller)
// into `wanted`: each wanted record takes the record whose key fields hold the same values, and is
// edited there (only fields that differ are written), or is added; a field it does not write gets
// the value of its source record when it has one. Records that no wanted record takes are deleted,
// or with Untaken::Keep (a sheet of fixed rows, which cannot remove a record) kept as they are: a
// second record of a key, one of a key no row shows. An unchanged sheet thus leaves the table byte for
// byte as it was. Every write is one save step.
enum class Untaken { Delete, Keep };
void RewriteByKey(dao::Recordset &rs, const QList<int> &keyFields, const QList<Wanted> &wanted,
                  Untaken untaken = Untaken::Delete);

// Writes field `field` of the record being edited or added from cell (r, c) (SaveCell: a cell the
// user left keeps its stored value).
void SaveConverted(dao::Recordset &record, int field, const grid::FlexGrid &g, int r, int c, const Converter &convert);

// The port whose number in tenant tenantIndex + 1 is the text, with its device (255 none).
struct PortRow {
    qint16 port = 0;
    int device = 255;
};
std::optional<PortRow> PortOfNumber(const QString &number, qint16 tenantIndex);

// The save of a sheet whose scope (the query `sql`: a table or a tenant's part of it) is rewritten
// from its data rows by RewriteByKey on `key`. Nothing is written unless a cell of columns firstCol
// to lastCol (-1: the last column) was changed. fill(g, r, n, w) gives the record of row r, n being
// the number of rows stored before it, and returns false for a row that is not stored. When no row
// is stored, `empty` (when it has fields) is the one record the scope keeps.
// With KeepUnlisted::Yes every record no row takes (a key the sheet does not list, a second record
// of a key, one whose key is Null) is kept as it is instead of deleted.
using RowFiller = std::function<bool(grid::FlexGrid &g, int r, int n, Wanted &w)>;
enum class KeepUnlisted { No, Yes };
void SaveRows(const QString &sql, const QList<int> &key, int firstCol, int lastCol, const RowFiller &fill,
              const Wanted &empty = {}, KeepUnlisted keep = KeepUnlisted::No);

// Hides or shows (height 0 / default) the rows of a grid.
void HideRow(grid::FlexGrid &g, int r);

} // namespace mmc730
