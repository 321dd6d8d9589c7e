// Cut, copy, paste and repeat on a sheet, through the grid's edit road and the editing-rule slots.
#include "SheetTestSupport.h"

#include "platform/runtime/Convert.h"
#include "sheet/window/SheetClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class SheetClipboardTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        AddSimpleDraw(300, 4, 2, QStringLiteral("00"));
        RegisterGroupOf(300, 8);
        // Rules of the fixture: column 3 is never editable; "x" is refused as a key, and so is a key
        // once the editor holds 4 bytes; the value "bad" is refused after the edit.
        EditRules().DecideCellEditable = [](frmChild &sheet, qint16, qint32 row, qint32 col) {
            const bool fixed = row < sheet.grdForm->FixedRows() || col < sheet.grdForm->FixedCols();
            sheet.grdForm->SetEditable(fixed || col == 3 ? 0 : 2);
        };
        EditRules().FilterKeyPress = [](frmChild &sheet, qint16, qint32, qint32, qint16 &key) {
            if (key == 'x' || sheet.grdForm->EditText().size() >= 4)
                key = 0;
        };
        EditRules().AfterEditCell = [this](frmChild &sheet, qint16, qint32 row, qint32 col) {
            ++afterEdits;
            if (runtime::Trim(sheet.grdForm->TextMatrix(row, col)) == "bad") {
                sheet.grdForm->SetTextMatrix(row, col, OldCellText);
                CellEditAccepted = vbFalse;
            }
        };
        s = Open(300);
        ASSERT_NE(s, nullptr);
        g = s->grdForm;
        ASSERT_EQ(g->Rows(), 8);
        for (int r = 1; r < 8; ++r)
            for (int c = 1; c < 4; ++c)
                g->SetTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        s->SetActiveGrid(g);
        SheetModified = vbFalse;
    }

    QString Cell(int r, int c) const { return g->TextMatrix(r, c); }
    void Run(quint8 function) { s->ExcutetbrChildFunction(function); }

    frmChild *s = nullptr;
    grid::FlexGrid *g = nullptr;
    int afterEdits = 0;
};

TEST_F(SheetClipboardTest, BlockPasteNeedsASelectionOfTheCopiedSize)
{
    g->Select(1, 1, 3, 2);
    Run(FnCopy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "r1c1\tr1c2\rr2c1\tr2c2\rr3c1\tr3c2");
    EXPECT_EQ(s->CopiedRowSpan, 2);
    EXPECT_EQ(s->CopiedColSpan, 1);
    EXPECT_EQ(SheetModified, vbFalse);

    // Selected upward: the same block.
    g->Select(7, 2, 5, 1);
    Run(FnPaste);
    EXPECT_EQ(Cell(5, 1), "r1c1");
    EXPECT_EQ(Cell(6, 2), "r2c2");
    EXPECT_EQ(Cell(7, 2), "r3c2");
    EXPECT_EQ(SheetModified, vbTrue);
    EXPECT_EQ(afterEdits, 6); // every cell through the after-edit rules

    g->Select(4, 1, 5, 2);
    Run(FnPaste);
    EXPECT_EQ(Cell(4, 1), "r4c1");
}

TEST_F(SheetClipboardTest, SingleValueGoesIntoEveryEditableCell)
{
    g->Select(2, 2);
    Run(FnCopy);
    g->Select(3, 2, 7, 3);
    Run(FnPaste);
    for (int r = 3; r <= 7; ++r) {
        EXPECT_EQ(Cell(r, 2), "r2c2") << r;
        EXPECT_EQ(Cell(r, 3), QStringLiteral("r%1c3").arg(r)) << r; // not editable: skipped
    }
}

