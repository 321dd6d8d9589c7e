/*
 * Builds one sheet window and answers its keys, wheel, resizing and closing, while a registry
 * shared by the open windows tells which sheet is active. The constructor creates the controls,
 * connects them and registers the window; Form_Initialize then reads SelectedMmc as an index in
 * MmcList, sets the title and calls DrawSheet. DrawSheet works on the active sheet, so this window
 * must be the one ActiveSheet returns by then. Toolbar clicks and shortcuts end in
 * ExcutetbrChildFunction or GotoMmc. Form_Unload takes the window out of use once, whichever of
 * Unload, closeEvent or the destructor comes first.
 */
#include "sheet/window/SheetWindow.h"

#include "sheet/dispatch/PortGrid.h"
#include "sheet/dispatch/SheetGroups.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/common/LangText.h"
#include "shell/common/WaitWindow.h"
#include "shell/main/mdiOrvik.h"
#include "sheet/events/CellEvents.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/window/SheetNavigation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Sizes and positions in this file are written in twips and divided by this to get pixels; the
// integer division drops any fraction.
constexpr int Twips = grid::TwipsPerPixel;

// Open sheet windows, oldest first, and the one made active last (used when no main window holds them).
QList<QPointer<frmChild>> &SheetRegistry()
{
    // The entries are QPointers, so a window deleted elsewhere turns into a null entry instead of
    // a dangling one; OpenSheets passes over those.
    static QList<QPointer<frmChild>> sheets;
    return sheets;
}
QPointer<frmChild> &LastActivated()
{
    static QPointer<frmChild> sheet;
    return sheet;
}

// Set while the program itself brings a sheet window to the front (to ask about it, to open it).
bool &ProgramActivates()
{
    static bool activating = false;
    return activating;
}

// The user came back to a sheet: once the activation has settled, and while no question is open, a
// sheet another Save made stale shows what the file holds (ShowFileIfStale).
void ShowFileWhenSettled(frmChild *sheet)
{
    static const char *const Pending = "orvikStaleCheckPending";
    if (!sheet || sheet->StaleTables.isEmpty() || sheet->property(Pending).toBool())
        return;
    // The mark keeps several activations in a row from queuing several checks. It is cleared
    // before the tests in the timer call, so a check that gives up can be queued again by the next
    // activation.
    sheet->setProperty(Pending, true);
    // A zero timer runs once control is back in the event loop. With the sheet as its context, the
    // call is dropped if the sheet is deleted first.
    QTimer::singleShot(0, sheet, [target = QPointer<frmChild>(sheet)] {
        if (!target)
            return;
        target->setProperty(Pending, false);
        if (target->IsUnloaded() || ActiveSheet() != target.data() || QApplication::activeModalWidget())
            return;
        ShowFileIfStale(*target);
    });
}

void Place(QWidget *w, int left, int top, int width, int height)
{
    // At least one pixel is kept each way, so that a size smaller than one pixel in twips does not
    // become zero.
    w->setGeometry(left / Twips, top / Twips, std::max(1, width / Twips), std::max(1, height / Twips));
}

// The toolbar's buttons by index 1..20: the caption (nullptr: a separator) and the number of the
// language text of the tooltip (0: none).
struct ToolbarButton {
    const char *caption;
    int tag;
};
// The position here is also the function number a click sends, separators included: Save is 1,
// Previous 11, Next 12 and Repeat 20. GotoMmc tests for the same 11 and 12, so inserting or moving
// an entry changes what the buttons do.
constexpr ToolbarButton ToolbarButtons[SheetToolbarButtonCount] = {
    {"Save", 170}, {nullptr, 0},   {"Print", 171}, {nullptr, 0},      {"Cut", 172},   {"Copy", 173},   {"Paste", 174},
    {nullptr, 0},  {"Find", 175},  {nullptr, 0},   {"Previous", 176}, {"Next", 177},  {nullptr, 0},    {"Help", 178},
    {nullptr, 0},  {"Close", 179}, {nullptr, 0},   {"Reload", 180},   {nullptr, 181}, {"Repeat", 181},
};

} // namespace

