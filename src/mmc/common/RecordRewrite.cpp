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
    // A Boolean is stored as -1 (True) or 0 (False) in any number field.
    const auto number = [](const QVariant &v, bool *ok) {
        if (v.typeId() == QMetaType::Bool) {
            *ok = true;
            return v.toBool() ? -1.0 : 0.0;
        }
        return v.toDouble(ok);
    };
    bool a = false, b = false;
    const double x = number(stored, &a), y = number(value, &b);
    const auto numeric = [](const QVariant &v) {
        const int id = v.metaType().id();
        return id != QMetaType::QString && id != QMetaType::QByteArray;
    };
    if (numeric(stored) && numeric(value) && a && b)
        return x == y;
    return stored.toString() == value.toString();
}

bool SetField(dao::Recordset &record, int field, const QVariant &value)
{
    bool wrote = false;
    SaveStep([&] {
        if (field < 0 || field >= record.FieldCount() || SameValue(record.Value(field), value))
            return;
        record.SetValue(field, value);
        wrote = true;
    });
    return wrote;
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
