// The dispatcher, the page header and footer, and the pages of the document on A4.
#include "platform/grid/FlexGrid.h"
#include "platform/printer/PrintDoc.h"
#include "print/preview/PreviewDispatch.h"
#include "support/QtApp.h"
#include "print/preview/PreviewFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PreviewDispatch, EachSheetPrintsByThePrinterItsGroupRegistered)
{
    const struct {
        qint16 mmc;
        int group; // 0: no print registered, an empty preview
    } cases[] = {{100, 100},  {1031, 100}, {1082, 100}, {1151, 110}, {2101, 200}, {433, 300},  {3041, 300},
                 {3141, 300}, {3121, 850}, {4261, 400}, {4251, 400}, {515, 500},  {6011, 600}, {7141, 700},
                 {7261, 720}, {765, 740},  {7511, 740}, {7531, 740}, {8071, 800}, {845, 830},  {8480, 830},
                 {8450, 850}, {8511, 850}, {999, 850},  {599, 500},  {799, 740},  {7151, 0},   {1000, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(preview::PrinterGroupOf(c.mmc), c.group) << c.mmc;
    EXPECT_TRUE(preview::PreviewParagraphs(MakeInput(7151, preview::GridCopy())).isEmpty());
}

TEST(PreviewDispatch, HeaderAndFooterParts)
{
    auto in = MakeInput(100, preview::GridCopy());
    in.caption = QStringLiteral("Station -> MMC 100 Station Name");
    in.tenantLabel = QStringLiteral(" Tenant ");
    in.tenantText = QStringLiteral("1 ");
    const struct {
        bool tenant;
        QString left, right;
    } cases[] = {{false, in.caption, QString()}, {true, in.caption, QStringLiteral(" Tenant1")}};
    for (const auto &c : cases) {
        in.tenantEnabled = c.tenant;
        const printer::HeaderParts header = printer::SplitHeader(preview::PreviewHeader(in), 2);
        EXPECT_EQ(header.left, c.left);
        EXPECT_EQ(header.centre, QString());
        EXPECT_EQ(header.right, c.right);
    }
    const printer::HeaderParts footer = printer::SplitHeader(preview::PreviewFooter(QDate(2027, 1, 5)), 12);
    EXPECT_EQ(footer.left, QStringLiteral("05-Jan-27"));
    EXPECT_EQ(footer.centre, QString());
    EXPECT_EQ(footer.right, QStringLiteral(" Page 12 "));
}

TEST(PreviewDispatch, AFailingPrinterKeepsTheLinesBuiltSoFar)
{
    preview::GroupPrinter &slot = preview::GroupPrinterOf(850);
    const preview::GroupPrinter before = slot;
    slot = [](const preview::PreviewInput &, QStringList &out) {
        out << QStringLiteral("first") << QStringLiteral("second");
        throw std::runtime_error("no such table");
    };
    EXPECT_EQ(preview::PreviewBody(MakeInput(8450, preview::GridCopy())), QStringList({"first", "second"}));
    slot = before;
    // A number without a layout gives header and footer only.
    printer::PrintDoc doc;
    preview::PrintForEachMMC(doc, MakeInput(8450, preview::GridCopy()), QDate(2027, 1, 5));
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(doc.Lines().isEmpty());
}

TEST(PreviewDispatch, AMaskedCellIsCopiedMaskedAHiddenOneNotAtAll)
{
    EnsureQApplication();
    grid::FlexGrid sheet;
    sheet.SetRows(3);
    sheet.SetCols(3);
    sheet.SetFixedRows(1);
    sheet.SetTextMatrix(1, 0, QStringLiteral("1"));
    sheet.SetTextMatrix(1, 1, QStringLiteral("4321"));
    sheet.SetColMasked(1, true);
    sheet.SetRowHeight(1, 0);
    const preview::GridCopy copy = preview::GridCopy::Of(sheet);
    EXPECT_FALSE(copy.TextMatrix(1, 1).contains(QStringLiteral("4321")));
    EXPECT_EQ(copy.TextMatrix(1, 1).size(), 4);
    EXPECT_EQ(copy.RowHeight(1), 0);
    EXPECT_EQ(copy.TextMatrix(5, 7), QString());
    // A row or column hidden as the sheets hide them (the reserved rows of 8370) prints nothing either.
    sheet.SetRowHidden(2, true);
    sheet.SetColHidden(2, true);
    const preview::GridCopy hidden = preview::GridCopy::Of(sheet);
    EXPECT_EQ(hidden.RowHeight(2), 0);
    EXPECT_EQ(hidden.ColWidth(2), 0);
    EXPECT_NE(hidden.ColWidth(1), 0);
}

// Pages of n lines of `text` on A4 portrait.
printer::PrintDoc Document(int n, const QString &text)
{
    printer::PrintDoc doc;
    doc.StartDoc();
    for (int i = 0; i < n; ++i)
        doc.AddParagraph(text);
    doc.EndDoc();
    return doc;
}

TEST(PrintDocPages, A4HoldsTheWidestLinesAndBreaksPages)
{
    EnsureQApplication();
    printer::PrintDoc none;
    EXPECT_EQ(none.PageCount(), 0); // no document: Print has nothing to print

    // The 86-character lines of the station printers fit the width of A4 portrait unbroken.
    const QString widest = QString(85, QLatin1Char('x')) + QLatin1Char('|');
    const printer::PrintDoc one = Document(1, widest);
    EXPECT_EQ(one.Lines(), QStringList{widest});

    const int perPage = Document(200, QStringLiteral("x")).PageLines(1).size();
    EXPECT_GE(perPage, 40);
    EXPECT_LE(perPage, 60);
    EXPECT_EQ(Document(perPage, QStringLiteral("x")).PageCount(), 1);
    EXPECT_EQ(Document(perPage + 1, QStringLiteral("x")).PageCount(), 2);

    // "\r\n" at the end adds an empty line; a line wider than the page breaks after its last blank that fits.
    const QString longLine = QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(60, QLatin1Char('b'));
    const printer::PrintDoc broken = Document(1, longLine + QStringLiteral("\r\n"));
    EXPECT_EQ(broken.Lines(),
              QStringList({QString(60, QLatin1Char('a')) + QLatin1Char(' '), QString(60, QLatin1Char('b')), QString()}));

    // Blanks that pad a line past the edge are not carried onto a line of their own.
    const QString padded = QString(80, QLatin1Char('x')) + QStringLiteral(": ") + QString(20, QLatin1Char(' '));
    const QStringList paddedLines = Document(1, padded).Lines();
    ASSERT_EQ(paddedLines.size(), 1);
    EXPECT_TRUE(paddedLines[0].startsWith(QString(80, QLatin1Char('x')) + QLatin1Char(':')));

    // A landscape page lays the same lines out on fewer pages.
    printer::PrintDoc landscape = Document(perPage + 1, QStringLiteral("x"));
    landscape.SetPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    EXPECT_LT(landscape.PageLines(1).size(), perPage);
    EXPECT_EQ(landscape.Lines().size(), perPage + 1);
}

// A line of entries wider than the page (89 characters on A4) breaks between entries: an entry that
// does not fit starts the next line whole, indented as far as the text before the first entry; the
// marks are never printed. (Lines compared without the blanks that pad their ends.)
TEST(PrintDocPages, AnEntryThatDoesNotFitStartsTheNextLineWhole)
{
    EnsureQApplication();
    const QChar m = printer::BreakMark;
    const QString label = QStringLiteral("( 702) ");
    const QString wideFirst = QStringLiteral("Day Class: Class 2") + QString(60, QLatin1Char(' '));
    const QString word = QString(100, QLatin1Char('w'));
    const struct {
        const char *name;
        QString paragraph;
        QStringList lines;
    } cases[] = {
        {"entries that fit stay on one line",
         label + m + QStringLiteral("Day: 1 ") + m + QStringLiteral("Night: 1"),
         {label + QStringLiteral("Day: 1 Night: 1")}},
        {"the entry that does not fit starts the next line under the first",
         label + m + wideFirst + m + QStringLiteral("Night Class: Class 1"),
         {label + QStringLiteral("Day Class: Class 2"), QString(7, QLatin1Char(' ')) + QStringLiteral("Night Class: Class 1")}},
        {"blanks padding the last entry past the edge do not break the line",
         m + QString(60, QLatin1Char('a')) + m + QStringLiteral("b: 1") + QString(40, QLatin1Char(' ')),
         {QString(60, QLatin1Char('a')) + QStringLiteral("b: 1")}},
        {"entries that meet when the lines fill the page are a blank apart",
         m + QString(30, QLatin1Char('a')) + printer::LineMark + m + QString(30, QLatin1Char('b')) + m +
             QString(70, QLatin1Char('c')),
         {QString(30, QLatin1Char('a')) + QLatin1Char(' ') + QString(30, QLatin1Char('b')), QString(70, QLatin1Char('c'))}},
        {"an entry wider than a line breaks after its last blank that fits, then in the word",
         m + QStringLiteral("x: ") + word,
         {QStringLiteral("x:"), word.left(89), word.mid(89)}},
        {"a line of columns wider than the page breaks between two columns",
         QStringLiteral("      Delete: 32767            Separate Dest: 4300      Ring Plan: Normal Ring     Call Count: 300"),
         {QStringLiteral("      Delete: 32767            Separate Dest: 4300      Ring Plan: Normal Ring"),
          QStringLiteral("Call Count: 300")}},
    };
    for (const auto &c : cases) {
        QStringList lines = Document(1, c.paragraph).Lines();
        for (QString &line : lines) {
            EXPECT_FALSE(line.contains(m)) << c.name;
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        }
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// A paragraph of several marked lines prints as marked when every line fits; when one does not, its
// entries fill every line as far as the page allows (not a short line after every broken one).
TEST(PrintDocPages, MarkedLinesPrintAsMarkedOrFillThePage)
{
    EnsureQApplication();
    const QChar e = printer::BreakMark, l = printer::LineMark;
    const auto entries = [&](int width, int count) {
        QString paragraph = QStringLiteral("( 201) ");
        for (int i = 1; i <= count; ++i) {
            if (i > 1 && i % 3 == 1)
                paragraph += l + QString(7, QLatin1Char(' '));
            paragraph += e + QStringLiteral("e%1").arg(i).leftJustified(width);
        }
        return paragraph;
    };
    const auto trimmed = [](QStringList lines) {
        for (QString &line : lines)
            line = line.trimmed();
        return lines;
    };
    // Three entries of 25 fit a line of 89: lines of three, as marked.
    EXPECT_EQ(trimmed(Document(1, entries(25, 6)).Lines()),
              QStringList({QStringLiteral("( 201) e1") + QString(23, QLatin1Char(' ')) + QStringLiteral("e2") +
                               QString(23, QLatin1Char(' ')) + QStringLiteral("e3"),
                           QStringLiteral("e4") + QString(23, QLatin1Char(' ')) + QStringLiteral("e5") +
                               QString(23, QLatin1Char(' ')) + QStringLiteral("e6")}));
    // Three of 42 do not: two to a line, in every line.
    const QStringList filled = Document(1, entries(42, 6)).Lines();
    ASSERT_EQ(filled.size(), 3);
    for (const QString &line : filled)
        EXPECT_EQ(line.count(QLatin1Char('e')), 2) << line.toStdString();
    EXPECT_TRUE(filled[1].startsWith(QString(7, QLatin1Char(' ')) + QStringLiteral("e3")));
    EXPECT_EQ(printer::MarkedLines(entries(35, 4)).size(), 2);
}

TEST(PrintDocPages, PdfIsWrittenWholeOrNotAtAll)
{
    EnsureQApplication();
    QTemporaryDir dir;
    const printer::PrintDoc doc = Document(3, QStringLiteral("line"));
    const QString path = dir.filePath(QStringLiteral("preview.pdf"));
    ASSERT_TRUE(doc.WritePdf(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    QString error;
    EXPECT_FALSE(doc.WritePdf(dir.filePath(QStringLiteral("missing/preview.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("preview.pdf")});
}

} // namespace
