// Merged ranges from MergeCells, MergeRow and MergeCol.
#include "platform/grid/FlexGrid.h"

#include <gtest/gtest.h>

using grid::FlexGrid;

namespace {

// Two caption rows over five columns; column 0 of both rows holds "Port", so does the data.
//   row 0: Port  Trunk Trunk Name  Name
//   row 1: Port  In    Out   Name  Name
//   row 2: 1     A     A     x     x
//   row 3: 1     A     B     y     y
void LayoutTwoCaptionRows(FlexGrid &g)
{
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetRows(4);
    g.SetCols(5);
    const char *texts[4][5] = {{"Port", "Trunk", "Trunk", "Name", "Name"},
                               {"Port", "In", "Out", "Name", "Name"},
                               {"1", "A", "A", "x", "x"},
                               {"1", "A", "B", "y", "y"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            g.SetTextMatrix(r, c, texts[r][c]);
    for (int r = 0; r < 4; ++r)
        g.SetMergeRow(r, true);
    for (int c = 0; c < 5; ++c)
        g.SetMergeCol(c, true);
}

} // namespace

TEST(FlexGridMerge, FixedOnlyMergesCaptionsAcrossAndDown)
{
    FlexGrid g;
    LayoutTwoCaptionRows(g);
    g.SetMergeCells(grid::MergeFixedOnly);
    const QList<QRect> expected = {
        QRect(0, 0, 1, 2), // "Port" over both caption rows
        QRect(1, 0, 2, 1), // "Trunk" over two columns
        QRect(3, 0, 2, 2), // "Name" two by two
    };
    EXPECT_EQ(g.MergedRanges(), expected);
    EXPECT_EQ(g.MergedRange(1, 4), QRect(3, 0, 2, 2));
    EXPECT_EQ(g.MergedRange(2, 1), QRect(1, 2, 1, 1)) << "data cells never merge in mode 5";
}

TEST(FlexGridMerge, FreeModeMergesDataCellsToo)
{
    FlexGrid g;
    LayoutTwoCaptionRows(g);
    g.SetMergeCells(grid::MergeFree);
    // "1" merges down in column 0 but not with the captions; the run "A A" of row 2 wins over
    // the "A" below it (ranges are rectangles, taken from the top left).
    const QList<QRect> expected = {
        QRect(0, 0, 1, 2), QRect(1, 0, 2, 1), QRect(3, 0, 2, 2), QRect(0, 2, 1, 2),
        QRect(1, 2, 2, 1), QRect(3, 2, 2, 1), QRect(3, 3, 2, 1),
    };
    EXPECT_EQ(g.MergedRanges(), expected);
    EXPECT_EQ(g.MergedRange(3, 1), QRect(1, 3, 1, 1));
}

TEST(FlexGridMerge, FlagsAndEqualNonEmptyTextsDecide)
{
    FlexGrid g;
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetRows(3);
    g.SetCols(4);
    g.SetMergeCells(grid::MergeFree);
    // Row 0: a, a, "", ""  (empty cells never merge)
    g.SetTextMatrix(0, 0, "a");
    g.SetTextMatrix(0, 1, "a");
    // Row 1: b, b, b, c  but MergeRow(1) stays false
    for (int c = 0; c < 3; ++c)
        g.SetTextMatrix(1, c, "b");
    g.SetTextMatrix(1, 3, "c");
    g.SetTextMatrix(2, 3, "c");
    g.SetMergeRow(0, true);
    EXPECT_EQ(g.MergedRanges(), QList<QRect>({QRect(0, 0, 2, 1)}));

    g.SetMergeCol(3, true);
    EXPECT_EQ(g.MergedRanges(), QList<QRect>({QRect(0, 0, 2, 1), QRect(3, 1, 1, 2)}));

    // A change of text takes effect at once; mode 0 merges nothing.
    g.SetTextMatrix(2, 3, "d");
    EXPECT_EQ(g.MergedRanges(), QList<QRect>({QRect(0, 0, 2, 1)}));
    g.SetMergeCells(grid::MergeNever);
    EXPECT_TRUE(g.MergedRanges().isEmpty());
}

TEST(FlexGridMerge, RestrictColumnsFollowsTheColumnToTheLeft)
{
    // Column 0: G1 G1 G2 G2 ; column 1: x x x x. Free merges column 1 over all four rows;
    // restricted, column 1 merges only within the groups of column 0.
    FlexGrid g;
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetRows(4);
    g.SetCols(2);
    const char *groups[] = {"G1", "G1", "G2", "G2"};
    for (int r = 0; r < 4; ++r) {
        g.SetTextMatrix(r, 0, groups[r]);
        g.SetTextMatrix(r, 1, "x");
    }
    g.SetMergeCol(0, true);
    g.SetMergeCol(1, true);
    g.SetMergeCells(grid::MergeFree);
    EXPECT_EQ(g.MergedRange(0, 1), QRect(1, 0, 1, 4));
    g.SetMergeCells(grid::MergeRestrictCols);
    EXPECT_EQ(g.MergedRange(0, 1), QRect(1, 0, 1, 2));
    EXPECT_EQ(g.MergedRange(3, 1), QRect(1, 2, 1, 2));
}
