// The sheets of MMC 610 to 616.
//
// Table 610: 0 tenant_no, 1 entry_no (grid row - 1), 2 the entry's text (Null: none), 3 its number
//   (255 or Null: none).
// Tables 611 and 612: 0 port_no, 1 item code (255 or Null: shows code 0).
// Table 614: 0 port_no, 1 the number shown less 1 (32767 or Null: none; above the view's bound it
//   shows empty and is kept).
// Table 615: 0 group_no (grid column - 1), 1 seq_no (block 0 to 7), 2 the group's code, 3 its member
//   count, 4-35 the ports of 32 members (block 7: fields 4-19), 32767 no member. A group without
//   members has no record. Members are stations of the first tenant.
// Table 616: 0 port_no, 1 the partner's port (32767 or Null: none).
#include "mmc/610/Mmc610Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QSet>

using namespace groupcells;

namespace mmc610 {
namespace {

constexpr qint16 TextMember = 8004;
constexpr qint16 TextOutOfRange = 11452;         // %1 must be a number from %2 (%3)
constexpr qint16 TextGroupWhere = 11455;         // group %1
constexpr qint16 TextEntryWhere = 11457;         // entry %1
constexpr qint16 TextModeWithoutMembers = 11465; // %1: "%2" is stored only for a group with members. ...
constexpr int MemberRows = 240;
constexpr int FirstMemberRow = 2;

using portsheet::FieldOf;
using records::SetField;

using tenantcells::RowWhere;

// True when the tenant's table holds a record of entry `entry`.
bool HasEntry(dao::Recordset &rs, qint32 entry)
{
    bool found = false;
    ReadStep([&] { // a search that cannot be made is no entry without a record: counted
        if (!rs.IsOpen() || rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        rs.FindFirst(QStringLiteral("entry_no = %1").arg(entry));
        found = !rs.NoMatch();
    });
    return found;
}

} // namespace

// ---------------------------------------------------------------- 610

void Load610(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 610 WHERE tenant_no =%1").arg(index1));
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] { g->SetTextMatrix(r, 0, QString::number(r)); });
        bool found = false;
        ReadStep([&] { // a search that cannot be made is no entry without a record: counted
            if (rs.IsOpen() && rs.RecordCount() > 0) {
                rs.MoveFirst();
                rs.FindFirst(QStringLiteral("entry_no =%1").arg(r - 1));
                found = !rs.NoMatch();
            }
        });
        if (!found) {
            for (int c = g->FixedCols(); c < g->Cols(); ++c)
                LoadStep([&] { g->SetTextMatrix(r, c, QString()); });
            continue;
        }
        const QVariant text = FieldOf(rs, 2), number = FieldOf(rs, 3);
        LoadStep([&] { portsheet::ShowText(*g, r, 1, text); });
        LoadStep([&] { ShowStored(*g, r, 2, IsNotSetByte(number) ? QString() : runtime::CStr(number), number); });
    }
    LoadStep([&] { rs.Close(); });
}

void Save610(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 610 WHERE tenant_no = %1").arg(index1));
    if (!rs.IsOpen())
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const qint32 entry = r - 1;
        // An entry without a record that still shows nothing stays without one: only what the user
        // typed adds a record.
        if (runtime::Trim(g->TextMatrix(r, 1)).isEmpty() && runtime::Trim(g->TextMatrix(r, 2)).isEmpty() && !HasEntry(rs, entry))
            continue;
        if (!writes::EditOrAdd(rs, QStringLiteral("entry_no = %1").arg(entry), {{0, index1}, {1, entry}}, RowChangedSinceLoad(r)))
            continue;
        std::optional<QVariant> text = StoredValue(*g, r, 1);
        if (!text) {
            const QString typed = runtime::Trim(g->TextMatrix(r, 1));
            text = typed.isEmpty() ? QVariant() : QVariant(typed);
        }
        SetField(rs, 2, text);
        SetField(rs, 3, NumberValue(*g, r, 2, 255));
        writes::Store(rs);
    }
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 611 and 612

void Load611(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    portsheet::LoadSheetRows(mmc, index1, [&items](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, 2, GetItemText(items, 0));
            return;
        }
        portsheet::ShowCoded(g, row, 2, items, record->Value(1), 0);
    });
}

void Save611(qint16 mmc, dao::Recordset &items)
{
    portsheet::SavePortValues(mmc,
                              [&](grid::FlexGrid &g, int r) { return CodeValue(items, g, r, 2, 0, 0, RowWhere(mmc, g, r)); });
}

