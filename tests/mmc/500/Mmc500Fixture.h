#pragma once
// The sheets of MMC 500 to 515 opened as the program opens them: the reference rows of the build, a
// system file copied from the template, a numbering of two tenants in table 724 and the group's
// loaders and savers with the editing rules installed.
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/500/Mmc500Group.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/InstallEditRules.h"
#include "support/RecordTexts.h"

#include "platform/runtime/Convert.h"

#include <QComboBox>

class Mmc500Test : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        SystemModel = 12;
        CountryCode = 1;
        ActiveVersion = 303;
        InstallEditRules();
        RegisterMmc500Group();
        registeredGroups_ << 500 << 510;
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("mmc500.zvk")).isEmpty());
        SystemDb.BeginTrans();
        // Stations 201-203 (301-303 in tenant 2), station 204 in tenant 1 only, trunks 701 (device
        // 7) and 702 (device 24).
        Port(0, 0, "201", "301");
        Port(1, 0, "202", "302");
        Port(2, 5, "203", "303");
        Port(3, 0, "204", Null);
        Port(64, 7, "701", "801");
        Port(65, 24, "702", "802");
        SystemDb.CommitTrans();
    }

    static void Port(int port, int device, const QVariant &tenant1, const QVariant &tenant2)
    {
        Insert(QStringLiteral("724"), {port, device, tenant1, tenant2});
    }
    static void Insert(const QString &table, const QVariantList &values) { InsertRecord(SystemDb, table, values); }
    // Every record of a table in stored order, each as its fields' texts ("-" for Null), the first
    // `fields` fields only when given.
    static QStringList Rows(const QString &table, int fields = -1)
    {
        return RecordTexts(SystemDb, QStringLiteral("SELECT * FROM ") + table, {QStringLiteral("-"), QLatin1Char(','), fields});
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QString Cell(int row, int col) { return Grid().TextMatrix(row, col); }
    void SetCell(int row, int col, const QString &text) { Grid().SetTextMatrix(row, col, text); }
    QStringList Column(int col)
    {
        QStringList cells;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            cells << Cell(r, col);
        return cells;
    }
    QStringList RowCells(int row, int firstCol = -1)
    {
        QStringList cells;
        for (int c = firstCol < 0 ? Grid().FixedCols() : firstCol; c < Grid().Cols(); ++c)
            cells << Cell(row, c);
        return cells;
    }
    int RowOf(const QString &text, int col = 0) { return Grid().FindRow(text, -1, col); }

    // Opens the sheet (closing any other) and loads the given tenant.
    frmChild *OpenFor(qint16 mmc, qint16 tenant = 0)
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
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
    // Loads the tenant and shows it in the selector, as a user's choice does: a cell's station list
    // follows the selector.
    void Reload(qint16 mmc, qint16 tenant = 0)
    {
        qint16 group = 0;
        SetForEachMMC(mmc, tenant, group);
        QComboBox *selector = ActiveSheet()->cboTenant;
        const QSignalBlocker block(selector);
        if (tenant < selector->count())
            selector->setCurrentIndex(tenant);
    }
    QString Problems() { return scripted().MsgBoxTexts().join(QLatin1Char('\n')); }
};
