// Display Setup stores the grid colours read at start-up; the About box closes on Escape only.
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/display/frmAbout.h"
#include "shell/display/frmDisplay.h"
#include "shell/startup/StartUp.h"

#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "platform/grid/FlexGrid.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives frmDisplay by calling its click handlers, with scripted answers standing in for the
// colour dialog and the message boxes. Results are checked in three places: the form's swatches,
// the colour globals, and the values stored under OPTION. The fixture sets the globals before a
// form is built, because the form loads its swatches from them. An answer has to be scripted
// before the click that asks for it. The last test drives frmAbout with key events instead.
std::optional<QString> Option(const char *name)
{
    return GetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, QString::fromLatin1(name));
}

// Gives a test known colours and the language texts. langDb is a member, so it still exists when
// TearDown resets the globals.
class DisplaySetupTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        langDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb")));
        LangTexts = langDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        // Five different values in swatch order, each a multiple of 0x111111, so that two swapped
        // colours cannot pass unnoticed. They must come after ResetGlobals.
        FixedBackColor = 0x111111;
        FixedForeColor = 0x222222;
        FieldBackColor = 0x333333;
        FieldForeColor = 0x444444;
        AlterBackColor = 0x555555;
        // -1 is the on state of this flag and 0 the off state, so forms in these tests start with
        // chkAlter ticked.
        AlternateRows = -1;
    }
    void TearDown() override { ResetGlobals(); }
    dao::Database langDb;
};

