#pragma once
// The 80-byte message of the link, its two protocol variants and the link's run-time buffers.
//
//   byte 0 MsgClass | 1 CommandCode | 2 SubCode | 3 Marker | 4-5 Sequence (big-endian) |
//   6 DataCount (0..72) | 7 StatusFlag | 8-79 MsgData (bytes past DataCount are 0xFF when sent)
//
// The variant in use is the shell's OldProtocol (-1 old, 0 new); the helpers below pick their
// values by it. The shared flags (LinkState, CurrentCommand, ReplyWaitDone, ...) are in
// shell/common/Globals.h.
#include <QByteArray>
#include <QtGlobal>

namespace olink {

inline constexpr int MessageSize = 80;
inline constexpr int MessageDataSize = 72;

// Byte offsets of the fields.
enum MessageField : int {
    MsgClassAt = 0,
    CommandCodeAt = 1,
    SubCodeAt = 2,
    MarkerAt = 3,
    SequenceAt = 4, // high byte; low byte at 5
    DataCountAt = 6,
    StatusFlagAt = 7,
    MsgDataAt = 8,
};

// Fixed values.
inline constexpr quint8 ClassLink = 1;          // every MMC, table and link-control message
inline constexpr quint8 ClassProgramFile = 250; // program-file messages
inline constexpr quint8 CmdConnect = 254;       // connect (sub-code 1) and disconnect (sub-code 0)
inline constexpr quint8 CmdKeepAlive = 255;
inline constexpr quint8 SubWholeTable = 255;
inline constexpr quint8 MarkerRequest = 240;
inline constexpr quint8 MarkerSheet = 241;    // upload of one sheet saved on line
inline constexpr quint8 MarkerRunFirst = 242; // first table of a transfer run (also a run of one)
inline constexpr quint8 MarkerRunMiddle = 243;
inline constexpr quint8 MarkerRunLast = 244;
inline constexpr quint8 StatusMoreBlocks = 255; // upload block that is not the last (both variants)

// An 80-byte message. Construction gives 80 bytes of 0xFF; FromBytes takes the first 80 bytes of a
// buffer (missing bytes read as 0xFF).
class LinkMessage {
public:
    LinkMessage() : bytes_(MessageSize, char(0xFF)) {}
    static LinkMessage FromBytes(const QByteArray &bytes, int offset = 0);

    quint8 MsgClass() const { return At(MsgClassAt); }
    quint8 CommandCode() const { return At(CommandCodeAt); }
    quint8 SubCode() const { return At(SubCodeAt); }
    quint8 Marker() const { return At(MarkerAt); }
    quint16 Sequence() const { return quint16(At(SequenceAt) << 8 | At(SequenceAt + 1)); }
    quint8 DataCount() const { return At(DataCountAt); }
    quint8 StatusFlag() const { return At(StatusFlagAt); }
    // The valid data bytes: MsgData cut to DataCount (at most 72).
    QByteArray Data() const { return bytes_.mid(MsgDataAt, qMin<int>(DataCount(), MessageDataSize)); }

    void SetMsgClass(quint8 v) { Set(MsgClassAt, v); }
    void SetCommandCode(quint8 v) { Set(CommandCodeAt, v); }
    void SetSubCode(quint8 v) { Set(SubCodeAt, v); }
    void SetMarker(quint8 v) { Set(MarkerAt, v); }
    void SetSequence(quint16 v)
    {
        Set(SequenceAt, quint8(v >> 8));
        Set(SequenceAt + 1, quint8(v & 0xFF));
    }
    void SetDataCount(quint8 v) { Set(DataCountAt, v); }
    void SetStatusFlag(quint8 v) { Set(StatusFlagAt, v); }
    // Writes data into MsgData from its first byte (at most 72 bytes) and fills the rest with 0xFF;
    // DataCount becomes the number of bytes written.
    void SetData(const QByteArray &data);

