// The column rule of every fixed-pitch output: a column is as wide as its layout says or as its
// longest text in the output plus the blanks that keep it apart, whichever is wider.
#include "print/file/Columns.h"

#include "platform/printer/PrintDoc.h"

#include <gtest/gtest.h>

#include <ostream>

// Texts in a failure message as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using columns::LeftCell;
using columns::ResolveColumns;
using columns::RightCell;

TEST(ColumnsTest, AColumnTakesItsLongestTextAndTheBlanksThatKeepItApart)
{
    const struct {
        const char *what;
        QStringList lines;
        QStringList expected;
    } cases[] = {
        {"texts within the width keep the layout's width",
         {LeftCell("ab", 5) + "|", LeftCell("abc", 5) + "|"},
         {"ab   |", "abc  |"}},
        {"a text as long as its width gets a blank, and so does the whole column",
         {LeftCell("abcde", 5) + "|", LeftCell("ab", 5) + "|"},
         {"abcde |", "ab    |"}},
        {"a longer text widens the column on every line, the first included",
         {LeftCell("ab", 4) + "|", LeftCell("Not allowed", 4) + "|", LeftCell("", 4) + "|"},
         {"ab          |", "Not allowed |", "            |"}},
        {"a word after a text is kept apart by two blanks: a value never reads as the first word of the next caption",
         {LeftCell("Station number", 10) + "ID Digits : 0", LeftCell("ANI", 10) + "ID Digits : 5",
          LeftCell("Tone Ring", 10) + LeftCell("Executive_Override", 8) + ": Off"},
         {"Station number  ID Digits : 0", "ANI             ID Digits : 5", "Tone Ring       Executive_Override : Off"}},
        {"a text ending in blanks needs no further blank",
         {LeftCell("abcd ", 5) + "|", LeftCell("a", 5) + "|"},
         {"abcd |", "a    |"}},
        {"nor does a text that a blank, a line end or a closing bracket keeps apart",
         {"(" + LeftCell("2010", 4) + ")", LeftCell("abcd", 4) + " x", LeftCell("abcdef", 4), LeftCell("ab", 4) + "x"},
         {"(2010  )", "abcd   x", "abcdef", "ab    x"}},
        {"a printed paragraph's line mark ends a line as a line end does, on either side",
         {LeftCell("abcd", 4) + printer::LineMark + RightCell("1234", 4)},
         {"abcd" + QString(printer::LineMark) + "1234"}},
        {"a right-aligned text gets its blank before it, where an opening bracket or blank does not keep it apart",
         {"(" + RightCell("201", 4) + ")", "(" + RightCell("12345", 4) + ")", "n:" + RightCell("1", 4)},
         {"(  201)", "(12345)", "n:    1"}},
        {"so a right-aligned column can widen by its blank",
         {"n:" + RightCell("1234", 4), "(" + RightCell("1", 4) + ")"},
         {"n: 1234", "(    1)"}},
        {"cells of one width are one column wherever they stand, so lines built apart line up",
         {"  " + LeftCell("Name", 6) + ": x", "  " + LeftCell("Longer name", 6) + ": y", "  " + LeftCell("", 6) + "  z"},
         {"  Name        : x", "  Longer name : y", "                z"}},
        {"a tag keeps a column apart from other cells of its width",
         {LeftCell("a", 3, 1) + "|" + LeftCell("long text", 3) + "|", LeftCell("b", 3, 1) + "|"},
         {"a  |long text |", "b  |"}},
        {"alignments are columns of their own", {LeftCell("abcdef", 3) + "|" + RightCell("x", 3) + "|"}, {"abcdef |  x|"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResolveColumns(c.lines), c.expected) << c.what;
}

TEST(ColumnsTest, InnerColumnsResolveBeforeTheCellsThatHoldThem)
{
    // An entry of caption and value padded to 20, inside a pair padded to 30; the caption column is
    // measured first, then the entries as they then stand.
    const auto entry = [](const char *caption, const char *value) { return LeftCell(LeftCell(caption, 8) + ": " + value, 20); };
    const QString text = entry("Ring", "On") + entry("Forward all", "Off") + "\r\n" + entry("Hold", "1") + "x\r\n";
    EXPECT_EQ(ResolveColumns(text), QStringLiteral("Ring        : On    Forward all : Off   \r\n"
                                                   "Hold        : 1     x\r\n"));
    // A column nested in one place and standing alone in another is one column.
    const QStringList lines = {LeftCell(LeftCell("abcdef", 4) + "=1", 12) + "|", LeftCell("ab", 4) + "|"};
    EXPECT_EQ(ResolveColumns(lines), QStringList({"abcdef =1   |", "ab     |"}));
}

TEST(ColumnsTest, PlainTextAndBrokenMarksComeThroughAsText)
{
    EXPECT_EQ(ResolveColumns(QStringLiteral("plain\tline")), QStringLiteral("plain\tline"));
    EXPECT_FALSE(columns::HasCells(QStringLiteral("plain")));
    EXPECT_TRUE(columns::HasCells(LeftCell("a", 2)));
    // A cell cut in two (its end lost) keeps its text, unpadded; a lone end mark is dropped.
    const QString cell = LeftCell("abc", 6);
    EXPECT_EQ(ResolveColumns(cell.left(cell.size() - 1) + "|"), QStringLiteral("abc|"));
    EXPECT_EQ(ResolveColumns(cell.right(1) + "x" + cell), QStringLiteral("xabc   "));
    // Blank: cells holding only blanks count as blank before they are written out.
    EXPECT_TRUE(columns::IsBlank("  " + LeftCell("", 7) + RightCell(" ", 3)));
    EXPECT_FALSE(columns::IsBlank("  " + LeftCell("a", 7)));
}

} // namespace
