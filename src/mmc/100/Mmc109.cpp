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
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ItemText.h"

namespace mmc100 {
namespace {

struct CodedColumnWithEmptyValue {
    int col;            // grid column
    int field;          // field of table 109
    qint16 offset;      // item code = stored value + offset
    qint16 defaultCode; // shown for Null or 255
    qint16 emptyValue;  // stored for an empty cell
};

// The choices of each column are the item codes its BeforeEdit reference row lists.
constexpr CodedColumnWithEmptyValue Columns[] = {
    {2, 1, 0, 1, 1},
    {3, 2, 2, 2, 0},
    {4, 3, 4, 4, 0},
};
constexpr qint16 Mmc109 = 109;

// The code of a cell the user changed. A text that is not one of the column's choices is never
// stored as a made-up code: the save is refused.
void SaveChoice(dao::Recordset &record, grid::FlexGrid &grid, int row, const CodedColumnWithEmptyValue &column,
                const std::optional<portsheet::CodeRange> &codes)
{
    const QString text = runtime::Trim(grid.TextMatrix(row, column.col));
    const qint16 code = GetItemCode(SaveSheetItemRs, text);
    if (text.isEmpty()) {
        records::SetField(record, column.field, column.emptyValue);
    } else if (portsheet::IsItemText(SaveSheetItemRs, text) && code >= column.offset && (!codes || codes->Contains(code))) {
        records::SetField(record, column.field, qint16(code - column.offset));
    } else {
        SaveFailure(GetLangText(NotAChoiceText).arg(runtime::Trim(grid.TextMatrix(0, column.col)), text));
    }
}

} // namespace

std::optional<portsheet::CodeRange> Codes109(int field)
{
    for (const CodedColumnWithEmptyValue &column : Columns)
        if (column.field == field)
            return portsheet::ColumnCodes(Mmc109, column.col);
    return std::nullopt;
}

QString Text109(dao::Recordset &items, int field, const QVariant &stored, const std::optional<portsheet::CodeRange> &codes)
{
    for (const CodedColumnWithEmptyValue &column : Columns)
        if (column.field == field)
            return portsheet::CodedText(items, stored, column.defaultCode, column.offset, codes);
    return QString();
}

void Load109(qint16 mmc, qint16 index1)
{
    const std::optional<portsheet::CodeRange> codes[] = {
        portsheet::ColumnCodes(Mmc109, Columns[0].col), portsheet::ColumnCodes(Mmc109, Columns[1].col),
        portsheet::ColumnCodes(Mmc109, Columns[2].col)};
    portsheet::LoadSheetRows(109, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            for (int col = g.FixedCols(); col < g.Cols(); ++col)
                g.SetTextMatrix(row, col, GetDefaultText(SetSheetDefaultRs, qint16(col), 1, 1, 0));
            return;
        }
        for (const CodedColumnWithEmptyValue &column : Columns) {
            const QVariant stored = record->Value(column.field);
            portsheet::ShowStored(g, row, column.col, Text109(SetSheetItemRs, column.field, stored, codes[column.field - 1]),
                                  stored);
        }
    });
}

void Save109(qint16, qint16)
{
    if (!portsheet::SheetGrid())
        return;
    const std::optional<portsheet::CodeRange> codes[] = {
        portsheet::ColumnCodes(Mmc109, Columns[0].col), portsheet::ColumnCodes(Mmc109, Columns[1].col),
        portsheet::ColumnCodes(Mmc109, Columns[2].col)};
    portsheet::SaveSheetRows(
        109,
        [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
            for (const CodedColumnWithEmptyValue &column : Columns)
                portsheet::SaveCell(record, column.field, g, row, column.col,
                                    [&] { SaveChoice(record, g, row, column, codes[column.field - 1]); });
        },
        {.blankAfterEquals = true, .failOnlyChangedRows = true});
}

} // namespace mmc100
