// MMC 810: halting the system, a rack (cabinet) or a card, in three views of the group selector:
// System Halt, Rack Halt (three-cabinet models 5-8 and 34-37 only) and Card Halt.
//
// Table 810, the rows of the views (a save writes the rows of its view, found by cabinet and slot, and
// keeps the others):
//   0 type        System Halt: the status code (1 halted); Rack Halt: 2 halted, else 0;
//                 Card Halt: 3 halted, else 0
//   1 cabinet_no  from 0; 255 in the System Halt row
//   2 slot_no     from 0; 255 in the System Halt and Rack Halt rows
// Each view lays out its own grid: the views reload into the same grid without a layout between them.
// A slot without a card of the model (no 999 row, no card, or a card that card_define does not know)
// is hidden and not saved.
#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

using namespace sheets800;

namespace mmc800 {
namespace {

enum View { SystemHalt = 0, RackHalt = 1, CardHalt = 2 };

constexpr int ShownRowHeight = 400;

void SetGroupEnabled(bool enabled)
{
    if (QComboBox *box = GroupBox())
        box->setEnabled(enabled);
}

// Every row of a view is shown at the height it needs (a row the Card Halt view hid stays hidden
// otherwise).
void ShowAllRows(grid::FlexGrid &g)
{
    g.SetRowHeightMin(0);
    for (int r = 0; r < g.Rows(); ++r)
        g.SetRowHeight(r, ShownRowHeight);
}

// The layout row of the Card Halt view: the first applicable sheet_draw row of MMC 810.
void CardLayout(grid::FlexGrid &g)
{
    dao::Recordset draw = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM sheet_draw WHERE mmc_no = 810"), dao::Snapshot);
    for (; !draw.EOF(); draw.MoveNext()) {
        if (!IsItemApplicable(draw.Value(QStringLiteral("country")).toString().trimmed(),
                              draw.Value(QStringLiteral("System")).toString().trimmed(),
                              draw.Value(QStringLiteral("Version")).toString().trimmed()))
            continue;
        g.SetCols(runtime::CInt(draw.Value(4)));
        g.SetRows(runtime::CInt(draw.Value(5)));
        g.SetFixedRows(runtime::CInt(draw.Value(3)));
        g.SetFixedCols(runtime::CInt(draw.Value(2)));
        for (int c = 0; c < g.Cols() && c <= 20; ++c) {
            if (!dao::IsNull(draw.Value(10 + c)))
                g.SetColWidth(c, runtime::CInt(draw.Value(10 + c)));
            g.SetColAlignment(c, grid::AlignCenterCenter);
        }
        break;
    }
    draw.Close();
}

} // namespace

HaltStatus SystemHaltStatus(dao::Recordset &rs)
{
    HaltStatus status;
    if (rs.RecordCount() == 0)
        return status;
    // The row of the whole system; a table without one shows its first row.
    rs.FindFirst(QStringLiteral("cabinet_no = 255 and slot_no = 255"));
    if (rs.NoMatch())
        rs.MoveFirst();
    status.found = true;
    status.stored = rs.Value(0);
    status.code = !IsNotSetByte(status.stored) && runtime::CInt(status.stored) == 1 ? 1 : 0;
    return status;
}

HaltStatus RackHaltStatus(dao::Recordset &rs, int cabinet)
{
    HaltStatus status;
    if (rs.RecordCount() == 0)
        return status;
    rs.FindFirst(QStringLiteral("type = 2 and cabinet_no = ") + QString::number(cabinet - 1));
    status.found = !rs.NoMatch();
    status.code = status.found ? 1 : 0;
    if (status.found)
        status.stored = rs.Value(0);
    return status;
}

HaltSlot HaltSlotOfRow(int row)
{
    return {(row - 1) / 12 + 1, (row - 1) % 12 + 1};
}

namespace {

QString SlotCriteria(const HaltSlot &place)
{
    return QStringLiteral("cabinet_no = ") + QString::number(place.cabinet - 1) + QStringLiteral(" and slot_no = ") +
           QString::number(place.slot - 1);
}

} // namespace

std::optional<QString> HaltCard(dao::Recordset &cards, dao::Recordset &slotRows, const HaltSlot &place)
{
    if (slotRows.RecordCount() == 0 || cards.RecordCount() == 0)
        return std::nullopt;
    slotRows.FindFirst(SlotCriteria(place));
    if (slotRows.NoMatch())
        return std::nullopt;
    const QVariant card = slotRows.Value(2);
    if (IsNotSetByte(card))
        return std::nullopt;
    cards.FindFirst(QStringLiteral("card_id =") + QString::number(runtime::CInt(card)));
    if (cards.NoMatch())
        return std::nullopt;
    return runtime::Trim(cards.Value(1).toString());
}

HaltStatus CardHaltStatus(dao::Recordset &rs, const HaltSlot &place)
{
    HaltStatus status;
    if (rs.RecordCount() == 0)
        return status;
    rs.FindFirst(SlotCriteria(place));
    status.found = !rs.NoMatch();
    if (status.found) {
        status.stored = rs.Value(0);
        status.code = runtime::CInt(status.stored) == 3 ? 1 : 0;
    }
    return status;
}

int HaltView(qint16 group)
{
    if (ThreeCabinets())
        return group == 1 ? RackHalt : group == 2 ? CardHalt : SystemHalt;
    return group == 1 ? CardHalt : SystemHalt;
}

void Load810(qint16 group, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int view = HaltView(group);
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 810"));
    LoadStep([&] { g->Clear(1); });
    if (view == SystemHalt) {
        LoadStep([&] {
            g->SetRows(1);
            g->SetCols(2);
            g->SetFixedRows(0);
            g->SetFixedCols(1);
            g->SetColWidth(0, 2000);
            g->SetColWidth(1, 1500);
            g->SetTextMatrix(0, 0, GetLangText(SystemHaltText));
            ShowAllRows(*g);
        });
        SetGroupEnabled(true);
        LoadStep([&] {
            const HaltStatus status = SystemHaltStatus(rs);
            if (!status.found) {
                g->SetTextMatrix(0, 1, GetItemText(items, 0));
                return;
            }
            ShowStored(*g, 0, 1, GetItemText(items, status.code), status.stored);
            if (status.code == 1)
                SetGroupEnabled(false);
        });
    } else if (view == RackHalt) {
        LoadStep([&] {
            g->SetRows(4);
            g->SetCols(2);
            g->SetFixedRows(1);
            g->SetFixedCols(1);
            g->SetColWidth(0, 1500);
            g->SetColWidth(1, 1500);
            g->SetTextMatrix(0, 0, GetLangText(CabinetText));
            g->SetTextMatrix(0, 1, GetLangText(StatusText));
            ShowAllRows(*g);
        });
        for (int r = 1; r <= 3; ++r)
            LoadStep([&] {
                g->SetTextMatrix(r, 0, QString::number(r));
                int code = 0;
                LoadStep([&] { code = RackHaltStatus(rs, r).code; });
                g->SetTextMatrix(r, 1, GetItemText(items, qint16(code)));
            });
    } else {
        dao::Recordset cards, slotTable;
        LoadStep([&] { cards = OpenCardRows(); });
        slotTable = OpenSheetRows(QStringLiteral("SELECT * FROM 999"));
        LoadStep([&] { CardLayout(*g); });
        LoadStep([&] {
            g->SetTextMatrix(0, 0, GetLangText(CabinetText));
            g->SetTextMatrix(0, 1, GetLangText(SlotText));
            g->SetTextMatrix(0, 2, GetLangText(CardNameText));
            g->SetTextMatrix(0, 3, GetLangText(StatusText));
            g->SetRowHeightMin(0);
        });
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            LoadStep([&] {
                const HaltSlot place = HaltSlotOfRow(r);
                g->SetTextMatrix(r, 0, QString::number(place.cabinet));
                g->SetTextMatrix(r, 1, QString::number(place.slot));
                g->SetTextMatrix(r, 3, GetItemText(items, 0));
                g->SetRowHeight(r, 0);
                const std::optional<QString> card = HaltCard(cards, slotTable, place);
                if (!card)
                    return; // a slot without a card of the model stays hidden
                g->SetRowHeight(r, ShownRowHeight);
                g->SetTextMatrix(r, 2, *card);
                LoadStep([&] {
                    const HaltStatus status = CardHaltStatus(rs, place);
                    if (status.found)
                        ShowStored(*g, r, 3, GetItemText(items, qint16(status.code)), status.stored);
                });
            });
        }
        LoadStep([&] { slotTable.Close(); });
        LoadStep([&] { cards.Close(); });
    }
    LoadStep([&] { rs.Close(); });
}

