#pragma once
// Registers the link set-up dialog and the modem test with the main window's Link menu
// (Services().ShowLinkSetup and ShowModemTest, shell/main/MainHooks.h).
void RegisterLinkSetupServices();
