// The numbering pbx-sim gives a system it has just made: written once, only for models 9 to 16.
#include "simulator/PbxSimulator.h"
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

// A made system holds its factory settings: every table with a transfer layout for it that is keyed
// by port gets a record for each port of the numbering, whichever tables the reference data has.
TEST(FactoryNumberingTest, EveryPortTableWithALayoutGetsARecordPerPort)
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

    dao::Database info = dao::Database::Open(cfg.sheetInfoDb, dao::ReadOnly);
    QList<int> portTables;
    for (dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
         !rs.EOF(); rs.MoveNext()) {
        const auto layout = pbx.Tables().Layout(rs.Value(0).toInt());
        const QString table = layout ? QString::number(layout->mmcNo) : QString();
        // The numbering and the card configuration are made on their own (SimFactory, SimConfigTables).
        if (!layout || QList<int>{724, 999, 9991}.contains(layout->mmcNo) || !pbx.SystemDb().TableExists(table) ||
            sim::SimTables::HasHandWrittenLayout(layout->mmcNo) ||
            pbx.SystemDb().TableFields(table).value(0).name.compare(QStringLiteral("port_no"), Qt::CaseInsensitive) != 0)
            continue;
        portTables << layout->mmcNo;
        SCOPED_TRACE(layout->mmcNo);
        EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table), 32);
        EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE port_no = 71")), 1);
    }
    EXPECT_TRUE(portTables.contains(100) && portTables.contains(109)) << "the port tables of MMC 100 and 109";

    // Settings already there are the system's own: nothing is added a second time.
    ASSERT_TRUE(pbx.Tables().FillFactoryRecords(&error));
    EXPECT_EQ(Count(path, QStringLiteral("SELECT * FROM 100")), 32);
}

} // namespace
