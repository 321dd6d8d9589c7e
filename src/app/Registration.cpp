/*
 * Wires the program together at start and then proves that the wiring is complete.
 * RegisterEveryService lets each subsystem put its procedures into shared tables, UnsetHooks reads
 * those same tables and collects what is still empty, and EveryHookSet turns that list into a yes
 * or no and a message. The tables are the only link between the two halves, so registration has to
 * run first; checked earlier, the hooks it fills would be reported as missing.
 */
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
#include "print/file/PrintFile.h"
#include "print/file/frmPrintFile.h"
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PrintPreviewServices.h"
#include "report/frmReport.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetHooks.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"
#include "shell/startup/StartUp.h"
#include "transfer/TransferDialogs.h"
#include "transfer/pgm/frmFileUpload.h"

#include <cstdio>
#include <functional>
#include <utility>

// None of these calls returns a result, so a registration that leaves a hook empty shows up only
// in the later check. A new subsystem needs its call added here before EveryHookSet runs.
void RegisterEveryService()
{
    RegisterSettingsNotice();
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

// Every member of a hook table is a std::function, each of one size: a hook added to a table must be
// named in UnsetHooks below, or these stop the build.
static_assert(sizeof(MainServices) == 26 * sizeof(std::function<void()>), "name every service in UnsetHooks");
// The size shows only that a table has changed, not that its new hook is tested. The factor here
// and the entry in UnsetHooks therefore have to be changed together.
static_assert(sizeof(FileServices) == 4 * sizeof(std::function<void()>), "name every service in UnsetHooks");
static_assert(sizeof(SheetServices) == 3 * sizeof(std::function<void()>), "name every service in UnsetHooks");
// This table holds a single hook, so there is no factor. With 26, 4, 3, 1 and 3 hooks, the five
// tables account for the 37 entries of the array below.
static_assert(sizeof(GroupListServices) == sizeof(std::function<void()>), "name every service in UnsetHooks");
static_assert(sizeof(olink::LinkProcedures) == 3 * sizeof(std::function<void()>), "name every procedure in UnsetHooks");

// Works in two passes: first the fixed list of hooks, then the print routes, which depend on the
// sheets registered at run time. The names come back in that order.
QStringList UnsetHooks()
{
    const MainServices &s = Services();
    const FileServices &f = FileHooks();
    const SheetServices &sheet = SheetHooks();
    const olink::LinkProcedures &link = olink::LinkHooks();
    // Converting a std::function to bool tells whether it holds a target; no hook is called here.
    // The flags are taken while the array is built, so a hook registered afterwards is seen only
    // by a new call.
    const std::pair<bool, const char *> hooks[] = {
        {bool(s.OpenMmcSheet), "Services().OpenMmcSheet"},
        {bool(s.KeepEditedSheets), "Services().KeepEditedSheets"},
        {bool(s.AttachLink), "Services().AttachLink"},
        {bool(s.DisconnectFromSystem), "Services().DisconnectFromSystem"},
        {bool(s.CloseLink), "Services().CloseLink"},
        {bool(s.OpenCommLog), "Services().OpenCommLog"},
        {bool(s.DialModem), "Services().DialModem"},
        {bool(s.ConnectToSystem), "Services().ConnectToSystem"},
        {bool(s.ShowLinkSetup), "Services().ShowLinkSetup"},
        {bool(s.ShowModemTest), "Services().ShowModemTest"},
        {bool(s.RequestFromSystem), "Services().RequestFromSystem"},
        {bool(s.UploadTable), "Services().UploadTable"},
        {bool(s.ShowPrintFile), "Services().ShowPrintFile"},
        {bool(s.ShowImport), "Services().ShowImport"},
        {bool(s.RequestFileUploadConnect), "Services().RequestFileUploadConnect"},
        {bool(s.ShowFileUpload), "Services().ShowFileUpload"},
        {bool(s.UnloadFileUpload), "Services().UnloadFileUpload"},
        {bool(s.ShowConvDb), "Services().ShowConvDb"},
        {bool(s.ShowCardView), "Services().ShowCardView"},
        {bool(s.ShowDetails), "Services().ShowDetails"},
        {bool(s.ShowLogPrint), "Services().ShowLogPrint"},
        {bool(s.ReportForEachMMC), "Services().ReportForEachMMC"},
        {bool(s.CloseReports), "Services().CloseReports"},
        {bool(s.UpgradeDatabase), "Services().UpgradeDatabase"},
        {bool(s.UpgradeCopy), "Services().UpgradeCopy"},
        {bool(s.MapSystemVersion), "Services().MapSystemVersion"},
        {bool(f.ForgetSystemPasscodes), "FileHooks().ForgetSystemPasscodes"},
        {bool(f.RequestLogInTables), "FileHooks().RequestLogInTables"},
        {bool(f.ShowCompare), "FileHooks().ShowCompare"},
        {bool(f.ShowSelectItem), "FileHooks().ShowSelectItem"},
        {bool(sheet.ShowPrintPreview), "SheetHooks().ShowPrintPreview"},
        {bool(sheet.ShowKeyPrint), "SheetHooks().ShowKeyPrint"},
        {bool(sheet.ExportSheetToExcel), "SheetHooks().ExportSheetToExcel"},
        {bool(GroupListHooks().LoadSlotPortTables), "GroupListHooks().LoadSlotPortTables"},
        {bool(link.RequestFromSystem), "LinkHooks().RequestFromSystem"},
        {bool(link.ParseLanReply), "LinkHooks().ParseLanReply"},
        {bool(link.StoreReceivedTable), "LinkHooks().StoreReceivedTable"},
    };
    QStringList unset;
    // Entries are visited in array order, so the message lists missing hooks grouped by table.
    for (const auto &[set, name] : hooks) {
        if (!set)
            unset << QString::fromLatin1(name);
    }
    // Every sheet a group serves prints by the printer and the writer its group registered for it.
    for (const qint16 mmc : SheetsWithoutPrintRoute())
        unset << QStringLiteral("the print of MMC %1 (RegisterPrintRoute)").arg(mmc);
    // A route only leads to a printer and a writer that are registered separately, so having one
    // is not enough. One sheet can add two lines here, one for each part that is not found.
    for (const qint16 mmc : SheetsWithPrintRoute()) {
        // The lookup takes two steps: from the sheet to its printer group, then from the group to
        // the printer registered for it. The writer below is found the same way, through its name.
        if (!preview::GroupPrinterOf(preview::PrinterGroupOf(mmc)))
            unset << QStringLiteral("the preview printer of MMC %1").arg(mmc);
        if (!printfile::WriterOf(printfile::WriterNameOf(mmc)))
            unset << QStringLiteral("the print file writer of MMC %1").arg(mmc);
    }
    return unset;
}

// Needs the QApplication to exist, because a failure opens a message box. The list is collected
// once and serves both the test and the text.
bool EveryHookSet()
{
    const QStringList unset = UnsetHooks();
    if (unset.isEmpty())
        return true;
    // Puts each missing name on a line of its own below the heading.
    const QString text =
        QStringLiteral("The program cannot start: these procedures were not registered:\n") + unset.join(QLatin1Char('\n'));
    // Written before the box is opened, so the error output has the text without waiting for the
    // user.
    std::fprintf(stderr, "%s\n", qPrintable(text));
    ui::MsgBox(text, ui::vbCritical);
    return false;
}
