// The list sheets of the group: 702 and 703 (named entries with six settings), 707 (codes with a
// class), 708 (codes by position), 709, 7091 and 7092 (short texts), 710 (digits with two numbers),
// 713 and 7131 (a number and two texts), 715 (message texts), 717 (system texts), 718 (a station and a
// text by position) and 719 (numbered texts).
//
// Row r of a list shows entry r - FixedRows (707, 708, 709, 710, 713, 715, 718, 719: one fixed row;
// 702 and 703: two). A Save writes only the rows the user changed, each into the record of its entry;
// the rows left alone, further records of an entry and entries no row shows stay as stored, and the
// entries keep their numbers. In the lists with a key text (702, 703, 707, 709, 710) a row whose key
// the user emptied loses its entry, and one placeholder entry is kept when none is left.
#include "mmc/700/Mmc700Group.h"
#include "mmc/700/Sheet700.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc700 {
namespace {

using portsheet::SheetGrid;
using portsheet::ShowCoded;
using portsheet::ShowText;

bool IsModel1718()
{
    return SystemModel == 17 || SystemModel == 18;
}

// A number field as a cell shows it: "" for Null or the value that means none.
QString NumberShown(const QVariant &v, int none, int plus = 0)
{
    if (IsNullOrNumber(v, none))
        return QString();
    return QString::number(runtime::CLng(v) + plus);
}

// The criterion of a tenant's records.
QString TenantOf(qint16 index1)
{
    return QStringLiteral("tenant_no = ") + QString::number(index1);
}

// The rows of a list from FixedRows on: row r is numbered r - entryRow + 1 in column 0 and shows entry
// r - entryRow, the record found by `key` (the criterion up to the number, "entry_no =") followed by
// the entry. `show` fills the row from that record as a step of the load; a row without one, or one
// whose record `blank` (when given) finds empty, goes to `missing`. The recordset is closed at the end.
void LoadEntryRows(grid::FlexGrid &g, dao::Recordset &rs, int entryRow, const QString &key,
                   const std::function<void(int row)> &show, const std::function<void(int row)> &missing,
                   const std::function<bool()> &blank = {})
{
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        g.SetTextMatrix(r, 0, QString::number(r - entryRow + 1));
        if (!FindRecord(rs, key + QString::number(r - entryRow)) || (blank && blank())) {
            missing(r);
            continue;
        }
        LoadStep([&] { show(r); });
    }
    Close(rs);
}

// The save of a list by the rows the user changed (cells 1..lastCol): each writes, by `write`, the
// record of `table` among those `where` selects whose fields `keyFields` hold key(row), or a new one;
// the rows left alone and the records no row shows stay as stored.
void RewriteChangedRows(grid::FlexGrid &g, qint16 table, const QString &where, const QList<int> &keyFields, int lastCol,
                        const std::function<QVariantList(int row)> &key,
                        const std::function<void(dao::Recordset &rs, int row)> &write)
{
    const QList<int> changed = RowsToWrite(g, lastCol);
    if (changed.isEmpty())
        return;
    writes::Rewrite(
        table, where, keyFields, int(changed.size()), [&](int i) { return key(changed[i]); },
        [&](dao::Recordset &rs, int i, bool) {
            const SavingRow saving(changed[i]);
            write(rs, changed[i]);
        },
        writes::KeepUnmatched, writes::ChangedGridRows([&](int i) { return changed[i]; }));
}

} // namespace

// ------------------------------------------------------------------ 702 and 703

void Load702(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + QString::number(mmc));
    LoadEntryRows(
        *g, rs, 2, QStringLiteral("entry_no ="),
        [&](int r) {
            ShowText(*g, r, 1, rs.Value(1));
            for (int c = 2; c < g->Cols(); ++c)
                ShowCoded(*g, r, c, items, rs.Value(c), 0);
        },
        [&](int r) { EmptyCells(*g, r, g->FixedCols(), g->Cols() - 1); });
}

