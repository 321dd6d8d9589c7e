// The grid's memory of its load: the two questions a cell answers, and a block of cells asking them.
#include "sheet/dispatch/StoredCells.h"

#include "platform/grid/FlexGrid.h"

#include <gtest/gtest.h>

namespace {

// One caption row; row 1 holds a record (stored cells), row 2 a record whose column 2 the user
// changed, row 3 no record (made-up texts of a loader).
class StoredCellsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetCols(3);
        g.SetRows(4);
        g.SetFixedRows(1);
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < 3; ++c)
                ShowStored(g, r, c, QStringLiteral("%1.%2").arg(r).arg(c), QVariant(r * 10 + c));
        g.SetTextMatrix(3, 0, QStringLiteral("made up"));
        RememberShownTexts(g);
        g.SetTextMatrix(2, 2, QStringLiteral("typed"));
    }

    grid::FlexGrid g;
};

TEST_F(StoredCellsTest, ACellWithoutAStoredValueIsUnchangedButKeepsNothing)
{
    struct Case {
        int row, col;
        bool changed, keeps;
    };
    for (const Case &c : {Case{1, 0, false, true}, Case{2, 2, true, false}, Case{3, 0, false, false}, Case{3, 2, false, false}}) {
        SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
        EXPECT_EQ(CellChanged(g, c.row, c.col), c.changed);
        EXPECT_EQ(KeepsStoredValue(g, c.row, c.col), c.keeps);
    }
    g.SetTextMatrix(2, 2, QStringLiteral("2.2"));
    EXPECT_TRUE(KeepsStoredValue(g, 2, 2)) << "a text changed back keeps its stored value";
}

TEST_F(StoredCellsTest, ABlockAsksEitherQuestionOfTheCellsTheGridHas)
{
    struct Case {
        CellRange range;
        bool keeps, anyChanged;
    };
    for (const Case &c : {
             Case{{1, 1, 0, 2}, true, false},  // a whole stored row
             Case{{1, 2, 0, 1}, true, false},  // beside the changed cell
             Case{{1, 2, 0, 2}, false, true},  // the changed cell inside
             Case{{3, 3, 0, 2}, false, false}, // no record: nothing changed, nothing kept
             Case{{1, 1, 0, 99}, true, false}, // columns past the grid are no cells
             Case{{2, 99, 2, 2}, false, true}, // rows past the grid are no cells
             Case{{2, 1, 0, 2}, true, false},  // last before first: no cells
         }) {
        SCOPED_TRACE(testing::Message() << "rows " << c.range.firstRow << ".." << c.range.lastRow << ", columns "
                                        << c.range.firstCol << ".." << c.range.lastCol);
        EXPECT_EQ(KeepsStoredValues(g, c.range), c.keeps);
        EXPECT_EQ(AnyCellChanged(g, c.range), c.anyChanged);
    }
}

} // namespace
