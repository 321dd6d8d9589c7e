// What the 420 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/420/Mmc420Group.h"

#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/LangText.h"

#include <QComboBox>

namespace mmc420 {

namespace {

using grouplist::AddRange;

void Entries(frmChild &sheet, qint16 mmc, qint16, qint16, const QVariant &, dao::Recordset &)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 4331) {
        AddRange(box, 301, 500);
        box->addItem(GetLangText(8612));
    }
}

} // namespace

void RegisterSheetEvents()
{
    for (const qint16 group : {420, 430}) {
        GroupListRules().Register(group, {.entries = Entries});
    }
}

} // namespace mmc420
