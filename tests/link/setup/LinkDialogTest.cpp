// The upper half of the link set-up dialog: what OK stores in the shared settings and COMMSETUP (and
// that the start-up reader reads it back), and when Close asks to save.
#include "LinkSetupFixture.h"

#include "link/setup/frmLink.h"
#include "platform/grid/FlexGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class LinkDialogTest : public LinkSetupFixture {
protected:
    // Clicks the list row whose name is `name` and presses Apply.
    static void ApplySite(frmLink &form, const QString &name)
    {
        const int row = form.grdModem->FindRow(name, 1, 1);
        ASSERT_GE(row, 1) << name.toStdString();
        form.grdModem->SimulateClick(row, 1);
        form.cmdSelect->click();
    }
};

TEST_F(LinkDialogTest, OkOnLanWritesKindAndAddressOnly)
{
    Store(LanSiteKind, {{QStringLiteral("Head office"), QStringLiteral("10.0.0.7")}});
    SetReg(QStringLiteral("RMTTELNO"), QStringLiteral("5551234"));
    LoadCommSettings();
    {
        frmLink form;
        form.optLink[2]->click();
        EXPECT_FALSE(form.cboPort->isEnabled());
        EXPECT_FALSE(form.cboSelectModem->isEnabled());
        ApplySite(form, QStringLiteral("Head office"));
        EXPECT_EQ(form.lblTel->text(), QStringLiteral("10.0.0.7"));
        form.cboRate->setEditText(QStringLiteral("1200")); // not stored for a LAN link
        form.cmdOk->click();
    }
    EXPECT_EQ(Reg(QStringLiteral("LINKKIND")), QStringLiteral("2"));
    EXPECT_EQ(Reg(QStringLiteral("IP_ADDR")), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(Reg(QStringLiteral("BAUDRATE")), QStringLiteral("19200"));
    EXPECT_EQ(Reg(QStringLiteral("COMPORT")), QStringLiteral("1"));
    EXPECT_EQ(Reg(QStringLiteral("RMTTELNO")), QStringLiteral("5551234"));
    EXPECT_EQ(CurrentLinkKind, 2);
    EXPECT_EQ(IpAddress, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(SerialBaud, 19200);

    // The start-up reader finds the same settings.
    ResetGlobals();
    LoadCommSettings();
    EXPECT_EQ(CurrentLinkKind, 2);
    EXPECT_EQ(IpAddress, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(RemoteTelNo, QStringLiteral("5551234"));
}

// The entry of a new site shows its number's caption whole, whichever kind is chosen, and the hint on
// pauses while dialling only where a number is dialled: for a modem.
TEST_F(LinkDialogTest, TheNewSiteEntryShowsItsCaptionWholeAndTheDiallingHintOnlyForAModem)
{
    LoadCommSettings();
    frmLink form;
    form.show();
    for (int kind : {1, 2, 0}) {
        SCOPED_TRACE(kind);
        form.optLink[kind]->click();
        for (QLabel *help : form.lblHelp)
            EXPECT_EQ(help->isVisible(), kind == 1) << help->text().toStdString();
        const QFontMetrics metrics(form.grdLan->font());
        for (int row : {0, 1})
            EXPECT_LE(metrics.horizontalAdvance(form.grdLan->TextMatrix(row, 0)) + 6,
                      form.grdLan->ColWidth(0) / grid::TwipsPerPixel)
                << form.grdLan->TextMatrix(row, 0).toStdString();
    }
}

TEST_F(LinkDialogTest, OkOnModemWritesPortRateNumberAndModel)
{
    Store(ModemSiteKind, {{QStringLiteral("Branch"), QStringLiteral("0215,5550")}});
    {
        frmLink form;
        form.optLink[1]->click();
        EXPECT_TRUE(form.cboSelectModem->isEnabled());
        ApplySite(form, QStringLiteral("Branch"));
        form.cboPort->setCurrentIndex(4);
        form.cboRate->setEditText(QStringLiteral("57600"));
        form.cboSelectModem->setEditText(QStringLiteral("My own modem "));
        form.cmdOk->click();
    }
    EXPECT_EQ(Reg(QStringLiteral("LINKKIND")), QStringLiteral("1"));
    EXPECT_EQ(Reg(QStringLiteral("COMPORT")), QStringLiteral("5"));
    EXPECT_EQ(Reg(QStringLiteral("BAUDRATE")), QStringLiteral("57600"));
    EXPECT_EQ(Reg(QStringLiteral("RMTTELNO")), QStringLiteral("0215,5550"));
    EXPECT_EQ(Reg(QStringLiteral("SELECTMODEM")), QStringLiteral("My own modem "));
    EXPECT_EQ(Reg(QStringLiteral("IP_ADDR")), QStringLiteral(""));

    ResetGlobals();
    LoadCommSettings();
    EXPECT_EQ(CurrentLinkKind, 1);
    EXPECT_EQ(SerialPortNo, 5);
    EXPECT_EQ(SerialBaud, 57600);
    EXPECT_EQ(SerialBaudCopy, 57600);
    EXPECT_EQ(RemoteTelNo, QStringLiteral("0215,5550"));
    EXPECT_EQ(ModemModel, QStringLiteral("My own modem "));
}

TEST_F(LinkDialogTest, OkOnDirectReadsTypedRateAndPort)
{
    struct Case {
        const char *rate;
        const char *port; // typed text of cboPort
        qint32 baud;
        qint16 portNo;
    };
    const Case cases[] = {
        {"19200 bps", "COM 3", 19200, 3}, {"  2400", "COM 16", 2400, 16}, {"fast", "COM 1", 0, 1},
        {"9600.5", "COM 17", 9600, 0},  // halves to the even number; a port that is no entry is 0
        {"99999999999", "com 2", 0, 0}, // too large for the rate; entries match exactly
    };
    for (const Case &c : cases) {
        RemoteTelNo = QStringLiteral("777");
        IpAddress = QStringLiteral("1.2.3.4");
        SetReg(QStringLiteral("RMTTELNO"), RemoteTelNo);
        {
            frmLink form;
            form.optLink[0]->click();
            form.cboRate->setEditText(QString::fromLatin1(c.rate));
            form.cboPort->setEditText(QString::fromLatin1(c.port));
            form.cmdOk->click();
        }
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(Reg(QStringLiteral("LINKKIND")), QStringLiteral("0"));
        EXPECT_EQ(SerialBaud, c.baud);
        EXPECT_EQ(SerialBaudCopy, c.baud);
        EXPECT_EQ(SerialPortNo, c.portNo);
        EXPECT_EQ(Reg(QStringLiteral("BAUDRATE")), QString::number(c.baud));
        EXPECT_EQ(Reg(QStringLiteral("COMPORT")), QString::number(c.portNo));
        EXPECT_EQ(RemoteTelNo, QStringLiteral("777"));
        EXPECT_EQ(IpAddress, QStringLiteral("1.2.3.4"));
        EXPECT_EQ(Reg(QStringLiteral("RMTTELNO")), QStringLiteral("777"));
    }
    // Port 0 shows no entry when the dialog opens again.
    frmLink form;
    EXPECT_EQ(form.cboPort->currentIndex(), -1);
    EXPECT_EQ(form.cboRate->currentText(), QStringLiteral("0"));
}

TEST_F(LinkDialogTest, CloseAsksOnlyWhenTheLinkChoiceChanged)
{
    Store(ModemSiteKind, {{QStringLiteral("Branch"), QStringLiteral("5550")}});
    CurrentLinkKind = 1;
    RemoteTelNo = QStringLiteral("5550");

    { // Unchanged, after a trip to LAN and back, and with only the modem model changed.
        frmLink form;
        EXPECT_EQ(form.lblTel->text(), QStringLiteral("5550"));
        form.optLink[2]->click();
        form.optLink[1]->click();
        form.cboSelectModem->setEditText(QStringLiteral("Internal Modem"));
        form.cmdClose->click();
        EXPECT_EQ(scripted().Count(ui::QuestionKind::MsgBox), 0);
        EXPECT_EQ(ModemModel, DefaultModemModel);
        EXPECT_EQ(Reg(QStringLiteral("LINKKIND")), QStringLiteral("0"));
    }
    { // A changed rate asks; No leaves everything as it was.
        frmLink form;
        form.cboRate->setEditText(QStringLiteral("4800"));
        scripted().AnswerMsgBox(ui::vbNo);
        form.cmdClose->click();
        ASSERT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2010)});
        EXPECT_EQ(SerialBaud, 19200);
        EXPECT_EQ(Reg(QStringLiteral("BAUDRATE")), QStringLiteral("19200"));
    }
    scripted().Clear();
    { // Yes stores as OK does.
        frmLink form;
        form.cboRate->setEditText(QStringLiteral("4800"));
        scripted().AnswerMsgBox(ui::vbYes);
        form.cmdClose->click();
        EXPECT_EQ(SerialBaud, 4800);
        EXPECT_EQ(Reg(QStringLiteral("BAUDRATE")), QStringLiteral("4800"));
        EXPECT_EQ(Reg(QStringLiteral("LINKKIND")), QStringLiteral("1"));
        EXPECT_EQ(Reg(QStringLiteral("RMTTELNO")), QStringLiteral("5550"));
    }
}

