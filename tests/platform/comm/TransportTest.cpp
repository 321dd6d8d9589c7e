// The transports: the memory pair's event rules, TCP over loopback, a serial port over a pseudo
// terminal, and the settings text.
#include "platform/clock/Clock.h"
#include "platform/comm/Transport.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using comm::Transport;
using comm::TransportState;

namespace {

// Runs the event loop until the condition holds. A condition that never comes true gives false
// after the timeout, so a broken transport fails its test and does not hang it.
bool WaitReal(const std::function<bool()> &done, int ms = 3000)
{
    return osclock::WaitUntil(done, ms) == osclock::WaitResult::Done;
}

} // namespace

TEST(SerialSettingsTest, ParsesTheSettingsTextAndRefusesOthers)
{
    struct Case {
        const char *text;
        bool ok;
        qint32 baud;
        char parity;
        int data;
        int stop;
    };
    // The second row shows that outer spaces are dropped and the parity letter is lowered. The
    // refused rows each break one thing: a missing field, a baud rate that is not a number or is
    // negative, an unknown parity, 9 data bits, 3 stop bits. Their zeros are fillers and are not
    // compared.
    const Case cases[] = {
        {"19200,n,8,1", true, 19200, 'n', 8, 1}, {" 9600,E,7,2 ", true, 9600, 'e', 7, 2}, {"38400,n,8,1", true, 38400, 'n', 8, 1},
        {"19200,n,8", false, 0, 0, 0, 0},        {"abc,n,8,1", false, 0, 0, 0, 0},        {"-5,n,8,1", false, 0, 0, 0, 0},
        {"19200,x,8,1", false, 0, 0, 0, 0},      {"19200,n,9,1", false, 0, 0, 0, 0},      {"19200,n,8,3", false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        comm::SerialSettings s;
        EXPECT_EQ(comm::ParseSerialSettings(QString::fromLatin1(c.text), s), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(s.baud, c.baud) << c.text;
            EXPECT_EQ(s.parity, c.parity) << c.text;
            EXPECT_EQ(s.dataBits, c.data) << c.text;
            EXPECT_EQ(s.stopBits, c.stop) << c.text;
        }
    }
}

TEST(SerialSettingsTest, DeviceNameOfAPortNumber)
{
    EXPECT_EQ(comm::SerialDeviceName(0), QString());
    qunsetenv("ORVIK_COM3");
#ifndef Q_OS_WIN
    // Port numbers count from 1 and these device names from 0.
    EXPECT_EQ(comm::SerialDeviceName(1), QStringLiteral("/dev/ttyS0"));
#endif
    // A variable named after the port number replaces the built-in name. It is looked up at the
    // call, so setting it here takes effect at once.
    qputenv("ORVIK_COM3", "/dev/pts/42");
    EXPECT_EQ(comm::SerialDeviceName(3), QStringLiteral("/dev/pts/42"));
    // The environment belongs to the whole process, so the override must not stay behind for later
    // tests.
    qunsetenv("ORVIK_COM3");
}

TEST(MemoryTransportTest, EventsComeFromTheEventLoopOnly)
{
    auto [a, b] = comm::MakeMemoryPair();
    int connectedA = 0;
    QList<qint64> arrivals;
    QObject::connect(a.get(), &Transport::Connected, [&] { ++connectedA; });
    QObject::connect(b.get(), &Transport::DataArrived, [&](qint64 n) { arrivals << n; });

    EXPECT_EQ(a->State(), TransportState::Closed);
    EXPECT_FALSE(a->Write("x")) << "a closed end sends nothing";
    ASSERT_TRUE(a->Open());
    ASSERT_TRUE(b->Open());
    EXPECT_EQ(connectedA, 0) << "Connected is not raised inside Open";
    ASSERT_TRUE(a->Write("abc"));
    ASSERT_TRUE(a->Write("de"));
    EXPECT_TRUE(arrivals.isEmpty()) << "DataArrived is not raised inside Write";
    // The bytes are already in b's buffer although no event has announced them; only the
    // notification waits for the loop.
    EXPECT_EQ(b->BytesAvailable(), 5);
    osclock::DoEvents();
    EXPECT_EQ(connectedA, 1);
    ASSERT_EQ(arrivals.size(), 1) << "two writes before the loop ran give one arrival";
    // 3 + 2 bytes: the event carries the total waiting, not the size of one write.
    EXPECT_EQ(arrivals[0], 5);
    EXPECT_EQ(b->Read(2), QByteArray("ab"));
    EXPECT_EQ(b->Read(), QByteArray("cde"));

    // Switching notification off silences the event but does not stop reception: the byte still
    // lands in the buffer.
    b->SetReceiveNotify(false);
    a->Write("z");
    osclock::DoEvents();
    EXPECT_EQ(arrivals.size(), 1) << "receive notification off";
    EXPECT_EQ(b->BytesAvailable(), 1);
    b->DiscardInput();
    EXPECT_EQ(b->BytesAvailable(), 0);
}

TEST(MemoryTransportTest, HangUpAndRefusedOpen)
{
    auto [a, b] = comm::MakeMemoryPair();
    a->Open();
    b->Open();
    int gone = 0;
    QObject::connect(a.get(), &Transport::Disconnected, [&] { ++gone; });
    // Called on a, this closes b at once, while a learns of it through Disconnected when the loop
    // runs. a itself stays open, which is why its later Write succeeds.
    a->PeerHangUp();
    EXPECT_EQ(b->State(), TransportState::Closed);
    osclock::DoEvents();
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(a->Write("lost")) << "a line with nobody listening takes the bytes";
    EXPECT_EQ(b->BytesAvailable(), 0);

    a->FailOpen(QStringLiteral("port busy"));
    EXPECT_FALSE(a->Open());
    EXPECT_EQ(a->ErrorText(), QStringLiteral("port busy"));
}

TEST(TcpTransportTest, ConnectSendReceiveAndFlushOnClose)
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    comm::TcpTransport tcp;
    int connected = 0;
    QByteArray received;
    QObject::connect(&tcp, &Transport::Connected, [&] { ++connected; });
    QObject::connect(&tcp, &Transport::DataArrived, [&](qint64) { received += tcp.Read(); });

    comm::Endpoint where;
    where.host = QStringLiteral("127.0.0.1");
    where.port = server.serverPort();
    ASSERT_TRUE(tcp.Open(where));
    // The client's event and the server's pending connection may come in either order. Both are
    // needed, since nextPendingConnection returns null when nothing is pending.
    ASSERT_TRUE(WaitReal([&] { return connected == 1 && server.hasPendingConnections(); }));
    EXPECT_EQ(tcp.State(), TransportState::Connected);
    QTcpSocket *peer = server.nextPendingConnection();
    peer->write("hello");
    peer->flush();
    ASSERT_TRUE(WaitReal([&] { return received == "hello"; }));

    QByteArray atPeer;
    ASSERT_TRUE(tcp.Write(QByteArray(80, 'q')));
    // No event loop runs between Write and Close, so the 80 bytes may still be queued here. The
    // state reads Closed at once, and the wait below gives them the chance to go out.
    tcp.Close();
    EXPECT_EQ(tcp.State(), TransportState::Closed);
    ASSERT_TRUE(WaitReal([&] {
        atPeer += peer->readAll();
        return atPeer.size() == 80;
    })) << "bytes written just before Close still go out";
    EXPECT_FALSE(tcp.Write("x"));
}

