/*
 * Carries out request and reply exchanges for stored program files, over a TCP socket on a LAN
 * link and in serial frames otherwise. An exchange clears the old reply, sends, arms a timer and
 * waits until FileWaitDone is set; FileWaitOk then holds the result. On LAN the waiting method
 * only yields while OnDataArrived judges the bytes and ends the wait, whereas on serial the
 * waiting method polls for frames itself. Both ways share the reply buffer and flags, so only one
 * exchange may run at a time. A write report that arrives on LAN between two waits is kept by
 * freshReport_ for the next one.
 */
#include "transfer/pgm/ProgramFileLink.h"

#include "link/codec/FieldCodec.h"
#include "link/codec/TableCodec.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "shell/common/Globals.h"

namespace pgm {

namespace {
quint16 remotePort = FileServicePort;
// Upper bound of any wait, past the timers' own intervals (a guard, not a time-out of its own).
constexpr qint64 GuardMs = 120000;

// The command is the second byte. A reply too short to have one gives 0, a value OnDataArrived
// also tests for.
quint8 ReplyCommand(const QByteArray &reply)
{
    return reply.size() > 1 ? quint8(reply.at(1)) : 0;
}

// The size is tested first, so that the two byte reads stay inside the buffer.
bool IsConnectReply(const QByteArray &bytes)
{
    return bytes.size() >= olink::MessageSize && quint8(bytes.at(olink::MsgClassAt)) == olink::ClassLink &&
           quint8(bytes.at(olink::CommandCodeAt)) == olink::CmdConnect;
}
} // namespace

QString ConnectReplyPasscode(const olink::LinkMessage &reply)
{
    constexpr int PasscodeField = 4;
    const std::optional<linkcodec::DbInfoRow> row = linkcodec::FindDbInfoRow(SheetInfoDb, olink::CmdConnect);
    if (!row)
        return QString();
    const QByteArray data = reply.Data();
    qint32 position = 0;
    // The field starts where the fields before it end: widths of 2, 2, 4 and 8 would put it at
    // byte 16. A negative width counts as 0.
    for (int k = 0; k < PasscodeField; ++k)
        position += qMax(row->Width(k), 0);
    const int width = row->Width(PasscodeField);
    // A field that is too narrow or would run past the end of the data counts as no passcode.
    if (width < 3 || position + width > data.size())
        return QString();
    return linkcodec::BytesToText(data, width, position);
}

void SetFileServiceRemotePort(quint16 port)
{
    remotePort = port;
}
quint16 FileServiceRemotePort()
{
    return remotePort;
}

ProgramFileLink::ProgramFileLink(QObject *parent) : QObject(parent)
{
    sckFile = new comm::TcpTransport(this);
    tmrMsgWait = new osclock::Timer(this);
    tmrCheck = new osclock::Timer(FirstReportWaitMs, this);
    connect(sckFile, &comm::Transport::DataArrived, this, &ProgramFileLink::OnDataArrived);
    // Ends the wait in Connect; a failed attempt is ended by the tick of tmrMsgWait instead.
    connect(sckFile, &comm::Transport::Connected, this, [this] {
        tmrMsgWait->SetEnabled(false);
        FileWaitOk = true;
        FileWaitDone = true;
    });
    connect(tmrMsgWait, &osclock::Timer::Tick, this, &ProgramFileLink::OnMsgWaitTick);
    connect(tmrCheck, &osclock::Timer::Tick, this, &ProgramFileLink::OnCheckTick);
}

ProgramFileLink::~ProgramFileLink()
{
    Close();
}

bool ProgramFileLink::IsLan()
{
    return CurrentLinkKind == 2;
}

bool ProgramFileLink::SocketOpen() const
{
    return sckFile->State() == comm::TransportState::Connected;
}

void ProgramFileLink::Close()
{
    if (sckFile->State() != comm::TransportState::Closed)
        sckFile->Close();
}

// Any earlier connection is dropped first, so each call starts on a new one. The result is the
// real state of the socket, not FileWaitOk.
bool ProgramFileLink::Connect()
{
    if (!IsLan())
        return true;
    Close();
    Arm(ConnectWaitMs);
    // Arm presumes success, but here only the Connected signal may report it.
    FileWaitOk = false;
    comm::Endpoint where;
    where.host = IpAddress;
    where.port = remotePort;
    if (!sckFile->Open(where)) {
        tmrMsgWait->SetEnabled(false);
        return false;
    }
    osclock::WaitUntil([this] { return FileWaitDone || SocketOpen(); }, GuardMs);
    tmrMsgWait->SetEnabled(false);
    return SocketOpen();
}

// Restarts the wait with its full interval. FileWaitOk starts as true, so whatever ends a wait
// without a good reply has to clear it.
void ProgramFileLink::Arm(int ms)
{
    tmrMsgWait->SetEnabled(false);
    tmrMsgWait->SetInterval(ms);
    tmrMsgWait->SetEnabled(true);
    FileWaitDone = false;
    FileWaitOk = true;
}

void ProgramFileLink::ClearReply()
{
    FileReplyBuffer.clear();
    FileReplyLength = 0;
    FileReplyPartial = false;
    ProtocolError = false;
    freshReport_ = false;
}

// Switches itself off, so that a wait runs out only once.
void ProgramFileLink::OnMsgWaitTick()
{
    tmrMsgWait->SetEnabled(false);
    FileWaitOk = false;
    FileWaitDone = true;
}

void ProgramFileLink::OnCheckTick()
{
    // WaitFirstWriteReport reads the timer's disabled state as the sign that its time has run out.
    tmrCheck->SetEnabled(false);
    WriteProgressSeen = false;
    FileWaitDone = true;
}

bool ProgramFileLink::Send(const QByteArray &bytes)
{
    if (IsLan())
        return SocketOpen() && sckFile->Write(bytes);
    return olink::SendBlock(bytes);
}

void ProgramFileLink::AwaitLan(bool cancellable)
{
    osclock::WaitUntil([this, cancellable] { return FileWaitDone || (cancellable && CancelRequested == vbTrue); }, GuardMs);
    tmrMsgWait->SetEnabled(false);
    // The guard interval can also end the wait here. Without this, the true value set by Arm would
    // pass for a good reply.
    if (!FileWaitDone)
        FileWaitOk = false; // ended by Cancel
}

void ProgramFileLink::OnDataArrived(qint64)
{
    // The timer stands still while the bytes are judged and is started again if more must come, so
    // on LAN the interval runs from the last arrival, not from the request.
    tmrMsgWait->SetEnabled(false);
    const QByteArray in = sckFile->Read();
    if (awaitingConnect_) {
        FileReplyBuffer.append(in);
        // Drops whole messages from the front until a connect reply leads. A remainder shorter
        // than one message stays, and the next arrival completes it.
        while (FileReplyBuffer.size() >= olink::MessageSize && !IsConnectReply(FileReplyBuffer))
            FileReplyBuffer.remove(0, olink::MessageSize); // not the connect reply: dropped
        if (FileReplyBuffer.size() >= olink::MessageSize) {
            FileReplyBuffer.truncate(olink::MessageSize);
            FileReplyLength = olink::MessageSize;
            FileWaitOk = true;
            FileWaitDone = true;
            return;
        }
        // Bytes that come after the wait has ended must not start the timer again.
        if (!FileWaitDone)
            tmrMsgWait->SetEnabled(true);
        return;
    }
    // TCP may split a reply over several arrivals. Only a reply judged incomplete is continued;
    // otherwise the new bytes replace the old ones.
    if (FileReplyPartial)
        FileReplyBuffer.append(in);
    else
        FileReplyBuffer = in;
    // The cap lies one above the permitted size, so an oversized reply can still be told from one
    // that just fits.
    FileReplyLength = qint32(std::min<qsizetype>(FileReplyBuffer.size(), MaxFileReplyBytes + 1));
    bool ok = FileWaitOk;
    const LanReply judged = JudgeLanReply(FileReplyBuffer, FileListReceived == 1, ok, WriteProgressSeen);
    switch (judged) {
    case LanReply::Complete:
        // Remembers a write report in case no wait is running to take it. Command 0 also counts as
        // long as no list was received.
        freshReport_ =
            ReplyCommand(FileReplyBuffer) == CmdProgress || (ReplyCommand(FileReplyBuffer) == 0 && FileListReceived != 1);
        FileWaitOk = ok;
        FileReplyPartial = false;
        FileWaitDone = true;
        return;
    case LanReply::ProtocolError:
        FileReplyBuffer.clear();
        FileReplyLength = 0;
        FileReplyPartial = false;
        ProtocolError = true;
        FileWaitOk = false;
        FileWaitDone = true;
        return;
    // The bytes are thrown away but the wait goes on, unlike after a protocol error, which ends it
    // at once.
    case LanReply::Drop:
        FileReplyBuffer.clear();
        FileReplyLength = 0;
        FileReplyPartial = false;
        break;
    case LanReply::Incomplete: FileReplyPartial = true; break;
    }
    if (!FileWaitDone)
        tmrMsgWait->SetEnabled(true);
}

void ProgramFileLink::ReceiveSerial(int length, bool cancellable)
{
    QByteArray payload;
    for (;;) {
        // The timer ended the wait during DoEvents, and its handler has already set the result.
        if (FileWaitDone)
            return;
        if (cancellable && CancelRequested == vbTrue) {
            tmrMsgWait->SetEnabled(false);
            FileWaitOk = false;
            return;
        }
        // Lets the timers and the Cancel button work; without it this loop could not run out.
        osclock::DoEvents();
        if (olink::WaitEnq() && olink::ReceiveFrame(payload))
            break;
    }
    tmrMsgWait->SetEnabled(false);
    FileWaitDone = true;
    // Only the kept part is cut to length; the tests below look at the whole payload.
    FileReplyBuffer = payload.left(length);
    FileReplyLength = qint32(FileReplyBuffer.size());
    // A progress report counts as success without a look at its byte 7, which decides for the
    // other replies.
    if (payload.size() >= 2 && quint8(payload.at(1)) == CmdProgress) {
        FileWaitOk = true;
        return;
    }
    FileWaitOk = payload.size() >= 8 && (quint8(payload.at(7)) == 225 || quint8(payload.at(7)) == 1);
}

// Gathers the list block by block until one carries FlagLast. The timer is not restarted between
// blocks, so the 60 seconds armed by RequestList cover the whole list.
bool ProgramFileLink::CollectSerialList()
{
    QByteArray payload;
    while (!FileWaitDone) {
        osclock::DoEvents();
        if (!olink::WaitEnq() || !olink::ReceiveFrame(payload))
            continue;
        // Bytes 1 and 7 are read below, so shorter frames are passed over, as are frames with
        // another command.
        if (payload.size() < 8)
            continue;
        if (quint8(payload.at(1)) != CmdList) {
            continue;
        }
        // A short block or one that would take the buffer over its limit ends the exchange,
        // because a list with a gap could not be split into equal blocks.
        if (payload.size() < ListBlockSize || FileReplyBuffer.size() + ListBlockSize > MaxFileReplyBytes) {
            ProtocolError = true;
            break;
        }
        FileReplyBuffer.append(payload.left(ListBlockSize));
        FileReplyLength = qint32(FileReplyBuffer.size());
        if (quint8(payload.at(7)) == FlagLast) {
            tmrMsgWait->SetEnabled(false);
            FileWaitDone = true;
            FileWaitOk = true;
            return true;
        }
    }
    tmrMsgWait->SetEnabled(false);
    FileWaitDone = true;
    FileWaitOk = false;
    return false;
}

bool ProgramFileLink::ConnectExchange(olink::LinkMessage &reply)
{
    ClearReply();
    // Set before sending, so that OnDataArrived treats the first bytes as a connect reply and not
    // as a file reply.
    awaitingConnect_ = IsLan();
    if (!Send(olink::MakeRequest(olink::CmdConnect, 1).Bytes())) {
        awaitingConnect_ = false;
        return false;
    }
    Arm(ConnectReplyWaitMs);
    if (IsLan()) {
        AwaitLan();
    } else {
        QByteArray payload;
        // Undoes the true value from Arm: the loop below can also end by the timer, and then no
        // reply has come.
        FileWaitOk = false;
        while (!FileWaitDone) {
            osclock::DoEvents();
            if (!olink::WaitEnq() || !olink::ReceiveFrame(payload) || !IsConnectReply(payload))
                continue;
            tmrMsgWait->SetEnabled(false);
            FileReplyBuffer = payload.left(olink::MessageSize);
            FileReplyLength = olink::MessageSize;
            FileWaitOk = true;
            FileWaitDone = true;
        }
        tmrMsgWait->SetEnabled(false);
    }
    awaitingConnect_ = false;
    // `reply` is written only for a confirmed connect reply; after a failure the caller's message
    // is unchanged.
    if (FileWaitOk && IsConnectReply(FileReplyBuffer))
        reply = olink::LinkMessage::FromBytes(FileReplyBuffer);
    else
        FileWaitOk = false;
    FileReplyBuffer.fill(char(0xFF)); // the reply may carry the passcode
    FileReplyBuffer.clear();
    FileReplyLength = 0;
    return FileWaitOk;
}

bool ProgramFileLink::RequestList()
{
    ClearReply();
    // Lets the caller tell a request that never went out from one without an answer.
    RequestNotSent = !Send(ListRequest());
    if (RequestNotSent)
        return false;
    Arm(ListWaitMs);
    if (IsLan()) {
        AwaitLan();
        if (FileWaitOk && ReplyCommand(FileReplyBuffer) != CmdList)
            FileWaitOk = false; // a refusal, not the list
    } else {
        CollectSerialList();
    }
    StoredFileList list;
    // Parsed only to test the blocks; the result is discarded, and the raw bytes stay in
    // FileReplyBuffer for the caller.
    if (FileWaitOk && !ParseStoredFileList(FileReplyBuffer, list)) {
        ProtocolError = true;
        FileWaitOk = false;
    }
    if (!FileWaitOk) {
        FileReplyBuffer.clear();
        FileReplyLength = 0;
    }
    return FileWaitOk;
}

bool ProgramFileLink::Delete(quint8 fileKind, const QString &name)
{
    // The wait is armed before sending here, so a failed send has to stop the timer itself.
    Arm(DeleteWaitMs);
    ClearReply();
    if (!Send(DeleteRequest(fileKind, name))) {
        tmrMsgWait->SetEnabled(false);
        return FileWaitOk = false;
    }
    if (IsLan())
        AwaitLan();
    else
        ReceiveSerial(13);
    return FileWaitOk;
}

bool ProgramFileLink::SendUploadRequest(const QByteArray &request)
{
    ClearReply();
    if (!Send(request))
        return false;
    Arm(UploadRequestWaitMs);
    if (IsLan())
        AwaitLan();
    else
        ReceiveSerial(13);
    return FileWaitOk;
}

// Splits the data into pieces for the link kind and waits for one reply after the last. On LAN the
// pieces go out as bare bytes; on serial each is wrapped with file kind, sequence number and flag.
// Data of two and a half pieces gives three, the last half full. Empty data sends nothing but
// still waits for the reply.
bool ProgramFileLink::SendData(const QByteArray &data, quint8 fileKind, const std::function<void(qint64, qint64)> &progress)
{
    const qint64 length = data.size();
    const int pieceSize = IsLan() ? LanPieceSize : SerialPieceSize;
    ClearReply();
    quint16 sequence = 1;
    for (qint64 offset = 0; offset < length; offset += pieceSize, ++sequence) {
        const QByteArray piece = data.mid(offset, pieceSize);
        const quint8 flag = PieceFlag(offset, length, pieceSize);
        if (IsLan()) {
            if (!SocketOpen() || !sckFile->Write(piece))
                return false;
        } else if (!olink::SendBlock(DataMessage(fileKind, sequence, flag, piece))) {
            return false;
        }
        if (progress)
            progress(offset + piece.size(), length);
        // Paces the pieces and keeps the window and the socket served during a long upload.
        osclock::Sleep(40);
        osclock::DoEvents();
    }
    // Armed only now, so that the 30 seconds do not include the time spent sending.
    Arm(DataReplyWaitMs);
    if (IsLan())
        AwaitLan();
    else
        ReceiveSerial(13);
    return FileWaitOk;
}

bool ProgramFileLink::WaitFirstWriteReport()
{
    FileWaitDone = false;
    WriteProgressSeen = false;
    tmrCheck->SetInterval(FirstReportWaitMs);
    tmrCheck->SetEnabled(true);
    if (IsLan()) {
        // A report already taken in by OnDataArrived would not arrive again, so waiting for it
        // would end in a time-out.
        if (freshReport_) {
            // A report that came before this wait began.
            freshReport_ = false;
            tmrCheck->SetEnabled(false);
            return WriteProgressSeen = true;
        }
        ClearReply();
        osclock::WaitUntil([this] { return FileWaitDone; }, GuardMs);
        freshReport_ = false;
    } else {
        FileWaitOk = false;
        // Up to three frames are tried, because a frame that is no good reply need not mean that
        // no report follows.
        for (int i = 0; i < 3 && !WriteProgressSeen; ++i) {
            ReceiveSerial(17);
            osclock::DoEvents();
            if (FileWaitOk)
                WriteProgressSeen = true;
            else if (!tmrCheck->Enabled())
                break;
            // ReceiveSerial has set FileWaitDone, and the next round would return at once if it
            // stayed so. It remains set when tmrCheck has run out.
            FileWaitDone = !tmrCheck->Enabled();
        }
    }
    tmrCheck->SetEnabled(false);
    return WriteProgressSeen;
}

bool ProgramFileLink::WaitWriteReport()
{
    // FileReplyBuffer still holds the records of that report, so this returns before ClearReply
    // would erase them.
    if (IsLan() && freshReport_) {
        // Reports that came before this wait began are taken first.
        freshReport_ = false;
        return true;
    }
    ClearReply();
    Arm(ReportWaitMs);
    if (IsLan())
        AwaitLan(true);
    else
        ReceiveSerial(17, true);
    freshReport_ = false;
    // A good reply with another command is no write report, and a Cancel outweighs a report that
    // came at the same time.
    return FileWaitOk && CancelRequested != vbTrue && ReplyCommand(FileReplyBuffer) == CmdProgress;
}

} // namespace pgm
