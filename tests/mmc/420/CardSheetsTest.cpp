// The card sheets 424, 429 and 431: the cards of table 999 that the model lists, keyed by cabinet and
// slot.
#include "PairSheetFixture.h"

namespace {

// Lays one set of cards under each test. The stored cabinet and slot count from 0 and the sheets
// show them from 1, so card 18 at 0,1 reads "1-2"; on model 12 slots 0 and 2 read BASE and MISC
// instead.
class CardSheetsTest : public PairSheetTest {
protected:
    void SetUp() override
    {
        // Must run first: it opens the system file copy that the cards are then written to.
        PairSheetTest::SetUp();
        SystemDb.BeginTrans();
        // Each entry is cabinet, slot, card type.
        for (const QVariantList &card :
             QList<QVariantList>{{0, 0, 16}, {0, 1, 18}, {0, 2, 35}, {1, 0, 48}, {1, 1, 13}, {1, 2, 38}, {2, 0, 0}, {2, 1, 255}})
            Insert("999", card);
        SystemDb.CommitTrans();
    }
    QStringList Positions()
    {
        QStringList positions;
        // Starts below the fixed rows, so a sheet that lists no card gives an empty list.
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            positions << Cell(r, 0) + "-" + Cell(r, 1);
        return positions;
    }
};

TEST_F(CardSheetsTest, EachModelListsItsCardTypes)
{
    struct Case {
        qint16 mmc;
        int model;
        QStringList listed;
    };
    // The cards stay the same throughout; only sheet and model vary. The expected positions are
    // compared in order, and an empty list still requires the sheet to open.
    const QList<Case> cases = {
        {424, 12, {"1-BASE", "1-MISC", "2-MISC"}}, // 16, 35, 38; not 18 nor 0
        {424, 3, {"1-2", "2-2"}},                  // 18, 13
        {424, 17, {"3-1"}},                        // card 0 only
        {424, 25, {}},                             // a model without a card list
        {429, 12, {"1-MISC", "2-MISC"}},           // 35, 38
        {429, 30, {"1-2", "2-1"}},                 // 18, 48
        {429, 19, {}},
        {431, 12, {"1-MISC"}}, // 35
        {431, 5, {"2-1"}},     // 48
        {431, 21, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 model %2").arg(c.mmc).arg(c.model).toStdString());
        // Set before the sheet is opened, since the rows listed depend on the model.
        SystemModel = qint16(c.model);
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        EXPECT_EQ(Positions(), c.listed);
    }
}

TEST_F(CardSheetsTest, Mmc424LoadsTheMarkedCardsAndWritesOnlyChangedMarks)
{
    Insert("424", {1, 2}); // card 38 selected
    Insert("424", {5, 5}); // a position without a listed card stays
    ASSERT_NE(OpenFor(424), nullptr);
    EXPECT_EQ(Column(3), (QStringList{"Not selected", "Not selected", "Selected"}));
    EXPECT_FALSE(Column(2)[0].isEmpty()); // the card's name
    ASSERT_TRUE(Save(424).Done);
    EXPECT_EQ(Rows("424"), (QStringList{"1,2", "5,5"}));
    // A mark is the presence of a record: selecting row 1 (cabinet 0, slot 0) appends "0,0", and
    // clearing row 3 (cabinet 1, slot 2) deletes "1,2".
    SetCell(1, 3, "Selected");
    SetCell(3, 3, "Not selected");
    ASSERT_TRUE(Save(424).Done);
    EXPECT_EQ(Rows("424"), (QStringList{"5,5", "0,0"}));
    Reload(424);
    EXPECT_EQ(Column(3), (QStringList{"Selected", "Not selected", "Not selected"}));
    // A text that is neither of the two marks refuses the save and leaves the table as it was.
    SetCell(1, 3, "Perhaps");
    EXPECT_FALSE(Save(424).Done);
    EXPECT_EQ(Rows("424"), (QStringList{"5,5", "0,0"}));
}

TEST_F(CardSheetsTest, SettingsOfCardsKeepWhatWasNotChanged)
{
    struct Case {
        qint16 mmc;
        QString stored;
        QString shown;
        QString typed;
        QString saved;
        QString missing;
    };
    const QList<Case> cases = {
        {429, "255", "Standard", "Long line", "0,2,1", "Standard"},
        {429, "9", "9", "", "0,2,0", "Standard"}, // a code without a text shows its number
        {431, "255", "T1", "E1", "0,2,1", "T1"},
        {431, "<null>", "T1", "", "0,2,0", "T1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mmc);
        // Each sheet number comes up twice, so the previous case's records have to go before the
        // exact row list below can match.
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        // Record turns "2,255" into 0, 2, 255, which is cabinet 0, slot 2, the position of card
        // 35; "<null>" becomes a real Null.
        Insert(QString::number(c.mmc), Record(0, "2," + c.stored));
        Insert(QString::number(c.mmc), {7, 7, 1}); // no listed card there: stays
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        const int row = Grid().FixedRows();
        EXPECT_EQ(Cell(row, 0) + "-" + Cell(row, 1), "1-MISC");
        EXPECT_EQ(Cell(row, 3), c.shown);
        // Nothing has been edited yet, so 255, 9 and Null must survive as stored, whatever text
        // the cell shows for them.
        ASSERT_TRUE(Save(c.mmc).Done);
        EXPECT_EQ(Rows(QString::number(c.mmc)).first(), "0,2," + c.stored);
        // "Long line" and "E1" are stored as 1, an emptied cell as 0.
        SetCell(row, 3, c.typed);
        ASSERT_TRUE(Save(c.mmc).Done);
        // Card 38 at 2-3 (listed by 429 only) has no record and was left as loaded: it gets none.
        EXPECT_EQ(Rows(QString::number(c.mmc)), (QStringList{c.saved, "7,7,1"}));
    }
}

} // namespace