void Save702(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g || !AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, 1, g->Cols() - 1}))
        return;
    const int cols = g->Cols();
    RewriteList(*g, {mmc, QString(), g->FixedRows(), 1, cols - 1,
                     [&](dao::Recordset &rs, int r, int entry) {
                         records::SetField(rs, 0, entry);
                         SaveText(rs, 1, *g, r, 1, 12, QVariant());
                         for (int c = 2; c < cols; ++c)
                             SaveCode(rs, c, *g, r, c, items, 0, 0, mmc);
                     },
                     [&](dao::Recordset &rs) {
                         records::SetField(rs, 0, 0);
                         for (int c = 2; c < cols; ++c)
                             records::SetField(rs, c, 0);
                     }});
}

// ------------------------------------------------------------------ 707

QString AuthorisationClassText(const QVariant &stored)
{
    return IsNotSetNumber(stored) ? QStringLiteral("1") : QString::number(runtime::CLng(stored) + 1);
}

void Load707(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 707 WHERE tenant_no =") + QString::number(index1));
    LoadEntryRows(
        *g, rs, 1, QStringLiteral("entry_no ="),
        [&](int r) {
            ShowText(*g, r, 1, rs.Value(2), false);
            const QVariant v = rs.Value(3);
            ShowStored(*g, r, 2, AuthorisationClassText(v), v);
        },
        [&](int r) { EmptyCells(*g, r, 1, 2); }, [&] { return IsBlankText(rs.Value(2)); });
}

void Save707(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g || !AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, 1, 2}))
        return;
    RewriteList(*g, {707, TenantOf(index1), g->FixedRows(), 1, 2,
                     [&](dao::Recordset &rs, int r, int entry) {
                         records::SetField(rs, 0, entry);
                         records::SetField(rs, 1, index1);
                         SaveText(rs, 2, *g, r, 1, 10, QVariant());
                         SaveNumber(rs, 3, *g, r, 2, 0, -1, ByteRange, 707);
                     },
                     [&](dao::Recordset &rs) {
                         records::SetField(rs, 0, 0);
                         records::SetField(rs, 1, index1);
                         records::SetField(rs, 3, 0);
                     }});
}

// ------------------------------------------------------------------ 708

void Load708(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 708 WHERE tenant_no =") + QString::number(index1));
    LoadEntryRows(
        *g, rs, 1, QStringLiteral("entry_no ="), [&](int r) { ShowText(*g, r, 1, rs.Value(2)); },
        [&](int r) { g->SetTextMatrix(r, 1, QString()); });
}

void Save708(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g || !AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, 1, 1}))
        return;
    RewriteList(*g, {708,
                     TenantOf(index1),
                     g->FixedRows(),
                     -1,
                     1,
                     [&](dao::Recordset &rs, int r, int entry) {
                         records::SetField(rs, 0, entry);
                         records::SetField(rs, 1, index1);
                         SaveText(rs, 2, *g, r, 1, 12, QVariant());
                     },
                     {}});
}

// ------------------------------------------------------------------ 709, 7091 and 7092

void Load709(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + QString::number(mmc) + QStringLiteral(" WHERE tenant_no = ") +
                       QString::number(index1));
    LoadEntryRows(
        *g, rs, 1, QStringLiteral("entry_no ="), [&](int r) { ShowText(*g, r, 1, rs.Value(2)); },
        [&](int r) { g->SetTextMatrix(r, 1, QString()); });
}

void Save709(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g || !AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, 1, 1}))
        return;
    RewriteList(*g, {mmc, TenantOf(index1), g->FixedRows(), 1, 1,
                     [&](dao::Recordset &rs, int r, int entry) {
                         records::SetField(rs, 0, index1);
                         records::SetField(rs, 1, entry);
                         SaveText(rs, 2, *g, r, 1, mmc == 7092 ? 14 : 4, QVariant());
                     },
                     [&](dao::Recordset &rs) {
                         records::SetField(rs, 0, index1);
                         records::SetField(rs, 1, 0);
                     }});
}

