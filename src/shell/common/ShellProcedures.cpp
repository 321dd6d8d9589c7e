/*
 * Closes sheet windows one by one, switches the link's timers by name and ends the program through
 * a handler that can be exchanged. All of it works on globals such as MainForm, OpenSheetCount and
 * CurrentLinkKind. A null MainForm leaves sheets and timers untouched, though the sheet count is
 * still written.
 */
#include "shell/common/ShellProcedures.h"

#include "shell/common/Globals.h"

#include "platform/clock/Timer.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

bool CloseAllSheets(bool keepUnsent)
{
    const int count = OpenSheetCount;
    QMdiArea *area = MainForm ? MainForm->findChild<QMdiArea *>() : nullptr;
    const auto kept = [keepUnsent](const QMdiSubWindow *sheet) {
        return keepUnsent && sheet->widget() && sheet->widget()->property(SheetKeepsUnsentEdits).toBool();
    };
    int keptCount = 0;
    if (area)
        for (const QMdiSubWindow *sheet : area->subWindowList())
            keptCount += kept(sheet) ? 1 : 0;
    // Starting at keptCount leaves one pass for each sheet that must go: with 3 counted and 1
    // kept, i runs through 1 and 2, and the count ends at 1.
    for (int i = keptCount; i < count && area; ++i) {
        QMdiSubWindow *sheet = area->activeSubWindow();
        if (!sheet || kept(sheet)) {
            sheet = nullptr;
            // StackingOrder lists the topmost sheet last, so the reverse walk picks the uppermost
            // one that may close.
            const QList<QMdiSubWindow *> sheets = area->subWindowList(QMdiArea::StackingOrder);
            for (auto it = sheets.rbegin(); it != sheets.rend() && !sheet; ++it)
                if (!kept(*it))
                    sheet = *it;
            if (!sheet)
                break;
        }
        if (!sheet->close()) {
            // The sheet refused to unload: it stays open and keeps being counted.
            OpenSheetCount = quint8(area->subWindowList().size());
            return false;
        }
        // Without WA_DeleteOnClose a closed sheet is only hidden and would stay in subWindowList,
        // to be picked again.
        if (!sheet->testAttribute(Qt::WA_DeleteOnClose)) {
            area->removeSubWindow(sheet);
            sheet->deleteLater();
        }
    }
    OpenSheetCount = quint8(keptCount);
    return true;
}

namespace {

void SwitchTimer(const char *name, bool on)
{
    if (!MainForm)
        return;
    if (auto *timer = MainForm->findChild<osclock::Timer *>(QString::fromLatin1(name)))
        timer->SetEnabled(on);
}

std::function<void()> &EndHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void EnableLinkTimers(qint16 enabled)
{
    if (CurrentLinkKind == 2)
        return;
    IdleTicks = 0;
    SwitchTimer("tmrLockOut", enabled != 0);
    if (CurrentLinkKind == 1)
        SwitchTimer("tmrAlive", enabled != 0);
}

void EndProgram()
{
    if (EndHandler()) {
        EndHandler()();
        return;
    }
    QCoreApplication::exit(0);
}

std::function<void()> SetEndProgramHandler(std::function<void()> handler)
{
    return std::exchange(EndHandler(), std::move(handler));
}
