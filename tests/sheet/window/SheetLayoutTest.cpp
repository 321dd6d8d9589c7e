// The sheet layout on fixture rows of sheet_draw and mmc_text.
#include "SheetTestSupport.h"
#include "support/StoredNull.h"

#include "sheet/window/SheetLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Checks how a sheet window takes its size, selectors, merging and captions from rows of
// sheet_draw and mmc_text. The window tests add their rows and set the model first, then open the
// sheet and read the grid and the selectors, because the layout is made during the open.
// KeepLayout registers an empty loader for the sheet's group, so that what is read afterwards is
// the layout's own work. The merge and caption tests need no window: they call ApplyMergeString
// and WriteSheetCaptions on a bare FlexGrid.
class SheetLayoutTest : public SheetTest {
protected:
    // A loader that leaves the layout as it is, so the layout can be looked at after the open.
    void KeepLayout(qint16 mmc)
    {
        const qint16 group = GroupOfMmc(mmc);
        registeredGroups_.append(group);
        RegisterSheetGroup(group, [](const SheetArgs &) {}, {});
    }
    QStringList TenantEntries(frmChild *s)
    {
        QStringList list;
        for (int i = 0; i < s->cboTenant->count(); ++i)
            list.append(s->cboTenant->itemText(i));
        return list;
    }
};

TEST_F(SheetLayoutTest, Mmc845IsLaidOutAsItsSubSheetByGroupIndex)
{
    KeepLayout(8450); // the group of both sub-sheets
    AddSimpleDraw(8450, 3, 4);
    AddSimpleDraw(8451, 5, 6);
    // A row for 845 itself, with sizes neither sub-sheet has: 9 columns in the grid would mean
    // that this row had been used.
    AddDraw(845, {{"fixed_rows", 1}, {"cols", 9}, {"rows", 9}});
    frmChild *s = Open(845);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DrawnAsMmc, 8450);
    EXPECT_EQ(s->grdForm->Cols(), 3);
    // The rules follow the sub-sheet that was drawn, while the window keeps the number it was
    // opened with.
    EXPECT_EQ(s->RuleMmc(), 8450);
    EXPECT_EQ(s->MmcNumber(), 845);

    // Group index 1 selects 8451 and redraws the same window, so the grid grows from 3 to 5
    // columns.
    DrawSheet(845, 0, 1);
    EXPECT_EQ(s->DrawnAsMmc, 8451);
    EXPECT_EQ(s->grdForm->Cols(), 5);
    EXPECT_EQ(s->grdForm->Rows(), 6);
}

TEST_F(SheetLayoutTest, FirstApplicableRowWinsAndNullCountsFallBackToFixedOnes)
{
    KeepLayout(301);
    KeepLayout(302);
    KeepLayout(303);
    // An inapplicable row first, then two applicable ones: the first applicable one wins.
    AddDraw(301, {{"fixed_cols", 1}, {"fixed_rows", 1}, {"cols", 7}, {"rows", 7}, {"System", QString(37, '0')}});
    // Each row has its own size, so the grid tells which one was taken: 4 by 5 is this row, 7 by 7
    // the inapplicable one and 6 by 8 the later one.
    AddDraw(301, {{"fixed_cols", 1}, {"fixed_rows", 1}, {"cols", 4}, {"rows", 5}}, false);
    AddDraw(301, {{"fixed_cols", 1}, {"fixed_rows", 1}, {"cols", 6}, {"rows", 8}}, false);
    frmChild *s = Open(301);
    EXPECT_EQ(s->grdForm->Cols(), 4);
    EXPECT_EQ(s->grdForm->Rows(), 5);

    // cols is left out and so is null: the grid gets the 2 fixed columns and no others. For 303
    // below, the missing rows gives the 2 fixed rows in the same way.
    AddDraw(302, {{"fixed_cols", 2}, {"fixed_rows", 1}, {"rows", 5}});
    s = Open(302);
    EXPECT_EQ(s->grdForm->Cols(), 2);
    EXPECT_EQ(s->grdForm->Rows(), 5);

    AddDraw(303, {{"fixed_cols", 1}, {"fixed_rows", 2}, {"cols", 5}});
    s = Open(303);
    EXPECT_EQ(s->grdForm->Cols(), 5);
    EXPECT_EQ(s->grdForm->Rows(), 2);
}

