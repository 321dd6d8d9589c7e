#pragma once
// FlexGrid: the grid control of the program's windows (sheet grid, port lists, transfer and file
// lists, dialogs). All data and properties live in the control itself and need no display: the
// on-screen view (a QTableView) is created only when the grid is first shown or asked for, and it
// is brought up to date once per batch of changes, so loaders can write thousands of cells cheaply.
//
// Conventions:
//  - Rows and columns count from 0 and include the fixed rows and columns.
//  - Sizes are twips (15 per pixel). Colours are 0x00BBGGRR; a value with the top bit set is a
//    system colour by the index in its low byte (0x8000000F button face, ...).
//  - Every failing member raises runtime::RuntimeError and leaves the grid unchanged: a cell,
//    row or column outside the grid raises ErrSubscriptOutOfRange, a bad property value
//    ErrInvalidProperty, a Null assigned as cell text ErrInvalidUseOfNull.
//  - Events are std::function members named after the event; an unset member is simply not
//    called. Events are raised synchronously when code changes the current cell.
//  - User actions can be driven without a display through the Simulate* members, which run the
//    same code the on-screen view runs.
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QTableView;
class QScrollBar;

namespace grid {

// Alignment values (CellAlignment, ColAlignment).
enum Alignment : int {
    AlignLeftTop = 0,
    AlignLeftCenter = 1,
    AlignLeftBottom = 2,
    AlignCenterTop = 3,
    AlignCenterCenter = 4,
    AlignCenterBottom = 5,
    AlignRightTop = 6,
    AlignRightCenter = 7,
    AlignRightBottom = 8,
    AlignGeneral = 9, // texts left, numbers right, vertically centred (the start value)
};

// Check-box state of a cell (CellChecked).
enum CheckState : int {
    NoCheckbox = 0,
    Checked = 1,
    Unchecked = 2,
    CheckedGrey = 3,
    UncheckedGrey = 4,
    Greyed = 5,
};

// MergeCells values.
enum MergeMode : int {
    MergeNever = 0,
    MergeFree = 1,         // MergeRow rows merge equal neighbours across, MergeCol columns down
    MergeRestrictRows = 2, // as free; a row merges two cells only where the row above merges them
    MergeRestrictCols = 3, // as free; a column merges two cells only where the column to its left does
    MergeRestrictAll = 4,  // both restrictions
    MergeFixedOnly = 5,    // as free, in fixed cells only
    // 6 to 9 are accepted and merge nothing.
};

// ColSort values; Sort takes these or SortUseColSort.
enum SortOrder : int {
    SortNone = 0,
    SortGenericAscending = 1, // numeric texts as numbers, other texts as texts (case-blind)
    SortGenericDescending = 2,
    SortNumericAscending = 3,
    SortNumericDescending = 4,
    SortStringNoCaseAscending = 5,
    SortStringNoCaseDescending = 6,
    SortStringAscending = 7,
    SortStringDescending = 8,
    SortUseColSort = 10,
};

// Twips per pixel used for every size.
constexpr int TwipsPerPixel = 15;

class FlexGridView;
class FlexGridItemModel;
class FlexGridDelegate;

class FlexGrid : public QWidget {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // ---- geometry and content ----
    int Rows() const;
    void SetRows(int rows); // grows with empty rows, drops the last rows and their texts
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const;
    void SetFixedRows(int fixedRows); // above Rows grows the grid to that many rows
    int FixedCols() const;
    void SetFixedCols(int fixedCols);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);
    void SetTextMatrix(int row, int col, const QVariant &value); // Null raises ErrInvalidUseOfNull
    void SetTextMatrix(int row, int col, const char *text);
    // A value the program keeps with a cell, never shown: it moves with its row when the rows are
    // sorted and goes with the text on Clear, a dropped row or column. Invalid until set.
    QVariant CellData(int row, int col) const;
    void SetCellData(int row, int col, const QVariant &value);

