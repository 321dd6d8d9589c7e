// The modem test window against a scripted fake modem on an in-memory serial pair, with the manual
// clock (its 3-second reply wait and 2-second pause cost no real time), and scripted link steps.
#include "LinkSetupFixture.h"

#include "link/setup/frmModem.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The far end of the window's port: answers each command line from a script.
class FakeModem {
public:
    // Does not own the transport. The connection has no context object and captures this, so it
    // lasts until the transport is destroyed: no data may arrive once this object is gone, and the
    // object must stay at its address.
    explicit FakeModem(comm::MemoryTransport *end) : end_(end)
    {
        end_->Open();
        QObject::connect(end_, &comm::Transport::DataArrived, [this] { OnData(); });
    }
    // The answer to the next command, sent as separate writes (each piece its own arrival).
    void Answer(const QString &command, QList<QByteArray> pieces) { answers_.append({command, std::move(pieces)}); }
    QStringList Commands() const { return commands_; }

private:
    // Gathers arrivals until a CR LF ends a command, so a command may come in pieces and one
    // arrival may hold several. With "ATQ0V1E0\r\nAT" buffered, the first command is recorded and
    // "AT" waits for its end. A command with no scripted answer is recorded too but gets no reply,
    // which is how a test plays a silent modem.
    void OnData()
    {
        buffer_ += end_->Read();
        int at;
        while ((at = buffer_.indexOf("\r\n")) >= 0) {
            const QString command = QString::fromLatin1(buffer_.left(at));
            // The 2 drops the CR LF as well; left in place, it would read as an empty command on
            // the next pass.
            buffer_.remove(0, at + 2);
            commands_ << command;
            for (int i = 0; i < answers_.size(); ++i) {
                if (answers_[i].first == command) {
                    for (const QByteArray &piece : answers_[i].second)
                        end_->Write(piece);
                    // Each answer serves once, so a test that runs the steps again must script it
                    // again. The removal shifts the later entries, hence the break.
                    answers_.removeAt(i);
                    break;
                }
            }
        }
    }
    comm::MemoryTransport *end_;
    QByteArray buffer_;
    QStringList commands_;
    QList<QPair<QString, QList<QByteArray>>> answers_;
};

// Joins the window under test to the fake modem and replaces the link steps with lambdas that log
// to calls.
class ModemTestTest : public LinkSetupFixture {
protected:
    // The clock comes first so that the window is built under manual time. The number is set
    // before the window too, because the window's number box starts with it.
    void SetUp() override
    {
        LinkSetupFixture::SetUp();
        clock.emplace();
        auto pair = comm::MakeMemoryPair();
        modemEnd = std::move(pair.second);
        modem.emplace(modemEnd.get());
        // Taken before the move below hands this end to the window.
        windowEnd = pair.first.get();
        ModemTestLink link;
        link.DialModem = [this](const QString &number) {
            // The link kind is logged as it stands during the call, which shows a temporary switch
            // that is undone by the end of the run.
            calls << QStringLiteral("dial ") + number + QStringLiteral(" kind ") + QString::number(CurrentLinkKind);
            return dialResult;
        };
        link.ConnectToSystem = [this] {
            calls << QStringLiteral("connect");
            return connectResult;
        };
        link.DisconnectFromSystem = [this] { calls << QStringLiteral("disconnect online ") + QString::number(OnlineFlag); };
        link.CloseLink = [this] { calls << QStringLiteral("close link"); };
        link.OpenCommLog = [this] { calls << QStringLiteral("open trace"); };
        RemoteTelNo = QStringLiteral("0,5551234");
        SerialPortNo = 3;
        SerialBaud = 9600;
        CommLogOn = vbTrue;
        form = std::make_unique<frmModem>(nullptr, std::move(pair.first), std::move(link));
    }
    // The window goes first, as its callbacks use this fixture; the modem goes before the
    // transport it points to, and the clock outlives them all.
    void TearDown() override
    {
        form.reset();
        modem.reset();
        modemEnd.reset();
        clock.reset();
        LinkSetupFixture::TearDown();
    }

    std::optional<osclock::ScopedManualClock> clock;
    std::unique_ptr<comm::MemoryTransport> modemEnd;
    std::optional<FakeModem> modem;
    // Owned by the window, so valid only while form is.
    comm::Transport *windowEnd = nullptr;
    std::unique_ptr<frmModem> form;
    QStringList calls;
    // Read when the step runs, so a test can change it after SetUp.
    qint16 dialResult = vbTrue;
    qint16 connectResult = vbTrue;
};

