// The fixed row rules of the MMC 841 and 8351 sheets.
#include "SheetFixture.h"

#include "sheet/events/RowRules.h"

#include <gtest/gtest.h>

namespace {

// Exercises the fixed row rules through the sheet's own grid events: editing, clicking, typing a
// key and opening the editor. The rules depend on ActiveVersion, and for MMC 8351 also on the
// chosen group, so a test sets these before it acts on a cell. Edit sends a text through the
// after-edit handling and returns the cell, the modified flag and the messages that this one edit
// caused. The last test covers the versions where the general EditRules hooks decide instead.
class RowRulesTest : public SheetFixture {
protected:
    struct Outcome {
        QString cell;
        bool modified;
        QStringList messages;
    };
    Outcome Edit(int row, const QString &typed, const QString &old = QStringLiteral("old"))
    {
        // The scripted message log grows through the whole test; remembering its size lets mid()
        // below return only the messages of this edit.
        const int asked = int(scripted().MsgBoxTexts().size());
        // Cleared before each edit, so the flag in the outcome belongs to this edit and not to an
        // earlier one.
        SheetModified = vbFalse;
        EditCellText(row, 1, old, typed);
        return {sheet->grdForm->TextMatrix(row, 1), SheetModified == vbTrue, scripted().MsgBoxTexts().mid(asked)};
    }
};

TEST_F(RowRulesTest, Mmc841AfterEditRules)
{
    // Version 206 has the fixed rules for 841, while 205 still goes to the general ones.
    ActiveVersion = 206;
    Sheet(841, 113, 2);
    struct Case {
        int row;
        const char *typed;
        const char *cell; // the cell afterwards
        bool modified;
        const char *message; // part of the one message shown, or nullptr for none
    };
    // A cell that reads old afterwards was refused. Row 3 takes the last two digits as the part
    // after the dot, so 304 becomes V3.04. Row 21 cuts twelve digits into groups of three and
    // drops leading zeros: 192168001010 becomes 192.168.1.10. A refusal does not always leave the
    // sheet unmodified: 35 in row 43 is inside the range but no multiple of 10, so the old text
    // returns with a message and the flag is still set.
    const Case cases[] = {
        {3, "304", "V3.04", true, nullptr},
        {3, "1203", "V12.03", true, nullptr},
        {3, "12", "old", true, nullptr},     // too short: old text, still counts
        {3, "12345", "old", false, " 9999"}, // range 0..9999
        {6, "007", "7", true, nullptr},
        {6, "300", "old", false, " 254"},
        {21, "192168001010", "192.168.1.10", true, nullptr},
        {21, "010000000001", "10.0.0.1", true, nullptr},
        {21, "30016800101", "old", false, " (12) "},
        {21, "300168001010", "old", false, " 255 "},
        {21, "192.16800101", "old", false, "with dots"},
        {21, "192.168.1.10", "192.168.1.10", true, nullptr},
        {43, "0", "0", true, nullptr},
        {43, "1800", "1800", true, nullptr},
        {43, "25", "old", false, " 1800"},
        {43, "1810", "old", false, " 1800"},
        {43, "35", "old", true, "multiple of 10"},
        {51, "1010", "old", false, " (8) "},
        {28, "", "", true, nullptr},     // at most 8: an empty cell is accepted
        {27, " ", "old", true, nullptr}, // not empty: the old text comes back silently
        {87, "0", "0", true, nullptr},
        {87, "4", "old", false, " 99"},
        {88, "", "", true, nullptr},
        {88, "100", "old", false, " 99"},
        {60, "63", "63", true, nullptr},
        {60, "64", "old", false, " 63"},
        {15, "abc", "abc", true, nullptr}, // a row without a rule checks nothing
    };
    for (const Case &c : cases) {
        const Outcome o = Edit(c.row, QString::fromLatin1(c.typed));
        SCOPED_TRACE(QStringLiteral("row %1 typed '%2'").arg(c.row).arg(QString::fromLatin1(c.typed)).toStdString());
        EXPECT_EQ(o.cell, QString::fromLatin1(c.cell));
        EXPECT_EQ(o.modified, c.modified);
        if (c.message) {
            ASSERT_EQ(o.messages.size(), 1);
            EXPECT_TRUE(o.messages[0].contains(QString::fromLatin1(c.message))) << o.messages[0].toStdString();
        } else {
            // A null message means that silence is required, also where the old text came back.
            EXPECT_TRUE(o.messages.isEmpty()) << o.messages.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(RowRulesTest, Mmc841CutQuestion)
{
    ActiveVersion = 206;
    Sheet(841, 113, 2);
    // The answer has to be waiting before the edit, because the question is asked while the edit
    // is handled.
    scripted().AnswerMsgBox(ui::vbYes);
    Outcome o = Edit(51, QStringLiteral("101010101"));
    // Nine digits were typed where eight are allowed; Yes keeps the first eight and counts as a
    // change.
    EXPECT_EQ(o.cell, QStringLiteral("10101010"));
    EXPECT_TRUE(o.modified);
    ASSERT_EQ(scripted().Questions().size(), 1);
    EXPECT_EQ(scripted().Questions()[0].style, ui::vbYesNo | ui::vbQuestion);
    EXPECT_TRUE(scripted().Questions()[0].text.contains(QStringLiteral(" (8) ")));

    scripted().AnswerMsgBox(ui::vbNo);
    o = Edit(34, QStringLiteral("ABCDEFGHI"));
    // No gives up the typed text altogether instead of cutting it, and the sheet stays unmodified.
    EXPECT_EQ(o.cell, QStringLiteral("old"));
    EXPECT_FALSE(o.modified);
}

TEST_F(RowRulesTest, Mmc841ClickAndKeys)
{
    ActiveVersion = 206;
    grid::FlexGrid &g = Sheet(841, 113, 2);
    g.SimulateClick(15, 1);
    EXPECT_EQ(g.Editable(), 0);
    g.SimulateClick(51, 1);
    EXPECT_EQ(g.Editable(), 2);
    struct Case {
        int row;
        const char *editor;
        char key;
        bool passes;
    };
    const Case cases[] = {
        {15, "", '1', false},
        {3, "1234567", '8', true},
        {3, "12345678", '9', false},
        {3, "", 'a', false},
        {21, "123456789012", '3', true},
        {21, "192.168.100.10", '0', true},
        {21, "192.168.100.100", '.', false},
        {21, "192", '.', true},
        {21, "192", 'a', false},
        {51, "0101", '1', true},
        {51, "0101", '2', false},
        {28, "12345678", 'x', true},
        {28, "123456789", 'x', false},
        {27, "anything", '#', true},
    };
    for (const Case &c : cases) {
        const int k = TypeKey(c.row, 1, QString::fromLatin1(c.editor), QLatin1Char(c.key));
        // TypeKey returns 0 for a key that the filter dropped.
        EXPECT_EQ(k != 0, c.passes) << "row " << c.row << " editor " << c.editor << " key " << c.key;
    }
}

TEST_F(RowRulesTest, Mmc8351DependsOnGroupAndVersion)
{
    grid::FlexGrid &g = Sheet(8351, 22, 2);
    // The rules go by the index in this list, not by the number in the text: index 2 is DOB 1.
    sheet->cboGroup->addItems({QStringLiteral("DOB 3"), QStringLiteral("DOB 2"), QStringLiteral("DOB 1")});

    sheet->cboGroup->setCurrentIndex(2);
    ActiveVersion = 212;
    g.SimulateClick(1, 1);
    EXPECT_EQ(g.Editable(), 2);
    Outcome o = Edit(1, QStringLiteral("1"));
    EXPECT_EQ(o.cell, QStringLiteral("old"));
    ASSERT_EQ(o.messages.size(), 1);
    // The value 1 is refused, with a message that names the limit 2.
    EXPECT_TRUE(o.messages[0].contains(QStringLiteral(" 2 "))) << o.messages[0].toStdString();

    ActiveVersion = 213;
    // Clicked again because editability is decided on the click; the new version alone would leave
    // the earlier answer in the grid.
    g.SimulateClick(1, 1);
    EXPECT_EQ(g.Editable(), 0);

    // Group 0, row 8 from version 213: no typing, an editable list of the non-empty texts 132..172.
    sheet->cboGroup->setCurrentIndex(0);
    EXPECT_EQ(TypeKey(8, 1, QString(), QLatin1Char('1')), 0);
    // The lists below are the test's own: the reference data's texts of these codes go first.
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM item_english WHERE mmc_no = 8351 AND text_id >= 100"));
    Item(8351, 132, QStringLiteral("Ring A"));
    Item(8351, 140, QStringLiteral("Ring B"));
    Item(8351, 172, QStringLiteral("Ring C"));
    bool cancel = false;
    grdForm_BeforeEdit(*sheet, 8, 1, cancel);
    // Codes between 132 and 172 without a text are left out, and both ends of the range belong to
    // it.
    EXPECT_EQ(g.ComboList(), QStringLiteral("|Ring A|Ring B|Ring C"));
    EXPECT_FALSE(cancel);

    // Group 1, row 2 from version 213: every text of 117..124, empty ones included.
    sheet->cboGroup->setCurrentIndex(1);
    Item(8351, 117, QStringLiteral("2"));
    grdForm_BeforeEdit(*sheet, 2, 1, cancel);
    // The leading bar makes the list editable. Eight entries follow: the text 2 of code 117 and
    // seven empty ones for 118 to 124.
    EXPECT_EQ(g.ComboList(), QStringLiteral("|2|||||||"));
}

TEST_F(RowRulesTest, LowerVersionsUseTheGeneralRules)
{
    // The two sheets switch at different versions: at 205 the fixed rules already hold for 8351
    // but not yet for 841.
    ActiveVersion = 202;
    EXPECT_FALSE(UsesRowRules(8351));
    ActiveVersion = 205;
    EXPECT_FALSE(UsesRowRules(841));
    EXPECT_TRUE(UsesRowRules(8351));
    grid::FlexGrid &g = Sheet(841, 20, 2);
    int calls = 0;
    EditRules().AfterEditCell = [&](frmChild &, qint16 mmc, qint32, qint32) {
        ++calls;
        EXPECT_EQ(mmc, 841);
    };
    // The hook answers 0, so a cell that is not editable after the click shows that the hook
    // decided.
    EditRules().DecideCellEditable = [&](frmChild &s, qint16, qint32, qint32) { s.grdForm->SetEditable(0); };
    g.SimulateClick(3, 1);
    EXPECT_EQ(g.Editable(), 0);
    Edit(6, QStringLiteral("300"));
    EXPECT_EQ(calls, 1);
    // From version 206 on, row 6 would refuse 300; here the hook leaves the text alone, so it
    // stays.
    EXPECT_EQ(g.TextMatrix(6, 1), QStringLiteral("300"));
}

} // namespace
