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

bool CountryZeroOrOne() { return CountryCode == 0 || CountryCode == 1; }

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

constexpr int HighestRingNumber = 254;

} // namespace

QPair<QString, QString> Shown411(dao::Recordset &items, const QVariant &line, const QVariant &sub)
{
    const QString kind = IsNotSetByte(line) ? QString() : portsheet::CodedText(items, line, 0);
    QString shown;
    if (!IsNotSetByte(sub))
        if (const std::optional<qint16> offset = ShownOffset(items, kind))
            shown = portsheet::CodedText(items, sub, 0, *offset);
    return {kind, shown};
}

void Load411(qint16 index1)
{
    portsheet::LoadSheetRows(LineKindTable, index1, [](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, 2, GetItemText(SetSheetItemRs, 4));
            g.SetTextMatrix(row, 3, QString());
            return;
        }
        const QVariant line = record->Value(1);
        const QVariant sub = record->Value(2);
        const auto [kind, shown] = Shown411(SetSheetItemRs, line, sub);
        portsheet::ShowStored(g, row, 2, kind, line);
        portsheet::ShowStored(g, row, 3, shown, sub);
    });
}

void Save411()
{
    portsheet::SaveSheetRows(LineKindTable, [](grid::FlexGrid &g, dao::Recordset &record, int row) {
        SaveCodedCell(LineKindTable, record, g, row, 2, 1);
        if (portsheet::KeepsStoredValue(g, row, 2) && portsheet::KeepsStoredValue(g, row, 3))
            return;
        const std::optional<qint16> offset = SavedOffset(SaveSheetItemRs, g.TextMatrix(row, 2));
        if (!offset) {
            records::SetField(record, 2, 255);
            return;
        }
        if (runtime::Trim(g.TextMatrix(row, 3)).isEmpty()) {
            records::SetField(record, 2, 0);
            return;
        }
        const QString text = runtime::Trim(g.TextMatrix(row, 3));
        const qint16 code = GetItemCode(SaveSheetItemRs, text);
        if (!portsheet::IsItemText(SaveSheetItemRs, text) || code < *offset || code > *offset + 9) {
            tenantcells::RefuseChoice(text, RowWhere(LineKindTable, g, row));
            return;
        }
        records::SetField(record, 2, qint16(code - *offset));
    });
}

void Load416(qint16 index1)
{
    const QString none = GetItemText(SetSheetItemRs, 0);
    const auto fill = [&none](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, 2, none);
            g.SetTextMatrix(row, 3, QStringLiteral("0"));
            return;
        }
        const QVariant setting = record->Value(1);
        portsheet::ShowStored(g, row, 2, IsNotSetByte(setting) ? none : portsheet::CodedText(SetSheetItemRs, setting, 0), setting);
        const QVariant number = record->Value(2);
        portsheet::ShowStored(g, row, 3, IsNotSetByte(number) ? QStringLiteral("0") : runtime::CStr(number), number);
    };
    portsheet::LoadSheetRows(416, index1, fill, {.beforeFill = [index1](grid::FlexGrid &g) { AppendCardAndLinePorts(g, index1); }});
}

void Save416()
{
    portsheet::SaveSheetRows(416, [](grid::FlexGrid &g, dao::Recordset &record, int row) {
        SaveCodedCell(416, record, g, row, 2, 1);
        portsheet::SaveCell(record, 2, g, row, 3, [&] {
            const QString text = runtime::Trim(g.TextMatrix(row, 3));
            bool ok = text.isEmpty();
            const int number = ok ? 0 : text.toInt(&ok);
            if (!ok || number < 0 || number > HighestRingNumber) {
                RefuseNumber(416, g, row, 3, 0, HighestRingNumber);
                return;
            }
            records::SetField(record, 2, number);
        });
    });
}

} // namespace mmc400
