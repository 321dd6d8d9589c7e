// MMC 847, 848, 849 and 8480.
//
// 847: one record. Field 0 the entry chosen in the group selector (item texts 0 and 1); field 1 is not
//   the sheet's; fields 2-9 the codes of entries 1 to 8 (row 2, columns 1 to 8); fields 10-17 their
//   states (row 1: item text 1 when set, language text 10000 when 0, Null or 255). The selector is a
//   setting of the sheet: choosing another entry marks the sheet modified, it does not reload it.
// 848: one record per list entry, key `index` (the grid row less 1); 1 a code; 2-5 an IP address.
//   Saving leaves one record per grid row, index 0 upwards.
// 849: one record per port (the ZUB card is port 0, the first row); 1 the code of column 3 (port rows);
//   2 the two-state setting of column 2 (item texts 10 and 11; Null, 0 and 255 the first).
// 8480: two lists of table 8480 (field 0 `item`, field 1 `index`): "IP Address" (item 0: field 2 a
//   code, 4-7 an IP address; saved like 848) and "Mac Address" (item 1: fields 4-9, only shown; Save
//   is off while it shows). Field 3 is not the sheet's.
#include "mmc/840/Mmc840Group.h"
#include "mmc/840/CellSteps.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"
#include "shell/common/LangText.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace mmc840 {
namespace {

QComboBox *GroupSelector()
{
    frmChild *sheet = ActiveSheet();
    return sheet ? sheet->cboGroup : nullptr;
}

// One record per grid row (index = row - 1; field `indexField`), found by its index and written by
// `write`; records of other indexes, and a second record of an index, are kept as they are, since the
// sheet does not show them. A new record gets the key fields `fixed` and its index.
void SaveIndexedRows(grid::FlexGrid &g, dao::Recordset &rs, int indexField, const writes::KeyValues &fixed,
                     const std::function<void(dao::Recordset &rs, int row)> &write)
{
    QList<QVariant> kept;
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        const SavingRow saving(row);
        const int index = row - 1;
        bool found = false;
        SaveStep([&] {
            if (rs.RecordCount() == 0)
                return;
            rs.MoveFirst();
            for (; !rs.EOF(); rs.MoveNext()) {
                if (!dao::IsNull(rs.Value(indexField)) && runtime::CLng(rs.Value(indexField)) == index &&
                    !kept.contains(rs.Bookmark())) {
                    found = true;
                    return;
                }
            }
        });
        // An entry left as loaded gets no record.
        if (writes::WriteFound(
                rs, found, fixed + writes::KeyValues{{indexField, index}},
                [&](dao::Recordset &record, bool) { write(record, row); }, RowChangedSinceLoad(row)))
            SaveStep([&] { kept << (found ? rs.Bookmark() : NewRecordMark(rs)); });
    }
}

} // namespace

// ---------------------------------------------------------------- 847

SheetMap Cells847(int entry)
{
    // Row 1: the entry's state, item text 1 when set, language text 10000 when 0, Null or 255.
    Cell state = ChoiceCell(1, entry + 9, 0, NotSet::NoNumberOrZero, Fill::Text(GetLangText(10000)), 0);
    state.low = state.high = 1;
    return SheetMap{847, {state, Listed(847, CodedCell(2, entry + 1, 0, 0, 0))}};
}

QStringList ListModes847(dao::Recordset &items)
{
    QStringList modes;
    for (qint16 id : {qint16(0), qint16(1)})
        if (const QString text = GetItemText(items, id); !text.isEmpty())
            modes << text;
    return modes;
}

int ListModeShown847(bool record, const QVariant &stored, int modes)
{
    if (record && !dao::IsNull(stored) && runtime::CLng(stored) >= 0 && runtime::CLng(stored) < modes)
        return runtime::CLng(stored);
    return modes > 0 ? 0 : -1;
}

void Load847(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(847);
    const bool record = HasRecord(rs);
    const CellContext cx{*g, items, false};
    for (int c = 1; c <= 8 && c < g->Cols(); ++c) {
        LoadStep([&] {
            for (const Cell &cell : Cells847(c).cells) {
                if (record)
                    LoadCell(cx, cell, cell.at, c, rs);
                else
                    g->SetTextMatrix(cell.at, c, FreshText(items, cell));
            }
        });
    }
    LoadStep([&] {
        g->Select(1, 1, 1, 8);
        g->SetFillStyle(1);
        g->SetCellBackColor(0xF0F0F0);
    });
    // The selector shows the stored entry (its first entry for a value it does not list).
    LoadStep([&] {
        QComboBox *box = GroupSelector();
        if (!box)
            return;
        const QVariant stored = record ? FieldOf(rs, 0) : QVariant();
        const int shown = ListModeShown847(record, stored, box->count());
        {
            const QSignalBlocker block(box);
            box->setCurrentIndex(shown);
        }
        RememberStored(*box, record ? std::optional<QVariant>(stored) : std::nullopt);
    });
    LoadStep([&] { rs.Close(); });
}

