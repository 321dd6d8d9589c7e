#pragma once
// A test on the file of a factory-fresh simulated system (MakeFactoryFile), opened as SystemDb with the
// shipped reference data, and the few edits that give its tables unusual values.
#include "support/FactoryFile.h"
#include "support/SheetTestBase.h"

#include <QVariantMap>

class FactoryFileTest : public SheetTestBase {
protected:
    void TearDown() override
    {
        for (dao::Database *db : {&SystemDb, &SheetInfoDb, &LangTableDb}) {
            if (db == &LangTableDb && LangTexts.IsOpen())
                LangTexts.Close();
            if (db->IsOpen())
                db->Close();
        }
    }

    // Opens a copy of the file of model `model` (country 1, version 3.03) as SystemDb.
    void OpenFactoryFile(int model = 12)
    {
        OpenReferenceDatabases();
        const QString made = FactoryFile(folder.Db100(), model);
        if (::testing::Test::HasFatalFailure())
            return;
        const QString path = folder.File("\\DB_USER\\factory.zvk");
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(made, path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemModel = quint8(model);
        ActiveVersion = 303;
        SystemDb = dao::Database::Open(path);
    }

    // Gives the rows of `table` that match `where` (all when empty) the values named.
    void Set(const QString &table, const QString &where, const QVariantMap &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("]") +
                                                       (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                                   dao::Dynaset);
        for (; !rs.EOF(); rs.MoveNext()) {
            rs.Edit();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                rs.SetValue(it.key(), it.value());
            rs.Update();
        }
        rs.Close();
    }

    // Adds a row to `table`, its fields by position.
    void Add(const QString &table, const QVariantList &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("]"), dao::Dynaset);
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
        rs.Close();
    }
};
