// The settings of the port pairs (MMC 425: device 24, MMC 4251: device 32), of the ports of device 30
// (MMC 430) and the kind of each pair (MMC 427).
//
// A pair is an even port p and the odd port p + 1. 425 and 4251 list, in the numbering table's order,
// the pairs whose even port has a number in the tenant: column 0 p, column 1 its station number,
// column 2 that of p + 1, then the settings. Table 425 (4251) holds one record per port; the row shows
// the odd port's record when it has one, else the even port's, else the default texts; saving writes
// the row into the records of both ports (adding a missing one). A cell the user left as it was keeps
// each record's own value.
//
//   425  columns 3-6 codes (item text of code + 0, 2, 9, 19; fields 1-4), 7-22 numbers (fields 5-20),
//        23 a number counted from 0 shown from 1 (field 21), 24/25 the two halves of field 22 (item
//        texts of half + 30 and half + 40).
//   4251 columns 3-5 codes (code + 0, 0, 10; fields 1-3), 6-21 numbers (fields 4-19), 22/23 the halves
//        of field 20 (half + 20, half + 30).
//   430  one row per port of device 30 with a number in the tenant, one record per port: columns 2-5
//        codes (code + 0, 5, 10, 15; fields 1-4), 6 a number shown even when 255 (field 5), 7-22
//        numbers (fields 6-21), 23 counted from 0 (field 22), 24 a code (code + 25; field 23), 25/26
//        the halves of field 24 (half + 30, half + 40).
// Codes, numbers: Null or 255 show an empty cell and a blank cell stores 255; a byte of two halves
// that is Null or 255 shows the default texts of both columns. The last columns are hidden by country,
// model and version as the system shows them.
//
// 427: the ports of device 24 or 32, two at a time in port order (a last port alone when their number
// is odd): column 0 the first port, columns 1 and 2 the station numbers ("None" without one), column
// 3 the item text of the first port's code in table 427 (without a record or with none set: item text
// 1 for a port of device 24, an empty cell for one of device 32). A changed row stores its code for
// the ports it shows and sets their device in tables 724 and 9991: 24 for a code other than 0, 32 for
// code 0; a port without a row there is not touched.
#include "mmc/420/Mmc420Group.h"

#include "mmc/420/Cells420.h"
#include "mmc/400/PortRows.h"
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

#include <algorithm>

