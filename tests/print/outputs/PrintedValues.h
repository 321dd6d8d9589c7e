#pragma once
// Which printed value stands for which sheet cell, and whether it reads as the cell does. A stored
// field is changed in every record (each record a value of its own where the type allows); the cells
// of the sheet that change and the printed lines that change are then compared:
//
// - a printed line that changed is the line before with cell texts replaced: where it read a cell's
//   text before the change it reads that cell's text after it, at the same place, a word whole (not
//   the "1" of "201"); blanks between may differ, as columns widen. A line no such replacement
//   explains prints a value the sheet does not show, before the change or after it;
// - the value of a "label : value" pair is labelled as the sheet captions its cell;
// - a value stands apart from the next entry ("1( 202)" runs a value into the next station).
//
// The texts are compared as one line, blanks collapsed, control bytes as "\xNN" (as the printers
// show them), "_" of a print file's caption as a blank.
#include "print/outputs/OutputLineChecks.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace outputnet {

// A text as compared, with the place in the original of each of its characters.
struct Flat {
    QString text;
    QList<int> origin;
};
inline Flat Flatten(const QString &line)
{
    Flat flat;
    for (int i = 0; i < line.size(); ++i) {
        QChar ch = line[i];
        if (ch == QLatin1Char('_') || ch.isSpace())
            ch = QLatin1Char(' ');
        if (ch == QLatin1Char(' ') && (flat.text.isEmpty() || flat.text.back() == QLatin1Char(' ')))
            continue;
        flat.text += ch;
        flat.origin << i;
    }
    if (flat.text.endsWith(QLatin1Char(' '))) {
        flat.text.chop(1);
        flat.origin.removeLast();
    }
    return flat;
}

// A cell's text as compared.
inline QString Compared(const QString &cell)
{
    return Flatten(preview::ValueShown(cell)).text;
}

// A sheet cell that shows another text once the field changed.
struct CellChange {
    QString before, after; // as compared
    QStringList captions;  // the captions over and beside it, as compared
    QString where;         // how a message names it
    // The captions of the columns beside it (a destination's, its digits'), and of those of them that are
    // empty: a destination and its digits print as one value ("201-9", or the part that is not empty)
    // under the caption of either.
    QStringList beside{}, besideEmpty{};
};

// The cells by their text before the change, for Explain. A cell's text prints as it reads, and
// besides: an empty cell as a word that says so ("None", as the printers show an empty value), a
// number below 10 with a "0" before it ("05", as the printers show two digits).
class CellIndex {
public:
    struct Reading {
        QString after;
        int cell;
    };
    CellIndex(const QList<CellChange> &cells, const QStringList &emptyWords) : cells_(cells)
    {
        const auto forms = [&](const QString &text) {
            QStringList all{text};
            if (text.isEmpty())
                all << emptyWords;
            if (text.size() == 1 && text[0].isDigit())
                all << QLatin1Char('0') + text;
            return all;
        };
        for (int i = 0; i < cells.size(); ++i)
            for (const QString &before : forms(cells[i].before)) {
                for (const QString &after : forms(cells[i].after))
                    if (before != after)
                        byBefore_[before].append({after, i});
                lengths_.insert(int(before.size()));
            }
    }
    const QList<CellChange> &Cells() const { return cells_; }
    const QHash<QString, QList<Reading>> &ByBefore() const { return byBefore_; }
    const QSet<int> &Lengths() const { return lengths_; }

private:
    QList<CellChange> cells_;
    QHash<QString, QList<Reading>> byBefore_;
    QSet<int> lengths_;
};

// A line of a printed form that reads otherwise once the field changed.
struct LineChange {
    int line; // its place in the form before the change
    QString before, after;
};

