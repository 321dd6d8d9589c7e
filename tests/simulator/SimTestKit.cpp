/*
 * Lets a test play the program's end of the link, over TCP or a terminal line, against databases
 * it may freely change. Waiting goes through one polling helper that keeps Qt events running, so
 * objects on the test's own thread can answer meanwhile. Both clients gather incoming bytes in a
 * buffer and cut messages or frames from its front, and whatever is left over serves the next
 * call. On a timeout they return fewer bytes or none, so callers check sizes first.
 */
#include "TestPaths.h"
#include "SimTestKit.h"

#include "platform/dao/Dao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace simtest {

// The condition is tested before the clock, so one that already holds succeeds at once. It runs on
// every pass and may do work itself, as the lambdas calling Pull() do.
bool Until(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

void Settle(int ms)
{
    Until([] { return false; }, ms);
}

// Eight header bytes, then up to 72 data bytes; longer data would stretch the message past 80.
// Unused bytes stay 0xFF.
QByteArray Msg(quint8 command, quint8 sub, quint8 marker, quint16 seq, quint8 status, const QByteArray &data)
{
    QByteArray m(80, char(0xFF));
    m[0] = 1;
    m[1] = char(command);
    m[2] = char(sub);
    m[3] = char(marker);
    m[4] = char(seq >> 8);
    m[5] = char(seq & 0xFF);
    m[6] = char(data.size());
    m[7] = char(status);
    m.replace(8, data.size(), data);
    return m;
}

void SetDbInfoRow(const QString &path, int msgId, int mmcNo, int recordSize, const QList<int> &widths, int fieldsCnt)
{
    dao::Database info = dao::Database::Open(path);
    info.Execute(QStringLiteral("DELETE * FROM db_info WHERE msg_id = ") + dao::SqlNumber(msgId));
    dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM db_info"));
    rs.AddNew();
    rs.SetValue(QStringLiteral("msg_id"), msgId);
    rs.SetValue(QStringLiteral("mmc_no"), mmcNo);
    // Zero is a real count; only a negative one falls back to the list, so {2, 1, 7} gives 3.
    rs.SetValue(QStringLiteral("fields_cnt"), fieldsCnt >= 0 ? fieldsCnt : int(widths.size()));
    rs.SetValue(QStringLiteral("record_size"), recordSize);
    for (int k = 0; k < widths.size(); ++k)
        rs.SetValue(QStringLiteral("width%1").arg(k), widths[k]);
    rs.SetValue(QStringLiteral("country"), QString(64, QLatin1Char('1')));
    rs.SetValue(QStringLiteral("System"), QString(37, QLatin1Char('1')));
    rs.SetValue(QStringLiteral("Version"), QStringLiteral("0000099999"));
    rs.Update();
    info.Close();
}

SimFiles::SimFiles(int rows)
{
    systemDb = dir.filePath(QStringLiteral("system.mdb"));
    sheetInfo = dir.filePath(QStringLiteral("SheetInfo.mdb"));
    QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb"), systemDb);
    QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb"), sheetInfo);
    // QFile::copy carries the source's permissions over, so a copy of a read-only template could
    // not be written without this.
    QFile::setPermissions(systemDb, QFile::permissions(systemDb) | QFile::WriteOwner);
    QFile::setPermissions(sheetInfo, QFile::permissions(sheetInfo) | QFile::WriteOwner);

    SetDbInfoRow(sheetInfo, 1, 100, 10, {2, 1, 7});

    dao::Database system = dao::Database::Open(systemDb);
    if (system.TableExists(QStringLiteral("100")))
        system.DropTable(QStringLiteral("100"));
    system.CreateTable(QStringLiteral("100"),
                       {dao::FieldDef(QStringLiteral("a"), dao::Integer), dao::FieldDef(QStringLiteral("b"), dao::Byte),
                        dao::FieldDef(QStringLiteral("name"), dao::Text, 7)});
    dao::Recordset t = system.OpenRecordset(QStringLiteral("SELECT * FROM 100"));
    system.BeginTrans();
    for (int r = 0; r < rows; ++r) {
        t.AddNew();
        // Row 3 holds 300, 3 and "N3". Records() in the tests computes the same values, so change
        // both together.
        t.SetValue(0, r * 100);
        t.SetValue(1, r % 256);
        t.SetValue(2, QStringLiteral("N%1").arg(r));
        t.Update();
    }
    system.CommitTrans();
}

sim::SimConfig SimFiles::Config() const
{
    sim::SimConfig cfg;
    cfg.systemDb = systemDb;
    cfg.sheetInfoDb = sheetInfo;
    return cfg;
}

// Counts readyRead signals, not messages: one signal may bring part of a message or several.
TcpClient::TcpClient(quint16 port)
{
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
        rx_.append(socket_.readAll());
        ++arrivals_;
    });
    socket_.connectToHost(QHostAddress::LocalHost, port);
    Until([this] { return Connected(); });
}