namespace mmc420 {
namespace {

using fieldcells::Cell;
using fieldcells::Fill;
using fieldcells::NotSet;

// A coded cell in column `col` showing field `field` as the item text of code + `base`: Null or 255
// shows empty, an emptied cell stores 255.
Cell PairCode(int col, int field, qint16 base)
{
    Cell cell = fieldcells::CodeCell(col, field, base, 0, NotSet::Byte, Fill::Value(NoneByte));
    cell.shown = Fill::None();
    return cell;
}

// Number cells in columns first..last showing field column - shift: Null or 255 show empty and a
// blank cell stores 255; the one in column `showsNone` shows 255 as stored and takes it back.
QList<Cell> PairNumbers(int first, int last, int shift, int showsNone = -1)
{
    QList<Cell> cells;
    for (int col = first; col <= last; ++col)
        cells << fieldcells::NumberCell(col, col - shift, col == showsNone ? NotSet::Null : NotSet::Byte, Fill::None(),
                                        Fill::Value(NoneByte), 0, col == showsNone ? NoneByte : NoneByte - 1);
    return cells;
}

// A number counted from 0 shown from 1 (1 to 255); Null or 255 show empty, a blank cell stores 255.
Cell PairCounted(int col, int field)
{
    Cell cell = fieldcells::NumberCell(col, field, NotSet::Byte, Fill::None(), Fill::Value(NoneByte), 0, NoneByte - 1);
    cell.kind = fieldcells::Kind::Counted;
    return cell;
}

// The halves of field `field` in columns col (lower four bits, item texts from lowBase) and col + 1
// (upper four, from highBase). The lower half's own codes end where the upper half's begin. A byte
// that is Null or 255 shows the default text of each column; a blank half stores 0.
QList<Cell> PairHalves(int col, int field, qint16 lowBase, qint16 highBase)
{
    QList<Cell> halves;
    for (int k = 0; k <= 1; ++k) {
        const int span = k == 0 ? std::min(16, highBase - lowBase) : 16;
        Cell cell = fieldcells::CodeCell(col + k, field, k == 0 ? lowBase : highBase, span, NotSet::Byte, Fill::Value(0));
        cell.kind = fieldcells::Kind::Half;
        cell.size = 4 * k;
        cell.shown = Fill::DefaultOf(col + k);
        halves << cell;
    }
    return halves;
}

// The columns of a settings sheet: every cell that shows a field, the codes first and the two halves
// of one field last.
struct SettingsLayout {
    qint16 mmc;
    int device; // the device whose ports (pairs) the sheet lists
    bool pairs; // rows of pairs (425, 4251) or of single ports (430)
    QList<Cell> cells;
};

const SettingsLayout &LayoutOf(qint16 mmc)
{
    static const SettingsLayout l425{425, 24, true,
                                     QList<Cell>{PairCode(3, 1, 0), PairCode(4, 2, 2), PairCode(5, 3, 9), PairCode(6, 4, 19)} +
                                         PairNumbers(7, 22, 2) + QList<Cell>{PairCounted(23, 21)} + PairHalves(24, 22, 30, 40)};
    static const SettingsLayout l4251{4251, 32, true,
                                      QList<Cell>{PairCode(3, 1, 0), PairCode(4, 2, 0), PairCode(5, 3, 10)} +
                                          PairNumbers(6, 21, 2) + PairHalves(22, 20, 20, 30)};
    static const SettingsLayout l430{
        430, 30, false,
        QList<Cell>{PairCode(2, 1, 0), PairCode(3, 2, 5), PairCode(4, 3, 10), PairCode(5, 4, 15), PairCode(24, 23, 25)} +
            PairNumbers(6, 22, 1, 6) + QList<Cell>{PairCounted(23, 22)} + PairHalves(25, 24, 30, 40)};
    return mmc == 425 ? l425 : mmc == 4251 ? l4251 : l430;
}

void HideColumns(const SettingsLayout &l, grid::FlexGrid &g)
{
    for (int col : HiddenSettingsColumns(l.mmc, g.Cols() - 1))
        if (col >= 0)
            LoadStep([&] { g.SetColWidth(col, 0); });
}

// The cell of column `col`; nullptr for a column of no field.
const Cell *CellAt(const SettingsLayout &l, int col)
{
    for (const Cell &c : l.cells)
        if (c.at == col)
            return &c;
    return nullptr;
}

void FillSettings(const SettingsLayout &l, grid::FlexGrid &g, int row, dao::Recordset *record, dao::Recordset &items,
                  dao::Recordset &defaults)
{
    for (int col = g.FixedCols(); col < g.Cols(); ++col) {
        const Cell *cell = CellAt(l, col);
        if (!record)
            LoadStep([&] { g.SetTextMatrix(row, col, DefaultOf(defaults, col)); });
        else if (cell)
            LoadStep([&] {
                portsheet::ShowStored(g, row, col, SettingsText(l.mmc, col, items, defaults, record), record->Value(cell->field));
            });
    }
}

void WriteSettings(const SettingsLayout &l, grid::FlexGrid &g, int row, dao::Recordset &record, dao::Recordset &items,
                   dao::Recordset &defaults)
{
    const Cell *lowHalf = nullptr;
    for (const Cell &c : l.cells) {
        if (c.kind == fieldcells::Kind::Code)
            mmc400::SaveCodedCell(l.mmc, items, defaults, c, record, g, row);
        else if (c.kind != fieldcells::Kind::Half)
            SaveNumber(l.mmc, record, c, g, row);
        else if (!lowHalf)
            lowHalf = &c;
        else
            SaveHalves(l.mmc, items, defaults, record, *lowHalf, c, g, row);
    }
}

bool FindKey(dao::Recordset &table, int port)
{
    return portsheet::FindPort(table, QString::number(port));
}

} // namespace

// ---------------------------------------------------------------- 425, 4251, 430

QList<int> HiddenSettingsColumns(qint16 mmc, int last)
{
    QList<int> hidden;
    if (CountryCode == 1) {
        hidden << last;
        if (mmc == 430)
            hidden << last - 1 << last - 2;
    } else {
        if (mmc == 425)
            hidden << last - 4 << last - 3;
        else if (mmc == 4251)
            hidden << last - 2;
        else
            hidden << last - 5 << last - 4;
        if (LastColumnHiddenElsewhere())
            hidden << last;
    }
    if (SystemModel == 17 || SystemModel == 18) {
        if (mmc == 425)
            hidden << last - 2 << last - 1 << last;
        else if (mmc == 4251)
            for (int col = 4; col <= last; ++col)
                hidden << col;
    }
    return hidden;
}

std::optional<QList<SettingsRow>> SettingsRows(qint16 mmc, qint16 index1)
{
    const SettingsLayout &l = LayoutOf(mmc);
    QList<SettingsRow> rows;
    dao::Recordset stations =
        OpenSheetRows(724, QStringLiteral("device = %1 and %2 <> Null and %2 <> ''")
                               .arg(l.device)
                               .arg(QStringLiteral("tenant") + QString::number(index1 + 1) + QStringLiteral("_no")));
    if (!stations.IsOpen())
        return std::nullopt;
    for (; !stations.EOF(); stations.MoveNext()) {
        const int port = int(runtime::CLng(stations.Value(0)));
        if (l.pairs && port % 2 != 0)
            continue;
        const QString station = StoredText(stations.Value(index1 + 2));
        if (!station.isEmpty())
            rows.append({port, station});
    }
    stations.Close();
    return rows;
}

QString SettingsText(qint16 mmc, int col, dao::Recordset &items, dao::Recordset &defaults, dao::Recordset *record)
{
    const SettingsLayout &l = LayoutOf(mmc);
    if (!record) {
        const QString text = GetDefaultText(defaults, qint16(col), 1, 1, 0);
        return text == QStringLiteral("255") ? QString() : text;
    }
    const Cell *cell = CellAt(l, col);
    if (!cell)
        return QString();
    const QVariant stored = record->Value(cell->field);
    switch (cell->kind) {
    case fieldcells::Kind::Code: return mmc400::CodedCellText(mmc, *cell, items, defaults, stored);
    case fieldcells::Kind::Half: return HalfCellText(*cell, HalfCodes(mmc, *cell), items, defaults, stored);
    default: return NumberCellText(*cell, items, defaults, stored);
    }
}

fieldcells::SheetMap SettingsCells(qint16 mmc)
{
    return fieldcells::SheetMap{mmc, LayoutOf(mmc).cells};
}

bool FindSettingsRecord(qint16 mmc, dao::Recordset &table, int port)
{
    // The odd port's record decides the row; without one, the even port's.
    return (LayoutOf(mmc).pairs && FindKey(table, port + 1)) || FindKey(table, port);
}

void LoadPairSettings(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    const SettingsLayout &l = LayoutOf(mmc);
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    LoadStep([&] {
        g->Clear(1);
        g->SetRows(g->FixedRows());
    });
    LoadStep([&] {
        const QList<SettingsRow> rows = SettingsRows(mmc, index1).value_or(QList<SettingsRow>()); // counted in the load
        for (const SettingsRow &listed : rows) {
            const int row = g->Rows();
            g->SetRows(row + 1);
            g->SetTextMatrix(row, 0, QString::number(listed.port));
            g->SetTextMatrix(row, 1, listed.station);
            if (l.pairs)
                g->SetTextMatrix(row, 2, StationOf(qint16(listed.port + 1), index1));
            FillSettings(l, *g, row, FindSettingsRecord(mmc, table, listed.port) ? &table : nullptr, items, defaults);
        }
    });
    HideColumns(l, *g);
    LoadStep([&] { table.Close(); });
}

void SavePairSettings(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults)
{
    const SettingsLayout &l = LayoutOf(mmc);
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    if (!table.IsOpen())
        return;
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const SavingRow saving(row);
        const int first = CellNumber(*g, row, 0);
        for (int k = 0; k <= (l.pairs ? 1 : 0); ++k) {
            const int port = first + k;
            // A pair left as loaded gets no record.
            writes::WriteFound(
                table, FindKey(table, port), {{0, port}},
                [&](dao::Recordset &record, bool) { WriteSettings(l, *g, row, record, items, defaults); },
                RowChangedSinceLoad(row));
        }
    }
    SaveStep([&] { table.Close(); });
}

