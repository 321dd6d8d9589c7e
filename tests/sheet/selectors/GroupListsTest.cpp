// The group selector lists and the in-memory lists of the numbering, key and bit-mask sheets.
#include "SelectorFixture.h"
#include "support/StoredNull.h"

#include "shell/common/LangText.h"
#include "sheet/dispatch/PortBits.h"

#include <gtest/gtest.h>

namespace {

// Fills the selector of a sheet from rows each test writes, then compares the entries offered with
// the lists kept in memory beside them: StationKeyList, PortBits, Mmc724Ports and KeysetList. A
// test adds its rules, items and ports, sets SystemModel, ActiveVersion or CountryCode where the
// result depends on them, and only then calls List, which reads them. StationListTest adds a
// common set of ports for the sheets that list stations. Rows marked Never must have no effect.
class GroupListsTest : public SelectorFixture {};

// Both ends are included, so 100 to 900 by 100 gives nine entries. A first above last gives an
// empty list; step has to be positive or the loop does not end.
QStringList Numbers(int first, int last, int step = 1)
{
    QStringList l;
    for (int i = first; i <= last; i += step)
        l.append(QString::number(i));
    return l;
}

TEST_F(GroupListsTest, RangeRules)
{
    // The parameter holds two three-digit numbers, low and high: 001030 gives 1 to 30.
    Rule(501, 0, QStringLiteral("001030"));
    // For 802 the range counts in hundreds, so 001009 gives 100, 200 and so on up to 900.
    Rule(802, 0, QStringLiteral("001009"));
    Rule(606, 0, QStringLiteral("000010"));
    Rule(506, 0, QStringLiteral("001005"), Never); // does not apply: the second row does
    Rule(506, 0, QStringLiteral("001002"));
    // Low 5 is above high 1, which gives no entries rather than a list counting down.
    Rule(712, 0, QStringLiteral("005001"));

    List(501);
    EXPECT_EQ(Entries(), Numbers(1, 30));
    EXPECT_EQ(sheet->cboGroup->currentText(), QStringLiteral("1"));
    List(802);
    EXPECT_EQ(Entries(), Numbers(100, 900, 100));
    List(506);
    EXPECT_EQ(Entries(), Numbers(1, 2));
    List(712);
    EXPECT_TRUE(Entries().isEmpty());
    // The text chosen in the list before, that of 506, must not remain.
    EXPECT_EQ(sheet->cboGroup->currentText(), QString());

    // With this model and version the country decides: country 2 gets 0 to 95 in place of the
    // range in the rule, country 1 gets the 0 to 10 of the rule.
    SystemModel = 6;
    ActiveVersion = 206;
    CountryCode = 2;
    List(606);
    EXPECT_EQ(Entries(), Numbers(0, 95));
    CountryCode = 1;
    List(606);
    EXPECT_EQ(Entries(), Numbers(0, 10));
}

TEST_F(GroupListsTest, ItemTextAndGridRowRules)
{
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM item_english WHERE mmc_no = 853")); // only the test's item texts
    // Rule type 3 offers item texts for the numbers in the range. Numbers 1, 3 and 4 have no text
    // and leave no gap in the list; 6 is past the end.
    Rule(853, 3, QStringLiteral("000005"));
    Item(853, 0, QStringLiteral("Alpha"));
    Item(853, 2, QStringLiteral("Gamma"));
    Item(853, 5, QStringLiteral("Zeta"));
    Item(853, 6, QStringLiteral("Beyond"));
    List(853);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma"), QStringLiteral("Zeta")}));

    // Rule type 2 writes the items into the grid and leaves the selector empty.
    Rule(510, 2, QString());
    InfoItem(510, 1, QStringLiteral("One"));
    InfoItem(510, 2, QStringLiteral("Two"), QString(), Never);
    InfoItem(510, 3, QStringLiteral("Three"));
    grid::FlexGrid &g = Sheet(510, 7, 3);
    // Lies in a row that the shorter list has to remove.
    g.SetTextMatrix(5, 2, QStringLiteral("old"));
    List(510);
    EXPECT_TRUE(Entries().isEmpty());
    // The heading and the two items that apply. Rows are filled without gaps, so item 3 stands in
    // row 2.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("Three"));
    EXPECT_EQ(g.CellAlignmentAt(2, 1), grid::AlignLeftCenter);
}

// Six ports for the sheets that list stations by device. LineType names devices 1 and 2, so port
// 14 with device 3 stays out for both tenants. Ports 12 and 13 cover the two ways of having no
// second number, an empty text and Null.
class StationListTest : public GroupListsTest {
protected:
    void SetUp() override
    {
        GroupListsTest::SetUp();
        Port(10, 1, QStringLiteral("201"), QStringLiteral("301"));
        Port(11, 2, QStringLiteral("1000"), QStringLiteral("1001"));
        Port(12, 1, QStringLiteral("202"), QString());
        Port(13, 1, QStringLiteral("203"), Null);
        Port(14, 3, QStringLiteral("205"), QStringLiteral("305"));
        Port(15, 2, QStringLiteral("209"), QStringLiteral("300"));
        // 304 gets its devices here but no rule, since the tests that use it add one with a
        // parameter of their own.
        for (qint16 mmc : {105, 117, 722, 304})
            LineType(mmc, {1, 2});
        for (qint16 mmc : {105, 117, 722})
            Rule(mmc, 1, QString());
    }
};

TEST_F(StationListTest, StationsOfTheTenantInTextOrder)
{
    // The second argument is the tenant index, so 1 reads the second number of each port. As text,
    // 1001 comes before 300.
    List(105, 1);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("1001"), QStringLiteral("300"), QStringLiteral("301")}));
    List(105, 0);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("1000"), QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203"),
                                      QStringLiteral("209")}));
    // The sort selector gets one entry for each of the five stations too.
    EXPECT_EQ(sheet->cboSort->count(), 5);

    // MMC 117 lists only the stations set to 1 in table 611; a station without a row is left out.
    AddRow(SystemDb, QStringLiteral("611"), {10, 1});
    // Port 11 is left out for its 0, and ports 12, 13 and 15 for having no row, which leaves port
    // 10 with number 201.
    AddRow(SystemDb, QStringLiteral("611"), {11, 0});
    List(117, 0);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("201")});
}

