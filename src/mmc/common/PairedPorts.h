#pragma once
// The paired ports of table 217: the partner port, per port, whose row gets the same value. The groups
// whose sheets copy an accepted value into the partner's row say so in their edit rules.
#include "sheet/rules/after/PortRules.h"

// The port checks of rule kind 7 for a group: the group's own `checks` (none: the copy alone), then,
// while the value stands, the edited cell's text copied into the same column of the row of the port
// that table 217 names as the edited row's partner (a partner of 32767 is none). Without table 217
// there is no partner to copy to; the checks still run.
PortCellCheck WithPairedPortCopy(PortCellCheck checks);

// MMC 301 and 310: the edited cell's text copied into the same column of the partner port's row.
void PartnerCopyRule(AfterEditContext &context);
