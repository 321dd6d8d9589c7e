// Preview lines of MMC 600-699, 6000, 6011 and 6031. MMC 601, 603, 6011, 6031, 604, 605 and 615 print
// one block per shown column, with every row of the column, hidden or not; the others walk the shown
// rows. MMC 615 captions its columns from the mmc_text rows from version 2.00 on.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// The MMC 607 time of a column pair: "" without a minute; the minute alone ("05", "15") without an hour.
QString PairTime(const PreviewRows &p, int r, int a, int b)
{
    const QString hour = p.Cell(r, a), minute = p.Cell(r, b);
    if (minute.isEmpty())
        return QString();
    if (hour.isEmpty())
        return LeadingNumber(minute) >= 10 ? minute : QStringLiteral("0") + ValueText(minute);
    return TwoDigitValue(hour) + QLatin1Char(':') + TwoDigitValue(minute);
}

// caption[w] + ": " + column c, the whole entry [entry].
QString Captioned(const PreviewRows &p, int r, int c, const QString &caption, int w, int entry)
{
    return Pad(Pad(caption, w) + QStringLiteral(": ") + p.Cell(r, c), entry);
}

QString Joined(const PreviewRows &p, int first, int second, int c)
{
    return p.Cell(first, c) + QLatin1Char(' ') + p.Cell(second, c);
}

void Print607(const PreviewRows &p, QStringList &out)
{
    for (int r : p.VisibleRows()) {
        out.append(QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QLatin1Char(')'));
        out.append(Captioned(p, r, 2, Joined(p, 1, 0, 2), 15, 24) + Captioned(p, r, 3, Joined(p, 1, 0, 3), 15, 24)
                   + Captioned(p, r, 4, p.Cell(0, 4), 11, 20) + Captioned(p, r, 5, p.Cell(0, 5), 11, 20));
        out.append(Captioned(p, r, 7, Joined(p, 0, 1, 7), 15, 24) + Captioned(p, r, 8, Joined(p, 1, 0, 8), 15, 24)
                   + Captioned(p, r, 9, Joined(p, 1, 0, 9), 11, 20) + Captioned(p, r, 10, Joined(p, 1, 0, 10), 11, 20));
        out.append(Captioned(p, r, 11, Joined(p, 0, 1, 11), 15, 24) + Captioned(p, r, 12, Joined(p, 0, 1, 12), 15, 24)
                   + Captioned(p, r, 13, p.Cell(0, 13), 11, 20));
        out.append(Captioned(p, r, 14, Joined(p, 1, 0, 14), 15, 24) + Pad(PairTime(p, r, 15, 16), 24)
                   + Captioned(p, r, 17, Joined(p, 1, 0, 17), 11, 20) + PairTime(p, r, 18, 19));
        EntryLine line(out, 4, QString());
        for (int c = 20; c < p.g.Cols(); ++c) {
            if (!p.ColShown(c))
                continue;
            const QString caption = c == 20 ? p.Cell(0, 20) : Joined(p, 0, 1, c);
            const bool wide = line.Count % 4 == 1 || line.Count % 4 == 2;
            line.Add(wide ? Captioned(p, r, c, caption, 15, 24) : Captioned(p, r, c, caption, 11, 20));
        }
        line.FinishNotEmpty();
    }
}

// One block per shown column: its heading, then an entry for each row from `firstRow` on, k to a line.
void ColumnBlocks(const PreviewRows &p, QStringList &out, int firstRow, int k,
                  const std::function<QString(int c)> &heading, const std::function<QString(int r, int c)> &entry)
{
    for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
        if (!p.ColShown(c))
            continue;
        out.append(heading(c));
        EntryLine line(out, k, QString());
        for (int r = firstRow; r < p.g.Rows(); ++r)
            line.Add(entry(r, c));
        line.FinishNotEmpty();
    }
}

} // namespace

