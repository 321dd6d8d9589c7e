/*
 * Carries bytes over a serial port, a TCP socket or a pair of in-memory ends. The serial and TCP
 * classes wrap a Qt device and turn its signals into Transport events, while a memory end appends
 * what it writes to its peer's inbox and posts its events to the Qt event loop. DataArrived
 * carries only a count; the receiver fetches the bytes with Read. Write refuses bytes until the
 * carrier is open, which for TCP means that the connection has completed.
 */
#include "platform/comm/Transport.h"

#include <QMetaObject>
#include <QSerialPort>
#include <QTcpSocket>
#include <QtGlobal>

namespace comm {

Transport::~Transport() = default;

// ---------------------------------------------------------------- serial settings

bool ParseSerialSettings(const QString &text, SerialSettings &settings)
{
    // "19200,n,8,1" gives four parts, and blanks around each are trimmed; "9600,n,8" already fails
    // on the count.
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const qint32 baud = parts[0].trimmed().toInt(&ok);
    if (!ok || baud <= 0)
        return false;
    const QString parity = parts[1].trimmed().toLower();
    if (parity.size() != 1 || !QStringLiteral("neoms").contains(parity))
        return false;
    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8)
        return false;
    const int stopBits = parts[3].trimmed().toInt(&ok);
    if (!ok || (stopBits != 1 && stopBits != 2))
        return false;
    // Nothing is stored before the last check has passed, which is what keeps the caller's values
    // intact on failure.
    settings.baud = baud;
    settings.parity = parity.at(0).toLatin1();
    settings.dataBits = dataBits;
    settings.stopBits = stopBits;
    return true;
}

QString SerialDeviceName(int portNo)
{
    if (portNo < 1)
        return QString();
    // Read on each call; a variable set to an empty text counts as unset. Without one, port 3
    // becomes COM3 on Windows and /dev/ttyS2 elsewhere.
    const QByteArray over = qgetenv(QByteArray("ORVIK_COM") + QByteArray::number(portNo));
    if (!over.isEmpty())
        return QString::fromLocal8Bit(over);
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNo);
#else
    return QStringLiteral("/dev/ttyS%1").arg(portNo - 1);
#endif
}

// ---------------------------------------------------------------- serial port

struct SerialTransport::Impl {
    QSerialPort port;
};

SerialTransport::SerialTransport(QObject *parent) : Transport(parent), d(new Impl)
{
    connect(&d->port, &QSerialPort::readyRead, this, [this] {
        // The flag is tested when bytes arrive. With it off they still collect in the port and can
        // be read, but switching it on later raises no event for them by itself.
        if (receiveNotify_)
            emit DataArrived(d->port.bytesAvailable());
    });
    connect(&d->port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError && d->port.isOpen()) {
            // The text is copied before close(), which resets the port's error string. Listeners
            // are told last, so they already see State() as Closed.
            SetErrorText(d->port.errorString());
            d->port.close();
            emit Disconnected();
        }
    });
}

SerialTransport::~SerialTransport() = default;

bool SerialTransport::Open(const Endpoint &where)
{
    Close();
    SetErrorText(QString());
    SerialSettings settings;
    if (!ParseSerialSettings(where.settings, settings)) {
        SetErrorText(QStringLiteral("Invalid port settings \"%1\"").arg(where.settings));
        return false;
    }
    if (where.device.isEmpty()) {
        SetErrorText(QStringLiteral("Invalid port number"));
        return false;
    }
    d->port.setPortName(where.device);
    if (!d->port.open(QIODevice::ReadWrite)) {
        SetErrorText(QStringLiteral("%1: %2").arg(where.device, d->port.errorString()));
        return false;
    }
    QSerialPort::Parity parity = QSerialPort::NoParity;
    // The parser lets only n, e, o, m and s through, so the default case stands for n.
    switch (settings.parity) {
    case 'e': parity = QSerialPort::EvenParity; break;
    case 'o': parity = QSerialPort::OddParity; break;
    case 'm': parity = QSerialPort::MarkParity; break;
    case 's': parity = QSerialPort::SpaceParity; break;
    default: break;
    }
    // Applied to the open port, so a value the device refuses shows up here; the first refusal
    // ends the chain. Flow control must not be in hardware mode, or setRequestToSend below would
    // fail.
    const bool set = d->port.setBaudRate(settings.baud) && d->port.setParity(parity) &&
                     d->port.setDataBits(QSerialPort::DataBits(settings.dataBits)) &&
                     d->port.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
                     d->port.setFlowControl(QSerialPort::NoFlowControl);
    if (!set) {
        SetErrorText(QStringLiteral("%1: %2").arg(where.device, d->port.errorString()));
        d->port.close();
        return false;
    }
    // A device without modem lines (a pseudo terminal) refuses RTS; the link works without it.
    d->port.setRequestToSend(where.rts);
    // Keeps a refused RTS from lingering as the port's current error after a successful open.
    d->port.clearError();
    return true;
}

