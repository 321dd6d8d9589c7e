// The simulated telephone system, driven by a raw client: what it answers, how it paces a reply,
// what it stores from an upload, and every fault it can be asked for.
#include "SimTestKit.h"

#include "platform/dao/Dao.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

using namespace simtest;
using sim::Fault;

namespace {

// Plain char is signed on many platforms, where a marker of 240 would compare as -16 without the
// cast.
quint8 B(const QByteArray &m, int i)
{
    return quint8(m.at(i));
}
quint16 Seq(const QByteArray &m)
{
    return quint16(B(m, 4) << 8 | B(m, 5));
}

// The order of the members matters: files is built first, since the config needs its paths, and
// destroyed last, so the temporary directory outlives the simulator that uses it.
struct Pbx {
    explicit Pbx(int rows, bool oldProtocol = false, int model = 12) : files(rows)
    {
        sim::SimConfig cfg = files.Config();
        cfg.oldProtocol = oldProtocol;
        cfg.identity.model = model;
        cfg.identity.country = 1;
        cfg.identity.version = 304;
        cfg.passcode = QStringLiteral("4711");
        sim = std::make_unique<sim::PbxSimulator>(cfg);
        QString error;
        EXPECT_TRUE(sim->Start(&error)) << error.toStdString();
        // Port 0 lets the operating system pick a free port, which the tests then read back
        // through TcpPort().
        EXPECT_TRUE(sim->ListenTcp(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
    }
    SimFiles files;
    std::unique_ptr<sim::PbxSimulator> sim;
};

// A request is a single message, so it is marked as the last of its run: Sequence 0 in the old
// variant, status 239 in the new one. Status 255 is what the old variant carries on every data
// message, last or not.
QByteArray Request(quint8 code, bool old)
{
    return Msg(code, 255, 240, old ? 0 : 1, old ? 255 : 239);
}
// Differs from Request() only in the status byte: 1 in the old variant, 225 in the new.
QByteArray Ack(quint8 code, bool old)
{
    return Msg(code, 255, 240, old ? 0 : 1, old ? 1 : 225);
}

// The records of table 100 as the reply should carry them: word, byte, 7-byte text.
QByteArray Records(int rows)
{
    // Row 3 becomes 01 2C for the word 300, then 03, then "N3" padded with five spaces. The word
    // goes high byte first. This must follow the rows SimFiles writes, or every comparison of
    // reply data fails.
    QByteArray d;
    for (int r = 0; r < rows; ++r) {
        d.append(char((r * 100) >> 8));
        d.append(char((r * 100) & 0xFF));
        d.append(char(r % 256));
        d.append(QStringLiteral("N%1").arg(r).leftJustified(7, QLatin1Char(' ')).toLatin1());
    }
    return d;
}

} // namespace

// ---- connect, keep-alive, disconnect ------------------------------------------------------------

TEST(SimulatorConnect, ReplyCarriesIdentityInEachVariant)
{
    struct Case {
        bool old;
        int model;
        quint16 seq;
        quint8 status;
        int count;
        quint8 first; // first data byte (new variant), or 0
    } cases[] = {
        {false, 30, 1, 225, 11, 0xA0}, // model 30 goes as code 0xA0
        {false, 12, 1, 225, 11, 0x33}, // models 9-12 as 0x30-0x33, 13-16 as 0x40-0x43
        {false, 9, 1, 225, 11, 0x30},  {false, 13, 1, 225, 11, 0x40}, {false, 16, 1, 225, 11, 0x43}, {false, 1, 1, 225, 11, 0x10},
        {false, 19, 1, 225, 11, 0x70}, {true, 18, 0, 0x31, 0, 0}, // old variant: system type 3 in the high bits of the status
        {true, 17, 0, 0x41, 0, 0},
    };
    // Each case needs its own system, because model and variant are handed over in the config when
    // the simulator is constructed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        Pbx pbx(0, c.old, c.model);
        TcpClient client(pbx.sim->TcpPort());
        client.Send(Msg(254, 1, 240, 1, 239)); // the first connect always goes in the new variant
        const QList<QByteArray> got = client.Take(1);
        ASSERT_EQ(got.size(), 1);
        const QByteArray &r = got.first();
        EXPECT_EQ(B(r, 1), 254);
        EXPECT_EQ(B(r, 2), 1);
        EXPECT_EQ(B(r, 3), 240);
        EXPECT_EQ(Seq(r), c.seq);
        EXPECT_EQ(B(r, 6), c.count);
        EXPECT_EQ(B(r, 7), c.status);
        // The new variant carries 11 data bytes: one for the model, three for version and country,
        // four for the passcode and three for the idle limit and data version. With the 8-byte
        // header that makes 19, so the remaining 61 bytes of the message must be filler. The old
        // variant carries no data, and the header checks above are enough.
        if (!c.old) {
            // model, version 3.04, country 1, passcode, idle limit 5, data version 3.04
            const QByteArray expected =
                QByteArray(1, char(c.first)) + QByteArray("\x03\x04\x01", 3) + QByteArray("4711") + QByteArray("\x05\x03\x04", 3);
            EXPECT_EQ(r.mid(8, 11), expected);
            EXPECT_EQ(r.mid(19), QByteArray(61, char(0xFF)));
        }
    }
}

TEST(SimulatorConnect, KeepAliveIsAnsweredAndLogOffDropsTheLink)
{
    Pbx pbx(0);
    TcpClient client(pbx.sim->TcpPort());
    client.Send(Msg(255, 255, 240, 1, 239));
    const QList<QByteArray> got = client.Take(1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(B(got[0], 1), 255);
    EXPECT_EQ(B(got[0], 7), 225);

    client.Send(Msg(254, 0, 240, 1, 239));
    // Waiting for the link to drop first gives the empty-buffer check its meaning: an answer sent
    // before the close would have been collected by then.
    EXPECT_TRUE(Until([&] { return !client.Connected(); }));
    EXPECT_EQ(client.Buffer().size(), 0); // a log-off is not answered
    // The two are the keep-alive and the log-off; the log-off is recorded even though it gets no
    // answer.
    ASSERT_EQ(pbx.sim->Received().size(), 2);
}

TEST(SimulatorConnect, SystemHangUpSendsDisconnectAndCloses)
{
    Pbx pbx(0, true);
    TcpClient client(pbx.sim->TcpPort());
    // The client can see itself connected before the simulator has accepted the connection, so the
    // hang-up waits until the simulator knows of its link.
    Until([&] { return pbx.sim->TcpConnected(); });
    pbx.sim->HangUp();
    // Messages already collected stay in the client's buffer after the socket closes, so taking
    // the disconnect message does not race with the close.
    const QList<QByteArray> got = client.Take(1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(B(got[0], 1), 254);
    EXPECT_EQ(B(got[0], 2), 0);
    EXPECT_EQ(Seq(got[0]), 0);
    EXPECT_TRUE(Until([&] { return !client.Connected(); }));
}

// ---- request and reply ---------------------------------------------------------------------------

TEST(SimulatorRequest, ReplyWaitsForTheAckAfter24BlocksInBothVariants)
{
    for (bool old : {false, true}) {
        SCOPED_TRACE(old);
        Pbx pbx(200, old); // 2000 bytes: 27 blocks of 72 and one of 56
        TcpClient client(pbx.sim->TcpPort());
        client.Send(Request(1, old));
        QList<QByteArray> blocks = client.Take(24);
        ASSERT_EQ(blocks.size(), 24);
        // Gives a 25th block time to show up, since an empty buffer straight after the 24th would
        // prove nothing.
        Settle(100);
        EXPECT_EQ(client.Buffer().size(), 0) << "no block before the acknowledgement";
        client.Send(Ack(1, old));
        blocks += client.Take(4);
        ASSERT_EQ(blocks.size(), 28);

        QByteArray data;
        for (int i = 0; i < 28; ++i) {
            const QByteArray &b = blocks[i];
            const bool last = i == 27;
            EXPECT_EQ(B(b, 1), 1);
            EXPECT_EQ(B(b, 3), 240);
            // The variants mark the end differently. The old one sets Sequence 0 on block 28 and
            // leaves its status at 255; the new one keeps counting to 28 and sets status 239.
            // Every earlier block has its running number and status 255 in both.
            EXPECT_EQ(Seq(b), old && last ? 0 : i + 1);
            EXPECT_EQ(B(b, 7), !old && last ? 239 : 255);
            EXPECT_EQ(B(b, 6), last ? 56 : 72);
            // Only the counted bytes are joined, which drops the 16 filler bytes behind the last
            // block's 56.
            data.append(b.mid(8, B(b, 6)));
        }
        EXPECT_EQ(data, Records(200));
    }
}

TEST(SimulatorRequest, UnknownCodeAndCodeZeroAreNoSuchMmc)
{
    Pbx pbx(1);
    // Opened as a second connection to the simulator's own copy, so the deletion does not touch
    // the template or other tests.
    dao::Database info = dao::Database::Open(pbx.files.sheetInfo);
    info.Execute(QStringLiteral("DELETE * FROM db_info WHERE msg_id = 2")); // code 2 carries nothing here
    info.Close();
    TcpClient client(pbx.sim->TcpPort());
    for (quint8 code : {quint8(0), quint8(2)}) {
        SCOPED_TRACE(code);
        client.Send(Request(code, false));
        const QList<QByteArray> got = client.Take(1);
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(B(got[0], 1), code);
        EXPECT_EQ(B(got[0], 3), 0) << "a status-only answer does not carry the reply marker";
        EXPECT_EQ(B(got[0], 6), 0);
        EXPECT_EQ(B(got[0], 7), 224);
    }
}

// ---- upload -------------------------------------------------------------------------------------

TEST(SimulatorUpload, MessagesAreAnsweredAndTheTableIsStored)
{
    for (bool old : {false, true}) {
        SCOPED_TRACE(old);
        Pbx pbx(3, old);
        TcpClient client(pbx.sim->TcpPort());
        // 9 records of 10 bytes: messages of 70 and 20 bytes, marker 242 (first table of a run)
        QByteArray records;
        // Record 4 is 00 04 for the word, 204 for the byte and "REC4" with three spaces, which is
        // what the check of the fifth row below expects.
        for (int r = 0; r < 9; ++r)
            records.append(QByteArray("\x00", 1) + char(r) + char(200 + r) + QByteArray("REC") + char('0' + r) +
                           QByteArray("   "));
        // Seven whole records make 70 bytes, the most that fit in the 72 data bytes. Status 255
        // with a nonzero Sequence says that more follows, in both variants.
        client.Send(Msg(1, 255, 242, 1, 255, records.left(70)));
        QList<QByteArray> got = client.Take(1);
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(B(got[0], 1), 1);
        EXPECT_EQ(B(got[0], 3), 242);
        EXPECT_EQ(B(got[0], 7), old ? 1 : 225);
        EXPECT_EQ(Seq(got[0]), old ? 0 : 1);
        // Ends the upload in the way of each variant: Sequence 0 with status 255, or Sequence 2
        // with status 239.
        client.Send(Msg(1, 255, 242, old ? 0 : 2, old ? 255 : 239, records.mid(70)));
        got = client.Take(1);
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(B(got[0], 7), old ? 1 : 225);

        // Two messages make one stored upload, with their data joined in order.
        ASSERT_EQ(pbx.sim->Stored().size(), 1);
        EXPECT_EQ(pbx.sim->Stored()[0].marker, 242);
        EXPECT_EQ(pbx.sim->Stored()[0].data, records);
        dao::Recordset rs = pbx.sim->SystemDb().OpenRecordset(QStringLiteral("SELECT * FROM 100"));
        // The table started with three rows, so nine shows that the upload replaced them rather
        // than adding to them.
        ASSERT_EQ(rs.RecordCount(), 9);
        // Moves from the first record to the fifth. The text comes back without the padding it had
        // on the link.
        rs.Move(4);
        EXPECT_EQ(rs.Value(0).toInt(), 4);
        EXPECT_EQ(rs.Value(1).toInt(), 204);
        EXPECT_EQ(rs.Value(2).toString(), QStringLiteral("REC4"));
    }
}

TEST(SimulatorUpload, RepeatedMessageIsAnsweredButStoredOnce)
{
    Pbx pbx(0);
    TcpClient client(pbx.sim->TcpPort());
    const QByteArray rec = QByteArray("\x00\x07\x01", 3) + QByteArray("ONE    ");
    const QByteArray first = Msg(1, 255, 241, 1, 255, rec);
    client.Send(first);
    client.Take(1);
    client.Send(first); // no answer reached the program: it sends the same message again
    ASSERT_EQ(client.Take(1).size(), 1);
    // Carries the same data as before but the next Sequence, so it counts as new: a repeat is
    // known by its number, not by its content.
    client.Send(Msg(1, 255, 241, 2, 239, rec));
    ASSERT_EQ(client.Take(1).size(), 1);
    ASSERT_EQ(pbx.sim->Stored().size(), 1);
    // Three messages were sent, and two copies of the record are expected; a third would mean the
    // repeat was stored.
    EXPECT_EQ(pbx.sim->Stored()[0].data, rec + rec);
}

// What the link cannot tell apart (Null from 255 or 32767, a text from the same text padded) stays as
// the system holds it when an upload carries it unchanged, whatever order the records of a port come
// in; what changed is stored; the records of a port not sent stay.
TEST(SimulatorUpload, ValuesTheUploadCarriesUnchangedStayAsHeld)
{
    Pbx pbx(0);
    // This is the simulator's own open database, so the table rebuilt here is the one the upload
    // is compared with.
    dao::Database &db = pbx.sim->SystemDb();
    db.DropTable(QStringLiteral("100"));
    db.CreateTable(QStringLiteral("100"),
                   {dao::FieldDef(QStringLiteral("port_no"), dao::Integer), dao::FieldDef(QStringLiteral("b"), dao::Byte),
                    dao::FieldDef(QStringLiteral("name"), dao::Text, 7)});
    // Writes each row as text, with Null bare and values in brackets, so that Null, an empty text
    // and padded spaces can be told apart. Sorting makes the result independent of the order in
    // which rows are stored.
    const auto rows = [&] {
        QStringList out;
        for (dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 100 ORDER BY port_no, b, name")); !rs.EOF();
             rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < 3; ++i)
                values << (dao::IsNull(rs.Value(i)) ? QStringLiteral("Null")
                                                    : QStringLiteral("[%1]").arg(rs.Value(i).toString()));
            out << values.join(QLatin1Char(','));
        }
        return out;
    };
    dao::Recordset t = db.OpenRecordset(QStringLiteral("SELECT * FROM 100"));
    for (const QVariantList &row : {QVariantList{1, Null, Null}, QVariantList{1, 255, QStringLiteral(" x ")},
                                    QVariantList{2, 3, QStringLiteral("keep")}, QVariantList{1, 5, QStringLiteral("abc")}}) {
        t.AddNew();
        // Columns given as Null are not set at all, and the new record leaves them Null.
        for (int i = 0; i < 3; ++i)
            if (row[i].isValid())
                t.SetValue(i, row[i]);
        t.Update();
    }
    t.Close();

    TcpClient client(pbx.sim->TcpPort());
    // The three records belong to port 1 and come in another order than the held ones. The first
    // matches the held 255 and " x ", the second matches the row of two Nulls, sent as 255 and
    // blanks, and both stay as they were. The third brings 6 where 5 was held, so that value is
    // stored. Port 2 is not sent and keeps its row.
    QByteArray data;
    data.append(QByteArray("\x00\x01\xFF", 3) + QByteArray("x      "));
    data.append(QByteArray("\x00\x01\xFF", 3) + QByteArray("       "));
    // The bytes and the text are separate literals: written as one, \x06 followed by abc would be
    // read as a single longer hex escape. The explicit length keeps the leading zero byte from
    // ending the string.
    data.append(QByteArray("\x00\x01\x06", 3) + QByteArray("abc    "));
    client.Send(Msg(1, 255, 241, 1, 239, data));
    ASSERT_EQ(client.Take(1).size(), 1);
    ASSERT_EQ(pbx.sim->Stored().size(), 1);
    EXPECT_EQ(rows(), (QStringList{"[1],Null,Null", "[1],[6],[abc]", "[1],[255],[ x ]", "[2],[3],[keep]"}));
}

// An upload packed by another layout than the system's (10-byte records here) is refused with status
// 2 / 226 at its last message, and the table stays as the system held it: nothing is stored.
TEST(SimulatorUpload, AnUploadThatIsNotWholeRecordsIsRefusedAndStoresNothing)
{
    struct Case {
        const char *what;
        int bytes;
    } cases[] = {{"shorter than one record", 8}, {"a piece of a record left over", 18}};
    // With 10-byte records, 8 bytes hold no whole record, and 18 hold one with 8 bytes left over.
    // The second case shows that even the whole record in front is not stored.
    for (const Case &c : cases) {
        for (bool old : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (old ? " (old variant)" : " (new variant)"));
            Pbx pbx(3, old);
            TcpClient client(pbx.sim->TcpPort());
            // Reads the table back over the link with an ordinary request. Three records are 30
            // bytes, so one block holds the whole reply.
            const auto held = [&] {
                client.Send(Request(1, old));
                const QList<QByteArray> reply = client.Take(1);
                return reply.isEmpty() ? QByteArray() : reply[0].mid(8, B(reply[0], 6));
            };
            // Checked before the upload as well, so the same check at the end compares against a
            // state known to be right.
            ASSERT_EQ(held(), Records(3));

            client.Send(Msg(1, 255, 241, old ? 0 : 1, old ? 255 : 239, QByteArray(c.bytes, 'x')));
            const QList<QByteArray> got = client.Take(1);
            ASSERT_EQ(got.size(), 1);
            EXPECT_EQ(B(got[0], 3), 241);
            EXPECT_EQ(B(got[0], 7), old ? 2 : 226);
            EXPECT_TRUE(pbx.sim->Stored().isEmpty());
            EXPECT_EQ(held(), Records(3));
        }
    }
}

TEST(SimulatorUpload, HandWrittenLayoutsAreKeptAsRawBytes)
{
    // The db_info row is added after the simulator has started, so the test depends on the
    // simulator seeing changes made to that file while it runs.
    Pbx pbx(0);
    // Table 758 has a hand-written layout: one field, no widths from db_info.
    SetDbInfoRow(pbx.files.sheetInfo, 9, 758, 4, {}, 1);

    TcpClient client(pbx.sim->TcpPort());
    client.Send(Msg(9, 255, 241, 1, 239, QByteArray("\x01\x02\x03\x04", 4)));
    ASSERT_EQ(client.Take(1).size(), 1);
    EXPECT_EQ(pbx.sim->Tables().RawTable(758), QByteArray("\x01\x02\x03\x04", 4));
    client.Send(Request(9, false));
    const QList<QByteArray> got = client.Take(1);
    ASSERT_EQ(got.size(), 1);
    // Starts at the count byte: 04 data bytes, status EF, which is 239 for the last block, then
    // the four bytes exactly as uploaded.
    EXPECT_EQ(got[0].mid(6, 6), QByteArray("\x04\xEF\x01\x02\x03\x04", 6));
}

// ---- faults over TCP ----------------------------------------------------------------------------

TEST(SimulatorFaultsTcp, StatusAnswersNoAnswerAndOutOfSequence)
{
    Pbx pbx(20); // 200 bytes: three blocks
    TcpClient client(pbx.sim->TcpPort());

    // A fault is armed before the request it spoils and is used up by it; the requests further
    // down are answered without any reset.
    pbx.sim->InjectFault(Fault::NoAnswer);
    client.Send(Request(1, false));
    Settle(150);
    EXPECT_EQ(client.Buffer().size(), 0);

    struct {
        Fault fault;
        quint8 status;
    } statuses[] = {{Fault::Status2, 226}, {Fault::Status3, 227}};
    for (const auto &s : statuses) {
        pbx.sim->InjectFault(s.fault);
        client.Send(Request(1, false));
        const QList<QByteArray> got = client.Take(1);
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(B(got[0], 7), s.status);
        EXPECT_EQ(B(got[0], 6), 0);
    }

    pbx.sim->InjectFault(Fault::OutOfSequence);
    client.Send(Request(1, false));
    const QList<QByteArray> got = client.Take(3);
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(Seq(got[0]), 1);
    EXPECT_EQ(Seq(got[1]), 3) << "the second block skips a number";
    // Only the second block's number is wrong. The third carries its proper 3, so the program sees
    // 1, 3, 3.
    EXPECT_EQ(Seq(got[2]), 3);
    EXPECT_EQ(pbx.sim->PendingFaults(Fault::OutOfSequence), 0);
}

// The faults of a reply's data, on the 200 bytes of table 100 (blocks of 72, 72 and 56): each once,
// then the honest reply again; one armed for another table leaves table 100's reply alone.
TEST(SimulatorFaultsTcp, RepliesWhoseDataDoNotFitTheirLayout)
{
    Pbx pbx(20);
    TcpClient client(pbx.sim->TcpPort());
    const QByteArray records = Records(20);
    struct Case {
        Fault fault;
        QList<int> counts;  // DataCount of each block
        QByteArray carried; // the data bytes the blocks carry, block by block (72 each but the last)
    };
    // ShortBlock lowers only the count of the second block, which still carries its 72 bytes.
    // Remainder adds five filler bytes, so the last block grows from 56 to 61. ReplyAgain sends
    // 400 bytes as five blocks of 72 and one of 40. BlockTwice sends the first 72 bytes twice, 272
    // in all, as three blocks of 72 and one of 56.
    const Case cases[] = {
        {Fault::ShortBlock, {72, 40, 56}, records},
        {Fault::Remainder, {72, 72, 61}, records + QByteArray(5, char(0xFF))},
        {Fault::ReplyAgain, {72, 72, 72, 72, 72, 40}, records + records},
        {Fault::BlockTwice, {72, 72, 72, 56}, records.left(72) + records},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.fault));
        // Stays armed throughout, since no request here asks for table 101.
        pbx.sim->InjectReplyFault(Fault::Remainder, 101); // another table's
        pbx.sim->InjectFault(c.fault);
        client.Send(Request(1, false));
        QList<QByteArray> got = client.Take(int(c.counts.size()));
        ASSERT_EQ(got.size(), c.counts.size());
        QByteArray carried;
        for (int i = 0; i < got.size(); ++i) {
            // The numbers run on without a gap even where data are repeated, so Sequence alone
            // does not reveal these faults.
            EXPECT_EQ(Seq(got[i]), i + 1);
            EXPECT_EQ(B(got[i], 6), c.counts[i]) << "block " << i + 1;
            // Takes 72 bytes from every block but the last, whatever its count says; going by the
            // count would lose 32 bytes of the ShortBlock reply.
            carried += got[i].mid(8, i + 1 < got.size() ? 72 : c.counts[i]);
        }
        EXPECT_EQ(B(got.last(), 7), 239);
        EXPECT_EQ(carried, c.carried);
        // In the Remainder case this also expects the fault armed for table 101 to be left out of
        // the count.
        EXPECT_EQ(pbx.sim->PendingFaults(c.fault), 0);

