#pragma once
// Moving from the active sheet to another MMC of MmcList: the previous one (11), the next one (12) or
// the one whose number is typed into the sheet's txtMmcGo (30). Asks the save question first when the
// sheet has unsaved changes, then opens the chosen MMC with OpenMmcSheet.
#include <QtGlobal>

void GotoMmc(quint8 how);