bool SerialTransport::Open(const QString &device, const QString &settings, bool rts)
{
    Endpoint where;
    where.device = device;
    where.settings = settings;
    where.rts = rts;
    return Open(where);
}

QString SerialTransport::Device() const
{
    return d->port.portName();
}

TransportState SerialTransport::State() const
{
    return d->port.isOpen() ? TransportState::Connected : TransportState::Closed;
}

void SerialTransport::Close()
{
    if (!d->port.isOpen())
        return;
    // Blocks for up to 500 ms so that queued output can leave before the port closes.
    if (d->port.bytesToWrite() > 0)
        d->port.waitForBytesWritten(500);
    d->port.close();
}

bool SerialTransport::Write(const QByteArray &bytes)
{
    if (!d->port.isOpen())
        return false;
    return d->port.write(bytes) == bytes.size();
}

qint64 SerialTransport::BytesToWrite() const
{
    return d->port.isOpen() ? d->port.bytesToWrite() : 0;
}

void SerialTransport::DiscardOutput()
{
    if (d->port.isOpen())
        d->port.clear(QSerialPort::Output);
}

qint64 SerialTransport::BytesAvailable()
{
    return d->port.isOpen() ? d->port.bytesAvailable() : 0;
}

QByteArray SerialTransport::Read(qint64 maxBytes)
{
    if (!d->port.isOpen())
        return QByteArray();
    return maxBytes < 0 ? d->port.readAll() : d->port.read(maxBytes);
}

void SerialTransport::DiscardInput()
{
    if (!d->port.isOpen())
        return;
    d->port.clear(QSerialPort::Input);
    // Also drops what the port object itself may still buffer.
    d->port.readAll();
}

// ---------------------------------------------------------------- TCP client

struct TcpTransport::Impl {
    QTcpSocket socket;
    bool closing = false;
};

TcpTransport::TcpTransport(QObject *parent) : Transport(parent), d(new Impl)
{
    connect(&d->socket, &QTcpSocket::readyRead, this, [this] {
        if (receiveNotify_)
            emit DataArrived(d->socket.bytesAvailable());
    });
    connect(&d->socket, &QTcpSocket::connected, this, [this] { emit Connected(); });
    connect(&d->socket, &QTcpSocket::disconnected, this, [this] {
        // closing marks a disconnect that this side asked for, so only a loss from outside is
        // reported. Resetting it here makes the next disconnect count as unexpected again.
        if (!d->closing)
            emit Disconnected();
        d->closing = false;
    });
    connect(&d->socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { SetErrorText(d->socket.errorString()); });
}

TcpTransport::~TcpTransport()
{
    // abort() can emit disconnected while the handler is still attached; the flag keeps listeners
    // from hearing about it during destruction.
    d->closing = true;
    d->socket.abort();
}

bool TcpTransport::Open(const Endpoint &where)
{
    Close();
    SetErrorText(QString());
    if (where.host.isEmpty() || where.port == 0) {
        SetErrorText(QStringLiteral("No remote host"));
        return false;
    }
    // Giving up a connection attempt that never completed emits no disconnected, so Close may
    // leave the flag set; a later hang-up would then go unreported.
    d->closing = false;
    d->socket.connectToHost(where.host, where.port);
    return true;
}

bool TcpTransport::ConnectToHost(const QString &host, quint16 port)
{
    Endpoint where;
    where.host = host;
    where.port = port;
    return Open(where);
}

TransportState TcpTransport::State() const
{
    switch (d->socket.state()) {
    case QAbstractSocket::ConnectedState: return TransportState::Connected;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState: return TransportState::Connecting;
    default: return TransportState::Closed;
    }
}

