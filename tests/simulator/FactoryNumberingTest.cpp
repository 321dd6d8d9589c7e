// What pbx-sim gives a system it has just made: the numbering and card configuration of a new system of
// its model (models 9 to 16), and the factory records of every table.
#include "TestPaths.h"
#include "simulator/PbxSimulator.h"
#include "simulator/SimConfigTables.h"
#include "simulator/SimFactory.h"

#include "link/codec/FixedLayouts.h"
#include "mmc/900/CardTables.h"
#include "link/codec/TableCodec.h"
#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"
#include "shell/file/DialNumberPlan.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString SheetInfoPath()
{
    return QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb");
}

int Count(const QString &path, const QString &sql)
{
    dao::Database db = dao::Database::Open(path);
    return db.OpenRecordset(sql, dao::Snapshot).RecordCount();
}

// A template copy at `path`, writable.
void CopyTemplate(const QString &path)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb"), path));
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
}

// The rows of a table keyed by their first field: the other fields as texts (Null and blank: "").
QMap<int, QStringList> RowsByKey(const QString &path, const QString &table)
{
    QMap<int, QStringList> rows;
    dao::Database db = dao::Database::Open(path);
    for (dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, dao::Snapshot); !rs.EOF();
         rs.MoveNext()) {
        QStringList fields;
        for (int i = 1; i < rs.FieldCount(); ++i)
            fields << (dao::IsNull(rs.Value(i)) ? QString() : rs.Value(i).toString().trimmed());
        const int key = table == QLatin1String("999") ? rs.Value(1).toInt() : rs.Value(0).toInt();
        EXPECT_FALSE(rows.contains(key)) << "table " << table.toStdString() << " holds " << key << " twice";
        rows.insert(key, fields);
    }
    return rows;
}

