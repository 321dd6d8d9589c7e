// MMC 607: one row of settings per distribution group (type 2 in table 601) of the tenant.
#include "GroupSheetFixture.h"
#include "support/StoredNull.h"

namespace {

class Mmc607Test : public GroupSheetTest {
protected:
    void SetUp() override
    {
        GroupSheetTest::SetUp();
        ActiveVersion = 212;
        Port(185, 102, "503", Null);
        Port(186, 102, "504", Null);
        InsertNamed("601", {{"tenant_no", 0}, {"grp_no", 3}, {"type", 2}});
        InsertNamed("601", {{"tenant_no", 0}, {"grp_no", 4}, {"type", 2}});
        InsertNamed("601", {{"tenant_no", 0}, {"grp_no", 5}, {"type", 1}}); // not listed
        // Group 3: unset fields (255, Null), "*", a station group destination (group 4), the tone.
        Insert("607", {0, 3, 255, Null, 7, 10, 4, 2, 8, 9, 10, 255, 1, 2000, 1, 15, 16, 0, 255, 255, Null, 1, 5});
    }
    int RowOfGroup(int group) { return Grid().FindRow(QString::number(group), -1, 0); }
    QString Sql(int group) { return QStringLiteral("SELECT * FROM 607 WHERE tenant_no = 0 and grp_no = %1").arg(group); }
};

TEST_F(Mmc607Test, SettingsShowAsTheInstallerReadsThem)
{
    ASSERT_NE(OpenFor(607), nullptr);
    ASSERT_EQ(Grid().Rows(), Grid().FixedRows() + 2);
    const int r = RowOfGroup(3);
    QStringList shown;
    for (int c = 1; c <= 22; ++c)
        shown << Cell(r, c);
    EXPECT_EQ(
        shown,
        (QStringList{"503", "61", "62",  "7", "*", "Station group", "504", "8", "9", "10", "On", "On", GetLangText(10001), "On",
                     "15",  "16", "Off", "",  "",  "Off",           "On",  "5"}));
    // A group without settings shows the defaults of each column.
    EXPECT_EQ(Cell(RowOfGroup(4), 8), "10");
    EXPECT_EQ(Cell(RowOfGroup(4), 13), "None");

    // Kind 6 shows a position with two digits at least.
    for (const auto &[stored, text] : QList<QPair<int, QString>>{{0, "P01"}, {8, "P09"}, {9, "P10"}, {11, "P12"}}) {
        SystemDb.Execute(QStringLiteral("UPDATE 607 SET destination = %1, kind = 6").arg(stored));
        Reload(607);
        EXPECT_EQ(Cell(RowOfGroup(3), 7), text);
    }
}

TEST_F(Mmc607Test, SaveKeepsWhatWasNotEditedAndRefusesWhatCannotBeStored)
{
    ASSERT_NE(OpenFor(607), nullptr);
    const QStringList before = Rows(Sql(3));
    ASSERT_TRUE(Save(607).Done);
    EXPECT_EQ(Rows(Sql(3)), before);
    EXPECT_TRUE(Rows(Sql(4)).isEmpty()); // nothing changed: group 4 gets no record
    CountEveryCellChanged();
    ASSERT_TRUE(Save(607).Done);
    EXPECT_EQ(Rows(Sql(3)), before); // cells as loaded: unset fields stay unset
    EXPECT_EQ(Rows(Sql(4)), QStringList{"0,4,0,0,0,255,32767,0,10,10,10,0,0,32767,0,255,255,0,255,255,0,0,0"});

    Reload(607);
    const int r = RowOfGroup(3);
    SetCell(r, 6, "Position");
    SetCell(r, 7, "P100");
    EXPECT_FALSE(Save(607).Done);
    EXPECT_EQ(Rows(Sql(3)), before);
    SetCell(r, 7, "P05");
    SetCell(r, 2, "");
    SetCell(r, 13, "202");
    ASSERT_TRUE(Save(607).Done);
    EXPECT_EQ(FieldsOf(Sql(3), 2, 7), "61,-,7,10,4,6");
    EXPECT_EQ(FieldsOf(Sql(3), 13, 13), "1");

    // A station that is no group of the tenant is refused as a group destination.
    Reload(607);
    SetCell(RowOfGroup(3), 6, "Station group");
    SetCell(RowOfGroup(3), 7, "201");
    EXPECT_FALSE(Save(607).Done);

    // A group listed twice is refused; a row without a group is not stored.
    Reload(607);
    SetCell(RowOfGroup(4), 0, "3");
    EXPECT_FALSE(Save(607).Done);
    Reload(607);
    SetCell(RowOfGroup(4), 0, "");
    ASSERT_TRUE(Save(607).Done);
    EXPECT_EQ(Rows("SELECT * FROM 607 WHERE grp_no = 0"), QStringList());
}

} // namespace
