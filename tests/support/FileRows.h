#pragma once
// Rows a test gives the open file (SystemDb) before it runs, as a download would.
#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"

#include <QString>
#include <QVariantList>

// Adds a row to a table of the open file, its first fields given.
inline void AddFileRow(const QString &table, const QVariantList &values)
{
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
    rs.AddNew();
    for (int i = 0; i < values.size(); ++i)
        rs.SetValue(i, values[i]);
    rs.Update();
    rs.Close();
}
