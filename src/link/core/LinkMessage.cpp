/*
 * Builds and reads the fixed-size link messages and supplies the field values that differ between
 * the two protocol variants. The Make functions all go through BuildRequest, which writes a
 * complete default message, so anything specific to a command is written after it. The variant is
 * looked up in OldProtocol at each call, so a decision by DecideProtocol takes effect from the
 * next message built or flag read. The receive buffers and flags are shared state that
 * ResetReceiveState puts back before a new transaction.
 */
#include "link/core/LinkMessage.h"

#include "shell/common/Globals.h"

namespace olink {

QByteArray RxData;
qint16 UploadStarted = vbFalse;

LinkMessage LinkMessage::FromBytes(const QByteArray &bytes, int offset)
{
    LinkMessage m;
    // The clamp keeps the copy inside both buffers: 200 bytes at offset 160 give 40 copied bytes
    // and 40 left at 0xFF, and an offset past the end copies nothing.
    const int n = qBound(0, int(bytes.size()) - offset, MessageSize);
    for (int i = 0; i < n; ++i)
        m.bytes_[i] = bytes.at(offset + i);
    return m;
}

void LinkMessage::SetData(const QByteArray &data)
{
    const int n = qMin<int>(data.size(), MessageDataSize);
    // Runs over the whole data area, not just n bytes, so that a shorter text leaves nothing of a
    // longer earlier one.
    for (int i = 0; i < MessageDataSize; ++i)
        bytes_[MsgDataAt + i] = i < n ? data.at(i) : char(0xFF);
    SetDataCount(quint8(n));
}

void BuildRequest(LinkMessage &message, quint8 command, quint16 sequence, quint8 count, quint8 flag)
{
    BuildHeader(message, command, SubWholeTable, MarkerRequest, sequence, count, flag);
    for (int i = MsgDataAt; i < MessageSize; ++i)
        message.Set(i, 0xFF);
}

void BuildHeader(LinkMessage &message, quint8 command, quint8 subcode, quint8 marker, quint16 sequence, quint8 count, quint8 flag)
{
    message.SetMsgClass(ClassLink);
    message.SetCommandCode(command);
    message.SetSubCode(subcode);
    message.SetMarker(marker);
    message.SetSequence(sequence);
    message.SetDataCount(count);
    message.SetStatusFlag(flag);
}

void ResetReceiveState()
{
    CurrentCommand = 255;
    LanRxCount = 0;
    LanRxBuffer.clear();
    LanRxPartial = vbFalse;
    UploadStarted = vbFalse;
    CancelRequested = vbFalse;
    ReplyWaitDone = vbFalse;
    LinkState = 1;
}

namespace {
bool Old()
{
    return OldProtocol == vbTrue;
}
} // namespace

quint16 RequestSequence()
{
    return Old() ? 0 : 1;
}
quint8 RequestFlag()
{
    return Old() ? 255 : 239;
}
quint8 AckFlag()
{
    return Old() ? 1 : 225;
}
quint8 AnswerDone()
{
    return Old() ? 1 : 225;
}
quint8 AnswerNoSuchMmc()
{
    return Old() ? 0 : 224;
}
quint8 AnswerStatus2()
{
    return Old() ? 2 : 226;
}
quint8 AnswerRepeat()
{
    return Old() ? 3 : 227;
}

bool IsLastBlock(const LinkMessage &block)
{
    return Old() ? block.Sequence() == 0 : block.StatusFlag() == 239;
}

bool IsAnswerFlag(quint8 flag)
{
    return LinkStateOfAnswer(flag) != 255;
}

// The same flag reads differently by variant: 225 is done (1) in the new one, but no answer (255)
// in the old one, whose answers are 0 to 3.
quint8 LinkStateOfAnswer(quint8 flag)
{
    if (flag == AnswerDone())
        return 1;
    if (flag == AnswerNoSuchMmc())
        return 4;
    if (flag == AnswerStatus2())
        return 2;
    if (flag == AnswerRepeat())
        return 6;
    return 255;
}

LinkMessage MakeRequest(quint8 command, quint8 subcode, const QByteArray &text)
{
    LinkMessage m;
    const int count = qMin<int>(text.size(), MessageDataSize);
    BuildRequest(m, command, RequestSequence(), quint8(count), RequestFlag());
    // Must follow BuildRequest, which sets the sub-code to 255 and would also overwrite the text
    // with 0xFF.
    m.SetSubCode(subcode);
    for (int i = 0; i < count; ++i)
        m.Set(MsgDataAt + i, quint8(text.at(i)));
    return m;
}

LinkMessage MakeAck(quint8 command)
{
    LinkMessage m;
    BuildRequest(m, command, RequestSequence(), 0, AckFlag());
    return m;
}

LinkMessage MakeDisconnect()
{
    LinkMessage m;
    BuildRequest(m, CmdConnect, RequestSequence(), 0, RequestFlag());
    m.SetSubCode(0);
    return m;
}

void DecideProtocol(const LinkMessage &firstReply)
{
    if (ProtocolUndecided != vbTrue)
        return;
    // For example, sequence 1 with flag 239 (0xEF) selects the new variant; sequence 0 with the
    // same flag selects the old one.
    OldProtocol = (firstReply.Sequence() == 1 && (firstReply.StatusFlag() >> 4) == 0xE) ? vbFalse : vbTrue;
    ProtocolUndecided = vbFalse;
}

quint8 ModelOfConnectCode(quint8 code)
{
    struct Row {
        quint8 first;
        quint8 count;
        quint8 model;
    };
    static constexpr Row rows[] = {
        {0x10, 4, 1},  {0x20, 4, 5},  {0x30, 4, 9},  {0x40, 4, 13}, {0x50, 1, 17}, {0x60, 1, 18}, {0x63, 1, 33},
        {0x70, 1, 19}, {0x73, 1, 37}, {0x80, 1, 20}, {0x90, 1, 21}, {0xA0, 4, 30}, {0xB0, 4, 34},
    };
    // Code 0x42 falls in the row starting at 0x40 and gives 13 + 2 = 15; 0x61 lies in no row and
    // comes back as it is.
    for (const Row &r : rows)
        if (code >= r.first && code < r.first + r.count)
            return quint8(r.model + (code - r.first));
    return code;
}

quint8 ModelOfOldSystemType(quint8 statusFlag)
{
    switch (statusFlag >> 4) {
    case 1: return 1;
    case 2: return 5;
    case 3: return 18;
    case 4: return 17;
    default: return 0;
    }
}

} // namespace olink
