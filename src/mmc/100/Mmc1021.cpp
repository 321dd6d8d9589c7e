// MMC 1021, 1022 and 1031: the port sheets numbered after MMC 102 and 103. Each has its own table
// (field 0 port_no), its own item texts and its own port rows; they share one loader and one saver
// and differ only in the layout of their cells below. A cell the user did not change keeps its stored
// value on Save.
#include "mmc/100/Mmc100Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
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

enum class CellKind {
    Coded, // an item code of the sheet's MMC; Null or 255 shows the default code's text
    Port,  // a port number, shown and typed as the station number of the tenant; 32767 or Null: none
    Text,  // dialled digits of at most 18 bytes
};

struct SheetCell {
    int field;
    int column;
    CellKind kind;
    qint16 defaultCode = 0; // coded cells: shown for Null, 255 and a port without a record
};

struct SubSheet {
    qint16 mmc;
    QList<SheetCell> cells;
    bool trimText;          // a text is shown trimmed (1021) or as stored (1022)
};

const QList<SubSheet> &SubSheets()
{
    static const QList<SubSheet> sheets = {
        // 1021: the forward type, then four destinations each followed by its digits, and a fifth
        // destination.
        {1021,
         {{10, 2, CellKind::Coded},
          {1, 3, CellKind::Port}, {2, 4, CellKind::Text},
          {3, 5, CellKind::Port}, {4, 6, CellKind::Text},
          {5, 7, CellKind::Port}, {6, 8, CellKind::Text},
          {7, 9, CellKind::Port}, {8, 10, CellKind::Text},
          {9, 11, CellKind::Port}},
         true},
        // 1022: the forward type, five destinations, the digits of the fifth.
        {1022,
         {{7, 2, CellKind::Coded},
          {1, 3, CellKind::Port}, {2, 4, CellKind::Port}, {3, 5, CellKind::Port}, {4, 6, CellKind::Port},
          {5, 7, CellKind::Port}, {6, 8, CellKind::Text}},
         false},
        // 1031: two settings.
        {1031, {{1, 2, CellKind::Coded, 0}, {2, 3, CellKind::Coded, 1}}, true},
    };
    return sheets;
}

const SubSheet *SubSheetOf(qint16 mmc)
{
    for (const SubSheet &sheet : SubSheets())
        if (sheet.mmc == mmc)
            return &sheet;
    return nullptr;
}

// 1022: the fourth destination (column 6) is offered only on country code 1; elsewhere it is hidden
// but loaded and saved all the same.
constexpr qint16 Mmc1022 = 1022;
constexpr int Mmc1022CountryColumn = 6;


// Fills a cell of a stored record and remembers the stored value behind it.
void ShowCell(grid::FlexGrid &g, int row, const SubSheet &sheet, const SheetCell &cell, const QVariant &value,
              qint16 tenantIndex, const std::optional<CodeRange> &codes)
{
    switch (cell.kind) {
    case CellKind::Coded:
        ShowCoded(g, row, cell.column, SetSheetItemRs, value, cell.defaultCode, 0, codes);
        break;
    case CellKind::Port:
        ShowPort(g, row, cell.column, value, tenantIndex);
        break;
    case CellKind::Text:
        ShowText(g, row, cell.column, value, sheet.trimText);
        break;
    }
}

} // namespace

void Load1021(qint16 mmc, qint16 index1)
{
    const SubSheet *sheet = SubSheetOf(mmc);
    if (!sheet || !SheetGrid())
        return;
    QMap<int, std::optional<CodeRange>> codes;
    for (const SheetCell &cell : sheet->cells)
        if (cell.kind == CellKind::Coded)
            codes.insert(cell.column, ColumnCodes(mmc, cell.column));
    grid::FlexGrid *shown = LoadSheetRows(mmc, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        for (const SheetCell &cell : sheet->cells) {
            LoadStep([&] {
                if (!record) {
                    const bool coded = cell.kind == CellKind::Coded;
                    g.SetTextMatrix(row, cell.column, coded ? GetItemText(SetSheetItemRs, cell.defaultCode) : QString());
                    return;
                }
                ShowCell(g, row, *sheet, cell, record->Value(cell.field), index1, codes.value(cell.column));
            });
        }
    });
    if (shown && mmc == Mmc1022 && CountryCode != 1)
        LoadStep([&] { shown->SetColWidth(Mmc1022CountryColumn, 0); });
}

void Save1021(qint16 mmc, qint16 index1)
{
    const SubSheet *sheet = SubSheetOf(mmc);
    if (!sheet)
        return;
    SaveSheetRows(mmc, [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        for (const SheetCell &cell : sheet->cells) {
            switch (cell.kind) {
            case CellKind::Coded:
                SaveCell(record, cell.field, g, row, cell.column, [&] {
                    const QString text = runtime::Trim(g.TextMatrix(row, cell.column));
                    records::SetField(record, cell.field, text.isEmpty() ? qint16(0) : CodedValue(SaveSheetItemRs, text));
                });
                break;
            case CellKind::Port:
                SavePortCell(record, g, row, cell.column, cell.field, index1);
                break;
            case CellKind::Text:
                SaveTextCell(record, g, row, cell.column, cell.field, DialledDigitsBytes);
                break;
            }
        }
    }, {.failOnlyChangedRows = true});
}

} // namespace mmc100