TEST(TcpTransportTest, RefusedConnectionRaisesNoEvent)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    // Listening and then closing yields a port number that was free a moment ago, where a
    // connection should be refused.
    const quint16 port = server.serverPort();
    server.close();
    comm::TcpTransport tcp;
    int connected = 0;
    QObject::connect(&tcp, &Transport::Connected, [&] { ++connected; });
    comm::Endpoint where;
    where.host = QStringLiteral("127.0.0.1");
    where.port = port;
    // Open succeeds because it only starts the attempt; the refusal shows later, as a state that
    // falls back to Closed.
    ASSERT_TRUE(tcp.Open(where));
    WaitReal([&] { return tcp.State() == TransportState::Closed; }, 2000);
    EXPECT_EQ(tcp.State(), TransportState::Closed);
    EXPECT_EQ(connected, 0);
    EXPECT_FALSE(comm::TcpTransport().Open(comm::Endpoint())) << "no host";
}

TEST(SerialTransportTest, PseudoTerminalCarriesBytesBothWays)
{
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    termios raw{};
    tcgetattr(slave, &raw);
    // Raw mode keeps the terminal layer from interpreting bytes. In the default mode input is held
    // until a line ends, and 0x03 in the frame below would act as the interrupt character.
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    // The master is polled from inside a wait condition, where a blocking read would stall the
    // event loop.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    comm::SerialTransport port;
    comm::Endpoint where;
    where.device = QString::fromLocal8Bit(name);
    where.settings = QStringLiteral("bogus");
    // Bad settings fail the open and leave an error text, and the same object can still be opened
    // afterwards.
    EXPECT_FALSE(port.Open(where));
    EXPECT_FALSE(port.ErrorText().isEmpty());
    where.settings = QStringLiteral("19200,n,8,1");
    ASSERT_TRUE(port.Open(where)) << port.ErrorText().toStdString();
    EXPECT_EQ(port.State(), TransportState::Connected);

    // The length is given because the second byte is zero; without it the array would end after
    // one byte.
    const QByteArray frame("\x02\x00\x01\x41\x40\x03", 6);
    ASSERT_EQ(::write(master, frame.constData(), frame.size()), frame.size());
    ASSERT_TRUE(WaitReal([&] { return port.BytesAvailable() >= frame.size(); }));
    EXPECT_EQ(port.Read(1), QByteArray(1, '\x02')) << "one byte per read";
    EXPECT_EQ(port.Read(), frame.mid(1));

    ASSERT_TRUE(port.Write(QByteArray(1, '\x05')));
    QByteArray back;
    ASSERT_TRUE(WaitReal([&] {
        char buf[16];
        // Returns -1 while nothing has arrived; the condition then stays false and is tried again.
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0)
            back.append(buf, int(n));
        return !back.isEmpty();
    }));
    EXPECT_EQ(back, QByteArray(1, '\x05'));

    port.Close();
    EXPECT_EQ(port.State(), TransportState::Closed);
    ::close(slave);
    ::close(master);

    where.device = QStringLiteral("/dev/no-such-port");
    // The settings are still the valid ones from above, so the missing device alone makes this
    // fail.
    EXPECT_FALSE(port.Open(where));
}
