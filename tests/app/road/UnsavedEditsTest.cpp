// Unsaved edits belong to their own sheet window, and every road that closes or replaces an edited
// sheet asks about that window before the edits go: its close button in the document area, the
// toolbar Close, Reload, File Close, Window Close All, Communication Setup, Excel Import, Exit and the
// language change. A value typed and left in the cell's editor counts as an edit.
#include "shell/file/FileFixture.h"

#include "mmc/100/Mmc100Group.h"
#include "platform/grid/FlexGrid.h"
#include "shell/main/MmcTree.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "support/StoredNull.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

namespace {

class UnsavedEditsTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        InstallEditRules();
        RegisterAfterTableRules();
        RegisterMmc100Group();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        for (int port = 0; port < 4; ++port)
            SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
        // The dialogs that Communication Setup and Excel Import open are not these tests' concern.
        Services().ShowLinkSetup = [] {};
        Services().ShowImport = [] {};
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        RegisterSheetGroup(100, {}, {});
        FileRoadTest::TearDown();
    }

    // The file open off line again after a road that closed it.
    void ReopenFile()
    {
        if (SystemDb.IsOpen())
            return;
        SystemDb = dao::Database::Open(DbPath);
        SetProgramMode(ModeOffline);
    }

    // The name stored for port 1 in the file (read beside the program's own connection).
    QString StoredName()
    {
        dao::Database db = dao::Database::Open(DbPath, dao::ReadOnly);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 104 WHERE port_no = 1"), dao::Snapshot);
        const QVariant v = rs.EOF() ? Null : rs.Value(1);
        rs.Close();
        db.Close();
        return dao::IsNull(v) ? QString() : runtime::Trim(v.toString());
    }
};

TEST_F(UnsavedEditsTest, EveryRoadThatClosesAnEditedSheetAsksAboutThatWindow)
{
    const struct {
        const char *road;
        std::function<void(mdiOrvik &, frmChild &)> close;
        QStringList before; // questions put before the save question (answered Yes)
    } roads[] = {
        {"the sheet window's close button",
         [](mdiOrvik &, frmChild &s) { qobject_cast<QMdiSubWindow *>(s.parentWidget())->close(); },
         {}},
        {"toolbar Close", [](mdiOrvik &, frmChild &s) { s.ExcutetbrChildFunction(FnClose); }, {}},
        {"Reload", [](mdiOrvik &, frmChild &s) { s.ExcutetbrChildFunction(FnReload); }, {}},
        {"File Close", [](mdiOrvik &w, frmChild &) { w.File_Menu_Click(2); }, {}},
        {"Window Close All", [](mdiOrvik &w, frmChild &) { w.Window_Menu_Click(7); }, {}},
        {"Communication Setup", [](mdiOrvik &w, frmChild &) { w.Link_Menu_Click(5); }, {}},
        {"Excel Import", [](mdiOrvik &w, frmChild &) { w.Opt_Menu_Click(0); }, {}},
        // Korean, whose window texts are not installed: the question says that English will show.
        {"language change",
         [](mdiOrvik &w, frmChild &) { w.mnuLang_Click(1); },
         {GetLangText(2636).arg(QStringLiteral("Korean")) + QStringLiteral("\r\n\r\n") + GetLangText(9195)}},
        {"Exit", [](mdiOrvik &w, frmChild &) { w.close(); }, {GetLangText(2275)}}, // last: ends the program
    };
    int n = 0;
    for (const auto &road : roads) {
        SCOPED_TRACE(road.road);
        ReopenFile();
        const QString name = QStringLiteral("Desk%1").arg(++n);
        frmChild *edited = OpenSheetOf(104);
        frmChild *other = OpenSheetOf(100);
        frmChild *untouched = OpenSheetOf(103);
        ASSERT_TRUE(edited && other && untouched);
        ASSERT_EQ(edited->grdForm->Rows(), 5);
        ActivateSheet(edited);
        ASSERT_TRUE(edited->grdForm->SimulateEdit(2, 2, name));
        EXPECT_EQ(SheetModified, vbTrue);
        // The user goes on in another sheet, which has no edits of its own.
        ActivateSheet(untouched);
        EXPECT_EQ(SheetModified, vbFalse);
        EXPECT_EQ(edited->Modified, vbTrue);

        // Closing an untouched sheet asks nothing and leaves the edited one as it is.
        scripted().Clear();
        untouched->ExcutetbrChildFunction(FnClose);
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
        EXPECT_EQ(edited->Modified, vbTrue);
        ActivateSheet(other);

        scripted().Clear();
        // One save question, about the edited window (the language change ends with its notice).
        QStringList expected = road.before;
        expected.append(GetLangText(2010));
        if (QString(road.road) == QLatin1String("language change"))
            expected.append(GetLangText(9196));
        scripted().SetDefaultMsgBoxAnswer(ui::vbYes);
        road.close(*main, *edited);
        scripted().SetDefaultMsgBoxAnswer(ui::vbNo);
        EXPECT_EQ(scripted().MsgBoxTexts(), expected);
        EXPECT_EQ(StoredName(), name);
        UnloadOpenSheets();
        LangIndex = 0;
    }
}

