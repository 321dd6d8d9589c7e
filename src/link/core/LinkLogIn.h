#pragma once
// The on-line log-in's care of the system's passcode.

namespace olink {

// Blanks the passcode fields that the connect exchange stored in the scratch database SystemDb:
// field 4 of table 20000, field 0 of table 801 and field 1 of table 201. The passcode window calls
// it once it has read the passcode it checks against, so the passcode is not kept on disk.
void ForgetSystemPasscodes();

} // namespace olink
