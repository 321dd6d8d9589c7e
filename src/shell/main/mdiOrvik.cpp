/*
 * Builds the program's main window in code and handles its events. The constructor creates the
 * tree pane, the MDI area, menus, toolbar, status bar and the link's timers and sockets, and
 * MDIForm_Load then sets the start-up state, enters ModeStart, shows the window and follows the
 * command line. A click in the tree puts the entry's index into SelectedMmc, from which a
 * double-click or Enter opens the sheet. Menu items and buttons are addressed by position
 * throughout, so the arrays here, the mode tables and the text numbers must stay in step. Closing
 * asks first and then runs MDIForm_Unload, which does its work only once.
 */
#include "shell/main/mdiOrvik.h"

#include "platform/comm/Transport.h"

#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/common/ShellProcedures.h"
#include "shell/main/MainHooks.h"
#include "shell/main/MmcTree.h"
#include "shell/main/ProgramMode.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// A QPointer turns null when the window is destroyed, so MainWindow() does not hand out a dead
// pointer and its callers can test for null.
QPointer<mdiOrvik> theMainWindow;
const ui::FormRegistration mainForm{mdiOrvik::staticMetaObject, nullptr, ui::WithParent<mdiOrvik>};

// Twips of the design at 96 dots per inch.
constexpr int TwipsPerPixel = 15;
// At 15 twips per pixel this is 201 pixels, and the two limits below come to 120 and 480.
constexpr int PaneDesignWidth = 3015 / TwipsPerPixel;
constexpr int PaneMinWidth = 1800 / TwipsPerPixel;
constexpr int PaneMaxWidth = 7200 / TwipsPerPixel;

// One menu entry. A separator takes up an index like any other entry, but its shortcut is not
// used.
struct MenuItemDef {
    const char *caption; // "-" for a separator
    QKeySequence shortcut;
    bool visible = true;
};

// Creates one entry and names it after its array and place, such as "File_Menu(4)". A hidden entry
// is created as well, so that the entries after it keep their index.
QAction *AddItem(QMenu *menu, const MenuItemDef &def, const QString &name, int index)
{
    QAction *action = nullptr;
    if (QString::fromLatin1(def.caption) == QLatin1String("-")) {
        action = menu->addSeparator();
    } else {
        action = menu->addAction(QString::fromLatin1(def.caption));
        if (!def.shortcut.isEmpty())
            action->setShortcut(def.shortcut);
    }
    action->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
    action->setVisible(def.visible);
    return action;
}

// Menu text bases of the item arrays.
constexpr int FileBase = 20;
// A text number is the base of the array plus the item's index, separators counted, so
// Link_Menu(5) takes text 40. An entry inserted in the middle shifts the texts of all entries
// behind it, and the indexes in the mode tables as well.
constexpr int LinkBase = 35;
constexpr int OptBase = 50;
constexpr int CardBase = 60;
constexpr int WindowBase = 70;
constexpr int HelpBase = 85;
constexpr int ReportBase = 90;

} // namespace

// The stored choice goes before the action's own state, which can differ for a while when the
// window is disabled and enabled again. An item that never went through SetItemEnabled has no
// stored value and answers with its own state.
bool IsItemEnabled(const QAction *item)
{
    const QVariant stored = item->property("ItemEnabled");
    return stored.isValid() ? stored.toBool() : item->isEnabled();
}

void SetItemEnabled(QAction *item, bool enabled)
{
    // changeEvent restores items from this property, so an item the mode or user level controls
    // has to be switched through here and not by setEnabled alone.
    item->setProperty("ItemEnabled", enabled);
    item->setEnabled(enabled);
}

mdiOrvik *MainWindow()
{
    return theMainWindow.data();
}

QString mdiOrvik::DesignCaption()
{
    return QStringLiteral("Corvane Manager ( Vemo 100 )");
}

QString mdiOrvik::UsaCaption()
{
    return QStringLiteral("Corvane Manager ( Vemo100 R1 )");
}

