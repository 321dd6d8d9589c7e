// The 80-byte message, its builders and the values of the two protocol variants.
#include "link/core/LinkMessage.h"
#include "shell/common/Globals.h"

#include <gtest/gtest.h>

using namespace olink;

// Builds or fills 80-byte messages and reads them back, as raw bytes or through their accessors.
// The helpers that supply sequences and flags take no variant argument but follow the global
// OldProtocol, so a test sets it before calling them, while DecideProtocol itself writes it as
// long as ProtocolUndecided is true. These globals outlive a test, so the fixture resets them
// before and after.
class LinkMessageTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

TEST_F(LinkMessageTest, BuildRequestWritesAllEightyBytes)
{
    LinkMessage m;
    // The fill value differs from what is expected below, so a byte that BuildRequest left
    // unwritten would show up.
    m.Bytes().fill(0x11);
    BuildRequest(m, 135, 1, 0, 239);
    const QByteArray b = m.Bytes();
    ASSERT_EQ(b.size(), 80);
    // 135 is 0x87, the sub code defaults to 0xFF, the sequence takes two bytes (00 01), then come
    // the data count 0 and the flag 239 (0xEF).
    EXPECT_EQ(b.left(8), QByteArray::fromHex("01 87 ff f0 00 01 00 ef"));
    EXPECT_EQ(b.mid(8), QByteArray(72, char(0xFF)));

    BuildRequest(m, 254, 0x1234, 5, 255);
    EXPECT_EQ(m.Sequence(), 0x1234);
    EXPECT_EQ(quint8(m.Bytes().at(4)), 0x12) << "high byte first";
    EXPECT_EQ(quint8(m.Bytes().at(5)), 0x34);

    m.Bytes().fill(0x22);
    BuildHeader(m, 41, 2, MarkerSheet, 7, 72, 255);
    EXPECT_EQ(m.Bytes().left(8), QByteArray::fromHex("01 29 02 f1 00 07 48 ff"));
    EXPECT_EQ(m.Bytes().mid(8), QByteArray(72, 0x22)) << "BuildHeader leaves the data alone";
}

TEST_F(LinkMessageTest, ValuesFollowTheProtocolVariant)
{
    struct Expect {
        qint16 old;
        quint16 seq;
        quint8 req, ack, done, none, st2, rep;
    };
    // After the variant and its sequence come the request and acknowledge flags, then the answer
    // flags for link states 1, 4, 2 and 6. The new answer flags are the old ones plus 224, so 3
    // becomes 227.
    for (const Expect &e : {Expect{vbTrue, 0, 255, 1, 1, 0, 2, 3}, Expect{vbFalse, 1, 239, 225, 225, 224, 226, 227}}) {
        OldProtocol = e.old;
        EXPECT_EQ(RequestSequence(), e.seq);
        EXPECT_EQ(RequestFlag(), e.req);
        EXPECT_EQ(AckFlag(), e.ack);
        EXPECT_EQ(LinkStateOfAnswer(e.done), 1);
        EXPECT_EQ(LinkStateOfAnswer(e.none), 4);
        EXPECT_EQ(LinkStateOfAnswer(e.st2), 2);
        EXPECT_EQ(LinkStateOfAnswer(e.rep), 6);
        // 255 is no answer in either variant, although the old one uses it as its request flag.
        EXPECT_FALSE(IsAnswerFlag(255));

        const LinkMessage bye = MakeDisconnect();
        EXPECT_EQ(bye.CommandCode(), 254);
        EXPECT_EQ(bye.SubCode(), 0);
        EXPECT_EQ(bye.Sequence(), e.seq);
        EXPECT_EQ(bye.StatusFlag(), e.req);
        const LinkMessage ack = MakeAck(96);
        EXPECT_EQ(ack.StatusFlag(), e.ack);
        EXPECT_EQ(ack.SubCode(), 255);
        EXPECT_EQ(ack.DataCount(), 0);
    }
    LinkMessage last;
    OldProtocol = vbTrue;
    last.SetSequence(0);
    // Sequence 0 is enough in the old variant. In the new one flag 239 decides, even with sequence
    // 9.
    EXPECT_TRUE(IsLastBlock(last));
    OldProtocol = vbFalse;
    last.SetStatusFlag(239);
    last.SetSequence(9);
    EXPECT_TRUE(IsLastBlock(last));
}

