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
//
// Every write of settings is stored whole or not at all (registry::SetRegistryValues); one that is not
// stored is told (RegisterSettingsNotice), and the place that made it goes on as if the change was
// never asked for.
#include "platform/registry/Registry.h"

#include <QString>
#include <QStringList>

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
// The message of a start that cannot go on (`why`: what failed, and for a file of the user's folder
// the folder and why). English, as the language texts are not open yet.
QString CannotStartText(const QString &why);

// The program's entry, after the application object exists and CommandLine is set. Refuses a second
// instance (information box "Duplication Orvik..." as text and title; returns false: the program
// ends, nothing read or written). Otherwise the start's notices are held (HoldStartNotices): a lock
// that cannot be made (LockNotMadeText), first-run defaults not stored; writes the defaults when
// FORMDEF "APPRUN" is empty or missing, loads the display and link settings, shows the start window
// without waiting and returns true. The start window shows the notices held once the program has
// started (the program starts all the same), or, when it cannot start, only why (CannotStartText).
bool Main();

// Makes every settings write that is not stored tell the user (registry::SetFailureNotice): the file
// that was not written, why (the disk without room, with what was free; a folder the user may not
// write in) and what was not kept (SettingsNotKeptText).
void RegisterSettingsNotice();
QString SettingsNotKeptText(const registry::WriteFailure &failure);
// What the user is told besides questions: an exclamation box at once, or, while the start holds its
// notices, after the start.
void TellUser(const QString &text);
// From now until TakeStartNotices, TellUser keeps what it is given.
void HoldStartNotices();
// The notices held, in order; they are no longer held from now on.
QStringList TakeStartNotices();

// The text of value `name` of key `key` of the local-machine root (FORMDEF, COMMSETUP, ...); "" when
// it is missing. Where the first run's defaults could not be stored, a missing default reads as the
// default for the rest of the run.
QString ReadSetting(const QString &key, const QString &name);
// The first run's defaults, stored in one write; false when they could not be (told).
bool WriteDefaultSettings();
void LoadDisplaySettings();
void LoadCommSettings();

// Why the file at `path` could not be made: its disk full ("the disk of the folder ... is full (N
// bytes free)", fewer than `room` bytes free), or its folder not one the user may write in; else
// `otherwise`.
QString WhyNotMade(const QString &path, qint64 room, const QString &otherwise);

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