// The lines that changed, each with the line it became. Lines the change added or took away (a record
// printed only with some values) pair with none and are left out; the lines of a changed run pair in
// order when the run keeps its length.
inline QList<LineChange> ChangedLines(const QStringList &before, const QStringList &after)
{
    QList<LineChange> changes;
    // Lines compared as compared texts, each flattened once (a widened column changes the blanks of
    // many lines).
    QHash<int, QString> flatBefore, flatAfter;
    const auto flat = [](QHash<int, QString> &cache, const QStringList &lines, int i) -> const QString & {
        auto found = cache.find(i);
        if (found == cache.end())
            found = cache.insert(i, Flatten(lines[i]).text);
        return *found;
    };
    const auto same = [&](int i, int j) {
        return before[i] == after[j] || flat(flatBefore, before, i) == flat(flatAfter, after, j);
    };
    int head = 0;
    while (head < before.size() && head < after.size() && same(head, head))
        ++head;
    int tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           same(int(before.size()) - 1 - tail, int(after.size()) - 1 - tail))
        ++tail;
    const int n = int(before.size()) - head - tail, m = int(after.size()) - head - tail;
    if (n == m) {
        for (int k = 0; k < n; ++k)
            if (!same(head + k, head + k))
                changes.append({head + k, before[head + k], after[head + k]});
        return changes;
    }
    // Runs of different lengths: from each pair of lines that differ, the nearest pair further on that
    // reads alike (within a few dozen lines) starts the rest again; the lines passed over pair in order
    // where both runs have as many, else they are lines added or taken away.
    constexpr int Ahead = 48;
    int i = head, j = head;
    const int endI = head + n, endJ = head + m;
    while (i < endI && j < endJ) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        int skipI = endI - i, skipJ = endJ - j; // none found: the rest is one run
        for (int total = 1; total <= 2 * Ahead && skipI + skipJ > total; ++total)
            for (int a = std::max(0, total - Ahead); a <= std::min(total, Ahead); ++a)
                if (i + a < endI && j + total - a < endJ && same(i + a, j + total - a)) {
                    skipI = a;
                    skipJ = total - a;
                    total = 2 * Ahead + 1;
                    break;
                }
        if (skipI == skipJ)
            for (int k = 0; k < skipI; ++k)
                changes.append({i + k, before[i + k], after[j + k]});
        i += skipI;
        j += skipJ;
    }
    return changes;
}

// One printed value that a cell's change explains: where it stands in the line before and after the
// change (places in the original lines; start == end for a value printed as nothing), and the cells.
struct PrintedValue {
    int start = 0, end = 0;
    int startAfter = 0, endAfter = 0;
    QList<int> cells;
};

inline bool IsWordChar(QChar ch)
{
    return ch.isLetterOrNumber();
}

// Whether [start, end) of a text starts and ends a word (an empty place: it splits no word).
inline bool WholeWords(const QString &text, int start, int end)
{
    const auto joins = [&](int at) { return at > 0 && at < text.size() && IsWordChar(text[at - 1]) && IsWordChar(text[at]); };
    return !joins(start) && !joins(end);
}

