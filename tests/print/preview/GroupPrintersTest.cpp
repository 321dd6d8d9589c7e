// The group printers of MMC 600 and up: a grid copy in, the lines of the document out, each expected
// line written out from the layouts (field widths, captions, what an empty or too long value prints).
#include "platform/grid/FlexGrid.h"
#include "support/StoredNull.h"
#include "print/preview/PreviewDispatch.h"
#include "support/QtApp.h"
#include "print/preview/PreviewFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the table behind the parameterised test: GroupCases() lists the rows, the test body
// calls `input`, hands the result to preview::PreviewBody and compares the lines that come back
// with `expected`. The helpers below build the larger inputs and the padded entries that the rows
// use. A further layout is covered by adding a row; the test body stays as it is.
struct GroupCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores; GoogleTest stops on a duplicate or on a name with blanks or
    // dashes.
    const char *name;
    // A function and not a finished input, so that the grid is built inside the running test and
    // not while the tests are still being registered.
    std::function<preview::PreviewInput()> input;
    // An empty list means that no body line is printed at all, while a list with one empty string
    // means one blank line. The case of 600 with its only entry hidden expects the second, the one
    // of 706 the first.
    QStringList expected;
};

// Takes the input by value and returns it, so it can be wrapped around MakeInput in a single
// expression. Label and text go in untouched: 606 passes "Group " and " 4 " and expects "( Group
// : 4 )", the label keeping its blank and the text losing both. The index selects a layout in some
// cases (848 against 8480), is the cabinet in 999, and is -1 where no group is selected.
preview::PreviewInput WithGroup(preview::PreviewInput in, const QString &label, const QString &text, int index = 0)
{
    in.groupLabel = label;
    in.groupText = text;
    in.groupIndex = index;
    return in;
}

// A grid of MMC 607 as the sheet lays it out: two header rows read top to bottom ("Wrap-up" over
// "Time (s)"), the group and its number fixed, one data row whose cells hold "v<c>" unless `cells` says
// otherwise; column 6 hidden.
preview::PreviewInput Mmc607(const QMap<int, QString> &cells)
{
    // The two lists must stay equally long, since a column's caption is its entry here, a blank
    // and the entry below: column 2 reads "Wrap-up Time (s)". Column 6, "Overflow Kind", is the
    // hidden one and must be missing from the expected lines.
    const QStringList top{"Group", "Group", "Wrap-up", "Queue", "Queue", "Overflow", "Overflow", "Overflow", "Music"};
    const QStringList bottom{"", "Number", "Time (s)", "Size", "Warning", "Key", "Kind", "Destination", "On Hold"};
    QStringList row;
    // The default applies only to columns absent from `cells`. With {1: "500", 8: "A long music
    // source"} the row becomes v0, 500, v2 and so on to v7, then the long text; an empty string
    // given in `cells` would stay empty.
    for (int c = 0; c < top.size(); ++c)
        row << cells.value(c, QStringLiteral("v%1").arg(c));
    return MakeInput(607, MakeGrid(2, 2, {top, bottom, row}, {}, {6}));
}

// A numbering sheet of the group `group`, whose port types are looked up in a small table; columns 2
// and 3 hidden when `hide` is set.
preview::PreviewInput Mmc724(const QString &group, bool hide)
{
    // The group is both the heading text and the key of the port type lookup, so one argument
    // decides which layout is printed. Counted from 0, the hidden columns 2 and 3 are A and B.
    auto in =
        WithGroup(MakeInput(724, MakeGrid(1, 1, {{"Port", "Stn", "A", "B", "Feat", "C"}, {"5", "201", "x", "y", "Ring", "z"}}, {},
                                          hide ? QSet<int>{2, 3} : QSet<int>{})),
                  QStringLiteral("Grp"), group);
    // Looked up by exact text: "Local" yields 104, but " Local " with its blanks would yield 0, as
    // does any group the table lacks. That 0 stands for a group without a port type, and the third
    // case of 724 relies on it.
    in.portType = [](const QString &g) { return QMap<QString, int>{{"Local", 104}, {"Trunk", 250}}.value(g); };
    return in;
}

// n visible port rows: port i, station 200 + i, value "v".
QList<QStringList> PortRows(int n)
{
    // Row 0 is the header, so the list holds n + 1 rows and port i sits in row i.
    QList<QStringList> rows{{"Port", "Stn", "Val"}};
    for (int i = 1; i <= n; ++i)
        rows.append({QString::number(i), QString::number(200 + i), "v"});
    return rows;
}

// An MMC 805 sheet of `rows` rows (row 0 fixed): port "P<r>", number "S<r>", value "v<r>"; the given rows hidden.
preview::PreviewInput Mmc805(int rows, quint8 model, const QSet<int> &hidden)
{
    // `rows` counts the header too: 75 gives data rows 1 to 74, and 3 gives just P1 and P2. The
    // digits in the texts are the row number, so a printed entry shows which row it came from.
    QList<QStringList> texts{{"Port", "No", "Val"}};
    for (int r = 1; r < rows; ++r)
        texts.append({QStringLiteral("P%1").arg(r), QStringLiteral("S%1").arg(r), QStringLiteral("v%1").arg(r)});
    auto in = MakeInput(805, MakeGrid(1, 1, texts, hidden));
    // The model decides the layout: 12 prints groups of eight rows under one label, whereas 17 and
    // 18 print each shown port on a line of its own.
    in.systemModel = model;
    return in;
}

// Both ends belong to the range. RowsHidden(9, 57, {10, ..., 16}) gives row 9 and rows 17 to 57;
// callers add single rows with +, which joins the two sets.
QSet<int> RowsHidden(int from, int to, const QSet<int> &except)
{
    QSet<int> rows;
    for (int r = from; r <= to; ++r)
        if (!except.contains(r))
            rows.insert(r);
    return rows;
}

// Row r of MMC 805 as an entry of its group's line: number [4] + ": " + value + three blanks.
QString E805(int r)
{
    // For row 10 this is "S10 : v10" and three blanks. The value has no fixed width, so entries
    // with longer values are longer, and v1 takes one character less than v10.
    return W(QStringLiteral("S%1").arg(r), 4) + ": " + QStringLiteral("v%1").arg(r) + B(3);
}

// An MMC 824 entry: caption [11] + ": " + value [15].
QString E824(const QString &caption, const QString &value)
{
    // An entry is always 11 + 2 + 15 = 28 characters for texts that fit, so E824("A", "a") puts
    // the colon at offset 11 and the value at offset 13.
    return W(caption, 11) + ": " + W(value, 15);
}

// A card configuration sheet (slot, card) of cabinet `cabinet`; table 9991 answers with `ports` only to
// the one query the print should make for the slot that holds them (`slot`, or the first port_no on
// models 17 and 18), and with nothing otherwise.
preview::PreviewInput Mmc999(quint8 model, int cabinet, const QList<QStringList> &rows, const QSet<int> &hidden, int slot,
                             int firstPortNo, const QList<preview::SlotPort> &ports)
{
    // The cabinet travels as the group index, while the heading text is fixed at " 1 ". The case
    // with cabinet 0 therefore still expects "( Cabinet  : 1 )".
    auto in = WithGroup(MakeInput(999, MakeGrid(1, 0, rows, hidden)), QStringLiteral("Cabinet "), QStringLiteral(" 1 "), cabinet);
    in.systemModel = model;
    // Captures by value because the function is kept in the returned input and called after this
    // helper has returned; a reference to `ports` or `rows` would dangle by then.
    in.slotPorts = [=](int c, int s, int first) {
        // A query with `first` at 0 or above is judged by that port number alone. Any other is
        // judged by cabinet and slot, and is answered only if the case expects no port number.
        // With firstPortNo 4, a query by cabinet and slot gets nothing, so a print that asks the
        // wrong way loses its port lines and the case fails.
        const bool asked = first >= 0 ? first == firstPortNo : (c == cabinet && s == slot && firstPortNo < 0);
        return asked ? ports : QList<preview::SlotPort>();
    };
    // Devices 10 and 20 have names; any other, such as 30 in the first case of 999, gets an empty
    // one. Such a port is still expected, with its number followed by blanks.
    in.deviceName = [](int device) {
        return QMap<int, QString>{{10, "Digital Keyset"}, {20, "A name longer than 18"}}.value(device);
    };
    return in;
}

