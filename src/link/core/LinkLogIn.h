#pragma once
// The on-line log-in: the care of the system's passcode and the log-in requests.
#include "shell/file/FileHooks.h"

namespace olink {

// Blanks the passcode fields that the connect exchange stored in the scratch database SystemDb:
// field 4 of table 20000, field 0 of table 801 and field 1 of table 201. The passcode window calls
// it once it has read the passcode it checks against, so the passcode is not kept on disk.
void ForgetSystemPasscodes();

// The log-in requests of the passcode window once the system's passcode was accepted: 144, 145, 118,
// 163, 18 and 130, in this order, each as RequestFromSystem; they stop at a Cancel or a request that
// failed. A table the system gave that the program cannot use (the link is still up) ends the link in
// order (DisconnectFromSystem, the log-off message sent) and is told in one box that says so
// (Refused). Any other failure is told as the link tells it (Failed): the caller ends the link.
LogInEnd RequestLogInTables();

} // namespace olink
