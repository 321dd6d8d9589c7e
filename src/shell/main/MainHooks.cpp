#include "shell/main/MainHooks.h"

MainServices &Services()
{
    static MainServices services;
    return services;
}

QStringList UnsetNames(std::initializer_list<std::pair<bool, const char *>> hooks)
{
    QStringList unset;
    for (const auto &[set, name] : hooks) {
        if (!set)
            unset << QString::fromLatin1(name);
    }
    return unset;
}

// Every member is a std::function, each of one size: a hook added to MainServices must be named below.
static_assert(sizeof(MainServices) == 24 * sizeof(std::function<void()>), "name every service in UnsetServices");

QStringList UnsetServices()
{
    const MainServices &s = Services();
    return UnsetNames({
        {bool(s.OpenMmcSheet), "OpenMmcSheet"},
        {bool(s.AttachLink), "AttachLink"},
        {bool(s.DisconnectFromSystem), "DisconnectFromSystem"},
        {bool(s.CloseLink), "CloseLink"},
        {bool(s.OpenCommLog), "OpenCommLog"},
        {bool(s.DialModem), "DialModem"},
        {bool(s.ConnectToSystem), "ConnectToSystem"},
        {bool(s.ShowLinkSetup), "ShowLinkSetup"},
        {bool(s.ShowModemTest), "ShowModemTest"},
        {bool(s.RequestFromSystem), "RequestFromSystem"},
        {bool(s.UploadTable), "UploadTable"},
        {bool(s.ShowPrintFile), "ShowPrintFile"},
        {bool(s.ShowImport), "ShowImport"},
        {bool(s.RequestFileUploadConnect), "RequestFileUploadConnect"},
        {bool(s.ShowFileUpload), "ShowFileUpload"},
        {bool(s.UnloadFileUpload), "UnloadFileUpload"},
        {bool(s.ShowConvDb), "ShowConvDb"},
        {bool(s.ShowCardView), "ShowCardView"},
        {bool(s.ShowDetails), "ShowDetails"},
        {bool(s.ShowLogPrint), "ShowLogPrint"},
        {bool(s.ReportForEachMMC), "ReportForEachMMC"},
        {bool(s.CloseReports), "CloseReports"},
        {bool(s.UpgradeDatabase), "UpgradeDatabase"},
        {bool(s.MapSystemVersion), "MapSystemVersion"},
    });
}

void OpenMmcSheet()
{
    Services().OpenMmcSheet();
}
