// Preview lines of MMC 400-499 (433 aside), 4251 and 4261. MMC 400, 413, 425, 4251, 426, 4261 and
// 430 caption their entries from the mmc_text rows of the printed MMC; the others from the sheet's
// header row next to the data.
#include "print/file/Columns.h"
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// "(" + column 1 [>4] + "-" + column 2 [>4] + ") "
QString PairLabel(const PreviewRows &p, int r)
{
    // Cells "12" and "3" give "(  12-   3) ". With up to four characters a cell that is 12
    // characters, the same as the Blanks(12) indent of the lines printed beneath it; changing one
    // means changing the other.
    return QStringLiteral("(") + PadLeft(p.Cell(r, 1), 4) + QLatin1Char('-') + PadLeft(p.Cell(r, 2), 4) + QStringLiteral(") ");
}

// `width` is the padding of the value in column 2 and `k` the number of entries on a line: {11, 5}
// puts five values, each padded to 11, on a line.
struct ListLayout400 {
    int width, k;
};

// Returns false and leaves `layout` untouched for an MMC that is not a plain list, so the caller
// may read it only after true.
bool ListLayoutOf400(qint16 mmc, ListLayout400 &layout)
{
    switch (mmc) {
    case 401:
    case 402:
    case 414: layout = {11, 5}; return true;
    case 408:
    case 415:
    case 428:
    case 435:
    case 437: layout = {8, 6}; return true;
    case 434: layout = {5, 7}; return true;
    case 404:
    case 405:
    case 412: layout = {15, 4}; return true;
    default: return false;
    }
}

// MMC 426 and 4261: a heading line per row, then the shown columns two to a line. 426 names each
// column by its own caption (caption c of column c, as the sheet's header shows it); 4261's caption
// number starts at `first` and steps by one after every column.
void GroupEntries(const PreviewRows &p, QStringList &out, qint16 first, bool everyColumn)
{
    // One EntryLine serves all rows, so it has to be restarted after each heading; otherwise
    // entries of one row could continue the line of the row before.
    EntryLine line(out, 2, Blanks(12));
    for (int r : p.VisibleRows()) {
        out.append(PairLabel(p, r) + p.Item(301) + QStringLiteral(": ") + p.in.groupText);
        line.Restart(Blanks(12));
        qint16 i = first;
        // The number advances in the loop header, so a hidden column uses up its caption too and
        // later captions stay with their columns.
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c, ++i)
            if (p.ColShown(c))
                line.Add(Pad(Pad(p.Item(everyColumn ? i : qint16(c)), 12) + QStringLiteral(": ") + p.Cell(r, c), 36));
        // The limit equals the length of the indent, so a line holding nothing but the indent is
        // not written, as when an even number of columns has filled its lines exactly.
        line.FinishLongerThan(12);
    }
}

} // namespace

