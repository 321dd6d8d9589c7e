// The numbering pbx-sim gives a system it has just made: written once, only for models 9 to 16.
#include "TestPaths.h"
#include "simulator/PbxSimulator.h"
#include "simulator/SimConfigTables.h"
#include "simulator/SimFactory.h"

#include "link/codec/FixedLayouts.h"
#include "link/codec/TableCodec.h"
#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int Count(const QString &path, const QString &sql)
{
    dao::Database db = dao::Database::Open(path);
    return db.OpenRecordset(sql, dao::Snapshot).RecordCount();
}

TEST(FactoryNumberingTest, FillsAnEmptyNumberingOnceAndOnlyForModels9To16)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb"), path));
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);

    QString error;
    ASSERT_TRUE(sim::FillFactoryNumbering(path, 21, &error)) << error.toStdString();
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724")), 0);

    ASSERT_TRUE(sim::FillFactoryNumbering(path, 12, &error)) << error.toStdString();
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724")), 39);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724 WHERE port_no = 15 and device = 0 and tenant1_no = '216'")), 1);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724 WHERE port_no = 39 and device = 5 and tenant1_no = '226'")), 1);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724 WHERE port_no = 71 and device = 7 and tenant1_no = '708'")), 1);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724 WHERE port_no = 182 and device = 102 and tenant1_no = '500'")), 1);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724 WHERE port_no = 202 and device = 103 and tenant1_no = '800'")), 1);

    ASSERT_TRUE(sim::FillFactoryNumbering(path, 12, &error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724")), 39); // a numbering is never written twice
}

// A made system holds its factory settings: a table with a transfer layout whose only key is the port
// gets a record for each port of the numbering that its sheet lists, whichever tables the reference
// data has; one whose only key is the tenant, a record for each of the two tenants. Tables with a
// second key, tenant tables with texts (an unset text reads as "no text") and entry lists stay empty.
TEST(FactoryNumberingTest, TablesKeyedByPortOrTenantAloneGetAFactoryRecordEach)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb"), path));
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    sim::SimConfig cfg;
    cfg.systemDb = path;
    cfg.templateDb = QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb");
    cfg.sheetInfoDb = QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb");
    cfg.identity.model = 12;
    cfg.identity.country = 1;
    cfg.identity.version = 303;
    sim::PbxSimulator pbx(cfg);
    QString error;
    ASSERT_TRUE(pbx.Start(&error)) << error.toStdString();
    ASSERT_TRUE(sim::FillFactoryNumbering(path, 12, &error)) << error.toStdString();
    ASSERT_TRUE(pbx.Tables().FillFactoryRecords(&error)) << error.toStdString();

    // Whatever the table, a port table that has factory records has exactly one per port.
    dao::Database info = dao::Database::Open(cfg.sheetInfoDb, dao::ReadOnly);
    for (dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
         !rs.EOF(); rs.MoveNext()) {
        const auto layout = pbx.Tables().Layout(rs.Value(0).toInt());
        const QString table = layout ? QString::number(layout->mmcNo) : QString();
        if (!layout || layout->mmcNo == 724 || !pbx.SystemDb().TableExists(table) ||
            pbx.SystemDb().TableFields(table).value(0).name.compare(QStringLiteral("port_no"), Qt::CaseInsensitive) != 0)
            continue;
        SCOPED_TRACE(layout->mmcNo);
        const int records = Count(path, QStringLiteral("SELECT * FROM ") + table);
        // (735 and 741 hold a record per port of each tenant.)
        if (records > 0 && layout->mmcNo != 9991 && layout->mmcNo != 735 && layout->mmcNo != 741) {
            EXPECT_LE(records, 34); // 26 stations and 8 trunks, those the sheet lists
            EXPECT_LE(Count(path, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE port_no = 71")), 1);
        }
    }

    const struct {
        int table;
        int records;
    } cases[] = {{100, 26}, {109, 26}, {204, 26}, {221, 26},             // the port alone: the stations
                 {105, 0},  {112, 0},  {115, 0},  {722, 0},              // a second key: speed dial, alarm, message, key
                 {206, 2},  {2101, 2}, {224, 2},                         // the tenant alone
                 {203, 2},  {741, 16},                                    // the tenants' station, trunks of each tenant
                 {729, 0},                                               // tenant and rate
                 {210, 16},                                              // eight items of each tenant
                 {501, 18},                                              // nine timers of each tenant
                 {202, 0},  {219, 0},  {725, 0},                         // tenant tables with texts
                 {201, 2},  {728, 0}};                                   // passcodes, an entry list
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::number(c.table);
        EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table), c.records);
        if (c.records == 2)
            EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE tenant_no = 1")), 1);
    }

    // Settings already there are the system's own: nothing is added a second time.
    ASSERT_TRUE(pbx.Tables().FillFactoryRecords(&error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 100")), 26);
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
    for (const QString &to : {path, file}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb"), to));
        QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    }
    sim::SimConfig cfg;
    cfg.systemDb = path;
    cfg.sheetInfoDb = QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb");
    cfg.identity = {1, 12, 303};
    sim::PbxSimulator pbx(cfg);
    QString error;
    ASSERT_TRUE(pbx.Start(&error)) << error.toStdString();
    ASSERT_TRUE(sim::FillFactoryNumbering(path, 12, &error) && sim::FillFactoryConfiguration(path, 12, &error) &&
                pbx.Tables().FillFactoryRecords(&error))
        << error.toStdString();

    // The program's side: the same reference data, on line with model 12 at version 3.03.
    CountryCode = 1;
    SystemModel = 12;
    ActiveVersion = 303;
    dao::Database sheetInfo = dao::Database::Open(cfg.sheetInfoDb, dao::ReadOnly);
    dao::Database user = dao::Database::Open(file);
    QSet<int> downloaded;
    for (dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
         !rs.EOF(); rs.MoveNext()) {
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
        const linkcodec::StoreResult stored =
            linkcodec::DecodeTable(*row, bytes, bytes.size(), user, sheetInfo, 303, 12);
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
        {"SELECT * FROM 304", 27},                                      // a row per station, the list
        {"SELECT * FROM 304 WHERE port_no = 0 AND mask1 = 255 AND mask15 = 255", 1}, // every bit set
        // the list: ports 0-15, 16-17, 32-39 and 64-71
        {"SELECT * FROM 314 WHERE port_no = 2000 AND mask2 = 255 AND mask3 = 3 AND mask4 = 0 AND mask5 = 255 AND mask9 = 255", 1},
        {"SELECT * FROM 433 WHERE port_no = 71", 1},                    // a trunk table
        {"SELECT * FROM 433 WHERE port_no = 0", 0},
        {"SELECT * FROM 840", 0},                                       // IP phones: none
        {"SELECT * FROM 805 WHERE option0 = 255", 1},                   // one record of settings, unset
        {"SELECT * FROM 850", 1},
        {"SELECT * FROM 899", 1},
        {"SELECT * FROM 823", 30},                                      // a record per class of service
        {"SELECT * FROM 823 WHERE cos_no = 29 AND feature0 = 255", 1},
        {"SELECT * FROM 601", 4},  // a record per station group of the numbering
        {"SELECT * FROM 997", 0},  // an empty log
        {"SELECT * FROM 841", 0},  // texts: unset would read as "no text", the sheet shows its own defaults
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
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb"), path));
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    QString error;
    ASSERT_TRUE(sim::FillFactoryConfiguration(path, 12, &error)) << error.toStdString();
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
