#pragma once
// The messages of the program file family (class 250): building the requests, judging and reading
// the system's replies. No I/O here; ProgramFileLink carries the bytes.
//
// Header (8 bytes): 250, command, sub-code (file kind), marker (upload mode), sequence high, low,
// data count, status. Commands: 18 stored-file list, 19 upload (request, data, answers),
// 20 write progress, 21 delete. Status received: 225 or 1 accepted, 239 last list block / written,
// 0 to 8 a write error code.
#include <QByteArray>
#include <QList>
#include <QString>

namespace pgm {

inline constexpr quint8 FileMsgClass = 250;
inline constexpr quint8 CmdList = 18;
inline constexpr quint8 CmdUpload = 19;
inline constexpr quint8 CmdProgress = 20;
inline constexpr quint8 CmdDelete = 21;
inline constexpr quint8 FlagLast = 239;
inline constexpr quint8 FlagMore = 255;

inline constexpr int ListBlockSize = 172;
inline constexpr int StoredEntrySize = 36;
inline constexpr int MaxListCount = 20 + 4 * StoredEntrySize; // byte 6 of a list block
inline constexpr int WriteRecordSize = 12;
inline constexpr int UploadRequestSize = 48;
inline constexpr int ProgramHeaderSize = 512;
inline constexpr int LanPieceSize = 1024;
inline constexpr int SerialPieceSize = 240;
// The list fills a grid of at most 255 rows: 64 blocks of four entries. A reply that grows beyond
// that has broken the protocol.
inline constexpr int MaxListBlocks = 64;
inline constexpr qint32 MaxFileReplyBytes = MaxListBlocks * ListBlockSize;

// Bytes 0 to 7: 250, command, sub-code, marker, sequence, 255, flag.
QByteArray BuildFileMessageHeader(quint8 command, quint8 subCode, quint8 marker, quint16 sequence, quint8 flag);
QByteArray ListRequest();
// The stored file's name, trimmed, blank-padded (or cut) to 12 characters.
QByteArray DeleteRequest(quint8 fileKind, const QString &name);
// The upload request from the program file's header (its first 512 bytes or fewer), its name
// without folder, its length, kind and mode.
QByteArray UploadRequest(const QByteArray &header, const QString &fileName, quint32 length, quint8 fileKind, quint8 uploadMode);
// One serial data message: 250, 19, kind, 255, sequence, 255, flag, piece.
QByteArray DataMessage(quint8 fileKind, quint16 sequence, quint8 flag, const QByteArray &piece);
// The flag of the piece that starts at offset of a file of length bytes sent in pieces of size:
// 239 on the last piece (also when the length is a whole multiple of the piece size), else 255.
quint8 PieceFlag(qint64 offset, qint64 length, int pieceSize);

struct StoredFileEntry {
    QString name;
    quint32 size = 0;
    QString date;
};
struct StoredFileList {
    quint32 totalSize = 0;
    quint32 usedSize = 0;
    QString systemName; // stripped, upper-cased
    bool modeFlag = false;
    QList<StoredFileEntry> entries;
};
// Reads the blocks of a list reply joined back to back. False (a protocol error) when the reply is
// not a whole number of blocks, holds more than MaxListBlocks, or a block announces more entries
// than it holds.
bool ParseStoredFileList(const QByteArray &reply, StoredFileList &list);

// How a LAN reply collected so far stands.
enum class LanReply {
    Incomplete,    // more bytes to come
    Complete,      // a whole reply; ok tells whether it was accepted
    Drop,          // not a reply of this family: dropped, the wait goes on
    ProtocolError, // beyond the bounds of the protocol
};
// Judges the reply bytes held. listExpected is FileListReceived; progressSeen is set when a
// write-progress message arrives while no list was received.
LanReply JudgeLanReply(QByteArray &reply, bool listExpected, bool &ok, bool &progressSeen);

struct WriteRecord {
    quint8 status = 0;
    quint32 written = 0;
};
QList<WriteRecord> WriteRecords(const QByteArray &reply);

// The fields a program file's header gives.
struct ProgramFileHeader {
    QString name;    // bytes 0-13 without the zero bytes
    QString version; // bytes 16-25 without the zero bytes
    QString date;    // bytes 32-41 without the zero bytes
};
ProgramFileHeader ReadProgramFileHeader(const QByteArray &header);

} // namespace pgm
