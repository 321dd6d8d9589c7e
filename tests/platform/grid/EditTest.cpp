// The edit sequence, the events raised by code and by the user, combo lists, masks, check boxes.
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

using grid::FlexGrid;

namespace {

// A 6 x 4 grid with one fixed row and column, editable, whose events are logged.
class EditFixture : public ::testing::Test {
protected:
    // The handlers go in after the sizing and the first cell text, so anything those calls raise
    // is not logged and each test starts with an empty log.
    void SetUp() override
    {
        g.SetRows(6);
        g.SetCols(4);
        g.SetEditable(2);
        g.SetTextMatrix(2, 2, "old");
        g.BeforeEdit = [this](int r, int c, bool &) { Log(QStringLiteral("BeforeEdit %1,%2").arg(r).arg(c)); };
        // The key comes by reference and is logged before the check, so a refused key still shows
        // in the log; setting it to 0 keeps it out of the editor.
        g.KeyPressEdit = [this](int r, int c, int &key) {
            Log(QStringLiteral("KeyPressEdit %1").arg(key));
            if (key == 'x')
                key = 0; // the handler refuses this key
        };
        g.ValidateEdit = [this](int r, int c, bool &) { Log(QStringLiteral("ValidateEdit %1,%2").arg(r).arg(c)); };
        // The text is read from the cell while the event runs, so the log line also proves that
        // the new value is stored before AfterEdit.
        g.AfterEdit = [this](int r, int c) { Log(QStringLiteral("AfterEdit %1,%2 '%3'").arg(r).arg(c).arg(g.TextMatrix(r, c))); };
        // LeaveCell and EnterCell carry no position. Reading Row and Col here shows that the
        // cursor is still on the old cell during the first and already on the new one during the
        // second.
        g.LeaveCell = [this] { Log(QStringLiteral("LeaveCell %1,%2").arg(g.Row()).arg(g.Col())); };
        g.EnterCell = [this] { Log(QStringLiteral("EnterCell %1,%2").arg(g.Row()).arg(g.Col())); };
        g.Click = [this] { Log(QStringLiteral("Click")); };
        g.DblClick = [this] { Log(QStringLiteral("DblClick")); };
        g.KeyDown = [this](int &key, int shift) { Log(QStringLiteral("KeyDown %1 %2").arg(key).arg(shift)); };
        g.KeyUp = [this](int &key, int shift) { Log(QStringLiteral("KeyUp %1").arg(key)); };
    }
    void Log(const QString &s) { log << s; }
    // Empties the log as it returns it, so each expectation covers only the events since the
    // previous call; tests call it bare to discard setup events.
    QStringList Take()
    {
        QStringList out = log;
        log.clear();
        return out;
    }

    FlexGrid g;
    QStringList log;
};

} // namespace

TEST_F(EditFixture, UserEditRunsTheWholeSequenceAndDropsRefusedKeys)
{
    // Four characters are typed but five KeyPressEdit events follow, because SimulateEdit ends
    // with Enter (13), which commits. The cursor starts at 1,1, hence the first LeaveCell.
    ASSERT_TRUE(g.SimulateEdit(2, 2, QStringLiteral("ax\bb")));
    EXPECT_EQ(Take(),
              QStringList({"LeaveCell 1,1", "EnterCell 2,2", "BeforeEdit 2,2", "KeyPressEdit 97", "KeyPressEdit 120",
                           "KeyPressEdit 8", "KeyPressEdit 98", "KeyPressEdit 13", "ValidateEdit 2,2", "AfterEdit 2,2 'b'"}));
    EXPECT_EQ(g.TextMatrix(2, 2), "b") << "the first key replaced the text, x was dropped, Backspace removed a";
    EXPECT_FALSE(g.IsEditing());

    // Unchanged text still raises AfterEdit; re-entering the same cell raises no EnterCell.
    ASSERT_TRUE(g.SimulateEdit(2, 2, QString()));
    EXPECT_EQ(Take(), QStringList({"BeforeEdit 2,2", "KeyPressEdit 13", "ValidateEdit 2,2", "AfterEdit 2,2 'b'"}));
}

