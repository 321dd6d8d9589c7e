#pragma once
// A sheet window on a small fixture: the reference databases of a temporary program folder (item rows
// added per test), a fresh system database with table 724; the window connects its own events.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/events/CellEvents.h"
#include "sheet/events/EditRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

inline const QString AllCountries = QString(47, QLatin1Char('1'));
inline const QString AllModels = QString(37, QLatin1Char('1'));
inline const QString AllVersions = QStringLiteral("0000099999");

class SheetFixture : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        ResetEditRules();
        SheetInfoDb = dao::Database::Open(folder.File("\\DB_100\\SheetInfo.mdb"));
        LangTableDb = dao::Database::Open(folder.File("\\DB_100\\LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        LangIndex = 0;
        ItemTableName = QStringLiteral("item_english");
        DefaultTableName = QStringLiteral("default_english");
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 300;
        SystemDb = dao::Database::Create(folder.File("\\DB_USER\\test.zvk"));
        SystemDb.CreateTable(QStringLiteral("724"), {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("device", dao::Byte),
                                                     dao::FieldDef("tenant1_no", dao::Text, 4),
                                                     dao::FieldDef("tenant2_no", dao::Text, 4)});
        sheet = std::make_unique<frmChild>();
        sheet->SelectorUpdating = vbTrue; // the selector clicks stay quiet unless a test wants them
        scripted().Clear();
    }

    void TearDown() override
    {
        sheet.reset();
        ResetEditRules();
        ResetGlobals();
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

    void Item(qint16 mmc, qint16 id, const QString &text)
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_english"));
        rs.AddNew();
        rs.SetValue(0, mmc);
        rs.SetValue(1, id);
        rs.SetValue(2, text);
        rs.SetValue(4, AllCountries);
        rs.SetValue(5, AllModels);
        rs.SetValue(6, AllVersions);
        rs.Update();
    }

    void AddRow(dao::Database &db, const QString &table, const QVariantList &values)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
    }

    // Puts `typed` into cell (row, col) as the editor leaves it, with OldCellText `old`, and runs
    // the after-edit handling (as the editor's close and Paste do).
    void EditCellText(int row, int col, const QString &old, const QString &typed)
    {
        OldCellText = old;
        sheet->grdForm->SetTextMatrix(row, col, typed);
        grdForm_AfterEdit(*sheet, row, col);
    }

    // A key typed into the open editor of (row, col) holding `editorText`; the key after the filter.
    int TypeKey(int row, int col, const QString &editorText, QChar key)
    {
        grid::FlexGrid &g = *sheet->grdForm;
        g.Select(row, col);
        g.SetEditable(2);
        const auto beforeEdit = g.BeforeEdit;
        g.BeforeEdit = nullptr; // a plain editor: the list of the cell plays no part in the key filter
        g.SetComboList(QString());
        g.EditCell();
        g.BeforeEdit = beforeEdit;
        g.SetEditText(editorText);
        int k = key.unicode();
        grdForm_KeyPressEdit(*sheet, row, col, k);
        g.CancelEdit();
        return k;
    }

    std::unique_ptr<frmChild> sheet;
};