void Load430(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    LoadPairSettings(430, index1, items, defaults);
}
void Save430(dao::Recordset &items, dao::Recordset &defaults)
{
    SavePairSettings(430, items, defaults);
}

// ---------------------------------------------------------------- 427

namespace {

constexpr int PairKindCol = 3;
constexpr qint16 NoStationText = 10000;

// The ports a row of 427 shows: its first port and the port after it in the list of devices 24 and
// 32, when that list pairs them.
QList<int> PortsOfRow(const QList<qint16> &listed, int first)
{
    const qsizetype at = listed.indexOf(qint16(first));
    if (at < 0 || at % 2 != 0)
        return {first};
    if (at + 1 < listed.size())
        return {first, listed[at + 1]};
    return {first};
}

// Sets field 1 (the device) of the record of `port` in table `table` when it has one and it differs.
void SetDevice(dao::Recordset &rs, int port, int device)
{
    SaveStep([&] {
        rs.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
        if (rs.NoMatch() || (!dao::IsNull(rs.Value(1)) && runtime::CLng(rs.Value(1)) == device))
            return;
        rs.Edit();
        rs.SetValue(1, device);
        rs.Update();
    });
}

} // namespace

QString PairKindText(dao::Recordset &items, const QVariant &stored, bool digital)
{
    if (!IsNotSetByte(stored))
        return portsheet::CodedText(items, stored, 1);
    // A pair of device 32 without a setting shows none: the text of code 1 would name device 24.
    return digital ? QString() : GetItemText(items, 1);
}

