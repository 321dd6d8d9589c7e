#pragma once
// The set-up of the tests of the conversions to 500LP: the folder's reference databases, a source and
// a target file made from the template, and a run over them.
#include "dbtools/conversion/ConvTypes.h"
#include "support/SheetTestBase.h"
#include "support/StoredNull.h"

#include <QCryptographicHash>
#include <QFile>

using LpRows = QList<QVariantList>;

class LpConvFixture : public SheetTestBase {
protected:
    void SetUp() override
    {
        OpenReferenceDatabases();
        sourcePath = folder.File("\\DB_USER\\source.zvk");
        targetPath = folder.File("\\DB_USER\\target.zvk");
        ASSERT_TRUE(QFile::copy(folder.File("\\DB_100\\daruzez.mdb"), sourcePath));
        ASSERT_TRUE(QFile::copy(folder.File("\\DB_100\\daruzez.mdb"), targetPath));
        run.source = dao::Database::Open(sourcePath);
        run.target = dao::Database::Open(targetPath);
        run.sheetInfo = SheetInfoDb;
        run.checkList = &checkList;
        run.targetModel = 34;
        run.sourceCountry = 0;
    }
    void TearDown() override
    {
        run.source.Close();
        run.target.Close();
        SheetInfoDb.Close();
        LangTexts.Close();
        LangTableDb.Close();
    }

    static void Put(dao::Database &db, const QString &table, const LpRows &rows)
    {
        db.BeginTrans();
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (const QVariantList &row : rows) {
            rs.AddNew();
            for (int i = 0; i < row.size(); ++i)
                rs.SetValue(i, row.at(i));
            rs.Update();
        }
        db.CommitTrans();
    }

    // The rows of a query, each cut to its first `fields` fields (all when 0).
    static LpRows Get(dao::Database &db, const QString &sql, int fields = 0)
    {
        LpRows rows;
        dao::Recordset rs = db.OpenRecordset(sql);
        for (; !rs.EOF(); rs.MoveNext()) {
            QVariantList row;
            const int n = fields > 0 ? std::min(fields, rs.FieldCount()) : rs.FieldCount();
            for (int i = 0; i < n; ++i)
                row.append(rs.Value(i));
            rows.append(row);
        }
        return rows;
    }

    // The rows of a target table whose `field` equals `value`.
    LpRows Where(const QString &table, const QString &field, int value, int fields = 0)
    {
        return Get(run.target, QStringLiteral("SELECT * FROM %1 WHERE %2 = %3").arg(table, field).arg(value), fields);
    }

    // Only the MMC 724 items given here apply (country mask, system mask by id).
    void Items724(const QList<int> &applicableIds, const QList<int> &otherIds)
    {
        SheetInfoDb.Execute(QStringLiteral("DELETE * FROM item_info WHERE mmc_no = 724"));
        LpRows rows;
        for (int id : applicableIds)
            rows.append({724, id, QStringLiteral("item"), AllCountries, AllModels, Null, AllVersions});
        for (int id : otherIds)
            rows.append({724, id, QStringLiteral("item"), AllCountries, QString(37, QLatin1Char('0')), Null, AllVersions});
        Put(SheetInfoDb, QStringLiteral("item_info"), rows);
    }

    static QByteArray FileHash(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    QString sourcePath, targetPath;
    conversion::ConvRun run;
    conversion::CheckList checkList;
};