void PrintDataOfMmc_600(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    const auto portEntry = [&](int width) {
        return [&p, width](int r) { return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") + Pad(p.Cell(r, 2), width); };
    };
    switch (in.mmc) {
    case 600: {
        QString line;
        for (int r : p.VisibleRows())
            line += QLatin1Char('(') + p.Cell(r, 0) + QStringLiteral(") ") + Pad(p.Cell(r, 1), 10);
        out.append(line);
        break;
    }
    case 601: case 603: case 6011: case 6031: {
        const bool wide = in.mmc == 601 || in.mmc == 6011;
        ColumnBlocks(
            p, out, 3, wide ? 3 : 5,
            [&](int c) {
                return QLatin1Char('(') + PadLeft(p.Cell(1, c), 4) + Blanks(3) + p.Cell(2, 0) + QStringLiteral(": ") + Pad(p.Cell(2, c), 11)
                    + QLatin1Char(')');
            },
            [&](int r, int c) {
                return wide ? Pad(p.Cell(r, 0), 13) + QStringLiteral(": ") + Pad(p.Cell(r, c), 15)
                            : Pad(p.Cell(r, 0), 8) + QStringLiteral(": ") + Pad(p.Cell(r, c), 7);
            });
        break;
    }
    case 604: case 605:
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
            if (!p.ColShown(c))
                continue;
            out.append(QStringLiteral("( ") + p.Cell(0, 1) + QStringLiteral(" : ") + p.Cell(1, c) + QStringLiteral(" )"));
            EntryLine line(out, 5, QString());
            for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r)
                if (!p.Cell(r, c).isEmpty())
                    line.Add(Pad(p.Cell(0, 0) + QString::number(line.Count), 8) + QStringLiteral(": ") + Pad(p.Cell(r, c), 7));
            line.FinishNotEmpty();
        }
        break;
    case 606: case 608: case 609: {
        const int valueCol = in.mmc == 606 ? 3 : 2;
        if (in.mmc == 606)
            out.append(QStringLiteral("( ") + in.groupLabel + QStringLiteral(" : ") + ValueText(in.groupText, 10) + QStringLiteral(" )"));
        PrintEntryRows(p, out, 7, [&](int r) {
            return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") + Pad(ValueText(p.RawCell(r, valueCol), 10), 5);
        });
        break;
    }
    case 607:
        Print607(p, out);
        break;
    case 610:
        PrintEntryRows(p, out, 2, [&](int r) {
            QString entry = QLatin1Char('(') + PadLeft(p.Cell(r, 0), 3) + QStringLiteral(") ");
            for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                entry += p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 9);
            return entry;
        });
        break;
    case 611: case 612:
        PrintEntryRows(p, out, 3, portEntry(20));
        break;
    case 614:
        out.append(GroupHeading(in));
        PrintEntryRows(p, out, 8, [&](int r) { return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QLatin1Char(')') + Pad(p.Cell(r, 2), 5); });
        break;
    case 615: {
        const int first = p.g.FixedCols();
        ColumnBlocks(
            p, out, 2, 5,
            [&](int c) {
                const qint16 item = static_cast<qint16>(2 + 2 * (c - first));
                const QString caption = in.activeVersion >= 200 ? p.Item(item) + QLatin1Char(' ') + p.Item(item + 1) : p.Header(c);
                return QLatin1Char('(') + caption + Blanks(3) + p.Cell(1, 0) + QStringLiteral(": ") + Pad(p.Cell(1, c), 11) + QLatin1Char(')');
            },
            [&](int r, int c) { return Pad(p.Cell(r, 0), 9) + QStringLiteral(": ") + Pad(p.Cell(r, c), 7); });
        break;
    }
    case 616:
        PrintEntryRows(p, out, 6, portEntry(8));
        break;
    case 6000: {
        out.append(QStringLiteral("( ") + PadLeft(p.Cell(0, 1), 4) + QStringLiteral(" )"));
        EntryLine line(out, 3, QString());
        for (int r = 1; r < p.g.Rows(); ++r)
            line.Add(Pad(p.Cell(r, 0), 13) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 15));
        line.FinishNotEmpty();
        break;
    }
    default: // 602, 613, 617-699: header and footer only
        break;
    }
}

} // namespace preview