// ---------------------------------------------------------------- 614

QString Shown614(const QVariant &stored, qint16 index2)
{
    const qint32 bound = index2 != 0 ? 499 : 299;
    const bool empty = dao::IsNull(stored) || runtime::CLng(stored) > bound;
    return empty ? QString() : QString::number(runtime::CLng(stored) + 1);
}

void Load614(qint16 index1, qint16 index2)
{
    const qint16 listMmc = qint16((QStringLiteral("614") + QString::number(index2)).toInt());
    portsheet::LoadSheetRows(listMmc, index1,
                             [index2](grid::FlexGrid &g, dao::Recordset *record, int row) {
                                 if (!record) {
                                     g.SetTextMatrix(row, 2, QString());
                                     return;
                                 }
                                 const QVariant stored = record->Value(1);
                                 ShowStored(g, row, 2, Shown614(stored, index2), stored);
                             },
                             {.table = 614});
}

void Save614(qint16 index2)
{
    const int highest = index2 != 0 ? 500 : 300;
    portsheet::SavePortValues(614, [&](grid::FlexGrid &g, int r) -> std::optional<QVariant> {
        if (const std::optional<QVariant> stored = StoredValue(g, r, 2))
            return stored; // kept as stored, also a value beyond this view's bound
        const QString text = runtime::Trim(g.TextMatrix(r, 2));
        if (text.isEmpty())
            return QVariant(qint16(32767));
        const double value = runtime::Val(text);
        // A number beyond the view's bound would be stored and then show empty: refused, as its
        // message says.
        if (value < 1 || value > highest) {
            Refuse(TextOutOfRange, "\"%1\" is not a number from 1 to %2 (%3).",
                   {text, QString::number(highest), RowWhere(614, g, r)});
            return std::nullopt;
        }
        return QVariant(value - 1);
    });
}

// ---------------------------------------------------------------- 615

namespace {

// The record of block s of a member m (1 to 240) and its field.
int BlockOf(int member)
{
    return (member - 1) / 32;
}
int FieldOf(int member)
{
    return 4 + (member - 1) % 32;
}

bool FindBlock(dao::Recordset &rs, int group, int block)
{
    bool found = false;
    ReadStep([&] { // a search that cannot be made is no block without a record: counted
        if (!rs.IsOpen() || rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        rs.FindFirst(QStringLiteral("group_no = %1 and seq_no = %2").arg(group).arg(block));
        found = !rs.NoMatch();
    });
    return found;
}

// Runs each(group, block) on every record of 615 in turn, the recordset standing on it. A record whose
// group or block is not set belongs to no group: it is passed over and stays as stored.
template <class F>
void ForEachBlock615(dao::Recordset &rs, F &&each)
{
    if (rs.RecordCount() == 0)
        return;
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
        const QVariant group = rs.Value(0), block = rs.Value(1);
        if (dao::IsNull(group) || dao::IsNull(block))
            continue;
        each(runtime::CLng(group), runtime::CLng(block));
    }
}

} // namespace