mdiOrvik::mdiOrvik(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mdiOrvik"));
    setWindowTitle(DesignCaption());
    // Closing only hides the window. The object stays alive, and MainWindow() keeps returning it
    // until it is destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QBrush(QColor(0, 128, 128)));

    // picForm has to exist before the splitter takes it in. It is added first, which makes it
    // index 0 here and sizes[0] in FitTreePane.
    BuildTreePane();
    imgSplitter = new QSplitter(Qt::Horizontal, this);
    imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
    imgSplitter->addWidget(picForm);
    imgSplitter->addWidget(mdiArea);
    // Neither side can be dragged shut; the pane disappears only when it is hidden, as
    // imgCancel_Click does.
    imgSplitter->setCollapsible(0, false);
    imgSplitter->setCollapsible(1, false);
    // Extra width goes to the sheet area when the window grows, and the tree pane keeps its size.
    imgSplitter->setStretchFactor(0, 0);
    imgSplitter->setStretchFactor(1, 1);
    imgSplitter->setSizes({PaneDesignWidth, 800});
    setCentralWidget(imgSplitter);

    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    BuildTimers();

    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] { RefreshWindowList(); });

    // Set after everything is built. Code called during construction gets null from MainWindow()
    // and so cannot touch a half-built window.
    theMainWindow = this;
    MainForm = this;
}

mdiOrvik::~mdiOrvik()
{
    // The sheet windows go with the area after this object's members: no more list updates.
    QObject::disconnect(mdiArea, nullptr, this, nullptr);
}

void mdiOrvik::BuildTreePane()
{
    picForm = new QWidget(this);
    picForm->setObjectName(QStringLiteral("picForm"));
    // The splitter respects these limits, so the user can drag the pane between 120 and 480
    // pixels.
    picForm->setMinimumWidth(PaneMinWidth);
    picForm->setMaximumWidth(PaneMaxWidth);

    auto *layout = new QVBoxLayout(picForm);
    layout->setContentsMargins(2, 2, 0, 0);
    layout->setSpacing(2);

    auto *top = new QHBoxLayout;
    top->setSpacing(2);
    imgCancel = new QToolButton(picForm);
    imgCancel->setObjectName(QStringLiteral("imgCancel"));
    imgCancel->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    imgCancel->setFixedSize(16, 16);
    imgCancel->setAutoRaise(true);
    connect(imgCancel, &QToolButton::clicked, this, [this] { imgCancel_Click(); });

    // This text stands only until ShowMmcTree puts the language text for the current grouping in
    // its place.
    lblMode = new QLabel(QStringLiteral("Functional  Mode"), picForm);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    lblMode->setAlignment(Qt::AlignCenter);
    QFont bold = lblMode->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    lblMode->setFont(bold);
    top->addWidget(imgCancel);
    top->addWidget(lblMode, 1);
    layout->addLayout(top);

    tvTreeView = new QTreeWidget(picForm);
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setRootIsDecorated(true);
    tvTreeView->setColumnCount(1);
    // A name wider than the pane scrolls sideways instead of being cut; the tooltip shows it too.
    tvTreeView->header()->setStretchLastSection(false);
    tvTreeView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tvTreeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(tvTreeView, 1);

    // Both signals are needed: moving with the arrow keys raises only currentItemChanged, and a
    // click on the node that is already current raises only itemClicked. A click that also moves
    // the current node runs the handler twice with the same result.
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int) { tvTreeView_NodeClick(item); });
    // The current item becomes null when the tree is cleared, hence the test before it is passed
    // on.
    connect(tvTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current, QTreeWidgetItem *) {
        if (current)
            tvTreeView_NodeClick(current);
    });
    // A double-click on a group opens or closes it (the tree does that itself); only an entry's node
    // opens a sheet, its own, also when it was opened before and the choice has been used up since.
    connect(tvTreeView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item, int) {
        if (!IsEntryNode(item))
            return;
        tvTreeView_NodeClick(item);
        tvTreeView_DblClick();
    });
    // Enter is caught in eventFilter before the tree sees it.
    tvTreeView->installEventFilter(this);
}

