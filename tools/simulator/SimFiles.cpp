/*
 * Answers list, upload and delete requests for program files over TCP and over a serial link, with
 * the files held in memory. TCP bytes are first cut into messages by length, while serial payloads
 * arrive whole; both then go through Handle. An accepted upload switches its session to receiving
 * data until FinishUpload answers and schedules timed progress reports, the last of which puts the
 * file in the list. Sessions share the files, the log and the armed faults, and the running upload
 * is the last entry of uploads_.
 */
#include "SimFiles.h"

#include "PbxSimulator.h"
#include "SimLinks.h"
#include "SimWire.h"

#include "platform/runtime/Ansi.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace sim {

namespace {

constexpr quint8 kCmdList = 18;
constexpr quint8 kCmdUpload = 19;
constexpr quint8 kCmdProgress = 20;
constexpr quint8 kCmdDelete = 21;
constexpr quint8 kAccepted = 225;
constexpr quint8 kRefused = 0;
// An 8-byte header, 20 common bytes and four entries of 36 bytes make exactly 172.
constexpr int kBlockBytes = 172;
// Name 12, size 4 and date 20 bytes, as ListReply lays them out.
constexpr int kEntryBytes = 36;
constexpr int kEntriesPerBlock = 4;
// A request never exceeds 48 bytes: more bytes held outside an upload are garbage and dropped.
constexpr int kMaxRequestBytes = 4096;

// Lengths include the 8-byte header. 0 means an unknown command, on which OnTcpData drops what it
// holds.
int RequestLength(quint8 command)
{
    switch (command) {
    case kCmdList: return 8;
    case kCmdUpload: return 48;
    case kCmdDelete: return 20;
    default: return 0;
    }
}

// The sequence number goes high byte first. FinishUpload overwrites byte 7, the status, in its
// last progress record.
QByteArray Header(quint8 command, quint8 sub, quint16 seq, quint8 count, quint8 status)
{
    QByteArray h(8, 0);
    h[0] = char(kFileClass);
    h[1] = char(command);
    h[2] = char(sub);
    h[3] = char(255);
    h[4] = char(seq >> 8);
    h[5] = char(seq & 0xFF);
    h[6] = char(count);
    h[7] = char(status);
    return h;
}

// Writes the high byte first; the array must already reach at + 4, so callers append zero bytes
// beforehand.
void PutWord32(QByteArray &b, int at, quint32 v)
{
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

// The width counts bytes after conversion; cutting to it first keeps the number of padding spaces
// from going negative.
QByteArray Padded(const QString &text, int width)
{
    QByteArray b = runtime::ToAnsi(text).left(width);
    b.append(QByteArray(width - b.size(), ' '));
    return b;
}

// NUL bytes become spaces so that trimming removes either kind of padding.
QString TextOf(const QByteArray &bytes)
{
    QByteArray b = bytes;
    b.replace(char(0), ' ');
    return runtime::FromAnsi(b).trimmed();
}

} // namespace

// There is one session per TCP connection and a single one for serial traffic, which does not use
// rx.
struct FileService::Session {
    std::function<void(const QByteArray &)> send;
    // While this is set, incoming data belong to uploads_.last().
    bool uploading = false;
    bool raw = false; // TCP: the data come raw
    QByteArray rx;
};

QString FileSystemNameOf(int model)
{
    if (model >= 9 && model <= 16)
        return QStringLiteral("VEMO100");
    if (model >= 30 && model <= 37)
        return QStringLiteral("VEMO500P");
    return QStringLiteral("VEMO500");
}

FileService::FileService(PbxSimulator *pbx, FileServiceConfig config) : pbx_(pbx), config_(std::move(config))
{
    pbx_->SetFileService(this);
    serialSession_ = std::make_unique<Session>();
}

FileService::~FileService()
{
    // Another service may have registered since, and its registration must stay.
    if (pbx_->FileServiceOf() == this)
        pbx_->SetFileService(nullptr);
    // The sockets are children of this object and outlive the session map, so their handlers are
    // cut off before the map goes.
    for (auto &entry : tcpSessions_)
        entry.first->disconnect(this);
}

// The server object is made once and kept for later calls. With port 0 the system picks a port,
// which TcpPort then reports.
bool FileService::ListenTcp(const QHostAddress &address, quint16 port, QString *error)
{
    if (!server_) {
        server_ = new QTcpServer(this);
        connect(server_, &QTcpServer::newConnection, this, &FileService::OnNewConnection);
    }
    if (!server_->listen(address, port)) {
        if (error)
            *error = server_->errorString();
        return false;
    }
    return true;
}

quint16 FileService::TcpPort() const
{
    return server_ ? server_->serverPort() : 0;
}

// The size is listed as given, since no content is stored with it.
void FileService::AddFile(const QString &name, quint32 size, const QString &date)
{
    files_.append({name, size, date, QByteArray()});
}

// Counts add up over calls, and each TakeFault that hits uses up one.
void FileService::InjectFault(FileFault fault, int count)
{
    faults_[fault] += count;
}

bool FileService::TakeFault(FileFault fault)
{
    auto it = faults_.find(fault);
    if (it == faults_.end() || it->second <= 0)
        return false;
    --it->second;
    return true;
}

// A running upload writes to uploads_.last(), so call this only between uploads.
void FileService::ClearLog()
{
    received_.clear();
    uploads_.clear();
}

void FileService::OnNewConnection()
{
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        socket->setParent(this);
        auto session = std::make_unique<Session>();
        session->raw = true;
        QPointer<QTcpSocket> guard(socket);
        // FinishUpload copies this function into timers that can fire after the connection has
        // gone, hence the guarded pointer.
        session->send = [guard](const QByteArray &bytes) {
            if (guard && guard->state() == QAbstractSocket::ConnectedState) {
                guard->write(bytes);
                guard->flush();
            }
        };
        // The plain pointer stays valid after the move, because the map takes over the same heap
        // object.
        Session *s = session.get();
        tcpSessions_[socket] = std::move(session);
        connect(socket, &QTcpSocket::readyRead, this, [this, s] { OnTcpData(s); });
        // Erasing the entry destroys the session; the socket is deleted later because it is still
        // emitting this signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            tcpSessions_.erase(socket);
            socket->deleteLater();
        });
    }
}

