/*
 * Tests stored values against the marks for not set, and turns stored values into text for
 * display. The number tests handle Null first and then read the value through StoredNumber, which
 * reports by its flag whether it was a number at all; they differ in the marks they accept and in
 * how they treat what is no number. Nothing here changes a value or keeps state.
 */
#include "shell/common/NotSet.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"

#include <QString>

namespace {

// The value as a number, as QVariant::toDouble reads it; the numbers the tables hold (whole numbers,
// doubles) are read without a conversion through QVariant, which every printed cell would pay for.
double StoredNumber(const QVariant &value, bool *ok)
{
    *ok = true;
    // Each typed read depends on its case, since constData gives a bare pointer; any other type,
    // text included, is converted and may clear ok.
    switch (value.typeId()) {
    case QMetaType::Int: return *static_cast<const int *>(value.constData());
    case QMetaType::LongLong: return double(*static_cast<const qlonglong *>(value.constData()));
    case QMetaType::Double: return *static_cast<const double *>(value.constData());
    default: return value.toDouble(ok);
    }
}

} // namespace

bool IsNullOrNumber(const QVariant &value, double mark)
{
    if (dao::IsNull(value))
        return true;
    bool ok = false;
    const double v = StoredNumber(value, &ok);
    return ok && v == mark;
}

bool IsNotSetByte(const QVariant &value)
{
    return IsNullOrNumber(value, 255);
}

bool IsNotSetWord(const QVariant &value)
{
    return IsNullOrNumber(value, 32767);
}

bool IsNotSetText(const QVariant &value)
{
    return dao::IsNull(value) || value.toString().trimmed().isEmpty();
}

QString TrimmedText(const QVariant &value)
{
    return IsNotSetText(value) ? QString() : value.toString().trimmed();
}

QString StoredText(const QVariant &value)
{
    return runtime::Trim(StoredTextAsIs(value));
}

QString StoredTextAsIs(const QVariant &value)
{
    return dao::IsNull(value) ? QString() : runtime::CStr(value);
}

bool IsNotSetNumber(const QVariant &value)
{
    if (dao::IsNull(value))
        return true;
    bool ok = false;
    const double v = StoredNumber(value, &ok);
    return ok && (v == 255 || v == 32767);
}

bool IsNotSetOrZero(const QVariant &value)
{
    return IsNotSetByte(value) || IsNullOrNumber(value, 0);
}

bool IsNotSetOrNoNumber(const QVariant &value)
{
    if (dao::IsNull(value))
        return true;
    bool ok = false;
    const double v = StoredNumber(value, &ok);
    // The fraction is dropped first, so 255.7 counts as none here, though IsNotSetByte takes it as
    // a value.
    return !ok || qint64(v) == 255;
}

bool IsBlankText(const QVariant &value)
{
    return dao::IsNull(value) || runtime::Trim(value.toString()).isEmpty();
}

bool FitsWord(const QVariant &value)
{
    if (dao::IsNull(value))
        return true;
    bool ok = false;
    const double v = StoredNumber(value, &ok);
    // What is no number passes, as it cannot be out of range; 65535 does not.
    return !ok || (v >= -32768 && v <= 32767);
}
