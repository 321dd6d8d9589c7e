#pragma once
// Shell procedures the whole program calls: closing every sheet window, switching the idle lock-out
// and keep-alive timers of the link, and ending the program.
#include <functional>

// Closes the main window's active sheet window as many times as OpenSheetCount says (each sheet
// window lowers the count itself as it unloads), then sets OpenSheetCount to 0. The sheets are the
// sub-windows of the QMdiArea inside MainForm; without a main window only the count is reset.
// Closes every sheet window; each modified one asks its save question first. False when a sheet
// stayed open (the user wanted its edits saved and the save did not succeed): the caller stops.
// `keepUnsent`: a sheet that keeps changes the lost link did not let it send (its widget's property
// SheetKeepsUnsentEdits is true) stays open, counted in OpenSheetCount: the link's end and the next
// going on line leave it, so that its Save on line sends them.
bool CloseAllSheets(bool keepUnsent = false);
inline constexpr char SheetKeepsUnsentEdits[] = "keepsUnsentEdits";

// Nothing on a LAN link (CurrentLinkKind 2). Otherwise sets IdleTicks to 0 and switches the main
// window's timer "tmrLockOut" on (enabled -1) or off (0); on a modem link (1) also "tmrAlive".
// The timers are osclock::Timer objects of MainForm found by their object names.
void EnableLinkTimers(qint16 enabled);

// Ends the program: leaves the event loop; main() then returns. The caller returns at once after it.
// Tests install their own handler to see the end without leaving anything.
void EndProgram();
// Installs the handler EndProgram runs (an empty one restores the default) and returns the previous.
std::function<void()> SetEndProgramHandler(std::function<void()> handler);
