// The on-screen view of FlexGrid.
#include "platform/grid/FlexGridView.h"
#include "platform/runtime/RuntimeError.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace grid {

namespace {

// A text with line breaks (captions of two lines are joined by LF CR) is drawn on several lines;
// any other text on one line.
bool HasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}
int LineFlags(const QString &text)
{
    return HasLineBreak(text) ? 0 : int(Qt::TextSingleLine);
}
QString ShownLines(const QString &text)
{
    if (!HasLineBreak(text))
        return text;
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// Runs a user action; an error raised by an event handler must not escape into Qt's event loop.
template <class F>
void Guarded(F &&f)
{
    try {
        f();
    } catch (const runtime::RuntimeError &e) {
        qWarning("grid: unhandled run-time error %d: %s", e.Number(), e.what());
    }
}

int Px(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

Qt::Alignment QtAlignment(int alignment, const QString &text)
{
    Qt::Alignment h = Qt::AlignLeft;
    Qt::Alignment v = Qt::AlignVCenter;
    switch (alignment) {
    case AlignLeftTop: v = Qt::AlignTop; break;
    case AlignLeftBottom: v = Qt::AlignBottom; break;
    case AlignCenterTop:
        h = Qt::AlignHCenter;
        v = Qt::AlignTop;
        break;
    case AlignCenterCenter: h = Qt::AlignHCenter; break;
    case AlignCenterBottom:
        h = Qt::AlignHCenter;
        v = Qt::AlignBottom;
        break;
    case AlignRightTop:
        h = Qt::AlignRight;
        v = Qt::AlignTop;
        break;
    case AlignRightCenter: h = Qt::AlignRight; break;
    case AlignRightBottom:
        h = Qt::AlignRight;
        v = Qt::AlignBottom;
        break;
    case AlignGeneral: {
        bool ok = false;
        text.trimmed().toDouble(&ok);
        h = ok ? Qt::AlignRight : Qt::AlignLeft;
        break;
    }
    default: break;
    }
    return h | v;
}

// The editor mask in QLineEdit's form: '#' a digit that may stay blank, other characters fixed.
QString QtInputMask(const QString &mask)
{
    QString out;
    for (QChar ch : mask) {
        if (ch == QLatin1Char('#'))
            out += QLatin1Char('0');
        else if (QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(ch))
            out += QLatin1Char('\\') + ch;
        else
            out += ch;
    }
    return out + QStringLiteral("; ");
}

} // namespace

int VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? 96 : 48) + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    // The window system names a key typed with Shift by the sign it types ("?" rather than "/"):
    // such a key has the code of the key that types it.
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Colon: return 186;
    case Qt::Key_Less: return 188;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Bar: return 220;
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_QuoteDbl: return 222;
    case Qt::Key_AsciiTilde: return 192;
    default: return 0;
    }
}

int ShiftBits(Qt::KeyboardModifiers modifiers)
{
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

// ---------------------------------------------------------------------------------------------
// Item model: a thin window on the grid's texts; the delegate paints from the grid itself.

FlexGridItemModel::FlexGridItemModel(FlexGrid *grid) : QAbstractTableModel(grid), grid_(grid)
{}

int FlexGridItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !grid_ ? 0 : grid_->d->RowCount();
}

int FlexGridItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !grid_ ? 0 : grid_->d->ColCount();
}

QVariant FlexGridItemModel::data(const QModelIndex &index, int role) const
{
    if (!grid_ || !index.isValid() || index.row() >= grid_->d->RowCount() || index.column() >= grid_->d->ColCount())
        return {};
    if (role == Qt::DisplayRole)
        return grid_->DisplayText(index.row(), index.column());
    if (role == Qt::EditRole)
        return grid_->d->rows[index.row()].texts[index.column()];
    return {};
}