void Load615(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset blocks = OpenSheetRows(QStringLiteral("SELECT * FROM 615"));
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724"));
    LoadStep([&] {
        g->Select(0, 0, g->Rows() - 1, 0);
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignLeftCenter);
    });
    QString member = GetLangTextOr(TextMember, QStringLiteral("Member"));
    for (int r = FirstMemberRow; r < g->Rows(); ++r)
        LoadStep([&] { g->SetTextMatrix(r, 0, member + QString::number(r - 1)); });
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        const int group = c - 1;
        if (!FindBlock(blocks, group, 0)) {
            // A group without its first block shows code 0 and no members; what other blocks it may
            // have stays stored while the column is left as it is.
            LoadStep([&] { ShowStored(*g, 1, c, GetItemText(items, 0), QVariant(qint16(0))); });
            for (int r = FirstMemberRow; r < g->Rows(); ++r)
                LoadStep([&] { ShowStored(*g, r, c, QString(), QVariant(qint16(32767))); });
            continue;
        }
        const QVariant code = FieldOf(blocks, 2);
        LoadStep([&] { portsheet::ShowCoded(*g, 1, c, items, code, 0); });
        for (int s = 0; s <= 7; ++s) {
            const bool found = s == 0 || FindBlock(blocks, group, s);
            const int count = s == 7 ? 16 : 32;
            for (int k = 0; k < count; ++k) {
                const int r = FirstMemberRow + 32 * s + k;
                if (r >= g->Rows())
                    break;
                if (!found) {
                    // No block: no members here, which a Save without an edit keeps so.
                    LoadStep([&] { ShowStored(*g, r, c, QString(), QVariant(qint16(32767))); });
                    continue;
                }
                const QVariant port = FieldOf(blocks, 4 + k);
                const QString text = StationIn(numbering, port, 0, true);
                LoadStep([&] { ShowStored(*g, r, c, text, port); });
            }
        }
    }
    LoadStep([&] { blocks.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save615(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 615"));
    if (!rs.IsOpen())
        return;
    const int lastRow = std::min(g->Rows() - 1, FirstMemberRow + MemberRows - 1);
    // One group per column; no SavingRow, so that no message names a row.
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        const int group = c - 1;
        const QString where = tenantcells::Where(615, GetLangTextOr(TextGroupWhere, "group %1").arg(group + 1));
        QList<Cell> cells;
        for (int r = FirstMemberRow; r <= lastRow; ++r)
            cells.append(Cell(r, c));
        const Members members = PackMembers(*g, cells, 0, MemberRows, where);
        const std::optional<QVariant> code = CodeValue(items, *g, 1, c, 0, 0, where);
        if (members.refused || !code)
            continue;
        if (members.unchanged && KeepsStoredValue(*g, 1, c))
            continue; // nothing of the group changed
        // The code is kept in the group's blocks, and a group without members has none: a code other
        // than "not used" that no block would hold is refused, never dropped without a word.
        const bool hasBlocks = members.unchanged ? FindBlock(rs, group, 0) : !members.ports.isEmpty();
        if (!hasBlocks && !IsNotSetNumber(*code) && runtime::CLng(*code) != 0) {
            const QString mode = runtime::Trim(g->TextMatrix(1, 0)); // the row's caption
            Refuse(TextModeWithoutMembers,
                   "%1: \"%2\" is stored only for a group with members. Enter a member in %3, or choose \"%4\".",
                   {where + QStringLiteral(", ") + mode, runtime::Trim(g->TextMatrix(1, c)),
                    runtime::Trim(g->TextMatrix(FirstMemberRow, 0)), GetItemText(items, 0)});
            continue;
        }
        if (members.unchanged) {
            // The same members: only the code, in every block of the group. A record that cannot be
            // read fails the Save (a block left with the old code would disagree with the others).
            SaveStep([&] {
                ForEachBlock615(rs, [&](qint32 recordGroup, qint32) {
                    if (recordGroup != group || !SaveStep([&] { rs.Edit(); }))
                        return;
                    SetField(rs, 2, code);
                    writes::Store(rs);
                });
            });
            continue;
        }
        const int count = members.ports.size();
        const int blocks = count == 0 ? 0 : BlockOf(count) + 1;
        for (int s = 0; s < blocks; ++s) {
            if (!writes::EditOrAdd(rs, QStringLiteral("group_no = %1 and seq_no = %2").arg(group).arg(s), {{0, group}, {1, s}},
                                   writes::AddMissing)) // every block the changed members reach
                continue;
            SetField(rs, 2, code);
            SetField(rs, 3, qint16(count));
            const int inBlock = s == 7 ? 16 : 32;
            for (int k = 0; k < inBlock; ++k) {
                const int m = 32 * s + k + 1;
                SetField(rs, FieldOf(m), m <= count ? members.ports[m - 1] : QVariant(qint16(32767)));
            }
            writes::Store(rs);
        }
        // The blocks the members no longer reach.
        QList<QVariant> gone;
        SaveStep([&] { // a record that cannot be read fails the Save, never keeps a block unseen
            ForEachBlock615(rs, [&](qint32 recordGroup, qint32 block) {
                if (recordGroup == group && block >= blocks)
                    gone.append(rs.Bookmark());
            });
        });
        for (const QVariant &mark : gone)
            SaveStep([&] {
                rs.SetBookmark(mark);
                rs.Delete();
            });
    }
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 616

void Load616(qint16 index1)
{
    if (!portsheet::SheetGrid())
        return;
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724"));
    portsheet::LoadSheetRows(616, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, 2, QString());
            return;
        }
        const QVariant stored = record->Value(1);
        ShowStored(g, row, 2, StationIn(numbering, stored, index1, true), stored);
    });
    LoadStep([&] { numbering.Close(); });
}

void Save616(qint16 index1)
{
    portsheet::SavePortValues(616, [&](grid::FlexGrid &g, int r) { return PortValue(g, r, 2, index1, RowWhere(616, g, r)); });
}

} // namespace mmc610
