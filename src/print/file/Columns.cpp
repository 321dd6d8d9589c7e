#include "print/file/Columns.h"

#include "platform/printer/PrintDoc.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace columns {

namespace {

// A cell is OpenLeft or OpenRight, a width mark, a tag mark, the text, Close. The marks are Unicode
// noncharacters, which no text of the system holds; a width or tag is carried as a private-use
// character above MarkBase.
constexpr char16_t OpenLeft = 0xFDD0;
constexpr char16_t OpenRight = 0xFDD1;
constexpr char16_t Close = 0xFDD2;
constexpr char16_t LineMark = 0xFDD3; // joins the lines of a list while they are resolved as one
constexpr char16_t MarkBase = 0xE000;
constexpr int MaxMark = 0x17FF;

bool IsOpen(QChar c)
{
    return c.unicode() == OpenLeft || c.unicode() == OpenRight;
}

// Appends the cell to `to`, written in place: a writer makes a cell of nearly every value it prints.
void AppendCell(QString &to, char16_t open, QStringView text, int width, int tag)
{
    const qsizetype start = to.size();
    to.resize(start + text.size() + 4);
    QChar *at = to.data() + start;
    *at++ = QChar(open);
    *at++ = QChar(char16_t(MarkBase + std::clamp(width, 0, MaxMark)));
    *at++ = QChar(char16_t(MarkBase + std::clamp(tag, 0, MaxMark)));
    at = std::copy(text.cbegin(), text.cend(), at);
    *at = QChar(Close);
}

QString Cell(char16_t open, const QString &text, int width, int tag)
{
    QString cell;
    cell.reserve(text.size() + 4);
    AppendCell(cell, open, text, width, tag);
    return cell;
}

// One cell found in a pass: where it starts and ends, its column, and whether it holds other cells.
struct Found {
    qsizetype open;  // index of its open mark
    qsizetype close; // index of its close mark
    quint32 key;     // alignment, width and tag
    bool holdsCells = false;
    int column = -1; // a ready cell's place in the pass's list of column widths
};

quint32 KeyAt(const QString &text, qsizetype open)
{
    const quint32 right = text.at(open).unicode() == OpenRight ? 1 : 0;
    const quint32 width = text.at(open + 1).unicode() - MarkBase;
    const quint32 tag = text.at(open + 2).unicode() - MarkBase;
    return right << 30 | width << 15 | tag;
}

bool IsRight(quint32 key)
{
    return key >> 30;
}
int WidthOf(quint32 key)
{
    return int(key >> 15 & 0x7FFF);
}

// Whether a well-formed open mark stands at `i` (its width and tag marks follow it).
bool OpenAt(const QString &text, qsizetype i)
{
    if (!IsOpen(text.at(i)) || i + 2 >= text.size())
        return false;
    for (qsizetype k = i + 1; k <= i + 2; ++k) {
        const char16_t c = text.at(k).unicode();
        if (c < MarkBase || c > MarkBase + MaxMark)
            return false;
    }
    return true;
}

// Whether a character beside a cell keeps it apart from what follows a left-aligned cell (`after`)
// or precedes a right-aligned one: a blank, a line end (a printed paragraph's line mark among them),
// the end of the text or a bracket that closes (after) or opens (before). The marks of the cells that
// hold it are looked through; anything else, the mark of a neighbouring cell included, would touch it.
bool KeepsApart(const QString &text, qsizetype at, bool after)
{
    if (after) {
        while (at < text.size() && text.at(at).unicode() == Close)
            ++at;
    } else {
        while (at >= 2 && OpenAt(text, at - 2))
            at -= 3;
    }
    if (at < 0 || at >= text.size())
        return true;
    const char16_t c = text.at(at).unicode();
    if (c == u' ' || c == u'\r' || c == u'\n' || c == LineMark || c == printer::LineMark.unicode())
        return true;
    return after ? (c == u')' || c == u']' || c == u'}') : (c == u'(' || c == u'[' || c == u'{');
}

// The Gap between the last character of a text and the first from `at` on that is not a mark of a
// cell or an entry.
int GapAt(QChar last, const QString &text, qsizetype at)
{
    while (at < text.size()) {
        if (text.at(at).unicode() == Close || text.at(at) == printer::BreakMark)
            ++at;
        else if (OpenAt(text, at))
            at += 3;
        else
            return Gap(last, text.at(at));
    }
    return 1;
}

// The width a cell needs: its text, and the blanks that keep it apart on its open side where the
// character beside it would touch it: before a right-aligned text one blank, unless it begins with one;
// after a left-aligned text its Gap, the blanks it ends with counted in.
int NeededWidth(const QString &text, qsizetype from, qsizetype to, bool right)
{
    const int length = int(to - from);
    if (length == 0 || KeepsApart(text, right ? from - 4 : to + 1, !right))
        return length;
    if (right)
        return text.at(from) == QLatin1Char(' ') ? length : length + 1;
    int trailing = 0;
    while (trailing < length && text.at(to - 1 - trailing) == QLatin1Char(' '))
        ++trailing;
    if (trailing == length)
        return length;
    return length + std::max(0, GapAt(text.at(to - 1 - trailing), text, to + 1) - trailing);
}

// One pass: writes out the innermost cells of every column all of whose cells are innermost (or, when
// nesting leaves no such column, of every column). Stray marks are dropped; an unclosed cell keeps its
// text unpadded.
QString ResolvePass(const QString &text)
{
    std::vector<Found> found;
    found.reserve(size_t(text.size() / 16));
    std::vector<size_t> stack;
    QList<qsizetype> stray;
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Nearly every character is text: only the open and close marks lie in OpenLeft..Close.
        if (chars[i].unicode() < OpenLeft || chars[i].unicode() > Close)
            continue;
        const QChar c = text.at(i);
        if (OpenAt(text, i)) {
            if (!stack.empty())
                found[stack.back()].holdsCells = true;
            stack.push_back(found.size());
            found.push_back({i, -1, KeyAt(text, i)});
            i += 2;
        } else if (c.unicode() == Close) {
            if (stack.empty()) {
                stray.append(i);
            } else {
                found[stack.back()].close = i;
                stack.pop_back();
            }
        } else if (IsOpen(c)) {
            stray.append(i);
        }
    }
    for (size_t unclosed : stack)
        found[unclosed].close = -1;