void mdiOrvik::BuildMenus()
{
    QMenuBar *bar = menuBar();
    static const char *titles[] = {"&File", "&Link", "&Option", "&Card Configuration", "&Window", "&Help", "&Report"};
    // The order fixes the indexes used elsewhere: the mode code switches mnuMain[3] (Card
    // Configuration) and mnuMain[6] (Report). The English titles remain wherever ApplyCaptions
    // does not get to replace them.
    for (int i = 0; i < 7; ++i) {
        QMenu *menu = bar->addMenu(QString::fromLatin1(titles[i]));
        menu->setObjectName(QStringLiteral("mnuMain(%1)").arg(i));
        menu->menuAction()->setObjectName(QStringLiteral("mnuMain(%1)").arg(i));
        mnuMain.append(menu);
    }

    // Appends the entries in order, so an entry's place in its array equals its index in the
    // object name, the mode tables and the click handler. The array must be empty before.
    auto fill = [](QMenu *menu, const QList<MenuItemDef> &defs, const QString &name, QList<QAction *> &array) {
        for (int i = 0; i < defs.size(); ++i)
            array.append(AddItem(menu, defs[i], name, i));
    };

    // Save As is built hidden but still holds index 3, so Print stays at 5 and Exit at 7.
    fill(mnuMain[0],
         {{"&New...", QKeySequence(Qt::CTRL | Qt::Key_N)},
          {"&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
          {"&Close", {}},
          {"&Save As", QKeySequence(Qt::CTRL | Qt::Key_S), false},
          {"-", {}},
          {"&Print...", QKeySequence(Qt::CTRL | Qt::Key_P)},
          {"-", {}},
          {"&Exit", QKeySequence(Qt::CTRL | Qt::Key_E)}},
         QStringLiteral("File_Menu"), File_Menu);
    // The mode tables show one of the first two entries and hide the other, depending on whether
    // the program is on line.
    fill(mnuMain[1],
         {{"&Mode : On-Line", {}},
          {"&Mode : Off-Line", {}},
          {"&Download from System", {}},
          {"&Upload to System", {}},
          {"-", {}},
          {"Comm&Setup", {}},
          {"-", {}, false},
          {"MODEM &Test", {}, false}},
         QStringLiteral("Link_Menu"), Link_Menu);
    fill(mnuMain[2], {{"File &Import", {}}, {"File &Upload", {}}, {"&Database Conversion", {}}, {"Select &Language", {}}},
         QStringLiteral("Opt_Menu"), Opt_Menu);

    // The language submenu hangs on Option item 3.
    auto *langMenu = new QMenu(this);
    langMenu->setObjectName(QStringLiteral("mnuLang"));
    // Must happen before connectArray runs: an entry with a submenu is skipped there, so opening
    // the language list does not count as a click on Option item 3.
    Opt_Menu[3]->setMenu(langMenu);
    static const char *languages[] = {"English", "Korean", "German",  "Portuguese", "Norwegian",
                                      "Danish",  "Dutch",  "Italian", "Spanish",    "Swedish"};
    for (int i = 0; i < 10; ++i) {
        QAction *a = langMenu->addAction(QString::fromLatin1(languages[i]));
        a->setObjectName(QStringLiteral("mnuLang(%1)").arg(i));
        a->setCheckable(true);
        // German, Portuguese and Norwegian are built disabled. The mode table's LanguageMark sets
        // only the tick and does not enable them.
        if (i >= 2 && i <= 4)
            a->setEnabled(false);
        // `i` is captured by value, so each entry reports its own position, the same number that
        // LanguageMark compares with LangIndex.
        connect(a, &QAction::triggered, this, [this, i] { mnuLang_Click(i); });
        mnuLang.append(a);
    }

    fill(mnuMain[3], {{"&Set Card Configuration", {}}, {"&View Card Configuration", {}}}, QStringLiteral("Card_Menu"), Card_Menu);
    fill(mnuMain[4],
         {{"&Display Setup", {}},
          {"-", {}},
          {"&Cascade", {}},
          {"Tile &Horizontally", {}},
          {"Tile &Vertically", {}},
          {"&Arrange Icons", {}},
          {"-", {}},
          {"Close A&ll", {}}},
         QStringLiteral("Window_Menu"), Window_Menu);
    windowListSeparator_ = mnuMain[4]->addSeparator();
    windowListSeparator_->setVisible(false);
    // The list is also refreshed when the menu opens, because subWindowActivated says nothing
    // about a title that changed in the meantime.
    connect(mnuMain[4], &QMenu::aboutToShow, this, [this] { RefreshWindowList(); });
    fill(mnuMain[5],
         {{"&Contents/Index", QKeySequence(Qt::Key_F1)},
          {"&About  Orvik", QKeySequence(Qt::CTRL | Qt::Key_A)},
          {"About  Orvik &History", {}},
          {"Database &Upgrade Log...", {}}},
         QStringLiteral("Help_Menu"), Help_Menu);

    static const char *reportTitles[] = {"&Extension Reports", "&Trunk Reports", "&Group Reports", "Tables"};
    for (int i = 0; i < 4; ++i) {
        QMenu *sub = mnuMain[6]->addMenu(QString::fromLatin1(reportTitles[i]));
        sub->setObjectName(QStringLiteral("Rpt_Menu(%1)").arg(i));
        Rpt_Menu.append(sub);
    }
    // Each report submenu has its own array and its own handler, since the indexes start again at
    // 0 in every one of them.
    fill(Rpt_Menu[0], {{"Extension &List", {}}, {"Extension &Details", {}}, {"&Key Programming", {}}},
         QStringLiteral("Rpt_Menu1"), Rpt_Menu1);
    fill(Rpt_Menu[1], {{"Trunk &List", {}}, {"&DID Translation", {}}}, QStringLiteral("Rpt_Menu2"), Rpt_Menu2);
    fill(Rpt_Menu[2],
         {{"&Pickup Groups", {}}, {"&Station Groups", {}}, {"&Internal Page Zones", {}}, {"&External Page Zones", {}}},
         QStringLiteral("Rpt_Menu3"), Rpt_Menu3);
    fill(Rpt_Menu[3],
         {{"&Holiday Schedule", {}},
          {"&System Speed Dial", {}},
          {"&Authorisation Codes", {}},
          {"Account &Codes", {}},
          {"CLIP &Translation", {}}},
         QStringLiteral("Rpt_Menu4"), Rpt_Menu4);

    // Connects each real entry to the handler of its array, with its index as the argument.
    // Separators and entries with a submenu are left out, which is why this runs after all arrays
    // are filled and the submenus attached.
    auto connectArray = [this](const QList<QAction *> &array, void (mdiOrvik::*handler)(int)) {
        for (int i = 0; i < array.size(); ++i) {
            if (!array[i]->isSeparator() && !array[i]->menu())
                connect(array[i], &QAction::triggered, this, [this, handler, i] { (this->*handler)(i); });
        }
    };
    connectArray(File_Menu, &mdiOrvik::File_Menu_Click);
    connectArray(Link_Menu, &mdiOrvik::Link_Menu_Click);
    connectArray(Opt_Menu, &mdiOrvik::Opt_Menu_Click);
    connectArray(Card_Menu, &mdiOrvik::Card_Menu_Click);
    connectArray(Window_Menu, &mdiOrvik::Window_Menu_Click);
    connectArray(Help_Menu, &mdiOrvik::Help_Menu_Click);
    connectArray(Rpt_Menu1, &mdiOrvik::Rpt_Menu1_Click);
    connectArray(Rpt_Menu2, &mdiOrvik::Rpt_Menu2_Click);
    connectArray(Rpt_Menu3, &mdiOrvik::Rpt_Menu3_Click);
    connectArray(Rpt_Menu4, &mdiOrvik::Rpt_Menu4_Click);
}

void mdiOrvik::BuildToolbar()
{
    tbrMmc = addToolBar(QStringLiteral("tbrMmc"));
    tbrMmc->setObjectName(QStringLiteral("tbrMmc"));
    tbrMmc->setMovable(false);
    tbrMmc->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // `tag` is the number of the language text that ApplyCaptions later shows as the button's tool
    // tip.
    struct ButtonDef {
        int index;
        const char *key;
        const char *caption;
        int tag;
        QStyle::StandardPixmap icon;
    };
    // Keep the rows in ascending order of index: the loop below looks only at the next unused row.
    // If row 8 stood before row 7, position 7 would become a separator, row 7 would never match,
    // and every button after it would be lost.
    static const ButtonDef defs[] = {
        {1, "New", "New", 100, QStyle::SP_FileIcon},
        {2, "Open", "Open", 101, QStyle::SP_DialogOpenButton},
        {3, "Close", "Close", 102, QStyle::SP_DialogCloseButton},
        {5, "Change", "Change", 103, QStyle::SP_FileDialogListView},
        {7, "Connect", "Online", 104, QStyle::SP_DriveNetIcon},
        {8, "DisConnect", "Offline", 105, QStyle::SP_BrowserStop},
        {10, "Upload", "Upload", 106, QStyle::SP_ArrowUp},
        {11, "Download", "Download", 107, QStyle::SP_ArrowDown},
        {13, "Card", "Card", 108, QStyle::SP_DriveHDIcon},
        {15, "Program", "Program", 109, QStyle::SP_DialogSaveButton},
        {16, "Setup", "Setup", 110, QStyle::SP_ComputerIcon},
        {18, "Exit", "Exit", 111, QStyle::SP_DialogCancelButton},
        {20, "Orvik", "Orvik", 112, QStyle::SP_MessageBoxInformation},
        {21, "Help", "Help", 113, QStyle::SP_DialogHelpButton},
        {23, "Customer", "Customer", 114, QStyle::SP_DesktopIcon},
    };
    int next = 0;
    for (int index = 1; index <= ButtonCount(); ++index) {
        QAction *a = nullptr;
        if (next < int(std::size(defs)) && defs[next].index == index) {
            const ButtonDef &d = defs[next++];
            a = tbrMmc->addAction(style()->standardIcon(d.icon), QString::fromLatin1(d.caption));
            a->setObjectName(QString::fromLatin1(d.key));
            SetTag(a, d.tag);
            connect(a, &QAction::triggered, this, [this, index] { tbrMmc_ButtonClick(index); });
        } else {
            // Positions without a row, such as 4, 6 or 22, become separators. They are appended to
            // buttons_ too, so Button(n) is the nth position and the mode table can address
            // separator 22.
            a = tbrMmc->addSeparator();
            a->setObjectName(QStringLiteral("tbrMmcSeparator%1").arg(index));
        }
        buttons_.append(a);
    }
}

void mdiOrvik::BuildStatusBar()
{
    sbStatusBar = statusBar();
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setSizeGripEnabled(false);
    struct PanelDef {
        const char *text;
        const char *tip;
        int stretch;
    };
    // The first four panels share the free width in the ratio 1 : 4 : 1 : 1, so the path gets four
    // sevenths of it. The date and the time take only what their text needs.
    static const PanelDef defs[] = {{"None", "Link Status", 1},
                                    {"No  Selected", "Path or Link Kind", 4},
                                    {"None", "Country", 1},
                                    {"None", "System", 1},
                                    {"", "Date", 0},
                                    {"", "Time", 0}};
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(QString::fromLatin1(defs[i].text), sbStatusBar);
        label->setObjectName(QStringLiteral("sbStatusBarPanel%1").arg(i + 1));
        label->setToolTip(QString::fromLatin1(defs[i].tip));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // A temporary status message would cover the panels added here, but not the permanent ones
        // on the right.
        if (i < 4) {
            sbStatusBar->addWidget(label, defs[i].stretch);
        } else {
            // The clock panels fill their own ground: a new time then repaints the panel alone, not
            // the status bar and the window beneath it as well.
            label->setAutoFillBackground(true);
            sbStatusBar->addPermanentWidget(label);
        }
        panels_.append(label);
    }
    // Fills in date and time at once instead of after the first second. All six panels must exist
    // by then, because UpdateClock reaches for panels_[4] and panels_[5].
    UpdateClock();
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(1000);
    connect(clockTimer_, &QTimer::timeout, this, [this] { UpdateClock(); });
    clockTimer_->start();
}