TEST_F(LinkMessageTest, RequestCarriesItsTextAndResetClearsTheTransaction)
{
    const LinkMessage r = MakeRequest(237, 3, QByteArray("123456"));
    EXPECT_EQ(r.SubCode(), 3);
    EXPECT_EQ(r.DataCount(), 6);
    EXPECT_EQ(r.Data(), QByteArray("123456"));
    // Eight header bytes and six of text fill positions 0 to 13, so 14 is the first unused one and
    // holds the 0xFF filler.
    EXPECT_EQ(quint8(r.Bytes().at(14)), 0xFF);

    LinkState = 0;
    CurrentCommand = 9;
    CancelRequested = vbTrue;
    ReplyWaitDone = vbTrue;
    LanRxBuffer = "abc";
    LanRxCount = 3;
    LanRxPartial = vbTrue;
    ResetReceiveState();
    EXPECT_EQ(LinkState, 1);
    EXPECT_EQ(CurrentCommand, 255);
    EXPECT_EQ(CancelRequested, vbFalse);
    EXPECT_EQ(ReplyWaitDone, vbFalse);
    EXPECT_EQ(LanRxCount, 0);
    EXPECT_EQ(LanRxPartial, vbFalse);
}

TEST_F(LinkMessageTest, FirstReplyDecidesTheVariantOnce)
{
    struct Case {
        quint16 seq;
        quint8 flag;
        qint16 old;
    };
    // The new variant needs sequence 1 together with an answer like 239 or 225. With sequence 0 or
    // 2, or with flag 0x31, the old one is chosen.
    for (const Case &c :
         {Case{1, 239, vbFalse}, Case{1, 225, vbFalse}, Case{0, 239, vbTrue}, Case{1, 0x31, vbTrue}, Case{2, 239, vbTrue}}) {
        ProtocolUndecided = vbTrue;
        // Starting from the opposite value means the check passes only if DecideProtocol wrote the
        // variable.
        OldProtocol = c.old == vbTrue ? vbFalse : vbTrue;
        LinkMessage m;
        m.SetSequence(c.seq);
        m.SetStatusFlag(c.flag);
        DecideProtocol(m);
        EXPECT_EQ(OldProtocol, c.old) << c.seq << " " << int(c.flag);
        EXPECT_EQ(ProtocolUndecided, vbFalse);
    }
    LinkMessage old;
    old.SetSequence(0);
    DecideProtocol(old);
    EXPECT_EQ(OldProtocol, vbTrue) << "decided already: a later reply changes nothing";
}

TEST_F(LinkMessageTest, ModelOfConnectCodeAndOldSystemType)
{
    // Codes can share a model, as 0x63 and 0xA3 both give 33. A code with no entry comes back
    // unchanged, as 0x61 does.
    const std::pair<int, int> codes[] = {{0x10, 1},  {0x13, 4},  {0x20, 5},  {0x33, 12}, {0x40, 13},   {0x43, 16},   {0x50, 17},
                                         {0x60, 18}, {0x63, 33}, {0x70, 19}, {0x73, 37}, {0x80, 20},   {0x90, 21},   {0xA0, 30},
                                         {0xA3, 33}, {0xB0, 34}, {0xB3, 37}, {20, 20},   {0x14, 0x14}, {0x61, 0x61}, {0, 0}};
    for (const auto &[code, model] : codes)
        EXPECT_EQ(ModelOfConnectCode(quint8(code)), model) << code;
    // Here an unknown type gives 0 instead of being passed through as in ModelOfConnectCode.
    EXPECT_EQ(ModelOfOldSystemType(0x11), 1);
    EXPECT_EQ(ModelOfOldSystemType(0x21), 5);
    EXPECT_EQ(ModelOfOldSystemType(0x31), 18);
    EXPECT_EQ(ModelOfOldSystemType(0x41), 17);
    EXPECT_EQ(ModelOfOldSystemType(0x51), 0) << "unknown type: the model stays";
}