    // Columns with a cell that still holds cells wait for a later pass.
    QHash<quint32, bool> waiting;
    for (const Found &f : found)
        if (f.holdsCells && f.close >= 0)
            waiting.insert(f.key, true);
    bool anyReady = false;
    for (const Found &f : found)
        if (!f.holdsCells && f.close >= 0 && !waiting.contains(f.key))
            anyReady = true;
    const auto ready = [&](const Found &f) { return !f.holdsCells && f.close >= 0 && (!anyReady || !waiting.contains(f.key)); };

    // Each column's width: the layout's, or the widest cell's need. The cells of a line mostly follow
    // the columns of the line before, so the column of the cell before is tried first.
    QHash<quint32, int> columnOf;
    std::vector<int> widths;
    quint32 lastKey = 0;
    int lastColumn = -1;
    for (Found &f : found) {
        if (!ready(f))
            continue;
        if (lastColumn < 0 || f.key != lastKey) {
            auto column = columnOf.find(f.key);
            if (column == columnOf.end()) {
                column = columnOf.insert(f.key, int(widths.size()));
                widths.push_back(WidthOf(f.key));
            }
            lastKey = f.key;
            lastColumn = *column;
        }
        f.column = lastColumn;
        widths[size_t(lastColumn)] = std::max(widths[size_t(lastColumn)], NeededWidth(text, f.open + 3, f.close, IsRight(f.key)));
    }

    // Rebuild: every ready cell as its text and blanks, an unclosed cell's marks left out.
    QString out;
    qsizetype outSize = text.size();
    for (const Found &f : found)
        if (f.column >= 0)
            outSize += std::max(qsizetype(0), qsizetype(widths[size_t(f.column)]) - (f.close - f.open - 3));
    out.reserve(outSize);
    qsizetype copied = 0;
    size_t strayAt = 0;
    const auto copyTo = [&](qsizetype until) {
        while (strayAt < size_t(stray.size()) && stray[strayAt] < copied)
            ++strayAt; // within a cell's text, written with it
        while (strayAt < size_t(stray.size()) && stray[strayAt] < until) {
            out += QStringView(text).mid(copied, stray[strayAt] - copied);
            copied = stray[strayAt] + 1;
            ++strayAt;
        }
        out += QStringView(text).mid(copied, until - copied);
        copied = until;
    };
    for (const Found &f : found) {
        if (f.close < 0) {
            copyTo(f.open);
            copied = f.open + 3;
            continue;
        }
        if (f.column < 0)
            continue;
        copyTo(f.open);
        const qsizetype from = f.open + 3;
        const int length = int(f.close - from);
        const int blanks = widths[size_t(f.column)] - length;
        const auto pad = [&out, blanks] {
            if (blanks > 0)
                out.resize(out.size() + blanks, QLatin1Char(' '));
        };
        if (IsRight(f.key))
            pad();
        out += QStringView(text).mid(from, length);
        if (!IsRight(f.key))
            pad();
        copied = f.close + 1;
    }
    copyTo(text.size());
    return out;
}

} // namespace

int Gap(QChar last, QChar next)
{
    return last.isLetterOrNumber() && next.isLetterOrNumber() ? 2 : 1;
}

QString LeftCell(const QString &text, int width, int tag)
{
    return Cell(OpenLeft, text, width, tag);
}

QString RightCell(const QString &text, int width, int tag)
{
    return Cell(OpenRight, text, width, tag);
}

void AppendLeftCell(QString &to, QStringView text, int width, int tag)
{
    AppendCell(to, OpenLeft, text, width, tag);
}

bool HasCells(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return IsOpen(c) || c.unicode() == Close; });
}

QString ResolveColumns(const QString &text)
{
    QString out = text;
    // Each pass writes out at least one level of cells; a nesting deeper than the text is long cannot be.
    while (HasCells(out)) {
        const QString next = ResolvePass(out);
        if (next == out)
            break;
        out = next;
    }
    return out;
}

QStringList ResolveColumns(const QStringList &lines)
{
    if (std::none_of(lines.cbegin(), lines.cend(), HasCells))
        return lines;
    return ResolveColumns(lines.join(QChar(LineMark))).split(QChar(LineMark));
}

bool IsBlank(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (OpenAt(text, i)) {
            i += 2;
            continue;
        }
        const QChar c = text.at(i);
        if (c != QLatin1Char(' ') && c.unicode() != Close)
            return false;
    }
    return true;
}

} // namespace columns
