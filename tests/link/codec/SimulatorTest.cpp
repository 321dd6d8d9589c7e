// Requests and uploads against the simulated telephone system over loopback TCP and a serial
// pseudo-terminal, with the reference layouts of the build (db_info) on both sides.
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/SimLoopback.h"
#include "support/TestProgramFolder.h"

#include "simulator/PbxSimulator.h"
#include "support/StoredNull.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The name becomes the suffix of the generated test names, so it has to stay a valid identifier
// part. The serial flag picks the pseudo-terminal or loopback TCP, and it also selects the
// expected values where the two media behave differently.
struct Medium {
    const char *name;
    bool serial;
};

// Two databases are in play: SystemDb is the program's own side, pbx->SystemDb() is the one the
// simulator answers from. Upload tests fill the first, download tests the second, and mixing them
// up makes a request compare a table with itself.
class SimulatorTest : public ::testing::TestWithParam<Medium>, protected SimLoopback {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        const QString db100 = folder.Db100();
        OpenOnlineSide(db100);
        // A fatal assertion inside a helper returns from that helper alone, so SetUp has to look
        // for the failure itself. Without this the loopback would start on an online side that
        // never opened.
        if (HasFatalFailure())
            return;

        StartLoopback(db100, GetParam().serial, GetParam().serial ? 300 : 100); // a pty answers more slowly
        if (HasFatalFailure())
            return;
        linkcodec::RegisterTransferServices();
    }
    void TearDown() override { CloseOnlineSide(); }

    // Reads the rows as lists of values in the order the recordset yields them. The query has no
    // ORDER BY, so comparing two results also compares the order in which the rows were stored.
    static QList<QList<QVariant>> Rows(dao::Database &db, const QString &table)
    {
        QList<QList<QVariant>> rows;
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (; !rs.EOF(); rs.MoveNext()) {
            QList<QVariant> row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row.append(rs.Value(i));
            rows.append(row);
        }
        rs.Close();
        return rows;
    }
    static void AddPairs(dao::Database &db, int count)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 217"));
        db.BeginTrans();
        for (int i = 0; i < count; ++i) {
            rs.AddNew();
            rs.SetValue(0, i);
            // Every third partner is left Null, so that unset words travel beside real ones. A
            // count of 5 gives (0, Null), (1, 4), (2, 3), (3, Null), (4, 1).
            rs.SetValue(1, i % 3 == 0 ? Null : QVariant(count - i));
            rs.Update();
        }
        db.CommitTrans();
        rs.Close();
    }

    // `count` programmed keys of table 722, forty to a station from port 0 on.
    static void AddKeys(dao::Database &db, int count)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 722"));
        db.BeginTrans();
        for (int i = 0; i < count; ++i) {
            rs.AddNew();
            // Port and key together stay unique, while the third field may repeat. With 700 keys
            // the last row, i = 699, is port 17, key 19, then 99 and 699; port 17 holds only 20
            // keys.
            rs.SetValue(0, i / 40);
            rs.SetValue(1, i % 40);
            rs.SetValue(2, i % 200);
            rs.SetValue(3, i);
            rs.Update();
        }
        db.CommitTrans();
        rs.Close();
    }

    TestProgramFolder folder;
};

TEST_P(SimulatorTest, UploadWithMarker241AndDownloadAgain)
{
    AddPairs(SystemDb, 60); // 240 bytes: 18 pairs a message, acknowledged one by one
    const auto sent = Rows(SystemDb, QStringLiteral("217"));
    linkcodec::UploadTable(18, 241);
    ASSERT_EQ(LinkState, 1);
    // Checked fatally because last() must not be called on an empty list.
    ASSERT_FALSE(pbx->Stored().isEmpty());
    EXPECT_EQ(pbx->Stored().last().marker, 241);
    EXPECT_EQ(pbx->Stored().last().mmcNo, 217);

    // Emptying the table first means that rows found afterwards can only have come from the
    // download, not from what AddPairs left behind.
    SystemDb.Execute(QStringLiteral("DELETE * FROM 217"));
    linkcodec::RequestFromSystem(18, 255, QString());
    ASSERT_EQ(LinkState, 1);
    auto back = Rows(SystemDb, QStringLiteral("217"));
    for (auto &row : back) // a partner that is not set comes back as 32767
        if (row[1].toInt() == 32767)
            row[1] = Null;
    EXPECT_EQ(back, sent);
}

