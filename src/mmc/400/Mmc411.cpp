// MMC 411 (the line kind of each port and its sub-setting) and MMC 416 (a ring setting and a number
// of each trunk and line port).
//
// Table 411: see PortRows.h. The sheet shows the line kind in column 2 (a port without a record:
// item text 4) and the sub-setting in column 3 through item text 10 + n or 20 + n:
//   countries 0 and 1: 10 + n for every line kind; only kinds 2 and 3 keep a sub-setting when saved;
//   other countries:   kind 0 10 + n, kinds 2 and 3 20 + n; other kinds have none (shown empty).
// A kind without a sub-setting stores 255; a kind that takes one with an empty cell stores 0.
//
// Table 416: 0 port_no, 1 an item code of MMC 416 (Null or 255: item text 0), 2 a number (Null or
// 255: 0). Rows: the ports of the MMC's LineType row, then AppendCardAndLinePorts (PortRows.h): the
// ports of the model's trunk cards and the line ports of table 411, each port once, each only with a
// station number in the tenant.
#include "mmc/400/Mmc400Group.h"

#include "mmc/400/PortRows.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc400 {
namespace {

bool CountryZeroOrOne()
{
    return CountryCode == 0 || CountryCode == 1;
}

// The offset of the sub-setting shown for a line-kind text; nothing when column 3 shows empty.
std::optional<qint16> ShownOffset(dao::Recordset &items, const QString &kindText)
{
    const QString kind = runtime::Trim(kindText);
    if (CountryZeroOrOne())
        return qint16(10);
    if (kind == GetItemText(items, 0))
        return qint16(10);
    if (kind == GetItemText(items, 2) || kind == GetItemText(items, 3))
        return qint16(20);
    return std::nullopt;
}

// The offset of the sub-setting saved for a line-kind text; nothing when the kind keeps none (255).
std::optional<qint16> SavedOffset(dao::Recordset &items, const QString &kindText)
{
    const QString kind = runtime::Trim(kindText);
    if (kind == GetItemText(items, 2) || kind == GetItemText(items, 3))
        return qint16(CountryZeroOrOne() ? 10 : 20);
    if (!CountryZeroOrOne() && kind == GetItemText(items, 0))
        return qint16(10);
    return std::nullopt;
}

using fieldcells::Cell;
using fieldcells::Fill;
using fieldcells::NotSet;

constexpr int HighestRingNumber = 254;

// 411's line kind: an emptied cell stores 0.
const Cell &LineKindCell()
{
    static const Cell cell = [] {
        Cell c = fieldcells::CodeCell(2, 1, 0, 0, NotSet::Byte, Fill::Value(0));
        c.shown = Fill::None();
        c.fresh = Fill::ItemOf(4);
        return c;
    }();
    return cell;
}

// 411's sub-setting: its item texts start at 10 or 20 by the line kind (ShownOffset, SavedOffset).
const Cell &SubSettingCell()
{
    static const Cell cell = [] {
        Cell c = fieldcells::CodeCell(3, 2, 10, 10, NotSet::Byte, Fill::Value(0));
        c.shown = Fill::None();
        return c;
    }();
    return cell;
}

} // namespace

fieldcells::SheetMap Cells411()
{
    // The sub-setting's codes start where its line kind says: it has no one list of its own.
    return fieldcells::SheetMap{411, {LineKindCell()}};
}

const fieldcells::SheetMap &Cells416()
{
    static const fieldcells::SheetMap sheet{
        416,
        {fieldcells::CodeCell(2, 1, 0, 0, NotSet::Byte, Fill::Value(0)),
         fieldcells::NumberCell(3, 2, NotSet::Byte, Fill::Text(QStringLiteral("0")), Fill::Value(0), 0, HighestRingNumber)}};
    return sheet;
}