namespace {

// A label of free size that takes a new text asks its status bar to lay out again, and the status
// bar then repaints itself and every panel. The clock panels change every second or minute, so they
// keep a fixed size, the one their text asks for: a new text of the same width repaints the panel
// alone, and only a text of another width (a new date, say) lays out the bar. The size is checked at
// every tick, so that a new font or style resizes the panel too.
void SetClockText(QLabel *panel, const QString &text)
{
    if (panel->text() != text)
        panel->setText(text);
    // Asked for after setText, so it fits the new text. The comparison that follows avoids a new
    // layout of the bar at every tick.
    const QSize wanted = panel->sizeHint();
    if (panel->minimumSize() != wanted || panel->maximumSize() != wanted)
        panel->setFixedSize(wanted);
}

} // namespace

void mdiOrvik::UpdateClock()
{
    const QDateTime now = osclock::Now();
    SetClockText(panels_[4], QLocale().toString(now.date(), QLocale::ShortFormat));
    SetClockText(panels_[5], QLocale().toString(now.time(), QLocale::ShortFormat));
}

void mdiOrvik::BuildTimers()
{
    auto make = [this](const char *name, int interval) {
        auto *t = new osclock::Timer(interval, this);
        t->setObjectName(QString::fromLatin1(name));
        // The link timers are created disabled, and ModeStart and ModeClosed turn them off again
        // through EnableLinkTimers.
        t->SetEnabled(false);
        return t;
    };
    tmrSioLink = make("tmrSioLink", 5000);
    tmrModem = make("tmrModem", 60000);
    tmrMsgWait = make("tmrMsgWait", 15000);
    tmrLockOut = make("tmrLockOut", 58000);
    tmrAlive = make("tmrAlive", 55000);

    // The link's serial port and socket; their events and the timers' ticks go to the link's handlers.
    sioSocket = new comm::SerialTransport(this);
    sioSocket->setObjectName(QStringLiteral("sioSocket"));
    cltSocket = new comm::TcpTransport(this);
    cltSocket->setObjectName(QStringLiteral("cltSocket"));
    // Comes last, as the link can only be attached once its timers and sockets exist. The window
    // is passed in directly, because MainWindow() is still null at this point.
    Services().AttachLink(*this);
}

