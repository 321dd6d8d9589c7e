#pragma once
// The MMC 730-799 sheets opened through the shell on the built reference databases and a copy of the
// template (model 12, country 1, version 3.00 unless a test says otherwise). The numbering table
// holds stations 201 to 203 (ports 0 to 2), a trunk 701 (port 64) and station groups 501 and 504
// (ports 182 and 185, the first group ports of the model).
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/730/Mmc730Group.h"
#include "platform/dao/Dao.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/SheetLayout.h"
#include "support/RecordTexts.h"

#include <QCoreApplication>
#include <QEvent>

#include <ostream>

// Texts as texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class Mmc730Test : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmc730Group();
        registeredGroups_ << 730 << 740 << 750;
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 300;
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("plans.zvk")).isEmpty());
        SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
        SystemDb.Execute(QStringLiteral("DELETE FROM 9991"));
        SystemDb.Execute(QStringLiteral("DELETE FROM 724"));
        for (const QVariantList &port :
             {QVariantList{0, 0, "201", "301"}, QVariantList{1, 0, "202", Null}, QVariantList{2, 5, "203", "303"},
              QVariantList{64, 7, "701", "801"}, QVariantList{182, 101, "501", "601"}, QVariantList{185, 101, "504", Null}})
            Add("724", port);
    }

    static void Add(const char *table, const QVariantList &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
        rs.Close();
    }
    // Every row of a query as "a/b/c" with "Null" for Null.
    static QStringList Rows(const QString &sql) { return RecordTexts(SystemDb, sql, {QStringLiteral("Null"), QLatin1Char('/')}); }
    static QStringList Table(const QString &table) { return Rows(QStringLiteral("SELECT * FROM ") + table); }

    frmChild *OpenSheet(qint16 mmc)
    {
        for (frmChild *s : OpenSheets())
            s->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Open(mmc);
    }
    void Reload(qint16 mmc, qint16 tenant = 0, qint16 group = 0) { DrawSheet(mmc, tenant, group); }
    SaveOutcome Save(qint16 mmc, qint16 tenant = 0, qint16 group = 0)
    {
        scripted().Clear();
        return SaveForEachMMC(mmc, tenant, group);
    }
    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QStringList Row(int r, int first = 0, int last = -1)
    {
        QStringList cells;
        const int end = last < 0 ? Grid().Cols() - 1 : last;
        for (int c = first; c <= end; ++c)
            cells << Grid().TextMatrix(r, c);
        return cells;
    }
    // The data rows of the grid, cells joined by "|".
    QStringList Shown(int first = 0, int last = -1)
    {
        QStringList rows;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            rows << Row(r, first, last).join(QLatin1Char('|'));
        return rows;
    }
    static QString Problems(const SaveOutcome &o) { return o.Problems.join(QLatin1Char('\n')); }
};
