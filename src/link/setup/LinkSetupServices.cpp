#include "link/setup/LinkSetupServices.h"

#include "link/core/Link.h"
#include "link/setup/frmLink.h"
#include "link/setup/frmModem.h"
#include "shell/common/Globals.h"
#include "shell/main/MainHooks.h"

#include <QEventLoop>

void ShowModemTest()
{
    // Step 2 dials the typed number; the other steps use the link's procedures as the menus do.
    ModemTestLink steps;
    steps.DialModem = [](const QString &number) { return olink::DialModem(vbTrue, number); };
    const MainServices &s = Services();
    steps.ConnectToSystem = s.ConnectToSystem;
    steps.DisconnectFromSystem = s.DisconnectFromSystem;
    steps.CloseLink = s.CloseLink;
    steps.OpenCommLog = s.OpenCommLog;
    frmModem form(MainForm, nullptr, std::move(steps));
    // The window hides itself while the dial runs, so it is not run by exec (which ends when the
    // dialog hides): a loop of its own waits until it is finished.
    form.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&form, &QDialog::finished, &loop, &QEventLoop::quit);
    form.show();
    loop.exec();
}

void RegisterLinkSetupServices()
{
    MainServices &s = Services();
    s.ShowLinkSetup = [] { ShowLinkSetup(); };
    s.ShowModemTest = [] { ShowModemTest(); };
}
