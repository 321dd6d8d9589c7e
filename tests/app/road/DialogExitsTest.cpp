// Every dialog and window the main window opens, opened as the user opens it and closed without its
// OK: by the title-bar X, by Escape and by its Cancel (or Close) button. Each way leaves the main
// window taking input: enabled, with no modal window left over it. A window that a way does not close
// is named too, and closed by force so that the next case runs.
#include "shell/file/FileFixture.h"

#include "support/CloseWays.h"

#include "app/Registration.h"
#include "link/core/Link.h"
#include "link/setup/frmLink.h"
#include "platform/runtime/UserPath.h"
#include "shell/common/LangText.h"
#include "shell/display/frmDisplay.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetHooks.h"
#include "sheet/window/SheetWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// The visible top-level window of the class named (in whatever namespace), or null.
QWidget *VisibleWindowOf(const char *className)
{
    const QString name = QString::fromLatin1(className);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const QString own = QString::fromLatin1(w->metaObject()->className());
        const bool named = own == name || own.endsWith(QStringLiteral("::") + name) || w->objectName() == name;
        if (w->isVisible() && named)
            return w;
    }
    return nullptr;
}

// The window's button that abandons it: the one captioned Cancel, else Close (access keys aside).
QAbstractButton *AbandonButtonOf(QWidget *window)
{
    for (const char *caption : {"Cancel", "Close"})
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')).trimmed() == QLatin1String(caption))
                return b;
    return nullptr;
}

// Closes the window of `className` the way given as soon as it shows, from within whatever modal
// loop opened it. A window that stays open after the way is noted and then closed by force.
class WindowCloser {
public:
    WindowCloser(const char *className, CloseWay way) : className_(className), way_(way)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }

    bool Seen() const { return seen_; }
    bool HadCancel() const { return hadCancel_; }
    bool StayedOpen() const { return stayedOpen_; }

    // Runs the closing at once, for a window that opened without a modal loop of its own.
    void Now()
    {
        for (int i = 0; i < 50 && timer_.isActive(); ++i)
            Tick();
    }

private:
    void Tick()
    {
        QWidget *w = VisibleWindowOf(className_);
        if (!seen_) {
            if (!w && ++waited_ > 400) {
                // Never shown: whatever modal window came instead is closed, so the test goes on.
                timer_.stop();
                if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    other->done(QDialog::Rejected);
            }
            if (!w)
                return;
            waited_ = 0;
            seen_ = true;
            window_ = w;
            QAbstractButton *cancel = AbandonButtonOf(w);
            hadCancel_ = cancel != nullptr;
            CloseThisWay(w, way_, cancel);
            return;
        }
        if (window_ && window_->isVisible() && ++waited_ < 10)
            return;
        timer_.stop();
        if (window_ && window_->isVisible()) {
            stayedOpen_ = true;
            if (auto *dialog = qobject_cast<QDialog *>(window_.data()))
                dialog->done(QDialog::Rejected);
            window_->hide();
        }
    }

    const char *className_;
    CloseWay way_;
    QTimer timer_;
    QPointer<QWidget> window_;
    bool seen_ = false;
    bool hadCancel_ = false;
    bool stayedOpen_ = false;
    int waited_ = 0;
};

class DialogExitsTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterEveryService();
        QuietWindowHooks();
        // The windows of the file road run their own modal loops, as in the program.
        SetModalHandler({});
        scripted().SetDefaultMsgBoxAnswer(ui::vbYes); // "Do you want to cancel?": yes
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        ASSERT_TRUE(SystemDb.IsOpen());
        // Stations for the MMC 104 sheet to show (and to print).
        for (int port = 0; port < 4; ++port)
            SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
        // The upgrade log that Help > conversion log shows.
        QFile log(runtime::UserFile(QStringLiteral("conversion.log")));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("upgrade of site.zvk\r\n");
        // A help page for Help > Contents.
        QDir().mkpath(folder.File(QStringLiteral("\\help")));
        QFile page(folder.File(QStringLiteral("\\help\\index.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body>Contents</body></html>");
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        FileRoadTest::TearDown();
        SheetHooks() = savedSheet;
        GroupListHooks() = savedGroupLists;
        olink::LinkHooks() = savedLink;
    }

    // A toolbar function of the MMC 104 sheet, opened from the tree's list as the user opens it.
    void SheetFunction(int function)
    {
        if (OpenSheets().isEmpty())
            OpenSheetOf(104);
        ASSERT_FALSE(OpenSheets().isEmpty());
        OpenSheets().first()->ExcutetbrChildFunction(function);
    }

    const SheetServices savedSheet = SheetHooks();
    const GroupListServices savedGroupLists = GroupListHooks();
    const olink::LinkProcedures savedLink = olink::LinkHooks();
};

struct WindowCase {
    const char *className;
    // Opens the window as the user does, from the main window.
    std::function<void(mdiOrvik &)> open;
    // What the file dialog answers on the way there ("" none).
    QString chosenFile = {};
};

