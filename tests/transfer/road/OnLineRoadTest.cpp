// The whole program on line with a factory-fresh simulated system over loopback TCP, through the
// main window's menus, its passcode window and its sheets: Go On Line when the system gives a log-in
// table the program cannot use, and sheets with edits when the link is lost under a Save.
#include "shell/file/FileFixture.h"

#include "app/Registration.h"
#include "link/core/Link.h"
#include "link/core/LinkMessage.h"
#include "platform/clock/Clock.h"
#include "platform/comm/Transport.h"
#include "platform/grid/FlexGrid.h"
#include "shell/file/frmPW.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"

#include "simulator/PbxSimulator.h"
#include "simulator/SimFactory.h"

#include <QLineEdit>

namespace {

class OnLineRoadTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterEveryService();
        CommLogOn = vbFalse;
        UserMode = 0;
        clock = std::make_unique<osclock::ScopedManualClock>();
        (*clock)->SetRealIdleWait(100); // loopback replies can lag on a busy machine
        sim::SimConfig config;
        config.templateDb = folder.Db100() + QStringLiteral("/daruzez.mdb");
        config.sheetInfoDb = folder.Db100() + QStringLiteral("/SheetInfo.mdb");
        config.identity.model = 13;
        config.identity.country = 1;
        config.identity.version = 303;
        config.softwareVersion = 139; // the software of data version 3.03
        config.passcode = QStringLiteral("4711");
        pbx = std::make_unique<sim::PbxSimulator>(config);
        QString error;
        ASSERT_TRUE(pbx->Start(&error)) << error.toStdString();
        ASSERT_TRUE(sim::MakeFactoryFresh(*pbx, &error)) << error.toStdString();
        ASSERT_TRUE(pbx->ListenTcp(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
        olink::SetLanRemotePort(pbx->TcpPort());
        IpAddress = QStringLiteral("127.0.0.1");
        CurrentLinkKind = 2;
        Services().AttachLink(*main);
        // The passcode window asks for the system's passcode: the user types it.
        user = [](QDialog *dialog) {
            if (auto *pw = qobject_cast<frmPW *>(dialog)) {
                pw->txtPassword->setText(QStringLiteral("4711"));
                pw->cmdOk_Click();
            }
        };
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        olink::CloseLink();
        olink::DetachLink();
        olink::SetLanRemotePort(olink::LanPort);
        pbx.reset();
        clock.reset();
        FileRoadTest::TearDown();
    }

    void GoOnLine()
    {
        scripted().Clear();
        main->Link_Menu_Click(0);
    }
    // Whether the system took the program's log-off message since its log was cleared.
    bool LoggedOff() const
    {
        const QList<QByteArray> received = pbx->Received();
        return std::any_of(received.begin(), received.end(), [](const QByteArray &m) {
            return m.size() >= olink::MessageSize && quint8(m[olink::CommandCodeAt]) == olink::CmdConnect &&
                   quint8(m[olink::SubCodeAt]) == 0;
        });
    }
    // How many records of table `table` of the system hold `value` in field 1.
    int SystemRecordsHolding(int table, const QString &value)
    {
        dao::Recordset rs = pbx->SystemDb().OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
        int n = 0;
        for (; !rs.EOF(); rs.MoveNext())
            n += rs.Value(1).toString().trimmed() == value ? 1 : 0;
        rs.Close();
        return n;
    }

    std::unique_ptr<osclock::ScopedManualClock> clock;
    std::unique_ptr<sim::PbxSimulator> pbx;
};

// A log-in table the program cannot use (MMC 601's reply is not whole records) is the one box of Go
// On Line: it names the MMC and what was wrong, and says that the program logged off; nothing calls
// it a lost link. The program logs off in order (the system gets the log-off message) and is off
// line; Go On Line then logs in as usual.
TEST_F(OnLineRoadTest, ALogInTableTheProgramCannotUseIsTheOneBoxAndTheProgramLogsOffInOrder)
{
    pbx->InjectReplyFault(sim::Fault::Remainder, 601);
    GoOnLine();
    const QStringList boxes = scripted().MsgBoxTexts();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("MMC 601"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("are left over"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].endsWith(GetLangText(2552))) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains(GetLangText(2227)));
    EXPECT_EQ(osclock::WaitUntil([this] { return LoggedOff(); }, 2000), osclock::WaitResult::Done);
    EXPECT_EQ(OnlineFlag, vbFalse);
    EXPECT_FALSE(main->cltSocket->IsOpen());
    EXPECT_EQ(main->tvTreeView->topLevelItemCount(), 0);