// A fresh system of each model the program opens holds what a new file of that model holds: the
// ports and devices of File New's numbering and the slot and port rows the card configuration gives
// the model, with the factory cards in their slots and their ports (SLI8 single line phones on 32-39,
// TRK8 analog trunks on 64-71), and numbers on the cards' stations and trunks, four station groups,
// one trunk group and the feature codes. A download through the program's codec brings it into a
// file as it is. The MEM3 and MEM4 families (9-12, 13-16) share one numbering plan and one card layout,
// so model 13 comes down as model 9 does.
TEST(FactoryNumberingTest, AFreshSystemOfEachModelHoldsWhatANewFileOfThatModelHolds)
{
    const QMap<int, QString> numbers = {{0, "201"},   {15, "216"}, {16, "217"},  {17, "218"}, {18, ""},     {32, "219"},
                                        {39, "226"},  {40, ""},    {64, "701"},  {71, "708"}, {72, ""},     {182, "500"},
                                        {185, "503"}, {186, ""},   {202, "800"}, {203, ""},   {221, "600"}, {244, "623"}};
    QMap<int, int> fittedDevices; // SLI8 single line phones, TRK8 analog trunks
    for (int port = 32; port <= 39; ++port)
        fittedDevices.insert(port, 5);
    for (int port = 64; port <= 71; ++port)
        fittedDevices.insert(port, 7);
    QMap<QString, QMap<int, QStringList>> model9;
    for (int model = 9; model <= 16; ++model) {
        SCOPED_TRACE(model);
        QTemporaryDir dir;
        const QString system = dir.filePath(QStringLiteral("system.mdb")), made = dir.filePath(QStringLiteral("new.zvk")),
                      down = dir.filePath(QStringLiteral("down.zvk"));
        for (const QString &path : {system, made, down})
            CopyTemplate(path);
        const sim::Identity identity{1, model, 303};
        QString error;
        ASSERT_TRUE(sim::FillFactoryNumbering(system, SheetInfoPath(), identity, &error) &&
                    sim::FillFactoryConfiguration(system, SheetInfoPath(), identity, &error))
            << error.toStdString();

        // File New for the model, the card configuration sheet opened on the new file.
        CountryCode = 1;
        SystemModel = quint8(model);
        ActiveVersion = 303;
        SheetInfoDb = dao::Database::Open(SheetInfoPath(), dao::ReadOnly);
        SystemDb = dao::Database::Open(made);
        SystemDb.BeginTrans(); // as File New writes its plan
        InitialDialNumberPlan();
        SystemDb.CommitTrans();
        cards::LoadSlotPortTables(SlotPortFamilyOf(model));
        SystemDb.Close();

        // The download: the system's records through the program's codec.
        sim::SimConfig cfg;
        cfg.systemDb = system;
        cfg.sheetInfoDb = SheetInfoPath();
        cfg.identity = identity;
        sim::PbxSimulator pbx(cfg);
        ASSERT_TRUE(pbx.Start(&error)) << error.toStdString();
        dao::Database file = dao::Database::Open(down);
        for (const quint8 code : {quint8(145), quint8(144), quint8(118)}) { // 9991, 999, then 724
            const auto row = linkcodec::FindDbInfoRow(SheetInfoDb, code);
            const auto layout = pbx.Tables().Layout(code);
            ASSERT_TRUE(row && layout);
            const QByteArray bytes = pbx.Tables().Encode(*layout);
            ASSERT_TRUE(linkcodec::DecodeTable(*row, bytes, qint32(bytes.size()), file, SheetInfoDb, 303, quint8(model)).ok);
        }
        file.Close();

        // 724: the new file's ports; the system's own devices are the new file's but on the fitted
        // cards' ports; numbers where the factory gives them.
        const QMap<int, QStringList> newPlan = RowsByKey(made, QStringLiteral("724"));
        const QMap<int, QStringList> ownPlan = RowsByKey(system, QStringLiteral("724"));
        const QMap<int, QStringList> downPlan = RowsByKey(down, QStringLiteral("724"));
        EXPECT_EQ(ownPlan.keys(), newPlan.keys());
        EXPECT_EQ(downPlan.keys(), newPlan.keys());
        for (auto it = newPlan.cbegin(); it != newPlan.cend(); ++it) {
            const int port = it.key();
            EXPECT_EQ(ownPlan.value(port).value(0),
                      fittedDevices.contains(port) ? QString::number(fittedDevices.value(port)) : it.value().value(0))
                << "device of port " << port;
            EXPECT_EQ(it.value().value(1), QString()) << "File New numbers nothing";
        }
        for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
            EXPECT_EQ(downPlan.value(it.key()).value(1), it.value()) << "number of port " << it.key();

        // 999 and 9991: the card loader's rows of the model, with the factory cards and their ports.
        const QMap<int, QStringList> newCards = RowsByKey(made, QStringLiteral("999"));
        const QMap<int, QStringList> downCards = RowsByKey(down, QStringLiteral("999"));
        EXPECT_EQ(downCards.keys(), newCards.keys());
        for (auto it = newCards.cbegin(); it != newCards.cend(); ++it)
            EXPECT_EQ(downCards.value(it.key()).value(1), it.key() == 3   ? QStringLiteral("5")
                                                          : it.key() == 7 ? QStringLiteral("6")
                                                                          : it.value().value(1))
                << "card of slot " << it.key();
        QMap<int, QStringList> newPorts = RowsByKey(made, QStringLiteral("9991"));
        for (auto it = fittedDevices.cbegin(); it != fittedDevices.cend(); ++it)
            newPorts[it.key()][0] = QString::number(it.value());
        const QMap<int, QStringList> downPorts = RowsByKey(down, QStringLiteral("9991"));
        EXPECT_EQ(downPorts, newPorts);

        if (model == 9) {
            model9 = {{QStringLiteral("724"), downPlan}, {QStringLiteral("999"), downCards}, {QStringLiteral("9991"), downPorts}};
        } else {
            EXPECT_EQ(downPlan, model9.value(QStringLiteral("724")));
            EXPECT_EQ(downCards, model9.value(QStringLiteral("999")));
            EXPECT_EQ(downPorts, model9.value(QStringLiteral("9991")));
        }
    }
    ResetGlobals();
}

// The numbering is written once, and only for the models the program opens.
TEST(FactoryNumberingTest, FillsAnEmptyNumberingOnceAndOnlyForModels9To16)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.mdb"));
    CopyTemplate(path);
    QString error;
    ASSERT_TRUE(sim::FillFactoryNumbering(path, SheetInfoPath(), {1, 21, 303}, &error)) << error.toStdString();
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724")), 0);
    ASSERT_TRUE(sim::FillFactoryNumbering(path, SheetInfoPath(), {1, 12, 303}, &error)) << error.toStdString();
    const int rows = Count(path, QStringLiteral("SELECT * FROM 724"));
    EXPECT_GT(rows, 0);
    dao::Database db = dao::Database::Open(path);
    db.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '290' WHERE port_no = 0"));
    db.Close();
    ASSERT_TRUE(sim::FillFactoryNumbering(path, SheetInfoPath(), {1, 12, 303}, &error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724")), rows);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724 WHERE tenant1_no = '290'")), 1);

    // A reference database that cannot be read is told, and nothing is written.
    QTemporaryDir other;
    const QString fresh = other.filePath(QStringLiteral("system.mdb"));
    CopyTemplate(fresh);
    EXPECT_FALSE(sim::FillFactoryNumbering(fresh, other.filePath(QStringLiteral("missing.mdb")), {1, 12, 303}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Count(fresh, QStringLiteral("SELECT * FROM 724")), 0);
}

