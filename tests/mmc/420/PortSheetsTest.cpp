// The trunk port sheets 421, 422, 434, 435, 436 and 437: one row per trunk of the tenant, one record
// per port found or added on saving.
#include "PairSheetFixture.h"

namespace {

class PortSheetsTest : public PairSheetTest {
protected:
    void SetUp() override
    {
        PairSheetTest::SetUp();
        Insert("999", {1, 3, 38}); // 436 lists its ports only with a card of type 38
        // The trunks of devices 24 and 32 (the pairs) would be rows of these sheets too.
        SystemDb.Execute("DELETE FROM 724 WHERE device = 24 or device = 32");
    }
};

struct PortCase {
    qint16 mmc;
    int col;             // the grid column tried
    QString missing;     // what a port without a record shows there
    QVariantList stored; // the record of port 64 before
    QString shown;       // what column `col` shows for it
    QString typed;       // the text typed into column `col`
    QString saved;       // the record of port 64 after the save
    QString added;       // the record of port 65 (no record before) after the same text is typed there
};

TEST_F(PortSheetsTest, EachSheetShowsItsTableAndSavesWhatWasTyped)
{
    const QList<PortCase> cases = {
        // 421: counted from 0, shown from 1; 255 shows 1 and stays; a blank cell stores 0.
        {421, 3, "1", {64, 4, 255, 0, 0, 0, 0}, "1", "7", "4,6,0,0,0,0", "0,6,0,0,0,0"},
        {421, 2, "1", {64, 4, 255, 0, 0, 0, 0}, "5", "", "0,255,0,0,0,0", "0,0,0,0,0,0"},
        {422, 9, "Off", {64, 1, 0, 0, 0, 0, 0, 0, 255}, "Off", "On", "1,0,0,0,0,0,0,1", "0,0,0,0,0,0,0,1"},
        {434, 2, "", {64, 255}, "", "12", "12", "12"},
        {434, 2, "", {64, 0}, "0", "", "255", ""}, // 65 left as it shows: no record
        // 435: code 4 ("None") and 255 both show None and store 255.
        {435, 2, "None", {64, 4}, "None", "Group 2", "1", "1"},
        {435, 2, "None", {64, 2}, "Group 3", "None", "255", ""},
        {436, 4, "Off", {64, 1, 1, 255, 0, 0, 0, 0}, "Off", "On", "1,1,1,0,0,0,0", "0,0,1,0,0,0,0"},
        // 437: at most four bytes (a longer text is refused at Save, never cut), trimmed.
        {437, 2, "", {64, "ab"}, "ab", " trun ", "trun", "trun"},
    };
    for (const PortCase &c : cases) {
        SCOPED_TRACE(c.mmc);
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        Insert(QString::number(c.mmc), c.stored);
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        EXPECT_EQ(Column(0), (QStringList{"64", "65"}));
        EXPECT_EQ(Cell(RowOf(65), c.col), c.missing);
        EXPECT_EQ(Cell(RowOf(64), c.col), c.shown);
        SetCell(RowOf(64), c.col, c.typed);
        SetCell(RowOf(65), c.col, c.typed);
        ASSERT_TRUE(Save(c.mmc).Done);
        EXPECT_EQ(RecordOf(c.mmc, 64), c.saved);
        EXPECT_EQ(RecordOf(c.mmc, 65), c.added);
        Reload(c.mmc);
        EXPECT_EQ(Cell(RowOf(64), c.col), c.mmc == 437 ? "trun" : c.typed.isEmpty() ? c.missing : c.typed);
    }
}

TEST_F(PortSheetsTest, BadTextsAreRefusedAndNothingIsWritten)
{
    struct Case {
        qint16 mmc;
        int col;
        QString typed;
    };
    const QList<Case> cases = {
        {421, 2, "0"}, // would be -1
        {421, 2, "12abc"},   {434, 2, "255"},   {434, 2, "abc"},
        {435, 2, "Group 9"}, {436, 2, "Maybe"}, {422, 2, "None"}, // an item text of another MMC
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        SetCell(RowOf(64), c.col, c.typed);
        const SaveOutcome outcome = Save(c.mmc);
        EXPECT_FALSE(outcome.Done);
        EXPECT_TRUE(outcome.Problems.join(' ').contains(c.typed)) << outcome.Problems.join('\n').toStdString();
        EXPECT_EQ(Rows(QString::number(c.mmc)), QStringList());
    }
}

TEST_F(PortSheetsTest, RowsDependOnTheTenantTheCardsAndTheSources)
{
    // 421 on models 17 to 29: row 0 hidden, row 1 names the day and night columns.
    SystemModel = 17;
    ASSERT_NE(OpenFor(421), nullptr);
    EXPECT_EQ(Grid().RowHeight(0), 0);
    EXPECT_EQ(Cell(1, 2), "Day");
    EXPECT_EQ(Cell(1, 3), "Night");
    SystemModel = 12;
    // 436 without a card of type 38: no rows, whatever the table holds.
    SystemDb.Execute("DELETE FROM 999");
    Insert("436", {64, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_NE(OpenFor(436), nullptr);
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows());
    // 437: a port that the line-type row and table 411 both list shows once; a line port of tenant 2.
    Insert("411", {64, 2, 0});
    Insert("411", {2, 3, 0});
    ASSERT_NE(OpenFor(437, 1), nullptr);
    EXPECT_EQ(Column(0), (QStringList{"2", "64"})); // sorted by station: 302, 801
    ASSERT_NE(OpenFor(437), nullptr);
    EXPECT_EQ(Column(0), (QStringList{"64", "65"}));
}

} // namespace
