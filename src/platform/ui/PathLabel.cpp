/*
 * Keeps the full path apart from the label's text and works the text out again whenever the path
 * or the label's size changes. The size hints depend on the font and margins, never on the text,
 * so a new text cannot change the room asked for and set off another resize.
 */
#include "platform/ui/PathLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

namespace ui {

namespace {

// The room the label asks for: this many average characters.
constexpr int AskedCharacters = 12;

} // namespace

PathLabel::PathLabel(QWidget *parent) : QLabel(parent)
{
    // A path holding markup characters must show literally.
    setTextFormat(Qt::PlainText);
}

void PathLabel::SetPath(const QString &path)
{
    path_ = path;
    setToolTip(path);
    ShowPath();
}

QSize PathLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize PathLabel::minimumSizeHint() const
{
    const QMargins frame = contentsMargins();
    return {fontMetrics().averageCharWidth() * AskedCharacters + frame.left() + frame.right() + 2 * margin(),
            fontMetrics().height() + frame.top() + frame.bottom() + 2 * margin()};
}

QString PathLabel::Shown(const QString &path, const QFontMetrics &metrics, int room)
{
    if (metrics.horizontalAdvance(path) <= room)
        return path;
    // For "/a/b.txt" cut is 2: the folder is "/a/" and the name "b.txt". Without a separator cut
    // is -1 and the whole path is the name.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(cut + 1);
    if (cut >= 0) {
        const QString folder = metrics.elidedText(path.left(cut + 1), Qt::ElideMiddle, room - metrics.horizontalAdvance(name));
        if (!folder.isEmpty() && metrics.horizontalAdvance(folder + name) <= room)
            return folder + name;
    }
    return metrics.elidedText(path, Qt::ElideLeft, room);
}

void PathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    ShowPath();
}

void PathLabel::ShowPath()
{
    setText(Shown(path_, fontMetrics(), contentsRect().width() - 2 * margin()));
}

} // namespace ui
