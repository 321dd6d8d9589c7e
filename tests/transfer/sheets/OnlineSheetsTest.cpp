// Sheets on line with the simulated telephone system: opening a sheet fetches its table into the
// scratch database, Save writes it there and sends it back, and the system then holds the same rows.
#include "OnlineSheetRig.h"

#include "mmc/500/Mmc500Group.h"
#include "platform/grid/FlexGrid.h"
#include "shell/common/LangText.h"
#include "shell/common/ShellProcedures.h"

namespace {

class OnlineSheetsTest : public OnlineSheetRig {
protected:
    void SetUp() override { SetUpOnline(RegisterMmc500Group, {500, 510}); }

    frmChild *OpenOnLine(qint16 mmc, quint8 msgId) { return OnlineSheetRig::OpenOnLine(mmc, msgId, 3); }

    // The rows of a table of the system's own database, "-" for Null.
    QStringList SystemRows(const QString &sql)
    {
        dao::Recordset rs = pbx->SystemDb().OpenRecordset(sql);
        QStringList rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.FieldCount(); ++i)
                values << (dao::IsNull(rs.Value(i)) ? QStringLiteral("-") : rs.Value(i).toString());
            rows << values.join(QLatin1Char(','));
        }
        return rows;
    }
};

TEST_F(OnlineSheetsTest, TimersAndTrunkTimersOpenSaveAndUpload)
{
    frmChild *sheet = OpenOnLine(501, 103);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int lockOut = g.FindRow(QStringLiteral("51"), -1, 0);
    ASSERT_GT(lockOut, 0);
    EXPECT_EQ(g.TextMatrix(lockOut, 2), "5"); // the system has no timers yet: the defaults
    g.SetTextMatrix(lockOut, 2, QStringLiteral("9"));
    SheetModified = vbTrue;
    LockOutMinutes = 5;
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(SheetModified, vbFalse);
    EXPECT_EQ(LockOutMinutes, 9);
    EXPECT_TRUE(SystemRows(QStringLiteral("SELECT * FROM 501 WHERE timer_no = 51")).contains("0,51,9,255"));
    EXPECT_EQ(SystemRows(QStringLiteral("SELECT * FROM 501")).size(), 1); // the timers left as loaded: none
    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The system's numbering of two trunks, which the log-in stores in the scratch database too.
    for (dao::Database *db : {&pbx->SystemDb(), &SystemDb}) {
        dao::Recordset rs = db->OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        for (int port : {64, 65}) {
            rs.AddNew();
            rs.SetValue(0, port);
            rs.SetValue(1, 7);
            rs.SetValue(2, QString::number(637 + port));
            rs.Update();
        }
    }
    sheet = OpenOnLine(503, 100);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &t = *sheet->grdForm;
    const int trunk = t.FindRow(QStringLiteral("701"), -1, 1);
    ASSERT_GT(trunk, 0);
    EXPECT_EQ(t.TextMatrix(trunk, 2), "60"); // factory record, value unset: the default
    t.SetTextMatrix(trunk, 2, QStringLiteral("44"));
    SheetModified = vbTrue;
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(SheetModified, vbFalse);
    const QString port = t.TextMatrix(trunk, 0);
    const QStringList rows = SystemRows(QStringLiteral("SELECT * FROM 503 WHERE port_no = ") + port);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(port + ",44,")) << rows[0].toStdString();
}

// The link drops as a Save on line sends the timers: the system keeps its old ones. The sheet stays
// with the edit, and one box says that the link went, that the system may hold either and that a Save
// on line again sends it. Off line the sheet is not saved. On line again (a new scratch copy, as going
// on line makes it) its Save reads the table from the system, writes the edit into it and sends it;
// the timers the user left as they were are not written. A Save whose answers alone are lost keeps
// the program on line, and the next Save reads the table again and sends it although nothing changed
// since.
TEST_F(OnlineSheetsTest, ASaveTheLinkCutsKeepsTheEditAndTheNextSaveOnLineSendsIt)
{
    frmChild *sheet = OpenOnLine(501, 103);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int lockOut = g.FindRow(QStringLiteral("51"), -1, 0);
    ASSERT_GT(lockOut, 0);
    g.SetTextMatrix(lockOut, 2, QStringLiteral("9"));
    SheetModified = vbTrue;
    folder.scripted().Clear();
    pbx->InjectFault(sim::Fault::Drop, 0);
    sheet->ExcutetbrChildFunction(FnSave);
    const QString timers = QStringLiteral("SELECT * FROM 501");
    EXPECT_TRUE(SystemRows(timers).isEmpty()) << "the system keeps its timers";
    EXPECT_EQ(MsgBoxes(), QStringList{GetLangText(2227) + QStringLiteral("\r\n") + GetLangText(9191) +
                                      QStringLiteral("\r\n\r\n") + GetLangText(2369)});
    EXPECT_EQ(OnlineFlag, vbFalse);
    ASSERT_FALSE(sheet->IsUnloaded());
    EXPECT_TRUE(sheet->property(SheetKeepsUnsentEdits).toBool());
    EXPECT_EQ(g.TextMatrix(lockOut, 2), "9");
    EXPECT_EQ(SheetModified, vbTrue);

    folder.scripted().Clear();
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(MsgBoxes(), QStringList{GetLangText(2370)});
    EXPECT_EQ(SheetModified, vbTrue);

    pbx->ClearFaults();
    pbx->ClearLog();
    ReconnectLink();
    SystemDb.Close();
    QFile::remove(WorkDbPath());
    ASSERT_TRUE(QFile::copy(folder.Db100() + QStringLiteral("/daruzez.mdb"), WorkDbPath()));
    SystemDb = dao::Database::Open(WorkDbPath());
    OnlineFlag = vbTrue;
    folder.scripted().Clear();
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_TRUE(MsgBoxes().isEmpty()) << MsgBoxes().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(RequestedCodes(), QList<int>{103});
    EXPECT_EQ(SystemRows(timers), QStringList{QStringLiteral("0,51,9,255")});
    EXPECT_EQ(SheetModified, vbFalse);
    EXPECT_FALSE(sheet->property(SheetKeepsUnsentEdits).toBool());

    g.SetTextMatrix(lockOut, 2, QStringLiteral("7"));
    SheetModified = vbTrue;
    folder.scripted().Clear();
    pbx->InjectFault(sim::Fault::NoAnswer, 10);
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(MsgBoxes(), QStringList{GetLangText(2490) + QStringLiteral("\r\n\r\n") + GetLangText(2368)});
    EXPECT_EQ(OnlineFlag, vbTrue);
    EXPECT_EQ(SheetModified, vbTrue);
    EXPECT_TRUE(sheet->property(SheetKeepsUnsentEdits).toBool()) << "a loss noticed later leaves it open";
    pbx->ClearFaults();
    folder.scripted().Clear();
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_TRUE(MsgBoxes().isEmpty()) << MsgBoxes().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(SystemRows(timers), QStringList{QStringLiteral("0,51,7,255")});
    EXPECT_EQ(SheetModified, vbFalse);
}

} // namespace
