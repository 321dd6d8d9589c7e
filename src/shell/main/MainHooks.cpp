#include "shell/main/MainHooks.h"

#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"

MainServices &Services()
{
    static MainServices services;
    return services;
}

void NotAvailableYet()
{
    ui::MsgBox(NotAvailableText, ui::vbInformation);
}

void OpenMmcSheet()
{
    if (Services().OpenMmcSheet) {
        Services().OpenMmcSheet();
        return;
    }
    ui::MsgBox(QStringLiteral("Sheets are not available yet: this version cannot open the sheet of an MMC."),
               ui::vbInformation);
    SelectedMmc.clear();
}
