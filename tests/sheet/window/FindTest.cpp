// The search window on sheets of the different search kinds.
#include "SheetTestSupport.h"

#include "sheet/window/frmFind.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Drives the search form against small fixture sheets and checks which cell a search ends on and
// what it asks. Sheet puts a layout row in place before it opens the window, because the layout is
// laid out on opening. The tests then write their cells and call Search, which fills in a fresh
// frmFind, presses its button and keeps the state of the column box in lastColumns and
// columnsEnabled. The result is true when the form unloaded itself on a hit and false when it
// stayed open.
class FindTest : public SheetTest {
protected:
    frmChild *Sheet(qint16 mmc, int cols, int rows, int fixedRows = 1, int fixedCols = 1)
    {
        AddDraw(mmc, {{"selectors", "00"}, {"fixed_cols", fixedCols}, {"fixed_rows", fixedRows}, {"cols", cols}, {"rows", rows}});
        RegisterGroupOf(mmc, rows);
        frmChild *s = Open(mmc);
        // Set after the open, so the grid has this row count whatever the loader left.
        s->grdForm->SetRows(rows);
        return s;
    }
    bool Search(frmChild *s, const QString &value, const QString &column = QString())
    {
        frmFind find(*s);
        find.Form_Activate();
        if (!column.isEmpty())
            find.cboFind->setCurrentText(column);
        find.txtFind->setText(value);
        find.cmdFind_Click();
        // The form ends with this call, so its column box is copied out first.
        lastColumns.clear();
        for (int i = 0; i < find.cboFind->count(); ++i)
            lastColumns.append(find.cboFind->itemText(i));
        columnsEnabled = find.cboFind->isEnabled();
        return find.Unloaded();
    }
    QStringList lastColumns;
    bool columnsEnabled = true;
};

TEST_F(FindTest, StepwiseSearchOffersEveryPartialMatchIgnoringCase)
{
    frmChild *s = Sheet(210, 3, 6);
    grid::FlexGrid *g = s->grdForm;
    const QStringList names{"ALPHA one", "beta", "xalphax", "gamma", "Alpha"};
    for (int r = 1; r <= 5; ++r) {
        g->SetTextMatrix(r, 1, names[r - 1]);
        g->SetTextMatrix(r, 2, QStringLiteral("n%1").arg(r));
    }
    // Rows 1, 3 and 5 match. Each Yes moves on to the next match, so the fourth box is the message
    // a search without a hit gives.
    scripted().AnswerMsgBox(ui::vbYes);
    scripted().AnswerMsgBox(ui::vbYes);
    scripted().AnswerMsgBox(ui::vbYes);
    EXPECT_FALSE(Search(s, "alpha"));
    const QStringList asked = scripted().MsgBoxTexts();
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked[0], "ALPHA one : n1\r\n" + GetLangText(2251));
    EXPECT_EQ(asked[2], "Alpha : n5\r\n" + GetLangText(2251));
    EXPECT_EQ(asked[3], GetLangText(2247));

    scripted().Clear();
    // Yes passes row 1 and No stops at row 3, which unloads the form.
    scripted().AnswerMsgBox(ui::vbYes);
    scripted().AnswerMsgBox(ui::vbNo);
    EXPECT_TRUE(Search(s, "ALPHA"));
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 2);
}

TEST_F(FindTest, ColumnHeaderSearchesAndTheirEdges)
{
    // 601: the columns are the items, matched exactly in row 1.
    frmChild *s = Sheet(601, 4, 5, 2);
    s->grdForm->SetTextMatrix(1, 2, "Speed");
    s->grdForm->SetTextMatrix(1, 3, "Speed2");
    // The hit is in column 3; row 2 is the first row below the two fixed ones.
    EXPECT_TRUE(Search(s, "Speed2"));
    EXPECT_EQ(s->grdForm->Row(), 2);
    EXPECT_EQ(s->grdForm->Col(), 3);
    EXPECT_FALSE(Search(s, "Spee"));

    // 303: the column box offers the fixed column 0; a row found there puts the cursor in column 1.
    s = Sheet(303, 3, 5);
    s->grdForm->SetTextMatrix(0, 0, "Port");
    s->grdForm->SetTextMatrix(3, 0, "2010");
    EXPECT_TRUE(Search(s, "2010"));
    EXPECT_EQ(lastColumns, QStringList{"Port"});
    EXPECT_EQ(s->grdForm->Row(), 3);
    EXPECT_EQ(s->grdForm->Col(), 1);

    // Any other sheet: full match in the chosen column, case ignored.
    s = Sheet(300, 3, 5);
    s->grdForm->SetTextMatrix(0, 1, " Name ");
    s->grdForm->SetTextMatrix(4, 1, "Reception");
    EXPECT_TRUE(Search(s, "reception"));
    EXPECT_EQ(s->grdForm->Row(), 4);
    scripted().Clear();
    EXPECT_FALSE(Search(s, "recep"));
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2247)});

    // All columns fixed: the box holds text 10000 and is disabled.
    s = Sheet(304, 2, 3, 1, 2);
    Search(s, "x");
    EXPECT_EQ(lastColumns, QStringList{GetLangText(10000)});
    EXPECT_FALSE(columnsEnabled);
}

} // namespace
