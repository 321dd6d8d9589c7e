// FlexGrid: merged ranges, sorting, searching and the clip text.
#include "platform/grid/FlexGridImpl.h"
#include "platform/runtime/RuntimeError.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace grid {

// ---------------------------------------------------------------------------------------------
// Merges
//
// Two neighbours of a row whose MergeRow is set merge when their texts are equal and not empty;
// likewise two cells above each other in a column whose MergeCol is set. The restricting modes
// drop the links whose neighbours (the row above, the column to the left) are not linked.
// The links are then gathered into rectangles, row by row from the top left: a horizontal run,
// extended downwards while the rows below hold exactly the same run.

void FlexGrid::Impl::ComputeMerges() const
{
    if (!mergeDirty)
        return;
    // Cleared before the early returns, so a result without merges is kept as well. mergeIndex is
    // then empty, not filled with -1, and a reader must allow for that.
    mergeDirty = false;
    mergedRanges.clear();
    mergeIndex.clear();
    const int mode = mergeMode;
    if (mode < MergeFree || mode > MergeFixedOnly)
        return;
    const int n = RowCount();
    const int m = ColCount();
    if (n == 0 || m == 0)
        return;

    // Cells are numbered row by row; the sizes are widened first so that the product does not
    // overflow an int.
    auto at = [m](int r, int c) { return size_t(r) * size_t(m) + size_t(c); };
    auto allowed = [&](int r, int c) { return mode != MergeFixedOnly || IsFixed(r, c); };
    // In MergeFixedOnly both cells must be fixed, so a range cannot run from the headers into the
    // data.
    auto same = [&](int r1, int c1, int r2, int c2) {
        const QString &a = rows[r1].texts[c1];
        return !a.isEmpty() && a == rows[r2].texts[c2] && allowed(r1, c1) && allowed(r2, c2);
    };

    std::vector<char> h(size_t(n) * m, 0); // (r, c) merges with (r, c + 1)
    std::vector<char> v(size_t(n) * m, 0); // (r, c) merges with (r + 1, c)
    bool any = false;
    for (int r = 0; r < n; ++r) {
        if (!rows[r].merge)
            continue;
        for (int c = 0; c + 1 < m; ++c)
            any |= bool((h[at(r, c)] = same(r, c, r, c + 1)));
    }
    for (int c = 0; c < m; ++c) {
        if (!cols[c].merge)
            continue;
        for (int r = 0; r + 1 < n; ++r)
            any |= bool((v[at(r, c)] = same(r, c, r + 1, c)));
    }
    if (!any)
        return;
    // Working downwards in place makes the condition cumulative: a link survives if the rows above
    // it up to row 0 have it too. With the same link in rows 0, 1 and 3, row 3 loses it because
    // row 2 has none.
    if (mode == MergeRestrictRows || mode == MergeRestrictAll)
        for (int r = 1; r < n; ++r)
            for (int c = 0; c + 1 < m; ++c)
                h[at(r, c)] = h[at(r, c)] && h[at(r - 1, c)];
    // The same from left to right: a vertical link needs an unbroken chain of links from column 0.
    if (mode == MergeRestrictCols || mode == MergeRestrictAll)
        for (int c = 1; c < m; ++c)
            for (int r = 0; r + 1 < n; ++r)
                v[at(r, c)] = v[at(r, c)] && v[at(r, c - 1)];

    mergeIndex.assign(size_t(n) * m, -1);
    // Marks cells already given to a rectangle, so that ranges cannot overlap and the upper left
    // one wins where two are possible.
    std::vector<char> covered(size_t(n) * m, 0);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < m; ++c) {
            if (covered[at(r, c)])
                continue;
            int c2 = c;
            // The run also stops at a cell that a range from further up has already taken.
            while (c2 + 1 < m && h[at(r, c2)] && !covered[at(r, c2 + 1)])
                ++c2;
            int r2 = r;
            while (r2 + 1 < n) {
                const int next = r2 + 1;
                bool ok = true;
                // The next row joins when the columns of the run are linked downwards and its own
                // cells are linked across in the same way.
                for (int x = c; x <= c2 && ok; ++x)
                    ok = v[at(r2, x)] && !covered[at(next, x)];
                for (int x = c; x < c2 && ok; ++x)
                    ok = h[at(next, x)];
                // A run in the next row that reaches further left or right is a different run. If
                // row 0 joins columns 1 to 2 and row 1 joins 1 to 3, the link at (1, 2) keeps them
                // apart.
                if (ok && c > 0 && h[at(next, c - 1)])
                    ok = false;
                if (ok && c2 + 1 < m && h[at(next, c2)])
                    ok = false;
                if (!ok)
                    break;
                r2 = next;
            }
            // A cell on its own gets no range and keeps the index -1.
            if (r2 == r && c2 == c)
                continue;
            const int index = int(mergedRanges.size());
            mergedRanges.append(QRect(c, r, c2 - c + 1, r2 - r + 1));
            for (int y = r; y <= r2; ++y)
                for (int x = c; x <= c2; ++x) {
                    covered[at(y, x)] = 1;
                    mergeIndex[at(y, x)] = index;
                }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Sorting

namespace {

struct SortKey {
    int rank = 0; // generic order: 0 empty, 1 number, 2 text
    // Stays 0 for empty and non-numeric cells, so a numeric sort ranks them with zero: -1, abc, 2
    // is in ascending order.
    double number = 0;
    QString text;
};

bool ParseNumber(const QString &text, double *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    // The C locale makes the decimal sign a point whatever the user's settings are. The caller's
    // value is written just on success.
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok && value)
        *value = v;
    return ok;
}

int Compare(const SortKey &a, const SortKey &b, int order)
{
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    int result = 0;
    switch (order) {
    case SortGenericAscending:
    case SortGenericDescending:
        // Ascending order puts empty cells first, then numbers by value, then text: 9 comes before
        // 10, and both before abc. Descending reverses the whole order, so empty cells come last.
        if (a.rank != b.rank)
            result = sign(a.rank, b.rank);
        else if (a.rank == 1)
            result = sign(a.number, b.number);
        else
            result = a.text.compare(b.text, Qt::CaseInsensitive);
        break;
    case SortNumericAscending:
    case SortNumericDescending: result = sign(a.number, b.number); break;
    case SortStringNoCaseAscending:
    case SortStringNoCaseDescending: result = a.text.compare(b.text, Qt::CaseInsensitive); break;
    default: result = a.text.compare(b.text, Qt::CaseSensitive);
    }
    // The even order values are the descending ones; a new order has to keep to this.
    const bool descending = order % 2 == 0;
    return descending ? -result : result;
}

} // namespace