TEST_F(EditFixture, ValidateEditCancelKeepsTheEditorAndTheCell)
{
    g.ValidateEdit = [](int, int, bool &cancel) { cancel = true; };
    g.Select(2, 2);
    g.EditCell();
    g.SetEditText(QStringLiteral("new"));
    EXPECT_FALSE(g.CommitEdit());
    EXPECT_TRUE(g.IsEditing());
    EXPECT_EQ(g.TextMatrix(2, 2), "old");
    // A refused edit also keeps the cursor where it is.
    g.SetRow(3);
    // SetRow first tries to commit the open edit; ValidateEdit refuses, so the move is given up
    // too.
    EXPECT_EQ(g.Row(), 2);
    // The refusing ValidateEdit is still installed, so this also shows that cancelling does not
    // depend on its consent.
    g.CancelEdit();
    EXPECT_EQ(g.TextMatrix(2, 2), "old");
    EXPECT_FALSE(g.IsEditing());
}

TEST_F(EditFixture, MovingTheCursorByCodeEndsTheEditAndRaisesEnterCell)
{
    g.Select(2, 2);
    g.EditCell();
    g.TypeEditText(QStringLiteral("new"));
    Take();
    g.Select(0, 0); // as Save and Close do
    // The edit finishes before the cursor moves, so ValidateEdit and AfterEdit come ahead of
    // LeaveCell. Code may also select a fixed cell such as 0,0.
    EXPECT_EQ(Take(), QStringList({"ValidateEdit 2,2", "AfterEdit 2,2 'new'", "LeaveCell 2,2", "EnterCell 0,0"}));
    g.SetRow(4);
    g.SetCol(3);
    // Each setter is a move of its own, so going from 0,0 to 4,3 passes through 4,0 and raises two
    // pairs of events.
    EXPECT_EQ(Take(), QStringList({"LeaveCell 0,0", "EnterCell 4,0", "LeaveCell 4,0", "EnterCell 4,3"}));
    EXPECT_EQ(g.RowSel(), 4);
    EXPECT_EQ(g.ColSel(), 3);
}

TEST_F(EditFixture, KeyPressEditMayMoveTheCursorWhileTheEditorIsOpen)
{
    // On Enter the handler moves the cursor, which commits "v" from inside the key event. The grid
    // must then cope with an editor that closed before the Enter was fully handled.
    g.KeyPressEdit = [this](int r, int, int &key) {
        if (key == 13)
            g.SetRow(r + 1); // ends the edit of the row it was typed in
    };
    g.SimulateEdit(2, 2, QStringLiteral("v"));
    EXPECT_EQ(g.TextMatrix(2, 2), "v");
    EXPECT_EQ(g.Row(), 3);
    EXPECT_FALSE(g.IsEditing());
}

TEST_F(EditFixture, EditableIsOneGridWideValueAndFixedCellsNeverEdit)
{
    g.SetEditable(0);
    EXPECT_FALSE(g.SimulateEdit(2, 2, QStringLiteral("z")));
    EXPECT_EQ(g.TextMatrix(2, 2), "old");
    g.SetEditable(1);
    EXPECT_TRUE(g.SimulateEdit(3, 3, QStringLiteral("z"))) << "the value holds for every cell";
    EXPECT_FALSE(g.SimulateEdit(0, 2, QStringLiteral("z")));
    EXPECT_FALSE(g.SimulateEdit(2, 0, QStringLiteral("z")));
    EXPECT_EQ(g.TextMatrix(0, 2), "");

    // BeforeEdit cancelling keeps the editor closed.
    g.BeforeEdit = [](int, int, bool &cancel) { cancel = true; };
    // Editable is still 1 and 2,2 is not a fixed cell, so the refusal can only come from
    // BeforeEdit.
    EXPECT_FALSE(g.SimulateEdit(2, 2, QStringLiteral("z")));
}

