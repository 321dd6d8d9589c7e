// What the 100 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/100/Mmc100Group.h"

#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"

#include <QComboBox>
#include <QLineEdit>

namespace mmc100 {

namespace {

using grouplist::AddTexts;
using namespace selectors;

void Entries(frmChild &sheet, qint16 mmc, qint16, qint16, const QVariant &, dao::Recordset &)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 1081)
        AddTexts(box, {"Station", "STN Group"});
}

// MMC 1081 and its second table 1082: the group (or, from the tenant selector, the group index) picks
// the table; txtMmc names the table the grid shows, so a later Save writes that table.
void SwitchStationSheet(frmChild &sheet, qint16 tenantIndex, qint16 groupIndex)
{
    const qint16 target = groupIndex == 0 ? 1081 : 1082;
    if (RedrawSheet(sheet, target, tenantIndex, groupIndex, false))
        sheet.txtMmc->setText(QString::number(target));
}

bool GroupChosen(frmChild &sheet, qint16 mmc, qint16 t)
{
    if (mmc != 1081 && mmc != 1082)
        return false;
    const int p = sheet.cboGroup->currentIndex();
    const int shown = sheet.MmcNumber() == 1081 ? 0 : 1;
    if (!AskToSave(sheet, SaveWay::Toolbar, mmc, t, sheet.ShownGroupIndex)) {
        Reselect(sheet, sheet.cboGroup, shown);
        return true;
    }
    SwitchStationSheet(sheet, t, qint16(p < 0 ? 0 : p));
    return true;
}

std::optional<qint16> TenantChosen(frmChild &sheet, qint16 mmc, qint16 t, qint16 g)
{
    switch (mmc) {
    case 1081:
    case 1082: SwitchStationSheet(sheet, t, g); return std::nullopt;
    default: return g;
    }
}

// 105 lists the stations of the tenant: a tenant choice lists them anew, and Enter picks the one typed.
bool ListsStations(qint16 mmc)
{
    return mmc == 105;
}

} // namespace

void RegisterSheetEvents()
{
    GroupListRules().Register(100, {.entries = Entries});
    SelectorRules().Register(100, {
                                      .groupChosen = GroupChosen,
                                      .listsTenantGroups = ListsStations,
                                      .tenantChosen = TenantChosen,
                                      .picksTypedEntry = ListsStations,
                                  });
}

} // namespace mmc100
