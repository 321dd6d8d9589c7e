/*
 * Hands the edited cell to the port check registered for its MMC and does nothing when there is
 * none.
 */
#include "sheet/rules/after/PortRules.h"

#include "sheet/rules/after/AfterTableRules.h"

void AfterEditPortChecks(AfterEditContext &c, const QString &param, qint16 code)
{
    if (const PortCellCheck check = PortCellChecks().For(c.mmc))
        check(c, param, code);
}
