#pragma once
// The rules of the paired ports of table 217, after the rule table.
#include "sheet/rules/AfterEditRules.h"

// MMC 217: a port is not its own partner, a partner belongs to one port, the partner names the port
// back, and the partner it had before no longer does.
void PortPairRule(AfterEditContext &context);
// MMC 217: the row of the port whose station is `former` (the edited row's partner until now) loses
// its partner when that is the edited row's port; a row naming another port keeps it.
void FreeFormerPartner(AfterEditContext &context, const QString &former);
// MMC 301 and 310: the edited cell's text copied into the same column of the partner port's row.
void PartnerCopyRule(AfterEditContext &context);
