// MMC 847, 848, 849 and 8480: what each loads (the 847 codes and selector, the 849 column 3 from its
// field), saves that keep what the sheet does not show, lists rewritten to one record per row, and
// the hardware address list that is only shown.
#include "Mmc840Fixture.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

namespace {

// Each test stores raw records, opens the sheet on them, compares the grid with the expected item
// texts, then saves and reads the table back. The records go in before Open, and each accepted
// edit is followed by Save before the table is compared. Rows gives a record as its fields joined
// by '/', with an unset field as Null, so a field the save should have left alone shows up at once
// in the comparison.
class Mmc847To849Test : public Mmc840Fixture {};

TEST_F(Mmc847To849Test, Mmc847ShowsItsCodesAndSelectorAndKeepsField1)
{
    // Field 0 is the selector and field 1 (99) has no cell. Fields 2 to 9 are the codes in grid
    // row 2, fields 10 to 17 the states in row 1. The codes 255 and Null show the same text as 0,
    // and the state 2 shows as on, so the grid alone cannot tell these values apart.
    Add("847", {1, 99, 2, 3, 255, Null, 0, 1, 2, 3, 1, 0, 255, Null, 2, 1, 1, 0});
    Add("847", Values(18, 0)); // a second record, which no cell shows: kept by the save
    Open(847);
    QStringList states, codes;
    for (int c = 1; c <= 8; ++c) {
        states << Grid().TextMatrix(1, c);
        codes << Grid().TextMatrix(2, c);
    }
    const QString on = Item(847, 1);
    EXPECT_EQ(states, (QStringList{on, None(), None(), None(), on, on, on, None()}));
    EXPECT_EQ(codes, (QStringList{Item(847, 2), Item(847, 3), Item(847, 0), Item(847, 0), Item(847, 0), Item(847, 1),
                                  Item(847, 2), Item(847, 3)}));
    EXPECT_EQ(ActiveSheet()->cboGroup->currentIndex(), 1) << "the selector shows field 0";
    const QStringList stored = Rows(QStringLiteral("SELECT * FROM 847"));
    // Nothing was edited, so 255, Null and the state 2 must come back as they were. A save that
    // rebuilt each field from its cell text would turn them into 0 or 1.
    ASSERT_TRUE(Save(847).Done) << Problems();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 847")), stored) << "both records, unchanged";

    ActiveSheet()->cboGroup->setCurrentIndex(0);
    EXPECT_EQ(ActiveSheet()->Modified, vbTrue) << "the selector is a setting, not a reload";
    EXPECT_EQ(Grid().TextMatrix(2, 1), Item(847, 2));
    Grid().SetTextMatrix(2, 1, Item(847, 3));
    Grid().SetTextMatrix(1, 2, on);
    // An empty state cell counts as off: field 10 goes from 1 to 0, while the cell beside it takes
    // field 11 from 0 to 1.
    Grid().SetTextMatrix(1, 1, QString());
    ASSERT_TRUE(Save(847).Done) << Problems();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 847")).first(),
              QStringLiteral("0/99/3/3/255/Null/0/1/2/3/0/1/255/Null/2/1/1/0"));
    // A text that matches no code must fail the save.
    Grid().SetTextMatrix(2, 4, QStringLiteral("Nonsense"));
    EXPECT_FALSE(Save(847).Done);
}

TEST_F(Mmc847To849Test, Mmc848KeepsOneRecordPerRowInRowOrder)
{
    // The fields are the index, a code and four address bytes. Index 2 lands in row 3, one below
    // its number because of the header.
    Add("848", {2, 1, 10, 0, 0, 254});
    // One Null byte blanks the whole address, though the other three are set.
    Add("848", {0, 2, 192, 168, Null, 1});
    Add("848", {0, 9, 1, 1, 1, 1});  // a second record of index 0
    Add("848", {77, 1, 1, 1, 1, 1}); // beyond the list
    Open(848);
    ASSERT_EQ(Grid().Rows(), 33);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", Item(848, 2), ""}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"2", Item(848, 0), ""}));
    EXPECT_EQ(Row(Grid(), 3), (QStringList{"3", Item(848, 1), "10.0.0.254"}));
    // Row 2 has no stored record, so this edit has to create index 1, with code 0 taken from the
    // text the row already shows.
    Grid().SetTextMatrix(2, 2, QStringLiteral("10.0.0.1"));
    ASSERT_TRUE(Save(848).Done) << Problems();
    const QStringList rows = Rows(QStringLiteral("SELECT * FROM 848 ORDER BY [index]"));
    // The stored records and the one edited: the rows left as loaded get none; the second record of
    // index 0 and the one beyond the list are kept.
    ASSERT_EQ(rows.size(), 5);
    // Both records have index 0 and ORDER BY leaves their order open, so they are compared as a
    // set.
    EXPECT_EQ(QSet<QString>(rows.begin(), rows.begin() + 2), (QSet<QString>{"0/2/192/168/Null/1", "0/9/1/1/1/1"}));
    EXPECT_EQ(rows.mid(2, 2), (QStringList{"1/0/10/0/0/1", "2/1/10/0/0/254"}));
    EXPECT_EQ(rows.last(), QStringLiteral("77/1/1/1/1/1"));
}

