// The serial frame, its decoder and the four waits over a memory line with a scripted system.
#include "LinkRig.h"

#include "link/core/CommLog.h"

#include <QFile>

using namespace olink;

namespace {
// Tests the serial frame first as plain bytes, through MakeFrame and FrameDecoder, and then in
// use, with SendBlock, WaitEnq and ReceiveFrame talking to the scripted peer over a memory line.
// The peer answers from its arrival handler while the call under test is waiting, so its behaviour
// is set before the call. Bytes the program writes just before returning reach the peer's record
// once DoEvents has run. Waits pass on a manual clock, which is why time-outs can be compared
// exactly.
QByteArray Message(quint8 command, quint8 sub = 255)
{
    LinkMessage m = MakeRequest(command, sub);
    return m.Bytes();
}
} // namespace

TEST(SerialFrameCodecTest, FrameLayoutAndChecksum)
{
    const QByteArray payload = Message(135);
    const QByteArray f = MakeFrame(payload);
    // STX, two length bytes, 80 bytes of payload, the checksum and ETX make 85. The length counts
    // the payload alone: 0x0050 is 80.
    ASSERT_EQ(f.size(), 85);
    EXPECT_EQ(quint8(f.at(0)), STX);
    EXPECT_EQ(quint8(f.at(1)), 0x00);
    EXPECT_EQ(quint8(f.at(2)), 0x50);
    EXPECT_EQ(f.mid(3, 80), payload);
    // The checksum is the XOR of the length bytes and the payload. STX and ETX stay out of it.
    quint8 x = 0x00 ^ 0x50;
    for (char c : payload)
        x ^= quint8(c);
    EXPECT_EQ(quint8(f.at(83)), x);
    EXPECT_EQ(quint8(f.at(84)), ETX);
    EXPECT_TRUE(CheckChecksum(f, 85));

    // Eight equal bytes cancel out under XOR, so the checksum is what the length leaves: 0x00 ^
    // 0x08 = 0x08.
    const QByteArray small = MakeFrame(QByteArray(8, 'a'));
    EXPECT_EQ(small.size(), 13);
    EXPECT_EQ(small.mid(1, 2), QByteArray::fromHex("0008"));
    EXPECT_EQ(MakeChecksum(small, 13), quint8(0x08));
}

TEST(SerialFrameCodecTest, DecoderCases)
{
    using R = FrameDecoder::Result;
    const QByteArray good = MakeFrame(QByteArray("\x01\x02\x03", 3));
    QByteArray badSum = good;
    // With three payload bytes at positions 3 to 5, the checksum stands at 6 and ETX at 7. XOR
    // with a non-zero value is sure to change it.
    badSum[6] = char(badSum.at(6) ^ 0x5A);
    QByteArray badEnd = good;
    badEnd[7] = 0x04;
    // Neither array contains any payload, so Oversize has to be reported from the length bytes,
    // before anything is collected.
    const QByteArray oversize = QByteArray::fromHex("02 00 f9"); // 249 bytes announced
    const QByteArray huge = QByteArray::fromHex("02 ff ff");     // 65535 announced
    struct Case {
        const char *name;
        QByteArray bytes;
        R last;
        QByteArray payload;
    };
    const Case cases[] = {
        {"good", good, R::Good, QByteArray("\x01\x02\x03", 3)},
        {"noise before STX", QByteArray::fromHex("ff 00 06 15 41") + good, R::Good, QByteArray("\x01\x02\x03", 3)},
        {"wrong checksum", badSum, R::BadChecksum, {}},
        {"last byte not ETX", badEnd, R::BadEnd, {}},
        {"length beyond the largest frame", oversize, R::Oversize, {}},
        {"length 65535", huge, R::Oversize, {}},
        {"cut short", good.left(5), R::Incomplete, {}},
        {"empty payload", MakeFrame(QByteArray()), R::Good, QByteArray()},
    };
    for (const Case &c : cases) {
        FrameDecoder d;
        R r = R::Incomplete;
        // The result of the last byte is the one kept, so a case must end on the byte that settles
        // it.
        for (char b : c.bytes)
            r = d.Feed(quint8(b));
        EXPECT_EQ(r, c.last) << c.name;
        if (r == R::Good) {
            EXPECT_EQ(d.Payload(), c.payload) << c.name;
        }
    }
    // Stops right after the length: Incomplete here means the length was accepted and payload is
    // awaited.
    FrameDecoder d;
    EXPECT_EQ(d.Feed(STX), R::Incomplete);
    EXPECT_EQ(d.Feed(0x00), R::Incomplete);
    EXPECT_EQ(d.Feed(quint8(MaxFramePayload)), R::Incomplete) << "the largest real frame is taken";
}

