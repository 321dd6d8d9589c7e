#pragma once
// Rows a test gives the open file (SystemDb) before it runs, as a download would.
#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"
#include "support/RecordTexts.h"

#include <QString>
#include <QVariantList>

// Adds a row to a table of the open file, its first fields given.
inline void AddFileRow(const QString &table, const QVariantList &values)
{
    InsertRecord(SystemDb, table, values);
}