void Load427(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const QList<qint16> ports = PortsOfDevices({24, 32});
    const QList<qint16> digital = PortsOfDevices({32});
    dao::Recordset table = OpenSheetRows(427);
    const QString none = GetLangText(NoStationText);
    const auto station = [&](int port) {
        const QString s = StationOf(qint16(port), index1);
        return s.isEmpty() ? none : s;
    };
    for (const PortPairRow &pair : LayOutPortPairs(*g, ports)) {
        const int row = pair.row;
        LoadStep([&] {
            g->SetTextMatrix(row, 0, QString::number(pair.first));
            g->SetTextMatrix(row, 1, station(pair.first));
            g->SetTextMatrix(row, 2, pair.second ? station(*pair.second) : QString());
            const QVariant stored = FindKey(table, pair.first) ? table.Value(1) : QVariant();
            portsheet::ShowStored(*g, row, PairKindCol, PairKindText(items, stored, digital.contains(pair.first)), stored);
        });
    }
    LoadStep([&] { table.Close(); });
}

void Save427(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const QList<qint16> listed = PortsOfDevices({24, 32});
    dao::Recordset table = OpenSheetRows(427);
    if (!table.IsOpen())
        return;
    dao::Recordset cardPorts = OpenSheetRows(9991);
    if (!cardPorts.IsOpen())
        return;
    dao::Recordset numbering = OpenSheetRows(724);
    if (!numbering.IsOpen())
        return;
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const SavingRow saving(row);
        if (portsheet::KeepsStoredValue(*g, row, PairKindCol))
            continue;
        const std::optional<qint16> code =
            ChoiceOf(427, items, g->TextMatrix(row, PairKindCol), PairKindCol, 0, mmc400::RowWhere(427, *g, row));
        if (!code)
            continue;
        const int device = *code != 0 ? 24 : 32;
        for (int port : PortsOfRow(listed, CellNumber(*g, row, 0))) {
            writes::WriteFound(
                table, FindKey(table, port), {{0, port}},
                [&](dao::Recordset &record, bool) { records::SetField(record, 1, *code); }, RowChangedSinceLoad(row));
            SetDevice(cardPorts, port, device);
            SetDevice(numbering, port, device);
        }
    }
    SaveStep([&] { table.Close(); });
    SaveStep([&] { cardPorts.Close(); });
    SaveStep([&] { numbering.Close(); });
}

} // namespace mmc420