QAction *mdiOrvik::Button(int index) const
{
    // Counts from 1, like the toolbar rows of the mode table: Button(1) is buttons_[0]. Positions
    // outside the toolbar give null.
    if (index < 1 || index > buttons_.size())
        return nullptr;
    return buttons_[index - 1];
}

QLabel *mdiOrvik::Panel(int index) const
{
    // Counts from 1 too, so Panel(1) to Panel(4) are the ones StatusBar writes, and 5 and 6 are
    // the clock panels.
    if (index < 1 || index > panels_.size())
        return nullptr;
    return panels_[index - 1];
}

// Puts the language texts on menus and buttons. An error part way ends it, and the items not yet
// reached keep the text they were built with; MDIForm_Load skips such an error.
void mdiOrvik::ApplyCaptions()
{
    for (int i = 0; i < mnuMain.size(); ++i)
        mnuMain[i]->setTitle(GetLangText(qint16(i)));
    // Separators get no text but still use up a number, so File_Menu(5), behind the separator at
    // 4, takes text 25.
    auto apply = [](const QList<QAction *> &array, int base) {
        for (int i = 0; i < array.size(); ++i) {
            if (!array[i]->isSeparator())
                array[i]->setText(GetLangText(qint16(base + i)));
        }
    };
    apply(File_Menu, FileBase);
    apply(Link_Menu, LinkBase);
    apply(Opt_Menu, OptBase);
    apply(Card_Menu, CardBase);
    apply(Window_Menu, WindowBase);
    apply(Help_Menu, HelpBase);
    for (int i = 0; i < Rpt_Menu.size(); ++i)
        Rpt_Menu[i]->setTitle(GetLangText(qint16(ReportBase + i)));

    // Toolbar: images only, the tag's text as tool tip.
    for (int index = 1; index <= ButtonCount(); ++index) {
        QAction *button = Button(index);
        // Separators have no tag and are passed over. The tag is read as text and turned back into
        // a number, so the button Connect with tag 104 gets text 104 as its tip.
        const QString tag = Tag(button).trimmed();
        if (tag.isEmpty())
            continue;
        button->setText(QString());
        button->setToolTip(GetLangText(qint16(runtime::Val(tag))));
    }
}

