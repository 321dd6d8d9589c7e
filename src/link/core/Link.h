#pragma once
// The link to the telephone system: its media (the main window's serial port sioSocket and TCP
// client cltSocket, as comm::Transport), its five timers and their event handlers, opening and
// closing the link, the connect exchange and the log-off, and modem dialling.
//
// Procedures report by a truth value (-1 / 0, as qint16) and by LinkState (shell/common/Globals.h).
// Every wait yields to the event loop with a deadline on the clock service (osclock) and ends early
// when CancelRequested turns -1.
#include "link/core/LinkMessage.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace comm {
class Transport;
}
namespace osclock {
class Timer;
}

// (The namespace is olink: a namespace "link" would clash with the C library's link().)
class QProgressBar;

namespace olink {

inline constexpr quint16 LanPort = 5000;
// cltSocket's remote port: LanPort unless set otherwise (a simulator on a free port in tests).
void SetLanRemotePort(quint16 port);
quint16 LanRemotePort();
inline constexpr int SioLinkMs = 5000;      // serial byte time-out
inline constexpr int SioLinkLongMs = 15000; // while an upload of command 41 goes to models 17, 18
inline constexpr int ModemDialMs = 60000;
inline constexpr int MsgWaitMs = 15000; // LAN connect and reply wait, restarted by each arrival
inline constexpr int LockOutMs = 58000;
inline constexpr int AliveMs = 55000;
// The largest LAN reply the program collects: 65535 blocks (the sequence is 16 bits). A peer that
// sends more has broken the protocol: the reply fails (LinkState 0) and the buffer is dropped.
inline constexpr qint32 MaxLanRxBytes = 65535 * MessageSize;

// ---------------------------------------------------------------- media and timers

struct LinkTimers {
    osclock::Timer *tmrSioLink = nullptr;
    osclock::Timer *tmrModem = nullptr;
    osclock::Timer *tmrMsgWait = nullptr;
    osclock::Timer *tmrLockOut = nullptr;
    osclock::Timer *tmrAlive = nullptr;
};

// Installs the link's serial port, TCP client and timers, and connects their events to the handlers
// below (the transports' DataArrived / Connected, the timers' Tick). The main window calls it once
// when it loads; tests call it with memory transports and their own timers. Passing nullptr for all
// detaches. The objects stay owned by the caller; the link forgets each one that is destroyed.
void AttachLink(comm::Transport *sioSocket, comm::Transport *cltSocket, const LinkTimers &timers);
void DetachLink();
comm::Transport *SerialPort(); // sioSocket
comm::Transport *LanSocket();  // cltSocket
LinkTimers Timers();           // null entries once a timer is destroyed

// The longest a whole request may take, whatever the system keeps sending: a LAN reply of the
// largest table arrives in well under a second, a serial one in a few minutes even at low speeds.
inline constexpr qint64 LanRequestDeadlineMs = 60000;
inline constexpr qint64 SerialRequestDeadlineMs = 600000;
// Arms the deadline of the request that starts now (ms from the clock's now; 0 disarms it). While it
// is armed every link wait ends as timed out once it has passed.
void ArmRequestDeadline(qint64 ms);
void DisarmRequestDeadline();
bool RequestDeadlinePassed();

// Why the last reply could not be used although it came complete: 0 none, else the number of the
// language text to show (set by the LAN data event, cleared by ResetReceiveState's callers).
extern int ReplyFaultText;
inline constexpr int TextNoDataGiven = 2371;      // the system answered, but not with the data
inline constexpr int TextAnswerUnreadable = 2375; // the system answered with what cannot be read (%1 the MMC)
// What a request whose answer could not be used left, said where its failure is told on its own.
inline constexpr int TextNothingChanged = 2550;
// The box of a request the system answered without the data (status 2, or a repeat asked for): texts
// 2371 and 2550; exclamation; title 2308.
void TellNoDataGiven();

// Sends the 80 bytes of a message on cltSocket; false when it is not connected.
bool LanSend(const QByteArray &bytes);
// Yields to the event loop until done() is true, CancelRequested is -1 or timeoutMs passed on the
// clock service: Done, Cancelled (CancelRequested -1 first) or TimedOut.
enum class WaitEnd { Done, Cancelled, TimedOut };
WaitEnd WaitFor(const std::function<bool()> &done, qint64 timeoutMs);

// ---------------------------------------------------------------- procedures of the next layers

// The request/reply and table codec layer registers these (their procedures run from here: the
// connect exchange, the LAN data event and the connect reply).
struct LinkProcedures {
    // One request (command, sub-code, text); result in LinkState; stores the reply.
    std::function<void(quint8, quint8, const QString &)> RequestFromSystem;
    // Decodes the whole LAN reply in LanRxBuffer (byte count); acknowledges it and sets LinkState.
    std::function<void(qint32)> ParseLanReply;
    // Stores RxData (count bytes) as the table of the message code into SystemDb.
    std::function<void(quint8, qint32)> StoreReceivedTable;
};
LinkProcedures &LinkHooks();

// ---------------------------------------------------------------- event handlers

void cltSocket_Connect();
void cltSocket_DataArrival(qint64 bytesTotal);
// The TCP connection closed by the peer or failed: a pending wait ends as failed (LinkState 0).
void cltSocket_Close();
void sioSocket_OnComm(); // received data on the serial port while a modem dials
// The serial port failed (a device gone): on line and idle, the loss is reported as ReportLinkLost.
// The TCP client's close does the same after ending a pending wait.
void sioSocket_Close();
void tmrSioLink_Timer();
void tmrModem_Timer();
void tmrMsgWait_Timer();
void tmrLockOut_Timer();
void tmrAlive_Timer();

// ---------------------------------------------------------------- link opening and closing

// Opens the medium of CurrentLinkKind (serial: sioSocket at SerialPortNo, SerialBaud ",n,8,1",
// RTS off; modem: already open; LAN: cltSocket to IpAddress:5000 with the 15 s connect wait).
qint16 OpenLink();
// Closes cltSocket (LAN) or the serial port when not closed.
void CloseLink();
// Opens the link, sends the connect message and fetches the start-up tables; -1 on success. A link
// that does not come about ends the trace (CloseCommLog), so that the trace file shows the attempt.
qint16 ConnectToSystem();
// The system's block(s) with CommandCode 254: the connect reply or a hang-up. reply holds at least
// the first 80 bytes.
void ParseConnectReply(const QByteArray &reply);
// Ends the link: tool windows unloaded, log-off message while on line, link closed, timers off,
// mode 3, trace closed.
void DisconnectFromSystem();
// The link was lost (noticed at a request or while idle on line): the wait window goes, the on-line
// mode ends (link closed without a log-off) and the user is told, once per link: a second notice of
// the same loss says nothing. Opening a link (OpenLink) starts the count again.
void ReportLinkLost();

// ---------------------------------------------------------------- failures the caller tells

// What a failure of the link is: the link was lost (or the system hung up), the system did not
// answer (its answer may have been lost after it had taken the data), or anything else (a refusal, an
// answer that could not be used).
enum class FailureKind { Other, NoAnswer, LinkLost };
struct HeldFailure {
    QString text;   // the failure's own words; empty while none was held
    QString detail; // what was wrong, when the failure names it (a reply's fault)
    QString title;
    FailureKind kind = FailureKind::Other;
    int icon = 0; // the ui::MsgBox style its box has
};
// A procedure that tells the user itself how its work ended (a transfer run, a sheet's on-line Save)
// holds the link's failure boxes while it lives: the first failure is kept instead of shown, so that
// the user gets one box that says what failed and what it left. Everything else the link does on a
// failure (ending the on-line mode when the link is lost) happens as without the hold.
class FailureHold {
public:
    FailureHold();
    ~FailureHold();
    FailureHold(const FailureHold &) = delete;
    FailureHold &operator=(const FailureHold &) = delete;
    const HeldFailure &Failure() const;

private:
    bool outer_;
};
// Shows the box of a failure of the link (text, then `detail` and `advice` on lines of their own;
// `icon` a ui::MsgBox style), or keeps it for the FailureHold that lives. `advice` is what the failure
// left and what the user may do, as its own box says it: the holder says instead what its work left,
// so a held failure keeps no advice.
void TellFailure(const QString &text, const QString &detail, const QString &advice, int icon, const QString &title,
                 FailureKind kind);
// Shows a failure a FailureHold kept (once the hold has ended), in the box it would have had then.
void TellHeldFailure(const HeldFailure &failure);
// Whether the link is still up after `failure`, the failure of a request or an upload: the system
// refused the data, or answered with what the program could not use, or a value could not be sent;
// not a lost link nor a system that did not answer, and the medium is still open. The program may go
// on using the link.
bool LinkUpAfter(const HeldFailure &failure);

// The start-up message codes sent after an accepted connect, by UserMode and OldProtocol.
QList<quint8> StartUpCodes();

// ---------------------------------------------------------------- modem

// The number as it may go into an AT command: digits, blanks and the dial characters + * # , W P T
// ( ) - (trimmed); empty when any other character is in it.
QString CheckedDialNumber(const QString &number);
// Dials on sioSocket: test 0 dials RemoteTelNo (a stored modem site of comm_info), test -1 dials
// testNumber. -1 when the modem answered CONNECT; else the port is closed and the reason shown.
qint16 DialModem(qint16 test, const QString &testNumber = QString());
// What a modem answer means: 1 connected ("CONNECT"), 0 failed ("NO CARRIER", "BUSY",
// "NO DIALTONE", "NO ANSWER", "ERROR"), 255 not decided yet.
quint8 ModemOutcome(const QString &reply);

// ---------------------------------------------------------------- progress

// The per-MMC bar of the transfer progress window; while a whole-database transfer runs
// (TransferKind 1 or 2) the link moves it instead of the wait window's bar. nullptr clears it.
void SetTransferProgressBar(QProgressBar *bar);
// The bar the link moves now: the transfer window's during a transfer run, else the wait window's
// when it is loaded; nullptr when there is none.
QProgressBar *LinkProgressBar();
// Moves that bar by a tenth of a step per message (fractions kept until they make a step).
void StepLinkProgress(qint64 messages);

// ---------------------------------------------------------------- log-in and shell hooks

// Registers the link's procedures in the shell's hooks (MainHooks Services(), FileHooks()).
void RegisterLinkServices();

} // namespace olink