TEST_F(StationListTest, StationKeyListFollowsTheSelector)
{
    AddRow(SheetInfoDb, QStringLiteral("device_define"), {1, QStringLiteral("Set"), 1, AllCountries, AllModels, 24, AllVersions});
    // Never in the country field keeps this row from applying, so the station with device 2 ends
    // up with 255 and not with 12.
    AddRow(SheetInfoDb, QStringLiteral("device_define"), {2, QStringLiteral("Old"), 1, Never, AllModels, 12, AllVersions});
    List(722, 0);
    ASSERT_EQ(StationKeyList.size(), 5);
    // The list runs in the order of the selector, so index 0 belongs to number 1000; owner_no is
    // its port, not the number itself.
    EXPECT_EQ(StationKeyList[0].owner_no, 11);   // "1000"
    EXPECT_EQ(StationKeyList[0].key_count, 255); // no applicable device_define row
    EXPECT_EQ(StationKeyList[1].owner_no, 10);   // "201"
    EXPECT_EQ(StationKeyList[1].device, 1);
    EXPECT_EQ(StationKeyList[1].key_count, 24);
}

// A list whose table of the file cannot be read offers what it could read, says nothing and throws
// nothing: the load that follows tells what it cannot read.
TEST_F(StationListTest, AListWhoseTableCannotBeReadOffersWhatItCouldRead)
{
    AddRow(SystemDb, QStringLiteral("999"), {0, 0, 5});
    Rule(304, 1, QStringLiteral("20"));
    LineType(400, {1});
    struct Case {
        const char *dropped;
        qint16 mmc;
        QStringList entries;
    };
    // Without 724 the station lists are empty, but 304 still gets its fixed last entry. Without
    // 999 the slot list falls back to 1, the same as for a table with no rows.
    const Case cases[] = {
        {"611", 117, {}},
        {"724", 105, {}},
        {"724", 722, {}},
        {"724", 304, {GetLangText(8612)}}, // the branch still runs
        {"999", 803, {QStringLiteral("1")}},
    };
    for (const Case &c : cases) {
        // Renaming makes the table unreadable while keeping its rows, so it can be put back for
        // the next case. The checks in between are EXPECT and not ASSERT, which would leave the
        // test before the name is restored.
        SystemDb.RenameTable(QString::fromLatin1(c.dropped), QStringLiteral("gone"));
        scripted().Clear();
        EXPECT_NO_THROW(List(c.mmc)) << c.mmc;
        EXPECT_EQ(Entries(), c.entries) << c.mmc;
        if (c.mmc != 803) { // 803 selects its first slot, which loads the sheet: the load speaks for itself
            EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << c.mmc;
        }
        SystemDb.RenameTable(QStringLiteral("gone"), QString::fromLatin1(c.dropped));
    }
}

