// MMC 3041 and 3141: bit masks of a port number, one grid row per bit. The group selector chooses the
// port number (entry p is port_no p), or last all port numbers.
//
//   sheet              bits   mask bytes            label of data row r   port numbers
//   3041 below 1.33    400    1-50 and 51-100       r                     0 to 399
//   3041 from 1.33     200    1-25 and 26-50        r + 300               0 to 299
//   3141               300    1-38 (38: 4 bits)     r                     0 to 299
//
// A byte that is Null or 255 is all bits set, and a port number without a row shows every bit set; the
// all entry shows every bit set. A cell is a set bit for the item text of code 1 and a clear bit for
// that of code 0. Saving changes, in the row of the port number (or of every port number), only the
// bits of the cells the user changed; a port number without a row gets one with every other bit set,
// as the sheet showed it. Duplicate rows of a port number are replaced by one.
#include "mmc/300/Mmc300Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/PortBits.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QMap>

#include <algorithm>

namespace mmc300 {
namespace {

struct MaskLayout {
    int bits = 0; // per mask, and data rows
    int masks = 1;
    int secondField = 0; // first field of the second mask
    int lastField = 0;
    int lastPort = 0;
    int labelOffset = 0;
};

MaskLayout LayoutOf(qint16 mmc)
{
    if (mmc == 3141)
        return {300, 1, 0, 38, 299, 0};
    if (ActiveVersion < 133)
        return {400, 2, 51, 100, 399, 0};
    return {200, 2, 26, 100, 299, 300};
}

// Field and bit of bit k of mask m (from 1).
int FieldOf(const MaskLayout &l, int m, int k)
{
    return (m == 1 ? 1 : l.secondField) + k / 8;
}

// The bits byte field `field` holds: 8, fewer in the last byte of a mask (3141: field 38, bits 296 to
// 299), 0 for a field outside both masks.
int BitsIn(const MaskLayout &l, int field)
{
    const int bytes = (l.bits + 7) / 8;
    int index = 0; // byte of its mask, from 1
    if (field >= 1 && field <= bytes)
        index = field;
    else if (l.masks == 2 && field >= l.secondField && field < l.secondField + bytes)
        index = field - l.secondField + 1;
    return index == 0 ? 0 : std::min(8, l.bits - 8 * (index - 1));
}

int BitOfStored(const QVariant &byte, int bit)
{
    if (dao::IsNull(byte))
        return 1;
    const int value = int(runtime::CLng(byte));
    if (value == 255)
        return 1;
    return (value >> bit) & 1;
}

} // namespace

void LoadPortMasks(qint16 mmc, qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const MaskLayout l = LayoutOf(mmc);
    PortBits = QList<PortBitEntry>(mmc == 3141 ? 300 : 400);
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        LoadStep([&] { g->SetTextMatrix(r, 0, QString::number(r + l.labelOffset)); });

    QVariantList stored;
    if (!IsAllEntry(index2)) {
        LoadStep([&] {
            dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM %1 WHERE port_no = %2").arg(mmc).arg(index2));
            if (!rs.IsOpen())
                return;
            if (!rs.EOF())
                stored = portsheet::FieldsOf(rs, 0, rs.FieldCount());
            rs.Close();
        });
    }
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const int k = r - 1;
        for (int m = 1; m <= l.masks && m < g->Cols(); ++m) {
            int bit = 1;
            if (k < l.bits && !stored.isEmpty()) {
                const int field = FieldOf(l, m, k);
                bit = field < stored.size() ? BitOfStored(stored[field], k % 8) : 1;
            }
            if (k < PortBits.size())
                (m == 1 ? PortBits[k].mask_bit : PortBits[k].mask_bit2) = quint8(bit);
            LoadStep([&] { ShowStored(*g, r, m, GetItemText(items, qint16(bit)), bit); });
        }
    }
}

void SavePortMasks(qint16 mmc, qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const MaskLayout l = LayoutOf(mmc);
    // The bits of the cells the user changed: field -> (bit -> value).
    QMap<int, QMap<int, int>> changed;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const int k = r - 1;
        for (int m = 1; m <= l.masks && m < g->Cols(); ++m) {
            if (KeepsStoredValue(*g, r, m))
                continue;
            const QString where = tenantcells::Where(mmc, g->TextMatrix(r, 0));
            const std::optional<int> bit = BitOfCell(items, g->TextMatrix(r, m), where);
            if (bit && k < l.bits)
                changed[FieldOf(l, m, k)].insert(k % 8, *bit);
        }
    }
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;
    if (changed.isEmpty())
        return;

    QList<int> ports;
    if (IsAllEntry(index2)) {
        for (int p = 0; p <= l.lastPort; ++p)
            ports << p;
    } else {
        ports << index2;
    }
    for (const int port : ports) {
        tenantcells::RewriteRecord(mmc, QStringLiteral("port_no = %1").arg(port), [&](const QVariantList &old) {
            QMap<int, QVariant> fields;
            if (old.isEmpty()) {
                // A new row: every bit set, as the sheet showed it; fields outside the masks 0.
                fields.insert(0, port);
                for (int f = 1; f <= l.lastField; ++f)
                    fields.insert(f, (1 << BitsIn(l, f)) - 1);
            }
            for (auto it = changed.constBegin(); it != changed.constEnd(); ++it) {
                const int field = it.key();
                const QVariant before =
                    fields.contains(field) ? fields.value(field) : (field < old.size() ? old[field] : QVariant());
                int byte = 0;
                for (int b = 0; b < BitsIn(l, field); ++b)
                    byte |= BitOfStored(before, b) << b;
                for (auto bit = it.value().constBegin(); bit != it.value().constEnd(); ++bit)
                    byte = bit.value() ? (byte | (1 << bit.key())) : (byte & ~(1 << bit.key()));
                fields.insert(field, byte);
            }
            return fields;
        });
    }
}

} // namespace mmc300
