// The main window's loading, menus and closing: captions and tool tips, command-line switches, the
// language change, the Window menu, the help window, items whose subsystem is not built yet.
#include "MainTestSupport.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/UserPath.h"
#include "shell/main/HelpWindow.h"
#include "shell/main/ProgramMode.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

namespace {

using ui::QuestionKind;

class MainMenusTest : public MainWindowTest {
protected:
    QMdiSubWindow *AddSheet(const QString &title, int mmc = 0)
    {
        auto *sheet = new QWidget;
        sheet->setWindowTitle(title);
        if (mmc) {
            auto *txtMmc = new QLineEdit(QString::number(mmc), sheet);
            txtMmc->setObjectName(QStringLiteral("txtMmc"));
            txtMmc->hide();
        }
        QMdiSubWindow *sub = window->mdiArea->addSubWindow(sheet);
        sub->resize(200, 150);
        sub->show();
        ++OpenSheetCount;
        return sub;
    }

    void WriteHelpPage(const QString &name, const QString &title)
    {
        QDir().mkpath(HelpFolder());
        QFile f(QDir(HelpFolder()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1></body></html>").arg(title).toUtf8());
    }
};

TEST_F(MainMenusTest, LoadingTranslatesMenusAndSetsToolTipsAndModeOne)
{
    window->MDIForm_Load();
    EXPECT_EQ(window->mnuMain[0]->title(), GetLangText(0));
    EXPECT_EQ(window->mnuMain[6]->title(), GetLangText(6));
    EXPECT_EQ(window->File_Menu[7]->text(), GetLangText(27));
    EXPECT_EQ(window->Link_Menu[7]->text(), GetLangText(42)); // hidden items get their text too
    EXPECT_EQ(window->Help_Menu[3]->text(), GetLangText(88));
    EXPECT_EQ(window->Rpt_Menu[3]->title(), GetLangText(93));
    EXPECT_EQ(window->mnuLang[1]->text(), QStringLiteral("Korean")); // not translated
    EXPECT_EQ(window->Rpt_Menu2[1]->text(), QStringLiteral("&DID Translation"));

    const int realButtons[] = {1, 2, 3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23};
    for (int i = 0; i < 15; ++i) {
        QAction *b = window->Button(realButtons[i]);
        EXPECT_EQ(b->toolTip(), GetLangText(qint16(100 + i))) << realButtons[i];
        EXPECT_TRUE(b->text().isEmpty());
    }
    EXPECT_TRUE(window->Button(4)->isSeparator());
    EXPECT_EQ(window->Panel(5)->toolTip(), QStringLiteral("Date"));
    EXPECT_EQ(window->Panel(1)->text(), GetLangText(6040)); // mode 1
    EXPECT_EQ(SystemModel, 1);
    EXPECT_EQ(CountryCode, 1);
    EXPECT_EQ(ProtocolUndecided, vbTrue);
    EXPECT_EQ(CommLogOn, vbTrue);
    EXPECT_EQ(window->windowTitle(), mdiOrvik::DesignCaption());
    EXPECT_EQ(MainWindow(), window);
}

TEST_F(MainMenusTest, TreePaneWidthStaysBetweenItsLimits)
{
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    window->imgSplitter->setSizes({10, 990}); // dragged far to the left
    EXPECT_EQ(window->picForm->width(), 1800 / 15);
    window->imgSplitter->setSizes({990, 10}); // far to the right
    EXPECT_EQ(window->picForm->width(), 7200 / 15);
}

// Counts the paint events of the widgets of one window.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    ~WindowPaints() override { qApp->removeEventFilter(this); }
    QStringList painted; // object name (or class) of each widget painted, in order

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window_)
            painted.append(watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                           : watched->objectName());
        return false;
    }

private:
    QWidget *window_;
};

