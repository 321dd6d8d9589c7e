// MMC 304, 314 and 433: bit masks over the ports, one row of the table per station (port_no), mask
// byte i (fields 1 to N; 304 a second mask in N + 1 to 2N) holding ports 8 (i - 1) to 8 (i - 1) + 7,
// bit j port 8 (i - 1) + j. A byte that is Null or 0 is eight clear bits; a station without a row has
// every bit set. The grid lists the ports that PortBits marks `listed` (the group list sets it from
// row 2000 on line, from the LineType rows off line) and that have a number in the tenant; a mask
// cell shows the item text of the port's bit (code 1 set, code 0 clear).
//
// The group selector chooses a station, or last all stations. Saving a station changes, in that
// station's row, only the bits of the cells the user changed: every other bit (ports that are no grid
// row included) stays as stored, and a station without a row gets one with every other bit set, as
// the sheet showed it. Saving all stations writes the changed cells into the row of every station of
// the list in the same way; rows of other stations are not touched. Row 2000 is never written.
#include "mmc/300/Mmc300Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/PortBits.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

#include <QMap>

namespace mmc300 {
namespace {

constexpr int RowShown = 350;
constexpr qint16 TextStationGone = 11303; // There is no station %1 in tenant %2 any more (%3) ...

int MaskCount(qint16 mmc)
{
    return mmc == 304 ? 2 : 1;
}

// The mask bytes the save writes: what the load reads, but for MMC 314 on models 17 to 21 (8, 20).
int SaveFieldCount(qint16 mmc)
{
    if (mmc == 314 && (SystemModel == 17 || SystemModel == 18))
        return 8;
    if (mmc == 314 && SystemModel >= 19 && SystemModel <= 21)
        return 20;
    return BitmaskFieldCount(mmc);
}

// The bit of `port` in a stored byte (Null is clear).
int BitIn(const QVariant &byte, int port)
{
    const int value = dao::IsNull(byte) ? 0 : int(runtime::CLng(byte)) & 0xFF;
    return (value >> (port % 8)) & 1;
}

// The row of a station port as its fields; empty when the table has none (or cannot be read: the
// load counts that).
QVariantList StoredRow(qint16 mmc, qint16 port)
{
    QVariantList fields;
    dao::Recordset rs = OpenSheetRows(mmc, QStringLiteral("port_no = %1").arg(port));
    if (!rs.IsOpen())
        return fields;
    if (!rs.EOF())
        fields = portsheet::FieldsOf(rs, 0, rs.FieldCount());
    rs.Close();
    return fields;
}

} // namespace

void LoadStationMasks(qint16 mmc, qint16 index1, qint16 index2, dao::Recordset &items)
{
    frmChild *sheet = ActiveSheet();
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!sheet || !g)
        return;
    const bool all = IsAllEntry(index2);
    const int n = BitmaskFieldCount(mmc);
    const int masks = MaskCount(mmc);
    const QString station = GroupEntry(index2);

    // The chosen station's stored bits (a station without a row: every bit set).
    QVariantList stored;
    bool hasRow = false;
    if (!all) {
        std::optional<qint16> port;
        if (!station.isEmpty()) // a blank number is no station: it would match ports without one
            LoadStep([&] { port = portsheet::PortOfStation(station, index1); });
        if (!port) {
            LoadStep([&] { g->SetRows(g->FixedRows()); });
            return;
        }
        LoadStep([&] { stored = StoredRow(mmc, *port); });
        hasRow = !stored.isEmpty();
    }
    auto bitOf = [&](int port, int mask) {
        if (all || !hasRow)
            return 1;
        const int field = (mask - 1) * n + port / 8 + 1;
        return port / 8 < n && field < stored.size() ? BitIn(stored[field], port) : 0;
    };