// ------------------------------------------------------------------ 710

void Load710(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 710 WHERE tenant_no =") + QString::number(index1));
    const int plus = IsModel1718() ? 0 : 1;
    g->Clear(1); // an empty cell must not keep what another tenant's row had behind it
    LoadEntryRows(
        *g, rs, 1, QStringLiteral("entry_no ="),
        [&](int r) {
            ShowText(*g, r, 1, rs.Value(2), false);
            ShowStored(*g, r, 2, NumberShown(rs.Value(3), 255), rs.Value(3));
            ShowStored(*g, r, 3, NumberShown(rs.Value(4), 255, plus), rs.Value(4));
        },
        [&](int r) { EmptyCells(*g, r, 1, 3); });
}

void Save710(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g || !AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, 1, 3}))
        return;
    const double offset = IsModel1718() ? 0 : -1;
    RewriteList(*g, {710, TenantOf(index1), g->FixedRows(), 1, 3,
                     [&](dao::Recordset &rs, int r, int entry) {
                         records::SetField(rs, 0, entry);
                         records::SetField(rs, 1, index1);
                         SaveText(rs, 2, *g, r, 1, 10, QVariant());
                         SaveNumber(rs, 3, *g, r, 2, 255, 0, Range{0, 254}, 710);
                         SaveNumber(rs, 4, *g, r, 3, 255, offset, Range{0, 254}, 710);
                     },
                     [&](dao::Recordset &rs) {
                         records::SetField(rs, 0, 0);
                         records::SetField(rs, 1, index1);
                         records::SetField(rs, 3, 255);
                         records::SetField(rs, 4, 255);
                     }});
}

// ------------------------------------------------------------------ 713 and 7131

QString EntryNumberText713(const QVariant &stored)
{
    return IsBlankText(stored) ? QString() : NumberShown(stored, 255);
}

void Load713(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + QString::number(mmc) + QStringLiteral(" WHERE tenant_no =") +
                       QString::number(index1));
    g->Clear(1); // an empty cell must not keep what another tenant's row had behind it
    LoadEntryRows(
        *g, rs, 1, QStringLiteral("entry_no ="),
        [&](int r) {
            ShowStored(*g, r, 1, EntryNumberText713(rs.Value(2)), rs.Value(2));
            ShowText(*g, r, 2, rs.Value(3), false);
            ShowText(*g, r, 3, rs.Value(4), false);
        },
        [&](int r) { EmptyCells(*g, r, g->FixedCols(), g->Cols() - 1); });
}

// The entry and the tenant are written by name: files of models 17 and 18 hold the tenant first.
void Save713(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g || !AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, 1, 3}))
        return;
    const quint8 bytes = CountryCode == 13 ? 30 : 14;
    RewriteList(*g, {mmc,
                     TenantOf(index1),
                     g->FixedRows(),
                     -1,
                     3,
                     [&](dao::Recordset &rs, int r, int) {
                         SaveStep([&] {
                             if (!records::SameValue(rs.Value(QStringLiteral("tenant_no")), index1))
                                 rs.SetValue(QStringLiteral("tenant_no"), index1);
                         });
                         SaveNumber(rs, 2, *g, r, 1, 255, 0, ByteRange, mmc);
                         SaveText(rs, 3, *g, r, 2, bytes, QString());
                         SaveText(rs, 4, *g, r, 3, bytes, QString());
                     },
                     {}});
}

// ------------------------------------------------------------------ 715

void Load715(qint16 index1, dao::Recordset &defaults)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 715 WHERE tenant_no = ") + QString::number(index1));
    g->Clear(1);
    LoadEntryRows(
        *g, rs, 1, QStringLiteral("msg_no ="), [&](int r) { ShowText(*g, r, 1, rs.Value(2)); },
        [&](int r) {
            // A message the tenant does not hold yet shows its default; it is stored once the user
            // changes it.
            LoadStep([&] { g->SetTextMatrix(r, 1, GetDefaultText(defaults, qint16(r), 1, 0, 0)); });
        });
}

