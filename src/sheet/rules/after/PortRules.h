#pragma once
// The rules of the paired ports of table 217, after the rule table, and the port checks of rule kind 7.
#include "sheet/rules/AfterEditRules.h"

#include <functional>

// The checks a group makes of a cell of its sheets that rule kind 7 of the rule table names, with the
// rule's parameter and the item code of the text, before the accepted value is copied into the paired
// port's row (AfterEditPortChecks): false when a refusal ends the checks before the copy. A group
// registers one procedure over its own MMCs (PortCellChecks().Register(group, ...)); a sheet whose group
// registered none only has its value copied.
using PortCellCheck = std::function<bool(AfterEditContext &context, const QString &param, qint16 code)>;
inline constexpr auto PortCellChecks = GroupHooks<PortCellCheck>::Of<struct PortCellChecksTag>;

// MMC 217: a port is not its own partner, a partner belongs to one port, the partner names the port
// back, and the partner it had before no longer does.
void PortPairRule(AfterEditContext &context);
// MMC 217: the row of the port whose station is `former` (the edited row's partner until now) loses
// its partner when that is the edited row's port; a row naming another port keeps it.
void FreeFormerPartner(AfterEditContext &context, const QString &former);
// MMC 301 and 310: the edited cell's text copied into the same column of the partner port's row.
void PartnerCopyRule(AfterEditContext &context);