Qt::ItemFlags FlexGridItemModel::flags(const QModelIndex &index) const
{
    if (!grid_ || !index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (!grid_->d->IsFixed(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

void FlexGridItemModel::Reset()
{
    beginResetModel();
    endResetModel();
}

// ---------------------------------------------------------------------------------------------
// Delegate: paints cells in the grid's colours and opens the cell editor.

FlexGridDelegate::FlexGridDelegate(FlexGrid *grid, QObject *parent) : QStyledItemDelegate(parent), grid_(grid)
{}

void FlexGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!grid_)
        return;
    FlexGrid::Impl &d = *grid_->d;
    const int r = index.row();
    const int c = index.column();
    if (r >= d.RowCount() || c >= d.ColCount())
        return;
    const QRect rect = option.rect;
    const QString text = grid_->DisplayText(r, c);
    const bool fixed = d.IsFixed(r, c);
    const QRect merged = grid_->MergedRange(r, c);

    int r1, c1, r2, c2;
    d.Selection(r1, c1, r2, c2);
    const QRect selection(QPoint(c1, r1), QPoint(c2, r2));
    const bool isCurrent = merged.contains(d.col, d.row);
    const bool inSelection = !fixed && (r1 != r2 || c1 != c2) && selection.intersects(merged) && !isCurrent;

    QColor back = FlexGrid::ResolveColor(grid_->CellBackColorAt(r, c));
    QColor fore = FlexGrid::ResolveColor(grid_->CellForeColorAt(r, c));
    if (inSelection) {
        back = option.palette.color(QPalette::Highlight);
        fore = option.palette.color(QPalette::HighlightedText);
    }
    painter->save();
    painter->fillRect(rect, back);
    if (fixed) {
        painter->setPen(option.palette.color(QPalette::Dark));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }

    QRect textRect = rect.adjusted(3, 1, -3, -1);
    const int checked = grid_->CellCheckedAt(r, c);
    if (checked != NoCheckbox) {
        QStyleOptionButton box;
        const int size = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
        QRect boxRect(0, 0, size, size);
        if (text.isEmpty())
            boxRect.moveCenter(rect.center());
        else
            boxRect.moveTo(rect.left() + 3, rect.center().y() - size / 2);
        box.rect = boxRect;
        box.state = QStyle::State_Enabled;
        if (checked == Checked || checked == CheckedGrey)
            box.state |= QStyle::State_On;
        else if (checked == Greyed)
            box.state |= QStyle::State_NoChange;
        else
            box.state |= QStyle::State_Off;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
        textRect.setLeft(boxRect.right() + 4);
    }
    if (!text.isEmpty()) {
        painter->setPen(fore);
        painter->setFont(option.font);
        // A line wider than its cell ends in an ellipsis rather than being cut off mid-letter.
        QStringList lines = ShownLines(text).split(QLatin1Char('\n'));
        const QFontMetrics metrics(option.font);
        for (QString &line : lines)
            if (metrics.horizontalAdvance(line) > textRect.width())
                line = metrics.elidedText(line, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, int(QtAlignment(grid_->CellAlignmentAt(r, c), text)) | LineFlags(text),
                          lines.join(QLatin1Char('\n')));
    }
    if (isCurrent && !fixed) {
        QPen pen(fore, 1, Qt::DotLine);
        painter->setPen(pen);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// Text that reaches a cell editor without a key press the delegate has filtered (the editor's own
// context-menu Paste, Ctrl+V, an input method's composed text, a drop) passes the key filter
// character by character, as typed text does; a character the filter drops takes the whole
// insertion back. Returns the text the editor keeps.
QString FlexGridDelegate::FilterInsertedText(FlexGrid *grid, const QString &before, const QString &now)
{
    FlexGrid::Impl &d = *grid->d;
    const int common = int(std::min(before.size(), now.size()));
    int p = 0;
    while (p < common && before[p] == now[p])
        ++p;
    int s = 0;
    while (s < common - p && before[before.size() - 1 - s] == now[now.size() - 1 - s])
        ++s;
    const QString inserted = now.mid(p, now.size() - p - s);
    const int typed = std::exchange(pendingTypedKey_, 0);
    if (inserted.isEmpty() || !grid->KeyPressEdit)
        return now;
    if (inserted.size() == 1 && inserted[0].unicode() == typed)
        return now; // the key the delegate let through
    if (d.comboEntries.contains(now))
        return now; // an entry of the list, as if picked from it
    QString head = before.left(p);
    const QString tail = before.mid(before.size() - s);
    for (const QChar ch : inserted) {
        d.editText = head + tail;
        d.editReplacePending = false;
        int key = ch.unicode();
        bool open = true;
        Guarded([&] {
            grid->KeyPressEdit(d.editRow, d.editCol, key);
            open = d.editing;
        });
        if (!open)
            return now; // the filter ended the edit itself
        if (key < 32) {
            d.editText = before;
            if (grid->InsertRefused) {
                // Told after the editor has its old text back, so the message never sees it half done.
                const int row = d.editRow;
                const int col = d.editCol;
                QTimer::singleShot(0, grid,
                                   [grid, row, col, inserted] { Guarded([&] { grid->InsertRefused(row, col, inserted); }); });
            }
            return before;
        }
        head.append(QChar(static_cast<char16_t>(key)));
    }
    return head + tail;
}

int FlexGridDelegate::pendingTypedKey_ = 0;

bool FlexGridDelegate::FocusInEditor(const FlexGrid *grid)
{
    const FlexGrid::Impl &d = *grid->d;
    const QWidget *editor = d.view ? d.view->EditorWidget() : nullptr;
    if (!editor)
        return false;
    // Up the parents, across windows: a combo box's list is a window whose parent is the combo box.
    for (const QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w == editor)
            return true;
    return false;
}

void FlexGridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A cell narrower than its list's widest entry ("Not allowed") and the editor's arrow would cut the
    // entry short where it is chosen: the editor reaches over the cells on its right instead.
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    int widest = 0;
    const QFontMetrics metrics(combo->font());
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox box;
    box.initFrom(combo);
    box.editable = combo->isEditable();
    box.frame = combo->hasFrame();
    box.rect = QRect(0, 0, std::max(editor->width(), widest) + 100, editor->height());
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, combo);
    constexpr int TextMarginsPx = 6; // the text's margins inside the field
    const int needed = widest + TextMarginsPx + (box.rect.width() - field.width());
    if (editor->width() < needed)
        editor->resize(needed, editor->height());
}

QWidget *FlexGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    if (!grid_ || !grid_->d->editing)
        return nullptr;
    FlexGrid::Impl &d = *grid_->d;
    FlexGrid *grid = grid_;
    if (!d.comboEntries.isEmpty()) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(d.comboEditable);
        combo->addItems(d.comboEntries);
        combo->setFrame(false);
        // The dropped list is as wide as its longest entry (with the margins of a list item and room for
        // a scroll bar), however narrow the cell.
        int widest = 0;
        const QFontMetrics metrics(combo->font());
        for (const QString &entry : std::as_const(d.comboEntries))
            widest = std::max(widest, metrics.horizontalAdvance(entry));
        combo->view()->setMinimumWidth(widest + 16 + 2 * combo->view()->frameWidth() +
                                       combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        const int index = int(d.comboEntries.indexOf(d.editText));
        combo->setCurrentIndex(index);
        if (d.comboEditable) {
            combo->setEditText(d.editText);
            combo->lineEdit()->installEventFilter(const_cast<FlexGridDelegate *>(this));
            auto accepted = std::make_shared<QString>(d.editText);
            QObject::connect(combo, &QComboBox::editTextChanged, combo, [grid, combo, accepted](const QString &t) {
                if (!grid->d->editing || grid->d->view->syncing_) {
                    *accepted = t;
                    return;
                }
                const QString kept = FilterInsertedText(grid, *accepted, t);
                *accepted = kept;
                grid->d->editText = kept;
                grid->d->editReplacePending = false;
                if (kept != t && grid->d->editing) {
                    grid->d->view->syncing_ = true;
                    combo->setEditText(kept);
                    grid->d->view->syncing_ = false;
                }
            });
        } else {
            QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [grid, combo](int i) {
                if (grid->d->editing && i >= 0 && !grid->d->view->syncing_)
                    grid->d->editText = combo->itemText(i);
            });
        }
        // Picking an entry from the list ends the edit.
        QObject::connect(combo, &QComboBox::activated, combo, [grid, combo](int i) {
            if (!grid->d->editing || i < 0)
                return;
            grid->d->editText = combo->itemText(i);
            QTimer::singleShot(0, grid, [grid] { Guarded([grid] { grid->CommitEdit(); }); });
        });
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    if ((d.editCol >= 0 && d.editCol < d.ColCount() && d.cols[size_t(d.editCol)].masked) ||
        (d.editRow >= 0 && d.editRow < d.RowCount() && d.rows[size_t(d.editRow)].masked))
        edit->setEchoMode(QLineEdit::Password);
    if (!d.editMask.isEmpty())
        edit->setInputMask(QtInputMask(d.editMask));
    edit->setText(d.editText);
    auto accepted = std::make_shared<QString>(d.editText);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [grid, edit, accepted] {
        if (!grid->d->editing || grid->d->view->syncing_) {
            *accepted = edit->text();
            return;
        }
        if (!grid->d->editMask.isEmpty()) {
            grid->d->editText = edit->displayText();
        } else {
            const QString now = edit->text();
            const QString kept = FilterInsertedText(grid, *accepted, now);
            *accepted = kept;
            grid->d->editText = kept;
            if (kept != now && grid->d->editing) {
                const int cursor = std::max(0, edit->cursorPosition() - int(now.size() - kept.size()));
                grid->d->view->syncing_ = true;
                edit->setText(kept);
                edit->setCursorPosition(std::min(cursor, int(kept.size())));
                grid->d->view->syncing_ = false;
            }
        }
        grid->d->editReplacePending = false;
    });
    // Keys typed into the widget move its cursor; a key the grid types itself goes on from there.
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [grid](int, int pos) {
        if (grid->d->editing && !grid->d->view->syncing_)
            grid->d->maskCursor = pos;
    });
    return edit;
}

