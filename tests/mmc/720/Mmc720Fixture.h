#pragma once
// The MMC 720-729 sheets opened through the shell on the built reference databases and a copy of the
// template (model 12, country 1, version 3.00 unless a test says otherwise).
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/720/Mmc720Group.h"
#include "platform/dao/Dao.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetLayout.h"
#include "support/RecordTexts.h"
#include "support/FileRows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>

class Mmc720Test : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmc720Group();
        registeredGroups_.append(720);
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 300;
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("keys.zvk")).isEmpty());
    }

    static void Port(int port, int device, const QVariant &t1, const QVariant &t2 = Null)
    {
        AddFileRow(QStringLiteral("724"), {port, device, t1, t2});
    }
    // Every row of a query as "a/b/c" with "Null" for Null.
    static QStringList Rows(const QString &sql, dao::Database &db = SystemDb)
    {
        return RecordTexts(db, sql, {QStringLiteral("Null"), QLatin1Char('/')});
    }
    // Every row of a table in stored order, for byte-identity checks.
    static QStringList Table(const char *table) { return Rows(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))); }

    frmChild *OpenSheet(qint16 mmc)
    {
        for (frmChild *s : OpenSheets())
            s->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Open(mmc);
    }
    void Reload(qint16 mmc, qint16 tenant, qint16 group) { DrawSheet(mmc, tenant, group); }
    SaveOutcome Save(qint16 mmc, qint16 tenant, qint16 group)
    {
        scripted().Clear();
        return SaveForEachMMC(mmc, tenant, group);
    }
    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QStringList Row(int r, int lastCol = -1)
    {
        QStringList cells;
        const int last = lastCol < 0 ? Grid().Cols() - 1 : lastCol;
        for (int c = 0; c <= last; ++c)
            cells << Grid().TextMatrix(r, c);
        return cells;
    }
    QStringList GroupEntries()
    {
        QStringList list;
        for (int i = 0; i < ActiveSheet()->cboGroup->count(); ++i)
            list << ActiveSheet()->cboGroup->itemText(i);
        return list;
    }
    static QString Problems(const SaveOutcome &o) { return o.Problems.join(QLatin1Char('\n')); }
};
