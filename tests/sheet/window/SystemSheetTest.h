#pragma once
// Sheet tests on a system file: writing and reading its rows, and the cells of the active sheet.
#include "sheet/window/SheetTestSupport.h"

#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "support/RecordTexts.h"

class SystemSheetTest : public SheetTest {
protected:
    // A row of table 724: the port, its device and its numbers in tenants 1 and 2.
    static void Port(int port, int device, const QVariant &tenant1, const QVariant &tenant2)
    {
        Insert(QStringLiteral("724"), {port, device, tenant1, tenant2});
    }
    static void Insert(const QString &table, const QVariantList &values) { InsertRecord(SystemDb, table, values); }
    // Every record of a table in stored order, each as its fields' texts ("<null>" for Null).
    static QStringList Rows(const QString &table)
    {
        return RecordTexts(SystemDb, QStringLiteral("SELECT * FROM ") + table, {QStringLiteral("<null>"), QLatin1Char(',')});
    }
    // The record of a key (field 0) as "f1,f2,..." without the key; "" when there is none.
    static QString RecordOf(qint16 table, int key)
    {
        for (const QString &row : Rows(QString::number(table)))
            if (row.section(QLatin1Char(','), 0, 0) == QString::number(key))
                return row.section(QLatin1Char(','), 1);
        return QString();
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QString Cell(int row, int col) { return Grid().TextMatrix(row, col); }
    void SetCell(int row, int col, const QString &text) { Grid().SetTextMatrix(row, col, text); }
    int RowOf(int port) { return Grid().FindRow(QString::number(port), -1, 0); }
    // The texts of a column's data rows.
    QStringList Column(int col)
    {
        QStringList cells;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            cells << Cell(r, col);
        return cells;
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
    // Opens the sheet of `mmc` alone (every open sheet is closed first), on tenant `tenant`.
    frmChild *OpenFor(qint16 mmc, qint16 tenant = 0)
    {
        for (frmChild *open : OpenSheets())
            open->Unload();
        frmChild *sheet = Open(mmc);
        if (sheet && tenant != 0)
            Reload(mmc, tenant);
        return sheet;
    }
};
