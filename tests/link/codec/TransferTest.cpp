// Request and reply of an MMC and the upload of a table, against an in-memory system on a serial
// and a LAN link, under the manual clock.
#include "link/codec/FieldCodec.h"
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "shell/common/LangText.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"
#include "shell/common/WaitWindow.h"

#include <QProgressBar>
#include <QPushButton>

#include "CodecFixture.h"
#include "SystemPeer.h"

#include <memory>

using namespace linkcodec;

namespace {

class TransferTest : public CodecFixture {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        CommLogOn = vbFalse;
        LangTableDb = dao::Database::Open(folder.Db100() + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        CodecFixture::SetUp();
        clock = std::make_unique<osclock::ScopedManualClock>();
        (*clock)->SetRealIdleWait(20);
        auto [a, b] = comm::MakeMemoryPair();
        sio = std::move(a);
        sioEnd = std::move(b);
        auto [c, d] = comm::MakeMemoryPair();
        clt = std::move(c);
        cltEnd = std::move(d);
        sio->Open();
        sioEnd->Open();
        clt->Open();
        cltEnd->Open();
        for (auto *t : {&tmrSioLink, &tmrModem, &tmrMsgWait, &tmrLockOut, &tmrAlive})
            *t = new osclock::Timer(0, &owner);
        tmrSioLink->SetInterval(olink::SioLinkMs);
        tmrMsgWait->SetInterval(olink::MsgWaitMs);
        olink::AttachLink(sio.get(), clt.get(), {tmrSioLink, tmrModem, tmrMsgWait, tmrLockOut, tmrAlive});
        RegisterTransferServices();
        OldProtocol = vbFalse;
        ProtocolUndecided = vbFalse;
        OnlineFlag = vbTrue;
        osclock::DoEvents(); // the socket's connect event belongs to opening the link, not to a request

        MakeTable(100, {{"port_no", dao::Long}, {"a", dao::Byte}, {"name", dao::Text, 8}});
        AddLayout(1, 100, {2, 1, 8}); // 11 bytes a record
    }
    void TearDown() override
    {
        olink::DetachLink();
        peer.reset();
        clock.reset();
        CodecFixture::TearDown();
        LangTexts.Close();
        LangTableDb.Close();
        ResetGlobals();
    }

    SystemPeer &Peer(bool serial)
    {
        CurrentLinkKind = serial ? 0 : 2;
        peer = std::make_unique<SystemPeer>(serial ? sioEnd.get() : cltEnd.get(), serial);
        return *peer;
    }

    // The records of `count` rows of table 100 and the reply blocks that carry them.
    static QByteArray Records(int count)
    {
        QByteArray data;
        for (int i = 0; i < count; ++i)
            data += Bytes({i >> 8, i & 0xFF, i % 200}) + QByteArray("PORT    ");
        return data;
    }
    static QList<QByteArray> Blocks(quint8 command, const QByteArray &data, bool oldVariant, int perBlock = 72)
    {
        QList<QByteArray> blocks;
        const int n = (data.size() + perBlock - 1) / perBlock;
        for (int i = 0; i < n; ++i) {
            const bool last = i == n - 1;
            const quint16 seq = oldVariant && last ? 0 : quint16(i + 1);
            const quint8 flag = !oldVariant && last ? 239 : 255;
            blocks << ReplyBlock(command, seq, data.mid(i * perBlock, perBlock), flag);
        }
        return blocks;
    }
    void AnswerRequestsWith(SystemPeer &p, const QList<QByteArray> &blocks)
    {
        p.onMessage = [&p, blocks](const olink::LinkMessage &m) {
            if (m.Marker() == 240 && m.StatusFlag() != 1 && m.StatusFlag() != 225)
                p.Reply(blocks);
        };
    }

