#pragma once
// A program folder with the reference databases open, a system file holding table 724, and a sheet
// window that is not shown; the preview and key label windows open on it.
#include "support/QtApp.h"
#include "support/SheetTestBase.h"

#include "platform/grid/FlexGrid.h"
#include "shell/common/DialogForms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

class PreviewWindowTest : public SheetTestBase {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        FillDialogForms();
        OpenReferenceDatabases();
        CreateSystemFileWith724();
        sheet = std::make_unique<frmChild>();
        scripted().Clear();
    }

    void TearDown() override
    {
        UnloadOpenDialogForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sheet.reset();
        ResetGlobals();
    }

    // Fills grid rows from row 0 on.
    static void Fill(grid::FlexGrid &g, const QList<QStringList> &rows)
    {
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                g.SetTextMatrix(r, c, rows[r][c]);
    }
};
