// The sheets that follow the card configuration: 803 (ports of a slot's card), 804 (input/output ports
// by model), 808 and 821 (settings per card) and 810 (halt views).
#include "Mmc800Fixture.h"
#include "support/StoredNull.h"

namespace {

// Holds the tests that take no parameter. The tests run once per model need a class of their own,
// since WithParamInterface binds a class to one parameter type.
class CardSheetsTest : public Mmc800Fixture {};

// The group argument of Show and SaveAs is the slot here, so a save may touch only records of slot
// 2. Values are stored one below what the cell shows: 4 reads as 5, and a typed 12 is stored as
// 11.
TEST_F(CardSheetsTest, Mmc803ShowsTheCardsPortsAndWritesOnlyItsSlotsPorts)
{
    Add("999", {0, 2, 4});   // DLI8
    Add("999", {0, 4, 255}); // no card
    Add("803", {0, 2, 0, 4});
    Add("803", {0, 2, 1, 255});
    Add("803", {0, 2, 9, 7}); // a port beyond the card
    Add("803", {0, 3, 0, 5}); // another slot
    Open(803);
    Show(803, 0, 2);
    // The header row plus the eight ports of the card; the stored port 9 adds no row.
    ASSERT_EQ(Grid().Rows(), 9);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "DLI8", "5"}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"2", "DLI8", "1"})) << "255: shown as 1";
    // Row 3 is port 2, which has no record yet, so the later save of 12 has to add one.
    Grid().SetTextMatrix(3, 2, QStringLiteral("0"));
    EXPECT_FALSE(SaveAs(803, 0, 2).Done) << "0 would store -1";
    Grid().SetTextMatrix(3, 2, QStringLiteral("12"));
    ASSERT_TRUE(SaveAs(803, 0, 2).Done);
    // Ports 3 to 7, without a record and left as loaded, get none; port 9, stored for another card, is kept.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 803 WHERE slot_no = 2 ORDER BY port_no")),
              (QStringList{"0/2/0/4", "0/2/1/255", "0/2/2/11", "0/2/9/7"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 803 WHERE slot_no = 3")), (QStringList{"0/3/0/5"}));
    Show(803, 0, 4);
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows()) << "a slot without a card shows no ports";
}

struct Ports804 {
    int model;
    // Puts card 41 into slot 1 of cabinet 0 before the sheet opens; on model 2 this adds port 4.
    bool card41;
    // Expected texts of column 0 from top to bottom. They are not row numbers: model 31 starts at
    // 2 and skips 4.
    QStringList labels;
};

class Mmc804RowsTest : public Mmc800Fixture, public ::testing::WithParamInterface<Ports804> {};

TEST_P(Mmc804RowsTest, PortsFollowTheModel)
{
    const Ports804 c = GetParam();
    // Model and card must be in place before Open, because the rows are chosen from them while the
    // sheet loads.
    SystemModel = c.model;
    if (c.card41)
        Add("999", {0, 1, 41});
    Open(804);
    EXPECT_EQ(Column(Grid(), 0), c.labels);
}

INSTANTIATE_TEST_SUITE_P(Models, Mmc804RowsTest,
                         ::testing::Values(Ports804{9, false, {"1", "2"}}, Ports804{13, false, {"1", "2", "3"}},
                                           Ports804{17, false, {"1"}}, Ports804{2, false, {"1", "2", "3"}},
                                           Ports804{2, true, {"1", "2", "3", "4"}}, Ports804{31, false, {"2", "3", "5"}}));

// Row 1 goes with ioport 0. Coded columns store a number for each text, such as 2 for SMDR and 3
// for Printer, while column 8 holds a plain number whose unset mark is 32767, not 255.
TEST_F(CardSheetsTest, Mmc804StoresCodesOfItsColumnsAndTheCallRecordPort)
{
    SystemModel = 13;
    Add("804", {0, 2, 1, 5, 1, 0, 3, 0, 32767});
    Add("804", {1, 255, 255, 255, 255, 255, 255, 255, 255});
    Open(804);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "SMDR", "Even", "9600", "8", "1", "3", "No Flow Control", "0"}))
        << "32767: the row's default";
    EXPECT_EQ(Row(Grid(), 2).mid(1, 2), (QStringList{"SMDR", "No Parity"})) << "255: the defaults of row 2";
    EXPECT_EQ(Grid().TextMatrix(2, 8), QStringLiteral("255")) << "255 is a number in column 8";
    EXPECT_EQ(Grid().TextMatrix(3, 1), QStringLiteral("Printer")) << "no record: the defaults of row 3";
    // A blank in column 8 is stored by the row's type: 300 for SMDR in row 1, 0 for Printer in row
    // 3. Row 2 is not touched and must keep its 255s.
    Grid().SetTextMatrix(1, 8, QString());
    Grid().SetTextMatrix(3, 8, QString());
    Grid().SetTextMatrix(3, 2, QString());
    ASSERT_TRUE(SaveAs(804, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 804 ORDER BY ioport")),
              (QStringList{"0/2/1/5/1/0/3/0/300", "1/255/255/255/255/255/255/255/255", "2/3/0/5/1/0/1/0/0"}))
        << "SMDR by its code: 300; an empty code cell: the code of its default text";
    Grid().SetTextMatrix(1, 2, QStringLiteral("Sideways"));
    EXPECT_FALSE(SaveAs(804, 0, 0).Done) << "never a negative code";
}

