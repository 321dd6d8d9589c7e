#pragma once
// The simulated system's two media: the TCP connection and the serial line over a pseudo-terminal
// (with an optional modem in front). SimLink holds what the system does with a message whatever the
// medium; the subclasses carry the bytes.
#include "PbxSimulator.h"
#include "SimWire.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class QSocketNotifier;
class QTcpSocket;

namespace sim {

// The system's answer to the connect message (command 254, sub-code 1) in the variant it speaks.
QByteArray ConnectReply(const SimConfig &config);

class SimLink : public QObject {
    Q_OBJECT
public:
    explicit SimLink(PbxSimulator *sim, QObject *parent = nullptr);

    // One whole 80-byte message from the program (dealt with after the simulator's reply delay).
    void OnMessage(const QByteArray &block);
    // The system hangs up: the disconnect message, then the link drops.
    void SendHangUp();
    // Sends one payload of another message family (a program file answer) as it is.
    void SendPayload(const QByteArray &payload) { Transmit({payload}); }

protected:
    virtual bool IsSerial() const = 0;
    // Sends these blocks in order (one reply's worth up to a point where the system waits).
    virtual void Transmit(const QList<QByteArray> &blocks) = 0;
    // Ends the connection after what has been handed to Transmit.
    virtual void Drop() = 0;
    // The program gave up on the exchange in progress: drop what is still queued.
    void AbortReply();

    PbxSimulator *sim_;

private:
    struct Pending {
        QByteArray block;
        bool waitAck = false;
    };
    struct Upload {
        bool active = false;
        quint8 command = 0;
        QByteArray data;
        QByteArray lastBlock;
        QByteArray lastAnswer;
    };

    bool Old() const { return sim_->Config().oldProtocol; }
    quint16 ControlSequence() const { return Old() ? 0 : 1; }
    QByteArray StatusAnswer(const QByteArray &msg, quint8 marker, quint8 oldStatus) const;
    bool AnswerWithStatusFault(const QByteArray &msg, quint8 marker);
    void Handle(const QByteArray &msg);
    // The armed hang-up has come: the disconnect message and the drop, or the drop alone.
    void EndByFault();
    void Connect(const QByteArray &msg);
    void Request(const QByteArray &msg);
    void UploadMessage(const QByteArray &msg);
    void Pump();

    QList<Pending> queue_;
    bool awaitingAck_ = false;
    quint8 replyCommand_ = 0;
    Upload upload_;
};

class TcpLink : public SimLink {
    Q_OBJECT
public:
    TcpLink(PbxSimulator *sim, QTcpSocket *socket);
    bool IsConnected() const;

protected:
    bool IsSerial() const override { return false; }
    void Transmit(const QList<QByteArray> &blocks) override;
    void Drop() override;

private:
    void OnReadyRead();
    void WriteNextChunk();

    QTcpSocket *socket_;
    QByteArray rx_;
    QList<QByteArray> chunks_; // pieces of a split reply still to write
    QTimer chunkTimer_;
    QElapsedTimer clock_;
    qint64 rxLineFreeAt_ = 0; // on clock_: when the last message taken from the socket has crossed the line
    bool dropAfterChunks_ = false;
};

class SerialLink : public SimLink {
    Q_OBJECT
public:
    SerialLink(PbxSimulator *sim, bool modem);
    ~SerialLink() override;
    bool Open(QString *error);
    QString Path() const { return path_; }

protected:
    bool IsSerial() const override { return true; }
    void Transmit(const QList<QByteArray> &blocks) override;
    void Drop() override;

private:
    enum class State { Idle, RxFrame, TxEnq, TxFrame };
    void OnReadable();
    void OnByte(quint8 b);
    void OnModemByte(quint8 b);
    void ModemCommand(const QString &line);
    void RxByte(quint8 b);
    void StartTx();
    void RetryTx();
    void OnTimeout();
    void FinishDrop();
    void Write(const QByteArray &bytes);

    bool modem_;
    bool commandMode_ = false;
    QString line_;
    int masterFd_ = -1;
    int slaveFd_ = -1;
    QString path_;
    QSocketNotifier *notifier_ = nullptr;
    State state_ = State::Idle;
    QByteArray frame_;
    QList<QByteArray> txQueue_; // payloads waiting to go out
    int txTries_ = 0;
    bool dropAfterTx_ = false;
    QTimer timer_;
};

} // namespace sim
