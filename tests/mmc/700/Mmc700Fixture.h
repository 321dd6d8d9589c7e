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

#include <sqlite3.h>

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
        file_ = OpenTemplateCopy(QStringLiteral("lists.zvk"));
        ASSERT_FALSE(file_.isEmpty());
    }

    // Raw statements on the file, in one transaction (the sheets read it through their own connection).
    void Exec(const QStringList &statements)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.toUtf8().constData(), &db), SQLITE_OK);
        QStringList all{QStringLiteral("BEGIN")};
        all << statements << QStringLiteral("COMMIT");
        for (const QString &sql : all) {
            char *error = nullptr;
            const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
            EXPECT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << (error ? error : "");
            sqlite3_free(error);
        }
        sqlite3_close(db);
    }
    // Every row of a query as "a/b/c" with "Null" for Null.
    QStringList Rows(const QString &sql)
    {
        QStringList rows;
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(file_.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return {QStringLiteral("cannot open")};
        }
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            rows << QStringLiteral("bad query: ") + sql;
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            QStringList f;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                f << (sqlite3_column_type(st, c) == SQLITE_NULL
                          ? QStringLiteral("Null")
                          : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
            rows << f.join(QLatin1Char('/'));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    QStringList Table(const QString &table) { return Rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)); }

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
    // Loads the tenant and group, and shows them in the selectors as a user's choice does: the cells'
    // lists (stations of the tenant, the choices of a view) follow the selectors.
    void Reload(qint16 mmc, qint16 tenant, qint16 group)
    {
        DrawSheet(mmc, tenant, group);
        frmChild *sheet = ActiveSheet();
        const QSignalBlocker tenantBlock(sheet->cboTenant), groupBlock(sheet->cboGroup);
        if (tenant < sheet->cboTenant->count())
            sheet->cboTenant->setCurrentIndex(tenant);
        if (group < sheet->cboGroup->count())
            sheet->cboGroup->setCurrentIndex(group);
    }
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
    QString file_;

    static QString Problems(const SaveOutcome &o) { return o.Problems.join(QLatin1Char('\n')); }
};
