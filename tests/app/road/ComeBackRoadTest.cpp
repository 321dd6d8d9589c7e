// The user comes back to a sheet whose records another sheet's Save changed, in the main window's
// document area: through the Window menu's list, or because the window in front of it was closed.
#include "shell/file/FileFixture.h"

#include "mmc/720/Mmc720Group.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class ComeBackRoadTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        InstallEditRules();
        RegisterMmc720Group();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile(QStringLiteral("4321"), QStringLiteral("Vemo100 MEM4 S"));
        for (int port = 0; port < 4; ++port)
            SystemDb.Execute(
                QStringLiteral("UPDATE 724 SET tenant1_no = '%1', device = 0 WHERE port_no = %2").arg(201 + port).arg(port));
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        RegisterSheetGroup(720, {}, {});
        FileRoadTest::TearDown();
    }
    static QMdiSubWindow *WindowOf(frmChild *sheet) { return qobject_cast<QMdiSubWindow *>(sheet->parentWidget()); }
    // The key set (MMC 723) gets a feature on a key the station's sheet shows empty; saved.
    static int GiveKeySetAKey(frmChild *keysets, const frmChild *stations)
    {
        for (int r = 1; r < stations->grdForm->Rows() && r < keysets->grdForm->Rows(); ++r)
            if (stations->grdForm->TextMatrix(r, 1).isEmpty() && stations->grdForm->RowHeight(r) > 0) {
                keysets->grdForm->SetTextMatrix(r, 1, QStringLiteral("HOLD"));
                keysets->grdForm->SetTextMatrix(r, 2, QString());
                keysets->Modified = vbTrue;
                keysets->ExcutetbrChildFunction(FnSave);
                return r;
            }
        return -1;
    }
};

TEST_F(ComeBackRoadTest, TheWindowListAndAClosedWindowBringBackASheetThatShowsTheFile)
{
    frmChild *stations = OpenSheetOf(722);
    ASSERT_NE(stations, nullptr);
    const QString station = stations->cboGroup->currentText();
    frmChild *keysets = OpenSheetOf(723);
    ASSERT_NE(keysets, nullptr);
    ASSERT_NE(keysets, stations);
    // The key set of the station's telephone type.
    const int row = GiveKeySetAKey(keysets, stations);
    ASSERT_GT(row, 0);
    ASSERT_EQ(keysets->Modified, vbFalse) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(stations->grdForm->TextMatrix(row, 1), QString());

    // Window > (the station sheet)
    main->mdiArea->setActiveSubWindow(WindowOf(stations));
    QCoreApplication::processEvents();
    EXPECT_EQ(stations->grdForm->TextMatrix(row, 1), QStringLiteral("HOLD")) << "key " << row;
    EXPECT_EQ(stations->cboGroup->currentText(), station);
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();

    // Window > (the key set sheet): another key, saved, and the key set's window closed.
    main->mdiArea->setActiveSubWindow(WindowOf(keysets));
    QCoreApplication::processEvents();
    const int next = GiveKeySetAKey(keysets, stations);
    ASSERT_GT(next, row);
    ASSERT_EQ(stations->grdForm->TextMatrix(next, 1), QString());
    keysets->ExcutetbrChildFunction(FnClose);
    QCoreApplication::processEvents();
    ASSERT_EQ(ActiveSheet(), stations);
    EXPECT_EQ(stations->grdForm->TextMatrix(next, 1), QStringLiteral("HOLD")) << "key " << next;
}

} // namespace
