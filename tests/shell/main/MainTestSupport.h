#pragma once
// A program folder with the reference databases open (as the start window leaves them), a main
// window that is not shown unless a test loads it, and the program's end counted instead of done.
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"
#include "support/WindowHooks.h"

#include "platform/dao/Dao.h"
#include "platform/registry/Registry.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/main/MainHooks.h"
#include "shell/main/mdiOrvik.h"
#include "shell/startup/StartWindow.h"

#include <QApplication>
#include <QVariantMap>

#include <gtest/gtest.h>

// Adds one row to a table through a recordset.
inline void AddRow(dao::Database &db, const QString &table, const QVariantMap &values)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
    rs.AddNew();
    for (auto it = values.begin(); it != values.end(); ++it)
        rs.SetValue(it.key(), it.value());
    rs.Update();
    rs.Close();
}

inline const QString AllCountries = QString(47, QLatin1Char('1'));
inline const QString AllModels = QString(37, QLatin1Char('1'));
inline const QString AllVersions = QStringLiteral("0000099999");

// A mask of the models given ("1" at their positions, counted from 1).
inline QString ModelMask(std::initializer_list<int> models)
{
    QString mask(37, QLatin1Char('0'));
    for (int m : models)
        mask[m - 1] = QLatin1Char('1');
    return mask;
}

class MainWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        ConfirmStart(0);
        previousEnd_ = SetEndProgramHandler([this] { ++programEnds; });
        Services() = MainServices{};
        QuietWindowHooks();
        window = new mdiOrvik;
        MainForm = window;
    }

    void TearDown() override
    {
        delete window;
        Services() = MainServices{};
        SetEndProgramHandler(previousEnd_);
        ResetGlobals();
    }

    // A writable handle on the folder's SheetInfo.mdb (the program's own handle is for reading).
    dao::Database SheetInfoForWriting() { return dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb"))); }

    // A new system database file (a copy of the template) open as SystemDb, DbPath set to it.
    void OpenNewSystemFile(const QString &name = QStringLiteral("site.zvk"))
    {
        DbPath = folder.File(QStringLiteral("\\DB_USER\\") + name);
        ASSERT_TRUE(CreateDatabaseFromTemplate(DbPath));
        SourceVersion = 303;
    }

    mdiOrvik *window = nullptr;
    int programEnds = 0;

private:
    std::function<void()> previousEnd_;
};
