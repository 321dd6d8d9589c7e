#include "dbtools/conversion/CheckListWindow.h"
#include "dbtools/conversion/frmConvDb.h"
#include "dbtools/import/frmImport.h"
#include "dbtools/versionup/VersionMap.h"
#include "dbtools/versionup/VersionUp.h"
#include "dbtools/versionup/VersionWindows.h"
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "link/setup/LinkSetupServices.h"
#include "mmc/common/MmcGroups.h"
#include "print/preview/PrintPreviewServices.h"
#include "print/file/frmPrintFile.h"
#include "report/frmReport.h"
#include "shell/common/Globals.h"
#include "shell/startup/StartUp.h"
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
    RegisterSheetRulesAndGroups();
    RegisterTransferDialogs();
    pgm::RegisterFileUploadServices();
    RegisterPrintPreviewServices();
    RegisterPrintFileServices();
    RegisterImportServices();
    RegisterReportServices();
    RegisterConvDbServices();
    RegisterCheckListViewer();
    if (!Main())
        return 0;
    return app.exec();
}
