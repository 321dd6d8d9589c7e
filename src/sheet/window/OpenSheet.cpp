#include "sheet/window/OpenSheet.h"
#include "link/core/Link.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/WaitWindow.h"
#include "shell/main/MainHooks.h"
#include "shell/main/mdiOrvik.h"
#include "sheet/window/SheetWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

// A start address that is no hexadecimal number of at most six digits: what it must be.
constexpr qint16 TextAddressDigits = 2638;

// The sheets whose on-line request asks for more than their own message code, or for another: the
// sheet's message code and the codes asked, in the order they are asked.
struct SheetRequest {
    quint8 msgId;
    QList<quint8> codes;
};
const SheetRequest SheetRequests[] = {
    {6, {111, 6}},   {173, {111, 173}}, {12, {181, 12}}, {46, {228, 46}},   {47, {229, 47}},  {62, {57, 62}},
    {82, {241, 82}}, {89, {88, 89}},    {95, {23, 95}},  {144, {144, 145}}, {163, {163, 15}},
};

} // namespace

QList<quint8> SheetRequestCodes(quint8 msgId)
{
    for (const SheetRequest &request : SheetRequests)
        if (request.msgId == msgId)
            return request.codes;
    return {msgId};
}

bool MmcNumberRequestText(const QString &answer, QString &number)
{
    number.clear();
    const QString address = answer.trimmed().toUpper();
    if (address.isEmpty() || address.size() > StartAddressDigits)
        return false;
    for (const QChar ch : address)
        if (!ch.isDigit() && (ch < QLatin1Char('A') || ch > QLatin1Char('F')))
            return false;
    number = address.rightJustified(StartAddressDigits, QLatin1Char('0'));
    return true;
}

namespace {

// Sheet windows stay maximised together: while the user keeps them maximised, the window that comes
// to the front (after the maximised one was closed, say) is maximised too, rather than showing at the
// small size it never had a use for. A window the user restores ends that for all of them.
void KeepSheetsMaximised(QMdiArea *area, QMdiSubWindow *sub)
{
    static const char *const Maximised = "orvikSheetsMaximised";
    area->setProperty(Maximised, true);
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, area, [area, sub](Qt::WindowStates, Qt::WindowStates now) {
        // A window on its way out does not speak for the others.
        if (sub->isVisible() && !(now & Qt::WindowMinimized))
            area->setProperty(Maximised, bool(now & Qt::WindowMaximized));
    });
    if (area->property("orvikTracksMaximised").toBool())
        return;
    area->setProperty("orvikTracksMaximised", true);
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [area](QMdiSubWindow *active) {
        if (active && area->property(Maximised).toBool() && !active->isMaximized() && !active->isMinimized())
            active->showMaximized();
    });
}

// The keys the user types while a sheet opens. The window is built with the event loop running (its
// wait window, on line the wait for the system's data), and meanwhile the keyboard belongs to no cell:
// to the tree, a selector the new window focuses first, the wait window or a disabled main window.
// What the user types there is kept instead, and given to the sheet once its grid holds the keyboard,
// in the order typed, as the window system would have given it. Keys for a message or question the
// opening shows go to it as usual. One opening at a time keeps keys; an opening inside it (none is
// expected) leaves them to the outer one.
class KeysTypedAhead : public QObject {
public:
    KeysTypedAhead()
    {
        if (Active())
            return;
        Active() = this;
        qApp->installEventFilter(this);
    }
    ~KeysTypedAhead() override { GiveTo(nullptr); }
    KeysTypedAhead(const KeysTypedAhead &) = delete;
    KeysTypedAhead &operator=(const KeysTypedAhead &) = delete;

    // Stops keeping keys and hands those kept to the widget that holds the keyboard in `window`
    // (the window of the new sheet), else in the main window.
    void GiveTo(QWidget *window)
    {
        if (Active() != this)
            return;
        Active() = nullptr;
        qApp->removeEventFilter(this);
        if (!window)
            window = MainWindow();
        QWindow *to = window ? window->window()->windowHandle() : nullptr;
        const std::vector<std::unique_ptr<QKeyEvent>> kept = std::move(kept_);
        if (!to)
            return;
        // The window passes each on to its widget that holds the keyboard then, as it passes a key
        // the window system brings.
        for (const std::unique_ptr<QKeyEvent> &key : kept) {
            std::unique_ptr<QKeyEvent> copy(key->clone());
            QCoreApplication::sendEvent(to, copy.get());
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || QApplication::activeModalWidget())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // A key released whose press came before the opening belongs where it was pressed.
        if (type == QEvent::KeyRelease && !pressed_.contains(key->key()))
            return false;
        if (type == QEvent::KeyPress)
            pressed_.insert(key->key());
        kept_.emplace_back(key->clone());
        return true;
    }

private:
    static KeysTypedAhead *&Active()
    {
        static KeysTypedAhead *active = nullptr;
        return active;
    }

    std::vector<std::unique_ptr<QKeyEvent>> kept_;
    QSet<int> pressed_;
};