// Each changed row writes the record of its message (a message without one gets it); the rows the
// user left, and the tenant's records no row shows (a second record of a message, a message beyond
// the rows), stay as stored.
void Save715(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    RewriteChangedRows(
        *g, 715, QStringLiteral("tenant_no = ") + QString::number(index1), {0, 1}, 1,
        [&](int r) {
            return QVariantList{index1, r - 1};
        },
        [&](dao::Recordset &rs, int r) { SaveText(rs, 2, *g, r, 1, 16, QString()); });
}

// ------------------------------------------------------------------ 717

void Load717()
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 717"));
    g->Clear(1);
    const bool found = rs.IsOpen() && !rs.EOF();
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        if (!found || r - 1 >= rs.FieldCount())
            g->SetTextMatrix(r, 1, QString());
        else
            LoadStep([&] { ShowText(*g, r, 1, rs.Value(r - 1)); });
    }
    if (ActiveVersion < 200 || CountryCode != 0 || SystemModel > 16) {
        g->SetRowHeightMin(0);
        if (g->Rows() > 3)
            g->SetRowHeight(3, 0);
    }
    Close(rs);
}

// One record: the fields of the rows the user changed are written into the first record (or a new one);
// its other fields and any further records stay as stored.
void Save717()
{
    grid::FlexGrid *g = SheetGrid();
    if (!g || !AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, 1, 1}))
        return;
    writes::UpdateInPlace(
        717, QString(), {}, {},
        [&](dao::Recordset &rs, bool) {
            for (int r = g->FixedRows(); r < g->Rows(); ++r) {
                const SavingRow saving(r);
                if (r - 1 < rs.FieldCount())
                    SaveText(rs, r - 1, *g, r, 1, TextWidth(rs, r - 1), QVariant());
            }
        },
        ColumnChangedSinceLoad(1));
}

// ------------------------------------------------------------------ 718

void Load718(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 718 WHERE tenant_no = ") + QString::number(index1));
    g->Clear(1);
    LoadEntryRows(
        *g, rs, 1, QStringLiteral("entry_no = "),
        [&](int r) {
            const QVariant port = rs.Value(1);
            ShowStored(*g, r, 1, runtime::Trim(portsheet::StationOfPort(port, index1)), port);
            ShowText(*g, r, 2, rs.Value(2));
        },
        [&](int r) { EmptyCells(*g, r, 1, 2); });
}

// Each changed row writes the record of its entry (or a new one); the fields the sheet does not show,
// the rows left alone and the records no row shows stay as stored.
void Save718(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    RewriteChangedRows(
        *g, 718, TenantOf(index1), {0}, 2, [&](int r) { return QVariantList{r - g->FixedRows()}; },
        [&](dao::Recordset &rs, int r) {
            SaveStation(rs, 1, *g, r, 1, index1, 718);
            SaveText(rs, 2, *g, r, 2, TextWidth(rs, 2), QVariant());
            records::SetField(rs, 3, index1);
        });
}

// ------------------------------------------------------------------ 719

void Load719()
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 719 "));
    g->Clear(1);
    LoadEntryRows(
        *g, rs, 1, QStringLiteral("text_no = "), [&](int r) { ShowText(*g, r, 1, rs.Value(2)); },
        [&](int r) { g->SetTextMatrix(r, 1, QString()); });
}

// Each changed row writes the text of its position; field 1, the rows left alone and the positions
// beyond the sheet stay as stored.
void Save719()
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    RewriteChangedRows(
        *g, 719, QString(), {0}, 1, [&](int r) { return QVariantList{r - g->FixedRows()}; },
        [&](dao::Recordset &rs, int r) { SaveText(rs, 2, *g, r, 1, TextWidth(rs, 2), QVariant()); });
}

} // namespace mmc700
