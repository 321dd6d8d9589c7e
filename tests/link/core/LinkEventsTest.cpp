// The main window's link events: LAN reassembly with its acknowledgements, the connect event, the
// time-outs, the idle lock-out, the keep-alive and a link lost while idle.
#include "LinkRig.h"

#include "platform/ui/ScriptedService.h"
#include "shell/common/LangText.h"
#include "shell/main/ProgramMode.h"

#include <QProgressBar>

using namespace olink;

namespace {

QByteArray Block(quint8 command, quint16 seq, quint8 flag, quint8 marker = MarkerRequest)
{
    LinkMessage m;
    BuildHeader(m, command, 255, marker, seq, 0, flag);
    return m.Bytes();
}

// A new-variant reply of `count` blocks: 1..count, the last with flag 239.
QByteArray NewReply(quint8 command, int count)
{
    QByteArray all;
    for (int i = 1; i <= count; ++i)
        all += Block(command, quint16(i), i == count ? 239 : 255);
    return all;
}

} // namespace

class LanEventsTest : public LinkRigTest {
protected:
    void SetUp() override
    {
        LinkRigTest::SetUp();
        CurrentLinkKind = 2;
        clt->Open();
        osclock::DoEvents();
        LinkHooks().ParseLanReply = [this](qint32 count) {
            parsed << LanRxBuffer.left(count);
            LinkState = 1;
        };
    }
    void TearDown() override
    {
        LinkHooks() = LinkProcedures();
        LinkRigTest::TearDown();
    }
    // The blocks the program sent to the system.
    QList<LinkMessage> Sent()
    {
        QList<LinkMessage> out;
        const QByteArray all = cltPeer->Read();
        for (int i = 0; i + MessageSize <= all.size(); i += MessageSize)
            out << LinkMessage::FromBytes(all, i);
        return out;
    }
    QList<QByteArray> parsed;
};

// Each arrival is taken as it comes: no pause per data event, so a reply of many pieces costs no
// waiting on the clock.
TEST_F(LanEventsTest, ArrivalsAreTakenWithoutAPause)
{
    ProtocolUndecided = vbFalse;
    OldProtocol = vbFalse;
    ReplyWaitDone = vbFalse;
    const QByteArray reply = NewReply(5, 30);
    const qint64 start = Now();
    for (int at = 0; at < reply.size(); at += 40) {
        cltPeer->Write(reply.mid(at, 40));
        osclock::DoEvents();
    }
    EXPECT_EQ(Now() - start, 0);
    ASSERT_EQ(parsed.size(), 1);
    EXPECT_EQ(parsed.first(), reply);
}

TEST_F(LanEventsTest, ReplyInPiecesIsCollectedAcknowledgedAtTwentyFourAndParsedOnce)
{
    OldProtocol = vbFalse;
    ProtocolUndecided = vbFalse;
    ResetReceiveState();
    CurrentCommand = 7;
    const QByteArray reply = NewReply(7, 30);
    tmrMsgWait->SetEnabled(true);

    const qint64 start = Now();
    cltPeer->Write(reply.left(24 * 80)); // ends at block 24
    osclock::DoEvents();
    EXPECT_EQ(LanRxPartial, vbTrue);
    QList<LinkMessage> sent = Sent();
    ASSERT_EQ(sent.size(), 1) << "acknowledged at block 24";
    EXPECT_EQ(sent[0].CommandCode(), 7);
    EXPECT_EQ(sent[0].StatusFlag(), 225);
    EXPECT_EQ(sent[0].Sequence(), 1);

    osclock::Advance(14000);
    cltPeer->Write(reply.mid(24 * 80, 100)); // ends inside block 26
    osclock::DoEvents();
    EXPECT_TRUE(Sent().isEmpty());
    osclock::Advance(14000);
    EXPECT_EQ(ReplyWaitDone, vbFalse) << "each arrival restarts the 15 s wait";
    cltPeer->Write(reply.mid(24 * 80 + 100));
    osclock::DoEvents();
    EXPECT_EQ(ReplyWaitDone, vbTrue);
    EXPECT_EQ(LinkState, 1);
    ASSERT_EQ(parsed.size(), 1);
    EXPECT_EQ(parsed[0], reply);
    EXPECT_FALSE(tmrMsgWait->Enabled());
    EXPECT_EQ(LanRxPartial, vbFalse);
    EXPECT_GE(Now() - start, 28000);
}