bool FlexGridDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (!grid_ || !grid_->d->editing)
        return false;
    FlexGrid *grid = grid_;
    FlexGrid::Impl &d = *grid->d;
    if (event->type() == QEvent::KeyPress) {
        pendingTypedKey_ = 0;
        auto *key = static_cast<QKeyEvent *>(event);
        const int vk = VirtualKeyCode(key->key(), key->modifiers());
        if (vk == 27) {
            Guarded([grid] { grid->CancelEdit(); });
            return true;
        }
        int ascii = 0;
        if (vk == 13)
            ascii = 13;
        else if (vk == 8)
            ascii = 8;
        else if (!key->text().isEmpty() && key->text()[0].unicode() >= 32)
            ascii = key->text()[0].unicode();
        if (ascii == 0) {
            if (vk == 9) {
                Guarded([grid] { grid->CommitEdit(); });
                return true;
            }
            if ((vk == 38 || vk == 40) && d.comboEntries.isEmpty()) {
                Guarded([&] {
                    if (grid->CommitEdit())
                        d.MoveCursorByKey(vk, 0);
                });
                return true;
            }
            return false;
        }
        // The key passes KeyPressEdit first; the handler may drop or change it.
        int changed = ascii;
        bool open = true;
        Guarded([&] {
            if (grid->KeyPressEdit)
                grid->KeyPressEdit(d.editRow, d.editCol, changed);
            open = d.editing;
        });
        if (!open || changed == 0)
            return true;
        if (changed == 13) {
            Guarded([grid] { grid->CommitEdit(); });
            return true;
        }
        if (changed == ascii && ascii != 13) {
            pendingTypedKey_ = ascii;
            return false; // the editor widget types it
        }
        if (auto *edit = qobject_cast<QLineEdit *>(object)) {
            if (changed == 8) {
                edit->backspace();
            } else {
                pendingTypedKey_ = changed; // filtered already
                edit->insert(QString(QChar(static_cast<char16_t>(changed))));
            }
        }
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        if (FocusInEditor(grid))
            return false;
        // The focus left the editor and its drop-down list: the edit ends, unless the focus is back
        // by then.
        QTimer::singleShot(0, grid, [grid] {
            if (!FocusInEditor(grid))
                Guarded([grid] { grid->CommitEdit(); });
        });
        return false;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// View

FlexGridView::FlexGridView(FlexGrid *grid)
    : QTableView(grid), grid_(grid), model_(new FlexGridItemModel(grid)), delegate_(new FlexGridDelegate(grid, this))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    setModel(model_);
    setItemDelegate(delegate_);
}

