// Counts, texts, sizes, formatting and colours of the grid, and the failures that leave it unchanged.
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/RuntimeError.h"
#include "support/StoredNull.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

using grid::FlexGrid;
using runtime::RuntimeError;

namespace {

// Runs f and turns a raised RuntimeError into its number, with 0 meaning that nothing was raised,
// so failing calls can be compared by value in a table. An exception of another type passes
// through and fails the running test.
int ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const RuntimeError &e) {
        return e.Number();
    }
    return 0;
}

// A 5 x 4 grid, one fixed row and column, each cell holding "r,c".
void Fill(FlexGrid &g, int rows = 5, int cols = 4)
{
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRows(rows);
    g.SetCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

} // namespace

TEST(FlexGridGeometry, GrowingAddsEmptyCellsAndShrinkingDropsTexts)
{
    FlexGrid g;
    Fill(g);
    // Shrinking to 3 x 2 and growing again tests both directions: (2,1) lies inside the small grid
    // and survives, (3,1) is lost with its row and (1,3) with its column, while (5,3) is new.
    g.SetRows(3);
    g.SetCols(2);
    g.SetRows(6);
    g.SetCols(4);
    EXPECT_EQ(g.TextMatrix(2, 1), "2,1");
    EXPECT_EQ(g.TextMatrix(3, 1), ""); // dropped, then added back empty
    EXPECT_EQ(g.TextMatrix(1, 3), "");
    EXPECT_EQ(g.TextMatrix(5, 3), "");

    // Rows = FixedRows is an empty sheet; a fixed count above the total grows the grid.
    g.SetRows(1);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.TextMatrix(0, 1), "0,1");
    g.SetFixedRows(3);
    g.SetFixedCols(6);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Cols(), 6);
    // A total below the fixed count lowers the fixed count with it.
    g.SetCols(2);
    EXPECT_EQ(g.FixedCols(), 2);
    // With no rows left there is no cell to be current, so Row reads -1 and not 0, which would
    // name a real row.
    g.SetRows(0);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.Row(), -1);
}

TEST(FlexGridGeometry, FailingMembersRaiseAndLeaveTheGridUnchanged)
{
    FlexGrid g;
    Fill(g);
    // Gives Row and RowSel the known value 2 and gives the cell setters in the table a target, so
    // a refused alignment or colour would show up at (2,2).
    g.Select(2, 2);
    struct Case {
        const char *what;
        std::function<void()> op;
        int error;
    };
    // The grid is 5 x 4, so valid rows are 0 to 4 and valid columns 0 to 3; several cases use the
    // first index past the end. An index outside gives ErrSubscriptOutOfRange, while an
    // unacceptable value, a negative total included, gives ErrInvalidProperty.
    const Case cases[] = {
        {"write below the last row", [&] { g.SetTextMatrix(5, 1, QStringLiteral("x")); }, runtime::ErrSubscriptOutOfRange},
        {"write right of the last column", [&] { g.SetTextMatrix(1, 4, QStringLiteral("x")); }, runtime::ErrSubscriptOutOfRange},
        {"write at a negative row", [&] { g.SetTextMatrix(-1, 1, QStringLiteral("x")); }, runtime::ErrSubscriptOutOfRange},
        {"read outside", [&] { g.TextMatrix(0, 9); }, runtime::ErrSubscriptOutOfRange},
        {"Null as text", [&] { g.SetTextMatrix(1, 1, Null); }, runtime::ErrInvalidUseOfNull},
        {"width of a missing column", [&] { g.SetColWidth(4, 500); }, runtime::ErrSubscriptOutOfRange},
        {"height of a missing row", [&] { g.SetRowHeight(7, 300); }, runtime::ErrSubscriptOutOfRange},
        {"negative width", [&] { g.SetColWidth(1, -5); }, runtime::ErrInvalidProperty},
        {"current row outside", [&] { g.SetRow(5); }, runtime::ErrSubscriptOutOfRange},
        {"selection corner outside", [&] { g.Select(1, 1, 9, 1); }, runtime::ErrSubscriptOutOfRange},
        {"alignment 10", [&] { g.SetCellAlignment(10); }, runtime::ErrInvalidProperty},
        {"column alignment outside", [&] { g.SetColAlignment(4, 4); }, runtime::ErrSubscriptOutOfRange},
        {"colour with a stray high byte", [&] { g.SetCellBackColor(0x01FFFFFFu); }, runtime::ErrInvalidProperty},
        {"negative row count", [&] { g.SetRows(-1); }, runtime::ErrInvalidProperty},
        {"merge row outside", [&] { g.SetMergeRow(5, true); }, runtime::ErrSubscriptOutOfRange},
        {"ShowCell outside", [&] { g.ShowCell(0, 4); }, runtime::ErrSubscriptOutOfRange},
        {"Clear 3", [&] { g.Clear(3); }, runtime::ErrInvalidProperty},
    };
    // The cases share one grid and the state is checked after each, so the label names the first
    // call that changed something; later cases would then fail as well.
    for (const Case &c : cases) {
        EXPECT_EQ(ErrorOf(c.op), c.error) << c.what;
        EXPECT_EQ(g.Rows(), 5) << c.what;
        EXPECT_EQ(g.Cols(), 4) << c.what;
        EXPECT_EQ(g.Row(), 2) << c.what;
        EXPECT_EQ(g.RowSel(), 2) << c.what;
        EXPECT_EQ(g.TextMatrix(1, 1), "1,1") << c.what;
        EXPECT_EQ(g.CellAlignmentAt(2, 2), grid::AlignGeneral) << c.what;
        EXPECT_EQ(g.CellBackColorAt(2, 2), g.BackColor()) << c.what;
        // Row 4 is the last valid row, so this would catch a refused index 5 being clamped to it.
        EXPECT_FALSE(g.MergeRow(4)) << c.what;
    }
    // The skip helper of the callers sees the failure and goes on.
    EXPECT_FALSE(runtime::SkipOnError([&] { g.SetTextMatrix(9, 9, QStringLiteral("x")); }));
}

