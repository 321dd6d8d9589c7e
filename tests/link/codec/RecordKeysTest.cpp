// Every table of the transfer layouts keeps to its record key on download. The tables are those the
// reference data names: every mmc_no of db_info, each with its record_key row. For each table the
// simulated system holds a few records whose keys its key row allows and sends them; the honest
// reply is stored, and then the same reply sent again, with a record repeated, and with one more
// record whose key field holds what the system cannot have (the simulator's faults reply-again,
// record-again and foreign-key) are each refused naming the MMC, the file's table as it was.
#include "link/codec/RecordKeys.h"
#include "link/codec/TableCodec.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "simulator/PbxSimulator.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

constexpr int FirstModel = 13;
constexpr int Country = 1;
constexpr int Version = 303;

// The n-th value (from 0) a key field holds, as the record's field takes it; nothing past the last.
std::optional<QVariant> NthHeld(const linkcodec::KeyHolds &holds, int n, const linkcodec::PortSet &ports)
{
    if (holds.any)
        return QVariant(QString::number(100 + n));
    for (const auto &span : holds.Values(ports).spans) {
        if (n <= span.second - span.first)
            return QVariant(span.first + n);
        n -= span.second - span.first + 1;
    }
    return std::nullopt;
}

QList<QList<QVariant>> RowsOf(dao::Database &db, int table)
{
    QList<QList<QVariant>> rows;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table), dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        QList<QVariant> row;
        for (int i = 0; i < rs.FieldCount(); ++i)
            row.append(rs.Value(i));
        rows.append(row);
    }
    rs.Close();
    return rows;
}

class RecordKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ASSERT_TRUE(dir.isValid());
        db100 = folder.Db100();
        LangTableDb = dao::Database::Open(db100 + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        SheetInfoDb = dao::Database::Open(db100 + QStringLiteral("/SheetInfo.mdb"), dao::ReadOnly);
        const QString file = dir.filePath(QStringLiteral("file.mdb"));
        ASSERT_TRUE(QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), file));
        QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file);
        CountryCode = Country;
        ActiveVersion = Version;
        SystemModel = FirstModel;
    }
    void TearDown() override
    {
        systems.clear();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTexts.Close();
        LangTableDb.Close();
    }

    // The simulated system of a model (one for each model the tables need), on a copy of the template.
    sim::PbxSimulator &SystemOf(int model)
    {
        auto &pbx = systems[model];
        if (!pbx) {
            sim::SimConfig config;
            config.templateDb = db100 + QStringLiteral("/daruzez.mdb");
            config.sheetInfoDb = db100 + QStringLiteral("/SheetInfo.mdb");
            config.systemDb = dir.filePath(QStringLiteral("system%1.mdb").arg(model));
            config.identity = sim::Identity{Country, model, Version};
            pbx = std::make_unique<sim::PbxSimulator>(config);
            QString error;
            EXPECT_TRUE(pbx->Start(&error)) << error.toStdString();
        }
        return *pbx;
    }

    // The first model from FirstModel on (then from 1) whose transfer layout of `table` applies.
    std::optional<std::pair<int, linkcodec::DbInfoRow>> LayoutOf(int table)
    {
        for (int i = 0; i < 37; ++i) {
            SystemModel = quint8((FirstModel - 1 + i) % 37 + 1);
            if (const auto row = linkcodec::FindDbInfoRowOfTable(SheetInfoDb, table))
                return std::pair<int, linkcodec::DbInfoRow>{SystemModel, *row};
        }
        return std::nullopt;
    }

    QTemporaryDir dir;
    TestProgramFolder folder;
    QString db100;
    std::map<int, std::unique_ptr<sim::PbxSimulator>> systems;
};

TEST_F(RecordKeysTest, EveryTableOfTheLayoutsNamesItsKey)
{
    QSet<int> layoutTables;
    dao::Recordset layouts = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
    for (; !layouts.EOF(); layouts.MoveNext())
        layoutTables.insert(layouts.Value(1).toInt());
    layouts.Close();
    const QList<int> keyTables = linkcodec::RecordKeyTables(SheetInfoDb);
    for (int table : layoutTables)
        EXPECT_TRUE(keyTables.contains(table)) << "MMC " << table << " has a transfer layout and no record_key row";
    for (int table : keyTables)
        EXPECT_TRUE(layoutTables.contains(table)) << "record_key names MMC " << table << ", which has no transfer layout";

    // Every row names fields its table has, says what each holds in words the download reads, and
    // gives the reason of a table whose records repeat a key.
    dao::Recordset rows = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM record_key"), dao::Snapshot);
    for (; !rows.EOF(); rows.MoveNext()) {
        const int table = rows.Value(QStringLiteral("mmc_no")).toInt();
        SCOPED_TRACE(table);
        QStringList fieldNames;
        for (const dao::FieldDef &f : SystemDb.TableFields(QString::number(table)))
            fieldNames.append(f.name.toLower());
        for (int k = 1; k <= 4; ++k) {
            const QVariant name = rows.Value(QStringLiteral("key%1").arg(k));
            if (dao::IsNull(name))
                continue;
            EXPECT_TRUE(fieldNames.contains(name.toString().toLower())) << name.toString().toStdString();
            EXPECT_TRUE(linkcodec::ParseKeyHolds(rows.Value(QStringLiteral("holds%1").arg(k)).toString()).has_value());
        }
        const QVariant repeats = rows.Value(QStringLiteral("repeats"));
        EXPECT_TRUE(dao::IsNull(repeats) || repeats.toString().trimmed().size() > 20);
    }
    rows.Close();
}

