// The item dialog: entries listed by hundreds, the check boxes kept in step with TransferList, the
// verify box, and Cancel.
#include "TransferRig.h"

#include "support/CloseWays.h"

#include "platform/grid/FlexGrid.h"
#include "transfer/frmSelectItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>

namespace {

// Drives the item dialog directly, without a transfer run, through its controls and the globals it
// shares with the run. TransferKind has to be set before the dialog is constructed, since the
// constructor sets up the list and the verify box. The grid shows one hundred at a time, while the
// choices live in TransferList, so they outlast a change of hundred. Leaving the dialog without a
// run must put TransferKind and SystemDb back.
TEST_F(TransferRig, SelectItemKeepsChoicesAcrossHundreds)
{
    TransferKind = 1;
    VerifyAfterUpload = vbTrue;
    frmSelectItem dialog;
    EXPECT_EQ(VerifyAfterUpload, vbFalse);
    EXPECT_TRUE(dialog.chkUpload->isEnabled());
    EXPECT_FALSE(dialog.chkUpload->isChecked());
    EXPECT_EQ(dialog.cboKinds->count(), 9);
    EXPECT_EQ(DialogOpenFlags[15], vbTrue);
    grid::FlexGrid *g = dialog.grdMMC;
    ASSERT_GT(g->Rows(), 2);
    ASSERT_FALSE(TransferList.isEmpty());
    for (int r = 1; r < g->Rows(); ++r) {
        const int n = g->TextMatrix(r, 1).toInt();
        EXPECT_TRUE(n >= 100 && n < 200) << n;
        EXPECT_EQ(g->CellCheckedAt(r, 3), grid::Checked);
    }
    // Column 0 holds the row's index in TransferList, which ties a grid row to its entry whichever
    // hundred is shown.
    const int index = g->TextMatrix(2, 0).toInt();
    g->SetCellCheckedAt(2, 3, grid::Unchecked);
    // Setting the cell from code changes only the grid here, so AfterEdit is called by hand to
    // carry the choice into TransferList.
    g->AfterEdit(2, 3);
    EXPECT_EQ(TransferList[index].Checked, 0);
    dialog.cboKinds->setCurrentIndex(1);
    // Integer division gives the hundred: 217 / 100 is 2.
    for (int r = 1; r < g->Rows(); ++r)
        EXPECT_EQ(g->TextMatrix(r, 1).toInt() / 100, 2);
    dialog.cboKinds->setCurrentIndex(0);
    EXPECT_EQ(g->CellCheckedAt(2, 3), grid::Unchecked);

    dialog.chkAll->click(); // cleared: every entry of every hundred
    for (const MmcEntry &e : TransferList)
        EXPECT_EQ(e.Checked, 0);
    dialog.chkUpload->click();
    EXPECT_EQ(VerifyAfterUpload, vbTrue);

    dialog.cmdButton[1]->click(); // Cancel: no transfer, back on workdb.mdb
    EXPECT_TRUE(pbx->Received().isEmpty());
    EXPECT_EQ(TransferKind, 0);
    EXPECT_EQ(QFileInfo(SystemDb.Path()).canonicalFilePath(),
              QFileInfo(folder.Db100() + QStringLiteral("/workdb.mdb")).canonicalFilePath());
}

TEST_F(TransferRig, SelectItemShowsEveryNameWhole)
{
    TransferKind = 2;
    frmSelectItem dialog;
    grid::FlexGrid *g = dialog.grdMMC;
    const QFontMetrics metrics(g->font());
    const int width = g->ColWidth(2);
    QStringList cut;
    bool longNameSeen = false;
    for (int h = 0; h < dialog.cboKinds->count(); ++h) {
        dialog.cboKinds->setCurrentIndex(h);
        EXPECT_EQ(g->ColWidth(2), width) << "the column keeps its width across hundreds";
        for (int r = 1; r < g->Rows(); ++r) {
            const QString name = g->TextMatrix(r, 2);
            // Guards the width check: without this long name among the rows, an empty list of cut
            // names would prove little.
            longNameSeen = longNameSeen || name.startsWith(QStringLiteral("1022 : "));
            // Column widths are in twips and font metrics in pixels, hence the division; 6 pixels
            // are kept free of text.
            if (metrics.horizontalAdvance(name) > width / grid::TwipsPerPixel - 6)
                cut << name;
        }
    }
    EXPECT_TRUE(longNameSeen);
    EXPECT_EQ(cut, QStringList());
    EXPECT_GE(g->minimumWidth(), (g->ColWidth(1) + width + g->ColWidth(3)) / grid::TwipsPerPixel);
}

// Closed by its title-bar X or by Escape the dialog ends the run as its Cancel does: nothing is sent,
// the connection's scratch database is the open one again instead of the user's file, and the main
// window takes input.
TEST_F(TransferRig, SelectItemClosedAnyWayEndsTheRunAsCancel)
{
    QWidget main;
    MainForm = &main;
    for (const CloseWay way : EveryCloseWay) {
        SCOPED_TRACE(CloseWayName(way));
        // Each closing leaves SystemDb on the scratch database and TransferKind at 0, so both are
        // set again for the next way.
        SystemDb = dao::Database::Open(DbPath);
        TransferKind = 1;
        frmSelectItem dialog(&main);
        dialog.show();
        CloseThisWay(&dialog, way, dialog.cmdButton[1]);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(TransferKind, 0);
        EXPECT_EQ(QFileInfo(SystemDb.Path()).canonicalFilePath(), QFileInfo(WorkDbPath()).canonicalFilePath());
        EXPECT_TRUE(main.isEnabled());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // The global must not keep pointing at a local widget that is destroyed when the test returns.
    MainForm = nullptr;
    EXPECT_TRUE(pbx->Received().isEmpty());
}

TEST_F(TransferRig, SelectItemForADownloadOffersNoVerification)
{
    TransferKind = 2;
    UserMode = 1;
    frmSelectItem dialog;
    EXPECT_FALSE(dialog.chkUpload->isEnabled());
    // The upload case above, with the rig's UserMode of 0, lists 9 hundreds; a download with
    // UserMode 1 lists 7.
    EXPECT_EQ(dialog.cboKinds->count(), 7);
}

} // namespace