void TcpClient::Send(const QByteArray &bytes)
{
    socket_.write(bytes);
    socket_.flush();
}

// With 200 bytes buffered and three blocks wanted, the timeout yields two messages and leaves 40
// bytes.
QList<QByteArray> TcpClient::Take(int blocks, int ms)
{
    Until([&] { return rx_.size() >= blocks * 80; }, ms);
    QList<QByteArray> out;
    while (out.size() < blocks && rx_.size() >= 80) {
        out.append(rx_.left(80));
        rx_.remove(0, 80);
    }
    return out;
}

PtyClient::PtyClient(const QString &path)
{
    // Non-blocking, so Pull() returns once the line is drained instead of hanging the event loop.
    fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ >= 0) {
        // Raw mode stops the terminal from echoing, translating line ends, or treating frame bytes
        // such as 0x03 as control keys.
        termios tio{};
        ::tcgetattr(fd_, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(fd_, TCSANOW, &tio);
    }
}

PtyClient::~PtyClient()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void PtyClient::Write(const QByteArray &bytes)
{
    const ssize_t n = ::write(fd_, bytes.constData(), size_t(bytes.size()));
    EXPECT_EQ(n, bytes.size());
}

void PtyClient::Pull()
{
    char buf[256];
    ssize_t n;
    while ((n = ::read(fd_, buf, sizeof buf)) > 0)
        pending_.append(buf, n);
}

QByteArray PtyClient::Read(int bytes, int ms)
{
    Until(
        [&] {
            Pull();
            return pending_.size() >= bytes;
        },
        ms);
    const QByteArray got = pending_.left(bytes);
    pending_.remove(0, got.size());
    return got;
}

// Returns 0 both when the ENQ is not acknowledged and when the frame gets no answer.
char PtyClient::SendFrame(const QByteArray &payload)
{
    Write(QByteArray(1, 0x05));
    const QByteArray ack = Read(1);
    if (ack != QByteArray(1, 0x06))
        return 0;
    QByteArray f;
    f.append(char(0x02));
    f.append(char(payload.size() >> 8));
    f.append(char(payload.size() & 0xFF));
    f.append(payload);
    // The checksum covers the two length bytes and the payload, not STX or ETX; 80 payload bytes
    // start it at 0x50.
    quint8 x = quint8(payload.size() >> 8) ^ quint8(payload.size() & 0xFF);
    for (char c : payload)
        x ^= quint8(c);
    f.append(char(x));
    f.append(char(0x03));
    Write(f);
    const QByteArray answer = Read(1);
    return answer.isEmpty() ? 0 : answer.at(0);
}

QByteArray PtyClient::ReceiveRaw(int ms)
{
    const QByteArray enq = Read(1, ms);
    if (enq != QByteArray(1, 0x05))
        return QByteArray();
    Write(QByteArray(1, 0x06));
    // A whole frame is its payload plus five bytes, counted from STX, so noise before STX is
    // returned too. If no frame completes within 300 ms, everything pending is returned.
    int frameEnd = -1;
    Until(
        [&] {
            Pull();
            const int stx = int(pending_.indexOf(char(0x02)));
            if (stx < 0 || pending_.size() < stx + 3)
                return false;
            const int len = quint8(pending_.at(stx + 1)) << 8 | quint8(pending_.at(stx + 2));
            if (pending_.size() < stx + len + 5)
                return false;
            frameEnd = stx + len + 5;
            return true;
        },
        300);
    const QByteArray got = frameEnd < 0 ? pending_ : pending_.left(frameEnd);
    pending_.remove(0, got.size());
    return got;
}

QByteArray PtyClient::ReceiveMessage()
{
    const QByteArray raw = ReceiveRaw();
    if (raw.size() < 5 || raw.at(0) != 0x02) {
        Write(QByteArray(1, 0x15));
        return QByteArray();
    }
    const int len = quint8(raw.at(1)) << 8 | quint8(raw.at(2));
    quint8 x = quint8(raw.at(1)) ^ quint8(raw.at(2));
    for (int i = 0; i < len; ++i)
        x ^= quint8(raw.at(3 + i));
    if (raw.size() != len + 5 || quint8(raw.at(len + 3)) != x || raw.at(len + 4) != 0x03) {
        Write(QByteArray(1, 0x15));
        return QByteArray();
    }
    // The acknowledgement waits for the checks, because a refused block is sent again.
    Write(QByteArray(1, 0x06));
    return raw.mid(3, len);
}

} // namespace simtest
