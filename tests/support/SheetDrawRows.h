#pragma once
// A sheet_draw row in a fixture's reference database: the layout of a list sheet (its selectors, fixed
// rows and rows), applicable everywhere; the entries its rows stand for are the ones its printed forms
// list. The table is made when missing.
#include "platform/dao/Dao.h"

#include <QString>

inline void AddSheetDraw(dao::Database &info, int mmc, const QString &selectors, int fixedRows, int rows)
{
    if (!info.TableExists(QStringLiteral("sheet_draw")))
        info.CreateTable(QStringLiteral("sheet_draw"),
                         {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("selectors", dao::Text, 10),
                          dao::FieldDef("fixed_rows", dao::Integer), dao::FieldDef("rows", dao::Integer),
                          dao::FieldDef("country", dao::Text, 64), dao::FieldDef("System", dao::Text, 64),
                          dao::FieldDef("Version", dao::Text, 10)});
    dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM sheet_draw"));
    rs.AddNew();
    rs.SetValue(0, mmc);
    rs.SetValue(1, selectors);
    rs.SetValue(2, fixedRows);
    rs.SetValue(3, rows);
    rs.SetValue(4, QString(47, QLatin1Char('1')));
    rs.SetValue(5, QString(37, QLatin1Char('1')));
    rs.SetValue(6, QStringLiteral("0000099999"));
    rs.Update();
    rs.Close();
}
