// The value rules of the entry sheets: MMC 702 to 7092, 708, 714, 715, 760 and 853.
#include "ValuesFixture.h"

#include "sheet/events/EditRules.h"

namespace {

class EntryTest : public ValuesFixture {};

// The message for a repeated entry, ending in the number of the row that already holds it.
QString RepeatOf(int rowNumber)
{
    return GetLangText(2038) + GetLangText(2395) + QString::number(rowNumber);
}

// The repeat check compares the text as it would be stored, after trimming and cutting. On 702, 13
// letters are cut to 12 and then equal row 2, so the edit is refused although the typed text was
// different. Upper and lower case count as different, so "abc" may stand beside "ABC".
TEST_F(EntryTest, UniqueEntriesAreCheckedAsStored)
{
    struct Case {
        qint16 mmc;
        QString other; // column 1 of row 2 (its column 0 shows "002")
        QString typed; // into row 3
        QList<int> answers;
        QString cell;
        QStringList messages;
    };
    const QList<Case> cases = {
        {703, "ABC", "ABC ", {}, "old", {RepeatOf(2)}},
        {703, "ABC", "abc", {}, "abc", {}},
        {702, "ABCDEFGHIJKL", "ABCDEFGHIJKLM", {ui::vbYes}, "old", {LengthQuestionText(12), RepeatOf(2)}},
        {702, "X", "ABCDEFGHIJKLM", {ui::vbNo}, "old", {LengthQuestionText(12)}},
        {7091, "1234", "12345", {ui::vbYes}, "old", {LengthQuestionText(4), RepeatOf(2)}},
        {7091, "9", "12345", {ui::vbYes}, "1234", {LengthQuestionText(4)}},
        {7092, "X", "123456789012345", {ui::vbYes}, "12345678901234", {LengthQuestionText(14)}},
        {708, "ABC", "ABC", {}, "old", {GetLangText(2038)}},
        {708, "ABCDEFGHIJKL", "ABCDEFGHIJKLM", {ui::vbYes}, "old", {LengthQuestionText(12), GetLangText(2038)}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(k.mmc).arg(k.typed).toStdString());
        // Item 0 supplies the text "-" that a row reset writes into the other columns.
        Item(k.mmc, 0, "-");
        Sheet(k.mmc, 5, 5);
        sheet->grdForm->Clear(1);
        Set(2, 0, "002");
        Set(2, 1, k.other);
        Set(3, 2, "x");
        scripted().Clear();
        for (int a : k.answers)
            scripted().AnswerMsgBox(a);
        Edit(3, 1, "old", k.typed);
        EXPECT_EQ(T(3, 1), k.cell);
        EXPECT_EQ(Messages(), k.messages);
        // An accepted entry on 702 or 703 resets the rest of its row, while a refused one must
        // leave it alone. Among these cases only "abc" on 703 gets that far.
        const bool reset = (k.mmc == 702 || k.mmc == 703) && k.cell != "old";
        EXPECT_EQ(T(3, 2), reset ? "-" : "x");
        EXPECT_EQ(T(3, 4), reset ? "-" : "");
        SheetInfoDb.Execute("DELETE FROM item_english");
    }
}

// A new entry goes to the first row whose column 1 is empty, and the row's other values go with
// it. Row 1 is free here, so "NEW" typed in row 7 ends up in row 1 with "B", "B" and "2". Column 0
// numbers the rows and stays put.
TEST_F(EntryTest, Mmc714EntryMovesWithItsRow)
{
    Sheet(714, 9, 20);
    for (int r = 1; r < 9; ++r)
        Set(r, 0, QString::number(r));
    Set(2, 1, "FIRST");
    Set(4, 2, "slot4");
    Set(7, 2, "B");
    Set(7, 3, "B");
    Set(7, 17, "2");
    Edit(7, 1, "", "NEW");
    EXPECT_EQ((QStringList{T(1, 1), T(1, 2), T(1, 3), T(1, 17)}), (QStringList{"NEW", "B", "B", "2"}));
    EXPECT_EQ((QStringList{T(7, 0), T(7, 1), T(7, 2), T(7, 3)}), (QStringList{"7", "", "", ""}));
    EXPECT_EQ(T(1, 0), "1");
    EXPECT_EQ(T(4, 2), "slot4");

    Edit(3, 1, "", "NEW"); // a repeat names the other row's number
    EXPECT_EQ(Messages(), QStringList{RepeatOf(1)});
    EXPECT_EQ(T(3, 1), "");
}

TEST_F(EntryTest, Mmc714Cells)
{
    Item(714, 1, "Other");
    Item(714, 2, "Phone");
    Port(5, 102, "201");
    LineType(714, {102});
    Sheet(714, 4, 20);
    // Columns 4 and 5 form a pair: a letter typed in one is raised to upper case and written to
    // both.
    Edit(1, 5, "", "b");
    EXPECT_EQ(T(1, 4), "B");
    EXPECT_EQ(T(1, 5), "B");
    Edit(1, 7, "", "d");
    EXPECT_EQ(T(1, 6), "D");
    // A number found among the ports also sets the type to its left, here item text 2.
    Edit(1, 3, "", "201");
    EXPECT_EQ(T(1, 2), "Phone");
    EXPECT_EQ(T(1, 3), "201");

    struct Case {
        int col;
        QString column1;
        QString typed;
        bool accepted;
    };
    // The limit of column 17 is the length of the text in column 1: "abcd" allows up to 4, an
    // empty text only 0. Column 18 ends at 99, and column 19 refuses 0.
    const QList<Case> cases = {{17, "abcd", "4", true}, {17, "abcd", "5", false}, {17, "", "0", true},  {17, "", "1", false},
                               {18, "", "99", true},    {18, "", "100", false},   {19, "", "0", false}, {19, "", "8", true}};
    for (const Case &k : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(k.col).arg(k.typed).toStdString());
        Set(2, 1, k.column1);
        Edit(2, k.col, "old", k.typed);
        EXPECT_EQ(T(2, k.col), k.accepted ? k.typed : "old");
    }
}

