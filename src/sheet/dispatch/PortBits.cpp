/*
 * Moves port masks between database rows and the shared list PortBits, and steps hexadecimal
 * address texts. LoadBitmaskRow spreads the bytes of a row over the entries, and ChecksToByte
 * packs eight entries back into one byte. Neither changes the size of PortBits, so the list must
 * have its entries before a row is loaded. HexTextAdd works on its arguments alone.
 */
#include "sheet/dispatch/PortBits.h"

#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"

#include "platform/runtime/Convert.h"

#include <cmath>
#include <limits>

QList<PortBitEntry> PortBits;

int BitmaskFieldCount(qint16 table)
{
    // Model 10 gives 15 fields for table 304 but 20 for table 314, which is 120 or 160 entries.
    const bool narrow = table == 304 || table == 433;
    const int m = SystemModel;
    if (m >= 1 && m <= 4)
        return narrow ? 25 : 33;
    if (m >= 5 && m <= 8)
        return narrow ? 75 : 108;
    if (m >= 9 && m <= 16)
        return narrow ? 15 : 20;
    if (m == 17 || m == 18)
        return 2;
    if (m >= 19 && m <= 21)
        return 5;
    if (m >= 30 && m <= 33)
        return narrow ? 24 : 33;
    if (m >= 34 && m <= 37)
        return narrow ? 74 : 108;
    return 0;
}

namespace {

// Spreads fields first .. last of the row over the entries from 0 on; false when an entry lay beyond
// the end of PortBits (the caller stops there).
bool SpreadFields(const dao::Recordset &row, int first, int last, quint8 PortBitEntry::*target)
{
    for (int i = first; i <= last; ++i) {
        const QVariant v = row.Value(i);
        const int bits = (v.isValid() ? runtime::CInt(v) : 0) & 0xFF;
        for (int k = 0; k < 8; ++k) {
            // Counted from `first`, so the second mask starts at entry 0 again. Bit 2 of the third
            // field goes to entry 8 x 2 + 2 = 18.
            const int entry = 8 * (i - first) + k;
            if (entry >= PortBits.size())
                return false;
            PortBits[entry].*target = quint8((bits >> k) & 1);
        }
    }
    return true;
}

} // namespace

void LoadBitmaskRow(qint16 table, qint16 portNo)
{
    const int n = BitmaskFieldCount(table);
    if (n == 0)
        return;
    dao::Recordset row = OpenSheetRows(table, QStringLiteral("port_no = ") + QString::number(portNo));
    if (!row.IsOpen())
        return; // no port listed
    if (row.EOF()) {
        row.Close();
        return;
    }
    const bool complete = SpreadFields(row, 1, n, portNo == 2000 ? &PortBitEntry::listed : &PortBitEntry::mask_bit);
    // The second mask follows only when the first one fitted into PortBits completely.
    if (complete && portNo != 2000 && table == 304)
        SpreadFields(row, n + 1, 2 * n, &PortBitEntry::mask_bit2);
    row.Close();
}

quint8 ChecksToByte(qint16 group, quint8 mask)
{
    if (mask != 1 && mask != 2)
        return 0;
    int result = 0;
    for (int k = 0; k < 8; ++k) {
        const int entry = 8 * (group - 1) + k;
        if (entry < 0 || entry >= PortBits.size())
            continue;
        const int bit = mask == 1 ? PortBits.at(entry).mask_bit : PortBits.at(entry).mask_bit2;
        // Bit k weighs 2^k: entries 0 and 3 set in group 1 give 1 + 8 = 9.
        const int sum = result + (1 << k) * bit;
        if (sum <= 255)
            result = sum;
    }
    return quint8(result);
}

QString HexTextAdd(const QString &text, qint16 n)
{
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    qint32 value = 0;
    const int length = text.size();
    for (int p = 0; p < length; ++p) {
        const QChar c = text.at(p).toUpper();
        int digit = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        // Summed as a double, so that a sum outside 32 bits can be seen and skipped. An 8 as the
        // first of eight digits is 2147483648, one above the highest value, and adds nothing.
        const double sum = double(value) + std::pow(16.0, length - 1 - p) * digit;
        if (sum >= lowest && sum <= highest)
            value = qint32(sum);
    }
    const int product = 16 * int(n);
    // The product must fit 16 bits: n = 2047 adds 32752, while n = 2048 would give 32768 and
    // leaves the value as it is.
    if (product >= std::numeric_limits<qint16>::min() && product <= std::numeric_limits<qint16>::max()) {
        const double sum = double(value) + product;
        if (sum >= lowest && sum <= highest)
            value = qint32(sum);
    }
    // "1F0" with n = 2 is 496 + 32 = 528, shown as "00000210"; "0" with n = -1 is -16, shown as
    // "FFFFFFF0".
    return QString::number(quint32(value), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}
