// MMC 420 (one record of seven settings per tenant) and MMC 428 (a station assigned to each port,
// per tenant).
//
// Table 420: 0 the port of the tenant's station (Null or 32767: none), 1 tenant_no (the tenant index),
//   2, 5 and 8 texts of two characters (grid columns 1, 4 and 7), 3 and 6 item codes of MMC 420
//   (columns 2 and 5; Null or 255 is "ANI", the item text of 255), 4 and 7 numbers 0 to 254 (columns 3
//   and 6; Null or 255 an empty cell). The sheet has one data row; column 0 is the station number of
//   the tenant. A tenant's records are replaced by one record; the other tenant's are never touched.
//   An emptied station cell keeps the record with no port (never a record without tenant_no).
// Table 428: 0 port_no, 1 the port of the assigned station (Null or 32767: none), 2 tenant_no. The
//   tenant's record of each row's port is edited or added; records of ports without a row stay.
#include "mmc/420/Mmc420Group.h"

#include "mmc/420/Cells420.h"
#include "mmc/400/Mmc400Group.h"
#include "mmc/400/PortRows.h"
#include "mmc/common/CellForms.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace mmc420 {
namespace {

constexpr int TenantRow = 1;
constexpr quint8 TenantTextBytes = 2;

QString TenantWhere(qint16 index1)
{
    return QStringLiteral("tenant_no = ") + QString::number(index1);
}

// The caption of a column as one line.
QString ColumnCaption420(grid::FlexGrid &g, int col)
{
    QString caption;
    runtime::SkipOnError([&] { caption = g.TextMatrix(0, col); });
    return runtime::Trim(caption.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')));
}

} // namespace

const QList<fieldcells::Cell> &TenantCells420()
{
    static const QList<fieldcells::Cell> cells = [] {
        QList<fieldcells::Cell> row;
        for (int col = 1; col <= 7; ++col) {
            if (col == 2 || col == 5) {
                fieldcells::Cell code =
                    fieldcells::CodeCell(col, col + 1, 0, 0, fieldcells::NotSet::Byte, fieldcells::Fill::Value(NoneByte));
                code.shown = fieldcells::Fill::ItemOf(NoneByte);
                row << code;
            } else if (col == 3 || col == 6) {
                row << fieldcells::NumberCell(col, col + 1, fieldcells::NotSet::Byte, fieldcells::Fill::None(),
                                              fieldcells::Fill::Value(NoneByte), 0, NoneByte - 1);
            } else {
                row << fieldcells::TextCell(col, col + 1, TenantTextBytes);
            }
        }
        return row;
    }();
    return cells;
}

// ---------------------------------------------------------------- 420

void Load420(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(420, TenantWhere(index1));
    LoadStep([&] { g->Clear(1); });
    bool found = false;
    LoadStep([&] { found = rs.IsOpen() && !rs.EOF(); });
    if (!found || g->Rows() <= TenantRow)
        return;
    LoadStep([&] {
        const QVariant port = rs.Value(0);
        portsheet::ShowStored(*g, TenantRow, 0, StationOf(qint16(IsNotSetWord(port) ? NonePort : runtime::CLng(port)), index1),
                              port);
    });
    for (const fieldcells::Cell &cell : TenantCells420()) {
        if (cell.at >= g->Cols())
            break;
        LoadStep([&] {
            const QVariant stored = rs.Value(cell.field);
            if (cell.kind == fieldcells::Kind::Text)
                return portsheet::ShowText(*g, TenantRow, cell.at, stored);
            const bool number = cell.kind == fieldcells::Kind::Number || cell.kind == fieldcells::Kind::Counted;
            // Item texts, and every other form through its converter (CodedCellText).
            portsheet::ShowStored(*g, TenantRow, cell.at,
                                  number ? NumberCellText(cell, items, defaults, stored)
                                         : mmc400::CodedCellText(420, cell, items, defaults, stored),
                                  stored);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save420(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g || g->Rows() <= TenantRow)
        return;
    const QString where = tenantcells::Where(420);
    bool blank = true;
    for (int col = 0; col <= 7 && col < g->Cols(); ++col)
        blank =
            blank && runtime::Trim(g->TextMatrix(TenantRow, col)).isEmpty() && !portsheet::KeepsStoredValue(*g, TenantRow, col);
    tenantcells::RewriteRecord(420, TenantWhere(index1), [&](const QVariantList &old) {
        QMap<int, QVariant> fields;
        if (old.isEmpty() && blank)
            return fields; // a tenant without a record and an empty row: nothing to store
        fields.insert(1, index1);
        if (!portsheet::KeepsStoredValue(*g, TenantRow, 0)) {
            const QString station = runtime::Trim(g->TextMatrix(TenantRow, 0));
            if (station.isEmpty())
                fields.insert(0, QVariant());
            else if (const std::optional<qint16> port = portsheet::PortOfStation(station, index1))
                fields.insert(0, *port);
            else
                RefuseStation(station, index1, where);
        }
        const SavingRow saving(TenantRow);
        for (const fieldcells::Cell &cell : TenantCells420()) {
            const int col = cell.at;
            if (col >= g->Cols())
                break;
            if (portsheet::KeepsStoredValue(*g, TenantRow, col))
                continue;
            const QString text = runtime::Trim(g->TextMatrix(TenantRow, col));
            if (cell.kind == fieldcells::Kind::Code) {
                if (text.isEmpty())
                    fields.insert(cell.field, cell.empty.value);
                else if (const std::optional<qint16> code = ChoiceOf(420, items, text, col, cell.base, where))
                    fields.insert(cell.field, *code);
                continue;
            }
            if (cell.kind == fieldcells::Kind::Number) {
                // The digit count beside a "DNIS" or "ANI" cell has the range typing gives it.
                const auto range = Mmc420DigitCountRange(runtime::Trim(g->TextMatrix(TenantRow, col - 1)));
                const int low = range ? range->first : cell.low;
                const int high = range ? range->second : cell.high;
                bool ok = false;
                const int number = text.toInt(&ok);
                if (text.isEmpty())
                    fields.insert(cell.field, cell.empty.value);
                else if (ok && number >= low && number <= high)
                    fields.insert(cell.field, number);
                else
                    SaveFailure(
                        GetLangText(mmc400::NotANumberText).arg(text, QString::number(low), QString::number(high), where));
                continue;
            }
            // A text longer than its field is refused, never cut; every other form through its converter.
            fieldcells::Sources from{items, defaults, index1};
            const fieldcells::Typed typed = fieldcells::ValuesOf(cell, {text}, from);
            if (const auto *refusal = std::get_if<fieldcells::Refusal>(&typed))
                SaveFailure(fieldcells::RefusalLine(*refusal, tenantcells::Where(420, ColumnCaption420(*g, col))));
            else
                fields.insert(cell.field, std::get<QVariantList>(typed).value(0));
        }
        return fields;
    });
}

// ---------------------------------------------------------------- 428

void Load428(qint16 index1)
{
    const auto fill = [index1](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, 2, QString());
            return;
        }
        const QVariant port = record->Value(1);
        portsheet::ShowStored(g, row, 2, IsNotSetWord(port) ? QString() : StationOf(qint16(runtime::CLng(port)), index1), port);
    };
    portsheet::LoadSheetRows(428, index1, fill, {.where = TenantWhere(index1)});
}

void Save428(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const int first = g->FixedRows();
    writes::Rewrite(
        428, TenantWhere(index1), {0}, g->Rows() - first,
        [&](int i) { return QVariantList{qint64(runtime::Val(g->TextMatrix(first + i, 0)))}; },
        [&](dao::Recordset &rs, int i, bool) {
            const int row = first + i;
            const SavingRow saving(row);
            records::SetField(rs, 2, index1);
            portsheet::SavePortCell(rs, *g, row, 2, 1, index1);
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(first));
}

} // namespace mmc420
