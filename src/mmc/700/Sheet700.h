#pragma once
// The steps the MMC 701-719 branches share: finding a record, the "nothing changed" test of a rewrite
// save, and the conversions of a changed cell back into a field (number, station, text, code). Each
// conversion goes through SaveCell, so a cell the user left as loaded keeps its stored value exactly,
// and refuses what it cannot store with a save failure that names the column (the save report adds
// the row).
#include "mmc/common/GroupSheet.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SheetGroups.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace mmc700 {

// The trimmed text of a cell.
QString CellText(const grid::FlexGrid &g, int row, int col);
// The rows from FixedRows on with a cell of columns 1..lastCol that the user changed.
QList<int> RowsToWrite(const grid::FlexGrid &g, int lastCol);
// Closes a recordset; a failure is of no consequence.
void Close(dao::Recordset &rs);

// The save of a list whose row r shows entry r - firstRow of the records `where` selects in `table`
// (the whole table when empty). Only the rows the user changed (a cell of columns 1..lastCol not as
// loaded) are written: each into the first record of its entry, or into a new one when the user
// changed its grid row (the write's change scope), by fill(rs, row, entry) through SaveCell, so that
// the rows left alone, further records of an entry and entries no row shows stay as stored. Entries keep their numbers: the list is not closed up.
// With a key column, a row whose key the user emptied loses its entry's record, a row without a key
// holds no entry and is not written (the entry rules let no setting be typed beside an empty key),
// and a list left without records gets one from `placeholder`; once the Save succeeded the emptied
// rows' cells forget the values they were loaded with (as in a row without a record). Without a key
// column every changed row is written.
struct ListSave {
    qint16 table = 0;
    QString where;
    int firstRow = 1;
    int keyCol = -1;
    int lastCol = 1;
    std::function<void(dao::Recordset &rs, int row, int entry)> fill;
    std::function<void(dao::Recordset &rs)> placeholder;
};
void RewriteList(grid::FlexGrid &g, const ListSave &list);

// Empties cells firstCol..lastCol of a row that has no record yet (as a loader fills any cell of such a
// row: with SetTextMatrix; see StoredCells.h).
void EmptyCells(grid::FlexGrid &g, int row, int firstCol, int lastCol);

// The width of a text field (at most 255 bytes); `fallback` when it cannot be read, which counts as a
// failed read (ReadStep).
quint8 TextWidth(dao::Recordset &rs, int field, quint8 fallback = 16);

// The place of a problem: "MMC n, <caption of the column>".
QString Where(qint16 mmc, const grid::FlexGrid &g, int col);

// The range of values a field holds.
struct Range {
    double low = -32768;
    double high = 32767;
};
inline constexpr Range WordRange{-32768, 32767};
inline constexpr Range ByteRange{0, 255};

// A number cell: blank stores `blank`; another text the number it starts with (0 when none) plus
// `offset`, refused when the stored value would fall outside `range`.
void SaveNumber(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, const QVariant &blank, double offset,
                Range range, qint16 mmc);
// The value SaveNumber stores for a changed cell, or nothing (and a save failure) when it is refused.
std::optional<QVariant> NumberOf(const QString &text, const QVariant &blank, double offset, Range range, const QString &where);
// A station cell: blank stores 32767, another text the port that carries the number in the tenant;
// a number no port carries is refused.
void SaveStation(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, qint16 tenantIndex, qint16 mmc);
// Tells that no port carries the number in the tenant (the save is refused).
void RefuseStation(const QString &station, qint16 tenantIndex, const QString &where);
// A text cell: blank stores `blank`, another text its trimmed text cut to maxBytes.
void SaveText(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, quint8 maxBytes, const QVariant &blank);
// A coded cell: blank stores `blank`; an item text of the MMC its code less `offset`; any other text is
// refused.
void SaveCode(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, dao::Recordset &items, qint16 offset,
              const QVariant &blank, qint16 mmc);

} // namespace mmc700