void FlexGridView::Create(FlexGrid *grid)
{
    FlexGrid::Impl &d = *grid->d;
    auto *view = new FlexGridView(grid);
    d.view = view;
    d.itemModel = view->model_;
    d.vScroll = new QScrollBar(Qt::Vertical, grid);
    d.hScroll = new QScrollBar(Qt::Horizontal, grid);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view, 0, 0);
    layout->addWidget(d.vScroll, 0, 1);
    layout->addWidget(d.hScroll, 1, 0);
    d.vScroll->hide();
    d.hScroll->hide();
    QObject::connect(d.vScroll, &QScrollBar::valueChanged, grid, [grid](int v) {
        if (!grid->d->syncingScroll)
            Guarded([&] { grid->SetTopRow(v); });
    });
    QObject::connect(d.hScroll, &QScrollBar::valueChanged, grid, [grid](int v) {
        if (!grid->d->syncingScroll)
            Guarded([&] { grid->SetLeftCol(v); });
    });
    d.pendingChanges |= ChangeStructure | ChangeLayout | ChangeCells;
    d.ApplyViewUpdate();
}

void FlexGridView::DetachGrid()
{
    model_->Detach();
    delegate_->Detach();
    grid_ = nullptr;
}

QWidget *FlexGridView::EditorWidget() const
{
    return editorIndex_.isValid() ? indexWidget(editorIndex_) : nullptr;
}

