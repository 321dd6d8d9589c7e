// The rules after the rule table: message numbers, port pairs, duplicates, numbers and addresses,
// and copies between cells.
#include "AfterFixture.h"

namespace {

const QString kAll = AllCountries;

// Expected when a value without dots has too few digits, such as the eleven of 01000100200; an
// address needs twelve, three for each of its four parts.
QString LengthMsg()
{
    return GetLangText(2033) + " (12) " + GetLangText(2034);
}
// Expected when the shape is wrong: a thirteenth digit, a letter among the digits, or only three
// dotted parts as in 10.1.2.
QString FormsMsg()
{
    return GetLangText(12614);
}
// Expected when the shape is right but one part is above 255, in either form: 256001002003 or
// 10.1.2.256.
QString PartMsg()
{
    return GetLangText(2025) + " 0 " + GetLangText(2026) + " 255 " + GetLangText(2027);
}

class AfterTableTest : public AfterFixture {};

TEST_F(AfterTableTest, MessageNumberShowsItsText)
{
    // Stored messages count from 0 and the sheet from 1, so a typed 2 finds msg_no 1 ("Hello") and
    // a typed 5 finds the blank msg_no 4. Defaults are indexed by the number shown: a typed 3 has
    // no stored row 2 and takes default 3.
    Table("715",
          {dao::FieldDef("msg_no", dao::Integer), dao::FieldDef("kind", dao::Integer), dao::FieldDef("msg_text", dao::Text, 40)});
    QList<dao::FieldDef> perPort{dao::FieldDef("port_no", dao::Integer)};
    for (int f = 1; f <= 12; ++f)
        perPort << dao::FieldDef(QStringLiteral("text%1").arg(f), dao::Text, 20);
    // One row per port with twelve texts. The port comes from column 0 of the edited row (7), and
    // on model 31 the typed 18 reads text10, trimmed of its blanks; on model 12 the same number
    // takes default 18.
    Table("1151", perPort);
    AddRow(SystemDb, "715", {1, 0, "Hello"});
    AddRow(SystemDb, "715", {4, 0, "   "});
    QVariantList port{7};
    for (int f = 1; f <= 12; ++f)
        port << QStringLiteral(" port text %1 ").arg(f);
    AddRow(SystemDb, "1151", port);
    SheetInfoDb.Execute("DELETE FROM default_english WHERE mmc_no = 715");
    for (int index : {3, 18})
        AddRow(SheetInfoDb, "default_english",
               {715, index, 1, QStringLiteral("Default %1").arg(index), 0, kAll, AllModels, AllVersions, 0});
    // A second default for 18 whose model mask admits no model. It must not be chosen, so its text
    // turns up in no expected result.
    AddRow(SheetInfoDb, "default_english", {715, 18, 1, "Not here", 0, kAll, QString(37, '0'), AllVersions, 0});

    struct Case {
        qint16 mmc;
        int model;
        QString typed;
        QString text; // column 3 afterwards
        bool accepted;
    };
    const QList<Case> cases = {
        {115, 12, "0", "Cancel PGM MSG", true},
        {115, 12, "2", "Hello", true},
        {115, 12, "5", "", true},          // a stored blank text: no default looked up
        {115, 12, "3", "Default 3", true}, // no stored row: the default of the shown number
        {1151, 31, "18", "port text 10", true},
        {1151, 12, "18", "Default 18", true},
        {1151, 12, "300", "before", false}, // beyond the byte: the range message, not an overflow
    };
    for (const Case &k : cases) {
        SCOPED_TRACE((QString::number(k.mmc) + " " + k.typed).toStdString());
        // Each round registers its own rule, so the rows of the round before are removed first.
        SheetInfoDb.Execute("DELETE FROM AfterEdit");
        AnyRule(k.mmc);
        NewSheet(k.mmc, 4, 8);
        SystemModel = quint8(k.model);
        // "before" in column 3 shows whether the rule wrote there: an accepted number replaces it,
        // even with an empty text, and a refused one leaves it.
        Fill(2, {"7", "", "", "before"});
        scripted().Clear();
        // The third argument is the text the cell had before the edit, which a refusal puts back;
        // the fourth is what was typed.
        Edit(2, 2, "1", k.typed);
        EXPECT_EQ(T(2, 3), k.text);
        EXPECT_EQ(CellEditAccepted, k.accepted ? vbTrue : vbFalse);
        if (!k.accepted) {
            EXPECT_EQ(T(2, 2), "1");
            EXPECT_EQ(Message(), RangeMessageText(0, 255));
        }
    }
}

TEST_F(AfterTableTest, GroupsOfThreeAndTheCellToTheLeft)
{
    AnyRule(115);
    NewSheet(115, 4, 8);
    Fill(1, {"1", "", "", "", "", "x", "y"});
    // Columns 4 to 6 belong together: a new first cell empties the two after it, here "x" and "y".
    Edit(1, 4, "", "a");
    EXPECT_EQ(T(1, 5), "");
    EXPECT_EQ(T(1, 6), "");
    Edit(1, 5, "", "13"); // any first cell but "/": months 1 to 12
    EXPECT_EQ(Message(), RangeMessageText(1, 12));
    Edit(1, 4, "a", "/");
    scripted().Clear();
    Edit(1, 5, "", "13");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    // The "/" in column 4 lifts the limit of 12 from column 5 only; column 6 still stops at 31.
    Edit(1, 6, "", "32");
    EXPECT_EQ(Message(), RangeMessageText(1, 31));
    EXPECT_EQ(T(1, 6), "");

    AnyRule(112);
    NewSheet(112, 4, 13);
    scripted().Clear();
    // Column 8 is refused while column 7 of its row is empty. The same edit passes once column 7
    // holds "3".
    Edit(1, 8, "old", "5");
    EXPECT_EQ(Message(), GetLangText(2037));
    EXPECT_EQ(T(1, 8), "old");
    Fill(1, {"", "", "", "", "", "", "", "3"});
    Edit(1, 8, "old", "5");
    EXPECT_EQ(CellEditAccepted, vbTrue);
}

class PortTest : public AfterFixture {
protected:
    void SetUp() override
    {
        AfterFixture::SetUp();
        Table("217", {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("partner", dao::Integer)});
    }
    // Ports 10, 11, 12 in rows 1 to 3; table 217 pairs 11 with 12.
    void PortSheet(qint16 mmc, int cols = 16)
    {
        NewSheet(mmc, 4, cols);
        for (int r = 1; r <= 3; ++r)
            Fill(r, {QString::number(9 + r), "", "5"});
        // The pair is stored once, from 11 to 12, so an edit in row 2 reaches row 3. The 32767
        // stored for port 10 stands for no partner.
        AddRow(SystemDb, "217", {11, 12});
        AddRow(SystemDb, "217", {10, 32767});
    }
};

TEST_F(PortTest, AcceptedValueGoesToThePartnerRefusedValueNowhere)
{
    // The digits are indexed by column from 0, the map keys from 1: the 7 at index 2 and the key 3
    // both mean column 2. The limits are left empty here, and 1 to 30 still applies.
    Rule("AfterEdit", 301, 0, "007", {{3, ""}});
    PortSheet(301);
    Edit(2, 2, "5", "20");
    EXPECT_EQ(T(3, 2), "20");
    Edit(2, 2, "20", "40"); // beyond 1 to 30
    EXPECT_EQ(Message(), RangeMessageText(1, 30));
    EXPECT_EQ(T(2, 2), "20");
    EXPECT_EQ(T(3, 2), "20"); // neither the refused nor the old text is copied
    Edit(1, 2, "5", "7");     // a port without a partner
    EXPECT_EQ(T(2, 2), "20");

    // Without any pair the range still applies.
    SheetInfoDb.Execute("DELETE FROM AfterEdit");
    // With the pairs gone, a refusal can only come from the range check itself, which for 310 is 1
    // to 8.
    SystemDb.Execute("DELETE FROM 217");
    Rule("AfterEdit", 310, 0, "007", {{3, ""}});
    NewSheet(310, 4, 4);
    scripted().Clear();
    Edit(1, 2, "5", "9");
    EXPECT_EQ(Message(), RangeMessageText(1, 8));
}

TEST_F(PortTest, Mmc102Checks)
{
    Item(102, 4, "Partner");
    // Columns 2, 5 and 9 get rule 7. The "4" under key 10 is the length allowed in column 9.
    Rule("AfterEdit", 102, 0, "0070070007", {{3, ""}, {6, ""}, {10, "4"}});
    PortSheet(102);
    Fill(2, {"11", "301"});
    Edit(2, 2, "x", "Partner"); // columns 4 and 5 must be filled first
    EXPECT_EQ(Message(0), GetLangText(2035));
    EXPECT_EQ(T(2, 2), "x");
    EXPECT_EQ(T(3, 2), "5");
    // Row 2 has 301 in column 1, so 301 in column 5 would name the row itself. This is the second
    // message since the test began, hence index 1.
    Edit(2, 5, "", "301"); // the row's own number
    EXPECT_EQ(Message(1), GetLangText(2036));
    EXPECT_EQ(T(3, 5), "");

    scripted().Clear();
    // Six characters in a cell of four bring up a question. Yes cuts "abcdef" to "abcd", and the
    // partner gets the cut text; No restores the old text in both rows and counts as a refusal.
    scripted().AnswerMsgBox(ui::vbYes);
    Edit(2, 9, "", "abcdef");
    EXPECT_EQ(Message(), GetLangText(2392) + " 4 " + GetLangText(2393) + "\r\n" + GetLangText(2394));
    EXPECT_EQ(T(2, 9), "abcd");
    EXPECT_EQ(T(3, 9), "abcd");
    scripted().AnswerMsgBox(ui::vbNo);
    Edit(2, 9, "abcd", "uvwxyz");
    EXPECT_EQ(T(2, 9), "abcd");
    EXPECT_EQ(T(3, 9), "abcd");
    EXPECT_EQ(CellEditAccepted, vbFalse);
}

TEST_F(PortTest, PairsOfTable217)
{
    AnyRule(217);
    NewSheet(217, 5, 3);
    // Column 1 is a port's number and column 2 the number of its partner. 202 and 204 name each
    // other, so giving 204 to 201 has to break that pair: row 2 loses its partner and row 4 now
    // names 201.
    Fill(1, {"1", "201", ""});
    Fill(2, {"2", "202", "204"});
    Fill(3, {"3", "203", "205"});
    Fill(4, {"4", "204", "202"});
    Edit(1, 2, "", "204");
    EXPECT_EQ(T(2, 2), "");    // 204 is named by one port only
    EXPECT_EQ(T(4, 2), "201"); // and names it back
    Edit(1, 2, "204", "201");
    EXPECT_EQ(Message(), GetLangText(2036));
    EXPECT_EQ(T(1, 2), "204");
    // Column 1 edited to the partner: column 1 gets its own old text back, column 2 keeps its own.
    Edit(3, 1, "203", "205");
    EXPECT_EQ(T(3, 1), "203");
    EXPECT_EQ(T(3, 2), "205");

    AnyRule(316);
    NewSheet(316, 3, 3);
    // On 316 the two columns of a row must differ: 9 in column 1 would equal column 2, so the 8
    // comes back and the 9 stays.
    Fill(1, {"1", "8", "9"});
    Edit(1, 1, "8", "9");
    EXPECT_EQ(T(1, 1), "8");
    EXPECT_EQ(T(1, 2), "9");
    EXPECT_EQ(CellEditAccepted, vbFalse);
}

TEST_F(AfterTableTest, Mmc303KeysAndMembers)
{
    AnyRule(303);
    NewSheet(303, 11, 5);
    // Column 0 holds the keys, the columns after it the members. Key 77 is in row 9, and the
    // members 55 and 66 stand in column 3, above and below the edited row 5.
    Fill(9, {"77"});
    Fill(2, {"", "", "", "55"});
    Fill(8, {"", "", "", "66"});
    struct Case {
        int row, col;
        QString typed;
        bool accepted;
    };
    const QList<Case> cases = {
        {5, 2, "77", false}, // a key cannot be a member
        {5, 2, "55", true},  // another member column above the edited row
        {5, 2, "66", false}, // ... below it
        {2, 0, "77", false}, // a key used twice, the other one below
        {2, 0, "78", true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        Edit(k.row, k.col, "", k.typed);
        EXPECT_EQ(CellEditAccepted, k.accepted ? vbTrue : vbFalse);
        // The cell is emptied after each case so that an accepted value is not found as a
        // duplicate by the next.
        sheet->grdForm->SetTextMatrix(k.row, k.col, "");
    }
    for (int r : {1, 3, 6})
        Fill(r, {"", "", "44"});
    Edit(5, 2, "", "44"); // three other member cells
    EXPECT_EQ(CellEditAccepted, vbTrue);
    // Fill writes straight to the grid and runs no rule, so row 7 gets its 44 unchecked. The edit
    // of row 4 then finds more than three others and is refused.
    Fill(7, {"", "", "44"});
    scripted().Clear();
    Edit(4, 2, "", "44"); // four
    EXPECT_EQ(Message(), GetLangText(2036));
}

TEST_F(AfterTableTest, OnceInTheSheet)
{
    AnyRule(604);
    NewSheet(604, 4, 3);
    Edit(1, 1, "", "5");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    Edit(2, 1, "", "5");
    EXPECT_EQ(Message(), GetLangText(2038));
    EXPECT_EQ(T(2, 1), "");

    AnyRule(512);
    NewSheet(512, 4, 3);
    Fill(1, {"12", "a", "b"});
    Fill(2, {"13", "a", ""});
    // Columns 1 and 2 count as a pair: "a" may repeat as long as column 2 differs. "a" with "b" is
    // already in row 1, and the message names that row by its column 0, 12.
    Edit(2, 2, "", "c");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    scripted().Clear();
    Edit(2, 2, "c", "b");
    EXPECT_EQ(Message(), GetLangText(2038) + GetLangText(2395) + "12");

    AnyRule(707);
    NewSheet(707, 4, 3);
    Fill(1, {"3", "123"});
    // An accepted new code also sets column 2 to 1; the refused duplicate below leaves its column
    // 2 empty.
    Edit(2, 1, "", "124");
    EXPECT_EQ(T(2, 2), "1");
    scripted().Clear();
    Edit(3, 1, "", "123");
    EXPECT_EQ(Message(), GetLangText(2038) + GetLangText(2395) + "3");
    EXPECT_EQ(T(3, 2), "");

    // The limits are two fields of four characters, so column 2 runs from 0 to 16.
    Rule("AfterEdit", 710, 0, "042", {{3, "   0  16"}});
    NewSheet(710, 4, 4);
    // Column 2 receives the length of the text, 5, and column 3 a 1.
    Edit(1, 1, "", "abcde");
    EXPECT_EQ(T(1, 2), "5");
    EXPECT_EQ(T(1, 3), "1");
    scripted().Clear();
    // Two checks guard column 2. 4 is within 0 to 16 but shorter than the five characters of
    // "abcde", so the message gives 5 to 16; 17 already fails the table's range, so its message
    // gives 0 to 16.
    Edit(1, 2, "5", "4");
    Edit(1, 2, "5", "17");
    EXPECT_EQ(scripted().MsgBoxTexts(), (QStringList{RangeMessageText(5, 16), RangeMessageText(0, 16)}));
    Edit(1, 2, "5", "16");
    EXPECT_EQ(CellEditAccepted, vbTrue);
}

TEST_F(AfterTableTest, NumbersAndAddresses)
{
    AnyRule(840);
    AnyRule(837, 1);
    AnyRule(8361, 1);
    struct Case {
        qint16 mmc;
        int row, col;
        QString typed;
        QString cell;
        QString message;
    };
    // Each group of three digits loses its leading zeros: 111011001111 becomes 111.11.1.111. In
    // 837 the row decides: row 23 takes an address, row 8 a number from 1024 to 65535. 99999999999
    // does not fit in 32 bits and must still end in the range message.
    const QList<Case> cases = {
        {840, 1, 2, "01000100200", "old", LengthMsg()},
        {840, 1, 2, "010001002003", "10.1.2.3", ""},
        {840, 1, 2, "0100010020031", "old", FormsMsg()}, // a thirteenth digit is refused, never dropped
        {840, 1, 2, "256001002003", "old", PartMsg()},
        {840, 1, 2, "10.1.2.3", "10.1.2.3", ""}, // the dotted form, as the cell shows it
        {840, 1, 2, "192.168.100.1", "192.168.100.1", ""},
        {840, 1, 2, "10.1.2", "old", FormsMsg()},
        {840, 1, 2, "10.1.2.256", "old", PartMsg()},
        {840, 1, 2, "0100010020a3", "old", FormsMsg()}, // a letter is no digit of a part
        {8361, 5, 1, "10.1.2.3", "10.1.2.3", ""},
        {8361, 5, 1, "010001002003", "10.1.2.3", ""},
        {837, 23, 1, "111011001111", "111.11.1.111", ""},
        {837, 8, 1, "1023", "old", RangeMessageText(1024, 65535)},
        {837, 8, 1, "65535", "65535", ""},
        {837, 8, 1, "99999999999", "old", RangeMessageText(1024, 65535)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE((QString::number(k.mmc) + " " + k.typed).toStdString());
        NewSheet(k.mmc, 26, 4);
        scripted().Clear();
        Edit(k.row, k.col, "old", k.typed);
        EXPECT_EQ(T(k.row, k.col), k.cell);
        EXPECT_EQ(Message(), k.message);
        // An accepted value asks nothing, so there is no first question whose title could be read.
        // A part out of range has title 2028, the other refusals 2024.
        if (!k.message.isEmpty()) {
            EXPECT_EQ(scripted().Questions()[0].title, GetLangText(k.message.startsWith(GetLangText(2025)) ? 2028 : 2024));
        }
    }
}

TEST_F(AfterTableTest, CellsThatDependOnAnother)
{
    AnyRule(420);
    NewSheet(420, 3, 7);
    Fill(1, {"1", "", "DNIS", "4", "", "x", "9"});
    Edit(1, 3, "", "8");
    EXPECT_EQ(Message(), RangeMessageText(1, 7));
    Edit(1, 3, "", "7");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    // Fill overwrites only the cells it is given: columns 3, 5 and 6 keep their contents for the
    // edits below.
    Fill(1, {"1", "", "ANI"});
    Edit(1, 3, "", "10");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    Edit(1, 6, "", "99"); // column 5 is neither: no range
    EXPECT_EQ(CellEditAccepted, vbTrue);
    Edit(1, 5, "x", "DNIS");
    EXPECT_EQ(T(1, 6), "");

    Item(601, 2, "Ring");
    AnyRule(601, 1);
    NewSheet(601, 8, 4);
    // Row 3 of the same column decides the range of row 6: under "Ring" it is 11 to 250 and 10 is
    // refused, under "Other" 10 passes.
    Fill(3, {"", "Ring", "Other"});
    scripted().Clear();
    Edit(6, 2, "", "10");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    Edit(6, 1, "", "10");
    EXPECT_EQ(Message(), RangeMessageText(11, 250));

    AnyRule(711);
    NewSheet(711, 3, 6);
    Edit(1, 4, "", "3");
    EXPECT_EQ(T(1, 5), "0");
}

TEST_F(AfterTableTest, RateWithTwoDecimals)
{
    AnyRule(761);
    NewSheet(761, 3, 3);
    // Without a point the digits are hundredths, so 1250 is 12.50; with one they are read as
    // written and filled up to two decimals. The highest rate is 327.66, as 327.67 is 32767
    // hundredths. A third decimal, a second point, a point alone or a letter is refused.
    const QList<QPair<QString, QString>> cases = {{"5", "0.05"},       {"75", "0.75"},   {"125", "1.25"},      {"1250", "12.50"},
                                                  {"12345", "123.45"}, {"32767", "old"}, {"1.5", "1.50"},      {"12.05", "12.05"},
                                                  {".5", "0.50"},      {"3.", "3.00"},   {"327.66", "327.66"}, {"327.67", "old"},
                                                  {"12.345", "old"},   {"1.2.3", "old"}, {".", "old"},         {"7a", "old"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.first.toStdString());
        scripted().Clear();
        Edit(1, 2, "old", k.first);
        EXPECT_EQ(T(1, 2), k.second);
        EXPECT_EQ(Message(), k.second == "old" ? GetLangText(2398) : QString());
    }
    // For this country 1.5 stays as typed instead of becoming 1.50.
    CountryCode = 13;
    Edit(1, 2, "old", "1.5");
    EXPECT_EQ(T(1, 2), "1.5");
}

TEST_F(AfterTableTest, CopiesBetweenCells)
{
    AnyRule(430);
    NewSheet(430, 6, 7);
    // Rows numbered 88 to 117 in column 0 share column 5, so the edit at 90 reaches 88 and 117. 40
    // and 118 lie just outside the copied rows and stay empty.
    const QStringList numbers = {"40", "88", "90", "117", "118"};
    for (int r = 1; r <= 5; ++r)
        Fill(r, {numbers[r - 1]});
    Edit(3, 5, "", "x");
    EXPECT_EQ(T(2, 5), "x");
    EXPECT_EQ(T(4, 5), "x");
    EXPECT_EQ(T(1, 5), "");
    EXPECT_EQ(T(5, 5), "");
    Edit(1, 6, "", "y");
    EXPECT_EQ(T(2, 6), "");

    AnyRule(807, 1);
    NewSheet(807, 13, 15);
    Edit(2, 7, "", "v");
    for (int col = 6; col <= 10; ++col)
        EXPECT_EQ(T(2, col), "v");
    Edit(2, 2, "", "w");
    EXPECT_EQ(T(2, 4), "w");
    EXPECT_EQ(T(2, 5), "w");
    // In row 11 the copy from column 4 to column 11 starts with version 300. 299 goes first, while
    // column 11 is still empty; after the other edit a "z" would already be there.
    ActiveVersion = 299;
    Edit(11, 4, "", "z");
    EXPECT_EQ(T(11, 11), "");
    ActiveVersion = 300;
    Edit(11, 4, "", "z");
    EXPECT_EQ(T(11, 11), "z");

    AnyRule(8071, 1);
    NewSheet(8071, 13, 15);
    Edit(11, 2, "", "q");
    for (int col = 11; col <= 14; ++col)
        EXPECT_EQ(T(11, col), "q");

    AnyRule(854);
    NewSheet(854, 3, 3);
    Edit(1, 1, "", "4");
    EXPECT_EQ(T(1, 2), "0");
}

TEST_F(AfterTableTest, Mmc430CopiesColumns25And26WithoutARuleOfTheTable)
{
    // No rule row is added for 430 here, yet columns 25 and 26 are copied both ways between 88 and
    // 117. Column 24 is not, and row 40 takes no part.
    NewSheet(430, 4, 27);
    Fill(1, {"88"});
    Fill(2, {"117"});
    Fill(3, {"40"});
    Edit(1, 25, "", "t");
    Edit(2, 26, "", "u");
    Edit(1, 24, "", "v");
    EXPECT_EQ(T(2, 25), "t");
    EXPECT_EQ(T(1, 26), "u");
    EXPECT_EQ(T(3, 25), "");
    EXPECT_EQ(T(2, 24), "");
}

TEST_F(AfterTableTest, RefusedValueReachesNoRuleAfterTheTable)
{
    // 7141 and 430 behind a range rule that refuses: no hand-over, no copy of the restored text.
    Rule("AfterEdit", 7141, 0, "02", {{2, "   0   9"}});
    NewSheet(7141, 5, 7);
    Edit(3, 1, "", "12");
    EXPECT_EQ(T(3, 1), "");
    EXPECT_EQ(T(1, 1), "");
    Rule("AfterEdit", 430, 0, "000002", {{6, "   0   9"}});
    NewSheet(430, 4, 7);
    // 88 and 89 would share an accepted value. Their different texts make a wrong copy visible: if
    // the restored "a" were handed on, row 2 would lose its "b".
    Fill(1, {"88", "", "", "", "", "a"});
    Fill(2, {"89", "", "", "", "", "b"});
    Edit(1, 5, "a", "12");
    EXPECT_EQ(T(1, 5), "a");
    EXPECT_EQ(T(2, 5), "b");
}

} // namespace
