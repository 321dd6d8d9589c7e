// Preview lines of MMC 110-199, 1101 and 1151. MMC 110 and 1101 caption their entries from the
// mmc_text rows of the printed MMC; MMC 117 and 118 name the group chosen in the sheet; MMC 112, 114,
// 115 and 1151 caption their values from the header row next to the data.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

constexpr qint16 TimeText = 8490;

// "0" + h when h is a single digit, else h; ":"; the same for m; ")". Texts printed as they stand (a
// cell's "09" stays "09", a text that is no number gets no "0").
QString ClockOf(const QString &hour, const QString &minute)
{
    auto part = [](const QString &t) { return t.size() == 1 && t.at(0).isDigit() ? QStringLiteral("0") + t : t; };
    return part(hour) + QLatin1Char(':') + part(minute) + QLatin1Char(')');
}

// The value of an MMC 115 group: b/d after a "/", else the time of b and d followed by a.
QString DayOrTime(const QString &a, const QString &b, const QString &d)
{
    if (a.isEmpty() || b.isEmpty() || d.isEmpty())
        return QString();
    if (a == QStringLiteral("/"))
        return b + QLatin1Char('/') + d;
    return ClockOf(b, d) + a;
}

} // namespace

void PrintDataOfMmc_110(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    const int fixedCols = p.g.FixedCols();
    switch (in.mmc) {
    case 110:
    case 1101: PrintCaptionedColumns(p, out, 14, 25); break;
    case 111: PrintEntryRows(p, out, 9, [&](int r) { return Pad(p.RowLabel(r) + p.Cell(r, 2), 10); }); break;
    case 112:
        for (int r : p.VisibleRows()) {
            for (int c : {2, 6, 10}) {
                const QString hour = p.Cell(r, c + 1), minute = p.Cell(r, c + 2);
                const QString time = !hour.isEmpty() && !minute.isEmpty() ? ClockOf(hour, minute) : QStringLiteral("  :  )");
                out.append((c == 2 ? p.RowLabel(r) : LabelIndent()) +
                           MarkEntry(p.Header(c) + QStringLiteral(" : ") + p.SubHeader(2).trimmed() + QLatin1Char('(') +
                                     Pad(p.Cell(r, c), 5) + QLatin1Char(')') + Blanks(5)) +
                           MarkEntry(p.Text(TimeText) + QLatin1Char('(') + time + Blanks(5)) +
                           MarkEntry(p.SubHeader(5).trimmed() + QLatin1Char('(') + Pad(p.Cell(r, c + 3), 16) + QLatin1Char(')')));
            }
        }
        break;
    case 114:
        PrintColumnLines(p, out,
                         [&](int r, int c) { return p.SubHeader(c).trimmed() + QStringLiteral(": ") + Pad(p.Cell(r, c), 5); });
        break;
    case 115:
    case 1151:
        for (int r : p.VisibleRows()) {
            out.append(p.RowLabel(r) + MarkEntry(p.SubHeader(2).trimmed() + QStringLiteral(": ") + Pad(p.Cell(r, 2), 7)) +
                       MarkEntry(p.SubHeader(3).trimmed() + QStringLiteral(": ") + p.Cell(r, 3)));
            EntryLine line(out, 3, LabelIndent(), LabelIndent());
            for (int c : {4, 7, 10, 13, 16})
                if (p.ColShown(c))
                    line.Add(p.Header(c) + QStringLiteral(": ") +
                             Pad(DayOrTime(p.Cell(r, c), p.Cell(r, c + 1), p.Cell(r, c + 2)), 12));
            line.FinishLongerThan(7);
        }
        break;
    case 117: {
        EntryLine line(out, 3, LabelIndent(), QStringLiteral("(") + PadLeft(in.groupText.trimmed(), 4) + QStringLiteral(") "));
        for (int r : p.VisibleRows())
            line.Add(QStringLiteral("(") + PadLeft(p.Cell(r, 0), 2) + QStringLiteral(") ") + Pad(p.Cell(r, 1), 20));
        line.FinishLongerThan(7);
        break;
    }
    case 118:
        out.append(QStringLiteral("(") + PadLeft(in.groupText.trimmed(), 4) + QStringLiteral(") "));
        for (int r : p.VisibleRows()) {
            out.append(QStringLiteral(" (") + PadLeft(p.Cell(r, 0), 2) + QStringLiteral(") ") + p.Header(1) +
                       QStringLiteral(": ") + p.Cell(r, 1));
            EntryLine line(out, 2, Blanks(6), Blanks(6));
            for (int c : {2, 4, 6, 8})
                if (p.ColShown(c))
                    line.Add(p.Header(c) + QStringLiteral(": ") + Pad(Range(p.Cell(r, c), p.Cell(r, c + 1)), 30));
            line.FinishLongerThan(6);
        }
        break;
    case 119:
    case 120:
        for (int r : p.VisibleRows()) {
            QString line = p.RowLabel(r);
            for (int c = fixedCols; c < p.g.Cols(); ++c)
                if (p.ColShown(c))
                    line += MarkEntry(p.Header(c) + QLatin1Char(':') + Pad(p.Cell(r, c), 15));
            out.append(line);
        }
        break;
    case 121:
    case 122: {
        const bool wide = in.mmc == 121;
        PrintEntryRows(p, out, wide ? 4 : 8, [&](int r) { return p.RowLabel(r) + Pad(p.Cell(r, 2), wide ? 15 : 4); });
        break;
    }
    case 125:
        for (int r : p.VisibleRows()) {
            EntryLine line(out, 2, LabelIndent(), p.RowLabel(r));
            for (int c = fixedCols; c < p.g.Cols(); ++c) // hidden columns too
                line.Add(Pad(p.Header(c), line.Count % 2 == 1 ? 9 : 16) + QStringLiteral(": ") + Pad(p.Cell(r, c), 21));
            line.FinishLongerThan(7);
        }
        break;
    default: // 113, 116, 123, 124, 126-199: header and footer only
        break;
    }
}

} // namespace preview
