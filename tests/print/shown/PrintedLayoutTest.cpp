// What a sheet shows is printed whole and on the page: the previews of the 8370-8375 sheets list their
// settings, and a report line of ordinary values stays within the printable width.
#include "print/shown/ShownFixture.h"

#include <QFontMetricsF>

namespace {

class PrintedLayoutTest : public ShownFixture {
protected:
    // The lines of a page document wider than the printable width of its page.
    static QStringList WiderThanThePage(const printer::PrintDoc &doc)
    {
        const QFontMetricsF metrics(doc.TextFont());
        const double width = doc.PageLayout().fullRect(QPageLayout::Point).width() * 20 - doc.MarginLeft - doc.MarginRight;
        QStringList wide;
        for (const QString &line : LinesOf(doc))
            if (metrics.horizontalAdvance(line.trimmed().isEmpty()
                                              ? QString()
                                              : line.left(line.lastIndexOf(line.trimmed()) + line.trimmed().size())) > width)
                wide << line;
        return wide;
    }
};

// The 8370-8375 sheets show the settings of a page of table 837's record down their rows: their
// previews print each setting beside its caption as the sheet shows it, and nothing of a row the sheet
// hides (the reserved ones).
TEST_F(PrintedLayoutTest, The837PagesPrintTheSettingsTheirSheetsShow)
{
    for (qint16 mmc : {qint16(8370), qint16(8372)}) {
        const QList<QStringList> rows = SheetRows(mmc, 0, true);
        const QStringList preview = Preview(mmc);
        EXPECT_TRUE(FirstMatch(preview, QStringLiteral("^Reserved")).isEmpty()) << mmc << "\n"
                                                                                << preview.join(QLatin1Char('\n')).toStdString();
        int settings = 0;
        for (const QStringList &row : rows.mid(1)) { // below the heading row
            const QString caption = row.value(0).trimmed();
            if (caption.isEmpty() || row.value(1).trimmed().isEmpty())
                continue;
            ++settings;
            const QString pattern =
                QStringLiteral("^%1 *: %2$")
                    .arg(QRegularExpression::escape(caption), QRegularExpression::escape(row.value(1).trimmed()));
            EXPECT_FALSE(FirstMatch(preview, pattern).isEmpty()) << mmc << ": " << pattern.toStdString() << "\n"
                                                                 << preview.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_GT(settings, mmc == 8370 ? 3 : 0) << mmc; // 8372 shows four rows, most of them empty here
        // Rows that show nothing print nothing.
        EXPECT_TRUE(FirstMatch(preview, QStringLiteral("^ *: *$")).isEmpty()) << mmc << "\n"
                                                                              << preview.join(QLatin1Char('\n')).toStdString();
    }
}

// A DID entry with a distinct ring and a call count keeps every line of the DID Translation report on
// the page.
TEST_F(PrintedLayoutTest, TheDidReportStaysOnThePage)
{
    Store({QStringLiteral("INSERT INTO \"714\" VALUES (0, 0, 2, '12345678', 32767, 0, 1, 2, 3, 4, 5, 1, 1, 1, 1, 1, 1, 1, "
                          "'Sales desk', 99, 3)")});
    ShowReport(714, 1, 4);
    frmReport *window = frmReport::Current();
    ASSERT_NE(window, nullptr);
    const QStringList lines = LinesOf(window->Doc);
    EXPECT_FALSE(FirstMatch(lines, QStringLiteral("Distinct Ring")).isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(WiderThanThePage(window->Doc).join(QLatin1Char('\n')).toStdString(), "")
        << lines.join(QLatin1Char('\n')).toStdString();
}

// A station of the 109 preview keeps to one line of the page: each setting beside its caption, on the
// factory file's values.
TEST_F(PrintedLayoutTest, The109PreviewKeepsAStationToALine)
{
    printer::PrintDoc doc;
    PreviewInto(109, doc);
    const QStringList lines = LinesOf(doc);
    EXPECT_FALSE(
        FirstMatch(lines,
                   QStringLiteral(
                       "^\\( 201\\) Call Forward *: Forward Allowed +Do Not Disturb *: DND Allowed +Paging *: Paging Allowed$"))
            .isEmpty())
        << lines.mid(0, 3).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(WiderThanThePage(doc).join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
