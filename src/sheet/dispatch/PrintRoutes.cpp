/*
 * Keeps one map from MMC number to print, filled by the groups as they register and read by the
 * lookups. The check for sheets without a print compares it with the tables of the registered
 * groups, so it means something only after both are registered.
 */
#include "sheet/dispatch/PrintRoutes.h"

#include "sheet/dispatch/SheetGroups.h"

#include <QMap>
#include <QString>

#include <algorithm>
#include <stdexcept>

namespace {

QMap<qint16, PrintRoute> &Prints()
{
    static QMap<qint16, PrintRoute> prints;
    return prints;
}

} // namespace

void RegisterPrintRoute(const QList<qint16> &numbers, const PrintRoute &print)
{
    for (const qint16 mmc : numbers) {
        const auto found = Prints().constFind(mmc);
        // Numbers ahead of the refused one in the list stay registered.
        if (found != Prints().cend() && !(*found == print))
            throw std::logic_error(QStringLiteral("MMC %1 has a print registered already").arg(mmc).toStdString());
        Prints().insert(mmc, print);
    }
}

QList<qint16> SheetNumbers(qint16 first, qint16 last)
{
    QList<qint16> numbers;
    // Counts in int, because a qint16 could never pass a `last` of 32767.
    for (int mmc = first; mmc <= last; ++mmc)
        numbers << qint16(mmc);
    return numbers;
}

std::optional<PrintRoute> PrintRouteOf(qint16 mmc)
{
    const auto found = Prints().constFind(mmc);
    if (found == Prints().cend())
        return std::nullopt;
    return *found;
}

QList<qint16> SheetsWithPrintRoute()
{
    return Prints().keys();
}

QList<qint16> SheetsWithoutPrintRoute()
{
    QList<qint16> missing;
    for (const qint16 group : RegisteredGroups())
        for (const qint16 mmc : SheetGroupOf(group).Numbers)
            if (!Prints().contains(mmc) && !missing.contains(mmc))
                missing << mmc;
    std::sort(missing.begin(), missing.end());
    return missing;
}
