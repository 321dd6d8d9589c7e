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

struct CodedColumn {
    int col;            // grid column
    int field;          // field of table 100
    qint16 offset;      // item code = stored value + offset
    qint16 defaultCode; // shown for Null or 255
};

constexpr qint16 Mmc = 100;
constexpr CodedColumn StationType{2, 1, 0, 0};
constexpr CodedColumn Headset{3, 2, 10, 10};

// The second setting exists from version 3.02 on.
bool HasHeadset() { return ActiveVersion > 301; }

// The value to store for a coded cell, or nothing (the save is refused) when the cell holds a text
// that is not one of the column's choices. An empty cell stores the value of the column's default
// code (never code 0 less the offset, which a byte field cannot hold).
std::optional<qint16> CodeOfCell(dao::Recordset &items, grid::FlexGrid &grid, int row, const CodedColumn &column)
{
    const QString text = runtime::Trim(grid.TextMatrix(row, column.col));
    if (text.isEmpty())
        return qint16(column.defaultCode - column.offset);
    const qint16 code = GetItemCode(items, text);
    const std::optional<portsheet::CodeRange> codes = portsheet::ColumnCodes(Mmc, column.col);
    if (!IsItemText(items, text) || (codes && !codes->Contains(code)) || code < column.offset) {
        SaveFailure(GetLangText(NotAChoiceText).arg(runtime::Trim(grid.TextMatrix(0, column.col)), text));
        return std::nullopt;
    }
    return qint16(code - column.offset);
}

} // namespace

std::optional<portsheet::CodeRange> Codes100(int field)
{
    return portsheet::ColumnCodes(Mmc, field == Headset.field ? Headset.col : StationType.col);
}

QString Text100(dao::Recordset &items, int field, const QVariant &stored, const std::optional<portsheet::CodeRange> &codes)
{
    const CodedColumn &column = field == Headset.field ? Headset : StationType;
    return CodedText(items, stored, column.defaultCode, column.offset, codes);
}

void Load100(qint16 mmc, qint16 index1)
{
    const std::optional<portsheet::CodeRange> codes[] = {portsheet::ColumnCodes(Mmc, StationType.col),
                                                         portsheet::ColumnCodes(Mmc, Headset.col)};
    portsheet::LoadSheetRows(100, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        for (const CodedColumn &column : {StationType, Headset}) {
            if (column.field == Headset.field && !HasHeadset())
                continue;
            if (!record) {
                g.SetTextMatrix(row, column.col, GetItemText(SetSheetItemRs, column.defaultCode));
                continue;
            }
            const QVariant stored = record->Value(column.field);
            portsheet::ShowStored(g, row, column.col, Text100(SetSheetItemRs, column.field, stored, codes[column.field - 1]),
                                  stored);
        }
    });
}

void Save100(qint16, qint16)
{
    portsheet::SaveSheetRows(100, [](grid::FlexGrid &g, dao::Recordset &record, int row) {
        for (const CodedColumn &column : {StationType, Headset}) {
            if (column.field == Headset.field && !HasHeadset())
                continue; // older versions keep the stored value
            portsheet::SaveCell(record, column.field, g, row, column.col, [&] {
                if (const std::optional<qint16> code = CodeOfCell(SaveSheetItemRs, g, row, column))
                    records::SetField(record, column.field, *code);
            });
        }
    }, {.failOnlyChangedRows = true});
}

} // namespace mmc100
