/*
 * Steps through the rows with a matching key until one passes RowApplies; a Null name in that row
 * ends the search with an empty string, and later rows are not tried.
 */
#include "mmc/common/ReferenceNames.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/RuleSupport.h"
#include "shell/common/NotSet.h"

QString ReferenceName(dao::Recordset &rows, const char *key, const QVariant &value)
{
    if (IsNotSetByte(value) || !rows.IsOpen())
        return QString();
    const QString criteria = QLatin1String(key) + QStringLiteral(" = ") + QString::number(runtime::CInt(value));
    for (rows.FindFirst(criteria); !rows.NoMatch(); rows.FindNext(criteria))
        if (rules::RowApplies(rows))
            return dao::IsNull(rows.Value(1)) ? QString() : runtime::Trim(rows.Value(1).toString());
    return QString();
}