void RunPendingPaints()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST_F(MainMenusTest, TheClockRepaintsItsOwnPanelAndOnlyWhenItsTextChanges)
{
    osclock::ManualClock &clock = osclock::InstallManualClock(QDateTime(QDate(2024, 1, 1), QTime(9, 0, 0)));
    window->resize(1000, 700);
    window->show();
    QElapsedTimer shown;
    shown.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && shown.elapsed() < 2000)
        QApplication::processEvents();
    window->UpdateClock();
    RunPendingPaints();
    const QString dateText = window->Panel(5)->text();
    const QSize dateSize = window->Panel(5)->size();
    struct Tick {
        QTime time;
        QStringList painted;
    };
    // A minute later the time reads differently in every locale; the same minute again changes nothing.
    const Tick ticks[] = {{QTime(9, 1, 0), {QStringLiteral("sbStatusBarPanel6")}}, {QTime(9, 1, 0), {}}};
    for (const Tick &tick : ticks) {
        SCOPED_TRACE(tick.time.toString().toStdString());
        clock.SetNow(QDateTime(QDate(2024, 1, 1), tick.time));
        WindowPaints paints(window);
        window->UpdateClock();
        RunPendingPaints();
        EXPECT_EQ(paints.painted.join(QLatin1Char(' ')).toStdString(), tick.painted.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(window->Panel(6)->text(), QLocale().toString(tick.time, QLocale::ShortFormat));
        // The panel shows its text whole.
        EXPECT_GE(window->Panel(6)->width(), window->Panel(6)->sizeHint().width());
    }
    EXPECT_EQ(window->Panel(5)->text(), dateText);
    EXPECT_EQ(window->Panel(5)->size(), dateSize);
    // A date of another width resizes its panel.
    const QDate later(2024, 12, 31);
    clock.SetNow(QDateTime(later, QTime(9, 1, 0)));
    window->UpdateClock();
    RunPendingPaints();
    EXPECT_EQ(window->Panel(5)->text(), QLocale().toString(later, QLocale::ShortFormat));
    EXPECT_GE(window->Panel(5)->width(), window->Panel(5)->sizeHint().width());
    osclock::InstallRealClock();
}

TEST_F(MainMenusTest, CommandLineSwitches)
{
    // "/on:" wins over "/off": it goes on line (here the system does not answer) and opens no file
    // dialog.
    int connects = 0;
    Services().ConnectToSystem = [&] {
        ++connects;
        return qint16(vbFalse);
    };
    CommandLine = QStringLiteral("orvik /off /on:1");
    window->MDIForm_Load();
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(scripted().Count(QuestionKind::OpenFile), 0);

    // Capitals are not the switch; the launcher's country changes the caption.
    scripted().Clear();
    SetRegistryValue(HKEY_LOCAL_MACHINE, LauncherKey, LauncherCountryValue, QStringLiteral("USA"));
    CommandLine = QStringLiteral("orvik /ON:1");
    window->MDIForm_Load();
    EXPECT_TRUE(scripted().Questions().isEmpty());
    EXPECT_EQ(window->windowTitle(), mdiOrvik::UsaCaption());

    // "/off" opens the file dialog, and the caption stays the design caption.
    delete window;
    window = new mdiOrvik;
    CommandLine = QStringLiteral("orvik /off");
    window->MDIForm_Load();
    EXPECT_EQ(scripted().Count(QuestionKind::OpenFile), 1);
    EXPECT_EQ(window->windowTitle(), mdiOrvik::DesignCaption());
    EXPECT_TRUE(window->isEnabled()); // the dialog gave the window back
}

TEST_F(MainMenusTest, LanguageChangeAsksStoresAndEndsTheProgram)
{
    LangIndex = 0;
    window->mnuLang_Click(0); // the current language: nothing at all
    EXPECT_TRUE(scripted().Questions().isEmpty());

    scripted().AnswerMsgBox(ui::vbNo);
    window->mnuLang_Click(5);
    EXPECT_EQ(LangIndex, 0);
    EXPECT_EQ(programEnds, 0);

    scripted().AnswerMsgBox(ui::vbYes);
    window->mnuLang_Click(5);
    EXPECT_EQ(LangIndex, 5);
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QStringLiteral("USE_LANG")), QStringLiteral("5"));
    EXPECT_TRUE(window->mnuLang[5]->isChecked());
    EXPECT_FALSE(window->mnuLang[0]->isChecked());
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(9196));
    EXPECT_EQ(programEnds, 1);
}

