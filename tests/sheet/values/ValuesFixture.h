#pragma once
// A sheet window with the editing rules and the value rules installed, on a copy of the reference
// databases whose rule and item tables are emptied, and a fresh system database with table 724.
#include "platform/dao/Dao.h"
#include "support/StoredNull.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/ScriptedService.h"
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

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <functional>
#include <memory>

class ValuesFixture : public SheetTestBase {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        ResetEditRules();
        AfterEditRuleProcedures() = AfterEditRuleTables{};
        InstallEditRules();
        // The rules the groups keep for their sheets (which cells take a value rule, the value rules of
        // their sheets), as the program starts: every group named with its numbers, without a loader.
        // Their cell checks and other procedures stay out; a value rule registered here stands.
        const AfterEditRuleTables own = AfterEditRuleProcedures();
        RegisterBuiltRoutes();
        const AfterEditRuleTables groups = AfterEditRuleProcedures();
        AfterEditRuleProcedures() = own;
        for (auto it = groups.valueRules.cbegin(); it != groups.valueRules.cend(); ++it)
            if (!AfterEditRuleProcedures().valueRules.contains(it.key()))
                AfterEditRuleProcedures().valueRules.insert(it.key(), it.value());
        for (auto it = groups.valueJudges.cbegin(); it != groups.valueJudges.cend(); ++it)
            if (!AfterEditRuleProcedures().valueJudges.contains(it.key()))
                AfterEditRuleProcedures().valueJudges.insert(it.key(), it.value());
        OpenReferenceDatabases();
        for (const char *table : {"AfterEdit", "BeforeEdit", "KeyPressEdit", "LineType", "item_info", "card_define",
                                  "item_english", "device_define", "port_info"})
            SheetInfoDb.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        CreateSystemFileWith724();
        sheet = std::make_unique<frmChild>();
        sheet->SelectorUpdating = vbTrue;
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

    // The user leaves cell (row, col) with `typed` after entering it with `old`.
    void Edit(int row, int col, const QString &old, const QString &typed)
    {
        OldCellText = old;
        SheetModified = vbFalse;
        sheet->grdForm->SetTextMatrix(row, col, typed);
        grdForm_AfterEdit(*sheet, row, col);
    }

    QString T(int row, int col) const { return sheet->grdForm->TextMatrix(row, col); }
    void Set(int row, int col, const QString &text) { sheet->grdForm->SetTextMatrix(row, col, text); }

    void Group(const QString &text, int index = -1)
    {
        sheet->cboGroup->clear();
        sheet->cboGroup->addItem(text);
        sheet->cboGroup->setCurrentIndex(0);
        if (index > 0) {
            for (int i = 1; i <= index; ++i)
                sheet->cboGroup->addItem(QString::number(i));
            sheet->cboGroup->setCurrentIndex(index);
        }
    }

    void Port(int port, int device, const QVariant &tenant1, const QVariant &tenant2 = Null)
    {
        AddRow(SystemDb, QStringLiteral("724"), {port, device, tenant1, tenant2});
    }

    // Runs `call`; the first top-level dialog of type D that becomes visible is handed to `act`.
    template <class D>
    bool WithDialog(const std::function<void()> &call, const std::function<void(D &)> &act)
    {
        bool shown = false;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<D *>(w);
                if (dialog && dialog->isVisible()) {
                    timer.stop();
                    shown = true;
                    act(*dialog);
                    return;
                }
            }
        });
        timer.start();
        call();
        timer.stop();
        return shown;
    }

    QStringList Messages() const { return const_cast<ValuesFixture *>(this)->scripted().MsgBoxTexts(); }
};

inline QString LengthQuestionText(int limit)
{
    return GetLangText(2392) + QStringLiteral(" (%1) ").arg(limit) + GetLangText(2393) + QStringLiteral("\r\n") +
           GetLangText(2394);
}
