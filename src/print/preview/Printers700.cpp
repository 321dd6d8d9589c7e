// Preview lines of MMC 700-719, 7091, 7092, 7131 and 7141. Everything printed comes from the grid copy
// and the sheet's group selector; the authorisation codes of MMC 707 print as the sheet shows them.
#include "print/preview/PreviewLines.h"

#include <algorithm>

namespace preview {

namespace {

// "(" + column 0 [>w] + ") "
QString KeyLabel(const PreviewRows &p, int r, int w)
{
    // w counts the number alone; the brackets and the blank add three places, so a label with w =
    // 4 takes 7.
    return QLatin1Char('(') + PadLeft(p.Cell(r, 0), w) + QStringLiteral(") ");
}

// The visible data rows whose column 1 is not empty.
QList<int> FilledRows(const PreviewRows &p)
{
    QList<int> rows;
    // The list holds grid row indexes, not positions among the filled rows, so callers can pass
    // them straight to Cell.
    for (int r : p.VisibleRows())
        if (!p.Cell(r, 1).isEmpty())
            rows.append(r);
    return rows;
}

// One line per row: the key label, then header c + ": " + column c in a field of width(c) for every column.
void HeaderFieldRows(const PreviewRows &p, QStringList &out, const std::function<int(int c)> &width)
{
    for (int r : FilledRows(p)) {
        QString line = KeyLabel(p, r, 4);
        // Column 0 is already in the label, so the fields start at 1. Hidden columns are not left
        // out here. The width covers header, separator and value together: in a field of 30 a
        // header of 10 characters leaves 18 for the value.
        for (int c = 1; c < p.g.Cols(); ++c)
            line += MarkEntry(Pad(p.Header(c) + QStringLiteral(": ") + p.Cell(r, c), width(c)));
        out.append(line);
    }
}

} // namespace

void PrintDataOfMmc_700(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    switch (in.mmc) {
    case 701:
        out.append(GroupHeading(in));
        // Of the 23 places the caption and its separator take 13, which leaves 10 for the value.
        PrintEntryRows(p, out, 4, [&](int r) { return Pad(Pad(p.Cell(r, 1), 11) + QStringLiteral(": ") + p.Cell(r, 2), 23); });
        break;
    case 702:
    case 703:
        for (int r : FilledRows(p)) {
            out.append(QLatin1Char('(') + PadLeft(p.Cell(r, 0), 4) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 13) +
                       QStringLiteral(") "));
            // Blocks of six settings, as many as the sheet has columns for.
            for (int first = 2; first < p.g.Cols(); first += 6) {
                // The header of a block's first column captions the whole block; the single
                // settings are told apart by their sub-headers.
                QString line = Blanks(2) + p.Header(first) + QStringLiteral(" ==> ");
                // The last block may be short: with 15 columns the blocks are 2 to 7, 8 to 13 and
                // column 14 alone. Without the limit the loop would read past the last column.
                for (int c = first; c < std::min(first + 6, p.g.Cols()); ++c)
                    line += MarkEntry(Pad(p.SubHeader(c).trimmed() + QStringLiteral(": ") + p.Cell(r, c), 10));
                out.append(line);
            }
        }
        break;
    case 704:
        // The sheet is turned here: each column becomes a block under its header, and the rows
        // become the entries within it.
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
            EntryLine line(out, 6, Blanks(4), QLatin1Char('(') + p.Header(c) + QStringLiteral(") "));
            for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r)
                line.Add(Pad(p.Cell(r, 0) + QStringLiteral(": ") + p.Cell(r, c), 10));
            line.FinishWithEntries();
        }
        break;
    case 705:
        // Columns 2 and 3 merge into one range under the header of column 3. Rows with an empty
        // column 1 print as well, since this walks the visible rows and not the filled ones.
        for (int r : p.VisibleRows())
            out.append(KeyLabel(p, r, 4) + MarkEntry(p.Header(1) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 15)) +
                       MarkEntry(p.Header(3) + QStringLiteral(": ") + Range(p.Cell(r, 2), p.Cell(r, 3))));
        break;
    case 707:
    case 709:
    case 7091:
    case 7092: HeaderFieldRows(p, out, [](int) { return 30; }); break;
    case 708: PrintEntryRows(p, out, 4, [&](int r) { return KeyLabel(p, r, 4) + Pad(p.Cell(r, 1), 15); }); break;
    // Column 1 gets the wide field and the remaining ones 18 places, headers included.
    case 710: HeaderFieldRows(p, out, [](int c) { return c == 1 ? 30 : 18; }); break;
    case 711:
        for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r) {
            EntryLine line(out, 2, Blanks(6), QLatin1Char('(') + p.Cell(r, 0) + QStringLiteral(") "));
            // Each c opens a group of three columns, so 1, 4, 7 and 10 cover columns 1 to 12. The
            // third of a group is captioned from the sub-header, the first two from the header.
            for (int c : {1, 4, 7, 10})
                line.Add(p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 4) + p.Header(c + 1) + QStringLiteral(": ") +
                         Pad(p.Cell(r, c + 1), 4) +
                         Pad(p.SubHeader(c + 2).trimmed() + QStringLiteral(": ") + p.Cell(r, c + 2), 15));
        }
        break;
    case 712:
        out.append(GroupHeading(in));
        for (int r : p.VisibleRows()) {
            EntryLine line(out, 2, Blanks(5), QLatin1Char('(') + PadLeft(p.Cell(r, 0), 2) + QStringLiteral(") "));
            // Columns go in pairs, 1 with 2 up to 15 with 16. The first of a pair decides for both
            // whether they print, and as the number comes from line.Count and not from c, a hidden
            // pair uses none up.
            for (int c = 1; c <= 15; c += 2)
                if (p.ColShown(c))
                    line.Add(QString::number(line.Count) + QLatin1Char('(') + p.SubHeader(c).trimmed() + QStringLiteral(": ") +
                             Pad(p.Cell(r, c), 6) + p.SubHeader(c + 1).trimmed() + QStringLiteral(": ") +
                             Pad(p.Cell(r, c + 1), 3) + QLatin1Char(')') + Blanks(6));
            line.FinishWithEntries();
        }
        break;
    case 713:
    case 7131:
        for (int r : p.VisibleRows()) {
            out.append(KeyLabel(p, r, 4) + p.Header(1) + QStringLiteral(": ") + p.Cell(r, 1));
            // Column 1 stands beside the key label; every further column gets an indented line of
            // its own, even when its cell is empty.
            for (int c = 2; c < p.g.Cols(); ++c)
                out.append(LabelIndent() + p.Header(c) + QStringLiteral(": ") + p.Cell(r, c));
        }
        break;
    case 714:
    case 7141: {
        // The column that is lifted out of the settings and printed beside column 1 in the row's
        // heading.
        const int key = in.mmc == 714 ? 14 : 4;
        for (int r : FilledRows(p)) {
            out.append(KeyLabel(p, r, 4) + MarkEntry(p.Header(1) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 21)) +
                       MarkEntry(p.Header(key) + QStringLiteral(": ") + p.Cell(r, key)));
            EntryLine line(out, 4, LabelIndent(), LabelIndent());
            // The key column is passed over because the heading already shows it: for MMC 7141 the
            // settings are columns 2, 3, 5 and so on, as far as they are shown.
            for (int c = 2; c < p.g.Cols(); ++c)
                if (c != key && p.ColShown(c))
                    line.Add(Pad(p.Header(c), 9) + QStringLiteral(": ") + Pad(p.Cell(r, c), 8));
            line.FinishLongerThan(7);
        }
        break;
    }
    case 715:
    case 719: PrintEntryRows(p, out, 3, [&](int r) { return KeyLabel(p, r, 2) + Pad(p.Cell(r, 1), 24); }); break;
    case 716:
        out.append(GroupHeading(in));
        // The selected group decides the layout, since the sheet has different columns for each;
        // an index other than 1 to 3 prints a single caption and value from row 1.
        switch (in.groupIndex) {
        case 1:
            PrintEntryRows(p, out, 4, [&](int r) {
                QString entry = KeyLabel(p, r, 2);
                // One entry gathers all shown columns of the row, so its length grows with their
                // number.
                for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                    if (p.ColShown(c))
                        entry += p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 10);
                return entry;
            });
            break;
        case 2: PrintEntryRows(p, out, 4, [&](int r) { return KeyLabel(p, r, 2) + Pad(p.Cell(r, 1), 16); }); break;
        case 3:
            // In this group the number stands in column 1 and the value in column 2, so KeyLabel,
            // which reads column 0, does not fit.
            PrintEntryRows(p, out, 7, [&](int r) {
                return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") + Pad(p.Cell(r, 2), 6);
            });
            break;
        default: out.append(p.Cell(1, 0) + QStringLiteral(" : ") + p.Cell(1, 1)); break;
        }
        break;
    case 717:
        // Rows 1 and 2 are read by fixed position, caption in column 0 and value in column 1, and
        // share one line.
        out.append(MarkEntry(p.Cell(1, 0) + QStringLiteral(": ") + p.Cell(1, 1) + Blanks(7)) +
                   MarkEntry(p.Cell(2, 0) + QStringLiteral(": ") + p.Cell(2, 1) + Blanks(7)));
        break;
    case 718: {
        // Declared outside the loop so that entries of successive rows can share a line; it is
        // finished once, after the last row.
        EntryLine line(out, 2, QString());
        for (int r : p.VisibleRows())
            line.Add(KeyLabel(p, r, 4) + p.Header(1) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 9) + p.Header(2) +
                     QStringLiteral(": ") + Pad(p.Cell(r, 2), 12));
        line.FinishLongerThan(2);
        break;
    }
    default: // 700, 706: header and footer only
        break;
    }
}

} // namespace preview
