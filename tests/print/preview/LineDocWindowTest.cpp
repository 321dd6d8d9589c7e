/*
 * Drives a line document window from its header and lines through layout to painted pages and a
 * PDF. Painted text is captured by a paint device that records strings instead of drawing, so a
 * page can be compared with the document's own list of lines. The print and page setup dialogs are
 * replaced through global hooks, which the fixture saves before each test and puts back
 * afterwards. The tests set the header before the lines, because SetLines lays out the document;
 * Print and Page Setup then work on that layout.
 */
#include "print/preview/LineDocWindow.h"

#include "print/preview/frmPrint.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include <QAction>
#include <QLocale>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A paint device of one A4 page at 1200 dpi that keeps the texts painted on it, in painting order.
class TextRecorder : public QPaintDevice {
public:
    QStringList texts;

    // QPainter asks the device for its engine and sends all painting there, which is how the texts
    // reach the list.
    QPaintEngine *paintEngine() const override { return &engine_; }

protected:
    // The painter and the layout take the page size and resolution from here, so the values must
    // agree with each other: 210 mm at 1200 dpi is 210 / 25.4 * 1200 = 9921 dots, and 297 mm is
    // 14031.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 9921;
        case PdmHeight: return 14031;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1200;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features keeps QPainter from emulating operations by other means, so text
        // arrives as text items.
        explicit Engine(QStringList &texts) : QPaintEngine(AllFeatures), texts_(texts) {}
        // Must return true, or the painter does not become active and nothing is recorded.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts_ << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList &texts_;
    };
    // Mutable because paintEngine() is const but has to hand out a non-const pointer. It holds a
    // reference to texts, which is declared earlier and so exists before it.
    mutable Engine engine_{texts};
};

// The texts painted on page `page` of the document, empty ones left out.
QStringList PaintedTexts(const printer::PrintDoc &doc, int page)
{
    TextRecorder device;
    QPainter painter(&device);
    doc.PaintPage(painter, page);
    // Ends painting before the recorded list is read and while the device still exists.
    painter.end();
    QStringList texts;
    for (const QString &t : device.texts)
        if (!t.isEmpty())
            texts << t;
    return texts;
}

int PdfPageCount(const QString &path)
{
    QFile file(path);
    // -1 cannot equal a page count, so a file that was not written fails the comparison.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    // "/Type /Page" on its own would also match the page tree's "/Type /Pages", so each pattern
    // includes the character that ends the name.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

class LineDocWindowTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQApplication(); }
    void TearDown() override
    {
        // The hooks outlive the test, while the lambdas installed in them refer to locals that are
        // already gone, so the saved functions go back before the next test.
        frmPrint::PrintDialogHook() = savedPrint;
        LineDocWindow::PageSetupHook() = savedSetup;
        // Null when the test has closed the window and its deletion has run; deleting null does
        // nothing.
        delete window.data();
    }

    LineDocWindow *Open()
    {
        window = new LineDocWindow(LineDocWindow::Item1::PageSetup);
        window->SetTexts(QStringLiteral("Report"), QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("Page Setup"),
                         QStringLiteral("Cancel"));
        window->SetHeader(QStringLiteral("Extension Reports -> Extension List"));
        return window;
    }

    // A window showing the lines "entry 0" to "entry 69".
    LineDocWindow *OpenWithEntries(QStringList &lines)
    {
        LineDocWindow *w = Open();
        for (int i = 0; i < 70; ++i)
            lines << QStringLiteral("entry %1").arg(i);
        w->SetLines(lines, QDate(2026, 1, 2));
        return w;
    }

    TestProgramFolder folder;
    QPointer<LineDocWindow> window;
    // Initialised when the fixture is constructed, before the test body can install a hook of its
    // own.
    std::function<bool(QPrinter &, QWidget *)> savedPrint = frmPrint::PrintDialogHook();
    std::function<bool(QPrinter &, QWidget *)> savedSetup = LineDocWindow::PageSetupHook();
};

