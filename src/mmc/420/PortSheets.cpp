// The port sheets of MMC 421, 434, 435, 436 and 437: one row per port (mmc/400/PortRows.h), one
// record per port keyed by port_no, found or added on saving; records of ports without a row stay.
//
// Table 421: 1 to 6 numbers counted from 0, shown counted from 1 in columns 2 to 7 (Null or 255 and a
//   port without a record show 1; a blank cell stores 0). Day/night header on models 17 to 29.
// Table 434: 1 a number, 0 to 254 (Null or 255: none, an empty cell).
// Table 435: 1 an item code of MMC 435; Null, 255 and code 4 show item text 4 ("none"), which is
//   stored as 255.
// Table 436: 1 to 7 item codes of MMC 436 (Null or 255: item text 0). Only systems with a card of
//   type 38 list ports.
// Table 437: 1 a text of at most 4 bytes. Rows: the port rows, then the ports of the trunk cards and
//   of table 411, each port once.
#include "mmc/420/Mmc420Group.h"

#include "mmc/420/Cells420.h"
#include "mmc/400/PortRows.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc420 {
namespace {

constexpr quint8 ShortTextBytes = 4;
constexpr qint16 NoneCode435 = 4;

using mmc400::FieldCount;

} // namespace

const QList<fieldcells::Cell> &Cells421()
{
    static const QList<fieldcells::Cell> cells = [] {
        QList<fieldcells::Cell> counted;
        for (int col = 2; col <= 7; ++col) {
            fieldcells::Cell cell =
                fieldcells::NumberCell(col, col - 1, fieldcells::NotSet::Byte, fieldcells::Fill::Text(QStringLiteral("1")),
                                       fieldcells::Fill::Value(0), 0, NoneByte - 1);
            cell.kind = fieldcells::Kind::Counted;
            counted << cell;
        }
        return counted;
    }();
    return cells;
}

const fieldcells::Cell &Cell434()
{
    static const fieldcells::Cell cell = fieldcells::NumberCell(2, 1, fieldcells::NotSet::Byte, fieldcells::Fill::None(),
                                                                fieldcells::Fill::Value(NoneByte), 0, NoneByte - 1);
    return cell;
}

// ---------------------------------------------------------------- 421

void Load421(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *shown = portsheet::LoadSheetRows(421, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        for (const fieldcells::Cell &cell : Cells421()) {
            if (cell.at >= g.Cols())
                break;
            if (!record) {
                g.SetTextMatrix(row, cell.at, fieldcells::FillText(cell.shown, items, defaults));
                continue;
            }
            const QVariant stored = record->Value(cell.field);
            portsheet::ShowStored(g, row, cell.at, NumberCellText(cell, items, defaults, stored), stored);
        }
    });
    if (shown)
        portsheet::DayNightHeader(*shown, 2);
}

void Save421()
{
    portsheet::SaveSheetRows(421, [](grid::FlexGrid &g, dao::Recordset &record, int row) {
        const int fields = FieldCount(record);
        for (const fieldcells::Cell &cell : Cells421())
            if (cell.at < g.Cols() && cell.field < fields)
                SaveNumber(421, record, cell, g, row);
    });
}

// ---------------------------------------------------------------- 434

void Load434(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    portsheet::LoadSheetRows(434, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        const fieldcells::Cell &cell = Cell434();
        if (!record)
            g.SetTextMatrix(row, cell.at, fieldcells::FillText(cell.shown, items, defaults));
        else
            portsheet::ShowStored(g, row, cell.at, NumberCellText(cell, items, defaults, record->Value(cell.field)),
                                  record->Value(cell.field));
    });
}

void Save434()
{
    portsheet::SaveSheetRows(
        434, [](grid::FlexGrid &g, dao::Recordset &record, int row) { SaveNumber(434, record, Cell434(), g, row); });
}

// ---------------------------------------------------------------- 435

void Load435(qint16 index1, dao::Recordset &items)
{
    const QString none = GetItemText(items, NoneCode435);
    portsheet::LoadSheetRows(435, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, 2, none);
            return;
        }
        ShowCode(g, row, 2, items, record->Value(1), 0, none);
    });
}

void Save435(dao::Recordset &items)
{
    const QString none = GetItemText(items, NoneCode435);
    portsheet::SaveSheetRows(435, [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        portsheet::SaveCell(record, 1, g, row, 2, [&] {
            const QString text = runtime::Trim(g.TextMatrix(row, 2));
            if (text.isEmpty() || text == none) {
                records::SetField(record, 1, NoneByte);
                return;
            }
            if (const std::optional<qint16> code = mmc400::ChoiceCode(435, items, g, row, 2))
                records::SetField(record, 1, *code);
        });
    });
}

// ---------------------------------------------------------------- 436

bool Lists436Ports()
{
    bool card38 = false;
    LoadStep([&] {
        dao::Recordset cards = OpenSheetRows(QStringLiteral("SELECT * FROM 999 WHERE card_id = 38"));
        if (!cards.IsOpen())
            return;
        card38 = !cards.EOF();
        cards.Close();
    });
    return card38;
}

void Load436(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    if (!Lists436Ports()) {
        LoadStep([&] {
            g->Clear(1);
            g->SetRows(g->FixedRows());
        });
        return;
    }
    mmc400::LoadCodedPortRows(*mmc400::CodedSheetOf(436), index1, items, defaults);
}

void Save436(dao::Recordset &items, dao::Recordset &defaults)
{
    mmc400::SaveCodedPortRows(*mmc400::CodedSheetOf(436), items, defaults);
}

// ---------------------------------------------------------------- 437

void Load437(qint16 index1)
{
    portsheet::LoadSheetRows(437, index1,
                             [](grid::FlexGrid &g, dao::Recordset *record, int row) {
                                 if (!record)
                                     g.SetTextMatrix(row, 2, QString());
                                 else
                                     portsheet::ShowText(g, row, 2, record->Value(1));
                             },
                             {.beforeFill = [index1](grid::FlexGrid &g) { mmc400::AppendCardAndLinePorts(g, index1); }});
}

void Save437()
{
    portsheet::SaveSheetRows(437, [](grid::FlexGrid &g, dao::Recordset &record, int row) {
        portsheet::SaveTextCell(record, g, row, 2, 1, ShortTextBytes);
    });
}

} // namespace mmc420