TEST_F(SheetClipboardTest, PasteGoesThroughTheKeyFilterAndTheAfterEditRules)
{
    // Text from another program, no Copy in this window.
    struct Case {
        QString clip;
        QStringList column1; // rows 1 to 3 afterwards
        bool told;           // the paste itself tells the user, naming the value and the cell
    };
    const QList<Case> cases = {
        {"ab\r\n", {"ab", "ab", "ab"}, false},      // a trailing line break is not part of the value
        {"abxd", {"r1c1", "r2c1", "r3c1"}, true},   // a refused key ends the paste, the cell keeps its text
        {"abcdef", {"r1c1", "r2c1", "r3c1"}, true}, // longer than the filter lets through
        {"bad", {"r1c1", "r2c1", "r3c1"}, false},   // refused after the edit (its rule tells): paste ends
    };
    for (const Case &c : cases) {
        for (int r = 1; r <= 3; ++r)
            g->SetTextMatrix(r, 1, QStringLiteral("r%1c1").arg(r));
        QGuiApplication::clipboard()->setText(c.clip);
        afterEdits = 0;
        scripted().Clear();
        g->Select(1, 1, 3, 1);
        Run(FnPaste);
        EXPECT_EQ((QStringList{Cell(1, 1), Cell(2, 1), Cell(3, 1)}), c.column1) << c.clip.toStdString();
        const QStringList told = scripted().MsgBoxTexts();
        ASSERT_EQ(told.size(), c.told ? 1 : 0) << c.clip.toStdString();
        if (c.told) {
            EXPECT_EQ(told[0], QStringLiteral("Row 1, column Station: the cell does not take \"%1\" (a character it "
                                              "refuses, or more characters than it holds).")
                                   .arg(c.clip));
        }
        EXPECT_FALSE(g->IsEditing());
        if (c.clip == "bad") {
            EXPECT_EQ(afterEdits, 1);
        }
    }
}

TEST_F(SheetClipboardTest, APasteMarksTheSheetModifiedOnlyWhenACellTookAValue)
{
    struct Case {
        const char *clip;
        int row1, col1, row2, col2;
        int copiedRows; // the span of a block copied in this window; 0: text from elsewhere
        bool modified;
    };
    const Case cases[] = {
        {"ab", 1, 1, 3, 1, 0, true},      {"abxd", 1, 1, 1, 1, 0, false}, // its key refused
        {"bad", 1, 1, 1, 1, 0, false},                                    // refused after the edit
        {"ab", 1, 3, 3, 3, 0, false},                                     // no cell of the selection is editable
        {"r1c1", 1, 1, 1, 1, 0, false},                                   // the value the cell holds
        {"ab\rcd", 1, 1, 3, 1, 1, false},                                 // a block of another size than the selection
    };
    for (const Case &c : cases) {
        for (int r = 1; r <= 3; ++r)
            g->SetTextMatrix(r, 1, QStringLiteral("r%1c1").arg(r));
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clip));
        s->CopiedRowSpan = c.copiedRows;
        s->CopiedColSpan = 0;
        SheetModified = vbFalse;
        g->Select(c.row1, c.col1, c.row2, c.col2);
        Run(FnPaste);
        EXPECT_EQ(SheetModified, c.modified ? vbTrue : vbFalse) << c.clip << " at column " << c.col1;
    }
}

TEST_F(SheetClipboardTest, PickOnlyListTakesOnlyItsEntries)
{
    auto before = g->BeforeEdit;
    g->BeforeEdit = [this](int, int, bool &) { g->SetComboList(QStringLiteral("ON|OFF")); };
    QGuiApplication::clipboard()->setText(QStringLiteral("OFF"));
    g->Select(1, 1, 2, 1);
    Run(FnPaste);
    EXPECT_EQ(Cell(1, 1), "OFF");
    EXPECT_EQ(Cell(2, 1), "OFF");

    QGuiApplication::clipboard()->setText(QStringLiteral("O"));
    g->Select(3, 1);
    Run(FnPaste);
    EXPECT_EQ(Cell(3, 1), "r3c1");
    g->BeforeEdit = before;
}

TEST_F(SheetClipboardTest, CutClearsAndNothingRunsOutsideTheDataAreaOrWithoutAFocusedGrid)
{
    g->Select(1, 1, 2, 2);
    Run(FnCut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "r1c1\tr1c2\rr2c1\tr2c2");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(Cell(3, 1), "r3c1");
    EXPECT_EQ(SheetModified, vbTrue);

    SheetModified = vbFalse;
    QGuiApplication::clipboard()->setText(QStringLiteral("zz"));
    s->CopiedRowSpan = s->CopiedColSpan = 0;
    const QString header = g->TextMatrix(0, 1);
    g->Select(0, 1);
    Run(FnPaste);
    EXPECT_EQ(g->TextMatrix(0, 1), header);
    EXPECT_EQ(SheetModified, vbFalse);

    s->SetActiveGrid(nullptr);
    g->Select(4, 1);
    Run(FnPaste);
    EXPECT_EQ(Cell(4, 1), "r4c1");
}