TEST_F(LanEventsTest, FirstReplyDecidesTheVariant)
{
    struct Case {
        QByteArray reply;
        qint16 old;
    };
    const Case cases[] = {{NewReply(254, 1), vbFalse}, {Block(254, 0, 255), vbTrue}};
    for (const Case &c : cases) {
        ProtocolUndecided = vbTrue;
        OldProtocol = c.old == vbTrue ? vbFalse : vbTrue;
        ResetReceiveState();
        parsed.clear();
        cltPeer->Write(c.reply);
        osclock::DoEvents();
        EXPECT_EQ(OldProtocol, c.old);
        EXPECT_EQ(ProtocolUndecided, vbFalse);
        EXPECT_EQ(parsed.size(), 1);
        EXPECT_EQ(ReplyWaitDone, vbTrue);
    }
}

TEST_F(LanEventsTest, OneBlockUploadAnswers)
{
    struct Case {
        qint16 old;
        quint8 flag;
        quint16 seq;
        quint8 state;
    };
    for (const Case &c : {Case{vbFalse, 224, 1, 4}, Case{vbFalse, 225, 1, 1}, Case{vbTrue, 0, 0, 4}, Case{vbTrue, 1, 0, 1}}) {
        OldProtocol = c.old;
        ProtocolUndecided = vbFalse;
        ResetReceiveState();
        UploadStarted = vbTrue; // the answer comes to a message of an upload
        cltPeer->Write(Block(41, c.seq, c.flag, MarkerSheet));
        osclock::DoEvents();
        EXPECT_EQ(LinkState, c.state) << int(c.flag);
        EXPECT_EQ(ReplyWaitDone, vbTrue);
        EXPECT_TRUE(parsed.isEmpty()) << "an upload answer is not a reply to parse";
    }
}

TEST_F(LanEventsTest, FloodBeyondTheLargestReplyIsAProtocolError)
{
    OldProtocol = vbFalse;
    ProtocolUndecided = vbFalse;
    ResetReceiveState();
    const QByteArray chunk = NewReply(7, 24 * 100).left(24 * 100 * 80 - 80) + Block(7, 24, 255);
    int rounds = 0;
    while (ReplyWaitDone != vbTrue && rounds < 40) {
        cltPeer->Write(chunk);
        osclock::DoEvents();
        ++rounds;
    }
    EXPECT_EQ(ReplyWaitDone, vbTrue);
    EXPECT_EQ(LinkState, 0);
    EXPECT_LE(LanRxBuffer.size(), MaxLanRxBytes);
    EXPECT_TRUE(parsed.isEmpty());
}

TEST_F(LanEventsTest, ConnectEventAndWaitTimers)
{
    ReplyWaitDone = vbFalse;
    LinkState = 0;
    cltSocket_Connect();
    EXPECT_EQ(LinkState, 1);
    EXPECT_EQ(ReplyWaitDone, vbTrue);

    ReplyWaitDone = vbFalse;
    tmrMsgWait->SetEnabled(true);
    osclock::Advance(MsgWaitMs);
    EXPECT_EQ(LinkState, 0);
    EXPECT_EQ(ReplyWaitDone, vbTrue);
    EXPECT_FALSE(tmrMsgWait->Enabled());

    SerialWaitExpired = vbFalse;
    tmrSioLink->SetEnabled(true);
    osclock::Advance(SioLinkMs);
    EXPECT_EQ(SerialWaitExpired, vbTrue);
    EXPECT_FALSE(tmrSioLink->Enabled());

    DialDone = vbFalse;
    LinkState = 1;
    tmrModem->SetEnabled(true);
    osclock::Advance(ModemDialMs);
    EXPECT_EQ(DialDone, vbTrue);
    EXPECT_EQ(LinkState, 0);
}

