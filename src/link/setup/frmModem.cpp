/*
 * Runs a three-step modem test from one long handler, cmdStart_Click, which stays on the stack
 * while events are served. Step 1 writes a command to sioModem and waits in WaitModemReply;
 * sioModem_OnComm or tmrMsgWait_Timer ends that wait through waitEnded_ and waitResult_. Steps 2
 * and 3 go through the callbacks in link_, after the window's own port is closed. Because Stop,
 * Exit and the close box can act during the wait, running_ bars a second run and unloaded_ tells
 * the resumed handler that the window has gone.
 */
#include "link/setup/frmModem.h"

#include "link/setup/LinkSites.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {

const QByteArray ModemLineEnd = QByteArrayLiteral("\r\n");

QPushButton *MakeFixedCaptionButton(QWidget *parent, const QString &name, const char *caption)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    // A QPushButton inside a dialog is auto-default, so without this Enter in txtRemote would
    // press one of the buttons.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmModem::frmModem(QWidget *parent, std::unique_ptr<comm::Transport> port, ModemTestLink link)
    : QDialog(parent), port_(std::move(port)), link_(std::move(link))
{
    setObjectName(QStringLiteral("frmModem"));
    setWindowTitle(QStringLiteral("MODEM Test"));
    if (!port_)
        port_ = std::make_unique<comm::SerialTransport>();
    sioModem = port_.get();
    sioModem->setObjectName(QStringLiteral("sioModem"));
    connect(sioModem, &comm::Transport::DataArrived, this, [this] { sioModem_OnComm(); });

    tmrMsgWait = new osclock::Timer(ModemReplyWaitMs, this);
    tmrMsgWait->setObjectName(QStringLiteral("tmrMsgWait"));
    connect(tmrMsgWait, &osclock::Timer::Tick, this, [this] { tmrMsgWait_Timer(); });

    lblRemote = new QLabel(QStringLiteral("Remote MODEM"), this);
    lblRemote->setObjectName(QStringLiteral("lblRemote"));
    txtRemote = new QLineEdit(this);
    txtRemote->setObjectName(QStringLiteral("txtRemote"));
    lstResult = new QListWidget(this);
    lstResult->setObjectName(QStringLiteral("lstResult"));
    lstResult->setMinimumSize(420, 180);
    cmdStart = MakeFixedCaptionButton(this, QStringLiteral("cmdStart"), "Start");
    cmdStop = MakeFixedCaptionButton(this, QStringLiteral("cmdStop"), "Stop");
    cmdClear = MakeFixedCaptionButton(this, QStringLiteral("cmdClear"), "Clear");
    cmdExit = MakeFixedCaptionButton(this, QStringLiteral("cmdExit"), "Exit");
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblRemote, 0, 0);
    layout->addWidget(txtRemote, 0, 1, 1, 3);
    layout->addWidget(lstResult, 1, 0, 1, 4);
    layout->addWidget(cmdStart, 2, 0);
    layout->addWidget(cmdStop, 2, 1);
    layout->addWidget(cmdClear, 2, 2);
    layout->addWidget(cmdExit, 2, 3);

    Form_Load();
}

frmModem::~frmModem()
{
    if (sioModem)
        sioModem->Close();
}

void frmModem::Form_Load()
{
    // The size must be settled before the move, which subtracts half of it from the screen's
    // centre: a 440 by 260 window centred on (959, 519) gets its corner at (739, 389).
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    txtRemote->setText(RemoteTelNo);
}

void frmModem::Form_Unload()
{
    unloaded_ = true;
    OnlineFlag = vbFalse;
}

void frmModem::AddLine(const QString &line)
{
    lstResult->addItem(line);
}

QStringList frmModem::ResultLines() const
{
    QStringList lines;
    for (int i = 0; i < lstResult->count(); ++i)
        lines << lstResult->item(i)->text();
    return lines;
}

bool frmModem::OpenTestPort()
{
    comm::Endpoint where;
    where.device = comm::SerialDeviceName(SerialPortNo);
    where.settings = QString::number(SerialBaud) + QStringLiteral(",n,8,1");
    where.rts = true;
    // sioModem_OnComm leaves notification off once a reply has ended a wait, so without this a
    // second run would hear nothing and time out.
    sioModem->SetReceiveNotify(true);
    sioModem->Close();
    return sioModem->Open(where);
}

// Sends the modem its reset command before letting go of the port. Stop and Exit may call this at
// any time, since a port that is not open is left alone.
void frmModem::CloseTestPort()
{
    if (sioModem->IsOpen()) {
        sioModem->Write(QByteArrayLiteral("ATZ0") + ModemLineEnd);
        sioModem->Close();
    }
}

