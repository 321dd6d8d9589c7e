#pragma once
// The simulated telephone system's own view of the wire: the 80-byte message and the serial frame.
// Written apart from the program's codec on purpose, so that the two sides check each other.
#include <QByteArray>
#include <QtGlobal>

namespace sim {

constexpr int kBlockSize = 80;
constexpr int kDataMax = 72;
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kEnq = 0x05;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
// Largest payload the system takes in one frame; a longer announced length is answered with NAK.
constexpr int kMaxFramePayload = 1024;

// Field offsets of the 80-byte message.
enum BlockOffset : int {
    kClass = 0,
    kCommand = 1,
    kSubCode = 2,
    kMarker = 3,
    kSeqHigh = 4,
    kSeqLow = 5,
    kCount = 6,
    kStatus = 7,
    kData = 8,
};

constexpr quint8 kMarkerRequest = 240;
constexpr quint8 kCmdConnect = 254;
constexpr quint8 kCmdKeepAlive = 255;

struct BlockHeader {
    quint8 command = 0;
    quint8 subCode = 255;
    quint8 marker = kMarkerRequest;
    quint16 sequence = 0;
    quint8 status = 255;
};

// An 80-byte message: the header, DataCount = data size (at most 72), the data, then 0xFF.
QByteArray MakeBlock(const BlockHeader &header, const QByteArray &data = QByteArray());

inline quint8 ByteAt(const QByteArray &b, int i)
{
    return quint8(b.at(i));
}
inline quint16 SequenceOf(const QByteArray &b)
{
    return quint16(ByteAt(b, kSeqHigh) << 8 | ByteAt(b, kSeqLow));
}
inline void SetSequence(QByteArray &b, quint16 seq)
{
    b[kSeqHigh] = char(seq >> 8);
    b[kSeqLow] = char(seq & 0xFF);
}
// The DataCount bytes of a message's data (bounded by the 72 data bytes).
QByteArray DataOf(const QByteArray &block);

// XOR of the two length bytes and the payload.
quint8 FrameChecksum(const QByteArray &payload);
// STX, length high, length low, payload, checksum, ETX.
QByteArray MakeFrame(const QByteArray &payload);

} // namespace sim
