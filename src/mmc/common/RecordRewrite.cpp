#include "mmc/common/RecordRewrite.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/dispatch/SheetGroups.h"

#include <QMetaType>


namespace records {

bool SameValue(const QVariant &stored, const QVariant &value)
{
    const bool storedNull = dao::IsNull(stored), valueNull = dao::IsNull(value);
    if (storedNull || valueNull)
        return storedNull && valueNull;
    bool a = false, b = false;
    const double x = stored.toDouble(&a), y = value.toDouble(&b);
    const auto numeric = [](const QVariant &v) {
        const int id = v.metaType().id();
        return id != QMetaType::QString && id != QMetaType::QByteArray;
    };
    if (numeric(stored) && numeric(value) && a && b)
        return x == y;
    return stored.toString() == value.toString();
}

bool SetIfChanged(dao::Recordset &rs, int field, const QVariant &value)
{
    if (field < 0 || field >= rs.FieldCount())
        return false;
    if (SameValue(rs.Value(field), value))
        return false;
    return SaveStep([&] { rs.SetValue(field, value); });
}

bool HasRecord(dao::Recordset &rs)
{
    bool has = false;
    runtime::SkipOnError([&] { has = rs.IsOpen() && !rs.EOF() && !rs.BOF(); });
    return has;
}

// The bookmark of the record just added (a new record joins the end of the record set).
QVariant NewRecordMark(dao::Recordset &rs)
{
    rs.MoveLast();
    return rs.Bookmark();
}

// Removes every record of `rs` except those at the bookmarks kept.
void DeleteOthers(dao::Recordset &rs, const QList<QVariant> &kept)
{
    QList<QVariant> others;
    SaveStep([&] {
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant mark = rs.Bookmark();
            if (!kept.contains(mark))
                others << mark;
        }
    });
    for (const QVariant &mark : others)
        SaveStep([&] {
            rs.SetBookmark(mark);
            rs.Delete();
        });
}

} // namespace records