        client.Send(Request(1, false));
        got = client.Take(3);
        ASSERT_EQ(got.size(), 3);
        EXPECT_EQ(got[2].mid(8, B(got[2], 6)), records.mid(144)) << "the next reply is honest";
    }
}

TEST(SimulatorFaultsTcp, SplitMergedAndCutReplies)
{
    Pbx pbx(20);
    TcpClient client(pbx.sim->TcpPort());

    pbx.sim->InjectFault(Fault::SplitWrites);
    // The counter runs for the client's whole life, so only the difference belongs to this reply.
    const int before = client.Arrivals();
    client.Send(Request(1, false));
    QList<QByteArray> got = client.Take(3);
    ASSERT_EQ(got.size(), 3);
    // Pieces of 37 bytes make seven writes, but TCP may join some of them on the way, so the test
    // asks only for more than one arrival.
    EXPECT_GE(client.Arrivals() - before, 2) << "240 bytes in pieces of 37 arrive apart";
    EXPECT_EQ(got[2].mid(8, 56), Records(20).mid(144));

    pbx.sim->InjectFault(Fault::MergedWrites);
    client.Send(Request(1, false));
    got = client.Take(3);
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(B(got[2], 7), 239);

    // This has to come last: the 40 bytes stay in the client's buffer and would shift every
    // message taken after them.
    pbx.sim->InjectFault(Fault::ShortFrame);
    client.Send(Request(1, false));
    Settle(150);
    EXPECT_EQ(client.Buffer().size(), 40) << "half a block, then nothing";
}

