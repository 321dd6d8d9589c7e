/*
 * Checks the scripted ui service, which answers dialogs from queued answers and records each
 * question, along with the helpers for buttons, filters and line ends. A test queues its answers
 * first, then asks through the free functions or Current(), which reach the same service, and
 * finally reads the record. Unscripted questions get a default answer, or throw in strict mode.
 * The last two tests use no fixture, so the one that installs services puts the earlier one back
 * itself.
 */
#include "platform/ui/QtService.h"
#include "platform/ui/ScriptedService.h"

#include "support/TestProgramFolder.h"

using namespace ui;

namespace {

using ScriptedUiTest = ProgramFolderTest;

} // namespace

TEST_F(ScriptedUiTest, RecordsQuestionsAndAnswersFromQueues)
{
    scripted().AnswerMsgBox(vbNo);
    scripted().AnswerMsgBox(vbCancel);
    scripted().AnswerInputBox("6039");

    EXPECT_EQ(MsgBox("Save the changes?\r\n", vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(Current().MsgBox("Continue?", vbYesNoCancel + vbExclamation, "Upload"), vbCancel);
    EXPECT_EQ(InputBox("Passcode", "Connect"), "6039");
    EXPECT_EQ(MsgBox("Done"), vbOK); // queue empty: Enter presses the default button

    const QList<Question> &q = scripted().Questions();
    ASSERT_EQ(q.size(), 4);
    EXPECT_EQ(q[0].kind, QuestionKind::MsgBox);
    EXPECT_EQ(q[0].text, "Save the changes?\r\n"); // line breaks as written
    EXPECT_EQ(q[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(q[0].title, "Orvik"); // the default title
    EXPECT_EQ(q[1].title, "Upload");
    EXPECT_EQ(q[2].kind, QuestionKind::InputBox);
    EXPECT_EQ(q[2].text, "Passcode");
    // The input box is left out, so three texts come from the four recorded questions.
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList({"Save the changes?\r\n", "Continue?", "Done"}));
    EXPECT_EQ(scripted().Count(QuestionKind::MsgBox), 3);
    // Three answers were queued and the first three questions took them; the fourth fell back to
    // its default.
    EXPECT_EQ(scripted().PendingAnswers(), 0);
}

TEST_F(ScriptedUiTest, DefaultAnswersFollowTheDefaultButtonOrTheConfiguredOne)
{
    EXPECT_EQ(MsgBox("Delete?", vbYesNo + vbQuestion), vbYes);
    EXPECT_EQ(MsgBox("Delete?", vbYesNo + vbQuestion + vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox("Retry?", vbRetryCancel), vbRetry);
    scripted().SetDefaultMsgBoxAnswer(vbNo);
    EXPECT_EQ(MsgBox("Delete?", vbYesNo), vbNo);
    // A configured default that the box has no button for is passed over, whereas a queued answer
    // of that kind throws.
    EXPECT_EQ(MsgBox("Saved.", vbInformation), vbOK); // no No button: its default button
    EXPECT_EQ(InputBox("Name", "", "default"), "default");

    FileDialogOptions open;
    open.title = "Open";
    EXPECT_EQ(Current().GetOpenFileName(open), ""); // nothing chosen
    quint32 colour = 0x8000000F;
    // An unscripted colour question counts as accepted with the colour it was given, and the top
    // bit passes through unchanged.
    EXPECT_TRUE(Current().ChooseColor(colour));
    EXPECT_EQ(colour, 0x8000000Fu);
}

TEST_F(ScriptedUiTest, FileAndColourAnswers)
{
    scripted().AnswerOpenFile("/data/site.zvk");
    scripted().AnswerSaveFile(""); // Cancel
    scripted().AnswerColour(0x00FF8000u);
    // Colours need nullopt for Cancel because 0 is itself a colour, black; for file names the
    // empty string serves.
    scripted().AnswerColour(std::nullopt); // Cancel

    FileDialogOptions opt;
    opt.title = "Open File";
    opt.filter = "Text (*.*)|*.*|Files(*.ZVK)|*.ZVK|";
    opt.filterIndex = 2;
    opt.initDir = folder.DbUser();
    EXPECT_EQ(Current().GetOpenFileName(opt), "/data/site.zvk");
    EXPECT_EQ(Current().GetSaveFileName(opt), "");
    quint32 colour = 0x000000FF;
    EXPECT_TRUE(Current().ChooseColor(colour));
    EXPECT_EQ(colour, 0x00FF8000u);
    EXPECT_FALSE(Current().ChooseColor(colour));
    EXPECT_EQ(colour, 0x00FF8000u); // cancel leaves it

    const QList<Question> &q = scripted().Questions();
    ASSERT_EQ(q.size(), 4);
    EXPECT_EQ(q[0].kind, QuestionKind::OpenFile);
    EXPECT_EQ(q[0].file.filterIndex, 2);
    EXPECT_EQ(q[0].file.initDir, folder.DbUser());
    EXPECT_EQ(q[1].kind, QuestionKind::SaveFile);
    EXPECT_EQ(q[2].kind, QuestionKind::Colour);
    // The record holds the colour passed in, not the 0x00FF8000 that was answered.
    EXPECT_EQ(q[2].colour, 0x000000FFu);
}

TEST_F(ScriptedUiTest, StrictModeAndScriptMistakesFailLoudly)
{
    scripted().AnswerMsgBox(vbYes);
    EXPECT_THROW(MsgBox("Saved.", vbOKOnly), ScriptError); // Yes is not a button of an OK box

    scripted().SetStrict(true);
    try {
        // This throws only because the unsuitable Yes above was used up; had it stayed queued, it
        // would have answered this question.
        MsgBox("Unexpected?", vbYesNo);
        FAIL() << "no exception";
    } catch (const UnexpectedQuestion &e) {
        EXPECT_EQ(e.question.text, "Unexpected?");
    }
    scripted().AnswerMsgBox(vbYes);
    EXPECT_EQ(MsgBox("Expected?", vbYesNo), vbYes);
    EXPECT_THROW(InputBox("Name"), UnexpectedQuestion);
    // Questions that ended in an exception are recorded too: "Saved.", "Unexpected?", "Expected?"
    // and "Name" make four.
    EXPECT_EQ(scripted().Questions().size(), 4);

    scripted().Clear();
    EXPECT_TRUE(scripted().Questions().isEmpty());
}

TEST(UiService, InstallReturnsThePreviousService)
{
    auto first = std::make_unique<ScriptedService>();
    // The raw pointer is taken before the move, which leaves first null.
    ScriptedService *firstPtr = first.get();
    std::unique_ptr<Service> before = Install(std::move(first));
    EXPECT_EQ(&Current(), firstPtr);
    auto second = std::make_unique<ScriptedService>();
    std::unique_ptr<Service> back = Install(std::move(second));
    EXPECT_EQ(back.get(), firstPtr);
    // Later tests find the service that was installed before. The second scripted service comes
    // back as the ignored result and is destroyed here.
    Install(std::move(before));
}

TEST(UiService, ButtonsAndClassicFilters)
{
    EXPECT_EQ(DefaultResultOf(vbYesNoCancel + vbDefaultButton2), vbNo);
    EXPECT_EQ(DefaultResultOf(vbYesNoCancel + vbDefaultButton3), vbCancel);
    // A default position beyond the last button falls back to the first.
    EXPECT_EQ(DefaultResultOf(vbOKOnly + vbDefaultButton2), vbOK); // no second button
    EXPECT_EQ(ButtonsOf(vbAbortRetryIgnore + vbCritical).count, 3);

    EXPECT_EQ(QtNameFilters("Text (*.*)|*.*|Files(*.ZVK)|*.ZVK|"), QStringList({"Text (*.*)", "Files(*.ZVK)"}));
    // A caption without its pattern gets it added in brackets, with semicolons turned into blanks
    // and the leading blank trimmed. Captions that already show the pattern, as above, stay as
    // they are.
    EXPECT_EQ(QtNameFilters(" Program|*.PGM|Sheets|*.xls;*.xlsx"), QStringList({"Program (*.PGM)", "Sheets (*.xls *.xlsx)"}));
    EXPECT_EQ(QtNameFilters(""), QStringList());
    // CR LF and LF CR each count as one line break, and so does a lone CR.
    EXPECT_EQ(PlainLines("a\r\nb\n\rc\rd"), "a\nb\nc\nd");
}
