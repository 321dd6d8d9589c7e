// The VoIP sheets on line: tables 834, 8351, 8361 and 837 travel in their fixed layouts. Opening a
// sheet shows the system's record, Save sends the edit back, and the system then holds it.
#include "OnlineSheetRig.h"

#include "mmc/830/Mmc830Group.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SaveSheet.h"

#include <QComboBox>

namespace {

class OnlineVoipTest : public OnlineSheetRig {
protected:
    void SetUp() override { SetUpOnline(RegisterMmc830Group, {830}); }

    frmChild *OpenOnLine(qint16 mmc, quint8 msgId) { return OnlineSheetRig::OpenOnLine(mmc, msgId, 4); }
    void Save(frmChild *sheet)
    {
        SheetModified = vbTrue;
        sheet->ExcutetbrChildFunction(FnSave);
        EXPECT_EQ(SheetModified, vbFalse) << sheet->MmcNumber();
    }
};

// The system keeps these tables as the bytes it received; what it sends back is decoded by the
// same layouts, so an edit that comes back intact went both ways in the right layout.
TEST_F(OnlineVoipTest, FixedLayoutsCarryTheEditsBothWays)
{
    struct Edit {
        qint16 mmc;
        quint8 msgId;
        int group;
        int row;
        QString text;
    };
    const QList<Edit> edits = {
        {834, 207, 0, 3, "GW2"},        {834, 207, 0, 10, "Gatekeeper 7"}, {834, 207, 0, 12, "1721"},
        {834, 207, 0, 18, "100"},       {8351, 251, 1, 5, "250"},          {8351, 251, 0, 11, "48"},
        {8361, 252, 0, 5, "10.0.0.20"}, {8361, 252, 0, 9, "desk"},         {8361, 252, 0, 10, "3600"},
        {8370, 210, 0, 7, "5070"},      {8370, 210, 2, 3, "10.0.0.7"},     {8370, 210, 3, 1, "sip:desk@example"},
    };
    for (const Edit &e : edits) {
        frmChild *sheet = OpenOnLine(e.mmc, e.msgId);
        ASSERT_NE(sheet, nullptr) << e.mmc;
        if (e.group != 0)
            sheet->cboGroup->setCurrentIndex(e.group);
        sheet->grdForm->SetTextMatrix(e.row, 1, e.text);
        Save(sheet);
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const Edit &e : edits) {
        frmChild *sheet = OpenOnLine(e.mmc, e.msgId);
        ASSERT_NE(sheet, nullptr) << e.mmc << " " << MsgBoxes().join(QLatin1Char('|')).toStdString();
        if (e.group != 0)
            sheet->cboGroup->setCurrentIndex(e.group);
        EXPECT_EQ(sheet->grdForm->TextMatrix(e.row, 1), e.text) << e.mmc << " row " << e.row;
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(UploadTablesOf(8370), QList<qint16>{837}) << "a sub-sheet sends table 837";
}

} // namespace