// A made system holds its factory settings: a table with a transfer layout whose only key is the port
// gets a record for each port of the numbering that its sheet lists, whichever tables the reference
// data has; one whose only key is the tenant, a record for each of the two tenants. Tables with a
// second key, tenant tables with texts (an unset text reads as "no text") and entry lists stay empty.
TEST(FactoryNumberingTest, TablesKeyedByPortOrTenantAloneGetAFactoryRecordEach)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.mdb"));
    ASSERT_NO_FATAL_FAILURE(CopyTemplate(path));
    sim::SimConfig cfg;
    cfg.systemDb = path;
    cfg.templateDb = QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb");
    cfg.sheetInfoDb = SheetInfoPath();
    cfg.identity.model = 12;
    cfg.identity.country = 1;
    cfg.identity.version = 303;
    sim::PbxSimulator pbx(cfg);
    QString error;
    ASSERT_TRUE(pbx.Start(&error)) << error.toStdString();
    ASSERT_TRUE(sim::FillFactoryNumbering(path, SheetInfoPath(), {1, 12, 303}, &error)) << error.toStdString();
    ASSERT_TRUE(pbx.Tables().FillFactoryRecords(&error)) << error.toStdString();

    // Whatever the table, a port table that has factory records has exactly one per port.
    dao::Database info = dao::Database::Open(cfg.sheetInfoDb, dao::ReadOnly);
    for (dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot); !rs.EOF();
         rs.MoveNext()) {
        const auto layout = pbx.Tables().Layout(rs.Value(0).toInt());
        const QString table = layout ? QString::number(layout->mmcNo) : QString();
        if (!layout || layout->mmcNo == 724 || !pbx.SystemDb().TableExists(table) ||
            pbx.SystemDb().TableFields(table).value(0).name.compare(QStringLiteral("port_no"), Qt::CaseInsensitive) != 0)
            continue;
        SCOPED_TRACE(layout->mmcNo);
        const int records = Count(path, QStringLiteral("SELECT * FROM ") + table);
        // (735 and 741 hold a record per port of each tenant.)
        if (records > 0 && layout->mmcNo != 9991 && layout->mmcNo != 735 && layout->mmcNo != 741) {
            EXPECT_LE(records, 34); // 26 station ports and 8 trunks, those the sheet lists
            EXPECT_LE(Count(path, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE port_no = 71")), 1);
        }
    }

    const struct {
        int table;
        int records;
    } cases[] = {{100, 24}, {109, 24}, {204, 24}, {221, 24}, // the port alone: the station sets
                 {105, 0},  {112, 0},  {115, 0},  {722, 0},  // a second key: speed dial, alarm, message, key
                 {206, 2},  {2101, 2}, {224, 2},             // the tenant alone
                 {203, 2},  {741, 16},                       // the tenants' station, trunks of each tenant
                 {729, 0},                                   // tenant and rate
                 {210, 26},                                  // the items of the country, each tenant
                 {501, 22},                                  // the timers of the model, each tenant
                 {202, 0},  {219, 0},  {725, 0},             // tenant tables with texts
                 {201, 2},  {728, 0}};                       // passcodes, an entry list
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::number(c.table);
        EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table), c.records);
        if (c.records == 2) {
            EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE tenant_no = 1")), 1);
        }
    }

    // Settings already there are the system's own: nothing is added a second time.
    ASSERT_TRUE(pbx.Tables().FillFactoryRecords(&error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 100")), 24);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 206")), 2);
}

