// The address cells and the value rules of the system and network sheets (MMC 801 to 8311).
#include "ValuesFixture.h"

#include "sheet/events/EditRules.h"

namespace {

class NetworkTest : public ValuesFixture {};

// The message for a text with fewer than the 12 digits an address needs.
const QString TooShort12()
{
    return GetLangText(2033) + " (12) " + GetLangText(2034);
}

// Twelve digits are read as four groups of three and shown without leading zeros: 192168001010
// becomes 192.168.1.10. Eleven digits are too short, while a thirteenth digit, a letter, a blank
// or a missing dotted part is a wrong form. A group above 255, such as 256, gives the range
// message in either notation.
TEST_F(NetworkTest, AddressCells)
{
    const QString forms = GetLangText(12614);
    const QString range = GetLangText(2025) + " 0 " + GetLangText(2026) + " 255 " + GetLangText(2027);
    struct Case {
        QString typed;
        QString cell;    // afterwards
        QString message; // "" for none
    };
    const QList<Case> cases = {
        {"192168001010", "192.168.1.10", ""}, {"000000000000", "0.0.0.0", ""},      {"255255255255", "255.255.255.255", ""},
        {"1921680010109", "old", forms}, // a thirteenth digit is refused, never dropped
        {"19216800101", "old", TooShort12()}, {"192.168.1.10", "192.168.1.10", ""}, // the dotted form, as the cell shows it
        {"192.168.1", "old", forms},          {"192.168.256.1", "old", range},      {"192168256001", "old", range},
        {"19216800101A", "old", forms}, // a letter is no digit
        {"192 68001010", "old", forms},
    };
    Sheet(838, 4, 3);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        scripted().Clear();
        Edit(2, 1, "old", k.typed);
        EXPECT_EQ(T(2, 1), k.cell);
        // A refused address must not mark the sheet as modified.
        EXPECT_EQ(SheetModified, k.message.isEmpty() ? vbTrue : vbFalse);
        EXPECT_EQ(Messages(), k.message.isEmpty() ? QStringList() : QStringList{k.message});
    }
    // Which cells are addresses: MMC 8301 all rows but 4, MMC 834 row 11 only.
    Sheet(8301, 8, 3);
    Edit(4, 1, "", "192168001010");
    EXPECT_EQ(T(4, 1), "192168001010");
    Edit(5, 1, "", "192168001010");
    EXPECT_EQ(T(5, 1), "192.168.1.10");
    Sheet(834, 24, 3);
    Edit(11, 1, "", "010000000001");
    EXPECT_EQ(T(11, 1), "10.0.0.1");
    Sheet(8311, 4, 10);
    Edit(1, 9, "", "010000000001");
    EXPECT_EQ(T(1, 9), "10.0.0.1");
    // Column 3 of this sheet is not an address cell, so the twelve digits stay as typed.
    Sheet(848, 4, 4);
    Edit(1, 3, "", "010000000001");
    EXPECT_EQ(T(1, 3), "010000000001");
}

