#include "SimConfigTables.h"

#include "platform/runtime/RuntimeError.h"

namespace sim {

namespace {

template <typename Row, typename Fill>
bool Replace(dao::Database &db, const QString &table, const QList<Row> &rows, Fill fill, QString *error)
{
    try {
        db.BeginTrans();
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
    return Replace(db, QStringLiteral("999"), cards,
                   [](dao::Recordset &rs, const CardSlot &s) {
                       rs.SetValue(0, s.cabinet);
                       rs.SetValue(1, s.slot);
                       rs.SetValue(2, s.cardId);
                   },
                   error);
}

bool SetPortTable(dao::Database &db, const QList<PortDevice> &ports, QString *error)
{
    return Replace(db, QStringLiteral("9991"), ports,
                   [](dao::Recordset &rs, const PortDevice &p) {
                       rs.SetValue(0, p.port);
                       rs.SetValue(1, p.deviceId);
                       if (rs.FieldCount() > 4) {
                           rs.SetValue(2, p.cabinet);
                           rs.SetValue(3, p.slot);
                           rs.SetValue(4, p.position);
                       }
                   },
                   error);
}

bool FillFactoryConfiguration(const QString &systemDb, int model, QString *error)
{
    if (model < 9 || model > 16)
        return true;
    try {
        dao::Database db = dao::Database::Open(systemDb);
        if (!db.OpenRecordset(QStringLiteral("SELECT * FROM 999")).EOF())
            return true;
        // Card ids of card kind 2 (models 9-16): 0 BASE, 5 SLI8, 6 TRK8. The first port of a slot is
        // where the model's slot ranges put it (slot 0: 0-17, slot 3: 32-39, slot 7: 64-71), within the
        // numbering's station (0-63) and trunk (64-111) ranges.
        struct Card {
            int slot, cardId, firstPort, ports;
        };
        static const Card fitted[] = {{0, 0, 0, 18}, {3, 5, 32, 8}, {7, 6, 64, 8}};
        QList<CardSlot> cards;
        for (int slot = 0; slot < 12; ++slot)
            cards.append({0, slot, 255});
        QList<PortDevice> ports;
        for (const Card &c : fitted) {
            cards[c.slot].cardId = c.cardId;
            for (int i = 0; i < c.ports; ++i) {
                // The base card's last two ports are single line ports; the others take the card's device.
                const int device = c.cardId == 6 ? 7 : c.cardId == 5 ? 5 : (i < 16 ? 0 : 5);
                ports.append({c.firstPort + i, device, 0, c.slot, i});
            }
        }
        return SetCardTable(db, cards, error) && SetPortTable(db, ports, error);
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
        if (!db.TableExists(QStringLiteral("727")) || !db.OpenRecordset(QStringLiteral("SELECT * FROM 727")).EOF())
            return true;
        struct Board {
            int position, cardId, major, minor;
        };
        // The main processor's software (position 0) is the system's own version; each card of the
        // configuration reports its software from position 3 on ("Expansion 1", ...).
        QList<Board> boards{{0, 255, softwareVersion / 100, softwareVersion % 100}};
        dao::Recordset cards = db.OpenRecordset(QStringLiteral("SELECT * FROM 999 ORDER BY cabinet_no, slot_no"),
                                                dao::Snapshot);
        for (; !cards.EOF(); cards.MoveNext()) {
            const QVariant card = cards.Value(2);
            if (dao::IsNull(card) || card.toInt() == 255)
                continue;
            const int position = 3 + cards.Value(0).toInt() * 16 + cards.Value(1).toInt();
            if (position < 10) // 10 and above are the LAN and voice mail boards
                boards.append({position, card.toInt(), 1, 0});
        }
        return Replace(db, QStringLiteral("727"), boards,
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