using SerialWaitTest = LinkRigTest;

TEST_F(SerialWaitTest, SendBlockHandshakesAndDeliversTheFrame)
{
    const QByteArray msg = Message(135);
    sioPeer->Write(QByteArray::fromHex("06 06")); // stale bytes from an earlier exchange
    // Moves the stale bytes into the port's input before SendBlock starts. Otherwise they would
    // not yet be there to be mistaken for an answer.
    osclock::DoEvents();
    EXPECT_TRUE(SendBlock(msg));
    ASSERT_EQ(peer->frames.size(), 1);
    EXPECT_EQ(peer->frames[0], msg);
    EXPECT_EQ(peer->controls, QByteArray(1, char(ENQ))) << "stale ACKs never count as the answer to ENQ";
}

TEST_F(SerialWaitTest, NakStartsANewAttemptWithAFreshHandshake)
{
    // Two refusals make three attempts, each with its own ENQ. The peer records a frame only when
    // it does not refuse it, so one is listed.
    peer->nakFirstFrames = 2;
    EXPECT_TRUE(SendBlock(Message(96)));
    EXPECT_EQ(peer->frames.size(), 1);
    EXPECT_EQ(peer->controls, QByteArray(3, char(ENQ)));
}

TEST_F(SerialWaitTest, SilentPeerFailsAfterTenHandshakesExceptTheLogOff)
{
    peer->answerEnq = false;
    const qint64 start = Now();
    EXPECT_FALSE(SendBlock(Message(135)));
    EXPECT_EQ(peer->controls, QByteArray(10, char(ENQ)));
    // Each of the ten attempts sends one ENQ and waits one full SioLinkMs for the answer.
    EXPECT_EQ(Now() - start, 10 * SioLinkMs) << "ten byte time-outs on the clock, no real waiting";
    EXPECT_TRUE(peer->frames.isEmpty());

    peer->controls.clear();
    EXPECT_TRUE(SendBlock(MakeDisconnect().Bytes())) << "a log-off never fails";

    peer->answerEnq = true;
    // Now the handshake succeeds and the missing answer comes after the frame, so the same frame
    // is sent ten times before SendBlock gives up.
    peer->frameAnswer = 0; // takes the frame but never acknowledges it
    EXPECT_FALSE(SendBlock(Message(135)));
    EXPECT_EQ(peer->frames.size(), 10);
}

TEST_F(SerialWaitTest, ClosedPortAndCancelEndTheWaitAtOnce)
{
    peer->answerEnq = false;
    CancelRequested = vbTrue;
    const qint64 start = Now();
    EXPECT_FALSE(SendBlock(Message(135)));
    EXPECT_LT(Now() - start, SioLinkMs);
    // Cleared first, so that the failures below come from the closed port and not from the cancel.
    CancelRequested = vbFalse;
    sio->Close();
    EXPECT_FALSE(SendBlock(Message(135)));
    EXPECT_FALSE(WaitEnq());
}

TEST_F(SerialWaitTest, WaitEnqIgnoresOtherBytesAndAnswersAck)
{
    // ACK, NAK and the letter A are passed over until ENQ (05) arrives.
    sioPeer->Write(QByteArray::fromHex("06 15 41 05"));
    EXPECT_TRUE(WaitEnq());
    // The ACK was written just before WaitEnq returned, and the peer records it when its arrival
    // event runs.
    osclock::DoEvents();
    EXPECT_EQ(peer->controls, QByteArray(1, char(ACK)));

    // Nothing is left on the line, so this call lasts exactly one time-out.
    const qint64 start = Now();
    EXPECT_FALSE(WaitEnq());
    EXPECT_EQ(Now() - start, SioLinkMs);
}

