/*
 * Compares one table in two databases, by stored values or by the bytes an upload would send, and
 * words the outcome for a log. A message code leads through the layout rows in SheetInfoDb to a
 * table number, from which MakeSQL builds one ordered query to run on both databases.
 * IsSameEncodedTable falls back to IsSameTableData when the layout gives no usable record size or
 * a value cannot be encoded. The two comparisons turn a database error into "not the same", while
 * GetMmcNoOfMsgId and TableHasData catch none.
 */
#include "transfer/Verify.h"

#include "link/codec/FieldCodec.h"
#include "link/codec/TableCodec.h"
#include "link/codec/Transfer.h"

#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include "platform/runtime/RuntimeError.h"

#include <QMetaType>

namespace {

bool IsText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// A null equals a null or an empty text, but not the number 0.
bool SameValue(const QVariant &a, const QVariant &b)
{
    const bool aNull = dao::IsNull(a), bNull = dao::IsNull(b);
    if (aNull && bNull)
        return true;
    if (aNull)
        return IsText(b) && b.toString().isEmpty();
    if (bNull)
        return IsText(a) && a.toString().isEmpty();
    if (IsText(a) || IsText(b)) {
        if (IsText(a) && IsText(b))
            return a.toString() == b.toString();
        // A number against a text: equal only when the text reads as that number.
        bool ok = false;
        // The text "012" equals the number 12 here, though as two texts "012" and "12" differ; an
        // empty text does not parse, so it never equals 0.
        const double x = (IsText(a) ? a : b).toString().toDouble(&ok);
        return ok && x == (IsText(a) ? b : a).toDouble();
    }
    return a.toDouble() == b.toDouble();
}

} // namespace

// Returns 0 when no layout row has this code; callers test for 0 as "no table".
qint16 GetMmcNoOfMsgId(quint8 msgId)
{
    const std::optional<linkcodec::DbInfoRow> row = linkcodec::FindDbInfoRow(SheetInfoDb, msgId);
    return row ? row->mmc_no : 0;
}

// An empty result means no query could be made: no layout row, fewer fields than the layout names,
// or a database error.
QString MakeSQL(qint16 table)
{
    try {
        const std::optional<linkcodec::DbInfoRow> row = linkcodec::FindDbInfoRowOfTable(SheetInfoDb, table);
        if (!row)
            return QString();
        const int fieldsCnt = row->fields_cnt;
        const QList<dao::FieldDef> fields = SystemDb.TableFields(QString::number(table));
        if (fields.size() < fieldsCnt)
            return QString();
        QStringList names;
        // Rows are later paired by position, so both databases must return them in the same order;
        // sorting by the layout's fields, at most 128, gives that.
        for (int i = 0; i < qMin(fieldsCnt, 128); ++i)
            names.append(QLatin1Char('[') + fields[i].name + QLatin1Char(']'));
        // Only the rows an upload sends are compared: a row kept at home is not read back the same.
        return QStringLiteral("SELECT * from ") + QString::number(table) + linkcodec::RowsSentCondition(table) +
               QStringLiteral(" ORDER BY ") + names.join(QStringLiteral(", "));
    } catch (const runtime::RuntimeError &) {
        return QString();
    }
}

// Looks at all rows, without the RowsSentCondition filter that MakeSQL applies.
bool TableHasData(dao::Database &db, quint8 msgId)
{
    const qint16 table = GetMmcNoOfMsgId(msgId);
    if (table == 0)
        return false;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table));
    return !rs.EOF();
}

bool IsSameTableData(const QString &q, dao::Database &a, dao::Database &b, const std::function<void(int, int)> &progress)
{
    try {
        dao::Recordset ra = a.OpenRecordset(q);
        dao::Recordset rb = b.OpenRecordset(q);
        if (ra.EOF() && rb.EOF())
            return true;
        const int count = ra.RecordCount();
        if (count != rb.RecordCount())
            return false;
        // Equal counts let ra's end stand for both, as the two sets advance together.
        for (int j = 1; !ra.EOF(); ++j, ra.MoveNext(), rb.MoveNext()) {
            if (progress)
                progress(j, count);
            if (ra.FieldCount() != rb.FieldCount())
                return false;
            for (int f = 0; f < ra.FieldCount(); ++f)
                if (!SameValue(ra.Value(f), rb.Value(f)))
                    return false;
        }
        return true;
    } catch (const runtime::RuntimeError &) {
        return false;
    }
}

bool IsSameEncodedTable(quint8 msgId, const QString &q, dao::Database &a, dao::Database &b,
                        const std::function<void(int, int)> &progress)
{
    const std::optional<linkcodec::DbInfoRow> layout = linkcodec::FindDbInfoRow(SheetInfoDb, msgId);
    // Without a record size of 1 to 255 there is nothing to pack into, so stored values are
    // compared.
    if (!layout || layout->record_size < 1 || layout->record_size > 255)
        return IsSameTableData(q, a, b, progress);
    try {
        dao::Recordset ra = a.OpenRecordset(q);
        dao::Recordset rb = b.OpenRecordset(q);
        const int count = ra.RecordCount();
        if (count != rb.RecordCount())
            return false;
        if (count == 0)
            return true;
        const int size = layout->record_size;
        // Both buffers start as zeros, so a byte PackTable leaves unwritten cannot differ; with
        // size 20, record 2 starts at byte 40.
        QByteArray ta(size * count, '\0'), tb(size * count, '\0');
        linkcodec::PackTable(*layout, size, ra, ta, ActiveVersion, SystemModel);
        linkcodec::PackTable(*layout, size, rb, tb, ActiveVersion, SystemModel);
        for (int j = 0; j < count; ++j) {
            if (progress)
                progress(j + 1, count);
            if (QByteArrayView(ta).sliced(qsizetype(j) * size, size) != QByteArrayView(tb).sliced(qsizetype(j) * size, size))
                return false;
        }
        return true;
    } catch (const linkcodec::EncodeError &) {
        // A value that cannot be sent was not sent: the stored rows decide.
        return IsSameTableData(q, a, b, progress);
    } catch (const runtime::RuntimeError &) {
        // A failed read must not pass as a match.
        return false;
    }
}

// Code 18 and table 705 give "[Msg ID : 018][MMC No : 0705]" before the verdict; NoTable leaves
// the table number out.
QString VerifyLogLine(quint8 msgId, qint16 table, VerifyOutcome outcome)
{
    const QString head = QStringLiteral("[Msg ID : ") + QStringLiteral("%1").arg(msgId, 3, 10, QLatin1Char('0'));
    if (outcome == VerifyOutcome::NoTable)
        return head + QStringLiteral("] Can't find the MMC No.");
    QString line = head + QStringLiteral("][MMC No : ") + QStringLiteral("%1").arg(table, 4, 10, QLatin1Char('0'));
    switch (outcome) {
    case VerifyOutcome::Same: return line + QStringLiteral("] Verifying result is same.");
    case VerifyOutcome::NotSame: return line + QStringLiteral("] Verifying result is not same.");
    case VerifyOutcome::NoSql: return line + QStringLiteral("] Can't make the SQL.");

    default: return line + QStringLiteral("] Don't have Data.");
    }
}
