#include "shell/common/NotSet.h"

#include <QString>

namespace {

bool IsNumber(const QVariant &value, int number)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && v == number;
}

} // namespace

bool IsNotSetByte(const QVariant &value)
{
    return !value.isValid() || IsNumber(value, 255);
}

bool IsNotSetWord(const QVariant &value)
{
    return !value.isValid() || IsNumber(value, 32767);
}

bool IsNotSetText(const QVariant &value)
{
    return !value.isValid() || value.toString().trimmed().isEmpty();
}

bool IsNotSetNumber(const QVariant &value)
{
    return IsNotSetByte(value) || IsNotSetWord(value);
}