void FileService::OnTcpData(Session *session)
{
    QTcpSocket *socket = nullptr;
    for (auto &entry : tcpSessions_)
        if (entry.second.get() == session)
            socket = entry.first;
    if (!socket)
        return;
    session->rx.append(socket->readAll());
    // One read may hold several messages or part of one, so the loop runs until the buffer is
    // empty or a message is incomplete.
    while (!session->rx.isEmpty()) {
        if (session->uploading) {
            ReceivedUpload &up = uploads_.last();
            const qsizetype want = qsizetype(up.length) - up.data.size();
            // Takes no more than the upload still lacks: with length 100, 60 bytes stored and 50
            // waiting, 40 are taken and 10 stay as the start of the next request.
            const QByteArray piece = session->rx.left(want);
            session->rx.remove(0, piece.size());
            TakeData(session, piece, up.data.size() + piece.size() >= qsizetype(up.length));
            continue;
        }
        // The first two bytes, class and command, decide the message length.
        if (session->rx.size() < 2)
            return;
        int need = 0;
        if (ByteAt(session->rx, 0) == kFileClass)
            need = RequestLength(ByteAt(session->rx, 1));
        else if (ByteAt(session->rx, 0) == 1 && ByteAt(session->rx, 1) == kCmdConnect)
            need = kBlockSize; // the connect message of the link
        if (need == 0) {
            session->rx.clear(); // not a request of this service
            return;
        }
        if (session->rx.size() < need) {
            if (session->rx.size() > kMaxRequestBytes)
                session->rx.clear();
            return;
        }
        const QByteArray msg = session->rx.left(need);
        session->rx.remove(0, need);
        Handle(session, msg);
    }
}

