/*
 * Builds and reads the fixed 80-byte message, and wraps a payload in a checksummed frame; a
 * message from MakeBlock is itself such a payload, and DataOf takes the data back out of it.
 */
#include "SimWire.h"

#include <algorithm>

namespace sim {

QByteArray MakeBlock(const BlockHeader &header, const QByteArray &data)
{
    QByteArray b(kBlockSize, char(0xFF));
    // Data past 72 bytes is dropped without a sign, so a caller with more must split it over
    // several messages.
    const int count = std::min<int>(int(data.size()), kDataMax);
    b[kClass] = 1;
    b[kCommand] = char(header.command);
    b[kSubCode] = char(header.subCode);
    b[kMarker] = char(header.marker);
    SetSequence(b, header.sequence);
    b[kCount] = char(count);
    b[kStatus] = char(header.status);
    for (int i = 0; i < count; ++i)
        b[kData + i] = data.at(i);
    return b;
}

QByteArray DataOf(const QByteArray &block)
{
    if (block.size() < kBlockSize)
        return QByteArray();
    const int count = std::min<int>(ByteAt(block, kCount), kDataMax);
    return block.mid(kData, count);
}

quint8 FrameChecksum(const QByteArray &payload)
{
    const qsizetype n = payload.size();
    // For an 80-byte payload the length bytes are 0x00 and 0x50, so x starts at 0x50.
    quint8 x = quint8(n >> 8) ^ quint8(n & 0xFF);
    for (char c : payload)
        x ^= quint8(c);
    return x;
}

QByteArray MakeFrame(const QByteArray &payload)
{
    const qsizetype n = payload.size();
    QByteArray f;
    f.reserve(n + 5);
    f.append(kStx);
    f.append(char(n >> 8));
    f.append(char(n & 0xFF));
    f.append(payload);
    f.append(char(FrameChecksum(payload)));
    f.append(kEtx);
    return f;
}

} // namespace sim
