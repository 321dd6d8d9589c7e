#pragma once
// PbxSimulator: a stand-in telephone system for tests and for trying the program on line by hand.
//
// It runs on the thread (and event loop) that made it, so a test can start one in-process and let
// the program's link waits, which yield to the event loop, drive it:
//
//     sim::SimConfig cfg;                       // model, variant, passcode, version, databases
//     cfg.templateDb = db100 + "/daruzez.mdb";
//     cfg.sheetInfoDb = db100 + "/SheetInfo.mdb";
//     sim::PbxSimulator pbx(cfg);
//     pbx.Start();                              // opens its system database and the layouts
//     pbx.ListenTcp(QHostAddress::LocalHost, 0); // any free port: pbx.TcpPort()
//     pbx.OpenPty(false);                       // serial over a pseudo-terminal: pbx.PtyPath()
//     pbx.InjectFault(sim::Fault::Nak, 2);      // the next two frames it receives are refused
//     ... pbx.SystemDb() / pbx.Tables().RawTable(n) / pbx.Stored() / pbx.Received()
//
// README.md beside this file lists what the system sends for every message it receives.
#include "SimTables.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>

#include <map>
#include <memory>

class QTcpServer;

namespace sim {

class SimLink;
class SerialLink;
class FileService;

enum class Fault {
    Silent,         // serial: the next n ENQs of the program go unanswered; LAN: like NoAnswer
    NoAnswer,       // the next n messages are taken (and acknowledged by the frame layer) but not answered
    Nak,            // serial: the next n frames received are answered with NAK
    BadChecksum,    // serial: the next n frames sent carry a wrong checksum
    ShortFrame,     // serial: the next n frames sent lose their checksum and ETX;
                    // LAN: the next block is cut after 40 bytes and the rest of the reply is dropped
    NoiseBeforeStx, // serial: the next n frames sent are preceded by noise bytes
    Status2,        // the next n messages are answered with status 2 (old) / 226 (new)
    Status3,        // the next n messages are answered with status 3 (old) / 227 (new)
    OutOfSequence,  // the next n replies carry a block whose Sequence skips one
    SplitWrites,    // LAN: the next n replies are written in pieces of 37 bytes, apart in time
    MergedWrites,   // LAN: the next n replies are written whole in one write
    HangUp,         // n = blocks (of a reply) or upload messages let through before the system hangs up
    Drop,           // as HangUp, but the link just drops: no disconnect message first
    Busy,           // modem: the next n dials are answered "BUSY"
    NoCarrier,      // modem: the next n dials are answered "NO CARRIER"
    NoDialtone,     // modem: the next n dials are answered "NO DIALTONE"
    // Replies whose data do not fit their layout (also for one table only: InjectReplyFault):
    ShortBlock, // the next n replies of more than one block: the block before the last says it
                // gives 40 data bytes while it carries 72; the records run on after the 72
    Remainder,  // the next n replies carry five bytes (0xFF) after their last record
    ReplyAgain, // the next n replies carry their data twice over, the blocks numbered on
    BlockTwice, // the next n replies of more than one block: the first block comes twice, the
                // blocks numbered on
    // Replies whose records do not keep to their table's record key (record_key of SheetInfo.mdb):
    RecordAgain, // the next n replies carry their first record once more at the end
    ForeignKey,  // the next n replies carry one more record: a copy of the first whose first key field
                 // that can holds a value the system cannot have (a port beyond the model's last, an
                 // entry beyond the table's)
};

struct SimConfig {
    Identity identity;        // country, model (1..37), software version (major x 100 + minor)
    bool oldProtocol = false; // which protocol variant the system speaks
    QString passcode = QStringLiteral("1234");
    int idleLimit = 5;       // idle limit in ticks, sent in the connect reply
    int dataVersion = 0;     // version of the system's data in the connect reply; 0: the software version
    int softwareVersion = 0; // software version in the connect reply (major x 100 + minor); 0: identity.version
    QString systemDb;        // the system's database file; empty: a copy of the template in a temp folder
    QString templateDb;      // empty: <program folder>/DB_100/daruzez.mdb
    QString sheetInfoDb;     // empty: <program folder>/DB_100/SheetInfo.mdb
};

// A table the system stored from an upload.
struct StoredTable {
    int msgId = 0;
    int mmcNo = 0;
    int marker = 0;
    QByteArray data;
};

class PbxSimulator : public QObject {
    Q_OBJECT
public:
    explicit PbxSimulator(SimConfig config, QObject *parent = nullptr);
    ~PbxSimulator() override;

