#pragma once
// The program's start: the single-instance test, the first-run defaults, loading the display and
// link settings into the shared state, and showing the start window.
//
// Settings (key, value: first-run default -> shared variable; a missing value reads as shown):
//   FORMDEF   APPRUN "1" (first-run test only), MENUDISPLAY "0" -> TreeByFunction ("1" -1, else 0),
//             IMPORT_FILE_PATH "", USE_LANG and USER_MODE (no default; read by the start window)
//   COMMSETUP BAUDRATE "19200" -> SerialBaud, SerialBaudCopy (19200); COMPORT "1" -> SerialPortNo (1);
//             LINKKIND "0" -> CurrentLinkKind (0); RMTTELNO (none) -> RemoteTelNo ("");
//             SELECTMODEM "U.S. Robotics 56K Faxmodem" -> ModemModel (same); IP_ADDR "" -> IpAddress
//   OPTION    FIXEDBACK button face, FIXEDFONT button text, FIELDBACK window background, FIELDFONT
//             window text, ALTERCOLOR window background -> the five colours (missing: 0);
//             ALTERNATE "0" -> AlternateRows ("True" or a non-zero number -1; else 0)
#include <QString>

// System colour numbers (top bit set, index in the low byte).
inline constexpr qint32 ColorButtonFace = qint32(0x8000000F);       // -2147483633
inline constexpr qint32 ColorButtonText = qint32(0x80000012);       // -2147483630
inline constexpr qint32 ColorWindowBackground = qint32(0x80000005); // -2147483643
inline constexpr qint32 ColorWindowText = qint32(0x80000008);       // -2147483640

inline const QString DefaultModemModel = QStringLiteral("U.S. Robotics 56K Faxmodem");
inline const QString DuplicationText = QStringLiteral("Duplication Orvik...");
// The message of a lock file that could not be made (`why` from AcquireInstanceLock). The language is
// not known yet: the text is English.
QString LockNotMadeText(const QString &why);

// The program's entry, after the application object exists and CommandLine is set. Refuses a second
// instance (information box "Duplication Orvik..." as text and title; returns false: the program
// ends, nothing read or written). A lock that cannot be made is told (LockNotMadeText) and the program
// starts all the same. Otherwise writes the defaults when FORMDEF "APPRUN" is empty or
// missing, loads the display and link settings, shows the start window without waiting and returns
// true.
bool Main();

// The text of value `name` of key `key` of the local-machine root (FORMDEF, COMMSETUP, ...); "" when
// it is missing.
QString ReadSetting(const QString &key, const QString &name);
void WriteDefaultSettings();
void LoadDisplaySettings();
void LoadCommSettings();

// The single-instance test, per user: holds a lock file (by default "orvik.lock" in the user's
// folder, runtime::UserPath) for the rest of the process. AnotherRuns only when a running program
// holds it (a killed program's lock is taken over); NotMade when the lock file cannot be made, with
// `why` naming the folder and the reason (the disk full, a folder the user may not write in).
enum class InstanceLockOutcome { Held, AnotherRuns, NotMade };
InstanceLockOutcome AcquireInstanceLock(QString *why = nullptr);
// Frees the lock (tests).
void ReleaseInstanceLock();
// The lock file used; SetInstanceLockPath points it elsewhere (tests; "" restores the default).
QString InstanceLockPath();
void SetInstanceLockPath(const QString &path);

// The start window's road, run by frmStart (see StartWindow.h); shown here by Main.
void ShowStartWindow();
