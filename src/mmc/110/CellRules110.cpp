// The cell rules of the group's sheets.
#include "mmc/110/Mmc110Group.h"
#include "sheet/rules/GroupCellRules.h"

namespace mmc110 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 112:
        // The alarm the model lacks (models 17 to 29): its hidden columns are never saved.
        if (v.Grid().ColHidden(v.col))
            return 0;
        break;
    case 115:
    case 1151:
        // Entries the model lacks: hidden by the loader, never saved.
        if (v.Grid().ColHidden(v.col))
            return 0;
        if (v.mmc == 1151 && v.col == 3)
            return Exactly(v.Value(2) > 15);
        if (v.col > 3 && (v.col % 3 == 0 || v.col % 3 == 2))
            return Exactly(!v.Left().isEmpty());
        break;
    default: break;
    }
    return std::nullopt;
}

void ChangeComboList(CellView &v, int, QString &list)
{
    if ((v.mmc == 115 || v.mmc == 1151) && v.col > 2 && v.col % 3 == 2)
        list = v.Left() == QLatin1String("/") ? QStringLiteral("Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec") : QString();
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({110}, {.editable = EditableRule, .comboListChanges = ChangeComboList});
}

} // namespace mmc110
