/*
 * Sets up the sheet, system tables and reference rows from which the group lists are built, and
 * offers helpers that fill them. SetUp runs the base fixture first, adds the missing tables and
 * empties the reference tables, so a list depends on the rows a test adds. A test then calls the
 * row helpers, runs List to build the selector and reads the result back with Entries. The
 * databases and the one sheet are shared by all helpers, so rows must be added before the list is
 * built.
 */
#pragma once
// The sheet fixture with the system tables and reference rows the group lists read.
#include "../events/SheetFixture.h"
#include "support/StoredNull.h"

#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "support/SheetRoutes.h"

class SelectorFixture : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        GroupListHooks().LoadSlotPortTables = [](frmChild &, int) {}; // the card tables are the test's own
        SystemDb.CreateTable(QStringLiteral("999"), {dao::FieldDef("cabinet_no", dao::Byte), dao::FieldDef("slot_no", dao::Byte),
                                                     dao::FieldDef("card_id", dao::Byte)});
        SystemDb.CreateTable(QStringLiteral("701"), {dao::FieldDef("f0", dao::Integer), dao::FieldDef("cos_no", dao::Integer),
                                                     dao::FieldDef("feat_no", dao::Integer), dao::FieldDef("value", dao::Byte)});
        SystemDb.CreateTable(QStringLiteral("611"), {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("value", dao::Byte)});
        for (const char *table : {"excep_info", "LineType", "port_info", "device_define", "item_info", "sheet_draw"})
            SheetInfoDb.Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table)); // only the test's rows
        // Selector changes are ignored while this flag is true, so it has to be down before a test
        // makes a choice.
        sheet->SelectorUpdating = vbFalse;
        RegisterBuiltRoutes();
    }
    void TearDown() override
    {
        UnregisterBuiltGroups();
        SheetFixture::TearDown();
    }

    void Rule(qint16 mmc, int kind, const QString &param, const QString &countries = AllCountries)
    {
        AddRow(SheetInfoDb, QStringLiteral("excep_info"), {mmc, kind, param, countries, AllModels, AllVersions});
    }
    // Field 1 holds the number of devices and the devices follow from field 2 on: LineType(304,
    // {1}) stores 304, 1, 1.
    void LineType(qint16 mmc, QList<int> devices)
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType"));
        rs.AddNew();
        rs.SetValue(0, mmc);
        rs.SetValue(1, devices.size());
        for (int i = 0; i < devices.size(); ++i)
            rs.SetValue(2 + i, devices[i]);
        rs.SetValue(QStringLiteral("country"), AllCountries);
        rs.SetValue(QStringLiteral("System"), AllModels);
        rs.SetValue(QStringLiteral("Version"), AllVersions);
        rs.Update();
    }
    // The two last values are the numbers of the port by tenant: with "201" and "301", the list of
    // tenant 1 shows "301".
    void Port(int port, const QVariant &device, const QVariant &t1, const QVariant &t2)
    {
        AddRow(SystemDb, QStringLiteral("724"), {port, device, t1, t2});
    }
    // Empty data is stored as Null, not as an empty text.
    void InfoItem(qint16 mmc, int id, const QString &name, const QString &data = QString(),
                  const QString &countries = AllCountries, const QString &version = AllVersions)
    {
        AddRow(SheetInfoDb, QStringLiteral("item_info"),
               {mmc, id, name, countries, AllModels, data.isEmpty() ? Null : QVariant(data), version});
    }
    QStringList Entries() const
    {
        QStringList e;
        for (int i = 0; i < sheet->cboGroup->count(); ++i)
            e.append(sheet->cboGroup->itemText(i));
        return e;
    }
    void List(qint16 mmc, qint16 tenant = 0, qint16 group = 0)
    {
        sheet->txtMmc->setText(QString::number(mmc));
        SetGroupList(*sheet, mmc, tenant, group);
    }

    const QString Never = QString(47, QLatin1Char('0'));
};
