/*
 * Rewrites whole tables of a system database through one template and builds on it the contents a
 * new system starts with. FillFactoryConfiguration combines the model's default slots and ports
 * with the fitted cards and their card_define rows. FillFactoryBoards then reads the cards back
 * from table 999, so the configuration has to be written first for the cards to appear as boards.
 * Each of the two returns early when the table it tests already holds a row. Database errors end
 * as a false result with a text.
 */
#include "SimConfigTables.h"

#include "mmc/900/ModelCardRows.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/common/ModelKeys.h"

#include <algorithm>

namespace sim {

namespace {

// The callback fill sets the fields of one new record by position, between AddNew and Update. An
// empty list leaves the table empty. The table name is pasted into the SQL as it stands, so pass
// only fixed names.
template <typename Row, typename Fill>
bool Replace(dao::Database &db, const QString &table, const QList<Row> &rows, Fill fill, QString *error)
{
    try {
        db.BeginTrans();
        // The delete shares the transaction with the inserts, so an error in a later row brings
        // the old rows back through the rollback.
        db.Execute(QStringLiteral("DELETE * FROM ") + table);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (const Row &row : rows) {
            rs.AddNew();
            fill(rs, row);
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
        return true;
    } catch (const runtime::RuntimeError &e) {
        // BeginTrans itself may have thrown, and then there is no transaction to roll back.
        if (db.TransactionLevel() > 0)
            db.Rollback();
        if (error)
            *error = QStringLiteral("cannot write table ") + table + QStringLiteral(": ") + e.Description();
        return false;
    }
}

} // namespace

bool SetCardTable(dao::Database &db, const QList<CardSlot> &cards, QString *error)
{
    return Replace(
        db, QStringLiteral("999"), cards,
        [](dao::Recordset &rs, const CardSlot &s) {
            // Field order of table 999: cabinet, slot, card. FillFactoryBoards reads the same
            // positions.
            rs.SetValue(0, s.cabinet);
            rs.SetValue(1, s.slot);
            rs.SetValue(2, s.cardId);
        },
        error);
}

bool SetPortTable(dao::Database &db, const QList<PortDevice> &ports, QString *error)
{
    return Replace(
        db, QStringLiteral("9991"), ports,
        [](dao::Recordset &rs, const PortDevice &p) {
            rs.SetValue(0, p.port);
            rs.SetValue(1, p.deviceId);
            // A table with fewer than five fields has no room for the location and gets only port
            // and device.
            if (rs.FieldCount() > 4) {
                rs.SetValue(2, p.cabinet);
                rs.SetValue(3, p.slot);
                rs.SetValue(4, p.position);
            }
        },
        error);
}

QList<FactoryCard> FactoryCards()
{
    // Both the slot rows and the port devices are derived from this list, so a change here keeps
    // them in step.
    return {{3, 5, false}, {7, 6, true}};
}

namespace {

// The defaults stand for a card without a definition: no device and no ports.
struct CardDefinition {
    int device = 255;
    int ports = 0;
};

// The first card_define row of the card of the model's card kind that applies to the system.
CardDefinition CardOf(dao::Database &sheetInfo, const Identity &identity, int cardId)
{
    dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM card_define WHERE syskind = ") +
                                                    dao::SqlNumber(CardKindOf(quint8(identity.model))) +
                                                    QStringLiteral(" AND card_id = ") + dao::SqlNumber(cardId),
                                                dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (!RowAppliesTo(rs, identity))
            continue;
        const QVariant device = rs.Value(QStringLiteral("device"));
        return {dao::IsNull(device) ? 255 : device.toInt(), rs.Value(QStringLiteral("port_cnt")).toInt()};
    }
    // With a port count of 0 the card adds no port to the lists of FactoryCardPorts.
    return {};
}

} // namespace

FactoryPorts FactoryCardPorts(dao::Database &sheetInfo, const Identity &identity)
{
    FactoryPorts out;
    const QList<cards::PortDefault> ports = cards::ModelPorts(identity.model);
    // Positions count from 0, so a card with 8 ports takes positions 0 to 7 of its slot.
    const auto portsOf = [&ports](int slot, int count) {
        QList<int> list;
        for (const cards::PortDefault &p : ports)
            if (p.main && p.cabinet.toInt() == 0 && p.slot.toInt() == slot && p.position.toInt() < count)
                list.append(p.port);
        return list;
    };
    // The base card's ports are not entered in devices, which makes FillFactoryConfiguration fall
    // back to the model's own device for them.
    for (const cards::SlotDefault &slot : cards::ModelSlots(identity.model))
        if (slot.cabinet == 0 && slot.slot == 0 && slot.card != 255)
            out.stations += portsOf(0, CardOf(sheetInfo, identity, slot.card).ports);
    for (const FactoryCard &card : FactoryCards()) {
        const CardDefinition definition = CardOf(sheetInfo, identity, card.cardId);
        for (int port : portsOf(card.slot, definition.ports)) {
            out.devices.insert(port, definition.device);
            (card.trunks ? out.trunks : out.stations).append(port);
        }
    }
    // Ports were collected card by card; FillFactoryNumbering hands out numbers by list index, so
    // the lists must be in port order.
    std::sort(out.stations.begin(), out.stations.end());
    std::sort(out.trunks.begin(), out.trunks.end());
    return out;
}

bool FillFactoryConfiguration(const QString &systemDb, const QString &sheetInfoDb, const Identity &identity, QString *error)
{
    if (identity.model < 9 || identity.model > 16)
        return true;
    try {
        dao::Database db = dao::Database::Open(systemDb);
        // Only table 999 decides; when it is empty, the rows of 9991 are replaced as well.
        if (!db.OpenRecordset(QStringLiteral("SELECT * FROM 999")).EOF())
            return true;
        dao::Database sheetInfo = dao::Database::Open(sheetInfoDb, dao::ReadOnly);
        const FactoryPorts fitted = FactoryCardPorts(sheetInfo, identity);
        QList<CardSlot> slotRows;
        for (const cards::SlotDefault &slot : cards::ModelSlots(identity.model)) {
            CardSlot row{slot.cabinet, slot.slot, slot.card};
            // A fitted card takes the place of the model's default card in its slot; other slots
            // keep theirs.
            for (const FactoryCard &card : FactoryCards())
                if (slot.cabinet == 0 && slot.slot == card.slot)
                    row.cardId = card.cardId;
            slotRows.append(row);
        }
        QList<PortDevice> ports;
        // An unset value would convert to 0, which is a real cabinet, slot or position, so it
        // becomes 255 instead.
        const auto orNone = [](const QVariant &v) { return v.isValid() ? v.toInt() : 255; };
        for (const cards::PortDefault &p : cards::ModelPorts(identity.model))
            ports.append({p.port, fitted.devices.value(p.port, p.device), orNone(p.cabinet), orNone(p.slot), orNone(p.position)});
        // Each call runs its own transaction, and the ports are written only after the slots
        // succeeded.
        return SetCardTable(db, slotRows, error) && SetPortTable(db, ports, error);
    } catch (const runtime::RuntimeError &e) {
        if (error)
            *error = QStringLiteral("cannot write the factory configuration: ") + e.Description();
        return false;
    }
}

bool FillFactoryBoards(const QString &systemDb, int softwareVersion, QString *error)
{
    try {
        dao::Database db = dao::Database::Open(systemDb);
        // Existence is tested first, because the query needs the table; a database without table
        // 727 counts as success.
        if (!db.TableExists(QStringLiteral("727")) || !db.OpenRecordset(QStringLiteral("SELECT * FROM 727")).EOF())
            return true;
        struct Board {
            int position, cardId, major, minor;
        };
        // The main processor's software (position 0) is the system's own version; each card of the
        // configuration reports its software from position 3 on ("Expansion 1", ...).
        QList<Board> boards{{0, 255, softwareVersion / 100, softwareVersion % 100}};
        dao::Recordset cards = db.OpenRecordset(QStringLiteral("SELECT * FROM 999 ORDER BY cabinet_no, slot_no"), dao::Snapshot);
        for (; !cards.EOF(); cards.MoveNext()) {
            const QVariant card = cards.Value(2);
            if (dao::IsNull(card) || card.toInt() == 255)
                continue;
            // Slot 0 gives position 3 and slot 3 gives 6, while slot 7 gives 10 and is left out.
            // Cabinet 1 starts at 19, so only cabinet 0 adds boards.
            const int position = 3 + cards.Value(0).toInt() * 16 + cards.Value(1).toInt();
            if (position < 10) // 10 and above are the LAN and voice mail boards
                boards.append({position, card.toInt(), 1, 0});
        }
        return Replace(
            db, QStringLiteral("727"), boards,
            [](dao::Recordset &rs, const Board &b) {
                rs.SetValue(0, b.position);
                rs.SetValue(1, b.cardId);
                rs.SetValue(2, 26); // built 2026-01-15
                rs.SetValue(3, 1);
                rs.SetValue(4, 15);
                rs.SetValue(5, b.major);
                rs.SetValue(6, b.minor);
                rs.SetValue(7, QStringLiteral("V"));
            },
            error);
    } catch (const runtime::RuntimeError &e) {
        if (error)
            *error = QStringLiteral("cannot write the factory boards: ") + e.Description();
        return false;
    }
}

} // namespace sim