    TestProgramFolder folder;
    QObject owner;
    std::unique_ptr<osclock::ScopedManualClock> clock;
    std::unique_ptr<comm::MemoryTransport> sio, sioEnd, clt, cltEnd;
    osclock::Timer *tmrSioLink = nullptr, *tmrModem = nullptr, *tmrMsgWait = nullptr, *tmrLockOut = nullptr, *tmrAlive = nullptr;
    std::unique_ptr<SystemPeer> peer;
};

// ---- request and reply

TEST_F(TransferTest, SerialReplyIsAcknowledgedEvery24BlocksAndAtTheEnd)
{
    for (const bool oldVariant : {false, true}) {
        OldProtocol = oldVariant ? vbTrue : vbFalse;
        SystemPeer &p = Peer(true);
        // 50 blocks of 66 bytes (six records each): acknowledgements after 24, 48 and the last
        const QByteArray data = Records(300);
        AnswerRequestsWith(p, Blocks(1, data, oldVariant, 66));
        RequestFromSystem(1, 255, QString());
        EXPECT_EQ(LinkState, 1) << oldVariant;
        EXPECT_EQ(p.Acks(oldVariant ? 1 : 225), 3) << oldVariant;
        const olink::LinkMessage request = p.received.first();
        EXPECT_EQ(request.Sequence(), oldVariant ? 0 : 1);
        EXPECT_EQ(request.StatusFlag(), oldVariant ? 255 : 239);
        EXPECT_EQ(request.Marker(), 240);
        const auto rows = Rows(100);
        ASSERT_EQ(rows.size(), 300);
        EXPECT_EQ(rows[299], (QList<QVariant>{299, 299 % 200, QStringLiteral("PORT")}));
    }
}

TEST_F(TransferTest, LanReplyIsAcknowledgedAt24AndOnceComplete)
{
    SystemPeer &p = Peer(false);
    p.lanPauseAfter = 24;                                      // the system waits for the acknowledgement of block 24
    AnswerRequestsWith(p, Blocks(1, Records(180), false, 66)); // 30 blocks
    RequestFromSystem(1, 255, QString());
    osclock::DoEvents(); // the last acknowledgement reaches the system
    EXPECT_EQ(LinkState, 1);
    EXPECT_EQ(p.Acks(225), 2);
    EXPECT_EQ(Rows(100).size(), 180);
}

TEST_F(TransferTest, LanBlockOutOfSequenceFailsTheRequest)
{
    AddRow(100, {7, 7, QStringLiteral("KEEP")});
    SystemPeer &p = Peer(false);
    QList<QByteArray> blocks = Blocks(1, Records(30), false, 66);
    blocks[2][5] = 9; // sequence 9 instead of 3
    AnswerRequestsWith(p, blocks);
    RequestFromSystem(1, 255, QString());
    EXPECT_EQ(LinkState, 0);
    EXPECT_EQ(Rows(100), (QList<QList<QVariant>>{{7, 7, QStringLiteral("KEEP")}}));
    EXPECT_EQ(folder.scripted().Count(ui::QuestionKind::MsgBox), 1);
}

// Intact serial frames that do not continue the reply (a wrong sequence) are not progress: a system
// that keeps sending them runs into the bad-block limit, even when a good block came before them.
TEST_F(TransferTest, SerialFramesOutOfSequenceRunIntoTheBadBlockLimit)
{
    AddRow(100, {7, 7, QStringLiteral("KEEP")});
    SystemPeer &p = Peer(true);
    const QList<QByteArray> good = Blocks(1, Records(30), false);
    ASSERT_GT(good.size(), 2);
    QByteArray stray = good[1];
    stray[5] = 9; // sequence 9 instead of 2
    QList<QByteArray> reply{good[0]};
    for (int i = 0; i < 12; ++i)
        reply << stray;
    reply << good.mid(1);
    AnswerRequestsWith(p, reply);
    RequestFromSystem(1, 255, QString());
    EXPECT_EQ(LinkState, 0);
    EXPECT_EQ(Rows(100), (QList<QList<QVariant>>{{7, 7, QStringLiteral("KEEP")}}));
}

TEST_F(TransferTest, AReplyWithoutACompleteRecordFailsAndKeepsTheTable)
{
    AddRow(100, {7, 7, QStringLiteral("KEEP")});
    SystemPeer &p = Peer(true);
    AnswerRequestsWith(p, Blocks(1, QByteArray(5, '\1'), false));
    RequestFromSystem(1, 255, QString());
    EXPECT_EQ(LinkState, 0);
    EXPECT_EQ(Rows(100).size(), 1);
    ASSERT_EQ(folder.scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(folder.scripted().MsgBoxTexts().first().contains(QStringLiteral("no complete record")));
}

// A block before the last that gives less than a whole block must end where a record ends, as a
// system that packs whole records to a block does (6 records of 11 bytes, 66 a block): one that
// claims 40 of the 72 bytes it carries would shift every record after it. It fails the reply on
// either link, naming the MMC, and the table keeps what it held.
TEST_F(TransferTest, ABlockThatEndsInsideARecordFailsTheReply)
{
    const auto claims40 = [] {
        QList<QByteArray> b = Blocks(1, Records(30), false);
        b[3][6] = char(40);
        return b;
    };
    struct Case {
        const char *name;
        bool serial;
        QList<QByteArray> blocks;
        int state;
    };
    const Case cases[] = {
        {"LAN, whole records to a block", false, Blocks(1, Records(30), false, 66), 1},
        {"serial, whole records to a block", true, Blocks(1, Records(30), false, 66), 1},
        {"LAN, a block claims 40 of its 72 bytes", false, claims40(), 0},
        {"serial, a block claims 40 of its 72 bytes", true, claims40(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        system.Execute(QStringLiteral("DELETE * FROM 100"));
        AddRow(100, {7, 7, QStringLiteral("KEEP")});
        folder.scripted().Clear();
        AnswerRequestsWith(Peer(c.serial), c.blocks);
        RequestFromSystem(1, 255, QString());
        EXPECT_EQ(LinkState, c.state);
        if (c.state == 1) {
            EXPECT_EQ(Rows(100).size(), 30);
            continue;
        }
        EXPECT_EQ(Rows(100), (QList<QList<QVariant>>{{7, 7, QStringLiteral("KEEP")}}));
        ASSERT_EQ(folder.scripted().MsgBoxTexts().size(), 1);
        const QString text = folder.scripted().MsgBoxTexts().first();
        EXPECT_TRUE(text.contains(QStringLiteral("Block 4 of the reply for MMC 100 gives 40 data bytes"))) << text.toStdString();
    }
}

// An answer that came but cannot be read is not a silence: the message says so, names the MMC and
// that nothing was changed. A system that sends nothing did not answer.
TEST_F(TransferTest, AnAnswerThatCannotBeReadIsNotASilence)
{
    const QList<QByteArray> good = Blocks(1, Records(30), false);
    struct Case {
        const char *name;
        bool serial;
        std::function<void(SystemPeer &p)> answer;
        qint16 text;
    };
    const Case cases[] = {
        {"LAN, 40 bytes of a block, then nothing", false,
         [this, &good](SystemPeer &p) {
             p.onMessage = [this, &good](const olink::LinkMessage &) { cltEnd->Write(good[0].left(40)); };
         },
         olink::TextAnswerUnreadable},
        {"serial, frames that do not continue the reply", true,
         [&good](SystemPeer &p) {
             QByteArray stray = good[1];
             stray[5] = 9;
             QList<QByteArray> reply{good[0]};
             for (int i = 0; i < 12; ++i)
                 reply << stray;
             p.onMessage = [&p, reply](const olink::LinkMessage &m) {
                 if (m.Marker() == 240 && m.StatusFlag() != 225)
                     p.Reply(reply);
             };
         },
         olink::TextAnswerUnreadable},
        {"LAN, nothing", false, [](SystemPeer &) {}, 2309},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        folder.scripted().Clear();
        c.answer(Peer(c.serial));
        RequestFromSystem(1, 255, QString());
        EXPECT_EQ(LinkState, 0);
        ASSERT_EQ(folder.scripted().MsgBoxTexts().size(), 1);
        const QString left = c.text == 2309 ? QString() : QStringLiteral("\r\n") + GetLangText(2550);
        EXPECT_EQ(folder.scripted().MsgBoxTexts().first(),
                  GetLangText(c.text).replace(QStringLiteral("%1"), QStringLiteral("100")) + left);
    }
}

TEST_F(TransferTest, StatusAnswers)
{
    struct Case {
        bool oldVariant;
        quint8 flag;
        int state;
        int requests;
    } cases[] = {{false, 226, 2, 1}, {true, 2, 2, 1}, {false, 224, 4, 1}, {true, 0, 4, 1}, {false, 227, 0, 10}, {true, 3, 0, 10}};
    for (const Case &c : cases) {
        OldProtocol = c.oldVariant ? vbTrue : vbFalse;
        SystemPeer &p = Peer(true);
        int requests = 0;
        p.onMessage = [&](const olink::LinkMessage &m) {
            ++requests;
            p.Reply({ReplyBlock(1, c.oldVariant ? 0 : 1, QByteArray(), c.flag)});
        };
        folder.scripted().Clear();
        RequestFromSystem(1, 255, QString());
        EXPECT_EQ(LinkState, c.state) << int(c.flag);
        EXPECT_EQ(requests, c.requests) << int(c.flag);
        EXPECT_EQ(folder.scripted().Count(ui::QuestionKind::MsgBox), c.state == 0 ? 1 : 0) << int(c.flag);
    }
}

TEST_F(TransferTest, ASilentSystemTimesOutOnTheClock)
{
    Peer(false);
    const qint64 start = osclock::TickCount();
    RequestFromSystem(1, 255, QString());
    EXPECT_EQ(LinkState, 0);
    EXPECT_GE(osclock::TickCount() - start, olink::MsgWaitMs);
    EXPECT_EQ(folder.scripted().Count(ui::QuestionKind::MsgBox), 1);
}

// ---- a hostile or failing system

// Replies that cannot be taken as data fail the request, with a message, and leave the table as it
// was; a complete reply without records empties it.
TEST_F(TransferTest, RepliesThatAreNotDataChangeNothing)
{
    struct Case {
        const char *name;
        bool serial;
        std::function<QList<QByteArray>()> blocks;
        int state;
        int rowsAfter; // the table held one row before
    };
    const auto oversized = [] {
        QList<QByteArray> b = Blocks(1, Records(12), false, 66);
        b[0][6] = char(200); // DataCount 200 where a block carries 72
        return b;
    };
    const auto garbage = [] {
        QByteArray noise(80, '\0');
        for (int i = 0; i < 80; ++i)
            noise[i] = char((i * 37 + 11) & 0xFF);
        noise[3] = char(0x5A); // no reply marker: taken as an answer
        noise[7] = char(0xEF); // a last-block flag, which is no answer
        return QList<QByteArray>{noise};
    };
    const Case cases[] = {
        {"LAN count beyond the block", false, oversized, 0, 1},
        {"serial count beyond the block", true, oversized, 0, 1},
        {"LAN random bytes ending in 0xEF", false, garbage, 0, 1},
        {"LAN complete reply without records", false, [] { return QList<QByteArray>{ReplyBlock(1, 1, {}, 239)}; }, 1, 0},
        {"serial complete reply without records", true, [] { return QList<QByteArray>{ReplyBlock(1, 1, {}, 239)}; }, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        system.Execute(QStringLiteral("DELETE * FROM 100"));
        AddRow(100, {7, 7, QStringLiteral("KEEP")});
        folder.scripted().Clear();
        SystemPeer &p = Peer(c.serial);
        AnswerRequestsWith(p, c.blocks());
        RequestFromSystem(1, 255, QString());
        EXPECT_EQ(LinkState, c.state);
        EXPECT_EQ(Rows(100).size(), c.rowsAfter);
        EXPECT_EQ(folder.scripted().Count(ui::QuestionKind::MsgBox), c.state == 0 ? 1 : 0);
    }
}

// The system answers with the data of another message (a late reply to an earlier request): the
// request fails, the message names what came, the table stays and the bar does not move for it.
TEST_F(TransferTest, AReplyOfAnotherMessageIsNamedAndMovesNoBar)
{
    AddRow(100, {7, 7, QStringLiteral("KEEP")});
    SystemPeer &p = Peer(false);
    p.lanPauseAfter = 24; // the first 24 blocks arrive before the rest
    AnswerRequestsWith(p, Blocks(2, Records(180), false, 66));
    ShowWaitMessage(QStringLiteral("MMC 100"), QString());
    QProgressBar *bar = DispMsgForm()->prgLoad;
    int highest = 0;
    QObject::connect(bar, &QProgressBar::valueChanged, &owner, [&](int v) { highest = qMax(highest, v); });
    RequestFromSystem(1, 255, QString());
    HideWaitMessage();
    EXPECT_EQ(LinkState, 0);
    EXPECT_EQ(highest, 0) << "blocks of message 2 moved the bar of message 1";
    EXPECT_EQ(Rows(100), (QList<QList<QVariant>>{{7, 7, QStringLiteral("KEEP")}}));
    ASSERT_EQ(folder.scripted().MsgBoxTexts().size(), 1);
    const QString text = folder.scripted().MsgBoxTexts().first();
    EXPECT_TRUE(text.contains(QStringLiteral("of MMC 2 instead of MMC 100"))) << text.toStdString();
}

// The answer to an upload message sent again (its first answer came late) arrives while the next
// request waits: it is not taken for the request's answer, and the reply that follows is stored.
TEST_F(TransferTest, ALateUploadAnswerIsNotTheAnswerToARequest)
{
    AddRow(100, {7, 7, QStringLiteral("KEEP")});
    SystemPeer &p = Peer(false);
    p.onMessage = [&p](const olink::LinkMessage &m) {
        if (m.Marker() != 240 || m.StatusFlag() == 225)
            return;
        QList<QByteArray> reply{ReplyBlock(1, 1, {}, 225, olink::MarkerRunLast)};
        reply += Blocks(1, Records(3), false);
        p.Reply(reply);
    };
    RequestFromSystem(1, 255, QString());
    EXPECT_EQ(LinkState, 1);
    EXPECT_EQ(Rows(100).size(), 3) << "the stale answer was taken for the reply";
}

// A system that keeps sending, slowly or out of order, cannot hold the program: the request ends at
// its deadline, or at once when the user presses Cancel in the wait window.
TEST_F(TransferTest, ASystemThatKeepsSendingIsEndedByTheDeadlineOrCancel)
{
    struct Case {
        const char *name;
        bool serial;
        bool cancel;
        qint64 deadline;
    };
    // The serial drip comes just inside the byte time-out, the LAN one inside the reply wait; Cancel
    // is pressed at the third drop.
    const Case cases[] = {
        {"LAN block every 5 s", false, false, olink::LanRequestDeadlineMs},
        {"serial stray byte every 4 s", true, false, olink::SerialRequestDeadlineMs},
        {"LAN, Cancel at 15 s", false, true, 15000},
        {"serial, Cancel at 12 s", true, true, 12000},
    };
    (*clock)->SetRealIdleWait(1); // the memory link answers at once; the drips are many
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        system.Execute(QStringLiteral("DELETE * FROM 100"));
        AddRow(100, {7, 7, QStringLiteral("KEEP")});
        folder.scripted().Clear();
        SystemPeer &p = Peer(c.serial);
        p.pauseForAcks = false;
        // The drip: a LAN block of the reply that never ends, or a serial byte that is no ENQ; it
        // gives up by itself long after any deadline, so a program without one still returns.
        osclock::Timer drip(c.serial ? 4000 : 5000, &owner);
        int drops = 0;
        quint16 seq = 1;
        QObject::connect(&drip, &osclock::Timer::Tick, &owner, [&] {
            if (++drops > 400) { // 1600 s or more: past any deadline
                drip.SetEnabled(false);
                return;
            }
            if (c.serial)
                sioEnd->Write(QByteArray(1, '\x00'));
            else
                cltEnd->Write(ReplyBlock(1, seq++, Records(6), 255));
            if (c.cancel && drops == 3 && IsDispMsgLoaded())
                DispMsgForm()->cmdCancel->click();
        });
        p.onMessage = [&](const olink::LinkMessage &) { drip.SetEnabled(true); };
        ShowWaitMessage(QStringLiteral("MMC 100"), QString());
        const qint64 start = osclock::TickCount();
        RequestFromSystem(1, 255, QString());
        const qint64 took = osclock::TickCount() - start;
        drip.SetEnabled(false);
        HideWaitMessage();
        EXPECT_EQ(LinkState, 0);
        EXPECT_LE(took, c.deadline + 1000);
        EXPECT_EQ(Rows(100).size(), 1);
        EXPECT_EQ(folder.scripted().Count(ui::QuestionKind::MsgBox), c.cancel ? 0 : 1) << "Cancel needs no message";
    }
}

// Endless garbage on the serial line before the request is even taken (no ACK to the ENQ): the
// request fails at Cancel, without a message, or at its deadline with one; never as a success.
TEST_F(TransferTest, GarbageBeforeTheRequestIsTakenEndsAtCancelOrDeadline)
{
    (*clock)->SetRealIdleWait(1);
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "deadline");
        folder.scripted().Clear();
        peer.reset();
        CurrentLinkKind = 0;
        osclock::Timer drip(4000, &owner);
        int drops = 0;
        QObject::connect(&drip, &osclock::Timer::Tick, &owner, [&] {
            if (++drops > 400) {
                drip.SetEnabled(false);
                return;
            }
            sioEnd->Read();
            sioEnd->Write(QByteArray("\x55\xAA", 2));
            if (cancel && drops == 3 && IsDispMsgLoaded())
                DispMsgForm()->cmdCancel->click();
        });
        drip.SetEnabled(true);
        ShowWaitMessage(QStringLiteral("Connect"), QString());
        RequestFromSystem(olink::CmdConnect, 1, QString());
        drip.SetEnabled(false);
        HideWaitMessage();
        EXPECT_EQ(LinkState, 0);
        EXPECT_LT(drops, cancel ? 5 : 400);
        EXPECT_EQ(folder.scripted().Count(ui::QuestionKind::MsgBox), cancel ? 0 : 1);
    }
}

TEST_F(TransferTest, Command237CarriesSixCharacters)
{
    OldProtocol = vbFalse;
    const olink::LinkMessage m = olink::LinkMessage::FromBytes(BuildRequestMessage(237, 255, QStringLiteral("123456")));
    EXPECT_EQ(m.DataCount(), 6);
    EXPECT_EQ(m.Bytes().mid(8, 6), QByteArray("123456"));
    EXPECT_EQ(quint8(m.Bytes().at(14)), 0xFF);
    const olink::LinkMessage other = olink::LinkMessage::FromBytes(BuildRequestMessage(5, 3, QString()));
    EXPECT_EQ(other.SubCode(), 3);
    EXPECT_EQ(other.DataCount(), 0);
    EXPECT_EQ(other.Bytes().mid(8), QByteArray(72, char(0xFF)));
}

// ---- upload

TEST(UploadCutTest, PiecesAndNumbering)
{
    struct Case {
        int length, recordSize;
        QList<int> counts, subs;
    } cases[] = {
        {72, 72, {72}, {255}},
        {72, 9, {72}, {255}},
        {200, 10, {70, 70, 60}, {255, 255, 255}},
        {300, 100, {72, 28, 72, 28, 72, 28}, {1, 0, 1, 0, 1, 0}},
        {150, 150, {72, 72, 6}, {2, 1, 0}},
        {146, 73, {72, 1, 72, 1}, {1, 0, 1, 0}},
        {144, 144, {72, 72}, {2, 0}},
    };
    for (const Case &c : cases) {
        for (const qint16 oldProtocol : {vbTrue, vbFalse}) {
            const QList<UploadPiece> pieces = CutUploadBuffer(c.length, c.recordSize, oldProtocol);
            QList<int> counts, subs;
            qint32 offset = 0;
            for (const UploadPiece &p : pieces) {
                counts << p.dataCount;
                subs << p.subCode;
                EXPECT_EQ(p.offset, offset);
                offset += p.dataCount;
            }
            EXPECT_EQ(counts, c.counts) << c.length << "/" << c.recordSize;
            EXPECT_EQ(subs, c.subs) << c.length << "/" << c.recordSize;
            for (int i = 0; i < pieces.size(); ++i) {
                const bool last = i == pieces.size() - 1;
                const bool only = pieces.size() == 1;
                if (oldProtocol == vbTrue) {
                    EXPECT_EQ(pieces[i].sequence, last ? 0 : i + 1);
                    EXPECT_EQ(pieces[i].statusFlag, 255);
                } else {
                    EXPECT_EQ(pieces[i].sequence, only ? 1 : i + 1);
                    EXPECT_EQ(pieces[i].statusFlag, last ? 239 : 255);
                }
            }
        }
    }
}

TEST_F(TransferTest, SerialUploadOfRecordsOver72BytesInPieces)
{
    MakeTable(600, {{"t", dao::Text, 100}});
    AddLayout(60, 600, {100});
    for (const char *text : {"first", "second", "third"})
        AddRow(600, {QString::fromLatin1(text)});
    for (const bool oldVariant : {false, true}) {
        OldProtocol = oldVariant ? vbTrue : vbFalse;
        SystemPeer &p = Peer(true);
        p.onMessage = [&p, oldVariant](const olink::LinkMessage &m) {
            p.Reply({ReplyBlock(m.CommandCode(), 0, QByteArray(), oldVariant ? 1 : 225, 241, m.SubCode())});
        };
        UploadTable(60, 241);
        EXPECT_EQ(LinkState, 1);
        QList<int> subs, counts;
        QByteArray data;
        for (const olink::LinkMessage &m : p.received) {
            EXPECT_EQ(m.Marker(), 241);
            EXPECT_EQ(m.CommandCode(), 60);
            subs << m.SubCode();
            counts << m.DataCount();
            data += m.Data();
        }
        EXPECT_EQ(subs, (QList<int>{1, 0, 1, 0, 1, 0}));
        EXPECT_EQ(counts, (QList<int>{72, 28, 72, 28, 72, 28}));
        EXPECT_EQ(data.mid(100, 6), QByteArray("second"));
        EXPECT_EQ(p.received.last().Sequence(), oldVariant ? 0 : 6);
        EXPECT_EQ(p.received.last().StatusFlag(), oldVariant ? 255 : 239);
    }
}

TEST_F(TransferTest, LanUploadCarriesTheMarkerOfTheRun)
{
    for (int i = 0; i < 20; ++i)
        AddRow(100, {i, 1, QStringLiteral("N")});
    for (const quint8 marker : {241, 242, 243, 244}) {
        SystemPeer &p = Peer(false);
        p.onMessage = [&p](const olink::LinkMessage &m) {
            p.Reply({ReplyBlock(m.CommandCode(), 1, QByteArray(), 225, m.Marker(), m.SubCode())});
        };
        UploadTable(1, marker);
        EXPECT_EQ(LinkState, 1);
        ASSERT_EQ(p.received.size(), 4); // 220 bytes: 66, 66, 66, 22
        for (const olink::LinkMessage &m : p.received) {
            EXPECT_EQ(m.Marker(), marker);
            EXPECT_EQ(m.SubCode(), 255);
        }
        EXPECT_EQ(p.received[0].DataCount(), 66);
        EXPECT_EQ(p.received[3].DataCount(), 22);
    }
}

TEST_F(TransferTest, AnUploadAnswerWithAnErrorStatusIsAFailure)
{
    AddRow(100, {1, 1, QStringLiteral("N")});
    for (const bool serial : {true, false}) {
        SystemPeer &p = Peer(serial);
        p.onMessage = [&p](const olink::LinkMessage &m) {
            p.Reply({ReplyBlock(m.CommandCode(), 1, QByteArray(), 226, m.Marker(), m.SubCode())});
        };
        folder.scripted().Clear();
        UploadTable(1, 241);
        EXPECT_EQ(LinkState, 0) << serial;
        EXPECT_EQ(folder.scripted().Count(ui::QuestionKind::MsgBox), 1) << serial;
    }
}

// A failed upload says whether the system refused the data, never answered, or the user cancelled
// the wait (which ends the wait at once, without the remaining tries).
TEST_F(TransferTest, AFailedUploadSaysWhyAndCanBeCancelledWhileItWaits)
{
    AddRow(100, {1, 1, QStringLiteral("N")});
    enum class System { Refuses, Silent, SilentUntilCancel };
    const struct {
        System system;
        qint16 text;
        int maxMessages;
    } cases[] = {
        {System::Refuses, 2300, 1},
        {System::Silent, 2490, 10},
        {System::SilentUntilCancel, 2491, 1},
    };
    for (const bool serial : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(int(c.system)) + (serial ? " serial" : " lan"));
            SystemPeer &p = Peer(serial);
            p.onMessage = [&p, &c](const olink::LinkMessage &m) {
                if (c.system == System::Refuses)
                    p.Reply({ReplyBlock(m.CommandCode(), 1, QByteArray(), 226, m.Marker(), m.SubCode())});
                else if (c.system == System::SilentUntilCancel)
                    CancelRequested = vbTrue; // the user presses Cancel in the wait window
            };
            folder.scripted().Clear();
            const qint64 start = osclock::TickCount();
            UploadTable(1, 241);
            EXPECT_EQ(LinkState, 0);
            ASSERT_EQ(folder.scripted().MsgBoxTexts().size(), 1);
            const QStringList lines = folder.scripted().MsgBoxTexts().first().split(QStringLiteral("\r\n"));
            EXPECT_EQ(lines.first(), GetLangText(c.text));
            EXPECT_EQ(lines.last(), GetLangText(2492));
            EXPECT_LE(p.received.size(), c.maxMessages);
            if (c.system == System::SilentUntilCancel) {
                EXPECT_LT(osclock::TickCount() - start, 2 * olink::MsgWaitMs);
            }
            CancelRequested = vbFalse;
        }
    }
}

