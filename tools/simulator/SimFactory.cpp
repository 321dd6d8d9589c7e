#include "SimFactory.h"

#include "PbxSimulator.h"
#include "SimConfigTables.h"

#include "platform/runtime/RuntimeError.h"
#include "shell/file/NewFilePlan.h"

namespace sim {

namespace {

// The numbers a new system gives: its stations from 201, its trunks from 701, its first four station
// groups from 500 and its first trunk group 800.
constexpr int kFirstStation = 201;
constexpr int kFirstTrunk = 701;
constexpr int kFirstStationGroup = 500;
constexpr int kNumberedStationGroups = 4;
constexpr int kFirstTrunkGroup = 800;
constexpr int kNumberedTrunkGroups = 1;
constexpr int kStationGroupDevice = 102;
constexpr int kTrunkGroupDevice = 103;
constexpr int kFeatureDevice = 104;

// Sets field `field` of the numbering row of `port` (table 724 in `plan`); a port without a row is left out.
void SetPort(dao::Recordset &plan, int port, int field, const QVariant &value)
{
    plan.FindFirst(QStringLiteral("port_no = ") + dao::SqlNumber(port));
    if (plan.NoMatch())
        return;
    plan.Edit();
    plan.SetValue(field, value);
    plan.Update();
}

} // namespace

QMap<int, QVariant> FactoryFeatureNumbers(dao::Database &sheetInfo, const Identity &identity)
{
    QMap<int, QVariant> numbers;
    const qint16 base = ItemPortBase(quint8(identity.model));
    if (base < 0)
        return numbers;
    dao::Recordset items = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724"), dao::Snapshot);
    for (; !items.EOF(); items.MoveNext()) {
        const int id = items.Value(1).toInt();
        if (id < 0 || id > 150 || !RowAppliesTo(items, identity))
            continue;
        const QString number = items.Value(5).toString().trimmed();
        numbers.insert(base + id, number.isEmpty() ? QVariant() : QVariant(number));
    }
    return numbers;
}

bool FillFactoryNumbering(const QString &systemDb, const QString &sheetInfoDb, const Identity &identity, QString *error)
{
    if (identity.model < 9 || identity.model > 16)
        return true;
    dao::Database db;
    try {
        db = dao::Database::Open(systemDb);
        if (!db.OpenRecordset(QStringLiteral("SELECT * FROM 724")).EOF())
            return true;
        dao::Database sheetInfo = dao::Database::Open(sheetInfoDb, dao::ReadOnly);
        db.BeginTrans();
        // The ports and devices a new file of the model gets, as File New writes them.
        FillDialNumberPlan(db, sheetInfo, quint8(identity.model), quint8(identity.country), qint16(identity.version));
        // The ports of the fitted cards carry the cards' devices, as the card configuration sheet keeps
        // the numbering in step with the cards.
        dao::Recordset plan = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), dao::Dynaset);
        const FactoryPorts cards = FactoryCardPorts(sheetInfo, identity);
        for (auto it = cards.devices.cbegin(); it != cards.devices.cend(); ++it)
            SetPort(plan, it.key(), 1, it.value());
        const auto number = [&plan](const QList<int> &ports, int first, qsizetype count) {
            for (qsizetype i = 0; i < ports.size() && i < count; ++i)
                SetPort(plan, ports[i], 2, QString::number(first + i));
        };
        QMap<int, QList<int>> portsOf; // device -> its ports, in port order
        for (plan.MoveFirst(); !plan.EOF(); plan.MoveNext())
            if (!dao::IsNull(plan.Value(1)))
                portsOf[plan.Value(1).toInt()].append(plan.Value(0).toInt());
        number(cards.stations, kFirstStation, cards.stations.size());
        number(cards.trunks, kFirstTrunk, cards.trunks.size());
        number(portsOf.value(kStationGroupDevice), kFirstStationGroup, kNumberedStationGroups);
        number(portsOf.value(kTrunkGroupDevice), kFirstTrunkGroup, kNumberedTrunkGroups);
        const QMap<int, QVariant> features = FactoryFeatureNumbers(sheetInfo, identity);
        for (int port : portsOf.value(kFeatureDevice))
            if (!dao::IsNull(features.value(port)))
                SetPort(plan, port, 2, features.value(port));
        plan.Close();
        db.CommitTrans();
        return true;
    } catch (const runtime::RuntimeError &e) {
        if (db.IsOpen() && db.TransactionLevel() > 0)
            db.Rollback();
        if (error)
            *error = QStringLiteral("cannot write the factory numbering: ") + e.Description();
        return false;
    }
}

bool MakeFactoryFresh(PbxSimulator &pbx, QString *error)
{
    const SimConfig &cfg = pbx.Config();
    const int software = cfg.softwareVersion > 0 ? cfg.softwareVersion : cfg.identity.version;
    return FillFactoryNumbering(pbx.SystemDbPath(), pbx.SheetInfoDbPath(), cfg.identity, error) &&
           FillFactoryConfiguration(pbx.SystemDbPath(), pbx.SheetInfoDbPath(), cfg.identity, error) &&
           FillFactoryBoards(pbx.SystemDbPath(), software, error) && pbx.Tables().FillFactoryRecords(error);
}

} // namespace sim