TEST_F(Mmc847To849Test, Mmc849ShowsTheZubRowAndColumn3FromItsField)
{
    // The second field feeds column 3 and the third feeds column 2, where 1 shows item 11, and 0
    // or 255 shows item 10.
    Add("849", {0, 255, 1});
    Add("849", {30, 2, 0});
    Add("849", {31, 7, 255}); // a code without an item text
    Open(849);
    ASSERT_EQ(Grid().Rows(), 5) << "ZUB, two IP phones and a wireless handset";
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"0", "ZUB", Item(849, 11), Item(849, 0)}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"30", "230", Item(849, 10), Item(849, 2)}));
    EXPECT_EQ(Row(Grid(), 3), (QStringList{"31", "231", Item(849, 10), "7"}));
    EXPECT_EQ(Row(Grid(), 4), (QStringList{"32", "232", Item(849, 10), Item(849, 0)}));
    ASSERT_TRUE(Save(849).Done) << Problems();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 849")), (QStringList{"0/255/1", "30/2/0", "31/7/255"}));
    // Only the third field of this record may change, from 1 to 0. Its 255 in the second field
    // shows as item 0 but must stay 255.
    Grid().SetTextMatrix(1, 2, Item(849, 10));
    Grid().SetTextMatrix(2, 3, Item(849, 3));
    ASSERT_TRUE(Save(849).Done) << Problems();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 849")), (QStringList{"0/255/0", "30/3/0", "31/7/255"}));
    Grid().SetTextMatrix(2, 3, Item(849, 11));
    EXPECT_FALSE(Save(849).Done) << "a choice of another column";
}

TEST_F(Mmc847To849Test, Mmc8480SavesTheIpListOnlyAndShowsTheMacList)
{
    Add("8480", {0, 5, 1, 9, 10, 0, Null, 1});
    // The last six fields are the hardware address: 22 shows as 16, 160 as A0, and both 255 and
    // Null as FF, which gives 0016FF09FFA0.
    Add("8480", {1, 0, 2, 9, 0, 22, 255, 9, Null, 160});
    Add("8480", {1, 7, 255, 9, 1, 1, 1, 1, 1, 1});
    const QStringList macList = Rows(QStringLiteral("SELECT * FROM 8480 WHERE item = 1"));
    Open(8480);
    ASSERT_EQ(Grid().Rows(), 101);
    EXPECT_EQ(Row(Grid(), 6), (QStringList{"6", Item(8480, 1), "", ""}));
    EXPECT_EQ(Grid().ColWidth(3), 0);
    EXPECT_TRUE(ActiveSheet()->ButtonEnabled(FnSave));
    // The typed address replaces the four bytes, including the Null. The 9 before them and the two
    // unset fields at the end stay.
    Grid().SetTextMatrix(6, 2, QStringLiteral("10.0.0.1"));
    ASSERT_TRUE(Save(8480, 0).Done) << Problems();
    const QStringList ipList = Rows(QStringLiteral("SELECT * FROM 8480 WHERE item = 0 ORDER BY [index]"));
    ASSERT_EQ(ipList.size(), 1) << "the entries left as loaded get no record";
    EXPECT_EQ(ipList[0], QStringLiteral("0/5/1/9/10/0/0/1/Null/Null"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 8480 WHERE item = 1")), macList);

    // The selector switches the same grid to the other list, which has 40 rows below the header
    // and shows only column 3 of the columns checked.
    ActiveSheet()->cboGroup->setCurrentIndex(1);
    ASSERT_EQ(Grid().Rows(), 41);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", Item(8480, 2), "", "0016FF09FFA0"}));
    EXPECT_EQ((QList<int>{Grid().ColWidth(1), Grid().ColWidth(2), Grid().ColWidth(3)}), (QList<int>{0, 0, 2000}));
    EXPECT_FALSE(ActiveSheet()->ButtonEnabled(FnSave)) << "the MAC list is only shown";
    // Save is called although its button is off, so the refusal has to come from the save itself.
    EXPECT_FALSE(Save(8480, 1).Done) << "never reported as saved with nothing written";
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 8480 WHERE item = 1")), macList);
}

} // namespace
