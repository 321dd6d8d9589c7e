#pragma once
// The sheets of MMC 110 to 125 opened as the program opens them: the reference rows of the build, a
// system file copied from the template, stations in table 724 with numbers in both tenants, the
// group's loader and saver and the editing rules installed. Tables of other groups that the sheets
// read (303, 611, 612, 715) are written by the tests that need them.
#include "sheet/window/SheetTestSupport.h"

#include "mmc/110/Mmc110Group.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/selectors/GroupLists.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

class Mmc110Test : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        SystemModel = 35;
        CountryCode = 0;
        ActiveVersion = 303;
        InstallEditRules();
        RegisterAfterTableRules();
        RegisterMmc110Group();
        registeredGroups_.append(110);
        SystemDb.Close();
        const QString file = QDir(folder.DbUser()).filePath(QStringLiteral("messages.zvk"));
        ASSERT_TRUE(QFile::copy(folder.File(QStringLiteral("\\DB_100\\daruzez.mdb")), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file);
        SystemDb.BeginTrans();
        // Ports 4 to 6 are stations of both tenants; 7 is a trunk; 8 a station without a number.
        Station(4, 0, "201", "301");
        Station(5, 5, "202", "302");
        Station(6, 26, "200", QVariant());
        Station(7, 7, "701", QVariant());
        Station(8, 0, QVariant(), QVariant());
        SystemDb.CommitTrans();
    }

    static void Station(int port, int device, const QVariant &tenant1, const QVariant &tenant2)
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
    // Tables that other groups own, made here as the sheets read them.
    static void CreateOtherTables()
    {
        SystemDb.CreateTable(QStringLiteral("715"), {dao::FieldDef("tenant_no", dao::Integer), dao::FieldDef("msg_no", dao::Integer),
                                                     dao::FieldDef("msg_text", dao::Text, 16)});
        SystemDb.CreateTable(QStringLiteral("303"), {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("member", dao::Integer)});
        for (const QString &table : {QStringLiteral("611"), QStringLiteral("612")})
            SystemDb.CreateTable(table, {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("enabled", dao::Byte)});
    }
    // All records of a table, each as its fields, in insertion order.
    static QList<QVariantList> Rows(const QString &sql)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(sql);
        QList<QVariantList> rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            QVariantList values;
            for (int i = 0; i < rs.FieldCount(); ++i)
                values << rs.Value(i);
            rows << values;
        }
        rs.Close();
        return rows;
    }
    // The fields 1.. of the port's first record; empty when it has none.
    static QVariantList Record(qint16 table, int port)
    {
        const QList<QVariantList> rows = Rows(QStringLiteral("SELECT * FROM %1 WHERE port_no = %2").arg(table).arg(port));
        return rows.isEmpty() ? QVariantList() : rows.first().mid(1);
    }
    static QVariant Field(qint16 table, int port, int field)
    {
        const QVariantList r = Record(table, port);
        return field - 1 < r.size() ? r[field - 1] : QVariant();
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    int RowOf(int port) { return Grid().FindRow(QString::number(port), -1, 0); }
    QString Cell(int port, int col) { return Grid().TextMatrix(RowOf(port), col); }
    QStringList Cells(int port, int from, int to)
    {
        QStringList cells;
        for (int c = from; c <= to; ++c)
            cells << Cell(port, c);
        return cells;
    }
    void SetCell(int port, int col, const QString &text) { Grid().SetTextMatrix(RowOf(port), col, text); }

    SaveOutcome Save(qint16 mmc, qint16 tenant = 0, qint16 group = 0) { return SaveForEachMMC(mmc, tenant, group); }
    void Reload(qint16 mmc, qint16 tenant = 0, qint16 group = 0)
    {
        if (mmc == 117 || mmc == 118)
            SetGroupList(*ActiveSheet(), mmc, tenant, group);
        SetForEachMMC(mmc, tenant, group);
    }
    // Picks an entry of the cell's drop-down list; false when the list does not hold it.
    bool Pick(int row, int col, const QString &entry)
    {
        grid::FlexGrid &g = Grid();
        g.Select(row, col);
        g.EditCell();
        const int index = int(g.ComboEntries().indexOf(entry));
        if (!g.IsEditing() || index < 0) {
            g.CancelEdit();
            return false;
        }
        g.SetComboIndex(index);
        return g.CommitEdit();
    }
    bool PickAt(int port, int col, const QString &entry) { return Pick(RowOf(port), col, entry); }
    // Types into a cell through the grid's edit path and the editing rules.
    void Type(int row, int col, const QString &text) { Grid().SimulateEdit(row, col, text); }
    void TypeAt(int port, int col, const QString &text) { Type(RowOf(port), col, text); }
};
