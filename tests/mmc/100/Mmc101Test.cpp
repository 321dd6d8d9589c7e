// MMC 101: the passcode column is masked, a typed passcode is saved, an emptied one becomes the
// default of the settings, and a passcode of the wrong length never reaches the table.
#include "StationSheetFixture.h"

#include "platform/registry/Registry.h"
#include "shell/common/SettingsKeys.h"

#include <QLineEdit>

namespace {

class Mmc101Test : public StationSheetTest {
protected:
    QString Passcode(int port)
    {
        const QVariantList record = Record(101, port);
        return record.isEmpty() ? QStringLiteral("<none>") : record[0].toString();
    }
};

TEST_F(Mmc101Test, LoadShowsOnlyWhetherAPasscodeIsStoredAndMasksTheColumn)
{
    Insert("101", {4, "1357"});
    Insert("101", {5, "    "});
    ASSERT_NE(Open(101), nullptr);
    grid::FlexGrid &g = Grid();
    EXPECT_EQ(g.TextMatrix(0, 2), "Passcode");
    EXPECT_TRUE(g.ColMasked(2));
    EXPECT_EQ(Cell(4, 2), "****");
    EXPECT_EQ(Cell(5, 2), ""); // blanks count as none
    EXPECT_EQ(Cell(6, 2), "");
    EXPECT_EQ(g.DisplayText(RowOf(4), 2), QString(4, QChar(0x2022)));
    EXPECT_EQ(g.DisplayText(0, 2), "Passcode"); // captions are not masked
}

TEST_F(Mmc101Test, TypedPasscodeIsSavedEmptiedOneGetsTheDefaultUnchangedOneStays)
{
    Insert("101", {4, "1357"});
    Insert("101", {5, "2468"});
    ASSERT_NE(Open(101), nullptr);
    Type(4, 2, "\b9876"); // Backspace first: the mark is four characters already
    EXPECT_EQ(Cell(4, 2), "9876");
    EXPECT_EQ(SheetModified, vbTrue);
    Type(6, 2, "a1b2c3d4"); // only digits reach the cell, at most four
    EXPECT_EQ(Cell(6, 2), "1234");
    ASSERT_TRUE(Save(101).Done);
    EXPECT_EQ(Passcode(4), "9876");
    EXPECT_EQ(Passcode(5), "2468"); // still the mark: not written
    EXPECT_EQ(Passcode(6), "1234");
    Reload(101);
    EXPECT_EQ(Cell(4, 2), "****");
    EXPECT_EQ(Cell(6, 2), "****");

    // Emptying a cell resets the passcode to the default of the settings.
    Enter(5, 2, "");
    EXPECT_EQ(Cell(5, 2), "");
    SetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, "STN_PASSCODE", "4321");
    ASSERT_TRUE(Save(101).Done);
    EXPECT_EQ(Passcode(5), "4321");
    EXPECT_EQ(Passcode(4), "9876");
}

TEST_F(Mmc101Test, AnEmptiedPasscodeGetsTheBuiltInDefaultWhenNoSettingIsStored)
{
    Insert("101", {4, "1357"});
    Insert("101", {5, "2468"});
    ASSERT_NE(Open(101), nullptr);
    Enter(4, 2, "");
    Enter(5, 2, "");
    ASSERT_TRUE(Save(101).Done);
    for (int port : {4, 5})
        EXPECT_EQ(Passcode(port), "6039") << port;
    EXPECT_EQ(Ports(101), (QList<int>{4, 5})); // port 6 was left as loaded: no record
}

TEST_F(Mmc101Test, ABadDefaultSettingOrABadPasscodeIsReportedAndNothingIsSaved)
{
    Insert("101", {4, "1357"});
    Insert("101", {5, "2468"});
    ASSERT_NE(Open(101), nullptr);
    Enter(4, 2, "");
    Enter(5, 2, "");
    SetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, "STN_PASSCODE", "12");
    SaveOutcome outcome = Save(101);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Problems.size(), 1); // told once, not once per port
    EXPECT_EQ(Passcode(4), "1357");
    EXPECT_EQ(Passcode(5), "2468");

    SetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, "STN_PASSCODE", "");
    Grid().SetTextMatrix(RowOf(4), 2, "12a4"); // as a paste could leave it
    outcome = Save(101);
    EXPECT_FALSE(outcome.Done);
    ASSERT_EQ(outcome.Problems.size(), 1);
    EXPECT_TRUE(outcome.Problems[0].contains("201")) << outcome.Problems[0].toStdString();
    EXPECT_EQ(Passcode(4), "1357");
    EXPECT_EQ(Passcode(5), "2468");
    EXPECT_EQ(Ports(101), (QList<int>{4, 5}));
}

TEST_F(Mmc101Test, TooShortIsRefusedWithAMessageTooLongIsCutOnlyWhenTheUserAgrees)
{
    Insert("101", {4, "1357"});
    ASSERT_NE(Open(101), nullptr);
    struct Case {
        QString typed;
        int answer;
        QString cell;
        qint16 accepted;
    };
    const Case cases[] = {
        {"12", 0, "****", vbFalse},
        {" 12 ", 0, "****", vbFalse},
        {"123456", ui::vbYes, "1234", vbTrue},
        {"123456", ui::vbNo, "****", vbFalse},
        {"5555", 0, "5555", vbTrue},
    };
    for (const Case &c : cases) {
        Grid().SetTextMatrix(RowOf(4), 2, "****");
        scripted().Clear();
        if (c.answer)
            scripted().AnswerMsgBox(c.answer);
        Enter(4, 2, c.typed);
        EXPECT_EQ(Cell(4, 2), c.cell) << c.typed.toStdString();
        EXPECT_EQ(CellEditAccepted, c.accepted) << c.typed.toStdString();
    }
    scripted().Clear();
    Enter(4, 2, "12");
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_EQ(scripted().MsgBoxTexts()[0], GetLangText(2033) + " (4) " + GetLangText(2034));
}

TEST_F(Mmc101Test, TheEditorOfAMaskedColumnEchoesBullets)
{
    ASSERT_NE(Open(101), nullptr);
    grid::FlexGrid &g = Grid();
    g.View();
    g.show();
    g.Select(RowOf(4), 2);
    g.EditCell();
    ASSERT_TRUE(g.IsEditing());
    QLineEdit *editor = g.View()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
    g.CancelEdit();
}

} // namespace