void mdiOrvik::MDIForm_Load()
{
    // 1. Centred on the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.left() + (avail.width() - width()) / 2, avail.top() + (avail.height() - height()) / 2);
    }

    // 2. Start-up state.
    TransferKind = 0;
    ProtocolUndecided = vbTrue;
    CommLogOn = vbTrue;
    // Model and country must be set before SetProgramMode below, because the status bar code looks
    // up both names in every mode, ModeStart included.
    SystemModel = 1;
    CountryCode = 1;
    Mmc860Flag25 = vbFalse;
    VersionUpRunning = vbFalse;
    OldProtocol = vbFalse;

    // 3. No file open.
    SetProgramMode(ModeStart);

    // 4, 5. Captions and tool tips.
    runtime::SkipOnError([this] { ApplyCaptions(); });

    // 6. Shown maximised (sized to the screen as well, for desktops without a window manager).
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // The window is shown before the switches are handled, so whatever they open appears over a
    // visible main window.
    showMaximized();

    // 7. Command-line switches (case-sensitive).
    if (CommandLine.contains(QStringLiteral("/on:"))) {
        // Has the same effect as choosing the on-line entry of the Link menu. "/on:" is tested
        // first and wins when both switches are given, and after either one the title check below
        // is not reached.
        Link_Menu_Click(0);
        return;
    }
    if (CommandLine.contains(QStringLiteral("/off"))) {
        // Index 1 of the File menu is Open.
        File_Menu_Click(1);
        return;
    }
    const auto country = GetRegistryValue(HKEY_LOCAL_MACHINE, LauncherKey, LauncherCountryValue);
    if (country && *country == QLatin1String("USA"))
        setWindowTitle(UsaCaption());
}

