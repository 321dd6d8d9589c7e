#pragma once
// What the passcode and new-file dialogs need of the higher layers, beyond the services the main
// window holds (shell/main/MainHooks.h: RequestFromSystem, DisconnectFromSystem, MapSystemVersion,
// UpgradeDatabase): the blanking of the system's passcodes, the log-in requests and the transfer
// dialogs. Each subsystem registers its procedure here at start; the program starts only when every
// one is set.
#include <QString>

#include <functional>

// "The program has logged off from the system and is not on line.": a start-up or log-in table the
// program cannot use, or a Cancel of the log-in, ends the link in order.
inline constexpr int TextLoggedOff = 2552;

// How the log-in requests of the on-line log-in ended.
enum class LogInEnd {
    Done,      // every table came
    Cancelled, // the user pressed Cancel in the wait window
    Refused,   // the system gave a table the program cannot use: the link was ended in order, and said so
    Failed,    // a request failed (the link told why): the link is lost or the system did not answer
};

struct FileServices {
    // Blanks the system's passcode fields in the scratch database once the dialog has read them.
    std::function<void()> ForgetSystemPasscodes;
    // The log-in requests once the system's passcode was accepted, in their order, each as
    // RequestFromSystem; they stop at the first that does not go through.
    std::function<LogInEnd()> RequestLogInTables;
    // frmCompare, shown without waiting: the card and port comparison before an upload.
    std::function<void()> ShowCompare;
    // frmSelectItem, modal: the choice of the MMCs of a transfer run, and the run.
    std::function<void()> ShowSelectItem;
};

// The registered services (all empty until the subsystems register them).
FileServices &FileHooks();
