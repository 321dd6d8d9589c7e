// The port sheets of MMC 204, 205, 207, 208 and 209: one row per port that the MMC's line types list
// in the tenant (column 0 the port, column 1 its station number), one record per port keyed by
// port_no.
//
//   table  field 1                                   field 2                       grid
//   204    item code of MMC 204 (255/Null: code 0)    -                             column 2
//   205    a second port (32767/Null: none)           -                             column 2, its station number
//   207    item code of MMC 207 (255/Null: code 0)    -                             column 2
//   208    (not shown; kept as stored)                item code of MMC 208          column 2
//   209    a second port (32767/Null: none)           item code (255/Null: "No")    columns 2 and 3
//
// Saving writes the record of every listed port (adding the record of a port that has none) and leaves
// the records of other ports, and every field the sheet does not show, as they are.
#include "mmc/200/Mmc200Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

using namespace tenantcells;

namespace mmc200 {
namespace {

constexpr qint16 TextNoCode = 295; // 209: a port without a code

int CodeField(qint16 mmc)
{
    return mmc == 208 || mmc == 209 ? 2 : 1;
}
int CodeColumn(qint16 mmc)
{
    return mmc == 209 ? 3 : 2;
}
bool HasCode(qint16 mmc)
{
    return mmc != 205;
}
bool HasPort(qint16 mmc)
{
    return mmc == 205 || mmc == 209;
}

} // namespace

QString PortSheetCode(dao::Recordset &items, qint16 mmc, const QVariant &stored)
{
    if (mmc == 209 && IsNotSetByte(stored))
        return GetLangText(TextNoCode);
    return CodeShown(items, stored, 0);
}

void LoadPortSheet(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    portsheet::LoadSheetRows(mmc, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (HasPort(mmc)) {
            if (record)
                ShowStored(g, row, 2, PortShown(record->Value(1), index1, mmc == 205), record->Value(1));
            else
                g.SetTextMatrix(row, 2, QString());
        }
        if (!HasCode(mmc))
            return;
        if (mmc == 209 && !record)
            return; // a port without a record: both cells stay empty
        const QVariant stored = record ? record->Value(CodeField(mmc)) : QVariant();
        if (record)
            ShowStored(g, row, CodeColumn(mmc), PortSheetCode(items, mmc, stored), stored);
        else
            g.SetTextMatrix(row, CodeColumn(mmc), PortSheetCode(items, mmc, stored));
    });
}

void SavePortSheet(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    portsheet::SaveSheetRows(
        mmc,
        [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
            // A cell left as it was keeps its stored value (sheet/dispatch/StoredCells.h): 255,
            // 32767 and codes without an item text included; a changed one is converted and checked.
            if (HasPort(mmc))
                SaveCell(record, 1, g, row, 2,
                         [&] { records::SetField(record, 1, PortToStore(g.TextMatrix(row, 2), index1, RowWhere(mmc, g, row))); });
            if (!HasCode(mmc))
                return;
            const int field = CodeField(mmc);
            SaveCell(record, field, g, row, CodeColumn(mmc), [&] {
                const QString cell = g.TextMatrix(row, CodeColumn(mmc));
                const QString text = runtime::Trim(cell);
                if (mmc == 209 && text == runtime::Trim(GetLangText(TextNoCode)) && !portsheet::IsItemText(items, text)) {
                    records::SetField(record, field, 255);
                    return;
                }
                records::SetField(record, field, CodeToStore(items, cell, 0, RowWhere(mmc, g, row)));
            });
        },
        {.blankAfterEquals = mmc == 209});
}

} // namespace mmc200
