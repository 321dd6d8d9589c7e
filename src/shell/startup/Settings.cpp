#include "shell/startup/StartUp.h"

#include "shell/common/Globals.h"
#include "shell/common/SettingsKeys.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/UserPath.h"

#include <QLockFile>

#include <cmath>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<QLockFile> &InstanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

QString &LockPathSetting()
{
    static QString path;
    return path;
}

// The number at the start of the text, rounded to the nearest whole number (halves to even); the
// default when the value is missing or empty, or when the number does not fit the variable.
qint64 ReadNumber(const QString &key, const QString &name, qint64 defaultValue, qint64 low, qint64 high)
{
    const QString text = ReadSetting(key, name);
    if (text.isEmpty())
        return defaultValue;
    const double value = runtime::RoundHalfEven(runtime::Val(text));
    if (!std::isfinite(value) || value < double(low) || value > double(high))
        return defaultValue;
    return qint64(value);
}

// A colour number; missing, empty or out of the 32-bit range reads as 0.
qint32 ReadColour(const QString &name)
{
    return qint32(ReadNumber(OPTION, name, 0, -2147483648LL, 2147483647LL));
}

} // namespace

QString ReadSetting(const QString &key, const QString &name)
{
    return GetRegistryValue(HKEY_LOCAL_MACHINE, key, name).value_or(QString());
}

QString InstanceLockPath()
{
    if (!LockPathSetting().isEmpty())
        return LockPathSetting();
    // In the user's own folder: one program per user, and no other user can hold or plant it.
    return runtime::UserFile(QStringLiteral("orvik.lock"));
}

void SetInstanceLockPath(const QString &path)
{
    ReleaseInstanceLock();
    LockPathSetting() = path;
}

bool AcquireInstanceLock()
{
    if (InstanceLock())
        return true;
    auto lock = std::make_unique<QLockFile>(InstanceLockPath());
    lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (!lock->tryLock(0))
        return false;
    InstanceLock() = std::move(lock);
    return true;
}

void ReleaseInstanceLock()
{
    InstanceLock().reset();
}

void WriteDefaultSettings()
{
    auto write = [](const QString &key, const QString &name, const QString &value) {
        SetRegistryValue(HKEY_LOCAL_MACHINE, key, name, value);
    };
    write(FORMDEF, QStringLiteral("APPRUN"), QStringLiteral("1"));
    write(FORMDEF, QStringLiteral("MENUDISPLAY"), QStringLiteral("0"));
    write(FORMDEF, QStringLiteral("IMPORT_FILE_PATH"), QString());

    write(COMMSETUP, QStringLiteral("BAUDRATE"), QStringLiteral("19200"));
    write(COMMSETUP, QStringLiteral("COMPORT"), QStringLiteral("1"));
    write(COMMSETUP, QStringLiteral("LINKKIND"), QStringLiteral("0"));
    write(COMMSETUP, QStringLiteral("IP_ADDR"), QString());

    write(OPTION, QStringLiteral("FIXEDBACK"), QString::number(ColorButtonFace));
    write(OPTION, QStringLiteral("FIXEDFONT"), QString::number(ColorButtonText));
    write(OPTION, QStringLiteral("FIELDBACK"), QString::number(ColorWindowBackground));
    write(OPTION, QStringLiteral("FIELDFONT"), QString::number(ColorWindowText));
    write(OPTION, QStringLiteral("ALTERCOLOR"), QString::number(ColorWindowBackground));
    write(OPTION, QStringLiteral("ALTERNATE"), QStringLiteral("0"));

    write(COMMSETUP, QStringLiteral("SELECTMODEM"), DefaultModemModel);
}

void LoadDisplaySettings()
{
    const QString menuDisplay = ReadSetting(FORMDEF, QStringLiteral("MENUDISPLAY"));
    TreeByFunction = (menuDisplay == QStringLiteral("1")) ? qint16(-1) : qint16(0);

    FixedBackColor = ReadColour(QStringLiteral("FIXEDBACK"));
    FixedForeColor = ReadColour(QStringLiteral("FIXEDFONT"));
    FieldBackColor = ReadColour(QStringLiteral("FIELDBACK"));
    FieldForeColor = ReadColour(QStringLiteral("FIELDFONT"));
    AlterBackColor = ReadColour(QStringLiteral("ALTERCOLOR"));

    // "True" (any case) or a non-zero number is true; "False", "0", a missing value and any other
    // text are false.
    const QString alternate = runtime::Trim(ReadSetting(OPTION, QStringLiteral("ALTERNATE")));
    bool on = false;
    if (alternate.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        on = true;
    else if (runtime::IsNumeric(alternate))
        on = runtime::Val(alternate) != 0;
    AlternateRows = on ? qint16(-1) : qint16(0);
}

void LoadCommSettings()
{
    SerialBaud = qint32(ReadNumber(COMMSETUP, QStringLiteral("BAUDRATE"), 19200, -2147483648LL, 2147483647LL));
    SerialBaudCopy = SerialBaud;
    SerialPortNo = qint16(ReadNumber(COMMSETUP, QStringLiteral("COMPORT"), 1, -32768, 32767));
    CurrentLinkKind = quint8(ReadNumber(COMMSETUP, QStringLiteral("LINKKIND"), 0, 0, 255));
    RemoteTelNo = ReadSetting(COMMSETUP, QStringLiteral("RMTTELNO"));
    ModemModel = ReadSetting(COMMSETUP, QStringLiteral("SELECTMODEM"));
    if (ModemModel.isEmpty())
        ModemModel = DefaultModemModel;
    IpAddress = ReadSetting(COMMSETUP, QStringLiteral("IP_ADDR"));
}
