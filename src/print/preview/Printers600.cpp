// Preview lines of MMC 600-699, 6000, 6011 and 6031. MMC 601, 603, 6011, 6031, 604, 605 and 615 print
// one block per shown column (604 and 605 with every member position); the others walk the
// shown rows. MMC 615 captions its columns from the mmc_text rows from version 2.00 on, MMC 607 from the
// sheet's header rows.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// caption[w] + ": " + column c, the whole entry [entry].
QString Captioned(const PreviewRows &p, int r, int c, const QString &caption, int w, int entry)
{
    return Pad(Pad(caption, w) + QStringLiteral(": ") + p.Cell(r, c), entry);
}

// MMC 607: a line with the group's number, then every shown setting captioned as the sheet captions
// its column (the header rows read top to bottom), four to a line.
void Print607(const PreviewRows &p, QStringList &out)
{
    for (int r : p.VisibleRows()) {
        out.append(QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QLatin1Char(')'));
        EntryLine line(out, 4, QString());
        for (int c = 2; c < p.g.Cols(); ++c) {
            if (!p.ColShown(c))
                continue;
            const bool wide = line.Count % 4 == 1 || line.Count % 4 == 2;
            line.Add(wide ? Captioned(p, r, c, p.StackedCaption(c), 15, 24) : Captioned(p, r, c, p.StackedCaption(c), 11, 20));
        }
        line.FinishNotEmpty();
    }
}

// One block per shown column: its heading, then an entry for each row from `firstRow` on that the
// sheet shows (it hides the settings a model does not have), k to a line.
void ColumnBlocks(const PreviewRows &p, QStringList &out, int firstRow, int k, const std::function<QString(int c)> &heading,
                  const std::function<QString(int r, int c)> &entry)
{
    for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
        if (!p.ColShown(c))
            continue;
        out.append(heading(c));
        EntryLine line(out, k, QString());
        for (int r = firstRow; r < p.g.Rows(); ++r)
            if (p.RowShown(r))
                line.Add(entry(r, c));
        line.FinishNotEmpty();
    }
}

} // namespace

void PrintDataOfMmc_600(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    const auto portEntry = [&](int width) {
        return [&p, width](int r) {
            return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") + Pad(p.Cell(r, 2), width);
        };
    };
    switch (in.mmc) {
    case 600: {
        QString line;
        for (int r : p.VisibleRows())
            line += MarkEntry(QLatin1Char('(') + p.Cell(r, 0) + QStringLiteral(") ") + Pad(p.Cell(r, 1), 10));
        out.append(line);
        break;
    }
    case 601:
    case 603:
    case 6011:
    case 6031: {
        const bool wide = in.mmc == 601 || in.mmc == 6011;
        ColumnBlocks(
            p, out, 3, wide ? 3 : 5,
            [&](int c) {
                return QLatin1Char('(') + PadLeft(p.Cell(1, c), 4) + Blanks(3) + p.Cell(2, 0) + QStringLiteral(": ") +
                       Pad(p.Cell(2, c), 11) + QLatin1Char(')');
            },
            [&](int r, int c) {
                return wide ? Pad(p.Cell(r, 0), 13) + QStringLiteral(": ") + Pad(p.Cell(r, c), 15)
                            : Pad(p.Cell(r, 0), 8) + QStringLiteral(": ") + Pad(p.Cell(r, c), 7);
            });
        break;
    }
    case 604:
    case 605:
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
            if (!p.ColShown(c))
                continue;
            out.append(QStringLiteral("( ") + p.Cell(0, 1) + QStringLiteral(" : ") + p.Cell(1, c) + QStringLiteral(" )"));
            // Every member position under its number as the sheet's first column shows it, empty ones
            // too: a member keeps its place on the page when one before it is emptied.
            EntryLine line(out, 5, QString());
            for (int r = p.g.FixedRows(); r < p.g.Rows(); ++r)
                line.Add(QLatin1Char('(') + PadLeft(p.Cell(r, 0), 2) + QStringLiteral(") ") + Pad(p.Cell(r, c), 7));
            line.FinishNotEmpty();
        }
        break;
    case 606:
    case 608:
    case 609: {
        const int valueCol = in.mmc == 606 ? 3 : 2;
        // Each value as the sheet shows it (606: blocks of ten entries, as its caption says).
        if (in.mmc == 606)
            out.append(GroupHeading(in));
        PrintEntryRows(p, out, 7, [&](int r) {
            return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QStringLiteral(") ") + Pad(p.Cell(r, valueCol), 5);
        });
        break;
    }
    case 607: Print607(p, out); break;
    case 610:
        PrintEntryRows(p, out, 2, [&](int r) {
            QString entry = QLatin1Char('(') + PadLeft(p.Cell(r, 0), 3) + QStringLiteral(") ");
            for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                entry += p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 9);
            return entry;
        });
        break;
    case 611:
    case 612: PrintEntryRows(p, out, 3, portEntry(20)); break;
    case 614:
        out.append(GroupHeading(in));
        PrintEntryRows(p, out, 8, [&](int r) {
            return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QLatin1Char(')') + Pad(p.Cell(r, 2), 5);
        });
        break;
    case 615: {
        const int first = p.g.FixedCols();
        ColumnBlocks(
            p, out, 2, 5,
            [&](int c) {
                const qint16 item = static_cast<qint16>(2 + 2 * (c - first));
                const QString caption =
                    in.activeVersion >= 200 ? p.Item(item) + QLatin1Char(' ') + p.Item(item + 1) : p.Header(c);
                return QLatin1Char('(') + caption + Blanks(3) + p.Cell(1, 0) + QStringLiteral(": ") + Pad(p.Cell(1, c), 11) +
                       QLatin1Char(')');
            },
            [&](int r, int c) { return Pad(p.Cell(r, 0), 9) + QStringLiteral(": ") + Pad(p.Cell(r, c), 7); });
        break;
    }
    case 616: PrintEntryRows(p, out, 6, portEntry(8)); break;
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