TEST_F(LinkDialogTest, CurrentNumberFollowsTheStoredSites)
{
    CurrentLinkKind = 1;
    { // Modem sites are stored, but none has the current number: the dialog shows none, Close asks.
        Store(ModemSiteKind, {{QStringLiteral("Branch"), QStringLiteral("5550")}});
        RemoteTelNo = QStringLiteral("9999");
        frmLink form;
        EXPECT_EQ(form.lblTel->text(), QString());
        EXPECT_EQ(form.lblAddr->text(), QString());
        scripted().AnswerMsgBox(ui::vbNo);
        form.cmdClose->click();
        EXPECT_EQ(scripted().Count(ui::QuestionKind::MsgBox), 1);
        EXPECT_EQ(RemoteTelNo, QStringLiteral("9999"));
    }
    scripted().Clear();
    { // No LAN site at all: opening the LAN kind empties IpAddress (not its registry value).
        IpAddress = QStringLiteral("10.1.1.1");
        SetReg(QStringLiteral("IP_Addr"), IpAddress);
        frmLink form;
        form.optLink[2]->click();
        EXPECT_EQ(IpAddress, QString());
        EXPECT_EQ(Reg(QStringLiteral("IP_ADDR")), QStringLiteral("10.1.1.1"));
        EXPECT_EQ(form.grdModem->Rows(), 1);
        EXPECT_FALSE(form.cmdFind->isEnabled());
        EXPECT_EQ(form.Label4->text(), GetLangText(216));
    }
}

} // namespace