// The language list names languages, one for each language column of the language table; choosing
// one whose texts are not installed says that the program will show English, choosing one whose texts
// are installed says nothing of it. A language is installed when it holds every window text: Korean,
// which holds some messages of its own but no window text, is not.
TEST_F(MainMenusTest, TheLanguageListNamesLanguagesAndSaysWhichShowEnglish)
{
    QStringList known;
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l)
        known << QLocale::languageToString(QLocale::Language(l));
    ASSERT_EQ(window->mnuLang.size(), LangTexts.FieldCount() - 1);
    for (QAction *entry : window->mnuLang) {
        const QString name = entry->text();
        EXPECT_TRUE(std::any_of(known.cbegin(), known.cend(), [&](const QString &language) { return language.startsWith(name); }))
            << name.toStdString() << " is no language";
    }

    // Two languages given window texts of their own: every one, and every one but the menu item that
    // holds the language list.
    const auto column = [](int index) { return LangTexts.Fields(index + 1).Name(); };
    LangTableDb.Execute(
        QStringLiteral("UPDATE lang_table SET [%1] = english WHERE lang_id < %2").arg(column(5)).arg(WindowTextsEnd));
    LangTableDb.Execute(QStringLiteral("UPDATE lang_table SET [%1] = english WHERE lang_id < %2 AND lang_id <> 53")
                            .arg(column(6))
                            .arg(WindowTextsEnd));
    int messagesInKorean = 0;
    dao::Recordset korean = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Snapshot);
    for (; !korean.EOF(); korean.MoveNext())
        messagesInKorean += !korean.Value(column(1)).toString().trimmed().isEmpty();
    korean.Close();
    ASSERT_GT(messagesInKorean, 0) << "the shipped Korean texts";

    const struct {
        int index;
        bool installed;
    } languages[] = {{1, false}, {5, true}, {6, false}, {7, false}};
    LangIndex = 0;
    for (const auto &language : languages) {
        const QString name = window->mnuLang[language.index]->text();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(LanguageHasTexts(quint8(language.index)), language.installed);
        scripted().Clear();
        scripted().AnswerMsgBox(ui::vbNo);
        window->mnuLang_Click(language.index);
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        const QString asked = scripted().MsgBoxTexts()[0];
        EXPECT_TRUE(asked.endsWith(GetLangText(9195)));
        EXPECT_EQ(asked.startsWith(GetLangText(2636).arg(name)), !language.installed) << asked.toStdString();
        EXPECT_EQ(asked.contains(QStringLiteral("English")), !language.installed) << asked.toStdString();
    }
    EXPECT_TRUE(LanguageHasTexts(0));
}

// Each log is named for what it holds: the Help menu's item and the viewer of the upgrade log say
// "upgrade", the viewer of the conversion's check list "check list"; with no upgrade log the item
// says there is none, even right after a conversion wrote its check list.
TEST_F(MainMenusTest, EachLogIsNamedForWhatItHolds)
{
    window->MDIForm_Load();
    scripted().Clear();
    EXPECT_TRUE(window->Help_Menu[3]->text().remove(u'&').contains(QStringLiteral("Upgrade Log")))
        << window->Help_Menu[3]->text().toStdString();
    QFile list(runtime::UserFile(QStringLiteral("ResultConv.log")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 MP) ]\r\n");
    list.close();
    QFile::remove(runtime::UserFile(QStringLiteral("conversion.log")));
    int shown = 0;
    Services().ShowLogPrint = [&] { ++shown; };
    window->Help_Menu_Click(3);
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(QStringLiteral("upgrade log"))) << scripted().MsgBoxTexts()[0].toStdString();
}

TEST_F(MainMenusTest, ClosingAsksAndEndsOnlyOnYes)
{
    bool disconnected = false;
    Services().DisconnectFromSystem = [&] { disconnected = true; };
    OnlineFlag = vbTrue;

    scripted().AnswerMsgBox(ui::vbNo);
    window->File_Menu_Click(7);
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(disconnected);
    EXPECT_TRUE(SheetInfoDb.IsOpen());
    EXPECT_EQ(scripted().Questions().last().text, GetLangText(2275));
    EXPECT_EQ(scripted().Questions().last().title, GetLangText(2276));

    scripted().AnswerMsgBox(ui::vbYes);
    window->File_Menu_Click(7);
    EXPECT_TRUE(disconnected);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(SheetInfoDb.IsOpen());
    EXPECT_FALSE(LangTableDb.IsOpen());
}

