/*
 * Moves coded settings between the records of a port table and the rows of a grid, with one
 * SheetMap steering both directions. On load the stored value goes into the grid along with its
 * text, and the save goes through portsheet::SaveCell so that an untouched cell keeps that value.
 * Load and save pass over the same cells, those LaidOutCells returns, and use the same field
 * bounds from FieldCount. The second half extends a grid that already has its port rows with trunk
 * ports, first from the card slots and then from table 411.
 */
#include "mmc/400/PortRows.h"

#include "mmc/400/Mmc400Group.h"
#include "mmc/common/CellForms.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QSet>

#include <vector>

namespace mmc400 {
namespace {

using fieldcells::Cell;

// The cell of the sheet that shows stored field `field` on the open file; nullptr when none does.
const Cell *CellOfField(const fieldcells::SheetMap &sheet, int field)
{
    // The first match wins. Where two Choice cells share one packed field, the caller gets the
    // earlier cell and so the text of that cell's bit alone.
    for (const Cell &cell : sheet.cells)
        if (cell.field == field && fieldcells::Applies(cell))
            return &cell;
    return nullptr;
}

// The cells of the sheet whose columns the grid's layout has, in the sheet's order.
QList<const Cell *> LaidOutCells(const fieldcells::SheetMap &sheet, const grid::FlexGrid &g)
{
    // The list points into sheet.cells, so the SheetMap must outlive it; a map returned by value
    // has to be kept in a variable first.
    QList<const Cell *> cells;
    for (const Cell &cell : sheet.cells)
        if (cell.at < g.Cols() && fieldcells::Applies(cell))
            cells << &cell;
    return cells;
}

} // namespace

int FieldCount(dao::Recordset &table)
{
    // Stays 0 when the table is closed or the count fails. The callers then find no field in
    // range: the load shows the missing text and the save writes nothing.
    int count = 0;
    runtime::SkipOnError([&] {
        if (table.IsOpen())
            count = table.FieldCount();
    });
    return count;
}

qint16 PackedBitOf(const Cell &cell)
{
    // Column less one is a single bit for columns 2 and 3 only; column 4 would give 3, a mask of
    // two bits.
    return qint16(cell.at - 1);
}

QString CodedCellText(qint16 mmc, const Cell &cell, dao::Recordset &items, dao::Recordset &defaults, const QVariant &stored)
{
    // This test has to come before the Choice branch: a 255 that means "not set" would otherwise
    // fail the 0 to 3 check there and show as a clear bit.
    if (fieldcells::IsNotSet(cell, {stored}))
        return fieldcells::FillText(cell.shown, items, defaults);
    if (cell.kind == fieldcells::Kind::Choice) {
        // A choice of a packed field is its own bit of the byte.
        const qint32 value = runtime::CLng(stored);
        // A stored 2 is clear for column 2 (2 & 1 = 0) and set for column 3 (2 & 2 = 2), so the
        // cells show the texts of base and base + 1; a stored 3 sets both.
        const bool set = value >= 0 && value <= 3 && (value & PackedBitOf(cell)) != 0;
        return GetItemText(items, qint16(cell.base + (set ? 1 : 0)));
    }
    // Every other form through its converter; a code among its own codes only, as the column lists
    // them: a code outside them shows as its number, as one without an item text does.
    Cell listed = cell;
    // The column's codes go into the copy, as the cell itself is const and belongs to the sheet's
    // shared list.
    if (cell.kind == fieldcells::Kind::Code && !listed.codes)
        listed.codes = portsheet::CellCodes(mmc, cell.at);
    fieldcells::Sources from{items, defaults, 0};
    // value(0) yields an empty text if the converter returns none.
    return fieldcells::TextsOf(listed, {stored}, from).value(0);
}

QString ShownCode(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults, int field, const QVariant &stored)
{
    if (const fieldcells::SheetMap *sheet = CodedSheetOf(mmc))
        if (const Cell *cell = CellOfField(*sheet, field))
            return CodedCellText(mmc, *cell, items, defaults, stored);
    return portsheet::CodedText(items, stored, 0);
}

void LoadCodedPortRows(const fieldcells::SheetMap &sheet, qint16 tenantIndex, dao::Recordset &items, dao::Recordset &defaults)
{
    portsheet::LoadSheetRows(sheet.mmc, tenantIndex, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        const int fields = record ? FieldCount(*record) : 0;
        for (const Cell *cell : LaidOutCells(sheet, g)) {
            // Field 0 is the port number, so a setting lies in 1 to fields - 1: with three fields,
            // 1 and 2 can be shown. Without a record, fields is 0 and the missing text is shown.
            if (!record || cell->field < 1 || cell->field >= fields) {
                LoadStep([&] { g.SetTextMatrix(row, cell->at, fieldcells::FillText(cell->shown, items, defaults)); });
                continue;
            }
            LoadStep([&] {
                const QVariant stored = record->Value(cell->field);
                // The stored value is passed too because the text cannot stand for it: Null and
                // 255 can show the same missing text.
                portsheet::ShowStored(g, row, cell->at, CodedCellText(sheet.mmc, *cell, items, defaults, stored), stored);
            });
        }
    });
}

