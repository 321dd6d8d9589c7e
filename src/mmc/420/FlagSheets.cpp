// MMC 432 (the records of table 432, shown only) and MMC 4331 (on/off flags over the numbers 301 to
// 500, per number of the group selector or for all of them).
//
// Table 432: fields 0 to 4 shown as stored in columns 0 to 4 (blanks only: an empty cell), field 5
//   an item code of MMC 432 in column 5 (Null or 255: item text 1). The data area is grey; the sheet
//   is never saved.
// Table 4331: 0 port_no (300 + the selector position: 300 for "301" ... 499 for "500"), 1 to 25 one
//   byte each; bit i of field k + 1 is the flag of number 301 + 8k + i. Null or 255 count as eight
//   flags set. Grid row r (1 to 200) is number 300 + r; column 1 shows item text 1 for a set flag,
//   item text 0 for a clear one. A number without a record shows every flag set.
//   Saving writes the bytes of the flags the user changed: the selected number's record is edited
//   (or added, with every untouched flag set); with the last selector entry ("All") every number's
//   record takes the changed flags and keeps its other flags.
#include "mmc/420/Mmc420Group.h"

#include "mmc/420/Cells420.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <array>

namespace mmc420 {
namespace {

constexpr quint32 ViewGrey = 0xDEDEDE; // red, green and blue 222
constexpr int Numbers = 200;           // 301 to 500
constexpr int MaskBytes = 25;
constexpr int FirstKey = 300;
constexpr int FlagCol = 1;

bool AllNumbers(qint16 index2)
{
    return index2 >= Numbers;
}

QString KeyCriterion(int key)
{
    return QStringLiteral("port_no = ") + QString::number(key);
}

} // namespace

// ---------------------------------------------------------------- 432

void Load432(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(432);
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        if (!table.IsOpen() || table.EOF())
            return;
        table.MoveLast();
        table.MoveFirst();
        g->SetRows(g->FixedRows() + table.RecordCount());
        for (int row = g->FixedRows(); !table.EOF() && row < g->Rows(); table.MoveNext(), ++row) {
            for (int col = 0; col <= 4 && col < g->Cols(); ++col)
                LoadStep([&] {
                    const QVariant value = table.Value(col);
                    const QString text = StoredTextAsIs(value);
                    g->SetTextMatrix(row, col, runtime::Trim(text).isEmpty() ? QString() : text);
                });
            if (g->Cols() > 5)
                LoadStep([&] {
                    const QVariant code = table.Value(5);
                    g->SetTextMatrix(
                        row, 5, IsNotSetByte(code) ? GetItemText(items, 1) : GetItemText(items, qint16(runtime::CLng(code))));
                });
        }
    });
    if (g->Rows() > g->FixedRows() && g->Cols() > g->FixedCols())
        LoadStep([&] {
            g->Select(g->FixedRows(), g->FixedCols(), g->Rows() - 1, g->Cols() - 1);
            g->SetFillStyle(1);
            g->SetCellBackColor(ViewGrey);
        });
    LoadStep([&] { table.Close(); });
}

// ---------------------------------------------------------------- 4331

void Load4331(qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const int first = g->FixedRows();
    for (int row = first; row < g->Rows(); ++row)
        LoadStep([&] { g->SetTextMatrix(row, 0, QString::number(row - first + 1 + FirstKey)); });
    const QString set = GetItemText(items, 1);
    const QString clear = GetItemText(items, 0);
    std::array<QVariant, MaskBytes> masks;
    masks.fill(NoneByte); // no record, or all numbers: every flag set
    if (!AllNumbers(index2)) {
        dao::Recordset table = OpenSheetRows(4331);
        LoadStep([&] {
            if (!table.IsOpen())
                return;
            table.FindFirst(KeyCriterion(FirstKey + index2));
            if (table.NoMatch())
                return;
            for (int k = 0; k < MaskBytes; ++k)
                masks[size_t(k)] = table.Value(k + 1);
        });
        LoadStep([&] { table.Close(); });
    }
    for (int e = 0; e < Numbers && first + e < g->Rows(); ++e) {
        const QVariant mask = masks[size_t(e / 8)];
        const bool on = IsNotSetByte(mask) || (runtime::CLng(mask) & (1 << (e % 8))) != 0;
        LoadStep([&] { portsheet::ShowStored(*g, first + e, FlagCol, on ? set : clear, mask); });
    }
}

void Save4331(qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const int first = g->FixedRows();
    // Per mask byte: which flags the user changed, and which of those are set now.
    std::array<int, MaskBytes> changed{};
    std::array<int, MaskBytes> setBits{};
    bool any = false;
    for (int e = 0; e < Numbers && first + e < g->Rows(); ++e) {
        const int row = first + e;
        const SavingRow saving(row);
        if (portsheet::KeepsStoredValue(*g, row, FlagCol))
            continue;
        const QString text = runtime::Trim(g->TextMatrix(row, FlagCol));
        bool on = false;
        if (!text.isEmpty()) {
            const std::optional<qint16> code = ChoiceOf(4331, items, text, FlagCol, 0, RowAt(4331, *g, row, 0));
            if (!code)
                continue;
            on = *code == 1;
        }
        changed[size_t(e / 8)] |= 1 << (e % 8);
        if (on)
            setBits[size_t(e / 8)] |= 1 << (e % 8);
        any = true;
    }
    if (!any)
        return;
    dao::Recordset table;
    table = OpenSheetRows(QStringLiteral("SELECT * FROM 4331"));
    if (!table.IsOpen())
        return;
    const auto writeNumber = [&](int key) {
        writes::WriteRecord(
            table, KeyCriterion(key), {{0, key}},
            [&](dao::Recordset &record, bool added) {
                for (int k = 0; k < MaskBytes; ++k) {
                    if (changed[size_t(k)] == 0) {
                        if (added)
                            records::SetField(record, k + 1, NoneByte);
                        continue;
                    }
                    const QVariant old = added ? QVariant(NoneByte) : record.Value(k + 1);
                    const int before = IsNotSetByte(old) ? NoneByte : int(runtime::CLng(old));
                    records::SetField(record, k + 1, (before & ~changed[size_t(k)]) | setBits[size_t(k)]);
                }
            },
            SheetChangedSinceLoad());
    };
    if (AllNumbers(index2)) {
        for (int n = 0; n < Numbers; ++n)
            writeNumber(FirstKey + n);
    } else {
        writeNumber(FirstKey + index2);
    }
    SaveStep([&] { table.Close(); });
}

} // namespace mmc420