bool FlexGridView::EditorSelection(int &start, int &length, int &cursor) const
{
    QWidget *w = EditorWidget();
    QLineEdit *edit = qobject_cast<QLineEdit *>(w);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        edit = combo->lineEdit();
    if (!edit)
        return false;
    start = edit->selectionStart();
    length = edit->selectionLength();
    cursor = edit->cursorPosition();
    return true;
}

void FlexGridView::SetEditorSelection(int start, int length, int cursor)
{
    QWidget *w = EditorWidget();
    QLineEdit *edit = qobject_cast<QLineEdit *>(w);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        edit = combo->lineEdit();
    if (!edit)
        return;
    if (length > 0)
        edit->setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
    else
        edit->setCursorPosition(cursor);
}

void FlexGridView::OpenEditor(int row, int col)
{
    CloseEditor();
    editorIndex_ = model_->index(row, col);
    openPersistentEditor(editorIndex_);
    if (QWidget *w = EditorWidget()) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
}

void FlexGridView::CloseEditor()
{
    if (!editorIndex_.isValid())
        return;
    QWidget *w = EditorWidget();
    const bool hadFocus = w && (w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
    closePersistentEditor(editorIndex_);
    editorIndex_ = QPersistentModelIndex();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void FlexGridView::SyncEditor()
{
    QWidget *w = EditorWidget();
    if (!w || !grid_)
        return;
    const FlexGrid::Impl &d = *grid_->d;
    syncing_ = true;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(d.editText);
        // setText leaves the cursor at the end, where a mask has no place left for the next key.
        if (!d.editMask.isEmpty())
            edit->setCursorPosition(std::clamp(d.maskCursor, 0, int(d.editText.size())));
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        const int i = int(d.comboEntries.indexOf(d.editText));
        if (combo->isEditable())
            combo->setEditText(d.editText);
        else
            combo->setCurrentIndex(i);
    }
    syncing_ = false;
}

bool FlexGridView::CellAt(const QPoint &pos, int &row, int &col) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return false;
    row = index.row();
    col = index.column();
    return true;
}

void FlexGridView::mousePressEvent(QMouseEvent *event)
{
    int r, c;
    if (!grid_ || !CellAt(event->position().toPoint(), r, c))
        return;
    setFocus(Qt::MouseFocusReason);
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    dragging_ = button == 1;
    Guarded([&] { grid_->SimulateMouseDown(r, c, button, ShiftBits(event->modifiers())); });
}

void FlexGridView::mouseMoveEvent(QMouseEvent *event)
{
    int r, c;
    if (!grid_ || !dragging_ || !(event->buttons() & Qt::LeftButton) || !CellAt(event->position().toPoint(), r, c))
        return;
    FlexGrid::Impl &d = *grid_->d;
    if (d.editing || (d.rowSel == r && d.colSel == c))
        return;
    d.rowSel = r;
    d.colSel = c;
    d.Changed(ChangeCursor);
}

void FlexGridView::mouseReleaseEvent(QMouseEvent *event)
{
    dragging_ = false;
    if (!grid_)
        return;
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    const QPoint p = event->position().toPoint();
    FlexGrid *grid = grid_;
    Guarded([&] {
        if (grid->MouseUp)
            grid->MouseUp(button, ShiftBits(event->modifiers()), p.x() * TwipsPerPixel, p.y() * TwipsPerPixel);
        if (button == 1 && grid->Click)
            grid->Click();
    });
}

void FlexGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    int r, c;
    if (!grid_ || event->button() != Qt::LeftButton || !CellAt(event->position().toPoint(), r, c))
        return;
    FlexGrid *grid = grid_;
    Guarded([&] {
        if (grid->DblClick)
            grid->DblClick();
    });
}