    dao::Recordset ports;
    ports = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    int r = g->FixedRows();
    LoadStep([&] { g->SetRows(int(PortBits.size()) + g->FixedRows()); });
    for (int p = 0; p < PortBits.size(); ++p) {
        if (PortBits[p].listed != 1)
            continue;
        LoadStep([&] {
            ports.FindFirst(QStringLiteral("port_no =") + QString::number(p));
            if (ports.NoMatch())
                return;
            const QVariant number = ports.Value(index1 + 2);
            if (IsBlankText(number))
                return;
            g->SetTextMatrix(r, 0, QString::number(p));
            g->SetTextMatrix(r, 1, runtime::CStr(number));
            for (int m = 1; m <= masks && g->FixedCols() + m - 1 < g->Cols(); ++m) {
                const int bit = bitOf(p, m);
                (m == 1 ? PortBits[p].mask_bit : PortBits[p].mask_bit2) = quint8(bit);
                ShowStored(*g, r, g->FixedCols() + m - 1, GetItemText(items, qint16(bit)), bit);
            }
            ++r;
        });
    }
    LoadStep([&] { g->SetRows(r); });
    LoadStep([&] { ports.Close(); });
    if (mmc != 433)
        return;
    LoadStep([&] {
        if (all) {
            g->SetRowHeightMin(RowShown);
            return;
        }
        g->SetRowHeightMin(0);
        for (int row = g->FixedRows(); row < g->Rows(); ++row)
            g->SetRowHeight(row, g->TextMatrix(row, 1) == station ? 0 : RowShown);
    });
}

void SaveStationMasks(qint16 mmc, qint16 index1, qint16 index2, dao::Recordset &items)
{
    frmChild *sheet = ActiveSheet();
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!sheet || !g)
        return;
    const int n = BitmaskFieldCount(mmc);
    const int written = SaveFieldCount(mmc);
    const int masks = MaskCount(mmc);

    // The bits of the cells the user changed, per mask: port -> bit.
    QList<QMap<int, int>> changed(masks);
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const int port = int(runtime::Val(g->TextMatrix(r, 0)));
        for (int m = 1; m <= masks; ++m) {
            const int col = g->FixedCols() + m - 1;
            if (col >= g->Cols() || KeepsStoredValue(*g, r, col))
                continue;
            if (const std::optional<int> bit = BitOfCell(items, g->TextMatrix(r, col), RowWhere(mmc, *g, r))) {
                changed[m - 1].insert(port, *bit);
                if (port >= 0 && port < PortBits.size())
                    (m == 1 ? PortBits[port].mask_bit : PortBits[port].mask_bit2) = quint8(*bit);
            }
        }
    }
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;
    bool any = false;
    for (const QMap<int, int> &bits : changed)
        any = any || !bits.isEmpty();
    if (!any)
        return;

    QStringList stations;
    if (IsAllEntry(index2)) {
        for (int i = 0; i + 1 < sheet->cboGroup->count(); ++i)
            if (const QString s = runtime::Trim(sheet->cboGroup->itemText(i)); !s.isEmpty())
                stations << s; // a blank number is no station
    } else if (!GroupEntry(index2).isEmpty()) {
        stations << GroupEntry(index2);
    }
    for (const QString &station : stations) {
        const std::optional<qint16> port = portsheet::PortOfStation(station, index1);
        if (!port) {
            QString text = GetLangTextOr(
                TextStationGone,
                QStringLiteral("There is no station %1 in tenant %2 any more (%3). Close the sheet and open it again."));
            SaveFailure(text.arg(station, QString::number(index1 + 1), tenantcells::Where(mmc)));
            continue;
        }
        tenantcells::RewriteRecord(mmc, QStringLiteral("port_no = %1").arg(*port), [&](const QVariantList &old) {
            QMap<int, QVariant> fields;
            if (old.isEmpty())
                fields.insert(0, *port);
            for (int m = 1; m <= masks; ++m) {
                for (int i = 1; i <= written; ++i) {
                    const int field = (m - 1) * n + i;
                    // Without a row every bit is set, as the sheet shows it.
                    int byte = old.isEmpty()
                                   ? 255
                                   : (field < old.size() && !dao::IsNull(old[field]) ? int(runtime::CLng(old[field])) & 0xFF : 0);
                    bool touched = old.isEmpty();
                    for (auto it = changed[m - 1].constBegin(); it != changed[m - 1].constEnd(); ++it) {
                        if (it.key() / 8 + 1 != i)
                            continue;
                        const int mask = 1 << (it.key() % 8);
                        byte = it.value() ? (byte | mask) : (byte & ~mask);
                        touched = true;
                    }
                    if (touched)
                        fields.insert(field, byte);
                }
            }
            return fields;
        });
    }
}

} // namespace mmc300
