#pragma once
// A program folder with the reference databases open, sheet services registered and no main window:
// sheet windows open as top-level windows. Fixture rows of sheet_draw and mmc_text are written into
// the folder's own copy of SheetInfo.mdb.
#include "support/QtApp.h"
#include "support/SheetRoutes.h"
#include "support/TestProgramFolder.h"

#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"
#include "shell/startup/StartWindow.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/events/EditRules.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetHooks.h"
#include "sheet/window/SheetWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QVariantMap>

#include <gtest/gtest.h>

inline const QString AllCountries = QString(47, QLatin1Char('1'));
inline const QString AllModels = QString(37, QLatin1Char('1'));
inline const QString AllVersions = QStringLiteral("0000099999");

// The captions that the fixed rows of a grid show in more than one place ("text at row,col"): cells of
// one caption that merge into one show it once and do not count; hidden columns do not count.
inline QStringList CaptionsShownTwice(const grid::FlexGrid &g)
{
    QHash<QString, QList<QRect>> shown;
    for (int r = 0; r < g.FixedRows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) {
            const QString text = g.TextMatrix(r, c).trimmed();
            if (text.isEmpty() || g.ColWidth(c) == 0)
                continue;
            const QRect range = g.MergedRange(r, c);
            if (!shown[text].contains(range))
                shown[text].append(range);
        }
    QStringList twice;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (it.value().size() > 1)
            for (const QRect &range : it.value())
                twice << QStringLiteral("%1 at %2,%3").arg(it.key()).arg(range.y()).arg(range.x());
    twice.sort();
    return twice;
}

// The captions of the fixed rows that the grid cannot show whole ("text at row,col": a line wider than
// its cell, which the grid ends in an ellipsis) and the shown columns whose fixed rows are all empty
// ("empty at col"); hidden columns do not count.
inline QStringList CaptionsNotShownWhole(const grid::FlexGrid &g)
{
    const QFontMetrics metrics(g.font());
    QStringList faults;
    for (int c = 0; c < g.Cols(); ++c) {
        if (g.ColWidth(c) == 0)
            continue;
        bool empty = true;
        for (int r = 0; r < g.FixedRows(); ++r) {
            const QString text = g.TextMatrix(r, c).trimmed();
            if (text.isEmpty())
                continue;
            empty = false;
            const QRect range = g.MergedRange(r, c);
            if (range.x() != c)
                continue; // measured at the first column of its range
            int twips = 0;
            for (int k = range.left(); k <= range.right(); ++k)
                twips += g.ColWidth(k);
            const int room = twips / grid::TwipsPerPixel - 6; // the cell's text margins
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(line.trimmed()) > room) {
                    faults << QStringLiteral("%1 at %2,%3").arg(text).arg(r).arg(c);
                    break;
                }
        }
        if (empty)
            faults << QStringLiteral("empty at %1").arg(c);
    }
    return faults;
}

class SheetTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        ConfirmStart(0);
        Services() = MainServices{};
        FileHooks() = FileServices{};
        SheetHooks() = SheetServices{};
        ResetEditRules();
        // The value and after-edit rules a test registered (RegisterSheetRulesAndGroups) are its own: each
        // test starts from none but those the groups register, as a fresh process does.
        AfterEditRuleProcedures() = AfterEditRuleTables{};
        RegisterSheetServices();
        RegisterBuiltRoutes();
        CountryCode = 0;
        SystemModel = 1;
        ActiveVersion = 303;
        info = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb")));
        SystemDb = dao::Database::Create(folder.File(QStringLiteral("\\DB_USER\\site.zvk")));
    }

    void TearDown() override
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (qint16 group : registeredGroups_)
            RegisterSheetGroup(group, {}, {});
        UnregisterBuiltGroups();
        Services() = MainServices{};
        FileHooks() = FileServices{};
        SheetHooks() = SheetServices{};
        ResetEditRules();
        AfterEditRuleProcedures() = AfterEditRuleTables{};
        info.Close();
        ResetGlobals();
    }

    // Every row and column of the active sheet counts as changed at its next Save, as if the user had
    // edited each: the saver writes every row as the sheet shows it (defaults where nothing is stored).
    static void CountEveryCellChanged()
    {
        if (frmChild *sheet = ActiveSheet())
            ForgetLoad(*sheet->grdForm);
    }

    // A writable copy of the template database in DB_USER, named `name`, opened as the system file in
    // place of the one that was open. Its path; empty (with a test failure) when the copy failed.
    QString OpenTemplateCopy(const QString &name)
    {
        SystemDb.Close();
        const QString file = QDir(folder.DbUser()).filePath(name);
        if (!QFile::copy(folder.File(QStringLiteral("\\DB_100\\daruzez.mdb")), file)) {
            ADD_FAILURE() << "the template could not be copied to " << file.toStdString();
            return QString();
        }
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file);
        return file;
    }

    void AddRow(const QString &table, const QVariantMap &values)
    {
        dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
    }

    // A sheet_draw row (applicable everywhere unless `extra` says otherwise); the MMC's own rows go first.
    void AddDraw(qint16 mmc, QVariantMap extra, bool replace = true)
    {
        if (replace)
            info.Execute(QStringLiteral("DELETE FROM sheet_draw WHERE mmc_no = %1").arg(mmc));
        QVariantMap row{{"mmc_no", mmc}, {"country", AllCountries}, {"System", AllModels}, {"Version", AllVersions}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            row[it.key()] = it.value();
        AddRow(QStringLiteral("sheet_draw"), row);
    }
    // A grid of cols x rows with one fixed row and one fixed column, both selectors shown.
    void AddSimpleDraw(qint16 mmc, int cols, int rows, const QString &selectors = QStringLiteral("11"))
    {
        AddDraw(mmc, {{"selectors", selectors},
                      {"fixed_cols", 1},
                      {"fixed_rows", 1},
                      {"cols", cols},
                      {"rows", rows},
                      {"col_width", 900},
                      {"row_height", 300}});
    }
    void AddCaption(qint16 mmc, qint16 id, const QString &text, bool replace = false)
    {
        if (replace)
            info.Execute(QStringLiteral("DELETE FROM mmc_text WHERE mmc_no = %1").arg(mmc));
        AddRow(QStringLiteral("mmc_text"), {{"mmc_no", mmc},
                                            {"text_id", id},
                                            {"text", text},
                                            {"country", AllCountries},
                                            {"System", AllModels},
                                            {"Version", AllVersions}});
    }
    void ClearCaptions(qint16 mmc) { info.Execute(QStringLiteral("DELETE FROM mmc_text WHERE mmc_no = %1").arg(mmc)); }

    // An MmcList entry; returns its index.
    int AddEntry(qint16 mmc, quint8 group = 1, quint8 msgId = 0)
    {
        MmcEntry e;
        e.EntryIndex = quint8(MmcList.size());
        e.mmc_no = mmc;
        e.mmc_group = group;
        e.msg_id = msgId;
        e.EntryName = QStringLiteral("%1 Sheet").arg(mmc);
        MmcList.append(e);
        return e.EntryIndex;
    }
    int IndexOf(qint16 mmc) const
    {
        for (const MmcEntry &e : MmcList)
            if (e.mmc_no == mmc)
                return e.EntryIndex;
        return -1;
    }

    // Opens the sheet of an MMC through the shell's entry (adds the list entry when missing).
    frmChild *Open(qint16 mmc)
    {
        int index = IndexOf(mmc);
        if (index < 0)
            index = AddEntry(mmc);
        SelectedMmc = QString::number(index);
        OpenMmcSheet();
        return ActiveSheet();
    }

    // Registers a loader that gives the sheet `rows` rows (fixed included) and a saver that counts.
    void RegisterGroupOf(qint16 mmc, int rows, int *saves = nullptr, bool saveFails = false)
    {
        const qint16 group = GroupOfMmc(mmc);
        registeredGroups_.append(group);
        SheetProc load = [rows](const SheetArgs &) {
            if (frmChild *s = ActiveSheet())
                s->grdForm->SetRows(rows);
        };
        SheetProc save = [saves, saveFails](const SheetArgs &) {
            if (saves)
                ++*saves;
            if (saveFails)
                SaveStep([] { throw runtime::RuntimeError(3022, QStringLiteral("duplicate value")); });
        };
        RegisterSheetGroup(group, load, save);
    }

    QStringList Texts(std::initializer_list<int> numbers)
    {
        QStringList list;
        for (int n : numbers)
            list.append(GetLangText(qint16(n)));
        return list;
    }

    dao::Database info;
    QList<qint16> registeredGroups_;
};
