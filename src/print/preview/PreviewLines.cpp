/*
 * Holds the grid snapshot that the group printers read and the helpers that turn its cells into
 * marked lines. GridCopy::Of copies the sheet once; PreviewRows then reads captions and values
 * from the copy and skips rows and columns of size 0. The Print... functions feed one entry per
 * row or column to an EntryLine, which decides when a line is full. Padded fields stay column
 * marks until ResolveColumns has seen the whole preview, and only then can EntriesApart compare
 * the characters that really meet.
 */
#include "print/preview/PreviewLines.h"

#include "mmc/common/NetworkCells.h"
#include "platform/grid/FlexGrid.h"
#include "platform/printer/PrintDoc.h"
#include "print/file/Columns.h"

#include <QRegularExpression>

namespace preview {

// Negative counts become 0. The lists are sized from the members rows_ and cols_, not the raw
// arguments, so those two must stay declared before them. The default sizes are not 0, so a copy
// built by hand starts with every row and column shown.
GridCopy::GridCopy(int rows, int cols, int fixedRows, int fixedCols)
    : rows_(std::max(0, rows)), cols_(std::max(0, cols)), fixedRows_(fixedRows), fixedCols_(fixedCols), heights_(rows_, 300),
      widths_(cols_, 1400), texts_(rows_ * cols_)
{}

GridCopy GridCopy::Of(const grid::FlexGrid &source)
{
    GridCopy copy(source.Rows(), source.Cols(), source.FixedRows(), source.FixedCols());
    for (int r = 0; r < copy.rows_; ++r) {
        copy.heights_[r] = source.RowHidden(r) ? 0 : source.RowHeight(r); // a hidden row shows nothing
        for (int c = 0; c < copy.cols_; ++c)
            copy.texts_[r * copy.cols_ + c] = source.DisplayText(r, c);
    }
    for (int c = 0; c < copy.cols_; ++c)
        copy.widths_[c] = source.ColHidden(c) ? 0 : source.ColWidth(c);
    return copy;
}

// Texts lie row after row, cell (r, c) at r * cols_ + c. The column needs its own check: in a grid
// of 4 columns, (0, 4) would otherwise read cell (1, 0).
QString GridCopy::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return QString();
    return texts_[row * cols_ + col];
}

void GridCopy::SetTextMatrix(int row, int col, const QString &text)
{
    if (row >= 0 && row < rows_ && col >= 0 && col < cols_)
        texts_[row * cols_ + col] = text;
}

int GridCopy::RowHeight(int row) const
{
    return row >= 0 && row < rows_ ? heights_[row] : 0;
}
void GridCopy::SetRowHeight(int row, int twips)
{
    if (row >= 0 && row < rows_)
        heights_[row] = twips;
}

int GridCopy::ColWidth(int col) const
{
    return col >= 0 && col < cols_ ? widths_[col] : 0;
}
void GridCopy::SetColWidth(int col, int twips)
{
    if (col >= 0 && col < cols_)
        widths_[col] = twips;
}

// Texts beyond the last column are dropped by SetTextMatrix; cells beyond the last text keep what
// they held.
void GridCopy::SetRow(int row, const QStringList &texts)
{
    for (int c = 0; c < texts.size(); ++c)
        SetTextMatrix(row, c, texts[c]);
}

QString MarkEntry(const QString &entry)
{
    return printer::BreakMark + entry;
}

// Copies the line and looks only at the places where entry marks stand. The blanks go in before
// the marks, so they end the earlier entry and a wrapped entry still starts with its own text.
QString EntriesApart(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size();) {
        if (line.at(i) != printer::BreakMark) {
            out += line.at(i++);
            continue;
        }
        // A run of entry marks (an empty entry among them) and the characters either side of it.
        qsizetype next = i;
        while (next < line.size() && line.at(next) == printer::BreakMark)
            ++next;
        // A blank or a line mark on either side already separates the entries; marks at the start
        // or end of the line have no neighbour to touch.
        const auto apart = [](QChar c) { return c == QLatin1Char(' ') || c == printer::LineMark; };
        if (!out.isEmpty() && !apart(out.back()) && next < line.size() && !apart(line.at(next)))
            out += Blanks(columns::Gap(out.back(), line.at(next)));
        out += line.mid(i, next - i);
        i = next;
    }
    return out;
}

QString Unmarked(const QString &line)
{
    QString plain = line;
    plain.remove(printer::BreakMark);
    return plain;
}

int VisibleLength(const QString &line)
{
    return int(Unmarked(columns::ResolveColumns(line)).size());
}

// A text without line breaks keeps its outer blanks. Otherwise each line is trimmed and empty ones
// dropped, so "Wrap-up", an empty line and " Time" give "Wrap-up Time". The breaks must go before
// ValueShown, which writes control characters out visibly.
QString CaptionText(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return ValueShown(text);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return ValueShown(lines.join(QLatin1Char(' ')));
}

QString ValueShown(const QString &text)
{
    return netcells::EscapeControls(text);
}

QString Blanks(int n)
{
    return QString(std::max(0, n), QLatin1Char(' '));
}

QString Pad(const QString &text, int width)
{
    return columns::LeftCell(text, width);
}