    pbx->ClearFaults();
    GoOnLine();
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(OnlineFlag, vbTrue);
    EXPECT_GT(main->tvTreeView->topLevelItemCount(), 0);
}

// On line, the trunk numbers (405) are edited and not saved; the station names (104) are edited and
// saved, and the link drops while they go. Nothing asks about 405: its edit stays in its window, kept
// as the saving sheet is, and off line its Save is refused. On line again its Save reads the table
// from the system and sends the edit, which the system's database then holds; so does 104's.
TEST_F(OnLineRoadTest, AnEditNotSavedOutlivesALostLinkAndItsSaveOnLineAgainSendsIt)
{
    GoOnLine();
    ASSERT_EQ(OnlineFlag, vbTrue) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    frmChild *names = OpenSheetOf(104);
    frmChild *trunks = OpenSheetOf(405);
    ASSERT_TRUE(names && trunks);
    ASSERT_GT(names->grdForm->Rows(), 2);
    ASSERT_GT(trunks->grdForm->Rows(), 1);
    ASSERT_TRUE(trunks->grdForm->SimulateEdit(1, 2, QStringLiteral("5551234")));
    ASSERT_EQ(trunks->Modified, vbTrue);
    ActivateSheet(names);
    ASSERT_TRUE(names->grdForm->SimulateEdit(2, 2, QStringLiteral("DESK")));

    scripted().Clear();
    pbx->InjectFault(sim::Fault::Drop, 0);
    names->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(OnlineFlag, vbFalse);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2227) + QStringLiteral("\r\n") + GetLangText(9191) +
                                                    QStringLiteral("\r\n\r\n") + GetLangText(2369)})
        << "no question about 405, whose Save could not reach the system";
    ASSERT_EQ(OpenSheets().size(), 2);
    EXPECT_FALSE(trunks->IsUnloaded());
    EXPECT_EQ(trunks->grdForm->TextMatrix(1, 2), QStringLiteral("5551234"));
    EXPECT_EQ(trunks->Modified, vbTrue);
    EXPECT_TRUE(trunks->CarriedFromSite.has_value());
    EXPECT_EQ(names->grdForm->TextMatrix(2, 2), QStringLiteral("DESK"));

    scripted().Clear();
    ActivateSheet(trunks);
    trunks->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2370)});
    EXPECT_EQ(trunks->Modified, vbTrue);

    pbx->ClearFaults();
    GoOnLine();
    ASSERT_EQ(OnlineFlag, vbTrue) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(OpenSheets().size(), 2) << "both sheets stay through Go On Line";
    EXPECT_EQ(SystemRecordsHolding(405, QStringLiteral("5551234")), 0);
    scripted().Clear();
    ActivateSheet(trunks);
    trunks->ExcutetbrChildFunction(FnSave);
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(trunks->Modified, vbFalse);
    EXPECT_FALSE(trunks->CarriedFromSite.has_value());
    EXPECT_EQ(SystemRecordsHolding(405, QStringLiteral("5551234")), 1);
    ActivateSheet(names);
    names->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(SystemRecordsHolding(104, QStringLiteral("DESK")), 1);
    EXPECT_EQ(OnlineFlag, vbTrue);
}

} // namespace
