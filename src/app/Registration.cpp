#include "app/Registration.h"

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
#include "platform/ui/Ui.h"
#include "print/file/frmPrintFile.h"
#include "print/preview/PrintPreviewServices.h"
#include "report/frmReport.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetHooks.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"
#include "transfer/TransferDialogs.h"
#include "transfer/pgm/frmFileUpload.h"

#include <cstdio>

void RegisterEveryService()
{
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
}

QStringList UnsetHooks()
{
    QStringList unset;
    const auto add = [&](const QString &owner, const QStringList &names) {
        for (const QString &name : names)
            unset << owner + QLatin1Char('.') + name;
    };
    add(QStringLiteral("Services()"), UnsetServices());
    add(QStringLiteral("FileHooks()"), UnsetFileHooks());
    add(QStringLiteral("SheetHooks()"), UnsetSheetHooks());
    add(QStringLiteral("GroupListHooks()"), UnsetGroupListHooks());
    add(QStringLiteral("LinkHooks()"), olink::UnsetLinkHooks());
    return unset;
}

bool EveryHookSet()
{
    const QStringList unset = UnsetHooks();
    if (unset.isEmpty())
        return true;
    const QString text = QStringLiteral("The program cannot start: these procedures were not registered:\n")
                         + unset.join(QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    ui::MsgBox(text, ui::vbCritical);
    return false;
}