int FlexGrid::ColSort(int col) const
{
    d->CheckCol(col);
    return d->cols[col].sort;
}

void FlexGrid::SetColSort(int col, int order)
{
    d->CheckCol(col);
    if (order < SortNone || order > SortStringDescending)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid ColSort value"));
    // This just stores the order. The rows move when SetSort is called with SortUseColSort.
    d->cols[col].sort = order;
}

void FlexGrid::SetSort(int order)
{
    if (order != SortUseColSort && (order < SortNone || order > SortStringDescending))
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid Sort value"));
    if (order == SortNone || d->row < 0 || d->col < 0)
        return;
    // Committed before the rows move, because editRow is an index and would point at another row
    // afterwards.
    if (d->editing && !CommitEdit())
        return;
    int r1, c1, r2, c2;
    d->Selection(r1, c1, r2, c2);
    // The selection decides which rows take part, and fixed rows are kept out of it. Its columns
    // serve as keys, but whole rows are moved.
    r1 = std::max(r1, d->fixedRows);
    r2 = std::min(r2, d->RowCount() - 1);
    if (r2 <= r1)
        return;

    struct KeyCol {
        int col;
        int order;
    };
    std::vector<KeyCol> keyCols;
    for (int c = c1; c <= c2; ++c) {
        // With SortUseColSort each selected column brings its own order, and one set to SortNone
        // is no key. The leftmost key column decides first, the next ones break ties.
        const int o = order == SortUseColSort ? d->cols[c].sort : order;
        if (o >= SortGenericAscending && o <= SortStringDescending)
            keyCols.push_back({c, o});
    }
    if (keyCols.empty())
        return;

    const int count = r2 - r1 + 1;
    const size_t k = keyCols.size();
    // One flat table, with key j of row i at i * k + j. Texts are parsed once here, not again at
    // each comparison.
    std::vector<SortKey> keys(size_t(count) * k);
    for (int i = 0; i < count; ++i) {
        for (size_t j = 0; j < k; ++j) {
            SortKey &key = keys[size_t(i) * k + j];
            key.text = d->rows[r1 + i].texts[keyCols[j].col];
            if (key.text.isEmpty())
                key.rank = 0;
            else
                key.rank = ParseNumber(key.text, &key.number) ? 1 : 2;
        }
    }
    std::vector<int> order_(static_cast<size_t>(count));
    std::iota(order_.begin(), order_.end(), 0);
    // Old row offsets are sorted, not the rows themselves. The sort is stable, so rows equal in
    // every key keep their order, in descending sorts too, as a negated 0 is still 0.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        for (size_t j = 0; j < k; ++j) {
            const int cmp = Compare(keys[size_t(a) * k + j], keys[size_t(b) * k + j], keyCols[j].order);
            if (cmp != 0)
                return cmp < 0;
        }
        return false;
    });
    // The rows go through a second vector because source and target are the same places. Formats,
    // data, heights and flags travel with their row, hence the layout change reported below.
    std::vector<RowData> sorted;
    sorted.reserve(size_t(count));
    for (int i : order_)
        sorted.push_back(std::move(d->rows[size_t(r1 + i)]));
    std::move(sorted.begin(), sorted.end(), d->rows.begin() + r1);
    d->Changed(ChangeCells | ChangeLayout);
}

