// MMC 409: the read-only trunk overview.
#include "TrunkSheetFixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/SheetWindow.h"

namespace {

class Mmc409Test : public TrunkSheetTest {
protected:
    // A trunk record: port, device, then fields 2 to 37 from `rest` (missing ones Null).
    static void Trunk(int port, const QVariant &device, const QMap<int, QVariant> &fields)
    {
        QVariantList record{port, device};
        for (int f = 2; f <= 37; ++f)
            record << fields.value(f);
        Insert("409", record);
    }
    QStringList Cells(int row, int first, int last)
    {
        QStringList cells;
        for (int c = first; c <= last; ++c)
            cells << Cell(row, c);
        return cells;
    }
};

TEST_F(Mmc409Test, OneRowPerNumberedTrunkWithNamesTextsAndGroupBits)
{
    Trunk(64, 7, {{2, 0},           {3, 255},        {4, 3},     {5, Null}, {6, 1},     {7, Null}, {8, 2},
                  {14, "  Main  "}, {15, "5550100"}, {16, 2},    {17, 0},   {18, 2},    {19, 300}, {20, 32767},
                  {23, 2000},       {24, 3},         {30, 0x81}, {31, 255}, {32, Null}, {36, 0xC0}});
    Trunk(66, 24, {{23, 0}, {36, 0x40}});
    Trunk(3, 7, {});              // a station without a number: no row
    Trunk(300, 7, {});            // no 724 row: no row
    Trunk(67, 99, {{23, 32767}}); // a device without a name
    ASSERT_NE(OpenFor(409), nullptr);
    EXPECT_EQ(Column(0), (QStringList{"701", "703", "802"}));
    ASSERT_EQ(Grid().Rows(), Grid().FixedRows() + 3);
    const int r = Grid().FindRow("701", -1, 0);
    ASSERT_GE(r, 0);
    EXPECT_EQ(Cells(r, 1, 8), (QStringList{"Analog Trunk", "1", "", "4", "", "Yes", "Tone", "Class B"}));
    EXPECT_EQ(Cells(r, 14, 19), (QStringList{"Main", "5550100", "DTMF", "201", "302", ""}));
    EXPECT_EQ(Cell(r, 23), "TONE");
    EXPECT_EQ(Cell(r, 24), "Day");
    EXPECT_EQ(Cell(r, 25), "No");
    EXPECT_EQ(Cells(r, 30, 37), (QStringList{"Yes", "No", "No", "No", "No", "No", "No", "Yes"}));
    EXPECT_EQ(Cells(r, 38, 45), QStringList(8, "Yes"));
    EXPECT_EQ(Cells(r, 46, 53), QStringList(8, "No"));
    EXPECT_EQ(Cells(r, 78, 79), (QStringList{"Yes", "Yes"}));
    const int isdn = Grid().FindRow("802", -1, 0);
    EXPECT_EQ(Cell(isdn, 1), "ISDN Line");
    EXPECT_EQ(Cell(isdn, 23), "201");
    EXPECT_EQ(Cells(isdn, 78, 79), (QStringList{"No", "Yes"}));
    const int unnamed = Grid().FindRow("703", -1, 0);
    EXPECT_EQ(Cell(unnamed, 1), "");
    EXPECT_EQ(Cell(unnamed, 23), "None");
    // A view: nothing saves it.
    EXPECT_FALSE(HasSheetSaver(409));
}

// A coded column shows the texts of its own codes; a code beyond them, whether another column's text
// lies there (dial type 10 is a toll type's item 30) or none (PBX line 5, item 15), as its number.
TEST_F(Mmc409Test, ACodeBeyondItsColumnsTextsShowsAsItsNumber)
{
    Trunk(64, 7, {{6, 5}, {7, 10}, {8, 12}, {16, 3}, {24, 20}, {25, 1}});
    ASSERT_NE(OpenFor(409), nullptr);
    const int r = Grid().FindRow("701", -1, 0);
    ASSERT_GE(r, 0);
    EXPECT_EQ(Cells(r, 6, 8), (QStringList{"5", "10", "12"}));
    EXPECT_EQ(Cell(r, 16), "3");
    EXPECT_EQ(Cells(r, 24, 25), (QStringList{"20", "Yes"}));
}

// The trunk's name and number are those tables 404 and 405 hold for the port (an import or a Save
// there since the overview was fetched shows at once), the record's own where they hold no record.
TEST_F(Mmc409Test, NamesAndNumbersComeFromTheirOwnTables)
{
    Trunk(64, 7, {{14, "Fetched"}, {15, "111"}});
    Trunk(65, 7, {{14, "Kept"}, {15, "222"}});
    Trunk(66, 7, {{14, "Cleared"}, {15, "333"}});
    Insert(QStringLiteral("404"), {64, "City line"});
    Insert(QStringLiteral("404"), {66, Null});
    Insert(QStringLiteral("405"), {64, "0201234567"});
    ASSERT_NE(OpenFor(409), nullptr);
    const struct {
        const char *trunk, *name, *number;
    } rows[] = {{"701", "City line", "0201234567"}, {"702", "Kept", "222"}, {"802", "", "333"}};
    for (const auto &row : rows) {
        const int r = Grid().FindRow(QLatin1String(row.trunk), -1, 0);
        ASSERT_GE(r, 0) << row.trunk;
        EXPECT_EQ(Cells(r, 14, 15), (QStringList{row.name, row.number})) << row.trunk;
    }
}

TEST_F(Mmc409Test, AColumnWithoutAGroupShowsItsCaptionOnceOverBothHeaderRows)
{
    Trunk(64, 7, {});
    ASSERT_NE(OpenFor(409), nullptr);
    EXPECT_EQ(CaptionsShownTwice(Grid()), QStringList());
    EXPECT_EQ(Grid().MergedRange(0, 1), QRect(1, 0, 1, 2)); // "Device"
    EXPECT_EQ(Grid().MergedRange(0, 2), QRect(2, 0, 4, 1)); // "Location" over cabinet, slot, port, tenant
}

TEST_F(Mmc409Test, ColumnsAreHiddenByModelAndCountry)
{
    struct Case {
        int model;
        int country;
        QList<int> hidden;
        QList<int> shown;
        bool dayNight;
    };
    const QList<Case> cases = {
        {12, 1, {41, 79}, {16, 40, 2}, false},
        {32, 0, {60, 79}, {59, 16}, false},
        {6, 5, {16}, {2, 79}, false},
        {20, 1, {2, 3, 5, 10, 13, 19, 22, 26, 29, 34, 79}, {4, 8, 9, 17, 18, 24, 25, 33}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SystemModel = qint16(c.model);
        CountryCode = qint16(c.country);
        ASSERT_NE(OpenFor(409), nullptr);
        EXPECT_EQ(Grid().Rows(), Grid().FixedRows()); // an empty table: only the fixed rows
        for (int col : c.hidden)
            EXPECT_EQ(Grid().ColWidth(col), 0) << col;
        for (int col : c.shown)
            EXPECT_NE(Grid().ColWidth(col), 0) << col;
        EXPECT_EQ(Cell(1, 8), c.dayNight ? "Day" : "Toll 1");
        EXPECT_EQ(Cell(1, 25), c.dayNight ? "Night" : "DISA 2");
    }
}

} // namespace