TEST(FlexGridGeometry, VariantTextsReadBackAsStrings)
{
    FlexGrid g;
    // The grid keeps its default size here, which has to reach row 1 and column 4, or the writes
    // would raise.
    g.SetTextMatrix(1, 1, QVariant(42));
    g.SetTextMatrix(1, 2, QVariant(2.5));
    g.SetTextMatrix(1, 3, QVariant(true));
    g.SetTextMatrix(1, 4, "plain");
    EXPECT_EQ(g.TextMatrix(1, 1), "42");
    EXPECT_EQ(g.TextMatrix(1, 2), "2.5");
    // A plain QVariant conversion of true gives "true", so the capital letter depends on the
    // grid's own conversion.
    EXPECT_EQ(g.TextMatrix(1, 3), "True");
    EXPECT_EQ(g.TextMatrix(1, 4), "plain");
}

TEST(FlexGridGeometry, ZeroSizesHideButKeepTexts)
{
    FlexGrid g;
    Fill(g);
    g.SetRowHeightMin(350);
    g.SetRowHeight(2, 0);
    EXPECT_EQ(g.RowHeight(2), 350) << "a row height of 0 needs RowHeightMin 0";
    g.SetRowHeightMin(0);
    // The height of 0 set earlier shows again without a new call: the minimum limits what is read
    // and does not overwrite the stored height. The column width below behaves the same way,
    // reading 0, then 200, then 0.
    EXPECT_EQ(g.RowHeight(2), 0);
    g.SetRowHeight(3, 300);
    EXPECT_EQ(g.RowHeight(3), 300);

    g.SetColWidth(2, 0);
    EXPECT_EQ(g.ColWidth(2), 0);
    g.SetColWidthMin(200);
    EXPECT_EQ(g.ColWidth(2), 200);
    g.SetColWidthMin(0);
    EXPECT_EQ(g.ColWidth(2), 0);

    EXPECT_EQ(g.TextMatrix(2, 2), "2,2");
    g.SetTextMatrix(2, 2, QStringLiteral("still written"));
    EXPECT_EQ(g.TextMatrix(2, 2), "still written");
}

TEST(FlexGridGeometry, FillStyleStaysAndAppliesToTheSelection)
{
    FlexGrid g;
    Fill(g, 6, 4);
    g.Select(1, 1, 3, 2);
    g.SetFillStyle(1);
    g.SetCellAlignment(grid::AlignCenterCenter);
    // Still 1 after other work: the next property also covers the whole selection.
    g.Select(4, 3, 2, 2); // upwards and leftwards
    g.SetCellBackColor(0x00AAAAFFu);
    EXPECT_EQ(g.FillStyle(), 1);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(g.CellAlignmentAt(r, c), grid::AlignCenterCenter) << r << "," << c;
    // Row 4 lies just below the first selection, so the alignment must not have reached it.
    EXPECT_EQ(g.CellAlignmentAt(4, 1), grid::AlignGeneral);
    for (int r = 2; r <= 4; ++r)
        for (int c = 2; c <= 3; ++c)
            EXPECT_EQ(g.CellBackColorAt(r, c), 0x00AAAAFFu) << r << "," << c;
    // Cell (1,2) was in the first selection but lies above the second, which covers rows 2 to 4
    // and columns 2 to 3.
    EXPECT_NE(g.CellBackColorAt(1, 2), 0x00AAAAFFu);

    g.SetFillStyle(0);
    // The current cell is the first corner given to Select, not the top left of the range. Cell
    // (3,3) is selected too, yet keeps the grid's colour.
    g.SetCellForeColor(0x00112233u); // only the current cell (4, 3)
    EXPECT_EQ(g.CellForeColorAt(4, 3), 0x00112233u);
    EXPECT_EQ(g.CellForeColorAt(3, 3), g.ForeColor());
}

