#pragma once
// The rules of the paired ports of table 217, after the rule table.
#include "sheet/rules/AfterEditRules.h"

// MMC 217: a port is not its own partner, a partner belongs to one port, and the partner names the
// port back.
void PortPairRule(AfterEditContext &context);
// MMC 301 and 310: the edited cell's text copied into the same column of the partner port's row.
void PartnerCopyRule(AfterEditContext &context);