TEST_P(SimulatorTest, ALargeReplyIsAcknowledgedAndStored)
{
    AddKeys(pbx->SystemDb(), 700); // 4200 bytes: 59 blocks, acknowledged at 24, 48 and the end
    // The keys were put in the simulator's database only, so the 700 rows counted below must have
    // crossed the link. At six bytes a record and 72 data bytes a block, 4200 bytes need 58 full
    // blocks and one partial.
    linkcodec::RequestFromSystem(153, 255, QString());
    ASSERT_EQ(LinkState, 1) << folder.scripted().MsgBoxTexts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(Rows(SystemDb, QStringLiteral("722")).size(), 700);
    const auto acks = [this] {
        int n = 0;
        for (const QByteArray &m : pbx->Received())
            n += quint8(m[7]) == 225 && quint8(m[3]) == 240 ? 1 : 0;
        return n;
    };
    // The request can return before the simulator has taken in the final acknowledgement, so the
    // count is polled up to a limit. The exact comparison that follows also fails if more than
    // three have arrived by then.
    osclock::WaitUntil([&] { return acks() >= 3; }, 1000); // the last one is on its way
    EXPECT_EQ(acks(), 3);
}

TEST_P(SimulatorTest, StatusAndFaults)
{
    AddPairs(SystemDb, 5);
    // Status answers come back as the serial collector reads them; a repeat is sent again at once on
    // a serial link and left to the caller on LAN.
    const struct {
        sim::Fault fault;
        quint8 lan, serial;
    } answers[] = {{sim::Fault::Status2, 2, 2}, {sim::Fault::Status3, 6, 1}};
    for (const auto &a : answers) {
        pbx->InjectFault(a.fault, 1);
        linkcodec::RequestFromSystem(18, 255, QString());
        EXPECT_EQ(LinkState, GetParam().serial ? a.serial : a.lan) << int(a.fault);
    }

    pbx->InjectFault(sim::Fault::OutOfSequence, 1);
    AddPairs(pbx->SystemDb(), 200);
    // Counted here and not before the loop, because a request that ended in state 1, as the
    // repeated one does on serial, may have replaced the five rows added at the start.
    const int before = Rows(SystemDb, QStringLiteral("217")).size();
    linkcodec::RequestFromSystem(18, 255, QString());
    if (!GetParam().serial) {
        // The 200 pairs waiting in the simulator make 800 bytes, or 12 blocks, so a reply that was
        // stored in spite of the broken sequence would show up as a changed row count.
        EXPECT_EQ(LinkState, 0);
        EXPECT_EQ(Rows(SystemDb, QStringLiteral("217")).size(), before);
    }
}

// The DID translation goes up in tenant and entry order whatever order the file holds it in, and the
// short text lists of MMC 709, 7091 and 7092 travel under their own codes; what the system holds reads
// back equal.
TEST_P(SimulatorTest, DidTranslationAndShortTextListsGoUpAndComeBackEqual)
{
    const auto add714 = [](int entry, int tenant, const QString &digits, int dest) {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 714"));
        rs.AddNew();
        // Values go in by field position: entry is field 0 and tenant field 1, the reverse of the
        // order the rows are sent in. The 32767 entries are words that are not set, the same value
        // an unset partner reads back as.
        const QVariantList v{
            entry, tenant, 0, digits, 32767, dest, 32767, 32767, 32767, 32767, 32767, 1, 0, 0, 0, 0, 0, 0, QStringLiteral("Name"),
            10,    1};
        for (int i = 0; i < v.size(); ++i)
            rs.SetValue(i, v[i]);
        rs.Update();
        rs.Close();
    };
    const auto sentText = [](const QString &table, const QString &text) {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        rs.SetValue(0, 1);
        rs.SetValue(1, 0);
        rs.SetValue(2, text);
        rs.Update();
        rs.Close();
    };
    const struct {
        quint8 code;
        const char *table;
        const char *text;
    } lists[] = {{112, "709", "9"}, {113, "7091", "*12"}, {114, "7092", "01234567890123"}};
    // Each list makes its own round trip, and its table is emptied between upload and request. The
    // texts are 1, 3 and 14 characters long, and the comparison trims them so that padding does
    // not count as a difference.
    for (const auto &l : lists) {
        sentText(QString::fromLatin1(l.table), QString::fromLatin1(l.text));
        linkcodec::UploadTable(l.code, 241);
        ASSERT_EQ(LinkState, 1) << l.table;
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + QString::fromLatin1(l.table));
        linkcodec::RequestFromSystem(l.code, 255, QString());
        ASSERT_EQ(LinkState, 1) << l.table;
        const auto back = Rows(SystemDb, QString::fromLatin1(l.table));
        ASSERT_EQ(back.size(), 1) << l.table;
        EXPECT_EQ(back[0][2].toString().trimmed(), QString::fromLatin1(l.text)) << l.table;
    }
    // In tenant/entry terms the rows are stored as 1/1, 0/1, 1/0, 0/0. Sorting by entry first
    // would give 0/0, 1/0, 0/1, 1/1, so the order expected below shows that tenant is the leading
    // key.
    add714(1, 1, QStringLiteral("300"), 7);
    add714(1, 0, QStringLiteral("201"), 5);
    add714(0, 1, QStringLiteral("299"), 6);
    add714(0, 0, QStringLiteral("200"), 4);
    linkcodec::UploadTable(148, 241);
    ASSERT_EQ(LinkState, 1) << folder.scripted().MsgBoxTexts().join(QStringLiteral(" / ")).toStdString();
    const auto held = Rows(pbx->SystemDb(), QStringLiteral("714"));
    ASSERT_EQ(held.size(), 4);
    QStringList order;
    for (const auto &row : held)
        order << row[1].toString() + QLatin1Char('/') + row[0].toString();
    EXPECT_EQ(order, (QStringList{"0/0", "0/1", "1/0", "1/1"}));

    SystemDb.Execute(QStringLiteral("DELETE * FROM 714"));
    linkcodec::RequestFromSystem(148, 255, QString());
    ASSERT_EQ(LinkState, 1);
    // Compared with what the simulator holds and not with the rows as added, since those were
    // stored in a different order.
    EXPECT_EQ(Rows(SystemDb, QStringLiteral("714")), held);
}