// The printed values that turn the printed line `before` into `after`: cell texts replaced by what
// their cells show after the change, a word whole, the rest of the line the same (blanks aside, never
// inside a word). None when no such replacement explains the change.
inline std::optional<QList<PrintedValue>> Explain(const QString &before, const QString &after, const CellIndex &index)
{
    const Flat a = Flatten(before), b = Flatten(after);
    const QString &x = a.text, &y = b.text;
    const int n = int(x.size()), m = int(y.size());
    // A depth-first search over (place in x, place in y), each place tried once.
    struct Step {
        int i, j, fromI, fromJ, cell;
    };
    QList<char> seen((n + 1) * (m + 1), 0);
    QHash<int, Step> came; // state -> how it was reached
    QList<Step> stack{{0, 0, -1, -1, -1}};
    const auto key = [m](int i, int j) { return i * (m + 1) + j; };
    bool done = false;
    while (!stack.isEmpty()) {
        const Step s = stack.takeLast();
        if (seen[key(s.i, s.j)])
            continue;
        seen[key(s.i, s.j)] = 1;
        came.insert(key(s.i, s.j), s);
        if (s.i == n && s.j == m) {
            done = true;
            break;
        }
        const auto push = [&](int i, int j, int cell) {
            if (!seen[key(i, j)])
                stack.append({i, j, s.i, s.j, cell});
        };
        // Blanks that come or go between words.
        if (s.i < n && x[s.i] == QLatin1Char(' ') && WholeWords(y, s.j, s.j))
            push(s.i + 1, s.j, -1);
        if (s.j < m && y[s.j] == QLatin1Char(' ') && WholeWords(x, s.i, s.i))
            push(s.i, s.j + 1, -1);
        if (s.i < n && s.j < m && x[s.i] == y[s.j])
            push(s.i + 1, s.j + 1, -1);
        // A cell's text before the change here, its text after the change there. A destination and its
        // digits print joined by a dash ("201-9"); a part printed as nothing takes its dash with it
        // ("201-9" becomes "9" or "201"), so a dash beside a text that comes or goes comes or goes too.
        const auto dash = [](const QString &text, int at) { return at >= 0 && at < text.size() && text[at] == QLatin1Char('-'); };
        for (int length : index.Lengths()) {
            // Where the text begins: here, or past a dash that goes with it (before: the text goes; after:
            // it comes).
            for (const auto &[i, j] : {std::pair{s.i, s.j}, std::pair{s.i + 1, s.j}, std::pair{s.i, s.j + 1}}) {
                const bool dashGoes = i > s.i, dashComes = j > s.j;
                if ((dashGoes && (!dash(x, s.i) || length == 0)) || (dashComes && (!dash(y, s.j) || length > 0)))
                    continue;
                if (i + length > n)
                    continue;
                const auto found = index.ByBefore().constFind(x.mid(i, length));
                if (found == index.ByBefore().cend() || !WholeWords(x, i, i + length))
                    continue;
                for (const CellIndex::Reading &reading : *found) {
                    const QString &shown = reading.after;
                    if ((dashGoes && !shown.isEmpty()) || (dashComes && shown.isEmpty()))
                        continue;
                    if (!QStringView(y).mid(j).startsWith(shown) || !WholeWords(y, j, j + int(shown.size())))
                        continue;
                    const int endI = i + length, endJ = j + int(shown.size());
                    push(endI, endJ, reading.cell);
                    // Or the dash after it.
                    if (!dashGoes && !dashComes && shown.isEmpty() && length > 0 && dash(x, endI))
                        push(endI + 1, endJ, reading.cell);
                    if (!dashGoes && !dashComes && length == 0 && !shown.isEmpty() && dash(y, endJ))
                        push(endI, endJ + 1, reading.cell);
                }
            }
        }
    }
    if (!done)
        return std::nullopt;
    const auto original = [](const Flat &f, const QString &line, int at) {
        return at < f.origin.size() ? int(f.origin[at]) : int(line.size());
    };
    QList<PrintedValue> values;
    for (Step s = came.value(key(n, m)); s.fromI >= 0; s = came.value(key(s.fromI, s.fromJ))) {
        if (s.cell < 0)
            continue;
        PrintedValue v;
        v.start = original(a, before, s.fromI);
        v.end = s.i > s.fromI ? original(a, before, s.i - 1) + 1 : v.start;
        v.startAfter = original(b, after, s.fromJ);
        v.endAfter = s.j > s.fromJ ? original(b, after, s.j - 1) + 1 : v.startAfter;
        // Every cell of these texts stands for the value (a dash that came or went with it aside).
        const auto undashed = [](QString text) {
            if (text.startsWith(QLatin1Char('-')))
                text.remove(0, 1);
            if (text.endsWith(QLatin1Char('-')))
                text.chop(1);
            return text;
        };
        v.cells << s.cell;
        for (const CellIndex::Reading &reading : index.ByBefore().value(undashed(x.mid(s.fromI, s.i - s.fromI))))
            if (reading.after == undashed(y.mid(s.fromJ, s.j - s.fromJ)) && !v.cells.contains(reading.cell))
                v.cells << reading.cell;
        values.prepend(v);
    }
    return values;
}

// The words of a line: runs of characters but blanks (and the "_" that joins a caption's words), with
// their places.
struct Word {
    int start, end;
};
inline QList<Word> WordsOf(const QString &line)
{
    QList<Word> words;
    for (int i = 0; i < line.size();) {
        const auto blank = [&](int at) { return line[at].isSpace() || line[at] == QLatin1Char('_'); };
        if (blank(i)) {
            ++i;
            continue;
        }
        int end = i;
        while (end < line.size() && !blank(end))
            ++end;
        words.append({i, end});
        i = end;
    }
    return words;
}

