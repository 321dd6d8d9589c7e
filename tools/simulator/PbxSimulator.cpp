/*
 * Runs the telephone system's side of a connection: Start opens the system database and the
 * layouts and fills tables_, so it has to succeed before reply data is asked for. ListenTcp and
 * OpenPty then put links in front of those tables; the links log what arrives through Record and
 * RecordStored. Faults wait in counters until a Take method uses one up, so an armed fault hits
 * the next event that asks for it.
 */
#include "PbxSimulator.h"

#include "SimLinks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

namespace sim {

namespace {

QString Db100File(const QString &given, const QString &name)
{
    if (!given.isEmpty())
        return given;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/DB_100/") + name;
}

void SetError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

PbxSimulator::PbxSimulator(SimConfig config, QObject *parent) : QObject(parent), config_(std::move(config))
{}

PbxSimulator::~PbxSimulator()
{
    Stop();
}

bool PbxSimulator::Start(QString *error)
{
    const QString templateDb = Db100File(config_.templateDb, QStringLiteral("daruzez.mdb"));
    const QString sheetInfo = Db100File(config_.sheetInfoDb, QStringLiteral("SheetInfo.mdb"));
    systemDbPath_ = config_.systemDb;
    if (systemDbPath_.isEmpty()) {
        if (!tempDir_.isValid()) {
            SetError(error, QStringLiteral("no temporary folder for the system database"));
            return false;
        }
        systemDbPath_ = tempDir_.filePath(QStringLiteral("system.mdb"));
    }
    // An existing database is kept as it is, so one named in the config carries its data from run
    // to run.
    if (!QFileInfo::exists(systemDbPath_) && !QFile::copy(templateDb, systemDbPath_)) {
        SetError(error, QStringLiteral("cannot copy the template ") + templateDb + QStringLiteral(" to ") + systemDbPath_);
        return false;
    }
    // QFile::copy takes over the template's permissions; a read-only template would otherwise give
    // a database that cannot be written.
    QFile::setPermissions(systemDbPath_, QFile::permissions(systemDbPath_) | QFile::WriteOwner);
    try {
        dao::Database system = dao::Database::Open(systemDbPath_);
        dao::Database layouts = dao::Database::Open(sheetInfo, dao::ReadOnly);
        tables_ = SimTables(system, layouts, config_.identity);
        tables_.SetPasscode(config_.passcode);
        // The old variant carries no passcode in its connect reply: the program reads the system's
        // passcode from table 801 (field 0), so the system keeps its passcode there.
        if (config_.oldProtocol && system.TableExists(QStringLiteral("801"))) {
            dao::Recordset rs = system.OpenRecordset(QStringLiteral("SELECT * FROM 801"));
            if (!rs.EOF()) {
                rs.Edit();
                rs.SetValue(0, config_.passcode);
                rs.Update();
            }
        }
    } catch (const runtime::RuntimeError &e) {
        SetError(error, QStringLiteral("cannot open the databases: ") + e.Description());
        return false;
    }
    return true;
}

bool PbxSimulator::ListenTcp(const QHostAddress &address, quint16 port, QString *error)
{
    // Made and connected once, so listening again after Stop does not handle each connection
    // twice.
    if (!server_) {
        server_ = new QTcpServer(this);
        connect(server_, &QTcpServer::newConnection, this, &PbxSimulator::OnNewConnection);
    }
    if (!server_->listen(address, port)) {
        SetError(error, server_->errorString());
        return false;
    }
    return true;
}

quint16 PbxSimulator::TcpPort() const
{
    return server_ ? server_->serverPort() : 0;
}

void PbxSimulator::OnNewConnection()
{
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        if (tcpLink_)
            tcpLink_->deleteLater();
        auto *link = new TcpLink(this, socket);
        link->setParent(this);
        tcpLink_ = link;
        connect(socket, &QTcpSocket::disconnected, link, [this, link] {
            // A replaced link can report its disconnect after the new one is in place; the
            // comparison keeps that from clearing tcpLink_ or announcing that the client is gone.
            if (tcpLink_ == link) {
                tcpLink_ = nullptr;
                emit TcpClientChanged(false);
            }
            link->deleteLater();
        });
        emit TcpClientChanged(true);
    }
}

bool PbxSimulator::OpenPty(bool modem, QString *error)
{
    delete serialLink_;
    serialLink_ = new SerialLink(this, modem);
    serialLink_->setParent(this);
    if (!serialLink_->Open(error)) {
        delete serialLink_;
        serialLink_ = nullptr;
        return false;
    }
    return true;
}

QString PbxSimulator::PtyPath() const
{
    return serialLink_ ? serialLink_->Path() : QString();
}

void PbxSimulator::Stop()
{
    // Closing the server first stops new connections while the links are deleted. The server
    // object stays for a later ListenTcp.
    if (server_)
        server_->close();
    delete tcpLink_.data();
    tcpLink_ = nullptr;
    delete serialLink_;
    serialLink_ = nullptr;
}

QString PbxSimulator::SystemDbPath() const
{
    return systemDbPath_;
}

QString PbxSimulator::SheetInfoDbPath() const
{
    return Db100File(config_.sheetInfoDb, QStringLiteral("SheetInfo.mdb"));
}

void PbxSimulator::InjectFault(Fault fault, int count)
{
    // HangUp and Drop share one countdown, so arming either replaces the other. The other faults
    // add up: Nak by 2 and then by 1 leaves 3.
    if (fault == Fault::HangUp || fault == Fault::Drop) {
        hangUpAfter_ = count;
        silentDrop_ = fault == Fault::Drop;
        return;
    }
    faults_[fault] += count;
}

void PbxSimulator::InjectReplyFault(Fault fault, int mmcNo, int count)
{
    replyFaults_[{fault, mmcNo}] += count;
}

void PbxSimulator::SetRecurringFault(Fault fault, int every)
{
    if (every > 0)
        recurring_[fault] = every;
    else
        recurring_.erase(fault);
}

void PbxSimulator::ClearFaults()
{
    faults_.clear();
    replyFaults_.clear();
    recurring_.clear();
    hangUpAfter_ = -1;
    silentDrop_ = false;
    replyDelayMs_ = 0;
}

int PbxSimulator::PendingFaults(Fault fault) const
{
    // Tells whether the countdown is armed for this kind, not how much of it remains: after arming
    // Drop with 5, Drop gives 1 and HangUp gives 0.
    if (fault == Fault::HangUp || fault == Fault::Drop)
        return hangUpAfter_ < 0 || silentDrop_ != (fault == Fault::Drop) ? 0 : 1;
    const auto it = faults_.find(fault);
    return it == faults_.end() ? 0 : it->second;
}

bool PbxSimulator::TakeFault(Fault fault)
{
    auto it = faults_.find(fault);
    if (it == faults_.end() || it->second <= 0)
        return false;
    --it->second;
    return true;
}

QByteArray PbxSimulator::ReplyData(const TransferLayout &layout)
{
    QByteArray data = tables_.Encode(layout);
    const int mmcNo = layout.mmcNo;
    // The order counts when several faults are armed: ReplyAgain doubles whatever the record
    // faults added, and Remainder comes last so its bytes end the reply. With those two armed, 72
    // bytes become 149.
    if (TakeReplyFault(Fault::RecordAgain, mmcNo))
        data = tables_.WithRecordAgain(layout, data);
    if (TakeReplyFault(Fault::ForeignKey, mmcNo))
        data = tables_.WithForeignKey(layout, data);
    if (TakeReplyFault(Fault::ReplyAgain, mmcNo))
        data += data;
    if (TakeReplyFault(Fault::Remainder, mmcNo))
        data += QByteArray(5, char(0xFF));
    return data;
}

bool PbxSimulator::TakeReplyFault(Fault fault, int mmcNo)
{
    // A fault armed for this table is used up first and leaves the count for any reply alone.
    auto it = replyFaults_.find({fault, mmcNo});
    if (it != replyFaults_.end() && it->second > 0) {
        --it->second;
        return true;
    }
    return TakeFault(fault);
}

int PbxSimulator::TakeHangUpCountdown()
{
    // Armed with 2, successive calls give 2, 1, 0 and then -1: reaching 0 also disarms the
    // countdown.
    if (hangUpAfter_ < 0)
        return -1;
    if (hangUpAfter_ == 0) {
        hangUpAfter_ = -1;
        return 0;
    }
    return hangUpAfter_--;
}

void PbxSimulator::HangUp()
{
    if (tcpLink_)
        tcpLink_->SendHangUp();
    if (serialLink_)
        serialLink_->SendHangUp();
}

bool PbxSimulator::TcpConnected() const
{
    // The cast holds because OnNewConnection is where tcpLink_ gets its non-null values, and it
    // stores a TcpLink.
    return tcpLink_ && static_cast<TcpLink *>(tcpLink_.data())->IsConnected();
}

void PbxSimulator::Record(const QByteArray &block)
{
    received_.append(block);
    ++messagesTaken_;
    // With every = 3 the fault is armed at messages 3, 6 and 9, counted since the simulator was
    // made, not since the rule was set. SetRecurringFault stores only positive values, so the
    // modulo has no zero divisor.
    for (const auto &[fault, every] : recurring_)
        if (messagesTaken_ % every == 0)
            InjectFault(fault, 1);
    emit MessageReceived(block);
}

void PbxSimulator::RecordStored(const StoredTable &table)
{
    stored_.append(table);
    emit TableStored(table.msgId, table.mmcNo);
}

void PbxSimulator::ClearLog()
{
    received_.clear();
    stored_.clear();
}

} // namespace sim
