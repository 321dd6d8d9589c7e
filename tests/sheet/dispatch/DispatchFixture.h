#pragma once
// A program folder with the reference databases open, a small system database of our own as
// SystemDb, and one sheet window to load and save: the ground of the dispatcher tests.
#include "support/QtApp.h"
#include "support/SheetRoutes.h"
#include "support/TestProgramFolder.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/SheetWindow.h"

#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "shell/common/Globals.h"

#include <QDir>

#include <map>
#include <memory>

inline const QString AllCountries = QString(47, QLatin1Char('1'));
inline const QString AllModels = QString(37, QLatin1Char('1'));
inline const QString AllVersions = QStringLiteral("0000099999");

class DispatchTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        SheetInfoDb = dao::Database::Open(folder.File("\\DB_100\\SheetInfo.mdb"));
        LangTableDb = dao::Database::Open(folder.File("\\DB_100\\LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        ItemTableName = QStringLiteral("item_english");
        DefaultTableName = QStringLiteral("default_english");
        CountryCode = 0;
        SystemModel = 3;
        ActiveVersion = 300;
        SystemDb = dao::Database::Create(QDir(folder.DbUser()).filePath(QStringLiteral("system.zvk")));
        RegisterBuiltRoutes();
        sheet = std::make_unique<frmChild>();
        for (int b = 1; b <= SheetToolbarButtonCount; ++b)
            sheet->SetButtonEnabled(b, true);
        scripted().Clear();
    }

    void TearDown() override
    {
        for (auto &[group, procs] : savedGroups)
            RegisterSheetGroup(group, procs);
        UnregisterBuiltGroups();
        sheet.reset();
        ResetGlobals();
    }

    // Registers a group for this test only; what was registered before comes back afterwards.
    void Register(qint16 group, SheetProc load, SheetProc save)
    {
        const SheetGroupProcs previous = RegisterSheetGroup(group, std::move(load), std::move(save));
        savedGroups.try_emplace(group, previous);
    }

    grid::FlexGrid &Grid() { return *sheet->grdForm; }

    // A grid laid out as the layout leaves it: fixed rows and columns, no data.
    void LayOut(int rows, int cols, int fixedRows = 1, int fixedCols = 0)
    {
        Grid().SetCols(cols);
        Grid().SetRows(rows);
        Grid().SetFixedRows(fixedRows);
        Grid().SetFixedCols(fixedCols);
    }

    static int Count(dao::Database &db, const QString &sql)
    {
        dao::Recordset rs = db.OpenRecordset(sql, dao::Snapshot);
        const int n = rs.RecordCount();
        rs.Close();
        return n;
    }

    std::unique_ptr<frmChild> sheet;
    std::map<qint16, SheetGroupProcs> savedGroups;
};
