// Preview lines of MMC 200-299, 2021 and 2101. The captions of MMC 211, 212 and 214 are those of the
// header row next to the data, whatever the number of header rows of the sheet. MMC 219 prints its one record a value to a line, each
// captioned as the sheet captions its column; the MMCs without a layout (among them 201 and its
// passcodes) print nothing.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// One entry layout: the entry of a row and how many go on a line.
QString StationEntry(const PreviewRows &p, int r, int width)
{
    return p.RowLabel(r) + Pad(p.Cell(r, 2), width);
}

const EntryLayout *EntryLayoutOf200(qint16 mmc)
{
    static const EntryLayout e202{
        3, [](const PreviewRows &p, int r) { return Pad(Pad(p.Cell(r, 0), 13) + QStringLiteral(": ") + p.Cell(r, 1), 24); }};
    static const EntryLayout e204{4, [](const PreviewRows &p, int r) { return StationEntry(p, r, 14); }};
    static const EntryLayout e205{6, [](const PreviewRows &p, int r) { return StationEntry(p, r, 8); }};
    static const EntryLayout e207{5, [](const PreviewRows &p, int r) { return StationEntry(p, r, 10); }};
    static const EntryLayout e218{3, [](const PreviewRows &p, int r) { return StationEntry(p, r, 18); }};
    static const EntryLayout e221{3, [](const PreviewRows &p, int r) { return StationEntry(p, r, 21); }};
    static const EntryLayout e210{
        3, [](const PreviewRows &p, int r) { return Pad(p.Cell(r, 1), 16) + QStringLiteral(": ") + Pad(p.Cell(r, 2), 10); }};
    static const EntryLayout e2101{
        3, [](const PreviewRows &p, int r) { return Pad(p.Cell(r, 0), 16) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 10); }};
    switch (mmc) {
    case 202:
    case 2021: return &e202;
    case 204:
    case 208: return &e204;
    case 205:
    case 217:
    case 222: return &e205;
    case 207:
    case 223: return &e207;
    case 218: return &e218;
    case 221: return &e221;
    case 210: return &e210;
    case 2101: return &e2101;
    default: return nullptr;
    }
}

// The time of an hour and a minute cell of row r, each as the cell shows it (a single digit with a "0"
// before it), an empty one as "??".
QString PeriodTime(const PreviewRows &p, int r, int hourCol)
{
    const auto part = [&](int c) {
        const QString text = p.Cell(r, c);
        if (text.isEmpty())
            return QStringLiteral("??");
        return text.size() == 1 && text[0].isDigit() ? QStringLiteral("0") + text : text;
    };
    return part(hourCol) + QLatin1Char(':') + part(hourCol + 1);
}

} // namespace

void PrintDataOfMmc_200(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    if (const EntryLayout *layout = EntryLayoutOf200(in.mmc)) {
        PrintEntryRows(p, out, layout->k, [&](int r) { return layout->entry(p, r); });
        return;
    }
    switch (in.mmc) {
    case 209:
        for (int r : p.VisibleRows())
            out.append(p.RowLabel(r) + MarkEntry(p.Header(2) + QStringLiteral(": ") + Pad(p.Cell(r, 2), 4) + Blanks(5)) +
                       MarkEntry(p.Header(3) + QStringLiteral(": ") + p.Cell(r, 3)));
        break;
    case 211:
        for (int r : p.VisibleRows()) {
            QString line = p.RowLabel(r);
            for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                line += MarkEntry(p.SubHeader(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 8));
            out.append(line);
        }
        break;
    case 212:
        for (int r : p.VisibleRows()) {
            QString line = p.RowLabel(r) + MarkEntry(Pad(p.Cell(r, 2), 20));
            for (int c = 3; c < p.g.Cols(); ++c)
                line += MarkEntry(p.SubHeader(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 7));
            out.append(line);
        }
        break;
    case 203:
    case 206: out.append(p.Header(0) + QStringLiteral(" : ") + p.Cell(1, 0)); break;
    case 214: {
        QString line;
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
            if (p.ColShown(c))
                line += MarkEntry(p.SubHeader(c) + QStringLiteral(": ") + Pad(p.Cell(p.FirstDataRow(), c), 8));
        out.append(line);
        break;
    }
    case 224: {
        QString line;
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
            line += MarkEntry(p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(p.FirstDataRow(), c), 10));
        out.append(line);
        break;
    }
    case 219: {
        // The one record stands in the first row under the captions; a model without it has no such
        // row, and its values print empty. Each line is captioned as the sheet captions its column.
        const int r = p.g.FixedRows();
        const auto label = [&](int c) { return Pad(p.Header(c), 17) + QStringLiteral(" : "); };
        out.append(label(0) + p.Cell(r, 0));
        out.append(label(1) + PeriodTime(p, r, 1));
        out.append(label(3) + p.Cell(r, 3));
        for (int period = 1; period <= 3; ++period) {
            const int c = 4 * period;
            out.append(MarkEntry(label(c) + Pad(PeriodTime(p, r, c), 5) + Blanks(5)) +
                       MarkEntry(label(c + 2) + PeriodTime(p, r, c + 2)));
        }
        break;
    }
    default: // 200, 201, 213, 215, 216, 220, 225-299: header and footer only
        break;
    }
}

} // namespace preview
