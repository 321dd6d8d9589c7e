// Preview lines of MMC 830-849, 8301, 8311, 8321, 8341, 8351, 8361, 8370-8375 and 8480: addresses,
// label and value lists, items across the columns of a row or across the rows (842 to 844, which have
// no sheet, print nothing). MMC 831 captions its fields from the
// mmc_text rows of the printed MMC; MMC 841 and 8351 change layout with the file's version. The
// passcode rows of MMC 841 print masked, as the sheet shows them.
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// "(" + cell (r, 0) [>n] + ") "
QString RowLabelOf(const PreviewRows &p, int r, int n)
{
    return QLatin1Char('(') + PadLeft(p.Cell(r, 0), n) + QStringLiteral(") ");
}

// Cells (r, a) to (r, a + 3) joined by "."; "" when one of them is empty.
QString DottedAddress(const PreviewRows &p, int r, int a)
{
    QStringList parts;
    for (int c = a; c < a + 4; ++c) {
        if (p.Cell(r, c).isEmpty())
            return QString();
        parts << p.Cell(r, c);
    }
    return parts.join(QLatin1Char('.'));
}

// Cells (r, a) to (r, a + 3) as the sheet shows them, joined by "." (an empty one too); "" when all
// are empty.
QString AddressParts(const PreviewRows &p, int r, int a)
{
    QStringList parts;
    for (int c = a; c < a + 4; ++c)
        parts << p.Cell(r, c);
    return parts.join(QString()).isEmpty() ? QString() : parts.join(QLatin1Char('.'));
}

// Each visible row's caption and value; with `skipBlank`, a row that shows neither is left out.
void LabelAndValue(const PreviewRows &p, QStringList &out, int w, bool skipBlank = false)
{
    for (int r : p.VisibleRows())
        if (!skipBlank || !p.Cell(r, 0).trimmed().isEmpty() || !p.Cell(r, 1).trimmed().isEmpty())
            out.append(Pad(p.Cell(r, 0), w) + QStringLiteral(": ") + p.Cell(r, 1));
}

struct AcrossColumns {
    int labelCol, labelWidth, captionWidth;
    QString separator;
    int valueWidth, k, indent;
    bool everyColumn;
};

void ItemsAcrossColumns(const PreviewRows &p, QStringList &out, const AcrossColumns &a)
{
    for (int r : p.VisibleRows()) {
        EntryLine line(out, a.k, Blanks(a.indent),
                       QLatin1Char('(') + PadLeft(p.Cell(r, a.labelCol), a.labelWidth) + QStringLiteral(") "));
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
            // A hidden column without a caption holds nothing the sheet shows.
            if (p.ColShown(c) || (a.everyColumn && !p.Cell(0, c).trimmed().isEmpty()))
                line.Add(Pad(p.Cell(0, c), a.captionWidth) + a.separator + Pad(p.Cell(r, c), a.valueWidth));
        line.FinishLongerThan(a.indent);
    }
}

void ItemsAcrossRows(const PreviewRows &p, QStringList &out, int k, const std::function<QString(int r)> &item)
{
    PrintEntryRows(p, out, k, item);
}

void AddressBlock(const PreviewRows &p, QStringList &out)
{
    const auto cap = [&p](int k) { return p.Item(static_cast<qint16>(k)); };
    for (int r : p.VisibleRows()) {
        out.append(QLatin1Char('(') + cap(0) + QLatin1Char(' ') + cap(1) + QStringLiteral(": ") + p.Cell(r, 0) + Blanks(5) +
                   cap(2) + QLatin1Char(' ') + cap(3) + QStringLiteral(": ") + p.Cell(r, 1) + QLatin1Char(')'));
        // A whole address under the first line of its first byte's caption: the second line names the
        // byte ("Part 1"), as the gateway's does.
        out.append(QLatin1Char(' ') + MarkEntry(cap(4) + QStringLiteral(" : ") + Pad(DottedAddress(p, r, 2), 19)) +
                   MarkEntry(cap(12) + QStringLiteral(" : ") + Pad(DottedAddress(p, r, 6), 19)) +
                   MarkEntry(cap(20) + QStringLiteral(": ") + DottedAddress(p, r, 10)));
        EntryLine line(out, 3, QStringLiteral(" "), QStringLiteral(" "));
        for (int c = 14; c < p.g.Cols(); ++c) {
            if (!p.ColShown(c))
                continue;
            const int place = line.Count % 3;
            // The third value of a line keeps its width too: where the page is too narrow for the line,
            // the entries after it follow on the same line, and an empty value must not leave its
            // caption's colon against the next caption.
            line.Add(Pad(cap(2 * c) + QLatin1Char(' ') + cap(2 * c + 1), place == 2 ? 12 : 11) + QStringLiteral(": ") +
                     Pad(p.Cell(r, c), 19));
        }
        line.FinishLongerThan(1);
    }
}

} // namespace

