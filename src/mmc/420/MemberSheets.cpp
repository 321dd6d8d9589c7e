// MMC 426 and 4261: per entry of the group selector, the settings of each port pair. The pairs are the
// ports of device 24 or 32 (4261: 24 only) taken two at a time in port order; a last port alone makes
// a row of its own. Column 0 the first port, columns 1 and 2 the station numbers of both ports in the
// tenant. The table holds per entry (entry_no) one record for each port the row shows, with the same
// values; the row shows the first port's record.
//
// Table 426: 2 and 3 texts of at most 20 bytes (columns 4 and 5; column 4 stays empty for a device-32
//   pair, and its field is Null there), 4 a code shown as item text 20 + code (column 18; Null or 255
//   item text 21), 5 to 10 the members' ports (stations in columns 7, 9, ... 17; a member of kind 2
//   is stored less the model's base), 11 to 16 the members' kinds (hidden columns 6, 8, ... 16; Null,
//   255 or 0 none), 17 a code shown as item text 30 + code (column 19; Null or 255 item text 31).
//   Column 3 holds the device of the second port; a device-32 row stores only its second text (a new
//   record gets none everywhere else).
// Table 4261: 2 and 3 texts (columns 3 and 4), 5 and 6 the members' ports shown and looked up by their
//   station numbers of tenant 1 (columns 5 and 6), 4 an item code (column 7; Null or 255 item text 1),
//   7 a code shown as item text 10 + code (column 8; Null or 255 item text 11).
// A blank coded cell stores 1 (item texts 21/31, 1/11 again), a blank member 32767. A member number
// that no port carries is refused. Records of the entry whose port the sheet does not show stay.
#include "mmc/420/Mmc420Group.h"

#include "mmc/420/Cells420.h"
#include "mmc/400/PortRows.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <optional>

