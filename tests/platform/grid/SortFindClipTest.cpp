// Sorting the selected rows, searching a column, and the clip text of the selection.
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

using grid::FlexGrid;

namespace {

// Fixed row 0 ("Key", "Name"); data rows from `keys`, names "n<key>".
void Load(FlexGrid &g, const QStringList &keys)
{
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetCols(2);
    g.SetRows(1 + int(keys.size()));
    g.SetTextMatrix(0, 0, "Key");
    g.SetTextMatrix(0, 1, "Name");
    for (int i = 0; i < keys.size(); ++i) {
        g.SetTextMatrix(1 + i, 0, keys[i]);
        g.SetTextMatrix(1 + i, 1, "n" + keys[i]);
    }
}

QStringList Column(const FlexGrid &g, int col)
{
    QStringList out;
    for (int r = 0; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

} // namespace

TEST(FlexGridSort, GenericOrderComparesNumbersAsNumbersAndMovesWholeRows)
{
    FlexGrid g;
    Load(g, {"10", "9", "b", "", "100", "A", "2.5"});
    g.SetRowHeight(1, 600);  // row properties travel with the row
    g.SetCellData(1, 1, 10); // and so does the data kept with a cell
    g.SetColSort(0, grid::SortGenericAscending);
    g.Select(1, 0, g.Rows() - 1, 0); // as the load dispatcher does
    g.SetSort(grid::SortUseColSort);
    EXPECT_EQ(Column(g, 0), QStringList({"Key", "", "2.5", "9", "10", "100", "A", "b"}));
    EXPECT_EQ(Column(g, 1), QStringList({"Name", "n", "n2.5", "n9", "n10", "n100", "nA", "nb"}));
    EXPECT_EQ(g.RowHeight(4), 600);
    EXPECT_EQ(g.CellData(4, 1), QVariant(10));
    EXPECT_FALSE(g.CellData(1, 1).isValid());

    g.Select(1, 0, g.Rows() - 1, 0);
    g.SetSort(grid::SortGenericDescending);
    EXPECT_EQ(Column(g, 0), QStringList({"Key", "b", "A", "100", "10", "9", "2.5", ""}));
}

TEST(FlexGridSort, OnlyTheSelectedRowsAndNeverTheFixedRows)
{
    FlexGrid g;
    Load(g, {"5", "4", "3", "2", "1"});
    g.SetColSort(0, grid::SortGenericAscending);
    g.Select(4, 0, 2, 0); // rows 2..4, given bottom-up
    g.SetSort(grid::SortUseColSort);
    EXPECT_EQ(Column(g, 0), QStringList({"Key", "5", "2", "3", "4", "1"}));
    // A selection from row 0 sorts the data rows only.
    g.Select(0, 0, 5, 0);
    g.SetSort(grid::SortUseColSort);
    EXPECT_EQ(Column(g, 0), QStringList({"Key", "1", "2", "3", "4", "5"}));
    // A column without a ColSort setting leaves the order alone under Sort = 10.
    g.SetColSort(0, grid::SortNone);
    g.Select(1, 0, 5, 0);
    g.SetSort(grid::SortUseColSort);
    EXPECT_EQ(Column(g, 0), QStringList({"Key", "1", "2", "3", "4", "5"}));
    EXPECT_THROW(g.SetSort(11), runtime::RuntimeError);
    // The string orders compare as text: "10" before "9".
    Load(g, {"9", "10"});
    g.Select(1, 0, 2, 0);
    g.SetSort(grid::SortStringAscending);
    EXPECT_EQ(Column(g, 0), QStringList({"Key", "10", "9"}));
}

TEST(FlexGridFind, FullOrPartialWithOrWithoutCase)
{
    FlexGrid g;
    Load(g, {"Alpha", "beta", "Alphabet", "BETA"});
    struct Case {
        QString text;
        int start;
        bool caseSensitive;
        bool fullMatch;
        int expected;
    };
    const Case cases[] = {
        {"beta", -1, true, true, 2},    {"BETA", -1, true, true, 4},
        {"Beta", -1, true, true, -1},   {"Beta", -1, false, true, 2},
        {"Beta", 3, false, true, 4}, // search starts at the given row
        {"alpha", -1, false, false, 1}, {"alphab", -1, false, false, 3},
        {"lpha", -1, false, false, -1}, // partial means "begins with"
        {"Key", -1, true, true, -1},    // fixed rows are skipped by default
        {"Key", 0, true, true, 0},      {"Alpha", 99, true, true, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(g.FindRow(c.text, c.start, 0, c.caseSensitive, c.fullMatch), c.expected)
            << c.text.toStdString() << " from " << c.start;
    EXPECT_THROW(g.FindRow("x", -1, 2), runtime::RuntimeError);
}

TEST(FlexGridClip, ReadsAndSpreadsTextOverTheSelection)
{
    FlexGrid g;
    g.SetRows(5);
    g.SetCols(4);
    g.SetTextMatrix(1, 1, "a");
    g.SetTextMatrix(1, 2, "b");
    g.SetTextMatrix(2, 1, "c");
    g.Select(2, 2, 1, 1); // the corner above and left of the current cell
    EXPECT_EQ(g.Clip(), "a\tb\rc\t");

    g.Select(3, 1, 4, 2);
    g.SetClip("1\t2\t3\r\n4\r\n9\t9\r\n"); // a third column and a third row lie outside
    EXPECT_EQ(g.TextMatrix(3, 1), "1");
    EXPECT_EQ(g.TextMatrix(3, 2), "2");
    EXPECT_EQ(g.TextMatrix(3, 3), "");
    EXPECT_EQ(g.TextMatrix(4, 1), "4");
    EXPECT_EQ(g.TextMatrix(4, 2), "") << "a short line leaves the rest of its row";
    EXPECT_EQ(g.Clip(), "1\t2\r4\t");
}