// ---------------------------------------------------------------------------------------------
// Searching

int FlexGrid::FindRow(const QString &text, int startRow, int col, bool caseSensitive, bool fullMatch) const
{
    d->CheckCol(col);
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A negative start means the first data row; a start of 0 or more is taken as given and can
    // include fixed rows.
    for (int r = startRow < 0 ? d->fixedRows : startRow; r < d->RowCount(); ++r) {
        const QString &t = d->rows[r].texts[col];
        // Without fullMatch the cell has to begin with the text, so an empty text matches the
        // first row looked at.
        if (fullMatch ? t.compare(text, cs) == 0 : t.startsWith(text, cs))
            return r;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Clip text

QString FlexGrid::Clip() const
{
    if (d->row < 0 || d->col < 0)
        return QString();
    int r1, c1, r2, c2;
    d->Selection(r1, c1, r2, c2);
    QString out;
    for (int r = r1; r <= r2; ++r) {
        if (r > r1)
            out += QLatin1Char('\r');
        for (int c = c1; c <= c2; ++c) {
            if (c > c1)
                out += QLatin1Char('\t');
            // A masked cell (a passcode) is never copied out of the grid.
            const bool masked = (d->cols[c].masked || d->rows[r].masked) && !d->IsFixed(r, c);
            // A masked cell leaves its field empty while its tab remains, so the following columns
            // keep their places.
            if (!masked)
                out += d->rows[r].texts[c];
        }
    }
    return out;
}

void FlexGrid::SetClip(const QString &text)
{
    if (d->row < 0 || d->col < 0)
        return;
    int r1, c1, r2, c2;
    d->Selection(r1, c1, r2, c2);
    QString body = text;
    // A CR LF pair (the usual clipboard line end) is one row break; a last break ends the text.
    body.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    body.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // Just one final break is removed: a text ending in two still has an empty last line, which
    // clears a cell.
    if (body.endsWith(QLatin1Char('\r')))
        body.chop(1);
    const QStringList lines = body.split(QLatin1Char('\r'));
    // The selection limits what is written. Into two rows by two columns, "a", tab, "b", tab, "c",
    // break, "d" writes a and b, drops c, puts d below a and leaves the last cell unchanged. An
    // empty text clears the top left cell.
    for (int i = 0; i < lines.size() && r1 + i <= r2; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && c1 + j <= c2; ++j)
            d->rows[r1 + i].texts[c1 + j] = cells[j];
    }
    d->Changed(ChangeCells);
}

} // namespace grid
