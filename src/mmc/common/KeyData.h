#pragma once
// The extra value of a programmed key (tables 722 and 723) as text, and back. What the value means
// depends on the key code and the system model:
//   - sub-feature (codes 11 and 16): the MMC 7223 name of id value + 400 (code 11) or + 420 (code 16);
//   - port (17, 22, 55, 87, 92, 97, 99, 121, 200, 201; 70 and 82 on models 17 and 18; 73, 74 and 85
//     on the others): the tenant-1 number of that port in table 724;
//   - group (202; 81 on models 17 and 18; 86 on the others) and second block (203): the tenant-1
//     number of port value + the block's first port;
//   - digit (27, 36): "*" for 10, else the digit;
//   - any other code: the number itself.
// A text is stored only where it names something of its rule: a name among the code's own
// sub-features, a number a port of the numbering table carries (of the block, for the block rules),
// a number that fits 16 bits.
#include "platform/dao/Dao.h"
#include "sheet/dispatch/SetSheet.h" // BlockBPortBase, FeaturePortBase

#include <QString>

#include <optional>

// The extra value that means "none".
inline constexpr qint16 NoKeyData = 32767;

// The look-ups of one load, save or print: the MMC 7223 names and table 724 are opened once, on
// first use, and searched for every key after that. Keep one alive only while the tables stay as
// they are (a save that rewrites 724 needs a new one).
class KeyDataLookup {
public:
    KeyDataLookup() = default;
    ~KeyDataLookup();
    KeyDataLookup(const KeyDataLookup &) = delete;
    KeyDataLookup &operator=(const KeyDataLookup &) = delete;

    // The text of a stored extra value; "" where the value names nothing.
    QString Text(quint8 keyCode, qint16 value);
    // The value to store for the trimmed text; nothing when the text names nothing the key code
    // allows (an unknown name or number, a port outside the block, a number beyond 16 bits).
    std::optional<qint16> Value(quint8 keyCode, const QString &text);
    // Opens table 724 now: a load whose Save may look numbers up there counts a table it cannot
    // read (OpenSheetRows) when the sheet opens, not first at the Save.
    void OpenNumbering() { Ports(); }
    // Whether table 724 was needed and could not be opened (counted already): a value not found
    // then names nothing only because the numbering could not be read.
    bool NumberingUnread() const { return portsTried_ && !ports_.IsOpen(); }

private:
    dao::Recordset &Items();
    dao::Recordset &Ports();
    QString NumberOfPort(qint32 port);
    std::optional<qint16> PortOfNumber(const QString &number);

    dao::Recordset items_;
    dao::Recordset ports_;
    bool itemsTried_ = false;
    bool portsTried_ = false;
};
