#pragma once
// The table of tool windows (DialogForms, indexes 0 to 16) and their open flags (DialogOpenFlags,
// -1 while the window is loaded). Each tool window calls DialogFormLoaded when it loads and
// DialogFormUnloaded when it unloads; when the link ends, UnloadOpenDialogForms closes every tool
// window that is still loaded.
//
//   0 frmAbout     1 frmCard       2 frmCompare    3 frmDetails     4 (none)       5 frmDisplay
//   6 frmFileUpload 7 (none)       8 frmImport     9 frmKeyPrint   10 frmNewPW    11 frmPrint
//  12 frmPrintFile 13 frmPW       14 frmSelect    15 frmSelectItem 16 frmLogPrint
class QWidget;

// Fills the names of the table (entries 4 and 7 stay empty), forgets every loaded window and sets all
// 17 open flags to 0.
void FillDialogForms();

// Marks the tool window of that index as loaded: remembers the window and sets its flag to -1. When
// the window is destroyed without DialogFormUnloaded, its flag is cleared all the same.
void DialogFormLoaded(int index, QWidget *window);
// Marks it as unloaded: flag 0, window forgotten.
void DialogFormUnloaded(int index);

// Closes every tool window whose flag is -1 (each clears its own flag as it unloads).
void UnloadOpenDialogForms();
