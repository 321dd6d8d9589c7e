// MMC 1021, 1022 and 1031: the port sheets numbered after MMC 102 and 103. Each has its own table
// (field 0 port_no), its own item texts and its own port rows; they share one loader and one saver
// and differ only in the layout of their cells below. A cell the user did not change keeps its stored
// value on Save.
#include "mmc/100/Mmc100Group.h"

#include "mmc/common/CellForms.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/FieldCells.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QList>
#include <QMap>

using namespace portsheet;

namespace mmc100 {
namespace {

using fieldcells::Cell;
using fieldcells::Kind;

// A coded cell: an item code of the sheet's MMC; Null or 255 (and a port without a record) show the
// text of `notSetCode`.
Cell Coded1021(int field, int column, qint16 notSetCode = 0)
{
    Cell cell = fieldcells::CodeCell(column, field, 0, 0);
    cell.shown = fieldcells::Fill::ItemOf(notSetCode);
    return cell;
}
// A port number, shown and typed as the station number of the tenant; 32767 or Null: none.
Cell Port1021(int field, int column)
{
    Cell cell = fieldcells::NumberCell(column, field, fieldcells::NotSet::Word);
    cell.kind = Kind::Port;
    return cell;
}
// Dialled digits of at most 18 bytes.
Cell Digits1021(int field, int column)
{
    return fieldcells::TextCell(column, field, DialledDigitsBytes);
}

struct SubSheet {
    fieldcells::SheetMap map;
    bool trimText; // a text is shown trimmed (1021) or as stored (1022)
};

const QList<SubSheet> &SubSheets()
{
    static const QList<SubSheet> sheets = {
        // 1021: the forward type, then four destinations each followed by its digits, and a fifth
        // destination.
        {{1021,
          {Coded1021(10, 2), Port1021(1, 3), Digits1021(2, 4), Port1021(3, 5), Digits1021(4, 6), Port1021(5, 7), Digits1021(6, 8),
           Port1021(7, 9), Digits1021(8, 10), Port1021(9, 11)}},
         true},
        // 1022: the forward type, five destinations, the digits of the fifth.
        {{1022,
          {Coded1021(7, 2), Port1021(1, 3), Port1021(2, 4), Port1021(3, 5), Port1021(4, 6), Port1021(5, 7), Digits1021(6, 8)}},
         false},
        // 1031: two settings.
        {{1031, {Coded1021(1, 2, 0), Coded1021(2, 3, 1)}}, true},
    };
    return sheets;
}

const SubSheet *SubSheetOf(qint16 mmc)
{
    for (const SubSheet &sheet : SubSheets())
        if (sheet.map.mmc == mmc)
            return &sheet;
    return nullptr;
}

// 1022: the fourth destination (column 6) is offered only on country code 1; elsewhere it is hidden
// but loaded and saved all the same.
constexpr qint16 Mmc1022 = 1022;
constexpr int Mmc1022CountryColumn = 6;

// Fills a cell of a stored record and remembers the stored value behind it.
void ShowCell(grid::FlexGrid &g, int row, const SubSheet &sheet, const Cell &cell, const QVariant &value,
              fieldcells::Sources &from, const std::optional<CodeRange> &codes)
{
    if (cell.kind == Kind::Code)
        return ShowCoded(g, row, cell.at, from.items, value, fieldcells::NotSetCode(cell), cell.base, codes);
    if (cell.kind == Kind::Port)
        return ShowPort(g, row, cell.at, value, from.tenantIndex);
    if (cell.kind == Kind::Text)
        return ShowText(g, row, cell.at, value, sheet.trimText);
    // Every other form through its converter.
    ShowStored(g, row, cell.at, fieldcells::TextsOf(cell, {value}, from).value(0), value);
}

// Stores the cell's text when the user changed it.
void SaveSheetCell(dao::Recordset &record, grid::FlexGrid &g, int row, const Cell &cell, qint16 mmc, fieldcells::Sources &from)
{
    if (cell.kind == Kind::Code)
        return SaveCell(record, cell.field, g, row, cell.at, [&] {
            // An emptied cell stores 0; a text that is no item text is refused, not stored as 0.
            const QString text = runtime::Trim(g.TextMatrix(row, cell.at));
            if (!text.isEmpty() && !IsItemText(from.items, text))
                tenantcells::RefuseChoice(text, tenantcells::RowWhere(mmc, g, row));
            else
                records::SetField(record, cell.field, text.isEmpty() ? qint16(0) : CodedValue(from.items, text, cell.base));
        });
    if (cell.kind == Kind::Port)
        return SavePortCell(record, g, row, cell.at, cell.field, from.tenantIndex);
    if (cell.kind == Kind::Text)
        return SaveTextCell(record, g, row, cell.at, cell.field, quint8(cell.size));
    // Every other form through its converter.
    SaveCell(record, cell.field, g, row, cell.at, [&] {
        const fieldcells::Typed typed = fieldcells::ValuesOf(cell, {runtime::Trim(g.TextMatrix(row, cell.at))}, from);
        if (const auto *refusal = std::get_if<fieldcells::Refusal>(&typed))
            SaveFailure(fieldcells::RefusalLine(*refusal, tenantcells::RowWhere(mmc, g, row)));
        else
            records::SetField(record, cell.field, std::get<QVariantList>(typed).value(0));
    });
}

} // namespace

const fieldcells::SheetMap *Cells1021(qint16 mmc)
{
    const SubSheet *sheet = SubSheetOf(mmc);
    return sheet ? &sheet->map : nullptr;
}

void Load1021(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    const SubSheet *sheet = SubSheetOf(mmc);
    if (!sheet || !SheetGrid())
        return;
    QMap<int, std::optional<CodeRange>> codes;
    for (const Cell &cell : sheet->map.cells)
        if (cell.kind == Kind::Code)
            codes.insert(cell.at, ColumnCodes(mmc, cell.at));
    fieldcells::Sources from{items, defaults, index1};
    grid::FlexGrid *shown = LoadSheetRows(mmc, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        for (const Cell &cell : sheet->map.cells) {
            LoadStep([&] {
                if (!record) {
                    const bool coded = cell.kind == Kind::Code;
                    g.SetTextMatrix(row, cell.at, coded ? GetItemText(items, fieldcells::NotSetCode(cell)) : QString());
                    return;
                }
                ShowCell(g, row, *sheet, cell, record->Value(cell.field), from, codes.value(cell.at));
            });
        }
    });
    if (shown && mmc == Mmc1022 && CountryCode != 1)
        LoadStep([&] { shown->SetColWidth(Mmc1022CountryColumn, 0); });
}

void Save1021(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    const SubSheet *sheet = SubSheetOf(mmc);
    if (!sheet)
        return;
    fieldcells::Sources from{items, defaults, index1};
    SaveSheetRows(mmc,
                  [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
                      for (const Cell &cell : sheet->map.cells)
                          SaveSheetCell(record, g, row, cell, mmc, from);
                  },
                  {.failOnlyChangedRows = true});
}

} // namespace mmc100
