// A file that goes up to the simulated system unchanged and comes back reads the same; a table the
// file holds empty cannot be emptied in the system, and the user hears so before the upload.
#include "TransferRig.h"

#include "platform/grid/FlexGrid.h"
#include "shell/common/LangText.h"
#include "transfer/TransferRun.h"
#include "support/StoredNull.h"

#include <QPushButton>

namespace {

class RoundTripTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        dao::Database db = UserFile();
        ASSERT_TRUE(sim::SetCardTable(db, {{0, 0, 1}, {0, 1, 2}, {0, 2, 255}}));
        // Unset fields and 255 among the values; row 2000 of 304 lists the system's ports and stays
        // at home.
        AddRows(db, 400, {{0, 255, 0, 1, Null, 7}, {5, 3, 3, Null, 0, 255}});
        AddRows(db, 304, {{0, 0x81, 0, 255}, {5, 1, Null, 0, 16}, {2000, 255, 255, 255, 255}});
        // The system holds names the file does not.
        AddRows(pbx->SystemDb(), 104, {{0, QStringLiteral("DESK")}, {1, QStringLiteral("LOBBY")}});
        TransferList = {Entry(5, 104, QStringLiteral("104 : Station Name")), Entry(39, 304, QStringLiteral("304 : Pickup Group")),
                        Entry(56, 400, QStringLiteral("400 : Trunk Options"))};
        TransferKind = 1;
        VerifyAfterUpload = vbTrue;
    }
    frmLoad *Run()
    {
        frmLoad *form = LoadForm();
        form->show();
        form->UploadAndVerify();
        return form;
    }
    // The result of an entry's row in the grid (the entries follow the five leading messages).
    static QString ResultOf(frmLoad *form, const QString &line)
    {
        for (int r = 1; r < form->grdMMC->Rows(); ++r)
            if (form->grdMMC->TextMatrix(r, 0) == line)
                return form->grdMMC->TextMatrix(r, 1);
        return QStringLiteral("<no row>");
    }
};

TEST_F(RoundTripTest, AnUnchangedFileReadsBackTheSame)
{
    frmLoad *form = Run();
    EXPECT_EQ(ResultOf(form, QStringLiteral("304 : Pickup Group")), QStringLiteral("Same"));
    EXPECT_EQ(ResultOf(form, QStringLiteral("400 : Trunk Options")), QStringLiteral("Same"));
    EXPECT_EQ(form->NotSameCount(), 0);
    // The user's file keeps row 2000 and its own field names.
    dao::Database user = dao::Database::Open(DbPath);
    EXPECT_EQ(RowCount(user, 304), 3);
    EXPECT_EQ(user.TableFields(QStringLiteral("400"))[1].name, QStringLiteral("option1"));
}

// Before the upload the user hears which tables stay as the system has them; Cancel sends nothing,
// OK sends the others and leaves the system's rows of the empty table alone.
TEST_F(RoundTripTest, EmptyTablesOfTheFileAreNamedBeforeTheUpload)
{
    for (const int answer : {ui::vbCancel, ui::vbOK}) {
        SCOPED_TRACE(answer == ui::vbOK ? "OK" : "Cancel");
        if (!SystemDb.IsOpen() || SystemDb.Path() != DbPath)
            SystemDb = dao::Database::Open(DbPath);
        TransferKind = 1;
        pbx->ClearLog();
        folder.scripted().Clear();
        folder.scripted().AnswerMsgBox(answer);
        frmLoad *form = Run();
        ASSERT_FALSE(MsgBoxes().isEmpty());
        const QString notice = MsgBoxes().first();
        EXPECT_TRUE(notice.startsWith(GetLangText(2376))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("104 : Station Name")));
        EXPECT_FALSE(notice.contains(QStringLiteral("304 : Pickup Group")));
        if (answer == ui::vbCancel) {
            EXPECT_TRUE(pbx->Received().isEmpty());
        } else {
            EXPECT_TRUE(UploadedTables().contains(QPair<int, int>{39, 243}));
            EXPECT_EQ(ResultOf(form, QStringLiteral("104 : Station Name")), QStringLiteral("No Data"));
        }
        EXPECT_EQ(RowCount(pbx->SystemDb(), 104), 2);
        form->cmdCancel->click();
        osclock::DoEvents();
    }
}

// The plain upload run asks the same before it starts, under a title of its own (nothing is sent or
// complete yet). A table the run sends twice is named once: 427 goes before 425 and for itself.
TEST_F(RoundTripTest, ThePlainUploadAsksToo)
{
    VerifyAfterUpload = vbFalse;
    TransferList << Entry(81, 425, QStringLiteral("425 : Port Pair Programming"))
                 << Entry(71, 427, QStringLiteral("427 : Port Pair Settings"));
    folder.scripted().AnswerMsgBox(ui::vbCancel);
    RunTransfer();
    ASSERT_FALSE(MsgBoxes().isEmpty());
    const QString question = MsgBoxes().first();
    EXPECT_TRUE(question.contains(QStringLiteral("104 : Station Name")));
    EXPECT_EQ(question.count(QStringLiteral("427 : Port Pair Settings")), 1) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("425 : Port Pair Programming")));
    EXPECT_EQ(folder.scripted().Questions().first().title, GetLangText(2358));
    EXPECT_NE(GetLangText(2358), GetLangText(2261));
    EXPECT_TRUE(pbx->Received().isEmpty());
    EXPECT_EQ(TransferKind, 0);
}

} // namespace