frmChild::frmChild(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChild"));
    // Closing the window does not delete the object; Unload schedules the deletion itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont f = font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    setFont(f);
    // The controls come first, because WireEvents and the connections after it need the grids and
    // boxes to exist.
    BuildControls();
    WireEvents();
    ConnectGridEvents(*this);
    WirePortGridEvents(*this);
    ConnectSelectorEvents(*this);
    SheetRegistry().append(this);
    // SheetModified means the flag of whichever sheet window is active.
    ActiveSheetFlag::SetLocator([]() -> qint16 * {
        frmChild *active = ActiveSheet();
        return active ? &active->Modified : nullptr;
    });
    // The filter sits on the application, so this window also sees events meant for widgets of
    // other windows; eventFilter has to test whether the receiver belongs to this sheet.
    qApp->installEventFilter(this);
}

frmChild::~frmChild()
{
    // A window destroyed without having been closed still has to give back its place in
    // OpenSheetCount.
    if (!unloaded_)
        Form_Unload();
    SheetRegistry().removeAll(QPointer<frmChild>(this));
    SheetRegistry().removeAll(QPointer<frmChild>());
}

void frmChild::BuildControls()
{
    // The layout stacks toolbar, selector row and bottom area. The controls inside the last two
    // are placed by hand, so PlaceTitle and ApplySizeRule have to adjust them when the window
    // changes size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tbrChild = new QToolBar(this);
    tbrChild->setObjectName(QStringLiteral("tbrChild"));
    tbrChild->setFixedHeight(645 / Twips);
    tbrChild->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int i = 1; i <= SheetToolbarButtonCount; ++i) {
        const ToolbarButton &button = ToolbarButtons[i - 1];
        QAction *a = nullptr;
        if (!button.caption) {
            a = tbrChild->addSeparator();
        } else {
            a = tbrChild->addAction(QString::fromLatin1(button.caption));
            connect(a, &QAction::triggered, this, [this, i] { tbrChild_ButtonClick(i); });
        }
        a->setObjectName(QStringLiteral("tbrChild(%1)").arg(i));
        if (button.tag)
            SetTag(a, button.tag);
        // Separators are stored too, which keeps Button(index) a plain lookup at index - 1.
        buttons_.append(a);
    }
    layout->addWidget(tbrChild);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(480 / Twips);
    layout->addWidget(Picture1);

    lblTenant = new QLabel(Picture1);
    lblTenant->setObjectName(QStringLiteral("lblTenant"));
    lblTenant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(lblTenant, 150, 120, 1110, 195);
    cboTenant = new QComboBox(Picture1);
    cboTenant->setObjectName(QStringLiteral("cboTenant"));
    cboTenant->setEditable(true);
    Place(cboTenant, 1320, 30, 705, 360);
    lblIndex1 = new QLabel(Picture1);
    lblIndex1->setObjectName(QStringLiteral("lblIndex1"));
    Place(lblIndex1, 2070, 90, 345, 315);
    lblIndex1->hide();
    lblGroup = new QLabel(QStringLiteral("Station"), Picture1);
    lblGroup->setObjectName(QStringLiteral("lblGroup"));
    lblGroup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(lblGroup, 2100, 120, 1485, 255);
    cboGroup = new QComboBox(Picture1);
    cboGroup->setObjectName(QStringLiteral("cboGroup"));
    cboGroup->setEditable(true);
    Place(cboGroup, 3630, 30, 2130, 360);
    lblTitle = new QLabel(Picture1);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    {
        QFont bold = lblTitle->font();
        bold.setBold(true);
        bold.setPointSizeF(9.75);
        lblTitle->setFont(bold);
    }
    lblTitle->setStyleSheet(QStringLiteral("color: red; background-color: cyan;"));
    lblTitle->move(5850 / Twips, 135 / Twips);
    lblMmc = new QLabel(QStringLiteral("MMC"), Picture1);
    lblMmc->setObjectName(QStringLiteral("lblMmc"));
    lblMmc->move(5850 / Twips, 120 / Twips);
    lblMmc->hide();
    txtMmcGo = new QLineEdit(Picture1);
    txtMmcGo->setObjectName(QStringLiteral("txtMmcGo"));
    txtMmcGo->setAlignment(Qt::AlignCenter);
    txtMmcGo->setMaxLength(4);
    Place(txtMmcGo, 6360, 90, 780, 285);
    txtMmcGo->hide();
    txtMmc = new QLineEdit(Picture1);
    txtMmc->setObjectName(QStringLiteral("txtMmc"));
    txtMmc->setAlignment(Qt::AlignCenter);
    Place(txtMmc, 8100, 90, 630, 285);
    txtMmc->hide();
    cboSort = new QComboBox(Picture1);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->setInsertPolicy(QComboBox::InsertAlphabetically);
    Place(cboSort, 8790, 30, 1005, 360);
    cboSort->hide();

    picBottom = new QWidget(this);
    picBottom->setObjectName(QStringLiteral("picBottom"));
    picBottom->setAutoFillBackground(true);
    {
        QPalette p = picBottom->palette();
        p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        picBottom->setPalette(p);
    }
    layout->addWidget(picBottom, 1);

    lblInfo = new QLabel(picBottom);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    {
        QFont bold = lblInfo->font();
        bold.setBold(true);
        bold.setPointSizeF(9.75);
        lblInfo->setFont(bold);
    }
    lblInfo->setStyleSheet(QStringLiteral("color: red; background-color: cyan;"));
    lblInfo->move(60 / Twips, 0);
    lblInfo->hide();
    grdForm = new grid::FlexGrid(picBottom);
    grdForm->setObjectName(QStringLiteral("grdForm"));
    Place(grdForm, 360, 300, 3075, 3045);
    grdToll = new grid::FlexGrid(picBottom);
    grdToll->setObjectName(QStringLiteral("grdToll"));
    Place(grdToll, 4560, 300, 4845, 5895);
    grdToll->SetVisible(false);
}

