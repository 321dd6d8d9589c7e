#include "link/core/SerialFrame.h"

#include "link/core/CommLog.h"
#include "link/core/Link.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "shell/common/Globals.h"

namespace olink {

// ---------------------------------------------------------------- the frame

QByteArray MakeFrame(const QByteArray &payload)
{
    const int n = int(payload.size());
    Q_ASSERT(n <= MaxFramePayload);
    QByteArray frame;
    frame.reserve(n + FrameOverhead);
    frame.append(char(STX));
    frame.append(char(n >> 8));
    frame.append(char(n & 0xFF));
    frame.append(payload);
    frame.append(char(0));
    frame.append(char(ETX));
    frame[n + 3] = char(MakeChecksum(frame, n + FrameOverhead));
    return frame;
}

quint8 MakeChecksum(const QByteArray &frame, int totalLength)
{
    quint8 x = 0;
    for (int i = 1; i <= totalLength - 3 && i < frame.size(); ++i)
        x ^= quint8(frame.at(i));
    return x;
}

bool CheckChecksum(const QByteArray &frame, int totalLength)
{
    if (totalLength < FrameOverhead || frame.size() < totalLength)
        return false;
    return MakeChecksum(frame, totalLength) == quint8(frame.at(totalLength - 2));
}

FrameDecoder::Result FrameDecoder::Feed(quint8 byte)
{
    if (frame_.isEmpty()) {
        if (byte == STX)
            frame_.append(char(byte));
        return Result::Incomplete;
    }
    frame_.append(char(byte));
    if (frame_.size() == 3) {
        announced_ = quint8(frame_.at(1)) << 8 | quint8(frame_.at(2));
        if (announced_ > MaxFramePayload)
            return Result::Oversize;
    }
    if (announced_ < 0 || frame_.size() < announced_ + FrameOverhead)
        return Result::Incomplete;
    if (byte != ETX)
        return Result::BadEnd;
    return CheckChecksum(frame_, int(frame_.size())) ? Result::Good : Result::BadChecksum;
}

QByteArray FrameDecoder::Payload() const
{
    if (announced_ < 0 || frame_.size() < announced_ + FrameOverhead)
        return QByteArray();
    return frame_.mid(3, announced_);
}

// ---------------------------------------------------------------- the byte wait

namespace {

// Whether the waits end on CancelRequested (not while the log-off message goes out).
bool honourCancel = true;

int ByteTimeoutMs()
{
    const osclock::Timer *t = Timers().tmrSioLink;
    return t && t->Interval() > 0 ? t->Interval() : SioLinkMs;
}

void StartByteTimer()
{
    SerialWaitExpired = vbFalse;
    if (osclock::Timer *t = Timers().tmrSioLink) {
        t->SetEnabled(false);
        t->SetEnabled(true);
    }
}

void StopByteTimer()
{
    if (osclock::Timer *t = Timers().tmrSioLink)
        t->SetEnabled(false);
}

enum class ByteWait { Byte, TimedOut, Stopped };

// Waits for one received byte: the byte timer is started afresh, and the wait ends with a byte, the
// timer's expiry (or one byte time-out more on the clock as a deadline), a closed port or Cancel.
ByteWait WaitByte(quint8 &byte)
{
    comm::Transport *port = SerialPort();
    if (!port || !port->IsOpen())
        return ByteWait::Stopped;
    StartByteTimer();
    const WaitEnd end = WaitFor(
        [port] {
            return !port->IsOpen() || port->BytesAvailable() > 0 || SerialWaitExpired == vbTrue ||
                   (honourCancel && CancelRequested == vbTrue);
        },
        qint64(ByteTimeoutMs()) * 2);
    StopByteTimer();
    if (!port->IsOpen() || (honourCancel && CancelRequested == vbTrue))
        return ByteWait::Stopped;
    if (port->BytesAvailable() > 0) {
        byte = quint8(port->Read(1).at(0));
        return ByteWait::Byte;
    }
    Q_UNUSED(end);
    SerialWaitExpired = vbTrue;
    return ByteWait::TimedOut;
}

// WaitByte for a control byte of the exchange, which the comm log traces as it comes.
ByteWait WaitTracedByte(quint8 &byte)
{
    const ByteWait w = WaitByte(byte);
    if (w == ByteWait::Byte && CommLogOn == vbTrue)
        WriteCommLog(1, QByteArray(1, char(byte)));
    return w;
}

// Drops output still queued in the port and not yet handed to the line. Bytes the port has already
// passed on are left alone: clearing the driver's buffer too would take back an answer written just
// before (the ACK of a frame the system has not read yet, when an acknowledgement follows at once).
void ClearOutput(comm::Transport *port)
{
    if (port->BytesToWrite() > 0)
        port->DiscardOutput();
}

void SendControl(quint8 control)
{
    comm::Transport *port = SerialPort();
    if (!port)
        return;
    const QByteArray one(1, char(control));
    if (CommLogOn == vbTrue)
        WriteCommLog(0, one);
    ClearOutput(port);
    if (!port->Write(one))
        return;
    // The answer leaves the port before the caller goes on, so that the output clearing of a send
    // that follows at once cannot drop it.
    WaitFor([port] { return !port->IsOpen() || port->BytesToWrite() == 0; }, ByteTimeoutMs());
}

} // namespace

// ---------------------------------------------------------------- the four waits

bool SendEnq()
{
    comm::Transport *port = SerialPort();
    for (int attempt = 0; attempt < SendTries; ++attempt) {
        if (!port || !port->IsOpen())
            return false;
        ClearOutput(port);
        if (!port->Write(QByteArray(1, char(ENQ))))
            return false;
        if (CommLogOn == vbTrue)
            WriteCommLog(0, QByteArray(1, char(ENQ)));
        for (;;) {
            quint8 b = 0;
            const ByteWait w = WaitTracedByte(b);
            if (w == ByteWait::Stopped)
                return false;
            if (w == ByteWait::TimedOut)
                break;
            if (b == ACK)
                return true;
            if (b == NAK)
                break;
        }
        osclock::DoEvents();
    }
    return false;
}

bool SendFrameWaitAck(const QByteArray &frame)
{
    comm::Transport *port = SerialPort();
    if (!port || !port->IsOpen())
        return false;
    ClearOutput(port);
    if (!port->Write(frame))
        return false;
    // The frame must leave the port within one byte time-out; a port that cannot send is a failure.
    if (WaitFor([port] { return !port->IsOpen() || port->BytesToWrite() == 0; }, ByteTimeoutMs()) != WaitEnd::Done ||
        !port->IsOpen())
        return false;
    if (CommLogOn == vbTrue)
        WriteCommLog(0, frame);
    for (;;) {
        quint8 b = 0;
        if (WaitTracedByte(b) != ByteWait::Byte)
            return false;
        if (b == ACK)
            return true;
        if (b == NAK)
            return false;
    }
}

bool SendBlock(const QByteArray &message)
{
    const bool logOff = message.size() > 2 && quint8(message.at(1)) == CmdConnect && quint8(message.at(2)) == 0;
    if (message.size() > MaxFramePayload)
        return false;
    const bool savedHonour = honourCancel;
    honourCancel = !logOff;
    const QByteArray frame = MakeFrame(message);
    bool sent = false;
    for (int attempt = 0; attempt < SendTries && !sent; ++attempt) {
        comm::Transport *port = SerialPort();
        if (!port || !port->IsOpen())
            break;
        port->DiscardInput();
        if (!SendEnq())
            break;
        sent = SendFrameWaitAck(frame);
        if (!sent && CancelRequested == vbTrue && honourCancel)
            break;
    }
    honourCancel = savedHonour;
    return sent || logOff;
}

bool WaitEnq()
{
    for (;;) {
        quint8 b = 0;
        if (WaitTracedByte(b) != ByteWait::Byte)
            return false;
        if (b == ENQ) {
            SendControl(ACK);
            return true;
        }
    }
}

bool ReceiveFrame(QByteArray &payload)
{
    FrameDecoder decoder;
    for (;;) {
        quint8 b = 0;
        const ByteWait w = WaitByte(b);
        if (w != ByteWait::Byte) {
            if (w == ByteWait::TimedOut)
                SendControl(NAK);
            return false;
        }
        switch (decoder.Feed(b)) {
        case FrameDecoder::Result::Incomplete: continue;
        case FrameDecoder::Result::Good:
            if (CommLogOn == vbTrue)
                WriteCommLog(1, decoder.Frame());
            payload = decoder.Payload();
            SendControl(ACK);
            return true;
        case FrameDecoder::Result::BadChecksum:
            if (CommLogOn == vbTrue)
                WriteCommLog(1, decoder.Frame());
            SendControl(NAK);
            return false;
        case FrameDecoder::Result::BadEnd:
        case FrameDecoder::Result::Oversize: SendControl(NAK); return false;
        }
    }
}

} // namespace olink