// A sheet window in the main window's area (the main window `opener`), or a window of its own
// without one.
QWidget *MakeSheetWindow(QWidget *opener)
{
    auto *sheet = new frmChild;
    auto *main = qobject_cast<mdiOrvik *>(opener);
    if (main && main->mdiArea) {
        QMdiSubWindow *sub = main->mdiArea->addSubWindow(sheet);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // The size the window has when the user restores it: most of the area, never a sliver.
        const QSize area = main->mdiArea->viewport()->size();
        sub->resize(qMax(area.width() * 3 / 4, 640), qMax(area.height() * 3 / 4, 400));
        KeepSheetsMaximised(main->mdiArea, sub);
    } else {
        sheet->setAttribute(Qt::WA_DeleteOnClose);
    }
    return sheet;
}

const ui::FormRegistration sheetForm{frmChild::staticMetaObject, nullptr, MakeSheetWindow};

frmChild *CreateSheetWindow()
{
    frmChild *sheet = ui::MakeForm<frmChild>(MainWindow()).release();
    if (QMdiSubWindow *sub = qobject_cast<QMdiSubWindow *>(sheet->parentWidget()))
        sub->showMaximized();
    else
        sheet->show();
    ActivateSheet(sheet);
    return sheet;
}

} // namespace

void OpenMmcSheetWindow()
{
    struct ClearSelection {
        ~ClearSelection() { SelectedMmc.clear(); }
    } clearSelection;
    KeysTypedAhead typedAhead;

    const QString selected = SelectedMmc;
    const int index = selected.isEmpty() ? -1 : int(runtime::Val(selected));
    if (index < 0 || index >= MmcList.size())
        return;
    const MmcEntry entry = MmcList[index];

    // 1. An open window of the same MMC is closed first (Reload, or the MMC chosen again); its
    // unsaved edits are asked about.
    for (frmChild *open : OpenSheets()) {
        if (open->MmcNumber() != entry.mmc_no)
            continue;
        ActivateSheet(open);
        if (!AskToSaveSheet(*open))
            return; // the user wanted the changes saved and they were not: keep the window
        open->Unload();
        break;
    }

    // 2. At most ten sheet windows.
    if (OpenSheetCount >= MaxOpenSheets) {
        ui::MsgBox(GetLangText(2320), ui::vbInformation, GetLangText(2321));
        return;
    }

    // 3. The save question about the active sheet.
    if (frmChild *active = ActiveSheet()) {
        ResetCursors(*active);
        // It stays open behind the new one; Cancel keeps the user there.
        bool cancelled = false;
        AskToSaveSheet(*active, true, &cancelled);
        if (cancelled)
            return;
    }

    // 4. Tree group 7 only while it is open.
    if (entry.mmc_group == 7 && Mmc860Flag5 == vbFalse) {
        ui::MsgBox(GetLangText(2322) + QStringLiteral("\r\n") + GetLangText(2323), ui::vbInformation);
        return;
    }

    // 5 - 8. On line the MMC's data are fetched from the system first.
    bool fetchFailed = false;
    if (OnlineFlag == vbTrue) {
        QString text;
        if (entry.msg_id == 237) {
            const QString answer = ui::InputBox(GetLangText(2362), GetLangText(2363), QString());
            if (!MmcNumberRequestText(answer, text)) {
                const QString why = answer.trimmed().isEmpty() ? GetLangText(2306) : GetLangText(TextAddressDigits).arg(answer);
                ui::MsgBox(why + GetLangText(2324), ui::vbInformation, GetLangText(2024));
                return;
            }
        }
        const auto request = Services().RequestFromSystem;
        EnableLinkTimers(vbFalse);
        ShowWaitMessage(entry.EntryName, GetLangText(6028));
        for (quint8 code : SheetRequestCodes(entry.msg_id)) {
            request(code, 255, code == 237 ? text : QString());
            if (LinkState == 0) {
                fetchFailed = true;
                break;
            }
            if (LinkState == 4) {
                ui::MsgBox(QStringLiteral("No corresponding MMC...."), ui::vbInformation);
                fetchFailed = true;
                break;
            }
            if (LinkState != 1) {
                // Status 2, a repeat request or a hang-up: the system did not give the data, and a
                // window with what the file held before would pass for the system's data.
                if (LinkState == 2 || LinkState == 6) {
                    HideWaitMessage();
                    olink::TellNoDataGiven();
                }
                fetchFailed = true;
                break;
            }
        }
    }

    // 9. The window.
    QPointer<frmChild> opened;
    if (!fetchFailed) {
        opened = CreateSheetWindow();
        opened->Form_Initialize();
        if (OpenSheetCount < 255)
            ++OpenSheetCount;
    }

    // 10.
    SelectedMmc.clear();
    HideWaitMessage();
    if (OnlineFlag == vbTrue)
        EnableLinkTimers(vbTrue);
    // Keys go to the new sheet's grid, however it was opened (Enter in the tree, a double-click, the
    // next or previous MMC): the user types into its cells and saves with Ctrl+S straight away. The
    // wait window had the main window disabled and took its activation; it gets both back.
    if (opened && !opened->IsUnloaded() && opened->grdForm) {
        opened->window()->activateWindow();
        opened->grdForm->View()->setFocus(Qt::OtherFocusReason);
        typedAhead.GiveTo(opened);
    }
}

void RegisterSheetServices()
{
    Services().OpenMmcSheet = OpenMmcSheetWindow;
    Services().KeepEditedSheets = KeepEditedSheets;
}
