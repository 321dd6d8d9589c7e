#pragma once
// The sheets of MMC 600 to 616 opened as the program opens them: the reference rows of the build, a
// system file copied from the template, a numbering of two tenants in table 724 (with the group rows
// a test adds) and the group's loaders and savers with the editing rules installed.
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/600/Mmc600Group.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/InstallEditRules.h"
#include "support/RecordTexts.h"

#include "platform/runtime/Convert.h"

#include <QComboBox>

class GroupSheetTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        SystemModel = 12;
        CountryCode = 2;
        ActiveVersion = 302;
        InstallEditRules();
        RegisterMmc600Group();
        registeredGroups_.append(600);
        registeredGroups_.append(610);
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("groups.zvk")).isEmpty());
        SystemDb.BeginTrans();
        // Stations 201 to 204 (tenant 2: 301 to 303; port 3 has no number there), a station of tenant 2
        // only (port 9), a trunk (port 64).
        Port(0, 0, "201", "301");
        Port(1, 0, "202", "302");
        Port(2, 5, "203", "303");
        Port(3, 0, "204", Null);
        Port(9, 0, Null, "309");
        Port(64, 7, "701", "801");
        SystemDb.CommitTrans();
    }

    static void Port(int port, int device, const QVariant &tenant1, const QVariant &tenant2)
    {
        Insert(QStringLiteral("724"), {port, device, tenant1, tenant2});
    }
    static void Insert(const QString &table, const QVariantList &values) { InsertRecord(SystemDb, table, values); }
    // Sets named fields of a new record.
    static void InsertNamed(const QString &table, const QVariantMap &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
    }
    // The records selected, each as its first `fields` fields' texts ("-" for Null), in stored order.
    static QStringList Rows(const QString &sql, int fields = 0)
    {
        return RecordTexts(SystemDb, sql, {QStringLiteral("-"), QLatin1Char(','), fields});
    }
    static QString FieldsOf(const QString &sql, int first, int last)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(sql);
        QStringList values;
        for (int i = first; i <= last && !rs.EOF(); ++i)
            values << (dao::IsNull(rs.Value(i)) ? QStringLiteral("-") : rs.Value(i).toString());
        rs.Close();
        return values.join(QLatin1Char(','));
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QString Cell(int row, int col) { return Grid().TextMatrix(row, col); }
    void SetCell(int row, int col, const QString &text) { Grid().SetTextMatrix(row, col, text); }
    int RowOf(int port) { return Grid().FindRow(QString::number(port), -1, 0); }
    // The data column whose row-0 cell reads `group`; -1 when none.
    int ColumnOf(int group)
    {
        for (int c = Grid().FixedCols(); c < Grid().Cols(); ++c)
            if (runtime::Trim(Cell(0, c)) == QString::number(group))
                return c;
        return -1;
    }

    frmChild *OpenFor(qint16 mmc, qint16 tenant = 0)
    {
        frmChild *sheet = Open(mmc);
        if (sheet && tenant != 0)
            Reload(mmc, tenant);
        return sheet;
    }
    SaveOutcome Save(qint16 mmc, qint16 tenant = 0, qint16 group = 0) { return SaveForEachMMC(mmc, tenant, group); }
    void Reload(qint16 mmc, qint16 tenant = 0, qint16 group = 0) { SetForEachMMC(mmc, tenant, group); }
    void CloseAll()
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
