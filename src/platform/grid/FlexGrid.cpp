// FlexGrid: geometry, texts, sizes, formatting, colours, selection, scrolling.
#include "platform/grid/FlexGridImpl.h"
#include "platform/grid/FlexGridView.h"
#include "platform/runtime/RuntimeError.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>

namespace grid {

using runtime::RuntimeError;

// ---------------------------------------------------------------------------------------------
// Impl helpers

void FlexGrid::Impl::Raise(int number, const QString &what)
{
    // This throws and does not return, so a caller needs no return after it. The setters check
    // their arguments before they store anything, which leaves the grid as it was when a value is
    // refused.
    throw RuntimeError(number, what);
}

// Valid rows run from 0 to RowCount() - 1. An empty grid therefore refuses each index, including
// the -1 that ClampCursor gives the current row when no rows are left.
void FlexGrid::Impl::CheckRow(int r) const
{
    if (r < 0 || r >= RowCount())
        Raise(runtime::ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range (row %1)").arg(r));
}

void FlexGrid::Impl::CheckCol(int c) const
{
    if (c < 0 || c >= ColCount())
        Raise(runtime::ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range (column %1)").arg(c));
}

void FlexGrid::Impl::CheckColor(quint32 color)
{
    // Plain colours use the low three bytes; system colours set only the top bit and an index.
    const bool system = (color & 0x80000000u) != 0;
    // 0x00FF8040 passes as a plain colour and 0x80000005 as a system colour. 0x01000000 fails
    // because its fourth byte is used without the top bit, and 0x80000100 because its index does
    // not fit into the low byte.
    if ((system && (color & 0x7FFFFF00u) != 0) || (!system && (color & 0xFF000000u) != 0))
        Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid colour value"));
}

// Each row must hold one text per column, because TextMatrix and DisplayText index the texts after
// checking only against the row and column counts. Callers set fixedRows first, since ClampCursor
// reads it here.
void FlexGrid::Impl::ResizeRows(int n)
{
    // The old count has to be taken before the resize: only rows from there on are new and lack
    // their texts. After shrinking, the loop does not run.
    const int old = RowCount();
    rows.resize(size_t(n));
    for (int r = old; r < n; ++r)
        rows[r].texts.resize(ColCount());
    ClampCursor();
    mergeDirty = true;
    Changed(ChangeStructure);
}

void FlexGrid::Impl::ResizeCols(int n)
{
    cols.resize(size_t(n));
    for (RowData &rd : rows) {
        rd.texts.resize(n);
        // An empty formats list means that no cell of the row has a format of its own, and it
        // stays empty here until FormatFor needs it. A list that exists must keep one entry per
        // column; the same goes for data.
        if (!rd.formats.empty())
            rd.formats.resize(size_t(n));
        if (!rd.data.empty())
            rd.data.resize(size_t(n));
    }
    ClampCursor();
    mergeDirty = true;
    Changed(ChangeStructure);
}

// Brings the cursor, the selection, the scroll position and an open edit back inside the grid
// after its size or its fixed part changed. The row and column counts must already be the new
// ones.
void FlexGrid::Impl::ClampCursor()
{
    // With no rows or columns the index becomes -1, which means no current cell; std::clamp must
    // not be called with an upper bound below its lower one. With 5 rows, 7 becomes 4 and -1
    // becomes 0.
    auto clamp = [](int v, int n) { return n == 0 ? -1 : std::clamp(v, 0, n - 1); };
    row = clamp(row, RowCount());
    rowSel = clamp(rowSel, RowCount());
    col = clamp(col, ColCount());
    colSel = clamp(colSel, ColCount());
    // The outer max is applied last, so the first scrolled row does not fall among the fixed rows.
    // With no rows at all both sides give 0, so topRow becomes 0 while row is -1.
    topRow = std::max(std::min(topRow, MaxTopRow()), std::min(fixedRows, std::max(0, RowCount() - 1)));
    leftCol = std::max(std::min(leftCol, MaxLeftCol()), std::min(fixedCols, std::max(0, ColCount() - 1)));
    // The edited cell no longer exists, so its text is dropped and not stored. The edit state is
    // reset before the widget closes, so whatever the closing sets off already finds no edit in
    // progress.
    if (editing && (editRow >= RowCount() || editCol >= ColCount())) {
        editing = false;
        editRow = editCol = -1;
        editText.clear();
        CloseEditorWidget();
    }
}

// Gives a format that may be written, creating the formats of the whole row on first use. The
// pointer holds only until that list is resized, so callers use it at once. Code that only reads
// takes FindFormat, which allocates nothing.
CellFormat *FlexGrid::Impl::FormatFor(int r, int c)
{
    RowData &rd = rows[r];
    if (rd.formats.empty())
        rd.formats.resize(size_t(ColCount()));
    return &rd.formats[c];
}

// Null means that the row has no formats at all. A cell can also have a format whose fields are
// still unset, so readers test both the pointer and the field.
const CellFormat *FlexGrid::Impl::FindFormat(int r, int c) const
{
    const RowData &rd = rows[r];
    return rd.formats.empty() ? nullptr : &rd.formats[c];
}

// A negative stored height stands for the default, and the minimum applies to both kinds. A stored
// 0 with a minimum of 300 gives 300; the stored value itself stays, so lowering the minimum later
// brings it back.
int FlexGrid::Impl::EffectiveRowHeight(int r) const
{
    const int h = rows[r].height < 0 ? DefaultRowHeight : rows[r].height;
    return std::max(h, rowHeightMin);
}

int FlexGrid::Impl::EffectiveColWidth(int c) const
{
    const int w = cols[c].width < 0 ? DefaultColWidth : cols[c].width;
    return std::max(w, colWidthMin);
}

static int Px(int twips)
{
    // Adding half a pixel before the division rounds to the nearest pixel. If a pixel were 15
    // twips, 22 twips would give 1 pixel and 23 would give 2.
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

int FlexGrid::Impl::ClientHeightPx() const
{
    // A visible view knows its real viewport. Otherwise the size of the grid widget stands in, so
    // that scroll limits can be worked out before a view exists; the result is then held at 0 or
    // more.
    if (view && view->isVisible())
        return view->viewport()->height() + barRoomH;
    return std::max(0, q->height() - 2);
}

int FlexGrid::Impl::ClientWidthPx() const
{
    if (view && view->isVisible())
        return view->viewport()->width() + barRoomW;
    return std::max(0, q->width() - 2);
}

// The rows below the fixed rows that fit into the client area, starting at `top`.
static int FixedHeightPx(const FlexGrid::Impl &d)
{
    // Each row is rounded to pixels before it is added, as in the loops that fill the scrolled
    // area, so that the two sums can be compared.
    int h = 0;
    for (int r = 0; r < std::min(d.fixedRows, d.RowCount()); ++r)
        if (d.RowShown(r))
            h += Px(d.EffectiveRowHeight(r));
    return h;
}

static int FixedWidthPx(const FlexGrid::Impl &d)
{
    int w = 0;
    for (int c = 0; c < std::min(d.fixedCols, d.ColCount()); ++c)
        if (d.ColShown(c))
            w += d.ShownColPx(c);
    return w;
}

// Finds the furthest useful scroll position by adding up rows from the last one upwards until the
// room below the fixed rows is used. With 50 rows of 20 pixels, one fixed row and 90 pixels of
// room, rows 49 to 46 take 80 and row 45 would make 100, so the result is 46.
int FlexGrid::Impl::MaxTopRow() const
{
    const int n = RowCount();
    // With no scrollable rows the result is the last row, or 0 for an empty grid.
    if (n <= fixedRows)
        return std::max(0, std::min(fixedRows, n - 1));
    const int avail = ClientHeightPx() - FixedHeightPx(*this);
    int used = 0;
    int top = n;
    for (int r = n - 1; r >= fixedRows; --r) {
        // A row that is not shown takes no room, so it moves the top up without being counted.
        if (!RowShown(r)) {
            top = r;
            continue;
        }
        used += Px(EffectiveRowHeight(r));
        if (used > avail)
            break;
        top = r;
    }
    // When not even the last row fits, top is still n, which is no row; the last row is used
    // instead.
    return std::min(top, n - 1);
}

int FlexGrid::Impl::MaxLeftCol() const
{
    const int n = ColCount();
    if (n <= fixedCols)
        return std::max(0, std::min(fixedCols, n - 1));
    const int avail = ClientWidthPx() - FixedWidthPx(*this);
    int used = 0;
    int left = n;
    for (int c = n - 1; c >= fixedCols; --c) {
        if (!ColShown(c)) {
            left = c;
            continue;
        }
        used += ShownColPx(c);
        if (used > avail)
            break;
        left = c;
    }
    return std::min(left, n - 1);
}

// Walks down from the top row while there is room. With 90 pixels and rows of 20, four rows fit
// whole and a fifth is cut off: the result is topRow + 3, or topRow + 4 when `partly` counts the
// cut row. If no row fits, it is topRow - 1.
int FlexGrid::Impl::LastVisibleRow(bool partly) const
{
    const int n = RowCount();
    const int avail = ClientHeightPx() - FixedHeightPx(*this);
    int used = 0;
    int last = topRow - 1;
    for (int r = std::max(topRow, fixedRows); r < n; ++r) {
        if (!RowShown(r)) {
            // A row that is not shown counts as reached while some room is left, although it uses
            // none.
            if (used < avail)
                last = r;
            continue;
        }
        if (used >= avail)
            break;
        used += Px(EffectiveRowHeight(r));
        if (used > avail && !partly)
            break;
        last = r;
    }
    return last;
}

int FlexGrid::Impl::LastVisibleCol(bool partly) const
{
    const int n = ColCount();
    const int avail = ClientWidthPx() - FixedWidthPx(*this);
    int used = 0;
    int last = leftCol - 1;
    for (int c = std::max(leftCol, fixedCols); c < n; ++c) {
        if (!ColShown(c)) {
            if (used < avail)
                last = c;
            continue;
        }
        if (used >= avail)
            break;
        used += ShownColPx(c);
        if (used > avail && !partly)
            break;
        last = c;
    }
    return last;
}

// The selection can be drawn in either direction, so the anchor may lie below or to the right of
// the other corner. Callers get the corners in ascending order, both inclusive.
void FlexGrid::Impl::Selection(int &r1, int &c1, int &r2, int &c2) const
{
    r1 = std::min(row, rowSel);
    r2 = std::max(row, rowSel);
    c1 = std::min(col, colSel);
    c2 = std::max(col, colSel);
}

// Applies a format change to the current cell, or with fill style 1 to each cell of the selection,
// including hidden ones. Changed is called once after the loop, so a large range costs one
// notification.
template <class F>
void FlexGrid::Impl::ForTargetCells(F &&f)
{
    // An emptied grid has -1 here, which would otherwise be used as an index.
    if (row < 0 || col < 0)
        Raise(runtime::ErrSubscriptOutOfRange, QStringLiteral("No current cell"));
    if (fillStyle == 0) {
        f(row, col);
    } else {
        int r1, c1, r2, c2;
        Selection(r1, c1, r2, c2);
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                f(r, c);
    }
    Changed(ChangeCells);
}

void FlexGrid::Impl::Changed(int what)
{
    // The merges are marked stale even without a view, since MergedRange and MergedRanges work
    // them out on demand and can be called before a view exists.
    if (what & (ChangeCells | ChangeStructure))
        mergeDirty = true;
    if (what & (ChangeCells | ChangeStructure | ChangeLayout))
        textPxDirty = true;
    if (!view)
        return;
    // Kinds of change are collected as bits, so many setter calls in a row lead to one update.
    // While redraw is off the bits stay here until SetRedraw(true) hands them on.
    pendingChanges |= what;
    if (!updateQueued && redraw) {
        updateQueued = true;
        // The queued call runs from the event loop, after the current code has finished its
        // changes. The grid is the context object, so Qt drops the call if the grid is destroyed
        // first.
        QMetaObject::invokeMethod(
            q, [this] { ApplyViewUpdate(); }, Qt::QueuedConnection);
    }
}

// ---------------------------------------------------------------------------------------------
// FlexGrid

FlexGrid::FlexGrid(QWidget *parent) : QWidget(parent), d(std::make_unique<Impl>(this))
{
    d->cols.resize(10);
    d->rows.resize(50);
    for (RowData &rd : d->rows)
        rd.texts.resize(10);
}

FlexGrid::~FlexGrid()
{
    // The view is a child widget; it must not call back into the dying state.
    if (d->view) {
        // The state behind `d` is freed right after this body, while the QWidget base deletes its
        // children only later. The view thus outlives the state and has to be cut off from it
        // here, after its editor is closed.
        d->view->CloseEditor();
        d->view->DetachGrid();
    }
}

int FlexGrid::Rows() const
{
    return d->RowCount();
}
int FlexGrid::Cols() const
{
    return d->ColCount();
}
int FlexGrid::FixedRows() const
{
    return d->fixedRows;
}
int FlexGrid::FixedCols() const
{
    return d->fixedCols;
}

void FlexGrid::SetRows(int rows)
{
    if (rows < 0)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid row count"));
    if (rows == d->RowCount())
        return;
    // There are never more fixed rows than rows: shrinking the grid lowers the fixed count, while
    // SetFixedRows adds rows instead. Going from 5 rows with 3 fixed to 2 rows leaves 2 fixed.
    if (rows < d->fixedRows)
        d->fixedRows = rows;
    d->ResizeRows(rows);
}

void FlexGrid::SetCols(int cols)
{
    if (cols < 0)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid column count"));
    if (cols == d->ColCount())
        return;
    if (cols < d->fixedCols)
        d->fixedCols = cols;
    d->ResizeCols(cols);
}

void FlexGrid::SetFixedRows(int fixedRows)
{
    if (fixedRows < 0)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid fixed row count"));
    d->fixedRows = fixedRows;
    if (fixedRows > d->RowCount())
        d->ResizeRows(fixedRows);
    // ResizeRows has done this already if it ran, but when the grid is large enough it did not,
    // and the scroll position must still move out of the new fixed rows.
    d->ClampCursor();
    d->Changed(ChangeStructure);
}

void FlexGrid::SetFixedCols(int fixedCols)
{
    if (fixedCols < 0)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid fixed column count"));
    d->fixedCols = fixedCols;
    if (fixedCols > d->ColCount())
        d->ResizeCols(fixedCols);
    d->ClampCursor();
    d->Changed(ChangeStructure);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    d->CheckCell(row, col);
    return d->rows[row].texts[col];
}

void FlexGrid::SetTextMatrix(int row, int col, const QString &text)
{
    d->CheckCell(row, col);
    QString &cell = d->rows[row].texts[col];
    // An unchanged text queues no update and keeps the computed merges and text widths.
    if (cell == text)
        return;
    cell = text;
    d->Changed(ChangeCells);
}

QVariant FlexGrid::CellData(int row, int col) const
{
    d->CheckCell(row, col);
    const RowData &rd = d->rows[row];
    return rd.data.empty() ? QVariant() : rd.data[size_t(col)];
}

void FlexGrid::SetCellData(int row, int col, const QVariant &value)
{
    d->CheckCell(row, col);
    RowData &rd = d->rows[row];
    // Data lists are created with the first valid value in a row, so storing an invalid one in a
    // row without data does nothing. No Changed call follows: data alone does not refresh the
    // view.
    if (rd.data.empty()) {
        if (!value.isValid())
            return;
        rd.data.resize(size_t(d->ColCount()));
    }
    rd.data[size_t(col)] = value;
}

// A string literal can turn into a QString as well as a QVariant; this exact match settles which
// overload a call with a literal takes.
void FlexGrid::SetTextMatrix(int row, int col, const char *text)
{
    SetTextMatrix(row, col, QString::fromUtf8(text));
}

void FlexGrid::SetTextMatrix(int row, int col, const QVariant &value)
{
    d->CheckCell(row, col);
    if (!value.isValid() || value.isNull())
        Impl::Raise(runtime::ErrInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    QString text;
    switch (value.typeId()) {
    case QMetaType::Bool: text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False"); break;
    case QMetaType::Double:
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is stored as "0.3". Very large or
    // small numbers come out with an exponent, such as "1e+15".
    case QMetaType::Float: text = QString::number(value.toDouble(), 'g', 15); break;
    default:
        if (!value.canConvert<QString>())
            Impl::Raise(runtime::ErrTypeMismatch, QStringLiteral("Type mismatch"));
        text = value.toString();
    }
    SetTextMatrix(row, col, text);
}

int FlexGrid::ColWidth(int col) const
{
    d->CheckCol(col);
    return d->EffectiveColWidth(col);
}

void FlexGrid::SetColWidth(int col, int twips)
{
    d->CheckCol(col);
    // -1 is allowed and restores the default width. ColWidth then returns the width in effect, not
    // -1.
    if (twips < -1)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid column width"));
    d->cols[col].width = twips;
    d->Changed(ChangeLayout);
}

int FlexGrid::RowHeight(int row) const
{
    d->CheckRow(row);
    return d->EffectiveRowHeight(row);
}

void FlexGrid::SetRowHeight(int row, int twips)
{
    d->CheckRow(row);
    if (twips < -1)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid row height"));
    d->rows[row].height = twips;
    d->Changed(ChangeLayout);
}

int FlexGrid::RowHeightMin() const
{
    return d->rowHeightMin;
}
int FlexGrid::ColWidthMin() const
{
    return d->colWidthMin;
}

void FlexGrid::SetRowHeightMin(int twips)
{
    if (twips < 0)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid minimum row height"));
    d->rowHeightMin = twips;
    d->Changed(ChangeLayout);
}

void FlexGrid::SetColWidthMin(int twips)
{
    if (twips < 0)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid minimum column width"));
    d->colWidthMin = twips;
    d->Changed(ChangeLayout);
}

bool FlexGrid::RowHidden(int row) const
{
    d->CheckRow(row);
    return d->rows[row].hidden;
}

void FlexGrid::SetRowHidden(int row, bool hidden)
{
    d->CheckRow(row);
    d->rows[row].hidden = hidden;
    d->Changed(ChangeLayout);
}

bool FlexGrid::ColHidden(int col) const
{
    d->CheckCol(col);
    return d->cols[col].hidden;
}

void FlexGrid::SetColHidden(int col, bool hidden)
{
    d->CheckCol(col);
    d->cols[col].hidden = hidden;
    d->Changed(ChangeLayout);
}

bool FlexGrid::ColMasked(int col) const
{
    d->CheckCol(col);
    return d->cols[col].masked;
}

void FlexGrid::SetColMasked(int col, bool masked)
{
    d->CheckCol(col);
    d->cols[col].masked = masked;
    d->Changed(ChangeCells);
}

bool FlexGrid::RowMasked(int row) const
{
    d->CheckRow(row);
    return d->rows[row].masked;
}

void FlexGrid::SetRowMasked(int row, bool masked)
{
    d->CheckRow(row);
    d->rows[row].masked = masked;
    d->Changed(ChangeCells);
}

// Masking changes only what is shown; TextMatrix still returns the real text. Fixed cells stay
// readable, so the heading of a masked column can be seen. The mask has one bullet per UTF-16
// unit, so it shows the length of the text.
QString FlexGrid::DisplayText(int row, int col) const
{
    d->CheckCell(row, col);
    const QString &text = d->rows[row].texts[col];
    if (!(d->cols[col].masked || d->rows[row].masked) || d->IsFixed(row, col))
        return text;
    return QString(text.size(), QChar(0x2022));
}

// 0 empties all cells and 1 only those outside the fixed rows and columns. Texts, formats and data
// go; row and column counts, sizes, hidden flags and the selection stay.
void FlexGrid::Clear(int where)
{
    if (where != 0 && where != 1)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid Clear argument"));
    const int r0 = where == 1 ? d->fixedRows : 0;
    const int c0 = where == 1 ? d->fixedCols : 0;
    for (int r = r0; r < d->RowCount(); ++r) {
        RowData &rd = d->rows[r];
        for (int c = c0; c < d->ColCount(); ++c) {
            rd.texts[c] = QString();
            if (!rd.formats.empty())
                rd.formats[c] = CellFormat();
            if (!rd.data.empty())
                rd.data[c] = QVariant();
        }
    }
    d->Changed(ChangeCells);
}

bool FlexGrid::Visible() const
{
    return d->visible;
}

void FlexGrid::SetVisible(bool visible)
{
    // The wish is kept apart from the widget's state, because QWidget::isVisible is false while a
    // parent is hidden.
    d->visible = visible;
    setVisible(visible);
}

bool FlexGrid::Redraw() const
{
    return d->redraw;
}

void FlexGrid::SetRedraw(bool redraw)
{
    d->redraw = redraw;
    // Hands on what was collected while redraw was off; without pending bits no update is queued.
    if (redraw && d->pendingChanges)
        d->Changed(d->pendingChanges);
}

// ---- current cell and selection ----

int FlexGrid::Row() const
{
    return d->row;
}
int FlexGrid::Col() const
{
    return d->col;
}
int FlexGrid::RowSel() const
{
    return d->rowSel;
}
int FlexGrid::ColSel() const
{
    return d->colSel;
}

void FlexGrid::SetRow(int row)
{
    d->CheckRow(row);
    // Passes the same cell as both corners, so setting the row asks for a selection of one cell.
    // SetRowSel instead moves only the far corner and keeps the current cell.
    d->MoveTo(row, d->col, row, d->col);
}

void FlexGrid::SetCol(int col)
{
    d->CheckCol(col);
    d->MoveTo(d->row, col, d->row, col);
}

void FlexGrid::SetRowSel(int row)
{
    d->CheckRow(row);
    d->rowSel = row;
    d->Changed(ChangeCursor);
}

void FlexGrid::SetColSel(int col)
{
    d->CheckCol(col);
    d->colSel = col;
    d->Changed(ChangeCursor);
}

void FlexGrid::Select(int row, int col)
{
    d->CheckCell(row, col);
    d->MoveTo(row, col, row, col);
}

void FlexGrid::Select(int row1, int col1, int row2, int col2)
{
    d->CheckCell(row1, col1);
    d->CheckCell(row2, col2);
    d->MoveTo(row1, col1, row2, col2);
}

int FlexGrid::FillStyle() const
{
    return d->fillStyle;
}

void FlexGrid::SetFillStyle(int fillStyle)
{
    if (fillStyle != 0 && fillStyle != 1)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid FillStyle"));
    d->fillStyle = fillStyle;
}

static void CheckAlignment(int alignment)
{
    if (alignment < AlignLeftTop || alignment > AlignGeneral)
        FlexGrid::Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid alignment"));
}

int FlexGrid::CellAlignment() const
{
    d->CheckCell(d->row, d->col);
    return CellAlignmentAt(d->row, d->col);
}

void FlexGrid::SetCellAlignment(int alignment)
{
    // The check comes before the loop, so a bad value does not leave part of the selection
    // changed.
    CheckAlignment(alignment);
    d->ForTargetCells([&](int r, int c) { d->FormatFor(r, c)->alignment = alignment; });
}

quint32 FlexGrid::CellBackColor() const
{
    d->CheckCell(d->row, d->col);
    return CellBackColorAt(d->row, d->col);
}

void FlexGrid::SetCellBackColor(quint32 color)
{
    Impl::CheckColor(color);
    d->ForTargetCells([&](int r, int c) { d->FormatFor(r, c)->back = color; });
}

quint32 FlexGrid::CellForeColor() const
{
    d->CheckCell(d->row, d->col);
    return CellForeColorAt(d->row, d->col);
}

void FlexGrid::SetCellForeColor(quint32 color)
{
    Impl::CheckColor(color);
    d->ForTargetCells([&](int r, int c) { d->FormatFor(r, c)->fore = color; });
}

int FlexGrid::CellChecked() const
{
    d->CheckCell(d->row, d->col);
    return CellCheckedAt(d->row, d->col);
}

static void CheckCheckState(int state)
{
    if (state < NoCheckbox || state > Greyed)
        FlexGrid::Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid check state"));
}

void FlexGrid::SetCellChecked(int state)
{
    CheckCheckState(state);
    d->ForTargetCells([&](int r, int c) { d->FormatFor(r, c)->checked = state; });
}

// A cell's own alignment wins over that of its column; a negative one means the cell has none.
int FlexGrid::CellAlignmentAt(int row, int col) const
{
    d->CheckCell(row, col);
    const CellFormat *f = d->FindFormat(row, col);
    return f && f->alignment >= 0 ? f->alignment : d->cols[col].alignment;
}

// The first match decides: the cell's own colour, then the fixed colour, then the alternate one,
// then the normal background.
quint32 FlexGrid::CellBackColorAt(int row, int col) const
{
    d->CheckCell(row, col);
    const CellFormat *f = d->FindFormat(row, col);
    if (f && f->back >= 0)
        return quint32(f->back);
    if (d->IsFixed(row, col))
        return d->backColorFixed;
    // An alternate colour of 0 turns the banding off. Counting starts below the fixed rows: with
    // one fixed row, row 1 is normal and row 2 alternate. Hidden rows count too.
    if (d->backColorAlternate != 0 && (row - d->fixedRows) % 2 == 1)
        return d->backColorAlternate;
    return d->backColor;
}

quint32 FlexGrid::CellForeColorAt(int row, int col) const
{
    d->CheckCell(row, col);
    const CellFormat *f = d->FindFormat(row, col);
    if (f && f->fore >= 0)
        return quint32(f->fore);
    return d->IsFixed(row, col) ? d->foreColorFixed : d->foreColor;
}

int FlexGrid::CellCheckedAt(int row, int col) const
{
    d->CheckCell(row, col);
    const CellFormat *f = d->FindFormat(row, col);
    return f ? f->checked : int(NoCheckbox);
}

// Changes exactly the given cell, whatever the fill style and the selection are, and does not move
// the cursor.
void FlexGrid::SetCellCheckedAt(int row, int col, int state)
{
    d->CheckCell(row, col);
    CheckCheckState(state);
    d->FormatFor(row, col)->checked = state;
    d->Changed(ChangeCells);
}

int FlexGrid::ColAlignment(int col) const
{
    d->CheckCol(col);
    return d->cols[col].alignment;
}

void FlexGrid::SetColAlignment(int col, int alignment)
{
    d->CheckCol(col);
    CheckAlignment(alignment);
    d->cols[col].alignment = alignment;
    d->Changed(ChangeCells);
}

// ---- colours ----

quint32 FlexGrid::BackColor() const
{
    return d->backColor;
}
quint32 FlexGrid::ForeColor() const
{
    return d->foreColor;
}
quint32 FlexGrid::BackColorFixed() const
{
    return d->backColorFixed;
}
quint32 FlexGrid::ForeColorFixed() const
{
    return d->foreColorFixed;
}
quint32 FlexGrid::BackColorAlternate() const
{
    return d->backColorAlternate;
}

// The generated setters check the colour before storing it, so ResolveColor does not meet a grid
// colour with stray bits from here.
#define ORVIK_GRID_COLOR_SETTER(Name, member)                                                                                    \
    void FlexGrid::Set##Name(quint32 color)                                                                                      \
    {                                                                                                                            \
        Impl::CheckColor(color);                                                                                                 \
        d->member = color;                                                                                                       \
        d->Changed(ChangeCells);                                                                                                 \
    }
ORVIK_GRID_COLOR_SETTER(BackColor, backColor)
ORVIK_GRID_COLOR_SETTER(ForeColor, foreColor)
ORVIK_GRID_COLOR_SETTER(BackColorFixed, backColorFixed)
ORVIK_GRID_COLOR_SETTER(ForeColorFixed, foreColorFixed)
ORVIK_GRID_COLOR_SETTER(BackColorAlternate, backColorAlternate)
#undef ORVIK_GRID_COLOR_SETTER

QColor FlexGrid::ResolveColor(quint32 color)
{
    // In a plain colour the lowest byte is red and the third is blue: 0x000000FF is pure red and
    // 0x00FF0000 pure blue.
    if ((color & 0x80000000u) == 0)
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    // Without an application object there is no application palette to ask, so a default one is
    // used.
    const QPalette pal = qGuiApp ? QGuiApplication::palette() : QPalette();
    switch (color & 0xFF) {
    case 0: return pal.color(QPalette::Button);                      // scroll bar
    case 1: return pal.color(QPalette::Window);                      // desktop
    case 2: return pal.color(QPalette::Active, QPalette::Highlight); // active title bar
    case 3: return pal.color(QPalette::Inactive, QPalette::Highlight);
    case 4: return pal.color(QPalette::Window);                            // menu
    case 5: return pal.color(QPalette::Base);                              // window background
    case 6: return pal.color(QPalette::Dark);                              // window frame
    case 7: return pal.color(QPalette::WindowText);                        // menu text
    case 8: return pal.color(QPalette::Text);                              // window text
    case 9: return pal.color(QPalette::Active, QPalette::HighlightedText); // title-bar text
    case 10:
    case 11: return pal.color(QPalette::Mid); // borders
    case 12: return pal.color(QPalette::Mid); // application workspace
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);                   // button face
    case 16: return pal.color(QPalette::Dark);                     // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: return pal.color(QPalette::Light); // button highlight
    case 21: return pal.color(QPalette::Shadow);
    case 22: return pal.color(QPalette::Midlight);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    // CheckColor lets through indexes up to 255, so those above 24 end here.
    default: return pal.color(QPalette::Window);
    }
}

// ---- scrolling ----

int FlexGrid::TopRow() const
{
    return d->topRow;
}
int FlexGrid::LeftCol() const
{
    return d->leftCol;
}

void FlexGrid::SetTopRow(int row)
{
    d->CheckRow(row);
    const int lowest = std::min(d->fixedRows, d->RowCount() - 1);
    // A row too far down is pulled back to the last full page, and a fixed row is raised to the
    // first scrollable one.
    d->topRow = std::max(lowest, std::min(row, d->MaxTopRow()));
    d->Changed(ChangeLayout);
}

void FlexGrid::SetLeftCol(int col)
{
    d->CheckCol(col);
    const int lowest = std::min(d->fixedCols, d->ColCount() - 1);
    d->leftCol = std::max(lowest, std::min(col, d->MaxLeftCol()));
    d->Changed(ChangeLayout);
}

int FlexGrid::BottomRow() const
{
    // When no row fits, LastVisibleRow gives topRow - 1, and the top row is returned instead. An
    // empty grid gives -1.
    return std::max(d->LastVisibleRow(true), std::min(d->topRow, d->RowCount() - 1));
}

bool FlexGrid::RowIsVisible(int row) const
{
    d->CheckRow(row);
    if (row < d->fixedRows)
        return d->RowShown(row);
    // A row cut off at the bottom edge counts as visible here, while ShowCell scrolls further
    // until it is whole.
    return row >= d->topRow && row <= d->LastVisibleRow(true) && d->RowShown(row);
}

void FlexGrid::ShowCell(int row, int col)
{
    d->CheckCell(row, col);
    // Fixed rows do not scroll, so a cell in one needs no vertical move; columns are handled
    // separately below.
    if (row >= d->fixedRows) {
        if (row < d->topRow) {
            d->topRow = row;
        } else if (row > d->LastVisibleRow(false)) {
            // Lowest top row that shows the whole row.
            const int avail = d->ClientHeightPx() - FixedHeightPx(*d);
            int used = 0;
            int top = row;
            for (int r = row; r >= d->fixedRows; --r) {
                if (d->RowShown(r))
                    used += Px(d->EffectiveRowHeight(r));
                // The target row is kept even if it alone is taller than the room. With 90 pixels
                // and rows of 20, showing row 30 takes in rows 30 to 27 and stops at 26, so the
                // top becomes 27.
                if (used > avail && r != row)
                    break;
                top = r;
            }
            d->topRow = top;
        }
    }
    if (col >= d->fixedCols) {
        if (col < d->leftCol) {
            d->leftCol = col;
        } else if (col > d->LastVisibleCol(false)) {
            const int avail = d->ClientWidthPx() - FixedWidthPx(*d);
            int used = 0;
            int left = col;
            for (int c = col; c >= d->fixedCols; --c) {
                if (d->ColShown(c))
                    used += d->ShownColPx(c);
                if (used > avail && c != col)
                    break;
                left = c;
            }
            d->leftCol = left;
        }
    }
    d->Changed(ChangeLayout);
}

// ---- merging ----

int FlexGrid::MergeCells() const
{
    return d->mergeMode;
}

void FlexGrid::SetMergeCells(int mode)
{
    if (mode < 0 || mode > 9)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid MergeCells value"));
    d->mergeMode = mode;
    d->Changed(ChangeCells);
}

bool FlexGrid::MergeRow(int row) const
{
    d->CheckRow(row);
    return d->rows[row].merge;
}

void FlexGrid::SetMergeRow(int row, bool merge)
{
    d->CheckRow(row);
    d->rows[row].merge = merge;
    d->Changed(ChangeCells);
}

bool FlexGrid::MergeCol(int col) const
{
    d->CheckCol(col);
    return d->cols[col].merge;
}

void FlexGrid::SetMergeCol(int col, bool merge)
{
    d->CheckCol(col);
    d->cols[col].merge = merge;
    d->Changed(ChangeCells);
}

QRect FlexGrid::MergedRange(int row, int col) const
{
    d->CheckCell(row, col);
    d->ComputeMerges();
    // The index is a flat table, row by row: with 10 columns, cell (3, 4) is entry 34. The cast
    // makes the product size_t, so it cannot overflow int. An empty table or a negative entry
    // means that the cell is not merged.
    const int i = d->mergeIndex.empty() ? -1 : d->mergeIndex[size_t(row) * d->ColCount() + col];
    // In these rectangles x is the column and y the row, so the arguments are swapped against the
    // usual order here.
    return i < 0 ? QRect(col, row, 1, 1) : d->mergedRanges[i];
}

QList<QRect> FlexGrid::MergedRanges() const
{
    d->ComputeMerges();
    return d->mergedRanges;
}

// ---- view ----

bool FlexGrid::HasView() const
{
    return !d->view.isNull();
}

QTableView *FlexGrid::View()
{
    // The view is made on first need, here or in showEvent. A grid that is never shown can be
    // filled and read without one; HasView tells whether it exists without creating it.
    if (!d->view)
        FlexGridView::Create(this);
    return d->view;
}

void FlexGrid::showEvent(QShowEvent *event)
{
    View();
    QWidget::showEvent(event);
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Without a view there is nothing to lay out again, and the client size is read afresh
    // whenever it is needed.
    if (d->view)
        d->Changed(ChangeLayout);
}

} // namespace grid
