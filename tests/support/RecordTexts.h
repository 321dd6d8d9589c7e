#pragma once
// The records of a database as texts, for tests to compare, and records added to a table, for their
// fixtures. Each folder's fixture reads records in the form its tests compare with.
#include "platform/dao/Dao.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariantList>

// How a record reads as one text: its fields' texts joined by `separator`, `null` for a Null field;
// only the first `fields` fields when that is above 0.
struct RecordForm {
    QString null;
    QChar separator;
    int fields = 0;
};

// The records `sql` selects in `db`, in the order it gives them, each read as `form` says.
QStringList RecordTexts(dao::Database &db, const QString &sql, const RecordForm &form);

// Adds a record to `table` of `db` with `values` in its first fields, the others as the table's
// defaults leave them.
void InsertRecord(dao::Database &db, const QString &table, const QVariantList &values);
