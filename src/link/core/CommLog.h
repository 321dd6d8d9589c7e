#pragma once
// The communication trace log "CommLog.log" in the user's folder: every frame and control byte of a
// serial or modem link, one line each, with the minute and second and the direction. The trace of a
// link is kept while the link runs and written whole in place of the last link's when it ends: a disk
// without room for it leaves the last link's trace as it was, and a message names the file and why.
//
//   -----...----- (77)
//   1, Link ==> Direct : COM 1 - 19200.8.None.1      (modem: "Modem : " and RemoteTelNo)
//   2, Date ==> 2024-01-01
//   -----...-----
//   <empty line>
//   (mm:ss)S : 05                                      (")R : " for received bytes)
//
// 32 bytes per line; continuation lines start with 11 blanks. Passcodes never reach the file: in a
// frame whose message code carries a table of the passcode list (shell/common/Passcodes.h: the
// station, tenant, system and network passcodes and the connect reply) the data bytes and the
// checksum are written as "**".
#include <QByteArray>
#include <QString>

namespace olink {

// The trace file's path: "CommLog.log" in the user's folder.
QString CommLogPath();
// A trace that reaches CommLogMaxBytes is written as "CommLog.old.log" and goes on afresh with its
// header: the newest lines are kept, at most twice the limit on disk.
inline constexpr qint64 CommLogMaxBytes = 4 * 1024 * 1024;
QString CommLogOldPath();
// Another limit (tests); 0 gives back CommLogMaxBytes.
void SetCommLogLimit(qint64 bytes);
// Closes an open trace; on a LAN link nothing more; else starts a new trace with its header.
void OpenCommLog();
// direction 0: sent line, else received line. Traced only while the trace is open.
void WriteCommLog(quint8 direction, const QByteArray &bytes);
// Ends the open trace and writes it as CommLog.log (an older CommLog.old.log goes unless this trace
// reached its limit); a trace that cannot be written is told in a message box.
void CloseCommLog();
bool CommLogIsOpen();

// The text WriteCommLog writes for these bytes at time mm:ss (tests, and the writer itself).
QString CommLogLines(quint8 direction, const QByteArray &bytes, const QString &mmss);
// The bytes as they go to the trace: passcode-bearing bytes of a frame replaced by -1 (written "**").
QList<int> MaskedForTrace(const QByteArray &bytes);

} // namespace olink
