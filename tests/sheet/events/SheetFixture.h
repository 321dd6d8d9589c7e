#pragma once
// A sheet window on a small fixture: the reference databases of a temporary program folder (item rows
// added per test), a fresh system database with table 724; the window connects its own events. The
// groups are registered without their loaders and savers, so that each sheet's own rules (its row
// rules, key filters, ...) are the ones its group registers.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/events/CellEvents.h"
#include "sheet/events/EditRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/SheetRoutes.h"
#include "support/SheetTestBase.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

class SheetFixture : public SheetTestBase {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        ResetEditRules();
        RegisterBuiltRoutes(); // the cell rules each group registers for its sheets, as the program has them
        OpenReferenceDatabases();
        CreateSystemFileWith724();
        RegisterBuiltRoutes();
        sheet = std::make_unique<frmChild>();
        sheet->SelectorUpdating = vbTrue; // the selector clicks stay quiet unless a test wants them
        scripted().Clear();
    }

    void TearDown() override
    {
        sheet.reset();
        UnregisterBuiltGroups();
        ResetEditRules();
        ResetGlobals();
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
};
