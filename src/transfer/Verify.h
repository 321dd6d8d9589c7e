#pragma once
// The comparison behind an upload with verification: which table a message code carries, the sorted
// query of a table, whether a table holds rows, whether two copies of a table hold the same rows, and
// the lines of the verification log "Verify.txt".
#include "platform/dao/Dao.h"

#include <QString>

#include <functional>

// The table number of the first applicable db_info row of the code; 0 when none applies.
qint16 GetMmcNoOfMsgId(quint8 msgId);
// "SELECT * from <table> ORDER BY <first fields_cnt field names of the table in SystemDb>" (at most
// 128 names, each in brackets); "" when the table has no applicable db_info row, SystemDb lacks the
// table or it has fewer fields than fields_cnt.
QString MakeSQL(qint16 table);
// True when the table of the code holds at least one row in `db`. A code without a table gives false;
// a table missing from `db` raises.
bool TableHasData(dao::Database &db, quint8 msgId);
// Opens q on both databases and compares them row by row and field by field at equal positions. Null
// equals Null and an empty text; numbers compare by value, texts exactly. Rows counted or a failing
// query give false. progress(j, count) is called for each row compared.
bool IsSameTableData(const QString &q, dao::Database &a, dao::Database &b, const std::function<void(int, int)> &progress = {});

// Compares the two copies of the table of msgId by what its transfer layout encodes of them, rows in
// the order of q: the bytes that go to the system, so a Null in one and the 255 or 32767 it is sent
// as in the other are the same. Without a layout that can encode them, compares as IsSameTableData.
bool IsSameEncodedTable(quint8 msgId, const QString &q, dao::Database &a, dao::Database &b,
                        const std::function<void(int, int)> &progress = {});

// Lines of the log.
enum class VerifyOutcome { Same, NotSame, NoSql, NoData, NoTable };
QString VerifyLogLine(quint8 msgId, qint16 table, VerifyOutcome outcome);
