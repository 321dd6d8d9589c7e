// Modem dialling: the commands sent, the answers that end the dial, the time-out and Cancel.
#include "LinkRig.h"

#include "platform/ui/ScriptedService.h"

using namespace olink;

// Plays a modem on the far end of the memory line while DialModem runs on the near end. Bytes
// written by the dial raise DataArrived, and Take gathers them into lines, records each as a
// command and answers it: "OK" for ordinary commands, dialAnswer for the number. Since that
// happens inside the DialModem call, a test sets dialAnswer beforehand and afterwards checks the
// result, the commands, the port and the message boxes. Time comes from the manual clock of the
// rig.
class ModemDialTest : public LinkRigTest {
protected:
    void SetUp() override
    {
        LinkRigTest::SetUp();
        CurrentLinkKind = 1;
        SerialPortNo = 2;
        SerialBaud = 9600;
        // The rig opens the port, but DialModem has to open it itself with the settings made from
        // SerialPortNo and SerialBaud.
        sio->Close();
        peer.reset(); // this system speaks AT commands, not frames
        QObject::connect(sioPeer.get(), &comm::Transport::DataArrived, &owner, [this](qint64) { Take(); });
        scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
    }
    ui::ScriptedService &scripted() { return folder.scripted(); }
    // A command may arrive in parts, so an unfinished line stays in text until its CR LF comes.
    // For "ATZ0\r\n" the end is found at 4 and six characters are removed, line end included.
    void Take()
    {
        text += QString::fromLatin1(sioPeer->Read());
        int end;
        while ((end = text.indexOf(QStringLiteral("\r\n"))) >= 0) {
            const QString line = text.left(end);
            text.remove(0, end + 2);
            commands << line;
            if (line.startsWith(QStringLiteral("ATDT"))) {
                for (const QByteArray &piece : dialAnswer)
                    sioPeer->Write(piece);
            } else {
                sioPeer->Write("OK\r\n"); // also what an unsolicited reset answer would look like
            }
        }
    }
    QStringList Messages()
    {
        QStringList out;
        for (const ui::Question &q : folder.scripted().Questions())
            out << q.text;
        return out;
    }
    QString text;
    QStringList commands;
    // Written piece by piece when ATDT arrives. A piece need not be a whole line, and an empty
    // list leaves the dial without an answer.
    QList<QByteArray> dialAnswer;
};