void mdiOrvik::imgCancel_Click()
{
    picForm->hide();
    // Closing the pane also flips the grouping, which shows at the next ShowMmcTree. The
    // complement toggles only between 0 and -1: 0 gives -1 and -1 gives 0, whereas 1 would give -2
    // and still count as grouping by function.
    TreeByFunction = qint16(~TreeByFunction);
}

void mdiOrvik::FitTreePane()
{
    // Every node counts, the collapsed ones too: a group opened later must not be cut either.
    const QFontMetrics metrics(tvTreeView->font());
    int widest = 0;
    // A std::function, because the lambda has to call itself for the children.
    std::function<void(QTreeWidgetItem *, int)> measure = [&](QTreeWidgetItem *item, int depth) {
        // A node at depth 1 is indented twice, once for its level and once for the root
        // decoration: with an indentation of 20 its text starts at 40.
        widest = std::max(widest, (depth + 1) * tvTreeView->indentation() + metrics.horizontalAdvance(item->text(0)));
        for (int i = 0; i < item->childCount(); ++i)
            measure(item->child(i), depth + 1);
    };
    for (int i = 0; i < tvTreeView->topLevelItemCount(); ++i)
        measure(tvTreeView->topLevelItem(i), 0);
    // An empty tree gives nothing to fit, so the pane keeps its width.
    if (widest == 0)
        return;
    const QMargins margins = picForm->layout()->contentsMargins();
    // Besides the text, the pane needs room for the tree's frame, the layout margins and a
    // vertical scroll bar, plus one character to spare.
    const int wanted = widest + 2 * tvTreeView->frameWidth() + margins.left() + margins.right() +
                       tvTreeView->verticalScrollBar()->sizeHint().width() + metrics.averageCharWidth();
    // The splitter can still have no width before its first layout; the window's own width then
    // stands in.
    const int total = imgSplitter->width() > 0 ? imgSplitter->width() : width();
    // At a total of 600 the pane may take at most half, 300. At 1000 half would be 500, so the
    // limit of 480 applies. Below 240 the minimum of 120 wins over the half.
    const int fitted = std::min({wanted, PaneMaxWidth, std::max(PaneMinWidth, total / 2)});
    QList<int> sizes = imgSplitter->sizes();
    // The pane is only ever widened here, so a width the user dragged beyond the need is kept.
    if (sizes.size() != 2 || sizes[0] >= fitted)
        return;
    // The sum stays the same: what the pane gains, the sheet area loses.
    const int all = sizes[0] + sizes[1];
    imgSplitter->setSizes({fitted, std::max(0, all - fitted)});
}

