// What the 110 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/110/Mmc110Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"

#include <QComboBox>

namespace mmc110 {

namespace {

// 117 and 118 list the stations enabled in table 611 / 612 only.
void Stations(frmChild &sheet, qint16 mmc, qint16 tenantIndex, const QStringList &stations)
{
    if (mmc == 117 || mmc == 118)
        sheet.cboGroup->addItems(EnabledStations(mmc, tenantIndex, stations).value_or(QStringList()));
    else
        sheet.cboGroup->addItems(stations);
}

// MMC 112, columns 5, 9 and 13: nothing may be typed for a port of these device types, and at most
// 17 bytes otherwise. A port missing from table 724 is treated as a port of another type.
bool Mmc112KeyPasses(const frmChild &sheet, int row, int n)
{
    const qint32 port = qint32(runtime::RoundHalfEven(runtime::Val(sheet.grdForm->TextMatrix(row, 0))));
    dao::Recordset rs = OpenSheetRows(724, QStringLiteral("port_no =") + dao::SqlNumber(port));
    if (!rs.IsOpen())
        return false; // a type that cannot be read takes no key
    int device = -1;
    if (!rs.EOF() && !rs.Fields(1).IsNull())
        device = runtime::CInt(rs.Value(1));
    rs.Close();
    switch (device) {
    case 5:
    case 6:
    case 19:
    case 29:
    case 45:
    case 106:
    case 111: return false;
    default: return n < 17;
    }
}

bool KeyPressEdit(frmChild &sheet, qint16 mmc, int row, int col, int n, int &keyAscii)
{
    if (mmc == 112 && (col == 5 || col == 9 || col == 13)) {
        RefuseKeyUnless(keyAscii, Mmc112KeyPasses(sheet, row, n));
        return true;
    }
    return false;
}

} // namespace

void RegisterSheetEvents()
{
    CellEventRules().Register(110, {.keyPressEdit = KeyPressEdit});
    GroupListRules().Register(110, {.stations = Stations});
    // 117 and 118 list the stations of the chosen tenant, as 105 does.
    SelectorRules().Register(110, {.listsTenantGroups = [](qint16 mmc) { return mmc == 117 || mmc == 118; }});
}

} // namespace mmc110
