#pragma once
// A LineType row in a fixture's reference database: the device types whose ports the port sheet of an
// MMC lists (and its printed forms with it), applicable everywhere. The table is made when missing.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QVariantList>

inline void AddLineType(dao::Database &info, int mmc, const QList<int> &devices)
{
    if (!info.TableNames().contains(QStringLiteral("LineType"))) {
        QList<dao::FieldDef> fields{dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("type_cnt", dao::Byte)};
        for (int i = 1; i <= 9; ++i)
            fields.append(dao::FieldDef(QStringLiteral("device%1").arg(i), dao::Byte));
        fields << dao::FieldDef("country", dao::Text, 64) << dao::FieldDef("System", dao::Text, 64)
               << dao::FieldDef("Version", dao::Text, 10);
        info.CreateTable(QStringLiteral("LineType"), fields);
    }
    dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM LineType"));
    rs.AddNew();
    rs.SetValue(0, mmc);
    rs.SetValue(1, int(devices.size()));
    for (int i = 0; i < devices.size() && i < 9; ++i)
        rs.SetValue(2 + i, devices[i]);
    rs.SetValue(11, QString(47, QLatin1Char('1')));
    rs.SetValue(12, QString(37, QLatin1Char('1')));
    rs.SetValue(13, QStringLiteral("0000099999"));
    rs.Update();
    rs.Close();
}