TEST_F(LanEventsTest, ConnectionLostDuringAWaitEndsItAtOnce)
{
    ReplyWaitDone = vbFalse;
    LinkState = 1;
    tmrMsgWait->SetEnabled(true);
    cltPeer->Write(NewReply(100, 3).left(MessageSize * 2 + 7)); // a reply cut short
    osclock::DoEvents();
    EXPECT_EQ(LanRxPartial, vbTrue);
    clt->PeerHangUp();
    clt->Close(); // a TCP socket is closed by the time its disconnect notice arrives
    osclock::DoEvents();
    EXPECT_EQ(ReplyWaitDone, vbTrue);
    EXPECT_EQ(LinkState, 0);
    EXPECT_FALSE(tmrMsgWait->Enabled());
    EXPECT_EQ(LanRxPartial, vbFalse);
    EXPECT_TRUE(parsed.isEmpty());
}

TEST_F(LanEventsTest, ATransferRunMovesItsOwnBarNotTheWaitWindows)
{
    QProgressBar transferBar;
    transferBar.setRange(0, 100);
    SetTransferProgressBar(&transferBar);
    TransferKind = 2;
    OldProtocol = vbFalse;
    ProtocolUndecided = vbFalse;
    ResetReceiveState();
    CurrentCommand = 100;
    ReplyWaitDone = vbFalse;
    const QByteArray reply = NewReply(100, 30);
    cltPeer->Write(reply.left(MessageSize * 25)); // a tenth of a step per block
    osclock::DoEvents();
    EXPECT_GT(transferBar.value(), 0);
    EXPECT_LT(transferBar.value(), 100);
    cltPeer->Write(reply.mid(MessageSize * 25));
    osclock::DoEvents();
    EXPECT_EQ(ReplyWaitDone, vbTrue);
    EXPECT_EQ(transferBar.value(), 100) << "full once the reply is complete";
    TransferKind = 0;
    EXPECT_EQ(LinkProgressBar(), nullptr) << "outside a run the wait window's bar, and none is loaded";
    SetTransferProgressBar(nullptr);
}

using SerialTimersTest = LinkRigTest;

TEST_F(SerialTimersTest, IdleLinkIsClosedAtTheLockOutLimit)
{
    CurrentLinkKind = 0;
    OnlineFlag = vbTrue;
    OldProtocol = vbFalse;
    LockOutMinutes = 3;
    IdleTicks = 0;
    folder.scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
    tmrLockOut->SetEnabled(true);
    osclock::Advance(2 * LockOutMs);
    EXPECT_EQ(IdleTicks, 2);
    EXPECT_TRUE(sio->IsOpen());
    osclock::Advance(LockOutMs);
    EXPECT_EQ(IdleTicks, 0);
    EXPECT_FALSE(tmrLockOut->Enabled());
    EXPECT_FALSE(sio->IsOpen()) << "the link ended";
    ASSERT_EQ(peer->frames.size(), 1) << "the log-off message went out";
    EXPECT_EQ(peer->frames[0], MakeDisconnect().Bytes());
}

