#pragma once
// Request and reply of an MMC, and the upload of a table, over the link of link/core (Link.h):
// serial and modem links in frames, LAN links as plain 80-byte blocks on cltSocket.
//
// Every procedure leaves its outcome in LinkState (shell/common/Globals.h): 0 failed (a message has
// been shown, after HideWaitMessage), 1 done, 2 status 2/226, 3 hung up, 4 no such MMC, 6 repeat.
#include <QByteArray>
#include <QList>
#include <QString>

namespace linkcodec {

// ---- request and reply

// Sends the request of `command` (sub-code, and for command 237 the first six characters of `text`
// in bytes 8 to 13) and waits until the reply has been dealt with: on serial links up to 10 sends
// while the system asks for a repeat; on LAN one send and the reply wait of tmrMsgWait. A reply that
// cannot be stored fails the request (the table is left as it was).
void RequestFromSystem(quint8 command, quint8 subCode, const QString &text);
// Serial and modem: collects the reply to `command` frame by frame, acknowledging after every block
// whose Sequence is a multiple of 24 and after the last; stores it (or hands a connect answer to
// ParseConnectReply). A block before the last that gives less than a whole block of data and ends
// inside a record fails the reply (LinkState 0, nothing stored), and so do ten frames in a row that
// cannot be read (the failure then says the answer could not be read).
void ReceiveReply(quint8 command);
// LAN: walks the complete reply in LanRxBuffer (byteCount bytes, a multiple of 80): acknowledges it
// once, joins the data of its blocks into RxData and stores it. A block out of sequence fails the
// reply (LinkState 0, nothing stored), and so do a block before the last that ends inside a record
// (as ReceiveReply) and a reply without its last block. The system's hang-up message among its blocks
// ends the request as a hang-up (ParseConnectReply, LinkState 3), not as a fault of the reply.
void ParseLanReply(qint32 byteCount);
// The request message of a command as RequestFromSystem sends it (80 bytes).
QByteArray BuildRequestMessage(quint8 command, quint8 subCode, const QString &text);

// ---- upload

// Sends every row of the table of msgId to the system with `marker` in byte 3 of each message
// (241 a sheet saved on line; 242, 243, 244 first, middle and last table of a transfer run). Codes
// 0 and 255 and a table without rows send nothing and leave LinkState as it was. A value that
// cannot be sent stops the upload before anything is sent (LinkState 0, message shown).
void UploadTable(quint8 msgId, quint8 marker);
// The condition (" WHERE ...") on the rows of a table that an upload leaves at home, or empty when
// every row goes: row 2000 of the port-list tables 304, 314 and 433 lists the ports the system
// has; it comes from the system and never goes back.
QString RowsSentCondition(int table);

// One message of an upload, as SendUploadBuffer cuts TxData.
struct UploadPiece {
    qint32 offset = 0;    // first byte in TxData
    quint8 dataCount = 0; // 1..72
    quint8 subCode = 255; // 255 for records of 72 bytes or less; the piece counter otherwise
    quint16 sequence = 0;
    quint8 statusFlag = 255;
};
// How an upload buffer of `length` bytes of records of `recordSize` bytes is cut into messages, in
// the variant given (-1 old, 0 new): whole records in each message up to 72 bytes, or records of 73
// bytes and more in pieces of 72 and a rest.
QList<UploadPiece> CutUploadBuffer(qint32 length, int recordSize, qint16 oldProtocol);
// The message count the progress bar counts with (need not equal the messages sent).
int UploadProgressCount(qint32 length, int recordSize);

// Sends TxData (UploadLength bytes) message by message, each acknowledged before the next; stops at
// the first message that is not delivered. LinkState 1 when all were acknowledged, else 0.
void SendUploadBuffer(quint8 msgId, quint8 marker, quint8 recordSize);
// Sends one 80-byte message, up to 10 tries, and waits for the system's acknowledgement. -1 when
// acknowledged (LinkState 1); 0 (LinkState 0, message 2300 or 2227 shown) when not.
qint16 SendMessageReliably(const QByteArray &message);

// ---- registration

// Puts RequestFromSystem, ParseLanReply and StoreReceivedTable into the link's hooks
// (olink::LinkHooks) and RequestFromSystem and UploadTable into the shell's (Services()).
void RegisterTransferServices();

} // namespace linkcodec