TEST_F(TransferTest, AValueThatCannotBeSentStopsTheUploadBeforeItStarts)
{
    AddRow(100, {1, 1, QStringLiteral("N")});
    AddRow(100, {40000, 1, QStringLiteral("N")});
    SystemPeer &p = Peer(false);
    LinkState = 1;
    UploadTable(1, 241);
    EXPECT_EQ(LinkState, 0);
    EXPECT_TRUE(p.received.isEmpty());
    ASSERT_EQ(folder.scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(folder.scripted().MsgBoxTexts().first().contains(QStringLiteral("MMC 100, record 2, field 1")));
}

TEST_F(TransferTest, NothingToSend)
{
    SystemPeer &p = Peer(false);
    LinkState = 2;
    UploadTable(1, 241); // no rows
    UploadTable(0, 241);
    UploadTable(255, 241);
    EXPECT_EQ(LinkState, 2);
    EXPECT_TRUE(p.received.isEmpty());
}

TEST_F(TransferTest, SerialUploadToModel17WaitsOnlyAtMultiplesOf24)
{
    MakeTable(650, Fields(1, dao::Byte));
    AddLayout(61, 650, {1}, 72); // one 72-byte record a message
    for (int i = 0; i < 30; ++i)
        AddRow(650, {i});
    SystemModel = 17;
    OldProtocol = vbTrue;
    SystemPeer &p = Peer(true);
    int answered = 0;
    p.onMessage = [&](const olink::LinkMessage &m) {
        if (m.Sequence() == 0 || m.Sequence() % 24 == 0) {
            ++answered;
            p.Reply({ReplyBlock(m.CommandCode(), 0, QByteArray(), 1, 241, m.SubCode())});
        }
    };
    UploadTable(61, 241);
    EXPECT_EQ(LinkState, 1);
    EXPECT_EQ(p.received.size(), 30);
    EXPECT_EQ(answered, 2); // Sequence 24 and the last (0)
}

} // namespace
