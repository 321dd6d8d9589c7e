// MMC 100: two settings of each station port, one row per port.
//
// Table 100, one record per port:
//   0 port_no   the port
//   1 setting1  item code of MMC 100 (station type); Null or 255: code 0
//   2 setting2  item code of MMC 100 less 10 (handset or headset); Null or 255: 0. Versions above 3.01.
// The choices of each column are the item codes its BeforeEdit reference row lists. A cell the user
// did not change keeps its stored value on Save, whatever it holds.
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

#include <optional>

namespace mmc100 {
namespace {

using portsheet::CodedText;
using portsheet::IsItemText;

using fieldcells::Cell;

constexpr qint16 Mmc = 100;

// The station type (code 0 when not set) and, from version 3.02 on, handset or headset (code 10 when
// not set); an emptied cell stores the code it shows when not set.
Cell Cell100(int col, int field, qint16 base)
{
    Cell cell = fieldcells::CodeCell(col, field, base, 0, fieldcells::NotSet::Byte, fieldcells::Fill::Value(0));
    return cell;
}
const Cell StationType = Cell100(2, 1, 0);
const Cell Headset = [] {
    Cell cell = Cell100(3, 2, 10);
    cell.fromVersion = 302;
    return cell;
}();

// The value to store for a coded cell, or nothing (the save is refused) when the cell holds a text
// that is not one of the column's choices. An empty cell stores the value of the column's default
// code (never code 0 less the base, which a byte field cannot hold).
std::optional<qint16> CodeOfCell(dao::Recordset &items, grid::FlexGrid &grid, int row, const Cell &column)
{
    const QString text = runtime::Trim(grid.TextMatrix(row, column.at));
    if (text.isEmpty())
        return qint16(column.empty.value.toInt());
    const qint16 code = GetItemCode(items, text);
    const std::optional<portsheet::CodeRange> codes = portsheet::ColumnCodes(Mmc, column.at);
    if (!IsItemText(items, text) || (codes && !codes->Contains(code)) || code < column.base) {
        SaveFailure(GetLangText(NotAChoiceText).arg(runtime::Trim(grid.TextMatrix(0, column.at)), text));
        return std::nullopt;
    }
    return qint16(code - column.base);
}

} // namespace

fieldcells::SheetMap Cells100()
{
    return fieldcells::SheetMap{Mmc, {StationType, Headset}};
}

std::optional<portsheet::CodeRange> Codes100(int field)
{
    return portsheet::ColumnCodes(Mmc, field == Headset.field ? Headset.at : StationType.at);
}

QString Text100(dao::Recordset &items, int field, const QVariant &stored, const std::optional<portsheet::CodeRange> &codes)
{
    const Cell &column = field == Headset.field ? Headset : StationType;
    return CodedText(items, stored, fieldcells::NotSetCode(column), column.base, codes);
}

void Load100(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    const std::optional<portsheet::CodeRange> codes[] = {portsheet::ColumnCodes(Mmc, StationType.at),
                                                         portsheet::ColumnCodes(Mmc, Headset.at)};
    portsheet::LoadSheetRows(100, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        for (const Cell *column : {&StationType, &Headset}) {
            if (!fieldcells::Applies(*column))
                continue;
            if (!record) {
                g.SetTextMatrix(row, column->at, GetItemText(items, fieldcells::NotSetCode(*column)));
                continue;
            }
            const QVariant stored = record->Value(column->field);
            portsheet::ShowStored(g, row, column->at, Text100(items, column->field, stored, codes[column->field - 1]), stored);
        }
    });
}

void Save100(qint16, qint16, dao::Recordset &items)
{
    portsheet::SaveSheetRows(100,
                             [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
                                 for (const Cell *column : {&StationType, &Headset}) {
                                     if (!fieldcells::Applies(*column))
                                         continue; // older versions keep the stored value
                                     portsheet::SaveCell(record, column->field, g, row, column->at, [&] {
                                         if (const std::optional<qint16> code = CodeOfCell(items, g, row, *column))
                                             records::SetField(record, column->field, *code);
                                     });
                                 }
                             },
                             {.failOnlyChangedRows = true});
}

} // namespace mmc100
