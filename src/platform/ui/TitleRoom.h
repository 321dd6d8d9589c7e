#pragma once
// Room for a window's title. A window manager draws the title in the frame beside the window's icon
// and buttons, and cuts it short ("System... scode") where the window is narrower than all of that.
// The width here is the title in a bold title font and a margin for the frame's icon and three
// buttons, as the common window managers draw them.
class QString;
class QWidget;

namespace ui {

// The width a window needs for `title` to show whole in its title bar.
int TitleBarWidth(const QString &title);
// Makes a window at least as wide as its title needs (a window of fixed size stays fixed, wider).
void WidenToTitle(QWidget &window);

// Makes a window no larger than the free area of its screen with a window manager's frame around it
// (a title bar above, a border on each side), and puts it in the middle of that area. A window's
// position is its frame's; as some window managers put the window itself there and its title bar
// above, the window also leaves a title bar's room above its position.
void FitOnScreen(QWidget &window);

} // namespace ui