namespace mmc420 {
namespace {

constexpr quint8 PairTextBytes = 20;
constexpr quint32 KindGrey = 0xF0F0F0; // red, green and blue 240
constexpr qint16 KindWithBase = 2;
constexpr qint16 NotAGroupStationText = 11701; // %1 the station, %2 where

using fieldcells::Cell;
using fieldcells::Fill;

// A coded cell of an entry: the item text of base + code, `shown` for Null or 255, an emptied cell
// storing `empty`.
Cell EntryCode(int col, int field, qint16 base, Fill shown, int empty)
{
    Cell cell = fieldcells::CodeCell(col, field, base, 0, fieldcells::NotSet::Byte, Fill::Value(empty));
    cell.shown = std::move(shown);
    return cell;
}

// The port the numbering of a model counts kind-2 members from.
std::optional<int> ModelBase()
{
    const qint16 base = GroupPortBase();
    if (base == 0)
        return std::nullopt;
    return base;
}

QString EntryWhere(qint16 index2)
{
    return QStringLiteral("entry_no = ") + QString::number(index2);
}

int DeviceOf(qint16 port)
{
    int device = 0;
    LoadStep([&] {
        dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 724 WHERE port_no = ") + QString::number(port));
        if (!rs.IsOpen())
            return;
        if (!rs.EOF() && !dao::IsNull(rs.Value(1)))
            device = int(runtime::CLng(rs.Value(1)));
        rs.Close();
    });
    return device;
}

// Member cell `cell` of a row from the entry's record (`kind`: the member's kind, Null for 4261).
void ShowMember(grid::FlexGrid &g, int row, const Cell &cell, dao::Recordset &entry, const QVariant &kind, qint16 tenant)
{
    const QVariant stored = entry.Value(cell.field);
    portsheet::ShowStored(g, row, cell.at, MemberText(stored, kind, tenant), stored);
}

// Coded cell `cell` of a row from the entry's record.
void ShowEntryCode(qint16 mmc, grid::FlexGrid &g, int row, const Cell &cell, dao::Recordset &entry, dao::Recordset &items,
                   dao::Recordset &defaults)
{
    const QVariant stored = entry.Value(cell.field);
    portsheet::ShowStored(g, row, cell.at, mmc400::CodedCellText(mmc, cell, items, defaults, stored), stored);
}

void SaveMember(qint16 mmc, dao::Recordset &rs, const Cell &cell, grid::FlexGrid &g, int row, qint16 tenant, bool withBase)
{
    const int field = cell.field;
    portsheet::SaveCell(rs, field, g, row, cell.at, [&] {
        const QString station = runtime::Trim(g.TextMatrix(row, cell.at));
        if (station.isEmpty()) {
            records::SetField(rs, field, cell.empty.value);
            return;
        }
        const std::optional<qint16> port = portsheet::PortOfStation(station, tenant);
        if (!port) {
            RefuseStation(station, tenant, mmc400::RowWhere(mmc, g, row));
            return;
        }
        if (!withBase) {
            records::SetField(rs, field, *port);
            return;
        }
        // A member of kind 2 is a station of the group numbering, counted from the model's base.
        const std::optional<int> base = ModelBase();
        if (!base || *port < *base) {
            QString text = GetLangTextOr(
                NotAGroupStationText,
                QStringLiteral("Station %1 is not a station of the group numbering and cannot be a member of this kind (%2)."));
            SaveFailure(text.arg(station, mmc400::RowWhere(mmc, g, row)));
            return;
        }
        records::SetField(rs, field, *port - *base);
    });
}

// A member: a port shown as its station number; Null or 32767 none, a blank cell stores 32767.
Cell MemberCell(int col, int field)
{
    Cell cell;
    cell.at = col;
    cell.field = field;
    cell.kind = fieldcells::Kind::Port;
    cell.notSet = fieldcells::NotSet::Word;
    cell.empty = Fill::Value(NonePort);
    return cell;
}

} // namespace

const QList<fieldcells::Cell> &MemberKinds426()
{
    static const QList<Cell> cells = [] {
        QList<Cell> kinds;
        for (int m = 1; m <= 6; ++m)
            kinds << EntryCode(4 + 2 * m, 10 + m, 0, Fill::None(), 0);
        return kinds;
    }();
    return cells;
}

const QList<fieldcells::Cell> &EntryTexts(qint16 mmc)
{
    static const QList<Cell> cells426 = {fieldcells::TextCell(4, 2, PairTextBytes), fieldcells::TextCell(5, 3, PairTextBytes)};
    static const QList<Cell> cells4261 = {fieldcells::TextCell(3, 2, PairTextBytes), fieldcells::TextCell(4, 3, PairTextBytes)};
    return mmc == 426 ? cells426 : cells4261;
}

const QList<fieldcells::Cell> &EntryMembers(qint16 mmc)
{
    static const QList<Cell> cells426 = [] {
        QList<Cell> members;
        for (int m = 1; m <= 6; ++m)
            members << MemberCell(5 + 2 * m, 4 + m);
        return members;
    }();
    static const QList<Cell> cells4261 = {MemberCell(5, 5), MemberCell(6, 6)};
    return mmc == 426 ? cells426 : cells4261;
}

const QList<fieldcells::Cell> &EntrySettings(qint16 mmc)
{
    static const QList<Cell> cells426 = {EntryCode(18, 4, 20, Fill::ItemOf(21), 1), EntryCode(19, 17, 30, Fill::ItemOf(31), 1)};
    static const QList<Cell> cells4261 = {EntryCode(7, 4, 0, Fill::ItemOf(1), 1), EntryCode(8, 7, 10, Fill::ItemOf(11), 1)};
    return mmc == 426 ? cells426 : cells4261;
}

QList<int> MemberDevices(qint16 mmc)
{
    return mmc == 426 ? QList<int>{24, 32} : QList<int>{24};
}

QString MemberText(const QVariant &stored, const QVariant &kind, qint16 tenant)
{
    QString text;
    if (!IsNotSetWord(stored)) {
        int port = int(runtime::CLng(stored));
        if (!dao::IsNull(kind) && runtime::CLng(kind) == KindWithBase) {
            const std::optional<int> base = ModelBase();
            port = base ? port + *base : -1;
        }
        if (port >= 0)
            text = StationOf(qint16(port), tenant);
    }
    return text;
}

void LoadMembers(qint16 mmc, qint16 index1, qint16 index2, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const bool big = mmc == 426;
    const QList<Cell> &texts = EntryTexts(mmc);
    const QList<Cell> &members = EntryMembers(mmc);
    const QList<Cell> &settings = EntrySettings(mmc);
    const QList<qint16> ports = PortsOfDevices(MemberDevices(mmc));
    dao::Recordset entry = OpenSheetRows(mmc, EntryWhere(index2));
    for (const PortPairRow &pair : LayOutPortPairs(*g, ports)) {
        const int row = pair.row;
        LoadStep([&] {
            g->SetTextMatrix(row, 0, QString::number(pair.first));
            g->SetTextMatrix(row, 1, StationOf(pair.first, index1));
            g->SetTextMatrix(row, 2, pair.second ? StationOf(*pair.second, index1) : QString());
            if (big)
                g->SetTextMatrix(row, 3, pair.second ? QString::number(DeviceOf(*pair.second)) : QString());
        });
        const bool found = portsheet::FindPort(entry, QString::number(pair.first));
        if (big) {
            const bool device32 = runtime::Val(g->TextMatrix(row, 3)) == 32;
            for (const Cell &kindCell : MemberKinds426())
                LoadStep([&] {
                    g->Select(row, kindCell.at);
                    g->SetCellBackColor(KindGrey);
                });
            if (!found) {
                for (const QList<Cell> *cells : {&texts, &MemberKinds426(), &members})
                    for (const Cell &cell : *cells)
                        LoadStep([&] { g->SetTextMatrix(row, cell.at, QString()); });
                for (const Cell &cell : settings)
                    LoadStep([&] { g->SetTextMatrix(row, cell.at, fieldcells::FillText(cell.shown, items, defaults)); });
                continue;
            }
            // A device-32 pair shows no first text.
            LoadStep([&] {
                const QVariant first = entry.Value(texts[0].field);
                portsheet::ShowStored(*g, row, texts[0].at, device32 ? QString() : StoredText(first), first);
            });
            LoadStep([&] { portsheet::ShowText(*g, row, texts[1].at, entry.Value(texts[1].field)); });
            for (int m = 1; m <= 6; ++m) {
                const Cell &kindCell = MemberKinds426()[m - 1];
                LoadStep([&] {
                    const QVariant kind = entry.Value(kindCell.field);
                    const bool zero = !dao::IsNull(kind) && runtime::CLng(kind) == 0;
                    portsheet::ShowStored(*g, row, kindCell.at,
                                          zero ? QString() : mmc400::CodedCellText(mmc, kindCell, items, defaults, kind), kind);
                });
                LoadStep([&] { ShowMember(*g, row, members[m - 1], entry, entry.Value(kindCell.field), index1); });
            }
            for (const Cell &cell : settings)
                LoadStep([&] { ShowEntryCode(mmc, *g, row, cell, entry, items, defaults); });
            continue;
        }
        if (!found) {
            for (const QList<Cell> *cells : {&texts, &members})
                for (const Cell &cell : *cells)
                    LoadStep([&] { g->SetTextMatrix(row, cell.at, QString()); });
            for (const Cell &cell : settings)
                LoadStep([&] { g->SetTextMatrix(row, cell.at, fieldcells::FillText(cell.shown, items, defaults)); });
            continue;
        }
        for (const Cell &cell : texts)
            LoadStep([&] { portsheet::ShowText(*g, row, cell.at, entry.Value(cell.field)); });
        for (const Cell &cell : members)
            LoadStep([&] { ShowMember(*g, row, cell, entry, QVariant(), 0); });
        for (const Cell &cell : settings)
            LoadStep([&] { ShowEntryCode(mmc, *g, row, cell, entry, items, defaults); });
    }
    if (big)
        for (const Cell &kindCell : MemberKinds426())
            LoadStep([&] { g->SetColWidth(kindCell.at, 0); });
    LoadStep([&] { entry.Close(); });
}

void SaveMembers(qint16 mmc, qint16 index1, qint16 index2, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const bool big = mmc == 426;
    const QList<qint16> listed = PortsOfDevices(MemberDevices(mmc));
    // (row, port) of every record the sheet writes: the ports each row shows.
    QList<QPair<int, int>> records;
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const int first = CellNumber(*g, row, 0);
        records.append({row, first});
        const qsizetype at = listed.indexOf(qint16(first));
        if (at >= 0 && at % 2 == 0 && at + 1 < listed.size())
            records.append({row, listed[at + 1]});
    }
    writes::Rewrite(
        mmc, EntryWhere(index2), {0}, int(records.size()), [&](int i) { return QVariantList{qint64(records[i].second)}; },
        [&](dao::Recordset &rs, int i, bool added) {
            const int row = records[i].first;
            const SavingRow saving(row);
            records::SetField(rs, 1, index2);
            const QList<Cell> &texts = EntryTexts(mmc);
            const QList<Cell> &members = EntryMembers(mmc);
            const auto saveText = [&](const Cell &cell) {
                portsheet::SaveTextCell(rs, *g, row, cell.at, cell.field, quint8(cell.size));
            };
            if (!big) {
                for (const Cell &cell : texts)
                    saveText(cell);
                for (const Cell &cell : members)
                    SaveMember(mmc, rs, cell, *g, row, 0, false);
                for (const Cell &cell : EntrySettings(mmc))
                    mmc400::SaveCodedCell(mmc, items, defaults, cell, rs, *g, row);
                return;
            }
            if (runtime::Val(g->TextMatrix(row, 3)) == 32) {
                // A pair of device 32: its second text; nothing else is set for it. A last port alone
                // (no second device) shows and saves every cell, as the loader shows them.
                saveText(texts[1]);
                if (!added)
                    return;
                records::SetField(rs, texts[0].field, QVariant());
                for (const Cell &cell : members)
                    records::SetField(rs, cell.field, NonePort);
                for (const Cell &cell : MemberKinds426())
                    records::SetField(rs, cell.field, NoneByte);
                for (const Cell &cell : EntrySettings(mmc))
                    records::SetField(rs, cell.field, NoneByte);
                return;
            }
            for (const Cell &cell : texts)
                saveText(cell);
            for (int m = 1; m <= 6; ++m) {
                const Cell &kindCell = MemberKinds426()[m - 1];
                mmc400::SaveCodedCell(mmc, items, defaults, kindCell, rs, *g, row);
                const QString kind = runtime::Trim(g->TextMatrix(row, kindCell.at));
                const bool withBase = !kind.isEmpty() && GetItemCode(items, kind) == KindWithBase;
                SaveMember(mmc, rs, members[m - 1], *g, row, index1, withBase);
            }
            for (const Cell &cell : EntrySettings(mmc))
                mmc400::SaveCodedCell(mmc, items, defaults, cell, rs, *g, row);
        },
        writes::KeepUnmatched, writes::ChangedGridRows([&](int i) { return records[i].first; }));
}

} // namespace mmc420
