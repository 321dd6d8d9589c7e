#include "link/core/Link.h"

#include "link/core/CommLog.h"
#include "link/core/LinkLogIn.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/common/WaitWindow.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"
#include "shell/main/ProgramMode.h"

#include <QPointer>
#include <QProgressBar>

#include <algorithm>
#include <optional>

namespace olink {

namespace {

struct Media {
    QPointer<comm::Transport> sio;
    QPointer<comm::Transport> clt;
    QPointer<osclock::Timer> sioLink, modem, msgWait, lockOut, alive;
    QList<QMetaObject::Connection> connections;
};

Media &TheMedia()
{
    static Media media;
    return media;
}

using runtime::CrLf;
quint16 remotePort = LanPort;
qint64 requestDeadline = 0; // tick count; 0 when no request deadline is armed
int waitsRunning = 0;       // link waits (WaitFor) in progress, nested ones counted
bool lossReported = false;  // the loss of this link has been told; cleared when a link opens
qint32 countedBlocks = 0;   // whole blocks of LanRxBuffer the progress bar has seen

void StopTimer(osclock::Timer *t)
{
    if (t)
        t->SetEnabled(false);
}

void StartTimer(osclock::Timer *t, int intervalMs)
{
    if (!t)
        return;
    t->SetEnabled(false);
    t->SetInterval(intervalMs);
    t->SetEnabled(true);
}

QPointer<QProgressBar> &TransferBar()
{
    static QPointer<QProgressBar> bar;
    return bar;
}

void ProgressToMaximum()
{
    if (QProgressBar *bar = LinkProgressBar())
        bar->setValue(bar->maximum());
}

void ProgressStep(qint64 blocks)
{
    StepLinkProgress(blocks);
}

void EndLanWait(quint8 state)
{
    StopTimer(Timers().tmrMsgWait);
    LinkState = state;
    ReplyWaitDone = vbTrue;
}

} // namespace

// ---------------------------------------------------------------- media

void AttachLink(comm::Transport *sioSocket, comm::Transport *cltSocket, const LinkTimers &timers)
{
    DetachLink();
    lossReported = false;
    Media &m = TheMedia();
    m.sio = sioSocket;
    m.clt = cltSocket;
    m.sioLink = timers.tmrSioLink;
    m.modem = timers.tmrModem;
    m.msgWait = timers.tmrMsgWait;
    m.lockOut = timers.tmrLockOut;
    m.alive = timers.tmrAlive;
    if (sioSocket) {
        sioSocket->SetReceiveNotify(false);
        m.connections << QObject::connect(sioSocket, &comm::Transport::DataArrived, sioSocket,
                                          [](qint64) { sioSocket_OnComm(); });
        m.connections << QObject::connect(sioSocket, &comm::Transport::Disconnected, sioSocket, [] { sioSocket_Close(); });
    }
    if (cltSocket) {
        m.connections << QObject::connect(cltSocket, &comm::Transport::Connected, cltSocket, [] { cltSocket_Connect(); });
        m.connections << QObject::connect(cltSocket, &comm::Transport::DataArrived, cltSocket,
                                          [](qint64 n) { cltSocket_DataArrival(n); });
        m.connections << QObject::connect(cltSocket, &comm::Transport::Disconnected, cltSocket, [] { cltSocket_Close(); });
    }
    const auto hook = [&m](osclock::Timer *t, void (*handler)()) {
        if (t)
            m.connections << QObject::connect(t, &osclock::Timer::Tick, t, handler);
    };
    hook(timers.tmrSioLink, &tmrSioLink_Timer);
    hook(timers.tmrModem, &tmrModem_Timer);
    hook(timers.tmrMsgWait, &tmrMsgWait_Timer);
    hook(timers.tmrLockOut, &tmrLockOut_Timer);
    hook(timers.tmrAlive, &tmrAlive_Timer);
}

void DetachLink()
{
    Media &m = TheMedia();
    for (const QMetaObject::Connection &c : m.connections)
        QObject::disconnect(c);
    m.connections.clear();
    m.sio = nullptr;
    m.clt = nullptr;
    m.sioLink = m.modem = m.msgWait = m.lockOut = m.alive = nullptr;
}

comm::Transport *SerialPort()
{
    return TheMedia().sio;
}
comm::Transport *LanSocket()
{
    return TheMedia().clt;
}
LinkTimers Timers()
{
    const Media &m = TheMedia();
    return LinkTimers{m.sioLink, m.modem, m.msgWait, m.lockOut, m.alive};
}

int ReplyFaultText = 0;

void ArmRequestDeadline(qint64 ms)
{
    requestDeadline = ms > 0 ? osclock::TickCount() + ms : 0;
}

void DisarmRequestDeadline()
{
    requestDeadline = 0;
}

bool RequestDeadlinePassed()
{
    return requestDeadline != 0 && osclock::TickCount() >= requestDeadline;
}

void SetLanRemotePort(quint16 port)
{
    remotePort = port ? port : LanPort;
}
quint16 LanRemotePort()
{
    return remotePort;
}

bool LanSend(const QByteArray &bytes)
{
    comm::Transport *s = LanSocket();
    return s && s->IsOpen() && s->Write(bytes);
}

WaitEnd WaitFor(const std::function<bool()> &done, qint64 timeoutMs)
{
    struct Running {
        Running() { ++waitsRunning; }
        ~Running() { --waitsRunning; }
    } running;
    bool cancelled = false;
    // An armed request deadline shortens every wait of the request.
    if (requestDeadline != 0) {
        const qint64 left = std::max<qint64>(requestDeadline - osclock::TickCount(), 0);
        timeoutMs = timeoutMs < 0 ? left : std::min(timeoutMs, left);
        if (left == 0 && !done())
            return WaitEnd::TimedOut;
    }
    const osclock::WaitResult r = osclock::WaitUntil(
        [&] {
            if (done())
                return true;
            if (CancelRequested == vbTrue) {
                cancelled = true;
                return true;
            }
            return false;
        },
        timeoutMs);
    if (r == osclock::WaitResult::TimedOut)
        return WaitEnd::TimedOut;
    return cancelled && !done() ? WaitEnd::Cancelled : WaitEnd::Done;
}

LinkProcedures &LinkHooks()
{
    static LinkProcedures procedures;
    return procedures;
}

// ---------------------------------------------------------------- event handlers

void cltSocket_Connect()
{
    EndLanWait(1);
}

namespace {

// The medium the link uses now.
comm::Transport *CurrentMedium()
{
    return CurrentLinkKind == 2 ? LanSocket() : SerialPort();
}

// Nothing of the link runs: no request, upload or connect is waiting and no transfer run is on.
bool LinkIdle()
{
    return waitsRunning == 0 && requestDeadline == 0 && TransferKind != 1 && TransferKind != 2;
}

// A medium closed by the peer or by its own failure. While the program sits on line with nothing
// under way, the loss is noticed now rather than at the next request: from the event loop, once
// whatever event delivered it has ended, and only when the link is still idle, on line and lost (a
// request started meanwhile notices the loss itself).
void NoticeLossWhenIdle(comm::Transport *medium)
{
    if (OnlineFlag != vbTrue || medium != CurrentMedium())
        return;
    QMetaObject::invokeMethod(
        medium,
        [medium] {
            if (OnlineFlag == vbTrue && LinkIdle() && medium == CurrentMedium() && !medium->IsOpen())
                ReportLinkLost();
        },
        Qt::QueuedConnection);
}

} // namespace

namespace {

int holds = 0;    // FailureHold objects alive
HeldFailure held; // the first failure while one lives

} // namespace

FailureHold::FailureHold() : outer_(holds == 0)
{
    if (outer_)
        held = HeldFailure{};
    ++holds;
}

FailureHold::~FailureHold()
{
    --holds;
}

const HeldFailure &FailureHold::Failure() const
{
    return held;
}

void TellFailure(const QString &text, const QString &detail, const QString &advice, int icon, const QString &title,
                 FailureKind kind)
{
    if (holds > 0) {
        if (held.text.isEmpty())
            held = HeldFailure{text, detail, title, kind, icon};
        return;
    }
    QString box = text;
    for (const QString &more : {detail, advice})
        if (!more.isEmpty())
            box += CrLf + more;
    ui::MsgBox(box, icon, title);
}

void TellNoDataGiven()
{
    ui::MsgBox(GetLangText(TextNoDataGiven) + CrLf + GetLangText(TextNothingChanged), ui::vbExclamation, GetLangText(2308));
}

void TellHeldFailure(const HeldFailure &failure)
{
    if (!failure.text.isEmpty())
        TellFailure(failure.text, failure.detail, QString(), failure.icon, failure.title, failure.kind);
}

bool LinkUpAfter(const HeldFailure &failure)
{
    const comm::Transport *medium = CurrentMedium();
    return !failure.text.isEmpty() && failure.kind == FailureKind::Other && medium && medium->IsOpen();
}

void ReportLinkLost()
{
    HideWaitMessage();
    // The on-line mode ends here, once: the status bar leaves "On line" and no later sheet asks
    // the system again.
    if (OnlineFlag == vbTrue) {
        OnlineFlag = vbFalse;
        DisconnectFromSystem();
    }
    if (lossReported)
        return;
    lossReported = true;
    TellFailure(GetLangText(2227) + CrLf + GetLangText(9191), QString(), QString(), ui::vbExclamation, GetLangText(2228),
                FailureKind::LinkLost);
}

void sioSocket_Close()
{
    NoticeLossWhenIdle(SerialPort());
}

void cltSocket_Close()
{
    // The connection went away without the system's disconnect message (a cable pulled, the system
    // restarted): a wait for a reply or for the connect ends at once as failed instead of running
    // into its time-out. A partial reply is thrown away. A late notice of an earlier connection, when
    // the socket has connected again meanwhile, changes nothing.
    comm::Transport *s = LanSocket();
    if (s && s->State() != comm::TransportState::Closed)
        return;
    LanRxPartial = vbFalse;
    LanRxBuffer.clear();
    LanRxCount = 0;
    if (ReplyWaitDone != vbTrue)
        EndLanWait(0);
    NoticeLossWhenIdle(s);
}

void cltSocket_DataArrival(qint64 bytesTotal)
{
    comm::Transport *s = LanSocket();
    if (!s)
        return;
    // The arrival restarts the reply wait. The bytes are all there: the transport hands over
    // whatever has come, and a block cut in two is completed by the next arrival.
    osclock::Timer *wait = Timers().tmrMsgWait;
    StopTimer(wait);
    if (wait)
        wait->SetEnabled(true);

    const QByteArray arrived = s->Read();
    const bool fresh = LanRxPartial != vbTrue;
    if (LanRxPartial == vbTrue) {
        LanRxBuffer.resize(LanRxCount);
        LanRxBuffer.append(arrived);
    } else {
        LanRxBuffer = arrived;
    }
    // A late answer to an upload message (one sent again after its wait ran out) is no answer to
    // the request now waiting: it is dropped, alone or in front of the reply it came with.
    while (UploadStarted != vbTrue && LanRxBuffer.size() >= MessageSize) {
        const LinkMessage head = LinkMessage::FromBytes(LanRxBuffer);
        if (head.Marker() < MarkerSheet || head.Marker() > MarkerRunLast || head.CommandCode() == CmdConnect ||
            head.DataCount() != 0)
            break;
        LanRxBuffer.remove(0, MessageSize);
        countedBlocks = qMax(0, countedBlocks - 1);
    }
    if (LanRxBuffer.isEmpty()) {
        LanRxCount = 0;
        LanRxPartial = vbFalse;
        return;
    }
    LanRxCount = qint32(qMin<qint64>(LanRxBuffer.size(), MaxLanRxBytes + 1));
    if (LanRxBuffer.size() > MaxLanRxBytes) {
        // More than any reply can hold: the peer has broken the protocol.
        LanRxBuffer.clear();
        LanRxCount = 0;
        LanRxPartial = vbFalse;
        EndLanWait(0);
        return;
    }

    // The bar moves by the whole blocks of the reply asked for; blocks of another command (a late
    // reply to an earlier request) do not move it.
    const qint32 wholeBlocks = LanRxCount / MessageSize;
    qint64 ownBlocks = 0;
    for (qint32 i = fresh ? 0 : qMin(countedBlocks, wholeBlocks); i < wholeBlocks; ++i)
        if (quint8(LanRxBuffer.at(i * MessageSize + CommandCodeAt)) == CurrentCommand)
            ++ownBlocks;
    countedBlocks = wholeBlocks;

    if (LanRxCount % MessageSize != 0) {
        LanRxPartial = vbTrue;
        ProgressStep(ownBlocks);
        return;
    }
    const LinkMessage last = LinkMessage::FromBytes(LanRxBuffer, LanRxCount - MessageSize);
    const qint16 s16 = qint16(last.Sequence());
    const quint8 h = last.StatusFlag() >> 4;
    DecideProtocol(last);
    const bool complete = (OldProtocol == vbTrue && s16 == 0) || (OldProtocol != vbTrue && h == 0xE);
    if (complete) {
        StopTimer(wait);
        const LinkMessage first = LinkMessage::FromBytes(LanRxBuffer);
        if (first.Marker() == MarkerRequest) {
            if (first.CommandCode() == CurrentCommand || first.CommandCode() == CmdConnect)
                ProgressToMaximum();
            if (LinkHooks().ParseLanReply)
                LinkHooks().ParseLanReply(LanRxCount);
            else
                LinkState = 0;
        } else {
            // A status-only answer: judged as the serial collector judges it (done 1, no such MMC
            // 4, status 2 2, repeat 6). Anything else is no answer to a request: it fails instead of
            // passing for data.
            const quint8 state = LinkStateOfAnswer(first.StatusFlag());
            if (state == 255) {
                ReplyFaultText = TextNoDataGiven;
                LinkState = 0;
            } else {
                LinkState = state;
            }
        }
        ReplyWaitDone = vbTrue;
        LanRxPartial = vbFalse;
        return;
    }
    LanRxPartial = vbTrue;
    if (s16 % 24 == 0)
        LanSend(MakeAck(CurrentCommand).Bytes());
    ProgressStep(ownBlocks);
}

void tmrSioLink_Timer()
{
    StopTimer(Timers().tmrSioLink);
    SerialWaitExpired = vbTrue;
}

void tmrMsgWait_Timer()
{
    // Bytes came, but never a whole answer: the system answered with what cannot be read.
    if (LanRxCount > 0)
        ReplyFaultText = TextAnswerUnreadable;
    EndLanWait(0);
}

void tmrLockOut_Timer()
{
    ++IdleTicks;
    if (IdleTicks == LockOutMinutes) {
        IdleTicks = 0;
        StopTimer(Timers().tmrLockOut);
        DisconnectFromSystem();
        ui::MsgBox(GetLangText(2279), ui::vbInformation, GetLangText(2280));
    }
}

void tmrAlive_Timer()
{
    osclock::Timer *alive = Timers().tmrAlive;
    StopTimer(alive);
    LinkMessage m;
    BuildRequest(m, CmdKeepAlive, RequestSequence(), 0, RequestFlag());
    if (SendBlock(m.Bytes()) && WaitEnq()) {
        QByteArray dropped;
        ReceiveFrame(dropped);
    }
    // A keep-alive that found the port gone (the device failed while it was sent: the wait took the
    // notice) ends the on-line mode as a loss while idle does; an unanswered one is ignored.
    comm::Transport *port = SerialPort();
    if (OnlineFlag == vbTrue && CurrentLinkKind != 2 && port && !port->IsOpen()) {
        ReportLinkLost();
        return;
    }
    if (alive && OnlineFlag == vbTrue)
        alive->SetEnabled(true);
}

// ---------------------------------------------------------------- opening and closing

qint16 OpenLink()
{
    LinkState = 1;
    lossReported = false;
    if (CurrentLinkKind == 1)
        return vbTrue;
    if (CurrentLinkKind == 0) {
        comm::Transport *port = SerialPort();
        comm::Endpoint where;
        where.device = comm::SerialDeviceName(SerialPortNo);
        where.settings = QString::number(SerialBaud) + QStringLiteral(",n,8,1");
        where.rts = false;
        if (!port || !port->Open(where)) {
            HideWaitMessage();
            ui::MsgBox(port ? port->ErrorText() : QStringLiteral("No serial port"), ui::vbExclamation, GetLangText(2228));
            return vbFalse;
        }
        port->SetReceiveNotify(false);
        return vbTrue;
    }
    comm::Transport *socket = LanSocket();
    if (socket)
        socket->Close();
    if (IpAddress.trimmed().isEmpty()) {
        HideWaitMessage();
        ui::MsgBox(GetLangText(2150), ui::vbExclamation, GetLangText(2024));
        return vbFalse;
    }
    osclock::Sleep(500);
    comm::Endpoint where;
    where.host = IpAddress.trimmed();
    where.port = remotePort;
    ReplyWaitDone = vbFalse;
    if (socket && socket->Open(where)) {
        StartTimer(Timers().tmrMsgWait, MsgWaitMs);
        const WaitEnd end = WaitFor([] { return ReplyWaitDone == vbTrue; }, qint64(MsgWaitMs) * 2);
        StopTimer(Timers().tmrMsgWait);
        if (end != WaitEnd::Done)
            LinkState = 0;
    } else {
        LinkState = 0;
    }
    if (LinkState != 0 && socket && socket->IsOpen())
        return vbTrue;
    LinkState = 0;
    HideWaitMessage();
    ui::MsgBox(GetLangText(2227) + CrLf + GetLangText(9191), ui::vbExclamation, GetLangText(2228));
    return vbFalse;
}

void CloseLink()
{
    comm::Transport *t = CurrentLinkKind == 2 ? LanSocket() : SerialPort();
    if (t && t->State() != comm::TransportState::Closed)
        t->Close();
}

QList<quint8> StartUpCodes()
{
    if (UserMode == 1)
        return {135, 96, 103, 121};
    if (OldProtocol == vbTrue)
        return {135, 129, 103, 121};
    return {141};
}

namespace {

// The log-off message; no answer is awaited.
void SendLogOff()
{
    const QByteArray bye = MakeDisconnect().Bytes();
    if (CurrentLinkKind == 2) {
        LanSend(bye);
        osclock::DoEvents();
    } else {
        SendBlock(bye);
    }
}

// The one box of a start-up or log-in table the program could not use: what was wrong, and that the
// program logged off.
void TellLoggedOff(const HeldFailure &failure)
{
    QString box = failure.text;
    if (!failure.detail.isEmpty())
        box += CrLf + failure.detail;
    ui::MsgBox(box + CrLf + CrLf + GetLangText(TextLoggedOff), failure.icon, failure.title);
}

qint16 ConnectSteps()
{
    // Whatever ended the last try (a Cancel, a time-out, a lost link), this one starts as new.
    ResetReceiveState();
    DisarmRequestDeadline();
    ReplyFaultText = 0;
    ShowWaitMessage(GetLangText(6027), GetLangText(6020));
    // Frames are traced from the first one on.
    if (CommLogOn == vbTrue && CurrentLinkKind != 2 && !CommLogIsOpen())
        OpenCommLog();
    if (OpenLink() != vbTrue) {
        CloseLink();
        return vbFalse;
    }
    const auto request = LinkHooks().RequestFromSystem;
    if (!request) {
        HideWaitMessage();
        CloseLink();
        ui::MsgBox(QStringLiteral("The request layer of the link is not available."), ui::vbCritical);
        return vbFalse;
    }
    request(CmdConnect, 1, QString());
    switch (LinkState) {
    case 1: break;
    case 2:
        HideWaitMessage();
        ui::MsgBox(GetLangText(2302), ui::vbExclamation, GetLangText(2303));
        CloseLink();
        return vbFalse;
    default:
        HideWaitMessage();
        CloseLink();
        return vbFalse;
    }
    // A start-up table the program cannot use is told in one box with the log-off it leads to.
    std::optional<FailureHold> hold;
    hold.emplace();
    for (quint8 code : StartUpCodes()) {
        request(code, SubWholeTable, QString());
        if (LinkState != 1 && LinkState != 4) {
            const HeldFailure failure = hold->Failure();
            hold.reset();
            HideWaitMessage();
            if (LinkState == 0 && LinkUpAfter(failure)) {
                SendLogOff();
                CloseLink();
                TellLoggedOff(failure);
                return vbFalse;
            }
            CloseLink();
            TellHeldFailure(failure);
            return vbFalse;
        }
    }
    HideWaitMessage();
    return vbTrue;
}

} // namespace

qint16 ConnectToSystem()
{
    const qint16 made = ConnectSteps();
    // The trace of a link that did not come about is written now: it is what the user reads next.
    if (made != vbTrue && CommLogOn == vbTrue)
        CloseCommLog();
    return made;
}

LogInEnd RequestLogInTables()
{
    const auto request = LinkHooks().RequestFromSystem;
    std::optional<FailureHold> hold;
    hold.emplace();
    for (quint8 code : {quint8(144), quint8(145), quint8(118), quint8(163), quint8(18), quint8(130)}) {
        if (request)
            request(code, SubWholeTable, QString());
        else
            LinkState = 0;
        if (CancelRequested == vbTrue)
            return LogInEnd::Cancelled;
        if (LinkState != 0)
            continue;
        const HeldFailure failure = hold->Failure();
        hold.reset();
        // The system answered, with what the program cannot use: the link is up, and is ended in order.
        if (OnlineFlag == vbTrue && LinkUpAfter(failure)) {
            HideWaitMessage();
            DisconnectFromSystem();
            TellLoggedOff(failure);
            return LogInEnd::Refused;
        }
        TellHeldFailure(failure);
        return LogInEnd::Failed;
    }
    return LogInEnd::Done;
}

void ParseConnectReply(const QByteArray &reply)
{
    LinkMessage m = LinkMessage::FromBytes(reply);
    if (m.SubCode() != 1) {
        if (m.SubCode() == 0 && OnlineFlag == vbTrue) {
            OnlineFlag = vbFalse;
            DisconnectFromSystem();
            TellFailure(GetLangText(2279), QString(), QString(), ui::vbInformation, GetLangText(2280), FailureKind::LinkLost);
            LinkState = 3;
        }
        return;
    }
    if (OldProtocol == vbTrue) {
        // The low four bits carry the answer, as the serial collector reads them; a status-2 answer
        // is refused on LAN links too instead of being taken for a connect.
        if ((m.StatusFlag() & 0x0F) == 2) {
            LinkState = 2;
            return;
        }
        if (const quint8 model = ModelOfOldSystemType(m.StatusFlag()))
            SystemModel = model;
        return;
    }
    if (m.StatusFlag() == 224) {
        LinkState = 4;
        return;
    }
    if (m.StatusFlag() == 226) {
        LinkState = 2;
        return;
    }
    m.Set(MsgDataAt, ModelOfConnectCode(m.At(MsgDataAt)));
    const int count = qMin<int>(m.DataCount(), MessageDataSize);
    if (count == 0) {
        LinkState = 0;
        return;
    }
    RxData = m.Bytes().mid(MsgDataAt, count);
    ProgressToMaximum();
    if (LinkHooks().StoreReceivedTable)
        LinkHooks().StoreReceivedTable(CmdConnect, count);
    else
        LinkState = 0;
}

void DisconnectFromSystem()
{
    UnloadOpenDialogForms();
    const bool pending = TransferKind == 1 || TransferKind == 2;
    if (!pending)
        ShowWaitMessage(GetLangText(6026), GetLangText(6020));
    if (OnlineFlag == vbTrue)
        SendLogOff();
    CloseLink();
    // A sheet with edits stays with them: its Save cannot reach the system any more.
    if (Services().KeepEditedSheets)
        Services().KeepEditedSheets();
    EnableLinkTimers(vbFalse);
    if (!pending)
        HideWaitMessage();
    SetProgramMode(ModeClosed);
    // The connection's scratch database holds the system's data and passcode: it ends with the link.
    DropOnlineScratch();
    SelectedMmc.clear();
    if (CommLogOn == vbTrue)
        CloseCommLog();
}

// ---------------------------------------------------------------- progress

void SetTransferProgressBar(QProgressBar *bar)
{
    TransferBar() = bar;
}

QProgressBar *LinkProgressBar()
{
    if (TransferKind == 1 || TransferKind == 2)
        return TransferBar().data();
    return IsDispMsgLoaded() ? DispMsgForm()->prgLoad : nullptr;
}

void StepLinkProgress(qint64 messages)
{
    // The bar counts whole steps; the tenths are kept here until they make one.
    static qint64 tenths = 0;
    QProgressBar *bar = LinkProgressBar();
    if (!bar)
        return;
    tenths += messages;
    const int steps = int(tenths / 10);
    tenths %= 10;
    if (steps > 0)
        bar->setValue(qMin(bar->maximum(), bar->value() + steps));
}

} // namespace olink
