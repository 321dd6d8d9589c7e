// The grid events of the sheet window: OldCellText, editability, key filter, after-edit bookkeeping.
#include "SheetFixture.h"
#include "support/StoredNull.h"

#include "platform/runtime/Convert.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class CellEventsTest : public SheetFixture {};

TEST_F(CellEventsTest, EnterAndClickRecordTheTrimmedTextButAFixedCellClickDoesNot)
{
    grid::FlexGrid &g = Sheet(105, 5, 4);
    g.SetTextMatrix(0, 2, QStringLiteral("Caption"));
    g.SetTextMatrix(2, 2, QStringLiteral("  201 "));
    g.Select(2, 2);
    EXPECT_EQ(OldCellText, QStringLiteral("201"));
    EXPECT_EQ(g.Editable(), 2); // the neutral rule: a data cell of the layout is editable

    // EnterCell also records a fixed cell, and the neutral rule makes it not editable; a click on a
    // fixed cell records nothing.
    g.Select(0, 2);
    EXPECT_EQ(OldCellText, QStringLiteral("Caption"));
    EXPECT_EQ(g.Editable(), 0);
    OldCellText = QStringLiteral("kept");
    grdForm_Click(*sheet);
    EXPECT_EQ(OldCellText, QStringLiteral("kept"));
}

TEST_F(CellEventsTest, SheetIsMarkedModifiedOnlyByARealAcceptedChange)
{
    Sheet(105, 5, 4);
    EditCellText(2, 2, QStringLiteral("201"), QStringLiteral(" 201  "));
    EXPECT_EQ(SheetModified, vbFalse) << "blanks around the same text are no change";

    EditCellText(2, 2, QStringLiteral("201"), QStringLiteral("202"));
    EXPECT_EQ(SheetModified, vbTrue);
    EXPECT_EQ(CellEditAccepted, vbTrue);

    // A rule that refuses: the edited cell gets its old text back and the sheet stays unmodified.
    SheetModified = vbFalse;
    QList<QPair<int, int>> asked;
    EditRules().AfterEditCell = [&](frmChild &s, qint16 mmc, qint32 row, qint32 col) {
        asked.append({row, col});
        EXPECT_EQ(mmc, 105);
        s.grdForm->SetTextMatrix(row, col, OldCellText);
        CellEditAccepted = vbFalse;
    };
    EditCellText(3, 1, QStringLiteral("old"), QStringLiteral("bad"));
    EXPECT_EQ(asked, (QList<QPair<int, int>>{{3, 1}}));
    EXPECT_EQ(sheet->grdForm->TextMatrix(3, 1), QStringLiteral("old"));
    EXPECT_EQ(SheetModified, vbFalse);
}

TEST_F(CellEventsTest, ARefusedValueRestoresTheEditedCellNotTheCurrentOne)
{
    ActiveVersion = 206;
    grid::FlexGrid &g = Sheet(841, 20, 2, 1, 1);
    g.SetTextMatrix(2, 1, QStringLiteral("current"));
    g.Select(2, 1); // the current cell is elsewhere, as when Paste writes a block
    EditCellText(6, 1, QStringLiteral("7"), QStringLiteral("300"));
    EXPECT_EQ(g.TextMatrix(6, 1), QStringLiteral("7"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("current"));
    EXPECT_EQ(SheetModified, vbFalse);
    ASSERT_EQ(scripted().Questions().size(), 1);
    EXPECT_EQ(scripted().Questions()[0].style, ui::vbCritical);
}

TEST_F(CellEventsTest, TypingThroughTheGridRunsTheWholeRoad)
{
    ActiveVersion = 206;
    grid::FlexGrid &g = Sheet(841, 20, 2, 1, 1);
    g.SetTextMatrix(3, 1, QStringLiteral("V1.00"));
    g.SimulateClick(3, 1);
    ASSERT_EQ(g.Editable(), 2);
    ASSERT_TRUE(g.SimulateEdit(3, 1, QStringLiteral("30x4")));
    // The letter was dropped by the key filter, Enter moved one row down and the rule wrote V3.04.
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("V3.04"));
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(SheetModified, vbTrue);
}

// A key means on a cell what it means in the cell's open editor: a key that types (Shift with a letter
// types a capital) and Backspace open the editor and go into it; the cursor keys, Tab, Return, Escape
// and Home open nothing, with or without Shift.
TEST_F(CellEventsTest, KeyDownOpensTheEditorOnlyForKeysThatType)
{
    grid::FlexGrid &g = Sheet(105, 5, 4);
    g.Select(2, 2);
    const struct {
        int key;
        int shift;
        bool opens;
    } keys[] = {{38, 0, false}, {40, 0, false}, {37, 0, false}, {39, 0, false}, {9, 0, false},  {13, 0, false}, {27, 0, false},
                {36, 0, false}, {37, 1, false}, {8, 0, true},   {'A', 0, true}, {'5', 0, true}, {'A', 1, true}, {'5', 1, true}};
    for (const auto &k : keys) {
        // Shift itself comes first and changes nothing.
        g.Select(2, 2);
        g.SetEditable(2);
        if (k.shift) {
            int shiftKey = 16;
            grdForm_KeyDown(*sheet, shiftKey, 1);
            EXPECT_FALSE(g.IsEditing());
            EXPECT_EQ(g.Editable(), 2) << "Shift alone";
        }
        int key = k.key;
        grdForm_KeyDown(*sheet, key, k.shift);
        EXPECT_EQ(g.IsEditing(), k.opens) << k.key << " shift " << k.shift;
        if (g.IsEditing())
            g.CancelEdit();
    }
}

