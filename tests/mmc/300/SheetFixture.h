#pragma once
// The sheets of MMC 300 to 399 opened as the program opens them: the reference rows of the build, a
// system file copied from the template, a numbering of two tenants in table 724 and the group's
// loaders and savers with the editing rules installed.
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/300/Mmc300Group.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "support/RecordTexts.h"

#include <QComboBox>

class Mmc300Test : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        SystemModel = 12;
        CountryCode = 1;
        InstallEditRules();
        RegisterMmc300Group();
        registeredGroups_.append(300);
        registeredGroups_.append(310);
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("stations.zvk")).isEmpty());
        // The ports 304 and 433 list off line are those of the first LineType row 400 (the trunk
        // sheet's, trunks only); here it lists stations and trunks, so the masks reach both.
        SheetInfoDb.Execute(QStringLiteral("DELETE * FROM LineType WHERE mmc_no = 400"));
        {
            dao::Recordset list = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType"));
            list.AddNew();
            const QVariantList row{400, 4, 0, 5, 7, 24};
            for (int i = 0; i < row.size(); ++i)
                list.SetValue(i, row[i]);
            list.Update();
            list.Close();
        }
        SystemDb.BeginTrans();
        // Stations of both tenants: port 1 has a number in tenant 1 only, port 2 in tenant 2 only, port
        // 9 a blank one in tenant 1; port 64 is a trunk.
        Port(0, 0, "201", "301");
        Port(1, 0, "202", Null);
        Port(2, 5, Null, "302");
        Port(3, 0, "203", "303");
        Port(9, 0, " ", "309");
        Port(64, 7, "701", "801");
        SystemDb.CommitTrans();
    }

    static void Port(int port, int device, const QVariant &tenant1, const QVariant &tenant2)
    {
        Insert(QStringLiteral("724"), {port, device, tenant1, tenant2});
    }
    static void Insert(const QString &table, const QVariantList &values) { InsertRecord(SystemDb, table, values); }
    // Every record of a table in stored order, each as its fields' texts ("<null>" for Null), the
    // first `fields` fields only when given.
    static QStringList Rows(const QString &table, int fields = -1)
    {
        return RecordTexts(SystemDb, QStringLiteral("SELECT * FROM ") + table,
                           {QStringLiteral("<null>"), QLatin1Char(','), fields});
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QString Cell(int row, int col) { return Grid().TextMatrix(row, col); }
    void SetCell(int row, int col, const QString &text) { Grid().SetTextMatrix(row, col, text); }
    int RowOf(int port) { return Grid().FindRow(QString::number(port), -1, 0); }

    // Opens the sheet (tenant 1, first group entry) and loads the given tenant and group entry through
    // the selectors, as the user chooses them.
    frmChild *OpenFor(qint16 mmc, qint16 tenant = 0, int group = 0)
    {
        frmChild *sheet = Open(mmc);
        if (!sheet)
            return nullptr;
        if (tenant != 0)
            sheet->cboTenant->setCurrentIndex(tenant);
        if (group != 0)
            sheet->cboGroup->setCurrentIndex(group < 0 ? sheet->cboGroup->count() + group : group);
        return sheet;
    }
    // The entry of the group selector showing `text`.
    int EntryOf(const QString &text) { return ActiveSheet()->cboGroup->findText(text); }
    SaveOutcome Save()
    {
        frmChild *sheet = ActiveSheet();
        qint16 mmc = sheet->MmcNumber();
        qint16 tenant = sheet->TenantIndex();
        qint16 group = sheet->GroupIndex();
        return SaveForEachMMC(mmc, tenant, group);
    }
    void CloseSheets()
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