TEST_F(RecordKeysTest, AReplyThatBreaksItsTablesKeyIsRefusedAndTheFileKeepsTheTable)
{
    const QList<int> tables = linkcodec::RecordKeyTables(SheetInfoDb);
    ASSERT_GT(tables.size(), 200);
    // The file takes every table in one transaction, as a download does; each system's tables too.
    SystemDb.BeginTrans();
    for (int table : tables) {
        SCOPED_TRACE(QStringLiteral("MMC %1").arg(table).toStdString());
        const auto layout = LayoutOf(table);
        ASSERT_TRUE(layout.has_value()) << "no model has a transfer layout of MMC " << table;
        const auto [model, row] = *layout;
        sim::PbxSimulator &pbx = SystemOf(model);
        if (pbx.SystemDb().TransactionLevel() == 0)
            pbx.SystemDb().BeginTrans();
        const std::optional<sim::TransferLayout> simLayout = pbx.Tables().Layout(row.msg_id);
        ASSERT_TRUE(simLayout.has_value());
        const auto key = linkcodec::FindRecordKey(SheetInfoDb, table, Country, model, Version);
        ASSERT_TRUE(key.has_value());
        const linkcodec::PortSet ports = linkcodec::PortsOfModel(SheetInfoDb, model);

        // The records the system holds: two of different keys, one for a table of one record, and as
        // many as the table has places when its records rightly repeat a key.
        const qint64 places = key->Places(ports);
        const int count = !key->Unique() ? int(places) : key->fields.isEmpty() ? 1 : 2;
        ASSERT_GT(count, 0);
        dao::Database &system = pbx.SystemDb();
        system.Execute(QStringLiteral("DELETE * FROM ") + QString::number(table));
        dao::Recordset rs = system.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table));
        for (int r = 0; r < count; ++r) {
            rs.AddNew();
            bool varied = false;
            for (const linkcodec::KeyField &f : key->fields) {
                const int n = !varied && r > 0 && key->Unique() && NthHeld(f.holds, 1, ports) ? 1 : 0;
                varied = varied || n == 1;
                rs.SetValue(f.name, *NthHeld(f.holds, n, ports));
            }
            rs.Update();
        }
        rs.Close();
        pbx.Tables().SetRawTable(table, pbx.Tables().EncodeTableRows(*simLayout));

        const auto store = [&](const QByteArray &data) {
            return linkcodec::DecodeTable(row, data, qint32(data.size()), SystemDb, SheetInfoDb, Version, quint8(model));
        };
        const QByteArray honest = pbx.ReplyData(*simLayout);
        const linkcodec::StoreResult stored = store(honest);
        ASSERT_TRUE(stored.ok) << stored.reason.toStdString();
        ASSERT_EQ(stored.records, count);
        const auto before = RowsOf(SystemDb, table);

        struct Fault {
            const char *name;
            QByteArray data;
        };
        QList<Fault> faults;
        pbx.InjectReplyFault(sim::Fault::ReplyAgain, table);
        faults.append({"reply-again", pbx.ReplyData(*simLayout)});
        pbx.InjectReplyFault(sim::Fault::RecordAgain, table);
        faults.append({"record-again", pbx.ReplyData(*simLayout)});
        pbx.InjectReplyFault(sim::Fault::ForeignKey, table);
        const QByteArray foreign = pbx.ReplyData(*simLayout);
        if (foreign != honest)
            faults.append({"foreign-key", foreign});
        // Each key field in turn; a field whose bytes carry nothing it cannot hold (a byte of 0..255)
        // has no foreign value.
        int foreignFields = 0;
        for (int k = 0; k < key->fields.size(); ++k) {
            const QByteArray data = pbx.Tables().WithForeignKey(*simLayout, honest, k);
            if (data == honest)
                continue;
            ++foreignFields;
            faults.append({"a foreign value in a key field", data});
        }
        EXPECT_EQ(foreign != honest, foreignFields > 0);
        for (const Fault &fault : faults) {
            SCOPED_TRACE(fault.name);
            const linkcodec::StoreResult refused = store(fault.data);
            EXPECT_FALSE(refused.ok);
            EXPECT_TRUE(refused.reason.contains(QStringLiteral("MMC %1 ").arg(table))) << refused.reason.toStdString();
            EXPECT_EQ(RowsOf(SystemDb, table), before);
        }
    }
    EXPECT_EQ(SystemDb.TransactionLevel(), 1);
    SystemDb.Rollback();
    for (auto &[model, pbx] : systems)
        pbx->SystemDb().Rollback();
}

} // namespace
