/*
 * Builds the requests of the program file family as byte arrays and takes the system's replies
 * apart, with no state kept between calls. Each request begins with the same eight-byte header;
 * numbers go high byte first and text fields are blank-padded to a fixed width. JudgeLanReply
 * tells whether the bytes held so far make a whole reply, and ParseStoredFileList and WriteRecords
 * then read such a reply at fixed offsets.
 */
#include "transfer/pgm/ProgramFileMessages.h"

#include "platform/runtime/Ansi.h"

namespace pgm {

namespace {

// The cast keeps bytes above 127 from turning negative where char is signed.
quint8 At(const QByteArray &b, qsizetype i)
{
    return quint8(b.at(i));
}

// Needs four bytes from at onwards, which the callers check by size; the bytes 0, 1, 0, 0 give
// 65536.
quint32 Word32(const QByteArray &b, qsizetype at)
{
    return quint32(At(b, at)) << 24 | quint32(At(b, at + 1)) << 16 | quint32(At(b, at + 2)) << 8 | At(b, at + 3);
}

void PutWord32(QByteArray &b, int at, quint32 v)
{
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

QByteArray Padded(const QByteArray &text, int width)
{
    QByteArray b = text.left(width);
    b.append(QByteArray(width - b.size(), ' '));
    return b;
}

// A header field as the request carries it: its bytes as a text (zero bytes included), stripped of
// blanks and blank-padded back to its width.
QByteArray HeaderField(const QByteArray &header, int at, int width)
{
    // A header that ends early gives fewer bytes here, or none, and the padding turns them into a
    // field of blanks.
    QByteArray field = header.mid(at, width);
    field.append(QByteArray(width - field.size(), ' '));
    return Padded(field.trimmed(), width);
}

// A list text: 0xFF read as a blank, stripped.
QString ListText(const QByteArray &bytes)
{
    QByteArray b = bytes;
    b.replace(char(0xFF), ' ');
    // Zero bytes become blanks too, so the trim removes filler at either end while gaps inside the
    // text stay.
    b.replace(char(0), ' ');
    return runtime::FromAnsi(b).trimmed();
}

QString NonZeroText(const QByteArray &bytes)
{
    QByteArray b = bytes;
    b.replace(QByteArray(1, char(0)), QByteArray());
    return runtime::FromAnsi(b);
}

} // namespace

QByteArray BuildFileMessageHeader(quint8 command, quint8 subCode, quint8 marker, quint16 sequence, quint8 flag)
{
    QByteArray h(8, 0);
    h[0] = char(FileMsgClass);
    h[1] = char(command);
    h[2] = char(subCode);
    h[3] = char(marker);
    h[4] = char(sequence >> 8);
    h[5] = char(sequence & 0xFF);
    h[6] = char(255);
    h[7] = char(flag);
    return h;
}

QByteArray ListRequest()
{
    return BuildFileMessageHeader(CmdList, 255, 255, 1, FlagLast);
}

QByteArray DeleteRequest(quint8 fileKind, const QString &name)
{
    return BuildFileMessageHeader(CmdDelete, fileKind, 255, 1, FlagLast) + Padded(runtime::ToAnsi(name.trimmed()), 12);
}

QByteArray UploadRequest(const QByteArray &header, const QString &fileName, quint32 length, quint8 fileKind, quint8 uploadMode)
{
    QByteArray r = BuildFileMessageHeader(CmdUpload, fileKind, uploadMode, 0, FlagMore);
    // Both bytes must exist to be copied; a shorter header sends two zeros, so the fields behind
    // keep their places.
    r.append(header.size() > 65 ? header.mid(64, 2) : QByteArray(2, 0));
    r.append(Padded(runtime::ToAnsi(fileName), 14));
    r.append(QByteArray(4, 0));
    // Offset 24 is 8 of header, 2 copied bytes and 14 of name; the two dates of 10 behind the
    // length bring the request to 48 bytes.
    PutWord32(r, 24, length);
    r.append(HeaderField(header, 16, 10));
    r.append(HeaderField(header, 32, 10));
    return r;
}

QByteArray DataMessage(quint8 fileKind, quint16 sequence, quint8 flag, const QByteArray &piece)
{
    return BuildFileMessageHeader(CmdUpload, fileKind, 255, sequence, flag) + piece;
}

quint8 PieceFlag(qint64 offset, qint64 length, int pieceSize)
{
    return offset + pieceSize >= length ? FlagLast : FlagMore;
}

bool ParseStoredFileList(const QByteArray &reply, StoredFileList &list)
{
    list = StoredFileList();
    const qsizetype blocks = reply.size() / ListBlockSize;
    // The fixed offsets below rest on this check, which leaves at least one whole block.
    if (blocks == 0 || reply.size() % ListBlockSize != 0 || blocks > MaxListBlocks)
        return false;
    list.totalSize = Word32(reply, 8);
    list.usedSize = Word32(reply, 12);
    list.systemName = ListText(reply.mid(16, 11)).remove(QLatin1Char(' ')).toUpper();
    list.modeFlag = At(reply, 27) != 0;
    for (qsizetype b = 0; b < blocks; ++b) {
        const qsizetype at = b * ListBlockSize;
        const int count = At(reply, at + 6);
        if (count > MaxListCount)
            return false;
        // The count covers 20 bytes besides the entries: 92 gives (92 - 20) / 36 = 2 entries, and
        // the highest, 164, gives the four that just fill a block.
        if (count <= 20)
            continue;
        const int entries = (count - 20) / StoredEntrySize;
        for (int e = 0; e < entries; ++e) {
            const qsizetype p = at + 28 + qsizetype(e) * StoredEntrySize;
            list.entries.append({ListText(reply.mid(p, 12)), Word32(reply, p + 12), ListText(reply.mid(p + 16, 20))});
        }
    }
    return true;
}

LanReply JudgeLanReply(QByteArray &reply, bool listExpected, bool &ok, bool &progressSeen)
{
    const qsizetype n = reply.size();
    if (n > MaxFileReplyBytes)
        return LanReply::ProtocolError;
    if (n < 2)
        return LanReply::Incomplete;
    quint8 command = At(reply, 1);
    if (command == 0 && !listExpected)
        command = CmdUpload;
    switch (command) {
    case CmdList:
        // Byte n - 165 is byte 7 of the last block, as 172 - 165 = 7.
        if (n % ListBlockSize == 0 && At(reply, n - 165) == FlagLast) {
            ok = true;
            return LanReply::Complete;
        }
        return LanReply::Incomplete;
    case CmdProgress:
        if (!listExpected)
            progressSeen = true;
        // ok stays as the caller set it, since the records carry their own status.
        return n % WriteRecordSize == 0 ? LanReply::Complete : LanReply::Incomplete;
    case CmdUpload:
    case CmdDelete:
        if (n < 8)
            return LanReply::Incomplete;
        ok = At(reply, 7) == 225 || At(reply, 7) == 1;
        return LanReply::Complete;
    default: return LanReply::Drop;
    }
}

QList<WriteRecord> WriteRecords(const QByteArray &reply)
{
    QList<WriteRecord> out;
    // A part record at the end is left out: 30 bytes give two records.
    for (qsizetype at = 0; at + WriteRecordSize <= reply.size(); at += WriteRecordSize)
        out.append({At(reply, at + 7), Word32(reply, at + 8)});
    return out;
}

ProgramFileHeader ReadProgramFileHeader(const QByteArray &header)
{
    return {NonZeroText(header.mid(0, 14)), NonZeroText(header.mid(16, 10)), NonZeroText(header.mid(32, 10))};
}

} // namespace pgm
