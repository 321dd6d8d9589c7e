#include "shell/startup/StartUp.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/file/ReplaceCheck.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QHash>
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

constexpr qint16 TextNotKept = 2880; // the settings not kept, named by the texts below

// What each stored value is, as the user knows it (a value not listed is named as stored).
struct SettingName {
    const char *value;
    qint16 text;
    const char *english;
};
constexpr SettingName SettingNames[] = {
    {"USE_LANG", 2881, "the language"},
    {"USER_MODE", 2882, "the user level"},
    {"MENUDISPLAY", 2883, "the view of the MMC tree"},
    {"IMPORT_FILE_PATH", 2884, "the workbook of the last import"},
    {"APPRUN", 2885, "the mark that the program has started before"},
    {"BAUDRATE", 2886, "the baud rate"},
    {"COMPORT", 2887, "the COM port"},
    {"LINKKIND", 2888, "the kind of link"},
    {"RMTTELNO", 2889, "the telephone number of the current modem site"},
    {"SELECTMODEM", 2890, "the modem model"},
    {"IP_ADDR", 2891, "the IP address of the current LAN site"},
    {"FIXEDBACK", 2892, "the grid colours"},
    {"FIXEDFONT", 2892, "the grid colours"},
    {"FIELDBACK", 2892, "the grid colours"},
    {"FIELDFONT", 2892, "the grid colours"},
    {"ALTERCOLOR", 2892, "the grid colours"},
    {"ALTERNATE", 2893, "the colouring of alternate rows"},
    {"TOPMARGIN", 2894, "the margins of the key labels"},
    {"LEFTMARGIN", 2894, "the margins of the key labels"},
};

// A language text, or `english` while the language texts are not open (the start) or lack it.
QString TextOr(qint16 number, const char *english)
{
    return LangTexts.IsOpen() ? GetLangTextOr(number, QString::fromLatin1(english)) : QString::fromLatin1(english);
}

QString SettingNameOf(const QString &value)
{
    for (const SettingName &name : SettingNames)
        if (value.compare(QLatin1String(name.value), Qt::CaseInsensitive) == 0)
            return TextOr(name.text, name.english);
    return value;
}

// The first run's defaults that the settings file could not store: they hold for the rest of the run.
QHash<QString, QString> &DefaultsNotStored()
{
    static QHash<QString, QString> defaults;
    return defaults;
}

// A value of the settings file in use, its names without regard to case.
QString DefaultKey(const QString &key, const QString &name)
{
    return registry::RegistryFile() + QLatin1Char('|') + key.toUpper() + QLatin1Char('\\') + name.toUpper();
}

bool &HoldingNotices()
{
    static bool holding = false;
    return holding;
}

QStringList &HeldNotices()
{
    static QStringList notices;
    return notices;
}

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

} // namespace

QString WhyNotMade(const QString &path, qint64 room, const QString &otherwise)
{
    const runtime::FileReplacement file(path);
    const QString folder = QDir::toNativeSeparators(file.Folder());
    if (file.WhyRefused() == runtime::Refusal::ReadOnlyFolder)
        return QStringLiteral("you may not write in the folder %1").arg(folder);
    const qint64 free = runtime::FreeDiskSpace(file.Folder());
    if (free >= 0 && free < room)
        return QStringLiteral("the disk of the folder %1 is full (%2 bytes free)").arg(folder).arg(free);
    return otherwise;
}

QString ReadSetting(const QString &key, const QString &name)
{
    if (const std::optional<QString> stored = GetRegistryValue(HKEY_LOCAL_MACHINE, key, name))
        return *stored;
    return DefaultsNotStored().value(DefaultKey(key, name));
}

void RegisterSettingsNotice()
{
    registry::SetFailureNotice([](const registry::WriteFailure &failure) { TellUser(SettingsNotKeptText(failure)); });
}

QString SettingsNotKeptText(const registry::WriteFailure &failure)
{
    QStringList names;
    for (const registry::Value &value : failure.values) {
        const QString name = SettingNameOf(value.name);
        if (!names.contains(name))
            names.append(name);
    }
    return UnwrittenFileMessage(failure.file, failure.error, failure.noRoom) + runtime::CrLf + runtime::CrLf +
           TextOr(TextNotKept, "So these settings were not kept: %1.").arg(names.join(QStringLiteral(", ")));
}

void TellUser(const QString &text)
{
    if (HoldingNotices())
        HeldNotices().append(text);
    else
        ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation);
}

void HoldStartNotices()
{
    HoldingNotices() = true;
}

QStringList TakeStartNotices()
{
    HoldingNotices() = false;
    return std::exchange(HeldNotices(), QStringList());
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
            *why = WhyNotMade(path, LockFileRoom,
                              QStringLiteral("the file could not be written in the folder %1")
                                  .arg(QDir::toNativeSeparators(runtime::FileReplacement(path).Folder())));
        return InstanceLockOutcome::NotMade;
    }
    InstanceLock() = std::move(lock);
    return InstanceLockOutcome::Held;
}

void ReleaseInstanceLock()
{
    InstanceLock().reset();
}

bool WriteDefaultSettings()
{
    const QList<registry::Value> defaults = {
        {FORMDEF, QStringLiteral("APPRUN"), QStringLiteral("1")},
        {FORMDEF, QStringLiteral("MENUDISPLAY"), QStringLiteral("0")},
        {FORMDEF, QStringLiteral("IMPORT_FILE_PATH"), QString()},

        {COMMSETUP, QStringLiteral("BAUDRATE"), QStringLiteral("19200")},
        {COMMSETUP, QStringLiteral("COMPORT"), QStringLiteral("1")},
        {COMMSETUP, QStringLiteral("LINKKIND"), QStringLiteral("0")},
        {COMMSETUP, QStringLiteral("IP_ADDR"), QString()},

        {OPTION, QStringLiteral("FIXEDBACK"), QString::number(ColorButtonFace)},
        {OPTION, QStringLiteral("FIXEDFONT"), QString::number(ColorButtonText)},
        {OPTION, QStringLiteral("FIELDBACK"), QString::number(ColorWindowBackground)},
        {OPTION, QStringLiteral("FIELDFONT"), QString::number(ColorWindowText)},
        {OPTION, QStringLiteral("ALTERCOLOR"), QString::number(ColorWindowBackground)},
        {OPTION, QStringLiteral("ALTERNATE"), QStringLiteral("0")},

        {COMMSETUP, QStringLiteral("SELECTMODEM"), DefaultModemModel},
    };
    if (!SetRegistryValues(HKEY_LOCAL_MACHINE, defaults))
        return true;
    for (const registry::Value &value : defaults)
        DefaultsNotStored().insert(DefaultKey(value.keyPath, value.name), value.value);
    return false;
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
