#pragma once
// Registers the transfer dialogs in the shell's hooks: frmCompare as FileHooks().ShowCompare and
// frmSelectItem as FileHooks().ShowSelectItem.
void RegisterTransferDialogs();
