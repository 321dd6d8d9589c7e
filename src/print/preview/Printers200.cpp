// Preview lines of MMC 200-299, 2021 and 2101. MMC 219 takes its labels from the item texts of MMC 219;
// the MMCs without a layout (among them 201 and its passcodes) print nothing.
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
    static const EntryLayout e202{3, [](const PreviewRows &p, int r) { return Pad(Pad(p.Cell(r, 0), 13) + QStringLiteral(": ") + p.Cell(r, 1), 24); }};
    static const EntryLayout e204{4, [](const PreviewRows &p, int r) { return StationEntry(p, r, 14); }};
    static const EntryLayout e205{6, [](const PreviewRows &p, int r) { return StationEntry(p, r, 8); }};
    static const EntryLayout e207{5, [](const PreviewRows &p, int r) { return StationEntry(p, r, 10); }};
    static const EntryLayout e218{3, [](const PreviewRows &p, int r) { return StationEntry(p, r, 18); }};
    static const EntryLayout e221{3, [](const PreviewRows &p, int r) { return StationEntry(p, r, 21); }};
    static const EntryLayout e210{3, [](const PreviewRows &p, int r) { return Pad(p.Cell(r, 1), 16) + QStringLiteral(": ") + Pad(p.Cell(r, 2), 10); }};
    static const EntryLayout e2101{3, [](const PreviewRows &p, int r) { return Pad(p.Cell(r, 0), 16) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 10); }};
    switch (mmc) {
    case 202: case 2021: return &e202;
    case 204: case 208: return &e204;
    case 205: case 217: case 222: return &e205;
    case 207: case 223: return &e207;
    case 218: return &e218;
    case 221: return &e221;
    case 210: return &e210;
    case 2101: return &e2101;
    default: return nullptr;
    }
}

// The time of an hour and a minute cell of row 3: both numbers with two digits, or "??:??".
QString PeriodTime(const PreviewRows &p, int hourCol)
{
    const QString hour = p.Cell(3, hourCol), minute = p.Cell(3, hourCol + 1);
    if (hour.isEmpty() || minute.isEmpty())
        return QStringLiteral("??:??");
    return TwoDigitValue(hour) + QLatin1Char(':') + TwoDigitValue(minute);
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
            out.append(p.RowLabel(r) + p.Header(2) + QStringLiteral(": ") + p.Cell(r, 2) + Blanks(5) + p.Header(3)
                       + QStringLiteral(": ") + p.Cell(r, 3));
        break;
    case 211:
        for (int r : p.VisibleRows()) {
            QString line = p.RowLabel(r);
            for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                line += p.RawCell(1, c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 8);
            out.append(line);
        }
        break;
    case 212:
        for (int r : p.VisibleRows()) {
            QString line = p.RowLabel(r) + Pad(p.Cell(r, 2), 20);
            for (int c = 3; c < p.g.Cols(); ++c)
                line += p.RawCell(1, c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 7);
            out.append(line);
        }
        break;
    case 203:
    case 206:
        out.append(p.Header(0) + QStringLiteral(" : ") + p.Cell(1, 0));
        break;
    case 214: {
        QString line;
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
            if (p.ColShown(c))
                line += p.RawCell(1, c) + QStringLiteral(": ") + Pad(p.Cell(2, c), 8);
        out.append(line);
        break;
    }
    case 224: {
        QString line;
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
            line += p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(1, c), 10);
        out.append(line);
        break;
    }
    case 219: {
        auto item = [&](qint16 id) { return in.itemText ? in.itemText(219, id) : QString(); };
        out.append(Pad(p.Header(0), 17) + QStringLiteral(" : ") + p.Cell(3, 0));
        const QString hour = p.Cell(3, 1), minute = p.Cell(3, 2);
        out.append(Pad(item(1), 17) + QStringLiteral(" : ")
                   + (!hour.isEmpty() && !minute.isEmpty() ? hour + QLatin1Char(':') + minute : QString()));
        out.append(Pad(item(2), 17) + QStringLiteral(" : ") + p.Cell(3, 3));
        QString periods;
        for (int period = 1; period <= 3; ++period) {
            const int c = 4 * period;
            periods += QString::number(period) + QLatin1Char('(') + Pad(PeriodTime(p, c), 5) + QStringLiteral(" - ")
                + Pad(PeriodTime(p, c + 2), 5) + QLatin1Char(')') + Blanks(4);
        }
        out.append(Pad(item(3), 17) + QStringLiteral(" : ") + periods);
        break;
    }
    default: // 200, 201, 213, 215, 216, 220, 225-299: header and footer only
        break;
    }
}

} // namespace preview