// The user clicks a cell of the real sheet window, types a name and, without leaving the cell, takes a
// road that closes the sheet: the menus and the toolbar take no focus, so the name is still in the
// cell's editor. It is an edit all the same: the road asks, and Yes saves it.
TEST_F(UnsavedEditsTest, AValueLeftInTheCellEditorIsAskedAboutBeforeTheSheetCloses)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    const struct {
        const char *road;
        std::function<void(frmChild &)> close;
    } roads[] = {
        {"Communication Setup", [this](frmChild &) { main->Link_Menu_Click(5); }},
        {"Excel Import", [this](frmChild &) { main->Opt_Menu_Click(0); }},
        {"File Close", [this](frmChild &) { main->File_Menu_Click(2); }},
        {"toolbar Close", [](frmChild &s) { s.ExcutetbrChildFunction(FnClose); }},
    };
    int n = 0;
    for (const auto &road : roads) {
        SCOPED_TRACE(road.road);
        ReopenFile();
        frmChild *sheet = OpenSheetOf(104);
        ASSERT_NE(sheet, nullptr);
        QTableView *view = sheet->grdForm->View();
        const QPoint cell = view->visualRect(view->model()->index(2, 2)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        const QString name = QStringLiteral("Desk%1").arg(++n);
        for (const QChar ch : name) // each key to where the focus is: the grid, then its editor
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view, ch.toLatin1());
        ASSERT_TRUE(sheet->grdForm->IsEditing());

        scripted().Clear();
        scripted().SetDefaultMsgBoxAnswer(ui::vbYes);
        road.close(*sheet);
        scripted().SetDefaultMsgBoxAnswer(ui::vbNo);
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2010)});
        EXPECT_EQ(StoredName(), name);
        UnloadOpenSheets();
    }
}