void FileService::OnSerialMessage(const QByteArray &payload, SimLink *link)
{
    QPointer<SimLink> guard(link);
    // Set anew for each message so that replies leave by the link it came from; pending reports
    // keep their own copy.
    serialSession_->send = [guard](const QByteArray &bytes) {
        if (guard)
            guard->SendPayload(bytes);
    };
    if (payload.size() < 8)
        return;
    // A sequence number other than 0 tells a data piece from a new upload request, which goes to
    // Handle.
    if (serialSession_->uploading && ByteAt(payload, 1) == kCmdUpload && SequenceOf(payload) != 0) {
        received_.append(payload.left(8));
        ReceivedUpload &up = uploads_.last();
        up.pieceFlags.append(ByteAt(payload, 7));
        up.sequences.append(SequenceOf(payload));
        // Status 239 marks the last piece, even if bytes are still lacking.
        TakeData(serialSession_.get(), payload.mid(8), ByteAt(payload, 7) == 239);
        return;
    }
    Handle(serialSession_.get(), payload);
}

void FileService::Handle(Session *session, const QByteArray &msg)
{
    received_.append(msg);
    const quint8 command = ByteAt(msg, 1);
    const quint8 kind = ByteAt(msg, 2);
    if (ByteAt(msg, 0) == 1) {
        // The connect message, answered as on the main link; the log-off gets no answer.
        if (command == kCmdConnect && kind == 1)
            session->send(ConnectReply(pbx_->Config()));
        return;
    }
    // Other commands are logged but get no answer.
    if (command != kCmdList && command != kCmdUpload && command != kCmdDelete)
        return;
    if (command == kCmdList) {
        if (TakeFault(FileFault::NoListReply))
            return;
        for (const QByteArray &block : ListReply())
            session->send(block); // one frame per block on the serial line

        return;
    }
    if (command == kCmdDelete) {
        const QString name = TextOf(msg.mid(8, 12));
        bool done = false;
        // An armed fault is used up even when no file has that name; an unknown name is refused
        // too.
        if (!TakeFault(FileFault::RefuseDelete)) {
            for (qsizetype i = 0; i < files_.size(); ++i) {
                if (files_.at(i).name == name) {
                    files_.removeAt(i);
                    done = true;
                    break;
                }
            }
        }
        session->send(Header(kCmdDelete, kind, 1, 255, done ? kAccepted : kRefused));
        return;
    }
    // The upload request.
    ReceivedUpload up;
    up.request = msg;
    up.kind = kind;
    up.mode = ByteAt(msg, 3);
    up.name = TextOf(msg.mid(10, 14));
    up.length = quint32(ByteAt(msg, 24)) << 24 | quint32(ByteAt(msg, 25)) << 16 | quint32(ByteAt(msg, 26)) << 8 | ByteAt(msg, 27);
    // The fault is tested first, so it is used up even by a request that would be refused anyway.
    // Refusing length 0 also ensures that OnTcpData has something to take while uploading.
    const bool refuse =
        TakeFault(FileFault::RefuseUpload) || up.name.isEmpty() || up.length == 0 || up.length > config_.totalSize;
    // Refused requests are logged as well. The entry must be in the list before data arrive, as
    // TakeData appends to the last one.
    uploads_.append(up);
    session->uploading = !refuse;
    session->send(Header(kCmdUpload, kind, 0, 255, refuse ? kRefused : kAccepted));
}

void FileService::TakeData(Session *session, const QByteArray &bytes, bool lastPiece)
{
    ReceivedUpload &up = uploads_.last();
    up.data.append(bytes);
    // A last piece ends the upload even when it is short: 80 bytes of 100 reach FinishUpload and
    // are refused there.
    if (lastPiece || up.data.size() >= qsizetype(up.length))
        FinishUpload(session);
}

