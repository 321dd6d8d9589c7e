// The cell rules of the group's sheets.
#include "mmc/210/CellRules210.h"

#include "shell/common/LangText.h"

namespace mmc210 {
void ChangeComboList(CellView &v, int kind, QString &list)
{
    switch (v.mmc) {
    case 224:
        // The station list opens with "None" and "All".
        if (kind == 1)
            list.prepend(GetLangText(10000) + QLatin1Char('|') + GetLangText(10001));
        break;
    default: break;
    }
}

std::optional<bool> CellChoiceExtras(CellChoices &c)
{
    switch (c.Sheet().MmcNumber()) {
    case 224:
        if (c.Col() == 1)
            return c.OfferPorts(QStringLiteral("SELECT * FROM 724 WHERE device = 18"));
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace mmc210
