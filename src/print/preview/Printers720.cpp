// Preview lines of MMC 720-739 and 7261: key programming, the numbering table (its widths follow the
// port type of the shown group), and the station settings sheets. MMC 733 captions its columns from the
// mmc_text rows of the printed MMC.
#include "print/file/Columns.h"
#include "print/preview/PreviewLines.h"

namespace preview {

namespace {

// "(" + column `col` [>w] + ") "
QString NumberLabel(const PreviewRows &p, int r, int col, int w)
{
    return QLatin1Char('(') + PadLeft(p.Cell(r, col), w) + QStringLiteral(") ");
}

// The visible data rows with a text in one of the given columns.
QList<int> RowsWithText(const PreviewRows &p, std::initializer_list<int> cols)
{
    QList<int> rows;
    for (int r : p.VisibleRows())
        for (int c : cols)
            if (!p.Cell(r, c).isEmpty()) {
                rows.append(r);
                break;
            }
    return rows;
}

// The width of column c of the numbering table for a group of port type `type`; column 4 of type 104
// is written by its own label.
int NumberingWidth(int type, int c)
{
    // The device column of the station and trunk groups as wide as its numbers, so that the two
    // blanks before each caption keep a station to one line of the page.
    if (type >= 200)
        return c == 2 || c == 3 ? 3 : c == 4 ? 14 : c == 1 ? 4 : 6;
    if (type != 104)
        return c == 4 ? 15 : 7;
    return c == 4 ? 13 : 7;
}

void PrintNumbering(const PreviewRows &p, QStringList &out)
{
    out.append(GroupHeading(p.in));
    const int type = p.in.portType ? p.in.portType(p.in.groupText.trimmed()) : 0;
    for (int r : p.VisibleRows()) {
        QString line = NumberLabel(p, r, 0, 4);
        for (int c = 1; c < p.g.Cols(); ++c) {
            if (!p.ColShown(c))
                continue;
            const QString label = type == 104 && c == 4 ? QStringLiteral("Feature: ") : p.Header(c) + QLatin1Char(':');
            line += MarkEntry(label + Pad(p.Cell(r, c), NumberingWidth(type, c)));
        }
        out.append(line);
    }
}

void Print733(const PreviewRows &p, QStringList &out)
{
    const auto item = [&p](int n) { return p.Item(static_cast<qint16>(n)).trimmed(); };
    for (int r : p.VisibleRows()) {
        out.append(QLatin1Char('(') + p.Header(0) + QStringLiteral(": ") + Pad(p.Cell(r, 0), 5) + item(1) + QLatin1Char(' ') +
                   item(27) + QStringLiteral(": ") + p.Cell(r, 1) + QLatin1Char(')'));
        QString days = Pad(p.Text(9227).trimmed() + QLatin1Char(' '), 18) + QStringLiteral(": ");
        for (int i = 1; i <= 6; ++i)
            days +=
                MarkEntry(QString::number(i) + QLatin1Char('(') + PadLeft(p.Cell(r, i + 1), 2) + QLatin1Char(')') + Blanks(5));
        out.append(days);
        EntryLine line(out, 3, QStringLiteral(" "), QStringLiteral(" "));
        for (int c = 8; c < p.g.Cols(); ++c)
            if (p.ColShown(c))
                line.Add(Pad(item(c) + QLatin1Char(' ') + item(c + 26), 17) + QStringLiteral(": ") + Pad(p.Cell(r, c), 10));
        line.FinishLongerThan(1);
    }
}

} // namespace

void PrintDataOfMmc_720(const PreviewInput &in, QStringList &out)
{
    const PreviewRows p(in);
    const int fixedCols = p.g.FixedCols(), cols = p.g.Cols();
    // One line per visible data row: header c + ": " + column c [width(c)] for the columns from `from` on;
    // cells of one width widen together (Columns.h) unless `tag` keeps them apart.
    const auto fieldLines = [&](
                                int from, const QString &separator, const std::function<int(int c)> &width,
                                const std::function<int(int c)> &tag = [](int) { return 0; }) {
        for (int r : p.VisibleRows()) {
            QString line;
            for (int c = from; c < cols; ++c)
                line += MarkEntry(p.Header(c) + separator + columns::LeftCell(p.Cell(r, c), width(c), tag(c)));
            out.append(line);
        }
    };
    switch (in.mmc) {
    case 722:
    case 723:
        out.append(GroupHeading(in));
        PrintEntryRows(p, out, 4,
                       [&](int r) { return NumberLabel(p, r, 0, 3) + Pad(p.Cell(r, 1) + QLatin1Char(' ') + p.Cell(r, 2), 16); });
        break;
    case 724: PrintNumbering(p, out); break;
    case 725: {
        out.append(Pad(p.Cell(12, 0), 19) + QStringLiteral(": ") + p.Cell(12, 1));
        EntryLine line(out, 3, QString());
        for (int r : p.VisibleRows())
            if (r != 12)
                line.Add(Pad(p.Cell(r, 0), 19) + QStringLiteral(": ") + Pad(p.Cell(r, 1), 9));
        line.FinishNotEmpty();
        break;
    }
    case 726:
    case 7261: // a row is named in column 0 and may be numbered in column 1
        PrintEntryRows(p, out, 3, [&](int r) {
            const QString name = p.Cell(r, 0), number = p.Cell(r, 1);
            const QString label = number.isEmpty() || name.endsWith(number) ? name : (name + QLatin1Char(' ') + number).trimmed();
            return Pad(label, 17) + QStringLiteral(": ") + Pad(p.Cell(r, 2), 10);
        });
        break;
    case 727: fieldLines(fixedCols, QStringLiteral(": "), [&](int c) { return c == fixedCols || c == cols - 1 ? 9 : 18; }); break;
    case 728:
        for (int r : RowsWithText(p, {1, 2})) {
            QString line = NumberLabel(p, r, 0, 4);
            for (int c = fixedCols; c < cols; ++c)
                line += MarkEntry(p.Header(c) + QStringLiteral(": ") + Pad(p.Cell(r, c), 25));
            out.append(line);
        }
        break;
    case 729:
        for (int r : p.VisibleRows()) {
            out.append(QStringLiteral("( ") + p.Header(0) + QStringLiteral(" : ") + p.Cell(r, 0) + QStringLiteral(" ) "));
            for (int c = fixedCols; c < cols; c += 2) {
                if (c == cols - 1)
                    out.append(Pad(p.Header(c), 17) + QStringLiteral(": ") + p.Cell(r, c));
                else
                    out.append(Pad(p.Header(c), 17) + QStringLiteral(": ") + p.Cell(1, c) + QStringLiteral(": ") +
                               Pad(p.Cell(r, c), 10) + p.Cell(1, c + 1) + QStringLiteral(": ") + p.Cell(r, c + 1));
            }
        }
        break;
    case 730:
    case 732: {
        const int second = in.mmc == 730 ? 2 : 3;
        const int width = in.mmc == 730 ? 13 : 9;
        if (in.mmc == 732)
            out.append(GroupHeading(in));
        EntryLine line(out, 2, QString());
        for (int r : RowsWithText(p, {1}))
            line.Add(NumberLabel(p, r, 0, 4) + p.Header(1) + QStringLiteral(": ") + Pad(p.Cell(r, 1), width) + p.Header(second) +
                     QStringLiteral(": ") + Pad(p.Cell(r, second), 7));
        line.FinishNotEmpty();
        break;
    }
    case 733: Print733(p, out); break;
    case 734: // column 0 numbers the table and labels the entry
        PrintRowPairs(p, out, 2, [&](int r) {
            QString entry = NumberLabel(p, r, 0, 3);
            for (int c = std::max(fixedCols, 1); c < cols; ++c)
                entry += p.SubHeader(c).trimmed() + QStringLiteral(": ") + Pad(p.Cell(r, c), 4);
            return entry;
        });
        break;
    case 735:
        PrintEntryRows(p, out, 8, [&](int r) {
            return QLatin1Char('(') + PadLeft(p.Cell(r, 1), 4) + QLatin1Char(')') + Pad(p.Cell(r, 2), 4);
        });
        break;
    case 736:
    case 737:
        // The cabinet, the slot's name ("Uni-Slot2") and each value are columns of their own: a long
        // slot name widens its column alone.
        fieldLines(
            0, QStringLiteral(": "), [](int) { return 8; }, [](int c) { return c + 1; });
        break;
    default: // 720, 721, 731, 738, 739: header and footer only
        break;
    }
}

} // namespace preview