TEST_F(EditFixture, KeyDownOnlyWithoutEditorAndTheTypedKeyGoesIntoAnOpenedEditor)
{
    // The sheet's handler: a plain key opens the editor, then editing is switched off again.
    g.KeyDown = [this](int &key, int shift) {
        Log(QStringLiteral("KeyDown %1 %2").arg(key).arg(shift));
        // Has to run before editing is switched off, since EditCell opens nothing at 0. An editor
        // already open survives the switch and still commits.
        if (shift == 0 && key != 38 && key != 40)
            g.EditCell();
        g.SetEditable(0);
    };
    g.Select(2, 2);
    Take();
    g.SimulateKey(55, 0, QStringLiteral("7"));
    EXPECT_TRUE(g.IsEditing());
    EXPECT_EQ(g.EditText(), "7");
    g.SimulateKey(56, 0, QStringLiteral("8"));
    g.SimulateKey(13, 0, QStringLiteral("\r"));
    // Only key 55 reaches KeyDown; once the editor is open, 56 and 13 go straight to KeyPressEdit,
    // and none of the three raises KeyUp.
    EXPECT_EQ(Take(), QStringList({"KeyDown 55 0", "BeforeEdit 2,2", "KeyPressEdit 55", "KeyPressEdit 56", "KeyPressEdit 13",
                                   "ValidateEdit 2,2", "AfterEdit 2,2 '78'"}));
    EXPECT_EQ(g.TextMatrix(2, 2), "78");
    // Editable is 0 now: the next key neither opens an editor nor moves.
    g.SimulateKey(57, 0, QStringLiteral("9"));
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(Take(), QStringList({"KeyDown 57 0", "KeyUp 57"}));
}

TEST_F(EditFixture, ArrowKeysMoveWithinTheScrollableCellsAndZeroKeyCodeStopsThem)
{
    g.Select(1, 1);
    Take();
    g.SimulateKey(38, 0); // Up at the first data row stays
    g.SimulateKey(37, 0);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    g.SimulateKey(40, 0);
    // A blocked arrow key still raises KeyDown and KeyUp but no cell events; a real move happens
    // between the two.
    EXPECT_EQ(Take(), QStringList({"KeyDown 38 0", "KeyUp 38", "KeyDown 37 0", "KeyUp 37", "KeyDown 40 0", "LeaveCell 1,1",
                                   "EnterCell 2,1", "KeyUp 40"}));
    g.SimulateKey(39, 1); // Shift+Right extends the selection
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.ColSel(), 2);
    // The handler runs before the grid acts on the key, so zeroing it stops the move and the row
    // stays 2.
    g.KeyDown = [](int &key, int) { key = 0; };
    g.SimulateKey(40, 0);
    EXPECT_EQ(g.Row(), 2);
}

TEST_F(EditFixture, ComboListsPickOnlyOrTyped)
{
    g.Select(2, 2);
    // The doubled bar makes an empty entry, giving Yes 0, No 1, empty 2 and Maybe 3.
    g.SetComboList(QStringLiteral("Yes|No||Maybe"));
    EXPECT_EQ(g.ComboEntries(), QStringList({"Yes", "No", "", "Maybe"}));
    EXPECT_FALSE(g.ComboEditable());
    g.EditCell();
    EXPECT_EQ(g.ComboIndex(), -1) << "old is not an entry";
    EXPECT_THROW(g.SetEditText(QStringLiteral("Perhaps")), runtime::RuntimeError);
    g.SetComboIndex(2);
    EXPECT_EQ(g.EditText(), "");
    // The match ignores case: 'm' finds "Maybe".
    g.TypeEditKey('m'); // a letter picks the next entry beginning with it
    EXPECT_EQ(g.EditText(), "Maybe");
    g.SetComboIndex(2);
    ASSERT_TRUE(g.CommitEdit());
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_EQ(g.ComboIndex(), 2) << "the empty entry is a real entry";

    // A leading bar: the list also takes typed text.
    g.SetComboList(QStringLiteral("|10|20"));
    EXPECT_TRUE(g.ComboEditable());
    EXPECT_EQ(g.ComboEntries(), QStringList({"10", "20"}));
    g.SimulateEdit(2, 2, QStringLiteral("25"));
    EXPECT_EQ(g.TextMatrix(2, 2), "25");
    EXPECT_EQ(g.ComboIndex(), -1);
    g.SimulateEdit(2, 2, QStringLiteral("20"));
    EXPECT_EQ(g.ComboIndex(), 1);

    g.SetComboList(QString());
    EXPECT_TRUE(g.ComboEntries().isEmpty());
}