    // Opens (or makes) the system database and opens the layouts. False with a reason on failure.
    bool Start(QString *error = nullptr);
    // Listens for the program on address:port (port 0: any free port). One program at a time is
    // served; a new connection replaces the old one.
    bool ListenTcp(const QHostAddress &address, quint16 port, QString *error = nullptr);
    quint16 TcpPort() const;
    // Opens a pseudo-terminal pair; the program opens PtyPath() as its serial port. With modem the
    // system sits behind a modem that first takes AT commands.
    bool OpenPty(bool modem, QString *error = nullptr);
    QString PtyPath() const;
    void Stop();

    const SimConfig &Config() const { return config_; }
    QString SystemDbPath() const;
    // The SheetInfo.mdb whose rows the system follows (its transfer layouts, its model's items).
    QString SheetInfoDbPath() const;
    SimTables &Tables() { return tables_; }
    dao::Database &SystemDb() { return tables_.SystemDb(); }

    void InjectFault(Fault fault, int count = 1);
    // The fault (one that changes a reply's data) in the next `count` replies of table mmcNo only.
    void InjectReplyFault(Fault fault, int mmcNo, int count = 1);
    // The fault comes back once after every `every` messages the system takes in (0 stops it).
    void SetRecurringFault(Fault fault, int every);
    // Every message that wants an answer is dealt with only after this many ms (0: at once).
    void SetReplyDelay(int ms) { replyDelayMs_ = ms; }
    int ReplyDelay() const { return replyDelayMs_; }
    // A line of this many baud (ten bits a byte) between the program and the system over TCP: every
    // message is taken in only once its bytes have crossed the line, and every block of an answer goes
    // out one after the other at that pace (0: as fast as the socket goes).
    void SetLineBaud(int baud) { lineBaud_ = baud; }
    int LineBaud() const { return lineBaud_; }
    int LineMs(qsizetype bytes) const { return lineBaud_ > 0 ? int(bytes * 10 * 1000 / lineBaud_) : 0; }
    void ClearFaults();
    int PendingFaults(Fault fault) const;

    // The system hangs up now: the disconnect message goes out on every link, then the link drops.
    void HangUp();

    bool TcpConnected() const;

    // The program file service that takes the class 250 messages of the serial line (SimFiles.h).
    void SetFileService(FileService *service) { fileService_ = service; }
    FileService *FileServiceOf() const { return fileService_; }
    QList<QByteArray> Received() const { return received_; } // every message taken in, in order
    QList<StoredTable> Stored() const { return stored_; }    // every table stored from an upload
    void ClearLog();

    // The data of a reply of the layout's table as the system sends it: its records, with the faults
    // of a reply's data armed for the table (or for any reply) taken and applied.
    QByteArray ReplyData(const TransferLayout &layout);

    // Used by the links.
    bool TakeFault(Fault fault);
    // A fault armed for the replies of table mmcNo, or else for any reply.
    bool TakeReplyFault(Fault fault, int mmcNo);
    int TakeHangUpCountdown();                          // -1 none armed; 0 hang up now; counts down otherwise
    bool HangUpIsSilent() const { return silentDrop_; } // the armed end is a Drop, not a HangUp
    void Record(const QByteArray &block);
    void RecordStored(const StoredTable &table);

signals:
    void MessageReceived(const QByteArray &block);
    void TableStored(int msgId, int mmcNo);
    void TcpClientChanged(bool connected);

private:
    void OnNewConnection();

    SimConfig config_;
    QTemporaryDir tempDir_;
    QString systemDbPath_;
    SimTables tables_;
    QTcpServer *server_ = nullptr;
    QPointer<SimLink> tcpLink_;
    SerialLink *serialLink_ = nullptr;
    std::map<Fault, int> faults_;
    std::map<std::pair<Fault, int>, int> replyFaults_; // by fault and table
    int hangUpAfter_ = -1;
    bool silentDrop_ = false;
    std::map<Fault, int> recurring_;
    int messagesTaken_ = 0;
    int replyDelayMs_ = 0;
    int lineBaud_ = 0;
    QList<QByteArray> received_;
    QList<StoredTable> stored_;
    FileService *fileService_ = nullptr;
};

} // namespace sim
