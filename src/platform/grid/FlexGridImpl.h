#pragma once
// Private state of FlexGrid, shared by its source files and its view classes.
#include "platform/grid/FlexGrid.h"

#include <QPointer>

#include <vector>

namespace grid {

struct CellFormat {
    int alignment = -1; // -1: the column's alignment
    qint64 back = -1;   // -1: the grid's colours
    qint64 fore = -1;
    int checked = NoCheckbox;
};

struct RowData {
    QList<QString> texts;            // one per column
    std::vector<CellFormat> formats; // empty until a cell of the row gets a format
    std::vector<QVariant> data;      // CellData; empty until a cell of the row gets some
    int height = -1;                 // twips; -1 the default
    bool merge = false;
    bool hidden = false;
    bool masked = false; // data cells show bullets; the editor echoes bullets
};

struct ColData {
    int width = -1; // twips; -1 the default
    int alignment = AlignGeneral;
    int sort = SortNone;
    bool merge = false;
    bool hidden = false;
    bool masked = false; // data cells show bullets; the editor echoes bullets
};

// What the view must bring up to date.
enum ViewChange : int {
    ChangeCells = 1,     // texts, formats, colours, current cell
    ChangeLayout = 2,    // sizes, hidden rows and columns, scrolling, merges
    ChangeStructure = 4, // row or column counts
    ChangeCursor = 8,    // current cell and selection only
};

constexpr int DefaultRowHeight = 285; // twips
constexpr int DefaultColWidth = 960;

struct FlexGrid::Impl {
    explicit Impl(FlexGrid *owner) : q(owner) {}

    FlexGrid *q;
    std::vector<RowData> rows;
    std::vector<ColData> cols;
    int fixedRows = 1;
    int fixedCols = 1;
    int rowHeightMin = 0;
    int colWidthMin = 0;

    int row = 1, col = 1, rowSel = 1, colSel = 1;
    int topRow = 1, leftCol = 1;
    int fillStyle = 0;
    int mergeMode = MergeNever;
    int editable = 0;
    int tabBehavior = TabControls;
    bool visible = true;
    bool redraw = true;

    quint32 backColor = 0x80000005u;
    quint32 foreColor = 0x80000008u;
    quint32 backColorFixed = 0x8000000Fu;
    quint32 foreColorFixed = 0x80000012u;
    quint32 backColorAlternate = 0;

    // Editor.
    QString comboList;
    QStringList comboEntries;
    bool comboEditable = false;
    int lastComboIndex = -1;
    QString editMask;
    bool editing = false;
    int editRow = -1, editCol = -1;
    QString editText;
    bool editReplacePending = false; // the next typed key replaces the whole text
    int maskCursor = 0;
    bool committing = false;

    // The widest text each shown column shows, in pixels with its cell's margins; measured again when
    // the view is brought up to date after a change of texts, structure or layout (FlexGridView.cpp).
    mutable std::vector<int> textPx;
    mutable bool textPxDirty = true;

    // Merges, computed on demand.
    mutable bool mergeDirty = true;
    mutable QList<QRect> mergedRanges;
    mutable std::vector<int> mergeIndex; // per cell: index into mergedRanges, or -1

    // View.
    QPointer<FlexGridView> view;
    FlexGridItemModel *itemModel = nullptr;
    QScrollBar *vScroll = nullptr;
    QScrollBar *hScroll = nullptr;
    int pendingChanges = 0;
    bool updateQueued = false;
    bool syncingScroll = false;
    // While the view is brought up to date: the pixels the view would gain (or lose, < 0) from the
    // scroll bars it is deciding on, counted in its client size.
    int barRoomW = 0, barRoomH = 0;

    // ---- helpers (FlexGrid.cpp) ----
    int RowCount() const { return int(rows.size()); }
    int ColCount() const { return int(cols.size()); }
    bool IsFixed(int r, int c) const { return r < fixedRows || c < fixedCols; }
    void CheckRow(int r) const;
    void CheckCol(int c) const;
    void CheckCell(int r, int c) const
    {
        CheckRow(r);
        CheckCol(c);
    }
    static void CheckColor(quint32 color);
    static void Raise(int number, const QString &what);

    void ResizeRows(int n);
    void ResizeCols(int n);
    void ClampCursor();
    CellFormat *FormatFor(int r, int c); // creates the row's formats when needed
    const CellFormat *FindFormat(int r, int c) const;
    int EffectiveRowHeight(int r) const; // twips, RowHeightMin applied
    int EffectiveColWidth(int c) const;
    // The width the view gives a shown column, in pixels: its width, widened so that the widest text
    // one of its cells showed when the view was last brought up to date is not cut; with no view its
    // width (FlexGridView.cpp).
    int ShownColPx(int c) const;
    void MeasureTexts() const;
    bool RowShown(int r) const { return !rows[r].hidden && EffectiveRowHeight(r) > 0; }
    bool ColShown(int c) const { return !cols[c].hidden && EffectiveColWidth(c) > 0; }
    int ClientHeightPx() const;
    int ClientWidthPx() const;
    int MaxTopRow() const;
    int MaxLeftCol() const;
    int LastVisibleRow(bool partly) const;
    int LastVisibleCol(bool partly) const;
    void Selection(int &r1, int &c1, int &r2, int &c2) const; // ordered
    template <class F>
    void ForTargetCells(F &&f); // FillStyle: current cell or selection

    void Changed(int what); // marks the view out of date
    void ApplyViewUpdate();

    // ---- current cell (FlexGridEdit.cpp) ----
    bool MoveTo(int r, int c, int rSel, int cSel); // commits an open edit, LeaveCell/EnterCell
    void ParseComboList();
    QString ApplyMask(const QString &text) const;
    void OpenEditorWidget();
    void CloseEditorWidget();
    void ToggleCheck(int r, int c);
    void MoveCursorByKey(int keyCode, int shift);
    void MoveByTab(bool back);                          // TabCells: ends the edit, the next (previous) cell that takes one
    void HandleKeyDown(int keyCode, int shift, int ch); // KeyDown and the grid's own handling
    void HandleKeyUp(int keyCode, int shift);

    // ---- merges (FlexGridSort.cpp) ----
    void ComputeMerges() const;
};

} // namespace grid