void Save810(qint16 group, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int view = HaltView(group);
    const auto halted = [&](int row, int col, int haltedType) -> std::optional<QVariant> {
        return CellValue(*g, row, col, [&]() -> std::optional<QVariant> {
            const std::optional<QVariant> code =
                CodeOf(items, CellText(*g, row, col), RowCaption(*g, row), 0, portsheet::CodeRange{0, 1});
            if (!code)
                return std::nullopt;
            return QVariant(runtime::CInt(*code) == 1 ? haltedType : 0);
        });
    };
    QList<Fields> rows;
    QList<int> gridRows; // the grid row of each record
    bool systemHalted = false;
    if (view == SystemHalt) {
        // The status shown from another view's row, left as it was, writes nothing.
        if (const std::optional<QVariant> stored = StoredValue(*g, 0, 1)) {
            SetGroupEnabled(IsNotSetByte(*stored) || runtime::CInt(*stored) != 1);
            return;
        }
        const std::optional<QVariant> type = halted(0, 1, 1);
        systemHalted = type && !IsNotSetByte(*type) && runtime::CInt(*type) == 1;
        rows.append(Fields{type, QVariant(255), QVariant(255)});
        gridRows.append(0);
    } else if (view == RackHalt) {
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            const SavingRow saving(r);
            rows.append(Fields{halted(r, 1, 2), QVariant(int(runtime::Val(CellText(*g, r, 0))) - 1), QVariant(255)});
            gridRows.append(r);
        }
    } else {
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            if (g->RowHeight(r) <= 0)
                continue;
            const SavingRow saving(r);
            rows.append(Fields{halted(r, 3, 3), QVariant(int(runtime::Val(CellText(*g, r, 0))) - 1),
                               QVariant(int(runtime::Val(CellText(*g, r, 1))) - 1)});
            gridRows.append(r);
        }
    }
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 810"));
    if (!rs.IsOpen())
        return;
    RewriteByKey(rs, {1, 2}, rows, gridRows);
    SaveStep([&] { rs.Close(); });
    if (view == SystemHalt)
        SetGroupEnabled(!systemHalted);
}

} // namespace mmc800