void frmChild::WireEvents()
{
    connect(txtMmcGo, &QLineEdit::returnPressed, this, [] {});
    txtMmcGo->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // No focus widget means the application lost the focus; the active grid is kept for when
        // the user returns.
        if (!now)
            return;
        // A cell editor is a child of its grid and counts as the grid. Focus on another control of
        // this sheet clears the active grid, which makes Cut, Copy and Paste do nothing, while
        // focus in another window leaves it unchanged.
        if (now == grdForm || grdForm->isAncestorOf(now))
            activeGrid_ = grdForm;
        else if (now == grdToll || grdToll->isAncestorOf(now))
            activeGrid_ = grdToll;
        else if (isAncestorOf(now))
            activeGrid_ = nullptr;
    });
}

QAction *frmChild::Button(int index) const
{
    // Indexes start at 1. Outside the range the result is null, which ButtonEnabled reads as
    // disabled and SetButtonEnabled ignores.
    if (index < 1 || index > buttons_.size())
        return nullptr;
    return buttons_[index - 1];
}

bool frmChild::ButtonEnabled(int index) const
{
    const QAction *a = Button(index);
    return a && IsItemEnabled(a);
}

void frmChild::SetButtonEnabled(int index, bool enabled)
{
    if (QAction *a = Button(index))
        SetItemEnabled(a, enabled);
}

qint16 frmChild::MmcNumber() const
{
    // The hidden txtMmc is where the window keeps its number; until Form_Initialize fills it, the
    // result is 0.
    return qint16(runtime::Val(txtMmc->text()));
}

qint16 frmChild::RuleMmc() const
{
    const qint16 mmc = MmcNumber();
    // The rules of a window that shows before any group is registered (a bare window) are its own.
    const SheetBehaviour behaviour = BehaviourOf(mmc);
    // The order matters: a sheet drawn as a sub-sheet answers with that number, such as 8450 for
    // 845, before its selector entries are looked at. An entry outside entryRules falls back to
    // the sheet's own number.
    if (!behaviour.drawnAs.isEmpty())
        return DrawnAsMmc;
    // A sheet that shows any item of its group selector's list (the SIP sub-sheets, items of table
    // 837) gives each item's rows the rules of the sub-sheet named after it.
    if (!behaviour.entryRules.isEmpty()) {
        const qint16 item = GroupIndex();
        if (item >= 0 && item < behaviour.entryRules.size())
            return behaviour.entryRules[item];
    }
    return mmc;
}