void frmModem::cmdStart_Click()
{
    if (running_)
        return; // a run is still waiting for its last step to end
    const QString number = runtime::Trim(txtRemote->text());
    if (number.isEmpty() || !IsDialNumber(number)) {
        QString text;
        runtime::SkipOnError([&] { text = GetLangText(2144); });
        ui::MsgBox(text, ui::vbInformation);
        return;
    }
    running_ = true;
    cmdStart->setEnabled(false);
    received_.clear();

    // Step 1: the PC and its modem, on the window's own port.
    AddLine(ModemStep1Line);
    // V1 makes the modem answer in words, which sioModem_OnComm looks for, and E0 stops it echoing
    // commands. A failed open skips the write, and either failure skips the wait below.
    bool passed = OpenTestPort() && sioModem->Write(QByteArrayLiteral("ATQ0V1E0") + ModemLineEnd);
    passed = passed && WaitModemReply(ModemReplyWaitMs);
    // Tested before the result, because a window closed during the wait gets no further lines and
    // no later step.
    if (unloaded_) {
        running_ = false;
        return;
    }
    if (!passed) {
        AddLine(ModemFailedLine);
        running_ = false;
        cmdStop_Click();
        return;
    }
    AddLine(ModemSucceededLine);
    CloseTestPort();
    osclock::Sleep(2000);
    hide();
    AddLine(ModemStep2Line);

    // Steps 2 and 3 run as a modem link, whatever kind is set up.
    const quint8 savedKind = CurrentLinkKind;
    CurrentLinkKind = 1;
    // Both failure returns and the success path of steps 2 and 3 call this. The saved kind is put
    // back before cmdStop_Click closes the link, and running_ is cleared so that Start works
    // again; a window closed meanwhile is not shown again.
    auto finish = [&](bool failed) {
        CurrentLinkKind = savedKind;
        running_ = false;
        if (failed)
            AddLine(ModemFailedLine);
        if (!unloaded_)
            show();
        if (failed)
            cmdStop_Click();
    };

    // Step 2: the local modem dials the remote one on the main window's port.
    if (link_.DialModem(number) != vbTrue) {
        finish(true);
        return;
    }
    AddLine(ModemSucceededLine);
    AddLine(ModemStep3Line);

    // Step 3: the connect exchange, traced like any modem connection.
    if (CommLogOn == vbTrue)
        link_.OpenCommLog();
    if (link_.ConnectToSystem() != vbTrue) {
        finish(true);
        return;
    }
    AddLine(ModemSucceededLine);
    OnlineFlag = vbTrue;
    link_.DisconnectFromSystem();
    finish(false);
    received_.clear();
    cmdStart->setEnabled(true);
    OnlineFlag = vbFalse;
}

// During step 1 this closes the port but leaves waitEnded_ alone, so the run still ends when
// tmrMsgWait ticks, and running_ refuses a new start until then.
void frmModem::cmdStop_Click()
{
    received_.clear();
    CloseTestPort();
    link_.CloseLink();
    cmdStart->setEnabled(true);
}

void frmModem::cmdClear_Click()
{
    lstResult->clear();
}

void frmModem::cmdExit_Click()
{
    received_.clear();
    CloseTestPort();
    link_.CloseLink();
    Form_Unload();
    done(0);
}

void frmModem::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

// Collects replies in received_ across calls, so an OK that arrives as O and then K is still
// found. Other text, such as ERROR, does not end the wait and leaves it to the timer.
void frmModem::sioModem_OnComm()
{
    if (!sioModem->ReceiveNotify())
        return;
    sioModem->SetReceiveNotify(false);
    bool ended = false;
    if (sioModem->BytesAvailable() > 0) {
        received_ += runtime::FromAnsi(sioModem->Read());
        if (received_.contains(QLatin1String("CONNECT")) || received_.contains(QLatin1String("OK"))) {
            EndWait(true);
            ended = true;
        } else if (received_.contains(QLatin1String("BUSY"))) {
            EndWait(false);
            ended = true;
            // EndWait only sets flags, so this line is listed before the waiting cmdStart_Click
            // resumes and adds the failed line.
            AddLine(ModemBusyLine);
        }
    }
    if (!ended)
        sioModem->SetReceiveNotify(true);
}

void frmModem::EndWait(bool result)
{
    tmrMsgWait->SetEnabled(false);
    waitEnded_ = true;
    waitResult_ = result;
}

void frmModem::tmrMsgWait_Timer()
{
    tmrMsgWait->SetEnabled(false);
    waitResult_ = false;
    waitEnded_ = true;
}

bool frmModem::WaitModemReply(int intervalMs)
{
    tmrMsgWait->SetInterval(intervalMs);
    tmrMsgWait->SetEnabled(true);
    waitEnded_ = false;
    waitResult_ = true;
    // tmrMsgWait is what bounds this wait; both its handler and EndWait write waitResult_,
    // replacing the true set above.
    osclock::WaitUntil([this] { return waitEnded_; }, -1);
    tmrMsgWait->SetEnabled(false);
    return waitResult_;
}