TEST(SimulatorFaultsTcp, HangUpInTheMiddleOfAReplyAndOfAnUpload)
{
    {
        Pbx pbx(20);
        TcpClient client(pbx.sim->TcpPort());
        // The number is how many messages pass before the link is cut: two reply blocks arrive,
        // and the disconnect message takes the place of the third.
        pbx.sim->InjectFault(Fault::HangUp, 2);
        client.Send(Request(1, false));
        const QList<QByteArray> got = client.Take(3);
        ASSERT_EQ(got.size(), 3);
        EXPECT_EQ(B(got[1], 1), 1);
        EXPECT_EQ(B(got[2], 1), 254);
        EXPECT_EQ(B(got[2], 2), 0);
        EXPECT_TRUE(Until([&] { return !client.Connected(); }));
    }
    {
        Pbx pbx(0);
        TcpClient client(pbx.sim->TcpPort());
        // Here one upload message is answered, and the second, which would have completed the
        // upload, gets the disconnect message instead. Nothing may be stored from the
        // half-received table.
        pbx.sim->InjectFault(Fault::HangUp, 1);
        const QByteArray rec = QByteArray("\x00\x07\x01", 3) + QByteArray("ONE    ");
        client.Send(Msg(1, 255, 243, 1, 255, rec));
        ASSERT_EQ(client.Take(1).size(), 1);
        client.Send(Msg(1, 255, 243, 2, 239, rec));
        const QList<QByteArray> got = client.Take(1);
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(B(got[0], 1), 254);
        EXPECT_TRUE(pbx.sim->Stored().isEmpty());
        EXPECT_TRUE(Until([&] { return !client.Connected(); }));
    }
}

