// Port rows of the port-based sheets, and the column header captions.
#include "DispatchFixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SetSheet.h"

#include "shell/common/LangText.h"

#include <gtest/gtest.h>

namespace {

// These tests check how port rows are built from three tables and how column captions are put
// together. A LineType row lists the device types an MMC shows, table 724 gives each port its
// device and its number per tenant, and table 601 gives the type of a tenant's group. A test fills
// these first, then has SetPortRows rebuild the grid and compares the data rows as joined text.
// The caption test at the end needs none of these tables and runs on the plain dispatch fixture.
class PortRowsTest : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        // Clears the LineType rows from MMC 100 up, so that the device lists seen by the tests are
        // the ones they add themselves.
        SheetInfoDb.Execute(QStringLiteral("DELETE FROM LineType WHERE mmc_no >= 100"));
        SystemDb.CreateTable(QStringLiteral("724"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer),
                                                     dao::FieldDef(QStringLiteral("device"), dao::Byte),
                                                     dao::FieldDef(QStringLiteral("tenant1_no"), dao::Text, 10),
                                                     dao::FieldDef(QStringLiteral("tenant2_no"), dao::Text, 10)});
        SystemDb.CreateTable(QStringLiteral("601"), {dao::FieldDef(QStringLiteral("tenant_no"), dao::Byte),
                                                     dao::FieldDef(QStringLiteral("grp_no"), dao::Integer),
                                                     dao::FieldDef(QStringLiteral("type"), dao::Byte)});
        LayOut(1, 3);
    }

    // A LineType row; `system` limits it to some models.
    static void AddLineType(int mmc, const QList<int> &devices, const QString &system = AllModels)
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType"));
        rs.AddNew();
        rs.SetValue(QStringLiteral("mmc_no"), mmc);
        rs.SetValue(QStringLiteral("type_cnt"), devices.size());
        // The devices lie side by side from field 2 on: {8, 5} stores a count of 2, then 8 in
        // field 2 and 5 in field 3.
        for (int i = 0; i < devices.size(); ++i)
            rs.SetValue(i + 2, devices[i]);
        rs.SetValue(QStringLiteral("country"), AllCountries);
        rs.SetValue(QStringLiteral("System"), system);
        rs.SetValue(QStringLiteral("Version"), AllVersions);
        rs.Update();
        rs.Close();
    }

    // t1 is the number for tenant index 0 and t2 the one for index 1. Null and an empty text both
    // mean that the port has no number for that tenant, and its row is then left out.
    static void AddPort(int port, int device, const QVariant &t1, const QVariant &t2 = Null)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        rs.AddNew();
        rs.SetValue(0, port);
        rs.SetValue(1, device);
        rs.SetValue(2, t1);
        rs.SetValue(3, t2);
        rs.Update();
        rs.Close();
    }

    static void AddGroup(int tenant, int group, int type)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 601"));
        rs.AddNew();
        rs.SetValue(0, tenant);
        rs.SetValue(1, group);
        rs.SetValue(2, type);
        rs.Update();
        rs.Close();
    }

    // The data rows as "col0/col1" texts.
    QStringList Rows(int cols = 2)
    {
        // An empty cell keeps its slash, so a port without a number reads "212/" and a fully blank
        // row "/".
        QStringList rows;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < cols; ++c)
                cells << Grid().TextMatrix(r, c);
            rows << cells.join(QLatin1Char('/'));
        }
        return rows;
    }

    void Build(qint16 mmc, qint16 tenant = 0) { SetPortRows(*sheet, mmc, tenant); }
};

TEST_F(PortRowsTest, PortsOfTheListedTypesInListOrderForTheTenant)
{
    AddLineType(100, {8, 5}, QString(37, QLatin1Char('0'))); // not for this model
    AddLineType(100, {8, 5});
    // For tenant index 0, device 8 comes first and gives ports 2 and 5, then device 5 gives port
    // 1. Ports 3 and 6 have no first number, and port 4 has device 9, which is not listed. For
    // tenant index 1 the second numbers leave ports 2, 3 and 6.
    AddPort(1, 5, QStringLiteral("201"), QStringLiteral(""));
    AddPort(2, 8, QStringLiteral("202"), QStringLiteral("302"));
    AddPort(3, 8, Null, QStringLiteral("303"));
    AddPort(4, 9, QStringLiteral("204"));
    AddPort(5, 8, QStringLiteral("205"));
    AddPort(6, 8, QStringLiteral(""), QStringLiteral("306"));

    // Starts with more rows than the ports need, so the build also has to shrink the grid.
    Grid().SetRows(6);
    Grid().SetTextMatrix(5, 2, QStringLiteral("stale"));
    Build(100);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("2/202"), QStringLiteral("5/205"), QStringLiteral("1/201")}));
    // Column 2 stays empty for MMC 100; it is MMC 606 below that puts the device there.
    EXPECT_EQ(Grid().TextMatrix(3, 2), QString());

    Build(100, 1);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("2/302"), QStringLiteral("3/303"), QStringLiteral("6/306")}));

    // MMC 606 also shows the device.
    AddLineType(606, {5});
    Build(606);
    EXPECT_EQ(Rows(3), QStringList{QStringLiteral("1/201/5")});
}

