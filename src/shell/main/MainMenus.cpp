// The menus and the toolbar of the main window: one click handler per menu array, taking the item's
// index, and the toolbar's mapping of its buttons onto menu items.
#include "shell/main/mdiOrvik.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/common/WaitWindow.h"
#include "shell/display/frmAbout.h"
#include "shell/display/frmDisplay.h"
#include "shell/file/FileDialog.h"
#include "shell/file/frmPW.h"
#include "shell/main/HelpWindow.h"
#include "shell/main/MainHooks.h"
#include "shell/main/MmcTree.h"
#include "shell/main/ProgramMode.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace {

using runtime::CrLf;

constexpr qint16 TextShownInEnglish = 2636; // the chosen language's texts are not installed

// False when a sheet stayed open (its edits could not be saved): the menu item then does nothing.
// `keepUnsent`: a sheet that keeps changes a lost link did not let it send stays (CloseAllSheets).
bool CloseSheetsIfOpen(bool keepUnsent = false)
{
    return OpenSheetCount == 0 || CloseAllSheets(keepUnsent);
}

void Report(qint16 mmc, qint16 submenu, qint16 item)
{
    Services().ReportForEachMMC(mmc, submenu, item);
}

} // namespace

// ---------------------------------------------------------------- File

void mdiOrvik::File_Menu_Click(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 3: {
        setEnabled(false);
        qint16 kind = qint16(index);
        SelectDatabaseFile(kind);
        break;
    }
    case 2: SetProgramMode(ModeClosed); break;
    case 5: Services().ShowPrintFile(); break;
    case 7: close(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- Link

void mdiOrvik::Link_Menu_Click(int index)
{
    TransferKind = 0;
    // Going on line keeps a sheet with changes a lost link did not send: its Save on line sends them.
    if (!CloseSheetsIfOpen(index == 0))
        return;
    switch (index) {
    case 0: GoOnLine(); break;
    case 1: Services().DisconnectFromSystem(); break;
    case 2: {
        TransferKind = 2;
        const int answer = ui::MsgBox(GetLangText(9192) + CrLf + GetLangText(9193) + CrLf + GetLangText(9194),
                                      ui::vbYesNoCancel + ui::vbQuestion, GetLangText(2274));
        if (answer == ui::vbYes)
            File_Menu_Click(0);
        else if (answer == ui::vbNo)
            File_Menu_Click(1);
        else
            TransferKind = 0;
        break;
    }
    case 3:
        TransferKind = 1;
        File_Menu_Click(1);
        break;
    case 5: Services().ShowLinkSetup(); break;
    case 7: Services().ShowModemTest(); break;
    default: break;
    }
}

// The On-Line sequence (Link item 0 and the switch "/on:").
void mdiOrvik::GoOnLine()
{
    MainServices &s = Services();
    ProtocolUndecided = vbTrue;
    const QString openBefore = SystemDb.IsOpen() ? SystemDb.Path() : QString();
    if (!CreateDatabaseFromTemplate(runtime::ScratchFile(QStringLiteral("workdb.mdb"))))
        return;
    if (CommLogOn == vbTrue)
        s.OpenCommLog();
    // What a link that did not come about received, the system's passcode among it, does not stay
    // behind in the scratch file; a file that was open stays the open one.
    if ((CurrentLinkKind == 1 && s.DialModem(0) != vbTrue) || s.ConnectToSystem() != vbTrue) {
        DropOnlineScratch();
        if (!openBefore.isEmpty())
            runtime::SkipOnError([&] { SystemDb = dao::Database::Open(openBefore); });
        return;
    }
    OnlineFlag = vbTrue;
    if (IsSupportedSystem() == vbTrue) {
        ShowPasscodeDialog();
        return;
    }
    ui::MsgBox(GetLangText(9334), ui::vbCritical);
    s.DisconnectFromSystem();
    DropOnlineScratch();
}

// ---------------------------------------------------------------- Option

void mdiOrvik::Opt_Menu_Click(int index)
{
    if (!CloseSheetsIfOpen())
        return;
    switch (index) {
    case 0: Services().ShowImport(); break;
    case 1: {
        if (OnlineFlag == 0 && CurrentLinkKind != 2) {
            ui::MsgBox(GetLangText(2281), ui::vbInformation);
            break;
        }
        MainServices &s = Services();
        FileListReceived = 1;
        ShowWaitMessage(GetLangText(9197), GetLangText(343));
        if (s.RequestFileUploadConnect() == vbTrue) {
            HideWaitMessage();
            s.ShowFileUpload();
        } else {
            s.UnloadFileUpload();
        }
        break;
    }
    case 2: Services().ShowConvDb(); break;
    default: break;
    }
}

void mdiOrvik::mnuLang_Click(int index)
{
    if (index == LangIndex)
        return;
    // A language whose texts are not installed shows English: the question says so.
    const QString english =
        LanguageHasTexts(quint8(index)) ? QString() : GetLangText(TextShownInEnglish).arg(mnuLang[index]->text()) + CrLf + CrLf;
    if (ui::MsgBox(english + GetLangText(9195), ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    // The program ends for the new language: open sheets ask about their edits first.
    if (!CloseSheetsIfOpen())
        return;
    // A choice the settings cannot keep changes nothing: the store has told why, and the program goes
    // on in its language.
    if (SetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QStringLiteral("USE_LANG"), QString::number(index)))
        return;
    for (int i = 0; i < mnuLang.size(); ++i)
        mnuLang[i]->setChecked(i == index);
    LangIndex = quint8(index);
    ui::MsgBox(GetLangText(9196), ui::vbOKOnly);
    EndProgram();
}

// ---------------------------------------------------------------- Card configuration

void mdiOrvik::Card_Menu_Click(int index)
{
    if (index == 0) {
        for (const MmcEntry &entry : MmcList) {
            if (entry.mmc_no == 999) {
                SelectedMmc = QString::number(entry.EntryIndex);
                OpenMmcSheet();
                return;
            }
        }
    } else if (index == 1) {
        Services().ShowCardView();
    }
}

// ---------------------------------------------------------------- Window

void mdiOrvik::Window_Menu_Click(int index)
{
    switch (index) {
    case 0: ShowDisplaySetup(this); break;
    case 2:
    case 3:
    case 4: ArrangeSheets(index); break;
    case 5:
        for (QMdiSubWindow *w : mdiArea->subWindowList())
            w->showMinimized();
        break;
    case 7: CloseSheetsIfOpen(); break;
    default: break;
    }
}

// 2 cascade, 3 tile horizontally (one above the other), 4 tile vertically (side by side); minimised
// sheets are restored first.
void mdiOrvik::ArrangeSheets(int how)
{
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
    for (QMdiSubWindow *w : windows) {
        if (w->isMinimized() || w->isMaximized())
            w->showNormal();
    }
    QList<QMdiSubWindow *> visible;
    for (QMdiSubWindow *w : windows) {
        if (w->isVisible())
            visible.append(w);
    }
    if (visible.isEmpty())
        return;
    const QRect area = mdiArea->viewport()->rect();
    const int n = int(visible.size());
    if (how == 2) {
        CascadeSheets(visible, area);
        return;
    }
    for (int i = 0; i < n; ++i) {
        QRect r;
        if (how == 3) {
            const int h = area.height() / n;
            r = QRect(area.left(), area.top() + i * h, area.width(), i == n - 1 ? area.height() - i * h : h);
        } else {
            const int w = area.width() / n;
            r = QRect(area.left() + i * w, area.top(), i == n - 1 ? area.width() - i * w : w, area.height());
        }
        visible[i]->setGeometry(r);
    }
}

// Each sheet a title bar's height below and beside the one before, all of one size: the area less the
// steps of the others, yet never less than three quarters of the area, so that each shows its
// captions and rows. Where the next step would leave the area, the steps begin again at its corner.
// The active sheet stays in front.
void mdiOrvik::CascadeSheets(const QList<QMdiSubWindow *> &sheets, const QRect &area)
{
    QMdiSubWindow *active = mdiArea->activeSubWindow();
    QStyleOptionTitleBar title;
    title.initFrom(sheets.first());
    const int step = qMax(1, sheets.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, sheets.first()));
    const int n = int(sheets.size());
    const QSize least = area.size() * 3 / 4;
    const QSize size = (area.size() - QSize(step, step) * (n - 1)).expandedTo(least);
    const int steps = qMax(1, qMin(area.width() - size.width(), area.height() - size.height()) / step + 1);
    for (int i = 0; i < n; ++i) {
        const int offset = (i % steps) * step;
        sheets[i]->setGeometry(QRect(area.topLeft() + QPoint(offset, offset), size));
        sheets[i]->raise();
    }
    if (active) {
        active->raise();
        mdiArea->setActiveSubWindow(active);
    }
}

// The Window menu lists the open sheet windows after its own items; the active one is checked.
void mdiOrvik::RefreshWindowList()
{
    QMenu *menu = mnuMain.value(4);
    if (!menu)
        return;
    for (QAction *a : windowList_) {
        menu->removeAction(a);
        a->deleteLater();
    }
    windowList_.clear();
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
    windowListSeparator_->setVisible(!windows.isEmpty());
    QMdiSubWindow *active = mdiArea->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *w = windows[i];
        QAction *a = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(w->windowTitle()));
        a->setObjectName(QStringLiteral("WindowList(%1)").arg(i));
        a->setCheckable(true);
        a->setChecked(w == active);
        connect(a, &QAction::triggered, this, [this, w = QPointer<QMdiSubWindow>(w)] {
            if (w) {
                if (w->isMinimized())
                    w->showNormal();
                mdiArea->setActiveSubWindow(w);
            }
        });
        windowList_.append(a);
    }
}