TEST_F(ModemTestTest, NumberMustBeADialNumberBeforeAnythingIsSent)
{
    EXPECT_EQ(form->txtRemote->text(), QStringLiteral("0,5551234"));
    // Blanks only, a second command after a semicolon, and a second command line after CR LF.
    for (const char *number : {"   ", "555;H0", "555\r\nATZ0"}) {
        form->txtRemote->setText(QString::fromLatin1(number));
        scripted().AnswerMsgBox(ui::vbOK);
        form->cmdStart->click();
        EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(2144));
    }
    EXPECT_TRUE(form->cmdStart->isEnabled());
    EXPECT_TRUE(form->ResultLines().isEmpty());
    EXPECT_FALSE(windowEnd->IsOpen());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ModemTestTest, AllThreeStepsPassAndTheLinkEndsOffLine)
{
    // The reply is split inside "OK", so the window has to join arrivals before it can recognise
    // it.
    modem->Answer(QStringLiteral("ATQ0V1E0"), {QByteArray("\r\nO"), QByteArray("K\r\n")});
    // Differs from the modem kind 1 logged by the dial step, so the check for 2 below proves the
    // old kind is put back.
    CurrentLinkKind = 2;
    const qint64 start = osclock::TickCount();
    form->cmdStart->click();

    EXPECT_EQ(form->ResultLines(), (QStringList{ModemStep1Line, ModemSucceededLine, ModemStep2Line, ModemSucceededLine,
                                                ModemStep3Line, ModemSucceededLine}));
    osclock::DoEvents(); // the reset written as the port closed reaches the modem
    EXPECT_EQ(modem->Commands(), (QStringList{QStringLiteral("ATQ0V1E0"), QStringLiteral("ATZ0")}));
    // Read after the run has closed the port: the transport still reports the endpoint it was last
    // opened with.
    const comm::Endpoint port = static_cast<comm::MemoryTransport *>(windowEnd)->LastEndpoint();
    EXPECT_EQ(port.device, comm::SerialDeviceName(3));
    EXPECT_EQ(port.settings, QStringLiteral("9600,n,8,1"));
    EXPECT_TRUE(port.rts);
    // Steps 2 and 3 run as a modem link; the trace is open before the connect sends anything.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("dial 0,5551234 kind 1"), QStringLiteral("open trace"),
                                  QStringLiteral("connect"), QStringLiteral("disconnect online -1")}));
    EXPECT_EQ(CurrentLinkKind, 2);
    EXPECT_EQ(OnlineFlag, vbFalse);
    EXPECT_FALSE(windowEnd->IsOpen());
    EXPECT_TRUE(form->cmdStart->isEnabled());
    EXPECT_FALSE(form->Running());
    EXPECT_LT(osclock::TickCount() - start, 3000); // 2 s pause, no reply time-out
}

TEST_F(ModemTestTest, StepOneFailsOnSilenceOrBusy)
{
    struct Case {
        const char *name;
        QList<QByteArray> answer; // empty: the modem stays silent
        QStringList lines;
        qint64 minElapsed;
    };
    const Case cases[] = {
        {"silent", {}, {ModemStep1Line, ModemFailedLine}, 3000},
        {"busy", {QByteArray("BU"), QByteArray("SY\r\n")}, {ModemStep1Line, ModemBusyLine, ModemFailedLine}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form->cmdClear->click();
        calls.clear();
        // Nothing is scripted for the silent case, so the command goes unanswered and the full
        // 3000 ms must pass.
        if (!c.answer.isEmpty())
            modem->Answer(QStringLiteral("ATQ0V1E0"), c.answer);
        const qint64 start = osclock::TickCount();
        form->cmdStart->click();
        const qint64 elapsed = osclock::TickCount() - start;
        EXPECT_EQ(form->ResultLines(), c.lines);
        EXPECT_GE(elapsed, c.minElapsed);
        EXPECT_LT(elapsed, 3100);
        EXPECT_EQ(calls, QStringList{QStringLiteral("close link")}); // Stop: both ports closed
        EXPECT_FALSE(windowEnd->IsOpen());
        EXPECT_TRUE(form->cmdStart->isEnabled());
        EXPECT_EQ(form->ReceivedText(), QString());
    }
}

TEST_F(ModemTestTest, LaterStepFailuresEndTheRunWithTheWindowShown)
{
    struct Case {
        qint16 dial;
        qint16 connect;
        QStringList calls;
        // A failed dial gives 4 lines: step 1, succeeded, step 2, failed. A failed connect gives
        // 6, since step 2 succeeds and step 3 adds its own two.
        int lines;
    };
    const Case cases[] = {
        {vbFalse, vbTrue, {QStringLiteral("dial 0,5551234 kind 1"), QStringLiteral("close link")}, 4},
        {vbTrue,
         vbFalse,
         {QStringLiteral("dial 0,5551234 kind 1"), QStringLiteral("open trace"), QStringLiteral("connect"),
          QStringLiteral("close link")},
         6},
    };
    for (const Case &c : cases) {
        form->cmdClear->click();
        calls.clear();
        dialResult = c.dial;
        connectResult = c.connect;
        modem->Answer(QStringLiteral("ATQ0V1E0"), {QByteArray("OK\r\n")});
        form->cmdStart->click();
        const QStringList lines = form->ResultLines();
        // Fatal on a mismatch, because last() must not be called on an empty list.
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.last(), ModemFailedLine);
        EXPECT_EQ(calls, c.calls);
        // The test never shows the window itself, so it is visible through its own code.
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->cmdStart->isEnabled());
        EXPECT_EQ(CurrentLinkKind, 0);
        EXPECT_EQ(OnlineFlag, vbFalse);
    }
}

} // namespace
