// The port grid of the MMC 807 / 8071 sheets.
#include "DispatchFixture.h"

#include "sheet/dispatch/PortGrid.h"
#include "support/EditorKeys.h"

#include "shell/common/LangText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// These tests edit the count cells of a port grid while the sheet's MMC text is 807. The fixture
// wires the grid's events to the sheet before a test starts, since both tests reach the handlers
// by clicking and typing. A case clicks a cell, checks that editing was switched on, and opens the
// cell editor. It then either commits typed text and checks the cell, the message and the modified
// flag, or sends one key over a selection and reads the editor's text.
class PortGridTest : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        WirePortGridEvents(*sheet);
    }

    grid::FlexGrid &Ports() { return *sheet->grdToll; }
};

TEST_F(PortGridTest, CountSheetTakesOneOrTwoDigitsWithinItsRange)
{
    sheet->txtMmc->setText(QStringLiteral("807"));
    Ports().SetCols(2);
    Ports().SetRows(9);
    Ports().SetFixedRows(1);
    Ports().SetFixedCols(1);
    for (int r = 1; r <= 8; ++r)
        Ports().SetTextMatrix(r, 1, QStringLiteral("1"));
    // Row 0 is the fixed header row, so a click there must leave the grid not editable.
    Ports().SetRow(0);
    Ports().SetCol(1);
    grdToll_Click(*sheet);
    EXPECT_EQ(Ports().Editable(), 0);

    struct Case {
        int row;
        QString typed, kept;
        bool refused;
    };
    // The cases share one grid and their order matters: the first leaves 16 in row 2, and the two
    // refused entries after it expect that 16 back, not the initial 1.
    const Case cases[] = {
        {2, QStringLiteral("16"), QStringLiteral("16"), false},
        {2, QStringLiteral("17"), QStringLiteral("16"), true},
        {2, QStringLiteral("123"), QStringLiteral("16"), true}, // a third digit can be typed in row 2
        {3, QStringLiteral("9"), QStringLiteral("1"), true},
        {3, QStringLiteral("789"), QStringLiteral("1"), true}, // only "78" is typed
        {4, QStringLiteral("a5"), QStringLiteral("5"), false},
        {5, QString(), QStringLiteral("1"), false}, // emptied: the old text, no message
    };
    for (const Case &c : cases) {
        // Questions and the modified flag are reset for each case; otherwise an earlier refusal
        // would be counted again.
        scripted().Clear();
        SheetModified = vbFalse;
        Ports().SimulateClick(c.row, 1);
        ASSERT_EQ(Ports().Editable(), 2);
        Ports().EditCell();
        Ports().SetEditText(QString());
        Ports().TypeEditText(c.typed);
        Ports().CommitEdit();
        EXPECT_EQ(Ports().TextMatrix(c.row, 1), c.kept) << c.row << " " << c.typed.toStdString();
        EXPECT_EQ(scripted().Questions().size(), c.refused ? 1 : 0) << c.typed.toStdString();
        if (c.refused) {
            const QString max = c.row == 2 ? QStringLiteral("16") : QStringLiteral("8");
            EXPECT_EQ(scripted().Questions().first().text, GetLangText(2025) + QStringLiteral(" 1 ") + GetLangText(2026) +
                                                               QStringLiteral(" ") + max + GetLangText(2027));
        }
        if (c.typed != QStringLiteral("1")) {
            // A refused or emptied entry sets the flag too, although the cell gets its old text
            // back.
            EXPECT_EQ(SheetModified, vbTrue) << c.typed.toStdString();
        }
    }
}

// A digit typed over a selected digit of a full count takes its place; at the cursor it is refused.
TEST_F(PortGridTest, ADigitOverASelectionOfAFullCountIsTaken)
{
    sheet->txtMmc->setText(QStringLiteral("807"));
    Ports().SetCols(2);
    Ports().SetRows(4);
    Ports().SetFixedRows(1);
    Ports().SetFixedCols(1);
    sheet->resize(400, 300);
    sheet->show();
    Ports().SetVisible(true); // as the 807 sheet shows it
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
    // Row 3 holds two digits and row 2 three. In "12" a 5 over the selected 2 gives "15", while at
    // the end with nothing selected it is dropped. "523" is above row 2's limit of 16 but still
    // expected, because this is the text before any commit.
    const struct {
        int row;
        QString text;
        int start, length;
        QString kept;
    } cases[] = {
        {3, QStringLiteral("12"), 1, 1, QStringLiteral("15")},
        {3, QStringLiteral("12"), 2, 0, QStringLiteral("12")},
        {2, QStringLiteral("123"), 0, 1, QStringLiteral("523")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Ports().SetTextMatrix(c.row, 1, c.text);
        Ports().SimulateClick(c.row, 1);
        ASSERT_EQ(Ports().Editable(), 2);
        Ports().EditCell();
        EXPECT_EQ(KeyOverEditorSelection(Ports(), c.start, c.length, QStringLiteral("5")), c.kept);
        // Row 3 is used twice, so its editor is closed before the next case sets the cell's text.
        CloseCellEditor(Ports());
    }
}

} // namespace
