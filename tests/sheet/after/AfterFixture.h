#pragma once
// The rules after the rule table and the look-up on a small fixture sheet: the core rules with these
// rules registered (the port checks, and those the groups register for their sheets), rule-table rows
// that let a cell reach them, and the system tables they read.
#include "sheet/rules/RulesFixture.h"

#include "platform/ui/ScriptedService.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "shell/common/ItemText.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>

#include <functional>

class AfterFixture : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        RegisterAfterTableRules();
        RegisterGroupRules(true);
        // A popup opened outside WithPopup has nobody to answer it: fail and close it instead of hanging.
        strayPopups.setInterval(50);
        QObject::connect(&strayPopups, &QTimer::timeout, [this] {
            if (inWithPopup)
                return;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *popup = qobject_cast<frmCellSelection *>(w);
                if (popup && popup->isVisible()) {
                    ADD_FAILURE() << "a selection popup opened where the test expects none";
                    popup->reject();
                }
            }
        });
        strayPopups.start();
    }

    void TearDown() override
    {
        strayPopups.stop();
        RulesFixture::TearDown();
    }

    // A rule-table row giving every position of the axis a rule without a check of its own.
    void AnyRule(qint16 mmc, int axis = 0) { Rule("AfterEdit", mmc, axis, QString(40, QLatin1Char('4')), {}); }

    // Cells of one row, from column 0.
    void Fill(int row, const QStringList &cells)
    {
        for (int col = 0; col < cells.size(); ++col)
            sheet->grdForm->SetTextMatrix(row, col, cells[col]);
    }

    // A sheet of `mmc` with every cell empty.
    grid::FlexGrid &NewSheet(qint16 mmc, int rows, int cols)
    {
        grid::FlexGrid &g = Sheet(mmc, rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                g.SetTextMatrix(r, c, QString());
        return g;
    }

    void Table(const QString &name, const QList<dao::FieldDef> &fields) { SystemDb.CreateTable(name, fields); }

    // The text of message box i since the last Clear, "" when there was none.
    QString Message(int i = 0) { return scripted().MsgBoxTexts().value(i); }

    // Runs `call`; while the popup is open, records its entries and runs `act` on it. A popup that does
    // not show within a few seconds, or a modal window that is no popup, fails the test and is closed,
    // so `call` always returns.
    void WithPopup(const std::function<void()> &call, const std::function<void(frmCellSelection &)> &act)
    {
        popupEntries.clear();
        popupShown = false;
        bool gaveUp = false;
        QElapsedTimer waited;
        waited.start();
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!popupShown) {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    auto *popup = qobject_cast<frmCellSelection *>(w);
                    if (popup && popup->isVisible()) {
                        popupShown = true;
                        popupEntries = popup->Entries();
                        act(*popup);
                        return;
                    }
                }
            }
            if (waited.elapsed() < kPopupWaitMs)
                return;
            // Whatever still holds `call` in a modal loop is closed, so the test ends instead of hanging.
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (!gaveUp)
                    ADD_FAILURE() << "a modal window is still open after " << kPopupWaitMs
                                  << " ms: " << modal->metaObject()->className();
                gaveUp = true;
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        timer.start();
        inWithPopup = true;
        call();
        inWithPopup = false;
        timer.stop();
        if (!popupShown && !gaveUp)
            ADD_FAILURE() << "the selection popup never opened";
    }

    static void Pick(frmCellSelection &popup, const QString &entry)
    {
        const auto found = popup.lstCellItem->findItems(entry, Qt::MatchExactly);
        if (found.isEmpty()) {
            ADD_FAILURE() << "not offered: " << entry.toStdString();
            popup.reject();
            return;
        }
        emit popup.lstCellItem->itemDoubleClicked(found.first());
    }

    static constexpr qint64 kPopupWaitMs = 3000;
    QTimer strayPopups;
    bool inWithPopup = false;
    bool popupShown = false;
    QStringList popupEntries;
};