TEST_F(DisplaySetupTest, LoadsTheCurrentColoursAndSetsItsFlag)
{
    frmDisplay form;
    EXPECT_EQ(DialogOpenFlags[5], -1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Display Setup"));
    // Swatch i must show 0x111111 * (i + 1): index 2, the data background, gives 0x333333, and
    // index 4, the alternate colour, gives 0x555555.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form.SwatchColour(i), quint32(0x111111 * (i + 1))) << i;
    EXPECT_TRUE(form.chkAlter->isChecked());
    EXPECT_TRUE(form.cmdColor[4]->isEnabled());
    EXPECT_EQ(form.grdSheet->TextMatrix(0, 0), QStringLiteral("ABC"));
    EXPECT_EQ(form.grdSheet->TextMatrix(1, 2), QStringLiteral("456"));
}

TEST_F(DisplaySetupTest, OkWithoutSheetStoresColoursAndAlternateOff)
{
    frmDisplay form;
    form.chkAlter->click(); // option off: the alternate colour follows the data background
    scripted().AnswerColour(0x00FF00);
    form.cmdColor_Click(2); // new data background moves the alternate colour with it
    EXPECT_EQ(form.SwatchColour(4), 0x00FF00u);
    form.cmdButton_Click(0);

    EXPECT_EQ(FieldBackColor, 0x00FF00);
    EXPECT_EQ(AlterBackColor, 0x00FF00);
    EXPECT_EQ(AlternateRows, 0);
    // Colours are stored as decimal text, here "65280" for 0x00FF00.
    EXPECT_EQ(Option("FIELDBACK"), QString::number(0x00FF00));
    EXPECT_EQ(Option("ALTERCOLOR"), Option("FIELDBACK"));
    // The global holds 0, but the form stores the option as the word "False".
    EXPECT_EQ(Option("ALTERNATE"), QStringLiteral("False"));
    // OK stores the colours that were not changed as well: 0x111111 goes out as "1118481".
    EXPECT_EQ(Option("FIXEDBACK"), QString::number(0x111111));
    EXPECT_EQ(DialogOpenFlags[5], 0);
}

TEST_F(DisplaySetupTest, AlternateOptionRemembersItsColour)
{
    frmDisplay form;
    scripted().AnswerColour(0x0000AA);
    form.cmdColor_Click(4);
    scripted().AnswerColour(0x00BB00);
    form.cmdColor_Click(2); // option on: the alternate colour stays
    EXPECT_EQ(form.SwatchColour(4), 0x0000AAu);
    // Switching the option off shows the data background, 0x00BB00, and disables the button. The
    // chosen 0x0000AA is kept aside and returns when the option is switched on again.
    form.chkAlter->click();
    EXPECT_EQ(form.SwatchColour(4), 0x00BB00u);
    EXPECT_FALSE(form.cmdColor[4]->isEnabled());
    form.chkAlter->click();
    EXPECT_EQ(form.SwatchColour(4), 0x0000AAu);
}

TEST_F(DisplaySetupTest, OkRecoloursOnlyTheActiveSheet)
{
    QWidget main;
    auto *area = new QMdiArea(&main);
    MainForm = &main;
    grid::FlexGrid *grids[2];
    // Two identical sheets, of which the second is made active. Recolouring that reached every
    // window would show up in grids[0].
    for (auto &g : grids) {
        auto *sheet = new QWidget();
        g = new grid::FlexGrid(sheet);
        g->setObjectName(QStringLiteral("grdForm"));
        area->addSubWindow(sheet);
    }
    main.show();
    area->setActiveSubWindow(area->subWindowList()[1]);
    // Read before the form does anything, so the check needs no knowledge of the grid's own
    // default colour.
    const quint32 untouched = grids[0]->BackColor();

    frmDisplay form;
    scripted().AnswerColour(0x0A0B0C);
    form.cmdColor_Click(2);
    form.cmdButton_Click(0);

    EXPECT_EQ(grids[1]->BackColor(), 0x0A0B0Cu);
    // The fixed background was never picked in this test, yet the active sheet receives it: OK
    // applies the whole set, not just the changed colour.
    EXPECT_EQ(grids[1]->BackColorFixed(), 0x111111u);
    EXPECT_EQ(grids[0]->BackColor(), untouched);
}

TEST_F(DisplaySetupTest, DefaultsThenCloseAsksAndNoKeepsEverything)
{
    // The raw bytes are compared at the end, which also catches a write to a key that no
    // expectation here names.
    const QByteArray before = [&] {
        QFile f(folder.SettingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    frmDisplay form;
    form.cmdButton_Click(1);
    // System colours are negative as signed numbers. The cast keeps the bits, so -2147483633
    // compares as 0x8000000F.
    EXPECT_EQ(form.SwatchColour(0), quint32(ColorButtonFace));
    EXPECT_EQ(form.SwatchColour(4), quint32(ColorWindowBackground));
    EXPECT_FALSE(form.chkAlter->isChecked());
    scripted().AnswerMsgBox(ui::vbNo);
    form.cmdButton_Click(2);

    // An assertion rather than an expectation, because the next line indexes the first question.
    ASSERT_EQ(scripted().Questions().size(), 1);
    EXPECT_EQ(scripted().Questions()[0].style, ui::vbYesNoCancel | ui::vbQuestion);
    EXPECT_EQ(FixedBackColor, 0x111111);
    EXPECT_EQ(AlternateRows, -1);
    QFile f(folder.SettingsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// Yes at the closing question has the same effect on the settings as OK. The alternate colour gets
// the same number as the data background, since the defaults use one system colour for both.
TEST_F(DisplaySetupTest, DefaultsThenCloseAndYesStoresSystemColours)
{
    frmDisplay form;
    form.cmdButton_Click(1);
    scripted().AnswerMsgBox(ui::vbYes);
    form.cmdButton_Click(2);
    EXPECT_EQ(Option("FIXEDBACK"), QStringLiteral("-2147483633"));
    EXPECT_EQ(Option("FIXEDFONT"), QStringLiteral("-2147483630"));
    EXPECT_EQ(Option("FIELDBACK"), QStringLiteral("-2147483643"));
    EXPECT_EQ(Option("FIELDFONT"), QStringLiteral("-2147483640"));
    EXPECT_EQ(Option("ALTERCOLOR"), QStringLiteral("-2147483643"));
    EXPECT_EQ(Option("ALTERNATE"), QStringLiteral("False"));
}

// Toggling chkAlter alone does not count as a change worth asking about. Close drops it, and
// ALTERNATE is not even created.
TEST_F(DisplaySetupTest, OnlyTogglingThenCloseAsksNothing)
{
    frmDisplay form;
    form.chkAlter->click();
    form.cmdButton_Click(2);
    EXPECT_TRUE(scripted().Questions().isEmpty());
    EXPECT_EQ(AlternateRows, -1);
    EXPECT_FALSE(Option("ALTERNATE").has_value());
}

// The About box is left by its OK button, by Enter and by Escape; another key leaves it open.
TEST_F(DisplaySetupTest, AboutClosesByItsOkButtonEnterOrEscape)
{
    // Kept as functions so that each way of leaving runs against a newly built box, whose open
    // flag has to go up and down again.
    const std::function<void(frmAbout &)> ways[] = {
        [](frmAbout &about) { about.cmdOk->click(); },
        [](frmAbout &about) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&about, &enter);
        },
        [](frmAbout &about) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&about, &escape);
        },
    };
    for (const auto &leave : ways) {
        frmAbout about;
        EXPECT_EQ(DialogOpenFlags[0], -1);
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(about.lblMajor->text(), QStringLiteral("V3.04  2005. 08. 09"));
        about.show();
        EXPECT_TRUE(about.cmdOk->isVisible());
        EXPECT_EQ(about.cmdOk->text(), GetLangText(205));
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // sendEvent delivers the key before it returns, so visibility can be checked at once
        // without running an event loop.
        QApplication::sendEvent(&about, &other);
        EXPECT_TRUE(about.isVisible());
        leave(about);
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(DialogOpenFlags[0], 0);
    }
}

} // namespace