// GoogleTest applies the instantiation to the whole suite, including the test defined after it.
// The name generator yields the Lan and Pty suffixes.
INSTANTIATE_TEST_SUITE_P(Media, SimulatorTest, ::testing::Values(Medium{"Lan", false}, Medium{"Pty", true}),
                         [](const ::testing::TestParamInfo<Medium> &info) { return std::string(info.param.name); });

// The tables of the MMC 800-829 sheets travel by their transfer layouts: 805 and 823 as records of
// bytes, the others of mixed fields. Uploaded and requested again, they come back as they were sent.
TEST_P(SimulatorTest, SheetTablesOfTheSystemGroupRoundTripByTheirLayouts)
{
    // Gives consecutive values, so a field that lands one place off is noticed. The modulus keeps
    // out 255, which an unset byte reads as; run(54, 200) ends at 253, so nothing wraps with the
    // calls below.
    const auto run = [](int count, int first) {
        QList<QVariant> v;
        for (int i = 0; i < count; ++i)
            v << (first + i) % 255;
        return v;
    };
    struct Layout {
        quint8 msg;
        QString table;
        QList<QList<QVariant>> rows;
    };
    const QList<Layout> layouts = {
        {189, QStringLiteral("805"), {run(76, 0)}},
        {198, QStringLiteral("823"), {QList<QVariant>{0} + run(54, 10), QList<QVariant>{29} + run(54, 200)}},
        {129, QStringLiteral("801"), {{QStringLiteral("4711")}}},
        {202, QStringLiteral("829"), {{19, 2, 1, 0, 10, 0, 0, 1, 5060, 5061, 0, 60, 20, 1, 0, 0, 0, 1, 1, 0, 0, 60}}},
        {200, QStringLiteral("825"), {{1, 0, 300, QStringLiteral("Welcome"), 1}}},
        {199, QStringLiteral("824"), {{0, QStringLiteral("Lobby"), 2, 7, 9, 1}, {1, QStringLiteral("Desk"), 0, 0, 0, 0}}},
    };
    // Joins the cells of a row as text, so that rows are compared by their displayed values and a
    // failure prints them readably.
    const auto texts = [](const QList<QList<QVariant>> &rows) {
        QStringList out;
        for (const auto &row : rows) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.join(QLatin1Char('/'));
        }
        return out;
    };
    for (const Layout &layout : layouts) {
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + layout.table);
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + layout.table);
        for (const auto &row : layout.rows) {
            rs.AddNew();
            for (int i = 0; i < row.size(); ++i)
                rs.SetValue(i, row[i]);
            rs.Update();
        }
        rs.Close();
        // The reference is read back from the table instead of taken from layout.rows, so it
        // already has the values in the form the table stores them.
        const QStringList sent = texts(Rows(SystemDb, layout.table));
        linkcodec::UploadTable(layout.msg, 241);
        ASSERT_EQ(LinkState, 1) << layout.table.toStdString();
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + layout.table);
        linkcodec::RequestFromSystem(layout.msg, 255, QString());
        ASSERT_EQ(LinkState, 1) << layout.table.toStdString();
        EXPECT_EQ(texts(Rows(SystemDb, layout.table)), sent) << layout.table.toStdString();
    }
}

} // namespace