qint16 frmChild::TenantIndex() const
{
    // An empty selector counts as index 0. Otherwise the index comes from the hidden lblIndex1,
    // not from the position in the list.
    if (cboTenant->currentText().isEmpty() || cboTenant->currentIndex() < 0)
        return 0;
    return qint16(runtime::Val(lblIndex1->text()));
}

qint16 frmChild::GroupIndex() const
{
    if (cboGroup->currentText().isEmpty() || cboGroup->currentIndex() < 0)
        return 0;
    // The stored index is returned instead of the list position because the two can differ: where
    // groupIndexIsText is set, the text "12" means 12 even as the first entry.
    return ShownGroupIndex;
}

grid::FlexGrid *frmChild::ActiveGrid() const
{
    return activeGrid_;
}

void frmChild::SetActiveGrid(grid::FlexGrid *g)
{
    // A grid that is not one of this window's two is stored as null.
    activeGrid_ = (g == grdForm || g == grdToll) ? g : nullptr;
}

// ---------------------------------------------------------------- initialisation

void frmChild::Form_Initialize()
{
    Form_Load();
    grdForm->SetVisible(false);

    for (QAction *a : buttons_) {
        const QString tag = runtime::Trim(Tag(a));
        if (tag.isEmpty())
            continue;
        if (!a->isSeparator())
            a->setIconText(QString());
        a->setToolTip(GetLangText(qint16(runtime::Val(tag))));
    }

    ShowWaitMessage(GetLangText(6024), GetLangText(6020));

    CardSlotIndex = 0;
    Modified = vbFalse;
    // Stays set until the sheet is drawn, so that the selector changes made by DrawSheet and by
    // the lines after it can be told from the user's.
    SelectorUpdating = vbTrue;
    CellEditAccepted = vbTrue;
    // CloseSheet asks its on-line question about an unmodified sheet when this is vbFalse, so a
    // sheet just opened closes without it.
    SheetUploaded = vbTrue;
    lblIndex1->setText(QStringLiteral("0"));
    ShownGroupIndex = 0;

    for (grid::FlexGrid *g : {grdForm, grdToll}) {
        // Each colour is set in its own SkipOnError, so one that fails does not hold back the
        // others.
        runtime::SkipOnError([&] { g->SetBackColorFixed(quint32(FixedBackColor)); });
        runtime::SkipOnError([&] { g->SetForeColorFixed(quint32(FixedForeColor)); });
        runtime::SkipOnError([&] { g->SetBackColor(quint32(FieldBackColor)); });
        runtime::SkipOnError([&] { g->SetForeColor(quint32(FieldForeColor)); });
        runtime::SkipOnError([&] { g->SetBackColorAlternate(quint32(AlterBackColor)); });
        if (g == grdForm)
            ApplySizeRule(width() * Twips, height() * Twips);
    }

    // Empty text must become -1 here, as Val would turn it into 0 and open the first entry. With
    // an index outside the list the window stays without a sheet.
    const int index = SelectedMmc.isEmpty() ? -1 : int(runtime::Val(SelectedMmc));
    if (index >= 0 && index < MmcList.size()) {
        const MmcEntry &entry = MmcList[index];
        txtMmc->setText(QString::number(entry.mmc_no));
        // The group's caption is found by offset: group 3 takes language text 6004. The name added
        // to it is that of the first list entry with this number.
        QString caption = GetLangText(qint16(6001 + entry.mmc_group));
        for (const MmcEntry &e : MmcList) {
            if (e.mmc_no == MmcNumber()) {
                caption += QStringLiteral(" -> ") + e.EntryName;
                break;
            }
        }
        setWindowTitle(caption);
        lblTitle->setText(caption);
        // The label needs its final width before PlaceTitle decides whether the title fits beside
        // the selectors.
        lblTitle->adjustSize();
        PlaceTitle();

        const qint16 mmc = MmcNumber();
        // A sheet named after an entry of its group selector (the SIP sub-sheets 8370 "SIP Option",
        // 8371 "SIP URI", ...) opens on it; the group selector still offers the others.
        const SheetBehaviour behaviour = BehaviourOf(mmc);
        const bool ownEntry = behaviour.opensOnEntry >= 0;
        const qint16 group = ownEntry ? qint16(behaviour.opensOnEntry) : qint16(0);
        // The group is handed over as an argument because the selector gets its entries during
        // this call; the entry can be chosen in it only afterwards.
        DrawSheet(mmc, 0, group);

        if (behaviour.groupIndexIsText) {
            ShownGroupIndex = qint16(runtime::Val(runtime::Trim(cboGroup->currentText())));
        } else if (!behaviour.drawnAs.isEmpty()) {
            runtime::SkipOnError([&] {
                if (cboGroup->count() > 0)
                    cboGroup->setCurrentIndex(0);
            });
            // Matches the group index 0 just given to DrawSheet: for 845 the first sub-sheet is
            // 8450.
            DrawnAsMmc = behaviour.drawnAs.first();
        } else if (ownEntry) {
            runtime::SkipOnError([&] {
                if (group < cboGroup->count())
                    cboGroup->setCurrentIndex(group);
            });
            // Set even when the list is too short to select the entry, so GroupIndex agrees with
            // what DrawSheet was given as soon as the selector has a current entry.
            ShownGroupIndex = group;
        }
        ApplyToolbarStates(MmcNumber());
    }

    // The system clipboard is left as it is: opening a sheet must not throw away what the user copied.
    SelectorUpdating = vbFalse;
    ApplyHint(MmcNumber());
    // Cut, Copy and Paste have a target before the user has clicked into a grid.
    activeGrid_ = grdForm;
}

