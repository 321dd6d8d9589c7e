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
    if (!AcquireInstanceLock()) {
        ui::MsgBox(DuplicationText, ui::vbOKOnly | ui::vbInformation, DuplicationText);
        return false;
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

void ShowStartWindow()
{
    auto *form = ui::MakeForm<frmStart>().release();
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}
