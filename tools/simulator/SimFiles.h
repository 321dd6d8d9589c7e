#pragma once
// The simulated system's program file storage and its service: TCP on its own port (5003 on a real
// system) and the same messages in frames on the serial line. Class 250 messages:
//
//   18 list      8 bytes                                             -> 172-byte blocks, last 239
//   19 upload   48 bytes (Sequence 0), then the file's data          -> 8-byte answers, 225 / 0
//   21 delete   20 bytes: header, name (12 bytes, blank-padded)       -> 8-byte answer, 225 / 0
//   20 write progress, sent by the system after the data: 12-byte records, status 255 while writing,
//      239 when written, 0 to 8 an error code; bytes 8-11 the bytes written so far.
//
// On TCP the service also answers the link's connect message (class 1, command 254, sub-code 1, 80
// bytes) with the connect reply of the main link; on the serial line the main link answers it.
// On TCP the data follow the upload request raw; on the serial line they come in messages 250, 19,
// kind, 255, Sequence 1, 2, ..., 255, flag (239 on the last piece), piece.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace sim {

class PbxSimulator;
class SimLink;

inline constexpr quint8 kFileClass = 250;
inline constexpr quint16 kLinkPort = 5000;
inline constexpr quint16 kFilePort = 5003; // the link port + 3

struct StoredProgramFile {
    QString name; // at most 12 characters in the list
    quint32 size = 0;
    QString date;    // at most 20 characters
    QByteArray data; // the bytes uploaded (empty for files preset by a test)
};

// The system name a file service gives in its list for a system of `model`: the family of the model
// (VEMO100 for models 9 to 16, VEMO500P for 30 to 37, VEMO500 for the others).
QString FileSystemNameOf(int model);

struct FileServiceConfig {
    QString systemName;   // bytes 16-26 of the list's first block; "": FileSystemNameOf the system's model
    bool modeFlag = true; // byte 27
    quint32 totalSize = 16u * 1024u * 1024u;
    int writeSteps = 2;        // progress reports before the last one
    int reportIntervalMs = 20; // real time between two write reports
};

enum class FileFault {
    RefuseUpload,  // the next n upload requests are refused (status 0)
    RefuseData,    // the data of the next n uploads are refused
    RefuseDelete,  // the next n delete requests are refused
    NoListReply,   // the next n list requests get no answer
    NoWriteReport, // after the next n uploads' data no write report comes
    WriteError,    // the next n uploads end with write error code WriteErrorCode()
    BadListCount,  // the next n list replies announce more entries than a block holds
    EndlessList,   // the next n list replies never send their last block (300 blocks)
};

// One upload as the system took it.
struct ReceivedUpload {
    QByteArray request; // the 48-byte upload request
    QString name;       // bytes 10-23, trimmed
    quint32 length = 0; // bytes 24-27
    quint8 kind = 0;
    quint8 mode = 0;
    QByteArray data;
    QList<quint8> pieceFlags; // serial: the flag byte of each data message, in order
    QList<quint16> sequences; // serial: the Sequence of each data message
    bool complete = false;
};

class FileService : public QObject {
    Q_OBJECT
public:
    // Serves the program file messages of the serial line of pbx (and its own TCP port).
    explicit FileService(PbxSimulator *pbx, FileServiceConfig config = FileServiceConfig());
    ~FileService() override;

    bool ListenTcp(const QHostAddress &address, quint16 port, QString *error = nullptr);
    quint16 TcpPort() const;

    FileServiceConfig &Config() { return config_; }
    QList<StoredProgramFile> &Files() { return files_; }
    void AddFile(const QString &name, quint32 size, const QString &date);

    void InjectFault(FileFault fault, int count = 1);
    void SetWriteErrorCode(quint8 code) { writeErrorCode_ = code; }
    quint8 WriteErrorCode() const { return writeErrorCode_; }

    // Every message taken in (not the raw TCP data), in order; the uploads taken.
    const QList<QByteArray> &Received() const { return received_; }
    const QList<ReceivedUpload> &Uploads() const { return uploads_; }
    void ClearLog();

    // A frame's payload of class 250 from the serial line; answers go back through link.
    void OnSerialMessage(const QByteArray &payload, SimLink *link);

private:
    struct Session;
    void OnNewConnection();
    void OnTcpData(Session *session);
    void Handle(Session *session, const QByteArray &msg);
    void TakeData(Session *session, const QByteArray &bytes, bool lastPiece);
    void FinishUpload(Session *session);
    QList<QByteArray> ListReply();
    bool TakeFault(FileFault fault);

    PbxSimulator *pbx_;
    FileServiceConfig config_;
    QTcpServer *server_ = nullptr;
    std::map<QTcpSocket *, std::unique_ptr<Session>> tcpSessions_;
    std::unique_ptr<Session> serialSession_;
    QList<StoredProgramFile> files_;
    std::map<FileFault, int> faults_;
    quint8 writeErrorCode_ = 3;
    QList<QByteArray> received_;
    QList<ReceivedUpload> uploads_;
};

} // namespace sim
