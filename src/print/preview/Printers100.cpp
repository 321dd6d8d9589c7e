// Preview lines of the station sheets MMC 100-109, 1021, 1022, 1031 and of the station group view
// 1082 of the 1081 window. Reads the grid copy and, for MMC 105, the group selector; opens no table.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

constexpr qint16 NoneText = 10000; // what an empty setting prints

// "(" + column 1 [>4] + blanks(3) + header 2 + " : " + column 2 + " ) ": the first line of a port.
QString PortHeading(const PreviewRows &p, int row)
{
    return QStringLiteral("(") + PadLeft(p.Cell(row, 1), 4) + Blanks(3) + p.Header(2) + QStringLiteral(" : ") + p.Cell(row, 2) +
           QStringLiteral(" ) ");
}

// Caption field of a two-entry line: 17 wide for the first entry, 12 for the second.
int CaptionWidth(const EntryLine &line)
{
    return line.Count % 2 == 1 ? 17 : 12;
}

// One entry per shown column of `cols`: (cell (1, c) + " " + header c)[L] + ": " + value[26], text 10000
// for an empty value; two entries per line, each line starting with one blank.
void SettingEntries(const PreviewRows &p, int row, int first, int last, QStringList &out)
{
    EntryLine line(out, 2, Blanks(1), Blanks(1));
    for (int c = first; c <= last; ++c) {
        if (!p.ColShown(c))
            continue;
        const QString value = p.Cell(row, c).isEmpty() ? p.Text(NoneText) : p.Cell(row, c);
        line.Add(Pad(p.Cell(1, c) + QLatin1Char(' ') + p.Header(c), CaptionWidth(line)) + QStringLiteral(": ") + Pad(value, 26));
    }
    line.FinishLongerThan(1);
}

// One entry per shown column c of `cols`: (header c)[L] + ": " + range(column c, column c + 1)[26].
void RangeEntries(const PreviewRows &p, int row, std::initializer_list<int> cols, QStringList &out)
{
    EntryLine line(out, 2, Blanks(1), Blanks(1));
    for (int c : cols) {
        if (!p.ColShown(c))
            continue;
        line.Add(Pad(p.Header(c), CaptionWidth(line)) + QStringLiteral(": ") +
                 Pad(Range(p.Cell(row, c), p.Cell(row, c + 1)), 26));
    }
    line.FinishLongerThan(1);
}

} // namespace

void PrintDataOfMmc_100(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    switch (in.mmc) {
    case 100:
    case 103:
    case 104: PrintNumberedEntries(p, out, 4, 1, 14); break;
    case 102:
        for (int r : p.VisibleRows()) {
            out.append(PortHeading(p, r));
            SettingEntries(p, r, 3, 7, out);
            RangeEntries(p, r, {8, 10, 12, 14}, out);
        }
        break;
    case 105:
        out.append(QStringLiteral("(") + PadLeft(in.groupText.trimmed(), 4) + QStringLiteral(") "));
        for (int r : p.VisibleRows())
            out.append(QStringLiteral("(") + PadLeft(p.Cell(r, 0), 2) + QStringLiteral(") ") +
                       MarkEntry(p.Header(1) + QStringLiteral(" : ") + Pad(p.Cell(r, 1), 18)) +
                       MarkEntry(p.Header(3) + QStringLiteral(" : ") + Range(p.Cell(r, 2), p.Cell(r, 3))));
        break;
    case 109: {
        // Each setting beside its caption, hidden columns too; a column as wide as its widest entry and
        // two blanks apart, so that a station keeps to one line of the page.
        const QList<int> rows = p.VisibleRows();
        const auto entry = [&](int r, int c) { return p.Header(c) + QStringLiteral(": ") + p.Cell(r, c); };
        QList<int> widths;
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
            int width = 0;
            for (int r : rows)
                width = std::max(width, int(entry(r, c).size()));
            widths << width + 2;
        }
        for (int r : rows) {
            QString line = p.RowLabel(r);
            for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                line += MarkEntry(c + 1 < p.g.Cols() ? Pad(entry(r, c), widths.at(c - p.g.FixedCols())) : entry(r, c));
            out.append(line);
        }
        break;
    }
    case 1021:
        for (int r : p.VisibleRows()) {
            out.append(PortHeading(p, r));
            RangeEntries(p, r, {3, 5, 7, 9}, out);
        }
        break;
    case 1022:
        for (int r : p.VisibleRows()) {
            out.append(PortHeading(p, r));
            SettingEntries(p, r, 3, 6, out);
            out.append(Blanks(1) + Pad(p.Header(8), 17) + QStringLiteral(": ") + Pad(Range(p.Cell(r, 7), p.Cell(r, 8)), 26));
        }
        break;
    case 1031:
        for (int r : p.VisibleRows())
            out.append(p.RowLabel(r) + MarkEntry(Pad(p.Header(2) + QStringLiteral(" : ") + p.Cell(r, 2), 40)) +
                       MarkEntry(p.Header(3) + QStringLiteral(" : ") + p.Cell(r, 3)));
        break;
    case 1082:
        // A station, then its membership of each group beside the group's number, ten to a line.
        for (int r : p.VisibleRows()) {
            EntryLine line(out, 10, LabelIndent(), QStringLiteral("(") + PadLeft(p.Cell(r, 0), 4) + QStringLiteral(") "));
            for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                if (p.ColShown(c))
                    line.Add(Pad(p.Header(c) + QStringLiteral(": ") + p.Cell(r, c), 8));
            line.FinishLongerThan(7);
        }
        break;
    default: // 101, 106, 107, 108: header and footer only
        break;
    }
}

} // namespace preview