void FlexGridView::keyPressEvent(QKeyEvent *event)
{
    if (!grid_)
        return;
    const QString text = event->text();
    const int ch = text.isEmpty() ? 0 : text[0].unicode();
    int vk = VirtualKeyCode(event->key(), event->modifiers());
    // A key of another keyboard's letters or signs (an umlaut, a dead key's letter) has no code of its
    // own: it counts as a key that types a character.
    if (vk == 0 && ch >= 32 && ch != 127)
        vk = VkOtherCharacter;
    if (vk == 0 && ch == 0) {
        QTableView::keyPressEvent(event);
        return;
    }
    FlexGrid *grid = grid_;
    Guarded([&] { grid->d->HandleKeyDown(vk, ShiftBits(event->modifiers()), ch); });
    event->accept();
}

void FlexGridView::keyReleaseEvent(QKeyEvent *event)
{
    if (!grid_ || event->isAutoRepeat())
        return;
    const int vk = VirtualKeyCode(event->key(), event->modifiers());
    if (vk == 0)
        return;
    FlexGrid *grid = grid_;
    Guarded([&] { grid->d->HandleKeyUp(vk, ShiftBits(event->modifiers())); });
}

void FlexGridView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (!grid_ || delta == 0)
        return;
    FlexGrid *grid = grid_;
    Guarded([&] { grid->SimulateWheel(delta); });
    event->accept();
}

void FlexGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (grid_)
        grid_->d->Changed(ChangeLayout);
}

void FlexGridView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (!grid_)
        return;
    FlexGrid::Impl &d = *grid_->d;
    d.Changed(ChangeLayout);
    if (d.editing && !editorIndex_.isValid())
        OpenEditor(d.editRow, d.editCol);
}

// ---------------------------------------------------------------------------------------------
// Column widths: a shown column is as wide as its layout says, or as the widest text one of its cells
// shows, whichever is wider, so that no text is cut to "Echo ca..." ("Echo canceller off", "Echo
// canceller on"). A text over merged columns widens none of them. The width the program sets and
// reads (ColWidth) stays as it was set.

// The pixels a cell's text needs beside its own width: the painted text's inset on either side and the
// grid line.
constexpr int CellMarginsPx = 7;

void FlexGrid::Impl::MeasureTexts() const
{
    textPxDirty = false;
    textPx.assign(size_t(ColCount()), 0);
    if (!view)
        return;
    const QFontMetrics metrics(view->font());
    QHash<QString, int> measured; // most cells of a grid repeat a few texts
    for (int r = 0; r < RowCount(); ++r) {
        if (!RowShown(r))
            continue;
        for (int c = 0; c < ColCount(); ++c) {
            if (!ColShown(c))
                continue;
            const QString text = q->DisplayText(r, c);
            if (text.isEmpty() || q->MergedRange(r, c).width() > 1)
                continue;
            auto width = measured.constFind(text);
            if (width == measured.cend()) {
                int widest = 0;
                for (const QString &line : ShownLines(text).split(QLatin1Char('\n')))
                    widest = std::max(widest, metrics.horizontalAdvance(line));
                width = measured.insert(text, widest);
            }
            int needed = *width + CellMarginsPx;
            if (q->CellCheckedAt(r, c) != NoCheckbox)
                needed += QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
            textPx[size_t(c)] = std::max(textPx[size_t(c)], needed);
        }
    }
}

int FlexGrid::Impl::ShownColPx(int c) const
{
    const int px = Px(EffectiveColWidth(c));
    if (px == 0 || cols[size_t(c)].hidden || !view || size_t(c) >= textPx.size())
        return px;
    return std::max(px, textPx[size_t(c)]);
}

int FlexGrid::ShownColumnsWidth()
{
    QTableView *v = View();
    if (d->textPxDirty)
        d->MeasureTexts();
    int width = 2 * v->frameWidth() + d->vScroll->sizeHint().width();
    for (int c = 0; c < d->ColCount(); ++c)
        if (d->ColShown(c))
            width += d->ShownColPx(c);
    return width;
}

// ---------------------------------------------------------------------------------------------
// Bringing the view up to date: once per batch of changes.