void frmChild::ApplyToolbarStates(qint16 mmc)
{
    const SheetBehaviour behaviour = BehaviourOf(mmc);
    const std::pair<unsigned, int> offs[] = {
        {PrintOff, FnPrint}, {SaveOff, FnSave}, {CutOff, FnCut}, {CopyOff, FnCopy}, {PasteOff, FnPaste}};
    // buttonsOff is a set of bits, and a clear bit leaves its button as it was: with CutOff and
    // PasteOff set, Copy is untouched. Find is different, being switched on or off each time.
    for (const auto &[off, button] : offs)
        if (behaviour.buttonsOff & off)
            SetButtonEnabled(button, false);
    SetButtonEnabled(FnFind, behaviour.findButton);
}

void frmChild::ApplyHint(qint16 mmc)
{
    const SheetBehaviour behaviour = BehaviourOf(mmc);
    // A sheet whose load shows a hint of its own keeps it.
    if (behaviour.emptyHint != 0 || behaviour.loadHint)
        return;
    const QString hint = behaviour.hint != 0 ? GetLangText(behaviour.hint) : QString();
    // A language text that turns out empty hides the label as well, so no bare coloured strip is
    // left.
    if (hint.isEmpty()) {
        lblInfo->hide();
        return;
    }
    lblInfo->setText(hint);
    lblInfo->adjustSize();
    lblInfo->show();
}

void frmChild::Form_Load()
{
    HookMouseWheel(this);
}

void frmChild::Form_Resize()
{
    // PlaceTitle goes first because it may double the height of Picture1, which ApplySizeRule
    // takes off the grid's height.
    PlaceTitle();
    ApplySizeRule(width() * Twips, height() * Twips);
}

void frmChild::PlaceTitle()
{
    const int row = 480 / Twips;
    const int beside = 5850 / Twips;
    // A title too wide for its place moves to a second line and shifts left as far as needed. At
    // 15 twips per pixel it starts at 390, so a 500 pixel title in an 800 pixel window would end
    // at 890; it goes to x = 300 on the second line.
    const bool fits = beside + lblTitle->width() <= width();
    lblTitle->move(fits ? beside : std::max(0, std::min(beside, width() - lblTitle->width())), (fits ? 0 : row) + 135 / Twips);
    Picture1->setFixedHeight(fits ? row : 2 * row);
}

