// The numbering pbx-sim gives a system it has just made: written once, only for models 9 to 16.
#include "simulator/PbxSimulator.h"
#include "simulator/SimConfigTables.h"
#include "simulator/SimFactory.h"

#include "platform/dao/Dao.h"

#include <QFile>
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
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724")), 32);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724 WHERE port_no = 15 and device = 0 and tenant1_no = '216'")), 1);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724 WHERE port_no = 71 and device = 7 and tenant1_no = '708'")), 1);

    ASSERT_TRUE(sim::FillFactoryNumbering(path, 12, &error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 724")), 32); // a numbering is never written twice
}

// A made system holds its factory settings: a table with a transfer layout whose only key is the port
// gets a record for each port of the numbering, whichever tables the reference data has; one whose
// only key is the tenant, a record for each of the two tenants. Tables with a second key, tenant
// tables with texts (an unset text reads as "no text"), passcodes and entry lists stay empty.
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
        if (records > 0 && layout->mmcNo != 9991) {
            EXPECT_EQ(records, 32);
            EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE port_no = 71")), 1);
        }
    }

    const struct {
        int table;
        int records;
    } cases[] = {{100, 32}, {109, 32}, {204, 32}, {221, 32},             // the port alone
                 {105, 0},  {112, 0},  {115, 0},  {722, 0},              // a second key: speed dial, alarm, message, key
                 {206, 2},  {2101, 2}, {224, 2},                         // the tenant alone
                 {203, 0},  {741, 0},                                    // a port and a tenant
                 {729, 0},  {210, 0},  {501, 0},                         // tenant and rate, item, timer
                 {202, 0},  {219, 0},  {725, 0},                         // tenant tables with texts
                 {201, 0},  {728, 0}};                                   // passcodes, an entry list
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::number(c.table);
        EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table), c.records);
        if (c.records == 2)
            EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE tenant_no = 1")), 1);
    }

    // Settings already there are the system's own: nothing is added a second time.
    ASSERT_TRUE(pbx.Tables().FillFactoryRecords(&error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 100")), 32);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 206")), 2);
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
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 727")), 4); // processor + three cards
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 727 WHERE index = 0 AND ver_major = 1 AND ver_minor = 39")), 1);
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 727 WHERE index = 5 AND card_id = 3")), 1);

    dao::Database db = dao::Database::Open(path);
    db.Execute(QStringLiteral("DELETE * FROM 727 WHERE index > 0"));
    db.Close();
    ASSERT_TRUE(sim::FillFactoryBoards(path, 139, &error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 727")), 1);
}

} // namespace
