#include "shell/common/ShellProcedures.h"

#include "shell/common/Globals.h"

#include "platform/clock/Timer.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

bool CloseAllSheets()
{
    const int count = OpenSheetCount;
    QMdiArea *area = MainForm ? MainForm->findChild<QMdiArea *>() : nullptr;
    for (int i = 0; i < count && area; ++i) {
        QMdiSubWindow *sheet = area->activeSubWindow();
        if (!sheet) {
            const QList<QMdiSubWindow *> sheets = area->subWindowList(QMdiArea::StackingOrder);
            if (sheets.isEmpty())
                break;
            sheet = sheets.last();
        }
        if (!sheet->close()) {
            // The sheet refused to unload: it stays open and keeps being counted.
            OpenSheetCount = quint8(area->subWindowList().size());
            return false;
        }
        if (!sheet->testAttribute(Qt::WA_DeleteOnClose)) {
            area->removeSubWindow(sheet);
            sheet->deleteLater();
        }
    }
    OpenSheetCount = 0;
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
