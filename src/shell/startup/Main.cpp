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
    switch (AcquireInstanceLock(&lockNotMade)) {
    case InstanceLockOutcome::Held: break;
    case InstanceLockOutcome::AnotherRuns:
        ui::MsgBox(DuplicationText, ui::vbOKOnly | ui::vbInformation, DuplicationText);
        return false;
    case InstanceLockOutcome::NotMade: ui::MsgBox(LockNotMadeText(lockNotMade), ui::vbOKOnly | ui::vbExclamation); break;
    }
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
