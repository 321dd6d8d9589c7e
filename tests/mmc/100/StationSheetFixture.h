#pragma once
// The station sheets opened as the program opens them: the reference rows of the build, a system
// file copied from the template, a few stations in table 724, the group's loader and saver and the
// editing rules installed.
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/100/Mmc100Group.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/InstallEditRules.h"
#include "support/RecordTexts.h"

#include "platform/runtime/Convert.h"

#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QFile>

class StationSheetTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        SystemModel = 12;
        CountryCode = 1;
        InstallEditRules();
        RegisterMmc100Group();
        registeredGroups_.append(100);
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("stations.zvk")).isEmpty());
        // Ports 4 to 6 are stations; 7 is a trunk and 8 a station without a number: no rows.
        Station(4, 0, "201", "301");
        Station(5, 5, "202", "302");
        Station(6, 26, "200", Null);
        Station(7, 7, "701", Null);
        Station(8, 0, Null, Null);
    }

    static void Station(int port, int device, const QVariant &tenant1, const QVariant &tenant2)
    {
        Insert(QStringLiteral("724"), {port, device, tenant1, tenant2});
    }
    static void Insert(const QString &table, const QVariantList &values) { InsertRecord(SystemDb, table, values); }
    // The fields 1.. of the port's record; empty when it has none.
    static QVariantList Record(qint16 table, int port)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = %2").arg(table).arg(port));
        QVariantList values;
        if (!rs.EOF())
            for (int i = 1; i < rs.FieldCount(); ++i)
                values << rs.Value(i);
        rs.Close();
        return values;
    }
    static QList<int> Ports(qint16 table)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY port_no").arg(table));
        QList<int> ports;
        for (; !rs.EOF(); rs.MoveNext())
            ports << rs.Value(0).toInt();
        rs.Close();
        return ports;
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    // The grid row of a port.
    int RowOf(int port) { return Grid().FindRow(QString::number(port), -1, 0); }
    QString Cell(int port, int col) { return Grid().TextMatrix(RowOf(port), col); }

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

    // Types into a cell through the grid's edit path and the editing rules.
    void Type(int port, int col, const QString &text) { Grid().SimulateEdit(RowOf(port), col, text); }
    // Picks an entry of the cell's drop-down list; false when the list does not hold it.
    bool Pick(int port, int col, const QString &entry)
    {
        grid::FlexGrid &g = Grid();
        g.Select(RowOf(port), col);
        g.EditCell();
        const int index = int(g.ComboEntries().indexOf(entry));
        if (!g.IsEditing() || index < 0) {
            g.CancelEdit();
            return false;
        }
        g.SetComboIndex(index);
        return g.CommitEdit();
    }
    // A text that reaches the after-edit rules without the editor (as a paste would).
    void Enter(int port, int col, const QString &text)
    {
        const int row = RowOf(port);
        OldCellText = runtime::Trim(Grid().TextMatrix(row, col));
        Grid().SetTextMatrix(row, col, text);
        CellEditAccepted = vbTrue;
        qint16 mmc = ActiveSheet()->MmcNumber();
        AfterEditCell(*ActiveSheet(), mmc, row, col);
    }
};
