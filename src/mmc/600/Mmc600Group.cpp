#include "mmc/600/Mmc600Group.h"

#include "mmc/600/CellRules600.h"
#include "mmc/610/Mmc610Group.h"
#include "mmc/common/GroupCells.h"
#include "mmc/common/TenantCells.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

// 602 and the numbers without a sheet load and save nothing.
void RegisterMmc600Group()
{
    using namespace mmc600;
    using A = const SheetArgs &;
    RegisterSheetTable(
        600,
        {
            {{600}, [](A a) { Load600(a.index1); }, [](A a) { Save600(a.index1); }},
            {{601}, [](A a) { Load601(a.index1); }, [](A a) { Save601(a.index1); }, {.emptySheet = EmptySheetRule::ByColumns}},
            {{603}, [](A a) { Load603(a.index1); }, [](A a) { Save603(a.index1); }, {.emptySheet = EmptySheetRule::ByColumns}},
            {{604}, [](A a) { Load604(a.index1); }, [](A a) { Save604(a.index1); }},
            {{605}, [](A a) { Load605(a.index1); }, [](A a) { Save605(a.index1); }},
            {{606}, [](A a) { Load606(a.mmc, a.index1); }, [](A a) { Save606(a.index1); }, {.sortKeyColumn = 1}},
            {{607}, [](A a) { Load607(a.index1); }, [](A a) { Save607(a.index1); }, {.sortKeyColumn = 1}},
            {{608}, [](A a) { Load606(a.mmc, a.index1); }, [](A a) { Save608(a.mmc); }, {.sortKeyColumn = 1}},
            {{609}, [](A a) { Load609(a.index1); }, [](A a) { Save608(a.mmc); }, {.sortKeyColumn = 1}},
            {{6000}, [](A) { Load6000(); }, [](A) { Save6000(); }},
            {{6011}, [](A a) { Load6011(a.index1); }, [](A a) { Save6011(a.index1); }},
            {{6031}, [](A a) { Load6031(a.index1); }, [](A a) { Save6031(a.index1); }},
        });
    RegisterMmc610Group();
    EditableRules().Register(600, mmc600::EditableRule);
    PickListRules().Register(600, mmc600::PickList);
    OwnComboLists().Register(600, mmc600::OwnComboList);
    ComboListChanges().Register(600, mmc600::ChangeComboList);
    KindFourKeyRules().Register(600, mmc600::KeyCharacters);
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
    return tenantcells::Where(mmc, GetLangTextOr(detailText, fallback).arg(arg));
}

QString GroupWhere(qint16 mmc, const QString &group)
{
    constexpr qint16 TextGroupWhere = 11455; // group %1
    return Where(mmc, TextGroupWhere, "group %1", group);
}

void Set(grid::FlexGrid &g, int row, int col, const QString &text)
{
    LoadStep([&] { g.SetTextMatrix(row, col, text); });
}

} // namespace mmc600
