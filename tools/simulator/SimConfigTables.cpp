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
        const QList<CardSlot> cards{{0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 3, 255}, {0, 4, 255}, {0, 5, 255}};
        QList<PortDevice> ports;
        for (int p = 0; p <= 15; ++p)
            ports.append({p, 0});
        for (int p = 16; p <= 23; ++p)
            ports.append({p, 5});
        for (int p = 64; p <= 71; ++p)
            ports.append({p, 7});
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