TEST_F(EditFixture, EditMaskTakesADigitInEachPlace)
{
    g.KeyPressEdit = nullptr;
    // BeforeEdit runs before the editor opens, so a mask set here already applies to that edit.
    g.BeforeEdit = [this](int, int, bool &) { g.SetEditMask(QStringLiteral("###.###.###.###")); };
    g.SetTextMatrix(2, 2, QString());
    g.SimulateEdit(2, 2, QStringLiteral("192168a001.7"));
    EXPECT_EQ(g.TextMatrix(2, 2), "192.168.001.7  ") << "letters are refused, a dot jumps to the next group";
    // Typing starts the cell afresh: 1 and 0 go in, Backspace takes the 0 out, the next 0 refills
    // its place, and unfilled places stay blank.
    g.SimulateEdit(2, 2, QStringLiteral("10\b0"));
    EXPECT_EQ(g.TextMatrix(2, 2), "10 .   .   .   ");
}

TEST_F(EditFixture, CheckBoxesToggleOnClickOnlyAtEditableTwo)
{
    g.SetCellCheckedAt(3, 1, grid::Checked);
    Take();
    g.SimulateClick(3, 1);
    EXPECT_EQ(g.CellCheckedAt(3, 1), grid::Unchecked);
    // A toggle raises BeforeEdit and AfterEdit but no key or ValidateEdit events, and Click comes
    // last. The cell has no text, so AfterEdit logs ''.
    EXPECT_EQ(Take(), QStringList({"LeaveCell 1,1", "EnterCell 3,1", "BeforeEdit 3,1", "AfterEdit 3,1 ''", "Click"}));
    g.SimulateClick(3, 1);
    EXPECT_EQ(g.CellCheckedAt(3, 1), grid::Checked);
    g.SetEditable(1);
    g.SimulateClick(3, 1);
    EXPECT_EQ(g.CellCheckedAt(3, 1), grid::Checked);
    // Code sets a whole block.
    g.Select(1, 1, 5, 1);
    // With fill style 1 the single SetCellChecked call below reaches all five selected rows, not
    // just the cursor cell.
    g.SetFillStyle(1);
    g.SetCellChecked(grid::Unchecked);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(g.CellCheckedAt(r, 1), grid::Unchecked);
}

TEST_F(EditFixture, ClickOnAFixedCellSelectsItsRowOrColumn)
{
    // The checks list Row, Col, RowSel, ColSel. In this 6 x 4 grid, row 3 runs from column 1 to 3,
    // column 2 from row 1 to 5, and the corner cell selects all data cells.
    g.SimulateClick(3, 0);
    EXPECT_EQ(QList<int>({g.Row(), g.Col(), g.RowSel(), g.ColSel()}), QList<int>({3, 1, 3, 3}));
    g.SimulateClick(0, 2);
    EXPECT_EQ(QList<int>({g.Row(), g.Col(), g.RowSel(), g.ColSel()}), QList<int>({1, 2, 5, 2}));
    g.SimulateClick(0, 0);
    EXPECT_EQ(QList<int>({g.Row(), g.Col(), g.RowSel(), g.ColSel()}), QList<int>({1, 1, 5, 3}));
    EXPECT_EQ(Take().filter("Click").size(), 3);
}

TEST_F(EditFixture, DoubleClickFollowsTheClick)
{
    g.DblClick = [this] {
        Log(QStringLiteral("DblClick"));
        if (g.Editable() == 2)
            g.EditCell();
    };
    g.SimulateDblClick(2, 3);
    EXPECT_TRUE(g.IsEditing());
    // BeforeEdit comes after DblClick because the handler itself opens the editor; the double
    // click raises Click just once.
    EXPECT_EQ(Take(), QStringList({"LeaveCell 1,1", "EnterCell 2,3", "Click", "DblClick", "BeforeEdit 2,3"}));
}
