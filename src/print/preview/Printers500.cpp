// Preview lines of MMC 500-599: system times, tones, cadences, time spans and dates. MMC 502, 503 and
// 512 caption their entries from the mmc_text rows of the printed MMC, the tones and cadences (506,
// 510) from the sheet's own captions; MMC 507 prints one time span on models 17 and 18 and six
// elsewhere.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// The MMC 507 form of a time cell: the trimmed text, blanks(2) when empty, with a "0" in front when it
// reads below 10 and is a single character (a stored "05" stays "05").
QString SpanTimeText(const QString &text)
{
    // Empty text has to be caught first: its size is below 2 too, so the next test could turn a
    // missing time into a lone "0".
    if (text.isEmpty())
        return Blanks(2);
    // The size test keeps an already padded value whole: "7" becomes "07", while "05" also reads
    // below 10 but would turn into "005" without it.
    if (LeadingNumber(text) < 10 && text.size() < 2)
        return QStringLiteral("0") + text;
    return text;
}

// A row line of MMC 502 / 503: the shown columns two to a line, each keeping its own captions.
void CaptionedColumns(const PreviewRows &p, QStringList &out, qint16 first, qint16 secondOffset, qint16 step)
{
    for (int r : p.VisibleRows()) {
        EntryLine line(out, 2, LabelIndent(), p.RowLabel(r));
        // The caption item starts over for each row, so the same column carries the same captions
        // in every row.
        qint16 k = first;
        // k advances in the loop header, so a hidden column still uses up its items and the later
        // columns keep their own captions. With first 4 and step 2 the third column takes item 8
        // even when the second is hidden.
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c, k += step)
            if (p.ColShown(c))
                line.Add(Pad(
                    Pad(p.Item(k) + QLatin1Char(' ') + p.Item(k + secondOffset), 27) + QStringLiteral(": ") + p.Cell(r, c), 38));
        line.FinishLongerThan(7);
    }
}

} // namespace

