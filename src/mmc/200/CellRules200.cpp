// The cell rules of the group's sheets.
#include "mmc/200/CellRules200.h"

#include "shell/common/LangText.h"

namespace mmc200 {
void ChangeComboList(CellView &v, int, QString &list)
{
    if (v.mmc == 209) {
        if (v.col == 3 && !list.isEmpty())
            list += QLatin1Char('|') + GetLangText(295); // the delay of a port without one: "No"
    }
}

} // namespace mmc200
