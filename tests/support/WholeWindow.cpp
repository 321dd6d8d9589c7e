#include "support/WholeWindow.h"

#include "platform/grid/FlexGrid.h"
#include "platform/ui/TitleRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextDocument>

namespace {

// What a window manager puts around a window: a title bar above it and a border on every side. A
// window's position is its frame's (a window the program did not place is placed by the window
// manager, and needs the room of its frame all the same); some window managers put the window itself
// at the position and its title bar above it, so a window the program placed leaves that room too.
constexpr int TitleBarHeight = 30;
constexpr int BorderWidth = 4;

// The text a widget shows for its caption: access-key marks taken out, "&&" shown as "&".
QString ShownCaption(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int WidestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The part of a widget that the widgets it lies in leave on view, in its own coordinates.
QRect ShownPart(const QWidget &widget)
{
    QRect shown = widget.rect();
    QPoint offset;
    for (const QWidget *w = &widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        shown = shown.intersected(w->parentWidget()->rect().translated(-offset));
    }
    return shown;
}

QString NameOf(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

void CheckLabel(const QLabel &label, Cuts &cuts)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    QString text = label.text();
    if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (label.buddy())
        text = ShownCaption(text);
    const QFontMetrics metrics(label.font());
    const QRect room = label.contentsRect()
                           .adjusted(label.margin(), label.margin(), -label.margin(), -label.margin())
                           .intersected(ShownPart(label));
    if (label.wordWrap()) {
        // Each word on a line of its own at least, and every line the text breaks into within the height.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            cuts.Check(NameOf(&label), word, metrics.horizontalAdvance(word), room.width());
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        cuts.Check(NameOf(&label) + QStringLiteral(" (height)"), text, needed.height(), room.height());
        return;
    }
    cuts.Check(NameOf(&label), text, WidestLine(metrics, text), room.width());
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    cuts.Check(NameOf(&label) + QStringLiteral(" (height)"), text, metrics.lineSpacing() * (lines - 1) + metrics.height(),
               room.height());
}

void CheckButton(QAbstractButton &button, Cuts &cuts)
{
    const QString text = ShownCaption(button.text());
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton *>(&button))
        return; // tool buttons show their icons
    QRect room = button.style()->subElementRect(contents, &option, &button).intersected(ShownPart(button));
    if (contents == QStyle::SE_PushButtonContents && !button.icon().isNull())
        room.setWidth(room.width() - button.iconSize().width() - 4);
    const QFontMetrics metrics(button.font());
    cuts.Check(NameOf(&button), text, WidestLine(metrics, text), room.width());
    cuts.Check(NameOf(&button) + QStringLiteral(" (height)"), text, metrics.height(), room.height());
}

void CheckGroupBox(QGroupBox &box, Cuts &cuts)
{
    const QString text = ShownCaption(box.title());
    if (text.isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    cuts.Check(NameOf(&box), text, label.right() + 1, box.width());
}

// The column headers of a table or tree: each section as wide as its text with the header's margins.
void CheckHeader(const QHeaderView &header, Cuts &cuts)
{
    if (header.orientation() != Qt::Horizontal || !header.model())
        return;
    const QFontMetrics metrics(header.font());
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
            continue;
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        cuts.Check(NameOf(&header) + QStringLiteral(" column %1").arg(section), text, WidestLine(metrics, text) + margins,
                   header.sectionSize(section));
    }
}

// The fixed rows of a grid, its column captions: each caption within its cell (merged cells together)
// with the cell's text insets, and within the grid's view where the view cannot be scrolled to it. A
// grid scrolls only where its window, with the grid's columns whole, would not fit the screen.
void CheckGridCaptions(grid::FlexGrid &grid, Cuts &cuts)
{
    if (!grid.HasView() || grid.Cols() == 0)
        return;
    QTableView *view = grid.View();
    const QFontMetrics metrics(view->font());
    constexpr int TextInsets = 6;
    // The view as far as the window shows it: a grid wider than its window shows only its part.
    const int shownWidth = ShownPart(*view->viewport()).intersected(view->viewport()->rect()).width();
    bool scrolls = false;
    for (const QScrollBar *bar : grid.findChildren<QScrollBar *>())
        scrolls = scrolls || (bar->orientation() == Qt::Horizontal && bar->isVisible());
    if (scrolls) {
        int columns = 0;
        for (int col = 0; col < grid.Cols(); ++col)
            columns += view->isColumnHidden(col) ? 0 : view->columnWidth(col);
        const QWidget *window = grid.window();
        const int widened = window->frameGeometry().width() + columns - shownWidth + 2 * BorderWidth;
        if (!window->isMaximized() && widened <= window->screen()->availableGeometry().width())
            cuts.Note(QStringLiteral("%1 scrolls to show %2 px of columns in %3 px, though its window would fit the "
                                     "screen with them")
                          .arg(NameOf(&grid))
                          .arg(columns)
                          .arg(shownWidth));
    }
    for (int row = 0; row < grid.FixedRows() && row < grid.Rows(); ++row) {
        if (grid.RowHidden(row) || view->rowHeight(row) == 0)
            continue;
        for (int col = 0; col < grid.Cols(); ++col) {
            const QRect merged = grid.MergedRange(row, col);
            if (merged.x() != col || merged.y() != row || view->isColumnHidden(col))
                continue;
            const QString text = grid.DisplayText(row, col);
            if (text.trimmed().isEmpty())
                continue;
            int width = 0;
            for (int c = merged.left(); c <= merged.right(); ++c)
                width += view->isColumnHidden(c) ? 0 : view->columnWidth(c);
            if (width == 0)
                continue;
            const QString where = NameOf(&grid) + QStringLiteral(" caption (%1, %2)").arg(row).arg(col);
            cuts.Check(where, text, WidestLine(metrics, text) + TextInsets, width);
            const int left = view->columnViewportPosition(col);
            if (!scrolls && left >= 0)
                cuts.Check(where + QStringLiteral(" in the grid's view"), text, left + width, shownWidth);
        }
    }
}

} // namespace

