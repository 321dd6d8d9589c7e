#pragma once
// The MMC 701-719 sheets opened through the shell on the built reference databases and a copy of the
// template (model 12, country 1, version 3.00 unless a test says otherwise).
#include "sheet/window/SheetTestSupport.h"

#include "mmc/700/Mmc700Group.h"
#include "platform/dao/Dao.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/SheetLayout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

class Mmc700Test : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmc700Group();
        registeredGroups_.append(700);
        registeredGroups_.append(710);
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 300;
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("lists.zvk")).isEmpty());
    }

    // Raw rows, written in one transaction.
    static void Exec(const QStringList &statements)
    {
        SystemDb.BeginTrans();
        for (const QString &s : statements)
            SystemDb.Execute(s);
        SystemDb.CommitTrans();
    }
    // Every row of a query as "a/b/c" with "Null" for Null.
    static QStringList Rows(const QString &sql)
    {
        QStringList rows;
        dao::Recordset rs = SystemDb.OpenRecordset(sql);
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList f;
            for (int i = 0; i < rs.FieldCount(); ++i)
                f << (dao::IsNull(rs.Value(i)) ? QStringLiteral("Null") : rs.Value(i).toString());
            rows << f.join(QLatin1Char('/'));
        }
        rs.Close();
        return rows;
    }
    static QStringList Table(const QString &table) { return Rows(QStringLiteral("SELECT * FROM ") + table); }

    frmChild *OpenSheet(qint16 mmc, qint16 tenant = 0, qint16 group = 0)
    {
        for (frmChild *s : OpenSheets())
            s->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmChild *sheet = Open(mmc);
        if (sheet && (tenant != 0 || group != 0))
            Reload(mmc, tenant, group);
        return sheet;
    }
    void Reload(qint16 mmc, qint16 tenant, qint16 group) { DrawSheet(mmc, tenant, group); }
    SaveOutcome Save(qint16 mmc, qint16 tenant = 0, qint16 group = 0)
    {
        scripted().Clear();
        return SaveForEachMMC(mmc, tenant, group);
    }
    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QString Cell(int r, int c) { return Grid().TextMatrix(r, c); }
    void Type(int r, int c, const QString &text) { Grid().SetTextMatrix(r, c, text); }
    QStringList Column(int c, int firstRow, int lastRow)
    {
        QStringList cells;
        for (int r = firstRow; r <= lastRow; ++r)
            cells << Cell(r, c);
        return cells;
    }
    static QString Problems(const SaveOutcome &o) { return o.Problems.join(QLatin1Char('\n')); }
};
