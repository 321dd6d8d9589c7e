#pragma once
// A sheet window on a small fixture with the editing rules installed: the folder's copy of the
// reference databases (the rule tables emptied, rows added per test), a fresh system database with
// table 724, and the grid events connected.
#include "platform/dao/Dao.h"
#include "support/StoredNull.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/events/CellEvents.h"
#include "sheet/events/EditRules.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "support/QtApp.h"
#include "support/SheetRoutes.h"
#include "support/SheetTestBase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>

#include <memory>

class RulesFixture : public SheetTestBase {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        ResetEditRules();
        AfterEditRuleProcedures() = AfterEditRuleTables{};
        InstallEditRules();
        // The cell rules each group registers for its sheets, as the program has them; the editing rules
        // the groups register stay out until a test asks for them (RegisterGroupRules).
        const AfterEditRuleTables own = AfterEditRuleProcedures();
        RegisterBuiltRoutes();
        AfterEditRuleProcedures() = own;
        ClearedCellRules() = {};
        ValueStages() = {};
        OpenReferenceDatabases();
        for (const char *table :
             {"AfterEdit", "BeforeEdit", "KeyPressEdit", "LineType", "item_info", "card_define", "item_english"})
            SheetInfoDb.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        CreateSystemFileWith724();
        sheet = std::make_unique<frmChild>();
        sheet->SelectorUpdating = vbTrue; // the selectors are set by hand; no reload
        ConnectGridEvents(*sheet);
        scripted().Clear();
    }

    void TearDown() override
    {
        sheet.reset();
        UnregisterBuiltGroups();
        ClearedCellRules() = {};
        ValueStages() = {};
        AfterEditRuleProcedures() = AfterEditRuleTables{};
        ResetEditRules();
        ResetGlobals();
    }

    // The rules the groups keep for their sheets (the cleared cells, the cells that take a value rule), as
    // the program starts: every group named with its numbers, without a loader. The value and
    // after-table rules stay the test's own, with `theirProcedures` joined by those the groups register
    // for the MMCs the test registered none for, and the cells the groups name for the rules after the
    // table (not their cell checks).
    void RegisterGroupRules(bool theirProcedures = false)
    {
        const AfterEditRuleTables own = AfterEditRuleProcedures();
        RegisterBuiltRoutes();
        const AfterEditRuleTables groups = AfterEditRuleProcedures();
        AfterEditRuleProcedures() = own;
        for (auto it = groups.valueRules.cbegin(); theirProcedures && it != groups.valueRules.cend(); ++it)
            if (!AfterEditRuleProcedures().valueRules.contains(it.key()))
                AfterEditRuleProcedures().valueRules.insert(it.key(), it.value());
        for (auto it = groups.afterTableRules.cbegin(); theirProcedures && it != groups.afterTableRules.cend(); ++it)
            if (!AfterEditRuleProcedures().afterTableRules.contains(it.key()))
                AfterEditRuleProcedures().afterTableRules.insert(it.key(), it.value());
        for (auto it = groups.afterTableCells.cbegin(); theirProcedures && it != groups.afterTableCells.cend(); ++it)
            AfterEditRuleProcedures().afterTableCells.insert(it.key(), it.value());
    }

    // A row of AfterEdit, BeforeEdit or KeyPressEdit: parameters by 1-based position.
    void Rule(const QString &table, qint16 mmc, int axis, const QString &kinds, const QMap<int, QVariant> &params,
              const QString &models = AllModels)
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        rs.SetValue(QStringLiteral("mmc_no"), mmc);
        rs.SetValue(1, axis);
        rs.SetValue(2, kinds);
        for (auto it = params.begin(); it != params.end(); ++it)
            rs.SetValue(it.key() + 2, it.value());
        rs.SetValue(QStringLiteral("country"), AllCountries);
        rs.SetValue(QStringLiteral("System"), models);
        rs.SetValue(QStringLiteral("Version"), AllVersions);
        rs.Update();
    }

    void Port(int port, int device, const QVariant &tenant1, const QVariant &tenant2 = Null)
    {
        AddRow(SystemDb, QStringLiteral("724"), {port, device, tenant1, tenant2});
    }

    // The user leaves cell (row, col) with `typed` after entering it with `old`: the sheet window's
    // after-edit handling (CellEditAccepted, the rules, SheetModified).
    void Edit(int row, int col, const QString &old, const QString &typed)
    {
        OldCellText = old;
        SheetModified = vbFalse;
        sheet->grdForm->SetTextMatrix(row, col, typed);
        grdForm_AfterEdit(*sheet, row, col);
    }

    QString T(int row, int col) const { return sheet->grdForm->TextMatrix(row, col); }

private:
};