void PrintDataOfMmc_830(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    const auto row3Item = [&](int r) { return RowLabelOf(p, r, 3) + Pad(p.Cell(r, 3), 16); };
    switch (in.mmc) {
    case 830:
        for (int r : p.VisibleRows())
            out.append(Pad(p.Cell(r, 0), 12) + QStringLiteral(": ") + DottedAddress(p, r, 1));
        break;
    case 831: AddressBlock(p, out); break;
    case 832: ItemsAcrossColumns(p, out, {0, 3, 12, QStringLiteral(":"), 15, 3, 6, false}); break;
    case 840:
    case 846: ItemsAcrossColumns(p, out, {1, 4, 11, QStringLiteral(": "), 25, 2, 7, false}); break;
    case 8321:
        out.append(GroupHeading(in));
        ItemsAcrossColumns(p, out, {0, 3, 7, QStringLiteral(":"), 12, 4, 6, false});
        break;
    case 833:
        out.append(GroupHeading(in));
        ItemsAcrossRows(p, out, 3, [&](int r) { return RowLabelOf(p, r, 2) + Pad(AddressParts(p, r, 1), 20); });
        break;
    case 838:
        ItemsAcrossRows(p, out, 3, [&](int r) {
            const QString label = p.Cell(r, 0);
            return Pad(
                (LeadingNumber(label) < 10 ? QStringLiteral("0") : QString()) + label + QStringLiteral(": ") + p.Cell(r, 1), 25);
        });
        break;
    case 848:
    case 8480:
        if (in.mmc == 8480)
            out.append(GroupHeading(in));
        if (in.groupIndex == 1) {
            ItemsAcrossRows(p, out, 4, row3Item);
        } else {
            for (int r : p.VisibleRows()) {
                QString line = RowLabelOf(p, r, 3);
                for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
                    if (p.ColShown(c))
                        line += MarkEntry(p.Cell(0, c) + QStringLiteral(": ") +
                                          (c == p.g.FixedCols() ? Pad(p.Cell(r, c), 8) : p.Cell(r, c)));
                out.append(line);
            }
        }
        break;
    case 834: LabelAndValue(p, out, 16); break;
    case 835:
    case 8341: LabelAndValue(p, out, 23); break;
    case 836:
        out.append(QStringLiteral("( ") + MarkEntry(p.Cell(0, 0) + QStringLiteral(": ") + p.Cell(0, 1) + Blanks(5)) +
                   MarkEntry(p.Cell(1, 0) + QStringLiteral(": ") + p.Cell(1, 1) + QStringLiteral(" )")));
        LabelAndValue(p, out, 11);
        break;
    case 837:
    case 8361: LabelAndValue(p, out, 26); break;
    case 8370:
    case 8371:
    case 8372:
    case 8373:
    case 8374:
    case 8375:
        // The pages of 837's record below its rows of settings show empty rows: those print nothing.
        LabelAndValue(p, out, 26, true);
        break;
    case 845:
        out.append(GroupHeading(in));
        LabelAndValue(p, out, 23);
        break;
    case 8301: LabelAndValue(p, out, 12); break;
    case 841:
        if (in.activeVersion >= 206) {
            // A setting of several parts names its part after "_"; one without a part is named alone.
            for (int r : p.VisibleRows())
                out.append(Pad(p.Cell(r, 1).isEmpty() ? p.Cell(r, 0) : p.Cell(r, 0) + QLatin1Char('_') + p.Cell(r, 1), 41) +
                           QStringLiteral(": ") + p.Cell(r, 2));
        } else {
            LabelAndValue(p, out, 26);
        }
        break;
    case 8351:
        if (in.activeVersion >= 203) {
            out.append(in.groupLabel + QStringLiteral(" : ") + in.groupText);
            for (int r : p.VisibleRows())
                out.append(Pad(Blanks(2) + p.Cell(r, 0), 23) + QStringLiteral(": ") + p.Cell(r, 1));
        } else {
            LabelAndValue(p, out, 23);
        }
        break;
    case 8311:
        for (int r : p.VisibleRows()) {
            out.append(QLatin1Char('(') + p.Cell(0, 0) + QStringLiteral(": ") + p.Cell(r, 0) + Blanks(5) + p.Cell(0, 1) +
                       QStringLiteral(": ") + p.Cell(r, 1) + QLatin1Char(')'));
            for (int c = 2; c < p.g.Cols(); ++c)
                if (p.ColShown(c))
                    out.append(Pad(QLatin1Char(' ') + p.Cell(0, c), 11) + QStringLiteral(": ") + p.Cell(r, c));
        }
        break;
    case 839:
        // A record: its number, then each column's caption beside the row's cell, two a line.
        ItemsAcrossColumns(p, out, {0, 2, 14, QStringLiteral(": "), 16, 2, 5, false});
        break;
    case 847: {
        // The list mode, then a line an entry (a column of the sheet): each row's caption beside its cell.
        out.append(GroupHeading(in));
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c) {
            if (!p.ColShown(c))
                continue;
            EntryLine line(out, 0, Blanks(5), QLatin1Char('(') + PadLeft(p.Header(c), 2) + QStringLiteral(") "));
            for (int r : p.VisibleRows())
                line.Add(Pad(p.Cell(r, 0) + QStringLiteral(": ") + p.Cell(r, c), 22));
            line.FinishNotEmpty();
        }
        break;
    }
    case 849:
        // A line a row (the ZUB card, then each port by its station): each column's caption beside its cell.
        ItemsAcrossColumns(p, out, {1, 4, 12, QStringLiteral(": "), 14, 0, 7, false});
        break;
    default: // 842, 843, 844: nothing
        break;
    }
}

} // namespace preview
