// MMC 204, 205, 207 to 209: one record per port of the tenant's port list.
#include "TenantSheetFixture.h"

#include "shell/common/LangText.h"

namespace {

class PortSheetsTest : public TenantSheetTest {};

TEST_F(PortSheetsTest, PortsAreListedPerTenantAndASaveTouchesOnlyTheirRecords)
{
    Insert("204", {1, 1});  // a port listed in tenant 1 only
    Insert("204", {2, 0});  // a port listed in tenant 2 only
    Insert("204", {64, 1}); // a trunk: never listed
    ASSERT_NE(OpenFor(204, 1), nullptr);
    QStringList stations;
    for (int r = 1; r < Grid().Rows(); ++r)
        stations << Cell(r, 1);
    EXPECT_EQ(stations, (QStringList{"301", "302", "303", "309"}));
    EXPECT_EQ(Cell(RowOf(2), 2), "No tone");
    SetCell(RowOf(3), 2, "Tone");
    ASSERT_TRUE(Save(204, 1).Done);
    // The changed row gets its record; rows left as loaded get none.
    EXPECT_EQ(Rows("204"), (QStringList{"1,1", "2,0", "64,1", "3,1"}));
}

TEST_F(PortSheetsTest, SecondPortsAreShownAndTypedAsStationsOfTheShownTenant)
{
    Insert("205", {0, 2}); // 302 in tenant 2, nothing in tenant 1
    Insert("209", {0, 3, 255});
    Insert("209", {3, 32767, 1});
    for (qint16 mmc : {205, 209}) {
        ASSERT_NE(OpenFor(mmc, 0), nullptr);
        EXPECT_EQ(Cell(RowOf(0), 2), mmc == 205 ? "" : "203") << mmc;
        if (mmc == 209) {
            EXPECT_EQ(Cell(RowOf(0), 3), GetLangText(295));
            EXPECT_EQ(Cell(RowOf(1), 2), ""); // no record: both cells empty
            EXPECT_EQ(Cell(RowOf(1), 3), "");
        }
        const QStringList before = Rows(QString::number(mmc));
        ASSERT_TRUE(Save(mmc, 0).Done) << mmc;
        // Untouched records keep their ports and the unset code; a listed port without a record gets one.
        EXPECT_EQ(Rows(QString::number(mmc)).mid(0, before.size()), before) << mmc;
        Reload(mmc, 1);
        EXPECT_EQ(Cell(RowOf(0), 2), mmc == 205 ? "302" : "303") << mmc;
        SetCell(RowOf(0), 2, "309");
        ASSERT_TRUE(Save(mmc, 1).Done);
        EXPECT_TRUE(Rows(QString::number(mmc))[0].startsWith("0,9")) << mmc;
        SetCell(RowOf(0), 2, "202"); // tenant 1's number only
        EXPECT_FALSE(Save(mmc, 1).Done) << mmc;
        EXPECT_TRUE(Rows(QString::number(mmc))[0].startsWith("0,9")) << mmc;
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
    }
    // 209: "No" saves back as no code; an item text as its code.
    ASSERT_NE(OpenFor(209, 0), nullptr);
    SetCell(RowOf(3), 3, GetLangText(295));
    SetCell(RowOf(0), 3, "After 20 seconds");
    ASSERT_TRUE(Save(209, 0).Done);
    EXPECT_EQ(Rows("209")[0], "0,9,2");
    EXPECT_EQ(Rows("209")[1], "3,32767,255");
}

TEST_F(PortSheetsTest, CodeInTheThirdFieldLeavesTheSecondAsStored)
{
    Insert("208", {0, 7, 255});
    Insert("207", {64, 2});
    ASSERT_NE(OpenFor(208), nullptr);
    EXPECT_EQ(Cell(RowOf(0), 2), "No zone");
    SetCell(RowOf(0), 2, "Zone 3");
    ASSERT_TRUE(Save(208).Done);
    EXPECT_EQ(Rows("208"), QStringList{"0,7,3"});
    ASSERT_NE(OpenFor(207), nullptr);
    EXPECT_EQ(Cell(RowOf(64), 1), "701");
    EXPECT_EQ(Cell(RowOf(64), 2), "Do not ring");
    SetCell(RowOf(64), 2, "ring");
    EXPECT_FALSE(Save(207).Done);
    EXPECT_EQ(Rows("207"), QStringList{"64,2"});
}

} // namespace
