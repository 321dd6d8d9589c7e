// MMC 420 (one record per tenant) and MMC 428 (a station per trunk and tenant).
#include "PairSheetFixture.h"
#include "support/StoredNull.h"

namespace {

class TenantSheetsTest : public PairSheetTest {};

TEST_F(TenantSheetsTest, Mmc420ShowsAndSavesTheRecordOfEachTenant)
{
    // Tenant 1: port 0 (station 201); codes 255 and Null ("ANI"), numbers 255 and Null (empty).
    Insert("420", {0, 0, "12", 255, 255, "34", Null, Null, "56"});
    Insert("420", {1, 1, "ab", 1, 3, "cd", 2, 4, "ef"}); // tenant 2: port 1 has no number there
    ASSERT_NE(OpenFor(420), nullptr);
    EXPECT_EQ(Grid().Rows(), 2);
    const QStringList shown{"201", "12", "ANI", "", "34", "ANI", "", "56"};
    for (int col = 0; col < shown.size(); ++col)
        EXPECT_EQ(Cell(1, col), shown[col]) << col;
    // Unchanged: both tenants' records stay as they are, "ANI" keeps 255 and Null.
    const QStringList before = Rows("420");
    ASSERT_TRUE(Save(420).Done);
    EXPECT_EQ(Rows("420"), before);

    struct Edit {
        int col;
        QString typed;
        QString saved;
    };
    const QList<Edit> edits = {
        {0, "202", "1,0,12,255,255,34,<null>,<null>,56"},
        {2, "Trunk number", "0,0,12,1,255,34,<null>,<null>,56"},
        {3, "10", "0,0,12,255,10,34,<null>,<null>,56"},
        {4, " 9 ", "0,0,12,255,255,9,<null>,<null>,56"},
        {5, "Not sent", "0,0,12,255,255,34,3,<null>,56"},
        {7, "", "0,0,12,255,255,34,<null>,<null>,"},
        // An emptied station keeps the tenant's record, with no port.
        {0, "", "<null>,0,12,255,255,34,<null>,<null>,56"},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.col);
        SystemDb.Execute("DELETE FROM 420 WHERE tenant_no = 0");
        Insert("420", {0, 0, "12", 255, 255, "34", Null, Null, "56"});
        ASSERT_NE(OpenFor(420), nullptr);
        SetCell(1, e.col, e.typed);
        ASSERT_TRUE(Save(420).Done);
        const QStringList rows = Rows("420");
        ASSERT_EQ(rows.size(), 2);
        EXPECT_TRUE(rows.contains("1,1,ab,1,3,cd,2,4,ef"));
        EXPECT_TRUE(rows.contains(e.saved)) << rows.join(" | ").toStdString() << " / " << e.saved.toStdString();
    }
    // Tenant 2 searches its own numbers; a tenant 1 number is refused there, as are unknown texts and
    // digit counts outside the range of their "DNIS" (1 to 7) or "ANI" (1 to 10) cell.
    struct Refusal {
        qint16 tenant;
        int col;
        QString typed;
        QString told;
        QString kind = {};
    };
    const QList<Refusal> refusals = {
        {1, 0, "201", "There is no station 201 in tenant 2 (MMC 420). Choose a station that exists."},
        {0, 0, "999", "There is no station 999 in tenant 1 (MMC 420). Choose a station that exists."},
        {0, 3, "12abc", "\"12abc\""},
        {0, 2, "Maybe", "\"Maybe\""},
        {0, 6, "255", "\"255\" is not a number from 1 to 10 (MMC 420)."},
        {0, 3, "11", "\"11\" is not a number from 1 to 10"},
        {0, 3, "8", "\"8\" is not a number from 1 to 7", "DNIS"},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.typed.toStdString());
        ASSERT_NE(OpenFor(420, r.tenant), nullptr);
        const QStringList kept = Rows("420");
        if (!r.kind.isEmpty())
            SetCell(1, r.col - 1, r.kind);
        SetCell(1, r.col, r.typed);
        const SaveOutcome outcome = Save(420, r.tenant);
        EXPECT_FALSE(outcome.Done);
        const QString told = (outcome.Problems + scripted().MsgBoxTexts()).join(" / ");
        EXPECT_TRUE(told.contains(r.told)) << told.toStdString();
        EXPECT_EQ(Rows("420"), kept);
    }
    // "DNIS" stores its item code; 7 digits are its most.
    SystemDb.Execute("DELETE FROM 420 WHERE tenant_no = 0");
    Insert("420", {0, 0, "12", 255, 255, "34", Null, Null, "56"});
    ASSERT_NE(OpenFor(420), nullptr);
    SetCell(1, 2, "DNIS");
    SetCell(1, 3, "7");
    ASSERT_TRUE(Save(420).Done);
    EXPECT_TRUE(Rows("420").contains("0,0,12,4,7,34,<null>,<null>,56")) << Rows("420").join(" | ").toStdString();
    ASSERT_NE(OpenFor(420, 1), nullptr);
    SetCell(1, 0, "302");
    ASSERT_TRUE(Save(420, 1).Done);
    EXPECT_TRUE(Rows("420").contains("2,1,ab,1,3,cd,2,4,ef"));
}

TEST_F(TenantSheetsTest, Mmc420TenantWithoutRecordShowsAnEmptyRowAndAddsOnlyWhatWasTyped)
{
    ASSERT_NE(OpenFor(420), nullptr);
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(Cell(1, col), "") << col;
    ASSERT_TRUE(Save(420).Done);
    EXPECT_EQ(Rows("420"), QStringList());
    SetCell(1, 1, "77");
    ASSERT_TRUE(Save(420).Done);
    EXPECT_EQ(Rows("420"), QStringList{"<null>,0,77,255,255,,255,255,"});
}

TEST_F(TenantSheetsTest, Mmc428KeepsTheStationOfEachTrunkPerTenant)
{
    SystemDb.Execute("DELETE FROM 724 WHERE device = 24 or device = 32"); // trunks 64 and 65 only
    Insert("428", {64, 0, 0});                                            // tenant 1: trunk 64 -> port 0 (201)
    Insert("428", {64, 32767, 1});                                        // tenant 2: none
    Insert("428", {99, 1, 0});                                            // a port without a row stays
    ASSERT_NE(OpenFor(428), nullptr);
    EXPECT_EQ(Cell(RowOf(64), 2), "201");
    EXPECT_EQ(Cell(RowOf(65), 2), "");
    SetCell(RowOf(65), 2, "202");
    ASSERT_TRUE(Save(428).Done);
    EXPECT_EQ(Rows("428"), (QStringList{"64,0,0", "64,32767,1", "99,1,0", "65,1,0"}));
    // Tenant 2 shows and looks up its own numbers; the record of tenant 1 is untouched.
    ASSERT_NE(OpenFor(428, 1), nullptr);
    EXPECT_EQ(Column(0), QStringList{"64"});
    EXPECT_EQ(Cell(RowOf(64), 2), "");
    SetCell(RowOf(64), 2, "202");
    EXPECT_FALSE(Save(428, 1).Done); // 202 is a number of tenant 1 only
    SetCell(RowOf(64), 2, "302");
    ASSERT_TRUE(Save(428, 1).Done);
    EXPECT_EQ(Rows("428"), (QStringList{"64,0,0", "64,2,1", "99,1,0", "65,1,0"}));
    // A station text with a quote is looked up as it is, never pasted into the query.
    ASSERT_NE(OpenFor(428), nullptr);
    SetCell(RowOf(64), 2, "20' or '1'='1");
    EXPECT_FALSE(Save(428).Done);
}

} // namespace