void RefuseNumber(qint16 mmc, const grid::FlexGrid &g, int row, int col, int low, int high)
{
    // While a single cell is being saved the message holds only the text and the range; otherwise
    // RowWhere adds the row as %4.
    if (SavingACell()) {
        SaveFailure(tenantcells::NotANumberText(g.TextMatrix(row, col), low, high));
        return;
    }
    QString text = GetLangTextOr(NotANumberText, QStringLiteral("\"%1\" is not a number from %2 to %3 (%4)."));
    // The four texts go in with one arg call, which replaces in a single pass; with chained calls,
    // a "%2" typed by the user would be taken for a placeholder.
    SaveFailure(
        text.arg(runtime::Trim(g.TextMatrix(row, col)), QString::number(low), QString::number(high), RowWhere(mmc, g, row)));
}

std::optional<qint16> ChoiceCode(qint16 mmc, dao::Recordset &items, grid::FlexGrid &g, int row, int col, qint16 offset)
{
    const QString text = runtime::Trim(g.TextMatrix(row, col));
    // Three tests must pass: the text is an item text, its code is among the column's codes if the
    // column has a list, and the code is not below the offset. With offset 10, code 12 returns 2
    // and code 4 is refused.
    if (portsheet::IsItemText(items, text)) {
        const qint16 code = GetItemCode(items, text);
        const std::optional<portsheet::CodeRange> codes = portsheet::ColumnCodes(mmc, col);
        if ((!codes || codes->Contains(code)) && code >= offset)
            return qint16(code - offset);
    }
    tenantcells::RefuseChoice(text, RowWhere(mmc, g, row));
    return std::nullopt;
}

void SaveCodedCell(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults, const Cell &cell, dao::Recordset &record,
                   grid::FlexGrid &g, int row)
{
    portsheet::SaveCell(record, cell.field, g, row, cell.at, [&] {
        const QString text = runtime::Trim(g.TextMatrix(row, cell.at));
        // Handled before the forms are told apart, so an emptied cell is not refused as an unknown
        // choice.
        if (text.isEmpty()) {
            records::SetField(record, cell.field, qint16(cell.empty.value.toInt()));
            return;
        }
        if (cell.kind == fieldcells::Kind::Code || cell.kind == fieldcells::Kind::Choice) {
            // After a refusal there is no code, and the field is left unwritten.
            if (const std::optional<qint16> code = ChoiceCode(mmc, items, g, row, cell.at, cell.base))
                records::SetField(record, cell.field, *code);
            return;
        }
        // Every other form through its converter.
        fieldcells::Sources from{items, defaults, 0};
        const fieldcells::Typed typed = fieldcells::ValuesOf(cell, {text}, from);
        if (const auto *refusal = std::get_if<fieldcells::Refusal>(&typed))
            SaveFailure(fieldcells::RefusalLine(*refusal, RowWhere(mmc, g, row)));
        else
            records::SetField(record, cell.field, std::get<QVariantList>(typed).value(0));
    });
}

void SaveCodedPortRows(const fieldcells::SheetMap &sheet, dao::Recordset &items, dao::Recordset &defaults)
{
    portsheet::SaveSheetRows(sheet.mmc, [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        const int fields = FieldCount(record);
        for (const Cell *cell : LaidOutCells(sheet, g))
            if (cell->field >= 1 && cell->field < fields)
                SaveCodedCell(sheet.mmc, items, defaults, *cell, record, g, row);
    });
}

