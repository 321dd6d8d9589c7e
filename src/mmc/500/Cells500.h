#pragma once
// What the loaders and savers of MMC 500 to 515 share: stored numbers shown and kept (a Save keeps
// the stored value of a cell the user left as it was, sheet/dispatch/StoredCells.h), numbers taken
// from cells with their range checked, and the reference digits of item_info rows.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "mmc/common/GroupSheet.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace mmc500 {

// grdForm of the active sheet window; nullptr when none is open.
using groupsheet::Grid;

bool Blank(const QString &text);

// "tenant_no = <index1>"
QString TenantWhere(qint16 index1);
using portsheet::FieldOf;
using records::HasRecord;

// The text of a stored number: `unsetText` for Null or `mark`, else the number plus `offset`.
QString NumberShown(const QVariant &stored, int mark, const QString &unsetText = QString(), int offset = 0);
// Shows a stored number in cell (row, col) and remembers it; a Null or `mark` field shows `unsetText`.
// `offset` is added to what is shown (a year stored less 2000).
void ShowNumber(grid::FlexGrid &g, int row, int col, const QVariant &stored, int mark, const QString &unsetText = QString(),
                int offset = 0);

// The whole number a cell holds, from low to high; otherwise the save fails with a message that
// names the text, the range and (through the save) the row.
std::optional<int> CellNumber(const grid::FlexGrid &g, int row, int col, int low, int high);

// Writes number field `field` from cell (row, col): an unchanged cell keeps its stored value; an
// empty one stores `blankValue` (nothing when it is invalid); any other text must be a number from
// low to high and is stored less `offset`.
void SaveNumberCell(dao::Recordset &record, int field, const grid::FlexGrid &g, int row, int col, int low, int high,
                    const QVariant &blankValue, int offset = 0);

// Writes coded field `field` from cell (row, col): an unchanged cell keeps its stored value; an empty
// one stores `blankCode`, an item text of the MMC (of `items`, its item rows) its code; any other text
// is refused.
void SaveCodeCell(dao::Recordset &record, int field, const grid::FlexGrid &g, int row, int col, dao::Recordset &items, qint16 mmc,
                  const QVariant &blankCode);

// Field 5 of the item_info row of `mmc` with this id that applies to the file (the first, or the
// last when `last`); "" when no row applies.
QString ItemData(qint16 mmc, int id, bool last);

// The default a column of 502 / 503 shows for a port (portText: its port number) whose value is not
// set, from the MMC's default rows; `useOption` is false for the two plain columns of 503 on models 17
// and 18. The print file shows the same.
QString PortDefault(dao::Recordset &defaults, qint16 mmc, int col, const QString &portText, bool useOption);

// Fails the save for row `row` with `problem` (the save names the row).
void FailRow(int row, const QString &problem);

// The header caption of a column (the last fixed row), for messages.
QString ColumnCaption(const grid::FlexGrid &g, int col);

// The save problem of a pair of which only one number is given (the columns' captions named).
QString PairHalfText(const grid::FlexGrid &g, int col1, int col2);

// Left-aligns the data cells of column 0.
void LeftAlignColumn0(grid::FlexGrid &g);

// Models 17 and 18, whose tables keep fewer fields and other keys.
bool IsSmallModel();

} // namespace mmc500
