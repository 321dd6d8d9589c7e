#pragma once
// The port checks of rule kind 7 of the rule table.
#include "sheet/rules/AfterEditRules.h"

#include <functional>

// The checks a group makes of a cell of its sheets that rule kind 7 of the rule table names, with the
// rule's parameter and the item code of the text (AfterEditPortChecks): false when a refusal ends the
// checks. A group registers one procedure over its own MMCs (PortCellChecks().Register(group, ...),
// through its edit rules' portChecks); a sheet whose group registered none has no such checks. What a
// group's checks do besides (the copy to a paired port, mmc/common/PairedPorts.h) is its own.
using PortCellCheck = std::function<bool(AfterEditContext &context, const QString &param, qint16 code)>;
inline constexpr auto PortCellChecks = GroupHooks<PortCellCheck>::Of<struct PortCellChecksTag>;
