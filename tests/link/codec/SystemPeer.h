#pragma once
// The telephone system's end of a memory link, as far as the request and upload tests need it:
// takes the program's messages (serial: ENQ answered, frames acknowledged; LAN: 80-byte blocks) and
// sends reply blocks. On serial it waits for the program's acknowledgement after every block whose
// Sequence is a multiple of 24 and after the last, as the system does.
#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/comm/Transport.h"

#include <QList>
#include <QObject>

#include <functional>

// A reply block of the system.
inline QByteArray ReplyBlock(quint8 command, quint16 sequence, const QByteArray &data, quint8 flag, quint8 marker = 240,
                             quint8 sub = 255)
{
    olink::LinkMessage m;
    olink::BuildHeader(m, command, sub, marker, sequence, quint8(data.size()), flag);
    QByteArray &bytes = m.Bytes();
    bytes.replace(8, data.size(), data);
    bytes.resize(80);
    return bytes;
}

class SystemPeer : public QObject {
public:
    SystemPeer(comm::MemoryTransport *end, bool serial) : end_(end), serial_(serial)
    {
        QObject::connect(end_, &comm::Transport::DataArrived, this, [this](qint64) { Take(); });
    }

    // Every message of the program, in order.
    QList<olink::LinkMessage> received;
    // Called for each message of the program that is not the acknowledgement awaited by Reply.
    std::function<void(const olink::LinkMessage &)> onMessage;
    // Serial: the program's acknowledgement is awaited after these blocks (Sequence multiple of 24
    // and the last one) before the next block goes.
    bool pauseForAcks = true;
    // LAN: blocks are written in one piece up to each pause, else one write for all.
    int lanPauseAfter = 0;

    // Sends the blocks of one reply (after the current ones).
    void Reply(const QList<QByteArray> &blocks)
    {
        queue_ += blocks;
        if (serial_)
            SendNext();
        else
            WriteLan();
    }

    int Acks(quint8 flag) const
    {
        int n = 0;
        for (const olink::LinkMessage &m : received)
            n += m.StatusFlag() == flag && m.Marker() == 240 && m.DataCount() == 0 ? 1 : 0;
        return n;
    }

private:
    static bool IsAck(const olink::LinkMessage &m) { return m.StatusFlag() == 1 || m.StatusFlag() == 225; }

    void WriteLan()
    {
        QByteArray out;
        while (!queue_.isEmpty()) {
            const QByteArray block = queue_.takeFirst();
            out += block;
            const quint16 seq = olink::LinkMessage::FromBytes(block).Sequence();
            if (lanPauseAfter > 0 && seq == lanPauseAfter) {
                waitingForAck_ = true;
                break;
            }
        }
        end_->Write(out);
    }

    void SendNext()
    {
        if (queue_.isEmpty() || state_ != Idle || waitingForAck_)
            return;
        end_->Write(QByteArray(1, char(olink::ENQ)));
        state_ = WaitEnqAck;
    }

    void Deliver(const olink::LinkMessage &m)
    {
        received << m;
        if (waitingForAck_ && IsAck(m) && m.Marker() == 240) {
            waitingForAck_ = false;
            if (serial_)
                SendNext();
            else
                WriteLan();
            return;
        }
        if (onMessage)
            onMessage(m);
    }

    void Take()
    {
        const QByteArray in = end_->Read();
        if (!serial_) {
            lanIn_ += in;
            while (lanIn_.size() >= 80) {
                const olink::LinkMessage m = olink::LinkMessage::FromBytes(lanIn_.left(80));
                lanIn_.remove(0, 80);
                Deliver(m);
            }
            return;
        }
        for (char c : in) {
            const quint8 b = quint8(c);
            if (!decoder_.Started() && b != olink::STX) {
                if (b == olink::ENQ) {
                    end_->Write(QByteArray(1, char(olink::ACK)));
                } else if (b == olink::ACK && state_ == WaitEnqAck) {
                    end_->Write(olink::MakeFrame(queue_.first()));
                    state_ = WaitFrameAck;
                } else if (b == olink::ACK && state_ == WaitFrameAck) {
                    const olink::LinkMessage sent = olink::LinkMessage::FromBytes(queue_.takeFirst());
                    state_ = Idle;
                    const bool last = queue_.isEmpty() || sent.Sequence() == 0 || sent.StatusFlag() == 239;
                    if (pauseForAcks && (sent.Sequence() % 24 == 0 || last) && !IsAnswer(sent))
                        waitingForAck_ = true;
                    SendNext();
                } else if (b == olink::NAK && state_ == WaitFrameAck) {
                    end_->Write(olink::MakeFrame(queue_.first()));
                }
                continue;
            }
            const auto r = decoder_.Feed(b);
            if (r == olink::FrameDecoder::Result::Incomplete)
                continue;
            const QByteArray payload = decoder_.Payload();
            decoder_.Reset();
            if (r != olink::FrameDecoder::Result::Good) {
                end_->Write(QByteArray(1, char(olink::NAK)));
                continue;
            }
            end_->Write(QByteArray(1, char(olink::ACK)));
            Deliver(olink::LinkMessage::FromBytes(payload));
        }
    }

    // A status answer ends the reply without an acknowledgement.
    static bool IsAnswer(const olink::LinkMessage &m)
    {
        const quint8 f = m.StatusFlag();
        return f <= 3 || (f >= 224 && f <= 227) || (f & 0x0F) <= 3;
    }

    enum State { Idle, WaitEnqAck, WaitFrameAck };
    comm::MemoryTransport *end_;
    bool serial_;
    State state_ = Idle;
    bool waitingForAck_ = false;
    QList<QByteArray> queue_;
    QByteArray lanIn_;
    olink::FrameDecoder decoder_;
};
