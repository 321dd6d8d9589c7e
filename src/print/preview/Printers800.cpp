// Preview lines of MMC 800-829, 8071, 8201 and 8202. MMC 804 captions its lines from the mmc_text rows
// of the printed MMC; MMC 805 lays its rows out by system model; MMC 807 and 8071 print one section per
// shown column of the grid the sheet shows. The passcode column of MMC 801 is never printed.
#include "print/preview/PreviewLines.h"

#include <algorithm>

namespace preview {

namespace {

// One line per visible data row: header c + separator + column c [width(c)] + after, for every column.
void ColumnFieldLines(const PreviewRows &p, QStringList &out, const QString &separator, const std::function<int(int c)> &width,
                      const QString &after = QString())
{
    for (int r : p.VisibleRows()) {
        QString line;
        for (int c = 0; c < p.g.Cols(); ++c)
            line += MarkEntry(p.Header(c) + separator + Pad(p.Cell(r, c), width(c)) + after);
        out.append(line);
    }
}

// MMC 804's caption of column c: its caption (item c) and the line under it (item c + 9), joined by a
// blank when the second is there.
QString ItemPair(const PreviewRows &p, int c)
{
    return (p.Item(static_cast<qint16>(c)).trimmed() + QLatin1Char(' ') + p.Item(static_cast<qint16>(c + 9)).trimmed()).trimmed();
}

// Rows r to r + 7 of 805 (below `end`) that the sheet shows, five to a line, each beside the caption
// of its row; the line is labelled with the number of the first of them. A hidden row, the first of
// the group too, leaves out itself alone.
void Group805(const PreviewRows &p, QStringList &out, int r, int end)
{
    QList<int> shown;
    for (int k = 0; k <= 7 && r + k < end; ++k)
        if (p.RowShown(r + k))
            shown << r + k;
    if (shown.isEmpty())
        return;
    EntryLine line(out, 5, LabelIndent(), QLatin1Char('(') + PadLeft(p.Cell(shown.first(), 0), 4) + QStringLiteral(") "));
    for (int row : shown)
        line.Add(Pad(p.Cell(row, 1), 4) + QStringLiteral(": ") + p.Cell(row, 2) + Blanks(3));
    line.FinishLongerThan(7);
}

void Print805(const PreviewRows &p, QStringList &out)
{
    const int first = p.g.FixedRows();
    const int end = std::min(p.g.Rows(), 73);
    if (p.in.systemModel == 17 || p.in.systemModel == 18) {
        for (int r = first; r <= 64; ++r)
            if (p.RowShown(r))
                out.append(QLatin1Char('(') + PadLeft(p.Cell(r, 0), 4) + QStringLiteral(") ") + Pad(p.Cell(r, 1), 5) +
                           QStringLiteral(": ") + p.Cell(r, 2));
        Group805(p, out, 65, end);
    } else {
        for (int r = first; r < end; r += 8)
            Group805(p, out, r, end);
    }
    for (int r : p.VisibleRows())
        if (r >= 73)
            out.append(Pad(p.Cell(r, 0) + QLatin1Char(' ') + p.Cell(r, 1), 17) + QStringLiteral(": ") + p.Cell(r, 2));
}

void Print807(const PreviewRows &p, QStringList &out)
{
    const QString label = p.in.groupLabel.trimmed();
    for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
        if (!p.ColShown(c))
            continue;
        const QString name = p.in.groupIndex == 1 ? p.in.groupText.trimmed() : p.Cell(1, c);
        out.append(QStringLiteral("( ") + label + QStringLiteral(" : ") + name + QStringLiteral(" )"));
        EntryLine line(out, 3, Blanks(2), Blanks(2));
        for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r)
            line.Add(Pad(p.Cell(r, 0), 15) + QStringLiteral(": ") + Pad(p.Cell(r, c), 10));
        line.FinishLongerThan(2);
    }
}

} // namespace

