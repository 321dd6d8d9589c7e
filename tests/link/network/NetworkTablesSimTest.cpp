// Tables 840, 841 and 845 travel to the simulated telephone system in their fixed layouts and come
// back as they went, below and from database version 2.06 (and 2.13 for the long 841 record).
#include "link/codec/Transfer.h"
#include "support/FileRows.h"
#include "link/core/Link.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/RecordTexts.h"
#include "support/SimLoopback.h"
#include "support/TestProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Checks that rows written to three tables survive a trip to the simulated system and back, once
// for each database version given as the test parameter. SetUp points the global SystemDb at a
// scratch copy, sets the model and version globals, then starts the loopback and registers the
// transfer services. The test fills a table, keeps its rows as text, sends, empties and refetches
// it through RoundTrip, and compares the text again. LinkState must be 1 after each transfer.
class NetworkTablesSimTest : public ::testing::TestWithParam<qint16>, protected SimLoopback {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        CommLogOn = vbFalse;
        const QString db100 = folder.Db100();
        LangTableDb = dao::Database::Open(db100 + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        SheetInfoDb = dao::Database::Open(db100 + QStringLiteral("/SheetInfo.mdb"));
        const QString work = db100 + QStringLiteral("/workdb.mdb");
        ASSERT_TRUE(QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), work));
        SystemDb = dao::Database::Open(work);
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = GetParam();
        OldProtocol = vbFalse;
        ProtocolUndecided = vbFalse;
        OnlineFlag = vbTrue;
        StartLoopback(db100, false, 100);
        // A fatal assertion inside StartLoopback returns only from that helper, so SetUp has to
        // stop here itself.
        if (HasFatalFailure())
            return;
        linkcodec::RegisterTransferServices();
    }
    void TearDown() override
    {
        StopLoopback();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTexts.Close();
        LangTableDb.Close();
        ResetGlobals();
    }

    // The first `fields` fields of every record, as text.
    static QStringList Rows(const QString &table, int fields)
    {
        return RecordTexts(SystemDb, QStringLiteral("SELECT * FROM ") + table,
                           {QStringLiteral("Null"), QLatin1Char('/'), fields});
    }
    // Sends the table, empties it and asks for it again.
    void RoundTrip(quint8 msg, const QString &table)
    {
        linkcodec::UploadTable(msg, 241);
        ASSERT_EQ(LinkState, 1) << table.toStdString();
        // Without emptying the table, the later comparison would also pass on rows that never came
        // back.
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + table);
        linkcodec::RequestFromSystem(msg, 255, QString());
        ASSERT_EQ(LinkState, 1) << table.toStdString();
    }

    TestProgramFolder folder;
};

// Values for consecutive fields, `first` being the position of the first one: field p gets (start
// + p) % 256, so neighbours differ and a shifted field shows up. Bytes(13, 28, 300) begins with
// 313 % 256 = 57.
QVariantList Bytes(int first, int count, int start)
{
    QVariantList v;
    for (int i = 0; i < count; ++i)
        v << (start + first + i) % 256;
    return v;
}

TEST_P(NetworkTablesSimTest, RecordsComeBackAsTheyWent)
{
    const qint16 version = GetParam();
    // Rows are always filled to the full 41 fields, but below 206 only the first 25 are compared.
    const int fields840 = version >= 206 ? 41 : 25;
    for (int port : {5, 300}) {
        QVariantList r = {port};
        r << Bytes(1, 10, port) << QStringLiteral("Reception %1").arg(port) << QStringLiteral("u%1").arg(port)
          << Bytes(13, 28, port);
        r[13] = 255;
        AddFileRow("840", r);
    }
    // Taken before RoundTrip, which deletes the rows.
    const QStringList sent840 = Rows("840", fields840);
    RoundTrip(212, "840");
    EXPECT_EQ(Rows("840", fields840), sent840);

    const int fields841 = version < 206 ? 24 : version <= 212 ? 48 : 72;
    QVariantList r841 = {0x305, 32767, 0x1005, 1, 2, 773, 0, 0, 0, 300};
    // 10 + 8 + 54 values make the 72 fields of the longest layout.
    r841 << 192 << 168 << 0 << 10 << 2 << 48 << QStringLiteral("adm1n") << QStringLiteral("12345678") << Bytes(18, 54, 1);
    AddFileRow("841", r841);
    const QStringList sent841 = Rows("841", fields841);
    RoundTrip(213, "841");
    EXPECT_EQ(Rows("841", fields841), sent841);

    for (int unit : {0, 3})
        AddFileRow("845", QVariantList{unit} << Bytes(1, 55, unit * 7));
    const QStringList sent845 = Rows("845", 56);
    RoundTrip(214, "845");
    EXPECT_EQ(Rows("845", 56), sent845);
}

// One version for each length of 841: 205 compares 24 fields, 209 compares 48 and 213 all 72.
INSTANTIATE_TEST_SUITE_P(Versions, NetworkTablesSimTest, ::testing::Values(qint16(205), qint16(209), qint16(213)));

} // namespace
