#pragma once
// Where the keyboard goes when a modal window closes. A window manager gives the activation back to
// the window beneath a closed dialog; without one (a bare X server, a kiosk) nothing is active then,
// and the keys the user types reach no window until a click. Once installed, every modal window
// (message box, input box, file dialog, the program's own dialogs) that closes hands the activation
// and the keyboard focus back to the window that was active when it opened, to the widget that had
// the focus there, as long as that window still shows.

namespace ui {

// Installs the watch on the application (a QApplication must exist); a second call does nothing.
void ReturnFocusAfterModalWindows();

} // namespace ui
