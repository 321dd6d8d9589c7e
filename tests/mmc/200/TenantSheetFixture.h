#pragma once
// The sheets of MMC 200 to 224 opened as the program opens them: the reference rows of the build, a
// system file copied from the template, a numbering of two tenants in table 724 and the group's
// loaders and savers with the editing rules installed.
#include "sheet/window/SheetTestSupport.h"

#include "mmc/200/Mmc200Group.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/values/StationValueRules.h"

#include "platform/runtime/Convert.h"

#include <QDir>
#include <QFile>

class TenantSheetTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        SystemModel = 1;
        CountryCode = 2;
        Mmc860Flag5 = vbTrue;
        InstallEditRules();
        RegisterStationValueRules();
        RegisterMmc200Group();
        registeredGroups_.append(200);
        registeredGroups_.append(210);
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("tenants.zvk")).isEmpty());
        SystemDb.BeginTrans();
        // Stations of both tenants; port 1 has a number in tenant 1 only, port 2 in tenant 2 only,
        // port 9 an empty one in tenant 1; port 64 is a trunk.
        Port(0, 0, "201", "301");
        Port(1, 0, "202", QVariant());
        Port(2, 5, QVariant(), "302");
        Port(3, 0, "203", "303");
        Port(9, 0, "", "309");
        Port(64, 7, "701", "801");
        SystemDb.CommitTrans();
    }

    static void Port(int port, int device, const QVariant &tenant1, const QVariant &tenant2)
    {
        Insert(QStringLiteral("724"), {port, device, tenant1, tenant2});
    }
    static void Insert(const QString &table, const QVariantList &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
        rs.Close();
    }
    // Every record of a table in stored order, each as its fields' texts ("<null>" for Null).
    static QStringList Rows(const QString &table)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        QStringList rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields << (dao::IsNull(rs.Value(i)) ? QStringLiteral("<null>") : rs.Value(i).toString());
            rows << fields.join(QLatin1Char(','));
        }
        rs.Close();
        return rows;
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QString Cell(int row, int col) { return Grid().TextMatrix(row, col); }
    void SetCell(int row, int col, const QString &text) { Grid().SetTextMatrix(row, col, text); }
    int RowOf(int port) { return Grid().FindRow(QString::number(port), -1, 0); }

    // Opens the sheet (tenant 1 first) and loads the given tenant.
    frmChild *OpenFor(qint16 mmc, qint16 tenant = 0)
    {
        frmChild *sheet = Open(mmc);
        if (sheet && tenant != 0)
            Reload(mmc, tenant);
        return sheet;
    }
    SaveOutcome Save(qint16 mmc, qint16 tenant = 0)
    {
        qint16 group = 0;
        return SaveForEachMMC(mmc, tenant, group);
    }
    void Reload(qint16 mmc, qint16 tenant = 0)
    {
        qint16 group = 0;
        SetForEachMMC(mmc, tenant, group);
    }
};
