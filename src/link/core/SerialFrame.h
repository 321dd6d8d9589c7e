#pragma once
// The frame of a serial or modem link and its byte handshake.
//
//   STX 0x02 | length high | length low | n payload bytes | XOR of length and payload | ETX 0x03
//
// Control bytes outside frames: ENQ 0x05, ACK 0x06, NAK 0x15. The sender asks with ENQ and waits for
// ACK, sends the frame and waits for ACK or NAK; the receiver waits for ENQ, answers ACK, takes the
// frame and answers ACK or NAK.
//
// The waits below work on the link's serial port (olink::SerialPort(), Link.h) and end by the byte
// time-out of tmrSioLink (SerialWaitExpired), by CancelRequested, or after one byte time-out more on
// the clock service as a deadline. They yield to the event loop while they wait.
#include <QByteArray>
#include <QtGlobal>

namespace olink {

inline constexpr quint8 STX = 0x02;
inline constexpr quint8 ETX = 0x03;
inline constexpr quint8 ENQ = 0x05;
inline constexpr quint8 ACK = 0x06;
inline constexpr quint8 NAK = 0x15;

inline constexpr int FrameOverhead = 5;
// The largest payload any frame carries (a program-file message of 253 bytes in all). A longer
// announced length is a protocol error: the frame is answered with NAK at once.
inline constexpr int MaxFramePayload = 248;
inline constexpr int SendTries = 10; // ENQ handshakes and frame attempts of SendBlock

// STX, length, payload, checksum, ETX. The payload must not exceed MaxFramePayload.
QByteArray MakeFrame(const QByteArray &payload);
// XOR of the bytes at offsets 1 to totalLength - 3.
quint8 MakeChecksum(const QByteArray &frame, int totalLength);
// true when the byte at totalLength - 2 equals MakeChecksum(frame, totalLength).
bool CheckChecksum(const QByteArray &frame, int totalLength);

// Takes a frame byte by byte (the receiving half of ReceiveFrame, without the port).
class FrameDecoder {
public:
    enum class Result {
        Incomplete,  // more bytes needed (also for dropped noise before STX)
        Good,        // a whole frame with ETX and the right checksum: Payload() holds it
        BadChecksum, // a whole frame ending with ETX but a wrong checksum
        BadEnd,      // a whole frame whose last byte is not ETX
        Oversize,    // the announced length exceeds MaxFramePayload
    };
    Result Feed(quint8 byte);
    // The bytes of the current or just finished frame, STX included.
    const QByteArray &Frame() const { return frame_; }
    QByteArray Payload() const;
    bool Started() const { return !frame_.isEmpty(); }
    void Reset()
    {
        frame_.clear();
        announced_ = -1;
    }

private:
    QByteArray frame_;
    int announced_ = -1;
};

// Sends one message in a frame with handshake and retries; true when the system acknowledged the
// frame. A disconnect message (payload bytes 1 and 2: 254, 0) counts as sent even without
// acknowledgement. Other messages to a silent peer fail.
bool SendBlock(const QByteArray &message);
// ENQ handshake, up to 10 tries; true when ACK came.
bool SendEnq();
// Writes one frame, waits until the port has sent it, then waits for ACK (true) or NAK / time-out.
bool SendFrameWaitAck(const QByteArray &frame);
// Waits for the system's ENQ and answers ACK; false on time-out (or cancel).
bool WaitEnq();
// Receives one frame and answers ACK (true; payload = exactly the n payload bytes) or NAK (false):
// on a byte time-out, a wrong checksum, a last byte other than ETX, or an announced length beyond
// MaxFramePayload (answered at once).
bool ReceiveFrame(QByteArray &payload);

} // namespace olink