TEST_F(StationListTest, PortBitSheetsMarkTheListedPorts)
{
    // With parameter 20, PortBits has 21 elements, indexed by port number from 0 to 20.
    Rule(304, 1, QStringLiteral("20"));
    LineType(400, {1});
    List(304, 0);
    EXPECT_EQ(Entries().last(), GetLangText(8612));
    // The five stations of the first tenant with device 1 or 2, and the fixed last entry.
    EXPECT_EQ(Entries().size(), 6);
    ASSERT_EQ(PortBits.size(), 21);
    QList<int> listed;
    for (int p = 0; p < PortBits.size(); ++p) {
        if (PortBits[p].listed)
            listed.append(p);
    }
    // The marks follow row 400 and not the row of 304 itself: ports 11 and 15 have device 2, so
    // they are offered in the selector but not marked.
    EXPECT_EQ(listed, (QList<int>{10, 12, 13})); // device 1 of LineType row 400, tenant 1
}

TEST_F(GroupListsTest, NumberingTablePorts)
{
    SystemModel = 12; // system kind 3, item offset 221
    // A text of 47 flags in which only the one at index 1, counted from 0, is off. The port_info
    // row that carries it is left out of the list.
    const QString noCountry1 = QStringLiteral("10") + QString(45, QLatin1Char('1'));
    // After the system kind and group number, the fields used here are the device (101), the first
    // and last port (300 and 301), the countries and the name shown in the selector.
    AddRow(SheetInfoDb, QStringLiteral("port_info"), {3, 200, 255, 101, 300, 301, AllCountries, QStringLiteral("Group A")});
    AddRow(SheetInfoDb, QStringLiteral("port_info"), {3, 201, 255, 106, 340, 343, AllCountries, QStringLiteral("MOH")});
    AddRow(SheetInfoDb, QStringLiteral("port_info"), {3, 202, 255, 104, 350, 351, AllCountries, QStringLiteral("Items")});
    AddRow(SheetInfoDb, QStringLiteral("port_info"), {3, 203, 255, 121, 360, 365, noCountry1, QStringLiteral("Hidden")});
    // The item number is the port less the offset: 350 - 221 = 129. Port 351 gets no item, which
    // the expectations below tell apart.
    InfoItem(724, 350 - 221, QStringLiteral("item port"));
    Port(5, Null, QStringLiteral(" 201"), Null);
    Port(341, 20, QStringLiteral("555"), QString());
    List(724);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("Group A"), QStringLiteral("MOH"), QStringLiteral("Items")}));
    // Indexed by port up to 365, the end of the range that was left out. Its ports therefore have
    // elements, but present stays vbFalse.
    ASSERT_EQ(Mmc724Ports.size(), 366);
    // A Null device reads as 255, and the blank before the number is trimmed.
    EXPECT_EQ(Mmc724Ports[5].device, 255);
    EXPECT_EQ(Mmc724Ports[5].tenant1_no, QStringLiteral("201"));
    EXPECT_EQ(Mmc724Ports[5].present, vbTrue);
    // The row gives 106 for ports 340 to 343, yet the first port of that range is expected as 107.
    EXPECT_EQ(Mmc724Ports[340].device, 107);
    EXPECT_EQ(Mmc724Ports[341].device, 20); // the table row overrides the special range
    EXPECT_EQ(Mmc724Ports[341].tenant1_no, QStringLiteral("555"));
    EXPECT_EQ(Mmc724Ports[342].device, 106);
    EXPECT_EQ(Mmc724Ports[343].device, 106);
    EXPECT_EQ(Mmc724Ports[350].device, 104);
    // In the range of device 104 a port without an item is present but has device 255.
    EXPECT_EQ(Mmc724Ports[351].device, 255);
    EXPECT_EQ(Mmc724Ports[351].present, vbTrue);
    EXPECT_EQ(Mmc724Ports[360].present, vbFalse);
    EXPECT_EQ(Mmc724Ports[4].present, vbFalse);
}

TEST_F(GroupListsTest, KeySetsOfModel21DependOnTheVersion)
{
    SystemModel = 21;
    // The parameter 024026 splits into 24 keys and device 26.
    for (int id : {320, 327, 328, 329, 330})
        InfoItem(7223, id, QStringLiteral("Set %1").arg(id), QStringLiteral("024026"));
    ActiveVersion = 210;
    List(723);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Set 320")});
    ASSERT_EQ(KeysetList.size(), 1);
    EXPECT_EQ(KeysetList[0].owner_no, 0);
    EXPECT_EQ(KeysetList[0].key_count, 24);
    EXPECT_EQ(KeysetList[0].device, 26);
    ActiveVersion = 211;
    List(723);
    ASSERT_EQ(KeysetList.size(), 4);
    // owner_no is the item number less 320, so 9 is item 329. The four sets are thus 320, 327, 328
    // and 329, and 330 stays out.
    EXPECT_EQ(KeysetList[3].owner_no, 9);
}