// Cancel on the save question (what Escape answers there) is neither Yes nor No: whatever road asked
// stops, and the sheet stays open with its edit, still counted as unsaved and not in the file.
TEST_F(UnsavedEditsTest, CancelOnTheSaveQuestionKeepsTheSheetAndItsEditOnEveryRoad)
{
    const struct {
        const char *road;
        std::function<void(mdiOrvik &, frmChild &)> take;
        QStringList before; // questions put before the save question (answered Yes)
    } roads[] = {
        {"the sheet window's close button",
         [](mdiOrvik &, frmChild &s) { qobject_cast<QMdiSubWindow *>(s.parentWidget())->close(); },
         {}},
        {"toolbar Close", [](mdiOrvik &, frmChild &s) { s.ExcutetbrChildFunction(FnClose); }, {}},
        {"Reload", [](mdiOrvik &, frmChild &s) { s.ExcutetbrChildFunction(FnReload); }, {}},
        {"next MMC", [](mdiOrvik &, frmChild &s) { s.ExcutetbrChildFunction(FnNext); }, {}},
        {"another sheet opened", [this](mdiOrvik &, frmChild &) { OpenSheetOf(100); }, {}},
        {"File Close", [](mdiOrvik &w, frmChild &) { w.File_Menu_Click(2); }, {}},
        {"Exit", [](mdiOrvik &w, frmChild &) { w.close(); }, {GetLangText(2275)}},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.road);
        frmChild *sheet = OpenSheetOf(104);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->grdForm->SimulateEdit(2, 2, QStringLiteral("Desk")));
        const int open = int(OpenSheets().size());
        scripted().Clear();
        for (int i = 0; i < road.before.size(); ++i)
            scripted().AnswerMsgBox(ui::vbYes);
        scripted().AnswerMsgBox(ui::vbCancel);
        road.take(*main, *sheet);
        QStringList expected = road.before;
        expected.append(GetLangText(2010));
        EXPECT_EQ(scripted().MsgBoxTexts(), expected);
        EXPECT_EQ(scripted().Questions().last().style & 0x0F, ui::vbYesNoCancel);
        EXPECT_FALSE(programEnded);
        EXPECT_TRUE(SystemDb.IsOpen());
        EXPECT_FALSE(sheet->IsUnloaded());
        EXPECT_EQ(OpenSheets().size(), open);
        EXPECT_EQ(ActiveSheet(), sheet);
        EXPECT_EQ(sheet->Modified, vbTrue);
        EXPECT_EQ(sheet->grdForm->TextMatrix(2, 2), QStringLiteral("Desk"));
        EXPECT_EQ(StoredName(), QString());
        UnloadOpenSheets();
    }
}

// No drops the edits of that window only; a save that fails keeps the window and stops the road.
TEST_F(UnsavedEditsTest, NoDropsOnlyThatWindowAndAFailedSaveKeepsItOpen)
{
    frmChild *first = OpenSheetOf(104);
    ASSERT_NE(first, nullptr);
    frmChild *second = OpenSheetOf(100);
    ASSERT_NE(second, nullptr);
    ActivateSheet(first);
    ASSERT_TRUE(first->grdForm->SimulateEdit(2, 2, QStringLiteral("Lobby")));

    // File Close: the edited sheet asks; No drops its edits and the file is closed.
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbNo);
    main->File_Menu_Click(2);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2010)});
    EXPECT_TRUE(OpenSheets().isEmpty());
    EXPECT_FALSE(SystemDb.IsOpen());
    EXPECT_EQ(StoredName(), QString());

    // A save that cannot be done (its saver fails) keeps the sheet, the file and the mode.
    ReopenFile();
    first = OpenSheetOf(104);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->grdForm->SimulateEdit(2, 2, QStringLiteral("Lobby")));
    RegisterSheetGroup(GroupOfMmc(104), SheetGroupOf(GroupOfMmc(104)).Load, [](const SheetArgs &) {
        SaveStep([] { throw runtime::RuntimeError(3022, QStringLiteral("duplicate value")); });
    });
    scripted().Clear();
    scripted().SetDefaultMsgBoxAnswer(ui::vbYes);
    main->File_Menu_Click(2);
    scripted().SetDefaultMsgBoxAnswer(ui::vbNo);
    EXPECT_FALSE(first->IsUnloaded());
    EXPECT_EQ(first->Modified, vbTrue);
    EXPECT_TRUE(SystemDb.IsOpen());
    scripted().SetDefaultMsgBoxAnswer(ui::vbYes);
    main->close();
    scripted().SetDefaultMsgBoxAnswer(ui::vbNo);
    EXPECT_FALSE(programEnded);
    EXPECT_FALSE(first->IsUnloaded());
}

} // namespace