QList<qint16> LinePorts()
{
    // Ports are added as read, without removing duplicates; AppendCardAndLinePorts does that with
    // its own set.
    QList<qint16> ports;
    ReadStep([&] {
        dao::Recordset rs = OpenSheetRows(411, QStringLiteral("line = 2 or line = 3"));
        if (!rs.IsOpen())
            return; // counted in the load
        for (; !rs.EOF(); rs.MoveNext())
            if (!dao::IsNull(rs.Value(0)))
                ports << runtime::CInt(rs.Value(0));
        rs.Close();
    });
    return ports;
}

void AppendCardAndLinePorts(grid::FlexGrid &g, qint16 tenantIndex)
{
    // Each branch pairs the filter for the card rows with the syskind of the slot layout: model 6
    // takes card_id 22 and kind 2. Models outside the branches, such as 25, keep kind 0 and get
    // line ports only.
    const int m = SystemModel;
    QString cards;
    int kind = 0;
    if (m >= 1 && m <= 8) {
        cards = QStringLiteral("card_id = 22");
        kind = m <= 4 ? 1 : 2;
    } else if (m >= 9 && m <= 16) {
        cards = QStringLiteral("card_id = 26");
        kind = 3;
    } else if (m == 17 || m == 18) {
        cards = QStringLiteral("cabinet_no = 20");
        kind = 4;
    } else if (m == 19 || m == 20) {
        cards = QStringLiteral("cabinet_no = 20");
        kind = 5;
    } else if (m == 21) {
        cards = QStringLiteral("cabinet_no = 20");
        kind = 6;
    } else if (m >= 30 && m <= 33) {
        cards = QStringLiteral("card_id = 22");
        kind = 7;
    } else if (m >= 34 && m <= 37) {
        cards = QStringLiteral("card_id = 22");
        kind = 8;
    }

    // Seeded with the ports already in column 0, so the MMC's own rows are not repeated.
    QSet<qint16> listed;
    for (int row = g.FixedRows(); row < g.Rows(); ++row)
        listed.insert(qint16(runtime::Val(g.TextMatrix(row, 0))));
    const auto append = [&](qint16 port) {
        if (listed.contains(port))
            return;
        const QString station = runtime::Trim(portsheet::StationOfPort(port, tenantIndex));
        if (station.isEmpty())
            return;
        listed.insert(port);
        // The old row count is the index of the new last row, and the grid must grow before its
        // cells are set.
        const int row = g.Rows();
        g.SetRows(row + 1);
        g.SetTextMatrix(row, 0, QString::number(port));
        g.SetTextMatrix(row, 1, station);
    };
    if (kind != 0) {
        LoadStep([&] {
            dao::Recordset cardRows = OpenSheetRows(QStringLiteral("SELECT * FROM 999 WHERE ") + cards);
            if (!cardRows.IsOpen())
                return;
            dao::Recordset layout = SheetInfoDb.OpenRecordset(
                QStringLiteral("SELECT * FROM port_info WHERE syskind = ") + QString::number(kind), dao::Dynaset);
            for (; !cardRows.EOF(); cardRows.MoveNext()) {
                LoadStep([&] {
                    // Fields 0 and 1 of the card row are its cabinet and slot; a card whose slot
                    // has no layout entry adds no ports.
                    layout.FindFirst(QStringLiteral("cabinet = %1 and slot = %2")
                                         .arg(runtime::CLng(cardRows.Value(0)))
                                         .arg(runtime::CLng(cardRows.Value(1))));
                    if (layout.NoMatch())
                        return;
                    // Fields 4 and 5 are the first and last port, both included: 201 and 204 give
                    // four ports. The wider counter can pass the end even if that is the highest
                    // qint16.
                    for (qint32 port = runtime::CLng(layout.Value(4)); port <= runtime::CLng(layout.Value(5)); ++port)
                        append(qint16(port));
                });
            }
            cardRows.Close();
            layout.Close();
        });
    }
    // Runs for kind 0 as well, and last, so line ports stand below the card ports.
    for (qint16 port : LinePorts())
        LoadStep([&] { append(port); });
}

} // namespace mmc400