// ---------------------------------------------------------------- Help

void mdiOrvik::Help_Menu_Click(int index)
{
    switch (index) {
    case 0: ShowHelp(HelpTopicOfActiveSheet()); break;
    case 1: ShowAbout(this); break;
    case 2: Services().ShowDetails(); break;
    case 3:
        if (QFileInfo::exists(runtime::UserFile(QStringLiteral("conversion.log"))))
            Services().ShowLogPrint();
        else
            ui::MsgBox(GetLangText(9330), ui::vbInformation);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- Reports

void mdiOrvik::Rpt_Menu1_Click(int index)
{
    static const qint16 mmc[] = {104, 100, 722};
    if (index >= 0 && index < 3)
        Report(mmc[index], 0, qint16(index));
}

void mdiOrvik::Rpt_Menu2_Click(int index)
{
    if (index == 0)
        Report(404, 1, 3);
    else if (index == 1)
        Report(SystemModel == 18 ? 7141 : 714, 1, 4);
}

void mdiOrvik::Rpt_Menu3_Click(int index)
{
    switch (index) {
    case 0: Report(302, 2, 5); break;
    case 1: Report(SystemModel == 17 || SystemModel == 18 ? 6011 : 601, 2, 6); break;
    case 2: Report(604, 2, 7); break;
    case 3: Report(605, 2, 8); break;
    default: break;
    }
}

void mdiOrvik::Rpt_Menu4_Click(int index)
{
    static const qint16 mmc[] = {512, 606, 707, 708, 728};
    if (index >= 0 && index < 5)
        Report(mmc[index], 3, qint16(9 + index));
}

// ---------------------------------------------------------------- Toolbar

void mdiOrvik::tbrMmc_ButtonClick(int index)
{
    switch (index) {
    case 1: File_Menu_Click(0); break;
    case 2: File_Menu_Click(1); break;
    case 3: File_Menu_Click(2); break;
    case 5:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TreeByFunction = qint16(~TreeByFunction);
        ShowMmcTree();
        QApplication::restoreOverrideCursor();
        break;
    case 7: Link_Menu_Click(0); break;
    case 8: Link_Menu_Click(1); break;
    case 10: Link_Menu_Click(3); break;
    case 11: Link_Menu_Click(2); break;
    case 13: Card_Menu_Click(0); break;
    case 15: Opt_Menu_Click(1); break;
    case 16: Link_Menu_Click(5); break;
    case 18: File_Menu_Click(7); break;
    case 20: Help_Menu_Click(1); break;
    case 21: Help_Menu_Click(0); break;
    case 23: StartCustomerUtility(); break;
    default: break;
    }
}

// The customer utility: started when its file is there, else its path and text 9333 are shown.
void mdiOrvik::StartCustomerUtility()
{
    const QString path = CustomerUtilityPath();
    if (!QFileInfo(path).isFile()) {
        ui::MsgBox(path + CrLf + GetLangText(9333), ui::vbInformation);
        return;
    }
    QProcess::startDetached(path, {});
}
