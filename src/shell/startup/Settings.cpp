#include "shell/startup/StartUp.h"

#include "shell/common/Globals.h"
#include "shell/common/SettingsKeys.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"

#include <QDir>
#include <QLockFile>
#include <QSysInfo>

#include <cmath>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace {

// Less room than a block of the disk holds no lock file (its mark is the holder's process, machine
// and program).
constexpr qint64 LockFileRoom = 4096;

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

// Whether the lock at `lock`'s path is held by a program that runs: one on this machine whose process
// is there, or one of another machine sharing the folder (which this program cannot look at). A lock
// without a holder's mark is no running program's: a program marks its lock as it makes it.
bool HeldByRunningProgram(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#else
    return true;
#endif
}

// Why the lock file at `path` could not be made: its folder full, or not one the user may write in.
QString LockNotMadeReason(const QString &path)
{
    const runtime::FileReplacement lock(path);
    const QString folder = QDir::toNativeSeparators(lock.Folder());
    if (lock.WhyRefused() == runtime::Refusal::ReadOnlyFolder)
        return QStringLiteral("you may not write in the folder %1").arg(folder);
    const qint64 free = runtime::FreeDiskSpace(lock.Folder());
    if (free >= 0 && free < LockFileRoom)
        return QStringLiteral("the disk of the folder %1 is full (%2 bytes free)").arg(folder).arg(free);
    return QStringLiteral("the file could not be written in the folder %1").arg(folder);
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

InstanceLockOutcome AcquireInstanceLock(QString *why)
{
    if (InstanceLock())
        return InstanceLockOutcome::Held;
    const QString path = InstanceLockPath();
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    bool held = lock->tryLock(0);
    if (!held && lock->error() == QLockFile::LockFailedError) {
        if (HeldByRunningProgram(*lock))
            return InstanceLockOutcome::AnotherRuns;
        // A lock no running program holds (a killed one's, which the lock could not replace: on a
        // full disk it cannot write its own mark for the removal) goes, and is made again.
        lock->removeStaleLockFile();
        held = lock->tryLock(0);
    }
    if (!held) {
        if (why)
            *why = LockNotMadeReason(path);
        return InstanceLockOutcome::NotMade;
    }
    InstanceLock() = std::move(lock);
    return InstanceLockOutcome::Held;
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
