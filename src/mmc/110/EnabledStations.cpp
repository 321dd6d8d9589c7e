// The stations the selectors of MMC 117 and 118 list: those enabled in table 611 or 612.
#include "mmc/110/Mmc110Group.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/NotSet.h"

namespace mmc110 {

// Goes in two steps for each station: table 724 gives its port, then the port's record in table
// 611 or 612 gives the setting. The result keeps the order of `stations` and leaves out those
// without a port or a setting.
std::optional<QStringList> EnabledStations(qint16 mmc, qint16 tenantIndex, const QStringList &stations)
{
    QStringList enabled;
    // The index counts from 0 and the field names from 1: index 0 reads tenant1_no.
    const QString tenantField = QStringLiteral("tenant%1_no").arg(tenantIndex + 1);
    const QString table = mmc == 117 ? QStringLiteral("611") : QStringLiteral("612");
    for (const QString &s : stations) {
        dao::Recordset port =
            OpenSheetRows(QStringLiteral("SELECT * FROM 724 WHERE ") + tenantField + QStringLiteral(" = ") + dao::SqlString(s));
        // A failed open ends the search with nothing, which the caller can tell from an empty
        // list.
        if (!port.IsOpen())
            return std::nullopt;
        if (!port.EOF()) {
            dao::Recordset setting = OpenSheetRows(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE port_no =") +
                                                   dao::SqlNumber(port.Value(0)));
            if (!setting.IsOpen()) {
                port.Close();
                return std::nullopt;
            }
            if (!setting.EOF() && !dao::IsNull(setting.Value(1)) && runtime::Val(StoredTextAsIs(setting.Value(1))) == 1)
                enabled.append(s);
            setting.Close();
        }
        port.Close();
    }
    return enabled;
}

} // namespace mmc110
