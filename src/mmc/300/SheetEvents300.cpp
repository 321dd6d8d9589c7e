// What the 300 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/300/Mmc300Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/PortBits.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <QComboBox>

namespace mmc300 {

namespace {

using namespace grouplist;
using runtime::CInt;
using runtime::Val;

PortBitEntry &PortBitAt(int port)
{
    if (port < 0 || port >= PortBits.size())
        throw runtime::RuntimeError(runtime::ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return PortBits[port];
}

// MMC 304, 314, 433: PortBits sized by the rule's port index, `listed` set for the ports the sheet lists.
void PortBitList(qint16 mmc, qint16 tenantIndex, const QVariant &bound)
{
    PortBits.clear();
    if (bound.isValid())
        PortBits.resize(int(Val(StoredTextAsIs(bound))) + 1);
    const QString sql =
        QStringLiteral("SELECT * FROM LineType WHERE mmc_no = ") + (mmc == 314 ? QStringLiteral("314") : QStringLiteral("400"));
    dao::Recordset lineTypes = SheetInfoDb.OpenRecordset(sql, dao::Dynaset);
    if (OnlineFlag != 0) {
        LoadBitmaskRow(mmc, 2000);
    } else if (!lineTypes.EOF()) {
        const int n = dao::IsNull(lineTypes.Value(1)) ? 0 : CInt(lineTypes.Value(1));
        for (int k = 1; k <= n; ++k) {
            const QVariant d = lineTypes.Value(k + 1);
            if (dao::IsNull(d))
                continue;
            dao::Recordset ports = OpenSheetRows(StationsOfDevice(CInt(d), tenantIndex));
            for (; ports.IsOpen() && !ports.EOF(); ports.MoveNext())
                PortBitAt(CInt(ports.Value(0))).listed = 1;
            ports.Close();
        }
    }
    lineTypes.Close();
}

void Entries(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex, const QVariant &ruleBound,
             dao::Recordset &captions)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 304 || mmc == 314 || mmc == 433) {
        PortBitList(mmc, tenantIndex, ruleBound);
    } else if (mmc == 3041) {
        AddRange(box, 1, ActiveVersion >= 133 ? 300 : 400);
        box->addItem(GetLangText(8612));
    } else if (mmc == 3141) {
        AddRange(box, 1, 300);
        box->addItem(GetLangText(8612));
    }
}

// The port bit-mask sheets list every station, and "all" after them.
void Stations(frmChild &sheet, qint16 mmc, qint16, const QStringList &stations)
{
    sheet.cboGroup->addItems(stations);
    if (mmc == 304 || mmc == 314 || mmc == 433)
        sheet.cboGroup->addItem(GetLangText(8612));
}

bool StationMasks(qint16 mmc)
{
    return mmc == 304 || mmc == 314 || mmc == 433 || mmc == 3141;
}

} // namespace

void RegisterSheetEvents()
{
    for (const qint16 group : {300, 310}) {
        GroupListRules().Register(group, {.entries = Entries, .stations = Stations});
        // The bit-mask sheets list the stations of the chosen tenant, and Enter picks the one typed.
        SelectorRules().Register(group, {.listsTenantGroups = StationMasks, .picksTypedEntry = StationMasks});
    }
}

} // namespace mmc300
