/*
 * Decides which table fields are passcodes and replaces their content by a fixed mark, which
 * reveals neither text nor length.
 */
#include "mmc/common/Passcodes.h"

#include "mmc/common/PortSheet.h"

namespace portsheet {

QString PasscodeCellText(const QVariant &stored)
{
    return StoredText(stored).isEmpty() ? QString() : PasscodeMark;
}

bool IsPasscodeField(qint16 table, int field)
{
    switch (table) {
    case 101:
    case 201:
        return field == 1;
    case 801:
        return field == 0;
    default:
        return false;
    }
}

} // namespace portsheet
