#include "SimFactory.h"

#include "PbxSimulator.h"
#include "SimConfigTables.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/RuntimeError.h"

namespace sim {

bool FillFactoryNumbering(const QString &systemDb, int model, QString *error)
{
    if (model < 9 || model > 16)
        return true;
    struct Range {
        int firstPort, lastPort, device, firstNumber;
    };
    // Stations and trunks on card ports; station groups (device 102) and a trunk group (device 103)
    // at the group bases of these models.
    static const Range ranges[] = {{0, 15, 0, 201},    {16, 17, 5, 217},     {32, 39, 5, 219},
                                   {64, 71, 7, 701},   {182, 185, 102, 500}, {202, 202, 103, 800}};
    try {
        dao::Database db = dao::Database::Open(systemDb);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        if (!rs.EOF())
            return true;
        db.BeginTrans();
        for (const Range &r : ranges) {
            for (int port = r.firstPort; port <= r.lastPort; ++port) {
                rs.AddNew();
                rs.SetValue(0, port);
                rs.SetValue(1, r.device);
                rs.SetValue(2, QString::number(r.firstNumber + port - r.firstPort));
                rs.SetValue(3, QString());
                rs.Update();
            }
        }
        db.CommitTrans();
        return true;
    } catch (const runtime::RuntimeError &e) {
        if (error)
            *error = QStringLiteral("cannot write the factory numbering: ") + e.Description();
        return false;
    }
}

bool MakeFactoryFresh(PbxSimulator &pbx, QString *error)
{
    const SimConfig &cfg = pbx.Config();
    const int software = cfg.softwareVersion > 0 ? cfg.softwareVersion : cfg.identity.version;
    return FillFactoryNumbering(pbx.SystemDbPath(), cfg.identity.model, error) &&
           FillFactoryConfiguration(pbx.SystemDbPath(), cfg.identity.model, error) &&
           FillFactoryBoards(pbx.SystemDbPath(), software, error) && pbx.Tables().FillFactoryRecords(error);
}

} // namespace sim