QString PadLeft(const QString &text, int width)
{
    return columns::RightCell(text, width);
}

// Has the shape of a row label, 1 + 4 + 2 characters. The middle is a column cell and not four
// plain blanks, so that it can widen as the label column does.
QString LabelIndent()
{
    return Blanks(1) + PadLeft(QString(), 4) + Blanks(2);
}

QString Range(const QString &a, const QString &b)
{
    if (!a.isEmpty() && !b.isEmpty())
        return a + QLatin1Char('-') + b;
    return a.isEmpty() ? b : a;
}

// Reads an optional sign, digits and a fraction, and ignores the rest: "12.5 s" gives 12.5 and
// "1e3" gives 1. A lone sign or point does not convert and gives 0.
double LeadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    const int digitsFrom = end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    if (end < t.size() && t[end] == QLatin1Char('.')) {
        int frac = end + 1;
        while (frac < t.size() && t[frac].isDigit())
            ++frac;
        // The point counts only with a digit on at least one side of it.
        if (frac > end + 1 || end > digitsFrom)
            end = frac;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? value : 0;
}

// "7 min" gives "07", "12" stays "12", and a text without a number gives "00".
QString TwoDigitValue(const QString &text)
{
    const double value = LeadingNumber(text);
    const QString digits = QString::number(value, 'g', 15);
    return value < 10 ? QStringLiteral("0") + digits : digits;
}

QString GroupHeading(const PreviewInput &in)
{
    return QStringLiteral("( ") + in.groupLabel + QStringLiteral(" : ") + in.groupText.trimmed() + QStringLiteral(" )");
}

// With k = 3, seven rows give two full lines and a partial one, all in one paragraph. The suffix
// follows only a partial line: six rows end without it.
void PrintEntryRows(const PreviewRows &p, QStringList &out, int k, const std::function<QString(int row)> &entry,
                    const QString &suffix)
{
    EntryLine line(out, k, QString());
    for (int r : p.VisibleRows())
        line.Add(entry(r));
    line.FinishLongerThan(0, suffix);
}

void PrintNumberedEntries(const PreviewRows &p, QStringList &out, int k, int col, int width)
{
    PrintEntryRows(
        p, out, k,
        [&](int r) {
            return QLatin1Char('(') + PadLeft(p.Cell(r, col), 4) + QStringLiteral(") ") + Pad(p.Cell(r, col + 1), width);
        },
        QStringLiteral("\r\n"));
}

void PrintColumnLines(const PreviewRows &p, QStringList &out, const std::function<QString(int row, int col)> &field,
                      const std::function<QString(int row)> &label)
{
    for (int r : p.VisibleRows()) {
        // An empty `label` function selects the row label. The label carries no entry mark, so it
        // stays apart from the entries that may wrap.
        QString line = label ? label(r) : p.RowLabel(r);
        for (int c = p.g.FixedCols(); c < p.g.Cols(); ++c)
            if (p.ColShown(c))
                line += MarkEntry(field(r, c));
        out.append(line);
    }
}

void PrintCaptionedColumns(const PreviewRows &p, QStringList &out, int captionWidth, int width)
{
    const int fixedCols = p.g.FixedCols();
    for (int r : p.VisibleRows()) {
        // A new EntryLine for each row restarts the count, so every block begins its own group of
        // three.
        EntryLine line(out, 3, LabelIndent(), p.RowLabel(r));
        for (int c = fixedCols; c < p.g.Cols(); ++c) {
            // Counted from the column's position, not from the columns shown, so a hidden column
            // does not shift the captions after it: the first data column takes items 4 and 5, the
            // second 6 and 7.
            const qint16 a = static_cast<qint16>(4 + 2 * (c - fixedCols));
            if (p.ColShown(c))
                line.Add(
                    Pad(Pad(p.Item(a) + QLatin1Char(' ') + p.Item(a + 1), captionWidth) + QStringLiteral(": ") + p.Cell(r, c),
                        width));
        }
        // Seven is the length of a label with a short row number, so a row without shown columns
        // does not print its bare label.
        line.FinishLongerThan(7);
    }
}

void PrintRowPairs(const PreviewRows &p, QStringList &out, int gap, const std::function<QString(int row)> &entry)
{
    EntryLine line(out, 2, QString());
    for (int r : p.VisibleRows())
        line.Add(line.Count % 2 == 1 ? entry(r) + Blanks(gap) : entry(r));
    line.FinishNotEmpty();
}

QString PreviewRows::RawCell(int row, int col) const
{
    const QString text = g.TextMatrix(row, col);
    // Only header rows have their line breaks joined; in a data row a break is a control character
    // of the value and is shown as such.
    return row < g.FixedRows() ? CaptionText(text) : ValueShown(text);
}

QString PreviewRows::StackedCaption(int col) const
{
    QStringList parts;
    for (int r = 0; r < g.FixedRows(); ++r) {
        const QString text = Cell(r, col);
        if (!text.isEmpty() && !parts.contains(text))
            parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

// Hidden rows are left out here, so callers that count entries to a line count only rows that
// print.
QList<int> PreviewRows::VisibleRows() const
{
    QList<int> rows;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (RowShown(r))
            rows.append(r);
    return rows;
}

} // namespace preview
