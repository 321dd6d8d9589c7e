// MMC 109: three features of each station port, one row per port. A port without a record shows the
// MMC's default values.
//
// Table 109, one record per port:
//   0 port_no   the port
//   1 setting1  item code of MMC 109 (codes 0, 1);        Null or 255: code 1
//   2 setting2  item code of MMC 109 less 2 (codes 2, 3); Null or 255: code 2
//   3 setting3  item code of MMC 109 less 4 (codes 4, 5); Null or 255: code 4
#include "mmc/100/Mmc100Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/FieldCells.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ItemText.h"

namespace mmc100 {
namespace {

// Column c shows field c - 1 as an item code from `base`, the text of `notSet` for Null or 255; an
// emptied cell stores `empty`. The choices of each column are the item codes its BeforeEdit reference
// row lists.
fieldcells::Cell Cell109(int col, qint16 base, qint16 notSet, int empty)
{
    fieldcells::Cell cell = fieldcells::CodeCell(col, col - 1, base, 0, fieldcells::NotSet::Byte, fieldcells::Fill::Value(empty));
    cell.shown = fieldcells::Fill::ItemOf(notSet);
    return cell;
}
const fieldcells::Cell Columns[] = {Cell109(2, 0, 1, 1), Cell109(3, 2, 2, 0), Cell109(4, 4, 4, 0)};
constexpr qint16 Mmc109 = 109;

// The code of a cell the user changed. A text that is not one of the column's choices is never
// stored as a made-up code: the save is refused.
void SaveChoice(dao::Recordset &record, grid::FlexGrid &grid, int row, const fieldcells::Cell &column, dao::Recordset &items,
                const std::optional<portsheet::CodeRange> &codes)
{
    const QString text = runtime::Trim(grid.TextMatrix(row, column.at));
    const qint16 code = GetItemCode(items, text);
    if (text.isEmpty()) {
        records::SetField(record, column.field, qint16(column.empty.value.toInt()));
    } else if (portsheet::IsItemText(items, text) && code >= column.base && (!codes || codes->Contains(code))) {
        records::SetField(record, column.field, qint16(code - column.base));
    } else {
        SaveFailure(GetLangText(NotAChoiceText).arg(runtime::Trim(grid.TextMatrix(0, column.at)), text));
    }
}

} // namespace

fieldcells::SheetMap Cells109()
{
    return fieldcells::SheetMap{Mmc109, {std::begin(Columns), std::end(Columns)}};
}

std::optional<portsheet::CodeRange> Codes109(int field)
{
    for (const fieldcells::Cell &column : Columns)
        if (column.field == field)
            return portsheet::ColumnCodes(Mmc109, column.at);
    return std::nullopt;
}

QString Text109(dao::Recordset &items, int field, const QVariant &stored, const std::optional<portsheet::CodeRange> &codes)
{
    for (const fieldcells::Cell &column : Columns)
        if (column.field == field)
            return portsheet::CodedText(items, stored, fieldcells::NotSetCode(column), column.base, codes);
    return QString();
}

void Load109(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    const std::optional<portsheet::CodeRange> codes[] = {portsheet::ColumnCodes(Mmc109, Columns[0].at),
                                                         portsheet::ColumnCodes(Mmc109, Columns[1].at),
                                                         portsheet::ColumnCodes(Mmc109, Columns[2].at)};
    portsheet::LoadSheetRows(109, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            for (int col = g.FixedCols(); col < g.Cols(); ++col)
                g.SetTextMatrix(row, col, GetDefaultText(defaults, qint16(col), 1, 1, 0));
            return;
        }
        for (const fieldcells::Cell &column : Columns) {
            const QVariant stored = record->Value(column.field);
            portsheet::ShowStored(g, row, column.at, Text109(items, column.field, stored, codes[column.field - 1]), stored);
        }
    });
}

void Save109(qint16, qint16, dao::Recordset &items)
{
    if (!portsheet::SheetGrid())
        return;
    const std::optional<portsheet::CodeRange> codes[] = {portsheet::ColumnCodes(Mmc109, Columns[0].at),
                                                         portsheet::ColumnCodes(Mmc109, Columns[1].at),
                                                         portsheet::ColumnCodes(Mmc109, Columns[2].at)};
    portsheet::SaveSheetRows(109,
                             [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
                                 for (const fieldcells::Cell &column : Columns)
                                     portsheet::SaveCell(record, column.field, g, row, column.at, [&] {
                                         SaveChoice(record, g, row, column, items, codes[column.field - 1]);
                                     });
                             },
                             {.blankAfterEquals = true, .failOnlyChangedRows = true});
}

} // namespace mmc100
