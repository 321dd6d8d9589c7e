// The program file messages on their own: request layouts, the last-piece flag, the bounds of the
// stored-file list and the judging of LAN replies.
#include "transfer/pgm/ProgramFileMessages.h"

#include <gtest/gtest.h>

using namespace pgm;

namespace {

// Builds one block of a stored-file list reply. `count` goes in as given, whatever entries follow,
// so a test can announce more than the block carries.
QByteArray ListBlock(int count, quint8 flag, const QList<QByteArray> &entries = {})
{
    QByteArray b = BuildFileMessageHeader(CmdList, 255, 255, 1, flag);
    // Counts the bytes used after the header, not the files: 20 common bytes and 36 per entry, so
    // two files give 20 + 2 * 36 = 92.
    b[6] = char(count);
    QByteArray common(20, 0);
    // Eight characters replace eight, so the common part stays 20 bytes long; the parser gives the
    // name back trimmed and in capitals.
    common.replace(8, 8, QByteArray(" vemo500"));
    common[19] = 1;
    b.append(common);
    for (const QByteArray &e : entries)
        b.append(e);
    b.append(QByteArray(ListBlockSize - b.size(), char(0xFF)));
    return b;
}

// An entry takes 12 + 4 + 20 = 36 bytes. leftJustified does not shorten, so a name over 12
// characters would shift the size and date.
QByteArray Entry(const QByteArray &name, quint32 size)
{
    QByteArray e = name.leftJustified(12, char(0xFF));
    // High byte first: 70000 is 0x00011170 and goes in as 00 01 11 70.
    e.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    e.append(QByteArray("2026-01-02").leftJustified(20, ' '));
    return e;
}

} // namespace

// A piece is the last once offset plus piece size reaches the length: 240 + 240 ends a file of 480
// with no empty piece after it, while 1024 + 1024 = 2048 of 3000 leaves more.
TEST(ProgramFileMessages, LastPieceFlag)
{
    struct Case {
        qint64 offset, length;
        int piece;
        quint8 flag;
    } cases[] = {
        {0, 100, 240, FlagLast},   {0, 240, 240, FlagLast},   {240, 480, 240, FlagLast},    {0, 480, 240, FlagMore},
        {480, 481, 240, FlagLast}, {0, 1024, 1024, FlagLast}, {1024, 3000, 1024, FlagMore},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PieceFlag(c.offset, c.length, c.piece), c.flag) << c.offset << "/" << c.length;
}

TEST(ProgramFileMessages, RequestLayouts)
{
    EXPECT_EQ(ListRequest(), QByteArray::fromHex("fa12ffff0001ffef"));
    EXPECT_EQ(DeleteRequest(2, QStringLiteral("  LANV1.PGM ")), QByteArray::fromHex("fa1502ff0001ffef") + "LANV1.PGM   ");

    // The bytes not set here stay zero, which the check of the date below relies on.
    QByteArray header(512, 0);
    header.replace(0, 12, "Vemo 500-QVX");
    header.replace(16, 10, "  V1.2    ");
    header[64] = char(0xAB);
    header[65] = char(0xCD);
    const QByteArray r = UploadRequest(header, QStringLiteral("A_VERY_LONG_NAME.PGM"), 0x01020304, 1, 3);
    ASSERT_EQ(r.size(), UploadRequestSize);
    EXPECT_EQ(r.left(8), QByteArray::fromHex("fa1301030000ffff"));
    EXPECT_EQ(r.mid(8, 2), QByteArray::fromHex("abcd"));
    // The 20-character name is cut to its 14 bytes, so the length at offset 24 keeps its place.
    EXPECT_EQ(r.mid(10, 14), QByteArray("A_VERY_LONG_NA"));
    EXPECT_EQ(r.mid(24, 4), QByteArray::fromHex("01020304"));
    EXPECT_EQ(r.mid(28, 10), QByteArray("V1.2      "));
    EXPECT_EQ(r.mid(38, 10), QByteArray(10, 0)) << "a date of zero bytes goes out as zero bytes";
}

TEST(ProgramFileMessages, StoredFileListAndItsBounds)
{
    // Flag 255 announces a further block and 239 ends the list; the block without entries between
    // them must neither add a file nor end it.
    const QByteArray first = ListBlock(20 + 2 * 36, 255, {Entry("QVXA.PGM", 1000), Entry("LAN.PGM", 70000)});
    const QByteArray empty = ListBlock(20, 255);
    const QByteArray last = ListBlock(20 + 36, 239, {Entry("PRI.PGM", 5)});
    StoredFileList list;
    ASSERT_TRUE(ParseStoredFileList(first + empty + last, list));
    EXPECT_EQ(list.systemName, QStringLiteral("VEMO500"));
    EXPECT_TRUE(list.modeFlag);
    ASSERT_EQ(list.entries.size(), 3);
    EXPECT_EQ(list.entries[1].name, QStringLiteral("LAN.PGM"));
    EXPECT_EQ(list.entries[1].size, 70000u);
    EXPECT_EQ(list.entries[2].date, QStringLiteral("2026-01-02"));

    // Only the count is out of bounds: it announces 200 bytes, five entries, over a body of
    // padding.
    EXPECT_FALSE(ParseStoredFileList(ListBlock(20 + 5 * 36, 239), list)) << "more entries than a block holds";
    EXPECT_FALSE(ParseStoredFileList(last.left(100), list)) << "not a whole block";
    // The closing block counts towards the limit, so it fits after MaxListBlocks - 1 others but
    // not after MaxListBlocks.
    EXPECT_FALSE(ParseStoredFileList(empty.repeated(MaxListBlocks) + last, list)) << "beyond the largest list";
    EXPECT_TRUE(ParseStoredFileList(empty.repeated(MaxListBlocks - 1) + last, list));
}

// The verdict depends on what is awaited: the same command 0 reply is an acceptance without a list
// and dropped while one is expected. A write report completes with progress set and ok clear.
TEST(ProgramFileMessages, LanReplies)
{
    const QByteArray last = ListBlock(20, 239);
    const QByteArray more = ListBlock(20, 255);
    struct Case {
        const char *what;
        QByteArray bytes;
        bool listExpected;
        LanReply result;
        bool ok, progress;
    } cases[] = {
        {"first block of two", more, true, LanReply::Incomplete, false, false},
        {"both blocks", more + last, true, LanReply::Complete, true, false},
        {"list cut short", (more + last).left(300), true, LanReply::Incomplete, false, false},
        {"accepted", QByteArray::fromHex("fa130000000000e1"), true, LanReply::Complete, true, false},
        {"refused", QByteArray::fromHex("fa15000000000000"), true, LanReply::Complete, false, false},
        {"half an answer", QByteArray::fromHex("fa1300"), true, LanReply::Incomplete, false, false},
        {"command 0 without a list", QByteArray::fromHex("fa000000000000e1"), false, LanReply::Complete, true, false},
        {"command 0 with a list", QByteArray::fromHex("fa000000000000e1"), true, LanReply::Drop, false, false},
        {"write report, no list", QByteArray::fromHex("fa140000000100ff00000010"), false, LanReply::Complete, false, true},
        {"foreign bytes", QByteArray::fromHex("0102030405060708"), true, LanReply::Drop, false, false},
        {"endless list", more.repeated(MaxListBlocks + 1), true, LanReply::ProtocolError, false, false},
    };
    for (Case &c : cases) {
        // Reset for each case, so no result carries over from the one before.
        bool ok = false, progress = false;
        EXPECT_EQ(JudgeLanReply(c.bytes, c.listExpected, ok, progress), c.result) << c.what;
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(progress, c.progress) << c.what;
    }
}
