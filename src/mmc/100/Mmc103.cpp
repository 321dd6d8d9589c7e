// MMC 103 and MMC 104: one value per station port, one row per port.
//
// Table 103, one record per port:         Table 104, one record per port:
//   0 port_no  the port                     0 port_no  the port
//   1 setting  item code of MMC 103;        1 name     text of up to 11 bytes; Null or blank: none
//              Null or 255: code 0
// A cell the user did not change keeps its stored value on Save.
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

constexpr int ColValue = 2;
constexpr int FieldValue = 1;
constexpr qint16 DefaultCode = 0; // MMC 103
constexpr quint8 NameBytes = 11;  // MMC 104

// MMC 103: the code of a setting the user changed. A text that is not one of the column's choices is
// never stored as a made-up code: the save is refused.
void SaveSetting(dao::Recordset &record, grid::FlexGrid &grid, int row, dao::Recordset &items,
                 const std::optional<portsheet::CodeRange> &codes)
{
    const QString text = runtime::Trim(grid.TextMatrix(row, ColValue));
    const qint16 code = portsheet::CodedValue(items, text);
    if (!text.isEmpty() && (!portsheet::IsItemText(items, text) || (codes && !codes->Contains(code)))) {
        SaveFailure(GetLangText(NotAChoiceText).arg(runtime::Trim(grid.TextMatrix(0, ColValue)), text));
        return;
    }
    records::SetField(record, FieldValue, code);
}

} // namespace

void Load103(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    const std::optional<portsheet::CodeRange> codes = portsheet::ColumnCodes(103, ColValue);
    portsheet::LoadSheetRows(mmc, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, ColValue, mmc == 103 ? GetItemText(items, DefaultCode) : QString());
            return;
        }
        if (mmc == 103)
            portsheet::ShowCoded(g, row, ColValue, items, record->Value(FieldValue), DefaultCode, 0, codes);
        else
            portsheet::ShowText(g, row, ColValue, record->Value(FieldValue), false); // shown as stored
    });
}

void Save103(qint16 mmc, qint16, dao::Recordset &items)
{
    if (!portsheet::SheetGrid())
        return;
    const std::optional<portsheet::CodeRange> codes = portsheet::ColumnCodes(103, ColValue);
    portsheet::SaveSheetRows(mmc,
                             [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
                                 if (mmc == 104) {
                                     portsheet::SaveTextCell(record, g, row, ColValue, FieldValue, NameBytes);
                                     return;
                                 }
                                 portsheet::SaveCell(record, FieldValue, g, row, ColValue,
                                                     [&] { SaveSetting(record, g, row, items, codes); });
                             },
                             {.failOnlyChangedRows = true});
}

} // namespace mmc100
