// The frame of the MMC 110-199 sheets and MMC 110 / 1101: routing, a table the file lacks, option
// codes with the column 4 offset, defaults, column widths by country, model and version, and what a
// save keeps of values the user did not touch.
#include "Mmc110Fixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/LangText.h"

namespace {

TEST_F(Mmc110Test, NumbersWithoutASheetLoadAndSaveNothing)
{
    ASSERT_NE(Open(111), nullptr);
    Grid().SetTextMatrix(1, 2, QStringLiteral("kept"));
    for (qint16 mmc : {113, 116, 123, 124, 126, 150, 199}) {
        const SheetArgs m{mmc};
        SheetGroupOf(110).Load(m);
        SheetGroupOf(110).Save(m);
        EXPECT_EQ(Grid().TextMatrix(1, 2), "kept") << mmc;
    }
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM 111")).isEmpty());
}

TEST_F(Mmc110Test, ATableTheFileLacksIsNamedWhenTheSheetOpensAndItsSaveIsRefused)
{
    SystemDb.DropTable(QStringLiteral("111"));
    scripted().Clear();
    ASSERT_NE(Open(111), nullptr);
    EXPECT_EQ(Cells(4, 2, 2), QStringList{"5"}); // defaults, which the user is told are not the file's
    const QString told = FailedLoadText({QStringLiteral("111")});
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{told});
    SheetModified = vbTrue;
    const SaveOutcome outcome = Save(111);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Problems, QStringList{told});
    EXPECT_EQ(SheetModified, vbTrue);
}

// A table that can no longer be read when the user saves: the save report tells it once, as it does
// for every sheet, and the sheet adds no second line of its own.
TEST_F(Mmc110Test, ATableLostBeforeTheSaveIsToldOnce)
{
    CreateOtherTables();
    Insert("611", {4, 1});
    Insert("303", {4, 0});
    for (qint16 mmc : {110, 112, 115, 117, 125}) {
        SCOPED_TRACE(mmc);
        ASSERT_NE(Open(mmc), nullptr);
        ASSERT_GT(Grid().Rows(), Grid().FixedRows());
        SystemDb.DropTable(QString::number(mmc));
        SheetModified = vbTrue;
        const SaveOutcome outcome = Save(mmc);
        EXPECT_FALSE(outcome.Done);
        // Once, naming the table.
        EXPECT_EQ(outcome.Problems, QStringList{TablesNotReadText({QString::number(mmc)})});
    }
}

TEST_F(Mmc110Test, OptionCodesDefaultsAndTheOffsetOfColumnFour)
{
    Insert("110", {4, 1, 0, 0, 255}); // column 4 shows code 0 + 5, column 5 is unset
    Insert("110", {5, 0, 1, 2, 1});
    Insert("110", {6, 9, Null, 1}); // code 9 has no item text
    ASSERT_NE(Open(110), nullptr);
    EXPECT_EQ(Grid().Cols(), 20);
    EXPECT_EQ(Grid().TextMatrix(0, 4), "Intercom\r\nSignal");
    EXPECT_EQ(Cells(4, 2, 5), (QStringList{"On", "Off", "Tone Ring", "Off"}));
    EXPECT_EQ(Cells(5, 2, 5), (QStringList{"Off", "On", "Auto Answer", "On"}));
    EXPECT_EQ(Cells(6, 2, 4), (QStringList{"9", "On", "Voice Call"}));
    // Port 6's column 3 has no record value: the column's default; column 19 is a default too.
    EXPECT_EQ(Cell(4, 19), "Off");

    ASSERT_TRUE(Pick(4, 4, "Auto Answer"));
    ASSERT_TRUE(Pick(5, 2, "On"));
    ASSERT_TRUE(Save(110).Done);
    EXPECT_EQ(Field(110, 4, 3), 2);
    EXPECT_EQ(Field(110, 5, 1), 1);
    // Untouched cells keep what is stored: 255, Null and a code without an item text.
    EXPECT_EQ(Field(110, 4, 4), 255);
    EXPECT_EQ(Field(110, 6, 1), 9);
    EXPECT_TRUE(dao::IsNull(Field(110, 6, 2)));
    Reload(110);
    EXPECT_EQ(Cells(4, 2, 5), (QStringList{"On", "Off", "Auto Answer", "Off"}));
}

