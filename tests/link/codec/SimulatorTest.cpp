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

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Medium {
    const char *name;
    bool serial;
};

class SimulatorTest : public ::testing::TestWithParam<Medium>, protected SimLoopback {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        const QString db100 = folder.Db100();
        OpenOnlineSide(db100);
        if (HasFatalFailure())
            return;

        StartLoopback(db100, GetParam().serial, GetParam().serial ? 300 : 100); // a pty answers more slowly
        if (HasFatalFailure())
            return;
        linkcodec::RegisterTransferServices();
    }
    void TearDown() override { CloseOnlineSide(); }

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
            rs.SetValue(1, i % 3 == 0 ? QVariant() : QVariant(count - i));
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
    ASSERT_FALSE(pbx->Stored().isEmpty());
    EXPECT_EQ(pbx->Stored().last().marker, 241);
    EXPECT_EQ(pbx->Stored().last().mmcNo, 217);

    SystemDb.Execute(QStringLiteral("DELETE * FROM 217"));
    linkcodec::RequestFromSystem(18, 255, QString());
    ASSERT_EQ(LinkState, 1);
    auto back = Rows(SystemDb, QStringLiteral("217"));
    for (auto &row : back)   // a partner that is not set comes back as 32767
        if (row[1].toInt() == 32767)
            row[1] = QVariant();
    EXPECT_EQ(back, sent);
}

TEST_P(SimulatorTest, ALargeReplyIsAcknowledgedAndStored)
{
    AddPairs(pbx->SystemDb(), 1000); // 4000 bytes: 56 blocks, acknowledged at 24, 48 and the end
    linkcodec::RequestFromSystem(18, 255, QString());
    ASSERT_EQ(LinkState, 1) << folder.scripted().MsgBoxTexts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(Rows(SystemDb, QStringLiteral("217")).size(), 1000);
    const auto acks = [this] {
        int n = 0;
        for (const QByteArray &m : pbx->Received())
            n += quint8(m[7]) == 225 && quint8(m[3]) == 240 ? 1 : 0;
        return n;
    };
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
    const int before = Rows(SystemDb, QStringLiteral("217")).size();
    linkcodec::RequestFromSystem(18, 255, QString());
    if (!GetParam().serial) {
        EXPECT_EQ(LinkState, 0);
        EXPECT_EQ(Rows(SystemDb, QStringLiteral("217")).size(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Media, SimulatorTest, ::testing::Values(Medium{"Lan", false}, Medium{"Pty", true}),
                         [](const ::testing::TestParamInfo<Medium> &info) { return std::string(info.param.name); });

} // namespace