TEST_F(SerialTimersTest, KeepAliveSendsAndDropsTheAnswer)
{
    CurrentLinkKind = 1;
    OnlineFlag = vbTrue;
    OldProtocol = vbTrue;
    peer->onFrame = [this](const QByteArray &) {
        peer->Send(QByteArray(1, char(ENQ)));
        LinkMessage ans;
        BuildRequest(ans, CmdKeepAlive, 0, 0, 1);
        peer->Send(MakeFrame(ans.Bytes()));
    };
    tmrAlive->SetEnabled(true);
    osclock::Advance(AliveMs);
    ASSERT_EQ(peer->frames.size(), 1);
    const LinkMessage sent = LinkMessage::FromBytes(peer->frames[0]);
    EXPECT_EQ(sent.CommandCode(), 255);
    EXPECT_EQ(sent.Sequence(), 0);
    EXPECT_EQ(sent.StatusFlag(), 255);
    EXPECT_TRUE(tmrAlive->Enabled()) << "started again";
    osclock::DoEvents();
    EXPECT_EQ(peer->controls.right(2), QByteArray::fromHex("0606")) << "ACK to ENQ and to the answer frame";
    EXPECT_EQ(sio->BytesAvailable(), 0);

    peer->onFrame = nullptr;
    peer->answerEnq = false;
    osclock::Advance(AliveMs);
    EXPECT_TRUE(tmrAlive->Enabled()) << "a failed keep-alive is ignored";
    EXPECT_EQ(OnlineFlag, vbTrue);

    // The port gone (a device that failed, its notice taken by the keep-alive's own wait): the
    // on-line mode ends with the one message of a lost link.
    folder.scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
    sio->Close();
    osclock::Advance(AliveMs);
    EXPECT_EQ(OnlineFlag, vbFalse);
    EXPECT_FALSE(tmrAlive->Enabled());
    EXPECT_EQ(folder.scripted().MsgBoxTexts(), QStringList{GetLangText(2227) + QStringLiteral("\r\n") + GetLangText(9191)});
}

// The system goes away while the program sits on line with nothing under way (TCP closed by the
// peer, the serial port failing): the loss is noticed when it happens, the on-line mode ends with one
// message, and the next request of a sheet adds none. A loss during a wait is that wait's to report.
class IdleLossTest : public LinkRigTest {
protected:
    QStringList Messages()
    {
        QStringList out;
        for (const ui::Question &q : folder.scripted().Questions())
            out << q.text;
        return out;
    }
};

TEST_F(IdleLossTest, ALinkLostWhileIdleEndsTheOnLineModeOnce)
{
    folder.scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
    IpAddress = QStringLiteral("127.0.0.1");
    SerialPortNo = 1;
    const QString lost = GetLangText(2227) + QStringLiteral("\r\n") + GetLangText(9191);
    for (const int kind : {2, 0, 2}) {
        SCOPED_TRACE(kind == 2 ? "LAN" : "serial");
        folder.scripted().Clear();
        comm::MemoryTransport *medium = kind == 2 ? clt.get() : sio.get();
        CurrentLinkKind = qint16(kind);
        ASSERT_EQ(OpenLink(), vbTrue) << "each link tells of its own loss";
        ReplyWaitDone = vbTrue;
        OnlineFlag = vbTrue;
        SetProgramMode(ModeOnline);

        // Lost while a wait runs: the wait ends and its request tells of it.
        bool hungUp = false;
        WaitFor(
            [&] {
                if (!hungUp) {
                    hungUp = true;
                    medium->PeerHangUp();
                    medium->Close();
                }
                return false;
            },
            1000);
        osclock::DoEvents();
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(OnlineFlag, vbTrue);

        // Lost while idle: noticed at once.
        ASSERT_TRUE(medium->Open());
        osclock::DoEvents();
        medium->PeerHangUp();
        medium->Close();
        for (int i = 0; i < 5 && OnlineFlag == vbTrue; ++i)
            osclock::DoEvents();
        EXPECT_EQ(OnlineFlag, vbFalse);
        EXPECT_FALSE(medium->IsOpen());
        EXPECT_EQ(Messages(), QStringList{lost});
        // The next request meets the closed link: the same loss, not told again.
        ReportLinkLost();
        EXPECT_EQ(Messages(), QStringList{lost});
    }
}