// The code needs exactly four characters, and letters are allowed. A shorter one is refused
// outright; a longer one is cut to "1234" if the user agrees and refused otherwise. A blank or an
// accented letter is refused even when the length is right.
TEST_F(NetworkTest, SystemPasscode)
{
    Sheet(801, 4, 3);
    const QString tooShort = GetLangText(2033) + " (4) " + GetLangText(2034);
    struct Case {
        QString typed;
        QList<int> answers;
        QString cell;
        QString message;
    };
    const QList<Case> cases = {
        {"12a4", {}, "12a4", ""},
        {"123", {}, "old", tooShort},
        {"12345", {ui::vbYes}, "1234", LengthQuestionText(4)},
        {"12345", {ui::vbNo}, "old", LengthQuestionText(4)},
        {"1 34", {}, "old", GetLangText(2396)},
        {QString::fromUtf8("12\u00e94"), {}, "old", GetLangText(2396)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        scripted().Clear();
        for (int a : k.answers)
            scripted().AnswerMsgBox(a);
        Edit(1, 1, "old", k.typed);
        EXPECT_EQ(T(1, 1), k.cell);
        EXPECT_EQ(Messages(), k.message.isEmpty() ? QStringList() : QStringList{k.message});
    }
    Edit(2, 1, "", "1"); // other rows: no rule
    EXPECT_EQ(SheetModified, vbTrue);
}

// The bounds depend on the row as well as the sheet: on 805, 15 is accepted in row 74, but row 76
// ends at 9 and row 79 at 7. On 834, row 12 accepts the fraction 12.5 and ends at 32766, and row
// 18 starts at 1.
TEST_F(NetworkTest, RangesLengthsAndRowFills)
{
    struct Case {
        qint16 mmc;
        int rows, cols, row, col;
        QString typed;
        bool accepted;
        QString message; // "" none; "range a b" the range message
    };
    const QList<Case> cases = {
        {804, 6, 9, 2, 6, "99", true, ""},
        {804, 6, 9, 2, 6, "100", false, "range 1 99"},
        {804, 6, 9, 3, 8, "2000", true, ""},
        {804, 6, 9, 1, 8, "2000", false, "range 0 999"}, // row 1 is "Orvik"
        {805, 80, 2, 74, 1, "15", true, ""},
        {805, 80, 2, 76, 1, "15", false, "range 0 9"},
        {805, 80, 2, 79, 1, "8", false, "range 0 7"},
        {805, 80, 2, 64, 1, "15", true, ""},
        {8311, 4, 10, 1, 5, "61", false, "range 0 60"},
        {834, 24, 2, 12, 1, "32767", false, "834a"},
        {834, 24, 2, 12, 1, "12.5", true, ""},
        {834, 24, 2, 18, 1, "0", false, "834b"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QString("%1 %2,%3 %4").arg(k.mmc).arg(k.row).arg(k.col).arg(k.typed).toStdString());
        Sheet(k.mmc, k.rows, k.cols);
        // On 804 the bounds of column 8 follow the name in column 1. This name limits row 1 to
        // 999, while row 3, which does not have it, accepts 2000.
        Set(1, 1, "Orvik");
        scripted().Clear();
        Edit(k.row, k.col, "old", k.typed);
        EXPECT_EQ(T(k.row, k.col), k.accepted ? k.typed : "old");
        QString expected;
        if (k.message.startsWith("range ")) {
            const QStringList b = k.message.split(' ');
            expected = RangeMessageText(b[1].toInt(), b[2].toInt());
        } else if (k.message == "834a") {
            // The two messages of 834 are put together here; the second shows its lower bound in
            // brackets.
            expected = GetLangText(2025) + " 0 " + GetLangText(2026) + " 32766 " + GetLangText(2027);
        } else if (k.message == "834b") {
            expected = GetLangText(2025) + " (1) " + GetLangText(2026) + " 250 " + GetLangText(2027);
        }
        EXPECT_EQ(Messages(), expected.isEmpty() ? QStringList() : QStringList{expected});
    }
}

TEST_F(NetworkTest, Mmc804EntriesMmc824FillsMmc826Pairs)
{
    Item(804, 0, "Unused");
    Sheet(804, 5, 3);
    // Item text 0 marks an entry not in use, so row 1 already holding it must not keep row 3 from
    // taking it.
    Set(1, 1, "Unused");
    Set(2, 1, "AB");
    Set(4, 1, "LAST");
    Edit(3, 1, "", "Unused"); // item text 0: no repeat check
    EXPECT_EQ(T(3, 1), "Unused");
    Edit(3, 1, "", "LAST"); // the last row's entry typed elsewhere
    EXPECT_EQ(Messages(), QStringList{GetLangText(2040)});
    EXPECT_EQ(T(3, 1), "");
    Edit(4, 1, "LAST", "AB"); // typed into the last row: no check
    EXPECT_EQ(T(4, 1), "AB");
    Edit(3, 1, "", "ab"); // case counts
    EXPECT_EQ(T(3, 1), "ab");

    Item(824, 0, "-");
    Sheet(824, 3, 7);
    // The entry in column 2 fills the rest of the row: column 4 gets 3, the length of "abc",
    // column 5 gets 5, the length of "12345", and columns 3 and 6 get item text 0.
    Set(1, 1, "abc");
    Edit(1, 2, "", "12345");
    EXPECT_EQ((QStringList{T(1, 3), T(1, 4), T(1, 5), T(1, 6)}), (QStringList{"-", "3", "5", "-"}));
    scripted().Clear();
    // Column 5 may not fall below the length of the entry beside it: "12345" has five digits, so 4
    // is refused and the range starts at 5.
    Edit(1, 5, "5", "4");
    EXPECT_EQ(Messages(), QStringList{RangeMessageText(5, 20)});

    // "SELF" holds for both columns together. Typing it in one sets the other, and replacing it in
    // column 1 with 3 puts column 2 back to 1, so it never remains in one column alone.
    Sheet(826, 3, 5);
    Edit(1, 2, "", "SELF");
    EXPECT_EQ(T(1, 1), "SELF");
    EXPECT_EQ(T(1, 2), "SELF");
    Edit(1, 1, "SELF", "3");
    EXPECT_EQ(T(1, 1), "3");
    EXPECT_EQ(T(1, 2), "1");
}

} // namespace
