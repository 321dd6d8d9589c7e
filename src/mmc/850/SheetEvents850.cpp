// What the 850 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/850/Mmc850Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/ItemText.h"

#include <QComboBox>

namespace mmc850 {

namespace {

using runtime::Trim;

// The item code of a text among the item texts of MMC 853.
qint16 Mmc853Code(const QString &text)
{
    dao::Recordset items = OpenItemRows(853);
    const qint16 code = GetItemCode(items, text);
    items.Close();
    return code;
}

// 853 lists item texts: the group index is the item code of the text chosen.
qint16 GroupIndexOf(const frmChild &sheet, qint16 mmc)
{
    if (mmc == 853)
        return Mmc853Code(Trim(sheet.cboGroup->currentText()));
    return qint16(sheet.cboGroup->currentIndex());
}

int PositionOf(const frmChild &sheet, qint16 mmc, qint16 g)
{
    if (mmc == 853) {
        for (int i = 0; i < sheet.cboGroup->count(); ++i) {
            if (Mmc853Code(Trim(sheet.cboGroup->itemText(i))) == g)
                return i;
        }
        return -1;
    }
    return int(g);
}

} // namespace

void RegisterSheetEvents()
{
    SelectorRules().Register(850, {
                                      .groupIndexOf = GroupIndexOf,
                                      .positionOf = PositionOf,
                                  });
}

} // namespace mmc850
