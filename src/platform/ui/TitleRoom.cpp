#include "platform/ui/TitleRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// The frame's icon, its three buttons and the gaps between them, in pixels.
constexpr int FrameRoom = 160;
// The frame's title bar and its borders, as the common window managers draw them.
constexpr int TitleBarHeight = 30;
constexpr int BorderWidth = 4;

} // namespace

int TitleBarWidth(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + FrameRoom;
}

void WidenToTitle(QWidget &window)
{
    const int needed = TitleBarWidth(window.windowTitle());
    if (window.minimumWidth() == window.maximumWidth() && window.minimumWidth() > 0) {
        if (window.width() < needed)
            window.setFixedWidth(needed);
        return;
    }
    if (window.minimumWidth() < needed)
        window.setMinimumWidth(needed);
}

void FitOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry().adjusted(0, TitleBarHeight, 0, 0);
    // The frame it has already, if any, and the room of one drawn around it.
    const QSize frame = QSize(2 * BorderWidth, TitleBarHeight + BorderWidth) + window.frameGeometry().size() - window.size();
    window.resize(window.size().boundedTo(area.size() - frame));
    const QSize outer = window.size() + frame;
    window.move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

} // namespace ui
