// Every window and dialog of the program, as the program makes it (the makers its window classes
// register, ui::RegisteredForms), on a screen of 1024 x 768 in every language of the language table:
// the window lies on the screen with a window manager's frame around it, and its title, labels,
// buttons, group titles and column headers show whole, measured with the fonts they are drawn in.
// Window > Cascade leaves every sheet tall enough to show a row.
#include "shell/file/FileFixture.h"

#include "app/Registration.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Forms.h"
#include "sheet/window/OpenSheet.h"
#include "support/WholeWindow.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include <memory>

namespace {

class WindowsWholeTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterEveryService();
        QuietWindowHooks();
        scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        ASSERT_TRUE(SystemDb.IsOpen());
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        FileRoadTest::TearDown();
    }

    // The languages of the language table: each column that holds texts.
    static QList<quint8> Languages()
    {
        QList<quint8> languages;
        for (quint8 index = 0; int(index) + 1 < LangTexts.FieldCount(); ++index)
            languages.append(index);
        return languages;
    }

    // A window of the class that the program has open and shown now (the main window, the sheet opened
    // from the tree), or null.
    static QWidget *OpenWindowOf(const QMetaObject &form)
    {
        for (QWidget *w : QApplication::allWidgets())
            if (w->metaObject() == &form && w->isVisible())
                return w;
        return nullptr;
    }

    // The window a registered window opens from: the main window, an open window of its class, or one
    // made by its own registered maker (kept in `made`).
    QWidget *OpenerOf(const ui::FormEntry &entry, std::vector<std::unique_ptr<QWidget>> &made)
    {
        if (!entry.openedFrom)
            return main.get();
        if (QWidget *open = OpenWindowOf(*entry.openedFrom))
            return open;
        const ui::FormEntry *opener = ui::FormOf(*entry.openedFrom);
        if (!opener)
            return nullptr;
        QWidget *parent = OpenerOf(*opener, made);
        made.emplace_back(opener->make(parent));
        made.back()->show();
        return made.back().get();
    }
};

TEST_F(WindowsWholeTest, EveryWindowLiesOnTheScreenAndShowsItsTextsWholeInEveryLanguage)
{
    const QList<ui::FormEntry> &forms = ui::RegisteredForms();
    ASSERT_FALSE(forms.isEmpty());
    // The sheet the sheet's own windows open from, opened from the tree as the user opens it.
    ASSERT_NE(OpenSheetOf(MmcList.first().mmc_no), nullptr);
    for (const quint8 language : Languages()) {
        LangIndex = language;
        for (const ui::FormEntry &entry : forms) {
            const QString name = QString::fromLatin1(entry.form->className());
            SCOPED_TRACE(name.toStdString() + ", language " + std::to_string(language));
            std::vector<std::unique_ptr<QWidget>> made;
            QWidget *form = OpenWindowOf(*entry.form);
            if (!form) {
                made.emplace_back(entry.make(OpenerOf(entry, made)));
                form = made.back().get();
                form->show();
            }
            QCoreApplication::processEvents();
            Cuts cuts;
            ExpectWhole(*form, cuts);
            EXPECT_TRUE(cuts.Empty()) << name.toStdString() << ":\n" << cuts.Text().toStdString();
            // The windows made go, the last made first.
            while (!made.empty()) {
                made.back()->hide();
                made.pop_back();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// Window > Cascade with as many sheets open as the program allows: every sheet lies in the main
// window's area and shows at least one row of its grid below its captions.
TEST_F(WindowsWholeTest, CascadedSheetsEachShowARow)
{
    for (const MmcEntry &entry : MmcList) {
        if (OpenSheets().size() >= MaxOpenSheets)
            break;
        OpenSheetOf(entry.mmc_no);
    }
    ASSERT_EQ(OpenSheets().size(), MaxOpenSheets);
    main->Window_Menu_Click(2);
    QCoreApplication::processEvents();
    const QRect area = main->mdiArea->viewport()->rect();
    QPoint before(-1, -1);
    ASSERT_EQ(main->mdiArea->subWindowList().size(), MaxOpenSheets);
    for (QMdiSubWindow *sub : main->mdiArea->subWindowList()) {
        auto *sheet = qobject_cast<frmChild *>(sub->widget());
        ASSERT_NE(sheet, nullptr);
        SCOPED_TRACE(sheet->MmcNumber());
        EXPECT_TRUE(area.contains(sub->geometry())) << sub->geometry().height() << " in " << area.height();
        // Not on the one before it, whose title bar it would hide.
        EXPECT_NE(sub->pos(), before);
        before = sub->pos();
        Cuts cuts;
        ExpectWhole(*sheet, cuts);
        EXPECT_TRUE(cuts.Empty()) << cuts.Text().toStdString();
        grid::FlexGrid &grid = *sheet->grdForm;
        QTableView *view = grid.View();
        // The captions, and a row of the height of the sheet's first row (a sheet without rows: of the
        // view's row height).
        int captions = 0;
        for (int row = 0; row < grid.FixedRows() && row < grid.Rows(); ++row)
            captions += view->rowHeight(row);
        const int firstRow =
            grid.FixedRows() < grid.Rows() ? view->rowHeight(grid.FixedRows()) : view->verticalHeader()->defaultSectionSize();
        EXPECT_TRUE(grid.isVisibleTo(sheet));
        EXPECT_LE(captions + firstRow, view->viewport()->height())
            << "captions " << captions << " px and a row of " << firstRow << " px in a view " << view->viewport()->height()
            << " px high";
    }
}

} // namespace