// ---- the serial line over the pseudo-terminal ---------------------------------------------------

TEST(SimulatorSerial, FramedRequestReplyAndAcks)
{
    Pbx pbx(20, true); // old variant: three blocks, the last with Sequence 0
    ASSERT_TRUE(pbx.sim->OpenPty(false));
    PtyClient line(pbx.sim->PtyPath());
    ASSERT_TRUE(line.IsOpen());

    EXPECT_EQ(line.SendFrame(Request(1, true)), 0x06);
    QByteArray data;
    // ReceiveMessage() acknowledges each frame at the line level. That is separate from the Ack()
    // message below, which acknowledges the reply as a whole and travels in a frame of its own.
    for (int i = 0; i < 3; ++i) {
        const QByteArray block = line.ReceiveMessage();
        ASSERT_EQ(block.size(), 80) << i;
        EXPECT_EQ(Seq(block), i == 2 ? 0 : i + 1);
        data.append(block.mid(8, B(block, 6)));
    }
    EXPECT_EQ(data, Records(20));
    EXPECT_EQ(line.SendFrame(Ack(1, true)), 0x06);

    // An upload message of model 12 is answered at once, through its own frame.
    const QByteArray rec = QByteArray("\x00\x07\x01", 3) + QByteArray("ONE    ");
    // Sequence 0 makes this single message the complete upload, so one entry is stored.
    EXPECT_EQ(line.SendFrame(Msg(1, 255, 241, 0, 255, rec)), 0x06);
    const QByteArray answer = line.ReceiveMessage();
    ASSERT_EQ(answer.size(), 80);
    EXPECT_EQ(B(answer, 3), 241);
    EXPECT_EQ(B(answer, 7), 1);
    ASSERT_EQ(pbx.sim->Stored().size(), 1);
}