void mdiOrvik::tvTreeView_NodeClick(QTreeWidgetItem *node)
{
    // "st5" gives "5", the EntryIndex of the entry in MmcList. A group node leaves SelectedMmc as
    // it was, so an earlier choice survives a click on a group; the double-click and Enter
    // handlers therefore look at the node itself first.
    if (IsEntryNode(node))
        SelectedMmc = NodeKey(node).mid(2);
}

void mdiOrvik::tvTreeView_DblClick()
{
    // SelectedMmc is empty when nothing is chosen or a file was closed. Only indexes 0 to 254 get
    // as far as OpenMmcSheet, which is called without an argument.
    if (SelectedMmc.isEmpty() || SelectedMmc.size() > 3)
        return;
    const double value = runtime::Val(SelectedMmc);
    if (value < 0 || value > 254)
        return;
    OpenMmcSheet();
}

void mdiOrvik::tvTreeView_KeyDown(int keyCode, int shift)
{
    if (keyCode == 13)
        tvTreeView_DblClick();
}

bool mdiOrvik::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tvTreeView && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true in both
        // branches below keeps the tree from handling the key a second time.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter on a group opens or closes it; on an entry it opens the entry's sheet, whatever
            // node was chosen before.
            QTreeWidgetItem *current = tvTreeView->currentItem();
            if (current && !IsEntryNode(current)) {
                current->setExpanded(!current->isExpanded());
                return true;
            }
            if (current)
                tvTreeView_NodeClick(current);
            // Shifting by 25 moves Qt's modifier bits down, so that Shift becomes 1, Ctrl 2 and
            // Alt 4.
            tvTreeView_KeyDown(13, int(key->modifiers() >> 25));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Returns true when the program must keep running, which closeEvent turns into an ignored event.
// The link is ended last, after the sheets are closed, because their saves may still need it.
bool mdiOrvik::MDIForm_QueryUnload()
{
    const int answer = ui::MsgBox(GetLangText(2275), ui::vbYesNo + ui::vbQuestion, GetLangText(2276));
    if (answer != ui::vbYes)
        return true;
    // Every open sheet asks about its unsaved edits (on line a save still reaches the system); one
    // whose edits could not be saved keeps the program running.
    if (OpenSheetCount > 0 && !CloseAllSheets())
        return true;
    // DisconnectFromSystem may be unset, so it is tested before the call.
    if (OnlineFlag == vbTrue && Services().DisconnectFromSystem)
        Services().DisconnectFromSystem();
    return false;
}

void mdiOrvik::MDIForm_Unload()
{
    if (unloaded_)
        return;
    // Set before anything is shut down: a close event that arrives while the program is ending is
    // then accepted without asking again.
    unloaded_ = true;
    clockTimer_->stop();
    LangTexts.Close();
    SheetInfoDb.Close();
    LangTableDb.Close();
    Services().CloseLink(); // nothing open: nothing to close
    EndProgram();
}

void mdiOrvik::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only the moment of being enabled matters. The base class has handled the event by now, so
    // the items are corrected after Qt's own changes.
    if (event->type() != QEvent::EnabledChange || !isEnabled())
        return;
    // A menu switches its own item back on whenever the window is enabled again (after the wait
    // window, a file dialog or the log-in); the program mode's choice is put back, so an item the
    // mode or the user level turned off stays off.
    for (QAction *item : findChildren<QAction *>()) {
        // Actions without a stored choice are left as Qt set them, and those that already agree
        // are not touched.
        const QVariant stored = item->property("ItemEnabled");
        if (stored.isValid() && item->isEnabled() != stored.toBool())
            item->setEnabled(stored.toBool());
    }
}

void mdiOrvik::closeEvent(QCloseEvent *event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    if (MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    // Accepted before the unloading, which ends with EndProgram.
    event->accept();
    MDIForm_Unload();
}

void ShowMainWindow()
{
    // An existing window is used again, but MDIForm_Load runs in either case and puts model,
    // country and mode back to their start values.
    mdiOrvik *window = MainWindow();
    // release() gives up the smart pointer's ownership, so the window outlives this function. It
    // is found later through MainWindow(), which the constructor has set up.
    if (!window)
        window = ui::MakeForm<mdiOrvik>().release();
    window->MDIForm_Load();
}