// Lines are added at the end of out in the order they are built, so text already in the list stays
// in front. An MMC without a case of its own adds nothing.
void PrintDataOfMmc_500(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    switch (in.mmc) {
    case 500:
        for (int r : p.VisibleRows())
            out.append(Pad(p.Cell(r, 0), 14) + QStringLiteral(": ") + p.Cell(r, 1));
        break;
    case 501:
        // Caption and separator take 29 + 2 places of the 44, which leaves 13 for the value.
        PrintEntryRows(p, out, 2, [&](int r) { return Pad(Pad(p.Cell(r, 1), 29) + QStringLiteral(": ") + p.Cell(r, 2), 44); });
        break;
    // The two halves of a caption lie 7 items apart: the first column joins items 2 and 9, the
    // next one 3 and 10.
    case 502: CaptionedColumns(p, out, 2, 7, 1); break;
    // Here the halves are neighbours: items 4 and 5 for the first column, 6 and 7 for the next,
    // hence the step of 2.
    case 503: CaptionedColumns(p, out, 4, 1, 2); break;
    case 504:
    case 508:
        // Only the first data row is printed; the captions come from row 0 of the same two
        // columns.
        out.append(MarkEntry(p.RawCell(0, 0) + QStringLiteral(": ") + p.Cell(p.FirstDataRow(), 0) + Blanks(5)) +
                   MarkEntry(p.RawCell(0, 1) + QStringLiteral(": ") + p.Cell(p.FirstDataRow(), 1)));
        break;
    case 505: {
        const int r = p.FirstDataRow();
        // The separators are written whatever the cells hold, so an empty cell leaves its hyphen
        // or colon standing.
        out.append(p.Cell(r, 0) + QLatin1Char('-') + p.Cell(r, 1) + QLatin1Char('-') + p.Cell(r, 2) + Blanks(2) + p.Cell(r, 3) +
                   Blanks(2) + p.Cell(r, 4) + QLatin1Char(':') + p.Cell(r, 5));
        break;
    }
    case 506:
        for (int r : p.VisibleRows()) {
            out.append(Pad(p.RawCell(r, 1), 14) + QStringLiteral(": ") + p.Cell(r, 2));
            // Each c opens a pair of columns, 3 with 4 and 5 with 6, so a row gives three lines:
            // its name and two indented pairs.
            for (int c : {3, 5})
                out.append(Blanks(16) + MarkEntry(Pad(Pad(p.Header(c), 19) + QStringLiteral(" : ") + p.Cell(r, c), 30)) +
                           MarkEntry(Pad(p.Header(c + 1), 19) + QStringLiteral(" : ") + p.Cell(r, c + 1)));
        }
        break;
    case 507: {
        const int spans = in.systemModel == 17 || in.systemModel == 18 ? 1 : 6;
        for (int r : p.VisibleRows()) {
            QString line = p.Cell(r, 0) + QStringLiteral(" : ");
            for (int i = 1; i <= spans; ++i) {
                // c is the last of the four columns of span i: span 1 reads columns 1 to 4, span 6
                // reads columns 21 to 24.
                const int c = 4 * i;
                line += MarkEntry(QString::number(i) + QLatin1Char('(') + SpanTimeText(p.Cell(r, c - 3)) + QLatin1Char(':') +
                                  SpanTimeText(p.Cell(r, c - 2)) + QLatin1Char('-') + SpanTimeText(p.Cell(r, c - 1)) +
                                  QLatin1Char(':') + SpanTimeText(p.Cell(r, c)) + QLatin1Char(')') + Blanks(5));
                // The line goes out after spans 3 and 6, and its successor starts with six blanks
                // in place of the row's name.
                if (i % 3 == 0) {
                    out.append(line);
                    line = Blanks(6);
                }
            }
            // With six spans both lines are already out and only the six blanks remain, which must
            // not print as a line. With one span the loop never reaches a multiple of 3, so the
            // line is written here.
            if (VisibleLength(line) > 6)
                out.append(line);
        }
        break;
    }
    case 510:
        for (int r : p.VisibleRows()) {
            // Columns 2 and 3 share the line with the row's name; 4 and 5 go below it behind 13
            // blanks, the 11 + 2 places of the name and its colon.
            for (int c : {2, 4})
                out.append((c == 2 ? Pad(p.RawCell(r, 1), 11) + QStringLiteral(": ") : Blanks(13)) +
                           MarkEntry(Pad(Pad(p.Header(c), 20) + QStringLiteral(": ") + p.Cell(r, c), 30)) +
                           MarkEntry(Pad(p.Header(c + 1), 20) + QStringLiteral(": ") + p.Cell(r, c + 1)));
        }
        break;
    case 511:
        // Rows 0 and 1 supply the captions and row 2 the values; the first column takes its
        // caption from row 0 alone.
        out.append(MarkEntry(p.Cell(0, 0) + QStringLiteral(": ") + p.Cell(2, 0) + Blanks(5)) +
                   MarkEntry(p.Cell(0, 1) + QLatin1Char(' ') + p.Cell(1, 1) + QStringLiteral(": ") + p.Cell(2, 1) + Blanks(5)) +
                   MarkEntry(p.Cell(0, 2) + QLatin1Char(' ') + p.Cell(1, 2) + QStringLiteral(": ") + p.Cell(2, 2)));
        break;
    case 512: {
        out.append(p.Item(301) + QStringLiteral(" : ") + in.groupText.trimmed());
        QString line;
        // e numbers the printed entries, not the grid rows: when the second data row is skipped,
        // the third prints as (2).
        int e = 1;
        for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r) {
            if (p.Cell(r, 1).isEmpty() || p.Cell(r, 2).isEmpty())
                continue;
            line += MarkEntry(QLatin1Char('(') + PadLeft(QString::number(e), 3) + QLatin1Char(')') + TwoDigitValue(p.Cell(r, 1)) +
                              QLatin1Char('-') + TwoDigitValue(p.Cell(r, 2)) + Blanks(5));
            // Must run before e is raised, so that entry 6 closes the first line. Clearing the
            // line also keeps a total of exactly 6 or 12 from adding an empty line at the end.
            if (e % 6 == 0) {
                out.append(line);
                line.clear();
            }
            ++e;
        }
        if (!line.isEmpty())
            out.append(line);
        break;
    }
    case 513: {
        QString line;
        for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r) {
            // Both halves are needed for a time: an hour without its minute prints as blanks, just
            // like an empty pair.
            const QString hour = p.Cell(r, 1), minute = p.Cell(r, 2);
            // An empty pair keeps its colon, so that a time and no time read alike.
            const QString time = !hour.isEmpty() && !minute.isEmpty()
                                     ? TwoDigitValue(hour) + QLatin1Char(':') + TwoDigitValue(minute)
                                     : Blanks(2) + QLatin1Char(':') + Blanks(2);
            line += MarkEntry(p.Cell(r, 0) + QStringLiteral(" (") + Pad(time, 5) + QLatin1Char(')') + Blanks(10));
        }
        // All rows share this one line, and it is appended even when the grid has no data rows.
        out.append(line);
        break;
    }
    case 514:
        PrintEntryRows(p, out, 3, [&](int r) { return Pad(p.Cell(r, 0), 14) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 11); });
        break;
    case 515: {
        int e = 1;
        for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r) {
            // A row prints only when columns 1 to 5 are all filled; one empty cell drops the whole
            // period, and it takes no number.
            bool complete = true;
            for (int c = 1; c <= 5; ++c)
                complete = complete && !p.Cell(r, c).isEmpty();
            if (!complete)
                continue;
            // The year is stored once and written in front of both dates: columns 2 and 3 complete
            // the first, 4 and 5 the second.
            const QString year = p.Cell(r, 1);
            out.append(QLatin1Char('(') + PadLeft(QString::number(e), 2) + QStringLiteral(") ") + year + QLatin1Char('.') +
                       TwoDigitValue(p.Cell(r, 2)) + QLatin1Char('.') + TwoDigitValue(p.Cell(r, 3)) + QStringLiteral(" ~ ") +
                       year + QLatin1Char('.') + TwoDigitValue(p.Cell(r, 4)) + QLatin1Char('.') + TwoDigitValue(p.Cell(r, 5)));
            ++e;
        }
        break;
    }
    default: // 509, 516-599: header and footer only
        break;
    }
}

} // namespace preview
