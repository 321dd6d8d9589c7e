#pragma once
// The port bit-mask sheets (MMC 304, 314, 433) and the hex address text of MMC 990.
//
// A bit-mask row of tables 304, 314 and 433 keeps one bit per port, eight ports to a byte field:
// field i (from 1) holds entries 8(i - 1) .. 8(i - 1) + 7 of PortBits, bit k (value 2^k) entry
// 8(i - 1) + k. Table 304 holds a second mask of the same shape in the fields N + 1 .. 2N. The row with
// port_no 2000 lists the ports that exist.
#include <QList>
#include <QString>

struct PortBitEntry {
    quint8 listed = 0;    // the port is offered by the sheet
    quint8 mask_bit = 0;  // its bit in the first mask of the loaded row
    quint8 mask_bit2 = 0; // its bit in the second mask (table 304 only)
};

// One entry per port row of the bit-mask sheet shown; sized by the sheet's group list.
extern QList<PortBitEntry> PortBits;

// N, the number of mask fields of a bit-mask row of `table` for the current SystemModel (0: none).
int BitmaskFieldCount(qint16 table);

// Spreads the row of `table` with that port_no (SystemDb) over PortBits: row 2000 into `listed`,
// others into `mask_bit` (and for table 304 the second mask into `mask_bit2`). A missing row, or
// N = 0, leaves PortBits as it was; an entry beyond the end of PortBits ends the spreading there. A
// table that cannot be opened leaves it as well (counted in the load or save that runs, as
// OpenSheetRows does); other errors of the database reach the caller.
void LoadBitmaskRow(qint16 table, qint16 portNo);

// The byte of group g (from 1) of mask 1 (mask_bit) or 2 (mask_bit2) packed from PortBits entries
// 8(g - 1) .. 8(g - 1) + 7; entries beyond the list count 0; any other mask gives 0.
quint8 ChecksToByte(qint16 group, quint8 mask);

// The hexadecimal address `text` advanced by n lines of 16 bytes, as exactly 8 upper-case digits.
// Letters A-F count in either case, other characters count 0 but keep their place. The value is a
// signed 32-bit number: a step that does not fit (a first digit of 8 to F in an 8-digit text, a
// 16-bit product 16 n out of range, an overflowing sum) is skipped. A negative result is shown as its
// 32-bit two's complement.
QString HexTextAdd(const QString &text, qint16 n);