TEST_F(Mmc110Test, OptionsThatCannotBeStoredFailTheSave)
{
    Insert("110", {4, 1, 0, 0});
    ASSERT_NE(Open(110), nullptr);
    SetCell(4, 4, QString()); // column 4 has no code 0 to store for an empty cell
    SetCell(5, 2, QStringLiteral("Loud"));
    SetCell(6, 2, QStringLiteral("Loud"));
    SetCell(5, 3, QStringLiteral("Tone Ring")); // an item text, but not one of this column's
    // Texts the lists lack are refused by the cells' rule first, each named by sheet, row and column.
    const SaveOutcome outcome = Save(110);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Problems,
              (QStringList{"MMC 110: Row 200, column Call Waiting: \"Loud\" is not one of the cell's choices.",
                           "MMC 110: Row 202, column Call Waiting: \"Loud\" is not one of the cell's choices.",
                           "MMC 110: Row 202, column Busy Camp-On: \"Tone Ring\" is not one of the cell's choices."}));
    EXPECT_EQ(Field(110, 4, 3), 0);
    EXPECT_EQ(Record(110, 5), QVariantList());
    // Picked from the lists, the emptied cell is still the saver's to refuse.
    SetCell(5, 2, QStringLiteral("On"));
    SetCell(6, 2, QStringLiteral("On"));
    SetCell(5, 3, QStringLiteral("On"));
    const SaveOutcome emptied = Save(110);
    EXPECT_FALSE(emptied.Done);
    EXPECT_EQ(emptied.Problems.size(), 1) << emptied.Problems.join('\n').toStdString();
    EXPECT_EQ(Field(110, 4, 3), 0);
    EXPECT_EQ(Record(110, 5), QVariantList());
}

TEST_F(Mmc110Test, ColumnWidthsByCountryModelAndVersion)
{
    struct Case {
        qint16 country, model, version;
        int col;
        int width; // -1: as laid out
    };
    const Case cases[] = {
        {1, 21, 303, 16, 1100}, {0, 17, 303, 18, 0}, {0, 17, 303, 19, 0},  {0, 9, 205, 19, -1},    {0, 9, 199, 19, 0},
        {1, 9, 205, 19, 0},     {0, 9, 206, 18, 0},  {0, 10, 206, 18, -1}, {0, 31, 208, 18, 1100}, {0, 31, 207, 18, 0},
    };
    for (const Case &c : cases) {
        CountryCode = c.country;
        SystemModel = c.model;
        ActiveVersion = c.version;
        ASSERT_NE(Open(110), nullptr);
        EXPECT_EQ(Grid().ColWidth(c.col), c.width < 0 ? 1150 : c.width)
            << c.country << "/" << c.model << "/" << c.version << " column " << c.col;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Mmc110Test, Mmc1101HidesColumnTwelveInCountryOneAndStillSavesIt)
{
    CountryCode = 1;
    Insert("1101", {4, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1});
    ASSERT_NE(Open(1101), nullptr);
    EXPECT_EQ(Grid().Cols(), 13);
    EXPECT_EQ(Grid().ColWidth(12), 0);
    EXPECT_EQ(Cell(4, 12), "On");
    EXPECT_EQ(Cell(5, 4), "Tone Ring");
    SetCell(4, 12, QStringLiteral("Off"));
    ASSERT_TRUE(Save(1101).Done);
    EXPECT_EQ(Field(1101, 4, 11), 0);
    // A port without a record whose row was left as loaded gets none; table 110 is never written by
    // the 1101 sheet.
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM 1101 WHERE port_no = 5")).isEmpty());
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM 110")).isEmpty());
}

} // namespace