TEST(SimulatorSerial, FrameFaults)
{
    Pbx pbx(1);
    ASSERT_TRUE(pbx.sim->OpenPty(false));
    PtyClient line(pbx.sim->PtyPath());

    // The system refuses a good frame; the same frame sent again goes through.
    pbx.sim->InjectFault(Fault::Nak);
    // SendFrame returns the answer byte, here NAK. The fault is used up by this refusal, so the
    // identical frame passes next.
    EXPECT_EQ(line.SendFrame(Msg(255, 255, 240, 1, 239)), 0x15);
    EXPECT_EQ(line.SendFrame(Msg(255, 255, 240, 1, 239)), 0x06);
    EXPECT_EQ(line.ReceiveMessage().size(), 80);

    // Outgoing frames: a wrong checksum, noise before STX, a frame cut short. Each is refused with
    // NAK and the next try of the same block comes whole.
    struct {
        Fault fault;
        const char *what;
    } faults[] = {{Fault::BadChecksum, "checksum"}, {Fault::NoiseBeforeStx, "noise"}, {Fault::ShortFrame, "cut"}};
    // Each round uses a keep-alive, whose answer is a single block and therefore a single frame to
    // spoil.
    for (const auto &f : faults) {
        SCOPED_TRACE(f.what);
        pbx.sim->InjectFault(f.fault);
        EXPECT_EQ(line.SendFrame(Msg(255, 255, 240, 1, 239)), 0x06);
        const QByteArray raw = line.ReceiveRaw();
        // A whole frame is 85 bytes: STX, two length bytes, 80 of payload, checksum and ETX. Four
        // noise bytes in front make 89, and a frame cut to 83 lacks its last two.
        if (f.fault == Fault::NoiseBeforeStx) {
            EXPECT_EQ(raw.left(4), QByteArray("\x00\x41\xFF\x13", 4));
            EXPECT_EQ(raw.size(), 89);
        } else if (f.fault == Fault::ShortFrame) {
            EXPECT_EQ(raw.size(), 83);
        } else {
            ASSERT_EQ(raw.size(), 85);
            quint8 x = 0;
            // Bytes 1 to 82 are the length and the payload, the range the checksum covers, and
            // byte 83 is the checksum sent. It must differ from the one computed here.
            for (int i = 1; i < 83; ++i)
                x ^= quint8(raw.at(i));
            EXPECT_NE(quint8(raw.at(83)), x);
        }
        // ReceiveRaw() leaves the frame unanswered, so the refusal is sent by hand. The simulator
        // then starts over with a new ENQ, which ReceiveMessage() expects.
        line.Write(QByteArray(1, 0x15));
        EXPECT_EQ(line.ReceiveMessage().size(), 80);
    }

    // A silent system does not answer ENQ.
    pbx.sim->InjectFault(Fault::Silent);
    // Only the ENQ is sent, because without an ACK no frame may follow. The fault covers this one
    // ENQ, and the full send below goes through.
    line.Write(QByteArray(1, 0x05));
    EXPECT_TRUE(line.Read(1, 200).isEmpty());
    EXPECT_EQ(line.SendFrame(Msg(255, 255, 240, 1, 239)), 0x06);
}

