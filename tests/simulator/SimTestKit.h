#pragma once
// A small raw client for the simulator's tests: hand-built messages and frames over loopback TCP and
// over the pseudo-terminal, and the databases of a simulated system with one test table.
#include "simulator/PbxSimulator.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace simtest {

// Runs the event loop until done() or the time is up.
bool Until(const std::function<bool()> &done, int ms = 3000);
// Runs the event loop for ms.
void Settle(int ms);

// An 80-byte message as the program builds it.
QByteArray Msg(quint8 command, quint8 sub, quint8 marker, quint16 seq, quint8 status, const QByteArray &data = QByteArray());

// Replaces the db_info row of msgId in the SheetInfo file at path with one that applies to every
// country, model and version: table mmcNo, its record size and the widths of its fields.
void SetDbInfoRow(const QString &path, int msgId, int mmcNo, int recordSize, const QList<int> &widths, int fieldsCnt = -1);

// Table 100 carried by code 1 (a word, a byte, a 7-byte text: 10 bytes a record), `rows` rows.
struct SimFiles {
    explicit SimFiles(int rows);
    sim::SimConfig Config() const;
    QTemporaryDir dir;
    QString systemDb;
    QString sheetInfo;
};

class TcpClient {
public:
    explicit TcpClient(quint16 port);
    bool Connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    void Send(const QByteArray &bytes);
    // Waits until `blocks` whole messages have arrived (beyond those taken already) and takes them.
    QList<QByteArray> Take(int blocks, int ms = 3000);
    QByteArray &Buffer() { return rx_; }
    int Arrivals() const { return arrivals_; }

private:
    QTcpSocket socket_;
    QByteArray rx_;
    int arrivals_ = 0;
};

class PtyClient {
public:
    explicit PtyClient(const QString &path);
    ~PtyClient();
    bool IsOpen() const { return fd_ >= 0; }
    void Write(const QByteArray &bytes);
    // Reads what arrives within ms (or until `bytes` bytes are there).
    QByteArray Read(int bytes, int ms = 2000);
    // The program's side of one frame send: ENQ, expect ACK, the frame, then returns the answer byte.
    char SendFrame(const QByteArray &payload);
    // The program's side of one frame receive: waits for ENQ, answers ACK, reads the raw bytes up to
    // the end of a frame (or until quiet), and returns them without answering.
    QByteArray ReceiveRaw(int ms = 2000);
    // As ReceiveRaw, then checks the frame and answers ACK; the payload (empty when bad).
    QByteArray ReceiveMessage();

private:
    void Pull();
    int fd_ = -1;
    QByteArray pending_;
};

} // namespace simtest
