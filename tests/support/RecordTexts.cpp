/*
 * Turns a query's records into joined texts and adds a record to a table by field position, each
 * through a recordset opened and closed within the call.
 */
#include "support/RecordTexts.h"

#include <algorithm>

QStringList RecordTexts(dao::Database &db, const QString &sql, const RecordForm &form)
{
    dao::Recordset rs = db.OpenRecordset(sql);
    QStringList rows;
    for (; !rs.EOF(); rs.MoveNext()) {
        // Never more than the record has: 5 asked of 3 fields gives 3.
        const int count = form.fields > 0 ? std::min(form.fields, rs.FieldCount()) : rs.FieldCount();
        QStringList values;
        for (int i = 0; i < count; ++i)
            values << (dao::IsNull(rs.Value(i)) ? form.null : rs.Value(i).toString());
        rows << values.join(form.separator);
    }
    rs.Close();
    return rows;
}

void InsertRecord(dao::Database &db, const QString &table, const QVariantList &values)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table));
    rs.AddNew();
    for (int i = 0; i < values.size(); ++i)
        rs.SetValue(i, values[i]);
    rs.Update();
    rs.Close();
}
