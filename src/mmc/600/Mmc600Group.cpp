#include "mmc/600/Mmc600Group.h"

#include "mmc/610/Mmc610Group.h"
#include "mmc/common/GroupCells.h"
#include "mmc/common/TenantCells.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"

void SetDataOfMmc_600(qint16 &mmc, qint16 &index1, qint16 &)
{
    using namespace mmc600;
    switch (mmc) {
    case 600: Load600(index1); break;
    case 601: Load601(index1); break;
    case 603: Load603(index1); break;
    case 604: Load604(index1); break;
    case 605: Load605(index1); break;
    case 606:
    case 608: Load606(mmc, index1); break;
    case 607: Load607(index1); break;
    case 609: Load609(index1); break;
    case 6000: Load6000(); break;
    case 6011: Load6011(index1); break;
    case 6031: Load6031(index1); break;
    default: break; // 602 and the numbers without a sheet
    }
}

void SaveDataOfMmc_600(qint16 &mmc, qint16 &index1, qint16 &)
{
    using namespace mmc600;
    switch (mmc) {
    case 600: Save600(index1); break;
    case 601: Save601(index1); break;
    case 603: Save603(index1); break;
    case 604: Save604(index1); break;
    case 605: Save605(index1); break;
    case 606: Save606(index1); break;
    case 607: Save607(index1); break;
    case 608:
    case 609: Save608(mmc); break;
    case 6000: Save6000(); break;
    case 6011: Save6011(index1); break;
    case 6031: Save6031(index1); break;
    default: break;
    }
}

void RegisterMmc600Group()
{
    RegisterSheetGroup(600, SetDataOfMmc_600, SaveDataOfMmc_600);
    RegisterMmc610Group();
}

namespace mmc600 {

std::optional<qint16> Mmc603PortBase()
{
    const int m = SystemModel;
    if (m >= 1 && m <= 4)
        return 326;
    if (m >= 5 && m <= 8)
        return 978;
    if (m >= 9 && m <= 16)
        return 202;
    if (m == 17 || m == 18)
        return 48;
    if (m >= 19 && m <= 21)
        return 49;
    if (m >= 30 && m <= 33)
        return 712;
    if (m >= 34 && m <= 37)
        return 1592;
    return std::nullopt;
}

std::optional<qint16> GroupOfPort(qint32 port, qint32 base)
{
    if (base <= 0 || port < base || port - base > 255)
        return std::nullopt;
    return qint16(port - base);
}

QString Where(qint16 mmc, qint16 detailText, const char *fallback, const QString &arg)
{
    return tenantcells::Where(mmc, groupcells::Text(detailText, fallback).arg(arg));
}

QString GroupWhere(qint16 mmc, const QString &group)
{
    constexpr qint16 TextGroupWhere = 11455;  // group %1
    return Where(mmc, TextGroupWhere, "group %1", group);
}

void Set(grid::FlexGrid &g, int row, int col, const QString &text)
{
    LoadStep([&] { g.SetTextMatrix(row, col, text); });
}

} // namespace mmc600
