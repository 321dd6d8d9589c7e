// Preview lines of MMC 740-799, 7511 and 7531: entry lists, one or two lines per row, and single lines
// made from fixed cells that print whatever the range selection has hidden. Only the grid copy is
// read; the captions of 744, 755 and 760 are those of the header row next to the data.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// For each column c from `from` on: caption(c) + ": " + column c [w].
QString CaptionedCells(const PreviewRows &p, int r, int from, int w, const std::function<QString(int c)> &caption)
{
    QString text;
    for (int c = from; c < p.g.Cols(); ++c)
        text += MarkEntry(caption(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), w));
    return text;
}

} // namespace

void PrintDataOfMmc_740(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    const int fixedCols = p.g.FixedCols();
    const auto header = [&p](int c) { return p.Header(c); };
    // The header row next to the data (the second of two, or the only one).
    const auto subHeader = [&p](int c) { return p.SubHeader(c).trimmed(); };
    const auto portEntry = [&p](int width) {
        return [&p, width](int r) {
            return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") + Pad(p.Cell(r, 2), width);
        };
    };
    switch (in.mmc) {
    case 741:
    case 748: PrintEntryRows(p, out, 6, portEntry(6)); break;
    case 749: PrintEntryRows(p, out, 5, portEntry(9)); break;
    case 757:
        PrintEntryRows(p, out, 5, [&](int r) {
            const QString key = p.Cell(r, 0);
            return (LeadingNumber(key) < 10 ? QStringLiteral("0") + key : key) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 10);
        });
        break;
    case 743:
        for (int r : p.VisibleRows())
            out.append(QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") +
                       CaptionedCells(p, r, fixedCols, 8, header));
        break;
    case 7511:
        // A trunk's port settings beside their captions, after its number.
        for (int r : p.VisibleRows())
            out.append(QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") + CaptionedCells(p, r, 2, 8, header));
        break;
    case 7531:
        // A card position, then its flags beside their captions, four to a line.
        for (int r : p.VisibleRows()) {
            QString place;
            for (int c = 0; c <= 2; ++c)
                place += MarkEntry(p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 4));
            out.append(place);
            EntryLine flags(out, 4, Blanks(2), Blanks(2));
            for (int c = 3; c < p.g.Cols(); ++c)
                flags.Add(p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 4));
            flags.FinishLongerThan(2);
        }
        break;
    case 761:
        for (int r : p.VisibleRows())
            out.append(QLatin1Char('(') + p.Cell(r, 0) + QStringLiteral(") ") + CaptionedCells(p, r, fixedCols, 15, header));
        break;
    case 762:
        for (int r : p.VisibleRows())
            out.append(p.Cell(r, 1) + QStringLiteral(" : ") + p.Cell(r, 2));
        break;
    case 765:
        for (int r : p.VisibleRows())
            if (!p.Cell(r, 1).isEmpty())
                out.append(QLatin1Char('(') + PadLeft(p.Cell(r, 0), 3) + QStringLiteral(") ") + p.Header(1) +
                           QStringLiteral(" : ") + p.Cell(r, 1));
        break;
    case 755:
        for (int r : p.VisibleRows()) {
            out.append(QStringLiteral("( ") + p.Header(0) + QStringLiteral(" : ") + p.Cell(r, 0) + QStringLiteral(" )"));
            out.append(Blanks(2) + CaptionedCells(p, r, fixedCols, 7, subHeader));
        }
        break;
    case 760:
        for (int r : p.VisibleRows()) {
            out.append(QLatin1Char('(') + p.Header(0) + QStringLiteral(" : ") + Pad(p.Cell(r, 0), 8) + p.Header(1) +
                       QStringLiteral(" : ") + Pad(p.Cell(r, 1), 12) + QLatin1Char(')'));
            // Under two header rows the codes are numbered under one caption, under one each has its own.
            out.append((p.g.FixedRows() > 1 ? QLatin1Char(' ') + p.Header(2) + QStringLiteral("  : ") : Blanks(1)) +
                       CaptionedCells(p, r, 2, 5, subHeader));
        }
        break;
    case 744: {
        QString line;
        for (int c = fixedCols; c < p.g.Cols(); ++c)
            line += MarkEntry(subHeader(c) + QStringLiteral(": ") + Pad(p.Cell(p.FirstDataRow(), c), 10));
        out.append(line);
        break;
    }
    case 745:
    case 747:
    case 756: out.append(p.Header(0) + QStringLiteral(" : ") + p.Cell(1, 0)); break;
    case 750: {
        // Each row's text, and its code where the code column shows one.
        QString line;
        for (int r : {1, 2}) {
            line += MarkEntry(p.Cell(r, 0) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 10));
            if (!p.Cell(r, 2).isEmpty())
                line += MarkEntry(p.Header(2) + QStringLiteral(": ") + Pad(p.Cell(r, 2), 5));
        }
        out.append(line);
        break;
    }
    default: // 740, 742, 746, 751-754, 758, 759, 763, 764, 766-799: header and footer only
        break;
    }
}

} // namespace preview
