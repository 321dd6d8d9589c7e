// MMC 601, 6011, 603, 6031 and 6000: groups as columns, found by their numbering rows.
#include "GroupSheetFixture.h"
#include "support/StoredNull.h"

namespace {

class GroupColumnsTest : public GroupSheetTest {
protected:
    // The numbering row of a group: device 102 (station groups) or 103.
    static void GroupRow(int port, int device, const QVariant &tenant1, const QVariant &tenant2 = Null)
    {
        Port(port, device, tenant1, tenant2);
    }
    static QString Sql601(int tenant, int group)
    {
        return QStringLiteral("SELECT * FROM 601 WHERE tenant_no = %1 and grp_no = %2").arg(tenant).arg(group);
    }
};

TEST_F(GroupColumnsTest, StationGroupsRoundTripPerTenantWithPackedMembers)
{
    GroupRow(182, 102, "500", "600"); // group 0 in both tenants
    GroupRow(185, 102, "503");        // group 3 in tenant 1 only
    GroupRow(150, 102, "450", "450"); // below the base: not a group
    GroupRow(182 + 300, 102, "999");  // beyond a byte above the base: not a group
    ASSERT_NE(OpenFor(601), nullptr);
    ASSERT_EQ(Grid().Cols(), Grid().FixedCols() + 2);
    const int c0 = ColumnOf(0), c3 = ColumnOf(3);
    ASSERT_GE(c0, 0);
    ASSERT_GE(c3, 0);
    EXPECT_EQ(Cell(1, c3), "503");
    EXPECT_EQ(Cell(32, 0), GetLangText(8004) + "1");
    EXPECT_EQ(Cell(4, c0), "Operator"); // group 0's own default
    EXPECT_EQ(Cell(6, c3), "35");
    SetCell(2, c3, "Sales");
    SetCell(3, c3, "Ring all");
    SetCell(7, c3, "204");
    SetCell(32, c3, "201");
    SetCell(34, c3, " 203 ");
    SetCell(40, c3, "202");
    ASSERT_TRUE(Save(601).Done);
    EXPECT_EQ(FieldsOf(Sql601(0, 3), 2, 11), "3,0,0,35,3,0,2,1,32767,32767");
    EXPECT_EQ(FieldsOf(Sql601(0, 3), 55, 55), "Sales");
    Reload(601);
    const int again = ColumnOf(3);
    EXPECT_EQ((QStringList{Cell(32, again), Cell(33, again), Cell(34, again), Cell(35, again)}),
              (QStringList{"201", "203", "202", ""}));
    EXPECT_EQ(Cell(3, again), "Ring all");

    // A number no station has in the tenant is refused; what was stored stays.
    SetCell(33, again, "777");
    EXPECT_FALSE(Save(601).Done);
    EXPECT_EQ(FieldsOf(Sql601(0, 3), 7, 9), "0,2,1");
    // An unknown type text is refused, never stored as a code below 0.
    Reload(601);
    SetCell(4, ColumnOf(3), "Sometimes");
    EXPECT_FALSE(Save(601).Done);
    EXPECT_EQ(FieldsOf(Sql601(0, 3), 3, 3), "0");

    // Tenant 2 shows only group 0 and looks members up by its own numbers.
    Reload(601, 1);
    ASSERT_EQ(Grid().Cols(), Grid().FixedCols() + 1);
    SetCell(32, ColumnOf(0), "302");
    ASSERT_TRUE(Save(601, 1).Done);
    EXPECT_EQ(FieldsOf(Sql601(1, 0), 7, 8), "1,32767");
    EXPECT_TRUE(Rows(Sql601(0, 0)).isEmpty()); // tenant 1's group 0, never changed, has no record
}

TEST_F(GroupColumnsTest, StationGroupRowsAndColumnsFollowModelAndVersion)
{
    struct Case {
        quint8 model;
        qint16 version;
        QList<int> hidden;
        QList<int> shown;
        bool group0Hidden;
    };
    const QList<Case> cases = {
        {12, 105, {9, 10, 11, 64, 79}, {8, 32, 63}, false},
        {12, 210, {8, 12, 31, 64}, {9, 10, 11, 63}, false},
        {31, 206, {10, 12, 64}, {9, 11, 63}, false},
        {6, 302, {12, 31}, {11, 64, 79}, false},
        {19, 302, {10, 48, 79}, {9, 47}, true},
    };
    for (const Case &k : cases) {
        SystemModel = k.model;
        ActiveVersion = k.version;
        const int base = GroupPortBase();
        SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE device = 102"));
        GroupRow(base, 102, "500");
        GroupRow(base + 1, 102, "501");
        ASSERT_NE(OpenFor(601), nullptr) << k.model;
        grid::FlexGrid &g = Grid();
        ASSERT_EQ(g.Cols(), g.FixedCols() + 2) << k.model;
        for (int r : k.hidden)
            EXPECT_EQ(g.RowHeight(r), 0) << "model " << int(k.model) << " version " << k.version << " row " << r;
        for (int r : k.shown)
            EXPECT_GT(g.RowHeight(r), 0) << "model " << int(k.model) << " version " << k.version << " row " << r;
        EXPECT_EQ(g.ColWidth(ColumnOf(0)) == 0, k.group0Hidden) << k.model;
        EXPECT_GT(g.ColWidth(ColumnOf(1)), 0) << k.model;
        // Group 0 is never stored on models 17 to 29.
        CountEveryCellChanged();
        ASSERT_TRUE(Save(601).Done) << k.model;
        EXPECT_EQ(Rows(Sql601(0, 0)).isEmpty(), k.group0Hidden) << k.model;
        SystemDb.Execute(QStringLiteral("DELETE FROM 601"));
        CloseAll();
    }
}

TEST_F(GroupColumnsTest, StationGroupsOfModels17And18KeepEachStationInItsRow)
{
    SystemModel = 17;
    GroupRow(32, 102, "500");
    GroupRow(35, 102, "503");
    GroupRow(33, 102, Null); // no number: no column, an empty one at the right
    ASSERT_NE(OpenFor(6011), nullptr);
    ASSERT_EQ(Grid().Cols(), Grid().FixedCols() + 3);
    EXPECT_EQ(Grid().RowHeight(0), 0);
    EXPECT_EQ(Cell(0, Grid().Cols() - 1), "");
    EXPECT_EQ(Cell(8, 0), GetLangText(8004) + "1");
    // Nothing changed: nothing written. New groups the user changed store the defaults they show:
    // group 3 the type of item 4.
    ASSERT_TRUE(Save(6011).Done);
    EXPECT_TRUE(Rows("SELECT * FROM 6011").isEmpty());
    CountEveryCellChanged();
    ASSERT_TRUE(Save(6011).Done);
    EXPECT_EQ(Rows("SELECT * FROM 6011 ORDER BY grp_no", 16),
              (QStringList{"0,0,0,0,0,35,32767,32767,32767,32767,32767,32767,32767,32767,32767,",
                           "0,3,4,0,0,35,32767,32767,32767,32767,32767,32767,32767,32767,32767,"}));
    Reload(6011);
    const int c = ColumnOf(3);
    SetCell(9, c, "202");                // member 2 only: stays in its own field
    SetCell(2, c, "AVeryLongGroupName"); // longer than its field: refused, never cut
    EXPECT_FALSE(Save(6011).Done);
    EXPECT_EQ(FieldsOf("SELECT * FROM 6011 WHERE grp_no = 3", 7, 15), "32767,32767,32767,32767,32767,32767,32767,32767,");
    SetCell(2, c, "AVeryLongGr");
    ASSERT_TRUE(Save(6011).Done);
    EXPECT_EQ(FieldsOf("SELECT * FROM 6011 WHERE grp_no = 3", 7, 15), "32767,1,32767,32767,32767,32767,32767,32767,AVeryLongGr");
}

TEST_F(GroupColumnsTest, TrunkGroupsTakeTheModelsBaseAndReplaceOnlyTheGroupsShown)
{
    const QList<QPair<quint8, int>> bases = {{3, 326}, {6, 978}, {12, 202}, {17, 48}, {20, 49}, {31, 712}, {35, 1592}};
    for (const auto &[model, base] : bases) {
        SystemModel = model;
        SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE device = 103"));
        GroupRow(base + 8, 103, "800");
        ASSERT_NE(OpenFor(603), nullptr);
        EXPECT_EQ(Cell(0, ColumnOf(8)), "8") << int(model);
        CloseAll();
    }
    SystemModel = 12;
    SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE device = 103"));
    GroupRow(202, 103, "520");
    GroupRow(204, 103, "522");
    InsertNamed("603", {{"tenant_no", 0}, {"group_no", 2}, {"member1", 0}, {"member2", 1}, {"hunting", 1}, {"setting102", 9}});
    InsertNamed("603", {{"tenant_no", 0}, {"group_no", 5}, {"member1", 3}, {"hunting", 0}}); // no column: kept
    ASSERT_NE(OpenFor(603), nullptr);
    const int c2 = ColumnOf(2);
    EXPECT_EQ((QStringList{Cell(3, c2), Cell(4, c2), Cell(5, c2)}), (QStringList{"201", "202", ""}));
    SetCell(3, c2, "");
    SetCell(6, c2, "204");
    SetCell(0, ColumnOf(0), ""); // a column without a group number is not stored
    ASSERT_TRUE(Save(603).Done);
    EXPECT_EQ(Rows("SELECT * FROM 603 ORDER BY group_no", 5), (QStringList{"0,2,1,3,32767", "0,5,3,-,-"}));
    EXPECT_EQ(FieldsOf("SELECT * FROM 603 WHERE group_no = 2", 101, 102), "1,9");
}

TEST_F(GroupColumnsTest, GroupMembersWithoutANumberInTheTenantAreKept)
{
    GroupRow(49, 103, "530", "630");               // group 1 of MMC 6031
    Insert("6031", {1, 1, 3, 0, 32767, 32767, 1}); // port 3 has no number in tenant 2
    ASSERT_NE(OpenFor(6031, 1), nullptr);
    const int c = ColumnOf(1);
    EXPECT_EQ((QStringList{Cell(3, c), Cell(4, c)}), (QStringList{"", "301"}));
    SetCell(5, c, "302");
    ASSERT_TRUE(Save(6031, 1).Done);
    EXPECT_EQ(Rows("SELECT * FROM 6031"), QStringList{"1,1,3,0,1,32767,1"});
}

TEST_F(GroupColumnsTest, GroupZeroSheetFindsItsNumberAtTheModelsBase)
{
    for (quint8 model : {17, 19}) {
        SystemModel = model;
        SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE port_no >= 32"));
        SystemDb.Execute(QStringLiteral("DELETE FROM 6000"));
        Port(GroupPortBase(), 102, "550", Null);
        ASSERT_NE(OpenFor(6000), nullptr);
        EXPECT_EQ(Cell(0, 1), "550") << int(model);
        EXPECT_EQ((QStringList{Cell(2, 1), Cell(3, 1)}), (QStringList{"0", "35"}));
        ASSERT_TRUE(Save(6000).Done);
        EXPECT_EQ(Rows("SELECT * FROM 6000"), QStringList()) << "nothing changed: the group gets no record";
        SetCell(5, 1, "202");
        ASSERT_TRUE(Save(6000).Done);
        EXPECT_EQ(FieldsOf("SELECT * FROM 6000", 0, 8), "0,0,0,0,0,35,32767,1,32767") << int(model);
        CloseAll();
    }
    // Without a number at the base there is no column, and a save writes nothing.
    SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE port_no = %1").arg(GroupPortBase()));
    SystemDb.Execute(QStringLiteral("UPDATE 6000 SET port23 = 7"));
    ASSERT_NE(OpenFor(6000), nullptr);
    EXPECT_EQ(Grid().Cols(), Grid().FixedCols());
    const QStringList before = Rows("SELECT * FROM 6000");
    Save(6000);
    EXPECT_EQ(Rows("SELECT * FROM 6000"), before);
}

} // namespace