QPair<QString, QString> Shown411(dao::Recordset &items, dao::Recordset &defaults, dao::Recordset &record)
{
    const Cell &kindCell = LineKindCell();
    const Cell &subCell = SubSettingCell();
    const QString kind = CodedCellText(411, kindCell, items, defaults, record.Value(kindCell.field));
    const QVariant sub = record.Value(subCell.field);
    QString shown;
    if (!fieldcells::IsNotSet(subCell, {sub}))
        if (const std::optional<qint16> offset = ShownOffset(items, kind))
            shown = portsheet::CodedText(items, sub, 0, *offset);
    return {kind, shown};
}

void Load411(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    portsheet::LoadSheetRows(LineKindTable, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        const Cell &kindCell = LineKindCell();
        const Cell &subCell = SubSettingCell();
        if (!record) {
            g.SetTextMatrix(row, kindCell.at, fieldcells::FillText(kindCell.fresh, items, defaults));
            g.SetTextMatrix(row, subCell.at, fieldcells::FillText(subCell.shown, items, defaults));
            return;
        }
        const auto [kind, shown] = Shown411(items, defaults, *record);
        portsheet::ShowStored(g, row, kindCell.at, kind, record->Value(kindCell.field));
        portsheet::ShowStored(g, row, subCell.at, shown, record->Value(subCell.field));
    });
}

void Save411(dao::Recordset &items, dao::Recordset &defaults)
{
    portsheet::SaveSheetRows(LineKindTable, [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        const Cell &kindCell = LineKindCell();
        const Cell &subCell = SubSettingCell();
        SaveCodedCell(LineKindTable, items, defaults, kindCell, record, g, row);
        if (portsheet::KeepsStoredValue(g, row, kindCell.at) && portsheet::KeepsStoredValue(g, row, subCell.at))
            return;
        const std::optional<qint16> offset = SavedOffset(items, g.TextMatrix(row, kindCell.at));
        if (!offset) {
            records::SetField(record, subCell.field, 255);
            return;
        }
        const QString text = runtime::Trim(g.TextMatrix(row, subCell.at));
        if (text.isEmpty()) {
            records::SetField(record, subCell.field, subCell.empty.value);
            return;
        }
        const qint16 code = GetItemCode(items, text);
        if (!portsheet::IsItemText(items, text) || code < *offset || code >= *offset + subCell.span) {
            const SavingCell cell(g, row, subCell.at);
            tenantcells::RefuseChoice(text, RowWhere(LineKindTable, g, row));
            return;
        }
        records::SetField(record, subCell.field, qint16(code - *offset));
    });
}

void Load416(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    const auto fill = [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        for (const Cell &cell : Cells416().cells) {
            if (!record) {
                g.SetTextMatrix(row, cell.at, fieldcells::FillText(cell.shown, items, defaults));
                continue;
            }
            const QVariant stored = record->Value(cell.field);
            QString text;
            if (cell.kind == fieldcells::Kind::Code)
                text = CodedCellText(416, cell, items, defaults, stored);
            else
                text = fieldcells::IsNotSet(cell, {stored}) ? fieldcells::FillText(cell.shown, items, defaults)
                                                            : runtime::CStr(stored);
            portsheet::ShowStored(g, row, cell.at, text, stored);
        }
    };
    portsheet::LoadSheetRows(416, index1, fill,
                             {.beforeFill = [index1](grid::FlexGrid &g) { AppendCardAndLinePorts(g, index1); }});
}

void Save416(dao::Recordset &items, dao::Recordset &defaults)
{
    portsheet::SaveSheetRows(416, [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        const Cell &code = Cells416().cells[0];
        const Cell &number = Cells416().cells[1];
        SaveCodedCell(416, items, defaults, code, record, g, row);
        portsheet::SaveCell(record, number.field, g, row, number.at, [&] {
            const QString text = runtime::Trim(g.TextMatrix(row, number.at));
            bool ok = text.isEmpty();
            const int value = ok ? number.empty.value.toInt() : text.toInt(&ok);
            if (!ok || value < number.low || value > number.high) {
                RefuseNumber(416, g, row, number.at, number.low, number.high);
                return;
            }
            records::SetField(record, number.field, value);
        });
    });
}

} // namespace mmc400