TEST_F(LineDocWindowTest, FooterDateHasEnglishMonthsWhateverTheLocale)
{
    // A default-constructed QLocale is a copy of the current default, kept here to be restored at
    // the end because the default holds for the whole process.
    const QLocale saved;
    // German abbreviates May, October and December differently, so a month name taken from the
    // locale would not match the expected texts.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        QDate day;
        const char *text;
    } cases[] = {{QDate(2026, 2, 3), "03-Feb-26"},
                 {QDate(2009, 12, 31), "31-Dec-09"},
                 {QDate(2000, 5, 1), "01-May-00"},
                 {QDate(2031, 3, 9), "09-Mar-31"},
                 {QDate(2026, 10, 14), "14-Oct-26"}};
    for (const auto &c : cases) {
        EXPECT_EQ(preview::FooterDate(c.day), QString::fromLatin1(c.text));
        // The bars divide the footer into parts that are painted as separate texts, and %d becomes
        // the page number.
        EXPECT_EQ(preview::LineDocFooter(c.day), QString::fromLatin1(c.text) + QStringLiteral("|| Page %d "));
    }
    QLocale::setDefault(saved);
}

TEST_F(LineDocWindowTest, EveryPageShowsHeaderDateAndItsNumberAndPrintsToPdf)
{
    LineDocWindow *w = Open();
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("( %1) line %2").arg(200 + i).arg(i);
    w->SetLines(lines, QDate(2026, 12, 14));
    const int pages = w->Doc.PageCount();
    // With a single page the loop could not show that the number changes and the header repeats.
    ASSERT_GE(pages, 2);
    EXPECT_EQ(w->Doc.Lines(), lines); // every line, none broken, none lost between pages
    for (int page = 1; page <= pages; ++page) {
        const QStringList painted = PaintedTexts(w->Doc, page);
        // Guards the fixed indexes below: header, date and page number are painted first, and the
        // body lines follow from index 3.
        ASSERT_GE(painted.size(), 3) << page;
        EXPECT_EQ(painted[0], QStringLiteral("Extension Reports -> Extension List")) << page;
        EXPECT_EQ(painted[1], QStringLiteral("14-Dec-26")) << page;
        EXPECT_EQ(painted[2].trimmed(), QStringLiteral("Page %1").arg(page)) << page;
        EXPECT_EQ(painted.mid(3), w->Doc.PageLines(page)) << page;
    }

    // Print goes through the print dialog; a PDF printer gets every page.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("report.pdf"));
    int asked = 0;
    // Accepts the dialog and sends the job to a PDF file, whose page count must equal that of the
    // layout.
    frmPrint::PrintDialogHook() = [&](QPrinter &printer, QWidget *) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    w->mnuPrint1_Click(0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(PdfPageCount(pdf), pages);
}

TEST_F(LineDocWindowTest, PageSetupLaysTheSameLinesOutAgainAndANewDocumentReplacesTheOld)
{
    QStringList lines;
    LineDocWindow *w = OpenWithEntries(lines);
    const int portrait = w->Doc.PageLines(1).size();

    // Landscape makes the page shorter, so fewer lines fit on it, while the document's list of
    // lines must stay the same.
    LineDocWindow::PageSetupHook() = [](QPrinter &printer, QWidget *) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    w->mnuPrint1_Click(1);
    EXPECT_LT(w->Doc.PageLines(1).size(), portrait);
    EXPECT_EQ(w->Doc.Lines(), lines);

    // Cancelled: the paper stays as it is.
    LineDocWindow::PageSetupHook() = [](QPrinter &printer, QWidget *) {
        // Changes the printer and then reports Cancel, so the test fails if the window adopts
        // settings from a dialog that was not accepted.
        printer.setPageOrientation(QPageLayout::Portrait);
        return false;
    };
    w->mnuPrint1_Click(1);
    EXPECT_EQ(w->Doc.PageLayout().orientation(), QPageLayout::Landscape);

    // The next document replaces the first in the same window and keeps the paper.
    w->SetHeader(QStringLiteral("Tables -> CLIP Translation"));
    w->SetLines({QStringLiteral("No data")}, QDate(2026, 1, 2));
    EXPECT_EQ(w->Doc.PageCount(), 1);
    EXPECT_EQ(w->Doc.Lines(), QStringList{QStringLiteral("No data")});
    EXPECT_EQ(PaintedTexts(w->Doc, 1).first(), QStringLiteral("Tables -> CLIP Translation"));
    EXPECT_EQ(w->Doc.PageLayout().orientation(), QPageLayout::Landscape);

    // Cancel closes the window.
    w->ShowWindow();
    w->mnuPrint1_Click(2);
    // Closing only schedules the deletion; this runs it, so that the QPointer can be seen to turn
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// Page Setup shows the margins the pages print with and takes the ones typed: the text moves in and
// fewer lines fit a page.
TEST_F(LineDocWindowTest, PageSetupShowsAndTakesTheMargins)
{
    QStringList lines;
    LineDocWindow *w = OpenWithEntries(lines);
    const int perPage = w->Doc.PageLines(1).size();
    // A twip is 1/1440 inch, so the default margins of 500 and 1000 twips are about 8.82 and 17.64
    // mm.
    const auto twipsInMm = [](int twips) { return twips / 1440.0 * 25.4; };
    QMarginsF shown;
    // Reads the margins before overwriting them, so shown holds what the dialog would open with.
    // QMarginsF takes left, top, right, bottom.
    LineDocWindow::PageSetupHook() = [&](QPrinter &printer, QWidget *) {
        shown = printer.pageLayout().margins(QPageLayout::Millimeter);
        printer.setPageMargins(QMarginsF(20, 40, 15, 40), QPageLayout::Millimeter);
        return true;
    };
    w->mnuPrint1_Click(1);
    // The tolerance of 0.1 mm covers the rounding between twips, points and millimetres.
    EXPECT_NEAR(shown.left(), twipsInMm(500), 0.1);
    EXPECT_NEAR(shown.top(), twipsInMm(1000), 0.1);
    EXPECT_NEAR(shown.right(), twipsInMm(500), 0.1);
    EXPECT_NEAR(shown.bottom(), twipsInMm(1000), 0.1);
    EXPECT_NEAR(twipsInMm(w->Doc.MarginLeft), 20, 0.1);
    EXPECT_NEAR(twipsInMm(w->Doc.MarginTop), 40, 0.1);
    EXPECT_NEAR(twipsInMm(w->Doc.MarginRight), 15, 0.1);
    EXPECT_LT(w->Doc.PageLines(1).size(), perPage);
    EXPECT_EQ(w->Doc.Lines(), lines);

    // The next Page Setup opens on the margins typed, even after the pages were painted.
    w->Printer().setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir out;
    w->Printer().setOutputFileName(out.filePath(QStringLiteral("pages.pdf")));
    // Painting uses the same printer that Page Setup opens on, so the check after it shows that
    // the typed 20 and 40 mm are still offered.
    ASSERT_TRUE(w->Doc.PaintAll(w->Printer()));
    LineDocWindow::PageSetupHook() = [&](QPrinter &printer, QWidget *) {
        shown = printer.pageLayout().margins(QPageLayout::Millimeter);
        return false;
    };
    w->mnuPrint1_Click(1);
    EXPECT_NEAR(shown.left(), 20, 0.1);
    EXPECT_NEAR(shown.top(), 40, 0.1);
}

TEST_F(LineDocWindowTest, PrintOfAWindowWithoutADocumentAsksNothing)
{
    LineDocWindow *w = Open();
    int asked = 0;
    // Counts the call and declines. Without SetLines there is nothing to print, so Print must
    // return before it reaches the dialog.
    frmPrint::PrintDialogHook() = [&](QPrinter &, QWidget *) { return ++asked, false; };
    w->mnuPrint1_Click(0);
    EXPECT_EQ(asked, 0);
}

} // namespace