TEST_F(CellEventsTest, EnterOnTheLastRowLeavesTheRowAndDblClickOpensOnlyAnEditableCell)
{
    grid::FlexGrid &g = Sheet(105, 4, 3);
    g.Select(3, 1);
    int enter = 13;
    grdForm_KeyPressEdit(*sheet, 3, 1, enter);
    EXPECT_EQ(enter, 13);
    EXPECT_EQ(g.Row(), 3);

    g.SetEditable(0);
    grdForm_DblClick(*sheet);
    EXPECT_FALSE(g.IsEditing());
    g.SetEditable(2);
    grdForm_DblClick(*sheet);
    EXPECT_TRUE(g.IsEditing());
    g.CancelEdit();
}

TEST_F(CellEventsTest, SheetKeyFilters)
{
    AddRow(SystemDb, QStringLiteral("724"), {10, 45, QStringLiteral("201"), Null});
    AddRow(SystemDb, QStringLiteral("724"), {11, 1, QStringLiteral("202"), Null});
    struct Case {
        qint16 mmc;
        int row, col;
        const char *editor;
        char key;
        bool passes;
    };
    const Case cases[] = {
        {601, 26, 1, "12345", '*', true},
        {601, 26, 1, "12345", '6', false},
        {601, 26, 1, "1234", '5', true},
        {601, 26, 1, "", 'A', false},
        {715, 27, 1, "12345678", 'x', true},
        {715, 27, 1, "123456789", 'x', false},
        {805, 65, 1, "", '3', true},
        {805, 65, 1, "3", '4', false},
        {837, 26, 1, "12345678901", '2', true},
        {837, 26, 1, "123456789012", '3', false},
        {840, 2, 11, "10101010", '1', true},
        {840, 2, 11, "101010101", '0', false},
        {840, 2, 11, "", '2', false},
    };
    for (const Case &c : cases) {
        Sheet(c.mmc, 80, 12);
        const int k = TypeKey(c.row, c.col, QString::fromLatin1(c.editor), QLatin1Char(c.key));
        EXPECT_EQ(k != 0, c.passes) << c.mmc << " row " << c.row << " editor " << c.editor << " key " << c.key;
    }

    // MMC 112: a port of device 45 refuses every key; another port refuses the 18th byte.
    grid::FlexGrid &g = Sheet(112, 4, 14);
    g.SetTextMatrix(1, 0, QStringLiteral("10"));
    g.SetTextMatrix(2, 0, QStringLiteral("11"));
    EXPECT_EQ(TypeKey(1, 5, QString(), QLatin1Char('1')), 0);
    EXPECT_NE(TypeKey(2, 9, QString(16, QLatin1Char('a')), QLatin1Char('b')), 0);
    EXPECT_EQ(TypeKey(2, 9, QString(17, QLatin1Char('a')), QLatin1Char('b')), 0);
    int back = 8;
    grdForm_KeyPressEdit(*sheet, 1, 5, back);
    EXPECT_EQ(back, 8);

    // Every other cell goes to the key filter of the editing rules, under the rule MMC.
    qint16 seenMmc = 0;
    EditRules().FilterKeyPress = [&](frmChild &, qint16 mmc, qint32, qint32, qint16 &key) {
        seenMmc = mmc;
        key = 0;
    };
    Sheet(845, 5, 5);
    sheet->DrawnAsMmc = 8451;
    EXPECT_EQ(TypeKey(1, 1, QString(), QLatin1Char('1')), 0);
    EXPECT_EQ(seenMmc, 8451);
}

// A group's key filter decides only the cells it names; a group that registered none leaves every key
// to the editing rules, as a sheet without a rule of its own.
TEST_F(CellEventsTest, AGroupWithoutAKeyFilterLeavesTheKeysToTheEditingRules)
{
    AddRow(SystemDb, QStringLiteral("724"), {10, 45, QStringLiteral("201"), Null});
    int asked = 0;
    EditRules().FilterKeyPress = [&](frmChild &, qint16, qint32, qint32, qint16 &) { ++asked; };
    grid::FlexGrid &g = Sheet(112, 4, 14);
    g.SetTextMatrix(1, 0, QStringLiteral("10"));
    EXPECT_EQ(TypeKey(1, 5, QString(), QLatin1Char('1')), 0) << "the 110 group refuses a key for a port of device 45";
    EXPECT_EQ(TypeKey(1, 4, QString(), QLatin1Char('1')), '1');
    EXPECT_EQ(asked, 1) << "a cell the group's filter does not name";

    const SheetCellEvents before = CellEventRules().Register(110, {});
    EXPECT_EQ(TypeKey(1, 5, QString(), QLatin1Char('1')), '1');
    EXPECT_EQ(asked, 2);
    CellEventRules().Register(110, before);
}

TEST_F(CellEventsTest, CardSheetRecordsTheSlotOfTheCardRow)
{
    grid::FlexGrid &g = Sheet(999, 13, 4, 1, 1);
    g.SimulateClick(3, 1);
    EXPECT_EQ(sheet->CardSlotIndex, 2);
    g.SimulateKey(40); // Down
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(sheet->CardSlotIndex, 3);
}

TEST_F(CellEventsTest, NoPageBreakBeforeAMergedRow)
{
    grid::FlexGrid &g = Sheet(105, 5, 3);
    g.SetMergeRow(2, true);
    bool ok = true;
    grdForm_BeforePageBreak(*sheet, 2, ok);
    EXPECT_FALSE(ok);
    ok = true;
    grdForm_BeforePageBreak(*sheet, 3, ok);
    EXPECT_TRUE(ok);
}

} // namespace