// Plain lists are handled first and return; the remaining MMCs each build their own lines in the
// switch.
void PrintDataOfMmc_400(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    const int fixedCols = p.g.FixedCols();
    ListLayout400 list{};
    if (ListLayoutOf400(in.mmc, list)) {
        PrintEntryRows(p, out, list.k, [&](int r) { return p.RowLabel(r) + Pad(p.Cell(r, 2), list.width); });
        return;
    }
    switch (in.mmc) {
    case 400: PrintCaptionedColumns(p, out, 14, 26); break;
    case 403:
    case 406:
    case 410:
    case 421:
    case 422: {
        const int width = in.mmc == 422 ? 7 : 8;
        for (int r : p.VisibleRows()) {
            QString line = p.RowLabel(r);
            for (int c = fixedCols; c < p.g.Cols(); ++c)
                if (p.ColShown(c))
                    line += MarkEntry(p.SubHeader(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), width));
            out.append(line);
        }
        break;
    }
    case 411:
        for (int r : p.VisibleRows()) {
            QString line = p.RowLabel(r);
            // Hidden columns are printed as well, captioned from grid row 0 rather than from the
            // header row next to the data.
            for (int c = fixedCols; c < p.g.Cols(); ++c)
                line += MarkEntry(p.RawCell(0, c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 20));
            out.append(line);
        }
        break;
    case 413:
        for (int r : p.VisibleRows()) {
            QString line = p.RowLabel(r);
            // A caption joins two texts six numbers apart: 2 and 8 for the first column, 3 and 9
            // for the next. Captions and values are measured under separate column numbers, 2 * c
            // and 2 * c + 1, so column 3 uses 6 and 7 and neither widens the other.
            qint16 i = 2;
            // Each caption and each value a column of its own, as wide as its texts need, and no blanks
            // after the last value: a trunk keeps to one line of the page.
            for (int c = fixedCols; c < p.g.Cols(); ++c, ++i)
                line += MarkEntry(columns::LeftCell(p.Item(i) + QLatin1Char(' ') + p.Item(i + 6), 0, 2 * c) + QLatin1Char(':') +
                                  (c + 1 < p.g.Cols() ? columns::LeftCell(p.Cell(r, c), 0, 2 * c + 1) : p.Cell(r, c)));
            out.append(line);
        }
        break;
    case 416:
        for (int r : p.VisibleRows())
            out.append(p.RowLabel(r) + MarkEntry(p.RawCell(0, 2) + QStringLiteral(": ") + Pad(p.Cell(r, 2), 30)) +
                       MarkEntry(p.RawCell(0, 3) + QStringLiteral(": ") + p.Cell(r, 3)));
        break;
    case 417:
    case 418:
    case 419:
        PrintRowPairs(p, out, 6, [&](int r) {
            // The whole row becomes one entry, hidden columns included, and PrintRowPairs does the
            // placing.
            QString entry = p.RowLabel(r);
            for (int c = fixedCols; c < p.g.Cols(); ++c)
                entry += p.RawCell(0, c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 8);
            return entry;
        });
        break;
    case 420: {
        // Only the first data row is printed, with columns 1 to 7 fixed by number and not tested
        // for being shown.
        const int r = p.FirstDataRow();
        QString line = QStringLiteral("(") + PadLeft(p.Cell(r, 0), 4) + QStringLiteral(") ");
        for (int c = 1; c <= 7; ++c)
            line += MarkEntry(Pad(p.SubHeader(c) + QStringLiteral(": ") + p.Cell(r, c), 12));
        out.append(line);
        break;
    }
    case 425:
    case 4251: {
        // Distance between the two halves of a caption: the first column joins texts 3 and 29 for
        // MMC 425, but 3 and 27 for 4251.
        const qint16 offset = in.mmc == 425 ? 26 : 24;
        for (int r : p.VisibleRows()) {
            out.append(PairLabel(p, r));
            // Counts hidden columns too: if the first is hidden, the second still takes caption 4.
            qint16 i = 3;
            for (int c = fixedCols; c < p.g.Cols(); ++c, ++i)
                if (p.ColShown(c))
                    out.append(Blanks(12) + Pad(p.Item(i) + QLatin1Char(' ') + p.Item(offset + i), 14) + QStringLiteral(": ") +
                               p.Cell(r, c));
        }
        break;
    }
    case 426: GroupEntries(p, out, 4, false); break;
    case 4261: GroupEntries(p, out, 3, true); break;
    case 427:
        for (int r : p.VisibleRows())
            out.append(PairLabel(p, r) + p.Cell(r, 3));
        break;
    case 429:
        for (int r : p.VisibleRows()) {
            QString line;
            // Starts at column 0 and prints no row label, since the leading columns appear here as
            // captioned entries themselves.
            for (int c = 0; c < p.g.Cols(); ++c)
                line += MarkEntry(p.Header(c) + QStringLiteral(": ") +
                                  Pad(p.Cell(r, c), c == 2   ? 15
                                                    : c == 1 ? 7
                                                             : 6)); // the slot's name widens its own column
            out.append(line);
        }
        break;
    case 430:
        for (int r : p.VisibleRows()) {
            out.append(QStringLiteral("(") + PadLeft(p.Cell(r, 1), 4) + QLatin1Char(')'));
            // The port number already stands on a line of its own, so the first line of entries
            // gets the same indent as the later ones.
            EntryLine line(out, 3, LabelIndent(), LabelIndent());
            // The halves of a caption lie 27 apart: texts 2 and 29 for the first column, 3 and 30
            // for the second.
            qint16 i = 2;
            for (int c = fixedCols; c < p.g.Cols(); ++c, ++i)
                if (p.ColShown(c))
                    line.Add(
                        Pad(Pad(p.Item(i) + QLatin1Char(' ') + p.Item(i + 27), 14) + QStringLiteral(": ") + p.Cell(r, c), 26));
            line.FinishLongerThan(7);
        }
        break;
    // The last argument supplies a row label built from column 0 alone.
    case 432:
        PrintColumnLines(
            p, out, [&](int r, int c) { return p.SubHeader(c).trimmed() + QStringLiteral(": ") + Pad(p.Cell(r, c), 9); },
            [&](int r) { return QStringLiteral("(") + PadLeft(p.Cell(r, 0), 4) + QStringLiteral(") "); });
        break;
    case 436:
        for (int r : p.VisibleRows()) {
            // The row label opens the first line and LabelIndent() the following ones: ten shown
            // columns give lines of four, four and two entries.
            EntryLine line(out, 4, LabelIndent(), p.RowLabel(r));
            for (int c = fixedCols; c < p.g.Cols(); ++c)
                if (p.ColShown(c))
                    line.Add(Pad(p.Header(c), 12) + QStringLiteral(": ") + Pad(p.Cell(r, c), 7));
            line.FinishLongerThan(7);
        }
        break;
    default: // 407, 409, 423, 424, 431, 438-499: header and footer only
        break;
    }
}

} // namespace preview
