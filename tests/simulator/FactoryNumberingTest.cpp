// The numbering pbx-sim gives a system it has just made: written once, only for models 9 to 16.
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

} // namespace