TEST_F(SheetClipboardTest, RepeatFillsCountingNumbers)
{
    struct Case {
        QString answer;
        QStringList rows1to3;
    };
    const QList<Case> cases = {
        {"100", {"100", "101", "102"}},    {"A-7", {"A-7", "A-8", "A-9"}}, {"007", {"007", "8", "9"}},
        {"A-B", {"r1c1", "r2c1", "r3c1"}}, {"", {"r1c1", "r2c1", "r3c1"}},
    };
    for (const Case &c : cases) {
        for (int r = 1; r <= 3; ++r)
            g->SetTextMatrix(r, 1, QStringLiteral("r%1c1").arg(r));
        SheetModified = vbFalse;
        scripted().AnswerInputBox(c.answer);
        g->Select(1, 1, 3, 1);
        Run(FnRepeat);
        EXPECT_EQ((QStringList{Cell(1, 1), Cell(2, 1), Cell(3, 1)}), c.rows1to3) << c.answer.toStdString();
        EXPECT_EQ(SheetModified, c.rows1to3.first() == "r1c1" ? vbFalse : vbTrue) << c.answer.toStdString();
    }
    EXPECT_EQ(scripted().Questions().last().text, GetLangText(9324));

    // One row: message 9323.
    scripted().Clear();
    g->Select(2, 1);
    Run(FnRepeat);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(9323)});
}

TEST_F(SheetClipboardTest, RepeatStopsAtARefusedValueAndRestoresThatCell)
{
    // The rules refuse the value "ba-2": row 2 gets its own old text back and the fill stops there.
    EditRules().AfterEditCell = [](frmChild &sheet, qint16, qint32 row, qint32 col) {
        if (sheet.grdForm->TextMatrix(row, col) == "ba-2") {
            sheet.grdForm->SetTextMatrix(row, col, OldCellText);
            CellEditAccepted = vbFalse;
        }
    };
    scripted().AnswerInputBox(QStringLiteral("ba-1"));
    g->Select(1, 1, 4, 1);
    Run(FnRepeat);
    EXPECT_EQ(Cell(1, 1), "ba-1");
    EXPECT_EQ(Cell(2, 1), "r2c1");
    EXPECT_EQ(Cell(3, 1), "r3c1");
}

// Repeat types each value as the user would: the key filter (allowed characters, byte limit) and the
// cell's editability apply, so a cell never shows or stores what could not have been typed into it.
TEST_F(SheetClipboardTest, RepeatValuesPassTheKeyFilter)
{
    const struct {
        QString answer;
        int col;
        QStringList rows1to3;
        bool modified;
        QString told; // the value the fill names when it stops at a cell that refuses it
    } cases[] = {
        {"ab-8", 1, {"ab-8", "ab-9", "r3c1"}, true, "ab-10"}, // a byte too long: the fill stops there
        {"Long-1", 1, {"r1c1", "r2c1", "r3c1"}, false, "Long-1"},
        {"x-1", 2, {"r1c2", "r2c2", "r3c2"}, false, "x-1"}, // a refused character
        {"7", 3, {"r1c3", "r2c3", "r3c3"}, false, ""},      // column 3 is never editable
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        for (int r = 1; r <= 3; ++r)
            g->SetTextMatrix(r, c.col, QStringLiteral("r%1c%2").arg(r).arg(c.col));
        s->Modified = vbFalse;
        scripted().AnswerInputBox(c.answer);
        g->Select(1, c.col, 3, c.col);
        Run(FnRepeat);
        EXPECT_EQ((QStringList{Cell(1, c.col), Cell(2, c.col), Cell(3, c.col)}), c.rows1to3);
        EXPECT_EQ(s->Modified == vbTrue, c.modified);
        const QStringList told = scripted().MsgBoxTexts();
        if (c.told.isEmpty()) {
            EXPECT_TRUE(told.isEmpty());
        } else {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].contains(QStringLiteral("\"%1\"").arg(c.told))) << told[0].toStdString();
        }
        scripted().Clear();
    }
}

TEST(SheetClipboardText, SplitsRowsAndCells)
{
    EXPECT_EQ(SplitClipText("a\tb\rc\td"), (QList<QStringList>{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(SplitClipText("a\tb\r\nc\td\r\n"), (QList<QStringList>{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(SplitClipText("one"), (QList<QStringList>{{"one"}}));
}

} // namespace