// The device is a QVariant because it can be null as well as a number. In the cases of 999 the
// ports with device 255 or Null are left out of the lines, and the others are numbered port + 1,
// so port 4 prints as "(5 )".
preview::SlotPort Port(int portNo, const QVariant &device, int port)
{
    return {portNo, device, port};
}

// Built on the first call and kept for the rest of the run, so the reference stays valid. Each
// case makes its own input and depends on no other, which leaves their order free.
const std::vector<GroupCase> &GroupCases()
{
    static const std::vector<GroupCase> cases = {
        {"Mmc600AllEntriesOnOneLine",
         [] { return MakeInput(600, MakeGrid(1, 0, {{"No", "Mbr"}, {"1", "201"}, {"2", ""}, {"9", "999"}, {"3", "305"}}, {3})); },
         {QStringLiteral("(1) 201") + B(7) + "(2) " + B(10) + "(3) 305" + B(7)}},
        {"Mmc600EveryRowHiddenPrintsOneEmptyLine",
         [] { return MakeInput(600, MakeGrid(1, 0, {{"No", "Mbr"}, {"1", "201"}}, {1})); },
         {QString()}},
        {"Mmc601ShownRowsOfEachShownColumn",
         [] {
             // As the sheet lays it out: the group number and name in the first rows, then a setting a row;
             // a setting the model lacks is hidden (and holds a raw 255), and so is the second group.
             return MakeInput(601, MakeGrid(1, 1, {{"Group", "0", "1"}, {"Group Number", "500", "501"}, {"Name", "Sales", ""},
                                                   {"Group Type", "Linear", "Ring"}, {"Wrap-up Time (s)", "255", "255"},
                                                   {"Auto Answer", "No", "Yes"}},
                                            {4}, {2}));
         },
         {QStringLiteral("( 500") + B(3) + "Name: " + W("Sales", 11) + ")",
          W("Group Type", 13) + ": " + W("Linear", 15) + W("Auto Answer", 13) + ": " + W("No", 15)}},
        {"Mmc6011GridWithoutItsHeadingRows",
         [] { return MakeInput(6011, MakeGrid(1, 1, {{"", "x"}})); },
         {QStringLiteral("(") + B(4) + B(3) + ": " + B(11) + ")"}},
        {"Mmc604MembersUnderTheirRowNumber",
         [] {
             // Row 5 is hidden, and it is the row of member 4, yet "( 4) 205" is expected in its
             // place. Five members fill a line, so the sixth starts a second one, and each zone
             // column begins again at 1. The heading of the second section still reads "Zone"
             // although the cell above Z2 is empty.
             return MakeInput(604, MakeGrid(2, 1, {{"Mbr", "Zone", ""}, {"", "Z1", "Z2"}, {"1", "201", ""}, {"2", "", ""}, {"3", "", ""},
                                                   {"4", "205", ""}, {"5", "", ""}, {"6", "", "209"}},
                                            {5}));
         },
         // Each member under the number the sheet shows beside it, empty positions and hidden rows
         // included: emptying member 2 moves neither member 4 nor the next line.
         {QStringLiteral("( Zone : Z1 )"),
          "( 1) " + W("201", 7) + "( 2) " + B(7) + "( 3) " + B(7) + "( 4) " + W("205", 7) + "( 5) " + B(7),
          "( 6) " + B(7),
          QStringLiteral("( Zone : Z2 )"),
          "( 1) " + B(7) + "( 2) " + B(7) + "( 3) " + B(7) + "( 4) " + B(7) + "( 5) " + B(7),
          "( 6) " + W("209", 7)}},
        {"Mmc606ValuesAsTheSheetShowsThem",
         [] {
             // Station is column 1 and value column 3; the empty column 2 prints nothing. Numbers
             // are set to the right in five places and values to the left in five, so "201" gets
             // two blanks in front and " 2.5", its own blank removed, gets two behind. The empty
             // value of 32767 still takes its five places.
             return WithGroup(MakeInput(606, MakeGrid(1, 1, {{"Port", "Stn", "", "Val"}, {"0", "201", "", "15"}, {"1", "2050", "", " 2.5"},
                                                             {"2", "32767", "", ""}, {"3", "209", "", "x"}})),
                              QStringLiteral("Group "), QStringLiteral(" 4 "));
         },
         // Each value and the group's as the sheet shows them, never multiplied. The station column
         // grows to the five digits of 32767: every label lines up.
         {QStringLiteral("( Group  : 4 )"),
          QStringLiteral("(  201) 15   ") + "( 2050) 2.5  " + "(32767)      " + "(  209) x    "}},
        {"Mmc607EverySettingCaptionedAsTheSheetShowsIt",
         [] { return Mmc607({{1, "500"}, {8, "A long music source"}}); },
         // Captions and entries take their longest texts: the lines still line up.
         {QStringLiteral("( 500)"),
          W(W("Wrap-up Time (s)", 21) + ": v2", 42) + W(W("Queue Size", 21) + ": v3", 42) + W(W("Queue Warning", 14) + ": v4", 20)
              + W(W("Overflow Key", 14) + ": v5", 20),
          W(W("Overflow Destination", 21) + ": v7", 42) + W("Music On Hold", 21) + ": A long music source"}},
        {"Mmc610TwoRowsToALine",
         [] {
             // Column 2 is hidden, yet its values are expected. "A long value" has 12 characters,
             // which sets the width for both value columns: "a" is followed by 11 blanks, and the
             // empty last cell prints 12. With two rows to a line the third stands alone.
             return MakeInput(610, MakeGrid(1, 1, {{"No", "P", "Q"}, {"1", "a", "b"}, {"2", "c", "A long value"}, {"3", "e", ""}}, {}, {2}));
         },
         // The value column is as wide as its longest text, which ends a line and needs no blank.
         {QStringLiteral("(  1) P: ") + W("a", 12) + "Q: " + W("b", 12) + "(  2) P: " + W("c", 12) + "Q: A long value",
          QStringLiteral("(  3) P: ") + W("e", 12) + "Q: " + B(12)}},
        {"Mmc614GroupHeadingEightToALine",
         [] {
             QList<QStringList> rows{{"Port", "Stn", "Val"}};
             // Nine rows are one more than a line holds, so the break after the eighth entry
             // shows. An entry is the bracketed number and a value five wide, 11 characters in
             // all.
             for (int i = 0; i < 9; ++i)
                 rows.append({QString::number(i), QString::number(201 + i), "1"});
             return WithGroup(MakeInput(614, MakeGrid(1, 1, rows)), QStringLiteral("Grp"), QStringLiteral(" 2 "));
         },
         {QStringLiteral("( Grp : 2 )"),
          QStringLiteral("( 201)1    ( 202)1    ( 203)1    ( 204)1    ( 205)1    ( 206)1    ( 207)1    ( 208)1    "),
          QStringLiteral("( 209)1    ")}},
        {"Mmc615HiddenColumnKeepsItsCaptionsHiddenRowIsLeftOut",
         [] {
             InputTexts texts;
             // Column c is headed by captions 2c and 2c + 1. Column 3 therefore takes C6 and C7
             // even though column 2 is hidden: C4 and C5 are skipped, not handed on to the next
             // shown column.
             texts.captions = {{2, "C2"}, {3, "C3"}, {4, "C4"}, {5, "C5"}, {6, "C6"}, {7, "C7"}};
             auto in = MakeInput(615, MakeGrid(2, 1, {{"", "H1", "H2", "H3"}, {"Grp", "g1", "g2", "g3"}, {"Mon", "1", "2", "3"},
                                                      {"Tue", "4", "5", "6"}},
                                               {3}, {2}),
                                 texts);
             // From this version's side of the split the heading is taken from the captions, so H1
             // to H3 in row 0 must not appear in the lines.
             in.activeVersion = 206;
             return in;
         },
         // The hidden row (Tue) is not printed: the sheet does not show it.
         {QStringLiteral("(C2 C3") + B(3) + "Grp: " + W("g1", 11) + ")", W("Mon", 9) + ": " + W("1", 7),
          QStringLiteral("(C6 C7") + B(3) + "Grp: " + W("g3", 11) + ")", W("Mon", 9) + ": " + W("3", 7)}},
        {"Mmc615BeforeVersion2HeadsWithRow0",
         [] {
             InputTexts texts;
             // These captions are supplied but not expected: at version 150 the heading starts
             // "(H1", from row 0 of the grid. Had the printer used the captions, the line would
             // start "(C2 C3".
             texts.captions = {{2, "C2"}, {3, "C3"}};
             auto in = MakeInput(615, MakeGrid(2, 1, {{"", "H1"}, {"Grp", "g1"}, {"Mon", "1"}}), texts);
             in.activeVersion = 150;
             return in;
         },
         {QStringLiteral("(H1") + B(3) + "Grp: " + W("g1", 11) + ")", W("Mon", 9) + ": " + W("1", 7)}},
        {"Mmc6000EveryRowFromRow1",
         [] { return MakeInput(6000, MakeGrid(2, 1, {{"", "7"}, {"Mon", "a"}, {"Tue", "b"}, {"Wed", "c"}, {"Thu", "d"}}, {3})); },
         {QStringLiteral("(    7 )"), W("Mon", 13) + ": " + W("a", 15) + W("Tue", 13) + ": " + W("b", 15) + W("Wed", 13) + ": " + W("c", 15),
          W("Thu", 13) + ": " + W("d", 15)}},
        {"Mmc701HeadingAndFourToALine",
         [] {
             QList<QStringList> rows{{"No", "Feature", "Set"}};
             // F2 alone gets the long text, and it sets the width for all: caption 11, colon and
             // blank 2, text 19, and two blanks behind make 34. The short "On" entries are padded
             // to the same 34.
             for (int i = 1; i <= 7; ++i)
                 rows.append({QString::number(i), QStringLiteral("F%1").arg(i), i == 2 ? "A long setting text" : "On"});
             // Row 7 is hidden, which leaves six entries: four on the first line and two on the
             // second. The label "COS " keeps its trailing blank and " 3 " loses its blanks, hence
             // "( COS  : 3 )".
             return WithGroup(MakeInput(701, MakeGrid(1, 1, rows, {7})), QStringLiteral("COS "), QStringLiteral(" 3 "));
         },
         {QStringLiteral("( COS  : 3 )"),
          // The entry column takes the longest entry and the two blanks that keep it from the next caption.
          W(W("F1", 11) + ": On", 34) + W(W("F2", 11) + ": A long setting text", 34) + W(W("F3", 11) + ": On", 34) + W(W("F4", 11) + ": On", 34),
          W(W("F5", 11) + ": On", 34) + W(W("F6", 11) + ": On", 34)}},
        {"Mmc705Ranges",
         [] {
             // The four rows are the four ways a range can be filled: both ends give "3-7", a
             // start or an end alone gives just that number without a dash, and neither leaves
             // "To: " bare. The row number is set to the right in four places, so 12 prints as "(
             // 12)".
             return MakeInput(705, MakeGrid(1, 1, {{"No", "Name", "From", "To"}, {"1", "Sales", "3", "7"}, {"2", "", "3", ""},
                                                   {"3", "Desk", "", "7"}, {"12", "Night", "", ""}}));
         },
         {QStringLiteral("(   1) Name: ") + W("Sales", 15) + "To: 3-7", QStringLiteral("(   2) Name: ") + B(15) + "To: 3",
          QStringLiteral("(   3) Name: ") + W("Desk", 15) + "To: 7", QStringLiteral("(  12) Name: ") + W("Night", 15) + "To: "}},
        {"Mmc711EveryRowTwoLinesHiddenRowsPrinted",
         [] {
             // After the key, each day takes three columns: hour, minute and a third whose caption
             // stands in row 1 and not row 0. Two days go on a line, so the twelve columns of a
             // row make two lines, the second indented by six blanks. Row 3, key 2, is hidden and
             // printed all the same. An empty hour or minute keeps its four places, so the
             // captions after it do not move.
             return MakeInput(711, MakeGrid(2, 1,
                                            {{"Key", "Mon", "Mn", "", "Tue", "Mn", "", "Wed", "Mn", "", "Thu", "Mn", ""},
                                             {"", "", "", "Md", "", "", "Md", "", "", "Md", "", "", "Md"},
                                             {"1", "9", "5", "A", "7", "", "B", "12", "30", "", "", "", ""},
                                             {"2", "", "", "", "", "", "", "", "", "", "0", "0", "X"}},
                                            {3}));
         },
         // The hour and the minute each beside its own caption, as the sheet shows them (one without
         // the other too).
         {QStringLiteral("(1) Mon: 9   Mn: 5   ") + W("Md: A", 15) + "Tue: 7   Mn: " + B(4) + W("Md: B", 15),
          B(6) + "Wed: 12  Mn: 30  " + W("Md: ", 15) + "Thu: " + B(4) + "Mn: " + B(4) + W("Md: ", 15),
          QStringLiteral("(2) Mon: ") + B(4) + "Mn: " + B(4) + W("Md: ", 15) + "Tue: " + B(4) + "Mn: " + B(4) + W("Md: ", 15),
          B(6) + "Wed: " + B(4) + "Mn: " + B(4) + W("Md: ", 15) + "Thu: 0   Mn: 0   " + W("Md: X", 15)}},
        {"Mmc712HiddenPairNotCounted",
         [] {
             // Seventeen cells: the row's number in column 0, then eight pairs in columns 1 to 16.
             // The same empty list serves as both upper header rows, so the captions N and T can
             // only come from row 2.
             QStringList caps{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
             QStringList names{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
             QStringList row{"5"};
             // Odd columns are the first of a pair and even ones the second. Each cell holds its
             // own column number, so "3(N: 7     T: 8  )" shows that the third printed pair is
             // columns 7 and 8.
             for (int c = 1; c <= 16; ++c) {
                 names[c] = c % 2 ? "N" : "T";
                 row << QString::number(c);
             }
             // Only column 5 is hidden, but its partner 6 goes with it. The pairs after it move up
             // and are numbered without a gap: columns 7 and 8 become pair 3, and 15 and 16 become
             // pair 7, which is left alone on the last line.
             return WithGroup(MakeInput(712, MakeGrid(3, 1, {caps, caps, names, row}, {}, {5})), QStringLiteral("Grp"), QStringLiteral("1"));
         },
         {QStringLiteral("( Grp : 1 )"),
          QStringLiteral("( 5) 1(N: 1     T: 2  )") + B(6) + "2(N: 3     T: 4  )" + B(6),
          B(5) + "3(N: 7     T: 8  )" + B(6) + "4(N: 9     T: 10 )" + B(6),
          B(5) + "5(N: 11    T: 12 )" + B(6) + "6(N: 13    T: 14 )" + B(6),
          B(5) + "7(N: 15    T: 16 )" + B(6)}},
        {"Mmc7141KeyColumnOnTheFirstLineOnly",
         [] {
             // Key is column 4 but is printed on the first line beside the name, and the second
             // line holds the remaining shown columns, A and C; the hidden B is missing. The
             // second data row, which has no name but a value in each later column, must not print
             // at all.
             return MakeInput(7141, MakeGrid(1, 1, {{"No", "Name", "A", "B", "Key", "C"}, {"3", "Front", "1", "2", "K9", "4"}, {"4", "", "9", "9", "9", "9"}},
                                             {}, {3}));
         },
         {QStringLiteral("(   3) Name: ") + W("Front", 21) + "Key: K9", B(7) + W("A", 9) + ": " + W("1", 8) + W("C", 9) + ": " + W("4", 8)}},
        {"Mmc716NoGroupSelectedPrintsRow1",
         [] { return WithGroup(MakeInput(716, MakeGrid(1, 1, {{"No", "Val"}, {"Mode", "2"}, {"x", "y"}})), QStringLiteral("View"), QString(), -1); },
         {QStringLiteral("( View :  )"), QStringLiteral("Mode : 2")}},
        {"Mmc706HeaderAndFooterOnly",
         [] { return MakeInput(706, MakeGrid(1, 1, {{"No", "Val"}, {"1", "2"}})); },
         {}},
        {"Mmc722GroupHeadingFourToALine",
         [] {
             // Function and data are joined by one blank even when a side is empty, so row 8
             // prints a single blank padded to 20. "Longer function name" is exactly 20 characters
             // long and fills its field without padding. The fifth row starts a new line.
             return WithGroup(MakeInput(722, MakeGrid(1, 1, {{"Key", "Fn", "Data"}, {"7", "Hello", "123"}, {"8", "", ""}, {"9", "A", ""},
                                                             {"10", "Longer function", "name"}, {"11", "B", "2"}})),
                              QStringLiteral("Stn"), QStringLiteral("201"));
         },
         {QStringLiteral("( Stn : 201 )"),
          QStringLiteral("(  7) ") + W("Hello 123", 20) + "(  8) " + W(" ", 20) + "(  9) " + W("A ", 20) + "( 10) Longer function name",
          QStringLiteral("( 11) ") + W("B 2", 20)}},
        {"Mmc724PortType104",
         [] { return Mmc724(QStringLiteral(" Local "), true); },
         {QStringLiteral("( Grp : Local )"), QStringLiteral("(   5) Stn:") + W("201", 7) + "Feature: " + W("Ring", 13) + "C:" + W("z", 7)}},
        {"Mmc724PortType250",
         [] { return Mmc724(QStringLiteral("Trunk"), false); },
         {QStringLiteral("( Grp : Trunk )"),
          QStringLiteral("(   5) Stn:") + W("201", 5) + "A:" + W("x", 3) + "B:" + W("y", 3) + "Feat:" + W("Ring", 14) + "C:" + W("z", 6)}},
        {"Mmc724GroupWithoutPortRow",
         [] { return Mmc724(QStringLiteral("Trunk' OR '1'='1"), false); },
         {QStringLiteral("( Grp : Trunk' OR '1'='1 )"),
          QStringLiteral("(   5) Stn:") + W("201", 7) + "A:" + W("x", 7) + "B:" + W("y", 7) + "Feat:" + W("Ring", 15) + "C:" + W("z", 7)}},
        {"Mmc725Row12HeadsEvenWhenHidden",
         [] {
             QList<QStringList> rows{{"Item", "Val"}};
             for (int r = 1; r <= 13; ++r)
                 rows.append({QStringLiteral("R%1").arg(r), r == 12 ? "3" : "a"});
             // With the header at index 0, rows[12] is grid row 12. It is expected first, on a
             // line of its own, although it is among the hidden rows 5 to 12; the visible rows 1
             // to 4 and 13 follow, three to a line.
             rows[12][0] = QStringLiteral("Night");
             return MakeInput(725, MakeGrid(1, 1, rows, {5, 6, 7, 8, 9, 10, 11, 12}));
         },
         {W("Night", 19) + ": 3", W("R1", 19) + ": " + W("a", 9) + W("R2", 19) + ": " + W("a", 9) + W("R3", 19) + ": " + W("a", 9),
          W("R4", 19) + ": " + W("a", 9) + W("R13", 19) + ": " + W("a", 9)}},
        {"Mmc733HiddenColumnSkipsItsCaptions",
         [] {
             InputTexts texts;
             // A caption here is two texts whose numbers lie 26 apart: 1 with 27 for the name, 8
             // with 34 for column 8, and so on up to 11 with 37. Skipping hidden column 9 must
             // skip both I9 and J9, or column 10 would print under the wrong caption.
             texts.captions = {{1, "Grp"}, {27, "Name "}, {8, "I8"}, {34, "J8"}, {9, "I9"}, {35, "J9"}, {10, "I10"}, {36, "J10"}, {11, "I11"}, {37, "J11"}};
             // The leading blank must not reach the line, which begins directly with "Days".
             texts.lang[9227] = QStringLiteral(" Days ");
             // The hidden columns are treated differently by their place. Columns 2 to 7 are the
             // six numbered entries, and column 3 still prints as "2( 2)"; column 9 belongs to the
             // captioned values and is dropped. An entry's value is set to the right in two
             // places, so "14" fills the brackets and an empty cell leaves two blanks.
             return MakeInput(733, MakeGrid(1, 1, {{"Key", "", "", "", "", "", "", "", "", "", "", ""},
                                                   {"5", "Sales", "1", "2", "3", "14", "", "6", "a", "b", "c", "d"}},
                                            {}, {3, 9}),
                              texts);
         },
         {QStringLiteral("(Key: 5    Grp Name: Sales)"),
          W("Days ", 18) + ": " + "1( 1)" + B(5) + "2( 2)" + B(5) + "3( 3)" + B(5) + "4(14)" + B(5) + "5(  )" + B(5) + "6( 6)" + B(5),
          QStringLiteral(" ") + W("I8 J8", 17) + ": " + W("a", 10) + W("I10 J10", 17) + ": " + W("c", 10) + W("I11 J11", 17) + ": " + W("d", 10)}},
        {"Mmc734TwoRowsJoinedByTwoBlanks",
         [] { return MakeInput(734, MakeGrid(2, 1, {{"No", ""}, {"", "A"}, {"1", "x"}, {"2", "y"}, {"3", "z"}})); },
         {QStringLiteral("(  1) A: x     (  2) A: y   "), QStringLiteral("(  3) A: z     ")}},
        {"Mmc738HeaderAndFooterOnly",
         [] { return MakeInput(738, MakeGrid(1, 1, {{"No", "Val"}, {"1", "2"}})); },
         {}},
        {"Mmc741ThirteenRowsSixToALine",
         [] { return MakeInput(741, MakeGrid(1, 1, PortRows(13))); },
         {QStringLiteral("( 201) v     ( 202) v     ( 203) v     ( 204) v     ( 205) v     ( 206) v     "),
          QStringLiteral("( 207) v     ( 208) v     ( 209) v     ( 210) v     ( 211) v     ( 212) v     "),
          QStringLiteral("( 213) v     ")}},
        {"Mmc749TenRowsNoFurtherLine",
         [] { return MakeInput(749, MakeGrid(1, 1, PortRows(10))); },
         {QStringLiteral("( 201) v        ( 202) v        ( 203) v        ( 204) v        ( 205) v        "),
          QStringLiteral("( 206) v        ( 207) v        ( 208) v        ( 209) v        ( 210) v        ")}},
        {"Mmc744SingleLineWhateverIsHidden",
         [] { return MakeInput(744, MakeGrid(1, 0, {{"Option 1", "Option 2"}, {"Off", "On"}}, {1})); },
         {QStringLiteral("Option 1: Off") + B(7) + "Option 2: On" + B(8)}},
        {"Mmc757KeysBelowTenGetAZero",
         [] {
             // A zero goes in front of a key whose number is below ten: "7" becomes "07" and "
             // 3x", its blank removed, becomes "03x". "12" stays as it is. The empty key counts as
             // below ten and prints as a lone "0", and its row is not left out.
             return MakeInput(757, MakeGrid(1, 1, {{"Key", "Val"}, {"7", "a"}, {"12", "A value too long"}, {"", "c"}, {" 3x", ""}}));
         },
         {QStringLiteral("07: ") + W("a", 18) + "12: " + W("A value too long", 18) + "0: " + W("c", 18) + "03x: " + B(18)}},
        {"Mmc760ThreeColumns",
         [] { return MakeInput(760, MakeGrid(2, 2, {{"Grp", "Name", "Time"}, {"", "", "Sec"}, {"1", "Sales", "30"}})); },
         {QStringLiteral("(Grp : ") + W("1", 8) + "Name : " + W("Sales", 12) + ")", QStringLiteral(" Time  : Sec: ") + W("30", 5)}},
        {"Mmc761RowLabelNotAligned",
         [] {
             // The label is printed without padding, "(12) ", unlike the four places of 705. The
             // empty last value still fills its 15 places.
             return MakeInput(761, MakeGrid(1, 1, {{"No", "A", "B"}, {"12", "x", ""}}));
         },
         {QStringLiteral("(12) A: ") + W("x", 15) + "B: " + B(15)}},
        {"Mmc765RowsWithoutColumn1Left",
         [] { return MakeInput(765, MakeGrid(1, 1, {{"No", "Name"}, {"1", "Front"}, {"2", ""}, {"3", "Back"}})); },
         {QStringLiteral("(  1) Name : Front"), QStringLiteral("(  3) Name : Back")}},
        {"Mmc766HeaderAndFooterOnly",
         [] { return MakeInput(766, MakeGrid(1, 1, {{"No", "Val"}, {"1", "2"}})); },
         {}},
        {"Mmc805OtherModelsInGroupsOfEight",
         [] { return Mmc805(75, 12, RowsHidden(9, 57, {10, 11, 12, 13, 14, 15, 16}) + QSet<int>{3, 66, 74}); },
         // A group whose first row is hidden prints the rows shown after it, labelled by the first of
         // them; the timer rows 65 to 72 print as the other groups, a hidden one left out.
         {QStringLiteral("(  P1) ") + "S1  : v1   " + "S2  : v2   " + "S4  : v4   " + "S5  : v5   " + "S6  : v6   ",
          B(7) + "S7  : v7   " + "S8  : v8   ", QStringLiteral("( P10) ") + E805(10) + E805(11) + E805(12) + E805(13) + E805(14),
          B(7) + E805(15) + E805(16), QStringLiteral("( P58) ") + E805(58) + E805(59) + E805(60) + E805(61) + E805(62),
          B(7) + E805(63) + E805(64), QStringLiteral("( P65) ") + E805(65) + E805(67) + E805(68) + E805(69) + E805(70),
          B(7) + E805(71) + E805(72), W("P73 S73", 17) + ": v73"}},
        {"Mmc805Model17",
         [] { return Mmc805(75, 17, RowsHidden(1, 72, {2}) + QSet<int>{74}); },
         {QStringLiteral("(  P2) ") + W("S2", 5) + ": v2", W("P73 S73", 17) + ": v73"}},
        {"Mmc805Model18GridWithoutItsLastRows",
         [] { return Mmc805(3, 18, {}); },
         {QStringLiteral("(  P1) ") + W("S1", 5) + ": v1", QStringLiteral("(  P2) ") + W("S2", 5) + ": v2"}},
        {"Mmc807SectionPerShownColumn",
         [] {
             // With index 0 the heading takes Zone1 from the column and ignores the group text
             // "Local"; with index 1, in the case of 8071 below, it takes the group text instead.
             // Hidden column 2 gets no section, but hidden row 3 (Tue) is printed. Three rows go
             // on a line, so Thu starts the next one.
             return WithGroup(MakeInput(807, MakeGrid(2, 1, {{"", "", ""}, {"", "Zone1", "Zone2"}, {"Mon", "1", "x"}, {"Tue", "2", "x"},
                                                             {"Wed", "", "x"}, {"Thu", "4", "x"}},
                                                      {3}, {2})),
                              QStringLiteral(" Area "), QStringLiteral("Local"), 0);
         },
         {QStringLiteral("( Area : Zone1 )"), B(2) + W("Mon", 15) + ": " + W("1", 10) + W("Tue", 15) + ": " + W("2", 10) + W("Wed", 15) + ": " + B(10),
          B(2) + W("Thu", 15) + ": " + W("4", 10)}},
        {"Mmc8071SecondListHeadedByTheGroup",
         [] { return WithGroup(MakeInput(8071, MakeGrid(2, 1, {{"", ""}, {"", "Zone1"}, {"Mon", "1"}})), QStringLiteral("Area"), QStringLiteral(" Toll "), 1); },
         {QStringLiteral("( Area : Toll )"), B(2) + W("Mon", 15) + ": " + W("1", 10)}},
        {"Mmc810ThreeColumns",
         [] { return MakeInput(810, MakeGrid(1, 0, {{"A", "B", "C"}, {"1", "2", "3"}})); },
         {QStringLiteral("A: ") + W("1", 6) + "B: " + W("2", 6) + "C: " + W("3", 15)}},
        {"Mmc810TwoColumns",
         [] { return MakeInput(810, MakeGrid(1, 0, {{"A", "B"}, {"1", "2"}})); },
         {QStringLiteral("A: ") + W("1", 6) + "B: 2"}},
        {"Mmc810HeaderRowOnly",
         [] { return MakeInput(810, MakeGrid(1, 0, {{"A", "B"}})); },
         {QStringLiteral("A : B")}},
        {"Mmc822PartialLastLineEndsWithABreak",
         [] {
             QList<QStringList> rows{{"", "", "Stn", "Val"}};
             // Seven rows fill one line of six and leave one entry over. Only the line that stays
             // partial carries the "\r\n", inside its own string; the full line before it has
             // none.
             for (int i = 1; i <= 7; ++i)
                 rows.append({"", "", QString::number(200 + i), "v"});
             return MakeInput(822, MakeGrid(1, 2, rows));
         },
         {QStringLiteral("( 201) v       ( 202) v       ( 203) v       ( 204) v       ( 205) v       ( 206) v       "),
          QStringLiteral("( 207) v       \r\n")}},
        {"Mmc824CountRunsOverTheRows",
         [] { return MakeInput(824, MakeGrid(1, 1, {{"No", "A", "B", "C", "D"}, {"1", "a", "b", "c", "d"}, {"2", "e", "f", "g", "h"}})); },
         {QStringLiteral("(  1) ") + E824("A", "a") + E824("B", "b") + E824("C", "c"), B(6) + E824("D", "d"),
          QStringLiteral("(  2) ") + E824("A", "e") + E824("B", "f"), B(6) + E824("C", "g") + E824("D", "h")}},
        {"Mmc801PasscodesNeverPrinted",
         [] { return MakeInput(801, MakeGrid(1, 1, {{"No", "Passcode"}, {"1", "4321"}})); },
         {}},
        {"Mmc830Addresses",
         [] { return MakeInput(830, MakeGrid(1, 1, {{"Name", "", "", "", ""}, {"Gateway", "10", "1", "2", "3"}, {"Server", "10", "", "2", "3"}})); },
         {W("Gateway", 12) + ": 10.1.2.3", W("Server", 12) + ": "}},
        // Captions from the sheet's two-line column headings: an address under the name of its first
        // byte's column without the byte's own line ("Part 1"); an empty value keeps its width, so that
        // a caption never follows a colon directly.
        {"Mmc831AddressesAndSettingsOfACard",
         [] {
             InputTexts texts;
             // Keys run two to a column from column 0: column c has 2c and 2c + 1. The first
             // address starts at column 2 (keys 4 and 5), the mask at column 6 (12 and 13), the
             // gateway at column 10 (20 and 21), and the settings fill columns 14 to 18. The
             // columns of an address's later bytes are given no captions.
             texts.captions = {{0, "Cabinet"}, {1, ""}, {2, "Slot"}, {3, ""}, {4, "IP Address"}, {5, "Part 1"},
                               {12, "Subnet Mask"}, {13, "Part 1"}, {20, "Gateway"}, {21, "Part 1"},
                               {28, "Jitter Buffer"}, {29, "(x10 ms)"}, {30, "Voice Packet"}, {31, "(x10 ms)"},
                               {32, "DSCP"}, {33, "Value"}, {34, "Echo"}, {35, "Canceller"}, {36, "Card"}, {37, "Version"}};
             // The 19 cells are cabinet, slot, three addresses of four cells each and five
             // settings. The empty one is column 16, the value under "DSCP Value", which prints as
             // 19 blanks so that "Card Version" on the next line is not affected and nothing runs
             // together.
             return MakeInput(831, MakeGrid(1, 2, {{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
                                                   {"1", "5", "10", "0", "0", "7", "255", "255", "255", "0", "10", "0", "0", "1",
                                                    "6", "2", "", "Echo canceller on", "V1.2"}}),
                              texts);
         },
         {QStringLiteral("(Cabinet : 1     Slot : 5)"),
          QStringLiteral(" IP Address : ") + W("10.0.0.7", 19) + "Subnet Mask : " + W("255.255.255.0", 19) + "Gateway: 10.0.0.1",
          // The settings' captions stand in columns as wide as their longest.
          QStringLiteral(" ") + W("Jitter Buffer (x10 ms)", 23) + ": " + W("6", 19) + W("Voice Packet (x10 ms)", 22) + ": " + W("2", 19)
              + W("DSCP Value", 23) + ": " + B(19),
          QStringLiteral(" ") + W("Echo Canceller", 23) + ": " + W("Echo canceller on", 19) + W("Card Version", 22) + ": " + W("V1.2", 19)}},
        {"Mmc833HiddenRowNotCounted",
         [] {
             QList<QStringList> rows{{"No", "", "", "", ""}};
             for (int i = 1; i <= 6; ++i)
                 rows.append({QString::number(i), "10", "0", "0", QString::number(i)});
             // Empties the second byte of row 5. The address is then printed with the gap,
             // "10..0.5", whereas 830 prints nothing for an address that lacks a byte.
             rows[5][2] = QString();
             // Row 3 is hidden and takes no place in the count, so the first line of three holds
             // 1, 2 and 4. The numbers are the rows' own and keep the gap.
             return WithGroup(MakeInput(833, MakeGrid(1, 1, rows, {3})), QStringLiteral("Net "), QStringLiteral(" 2"));
         },
         {QStringLiteral("( Net  : 2 )"), "( 1) " + W("10.0.0.1", 20) + "( 2) " + W("10.0.0.2", 20) + "( 4) " + W("10.0.0.4", 20),
          "( 5) " + W("10..0.5", 20) + "( 6) " + W("10.0.0.6", 20)}},
        {"Mmc838Labels",
         [] { return MakeInput(838, MakeGrid(1, 1, {{"No", "Val"}, {"7", "a"}, {"12", "b"}, {"", "c"}})); },
         {W("07: a", 25) + W("12: b", 25) + W("0: c", 25)}},
        {"Mmc832FourColumnsTwoLines",
         [] { return MakeInput(832, MakeGrid(1, 1, {{"No", "A", "B", "C", "D", "E"}, {"1", "a", "b", "c", "d", "e"}}, {}, {3})); },
         {QStringLiteral("(  1) ") + W("A", 12) + ":" + W("a", 15) + W("B", 12) + ":" + W("b", 15) + W("D", 12) + ":" + W("d", 15),
          B(6) + W("E", 12) + ":" + W("e", 15)}},
        {"Mmc848SecondGroupFourAcrossRows",
         [] {
             QList<QStringList> rows{{"No", "", "", "Val"}};
             for (int i = 1; i <= 5; ++i)
                 rows.append({QString::number(i), "", "", "v"});
             // Index 1 chooses the layout without heading and captions: just row number and the
             // value of column 3, four to a line across rows. The case of 8480 uses index 0 and
             // gets a heading and one captioned line for each row.
             return WithGroup(MakeInput(848, MakeGrid(1, 1, rows)), QStringLiteral("G"), QStringLiteral("2"), 1);
         },
         {QStringLiteral("(  1) ") + W("v", 16) + "(  2) " + W("v", 16) + "(  3) " + W("v", 16) + "(  4) " + W("v", 16),
          QStringLiteral("(  5) ") + W("v", 16)}},
        {"Mmc8480OtherGroupOneLinePerRow",
         [] { return WithGroup(MakeInput(8480, MakeGrid(1, 1, {{"No", "A", "B", "C"}, {"1", "x", "y", "z"}}, {}, {2})), QStringLiteral("G"), QStringLiteral("1"), 0); },
         {QStringLiteral("( G : 1 )"), QStringLiteral("(  1) A: ") + W("x", 8) + "C: z"}},
        {"Mmc8351Version203KeepsTheSelectorBlanks",
         [] {
             auto in = WithGroup(MakeInput(8351, MakeGrid(1, 1, {{"Item", "Val"}, {"Mode", "1"}})), QStringLiteral("Grp "), QStringLiteral(" 3 "));
             // At 203 the group line is printed first, with label and text as they are: "Grp ", "
             // : " and " 3 " join to "Grp  :  3 ". The items below it are indented by two blanks,
             // which count towards the 23 places of the caption.
             in.activeVersion = 203;
             return in;
         },
         {QStringLiteral("Grp  :  3 "), W("  Mode", 23) + ": 1"}},
        {"Mmc8351Version202",
         [] {
             auto in = WithGroup(MakeInput(8351, MakeGrid(1, 1, {{"Item", "Val"}, {"Mode", "1"}})), QStringLiteral("Grp "), QStringLiteral(" 3 "));
             // The same sheet one version lower: no group line and no indent, though a group is
             // set. The two cases together pin the change between 202 and 203.
             in.activeVersion = 202;
             return in;
         },
         {W("Mode", 23) + ": 1"}},
        {"Mmc839TwoColumnsALine",
         [] { return MakeInput(839, MakeGrid(1, 1, {{"No", "Name", "Num", "Time"}, {"1", "a", "b", "3600"}})); },
         {QStringLiteral("( 1) ") + W("Name", 14) + ": " + W("a", 16) + W("Num", 14) + ": " + W("b", 16),
          B(5) + W("Time", 14) + ": " + W("3600", 16)}},
        {"Mmc847ListModeThenALineAnEntry",
         [] {
             // This sheet lies on its side: an entry is a column and its settings are the rows.
             // Column 1 gives "( 1)" from row 0, then "State: None" and "Use: Off" from the rows
             // below, so the printer has to go down each column in turn.
             return WithGroup(MakeInput(847, MakeGrid(1, 1, {{"Entry", "1", "2"}, {"State", "None", "Set"}, {"Use", "Off", "On"}})),
                              QStringLiteral("List Mode"), QStringLiteral(" Disabled "));
         },
         {QStringLiteral("( List Mode : Disabled )"), QStringLiteral("( 1) ") + W("State: None", 22) + W("Use: Off", 22),
          QStringLiteral("( 2) ") + W("State: Set", 22) + W("Use: On", 22)}},
        {"Mmc849ZubRowThenThePorts",
         [] {
             // The label is column 1, set to the right in four places, so both "ZUB" and "201" get
             // one blank in front. The port in column 0 is not printed.
             return MakeInput(849, MakeGrid(1, 2,
                                            {{"Port", "Station", "Wireless LAN", "Access"},
                                             {"0", "ZUB", "Disabled", "No access"},
                                             {"5", "201", "Disabled", "Voice"}}));
         },
         {QStringLiteral("( ZUB) ") + W("Wireless LAN", 13) + ": " + W("Disabled", 14) + W("Access", 13) + ": " + W("No access", 14),
          QStringLiteral("( 201) ") + W("Wireless LAN", 13) + ": " + W("Disabled", 14) + W("Access", 13) + ": " + W("Voice", 14)}},
        {"Mmc850TwoVisibleRowsALine",
         [] { return MakeInput(850, MakeGrid(1, 1, {{"No", "Name", "Val"}, {"1", "A", "x"}, {"2", "B", "y"}, {"3", "C", "z"}, {"4", "D", "w"}}, {2})); },
         {W("1 A", 17) + ": " + W("x", 20) + W("3 C", 17) + ": " + W("z", 20), W("4 D", 17) + ": " + W("w", 20)}},
        {"Mmc851TwoLinesARowColumnFourOnTheFirst",
         [] { return MakeInput(851, MakeGrid(1, 1, {{"No", "Id", "B", "C", "Cap4", "Col5", "Col6"}, {"7", "id", "b", "c", "v4", "v5", ""}})); },
         {QStringLiteral("(  7) ") + W("Id", 4) + ": " + W("id", 14) + "Cap4: v4",
          B(6) + W("B", 4) + ": " + W("b", 14) + W("C", 4) + ": " + W("c", 14) + "Col5: " + W("v5", 14) + "Col6: " + B(14)}},
        {"Mmc852PairsRunOnFromRowToRow",
         [] { return MakeInput(852, MakeGrid(1, 1, {{"No", "A", "B", "C"}, {"1", "a", "b", "c"}, {"2", "d", "e", "f"}})); },
         {QStringLiteral("(  1) ") + W("A", 12) + ": " + W("a", 15) + W("B", 12) + ": b", B(6) + W("C", 12) + ": " + W("c", 15),
          QStringLiteral("(  2) ") + W("A", 12) + ": d", B(6) + W("B", 12) + ": " + W("e", 15) + W("C", 12) + ": f"}},
        {"Mmc853SixEntriesALineAfterTheHeading",
         [] {
             QList<QStringList> rows{{"No", "Stn", "Val"}};
             // Seven entries are one more than a line takes. Column 0 stays empty because the
             // bracketed number comes from column 1.
             for (int i = 1; i <= 7; ++i)
                 rows.append({"", QString::number(200 + i), QStringLiteral("v%1").arg(i)});
             return WithGroup(MakeInput(853, MakeGrid(1, 1, rows)), QStringLiteral("Grp"), QStringLiteral(" 2 "), 1);
         },
         {QStringLiteral("( Grp : 2 )"),
          QStringLiteral("( 201) ") + W("v1", 8) + "( 202) " + W("v2", 8) + "( 203) " + W("v3", 8) + "( 204) " + W("v4", 8) + "( 205) "
              + W("v5", 8) + "( 206) " + W("v6", 8),
          QStringLiteral("( 207) ") + W("v7", 8)}},
        {"Mmc854EachPartAsItsCellShowsIt",
         [] { return MakeInput(854, MakeGrid(1, 1, {{"Day", "H", "M"}, {"Mon", "7", "5"}, {"Tue", "12", "30"}, {"Wed", "", "3"}, {"Thu", "", ""}})); },
         {QStringLiteral("( Mon ) 07:05"), QStringLiteral("( Tue ) 12:30"), QStringLiteral("( Wed ) ??:03"), QStringLiteral("( Thu ) ")}},
        {"Mmc856EachPartBesideItsCaption",
         [] {
             // A row makes three lines: column 1, then columns 2 to 5, then 6 to 9. A part is
             // printed just as its cell holds it, so "xx" is neither rejected nor turned into a
             // number. An empty part still prints its caption and fills its 22 places, which keeps
             // the later ones in line.
             return MakeInput(856, MakeGrid(1, 1, {{"No", "Cap1", "SM", "SD", "SH", "SN", "EM", "ED", "EH", "EN"},
                                                   {"1", "v", "5", "", "", "", "xx", "", "", ""},
                                                   {"2", "w", "12", "3", "9", "7", "", "", "", ""}}));
         },
         {QStringLiteral("(  1) ") + W("Cap1", 11) + ": v", B(6) + W("SM: 5", 22) + W("SD: ", 22) + W("SH: ", 22) + W("SN: ", 22),
          B(6) + W("EM: xx", 22) + W("ED: ", 22) + W("EH: ", 22) + W("EN: ", 22), QStringLiteral("(  2) ") + W("Cap1", 11) + ": w",
          B(6) + W("SM: 12", 22) + W("SD: 3", 22) + W("SH: 9", 22) + W("SN: 7", 22), B(6) + W("EM: ", 22) + W("ED: ", 22) + W("EH: ", 22) + W("EN: ", 22)}},
        {"Mmc859RowsByTheirNumber",
         [] {
             QList<QStringList> rows{{"C", "", "", "Ver"}};
             // Every cell carries its row number, so an expected line such as "(n11" names the row
             // it was taken from.
             for (int r = 1; r <= 18; ++r)
                 rows.append({QStringLiteral("L%1").arg(r), QStringLiteral("n%1").arg(r), QStringLiteral("c%1").arg(r), QStringLiteral("v%1").arg(r)});
             // The five rows left visible show three line forms. Rows 1 and 11 print the name and
             // the version only; row 2 puts "CL2" in front of the name; rows 3 and 18 also print
             // the third column and a "Ver: " caption. The form follows the row's number in the
             // grid, not its place among the shown rows: row 18 is the fifth one shown.
             return MakeInput(859, MakeGrid(1, 1, rows, RowsHidden(1, 18, {1, 2, 3, 11, 18})));
         },
         {W("(n1", 22) + ") v1", W("(CL2 n2", 22) + ") v2", W("(CL3 n3", 22) + ") " + W("c3", 5) + B(2) + "Ver: v3", W("(n11", 22) + ") v11",
          W("(CL18 n18", 22) + ") " + W("c18", 5) + B(2) + "Ver: v18"}},
        {"Mmc902SecondsAfterEveryValue",
         [] { return MakeInput(902, MakeGrid(1, 1, {{"Timer", "Sec"}, {"Ring", "30"}, {"Hold", ""}})); },
         {W("Ring", 21) + ": " + W("30", 4) + " (sec)", W("Hold", 21) + ": " + B(4) + " (sec)"}},
        {"Mmc990CellsApart",
         // The layout joins the cells; each stands apart from the one before it (an empty one prints nothing).
         [] { return MakeInput(990, MakeGrid(1, 1, {{"No", "A", "B", "C", "D"}, {"12", "ab", "", "c", "(d)"}})); },
         {QStringLiteral("(      12) ab  c (d)")}},
        {"Mmc860LabelAndValue",
         [] { return MakeInput(860, MakeGrid(1, 1, {{"Item", "Val"}, {"Mode", "On"}})); },
         {W("Mode", 50) + ": On"}},
        {"Mmc997PairsUnderTheCaptionOfColumnSix",
         [] {
             // Column 1 is passed over, hence its text "skip". Column 3 has no caption and follows
             // the date after two blanks. Columns 6 to 9 form two pairs, "a b" and "c d", both
             // under the caption of column 6; 24 blanks separate them.
             return WithGroup(MakeInput(997, MakeGrid(1, 1, {{"No", "x", "Date", "", "Kind", "Info", "Log", "", "", ""},
                                                             {"1", "skip", "2027-03-07", "09:00", "K", "I", "a", "b", "c", "d"}})),
                              QStringLiteral("Log"), QStringLiteral("Restart"), 0);
         },
         {QStringLiteral("( Log : Restart )"), QStringLiteral("(  1) Date: 2027-03-07") + B(2) + "09:00" + B(5) + "Kind: " + W("K", 30) + "Info: I",
          B(4) + "Log: a b", B(24) + "c d"}},
        {"Mmc999SlotsWithTheirPortsThreeALine",
         [] {
             // Slots count from 0 beneath the header, so S2 in grid row 3 is slot 2, and the ports
             // are answered only to cabinet 1, slot 2, with no first port number. S0 and S1 get an
             // empty answer and print their own line alone. Of the six ports, 101 (device 255) and
             // 102 (null device) drop out; the four that remain go three to a line.
             return Mmc999(12, 1, {{"Slot", "Card"}, {"S0", "LCM"}, {"S1", ""}, {"S2", "TRK"}}, {}, 2, -1,
                           {Port(100, 10, 1), Port(101, 255, 2), Port(102, Null, 3), Port(103, 20, 4), Port(104, 30, 5), Port(105, 10, 6)});
         },
         // Each port numbered as the card sheet's port list numbers it: its place on the card from 1.
         {QStringLiteral("( Cabinet  : 1 )"), QStringLiteral("Slot : ") + W("S0", 14) + "Card : LCM", QStringLiteral("Slot : ") + W("S1", 14) + "Card : ",
          QStringLiteral("Slot : ") + W("S2", 14) + "Card : TRK",
          QStringLiteral(" (2 ) ") + W("Digital Keyset", 22) + "(5 ) " + W("A name longer than 18", 22) + "(6 ) " + B(22),
          QStringLiteral(" (7 ) ") + W("Digital Keyset", 22)}},
        {"Mmc999FourPortsASlotCountedOverHiddenRows",
         [] {
             // Row 1 is hidden, but S1 is still counted as the second slot. At four ports a slot
             // its first port number is 1 * 4 = 4, the only query answered here. If the hidden row
             // were not counted, the print would ask for 0 and get no ports. Port 6 has device 255
             // and is left out, so the numbers run 1, 2, 4. Names take 18 places here against 22
             // on model 12.
             return Mmc999(17, 0, {{"Slot", "Card"}, {"S0", "A"}, {"S1", "B"}}, {1}, 0, 4,
                           {Port(4, 10, 0), Port(5, 10, 1), Port(6, 255, 2), Port(7, 10, 3)});
         },
         {QStringLiteral("( Cabinet  : 1 )"), QStringLiteral("Slot : ") + W("S1", 14) + "Card : B",
          // Ports 4 to 7 are the second slot's first to fourth.
          QStringLiteral(" (1 ) ") + W("Digital Keyset", 18) + "(2 ) " + W("Digital Keyset", 18) + "(4 ) " + W("Digital Keyset", 18)}},
        {"Mmc861NoLayout",
         [] { return MakeInput(861, MakeGrid(1, 1, {{"No", "Val"}, {"1", "2"}})); },
         {}},
        // The sub-sheets print what they show, each value beside its caption as the sheet shows it.
        {"Mmc8511SettingsBesideTheirCaptions",
         [] { return MakeInput(8511, MakeGrid(0, 1, {{"Answer Mode", "Automatic"}, {"Transfer Mode", "Manual"}})); },
         {W("Answer Mode", 20) + ": Automatic", W("Transfer Mode", 20) + ": Manual"}},
        {"Mmc7511ATrunksSettingsAfterItsNumber",
         [] {
             // The bracketed number is column 1; the port in column 0 is not printed. Each trunk
             // gets a line of its own, and the last value is padded like the others.
             return MakeInput(7511, MakeGrid(1, 1, {{"Port", "Number", "Line", "Priority"}, {"64", "701", "Enabled", "Normal"},
                                                    {"65", "702", "Disabled", "High"}}));
         },
         {QStringLiteral("( 701) Line: ") + W("Enabled", 10) + "Priority: " + W("Normal", 10),
          QStringLiteral("( 702) Line: ") + W("Disabled", 10) + "Priority: " + W("High", 10)}},
        {"Mmc736ACabinetASlotsNameAndAValueEachInAColumnOfItsOwn",
         [] {
             // "Uni-Slot2" has nine characters and two blanks behind it make 11, the width the
             // slot column takes in both lines. The cabinet and level columns stay at 8.
             return MakeInput(736, MakeGrid(1, 1, {{"Cabinet", "Slot", "Level"}, {"1", "Uni-Slot2", "3"}, {"1", "BASE", "12"}}));
         },
         // Only the slot's column widens for its long name.
         {QStringLiteral("Cabinet: ") + W("1", 8) + "Slot: " + W("Uni-Slot2", 11) + "Level: " + W("3", 8),
          QStringLiteral("Cabinet: ") + W("1", 8) + "Slot: " + W("BASE", 11) + "Level: " + W("12", 8)}},
        {"Mmc7531APositionThenItsFlagsFourToALine",
         [] {
             // The first three columns make the first line, and the flags follow four to a line
             // with an indent of two blanks. The fifth flag shows the break. Values take five
             // places throughout.
             return MakeInput(7531, MakeGrid(1, 0, {{"Cabinet", "Slot", "Summary", "Flag 1", "Flag 2", "Flag 3", "Flag 4", "Flag 5"},
                                                    {"1", "4", "Yes", "No", "Yes", "Yes", "Yes", "No"}}));
         },
         {QStringLiteral("Cabinet: ") + W("1", 5) + "Slot: " + W("4", 5) + "Summary: " + W("Yes", 5),
          B(2) + "Flag 1: " + W("No", 5) + "Flag 2: " + W("Yes", 5) + "Flag 3: " + W("Yes", 5) + "Flag 4: " + W("Yes", 5),
          B(2) + "Flag 5: " + W("No", 5)}},
        {"Mmc602HeaderAndFooterOnly",
         [] { return MakeInput(602, MakeGrid(1, 1, {{"No", "Val"}, {"1", "2"}})); },
         {}},
    };
    return cases;
}

// Adds nothing to the GoogleTest base class; it gives the parameterised test its suite name and
// its parameter type.
class GroupPrinterLines : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupPrinterLines, AsTheLayoutGivesThem)
{
    const GroupCase &c = GetParam();
    // The input is built here, once for each case. The whole lists are compared, so a line too
    // many, a missing trailing blank or a changed order fails just as a wrong value does.
    EXPECT_EQ(preview::PreviewBody(c.input()), c.expected);
}

// The last argument names each test after its case instead of its position in the table. A failure
// then reads "AsTheLayoutGivesThem/Mmc705Ranges", and adding a case in the middle renames no
// other.
INSTANTIATE_TEST_SUITE_P(Groups600AndUp, GroupPrinterLines, ::testing::ValuesIn(GroupCases()),
                         [](const ::testing::TestParamInfo<GroupCase> &info) { return std::string(info.param.name); });

// MMC 841 prints every visible row; the passcode rows reach the print masked, as the sheet shows them.
TEST(Mmc841Print, ByVersionWithPasscodesMasked)
{
    // Qt needs its application object before any widget is created, so this call stays ahead of
    // the grid.
    EnsureQApplication();
    grid::FlexGrid sheet;
    sheet.SetRows(3);
    sheet.SetCols(3);
    sheet.SetFixedRows(1);
    sheet.SetFixedCols(1);
    // Nine texts in reading order for the 3 by 3 grid, where text i goes to row i / 3 and column i
    // % 3. "4321" is number 5, so it lands in row 1, column 2. The list must keep exactly as many
    // texts as the grid has cells.
    const QStringList texts{"Item", "Sub", "Value", "Login", "Admin", "4321", "Port", "Web", "8080"};
    for (int i = 0; i < texts.size(); ++i)
        sheet.SetTextMatrix(i / 3, i % 3, texts[i]);
    // Masks the cells beside the label in row 1: "Admin" and "4321" are expected as bullets,
    // "Login" in the fixed column as plain text. It has to happen before the copies in the loop
    // are taken, as those are what is printed.
    sheet.SetRowMasked(1, true);
    // One bullet for each hidden character: five for "Admin", four for "4321".
    const auto bullets = [](int n) { return QString(n, QChar(0x2022)); };
    // Version 205 prints the label and column 1, so neither "4321" nor "8080" has a place in its
    // lines. Version 206 joins label and column 1 with an underscore, widens the caption from 26
    // to 41 and prints column 2 as the value.
    const struct {
        qint16 version;
        QStringList lines;
    } cases[] = {{205, {W("Login", 26) + ": " + bullets(5), W("Port", 26) + ": Web"}},
                 {206, {W("Login_" + bullets(5), 41) + ": " + bullets(4), W("Port_Web", 41) + ": 8080"}}};
    for (const auto &c : cases) {
        // Takes a new copy of the same sheet in each round, so nothing set on the input for one
        // version carries over to the next.
        auto in = MakeInput(841, preview::GridCopy::Of(sheet));
        in.activeVersion = c.version;
        const QStringList lines = preview::PreviewBody(in);
        // The version is added to the message because both rounds run in one test and a failure
        // would not otherwise tell them apart.
        EXPECT_EQ(lines, c.lines) << c.version;
        // Checked apart from the expected lines, so the rule that the passcode stays out of the
        // print still holds if those lines are edited. Joining with an empty string also catches
        // digits split over two lines. As an EXPECT it lets the other version run after a failure.
        EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("4321")));
    }
}

} // namespace
