#pragma once
// What the passcode and new-file dialogs need of the higher layers, beyond the services the main
// window holds (shell/main/MainHooks.h: DisconnectFromSystem, MapSystemVersion, UpgradeDatabase): the
// link's log-in requests and the transfer dialogs. Each subsystem registers its procedure here at
// start; the program starts only when every one is set.
#include <QString>

#include <functional>

struct FileServices {
    // One request to the connected system (command code, sub-code, text); leaves its result in
    // LinkState (0 failed) and honours CancelRequested, which it resets when it starts.
    std::function<void(quint8, quint8, const QString &)> RequestFromSystem;
    // Blanks the system's passcode fields in the scratch database once the dialog has read them.
    std::function<void()> ForgetSystemPasscodes;
    // frmCompare, shown without waiting: the card and port comparison before an upload.
    std::function<void()> ShowCompare;
    // frmSelectItem, modal: the choice of the MMCs of a transfer run, and the run.
    std::function<void()> ShowSelectItem;
};

// The registered services (all empty until the subsystems register them).
FileServices &FileHooks();