TEST_F(PortRowsTest, EmptyListsAndMissingRows)
{
    AddPort(1, 8, QStringLiteral("201"));
    AddLineType(849, {});
    AddLineType(110, {7}); // a type without ports
    Build(849);
    // With an empty device list, MMC 849 still gets one row, port 0 with the text ZUB, and port 1
    // is not shown.
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("0/ZUB")});
    Build(110);
    EXPECT_TRUE(Rows().isEmpty());
    // Adds rows first, so that the build for MMC 123 has something to remove; only the header row
    // may remain.
    Grid().SetRows(4);
    Build(123); // no LineType row at all: no port rows
    EXPECT_EQ(Grid().Rows(), 1);
}

TEST_F(PortRowsTest, Model21ShowsDevice39WhereTheListNames53)
{
    SystemModel = 21;
    AddLineType(100, {8, 39, 53});
    AddPort(1, 39, QStringLiteral("201"));
    AddPort(2, 8, QStringLiteral("202"));
    AddPort(3, 53, QStringLiteral("203"));
    Build(100);
    // Port 1 appears once although the list holds both 39 and 53, and port 3, whose device really
    // is 53, is not shown.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("2/202"), QStringLiteral("1/201")}));
}

TEST_F(PortRowsTest, GroupPortsOf741And735)
{
    // A group's port is the base plus the group number: 182 + 8 = 190, 182 + 9 = 191 and 182 + 10
    // = 192.
    SystemModel = 12; // group port base 182
    AddLineType(741, {8});
    AddPort(10, 8, QStringLiteral("210"));
    AddPort(190, 8, QStringLiteral("590")); // group 8, of type 4 in tenant index 0
    AddPort(191, 8, QStringLiteral("591")); // group 9, no 601 row
    AddPort(192, 8, QStringLiteral("592")); // group 10, type 4 only in the other tenant
    AddGroup(0, 8, 4);
    AddGroup(1, 10, 4);
    // MMC 741 lists device 8 but drops the ports of type-4 groups of the tenant being built. That
    // removes 190; group 10 has type 4 under tenant index 1 only, so 192 stays.
    Build(741);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("10/210"), QStringLiteral("191/591"), QStringLiteral("192/592")}));
    EXPECT_EQ(Grid().Rows(), 4); // the room left by the skipped port is gone

    // MMC 735 adds the group ports of the type-3 groups after the listed types.
    AddLineType(735, {9});
    AddPort(5, 9, QStringLiteral("105"));
    AddGroup(0, 9, 3);
    AddGroup(0, 30, 3); // port 212 has no row in table 724
    Build(735);
    // Port 191 has device 8, which this list lacks, and comes in through its type-3 group. Port
    // 212 = 182 + 30 gets a row with an empty number.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("5/105"), QStringLiteral("191/591"), QStringLiteral("212/")}));
}

TEST_F(PortRowsTest, Mmc303KeepsItsRowsButNotTheirNumbers)
{
    AddLineType(303, {8});
    AddPort(1, 8, QStringLiteral("201"));
    AddPort(2, 8, QStringLiteral("202"));
    Build(303);
    // Both ports are found and counted, so two rows exist, but their cells are blank.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("/"), QStringLiteral("/")}));
}

TEST_F(DispatchTest, HeaderCaptionsFromOwnTextOrLanguageText)
{
    auto add = [](int id, const QVariant &text, const QVariant &lang, const QString &country) {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text"));
        rs.AddNew();
        rs.SetValue(0, 9999);
        rs.SetValue(1, id);
        rs.SetValue(2, text);
        rs.SetValue(3, lang);
        rs.SetValue(4, country);
        rs.SetValue(5, AllModels);
        rs.SetValue(6, AllVersions);
        rs.Update();
        rs.Close();
    };
    add(1, QStringLiteral("Station"), Null, AllCountries);
    // When a language number is present it wins over the row's own text, so "Ignored" must not
    // appear.
    add(2, QStringLiteral("Ignored"), 2011, AllCountries);
    // The country mask is all zeros, so this caption applies nowhere and reads as empty.
    add(3, QStringLiteral("Elsewhere"), Null, QString(47, QLatin1Char('0')));
    dao::Recordset captions = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no =9999"));
    const QString lang2011 = GetLangText(2011);
    // An empty language text would make the cases that use it pass even if no caption were found.
    ASSERT_FALSE(lang2011.isEmpty());

    struct Case {
        int first, flag, second;
        QString expected;
    };
    // A flag of -1 joins the second caption to the first; with 0 or 1 the second is ignored. The
    // separator is written even when the first caption is empty, hence "\n\rStation" for caption 3
    // with 1.
    const Case cases[] = {
        {1, 0, 0, QStringLiteral("Station")},
        {2, 0, 0, lang2011},
        {1, -1, 2, QStringLiteral("Station\n\r") + lang2011},
        {3, -1, 1, QStringLiteral("\n\rStation")},
        {1, 1, 2, QStringLiteral("Station")},
        {3, 0, 0, QString()},
    };
    for (const Case &c : cases) {
        qint16 first = qint16(c.first), flag = qint16(c.flag), second = qint16(c.second);
        EXPECT_EQ(GetHeaderText(captions, first, flag, second), c.expected) << c.first << " " << c.flag;
    }
    // A recordset without rows must give an empty caption and not an error.
    dao::Recordset none = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no =9998"));
    qint16 n = 1, flag = 0, second = 0;
    EXPECT_EQ(GetHeaderText(none, n, flag, second), QString());
}

} // namespace