// What changed in a line, run by run of words: where each run stands in the line before and in the
// line after (an empty run at the place a word was added or taken away).
inline QList<PrintedValue> ChangedRuns(const QString &before, const QString &after)
{
    const QList<Word> a = WordsOf(before), b = WordsOf(after);
    const auto text = [](const QString &line, const Word &w) { return QStringView(line).mid(w.start, w.end - w.start); };
    const int n = int(a.size()), m = int(b.size());
    QList<QList<int>> lcs(n + 1, QList<int>(m + 1, 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            lcs[i][j] = text(before, a[i]) == text(after, b[j]) ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    QList<PrintedValue> runs;
    int i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && text(before, a[i]) == text(after, b[j])) {
            ++i;
            ++j;
            continue;
        }
        const int fromI = i, fromJ = j;
        while ((i < n || j < m) && !(i < n && j < m && text(before, a[i]) == text(after, b[j]))) {
            if (j >= m || (i < n && lcs[i + 1][j] >= lcs[i][j + 1]))
                ++i;
            else
                ++j;
        }
        PrintedValue run;
        run.start = fromI < n ? a[fromI].start : int(before.size());
        run.end = i > fromI ? a[i - 1].end : run.start;
        run.startAfter = fromJ < m ? b[fromJ].start : int(after.size());
        run.endAfter = j > fromJ ? b[j - 1].end : run.startAfter;
        runs << run;
    }
    return runs;
}

// The label of the value at [start, end) of a line in "label : value" (as compared); "" when the value
// has none. `colonCaptions`: captions that hold a colon ("Busy: Next Group"), each one label.
inline QString LabelOf(const QString &line, int start, int end, const std::function<bool(const QString &)> &known,
                       const QStringList &colonCaptions = {})
{
    static const QChar stand(0x2236);
    QString text = line;
    for (const QString &caption : colonCaptions)
        for (qsizetype at = text.indexOf(caption); at >= 0; at = text.indexOf(caption, at + caption.size()))
            text.replace(at, caption.size(), QString(caption).replace(QLatin1Char(':'), stand));
    for (const Labelled &l :
         LabelsOf(text, [&](const QString &label) { return known(QString(label).replace(stand, QLatin1Char(':'))); }))
        if (l.valueStart <= start && end <= std::max(l.valueEnd, l.valueStart))
            return QString(l.label).replace(stand, QLatin1Char(':'));
    return QString();
}

// Whether a label names a value as a caption does: the caption itself (in any case, a number with a
// "0" before it), or followed by the unit it is counted in ("Hold Recall(sec)").
inline bool NamesAs(const QString &label, const QString &caption)
{
    if (label.compare(caption, Qt::CaseInsensitive) == 0)
        return true;
    // A row numbered "1" labelled "01".
    bool labelNumber = false, captionNumber = false;
    const int a = label.toInt(&labelNumber), b = caption.toInt(&captionNumber);
    if (labelNumber && captionNumber && a == b)
        return true;
    static const QRegularExpression unit(QStringLiteral("^ ?\\([^()]*\\)$"));
    return !caption.isEmpty() && label.startsWith(caption, Qt::CaseInsensitive) &&
           unit.match(label.mid(caption.size())).hasMatch();
}

// Whether the value at [start, end) of a line is joined by a dash to the text before or after it, as a
// destination and its digits print ("201-9").
inline bool JoinedByDash(const QString &line, int start, int end)
{
    const auto dash = [&](int at) { return at >= 0 && at < line.size() && line[at] == QLatin1Char('-'); };
    const auto word = [&](int at) { return at >= 0 && at < line.size() && !line[at].isSpace(); };
    return (dash(start) && end > start) || (dash(end - 1) && end > start) || (dash(start - 1) && word(start - 2)) ||
           (dash(end) && word(end + 1));
}

// Whether the value at [start, end) of a line runs into the entry after it: "1( 202)".
inline bool RunsIntoNextEntry(const QString &line, int start, int end)
{
    static const QRegularExpression entry(QStringLiteral("^\\(\\s*\\d"));
    return end > start && entry.match(QStringView(line).mid(end)).hasMatch();
}

} // namespace outputnet
