#include "platform/ui/TitleRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace ui {

namespace {

// The frame's icon, its three buttons and the gaps between them, in pixels.
constexpr int FrameRoom = 160;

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

} // namespace ui