TEST(FlexGridGeometry, ClearOneEmptiesTextAndFormattingOfTheNonFixedCells)
{
    FlexGrid g;
    Fill(g);
    g.SetColWidth(2, 777);
    g.SetRowHeight(3, 450);
    g.SetColAlignment(1, grid::AlignLeftCenter);
    // Starting at (0,0) takes in the fixed cells, so the formatting below lands on both kinds and
    // Clear has to tell them apart.
    g.Select(0, 0, 4, 3);
    g.SetFillStyle(1);
    g.SetCellBackColor(0x00FFBBBBu);
    g.SetCellAlignment(grid::AlignCenterCenter);
    g.SetCellChecked(grid::Checked);
    g.SetCellData(2, 2, QStringLiteral("kept with the cell"));
    g.SetCellData(0, 2, 7);

    g.Clear(1);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.ColWidth(2), 777);
    EXPECT_EQ(g.RowHeight(3), 450);
    EXPECT_EQ(g.TextMatrix(0, 2), "0,2");
    EXPECT_EQ(g.TextMatrix(3, 0), "3,0");
    EXPECT_EQ(g.CellBackColorAt(0, 2), 0x00FFBBBBu) << "fixed cells keep their format";
    for (int r = 1; r < 5; ++r)
        for (int c = 1; c < 4; ++c) {
            EXPECT_EQ(g.TextMatrix(r, c), "");
            EXPECT_EQ(g.CellBackColorAt(r, c), g.BackColor());
            EXPECT_EQ(g.CellCheckedAt(r, c), grid::NoCheckbox);
            EXPECT_FALSE(g.CellData(r, c).isValid());
        }
    EXPECT_EQ(g.CellData(0, 2), QVariant(7)) << "fixed cells keep their data";
    // The column's alignment was hidden by the centred cell format; clearing the cell uncovers it
    // and does not reset it to AlignGeneral.
    EXPECT_EQ(g.CellAlignmentAt(2, 1), grid::AlignLeftCenter) << "back to the column's alignment";
}

TEST(FlexGridGeometry, ColoursFallBackToFixedAlternateAndGridColours)
{
    FlexGrid g;
    Fill(g, 6, 3);
    g.SetBackColorAlternate(0x00DEDEDEu);
    EXPECT_EQ(g.CellBackColorAt(0, 1), g.BackColorFixed());
    EXPECT_EQ(g.CellBackColorAt(3, 0), g.BackColorFixed());
    // With one fixed row, data rows 1 and 3 take the normal colour and row 2 the alternate one.
    // Fixed cells ignore the alternate colour.
    EXPECT_EQ(g.CellBackColorAt(1, 1), g.BackColor());
    EXPECT_EQ(g.CellBackColorAt(2, 1), 0x00DEDEDEu);
    EXPECT_EQ(g.CellBackColorAt(3, 1), g.BackColor());
    EXPECT_EQ(g.CellForeColorAt(0, 1), g.ForeColorFixed());

    // The lowest byte is red: 0x00AAAAFF splits into blue AA, green AA and red FF.
    EXPECT_EQ(FlexGrid::ResolveColor(0x00AAAAFFu), QColor(0xFF, 0xAA, 0xAA));
    const QPalette pal = QGuiApplication::palette();
    EXPECT_EQ(FlexGrid::ResolveColor(0x8000000Fu), pal.color(QPalette::Button));
    EXPECT_EQ(FlexGrid::ResolveColor(0x80000005u), pal.color(QPalette::Base));
    // A system colour may arrive as a signed number; -2147483633 converts to 0x8000000F, the same
    // button colour as above.
    EXPECT_EQ(FlexGrid::ResolveColor(quint32(-2147483633)), pal.color(QPalette::Button));
}

TEST(FlexGridGeometry, TopRowAndShowCellFollowTheClientArea)
{
    FlexGrid g;
    g.resize(300, 2 + 10 * 20); // ten rows of 20 pixels
    // Without a minimum, the 300 set for each row counts as it stands and gives the 20 pixels the
    // window height is based on.
    g.SetRowHeightMin(0);
    g.SetRows(101);
    for (int r = 0; r < g.Rows(); ++r)
        g.SetRowHeight(r, 300);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(g.BottomRow(), 9); // the fixed row takes one place
    EXPECT_TRUE(g.RowIsVisible(0));
    EXPECT_FALSE(g.RowIsVisible(10));

    g.ShowCell(30, 1);
    // Nine rows fit below the fixed one, so row 30 comes into view as the last of them: 30 - 9 + 1
    // = 22. Row 5 then lies above the visible part and becomes the top row itself.
    EXPECT_EQ(g.TopRow(), 22);
    EXPECT_TRUE(g.RowIsVisible(30));
    g.ShowCell(5, 1);
    EXPECT_EQ(g.TopRow(), 5);
    g.SetTopRow(100);
    // The last row is 100, so the highest top row is 100 - 9 + 1 = 92.
    EXPECT_EQ(g.TopRow(), 92) << "the last page stays full";
    g.SetTopRow(0);
    EXPECT_EQ(g.TopRow(), 1) << "fixed rows never scroll";
}