TEST_F(MainMenusTest, WindowMenuArrangesAndListsTheSheets)
{
    window->resize(900, 700);
    window->show();
    QMdiSubWindow *a = AddSheet(QStringLiteral("Sheet A"));
    QMdiSubWindow *b = AddSheet(QStringLiteral("Sheet B"));
    QMdiSubWindow *c = AddSheet(QStringLiteral("Sheet C"));
    window->mdiArea->setActiveSubWindow(b);

    window->mnuMain[4]->aboutToShow();
    const QList<QAction *> list = window->WindowListActions();
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list[1]->text().contains(QStringLiteral("Sheet B")));
    EXPECT_TRUE(list[1]->isChecked());
    EXPECT_FALSE(list[0]->isChecked());
    list[2]->trigger();
    EXPECT_EQ(window->mdiArea->activeSubWindow(), c);

    window->Window_Menu_Click(5); // arrange icons: all minimised and they stay so
    for (QMdiSubWindow *w : {a, b, c})
        EXPECT_TRUE(w->isMinimized());

    const QRect area = window->mdiArea->viewport()->rect();
    window->Window_Menu_Click(3); // horizontally: one above the other, full width
    for (QMdiSubWindow *w : {a, b, c}) {
        EXPECT_FALSE(w->isMinimized());
        EXPECT_EQ(w->geometry().width(), area.width());
    }
    EXPECT_LT(a->geometry().top(), b->geometry().top());
    EXPECT_LT(b->geometry().top(), c->geometry().top());

    window->Window_Menu_Click(4); // vertically: side by side, full height
    for (QMdiSubWindow *w : {a, b, c})
        EXPECT_EQ(w->geometry().height(), area.height());
    EXPECT_LT(a->geometry().left(), b->geometry().left());

    window->Window_Menu_Click(5);
    window->Window_Menu_Click(2); // cascade restores them first
    for (QMdiSubWindow *w : {a, b, c})
        EXPECT_FALSE(w->isMinimized());
    EXPECT_NE(a->geometry().topLeft(), b->geometry().topLeft());

    window->Window_Menu_Click(7);
    QApplication::processEvents();
    EXPECT_EQ(OpenSheetCount, 0);
    EXPECT_TRUE(window->mdiArea->subWindowList().isEmpty());
    window->mnuMain[4]->aboutToShow();
    EXPECT_TRUE(window->WindowListActions().isEmpty());
}

TEST_F(MainMenusTest, HelpOpensTheSheetsTopicOrTheIndex)
{
    // No help pages at all: the user is told where they were looked for.
    EXPECT_TRUE(ShowHelp(QString()).isEmpty());
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(HelpFolder()));

    WriteHelpPage(QStringLiteral("index.html"), QStringLiteral("Index"));
    WriteHelpPage(QStringLiteral("mmc724.html"), QStringLiteral("Numbering"));
    window->show();
    AddSheet(QStringLiteral("Numbering"), 724);
    EXPECT_EQ(HelpTopicOfActiveSheet(), QStringLiteral("mmc724"));
    window->Help_Menu_Click(0);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->txtHelp->source().toLocalFile().endsWith(QStringLiteral("mmc724.html")));

    AddSheet(QStringLiteral("Station Options"), 100); // no page of its own
    window->Help_Menu_Click(0);
    EXPECT_TRUE(HelpWindow()->txtHelp->source().toLocalFile().endsWith(QStringLiteral("index.html")));
    EXPECT_TRUE(ShowHelp(QStringLiteral("../mmc724")).endsWith(QStringLiteral("index.html")));

    // The help window closes as the other viewers do: by Escape, and by its Close button.
    QPointer<frmHelp> help = HelpWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->txtHelp, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull()) << "Escape left the help window open";
    window->Help_Menu_Click(0);
    help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->cmdClose->text(), GetLangText(12760));
    QTest::mouseClick(help->cmdClose, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull()) << "Close left the help window open";
}

// The conversion window upgrades files with no file open and writes the log there: the log viewer
// opens whenever a log exists, file open or not, and says so when there is none.
TEST_F(MainMenusTest, TheUpgradeLogOpensWithNoFileOpen)
{
    int shown = 0;
    Services().ShowLogPrint = [&] { ++shown; };
    UserMode = 0;
    SetProgramMode(ModeStart);
    EXPECT_TRUE(IsItemEnabled(window->Help_Menu[3]));
    window->Help_Menu_Click(3);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(9330)});
    EXPECT_EQ(shown, 0);

    QFile log(runtime::UserFile(QStringLiteral("conversion.log")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    window->Help_Menu_Click(3);
    EXPECT_EQ(shown, 1);
}

TEST_F(MainMenusTest, FileUploadOffLineOnASerialLinkContactsNothing)
{
    // File Upload off line on a serial link contacts nothing.
    scripted().Clear();
    CurrentLinkKind = 0;
    window->Opt_Menu_Click(1);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2281)});
}

