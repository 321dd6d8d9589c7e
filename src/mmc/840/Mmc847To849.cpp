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
#include "mmc/840/SheetCells.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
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

bool IsSetState(const QVariant &v) { return !IsNotSetOrNoNumber(v) && runtime::CLng(v) != 0; }

// One record per grid row (index = row - 1; field `indexField`), found by its index and written by
// `write`; records of other indexes, and a second record of an index, are kept as they are, since the
// sheet does not show them. A new record gets the key fields `fixed` and its index.
void SaveIndexedRows(grid::FlexGrid &g, dao::Recordset &rs, int indexField, const writes::KeyValues &fixed,
                     const std::function<void(dao::Recordset &rs, int row)> &write)
{
    QList<QVariant> kept;
    for (SaveSheetRow = qint16(g.FixedRows()); SaveSheetRow < g.Rows(); ++SaveSheetRow) {
        const int row = SaveSheetRow;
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
        if (writes::WriteFound(rs, found, fixed + writes::KeyValues{{indexField, index}},
                               [&](dao::Recordset &record, bool) { write(record, row); }, RowChangedSinceLoad(row)))
            SaveStep([&] { kept << (found ? rs.Bookmark() : NewRecordMark(rs)); });
    }
}

} // namespace

// ---------------------------------------------------------------- 847

void Load847()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(847);
    SheetCells cells(*g, SetSheetItemRs, false);
    const bool record = HasRecord(rs);
    for (int c = 1; c <= 8 && c < g->Cols(); ++c) {
        LoadStep([&] {
            if (!record) {
                g->SetTextMatrix(1, c, GetLangText(10000));
                g->SetTextMatrix(2, c, GetItemText(SetSheetItemRs, 0));
                return;
            }
            const QVariant state = FieldOf(rs, c + 9);
            cells.Show(1, c, IsSetState(state) ? GetItemText(SetSheetItemRs, 1) : GetLangText(10000), rs, c + 9);
            cells.ShowCoded(2, c, rs, c + 1, 0, 0, portsheet::ColumnCodes(847, 2));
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
        int shown = box->count() > 0 ? 0 : -1;
        if (!dao::IsNull(stored) && runtime::CLng(stored) >= 0 && runtime::CLng(stored) < box->count())
            shown = runtime::CLng(stored);
        {
            const QSignalBlocker block(box);
            box->setCurrentIndex(shown);
        }
        RememberStored(*box, record ? std::optional<QVariant>(stored) : std::nullopt);
    });
    LoadStep([&] { rs.Close(); });
}

void Save847()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(847);
    if (!rs.IsOpen())
        return;
    SheetCells cells(*g, SaveSheetItemRs, false);
    // The sheet shows the first record; any further ones are kept as they are. Without one, a record
    // is added only when the user changed something of the sheet.
    writes::WriteRecord(rs, QString(), {}, [&](dao::Recordset &record, bool added) {
        // Field 0: the selector's entry; kept as stored while it shows what was loaded or last saved.
        if (QComboBox *box = GroupSelector(); box && (added || !KeepsStoredValue(*box)))
            SetField(record, 0, box->currentIndex());
        const QString notSet = GetLangText(10000);
        const QString set = GetItemText(SaveSheetItemRs, 1);
        const auto rowCodes = portsheet::ColumnCodes(847, 2);
        for (int c = 1; c <= 8 && c < g->Cols(); ++c) {
            cells.SaveChanged(record, c + 9, 1, 1, c, [&] {
                const QString text = cells.Text(1, c);
                if (text.isEmpty() || text == notSet)
                    SetField(record, c + 9, 0);
                else if (text == set)
                    SetField(record, c + 9, 1);
                else
                    cells.Refuse(NotAChoiceText, 1, c, text);
            });
            cells.SaveCoded(record, c + 1, 2, c, 0, 0, rowCodes);
        }
    }, SheetChangedSinceLoad());
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 848

