#pragma once
// The byte carriers of the link: a serial port (QSerialPort), a TCP client (QTcpSocket) and an
// in-memory pair for tests, behind one event-style interface. The link's protocol code reads and
// writes through Transport only, so it runs unchanged over any of them.
//
// Events (DataArrived, Connected, Disconnected) are delivered only from the event loop, never from
// inside the call that caused them (a Write on one end of the memory pair reaches the other end at
// the next DoEvents / wait).
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

namespace comm {

// The state of a transport, as the link code tests it (the TCP control's 0 closed / 7 connected).
enum class TransportState { Closed, Connecting, Connected };

// Where a transport opens: a serial device with its settings text and RTS line, or a TCP host and
// port. Each kind reads its own fields.
struct Endpoint {
    QString device;   // serial: port name or device path
    QString settings; // serial: "19200,n,8,1"
    bool rts = false; // serial: RTS line on
    QString host;     // TCP
    quint16 port = 0; // TCP
};

class Transport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Transport() override;

    // Opens the carrier (closing it first when it is not closed). Serial: synchronous, true when the
    // port is open. TCP: starts connecting, true when started; Connected follows from the event loop
    // on success, and a refused connection raises no event (the caller's own wait runs out).
    // false with ErrorText() when it cannot be opened.
    virtual bool Open(const Endpoint &where) = 0;
    virtual TransportState State() const = 0;
    bool IsOpen() const { return State() == TransportState::Connected; }
    // Closes the carrier when it is not closed; nothing happens otherwise. Pending output is flushed
    // first where the carrier allows it (a log-off message written just before still goes out).
    virtual void Close() = 0;

    // Queues bytes for sending; false (nothing queued) when the transport is not connected.
    virtual bool Write(const QByteArray &bytes) = 0;
    // Bytes queued and not yet handed to the carrier (the port's output buffer count).
    virtual qint64 BytesToWrite() const = 0;
    // Drops queued output not yet sent (output buffer count set to 0).
    virtual void DiscardOutput() = 0;

    // Bytes received and not yet read (the port's input buffer count; what the event loop has
    // taken from the carrier so far).
    virtual qint64 BytesAvailable() = 0;
    // Reads up to maxBytes received bytes (all of them with a negative maxBytes).
    virtual QByteArray Read(qint64 maxBytes = -1) = 0;
    // Drops every received byte not yet read (input buffer count set to 0).
    virtual void DiscardInput() = 0;

    // Whether DataArrived is emitted (the port's receive threshold: 1 on, 0 off). On by default.
    void SetReceiveNotify(bool on) { receiveNotify_ = on; }
    bool ReceiveNotify() const { return receiveNotify_; }

    // The description of the last failure (open refused, write error, ...); empty when none.
    QString ErrorText() const { return error_; }

signals:
    // New bytes arrived; bytesTotal = BytesAvailable() at the time of the event.
    void DataArrived(qint64 bytesTotal);
    // An asynchronous connect (TCP) has completed.
    void Connected();
    // The peer closed the carrier or it failed (not emitted by our own Close).
    void Disconnected();

protected:
    void SetErrorText(const QString &text) { error_ = text; }
    bool receiveNotify_ = true;
    QString error_;
};

// ---------------------------------------------------------------- serial port

// The serial settings text of the port control: the baud rate followed by ",n,8,1", e.g.
// "19200,n,8,1". Parsed by ParseSerialSettings (parity n/e/o/m/s, data bits 5-8, stop bits 1/2).
struct SerialSettings {
    qint32 baud = 19200;
    char parity = 'n';
    int dataBits = 8;
    int stopBits = 1;
};
// false when the text is not of that form (and settings is left unchanged).
bool ParseSerialSettings(const QString &text, SerialSettings &settings);

// The device of a port number: the environment variable ORVIK_COM<n> when set (lets a pseudo
// terminal or any device path stand for COM n), else "COM<n>" on Windows and "/dev/ttyS<n-1>"
// elsewhere. Empty for port numbers below 1.
QString SerialDeviceName(int portNo);

class SerialTransport : public Transport {
    Q_OBJECT
public:
    explicit SerialTransport(QObject *parent = nullptr);
    ~SerialTransport() override;

    // Opens the device (a port name or a device path) with settings text "baud,p,d,s" and the RTS line
    // as given. Closes the port first when it is open. false with ErrorText() when it cannot be opened
    // or the settings text is bad.
    bool Open(const Endpoint &where) override;
    // The same with the three serial values.
    bool Open(const QString &device, const QString &settings, bool rts);
    QString Device() const;

    TransportState State() const override;
    void Close() override;
    bool Write(const QByteArray &bytes) override;
    qint64 BytesToWrite() const override;
    void DiscardOutput() override;
    qint64 BytesAvailable() override;
    QByteArray Read(qint64 maxBytes = -1) override;
    void DiscardInput() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// ---------------------------------------------------------------- TCP client

class TcpTransport : public Transport {
    Q_OBJECT
public:
    explicit TcpTransport(QObject *parent = nullptr);
    ~TcpTransport() override;

    bool Open(const Endpoint &where) override;
    // The same with host and port.
    bool ConnectToHost(const QString &host, quint16 port);
    TransportState State() const override;
    void Close() override;
    bool Write(const QByteArray &bytes) override;
    qint64 BytesToWrite() const override;
    void DiscardOutput() override;
    qint64 BytesAvailable() override;
    QByteArray Read(qint64 maxBytes = -1) override;
    void DiscardInput() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// ---------------------------------------------------------------- in-memory pair (tests)

class MemoryTransport : public Transport {
    Q_OBJECT
public:
    ~MemoryTransport() override;

    // Opens this end (state Connected; Connected is emitted from the event loop) and keeps the
    // endpoint for tests (LastEndpoint). Writes made while the peer end is closed are dropped, as on
    // a line with nobody listening.
    bool Open(const Endpoint &where = Endpoint()) override;
    Endpoint LastEndpoint() const { return endpoint_; }
    // Makes the next Open calls fail with this text (empty: succeed again).
    void FailOpen(const QString &text) { failOpen_ = text; }
    // Closes the far end as a hang-up: this end's Disconnected follows from the event loop.
    void PeerHangUp();
    // Every byte this end has written since it was made (for tests that inspect the traffic).
    QByteArray Written() const { return written_; }
    void ClearWritten() { written_.clear(); }

    TransportState State() const override;
    void Close() override;
    bool Write(const QByteArray &bytes) override;
    qint64 BytesToWrite() const override { return 0; }
    void DiscardOutput() override {}
    qint64 BytesAvailable() override;
    QByteArray Read(qint64 maxBytes = -1) override;
    void DiscardInput() override;

    MemoryTransport *Peer() const { return peer_; }

private:
    friend std::pair<std::unique_ptr<MemoryTransport>, std::unique_ptr<MemoryTransport>> MakeMemoryPair();
    MemoryTransport() = default;
    void Deliver(const QByteArray &bytes);

    MemoryTransport *peer_ = nullptr;
    Endpoint endpoint_;
    QString failOpen_;
    bool open_ = false;
    QByteArray inbox_;
    QByteArray written_;
    bool notifyQueued_ = false;
};

// Two connected ends; bytes written to one can be read from the other. Both start closed.
std::pair<std::unique_ptr<MemoryTransport>, std::unique_ptr<MemoryTransport>> MakeMemoryPair();

} // namespace comm
