#pragma once
// A copy of the template file with a few rows of unusual stored values, every sheet group of the
// program registered, and the whole file dumped before and after a step.
#include "sheet/window/SheetTestSupport.h"
#include "support/TableDump.h"

#include "mmc/100/Mmc100Group.h"
#include "mmc/110/Mmc110Group.h"
#include "mmc/200/Mmc200Group.h"
#include "mmc/300/Mmc300Group.h"
#include "mmc/400/Mmc400Group.h"
#include "mmc/420/Mmc420Group.h"
#include "mmc/500/Mmc500Group.h"
#include "mmc/600/Mmc600Group.h"
#include "mmc/700/Mmc700Group.h"
#include "mmc/720/Mmc720Group.h"
#include "mmc/730/Mmc730Group.h"
#include "mmc/800/Mmc800Group.h"
#include "mmc/830/Mmc830Group.h"
#include "mmc/840/Mmc840Group.h"
#include "mmc/850/Mmc850Group.h"
#include "mmc/900/Mmc900Group.h"
#include "sheet/rules/InstallEditRules.h"
#include "shell/main/MmcTree.h"

#include <QComboBox>
#include <QFile>

#include <sqlite3.h>

class KeepFixture : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmc100Group();
        RegisterMmc110Group();
        RegisterMmc200Group();
        RegisterMmc300Group();
        RegisterMmc400Group();
        RegisterMmc420Group();
        RegisterMmc500Group();
        RegisterMmc600Group();
        RegisterMmc700Group();
        RegisterMmc720Group();
        RegisterMmc730Group();
        RegisterMmc800Group();
        RegisterMmc830Group();
        RegisterMmc840Group();
        RegisterMmc850Group();
        RegisterMmc900Group();
        for (qint16 group = 100; group <= 990; group += 10)
            registeredGroups_.append(group);
        CountryCode = 1;
        ActiveVersion = 302;
    }

    // The template copied to DB_USER for `model`, with `sql` run on it in one transaction, opened as
    // the system file.
    void MakeFile(int model, const QString &sql)
    {
        SystemModel = quint8(model);
        SystemDb.Close();
        file_ = folder.File(QStringLiteral("\\DB_USER\\keep.zvk"));
        QFile::remove(file_);
        ASSERT_TRUE(QFile::copy(folder.File(QStringLiteral("\\DB_100\\daruzez.mdb")), file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.toUtf8().constData(), &db), SQLITE_OK);
        char *error = nullptr;
        const QByteArray script = (QStringLiteral("BEGIN;") + sql + QStringLiteral(";COMMIT;")).toUtf8();
        const int rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, &error);
        const QString message = error ? QString::fromUtf8(error) : QString();
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message.toStdString();
        SystemDb = dao::Database::Open(file_);
        LoadMmcList(ListBitTree, MmcList);
    }

    // The sheet of `mmc`, its selectors chosen as a user chooses them.
    frmChild *OpenSheet(qint16 mmc, int tenant = 0, int group = 0)
    {
        frmChild *sheet = Open(mmc);
        if (!sheet)
            return nullptr;
        if (tenant != 0)
            sheet->cboTenant->setCurrentIndex(tenant);
        if (group != 0)
            sheet->cboGroup->setCurrentIndex(group);
        return sheet;
    }

    // Presses Save on the sheet, as the toolbar button does.
    static void PressSave(frmChild *sheet)
    {
        quint8 save = FnSave;
        sheet->ExcutetbrChildFunction(save);
    }

    // Every table of the file now.
    QStringList Dump() const { return DumpTables(file_); }

    // Rows of a query on the file, each as its values joined by '|' ("<null>" for Null).
    QStringList Query(const QString &sql)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(sql);
        QStringList rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields << (dao::IsNull(rs.Value(i)) ? QStringLiteral("<null>") : rs.Value(i).toString());
            rows << fields.join(QLatin1Char('|'));
        }
        rs.Close();
        return rows;
    }

    QString file_;
};