void PrintDataOfMmc_800(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    const int fixedCols = p.g.FixedCols(), cols = p.g.Cols();
    switch (in.mmc) {
    case 802:
        out.append(GroupHeading(in));
        PrintEntryRows(p, out, 6, [&](int r) {
            return QLatin1Char('(') + PadLeft(p.Cell(r, 0), 4) + QStringLiteral(") ") + Pad(p.Cell(r, 1), 6);
        });
        break;
    case 803:
        out.append(GroupHeading(in));
        ColumnFieldLines(p, out, QStringLiteral(": "), [](int) { return 18; });
        break;
    case 804:
        for (int r : p.VisibleRows()) {
            out.append(QStringLiteral("( ") + ItemPair(p, 0) + QStringLiteral(" : ") + p.Cell(r, 0) + QStringLiteral(" )"));
            for (int c = fixedCols; c < cols; ++c)
                out.append(Pad(ItemPair(p, c), c == cols - 1 ? 29 : 12) + QStringLiteral(": ") + p.Cell(r, c));
        }
        break;
    case 805: Print805(p, out); break;
    case 807:
    case 8071: Print807(p, out); break;
    case 808:
    case 821:
        // The slot's name ("Uni-Slot2") widens a column of its own, not the cabinet's.
        ColumnFieldLines(p, out, QStringLiteral(": "), [](int c) { return c == 0 ? 6 : c == 1 ? 7 : 12; });
        break;
    case 809:
    case 811:
    case 812: out.append(p.Header(0) + QStringLiteral(" : ") + p.Cell(1, 0)); break;
    case 810:
        if (cols >= 3) {
            ColumnFieldLines(p, out, QStringLiteral(": "), [](int c) { return c <= 1 ? 6 : 15; });
        } else if (p.g.Rows() > 1) {
            for (int r : p.VisibleRows())
                out.append(MarkEntry(p.Header(0) + QStringLiteral(": ") + Pad(p.Cell(r, 0), 6)) +
                           MarkEntry(p.Header(1) + QStringLiteral(": ") + p.Cell(r, 1)));
        } else {
            out.append(p.Header(0) + QStringLiteral(" : ") + p.Header(1));
        }
        break;
    case 816:
        out.append(in.groupLabel + QStringLiteral(" : ") + in.groupText);
        ColumnFieldLines(
            p, out, QStringLiteral(": "), [](int) { return 0; }, Blanks(5));
        break;
    case 820:
        PrintEntryRows(p, out, 3, [&](int r) {
            return QLatin1Char('(') + Pad(p.Cell(r, 0), 6) + QStringLiteral(") ") + Pad(p.Cell(r, 1), 17);
        });
        break;
    case 822: PrintNumberedEntries(p, out, 6, 2, 8); break;
    case 823:
        out.append(GroupHeading(in));
        for (int r : p.VisibleRows())
            out.append(Pad(p.Cell(r, 1), 34) + QStringLiteral(": ") + p.Cell(r, 2));
        break;
    case 824: {
        // The count runs on over the rows, so a row's first line ends wherever the count reaches a multiple of 3.
        EntryLine line(out, 3, Blanks(6));
        for (int r : p.VisibleRows()) {
            line.Restart(QLatin1Char('(') + PadLeft(p.Cell(r, 0), 3) + QStringLiteral(") "));
            for (int c = 1; c < cols; ++c)
                line.Add(Pad(p.Header(c), 11) + QStringLiteral(": ") + Pad(p.Cell(r, c), 15));
            line.FinishLongerThan(6);
        }
        break;
    }
    case 825:
    case 829:
        if (in.mmc == 829)
            out.append(GroupHeading(in));
        for (int r : p.VisibleRows())
            out.append(Pad(p.Cell(r, 0), 23) + QStringLiteral(": ") + p.Cell(r, 1));
        break;
    case 826: ColumnFieldLines(p, out, QStringLiteral(" : "), [](int) { return 6; }); break;
    case 8201:
    case 8202:
        for (int r : p.VisibleRows()) {
            EntryLine line(out, 2, Blanks(9), QLatin1Char('(') + Pad(p.Cell(r, 0), 6) + QStringLiteral(") "));
            for (int c = fixedCols; c < cols; ++c)
                line.Add(Pad(p.Header(c), 11) + QStringLiteral(": ") + Pad(p.Cell(r, c), 23));
            line.FinishLongerThan(9);
        }
        break;
    default: // 800, 801, 806, 813-815, 817-819, 827, 828: header and footer only
        break;
    }
}

} // namespace preview