TEST_F(DialogExitsTest, EveryWindowClosedEveryWayLeavesTheMainWindowTakingInput)
{
    const QString existing = UserFile(QStringLiteral("other.zvk"));
    MakeFile(existing, 12, 1, QStringLiteral("4321"));
    const QList<WindowCase> cases = {
        {"frmNewPW", [](mdiOrvik &m) { m.File_Menu_Click(0); }, UserFile(QStringLiteral("new.zvk"))},
        {"frmPW", [](mdiOrvik &m) { m.File_Menu_Click(1); }, existing},
        {"frmPrintFile", [](mdiOrvik &m) { m.File_Menu_Click(5); }},
        {"frmLink", [](mdiOrvik &m) { m.Link_Menu_Click(5); }},
        {"frmModem", [](mdiOrvik &m) { m.Link_Menu_Click(7); }},
        {"frmImport", [](mdiOrvik &m) { m.Opt_Menu_Click(0); }},
        {"frmConvDb", [](mdiOrvik &m) { m.Opt_Menu_Click(2); }},
        {"frmCard", [](mdiOrvik &m) { m.Card_Menu_Click(1); }},
        {"frmDisplay", [](mdiOrvik &m) { m.Window_Menu_Click(0); }},
        {"frmHelp", [](mdiOrvik &m) { m.Help_Menu_Click(0); }},
        {"frmAbout", [](mdiOrvik &m) { m.Help_Menu_Click(1); }},
        {"frmDetails", [](mdiOrvik &m) { m.Help_Menu_Click(2); }},
        {"frmLogPrint", [](mdiOrvik &m) { m.Help_Menu_Click(3); }},
        {"frmReport", [](mdiOrvik &m) { m.Rpt_Menu1_Click(0); }},
        // The windows of a sheet, opened from its toolbar.
        {"frmFind", [this](mdiOrvik &) { SheetFunction(FnFind); }},
        {"frmPrint", [this](mdiOrvik &) { SheetFunction(FnPrint); }},
    };
    for (const WindowCase &c : cases) {
        for (const CloseWay way : EveryCloseWay) {
            SCOPED_TRACE(std::string(c.className) + ", " + CloseWayName(way));
            scripted().Clear();
            if (!c.chosenFile.isEmpty())
                scripted().AnswerOpenFile(c.chosenFile);
            WindowCloser closer(c.className, way);
            c.open(*main);
            closer.Now(); // a window that did not wait in a modal loop of its own
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(closer.Seen());
            if (way == CloseWay::CancelButton && !closer.HadCancel())
                continue;
            EXPECT_FALSE(closer.StayedOpen());
            EXPECT_EQ(VisibleWindowOf(c.className), nullptr);
            EXPECT_TRUE(main->isEnabled());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            // The file the user had open stays the open one.
            EXPECT_TRUE(SystemDb.IsOpen());
        }
    }
}

// The link set-up and the display set-up write their settings only through OK. Closed by the
// title-bar X or by Escape after a change they ask, as their Close does, whether to keep it, instead
// of dropping it without a word.
TEST_F(DialogExitsTest, AChangedSettingClosedWithoutOkIsAskedAbout)
{
    struct Change {
        const char *window;
        std::function<std::unique_ptr<QDialog>()> openChanged;
    };
    const QList<Change> changes = {
        {"frmLink",
         [] {
             auto dialog = std::make_unique<frmLink>(MainForm);
             dialog->cboRate->setCurrentIndex(dialog->cboRate->currentIndex() == 0 ? 1 : 0);
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
        {"frmDisplay",
         [] {
             auto dialog = std::make_unique<frmDisplay>(MainForm);
             dialog->cmdButton[1]->click(); // the default colours
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
    };
    for (const Change &c : changes) {
        for (const CloseWay way : {CloseWay::TitleBarX, CloseWay::Escape}) {
            SCOPED_TRACE(std::string(c.window) + ", " + CloseWayName(way));
            scripted().Clear();
            scripted().AnswerMsgBox(ui::vbNo);
            std::unique_ptr<QDialog> dialog = c.openChanged();
            dialog->show();
            CloseThisWay(dialog.get(), way, nullptr);
            EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2010)});
            EXPECT_FALSE(dialog->isVisible());
        }
        // Cancel on the question (Escape there) keeps the window and its change, however it was
        // closed; its Close asked again then takes No.
        for (const CloseWay way : EveryCloseWay) {
            SCOPED_TRACE(std::string(c.window) + ", Cancel after " + CloseWayName(way));
            scripted().Clear();
            scripted().AnswerMsgBox(ui::vbCancel);
            std::unique_ptr<QDialog> dialog = c.openChanged();
            dialog->show();
            CloseThisWay(dialog.get(), way, AbandonButtonOf(dialog.get()));
            QCoreApplication::processEvents();
            EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2010)});
            EXPECT_TRUE(dialog->isVisible());
            scripted().AnswerMsgBox(ui::vbNo);
            CloseThisWay(dialog.get(), CloseWay::TitleBarX, nullptr);
            EXPECT_EQ(scripted().MsgBoxTexts().size(), 2) << "the change was kept: asked again";
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

} // namespace
