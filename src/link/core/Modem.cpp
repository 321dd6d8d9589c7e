/*
 * Dials a remote modem over the serial port and reports whether the call came through. DialModem
 * opens the port, sends the set-up and dial commands, and then waits for DialDone. During that
 * wait sioSocket_OnComm gathers the modem's answer in ModemReply and has ModemOutcome judge it,
 * while tmrModem_Timer gives the call up when its time is over. Both finish through EndDial, which
 * leaves the result in LinkState for DialModem to read. Failures in DialModem go through
 * DialFailed, which closes the port; a successful call leaves it open.
 */
#include "link/core/Link.h"

#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/dao/Dao.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/WaitWindow.h"

#include <QPushButton>

namespace olink {

namespace {

const QByteArray CrLfBytes("\r\n");

// Ends the dial for the receive handler and the timer alike. The timer is stopped first, so a late
// expiry cannot replace a result already found.
void EndDial(quint8 state)
{
    if (osclock::Timer *t = Timers().tmrModem)
        t->SetEnabled(false);
    DialDone = vbTrue;
    LinkState = state;
}

// The stored site of a modem number: its name and stored number; false when no modem site has it.
bool FindModemSite(const QString &number, QString &siteName, QString &storedNumber)
{
    bool found = false;
    runtime::SkipOnError([&] {
        // With the database closed the result stays false, and DialModem then ends with text 2144
        // instead of dialling.
        if (!LinkInfoDb.IsOpen())
            return;
        dao::Recordset rs = LinkInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM comm_info WHERE kind = 2 and port = ") + dao::SqlString(number), dao::Snapshot);
        if (!rs.EOF()) {
            found = true;
            siteName = dao::IsNull(rs.Value(QStringLiteral("address")))
                           ? QString()
                           : runtime::CStr(rs.Value(QStringLiteral("address"))).trimmed();
            storedNumber = dao::IsNull(rs.Value(QStringLiteral("port")))
                               ? QString()
                               : runtime::CStr(rs.Value(QStringLiteral("port"))).trimmed();
        }
        rs.Close();
    });
    return found;
}

qint16 DialFailed(const QString &text, const QString &title)
{
    // The wait window goes and the port is closed before the message box opens, so the line is not
    // held while the user reads. The fixed vbFalse lets DialModem fail in a single return
    // statement.
    HideWaitMessage();
    // The dial always uses the serial port, whatever link kind is set (the modem test).
    if (comm::Transport *port = SerialPort()) {
        port->SetReceiveNotify(false);
        port->Close();
    }
    ui::MsgBox(text, ui::vbInformation, title);
    return vbFalse;
}

} // namespace

QString CheckedDialNumber(const QString &number)
{
    const QString n = number.trimmed();
    static const QString allowed = QStringLiteral("0123456789+*#,WwPpTt()- ");
    // One character outside the set rejects the whole number rather than being dropped: "555-1234"
    // passes, "555;1" gives an empty text. Line ends are outside the set too, so a number cannot
    // end the AT command early and begin another.
    for (const QChar c : n)
        if (!allowed.contains(c))
            return QString();
    return n;
}

quint8 ModemOutcome(const QString &reply)
{
    struct Answer {
        const char *text;
        quint8 outcome;
    };
    static constexpr Answer answers[] = {
        {"CONNECT", 1}, {"NO CARRIER", 0}, {"BUSY", 0}, {"NO DIALTONE", 0}, {"NO DIAL TONE", 0}, {"NO ANSWER", 0},
    };
    // The answer that stands earliest in the reply wins, not the first in the table. In
    // "BUSY\r\nCONNECT" BUSY is at 0 and CONNECT at 6, so the outcome is 0. A half-received "NO
    // CARR" matches nothing and gives 255, which means keep collecting.
    qsizetype best = -1;
    quint8 outcome = 255;
    for (const Answer &a : answers) {
        const qsizetype at = reply.indexOf(QLatin1String(a.text));
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            outcome = a.outcome;
        }
    }
    return outcome;
}

