// MMC 102: call forward of each station. One row per port; behind the port and its station number
// come the forward type (a coded field) and thirteen entries of table 102: destinations held as port
// numbers (shown and typed as station numbers of the selected tenant) and dialled digits held as text.
// A cell the user did not change keeps its stored value on Save.
#include "mmc/100/Mmc100Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <algorithm>
#include <initializer_list>

using namespace portsheet;

namespace mmc100 {
namespace {

// Table 102: field 0 port_no, fields 1 to 13 the entries, field 14 the forward type.
constexpr qint16 Table = 102;
constexpr int TypeField = 14;
constexpr int TypeColumn = 2;
constexpr qint16 TypeDefaultCode = 0; // Null or 255 in field 14, and a port without a record
constexpr int FirstEntry = 1;
constexpr int LastEntry = 13;

// Entry i holds a port number when i is even or below 7, dialled digits when odd and at least 7.
bool IsPortEntry(int field)
{
    return field < 7 || field % 2 == 0;
}
// Entry i sits in column i + 2.
int ColumnOf(int field)
{
    return field + 2;
}

constexpr int AlwaysHiddenColumn = 6;   // entry 4: loaded and saved, never shown
constexpr int CountryCaptionColumn = 7; // entry 5: other captions on country code 0
constexpr qint16 CountryCaptionText = 8112;
constexpr qint16 CountryCaptionItem = 5;
constexpr int FirstModelColumn = 10; // entries 8 to 13 (columns 10 to 15): only on the models below
constexpr int LastModelColumn = 15;

bool HasExtraEntries(quint8 model)
{
    static const std::initializer_list<int> models = {2, 4, 6, 8, 10, 12, 14, 16, 31, 33, 35, 37};
    return std::find(models.begin(), models.end(), int(model)) != models.end();
}

} // namespace

int Column102(int field)
{
    return ColumnOf(field);
}

std::optional<CodeRange> TypeCodes102()
{
    return ColumnCodes(Table, TypeColumn);
}

bool Shows102Entry(int field)
{
    const int column = ColumnOf(field);
    if (column == AlwaysHiddenColumn)
        return false;
    return HasExtraEntries(SystemModel) || column < FirstModelColumn || column > LastModelColumn;
}

void Load102(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    if (!SheetGrid())
        return;
    const std::optional<CodeRange> typeCodes = TypeCodes102();
    grid::FlexGrid *shown = LoadSheetRows(
        mmc, index1,
        [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
            if (!record) {
                LoadStep([&] { g.SetTextMatrix(row, TypeColumn, GetItemText(items, TypeDefaultCode)); });
                for (int col = TypeColumn + 1; col < g.Cols(); ++col)
                    LoadStep([&] { g.SetTextMatrix(row, col, QString()); });
                return;
            }
            LoadStep([&] { ShowCoded(g, row, TypeColumn, items, record->Value(TypeField), TypeDefaultCode, 0, typeCodes); });
            for (int field = FirstEntry; field <= LastEntry; ++field) {
                LoadStep([&] {
                    if (IsPortEntry(field))
                        ShowPort(g, row, ColumnOf(field), record->Value(field), index1);
                    else
                        ShowText(g, row, ColumnOf(field), record->Value(field), false);
                });
            }
        },
        {.table = Table});
    if (!shown)
        return;

    if (!HasExtraEntries(SystemModel))
        for (int col = FirstModelColumn; col <= LastModelColumn; ++col)
            LoadStep([&] { shown->SetColWidth(col, 0); });
    if (CountryCode == 0) {
        LoadStep([&] { shown->SetTextMatrix(0, CountryCaptionColumn, GetLangText(CountryCaptionText)); });
        LoadStep([&] { shown->SetTextMatrix(1, CountryCaptionColumn, GetItemText(items, CountryCaptionItem)); });
    }
    LoadStep([&] { shown->SetColWidth(AlwaysHiddenColumn, 0); });
}

void Save102(qint16, qint16 index1, dao::Recordset &items)
{
    SaveSheetRows(Table,
                  [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
                      SaveCell(record, TypeField, g, row, TypeColumn, [&] {
                          const QString type = runtime::Trim(g.TextMatrix(row, TypeColumn));
                          records::SetField(record, TypeField, type.isEmpty() ? qint16(0) : CodedValue(items, type));
                      });
                      for (int field = FirstEntry; field <= LastEntry; ++field) {
                          if (IsPortEntry(field))
                              SavePortCell(record, g, row, ColumnOf(field), field, index1);
                          else
                              SaveTextCell(record, g, row, ColumnOf(field), field, DialledDigitsBytes);
                      }
                  },
                  {.failOnlyChangedRows = true});
}

} // namespace mmc100