TEST(SimulatorSerial, ModelsSeventeenAndEighteenAnswerUploadsOnlyAtTheirAckPoints)
{
    Pbx pbx(0, true, 17);
    ASSERT_TRUE(pbx.sim->OpenPty(false));
    PtyClient line(pbx.sim->PtyPath());
    const QByteArray rec = QByteArray("\x00\x07\x01", 3) + QByteArray("ONE    ");
    // Sequence 1 does not end the upload. Model 12 answers its upload message at once in the test
    // above; model 17 must stay quiet here, so not even an ENQ may arrive.
    EXPECT_EQ(line.SendFrame(Msg(1, 255, 241, 1, 255, rec)), 0x06);
    EXPECT_TRUE(line.Read(1, 200).isEmpty()) << "no answer to Sequence 1";
    // Sequence 0 marks the last message, and now the answer comes, with status 1 of the old
    // variant.
    EXPECT_EQ(line.SendFrame(Msg(1, 255, 241, 0, 255, rec)), 0x06);
    EXPECT_EQ(B(line.ReceiveMessage(), 7), 1);
}

TEST(SimulatorSerial, ModemAnswersAtCommandsAndDials)
{
    Pbx pbx(0);
    // Passing true puts a modem on the line, which takes text commands until a call is connected.
    ASSERT_TRUE(pbx.sim->OpenPty(true));
    PtyClient line(pbx.sim->PtyPath());
    line.Write("ATZ0\r\n");
    // The lengths asked for are those of the whole answers, with the line ends before and after: 6
    // for OK, 8 for BUSY, 14 for NO CARRIER. Bytes left unread would be taken for the start of the
    // next answer.
    EXPECT_EQ(line.Read(6), QByteArray("\r\nOK\r\n"));
    pbx.sim->InjectFault(Fault::Busy);
    line.Write("ATDT 555\r\n");
    EXPECT_EQ(line.Read(8), QByteArray("\r\nBUSY\r\n"));
    pbx.sim->InjectFault(Fault::NoCarrier);
    line.Write("ATDT 555\r\n");
    EXPECT_EQ(line.Read(14), QByteArray("\r\nNO CARRIER\r\n"));
    line.Write("ATDT 555\r\n");
    // Only the word is compared, but the rest of the line must be read as well, or its bytes would
    // be taken for the reply to the next ENQ.
    EXPECT_TRUE(line.Read(17).contains("CONNECT"));

    // Connected: frames now; after the log-off the modem takes AT commands again.
    EXPECT_EQ(line.SendFrame(Msg(254, 1, 240, 1, 239)), 0x06);
    EXPECT_EQ(B(line.ReceiveMessage(), 7), 225);
    // The log-off frame is acknowledged on the line but gets no message in return, so the next
    // bytes read are the modem's.
    EXPECT_EQ(line.SendFrame(Msg(254, 0, 240, 1, 239)), 0x06);
    line.Write("ATZ0\r\n");
    EXPECT_EQ(line.Read(6), QByteArray("\r\nOK\r\n"));

    // A hang-up from the system: its disconnect message, then the modem takes AT commands again.
    line.Write("ATDT 555\r\n");
    EXPECT_TRUE(line.Read(17).contains("CONNECT"));
    pbx.sim->HangUp();
    // Receiving this also acknowledges its frame, and the modem is tried again only after that.
    const QByteArray bye = line.ReceiveMessage();
    ASSERT_EQ(bye.size(), 80);
    EXPECT_EQ(B(bye, 1), 254);
    EXPECT_EQ(B(bye, 2), 0);
    line.Write("ATZ0\r\n");
    EXPECT_EQ(line.Read(6), QByteArray("\r\nOK\r\n"));
}
