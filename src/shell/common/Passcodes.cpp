/*
 * Keeps the passcode fields in one static list, tests a field against it by table and field
 * number, and replaces a stored passcode by a fixed mark.
 */
#include "shell/common/Passcodes.h"

#include "platform/runtime/Convert.h"

#include <algorithm>

const QList<PasscodeField> &PasscodeFields()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<PasscodeField> fields{{101, 1}, {201, 1}, {801, 0}, {841, 16}, {841, 17}, {20000, 4}};
    return fields;
}

bool IsPasscodeField(qint16 table, int field)
{
    const QList<PasscodeField> &all = PasscodeFields();
    return std::any_of(all.begin(), all.end(), [&](const PasscodeField &p) { return p.table == table && p.field == field; });
}

QString PasscodeCellText(const QVariant &stored)
{
    if (!stored.isValid())
        return QString();
    return runtime::Trim(runtime::CStr(stored)).isEmpty() ? QString() : PasscodeMark;
}
