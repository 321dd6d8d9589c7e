#pragma once
// The on-screen side of FlexGrid: a QTableView over the grid's own data. Fixed rows and columns
// are ordinary cells painted in the fixed colours; scrolling hides the rows above TopRow and the
// columns left of LeftCol, so the fixed cells always stay in place. Only FlexGrid creates these.
#include "platform/grid/FlexGridImpl.h"

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableView>

namespace grid {

class FlexGridItemModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FlexGridItemModel(FlexGrid *grid);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void Reset();
    void Detach() { grid_ = nullptr; }

private:
    static QString FilterInsertedText(FlexGrid *grid, const QString &before, const QString &now);

    FlexGrid *grid_;
    // The key the delegate let through to the editor widget, which the widget is about to insert.
    static int pendingTypedKey_;
};

class FlexGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FlexGridDelegate(FlexGrid *grid, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *, const QModelIndex &) const override {}
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}
    // The editor covers its cell; a list's editor is as wide as its widest entry needs beside the arrow.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void Detach() { grid_ = nullptr; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    static QString FilterInsertedText(FlexGrid *grid, const QString &before, const QString &now);
    // The focus is in the open editor widget or in a window of its own (the drop-down list of a
    // combo editor).
    static bool FocusInEditor(const FlexGrid *grid);

    FlexGrid *grid_;
    // The key the delegate let through to the editor widget, which the widget is about to insert.
    static int pendingTypedKey_;
};

class FlexGridView : public QTableView {
    Q_OBJECT

public:
    static void Create(FlexGrid *grid);
    void DetachGrid();

    void OpenEditor(int row, int col);
    void CloseEditor();
    void SyncEditor(); // shows the grid's editor text in the editor widget
    QWidget *EditorWidget() const;
    // The selection (start, length) and cursor of a line editor widget; false when there is none.
    bool EditorSelection(int &start, int &length, int &cursor) const;
    // Gives a line editor widget that selection and cursor (as EditorSelection reads them).
    void SetEditorSelection(int start, int length, int cursor);

    void scrollTo(const QModelIndex &, ScrollHint = EnsureVisible) override {}

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class FlexGridDelegate;
    explicit FlexGridView(FlexGrid *grid);
    bool CellAt(const QPoint &pos, int &row, int &col) const;

    FlexGrid *grid_;
    FlexGridItemModel *model_;
    FlexGridDelegate *delegate_;
    QPersistentModelIndex editorIndex_;
    bool syncing_ = false;
    bool dragging_ = false;
};

// Windows virtual key code and shift bits (1 Shift, 2 Ctrl, 4 Alt) of a Qt key event.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// The code the view gives a key that types a character but has no code of its own (VirtualKeyCode
// 0, a letter of another keyboard): 223, a sign key's code that no key of an English keyboard takes.
constexpr int VkOtherCharacter = 223;
int ShiftBits(Qt::KeyboardModifiers modifiers);

} // namespace grid