// Both sheets take their rows from table 999 and only look up the settings, so a setting whose
// card is gone has no row but must survive loading and saving. The slot label counts from slot 3:
// slot 3 is Uni-Slot1, slot 7 is Uni-Slot5.
TEST_F(CardSheetsTest, Mmc808And821ListTheCardsOfTheirKindsAndNeverDeleteOnLoading)
{
    Add("999", {0, 3, 33});
    Add("999", {0, 7, 20});
    Add("999", {Null, 8, 35}); // no cabinet: no row
    Add("808", {0, 3, 1, 1});
    Add("808", {0, 9, 0, 0}); // no such card any more
    Open(808);
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "Uni-Slot1", "Ground Start", "Long Line"}));
    // Loop Start is code 0, so only the third field of the record changes, from 1 to 0.
    Grid().SetTextMatrix(1, 2, QStringLiteral("Loop Start"));
    ASSERT_TRUE(SaveAs(808, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 808")), (QStringList{"0/3/0/1", "0/9/0/0"}))
        << "a card that is gone keeps its record";

    Add("821", {0, 1, 2}); // a card that is gone
    Open(821);
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "Uni-Slot5", "Internal"}));
    EXPECT_EQ(Count(QStringLiteral("821")), 1) << "loading changes nothing";
    SystemDb.DropTable(QStringLiteral("999"));
    Open(821);
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows()) << "no card list: no rows";
    EXPECT_EQ(Count(QStringLiteral("821")), 1) << "and the settings stay";
}

struct HaltView {
    int model;
    // The selector value passed to Show; 1 gives the cabinet view, and the other values tried here
    // give the system view.
    qint16 group;
    QString corner; // cell (0, 0) of the view
};

class Mmc810ViewTest : public Mmc800Fixture, public ::testing::WithParamInterface<HaltView> {};

TEST_P(Mmc810ViewTest, TheViewFollowsModelAndSelector)
{
    const HaltView c = GetParam();
    SystemModel = c.model;
    Open(810);
    Show(810, 0, c.group);
    EXPECT_EQ(Grid().TextMatrix(0, 0), c.corner);
}

INSTANTIATE_TEST_SUITE_P(Views, Mmc810ViewTest,
                         ::testing::Values(HaltView{6, 0, "System Halt"}, HaltView{6, 1, "Cabinet"},
                                           HaltView{6, 3, "System Halt"}, HaltView{9, 1, "Cabinet"},
                                           HaltView{9, 2, "System Halt"}));

// A record holds a code, a cabinet and a slot, the last two counted from 0 but shown from 1. The
// system halt belongs to no card, so it is stored with 255 in both places.
TEST_F(CardSheetsTest, Mmc810HaltsCardsOfKnownSlotsAndLocksTheSelectorWhileHalted)
{
    Add("999", {0, 0, 0});    // BASE
    Add("999", {0, 1, Null}); // no card: hidden
    Add("999", {0, 2, 250});  // a card the model does not know: hidden
    Add("810", {3, 0, 0});
    Open(810);
    Show(810, 0, 1);
    // The header plus twelve slots. Slots without a usable card keep their row at height 0, so row
    // r still stands for slot r - 1.
    ASSERT_EQ(Grid().Rows(), 13);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "1", "BASE", Item(810, 1)}));
    for (int r = 2; r < 13; ++r)
        EXPECT_EQ(Grid().RowHeight(r), 0) << r;
    ASSERT_TRUE(SaveAs(810, 0, 1).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 810")), (QStringList{"3/0/0"}));

    // The system view has to undo the zero heights the cabinet view left. It has no header row:
    // its value is in cell (0, 1).
    Show(810, 0, 0);
    for (int r = 0; r < Grid().Rows(); ++r)
        EXPECT_GT(Grid().RowHeight(r), 0) << "every row of the view shows";
    EXPECT_EQ(Grid().TextMatrix(0, 1), Item(810, 0));
    Grid().SetTextMatrix(0, 1, Item(810, 1));
    ASSERT_TRUE(SaveAs(810, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 810")), (QStringList{"3/0/0", "1/255/255"})) << "the card's halt row is kept";
    EXPECT_FALSE(ActiveSheet()->cboGroup->isEnabled());
    // Draws the view again to prove that the lock follows from the stored halt and not just from
    // the save before it.
    Show(810, 0, 0);
    EXPECT_FALSE(ActiveSheet()->cboGroup->isEnabled()) << "a halted system offers no other view";
}

} // namespace
