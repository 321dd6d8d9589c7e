#pragma once
// frmModem, the modem test window ("MODEM Test"): checks a modem link in three steps and lists the
// outcome of each.
//   [1] the PC's modem answers "ATQ0V1E0" on the window's own port sioModem within 3 s;
//   [2] the modem reaches the remote modem at the number typed in txtRemote (DialModem on the main
//       window's port);
//   [3] the telephone system answers the connect exchange (ConnectToSystem), after which the link is
//       ended again (DisconnectFromSystem: the program is off line, mode 3).
// Steps 2 and 3 run as a modem link (CurrentLinkKind 1 while they run, restored afterwards), and the
// trace log is opened before the connect exchange sends its first frame.
//
// The number must be a dial number (IsDialNumber) before anything is sent. Every handler is a public
// procedure, so tests drive the window with a memory transport and the manual clock.
#include "platform/comm/Transport.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace osclock {
class Timer;
}

// What the modem test uses of the link beyond its own port.
struct ModemTestLink {
    std::function<qint16(const QString &number)> DialModem; // dials the number on the main port; -1 connected
    std::function<qint16()> ConnectToSystem;                // -1 when the system answered
    std::function<void()> DisconnectFromSystem;
    std::function<void()> CloseLink;   // closes the main window's port when open
    std::function<void()> OpenCommLog; // opens the trace log afresh
};

// The lines of lstResult.
inline const QString ModemStep1Line = QStringLiteral("[1] Testing between PC and local MODEM ....");
inline const QString ModemStep2Line = QStringLiteral("[2] Testing between local MODEM and remote MODEM ....");
inline const QString ModemStep3Line = QStringLiteral("[3] Testing between local MODEM and System QVX ....");
inline const QString ModemSucceededLine = QStringLiteral("     Result : Succeeded !!!");
inline const QString ModemFailedLine = QStringLiteral("     Result : Failed !!!");
inline const QString ModemBusyLine = QStringLiteral("     BUSY....");

inline constexpr int ModemReplyWaitMs = 3000;

class frmModem : public QDialog {
    Q_OBJECT
public:
    // port: the window's own serial port (a serial transport when null); link: the link procedures
    // of steps 2 and 3, every one set.
    frmModem(QWidget *parent, std::unique_ptr<comm::Transport> port, ModemTestLink link);
    ~frmModem() override;

    QLabel *lblRemote = nullptr;      // "Remote MODEM"
    QLineEdit *txtRemote = nullptr;   // the number to dial
    QListWidget *lstResult = nullptr; // the step and result lines
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdExit = nullptr;
    comm::Transport *sioModem = nullptr;  // owned by the window
    osclock::Timer *tmrMsgWait = nullptr; // the reply wait, 3000 ms, disabled at load

    void Form_Load();
    void Form_Unload();
    void cmdStart_Click();
    void cmdStop_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void sioModem_OnComm();
    void tmrMsgWait_Timer();
    // Starts tmrMsgWait with the interval, yields until the reply or the timer ends the wait; true
    // when the modem answered "OK" or "CONNECT".
    bool WaitModemReply(int intervalMs);

    QStringList ResultLines() const;
    QString ReceivedText() const { return received_; }
    bool Running() const { return running_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void AddLine(const QString &line);
    void EndWait(bool result);
    bool OpenTestPort();
    void CloseTestPort();

    std::unique_ptr<comm::Transport> port_;
    ModemTestLink link_;
    QString received_;
    bool waitEnded_ = true;
    bool waitResult_ = false;
    bool running_ = false;
    bool unloaded_ = false;
};

// Shows the modem test window modally (the Link menu's MODEM Test item). The window may hide itself
// while the dial runs; it stays the modal window until Exit or its close box.
void ShowModemTest();
