#include "dbtools/conversion/CheckListWindow.h"
#include "dbtools/conversion/frmConvDb.h"
#include "dbtools/import/frmImport.h"
#include "dbtools/versionup/VersionMap.h"
#include "dbtools/versionup/VersionUp.h"
#include "dbtools/versionup/VersionWindows.h"
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "link/setup/LinkSetupServices.h"
#include "mmc/100/Mmc100Group.h"
#include "mmc/110/Mmc110Group.h"
#include "mmc/200/Mmc200Group.h"
#include "mmc/500/Mmc500Group.h"
#include "mmc/600/Mmc600Group.h"
#include "mmc/400/Mmc400Group.h"
#include "mmc/420/Mmc420Group.h"
#include "mmc/300/Mmc300Group.h"
#include "mmc/830/Mmc830Group.h"
#include "mmc/840/Mmc840Group.h"
#include "mmc/850/Mmc850Group.h"
#include "mmc/900/Mmc900Group.h"
#include "mmc/700/Mmc700Group.h"
#include "mmc/720/Mmc720Group.h"
#include "mmc/800/Mmc800Group.h"
#include "mmc/730/Mmc730Group.h"
#include "print/preview/PrintPreviewServices.h"
#include "print/file/frmPrintFile.h"
#include "shell/common/Globals.h"
#include "shell/startup/StartUp.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/rules/values/StationValueRules.h"
#include "sheet/rules/values/ValueRules.h"
#include "sheet/window/OpenSheet.h"
#include "transfer/TransferDialogs.h"
#include "transfer/pgm/frmFileUpload.h"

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
    RegisterVersionUpServices();
    RegisterVersionWindowServices();
    InstallEditRules();
    RegisterStationValueRules();
    RegisterValueRules();
    RegisterAfterTableRules();
    RegisterMmc100Group();
    RegisterMmc110Group();
    RegisterMmc200Group();
    RegisterMmc500Group();
    RegisterMmc600Group();
    RegisterMmc400Group();
    RegisterMmc420Group();
    RegisterMmc300Group();
    RegisterMmc830Group();
    RegisterMmc840Group();
    RegisterMmc850Group();
    RegisterMmc900Group();
    RegisterMmc700Group();
    RegisterMmc720Group();
    RegisterMmc800Group();
    RegisterMmc730Group();
    RegisterTransferDialogs();
    pgm::RegisterFileUploadServices();
    RegisterPrintPreviewServices();
    RegisterPrintFileServices();
    RegisterImportServices();
    RegisterConvDbServices();
    RegisterCheckListViewer();
    if (!Main())
        return 0;
    return app.exec();
}
