// The plain copy of a run's tables, and the conversion within one model family (or between the two
// 100 families) that is nothing more: every table of the MMC list copied row by row, field by field
// by position, then the numbering rows from port 120 up that carry no tenant number removed.
#include "dbtools/conversion/ConvRun.h"

#include <QSet>

namespace conversion {
namespace {

QString SameFamilyKeyText(const QVariantList &values)
{
    QStringList parts;
    for (const QVariant &v : values)
        parts << dao::SqlString(v);
    return parts.join(QLatin1Char('\x1f'));
}

} // namespace

int CopyTableRows(ConvRun &run, qint16 mmc)
{
    const QString table = QString::number(mmc);
    if (!run.source.TableExists(table) && !run.target.TableExists(table))
        return 0; // a table of neither file: nothing to carry
    NeedSourceTable(run, SourceTable{table, mmc});
    int copied = 0;
    RunStep(run, mmc, QStringLiteral("copying the table"), [&] {
        dao::Recordset from = run.source.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table), dao::Snapshot);
        if (from.EOF()) {
            from.Close();
            return;
        }
        if (!run.target.TableExists(table))
            run.Fail(mmc, QStringLiteral("copying the table"), QStringLiteral("the new file has no table %1").arg(table));
        const QList<dao::FieldDef> targetFields = run.target.TableFields(table);
        const int fields = std::min<int>(from.FieldCount(), targetFields.size());

        // A row of the template whose key a source row holds gives way to it.
        QList<int> keys;
        for (int f = 0; f < targetFields.size(); ++f)
            if (targetFields.at(f).primaryKey && f < fields)
                keys << f;
        if (keys.isEmpty())
            keys << 0;
        const auto literal = [](const QVariant &v) {
            return v.typeId() == QMetaType::QString ? dao::SqlString(v) : dao::SqlNumber(v);
        };
        QSet<QString> templateKeys;
        {
            dao::Recordset templ = run.target.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table), dao::Snapshot);
            for (; !templ.EOF(); templ.MoveNext()) {
                QVariantList key;
                for (int k : keys)
                    key << templ.Value(k);
                templateKeys.insert(SameFamilyKeyText(key));
            }
            templ.Close();
        }
        if (!templateKeys.isEmpty()) {
            for (; !from.EOF(); from.MoveNext()) {
                QVariantList key;
                QStringList where;
                for (int k : keys) {
                    key << from.Value(k);
                    where << (dao::IsNull(from.Value(k))
                                  ? QStringLiteral("[%1] IS NULL").arg(targetFields.at(k).name)
                                  : QStringLiteral("[%1] = %2").arg(targetFields.at(k).name, literal(from.Value(k))));
                }
                if (templateKeys.remove(SameFamilyKeyText(key)))
                    run.target.Execute(
                        QStringLiteral("DELETE * FROM [%1] WHERE %2").arg(table, where.join(QStringLiteral(" AND "))));
            }
            from.MoveFirst();
        }
        dao::Recordset to = run.target.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table), dao::Dynaset);
        for (; !from.EOF(); from.MoveNext()) {
            to.AddNew();
            for (int f = 0; f < fields; ++f)
                to.SetValue(f, from.Value(f));
            to.Update();
            ++copied;
        }
        to.Close();
        from.Close();
    });
    return copied;
}

void CopyTablesSameFamily(ConvRun &run)
{
    const int total = int(run.mmcs.size());
    for (int i = 0; i < total; ++i) {
        const qint16 mmc = run.mmcs.at(i).mmc_no;
        if (mmc != 0) {
            CopyTableRows(run, mmc);
            if (mmc == 724)
                RunStep(run, mmc, QStringLiteral("removing the numbers without a tenant number"), [&] {
                    run.target.Execute(
                        QStringLiteral("DELETE * FROM 724 WHERE (port_no >= 120 and ((tenant1_no = '' and tenant2_no = '') or "
                                       "(tenant1_no = null and tenant2_no = null)))"));
                });
        }
        run.Progress(i + 1, total);
    }
}

} // namespace conversion
