// The cell rules of the group's sheets.
#include "mmc/500/Mmc500Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "shell/common/LangText.h"

namespace mmc500 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 506:
        if (v.col > 2 && v.Text(2) == v.Item(1))
            return 0;
        break;
    case 511:
        if (v.col > 0 && v.Text(0) == v.Item(1))
            return 0;
        break;
    case 512:
    case 513: return v.OnceColumnOneFilled(v.col == 2);
    default: break;
    }
    return std::nullopt;
}

void ChangeComboList(CellView &v, int kind, QString &list)
{
    switch (v.mmc) {
    case 505:
        // The numbers of the first column are entries from 2000.
        if (kind == 3 && v.col == 0) {
            QStringList numbers = list.split(QLatin1Char('|'));
            for (qsizetype i = 1; i < numbers.size(); ++i)
                numbers[i] = QString::number(numbers[i].toInt() + 2000);
            list = numbers.join(QLatin1Char('|'));
        }
        break;
    case 514:
        // The station list opens with "All".
        if (kind == 1)
            list.prepend(GetLangText(10001));
        break;
    default: break;
    }
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({500, 510}, {.editable = EditableRule, .comboListChanges = ChangeComboList});
}

} // namespace mmc500