// A made system sends factory records of the tables whose layout is written out by hand too: packed
// by that layout, so that the program's download stores them as the sheets read them, and packed
// again by the program the same bytes go back (a verification finds them the same).
TEST(FactoryNumberingTest, TablesKeptAsBytesDownloadToTheirFactoryRecords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.mdb"));
    const QString file = dir.filePath(QStringLiteral("user.zvk"));
    for (const QString &to : {path, file})
        ASSERT_NO_FATAL_FAILURE(CopyTemplate(to));
    sim::SimConfig cfg;
    cfg.systemDb = path;
    cfg.sheetInfoDb = SheetInfoPath();
    cfg.identity = {1, 12, 303};
    sim::PbxSimulator pbx(cfg);
    QString error;
    ASSERT_TRUE(pbx.Start(&error)) << error.toStdString();
    ASSERT_TRUE(sim::FillFactoryNumbering(path, SheetInfoPath(), {1, 12, 303}, &error) &&
                sim::FillFactoryConfiguration(path, SheetInfoPath(), {1, 12, 303}, &error) &&
                pbx.Tables().FillFactoryRecords(&error))
        << error.toStdString();

    // The program's side: the same reference data, on line with model 12 at version 3.03.
    CountryCode = 1;
    SystemModel = 12;
    ActiveVersion = 303;
    dao::Database sheetInfo = dao::Database::Open(cfg.sheetInfoDb, dao::ReadOnly);
    dao::Database user = dao::Database::Open(file);
    QSet<int> downloaded;
    for (dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot); !rs.EOF();
         rs.MoveNext()) {
        const int code = rs.Value(0).toInt();
        const auto layout = pbx.Tables().Layout(code);
        if (!layout || downloaded.contains(layout->mmcNo) || !sim::SimTables::HasHandWrittenLayout(layout->mmcNo, 303, 12) ||
            !user.TableExists(QString::number(layout->mmcNo)))
            continue;
        const auto row = linkcodec::FindDbInfoRow(sheetInfo, quint8(code));
        ASSERT_TRUE(row);
        downloaded.insert(layout->mmcNo);
        SCOPED_TRACE(layout->mmcNo);
        const QByteArray bytes = pbx.Tables().Encode(*layout);
        if (bytes.isEmpty())
            continue; // a table the system holds no records of (checked below)
        ASSERT_EQ(bytes.size() % layout->recordSize, 0);
        const linkcodec::StoreResult stored = linkcodec::DecodeTable(*row, bytes, bytes.size(), user, sheetInfo, 303, 12);
        ASSERT_TRUE(stored.ok) << stored.reason.toStdString();
        EXPECT_EQ(stored.records, bytes.size() / layout->recordSize);
        if (linkcodec::FixedLayoutOf(layout->mmcNo, linkcodec::LayoutDirection::Upload, row->fields_cnt, 303, 12)) {
            dao::Recordset rows = user.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(layout->mmcNo));
            QByteArray tx(bytes.size(), '\0');
            linkcodec::PackTable(*row, row->record_size, rows, tx, 303, 12);
            EXPECT_EQ(tx.toHex(), bytes.toHex());
        }
    }

    const auto count = [&user](const QString &sql) { return user.OpenRecordset(sql, dao::Snapshot).RecordCount(); };
    const struct {
        const char *sql;
        int records;
    } cases[] = {
        {"SELECT * FROM 304", 25},                                                   // a row per station set, the list
        {"SELECT * FROM 304 WHERE port_no = 0 AND mask1 = 255 AND mask15 = 255", 1}, // every bit set
        // the list: ports 0-15, 16-17, 32-39 and 64-71
        {"SELECT * FROM 314 WHERE port_no = 2000 AND mask2 = 255 AND mask3 = 3 AND mask4 = 0 AND mask5 = 255 AND mask9 = 255", 1},
        {"SELECT * FROM 433 WHERE port_no = 71", 1}, // a trunk table
        {"SELECT * FROM 433 WHERE port_no = 0", 0},
        {"SELECT * FROM 840", 0},                     // IP phones: none
        {"SELECT * FROM 805 WHERE option0 = 255", 1}, // one record of settings, unset
        {"SELECT * FROM 850", 1},
        {"SELECT * FROM 899", 1},
        {"SELECT * FROM 823", 30}, // a record per class of service
        {"SELECT * FROM 823 WHERE cos_no = 29 AND feature0 = 255", 1},
        {"SELECT * FROM 601", 4}, // a record per station group of the numbering
        {"SELECT * FROM 997", 0}, // an empty log
        {"SELECT * FROM 841", 0}, // texts: unset would read as "no text", the sheet shows its own defaults
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(count(QString::fromLatin1(c.sql)), c.records);
    }
    // The system's own rows of those tables stay as they were: the bytes are what it keeps.
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 304")), 0);
    ResetGlobals();
}

// The boards of a made system report their software: the main processor's version at position 0 and
// each configured card from position 3; an existing report is kept.
TEST(FactoryNumberingTest, BoardsReportTheSystemVersionAndEachCard)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.mdb"));
    ASSERT_NO_FATAL_FAILURE(CopyTemplate(path));
    QString error;
    ASSERT_TRUE(sim::FillFactoryConfiguration(path, SheetInfoPath(), {1, 12, 303}, &error)) << error.toStdString();
    ASSERT_TRUE(sim::FillFactoryBoards(path, 139, &error)) << error.toStdString();
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 727")), 3); // processor + the cards of slots 0 and 3
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 727 WHERE index = 0 AND ver_major = 1 AND ver_minor = 39")), 1);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 727 WHERE index = 6 AND card_id = 5")), 1);

    dao::Database db = dao::Database::Open(path);
    db.Execute(QStringLiteral("DELETE * FROM 727 WHERE index > 0"));
    db.Close();
    ASSERT_TRUE(sim::FillFactoryBoards(path, 139, &error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 727")), 1);
}

} // namespace
