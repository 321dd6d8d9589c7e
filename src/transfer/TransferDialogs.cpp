/*
 * Assigns two shell hooks, so this must run before the shell calls either one.
 */
#include "transfer/TransferDialogs.h"

#include "transfer/frmCompare.h"
#include "transfer/frmSelectItem.h"

#include "shell/file/FileHooks.h"

void RegisterTransferDialogs()
{
    FileHooks().ShowCompare = [] { ShowCompareDialog(); };
    FileHooks().ShowSelectItem = [] { ShowSelectItemDialog(); };
}
