// The bit-mask tables 304, 314 and 433 on the link: their rows travel by the fixed layout (the port
// word, then the mask bytes of the db_info row of the model) to the simulated system and back, and the
// row that lists the system's ports comes from the system but is never sent to it.
#include "link/codec/Transfer.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/RecordTexts.h"
#include "support/SimLoopback.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

class BitMaskTransferTest : public ::testing::Test, protected SimLoopback {
protected:
    void Start(quint8 model)
    {
        EnsureQApplication();
        const QString db100 = folder.Db100();
        OpenOnlineSide(db100, model);
        if (HasFatalFailure())
            return;
        sim::Identity identity;
        identity.model = model;
        StartLoopback(db100, false, 100, identity);
        if (HasFatalFailure())
            return;
        linkcodec::RegisterTransferServices();
    }
    void TearDown() override { CloseOnlineSide(); }

    static QStringList Rows(const QString &table, int fields)
    {
        return RecordTexts(SystemDb, QStringLiteral("SELECT * FROM ") + table, {QStringLiteral("-"), QLatin1Char(','), fields});
    }
    static void Add(const QString &table, int port, int fields, int seed)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        rs.SetValue(0, port);
        for (int f = 1; f <= fields; ++f)
            rs.SetValue(f, (seed * 37 + f * 11) % 256);
        rs.Update();
        rs.Close();
    }

    TestProgramFolder folder;
};

TEST_F(BitMaskTransferTest, MasksTravelByTheirModelsLengthAndTheSystemKeepsItsRow2000)
{
    const struct {
        quint8 model;
        int table;
        quint8 msgId;
        int maskBytes; // fields after port_no that travel
    } cases[] = {
        {12, 304, 39, 30}, {12, 314, 49, 20}, {12, 433, 91, 15}, {5, 304, 39, 150}, {5, 314, 49, 108}, {5, 433, 91, 75},
    };
    quint8 started = 0;
    for (const auto &c : cases) {
        if (c.model != started) {
            if (started != 0)
                TearDown();
            Start(c.model);
            ASSERT_FALSE(HasFatalFailure());
            started = c.model;
        }
        const QString table = QString::number(c.table);
        const int recordSize = 2 + c.maskBytes;
        // The system lists its ports in record 2000 (mask bytes 0x55) and holds an old record of port 3.
        QByteArray system = QByteArray::fromHex("07D0") + QByteArray(c.maskBytes, '\x55');
        system += QByteArray::fromHex("0003") + QByteArray(c.maskBytes, '\x00');
        pbx->Tables().SetRawTable(c.table, system);
        Add(table, 3, c.maskBytes, 1);
        Add(table, 17, c.maskBytes, 2);
        Add(table, 2000, c.maskBytes, 3);
        linkcodec::UploadTable(c.msgId, 241);
        ASSERT_EQ(LinkState, 1) << c.table << " model " << int(c.model);
        // Ports 3 and 17 as sent, and the system's own record 2000.
        EXPECT_EQ(pbx->Tables().RawTable(c.table).size(), 3 * recordSize) << c.table << " model " << int(c.model);

        QStringList expected = Rows(table, 1 + c.maskBytes).mid(0, 2);
        expected << QStringLiteral("2000") + QStringLiteral(",85").repeated(c.maskBytes);
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + table);
        linkcodec::RequestFromSystem(c.msgId, 255, QString());
        ASSERT_EQ(LinkState, 1) << c.table;
        EXPECT_EQ(Rows(table, 1 + c.maskBytes), expected) << c.table << " model " << int(c.model);
    }
}

TEST_F(BitMaskTransferTest, TheListedPortsComeFromTheSystem)
{
    Start(12);
    ASSERT_FALSE(HasFatalFailure());
    // The system's row 2000 lists ports 0, 1 and 9: port word 2000, then the 30 bytes of two masks.
    QByteArray raw;
    raw.append(char(0x07)).append(char(0xD0)).append(char(0x03)).append(char(0x02));
    raw.append(QByteArray(28, '\0'));
    pbx->Tables().SetRawTable(304, raw);
    linkcodec::RequestFromSystem(39, 255, QString());
    ASSERT_EQ(LinkState, 1) << folder.scripted().MsgBoxTexts().join(" / ").toStdString();
    EXPECT_EQ(Rows(QStringLiteral("304"), 4), QStringList{"2000,3,2,0"});
}

} // namespace