TEST_F(GroupListsTest, EmptyClassOfServiceTableIsFilledOnce)
{
    SystemModel = 12;
    InfoItem(701, 1, QStringLiteral("Feature"));
    InfoItem(701, 240, QStringLiteral("Marker"));
    InfoItem(701, 5, QStringLiteral("Elsewhere"), QString(), Never);
    List(701);
    EXPECT_EQ(Entries().size(), 5);
    // The condition is appended straight after the table name, so it has to start with a blank.
    auto count = [](const QString &where) {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 701") + where);
        return rs.RecordCount();
    };
    // Two applicable features for 30 classes each. Feature 5 is marked Never and gets no rows.
    EXPECT_EQ(count(QString()), 60);
    // Feature 240 is filled differently from the others: 7 for class 29 and 0 for the other 29
    // classes, where feature 1 gets 1 throughout.
    EXPECT_EQ(count(QStringLiteral(" WHERE feat_no = 240 and value = 7 and cos_no = 29")), 1);
    EXPECT_EQ(count(QStringLiteral(" WHERE feat_no = 240 and value = 0")), 29);
    EXPECT_EQ(count(QStringLiteral(" WHERE feat_no = 1 and value = 1")), 30);
    // The table is no longer empty, so a second run must add nothing.
    List(701);
    EXPECT_EQ(count(QString()), 60);
}

TEST_F(GroupListsTest, OccupiedSlotsOfCabinetZero)
{
    // Card 255 and Null both count as an empty slot, which leaves slots 0, 3 and 8.
    for (const auto &[slot, card] : std::initializer_list<std::pair<int, QVariant>>{{0, 5}, {3, 7}, {8, 9}, {4, 255}, {5, Null}})
        AddRow(SystemDb, QStringLiteral("999"), {0, slot, card});
    // A card in cabinet 1, which the list must not pick up.
    AddRow(SystemDb, QStringLiteral("999"), {1, 1, 5});
    int clicks = 0;
    QObject::connect(sheet->cboGroup, &QComboBox::currentIndexChanged, sheet.get(), [&](int i) {
        // Clearing the selector reports index -1, which is not a selection.
        if (i >= 0)
            ++clicks;
    });
    SystemModel = 6;
    List(803);
    // Entries count from 1, so slots 0 and 3 read 1 and 4. Slot 8 is left out for model 6, while
    // model 12 below offers it as 9.
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
    EXPECT_EQ(clicks, 1) << "the first slot is selected with a click, which loads it";
    SystemModel = 12;
    List(803);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("9")}));

    // With no slot occupied the list still offers 1, but both selectors are disabled.
    SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
    List(803);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("1")});
    EXPECT_FALSE(sheet->cboGroup->isEnabled());
    EXPECT_FALSE(sheet->cboTenant->isEnabled());
}

TEST_F(GroupListsTest, FixedListsAndSecondGrid)
{
    SystemModel = 17;
    List(709);
    EXPECT_EQ(Entries().size(), 2);
    SystemModel = 12;
    List(7091);
    EXPECT_EQ(Entries().last(), QStringLiteral("Emergency"));
    List(8450);
    ASSERT_EQ(Entries().size(), 9);
    EXPECT_EQ(Entries().last(), QStringLiteral("QOF 8"));
    SystemModel = 6;
    List(810);
    EXPECT_EQ(Entries().size(), 3);
    ActiveVersion = 202;
    List(8351);
    EXPECT_TRUE(Entries().isEmpty());
    ActiveVersion = 132;
    List(3041);
    // 400 numbered places and the fixed last entry.
    EXPECT_EQ(Entries().size(), 401);
    EXPECT_EQ(Entries().last(), GetLangText(8612));

    SystemModel = 19; // no card loader runs for these models: nothing registered is needed
    List(999, 0, 1);
    EXPECT_EQ(Entries(), Numbers(1, 3));
    grid::FlexGrid &t = *sheet->grdToll;
    // One heading row and 32 rows numbered 200 to 231, so row r shows 199 + r.
    EXPECT_EQ(t.Rows(), 33);
    EXPECT_EQ(t.FixedCols(), 2);
    EXPECT_EQ(t.TextMatrix(1, 1), QStringLiteral("200"));
    EXPECT_EQ(t.TextMatrix(32, 1), QStringLiteral("231"));
    EXPECT_EQ(t.TextMatrix(0, 2), GetLangText(8180));

    int family = 0;
    // Stands in for the loader and notes the family it is asked for. The starting 0 shows whether
    // it was called at all.
    GroupListHooks().LoadSlotPortTables = [&](frmChild &, int f) { family = f; };
    SystemModel = 12;
    List(999);
    EXPECT_EQ(family, 3);
    // The hook refers to the local family, so it has to go before the test ends.
    GroupListHooks() = GroupListServices{};
}

} // namespace