    quint8 At(int i) const { return quint8(bytes_.at(i)); }
    void Set(int i, quint8 v) { bytes_[i] = char(v); }
    const QByteArray &Bytes() const { return bytes_; }
    QByteArray &Bytes() { return bytes_; }

private:
    QByteArray bytes_;
};

// Writes the whole message: MsgClass 1, command, SubCode 255, Marker 240, sequence (high byte
// first), count, flag, and 0xFF into bytes 8 to 79.
void BuildRequest(LinkMessage &message, quint8 command, quint16 sequence, quint8 count, quint8 flag);
// Writes bytes 0 to 7 only: MsgClass 1 and the six values in field order.
void BuildHeader(LinkMessage &message, quint8 command, quint8 subcode, quint8 marker, quint16 sequence, quint8 count,
                 quint8 flag);
// Prepares a new transaction: CurrentCommand 255, LanRxCount 0 (and the buffer emptied), LanRxPartial
// 0, UploadStarted 0, CancelRequested 0, ReplyWaitDone 0, LinkState 1.
void ResetReceiveState();

// ---------------------------------------------------------------- values by protocol variant

// Sequence of a request, connect, disconnect, keep-alive or acknowledgement: 0 old / 1 new.
quint16 RequestSequence();
// StatusFlag of a request, connect, disconnect or keep-alive: 255 old / 239 new.
quint8 RequestFlag();
// StatusFlag of the program's acknowledgement of reply blocks: 1 old / 225 new.
quint8 AckFlag();
// The system's answers: done 1 / 225, no such MMC 0 / 224, status 2 2 / 226, repeat 3 / 227.
quint8 AnswerDone();
quint8 AnswerNoSuchMmc();
quint8 AnswerStatus2();
quint8 AnswerRepeat();
// Last block of a reply or upload: Sequence 0 (old) / StatusFlag 239 (new).
bool IsLastBlock(const LinkMessage &block);
// Whether a StatusFlag is one of the answer values of the current variant (else a data block).
bool IsAnswerFlag(quint8 flag);
// The LinkState an answer flag stands for: 1 done, 4 no such MMC, 2 status 2, 6 repeat; 255 when the
// flag is no answer.
quint8 LinkStateOfAnswer(quint8 flag);

// Builds the request message for a command: BuildRequest(command, RequestSequence(), text length,
// RequestFlag()), then SubCode = subcode and the text's bytes (ANSI, at most 72) from byte 8.
LinkMessage MakeRequest(quint8 command, quint8 subcode, const QByteArray &text = QByteArray());
// The acknowledgement of reply blocks of a command (SubCode 255, Marker 240, AckFlag()).
LinkMessage MakeAck(quint8 command);
// The disconnect message (command 254, SubCode 0).
LinkMessage MakeDisconnect();

// While ProtocolUndecided is -1: decides OldProtocol from the first reply block after On-Line (the new
// variant when its Sequence is 1 and the high four bits of its StatusFlag are 0xE, else the old one)
// and clears ProtocolUndecided. Does nothing once decided.
void DecideProtocol(const LinkMessage &firstReply);

// ---------------------------------------------------------------- connect reply

// The system model of a new-variant ConnectModelCode; codes not in the table are returned unchanged.
quint8 ModelOfConnectCode(quint8 code);
// The system model of the old variant's system type (high four bits of the connect reply's
// StatusFlag): 1 -> 1, 2 -> 5, 3 -> 18, 4 -> 17; 0 for any other type (model left unchanged).
quint8 ModelOfOldSystemType(quint8 statusFlag);

// ---------------------------------------------------------------- shared buffers

// The data bytes of the reply being stored, all blocks in order (filled by the reply collectors and
// the connect-reply handler, read by StoreReceivedTable).
extern QByteArray RxData;
// Whether the first message of the current upload has been built (-1 / 0).
extern qint16 UploadStarted;

} // namespace olink