void FlexGrid::Impl::ApplyViewUpdate()
{
    updateQueued = false;
    if (!view || !redraw)
        return;
    const int changes = pendingChanges;
    pendingChanges = 0;
    FlexGridView *v = view;
    // The texts are measured once the batch is complete; until the next update the view keeps the
    // widths measured last.
    if (textPxDirty)
        MeasureTexts();
    if (changes & ChangeStructure) {
        // The open editor is made anew for the new rows and columns. It goes on with what the user
        // typed, where he typed it: not as an editor just opened, all of its text marked for the
        // next key to replace.
        int start = 0, length = 0, cursor = 0;
        const bool typing = editing && v->EditorSelection(start, length, cursor);
        itemModel->Reset();
        if (editing) {
            v->OpenEditor(editRow, editCol);
            if (typing)
                v->SetEditorSelection(start, length, cursor);
        }
    }
    const int n = RowCount();
    const int m = ColCount();
    if (changes & (ChangeStructure | ChangeLayout | ChangeCells)) {
        topRow = std::max(std::min(topRow, MaxTopRow()), std::min(fixedRows, std::max(0, n - 1)));
        leftCol = std::max(std::min(leftCol, MaxLeftCol()), std::min(fixedCols, std::max(0, m - 1)));
        auto rowInView = [&](int r) { return RowShown(r) && (r < fixedRows || r >= topRow); };
        auto colInView = [&](int c) { return ColShown(c) && (c < fixedCols || c >= leftCol); };
        for (int r = 0; r < n; ++r) {
            const bool hide = !rowInView(r);
            if (v->isRowHidden(r) != hide)
                v->setRowHidden(r, hide);
            const int px = Px(EffectiveRowHeight(r));
            if (!hide && v->rowHeight(r) != px)
                v->setRowHeight(r, px);
        }
        for (int c = 0; c < m; ++c) {
            const bool hide = !colInView(c);
            if (v->isColumnHidden(c) != hide)
                v->setColumnHidden(c, hide);
            const int px = ShownColPx(c);
            if (!hide && v->columnWidth(c) != px)
                v->setColumnWidth(c, px);
        }
        // Spans: a range whose first row or column is out of view starts at its first one in view
        // (the cells of a range hold the same text).
        v->clearSpans();
        ComputeMerges();
        for (const QRect &rect : std::as_const(mergedRanges)) {
            int top = rect.top();
            while (top <= rect.bottom() && !rowInView(top))
                ++top;
            int left = rect.left();
            while (left <= rect.right() && !colInView(left))
                ++left;
            const int height = rect.bottom() - top + 1;
            const int width = rect.right() - left + 1;
            if (height > 0 && width > 0 && (height > 1 || width > 1))
                v->setSpan(top, left, height, width);
        }
        syncingScroll = true;
        const int lowTop = std::min(fixedRows, std::max(0, n - 1));
        const int lowLeft = std::min(fixedCols, std::max(0, m - 1));
        // Each bar takes room from the view. They are decided on the room the view has without them
        // and with those that room then needs, so that a grid that fits once its window grew loses
        // both, not only the one the other one's room made needed.
        const int vBar = vScroll->isVisible() ? vScroll->width() : 0;
        const int hBar = hScroll->isVisible() ? hScroll->height() : 0;
        barRoomW = vBar;
        barRoomH = hBar;
        bool needV = MaxTopRow() > lowTop, needH = MaxLeftCol() > lowLeft;
        for (int pass = 0; pass < 2; ++pass) {
            barRoomW = vBar - (needV ? vScroll->sizeHint().width() : 0);
            barRoomH = hBar - (needH ? hScroll->sizeHint().height() : 0);
            needV = MaxTopRow() > lowTop;
            needH = MaxLeftCol() > lowLeft;
        }
        const int maxTop = MaxTopRow();
        vScroll->setRange(lowTop, std::max(lowTop, maxTop));
        vScroll->setPageStep(std::max(1, LastVisibleRow(false) - topRow + 1));
        vScroll->setValue(topRow);
        vScroll->setVisible(maxTop > lowTop);
        const int maxLeft = MaxLeftCol();
        hScroll->setRange(lowLeft, std::max(lowLeft, maxLeft));
        hScroll->setPageStep(std::max(1, LastVisibleCol(false) - leftCol + 1));
        hScroll->setValue(leftCol);
        hScroll->setVisible(maxLeft > lowLeft);
        // The view is laid out again with the bars shown: its own size counts from then on.
        barRoomW = barRoomH = 0;
        syncingScroll = false;
    }
    v->viewport()->update();
}

} // namespace grid