void frmChild::ApplySizeRule(int widthTwips, int heightTwips)
{
    // Starting from the present geometry keeps the grid's position, and also its width or height
    // when the window is too small for the rule to apply.
    QRect g = grdForm->geometry();
    if (widthTwips > 1500)
        g.setWidth((widthTwips - 1000) / Twips);
    // The selector row's second line (the title's, in a narrow sheet) takes its room from the grid.
    const int h = heightTwips - ((tbrChild->height() + Picture1->height() - 480 / Twips) * Twips - 450);
    // At 15 twips per pixel a window 600 pixels high gives h = 9000 - 195 = 8805, and the grid
    // becomes 6805 / 15 = 453 pixels high. With the title on a second line it is 421.
    if (h > 3000)
        g.setHeight((h - 2000) / Twips);
    grdForm->setGeometry(g);
}

void frmChild::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmChild::Form_Unload()
{
    // More than one closing path can reach this method for the same window; without the guard
    // OpenSheetCount would be lowered twice.
    if (unloaded_)
        return;
    unloaded_ = true;
    if (OpenSheetCount > 0)
        --OpenSheetCount;
    UnhookMouseWheel(this);
    // ActiveSheet then falls back to the document area or to the newest open sheet.
    if (LastActivated() == this)
        LastActivated() = nullptr;
}

void frmChild::Unload()
{
    // Nothing is asked about unsaved edits here, so the caller has to settle them first, as
    // CloseSheet does.
    if (!unloaded_)
        Form_Unload();
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    SheetRegistry().removeAll(QPointer<frmChild>(this));
    if (sub) {
        sub->hide();
        if (QMdiArea *area = sub->mdiArea())
            area->removeSubWindow(sub);
        // Deletion waits for the event loop because Unload can run inside a click on this window's
        // own Close button. The sheet goes with the subwindow that holds it.
        sub->deleteLater();
    } else {
        hide();
        deleteLater();
    }
}

void frmChild::closeEvent(QCloseEvent *event)
{
    // The window's close button, the document area's close button and CloseAllSheets (File Close,
    // Exit, a change of program mode) ask about unsaved edits before the sheet goes.
    if (!unloaded_) {
        // False covers Cancel, a cell that refuses its open edit and a save that failed; in each
        // case the window stays open.
        if (!AskToSaveSheet(*this)) {
            event->ignore();
            return;
        }
        Form_Unload();
    }
    SheetRegistry().removeAll(QPointer<frmChild>(this));
    event->accept();
}

// ---------------------------------------------------------------- keyboard

void frmChild::Form_KeyPress(int &keyAscii)
{
    quint8 function = 0;
    // The codes are those of Ctrl with a letter, counted from A = 1: 3 is Ctrl+C, 19 is Ctrl+S and
    // 24 is Ctrl+X.
    switch (keyAscii) {
    case 3: function = FnCopy; break;
    case 6: function = FnFind; break;
    case 16: function = FnPrint; break;
    case 18: function = FnRepeat; break;
    case 19: function = FnSave; break;
    case 22: function = FnPaste; break;
    case 24: function = FnCut; break;
    default: return;
    }
    ExcutetbrChildFunction(function);
}