    int ColWidth(int col) const; // twips, with ColWidthMin applied; 0 = hidden
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const; // twips, with RowHeightMin applied; 0 = hidden
    void SetRowHeight(int row, int twips);
    int RowHeightMin() const;
    void SetRowHeightMin(int twips);
    int ColWidthMin() const;
    void SetColWidthMin(int twips);
    bool RowHidden(int row) const;
    void SetRowHidden(int row, bool hidden);
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    // A masked column (passcodes): its data cells show one bullet per character and its editor echoes
    // bullets; TextMatrix, EditText and the events keep the real text.
    bool ColMasked(int col) const;
    void SetColMasked(int col, bool masked);
    // The same for a row whose cells hold a passcode (a sheet laid out by rows).
    bool RowMasked(int row) const;
    void SetRowMasked(int row, bool masked);
    // The text cell (row, col) shows on the screen: TextMatrix, or its bullets in a masked column.
    QString DisplayText(int row, int col) const;

    // Clear(0): every cell; Clear(1): the cells outside the fixed rows and columns. Text and
    // formatting (alignment, colours, check boxes) go; counts, sizes and fixed cells stay.
    void Clear(int where = 0);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Redraw() const;
    void SetRedraw(bool redraw); // false holds back screen updates until set true again

    // ---- current cell and selection ----
    int Row() const;
    void SetRow(int row); // raises LeaveCell/EnterCell when the cell changes
    int Col() const;
    void SetCol(int col);
    int RowSel() const; // the selection's other corner (may lie above or left)
    void SetRowSel(int row);
    int ColSel() const;
    void SetColSel(int col);
    void Select(int row, int col);
    void Select(int row1, int col1, int row2, int col2);

    int FillStyle() const; // 0 single cell, 1 the whole selection; stays as set
    void SetFillStyle(int fillStyle);

    // Properties of the current cell (or, with FillStyle 1, set on the whole selection).
    int CellAlignment() const;
    void SetCellAlignment(int alignment);
    quint32 CellBackColor() const;
    void SetCellBackColor(quint32 color);
    quint32 CellForeColor() const;
    void SetCellForeColor(quint32 color);
    int CellChecked() const;
    void SetCellChecked(int state);

