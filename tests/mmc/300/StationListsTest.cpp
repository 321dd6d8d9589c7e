// MMC 303: records of a key station and four members, shown in table order by station number.
#include "SheetFixture.h"
#include "support/StoredNull.h"

namespace {

class StationListsTest : public Mmc300Test {
protected:
    QStringList GridRow(int row)
    {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << Cell(row, c);
        return cells;
    }
};

TEST_F(StationListsTest, PortsShowAsTheirFirstTenantNumberElseTheSecond)
{
    Insert("303", {0, 2, 32767, Null, 77}); // 77: no row of 724
    Insert("303", {3, 9, 1, 32767, 32767}); // 9: blank in tenant 1, 309 in tenant 2
    for (qint16 tenant : {0, 1}) {
        ASSERT_NE(OpenFor(303, tenant), nullptr);
        // The rows do not depend on the tenant: each stored port shows its tenant 1 number, else tenant 2.
        EXPECT_EQ(GridRow(1), (QStringList{"201", "302", "", "", ""})) << tenant;
        EXPECT_EQ(GridRow(2), (QStringList{"203", "309", "202", "", ""})) << tenant;
        EXPECT_EQ(GridRow(3), (QStringList{"", "", "", "", ""})) << tenant;
        // Saving unchanged keeps every stored port, also 77 that shows empty.
        const QStringList before = Rows("303");
        ASSERT_TRUE(Save().Done);
        EXPECT_EQ(Rows("303"), before);
        CloseSheets();
    }
}

TEST_F(StationListsTest, SaveWritesTheRowsInGridOrder)
{
    ASSERT_NE(OpenFor(303), nullptr);
    EXPECT_EQ(Grid().Rows(), 5); // one row per station of tenant 1 (ports 0, 1, 3, 9)
    ASSERT_TRUE(Save().Done);    // an empty sheet left as loaded writes nothing
    EXPECT_TRUE(Rows("303").isEmpty());
    CloseSheets();

    ASSERT_NE(OpenFor(303), nullptr);
    EXPECT_EQ(GridRow(1), (QStringList{"", "", "", "", ""}));
    SetCell(1, 0, "201");
    SetCell(1, 2, "205x");
    EXPECT_FALSE(Save().Done); // no such station
    EXPECT_THAT(scripted().MsgBoxTexts().join(" ").toStdString(), ::testing::HasSubstr("205x"));
    SetCell(1, 2, "302"); // tenant 2's number of port 2
    SetCell(2, 0, "203");
    SetCell(3, 3, "202"); // members but no key station: reported, not dropped
    scripted().Clear();
    EXPECT_FALSE(Save().Done);
    EXPECT_THAT(scripted().MsgBoxTexts().join(" ").toStdString(), ::testing::HasSubstr("row 3 has members but no key"));
    SetCell(3, 3, "");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Rows("303").join(" "), "0,32767,2,32767,32767 3,32767,32767,32767,32767");
}

TEST_F(StationListsTest, EveryStoredRecordIsShownAndKept)
{
    // More records than the tenant has stations: all are shown, and a save keeps them.
    for (int k = 0; k < 7; ++k)
        Insert("303", {k % 2 == 0 ? 0 : 3, 1, 32767, 32767, 32767});
    ASSERT_NE(OpenFor(303), nullptr);
    EXPECT_EQ(Grid().Rows(), 8);
    EXPECT_EQ(GridRow(7), (QStringList{"201", "202", "", "", ""}));
    SetCell(2, 4, "201x");
    SetCell(2, 4, "309");
    ASSERT_TRUE(Save().Done);
    const QStringList rows = Rows("303");
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[1], "3,1,32767,32767,9");
    EXPECT_EQ(rows[6], "0,1,32767,32767,32767");
}

} // namespace