TEST_F(ModemDialTest, ConnectAnswerCountsEvenInPieces)
{
    // Neither piece holds the word CONNECT, so the dial must search the text collected so far and
    // not the latest arrival.
    dialAnswer = {"\r\nCONN", "ECT 9600\r\n"};
    EXPECT_EQ(DialModem(vbTrue, QStringLiteral(" 555-1234 ")), vbTrue);
    // The number goes out without its outer blanks, after the reset and the register setting.
    EXPECT_EQ(commands, QStringList({QStringLiteral("ATZ0"), QStringLiteral("ATS6=0"), QStringLiteral("ATDT555-1234")}));
    EXPECT_TRUE(sio->IsOpen()) << "the port stays open for the frames";
    EXPECT_FALSE(sio->ReceiveNotify()) << "receive events off";
    EXPECT_TRUE(sio->LastEndpoint().rts);
    EXPECT_EQ(sio->LastEndpoint().settings, QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(sio->LastEndpoint().device, comm::SerialDeviceName(2));
    EXPECT_EQ(LinkState, 1);
    EXPECT_FALSE(tmrModem->Enabled());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ModemDialTest, FailingAnswersEndTheDialAtOnce)
{
    struct Case {
        QByteArray answer;
        bool busyBox;
    };
    for (const Case &c : {Case{"BUSY\r\n", true}, Case{"NO CARRIER\r\n", false}, Case{"NO DIALTONE\r\n", false}}) {
        dialAnswer = {c.answer};
        // Questions pile up across dials, so each case starts with an empty list.
        scripted().Clear();
        scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
        const qint64 start = Now();
        EXPECT_EQ(DialModem(vbTrue, QStringLiteral("1234")), vbFalse) << c.answer.constData();
        // Now reads the manual clock, so this bounds the waiting the dial asked for and not the
        // speed of the machine.
        EXPECT_LT(Now() - start, 5000) << c.answer.constData();
        EXPECT_FALSE(sio->IsOpen());
        EXPECT_EQ(LinkState, 0);
        QStringList expected;
        if (c.busyBox)
            expected << QStringLiteral("Busy...");
        expected << QStringLiteral("Failed connection to remote MODEM.");
        EXPECT_EQ(Messages(), expected) << c.answer.constData();
    }
}

TEST_F(ModemDialTest, OkIsNotAConnectionAndTheDialTimesOut)
{
    // The modem also answers OK to ATZ0 and ATS6=0, so after ATDT it says nothing about a
    // connection and the dial waits until its time limit.
    dialAnswer = {"OK\r\n"};
    const qint64 start = Now();
    EXPECT_EQ(DialModem(vbTrue, QStringLiteral("1234")), vbFalse);
    EXPECT_GE(Now() - start, ModemDialMs);
    EXPECT_FALSE(sio->IsOpen());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Failed connection to remote MODEM.")});
}

TEST_F(ModemDialTest, CancelEndsTheDial)
{
    // Ticks on the manual clock while the dial is waiting, and stops itself so that Cancel is
    // pressed once.
    osclock::Timer press(3000);
    QObject::connect(&press, &osclock::Timer::Tick, [&] {
        press.SetEnabled(false);
        CancelRequested = vbTrue;
    });
    press.SetEnabled(true);
    EXPECT_EQ(DialModem(vbTrue, QStringLiteral("1234")), vbFalse);
    EXPECT_FALSE(sio->IsOpen());
    // A cancelled dial shows its own message in place of the failure one, not both.
    ASSERT_EQ(folder.scripted().Questions().size(), 1);
    EXPECT_EQ(folder.scripted().Questions()[0].text, QStringLiteral("Canceled connection to remote MODEM."));
    EXPECT_EQ(folder.scripted().Questions()[0].title, QStringLiteral("Canceled Link"));
}

TEST_F(ModemDialTest, OnlyCheckedNumbersReachTheModem)
{
    struct Case {
        const char *in;
        const char *out;
    };
    // Digits, blanks, brackets, hyphens, commas, plus, star and hash pass, and outer blanks are
    // trimmed. One other character empties the whole number: "123;ATH" gives "" and not "123".
    for (const Case &c : {Case{"0049 (30) 123-45,,9*#", "0049 (30) 123-45,,9*#"}, Case{" +1 555 ", "+1 555"}, Case{"123;ATH", ""},
                          Case{"12\r\nATZ", ""}, Case{"5'; DROP", ""}, Case{"", ""}})
        EXPECT_EQ(CheckedDialNumber(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;

    // The modem is ready to connect, so the dial could succeed if the number were sent. The
    // failure below therefore comes from the number check.
    dialAnswer = {"CONNECT\r\n"};
    EXPECT_EQ(DialModem(vbTrue, QStringLiteral("123\r\nATH")), vbFalse);
    EXPECT_FALSE(commands.join(QLatin1Char('|')).contains(QStringLiteral("ATDT")));
    EXPECT_FALSE(sio->IsOpen());
}

TEST_F(ModemDialTest, StoredNumberMustBeAModemSite)
{
    // With vbFalse no number is passed and the stored one is used, which is empty here.
    RemoteTelNo.clear();
    EXPECT_EQ(DialModem(vbFalse), vbFalse);
    // Lets the modem side take what was still on its way when DialModem returned, before the
    // commands are compared.
    osclock::DoEvents();
    EXPECT_EQ(commands, QStringList({QStringLiteral("ATZ0"), QStringLiteral("ATS6=0")})) << "reset sent before 2144";
    EXPECT_FALSE(sio->IsOpen());
    EXPECT_EQ(folder.scripted().Questions().size(), 1);
}

TEST(ModemOutcomeTest, FirstResultInTheTextDecides)
{
    // 1 means connected, 0 a failed dial and 255 no result yet. The echoed ATDT line before
    // CONNECT does not count as a result.
    EXPECT_EQ(ModemOutcome(QStringLiteral("ATDT1\r\nCONNECT 2400")), 1);
    EXPECT_EQ(ModemOutcome(QStringLiteral("OK\r\n")), 255);
    EXPECT_EQ(ModemOutcome(QStringLiteral("NO ANSWER")), 0);
    // The earlier result wins, so a CONNECT after NO CARRIER does not revive the dial.
    EXPECT_EQ(ModemOutcome(QStringLiteral("NO CARRIER\r\nCONNECT")), 0);
    EXPECT_EQ(ModemOutcome(QStringLiteral("connect")), 255) << "case-sensitive";
}
