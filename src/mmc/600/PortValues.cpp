// One number per port: MMC 606 (blocks of ten speed-dial entries of each station, and of the system in
// the group selector), 608 and 609 (one value per port; 609 only where its card is fitted).
//
// Table 606: 0 port_no (999, or 9999 on models 30 to 37: the system row), 1 the number of blocks
//   (Null, 255 or 32767: not set; the system row: Null or 32767).
// Tables 608 and 609: 0 port_no, 1 the value (608: Null, 255, 32767 not set; 609: Null, 255).
// Saving 606 also sets field 1 of the station's rows of table 105 to ten times its blocks, and field 0
// of every row of table 705 to ten times the system's blocks (adding the first row when there is none),
// both only when the user changed that number: a station's blocks left as loaded leave its 105 rows,
// and the system's blocks left as shown (also the 20 shown when the file has no system row) leave the
// system row and table 705 as they are.
#include "mmc/600/Mmc600Group.h"
#include "mmc/700/Mmc700Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/NotSet.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

using namespace groupcells;

namespace mmc600 {

bool Unset608(const QVariant &v, qint16 mmc)
{
    if (dao::IsNull(v))
        return true;
    const qint32 n = runtime::CLng(v);
    return n == 255 || (mmc != 609 && n == 32767);
}

QString DefaultBlocksOf(const QString &device)
{
    return runtime::Val(device) >= 100 ? QStringLiteral("0") : QStringLiteral("1");
}

QString ShownPortValue(qint16 mmc, const QVariant &stored, const QVariant &device)
{
    if (!Unset608(stored, mmc))
        return runtime::CStr(stored);
    return mmc == 606 ? DefaultBlocksOf(StoredTextAsIs(device)) : QStringLiteral("0");
}

QString ShownSystemBlocks(const QVariant &stored)
{
    return IsNotSetWord(stored) ? QStringLiteral("20") : runtime::CStr(stored);
}

qint16 SystemRowPort()
{
    return SystemModel >= 30 && SystemModel <= 37 ? 9999 : 999;
}

namespace {

constexpr qint16 TextSystemBlocks = 11451; // too many system blocks

using portsheet::FieldOf;
using records::SetField;

// Fills the value column of the port rows: the stored value, or `whenEmpty(row)` for a port without
// a record or with an unset value (the stored value stays remembered, so a Save keeps it).
void FillValues(grid::FlexGrid &g, dao::Recordset &table, int col, qint16 mmc, const std::function<QString(int row)> &whenEmpty)
{
    portsheet::LoadPortRows(g, table, [&](dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, col, whenEmpty(row));
            return;
        }
        const QVariant stored = record->Value(1);
        ShowStored(g, row, col, Unset608(stored, mmc) ? whenEmpty(row) : runtime::CStr(stored), stored);
    });
}

QString DefaultBlocks(const grid::FlexGrid &g, int row)
{
    return DefaultBlocksOf(g.TextMatrix(row, 2));
}

// True when the blocks cell of a row without a record still shows what the load put there.
bool IsShownDefault(const grid::FlexGrid &g, int row)
{
    return runtime::Trim(g.TextMatrix(row, 3)) == DefaultBlocks(g, row);
}

// The group selector shows the system's blocks and remembers them (StoredCells.h): a Save writes them
// only when the selector shows another entry.
void ShowSystemBlocks(frmChild &sheet, const QString &text, const std::optional<QVariant> &stored)
{
    QComboBox *box = sheet.cboGroup;
    const QSignalBlocker quiet(box);
    int index = box->findText(text);
    if (index < 0) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
    sheet.ShownGroupIndex = qint16(index);
    RememberStored(*box, stored);
}

// Field 1 of the port's rows of table 105 = ten times its blocks.
void SetSpeedDialCount(qint32 port, const QVariant &count)
{
    dao::Recordset rows = OpenSheetRows(QStringLiteral("SELECT * FROM 105 WHERE port_no =%1").arg(port));
    if (!rows.IsOpen())
        return;
    for (; !rows.EOF(); rows.MoveNext()) {
        if (!SaveStep([&] { rows.Edit(); }))
            continue;
        SetField(rows, 1, count);
        writes::Store(rows);
    }
    SaveStep([&] { rows.Close(); });
}

// Field 0 of every row of table 705 = the system's list size; one row is added when there is none.
void SetSystemListSize(qint16 size)
{
    dao::Recordset list = OpenSheetRows(QStringLiteral("SELECT * FROM 705 "));
    if (!list.IsOpen())
        return;
    if (list.EOF()) {
        writes::WriteFound(
            list, false, {},
            [&](dao::Recordset &record, bool) {
                SetField(record, 0, size);
                SetField(record, 1, qint16(mmc700::SpeedDialBase())); // the list's first entry
                SetField(record, 2, qint16(32767));
            },
            writes::AddMissing);
    } else {
        for (; !list.EOF(); list.MoveNext()) {
            if (!SaveStep([&] { list.Edit(); }))
                continue;
            SetField(list, 0, size);
            writes::Store(list);
        }
    }
    SaveStep([&] { list.Close(); });
}

} // namespace