TEST_F(SheetLayoutTest, MergeStrings)
{
    grid::FlexGrid g;
    // The grid's size must be set before the string is applied, because it decides where the
    // column flags end and the row flags begin. With 3 columns, "410101" reads as mode 4, columns
    // 1 0 1 and rows 0 1.
    g.SetCols(3);
    g.SetRows(2);
    // Mode digit, three column flags, two row flags.
    ApplyMergeString(g, QStringLiteral("4101"
                                       "01"));
    EXPECT_EQ(g.MergeCells(), 4);
    EXPECT_TRUE(g.MergeCol(0));
    EXPECT_FALSE(g.MergeCol(1));
    EXPECT_TRUE(g.MergeCol(2));
    EXPECT_FALSE(g.MergeRow(0));
    EXPECT_TRUE(g.MergeRow(1));

    // A leading 0 (or a non-digit) leaves the settings of the previous layout in place.
    ApplyMergeString(g, QStringLiteral("0111111"));
    ApplyMergeString(g, QStringLiteral("x111111"));
    EXPECT_EQ(g.MergeCells(), 4);
    EXPECT_FALSE(g.MergeCol(1));

    // A single "1": mode 1, every flag false.
    ApplyMergeString(g, QStringLiteral("1"));
    EXPECT_EQ(g.MergeCells(), 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(g.MergeCol(c)) << c;
    for (int r = 0; r < 2; ++r)
        EXPECT_FALSE(g.MergeRow(r)) << r;

    // Null: mode 0 and every flag false.
    ApplyMergeString(g, QStringLiteral("1111111"));
    ApplyMergeString(g, Null);
    EXPECT_EQ(g.MergeCells(), 0);
    EXPECT_FALSE(g.MergeCol(0));
    EXPECT_FALSE(g.MergeRow(1));
}

TEST_F(SheetLayoutTest, WidthsAndHeights)
{
    KeepLayout(304);
    ClearCaptions(304); // no caption widens a column here
    KeepLayout(601);
    KeepLayout(6011);
    // col_width and row_height are the defaults of the sheet, and a field with a number at its end
    // overrides them for that one column or row: column 0 gets 1200, column 1 stays at 700.
    AddDraw(304, {{"fixed_cols", 1},
                  {"fixed_rows", 5},
                  {"cols", 30},
                  {"rows", 8},
                  {"col_width", 700},
                  {"row_height", 250},
                  {"col_width0", 1200},
                  {"col_width20", 2000},
                  {"row_height0", 500},
                  {"row_height4", 999}});
    frmChild *s = Open(304);
    grid::FlexGrid *g = s->grdForm;
    EXPECT_EQ(g->ColWidth(0), 1200);
    EXPECT_EQ(g->ColWidth(1), 700);
    EXPECT_EQ(g->ColWidth(20), 2000);
    EXPECT_EQ(g->ColWidth(25), 700); // field 35 is a row height, not a width
    EXPECT_EQ(g->RowHeight(0), 500);
    EXPECT_EQ(g->RowHeight(4), 999);
    EXPECT_EQ(g->RowHeight(1), 350); // 250 below the minimum of every sheet but 601 and 603
    EXPECT_EQ(g->RowHeightMin(), 350);
    EXPECT_EQ(g->ColAlignment(7), grid::AlignCenterCenter);

    // The exemption goes by the exact number: 601 keeps its height of 200 with no minimum, while
    // 6011 is raised to 350.
    for (qint16 mmc : {601, 6011}) {
        AddDraw(mmc, {{"fixed_cols", 1}, {"fixed_rows", 1}, {"cols", 3}, {"rows", 3}, {"row_height", 200}});
        s = Open(mmc);
        EXPECT_EQ(s->grdForm->RowHeightMin(), mmc == 601 ? 0 : 350) << mmc;
        EXPECT_EQ(s->grdForm->RowHeight(0), mmc == 601 ? 200 : 350) << mmc;
    }
}

TEST_F(SheetLayoutTest, TenantSelectorByModelAndMmc)
{
    struct Case {
        qint16 mmc;
        quint8 model;
        bool shown;
        QStringList entries;
    };
    const QString allTenants = GetLangText(8612);
    // The numbers 1 to n and then the entry for all tenants, so upTo(10) has 11 entries. The lists
    // of 305 and 803 end without that entry.
    const auto upTo = [&](int n) {
        QStringList list;
        for (int i = 1; i <= n; ++i)
            list.append(QString::number(i));
        return list << allTenants;
    };
    // The entries are compared for hidden selectors too: the list is filled even where the model
    // hides the box.
    const QList<Case> cases = {
        {305, 3, true, {"1", "2"}},      {305, 12, false, {"1", "2"}}, // models 9 to 16 hide it
        {305, 18, false, {"1", "2"}},                                  // models 17 to 29 hide it again
        {701, 12, true, upTo(30)},       {701, 20, true, upTo(10)},    {701, 18, true, {"1", "2", "3", "4", allTenants}},
        {803, 6, true, {"1", "2", "3"}}, {803, 3, true, {"1", "2"}},
    };
    for (const Case &c : cases) {
        // Must be set before the open, which picks the entries and the visibility by model.
        SystemModel = c.model;
        KeepLayout(c.mmc);
        // The first digit of the selector string asks for the tenant box and the second for the
        // group box, so "10" leaves cboGroup hidden.
        AddSimpleDraw(c.mmc, 3, 3, QStringLiteral("10"));
        frmChild *s = Open(c.mmc);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(!s->cboTenant->isHidden(), c.shown) << c.mmc << " model " << int(c.model);
        EXPECT_EQ(TenantEntries(s), c.entries) << c.mmc << " model " << int(c.model);
        if (c.mmc != 701) {
            EXPECT_EQ(s->cboTenant->currentText(), "1");
        }
        EXPECT_TRUE(s->cboGroup->isHidden());
        // The next case can use the same mmc under another model, so this window goes before it is
        // opened again.
        s->Unload();
    }
}

TEST_F(SheetLayoutTest, SelectorCaptionsAndRunningCaptions)
{
    KeepLayout(306);
    AddSimpleDraw(306, 3, 4, QStringLiteral("11"));
    ClearCaptions(306);
    // Captions are numbered on from row 0 into the fixed column: with 3 columns, row 0 takes C0 to
    // C2 and rows 1 to 3 take C3 to C5. Numbers 300 and 301 lie outside that run and label the two
    // selectors.
    for (int i = 0; i < 6; ++i)
        AddCaption(306, qint16(i), QStringLiteral("C%1").arg(i));
    AddCaption(306, 300, QStringLiteral("Tenant"));
    AddCaption(306, 301, QStringLiteral("Station"));
    frmChild *s = Open(306);
    EXPECT_EQ(s->lblTenant->text(), "Tenant");
    EXPECT_EQ(s->lblGroup->text(), "Station");
    EXPECT_FALSE(s->cboGroup->isHidden());
    // Row 0: every column; later rows: the fixed column only.
    grid::FlexGrid *g = s->grdForm;
    EXPECT_EQ(g->TextMatrix(0, 0), "C0");
    EXPECT_EQ(g->TextMatrix(0, 2), "C2");
    EXPECT_EQ(g->TextMatrix(1, 0), "C3");
    EXPECT_EQ(g->TextMatrix(3, 0), "C5");
}

TEST_F(SheetLayoutTest, CaptionRulesOf997And733And734And110)
{
    // Line feed first, as 733 and 734 join their lines; 110 joins them with carriage return first,
    // so the two orders must not be swapped.
    const QString lfcr = QStringLiteral("\n\r");
    const auto captions = [&](qint16 mmc, int count) {
        ClearCaptions(mmc);
        for (int i = 0; i < count; ++i)
            AddCaption(mmc, qint16(i), QStringLiteral("T%1").arg(i));
    };
    const auto layOut = [&](qint16 mmc, int fixedRows, int cols) {
        grid::FlexGrid g;
        g.SetCols(cols);
        g.SetRows(fixedRows + 1);
        g.SetFixedRows(fixedRows);
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = %1").arg(mmc));
        WriteSheetCaptions(g, mmc, rs);
        QList<QStringList> cells;
        for (int r = 0; r < g.Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < g.Cols(); ++c)
                row.append(g.TextMatrix(r, c));
            cells.append(row);
        }
        return cells;
    };

    // On 997 the captions run down each column before going right, number = 2 * column + row:
    // column 3, row 0 is T6. From column 6 on, the second row shows ranges of 16 in hex instead,
    // starting at (column - 6) * 16, so column 21 starts at 240, F0.
    captions(997, 60);
    auto cells = layOut(997, 2, 22);
    EXPECT_EQ(cells[0][3], "T6");
    EXPECT_EQ(cells[1][2], "T5");
    EXPECT_EQ(cells[1][6], "00 ~ 0F");
    EXPECT_EQ(cells[1][7], "10 ~ 1F");
    EXPECT_EQ(cells[1][21], "F0 ~ FF");

    // On 733 they run along the row, number = row * 26 + column, so row 1, column 2 is T28.
    // Columns 1 and 21 join the captions of both rows, 21 and 21 + 26 = 47, and show the same text
    // in each row.
    captions(733, 60);
    cells = layOut(733, 2, 26);
    EXPECT_EQ(cells[0][1], "T1" + lfcr + "T27"); // n = 1
    EXPECT_EQ(cells[1][1], "T1" + lfcr + "T27"); // n = 27: the same two lines below
    EXPECT_EQ(cells[0][21], "T21" + lfcr + "T47");
    EXPECT_EQ(cells[1][21], "T21" + lfcr + "T47");
    EXPECT_EQ(cells[0][2], "T2");
    EXPECT_EQ(cells[1][2], "T28");

    // The same numbering with 6 columns; here column 0 is the joined one, with T0 and T6.
    captions(734, 20);
    cells = layOut(734, 2, 6);
    EXPECT_EQ(cells[0][0], "T0" + lfcr + "T6");
    EXPECT_EQ(cells[1][0], "T0" + lfcr + "T6");
    EXPECT_EQ(cells[0][1], "T1");
    EXPECT_EQ(cells[1][1], "T7");

    // One fixed row, but two captions to a cell: column c takes numbers 2c and 2c + 1, so column 2
    // shows T4 and T5.
    captions(110, 10);
    cells = layOut(110, 1, 3);
    EXPECT_EQ(cells[0][0], "T0\r\nT1");
    EXPECT_EQ(cells[0][2], "T4\r\nT5");
}

TEST_F(SheetLayoutTest, NoApplicableRowSaysSoAndLeavesTheGrid)
{
    // Removes any rows already there for 307, since one that applies would be drawn and the
    // message would not come.
    info.Execute(QStringLiteral("DELETE FROM sheet_draw WHERE mmc_no = 307"));
    AddDraw(307, {{"cols", 9}, {"rows", 9}, {"System", QString(37, '0')}});
    frmChild *s = Open(307);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(scripted().MsgBoxTexts().contains(GetLangText(2340)));
    // The inapplicable row asks for 9 columns, so another count shows that it was not used; the
    // window stays open all the same.
    EXPECT_NE(s->grdForm->Cols(), 9);
    EXPECT_EQ(OpenSheetCount, 1);
}

} // namespace