    // The same properties of any cell; alignment and colours as they show (defaults applied).
    int CellAlignmentAt(int row, int col) const;
    quint32 CellBackColorAt(int row, int col) const;
    quint32 CellForeColorAt(int row, int col) const;
    int CellCheckedAt(int row, int col) const;
    void SetCellCheckedAt(int row, int col, int state);

    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);

    quint32 BackColor() const;
    void SetBackColor(quint32 color);
    quint32 ForeColor() const;
    void SetForeColor(quint32 color);
    quint32 BackColorFixed() const;
    void SetBackColorFixed(quint32 color);
    quint32 ForeColorFixed() const;
    void SetForeColorFixed(quint32 color);
    quint32 BackColorAlternate() const; // 0 = none
    void SetBackColorAlternate(quint32 color);
    static QColor ResolveColor(quint32 color); // system colours through the application palette

    // Tab between cells, CR between rows, over the selection. Setting spreads the text over the
    // selection from its top-left cell; rows and columns beyond the selection are ignored.
    QString Clip() const;
    void SetClip(const QString &text);

    // ---- scrolling ----
    int TopRow() const;
    void SetTopRow(int row); // kept within FixedRows .. the last row that fills a page
    int LeftCol() const;
    void SetLeftCol(int col);
    int BottomRow() const; // last row at least partly in view
    bool RowIsVisible(int row) const;
    void ShowCell(int row, int col); // scrolls the cell into view

    // ---- merging ----
    int MergeCells() const;
    void SetMergeCells(int mode); // 0 .. 9
    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void SetMergeCol(int col, bool merge);
    QRect MergedRange(int row, int col) const; // x = column, y = row; a 1x1 rect when not merged
    QList<QRect> MergedRanges() const;         // every range of more than one cell

    // ---- editing ----
    int Editable() const; // 0 none, 1 keyboard, 2 keyboard and mouse; grid-wide
    void SetEditable(int editable);
    QString ComboList() const; // "" plain, "a|b|c" pick-only, "|a|b" list that takes typing
    void SetComboList(const QString &list);
    QStringList ComboEntries() const; // the entries of ComboList (empty entries included)
    bool ComboEditable() const;       // ComboList begins with "|"
    int ComboIndex() const;           // entry of the editor text (open) or of the last edit; -1
    void SetComboIndex(int index);    // while the editor is open: picks that entry
    QString EditMask() const;         // '#' a digit, other characters fixed; "" none
    void SetEditMask(const QString &mask);

    void EditCell(); // opens the editor on the current cell (BeforeEdit first)
    bool IsEditing() const;
    int EditRow() const; // the cell the open editor belongs to (-1 when closed)
    int EditCol() const;
    QString EditText() const; // the editor's text ("" when closed)
    // True while the editor still shows the cell's old text that the next typed key replaces.
    bool EditReplacesText() const;
    // The editor's text as it will be once `key` is typed: the key takes the place of the part
    // selected in the editor widget (all of it while the next key replaces the old text), else goes
    // in at its cursor; without a widget, after the text.
    QString EditTextWithKey(QChar key) const;
    void SetEditText(const QString &text);  // pick-only lists take only an entry
    bool TypeEditKey(int keyAscii);         // one typed key through KeyPressEdit; false when dropped
    void TypeEditText(const QString &text); // each character through TypeEditKey
    bool CommitEdit();                      // ValidateEdit, write, close, AfterEdit; false if refused
    void CancelEdit();                      // closes without writing and without AfterEdit

    // Enters the cell, opens the editor, types the text (the first key replaces the old text)
    // and presses Enter; an editor still open afterwards is committed. True when it was opened.
    bool SimulateEdit(int row, int col, const QString &typed);

    // ---- user actions without a display (the view calls the same code) ----
    // A press makes the cell current (Shift: extends the selection); on a fixed cell it selects
    // the scrollable part of that row or column instead. At Editable 2 it toggles a check box.
    void SimulateMouseDown(int row, int col, int button = 1, int shift = 0);
    void SimulateMouseUp(int row, int col, int button = 1, int shift = 0);
    void SimulateClick(int row, int col, int shift = 0); // down, up: MouseUp, Click
    void SimulateDblClick(int row, int col);
    // KeyDown, the grid's own handling (cursor keys, opening the editor, typing into it), KeyUp.
    // keyCode uses virtual key codes (F1 112, arrows 37-40, Enter 13); text is what the key types.
    void SimulateKey(int keyCode, int shift = 0, const QString &text = QString());
    void SimulateWheel(int delta);

    // ---- sorting and searching ----
    int ColSort(int col) const;
    void SetColSort(int col, int order);
    void SetSort(int order); // sorts the selected rows (fixed rows stay) by the selected columns
    // First row at or below startRow (-1: FixedRows) whose text in col matches; -1 when none.
    int FindRow(const QString &text, int startRow, int col, bool caseSensitive = true, bool fullMatch = true) const;

    // ---- events ----
    std::function<void(int row, int col, bool &cancel)> BeforeEdit;
    std::function<void(int row, int col, int &keyAscii)> KeyPressEdit;
    std::function<void(int row, int col, bool &cancel)> ValidateEdit;
    std::function<void(int row, int col)> AfterEdit;
    // Text that reached the editor without a key press (its context-menu Paste, Ctrl+V, a drop) and
    // that KeyPressEdit took back; called once the editor shows its text before the insertion.
    std::function<void(int row, int col, const QString &text)> InsertRefused;
    std::function<void()> EnterCell;
    std::function<void()> LeaveCell;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int &keyCode, int shift)> KeyDown;
    std::function<void(int &keyCode, int shift)> KeyUp;
    std::function<void(int button, int shift, int x, int y)> MouseUp; // x, y in twips
    std::function<void(int delta)> MouseWheel;                        // when set, the wheel calls it instead of scrolling

    // ---- the on-screen view ----
    QTableView *View(); // created on first use
    bool HasView() const;
    // The width the grid needs to show every shown column whole, side by side: the columns as wide as
    // they show (at least as wide as their texts), the view's frame and a vertical scroll bar. Makes
    // the view.
    int ShownColumnsWidth();

    struct Impl; // the grid's state; see FlexGridImpl.h

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class FlexGridView;
    friend class FlexGridItemModel;
    friend class FlexGridDelegate;
    std::unique_ptr<Impl> d;
};

} // namespace grid
