#pragma once
// The exchanges of the program file dialog with the system: on a LAN link over a TCP connection of
// its own (sckFile, port 5003), otherwise in frames on the main window's serial link. Every exchange
// arms its own wait on tmrMsgWait (tmrCheck for the first write report when no list came) and yields
// to the event loop until the reply is complete, refused or the wait ran out.
//
// Before a session lists, deletes or uploads, the dialog sends the link's connect message and checks
// the passcode the user types against the one the system's connect reply carries.
#include "link/core/LinkMessage.h"
#include "transfer/pgm/ProgramFileMessages.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace comm {
class Transport;
}
namespace osclock {
class Timer;
}

namespace pgm {

inline constexpr quint16 FileServicePort = 5003;
// sckFile's remote port: FileServicePort unless set otherwise (a simulator on a free port in tests).
void SetFileServiceRemotePort(quint16 port);
quint16 FileServiceRemotePort();

inline constexpr int ConnectWaitMs = 3000;
inline constexpr int ConnectReplyWaitMs = 5000;
inline constexpr int UploadRequestWaitMs = 5000;
inline constexpr int ListWaitMs = 60000;
inline constexpr int DeleteWaitMs = 60000;
inline constexpr int DataReplyWaitMs = 30000;
inline constexpr int FirstReportWaitMs = 40000;
inline constexpr int ReportWaitMs = 60000;

class ProgramFileLink : public QObject {
    Q_OBJECT
public:
    explicit ProgramFileLink(QObject *parent = nullptr);
    ~ProgramFileLink() override;

    static bool IsLan();
    bool SocketOpen() const;
    // LAN: closes sckFile, connects it to IpAddress and waits 3 s. Serial: nothing to do (true).
    bool Connect();
    void Close();

    // Sends the link's connect message (command 254, sub-code 1) on the link kind in use and waits
    // for the system's connect reply; true with the reply in `reply`.
    bool ConnectExchange(olink::LinkMessage &reply);
    // Each returns the result of its wait (FileWaitOk).
    bool RequestList(); // the blocks are in FileReplyBuffer
    bool Delete(quint8 fileKind, const QString &name);
    bool SendUploadRequest(const QByteArray &request);
    // Sends the file's data in pieces; progress(sent, length) after each piece. True when all went
    // out and the system accepted them within 30 s.
    bool SendData(const QByteArray &data, quint8 fileKind, const std::function<void(qint64, qint64)> &progress);
    // The first write report when no list came (tmrCheck 40 s); true when one came.
    bool WaitFirstWriteReport();
    // The next write report(s) (60 s); FileReplyBuffer holds the records. Cancel (CancelRequested
    // -1) ends the wait as without a report.
    bool WaitWriteReport();

    // Sends bytes on the link kind in use (LAN: sckFile; serial: one frame).
    bool Send(const QByteArray &bytes);

    comm::Transport *sckFile = nullptr;
    osclock::Timer *tmrMsgWait = nullptr;
    osclock::Timer *tmrCheck = nullptr;

    QByteArray FileReplyBuffer;
    qint32 FileReplyLength = 0;
    bool FileReplyPartial = false;
    bool FileWaitDone = false;
    bool FileWaitOk = false;
    bool WriteProgressSeen = false;
    bool ProtocolError = false;  // the last reply broke the bounds of the protocol
    bool RequestNotSent = false; // the last list request could not be sent

private:
    void Arm(int ms);
    void ClearReply();
    // Yields until the reply wait ends; a cancellable wait also ends on the wait window's Cancel.
    void AwaitLan(bool cancellable = false);
    // One serial reply (RxMsgForFileUpload): length bytes of a write report are kept.
    void ReceiveSerial(int length, bool cancellable = false);
    bool CollectSerialList();
    void OnDataArrived(qint64 bytes);
    void OnMsgWaitTick();
    void OnCheckTick();

    bool freshReport_ = false;     // LAN: a complete write report not yet taken by a wait
    bool awaitingConnect_ = false; // LAN: the bytes arriving are the connect reply
};

// The system's passcode in a connect reply of the new protocol variant: its data field 4 by the
// transfer layout of message code 254 (the fields of table 20000). Empty when the reply or the layout
// holds none (then no passcode matches).
QString ConnectReplyPasscode(const olink::LinkMessage &reply);

} // namespace pgm
