// Select Range and the preview window: which keys are listed, what OK hides, and that every build works
// on the copy taken when the preview opened.
#include "print/preview/LineDocWindow.h"
#include "print/preview/PreviewFixture.h"
#include "print/preview/PreviewSource.h"
#include "print/preview/RangeSelection.h"
#include "print/preview/WindowTestBase.h"
#include "print/preview/frmPrint.h"
#include "print/preview/frmSelect.h"

#include <QAction>
#include <QGraphicsView>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A station grid of MMC 100: keys in column 1, the third row hidden by the sheet.
preview::GridCopy Stations(const QStringList &keys)
{
    // The key at index i goes to grid row i + 1, below the fixed row.
    QList<QStringList> rows{{"Port", "Stn", "Name"}};
    for (int i = 0; i < keys.size(); ++i)
        rows.append({QString::number(i), keys[i], QStringLiteral("N%1").arg(i)});
    return MakeGrid(1, 1, rows, {3});
}

// Includes the fixed row, so the list is one longer than the number of keys.
QList<int> Heights(const preview::GridCopy &g)
{
    QList<int> h;
    for (int r = 0; r < g.Rows(); ++r)
        h.append(g.RowHeight(r));
    return h;
}

TEST(RangeSelectionChoice, OkHidesWhatWasNotChosen)
{
    // Rows 1 to 4. The key 201 stands there twice, and row 3 (202) is hidden before anything is
    // chosen.
    const preview::GridCopy base = Stations({"201", "201", "202", "203"});
    // `input` holds the keys still on offer and `output` the chosen ones, both after `choose` has
    // run; `heights` are the row heights after Apply, 300 for a shown row and 0 for a hidden one.
    const struct {
        const char *name;
        std::function<void(preview::RangeSelection &)> choose;
        QStringList input, output;
        QList<int> heights;
    } cases[] = {
        {"nothing chosen", [](preview::RangeSelection &) {}, {"201", "201", "202", "203"}, {}, {300, 0, 0, 0, 0}},
        {"Add All shows rows the sheet hid",
         [](preview::RangeSelection &s) { s.AddAll(); },
         {},
         {"201", "201", "202", "203"},
         {300, 300, 300, 300, 300}},
        {"both copies of a key move as two",
         [](preview::RangeSelection &s) {
             // The numbers are positions in the list on offer, not grid rows: 0 and 1 are the two
             // copies of 201.
             s.Add({0, 1});
         },
         {"202", "203"},
         {"201", "201"},
         {300, 300, 300, 0, 0}},
        {"one copy of a key chooses every row of it",
         [](preview::RangeSelection &s) { s.Add({1}); },
         {"201", "202", "203"},
         {"201"},
         {300, 300, 300, 0, 0}},
        {"Delete takes one copy back",
         [](preview::RangeSelection &s) {
             s.AddAll();
             // Positions in the chosen list as it was before the call: 1 is the second 201 and 3
             // is 203. One 201 stays chosen, and that is enough to keep both of its rows shown.
             s.Delete({1, 3});
         },
         {"201", "203"},
         {"201", "202"},
         {300, 300, 300, 300, 0}},
        {"Delete All",
         [](preview::RangeSelection &s) {
             s.Add({2});
             // The key 202 goes back between 201 and 203, so the list on offer follows the grid's
             // order and not the order in which keys were returned.
             s.DeleteAll();
         },
         {"201", "201", "202", "203"},
         {},
         {300, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        preview::RangeSelection selection(100, base);
        c.choose(selection);
        EXPECT_EQ(selection.Input(), c.input);
        EXPECT_EQ(selection.Output(), c.output);
        preview::GridCopy grid = base;
        // Rows are matched by the text of their key. With a single 201 chosen, rows 1 and 2 both
        // get 300, although the other copy is still on offer. With nothing chosen, all data rows
        // get 0.
        selection.Apply(grid);
        EXPECT_EQ(Heights(grid), c.heights);
        // A second opening lists every key again with nothing chosen.
        EXPECT_EQ(preview::RangeSelection(100, grid).Input(), QStringList({"201", "201", "202", "203"}));
    }
}

TEST(RangeSelectionChoice, KeysOfRowAndColumnSheets)
{
    // Three places can supply the keys: the first fixed row, the second fixed row or a column of
    // the data rows. They hold different texts here, so a key read from the wrong place shows.
    const preview::GridCopy grid = MakeGrid(2, 1, {{"", "Zone A", "Zone B"}, {"", " 1 ", "2"}, {"Key", "x", "y"}});
    // 615 reads the first fixed row. 601, 6011, 6031 and 8071 read the second, where " 1 " is
    // trimmed to 1. 105 takes column 0 of the data rows and 100 takes column 1.
    const struct {
        qint16 mmc;
        QStringList keys;
    } cases[] = {{615, {"Zone A", "Zone B"}}, {601, {"1", "2"}}, {6011, {"1", "2"}}, {6031, {"1", "2"}},
                 {8071, {"1", "2"}},          {105, {"Key"}},    {100, {"x"}}};
    for (const auto &c : cases)
        EXPECT_EQ(preview::RangeSelection(c.mmc, grid).Input(), c.keys) << c.mmc;

    preview::RangeSelection columns(601, grid);
    // Position 1 is the key "2", which stands over grid column 2, so column 1 is the one to be
    // hidden.
    columns.Add({1});
    preview::GridCopy chosen = grid;
    // Hidden beforehand to show that a choice of columns leaves the row heights alone: the row
    // must still be 0 after Apply.
    chosen.SetRowHeight(2, 0);
    columns.Apply(chosen);
    EXPECT_EQ(chosen.ColWidth(0), grid.ColWidth(0)); // the fixed column is never touched
    EXPECT_EQ(chosen.ColWidth(1), 0);
    EXPECT_EQ(chosen.ColWidth(2), 1400);
    EXPECT_EQ(chosen.RowHeight(2), 0);
}

// Adds nothing to its base; it only gives the tests below their suite name.
class PreviewWindow : public PreviewWindowTest {};

TEST_F(PreviewWindow, BuildsFromTheCopyTakenAtOpening)
{
    sheet->txtMmc->setText(QStringLiteral("105"));
    sheet->setWindowTitle(QStringLiteral("Station -> Hunt groups"));
    // The first entry is the one copied at opening. The second is there to be chosen later, when
    // it must no longer have an effect.
    sheet->cboGroup->addItems({QStringLiteral("12"), QStringLiteral("99")});
    sheet->cboGroup->setCurrentIndex(0);
    sheet->cboTenant->setEnabled(false);
    grid::FlexGrid &g = *sheet->grdForm;
    // 59 data rows are more than one page holds, so the later drop to a single page shows that the
    // selection was used.
    g.SetRows(60);
    g.SetCols(4);
    g.SetFixedRows(1);
    Fill(g, {{"No", "Name", "From", "To"}});
    for (int r = 1; r < 60; ++r) {
        g.SetTextMatrix(r, 0, QString::number(r));
        g.SetTextMatrix(r, 1, QStringLiteral("G%1").arg(r));
    }

    auto *window = new frmPrint(preview::PreviewInputOf(*sheet));
    EXPECT_GT(window->Doc.PageCount(), 1);
    // Enabled because the document has more than one page at opening; the next test opens a single
    // page and finds it disabled.
    EXPECT_TRUE(window->mnuPrint1[3]->isEnabled());
    EXPECT_EQ(window->Doc.Header, QStringLiteral("Station -> Hunt groups"));

    // The sheet changes after the preview opened: a rebuild still prints what was copied.
    sheet->cboGroup->setCurrentIndex(1);
    g.SetTextMatrix(1, 1, QStringLiteral("Changed"));
    // Made from the window's own copy, so position 0 is the key of row 1 as it was at opening. The
    // lines expected below still hold group 12 and the name G1, not 99 and "Changed".
    preview::RangeSelection selection(window->Input.mmc, window->Input.grid);
    selection.Add({0});
    window->ApplySelection(selection);
    EXPECT_EQ(window->Doc.Lines(), QStringList({QStringLiteral("(  12) "), QStringLiteral("( 1) Name : G1") + B(16) + "To : "}));
    EXPECT_EQ(window->Doc.PageCount(), 1);
    EXPECT_TRUE(window->mnuPrint1[3]->isEnabled()); // stays enabled while the window is open
    window->close();
}

TEST_F(PreviewWindow, CancelOfSelectRangeChangesNothingAndPrintWritesThePages)
{
    auto *window = new frmPrint(MakeInput(100, Stations({"201", "202"})));
    EXPECT_EQ(window->Doc.PageCount(), 1);
    EXPECT_FALSE(window->mnuPrint1[3]->isEnabled());
    const QStringList before = window->Doc.Lines();
    {
        // In a block of its own, so the dialog is gone before the lines are compared again.
        frmSelect dialog(100, window->Input.grid, window);
        // Button 0 moves both stations to the chosen list. Button 5 then cancels, and the move
        // must not reach the window.
        dialog.cmdButton_Click(0);
        EXPECT_EQ(dialog.lstOutput->count(), 2);
        dialog.cmdButton_Click(5);
        EXPECT_FALSE(dialog.Accepted());
    }
    EXPECT_EQ(window->Doc.Lines(), before);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    auto &hook = frmPrint::PrintDialogHook();
    // A copy, because `hook` is a reference to the shared function. It has to be put back: the one
    // set here refers to `pdf`, which ends with this test.
    const auto previous = hook;
    // Stands in for the print dialog: it directs the output to a PDF file and returns true as if
    // the user had agreed, so neither a dialog nor a printer is needed.
    hook = [&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    window->mnuPrint1_Click(0);
    hook = previous;
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(scripted().Questions().isEmpty());
    window->close();
}

// The preview opens at the top of its first page, and its Page Setup shows the margins the page
// prints with (0.7 and 1 inch) and takes the ones typed.
TEST_F(PreviewWindow, OpensAtTheTopAndPageSetupTakesTheMargins)
{
    QStringList keys;
    // Enough stations for more than one page. With less, the first page would not be full, and
    // smaller margins could not bring more lines onto it.
    for (int i = 0; i < 300; ++i)
        keys << QString::number(200 + i);
    auto *window = new frmPrint(MakeInput(100, Stations(keys)));
    window->resize(815, 612);
    window->show();
    // Showing the window leaves further events to handle, so the scroll position is read only
    // after several rounds.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    auto *view = window->vpPrint->findChild<QGraphicsView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
    EXPECT_LT(view->verticalScrollBar()->minimum(), view->verticalScrollBar()->maximum()); // there is somewhere else to be

    const auto saved = LineDocWindow::PageSetupHook();
    QMarginsF shown;
    LineDocWindow::PageSetupHook() = [&](QPrinter &printer, QWidget *) {
        // Read before the new margins are set, so this is what Page Setup offers to the user.
        shown = printer.pageLayout().margins(QPageLayout::Point);
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        return true;
    };
    const int perPage = window->Doc.PageLines(1).size();
    window->mnuPrint1_Click(2);
    LineDocWindow::PageSetupHook() = saved;
    EXPECT_EQ(shown, QMarginsF(35, 50, 35, 50));
    // Margins of 10 mm leave more height, so the first page must hold more lines than before,
    // which shows that the pages were built anew.
    EXPECT_GT(window->Doc.PageLines(1).size(), perPage);
    // Kept in twips, 1440 to the inch: 10 / 25.4 * 1440 is 566.9, rounded to 567.
    EXPECT_EQ(window->Doc.MarginLeft, 567); // 10 mm
    window->close();
}

// Both kinds of viewer (the sheet's preview, and the line document window of the reports, the logs and
// the check list) open showing the whole width of their page, and Escape closes them as Cancel does.
TEST_F(PreviewWindow, EveryViewerOpensShowingThePageWidthAndClosesByEscape)
{
    const struct {
        const char *name;
        std::function<QWidget *()> open;
    } viewers[] = {
        {"sheet preview",
         [] {
             auto *w = new frmPrint(MakeInput(100, Stations({"201", "202"})));
             w->show();
             return static_cast<QWidget *>(w);
         }},
        {"line document",
         [] {
             auto *w = new LineDocWindow(LineDocWindow::Item1::PageSetup);
             w->SetTexts(QStringLiteral("Report"), QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("Page Setup"),
                         QStringLiteral("Cancel"));
             // One long line of 93 characters, so that the page has text across its width.
             w->SetLines({QString(93, QLatin1Char('x'))});
             w->ShowWindow();
             return static_cast<QWidget *>(w);
         }},
    };
    for (const auto &viewer : viewers) {
        SCOPED_TRACE(viewer.name);
        // Becomes null by itself when the window is deleted, which is how the end of this loop
        // learns that Escape worked.
        QPointer<QWidget> window = viewer.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        auto *preview = window->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(preview, nullptr);
        auto *view = preview->findChild<QGraphicsView *>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "the page is wider than the window shows";
        // The scene's width times the view's horizontal scale is the width of the page on the
        // screen.
        EXPECT_GE(view->viewport()->width(), int(view->sceneRect().width() * view->transform().m11()));
        EXPECT_LE(window->frameGeometry().width(), window->screen()->availableGeometry().width());

        // Sent to the preview inside the window and not to the window itself, so Escape has to
        // work from there as well.
        QTest::keyClick(preview, Qt::Key_Escape);
        // Deletions put off by deleteLater are carried out here. Without this call the window
        // could still exist at the check below even though it had closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "Escape left the viewer open";
        // Does nothing when the window is gone. If Escape failed, it removes the window so that
        // the next viewer does not start beside it.
        delete window.data();
    }
}

TEST_F(PreviewWindow, Mmc807ShowingItsSecondListIsCopiedFromThatGrid)
{
    sheet->txtMmc->setText(QStringLiteral("807"));
    sheet->cboGroup->addItems({QStringLiteral("Zones"), QStringLiteral("Toll list")});
    sheet->grdForm->SetRows(2);
    sheet->grdForm->SetCols(2);
    // One row and one column more than the other grid, so that the size alone tells which of the
    // two was copied.
    sheet->grdToll->SetRows(3);
    sheet->grdToll->SetCols(3);
    sheet->grdToll->SetTextMatrix(2, 2, QStringLiteral("toll"));
    for (int index : {0, 1}) {
        sheet->cboGroup->setCurrentIndex(index);
        // Taken anew in each round, because the choice in cboGroup at this moment decides which
        // grid is copied.
        const preview::PreviewInput in = preview::PreviewInputOf(*sheet);
        EXPECT_EQ(in.grid.Rows(), index == 1 ? 3 : 2);
        // In the first round cell (2, 2) lies outside the copy of two rows and two columns, and
        // reading it must give an empty text.
        EXPECT_EQ(in.grid.TextMatrix(2, 2), index == 1 ? QStringLiteral("toll") : QString());
    }
}

} // namespace
