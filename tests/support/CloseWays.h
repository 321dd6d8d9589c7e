#pragma once
// The three ways a user closes a window without its OK: the title-bar X (the close event a window
// manager sends), the Escape key (at the control that has the focus, as a keyboard sends it) and the
// window's own Cancel (or Close) button. A test runs each over a window and then asks the main window
// whether it takes input again.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <QtTest/QTest>

enum class CloseWay { TitleBarX, Escape, CancelButton };

inline const char *CloseWayName(CloseWay way)
{
    switch (way) {
    case CloseWay::TitleBarX: return "title-bar X";
    case CloseWay::Escape: return "Escape";
    case CloseWay::CancelButton: return "Cancel";
    }
    return "";
}

inline constexpr CloseWay EveryCloseWay[] = {CloseWay::TitleBarX, CloseWay::Escape, CloseWay::CancelButton};

// Closes `window` the way given; `cancel` is its Cancel (or Close) button, null when it has none (then
// the way does nothing and the caller skips it). The Escape key goes to the control with the focus,
// or to the window when none of its controls has it.
inline void CloseThisWay(QWidget *window, CloseWay way, QAbstractButton *cancel)
{
    switch (way) {
    case CloseWay::TitleBarX: window->close(); break;
    case CloseWay::Escape: {
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus && window->isAncestorOf(focus) ? focus : window;
        // A window's shortcuts answer while it is the active window, as it is under the user's keys.
        window->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(target, Qt::Key_Escape);
        break;
    }
    case CloseWay::CancelButton:
        if (cancel)
            cancel->click();
        break;
    }
}