void TcpTransport::Close()
{
    // Tests the socket's own state rather than State(), which reports Closed for a socket that is
    // still closing and has yet to be aborted.
    if (d->socket.state() == QAbstractSocket::UnconnectedState)
        return;
    d->closing = true;
    if (d->socket.state() == QAbstractSocket::ConnectedState) {
        // Queued bytes (a log-off message) still go out before the connection closes.
        d->socket.flush();
        d->socket.disconnectFromHost();
        // disconnectFromHost may finish at once; otherwise the wait is limited to 500 ms and the
        // abort below ends what remains.
        if (d->socket.state() != QAbstractSocket::UnconnectedState)
            d->socket.waitForDisconnected(500);
    }
    d->socket.abort();
}

bool TcpTransport::Write(const QByteArray &bytes)
{
    if (d->socket.state() != QAbstractSocket::ConnectedState)
        return false;
    return d->socket.write(bytes) == bytes.size();
}

qint64 TcpTransport::BytesToWrite() const
{
    return d->socket.bytesToWrite();
}

void TcpTransport::DiscardOutput()
{}

qint64 TcpTransport::BytesAvailable()
{
    return d->socket.bytesAvailable();
}

QByteArray TcpTransport::Read(qint64 maxBytes)
{
    return maxBytes < 0 ? d->socket.readAll() : d->socket.read(maxBytes);
}

void TcpTransport::DiscardInput()
{
    d->socket.readAll();
}

// ---------------------------------------------------------------- in-memory pair

std::pair<std::unique_ptr<MemoryTransport>, std::unique_ptr<MemoryTransport>> MakeMemoryPair()
{
    // The constructor is private and open to this friend function only, so std::make_unique could
    // not be used.
    std::unique_ptr<MemoryTransport> a(new MemoryTransport);
    std::unique_ptr<MemoryTransport> b(new MemoryTransport);
    a->peer_ = b.get();
    b->peer_ = a.get();
    return {std::move(a), std::move(b)};
}

MemoryTransport::~MemoryTransport()
{
    // Each end holds a plain pointer to the other; clearing it lets the survivor go on writing,
    // with its bytes dropped.
    if (peer_)
        peer_->peer_ = nullptr;
}

bool MemoryTransport::Open(const Endpoint &where)
{
    // Kept before the failure check, so LastEndpoint also shows an endpoint whose opening was
    // refused.
    endpoint_ = where;
    if (!failOpen_.isEmpty()) {
        SetErrorText(failOpen_);
        return false;
    }
    SetErrorText(QString());
    open_ = true;
    inbox_.clear();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked when the event runs: a Close made in the meantime suppresses Connected.
            if (open_)
                emit Connected();
        },
        Qt::QueuedConnection);
    return true;
}

void MemoryTransport::PeerHangUp()
{
    if (peer_)
        peer_->open_ = false;
    QMetaObject::invokeMethod(
        this, [this] { emit Disconnected(); }, Qt::QueuedConnection);
}

TransportState MemoryTransport::State() const
{
    return open_ ? TransportState::Connected : TransportState::Closed;
}

void MemoryTransport::Close()
{
    open_ = false;
    inbox_.clear();
}

bool MemoryTransport::Write(const QByteArray &bytes)
{
    if (!open_)
        return false;
    // Recorded before the peer is looked at, so Written includes bytes that nobody received.
    written_.append(bytes);
    if (peer_ && peer_->open_)
        peer_->Deliver(bytes);
    return true;
}

void MemoryTransport::Deliver(const QByteArray &bytes)
{
    inbox_.append(bytes);
    // One pending notification covers several writes: 10 and then 5 bytes before the event loop
    // runs give a single DataArrived(15).
    if (notifyQueued_)
        return;
    notifyQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that bytes delivered from inside a handler queue a new
            // notification. The conditions are tested only now, since the inbox may have been read
            // or the end closed meanwhile.
            notifyQueued_ = false;
            if (open_ && receiveNotify_ && !inbox_.isEmpty())
                emit DataArrived(inbox_.size());
        },
        Qt::QueuedConnection);
}

qint64 MemoryTransport::BytesAvailable()
{
    return inbox_.size();
}

QByteArray MemoryTransport::Read(qint64 maxBytes)
{
    // With 4 bytes waiting, a request for 10 returns 4 and a negative one returns them all.
    const qint64 n = maxBytes < 0 ? inbox_.size() : qMin<qint64>(maxBytes, inbox_.size());
    const QByteArray out = inbox_.left(n);
    inbox_.remove(0, n);
    return out;
}

void MemoryTransport::DiscardInput()
{
    inbox_.clear();
}

} // namespace comm