void Load848()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(848);
    SheetCells cells(*g, SetSheetItemRs, false);
    const auto codes = portsheet::ColumnCodes(848, 1);
    for (SetSheetRow = qint16(g->FixedRows()); SetSheetRow < g->Rows(); ++SetSheetRow) {
        const int row = SetSheetRow;
        LoadStep([&] {
            g->SetTextMatrix(row, 0, QString::number(row));
            bool found = false;
            runtime::SkipOnError([&] {
                rs.FindFirst(QStringLiteral("index = ") + QString::number(row - 1));
                found = !rs.NoMatch();
            });
            if (!found) {
                g->SetTextMatrix(row, 1, GetItemText(SetSheetItemRs, 0));
                g->SetTextMatrix(row, 2, QString());
                return;
            }
            cells.ShowCoded(row, 1, rs, 1, 0, 0, codes);
            cells.ShowAddress(row, 2, rs, 2);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save848()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(848);
    if (!rs.IsOpen())
        return;
    SheetCells cells(*g, SaveSheetItemRs, false);
    const auto codes = portsheet::ColumnCodes(848, 1);
    SaveIndexedRows(
        *g, rs, 0, {},
        [&](dao::Recordset &record, int row) {
            cells.SaveCoded(record, 1, row, 1, 0, 0, codes);
            cells.SaveAddress(record, 2, row, 2, QVariant());
        });
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 849

void Load849(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *sheetGrid = portsheet::SheetGrid();
    if (!sheetGrid)
        return;
    SheetCells cells(*sheetGrid, SetSheetItemRs, false);
    const auto codes = portsheet::ColumnCodes(849, 3);
    portsheet::LoadSheetRows(mmc, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, 2, GetItemText(SetSheetItemRs, 10));
            g.SetTextMatrix(row, 3, GetItemText(SetSheetItemRs, 0));
            return;
        }
        const QVariant state = FieldOf(*record, 2);
        cells.Show(row, 2, GetItemText(SetSheetItemRs, IsSetState(state) ? 11 : 10), *record, 2);
        cells.ShowCoded(row, 3, *record, 1, 0, 0, codes);
    });
}

void Save849()
{
    grid::FlexGrid *sheetGrid = portsheet::SheetGrid();
    if (!sheetGrid)
        return;
    SheetCells cells(*sheetGrid, SaveSheetItemRs, false);
    const auto stateCodes = portsheet::ColumnCodes(849, 2);
    const auto codes = portsheet::ColumnCodes(849, 3);
    const auto notAPort = [&](int row) {
        if (netcells::SplitWord(cells.Text(row, 0)))
            return false;
        cells.Refuse(NumberRangeText, row, 0, QStringLiteral("0"), QStringLiteral("65535"));
        return true;
    };
    portsheet::SaveSheetRows(
        849,
        [&](grid::FlexGrid &, dao::Recordset &rs, int row) {
            cells.SaveCoded(rs, 2, row, 2, 10, 0, stateCodes);
            cells.SaveCoded(rs, 1, row, 3, 0, 0, codes);
        },
        {.skip = notAPort, .blankAfterEquals = true});
}

// ---------------------------------------------------------------- 8480

int Entries8480(int list)
{
    return list == 1 ? 40 : 100;
}

void Load8480(qint16 list)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 8480 WHERE item = ") + QString::number(list));
    SheetCells cells(*g, SetSheetItemRs, false);
    const auto codes = portsheet::ColumnCodes(8480, 1);
    const bool hardware = list == 1;
    LoadStep([&] {
        g->SetRows(Entries8480(list) + 1);
        g->SetColWidth(1, hardware ? 0 : 1000);
        g->SetColWidth(2, hardware ? 0 : 2000);
        g->SetColWidth(3, hardware ? 2000 : 0);
    });
    for (SetSheetRow = qint16(g->FixedRows()); SetSheetRow < g->Rows(); ++SetSheetRow) {
        const int row = SetSheetRow;
        LoadStep([&] {
            g->SetTextMatrix(row, 0, QString::number(row));
            bool found = false;
            runtime::SkipOnError([&] {
                rs.FindFirst(QStringLiteral("index = ") + QString::number(row - 1));
                found = !rs.NoMatch();
            });
            g->SetTextMatrix(row, hardware ? 2 : 3, QString());
            if (!found) {
                g->SetTextMatrix(row, 1, GetItemText(SetSheetItemRs, 0));
                g->SetTextMatrix(row, hardware ? 3 : 2, QString());
                return;
            }
            cells.ShowCoded(row, 1, rs, 2, 0, 0, codes);
            if (hardware)
                cells.ShowHardware(row, 3, rs, 4);
            else
                cells.ShowAddress(row, 2, rs, 4);
        });
    }
    // The hardware address list is only shown: Save stays off while it is on the sheet.
    if (hardware)
        if (LoadContext *load = LoadContext::Current())
            load->SaveOff();
    LoadStep([&] { rs.Close(); });
}

void Save8480(qint16 list)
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
    SheetCells cells(*g, SaveSheetItemRs, false);
    const auto codes = portsheet::ColumnCodes(8480, 1);
    SaveIndexedRows(
        *g, rs, 1, {{0, 0}},
        [&](dao::Recordset &record, int row) {
            cells.SaveCoded(record, 2, row, 1, 0, 0, codes);
            cells.SaveAddress(record, 4, row, 2, QVariant());
        });
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc840