TEST_F(MainMenusTest, ReportsAndCardItemsReachTheirMmc)
{
    QList<QList<int>> reports;
    Services().ReportForEachMMC = [&](qint16 mmc, qint16 sub, qint16 item) { reports.append({mmc, sub, item}); };
    SystemModel = 18;
    window->Rpt_Menu2_Click(1);
    window->Rpt_Menu3_Click(1);
    SystemModel = 12;
    window->Rpt_Menu2_Click(1);
    window->Rpt_Menu3_Click(1);
    window->Rpt_Menu4_Click(2);
    EXPECT_EQ(reports, (QList<QList<int>>{{7141, 1, 4}, {6011, 2, 6}, {714, 1, 4}, {601, 2, 6}, {707, 3, 11}}));

    QStringList opened;
    Services().OpenMmcSheet = [&] { opened << SelectedMmc; };
    MmcList = {MmcEntry{0, 1, 100}, MmcEntry{1, 144, 999}};
    window->Card_Menu_Click(0);
    EXPECT_EQ(opened, QStringList{QStringLiteral("1")});
    MmcList = {MmcEntry{0, 1, 100}};
    window->Card_Menu_Click(0); // no MMC 999: nothing
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MainMenusTest, DownloadQuestionAndUploadLeadToTheFileDialog)
{
    scripted().AnswerMsgBox(ui::vbCancel);
    window->Link_Menu_Click(2);
    EXPECT_EQ(TransferKind, 0);
    EXPECT_EQ(scripted().Count(QuestionKind::OpenFile) + scripted().Count(QuestionKind::SaveFile), 0);
    EXPECT_EQ(scripted().Questions().last().text,
              GetLangText(9192) + QStringLiteral("\r\n") + GetLangText(9193) + QStringLiteral("\r\n") + GetLangText(9194));

    // Upload opens a file: the dialog is cancelled here, which clears the transfer again.
    QMdiSubWindow *sheet = window->mdiArea->addSubWindow(new QWidget);
    sheet->show();
    OpenSheetCount = 1;
    window->Link_Menu_Click(3);
    EXPECT_EQ(scripted().Count(QuestionKind::OpenFile), 1);
    EXPECT_EQ(OpenSheetCount, 0);
    EXPECT_EQ(TransferKind, 0);
}

// A system refused as unsupported, or a connect that failed after the system's first replies, leaves
// nothing of itself, its passcode least of all, in the connection's scratch database: the file goes.
TEST_F(MainMenusTest, RefusedSystemLeavesNoDataInTheScratchFile)
{
    const QString scratch = folder.File(QStringLiteral("\\DB_100\\workdb.mdb"));
    for (const bool connects : {true, false}) {
        SCOPED_TRACE(connects ? "refused as unsupported" : "connect failed");
        scripted().Clear();
        Services().ConnectToSystem = [&] {
            SystemDb = dao::Database::Open(scratch);
            AddRow(SystemDb, QStringLiteral("20000"),
                   {{QStringLiteral("model"), 1}, {QStringLiteral("passcode"), QStringLiteral("4711")}});
            return qint16(connects ? vbTrue : vbFalse);
        };
        int disconnects = 0;
        Services().DisconnectFromSystem = [&] {
            ++disconnects;
            OnlineFlag = vbFalse; // the real one leaves the file open as the scratch database
        };
        CurrentLinkKind = 2;
        window->Link_Menu_Click(0);
        EXPECT_EQ(disconnects, connects ? 1 : 0);
        EXPECT_EQ(scripted().MsgBoxTexts().contains(GetLangText(9334)), connects);
        EXPECT_FALSE(SystemDb.IsOpen());
        EXPECT_FALSE(QFileInfo::exists(scratch));
    }

    // A file open off line before stays the open one when the link does not come about.
    const QString file = folder.File(QStringLiteral("\\DB_USER\\site.zvk"));
    ASSERT_TRUE(QFile::copy(TemplateDatabasePath(), file));
    SystemDb = dao::Database::Open(file);
    Services().ConnectToSystem = [] { return qint16(vbFalse); };
    window->Link_Menu_Click(0);
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_EQ(SystemDb.Path(), file);
    EXPECT_FALSE(QFileInfo::exists(scratch));
}

} // namespace