void Save847(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(847);
    if (!rs.IsOpen())
        return;
    const CellContext cx{*g, items, false};
    // The sheet shows the first record; any further ones are kept as they are. Without one, a record
    // is added only when the user changed something of the sheet.
    writes::WriteRecord(
        rs, QString(), {},
        [&](dao::Recordset &record, bool added) {
            // Field 0: the selector's entry; kept as stored while it shows what was loaded or last saved.
            if (QComboBox *box = GroupSelector(); box && (added || !KeepsStoredValue(*box)))
                SetField(record, 0, box->currentIndex());
            for (int c = 1; c <= 8 && c < g->Cols(); ++c)
                for (const Cell &cell : Cells847(c).cells)
                    SaveCell(cx, cell, cell.at, c, record);
        },
        SheetChangedSinceLoad());
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 848

SheetMap Cells848()
{
    return SheetMap{848, {Listed(848, CodedCell(1, 1, 0, 0, 0)), RunCell(2, 2, Kind::Address)}};
}

void Load848(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(848);
    const SheetMap map = Cells848();
    const CellContext cx{*g, items, false};
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        LoadStep([&] {
            g->SetTextMatrix(row, 0, QString::number(row));
            const bool found = FindRecord(rs, QStringLiteral("index = ") + QString::number(row - 1));
            LoadMappedRow(cx, map, row, found ? &rs : nullptr);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save848(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(848);
    if (!rs.IsOpen())
        return;
    const SheetMap map = Cells848();
    const CellContext cx{*g, items, false};
    SaveIndexedRows(*g, rs, 0, {}, [&](dao::Recordset &record, int row) { SaveMappedRow(cx, map, row, record); });
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 849

SheetMap Cells849()
{
    return SheetMap{
        849, {Listed(849, ChoiceCell(2, 2, 10, NotSet::NoNumber, Fill::ItemOf(10), 0)), Listed(849, CodedCell(3, 1, 0, 0, 0))}};
}

void Load849(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    LoadMappedPortRows(mmc, index1, items, Cells849);
}

void Save849(dao::Recordset &items)
{
    SaveMappedPortRows(849, items, Cells849, true);
}

// ---------------------------------------------------------------- 8480

int Entries8480(int list)
{
    return list == 1 ? 40 : 100;
}

SheetMap Cells8480(int list)
{
    return SheetMap{
        8480, {Listed(8480, CodedCell(1, 2, 0, 0, 0)), list == 1 ? RunCell(3, 4, Kind::Hardware) : RunCell(2, 4, Kind::Address)}};
}

void Load8480(qint16 list, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 8480 WHERE item = ") + QString::number(list));
    const SheetMap map = Cells8480(list);
    const CellContext cx{*g, items, false};
    const bool hardware = list == 1;
    LoadStep([&] {
        g->SetRows(Entries8480(list) + 1);
        g->SetColWidth(1, hardware ? 0 : 1000);
        g->SetColWidth(2, hardware ? 0 : 2000);
        g->SetColWidth(3, hardware ? 2000 : 0);
    });
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        LoadStep([&] {
            g->SetTextMatrix(row, 0, QString::number(row));
            const bool found = FindRecord(rs, QStringLiteral("index = ") + QString::number(row - 1));
            g->SetTextMatrix(row, hardware ? 2 : 3, QString());
            LoadMappedRow(cx, map, row, found ? &rs : nullptr);
        });
    }
    // The hardware address list is only shown: Save stays off while it is on the sheet.
    if (hardware)
        if (LoadContext *load = LoadContext::Current())
            load->SaveOff();
    LoadStep([&] { rs.Close(); });
}

void Save8480(qint16 list, dao::Recordset &items)
{
    if (list == 1) {
        SaveFailure(
            GetLangTextOr(ListNotSavedText, QStringLiteral("The Mac Address list is only shown here; nothing was saved.")));
        return;
    }
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 8480 WHERE item = 0"));
    if (!rs.IsOpen())
        return;
    const SheetMap map = Cells8480(0);
    const CellContext cx{*g, items, false};
    SaveIndexedRows(*g, rs, 1, {{0, 0}}, [&](dao::Recordset &record, int row) { SaveMappedRow(cx, map, row, record); });
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc840