bool frmChild::eventFilter(QObject *watched, QEvent *event)
{
    // A sheet that is a window of its own (no document area holds it) is come back to when its window
    // is activated.
    if (watched == this && event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow *>(parentWidget()))
        ShowFileWhenSettled(this);
    // An application-wide filter also gets key events sent to window objects that are not widgets,
    // for which the cast below would be invalid.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // A key press travels from the focused widget up to its parents; act on it once, where it
        // starts (the focused widget, or the first receiver when the focus is elsewhere). The same
        // event is recognised by its address and time stamp.
        static const QEvent *lastSeen = nullptr;
        static quint64 lastStamp = 0;
        QWidget *focus = QApplication::focusWidget();
        const quint64 stamp = static_cast<QKeyEvent *>(event)->timestamp();
        const bool seen = event == lastSeen && stamp == lastStamp;
        const bool first = (focus && isAncestorOf(focus)) ? w == focus : !seen;
        if ((w == this || isAncestorOf(w)) && first) {
            lastSeen = event;
            lastStamp = stamp;
            auto *key = static_cast<QKeyEvent *>(event);
            if (w == txtMmcGo) {
                // Shift, Ctrl and Alt become bits 1, 2 and 4, and function keys become 112 to 123,
                // the codes txtMmcGo_KeyDown compares with; F8 is 119. Letter keys already equal
                // their capital letters.
                int shift = 0;
                if (key->modifiers() & Qt::ShiftModifier)
                    shift |= 1;
                if (key->modifiers() & Qt::ControlModifier)
                    shift |= 2;
                if (key->modifiers() & Qt::AltModifier)
                    shift |= 4;
                int code = key->key();
                if (code >= Qt::Key_F1 && code <= Qt::Key_F12)
                    code = 112 + (code - Qt::Key_F1);
                else if (code == Qt::Key_Return || code == Qt::Key_Enter)
                    code = 13;
                txtMmcGo_KeyDown(code, shift);
                if (!key->text().isEmpty() && !(key->modifiers() & Qt::ControlModifier)) {
                    int ascii = key->text().at(0).unicode();
                    // The character is passed by reference and comes back as 0 when refused;
                    // returning true then keeps it out of the box.
                    txtMmcGo_KeyPress(ascii);
                    if (ascii == 0)
                        return true;
                }
            }
            // Keyboard preview: the window's accelerators see every key press first.
            const Qt::KeyboardModifiers mods = key->modifiers();
            // F2 saves as Ctrl+S does, also from a cell's open editor (which keeps the keys the grid
            // would act on).
            if (key->key() == Qt::Key_F2 && mods == Qt::NoModifier && grdForm->IsEditing() && grdForm->isAncestorOf(w)) {
                ExcutetbrChildFunction(FnSave);
                // The key is consumed so that the editor does not act on it as well.
                return true;
            }
            // Ctrl with Alt is left out because Windows reports AltGr that way, and characters
            // typed with it must not start a function.
            if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
                int ascii = key->key() - Qt::Key_A + 1;
                Form_KeyPress(ascii);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmChild::tbrChild_ButtonClick(int index)
{
    quint8 function = quint8(index);
    ExcutetbrChildFunction(function);
}

void frmChild::txtMmcGo_KeyPress(int &keyAscii)
{
    // Code 8 is Backspace. Enter is refused as a character too, but txtMmcGo_KeyDown has acted on
    // it by then.
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8)
        return;
    keyAscii = 0;
}

void frmChild::txtMmcGo_KeyDown(int keyCode, int shift)
{
    // Ctrl has to be the sole modifier, as Ctrl with Shift gives 3.
    const bool ctrl = shift == 2;
    auto run = [this](quint8 function) { ExcutetbrChildFunction(function); };
    if (keyCode == 112 || (ctrl && keyCode == 'H'))
        run(FnHelp);
    else if (keyCode == 113 || (ctrl && keyCode == 'S'))
        run(FnSave);
    else if (keyCode == 114 || (ctrl && keyCode == 'P'))
        run(FnPrint);
    else if (keyCode == 118 || (ctrl && keyCode == 'F'))
        run(FnFind);
    else if (keyCode == 119 || (ctrl && keyCode == 'B')) {
        quint8 how = 11;
        GotoMmc(how);
    } else if (keyCode == 120 || (ctrl && keyCode == 'N')) {
        quint8 how = 12;
        GotoMmc(how);
    } else if (keyCode == 121 || (ctrl && keyCode == 'E'))
        run(FnClose);
    else if (keyCode == 13 || (ctrl && keyCode == 'G')) {
        // GotoMmc is called directly because 30 has no toolbar button, and ExcutetbrChildFunction
        // drops a number whose button is missing.
        quint8 how = 30;
        GotoMmc(how);
    }
}

// ---------------------------------------------------------------- mouse wheel

void frmChild::MouseWheel(qint32 fwKeys, qint32 zDelta, qint32 xPos, qint32 yPos)
{
    grid::FlexGrid *g = grdForm;
    const int fixedRows = g->FixedRows();
    const int rows = g->Rows();
    if (rows <= fixedRows)
        return; // no data row to move to
    // One wheel step moves the current row by 10 and stops at the first or last data row. With 1
    // fixed row and 25 rows, row 8 goes up to 1 and row 20 goes down to 24.
    int row = g->Row();
    if (zDelta > 0)
        row = (row - 10 > fixedRows) ? row - 10 : fixedRows;
    else
        row = (row + 10 < rows) ? row + 10 : rows - 1;
    runtime::SkipOnError([&] {
        g->SetRow(row);
        if (!g->RowIsVisible(row))
            g->SetTopRow(row);
    });
}

bool MouseWheelDisabled()
{
    // The word counts wherever it stands in the command line, in capitals only.
    return CommandLine.contains(QStringLiteral("MOUSE_NO"), Qt::CaseSensitive);
}

void HookMouseWheel(frmChild *sheet)
{
    if (!sheet)
        return;
    if (MouseWheelDisabled()) {
        // The wheel leaves the sheet grids alone.
        sheet->grdForm->MouseWheel = [](int) {};
        return;
    }
    // The handler holds a QPointer, so a call after the sheet is gone does nothing.
    QPointer<frmChild> target(sheet);
    sheet->grdForm->MouseWheel = [target](int delta) {
        if (target)
            target->MouseWheel(0, delta, 0, 0);
    };
}

void UnhookMouseWheel(frmChild *sheet)
{
    if (!sheet || MouseWheelDisabled())
        return;
    // An unloaded window can still exist until its deferred deletion; the empty handler stops the
    // wheel from moving its rows.
    sheet->grdForm->MouseWheel = [](int) {};
}

// ---------------------------------------------------------------- the active sheet

QList<frmChild *> OpenSheets()
{
    // The caller gets a separate list and may open or close sheets while going through it. Its
    // plain pointers are not cleared when a sheet is deleted, so it should not be kept.
    QList<frmChild *> list;
    for (const QPointer<frmChild> &p : SheetRegistry())
        if (p && !p->IsUnloaded())
            list.append(p.data());
    return list;
}

frmChild *ActiveSheet()
{
    // The window last activated, by the program or by the user, is the active one. The area's own
    // notion lags while another top-level window (the wait window of an on-line fetch) holds the
    // focus, and a sheet opened then must not load into the window behind it.
    const QList<frmChild *> open = OpenSheets();
    if (LastActivated() && !LastActivated()->IsUnloaded() && open.contains(LastActivated().data()))
        return LastActivated().data();
    if (mdiOrvik *main = MainWindow()) {
        if (main->mdiArea) {
            QMdiSubWindow *sub = main->mdiArea->currentSubWindow();
            if (!sub)
                sub = main->mdiArea->activeSubWindow();
            if (sub) {
                if (auto *sheet = qobject_cast<frmChild *>(sub->widget()); sheet && !sheet->IsUnloaded())
                    return sheet;
            }
        }
    }
    // Without a remembered or current window, the sheet opened last is taken.
    return open.isEmpty() ? nullptr : open.last();
}

void ResetCursors(frmChild &sheet)
{
    // Each grid is handled separately, so an error in grdForm does not keep grdToll from being
    // reset.
    runtime::SkipOnError([&] { sheet.grdForm->Select(0, 0); });
    runtime::SkipOnError([&] { sheet.grdToll->Select(0, 0); });
}

void ActivateSheet(frmChild *sheet)
{
    if (!sheet)
        return;
    // Recorded before the window is brought forward, so ActiveSheet already returns this sheet
    // while the activation is under way.
    LastActivated() = sheet;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(sheet->parentWidget())) {
        // A window the user brings to the front becomes the active sheet as well.
        if (!sub->property("orvikTracksActivation").toBool()) {
            // The mark is kept on the subwindow, so repeated calls connect the signal once. The
            // sheet is the connection's context, which ends it when the sheet is deleted.
            sub->setProperty("orvikTracksActivation", true);
            QObject::connect(sub, &QMdiSubWindow::aboutToActivate, sheet, [sheet] {
                LastActivated() = sheet;
                if (!ProgramActivates())
                    ShowFileWhenSettled(sheet);
            });
        }
        if (QMdiArea *area = sub->mdiArea()) {
            // While this is set, the activation signal does not queue a stale check. The former
            // value is put back instead of false, so a nested call does not end the outer one's
            // protection.
            const bool before = std::exchange(ProgramActivates(), true);
            area->setActiveSubWindow(sub);
            ProgramActivates() = before;
        }
    } else {
        sheet->raise();
        sheet->activateWindow();
    }
}
