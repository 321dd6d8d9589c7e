// The simulated system's card configuration tables and its altered read-back on demand.
#include "simulator/PbxSimulator.h"
#include "simulator/SimConfigTables.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Runs a simulator inside the test on the databases of a temporary program folder. The tests write
// card and port rows straight into its system database, then compare the bytes that
// Tables().Encode makes from them. Layout 144 stands for the card table, 999, and has to be
// fetched before encoding.
class ConfigTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimConfig config;
        config.templateDb = folder.Db100() + QStringLiteral("/daruzez.mdb");
        config.sheetInfoDb = folder.Db100() + QStringLiteral("/SheetInfo.mdb");
        pbx = std::make_unique<sim::PbxSimulator>(config);
        QString error;
        ASSERT_TRUE(pbx->Start(&error)) << error.toStdString();
    }
    int Rows(const QString &table)
    {
        return pbx->SystemDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + table).RecordCount();
    }

    // Declared before the simulator so that it is destroyed after it, and the database files
    // outlive their user.
    TestProgramFolder folder;
    std::unique_ptr<sim::PbxSimulator> pbx;
};

TEST_F(ConfigTablesTest, CardAndPortTablesAreReplacedAndSentAsStored)
{
    ASSERT_TRUE(sim::SetCardTable(pbx->SystemDb(), {{0, 0, 1}, {0, 1, 255}}));
    // The second call replaces both rows of the first, so one row is left and encodes as one byte
    // per field: 1, 2, 7 become 010207.
    ASSERT_TRUE(sim::SetCardTable(pbx->SystemDb(), {{1, 2, 7}}));
    ASSERT_TRUE(sim::SetPortTable(pbx->SystemDb(), {{16, 5}, {17, 255}}));
    EXPECT_EQ(Rows(QStringLiteral("999")), 1);
    EXPECT_EQ(Rows(QStringLiteral("9991")), 2);
    const auto cards = pbx->Tables().Layout(144);
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(pbx->Tables().Encode(*cards), QByteArray::fromHex("010207"));

    // A fresh system of models 9 to 16 gets a factory configuration; one that has slots keeps them.
    ASSERT_TRUE(sim::FillFactoryConfiguration(pbx->SystemDbPath(), pbx->SheetInfoDbPath(), {1, 12, 303}, nullptr));
    EXPECT_EQ(Rows(QStringLiteral("999")), 1);
    // Only the card table is emptied. That is enough for the factory configuration to be written,
    // and the two port rows from above do not add to the 134.
    pbx->SystemDb().Execute(QStringLiteral("DELETE * FROM 999"));
    ASSERT_TRUE(sim::FillFactoryConfiguration(pbx->SystemDbPath(), pbx->SheetInfoDbPath(), {1, 12, 303}, nullptr));
    EXPECT_EQ(Rows(QStringLiteral("999")), 12);
    EXPECT_EQ(Rows(QStringLiteral("9991")), 134); // every port of the model, those of no card too
}

TEST_F(ConfigTablesTest, AlteredRepliesOnDemandLeaveTheDatabaseAlone)
{
    ASSERT_TRUE(sim::SetCardTable(pbx->SystemDb(), {{0, 0, 1}, {0, 1, 2}}));
    const auto cards = pbx->Tables().Layout(144);
    ASSERT_TRUE(cards.has_value());
    const QByteArray stored = pbx->Tables().Encode(*cards);
    // Each Encode of the table uses up one of the two altered replies, so the third gives the
    // stored bytes again. A record has 3 bytes, hence mid(3) starts at the second.
    pbx->Tables().AlterNextReplies(999, 2);
    const QByteArray first = pbx->Tables().Encode(*cards);
    EXPECT_NE(first, stored);
    EXPECT_EQ(first.mid(3), stored.mid(3)); // only the first record is touched
    EXPECT_NE(pbx->Tables().Encode(*cards), stored);
    EXPECT_EQ(pbx->Tables().Encode(*cards), stored);
}

} // namespace