TEST_F(EntryTest, LengthsAndRowResets)
{
    // The length allowed depends on the row: row 25 takes 16 characters without a question, while
    // row 26 asks and cuts 10 characters to 9.
    Sheet(715, 30, 2);
    Edit(25, 1, "", QString(16, 'x'));
    EXPECT_TRUE(Messages().isEmpty());
    scripted().AnswerMsgBox(ui::vbYes);
    Edit(26, 1, "", QString(10, 'x'));
    EXPECT_EQ(Messages(), QStringList{LengthQuestionText(9)});
    EXPECT_EQ(T(26, 1), QString(9, 'x'));

    Item(760, 0, "Off");
    Sheet(760, 3, 11);
    for (int col = 2; col <= 10; ++col)
        Set(1, col, "on");
    // A new entry in column 1 resets columns 2 to 9 to item text 0; column 10 is outside the
    // reset.
    Edit(1, 1, "", "short");
    for (int col = 2; col <= 9; ++col)
        EXPECT_EQ(T(1, col), "Off");
    EXPECT_EQ(T(1, 10), "on");
}

TEST_F(EntryTest, Mmc853CopiesToTheBlock)
{
    Item(853, 4, "Quad");
    Item(853, 5, "Octet");
    Sheet(853, 21, 3);
    for (int r = 1; r <= 20; ++r)
        Set(r, 1, QString::number(r));
    // The group text sets the block size, and blocks are counted from row 1. With eight rows to a
    // block, row 11 lies in rows 9 to 16; with four, row 6 lies in rows 5 to 8. The blanks around
    // the value are kept in every copy.
    Group("Octet");
    Edit(11, 2, "", " v ");
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(T(r, 2), (r >= 9 && r <= 16) ? " v " : "") << r;
    Group("Quad");
    Edit(6, 2, "", "q");
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(T(r, 2) == "q", r >= 5 && r <= 8) << r;
    // With any other group text, here "Other", the value stays in the edited row.
    Group("Other");
    Edit(1, 2, "", "z");
    EXPECT_EQ(T(2, 2), "");
}

} // namespace
