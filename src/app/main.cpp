#include "dbtools/versionup/VersionMap.h"
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "link/setup/LinkSetupServices.h"
#include "shell/common/Globals.h"
#include "shell/startup/StartUp.h"
#include "sheet/window/OpenSheet.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    CommandLine = arguments.join(QLatin1Char(' '));
    olink::RegisterLinkServices();
    RegisterLinkSetupServices();
    linkcodec::RegisterTransferServices();
    RegisterSheetServices();
    RegisterVersionMapServices();
    if (!Main())
        return 0;
    return app.exec();
}
