#pragma once
// A system file made from the built template, the MMC 800-829 group registered (with the card
// configuration's group, whose card tables the sheets read), and helpers to open, reload and save a
// sheet with its selectors as the user sets them.
#include "mmc/999/CardFixture.h"

#include "mmc/800/Mmc800Group.h"
#include "sheet/dispatch/SetSheet.h"
#include "shell/common/ItemText.h"

#include <QComboBox>

#include <iostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class Mmc800Fixture : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        RegisterMmc800Group();
        registeredGroups_.append(800);
        registeredGroups_.append(810);
    }

    // Loads the open sheet again for a tenant and group, as a change of the selectors does.
    void Show(qint16 mmc, qint16 tenant, qint16 group)
    {
        ActiveSheet()->cboGroup->blockSignals(true);
        if (group < ActiveSheet()->cboGroup->count())
            ActiveSheet()->cboGroup->setCurrentIndex(group);
        ActiveSheet()->cboGroup->blockSignals(false);
        qint16 m = mmc;
        SetForEachMMC(m, tenant, group);
    }
    SaveOutcome SaveAs(qint16 mmc, qint16 tenant, qint16 group)
    {
        scripted().Clear();
        const SaveOutcome outcome = SaveForEachMMC(mmc, tenant, group);
        for (const QString &problem : outcome.Problems)
            std::cerr << "  save problem: " << problem.toStdString() << '\n';
        return outcome;
    }
    // Empties table `table` of the file.
    static void Clear(const QString &table) { SystemDb.Execute(QStringLiteral("DELETE FROM ") + table); }
    static QString Item(qint16 mmc, qint16 code)
    {
        dao::Recordset items = OpenItemRows(mmc);
        const QString text = GetItemText(items, code);
        items.Close();
        return text;
    }
};
