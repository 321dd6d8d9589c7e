#pragma once
// What the sheet tests share: the temporary program folder's reference databases opened as the
// program opens them, a fresh system database holding table 724, a sheet window, and small writers
// of fixture rows.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "support/TestProgramFolder.h"
#include "support/StoredNull.h"

#include <QLineEdit>
#include <QString>
#include <QVariantList>

#include <memory>

inline const QString AllCountries = QString(47, QLatin1Char('1'));
inline const QString AllModels = QString(37, QLatin1Char('1'));
inline const QString AllVersions = QStringLiteral("0000099999");

class SheetTestBase : public ProgramFolderTest {
protected:
    // SheetInfo.mdb and LangTable.mdb of the folder, English tables, country 1, model 12, version 3.00.
    void OpenReferenceDatabases()
    {
        SheetInfoDb = dao::Database::Open(folder.File("\\DB_100\\SheetInfo.mdb"));
        LangTableDb = dao::Database::Open(folder.File("\\DB_100\\LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        LangIndex = 0;
        ItemTableName = QStringLiteral("item_english");
        DefaultTableName = QStringLiteral("default_english");
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 300;
    }

    // A new system database in DB_USER with only the numbering table 724.
    void CreateSystemFileWith724()
    {
        SystemDb = dao::Database::Create(folder.File("\\DB_USER\\test.zvk"));
        SystemDb.CreateTable(QStringLiteral("724"),
                             {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("device", dao::Byte),
                              dao::FieldDef("tenant1_no", dao::Text, 4), dao::FieldDef("tenant2_no", dao::Text, 4)});
    }

    // The sheet of `mmc` with a grid of the given size.
    grid::FlexGrid &Sheet(qint16 mmc, int rows, int cols, int fixedRows = 1, int fixedCols = 1)
    {
        sheet->txtMmc->setText(QString::number(mmc));
        grid::FlexGrid &g = *sheet->grdForm;
        g.SetRows(rows);
        g.SetCols(cols);
        g.SetFixedRows(fixedRows);
        g.SetFixedCols(fixedCols);
        return g;
    }

    static void AddRow(dao::Database &db, const QString &table, const QVariantList &values)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
    }

    // The LineType row `key` listing the ports of `devices`, applicable everywhere.
    void LineType(int key, const QList<int> &devices)
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType"));
        rs.AddNew();
        rs.SetValue(0, key);
        rs.SetValue(1, devices.size());
        for (int i = 0; i < devices.size(); ++i)
            rs.SetValue(i + 2, devices[i]);
        rs.SetValue(QStringLiteral("country"), AllCountries);
        rs.SetValue(QStringLiteral("System"), AllModels);
        rs.SetValue(QStringLiteral("Version"), AllVersions);
        rs.Update();
    }

    // An English item text of `mmc` that applies everywhere.
    void Item(qint16 mmc, qint16 id, const QString &text)
    {
        AddRow(SheetInfoDb, QStringLiteral("item_english"), {mmc, id, text, Null, AllCountries, AllModels, AllVersions});
    }

    std::unique_ptr<frmChild> sheet;
};
