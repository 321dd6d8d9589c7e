#include "shell/startup/StartUp.h"

#include "shell/common/SettingsKeys.h"
#include "shell/startup/frmStart.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"

#include <optional>

bool Main()
{
    QString lockNotMade;
    const InstanceLockOutcome lock = AcquireInstanceLock(&lockNotMade);
    if (lock == InstanceLockOutcome::AnotherRuns) {
        ui::MsgBox(DuplicationText, ui::vbOKOnly | ui::vbInformation, DuplicationText);
        return false;
    }
    // What the start has to tell waits until the program has started: a start that cannot go on
    // says only why.
    HoldStartNotices();
    if (lock == InstanceLockOutcome::NotMade)
        TellUser(LockNotMadeText(lockNotMade));
    // The scratch folders that killed programs of this user left in the program's scratch parent.
    runtime::RemoveAbandonedScratchFolders();
    const std::optional<QString> appRun = GetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QStringLiteral("APPRUN"));
    if (!appRun || appRun->isEmpty())
        WriteDefaultSettings();
    LoadDisplaySettings();
    LoadCommSettings();
    ShowStartWindow();
    return true;
}

QString CannotStartText(const QString &why)
{
    QString reason = why.trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return QStringLiteral("Orvik cannot start: %1.").arg(reason);
}

QString LockNotMadeText(const QString &why)
{
    return QStringLiteral("Orvik could not make its lock file, with which it notices a second copy of itself started by "
                          "you: %1. It starts all the same; run only one copy at a time.")
        .arg(why);
}

void ShowStartWindow()
{
    auto *form = ui::MakeForm<frmStart>().release();
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}
