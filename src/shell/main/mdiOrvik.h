#pragma once
// The program's one frame window: the sheet windows inside a multiple-document area, the MMC tree
// pane on the left, the menus, the toolbar, the status bar and the five link timers.
//
// The menus are control arrays: File_Menu[i], Link_Menu[i], ... hold the item of index i (a
// separator where the design has "-"); each array has one click handler taking the index. Toolbar
// buttons are reached by their 1-based index through Button(i), status bar panels through Panel(i).
#include <QList>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QRect;
class QMenu;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace osclock {
class Timer;
}
namespace comm {
class Transport;
}

class mdiOrvik : public QMainWindow {
    Q_OBJECT

public:
    explicit mdiOrvik(QWidget *parent = nullptr);
    ~mdiOrvik() override;

    // ---- controls (object names as given)
    QMdiArea *mdiArea = nullptr; // "mdiArea": the sheet windows
    QToolBar *tbrMmc = nullptr;
    QStatusBar *sbStatusBar = nullptr;
    QSplitter *imgSplitter = nullptr; // holds picForm and mdiArea; its handle is the drag handle
    QWidget *picForm = nullptr;       // the tree pane
    QLabel *lblMode = nullptr;
    QToolButton *imgCancel = nullptr;
    QTreeWidget *tvTreeView = nullptr;
    osclock::Timer *tmrSioLink = nullptr; // 5000 ms
    osclock::Timer *tmrModem = nullptr;   // 60000 ms
    osclock::Timer *tmrMsgWait = nullptr; // 15000 ms
    osclock::Timer *tmrLockOut = nullptr; // 58000 ms
    osclock::Timer *tmrAlive = nullptr;   // 55000 ms
    comm::Transport *sioSocket = nullptr; // serial port of direct and modem links
    comm::Transport *cltSocket = nullptr; // TCP client of LAN links

    // ---- menu arrays
    QList<QMenu *> mnuMain;       // titles 0 File ... 6 Report
    QList<QAction *> File_Menu;   // 0..7
    QList<QAction *> Link_Menu;   // 0..7
    QList<QAction *> Opt_Menu;    // 0..3
    QList<QAction *> mnuLang;     // 0..9
    QList<QAction *> Card_Menu;   // 0..1
    QList<QAction *> Window_Menu; // 0..7, then the list of open sheet windows
    QList<QAction *> Help_Menu;   // 0..3
    QList<QMenu *> Rpt_Menu;      // 0..3
    QList<QAction *> Rpt_Menu1, Rpt_Menu2, Rpt_Menu3, Rpt_Menu4;

    // Toolbar button of index 1..23 (separators included); nullptr outside.
    QAction *Button(int index) const;
    int ButtonCount() const { return 23; }
    // Status bar panel 1..6; nullptr outside.
    QLabel *Panel(int index) const;

    // The sheet windows listed in the Window menu (their window titles), in the area's order.
    QList<QAction *> WindowListActions() const { return windowList_; }

    // ---- events
    void MDIForm_Load();
    // Asks the closing question; returns true when the window is to stay (cancel).
    bool MDIForm_QueryUnload();
    void MDIForm_Unload();
    void imgCancel_Click();
    void tvTreeView_NodeClick(QTreeWidgetItem *node);
    void tvTreeView_DblClick();
    void tvTreeView_KeyDown(int keyCode, int shift);
    // Widens the tree pane, up to its limit and half the window, until its longest name shows whole.
    void FitTreePane();

    void File_Menu_Click(int index);
    void Link_Menu_Click(int index);
    void Opt_Menu_Click(int index);
    void mnuLang_Click(int index);
    void Card_Menu_Click(int index);
    void Window_Menu_Click(int index);
    void Help_Menu_Click(int index);
    void Rpt_Menu1_Click(int index);
    void Rpt_Menu2_Click(int index);
    void Rpt_Menu3_Click(int index);
    void Rpt_Menu4_Click(int index);
    void tbrMmc_ButtonClick(int index);

    // The design caption of the window and the caption with the launcher's country "USA".
    static QString DesignCaption();
    static QString UsaCaption();

    // Shows the date and time in the last two status-bar panels (the clock timer calls it every second).
    // A panel whose text stays the same is left alone, and a new text repaints its own panel only.
    void UpdateClock();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void BuildTreePane();
    void BuildTimers();
    void ApplyCaptions();
    void RefreshWindowList();
    void GoOnLine();
    void StartCustomerUtility();
    void ArrangeSheets(int how);
    void CascadeSheets(const QList<QMdiSubWindow *> &sheets, const QRect &area);

    QList<QAction *> buttons_; // index 0 = button 1
    QList<QLabel *> panels_;   // index 0 = panel 1
    QList<QAction *> windowList_;
    QAction *windowListSeparator_ = nullptr;
    QTimer *clockTimer_ = nullptr;
    bool unloading_ = false;
    bool unloaded_ = false;
};

// The Enabled property of a menu item or toolbar button as the program set it. (Qt reports a hidden
// action as disabled; the program keeps the two properties apart, as the menus always had them.)
bool IsItemEnabled(const QAction *item);
void SetItemEnabled(QAction *item, bool enabled);

// The main window once shown; nullptr before ShowMainWindow and after the window is gone.
mdiOrvik *MainWindow();

// Creates the main window (once), runs its loading (start-up state, mode 1, captions, tool tips),
// shows it maximised and acts on the command-line switches. The start window calls it.
void ShowMainWindow();
