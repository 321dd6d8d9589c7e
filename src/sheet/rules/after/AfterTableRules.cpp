// The port checks of rule kind 7 (the one procedure of all MMCs), and the digit count of MMC 420's
// number cells that its loader shares with its rule after the table.
#include "sheet/rules/after/AfterTableRules.h"

std::optional<std::pair<int, int>> Mmc420DigitCountRange(const QString &kind)
{
    if (kind == QLatin1String("DNIS"))
        return std::pair{1, 7};
    if (kind == QLatin1String("ANI"))
        return std::pair{1, 10};
    return std::nullopt;
}

void RegisterAfterTableRules()
{
    AfterEditRuleProcedures().portChecks = AfterEditPortChecks;
}
