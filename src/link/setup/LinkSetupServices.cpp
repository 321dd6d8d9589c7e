#include "link/setup/LinkSetupServices.h"

#include "link/core/Link.h"
#include "link/setup/frmLink.h"
#include "link/setup/frmModem.h"
#include "platform/ui/Forms.h"
#include "shell/common/Globals.h"
#include "shell/main/MainHooks.h"

#include <QEventLoop>

namespace {

frmModem *MakeModemTest(QWidget *opener)
{
    // Step 2 dials the typed number; the other steps use the link's procedures as the menus do.
    ModemTestLink steps;
    steps.DialModem = [](const QString &number) { return olink::DialModem(vbTrue, number); };
    const MainServices &s = Services();
    steps.ConnectToSystem = s.ConnectToSystem;
    steps.DisconnectFromSystem = s.DisconnectFromSystem;
    steps.CloseLink = s.CloseLink;
    steps.OpenCommLog = s.OpenCommLog;
    return new frmModem(opener, nullptr, std::move(steps));
}

const ui::FormRegistration linkForm{frmLink::staticMetaObject, nullptr, ui::WithParent<frmLink>};
const ui::FormRegistration modemForm{frmModem::staticMetaObject, nullptr, MakeModemTest};

} // namespace

void ShowLinkSetup()
{
    const std::unique_ptr<frmLink> form = ui::MakeForm<frmLink>(MainForm);
    form->exec();
}

void ShowModemTest()
{
    const std::unique_ptr<frmModem> form = ui::MakeForm<frmModem>(MainForm);
    // The window hides itself while the dial runs, so it is not run by exec (which ends when the
    // dialog hides): a loop of its own waits until it is finished.
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(form.get(), &QDialog::finished, &loop, &QEventLoop::quit);
    form->show();
    loop.exec();
}

void RegisterLinkSetupServices()
{
    MainServices &s = Services();
    s.ShowLinkSetup = [] { ShowLinkSetup(); };
    s.ShowModemTest = [] { ShowModemTest(); };
}