void Load606(qint16 mmc, qint16 index1)
{
    frmChild *sheet = ActiveSheet();
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g || !sheet)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    qint16 sheetMmc = mmc;
    qint16 tenant = index1;
    SetPortRows(sheetMmc, tenant);
    if (mmc == 608) {
        FillValues(*g, table, 2, mmc, [](int) { return QStringLiteral("0"); });
        LoadStep([&] { table.Close(); });
        return;
    }
    FillValues(*g, table, 3, mmc, [&](int row) { return DefaultBlocks(*g, row); });
    std::optional<QVariant> stored;
    if (portsheet::FindPort(table, QString::number(SystemRowPort())))
        stored = FieldOf(table, 1);
    const QString system = ShownSystemBlocks(stored ? *stored : QVariant());
    LoadStep([&] { ShowSystemBlocks(*sheet, system, stored); });
    LoadStep([&] { table.Close(); });
}

namespace {

// The cards that carry the 609 values on this model; "" on a model without them.
QString CardsQuery609()
{
    const int m = SystemModel;
    if (m >= 1 && m <= 8)
        return QStringLiteral("SELECT * FROM 999 WHERE card_id = 41");
    if ((m >= 13 && m <= 16) || (m >= 30 && m <= 37))
        return QStringLiteral("SELECT * FROM 999 ");
    return QString();
}

} // namespace

bool Lists609Rows()
{
    const QString cards = CardsQuery609();
    if (cards.isEmpty())
        return false;
    dao::Recordset table = OpenSheetRows(609);
    if (records::HasRecord(table))
        return true;
    dao::Recordset card = OpenSheetRows(cards);
    return OnlineFlag == 0 && records::HasRecord(card);
}

void Load609(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    if (CardsQuery609().isEmpty()) {
        // No card for these values on this model: no rows (the dispatcher tells "No data" and keeps
        // Save off).
        LoadStep([&] { g->SetRows(g->FixedRows()); });
        return;
    }
    qint16 sheetMmc = 609;
    qint16 tenant = index1;
    SetPortRows(sheetMmc, tenant);
    if (!Lists609Rows()) {
        LoadStep([&] { g->SetRows(g->FixedRows()); });
        return;
    }
    dao::Recordset table = OpenSheetRows(609);
    FillValues(*g, table, 2, 609, [](int) { return QStringLiteral("0"); });
    LoadStep([&] { table.Close(); });
}

void Save608(qint16 mmc)
{
    portsheet::SavePortValues(mmc, [](grid::FlexGrid &g, int r) { return NumberValue(g, r, 2, 0); });
}

void Save606(qint16)
{
    frmChild *sheet = ActiveSheet();
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g || !sheet)
        return;
    dao::Recordset table = OpenSheetRows(QStringLiteral("SELECT * FROM 606"));
    if (!table.IsOpen())
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const qint32 port = qint32(runtime::Val(g->TextMatrix(r, 0)));
        if (!writes::EditOrAdd(table, QStringLiteral("port_no =%1").arg(port), {{0, port}}, RowChangedSinceLoad(r)))
            continue;
        const bool adding = table.EditMode() == 2;
        const std::optional<QVariant> blocks = NumberValue(*g, r, 3, 0);
        SetField(table, 1, blocks);
        writes::Store(table);
        if (!KeepsStoredValue(*g, r, 3) && !(adding && IsShownDefault(*g, r)))
            SetSpeedDialCount(port, QVariant(10 * runtime::CLng(*blocks)));
    }

    // The system's blocks: the text of the group selector.
    const bool chosen = CellChanged(*sheet->cboGroup);
    if (!chosen) {
        SaveStep([&] { table.Close(); });
        return; // unchanged since the load or the last Save: the system row and table 705 stay as they are
    }
    const QString text = runtime::Trim(sheet->cboGroup->currentText());
    const double n = text.isEmpty() ? 0.0 : std::nearbyint(runtime::Val(text));
    if (n < 0 || n * 10 > 32767) {
        Refuse(TextSystemBlocks,
               "The system's speed-dial blocks (%1) cannot be stored: ten times the number must lie between 0 and 32767.",
               {text});
        SaveStep([&] { table.Close(); });
        return;
    }
    if (writes::EditOrAdd(table, QStringLiteral("port_no =%1").arg(SystemRowPort()), {{0, SystemRowPort()}}, chosen)) {
        SetField(table, 1, qint16(n));
        writes::Store(table);
    }
    SetSystemListSize(qint16(n * 10));
    SaveStep([&] { table.Close(); });
}

} // namespace mmc600