TEST_F(SerialWaitTest, ReceiveFrameAnswersByWhatArrived)
{
    const QByteArray payload = Message(96);
    const QByteArray good = MakeFrame(payload);
    QByteArray badSum = good;
    // Position 40 lies within the payload. One flipped bit there breaks the checksum while length
    // and ETX stay valid.
    badSum[40] = char(badSum.at(40) ^ 1);
    struct Case {
        const char *name;
        QByteArray bytes;
        bool ok;
        quint8 answer;
        qint64 waited;
    };
    // A frame that can be judged from its bytes costs no waiting. One that is cut short or never
    // comes costs a full time-out before the NAK. The long case announces 0x1000, or 4096 bytes,
    // and is refused at once without waiting for them.
    const Case cases[] = {
        {"noise then a good frame", QByteArray::fromHex("00 ff 41") + good, true, ACK, 0},
        {"wrong checksum", badSum, false, NAK, 0},
        {"cut short", good.left(50), false, NAK, SioLinkMs},
        {"announced length too long", QByteArray::fromHex("02 10 00") + QByteArray(10, 'x'), false, NAK, 0},
        {"nothing", QByteArray(), false, NAK, SioLinkMs},
    };
    for (const Case &c : cases) {
        peer->controls.clear();
        // Bytes an earlier case left unread would otherwise be taken as the start of this one.
        sio->DiscardInput();
        sioPeer->Write(c.bytes);
        const qint64 start = Now();
        QByteArray got;
        EXPECT_EQ(ReceiveFrame(got), c.ok) << c.name;
        osclock::DoEvents();
        EXPECT_EQ(peer->controls, QByteArray(1, char(c.answer))) << c.name;
        EXPECT_EQ(Now() - start, c.waited) << c.name;
        if (c.ok) {
            EXPECT_EQ(got, payload) << c.name;
        }
    }
}

TEST_F(SerialWaitTest, TraceHoldsFramesAndControlsButNeverThePasscode)
{
    // The reference data tells which message codes carry a passcode.
    SheetInfoDb = dao::Database::Open(folder.Db100() + QStringLiteral("/SheetInfo.mdb"), dao::ReadOnly);
    CommLogOn = vbTrue;
    CurrentLinkKind = 0;
    OpenCommLog();
    ASSERT_TRUE(CommLogIsOpen());
    EXPECT_TRUE(SendBlock(Message(135)));

    // The system's connect reply carries the passcode "4321" in its data.
    LinkMessage reply;
    BuildRequest(reply, CmdConnect, 1, 8, 225);
    // Set after BuildRequest, which fills the sub code with 255.
    reply.SetSubCode(1);
    // The literal is split because \x05 followed directly by 4321 would be read as one long hex
    // escape. Four leading bytes and the four passcode digits make the data count of 8.
    reply.SetData(QByteArray("\x40\x03\x01\x05"
                             "4321",
                             8));
    // The system announces its frame with ENQ as any sender does, and sends it once WaitEnq has
    // answered.
    sioPeer->Write(QByteArray(1, char(ENQ)));
    ASSERT_TRUE(WaitEnq());
    sioPeer->Write(MakeFrame(reply.Bytes()));
    QByteArray got;
    ASSERT_TRUE(ReceiveFrame(got));
    CloseCommLog();

    QFile f(CommLogPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral(")S : 05 \r\n"))) << "ENQ sent";
    EXPECT_TRUE(text.contains(QStringLiteral(")R : 06 \r\n"))) << "ACK received";
    EXPECT_TRUE(text.contains(QStringLiteral(")S : 02 00 50 01 87 FF F0 00 01 00 EF FF"))) << "the request frame";
    // The header stays readable: length 0x50, command FE (254), sub code 01, count 08 and flag E1
    // (225). The data bytes that follow are written as stars.
    EXPECT_TRUE(text.contains(QStringLiteral(")R : 02 00 50 01 FE 01 F0 00 01 08 E1 ** **"))) << "connect reply masked";
    // These are the character codes of "4321", in the form the trace uses for bytes.
    EXPECT_FALSE(text.contains(QStringLiteral("34 33 32 31"))) << "passcode bytes in the trace";
    SheetInfoDb.Close();
}
