#pragma once
// The sheets of MMC 110 to 125 opened as the program opens them, on the station sheets' ground (the
// reference rows of the build, a system file copied from the template, stations 200-202 and 301-302
// in table 724), with this group's loader and saver and the rules after the rule table registered, on
// model 35 (two tenants, five entries) in country 0. Tables of other groups that the sheets read
// (303, 611, 612, 715) are written by the tests that need them.
#include "mmc/100/StationSheetFixture.h"
#include "support/StoredNull.h"

#include "mmc/110/Mmc110Group.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/selectors/GroupLists.h"

#include <QComboBox>

class Mmc110Test : public StationSheetTest {
protected:
    void SetUp() override
    {
        StationSheetTest::SetUp();
        SystemModel = 35;
        CountryCode = 0;
        ActiveVersion = 303;
        RegisterAfterTableRules();
        RegisterMmc110Group();
        registeredGroups_.append(110);
    }

    // Tables that other groups own, made here as the sheets read them.
    static void CreateOtherTables()
    {
        // The template may already hold them once their groups are built.
        const auto create = [](const QString &table, const QList<dao::FieldDef> &fields) {
            if (!SystemDb.TableExists(table))
                SystemDb.CreateTable(table, fields);
        };
        create(QStringLiteral("715"), {dao::FieldDef("tenant_no", dao::Integer), dao::FieldDef("msg_no", dao::Integer),
                                       dao::FieldDef("msg_text", dao::Text, 16)});
        create(QStringLiteral("303"), {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("member", dao::Integer)});
        for (const QString &table : {QStringLiteral("611"), QStringLiteral("612")})
            create(table, {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("enabled", dao::Byte)});
    }
    // All records of a query, each as its fields.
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
    static QVariant Field(qint16 table, int port, int field)
    {
        const QVariantList r = Record(table, port);
        return field - 1 < r.size() ? r[field - 1] : Null;
    }

    QStringList Cells(int port, int from, int to)
    {
        QStringList cells;
        for (int c = from; c <= to; ++c)
            cells << Cell(port, c);
        return cells;
    }
    void SetCell(int port, int col, const QString &text) { Grid().SetTextMatrix(RowOf(port), col, text); }

    // Draws the sheet again for a tenant (MMC 117 and 118 list that tenant's stations first).
    void Reload(qint16 mmc, qint16 tenant = 0)
    {
        qint16 group = 0;
        if (mmc == 117 || mmc == 118)
            SetGroupList(*ActiveSheet(), mmc, tenant, group);
        SetForEachMMC(mmc, tenant, group);
    }
    // Types into cell (row, col) of a sheet whose rows are not ports.
    void TypeRow(int row, int col, const QString &text) { Grid().SimulateEdit(row, col, text); }
};