// The window of `form` lies on the screen with a frame around it, and shows its title whole; every
// visible text of it shows whole.
void ExpectWhole(QWidget &form, Cuts &cuts)
{
    QWidget *window = form.window();
    const QRect screen = window->screen()->availableGeometry();
    const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
    if (&form == window) {
        QRect outer = window->frameGeometry();
        if (framed && !window->isMaximized() && !window->isFullScreen())
            outer.setSize(outer.size() + QSize(2 * BorderWidth, TitleBarHeight + BorderWidth));
        if (framed && window->testAttribute(Qt::WA_Moved) && !window->isMaximized() &&
            window->frameGeometry().top() < screen.top() + TitleBarHeight)
            cuts.Note(QStringLiteral("the window, placed at (%1, %2), leaves no room for a title bar above it")
                          .arg(window->frameGeometry().x())
                          .arg(window->frameGeometry().y()));
        if (!screen.contains(outer))
            cuts.Note(QStringLiteral("the window, framed at (%1, %2) %3 x %4, runs off the screen of %5 x %6")
                          .arg(outer.x())
                          .arg(outer.y())
                          .arg(outer.width())
                          .arg(outer.height())
                          .arg(screen.width())
                          .arg(screen.height()));
        if (framed && !window->windowTitle().isEmpty())
            cuts.Check(QStringLiteral("title"), window->windowTitle(), ui::TitleBarWidth(window->windowTitle()),
                       window->frameGeometry().width());
    } else if (auto *sub = qobject_cast<QMdiSubWindow *>(form.parentWidget())) {
        // A sheet: its window within the main window's area.
        if (sub->mdiArea() && !sub->mdiArea()->viewport()->rect().contains(sub->geometry()))
            cuts.Note(QStringLiteral("the sheet window runs off the main window's area"));
    }
    for (QWidget *w : form.findChildren<QWidget *>()) {
        // What shows: a control of the window within its bounds (one placed beyond them shows nothing).
        if (!w->isVisibleTo(&form) || w->window() != window ||
            !QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(window->rect()))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            CheckLabel(*label, cuts);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            CheckButton(*button, cuts);
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            CheckGroupBox(*box, cuts);
        else if (auto *header = qobject_cast<QHeaderView *>(w))
            CheckHeader(*header, cuts);
        else if (auto *grid = qobject_cast<grid::FlexGrid *>(w))
            CheckGridCaptions(*grid, cuts);
    }
}
