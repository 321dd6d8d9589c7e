#include "shell/common/FailureText.h"

#include "platform/dao/Dao.h"
#include "shell/common/Passcodes.h"

QString DescribeFailure(const runtime::RuntimeError &error, bool withMmc)
{
    const auto *dao = dynamic_cast<const dao::DaoError *>(&error);
    if (!dao || !dao->Refused() || dao->Refused()->table.isEmpty())
        return error.Description();
    const dao::RefusedValue &refused = *dao->Refused();
    bool numbered = false;
    const int table = refused.table.toInt(&numbered);
    if (!numbered)
        return error.Description();
    const QString shown = IsPasscodeField(qint16(table), refused.field) ? QLatin1Char('"') + PasscodeMark + QLatin1Char('"')
                                                                        : refused.ShownValue();
    const QString why = refused.reason.arg(shown);
    if (!withMmc)
        return QStringLiteral("Field %1: %2.").arg(refused.field + 1).arg(why);
    return QStringLiteral("MMC %1, field %2: %3.").arg(table).arg(refused.field + 1).arg(why);
}