void FileService::FinishUpload(Session *session)
{
    session->uploading = false;
    ReceivedUpload &up = uploads_.last();
    // Means that the data have ended, not that they were accepted.
    up.complete = true;
    const bool whole = up.data.size() == qsizetype(up.length);
    // RefuseData is used up only by an upload whose size is right.
    const bool accepted = whole && !TakeFault(FileFault::RefuseData);
    session->send(Header(kCmdUpload, up.kind, 0, 255, accepted ? kAccepted : kRefused));
    // Without the write reports the file is not stored either, since the last report does that.
    if (!accepted || TakeFault(FileFault::NoWriteReport))
        return;
    const bool fails = TakeFault(FileFault::WriteError);
    const quint8 kind = up.kind;
    const quint32 length = up.length;
    // The timers work on copies because uploads_ may change before they fire. The name is cut to
    // the 12 bytes a list entry holds.
    const StoredProgramFile file{up.name.left(12), up.length, QStringLiteral("2026-12-13 10:00"), up.data};
    const auto send = session->send;
    const int steps = std::max(0, config_.writeSteps);
    for (int i = 0; i <= steps; ++i) {
        const bool last = i == steps;
        QByteArray record = Header(kCmdProgress, kind, quint16(i + 1), 255, 255);
        record.append(QByteArray(4, 0));
        // With length 1000 and 3 steps the reports carry 0, 250, 500 and 1000. The product is
        // taken in 64 bits because it can exceed 32.
        PutWord32(record, 8, last ? length : quint32(quint64(length) * quint64(i) / quint64(steps + 1)));
        if (last)
            record[7] = char(fails ? writeErrorCode_ : 239);
        // Delays grow by one interval per report, which keeps them in order; destroying the
        // service cancels them.
        QTimer::singleShot(config_.reportIntervalMs * (i + 1), this, [this, send, record, last, fails, file] {
            send(record);
            if (last && !fails) {
                // A file of the same name is replaced, but only after a successful write. Stepping
                // k back keeps the entry after a removed one from being skipped.
                for (qsizetype k = 0; k < files_.size(); ++k)
                    if (files_.at(k).name == file.name)
                        files_.removeAt(k--);
                files_.append(file);
            }
        });
    }
}

QList<QByteArray> FileService::ListReply()
{
    QByteArray common(20, 0);
    quint32 used = 0;
    for (const StoredProgramFile &f : files_)
        used += f.size;
    PutWord32(common, 0, config_.totalSize);
    PutWord32(common, 4, used);
    const QString name = config_.systemName.isEmpty() ? FileSystemNameOf(pbx_->Config().identity.model) : config_.systemName;
    // Replaces 11 bytes with 11, so the flag stays at offset 19.
    common.replace(8, 11, Padded(name, 11));
    common[19] = char(config_.modeFlag ? 1 : 0);

    const bool badCount = TakeFault(FileFault::BadListCount);
    const bool endless = TakeFault(FileFault::EndlessList);
    // Rounds up, so 5 files need 2 blocks, and an empty list still sends one.
    const int blocks = endless ? 300 : std::max<int>(1, int((files_.size() + kEntriesPerBlock - 1) / kEntriesPerBlock));
    QList<QByteArray> out;
    for (int b = 0; b < blocks; ++b) {
        QByteArray entries;
        for (qsizetype i = qsizetype(b) * kEntriesPerBlock; i < files_.size() && i < qsizetype(b + 1) * kEntriesPerBlock; ++i) {
            QByteArray e = Padded(files_.at(i).name, 12);
            e.append(QByteArray(4, 0));
            PutWord32(e, 12, files_.at(i).size);
            e.append(Padded(files_.at(i).date, 20));
            entries.append(e);
        }
        // Counts the bytes in use after the header: 164 for a full block. The faulty count is 236,
        // more than a block can hold but still within one byte.
        const int count = badCount ? 20 + kEntryBytes * 6 : 20 + int(entries.size());
        const bool last = !endless && b == blocks - 1;
        // Blocks are numbered from 1 and the last has status 239, which an endless list never
        // sends.
        QByteArray block = Header(kCmdList, 255, quint16(b + 1), quint8(count), last ? 239 : 255);
        block.append(common);
        block.append(entries);
        block.append(QByteArray(kBlockBytes - block.size(), char(0xFF)));
        out.append(block);
    }
    return out;
}

} // namespace sim
