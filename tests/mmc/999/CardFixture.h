/*
 * Starts each test with model 9, version 300, country 1 and its own copy of the template file, and
 * drives the sheets through the general open, draw and save calls. A test stores rows with Add,
 * may change SystemModel or ActiveVersion, and then calls Open, which builds the sheet from those
 * globals. Grid and Ports look up the active sheet at each call, so they need an open one. After
 * Save, Rows reads the stored tables back for comparison.
 */
#pragma once
// A system file made from the built template, the MMC 850-999 groups registered, and small helpers
// to open a sheet of them and read its grids and tables.
#include "sheet/window/SheetTestSupport.h"

#include "mmc/850/Mmc850Group.h"
#include "mmc/900/Mmc900Group.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "support/RecordTexts.h"

#include <QComboBox>
#include <QFile>

class CardFixture : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmc850Group();
        RegisterMmc900Group();
        registeredGroups_.append(850);
        registeredGroups_.append(900);
        CountryCode = 1;
        SystemModel = 9;
        ActiveVersion = 300;
        // A fatal failure in SetUp keeps the test body from running, so no test works on a file
        // that did not open.
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("cards.zvk")).isEmpty());
    }

    // Values go in by field position, so the list must follow the table's column order. An invalid
    // QVariant is skipped, and so are fields past the end of a shorter list: {0, 3, 7} sets the
    // first three fields only.
    static void Add(const QString &table, const QVariantList &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            if (values[i].isValid())
                rs.SetValue(i, values[i]);
        rs.Update();
        rs.Close();
    }

    // A table as "a/b/c" lines in the given order; Null as "Null".
    static QStringList Rows(const QString &sql) { return RecordTexts(SystemDb, sql, {QStringLiteral("Null"), QLatin1Char('/')}); }
    static int Count(const QString &table) { return Rows(QStringLiteral("SELECT * FROM ") + table).size(); }

    // The list is replaced by this single entry at index 0, which is why the selection is always
    // "0".
    frmChild *Open(qint16 mmc)
    {
        MmcEntry e;
        e.EntryIndex = 0;
        e.mmc_no = mmc;
        e.mmc_group = 4;
        e.msg_id = 144;
        e.EntryName = QString::number(mmc);
        MmcList = {e};
        SelectedMmc = QStringLiteral("0");
        OpenMmcSheet();
        return ActiveSheet();
    }
    // Redraws the open sheet without closing it. For the card sheet the group is the cabinet:
    // Reload(999, 1) shows cabinet 1 of model 6.
    void Reload(qint16 mmc, qint16 group)
    {
        qint16 tenant = 0;
        DrawSheet(mmc, tenant, group);
    }
    SaveOutcome Save(qint16 mmc, qint16 group = 0)
    {
        qint16 tenant = 0;
        return SaveForEachMMC(mmc, tenant, group);
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    grid::FlexGrid &Ports() { return *ActiveSheet()->grdToll; }
    static QStringList Row(grid::FlexGrid &g, int r)
    {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        return cells;
    }
    // Starts at row 1 by default to leave out the header row.
    static QStringList Column(grid::FlexGrid &g, int c, int from = 1)
    {
        QStringList cells;
        for (int r = from; r < g.Rows(); ++r)
            cells << g.TextMatrix(r, c);
        return cells;
    }
};
