// The group printers of MMC 100-599: a grid copy in, the lines of the document out, each expected line
// written out from the layouts (field widths, captions, what an empty or too long value prints).
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PreviewFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the test table. The test runs `input` itself, so a grid is built when its test runs
// and not when the table is filled.
struct PrinterCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    std::function<preview::PreviewInput()> input;
    // The whole document, one string per line. An empty list means that nothing at all may be
    // printed.
    QStringList expected;
};

// A time whose cells are not both filled: two question marks, a colon, two question marks.
const QString NoTime = QString(2, QLatin1Char('?')) + QLatin1Char(':') + QString(2, QLatin1Char('?'));

// Puts the parts together with nothing between them, so that several entries of one printed line
// count as one expected string and not as several lines.
QString Join(const QStringList &parts)
{
    return parts.join(QString());
}

// Built on the first call and kept until the program ends, so the reference stays valid. Further
// cases go into this table; the test below needs no change for them.
const std::vector<PrinterCase> &Cases()
{
    static const std::vector<PrinterCase> cases = {
        {"Mmc100SixRowsTwoLines",
         [] {
             // Row numbers count the fixed row, so hidden row 5 is the one of station 299, and six
             // of the seven stations print: four on the first line, two on the second. The key " 7
             // " is trimmed and set right in five places, and an empty name still takes its 16
             // blanks. The short last line carries a CR LF within its own string, the full one
             // does not.
             return MakeInput(100, MakeGrid(1, 1, {{"Port", "Stn", "Name"}, {"0", "201", "Reception"}, {"1", "2050", ""},
                                                   {"2", " 7 ", "Night service X"}, {"3", "32767", "A"}, {"9", "299", "Hidden"},
                                                   {"4", "203", "B"}, {"5", "204", "C"}},
                                                  {5}));
         },
         // The columns grow to their longest texts (five digits, a name of 15 and its blank).
         {QStringLiteral("(  201) ") + W("Reception", 16) + "( 2050) " + B(16) + "(    7) " + W("Night service X", 16) + "(32767) " + W("A", 16),
          QStringLiteral("(  203) ") + W("B", 16) + "(  204) " + W("C", 16) + "\r\n"}},
        {"Mmc100EveryRowHidden",
         [] { return MakeInput(100, MakeGrid(1, 1, {{"Port", "Stn", "Name"}, {"0", "201", "A"}}, {1})); },
         {}},
        {"Mmc102HiddenColumnEmptyValueAndRanges",
         [] {
             // Captions are read from the second fixed row and then the first, as in "Day Ring".
             // Hidden column 5 (Busy Fwd) leaves no gap: NoAns Fwd moves up into its place. The
             // empty Night Ring prints "None". The pairs from column 8 on print a dash only when
             // both cells are filled: "08" and "17" give 08-17, an empty cell and "22" give 22,
             // "Mon" and an empty cell give Mon.
             return MakeInput(102, MakeGrid(2, 1,
                                            {{"", "Stn", "Name", "Ring", "Ring", "Fwd", "Fwd", "Cls", "Day", "", "Night", "", "Wkd", "", "Hol", ""},
                                             {"", "", "", "Day", "Night", "Busy", "NoAns", "X", "", "", "", "", "", "", "", ""},
                                             {"0", "201", "Front", "1", "", "3", "4", "5", "08", "17", "", "22", "", "", "Mon", ""}},
                                            {}, {5}));
         },
         {QStringLiteral("( 201   Name : Front ) "),
          QStringLiteral(" Day Ring") + B(9) + ": 1" + B(25) + "Night Ring  : None" + B(22),
          QStringLiteral(" NoAns Fwd") + B(8) + ": 4" + B(25) + "X Cls" + B(7) + ": 5" + B(25),
          QStringLiteral(" Day") + B(14) + ": 08-17" + B(21) + "Night" + B(7) + ": 22" + B(24),
          QStringLiteral(" Wkd") + B(14) + ": " + B(26) + "Hol" + B(9) + ": Mon" + B(23)}},
        {"Mmc105GroupLineAndRanges",
         [] {
             // The second row has neither a name nor a From, so the name's 18 places stay blank
             // and the range shrinks to 230 without a dash.
             auto in = MakeInput(105, MakeGrid(1, 1, {{"No", "Name", "From", "To"}, {"1", "Sales", "201", "209"}, {"12", "", "", "230"}}));
             // Printed trimmed and set right in four places on a line of its own before the rows:
             // " 12 " becomes "(  12) ".
             in.groupText = QStringLiteral(" 12 ");
             return in;
         },
         {QStringLiteral("(  12) "), QStringLiteral("( 1) Name : Sales") + B(13) + "To : 201-209",
          QStringLiteral("(12) Name : ") + B(18) + "To : 230"}},
        {"Mmc110HiddenColumnKeepsItsCaptions",
         [] {
             InputTexts texts;
             // Two captions make up one column's heading, and they go by the column's number:
             // column 2 takes 4 and 5, column 4 takes 8 and 9. Hiding column 3 therefore drops 6
             // and 7 ("Fwd Type"), and the columns after it keep their own headings.
             texts.captions = {{4, "Ring"}, {5, "Mode"}, {6, "Fwd"}, {7, "Type"}, {8, "Busy"}, {9, "Lamp"}, {10, "Auto"}, {11, "Ans"}};
             return MakeInput(110, MakeGrid(1, 2, {{"", "", "", "", "", ""}, {"0", "201", "A", "B", "C", "D"}}, {}, {3}), texts);
         },
         {QStringLiteral("( 201) ") + "Ring Mode     : A" + B(8) + "Busy Lamp     : C" + B(8) + "Auto Ans      : D" + B(8)}},
        {"Mmc111TenRowsNinePerLine",
         [] {
             QList<QStringList> rows{{"Port", "Stn", "Val"}};
             // Ten stations, one more than a line holds, so that 210 must start a second line.
             for (int i = 0; i < 10; ++i)
                 rows.append({QString::number(i), QString::number(201 + i), "1"});
             return MakeInput(111, MakeGrid(1, 1, rows));
         },
         {Join({"( 201) 1  ", "( 202) 1  ", "( 203) 1  ", "( 204) 1  ", "( 205) 1  ", "( 206) 1  ", "( 207) 1  ", "( 208) 1  ",
                "( 209) 1  "}),
          QStringLiteral("( 210) 1  ")}},
        {"Mmc112TimesAndEmptyMinute",
         [] {
             // From column 2 on, four columns belong together: class, hour, minute, message. Hour
             // 9 and minute 5 become 09:05, but Night has hour 12 and no minute, and then the
             // whole time is blank, the hour too. The last message has exactly 24 characters and
             // so fills its field without padding.
             return MakeInput(112, MakeGrid(2, 1,
                                            {{"", "", "Day", "", "", "", "Night", "", "", "", "Wkd", "", "", ""},
                                             {"", "", "Cls", "", "", "Msg", "", "", "", "", "", "", "", ""},
                                             {"0", "201", "1", "9", "5", "Hello", "2", "12", "", "", "3", "12", "30",
                                              "A very long message text"}}));
         },
         {QStringLiteral("( 201) Day : Cls(1    )") + B(5) + "Time(09:05)" + B(5) + "Msg(" + W("Hello", 24) + ")",
          B(7) + "Night : Cls(2    )" + B(5) + "Time(  :  )" + B(5) + "Msg(" + B(24) + ")",
          B(7) + "Wkd : Cls(3    )" + B(5) + "Time(12:30)" + B(5) + "Msg(A very long message text)"}},
        {"Mmc115DayTimeAndHiddenGroup",
         [] {
             // Each day has three columns: a mark, then two values. The mark "/" joins the values
             // as they are (3/15), while "X" gives a time with the mark behind it (07:05)X. Wed
             // has values but no mark and prints 12 blanks. Hiding column 13, the first of Thu,
             // drops that whole day.
             return MakeInput(115, MakeGrid(2, 2,
                                            {{"", "", "", "", "Mon", "", "", "Tue", "", "", "Wed", "", "", "Thu", "", "", "Fri", "", ""},
                                             {"", "", "Mode", "Ext", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
                                             {"0", "201", "1", "300", "/", "3", "15", "X", "7", "5", "", "8", "0", "Z", "1", "1", "Y",
                                              "12", "30"}},
                                            {}, {13}));
         },
         {QStringLiteral("( 201) Mode: 1      Ext: 300"),
          B(7) + "Mon: 3/15" + B(8) + "Tue: 07:05)X" + B(5) + "Wed: " + B(12), B(7) + "Fri: 12:30)Y" + B(5)}},
        // Two-digit cells and cells that are no number print as they stand: no "0" before them.
        {"Mmc115TwoDigitAndTextCells",
         [] {
             // Columns 13 and 16 are the first ones of Thu and Fri, so both days drop out and a
             // single line of days is left. "WWW:WW)W" has eight characters where a normal time
             // has seven; it gets one blank less, and Wed still starts in its usual place.
             return MakeInput(115, MakeGrid(2, 2,
                                            {{"", "", "", "", "Mon", "", "", "Tue", "", "", "Wed", "", "", "Thu", "", "", "Fri", "", ""},
                                             {"", "", "Mode", "Ext", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
                                             {"0", "201", "1", "300", "A", "09", "05", "W", "WWW", "WW", "P", "1", "7", "", "", "", "",
                                              "", ""}},
                                            {}, {13, 16}));
         },
         {QStringLiteral("( 201) Mode: 1      Ext: 300"), B(7) + "Mon: 09:05)A" + B(5) + "Tue: " + W("WWW:WW)W", 12) + "Wed: 01:07)P" + B(5)}},
        {"Mmc202SevenRowsThreePerLine",
         [] {
             QList<QStringList> rows{{"No", "Stn"}};
             // Seven entries at three to a line leave the last one alone. The number fills 13
             // places and the value nine, blanks included, also at the end of a line.
             for (int i = 1; i <= 7; ++i)
                 rows.append({QString::number(i), QString::number(200 + i)});
             return MakeInput(202, MakeGrid(1, 1, rows));
         },
         {Join({"1" + B(12) + ": 201" + B(6), "2" + B(12) + ": 202" + B(6), "3" + B(12) + ": 203" + B(6)}),
          Join({"4" + B(12) + ": 204" + B(6), "5" + B(12) + ": 205" + B(6), "6" + B(12) + ": 206" + B(6)}),
          QStringLiteral("7") + B(12) + ": 207" + B(6)}},
        {"Mmc219AValueALineCaptionedByTheSheet",
         [] {
             // The captions come from the sheet's first row; one that belongs to an hour and
             // minute pair stands over both columns and is printed once. They are padded to 17
             // places.
             const QStringList top{"Switching", "Day Starts", "Day Starts", "Rings", "Period 1 Start", "Period 1 Start", "Period 1 End",
                                   "Period 1 End", "Period 2 Start", "Period 2 Start", "Period 2 End", "Period 2 End", "Period 3 Start",
                                   "Period 3 Start", "Period 3 End", "Period 3 End"};
             return MakeInput(219, MakeGrid(2, 0, {top, {}, {"Automatic", "7", "0", "05", "7", "0", "18", "30", "", "", "", "", "9", "5", "23", ""}}));
         },
         {QStringLiteral("Switching") + B(8) + " : Automatic", QStringLiteral("Day Starts") + B(7) + " : 07:00",
          QStringLiteral("Rings") + B(12) + " : 05",
          QStringLiteral("Period 1 Start") + B(3) + " : 07:00" + B(5) + "Period 1 End" + B(5) + " : 18:30",
          QStringLiteral("Period 2 Start") + B(3) + " : " + NoTime + B(5) + "Period 2 End" + B(5) + " : " + NoTime,
          QStringLiteral("Period 3 Start") + B(3) + " : 09:05" + B(5) + "Period 3 End" + B(5) + " : 23:??"}},
        {"Mmc219WithoutItsRecordRow",
         [] { return MakeInput(219, MakeGrid(2, 0, {{"Switching", "Day Starts", "", "Rings", "Period 1 Start", "", "Period 1 End"}, {}})); },
         {QStringLiteral("Switching") + B(8) + " : ", QStringLiteral("Day Starts") + B(7) + " : " + NoTime, QStringLiteral("Rings") + B(12) + " : ",
          QStringLiteral("Period 1 Start") + B(3) + " : " + NoTime + B(5) + "Period 1 End" + B(5) + " : " + NoTime,
          B(17) + " : " + NoTime + B(5) + B(17) + " : " + NoTime, B(17) + " : " + NoTime + B(5) + B(17) + " : " + NoTime}},
        {"Mmc312FourToALineInCountry1",
         [] {
             // Column 3 is hidden, so only A is printed for a station. Three stations do not fill
             // a line of four and must therefore all stand on one.
             auto in = MakeInput(312, MakeGrid(1, 2, {{"", "", "A", "B"}, {"0", "201", "1", "2"}, {"1", "202", "3", "4"},
                                                      {"2", "203", "5", "6"}},
                                               {}, {3}));
             // Replaces the 2 that MakeInput sets; the next case keeps the 2.
             in.countryCode = 1;
             return in;
         },
         {Join({"( 201) A: 1" + B(14), "( 202) A: 3" + B(14), "( 203) A: 5" + B(14)})}},
        {"Mmc312OneToALineOnModel17",
         [] {
             auto in = MakeInput(312, MakeGrid(1, 2, {{"", "", "A"}, {"0", "201", "1"}, {"1", "202", "3"}}));
             // Replaces the 12 that MakeInput sets. Two stations that would share a line in the
             // case above now get a line each.
             in.systemModel = 17;
             return in;
         },
         {QStringLiteral("( 201) A: 1") + B(14), QStringLiteral("( 202) A: 3") + B(14)}},
        {"Mmc3041GroupLineAndThreeWideKey",
         [] {
             // Keys of one, two and three digits are all set right in three places. The empty Bit1
             // of row 12 still takes the seven blanks of its value, so that Bit2 stays in its
             // column. Two rows share a line, and row 100 starts the next.
             auto in = MakeInput(3041, MakeGrid(1, 1, {{"", "Bit1", "Bit2"}, {"7", "On", "Off"}, {"12", "", "On"}, {"100", "On", "On"}}));
             // The label keeps its trailing blank, which gives two blanks before the colon, while
             // the group text is trimmed.
             in.groupLabel = QStringLiteral("Group ");
             in.groupText = QStringLiteral(" 3 ");
             return in;
         },
         {QStringLiteral("( Group  : 3 )"),
          QStringLiteral("(  7) Bit1: On") + B(5) + "Bit2: Off" + B(9) + "( 12) Bit1: " + B(7) + "Bit2: On" + B(10),
          QStringLiteral("(100) Bit1: On") + B(5) + "Bit2: On" + B(10)}},
        {"Mmc3141GroupLineAndEachPortsBit",
         [] {
             QList<QStringList> rows{{"Port", "Access"}};
             // Six ports fill a line and the seventh goes to the next. "Barred" is one character
             // shorter than "Allowed" and gets one more blank, which keeps the ports below one
             // another.
             for (int port = 1; port <= 7; ++port)
                 rows.append({QString::number(port), port == 3 ? "Barred" : "Allowed"});
             auto in = MakeInput(3141, MakeGrid(1, 1, rows));
             in.groupLabel = QStringLiteral("Port Number ");
             in.groupText = QStringLiteral(" 2 ");
             return in;
         },
         {QStringLiteral("( Port Number  : 2 )"),
          QStringLiteral("(  1) Allowed (  2) Allowed (  3) Barred  (  4) Allowed (  5) Allowed (  6) Allowed "),
          QStringLiteral("(  7) Allowed ")}},
        {"Mmc1082AStationsGroupsTenToALine",
         [] {
             QList<QStringList> rows{{"Station"}, {"201"}};
             // The groups lie in columns: group n has its number in the fixed row and its value
             // below it, in column n + 1. Twelve of them at ten to a line leave 10 and 11 for a
             // second line, which starts with seven blanks, the width of "( 201) ".
             for (int group = 0; group < 12; ++group) {
                 rows[0].append(QString::number(group));
                 rows[1].append(group == 1 ? "No" : "Yes");
             }
             return MakeInput(1082, MakeGrid(1, 1, rows));
         },
         {QStringLiteral("( 201) ") + W("0: Yes", 9) + W("1: No", 9) + W("2: Yes", 9) + W("3: Yes", 9) + W("4: Yes", 9) + W("5: Yes", 9) +
              W("6: Yes", 9) + W("7: Yes", 9) + W("8: Yes", 9) + W("9: Yes", 9),
          B(7) + W("10: Yes", 9) + W("11: Yes", 9)}},
        {"Mmc417TwoRowsToALineHiddenColumnsPrinted",
         [] {
             // Column 3 is hidden and is printed all the same, with the leading blank of its
             // caption " B" kept. The six blanks between two stations follow the first one of a
             // line even when no second comes, as with 203.
             return MakeInput(417, MakeGrid(1, 2, {{"", "", "A", " B"}, {"0", "201", "1", "2"}, {"1", "202", "3", "4"},
                                                   {"2", "203", "5", "6"}},
                                            {}, {3}));
         },
         {QStringLiteral("( 201) A: 1") + B(7) + " B: 2" + B(7) + B(6) + "( 202) A: 3" + B(7) + " B: 4" + B(7),
          QStringLiteral("( 203) A: 5") + B(7) + " B: 6" + B(7) + B(6)}},
        {"Mmc420DataRowOneEvenHidden",
         [] {
             // The only data row is hidden and must still be printed. The captioned values take 17
             // places; "A long caption: 7" fills them exactly, and the empty C2 keeps its caption.
             return MakeInput(420, MakeGrid(1, 1, {{"", "C1", "C2", "C3", "C4", "C5", "C6", "A long caption"},
                                                   {"5", "1", "", "3", "4", "5", "6", "7"}},
                                            {1}));
         },
         {QStringLiteral("(   5) ") + W("C1: 1", 17) + W("C2: ", 17) + W("C3: 3", 17) + W("C4: 4", 17) + W("C5: 5", 17) + W("C6: 6", 17)
          + "A long caption: 7"}},
        {"Mmc507SixSpansTwoDigitText",
         [] {
             // A span is four cells: from hour, from minute, to hour, to minute. "5" becomes 05,
             // "05" stays as it is, and the empty to hour gives two blanks beside the 00 of its
             // minute.
             QStringList row{"Mon", "5", "05", "", "0"};
             // Fills the row up to 25 cells, the day and six spans of four. Empty spans are
             // printed too, three to a line.
             for (int c = 5; c <= 24; ++c)
                 row << "";
             return MakeInput(507, MakeGrid(1, 1, {QStringList(25, ""), row}));
         },
         {QStringLiteral("Mon : ") + "1(05:05-  :00)" + B(5) + "2(  :  -  :  )" + B(5) + "3(  :  -  :  )" + B(5),
          B(6) + "4(  :  -  :  )" + B(5) + "5(  :  -  :  )" + B(5) + "6(  :  -  :  )" + B(5)}},
        {"Mmc507OneSpanOnModel18",
         [] {
             QStringList row{"Sun", "9", "30", "17", "0"};
             // The other five spans hold values here, so their absence from the expected line
             // comes from the model and not from empty cells.
             for (int c = 5; c <= 24; ++c)
                 row << "1";
             auto in = MakeInput(507, MakeGrid(1, 1, {QStringList(25, ""), row}));
             in.systemModel = 18;
             return in;
         },
         {QStringLiteral("Sun : 1(09:30-17:00)") + B(5)}},
        {"Mmc512NumbersPrintedEntriesOnly",
         [] {
             InputTexts texts;
             texts.captions = {{301, "Ring plan"}};
             // Row 2 has no hour and is left out, and the numbers count what is printed: row 3
             // gets 2 and row 4 gets 3. Row 4 is hidden, yet it is printed.
             auto in = MakeInput(512, MakeGrid(1, 1, {{"", "H", "M"}, {"1", "8", "30"}, {"2", "", "15"}, {"3", "17", "5"},
                                                      {"4", "23", "59"}},
                                               {4}),
                                 texts);
             in.groupText = QStringLiteral(" 2 ");
             return in;
         },
         {QStringLiteral("Ring plan : 2"),
          QStringLiteral("(  1)08-30") + B(5) + "(  2)17-05" + B(5) + "(  3)23-59" + B(5)}},
        {"Mmc515DateRangesCompleteRowsOnly",
         [] {
             // The one year cell serves both dates, so row 1 ends in 2005.10.31. Row 2 lacks its
             // last day and is left out as a whole; row 3 then gets number 2.
             return MakeInput(515, MakeGrid(1, 1, {{"", "Y", "M", "D", "M", "D"}, {"1", "2005", "3", "1", "10", "31"},
                                                   {"2", "2006", "1", "1", "2", ""}, {"3", "2007", "12", "24", "12", "26"}}));
         },
         {QStringLiteral("( 1) 2005.03.01 ~ 2005.10.31"), QStringLiteral("( 2) 2007.12.24 ~ 2007.12.26")}},
        {"Mmc201PasscodesNeverPrinted",
         [] { return MakeInput(201, MakeGrid(1, 1, {{"No", "Passcode"}, {"1", "4321"}})); },
         {}},
    };
    return cases;
}

class PrinterLines : public ::testing::TestWithParam<PrinterCase> {};

TEST_P(PrinterLines, AsTheLayoutGivesThem)
{
    const PrinterCase &c = GetParam();
    // The lines are compared as one list, so a missing line, an extra one or a wrong order fails
    // as well as a wrong text.
    const QStringList lines = preview::PreviewBody(c.input());
    EXPECT_EQ(lines, c.expected);
}

// The function gives the tests their case names in place of running numbers, so a failure names
// its layout.
INSTANTIATE_TEST_SUITE_P(Groups100To500, PrinterLines, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PrinterCase> &info) { return std::string(info.param.name); });

} // namespace