void sioSocket_OnComm()
{
    comm::Transport *port = SerialPort();
    if (!port)
        return;
    // Notification is off while the bytes are handled and comes back on only when no result was
    // found, so a finished dial stays quiet.
    port->SetReceiveNotify(false);
    if (port->BytesAvailable() > 0 && DialDone != vbTrue) {
        ModemReply += runtime::FromAnsi(port->Read());
        // Bounded: a modem that chatters without a result cannot grow the text without end.
        if (ModemReply.size() > 4096)
            ModemReply = ModemReply.right(4096);
        switch (ModemOutcome(ModemReply)) {
        case 1: EndDial(1); return;
        case 0:
            // The dial is marked finished before the box opens, so the timer is already off while
            // the box waits for the user.
            EndDial(0);
            if (ModemReply.contains(QLatin1String("BUSY")))
                ui::MsgBox(QStringLiteral("Busy..."), ui::vbOKOnly);
            return;
        default: break;
        }
    }
    port->SetReceiveNotify(true);
}

void tmrModem_Timer()
{
    EndDial(0);
}

qint16 DialModem(qint16 test, const QString &testNumber)
{
    ShowWaitMessage(GetLangText(6021), GetLangText(6020));
    comm::Transport *port = SerialPort();
    if (!port)
        return DialFailed(QStringLiteral("No serial port"), QStringLiteral("Failed Link"));
    comm::Endpoint where;
    where.device = comm::SerialDeviceName(SerialPortNo);
    where.settings = QString::number(SerialBaud) + QStringLiteral(",n,8,1");
    where.rts = true;
    port->SetReceiveNotify(false);
    if (!port->Open(where))
        return DialFailed(port->ErrorText(), QStringLiteral("Failed Link"));
    port->Write(QByteArray("ATZ0") + CrLfBytes);
    osclock::Sleep(500);
    port->Write(QByteArray("ATS6=0") + CrLfBytes);
    osclock::Sleep(500);

    QString number;
    QString line1;
    if (test == vbTrue) {
        number = CheckedDialNumber(testNumber);
        line1 = testNumber.trimmed() + QStringLiteral(" : ") + QStringLiteral("Testing MODEM Link .....");
    } else {
        QString siteName;
        QString stored;
        if (RemoteTelNo.trimmed().isEmpty() || !FindModemSite(RemoteTelNo, siteName, stored))
            return DialFailed(GetLangText(2144), QString());
        number = CheckedDialNumber(RemoteTelNo);
        line1 = siteName + QStringLiteral(" : ") + stored;
    }
    // Only digits and dial characters go into the AT command.
    if (number.isEmpty())
        return DialFailed(GetLangText(2144), QString());

    ShowWaitMessage(line1, GetLangText(9207) + QStringLiteral("...."));
    if (IsDispMsgLoaded())
        DispMsgForm()->cmdCancel->setVisible(true);
    // Answers to the reset commands are not the answer to the dial.
    port->DiscardInput();
    port->Write(QByteArray("ATDT") + runtime::ToAnsi(number) + CrLfBytes);
    if (osclock::Timer *t = Timers().tmrModem) {
        t->SetEnabled(false);
        t->SetInterval(ModemDialMs);
        t->SetEnabled(true);
    }
    // The old reply and flags are cleared while notification is still off, so the handler cannot
    // add to them halfway. LinkState starts at 1 and drops to 0 through EndDial(0) or the time-out
    // below.
    ModemReply.clear();
    DialDone = vbFalse;
    CancelRequested = vbFalse;
    LinkState = 1;
    port->SetReceiveNotify(true);
    // Bytes that came in before notification was switched on are picked up here.
    if (port->BytesAvailable() > 0)
        sioSocket_OnComm();

    // The deadline lies one second past the timer's interval, so normally tmrModem ends the wait
    // and the deadline only steps in when the timer does not.
    const WaitEnd end = WaitFor([] { return DialDone == vbTrue; }, qint64(ModemDialMs) + 1000);
    if (osclock::Timer *t = Timers().tmrModem)
        t->SetEnabled(false);
    port->SetReceiveNotify(false);
    if (IsDispMsgLoaded())
        DispMsgForm()->cmdCancel->setVisible(false);
    if (end == WaitEnd::Cancelled)
        return DialFailed(QStringLiteral("Canceled connection to remote MODEM."), QStringLiteral("Canceled Link"));
    if (end == WaitEnd::TimedOut)
        LinkState = 0;
    if (LinkState == 1) {
        ShowWaitMessage(line1, QStringLiteral("Connected to remote MODEM !!!"));
        osclock::Sleep(2000);
        HideWaitMessage();
        return vbTrue;
    }
    return DialFailed(QStringLiteral("Failed connection to remote MODEM."), QStringLiteral("Failed Link"));
}

} // namespace olink
