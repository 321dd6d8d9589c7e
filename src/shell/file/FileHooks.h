#pragma once
// What the passcode and new-file dialogs need of the higher layers, beyond the services the main
// window holds (shell/main/MainHooks.h: RequestFromSystem, DisconnectFromSystem, MapSystemVersion,
// UpgradeDatabase): the blanking of the system's passcodes and the transfer dialogs. Each subsystem registers its procedure here at
// start; the program starts only when every one is set.
#include <QString>

#include <functional>

struct FileServices {
    // Blanks the system's passcode fields in the scratch database once the dialog has read them.
    std::function<void()> ForgetSystemPasscodes;
    // frmCompare, shown without waiting: the card and port comparison before an upload.
    std::function<void()> ShowCompare;
    // frmSelectItem, modal: the choice of the MMCs of a transfer run, and the run.
    std::function<void()> ShowSelectItem;
};

// The registered services (all empty until the subsystems register them).
FileServices &FileHooks();
