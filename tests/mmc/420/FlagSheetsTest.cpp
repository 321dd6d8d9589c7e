// MMC 432 (a view of table 432) and MMC 4331 (the flags of the numbers 301 to 500).
#include "PairSheetFixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SheetGroups.h"

namespace {

class FlagSheetsTest : public PairSheetTest {
protected:
    void SetUp() override
    {
        PairSheetTest::SetUp();
        SystemModel = 5; // 4331 belongs to models 5 to 8 and 34 to 37
    }
    // Column 1 of the data rows first .. last (1-based numbers of the rows).
    QString Flags(int first, int last)
    {
        QString flags;
        for (int r = first; r <= last; ++r)
            flags += Cell(r, 1) == "Allowed" ? '1' : '0';
        return flags;
    }
    static QVariantList Masks(int key, const QVariantList &first)
    {
        QVariantList record{key};
        record << first;
        while (record.size() < 26)
            record << 0;
        record << Null; // the spare field
        return record;
    }
};

TEST_F(FlagSheetsTest, Mmc4331ShowsTheBitsOfTheChosenNumberAndWritesOnlyChangedBytes)
{
    Insert("4331", Masks(300, {5, 255, Null, 0}));
    Insert("4331", Masks(301, {0}));
    ASSERT_NE(OpenFor(4331), nullptr);
    ASSERT_EQ(Grid().Rows(), 201);
    EXPECT_EQ(Cell(1, 0), "301");
    EXPECT_EQ(Cell(200, 0), "500");
    EXPECT_EQ(Flags(1, 8), "10100000");        // 5: bits 0 and 2
    EXPECT_EQ(Flags(9, 24), QString(16, '1')); // 255 and Null: all set
    EXPECT_EQ(Flags(25, 32), "00000000");
    const QStringList before = Rows("4331");
    ASSERT_TRUE(SaveGroup(4331, 0, 0).Done);
    EXPECT_EQ(Rows("4331"), before);
    SetCell(2, 1, "Allowed");  // bit 1 of field 1
    SetCell(200, 1, "Barred"); // bit 7 of field 25
    ASSERT_TRUE(SaveGroup(4331, 0, 0).Done);
    EXPECT_EQ(RecordOf(4331, 300), "7,255,<null>," + QStringList(21, "0").join(',') + ",0,<null>");
    EXPECT_EQ(RecordOf(4331, 301), before[1].section(',', 1)); // another number: untouched
    // A number without a record shows every flag set; saving adds its record.
    ReloadGroup(4331, 0, 5);
    EXPECT_EQ(Flags(1, 200), QString(200, '1'));
    SetCell(1, 1, "Barred");
    ASSERT_TRUE(SaveGroup(4331, 0, 5).Done);
    EXPECT_EQ(RecordOf(4331, 305), "254," + QStringList(24, "255").join(',') + ",<null>");
    // A text that is no flag is refused.
    ReloadGroup(4331, 0, 0);
    SetCell(3, 1, "Maybe");
    EXPECT_FALSE(SaveGroup(4331, 0, 0).Done);
}

// The flags are written after the rows are read: a failure writing them concerns the number's record,
// not the last row the saver read, and names no row.
TEST_F(FlagSheetsTest, Mmc4331AFailureWritingTheFlagsNamesNoRow)
{
    Insert("4331", Masks(300, {5}));
    ASSERT_NE(OpenFor(4331), nullptr);
    SetCell(2, 1, "Allowed");
    SystemDb.Execute(QStringLiteral("DROP TABLE 4331"));
    const SaveOutcome outcome = SaveGroup(4331, 0, 0);
    EXPECT_FALSE(outcome.Done);
    ASSERT_FALSE(outcome.Problems.isEmpty());
    const QString rowsNamed = GetLangText(2487).section(QStringLiteral("%1"), 0, 0); // "(rows: "
    for (const QString &problem : outcome.Problems)
        EXPECT_FALSE(problem.contains(rowsNamed)) << problem.toStdString();
}

TEST_F(FlagSheetsTest, Mmc4331AllNumbersAppliesTheChangedFlagsToEveryNumber)
{
    Insert("4331", Masks(300, {5}));
    ASSERT_NE(OpenFor(4331), nullptr);
    ReloadGroup(4331, 0, 200);
    EXPECT_EQ(Flags(1, 200), QString(200, '1'));
    ASSERT_TRUE(SaveGroup(4331, 0, 200).Done);
    EXPECT_EQ(Rows("4331").size(), 1); // nothing changed, nothing written
    SetCell(3, 1, "Barred");           // bit 2 of field 1
    SetCell(9, 1, "Barred");           // bit 0 of field 2
    ASSERT_TRUE(SaveGroup(4331, 0, 200).Done);
    EXPECT_EQ(Rows("4331").size(), 200);
    EXPECT_EQ(RecordOf(4331, 300).section(',', 0, 2), "1,0,0"); // 5 less bit 2; field 2 0 less bit 0
    EXPECT_EQ(RecordOf(4331, 499).section(',', 0, 2), "251,254,255");
}

TEST_F(FlagSheetsTest, Mmc432IsAGreyViewThatIsNeverSaved)
{
    EXPECT_FALSE(HasSheetSaver(432));
    Insert("432", {7, 1, 2, 3, 4, 255});
    Insert("432", {8, Null, 2, 3, 4, 0});
    ASSERT_NE(OpenFor(432), nullptr);
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows() + 2);
    EXPECT_EQ(Column(5), (QStringList{"Not set", "Idle"}));
    EXPECT_EQ(Column(1), (QStringList{"1", ""}));
    EXPECT_EQ(Grid().CellBackColorAt(1, 0), 0xDEDEDEu);
}

} // namespace
