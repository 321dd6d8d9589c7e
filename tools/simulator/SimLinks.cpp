/*
 * Plays the telephone system's end of the link, over TCP or over a serial line with an optional
 * modem. The media classes gather incoming bytes into whole messages and pass them to OnMessage;
 * from there Handle picks log-on, table request or upload, and the answer returns through the
 * virtual Transmit. A long table reply waits in queue_ and Pump releases it in stretches, each
 * further one only after the program's acknowledgement. Transmit may merely queue bytes, so Drop
 * has to let them go out before it ends the connection. Armed faults are asked for at the point
 * where they act, which makes the order of those checks part of the behaviour.
 */
#include "SimLinks.h"

#include "SimFiles.h"

#include "platform/runtime/Ansi.h"

#include <QSocketNotifier>
#include <QTcpSocket>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

// Marker of the answer to a table request that gets no table data, only a status.
constexpr quint8 kMarkerStatusOnly = 0;
// Not a divisor of the 80-byte message, so a split message goes out as 37, 37 and 6 bytes and the
// pieces of joined messages straddle their borders.
constexpr int kSplitChunk = 37;
constexpr int kSerialWaitMs = 8000;
// Failed attempts in a row, at the ENQ or at the frame, before everything waiting to be sent is
// given up.
constexpr int kSerialTries = 10;

// The model code the new variant's connect reply carries for a model number.
quint8 ModelCode(int model)
{
    // Models 1-16 come in groups of four under codes 0x10, 0x20, 0x30, 0x40; the rest one by one.
    if (model >= 1 && model <= 16)
        return quint8(0x10 * (1 + (model - 1) / 4) + (model - 1) % 4);
    switch (model) {
    case 17: return 0x50;
    case 18: return 0x60;
    case 19: return 0x70;
    case 20: return 0x80;
    case 21: return 0x90;
    default: break;
    }
    // These two groups count up from their base: model 31 gives 0xA1, model 36 gives 0xB2.
    if (model >= 30 && model <= 33)
        return quint8(0xA0 + model - 30);
    if (model >= 34 && model <= 37)
        return quint8(0xB0 + model - 34);
    return quint8(model);
}

// The system type the old variant's connect reply carries in the high four bits of its status.
quint8 OldSystemType(int model)
{
    switch (model) {
    case 1: return 1;
    case 5: return 2;
    case 18: return 3;
    case 17: return 4;
    default: return 0;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// What the system does with a message

SimLink::SimLink(PbxSimulator *sim, QObject *parent) : QObject(parent), sim_(sim)
{}

// Blocks already handed to Transmit are not called back. The flag must fall with the queue, or a
// late acknowledgement could push on the next reply at the wrong moment.
void SimLink::AbortReply()
{
    queue_.clear();
    awaitingAck_ = false;
}

// Repeats the command and sub-code of msg so the program can match the answer. The old variant
// sends oldStatus as it is, the new one with the top three bits set: 0 becomes 224, 1 becomes 225,
// 2 becomes 226.
QByteArray SimLink::StatusAnswer(const QByteArray &msg, quint8 marker, quint8 oldStatus) const
{
    BlockHeader h;
    h.command = ByteAt(msg, kCommand);
    h.subCode = ByteAt(msg, kSubCode);
    h.marker = marker;
    h.sequence = ControlSequence();
    h.status = Old() ? oldStatus : quint8(0xE0 | oldStatus);
    return MakeBlock(h);
}

// True means an error status has already gone out in place of the regular answer, and the caller
// must stop there. With both faults armed, the second one waits for a later message.
bool SimLink::AnswerWithStatusFault(const QByteArray &msg, quint8 marker)
{
    if (sim_->TakeFault(Fault::Status2)) {
        Transmit({StatusAnswer(msg, marker, 2)});
        return true;
    }
    if (sim_->TakeFault(Fault::Status3)) {
        Transmit({StatusAnswer(msg, marker, 3)});
        return true;
    }
    return false;
}

void SimLink::OnMessage(const QByteArray &block)
{
    // Acknowledgements skip the reply delay, since they only release blocks that are already
    // waiting. The link is the timer's context object, so a delayed message dies with the link.
    const bool ack = ByteAt(block, kMarker) == kMarkerRequest && (ByteAt(block, kStatus) == 1 || ByteAt(block, kStatus) == 225);
    if (sim_->ReplyDelay() > 0 && !ack && ByteAt(block, kClass) == 1) {
        QTimer::singleShot(sim_->ReplyDelay(), this, [this, block] { Handle(block); });
        return;
    }
    Handle(block);
}

// The silent form cuts the connection without the disconnect message, so the program has to notice
// the loss by itself.
void SimLink::EndByFault()
{
    if (sim_->HangUpIsSilent()) {
        AbortReply();
        Drop();
        return;
    }
    SendHangUp();
}

void SimLink::Handle(const QByteArray &block)
{
    // Recorded before the filters and faults below, so the log also holds messages that get no
    // answer.
    sim_->Record(block);
    if (ByteAt(block, kClass) != 1)
        return; // program-file messages are not served here
    const quint8 command = ByteAt(block, kCommand);
    const quint8 marker = ByteAt(block, kMarker);
    const quint8 status = ByteAt(block, kStatus);

    // Acknowledgements are dealt with before the fault checks, so they never use up a fault meant
    // for a real message.
    if (marker == kMarkerRequest && (status == 1 || status == 225)) {
        // The program acknowledges reply blocks; the reply goes on where it waited.
        if (awaitingAck_ && command == replyCommand_) {
            // Cleared before Pump, because Pump may set it again at the next stopping point.
            awaitingAck_ = false;
            Pump();
        }
        return;
    }
    // On the serial line the Silent fault acts earlier, where OnByte leaves the program's ENQ
    // unanswered.
    if (sim_->TakeFault(Fault::NoAnswer) || (!IsSerial() && sim_->TakeFault(Fault::Silent)))
        return;
    if (marker >= 241 && marker <= 244) {
        UploadMessage(block);
        return;
    }
    upload_.lastBlock.clear(); // a repeat is only ever the message just before
    if (marker != kMarkerRequest)
        return;
    AbortReply(); // a new request ends whatever reply was still going
    if (command == kCmdConnect) {
        Connect(block);
        return;
    }
    if (command == kCmdKeepAlive) {
        Transmit({StatusAnswer(block, kMarkerRequest, 1)});
        return;
    }
    Request(block);
}

void SimLink::Connect(const QByteArray &msg)
{
    const quint8 sub = ByteAt(msg, kSubCode);
    if (sub == 0) {
        // A serial link object lives on after a log-off, so a half-received upload must not leak
        // into the next session.
        upload_ = Upload();
        Drop(); // the program logs off; nothing is answered
        return;
    }
    if (AnswerWithStatusFault(msg, kMarkerRequest))
        return;
    Transmit({ConnectReply(sim_->Config())});
}

QByteArray ConnectReply(const SimConfig &cfg)
{
    BlockHeader h;
    h.command = kCmdConnect;
    h.subCode = 1;
    h.marker = kMarkerRequest;
    if (cfg.oldProtocol) {
        h.sequence = 0;
        // The type sits in the high four bits and the 1 in the low ones: model 18 has type 3 and
        // gives 0x31.
        h.status = quint8(OldSystemType(cfg.identity.model) << 4 | 1);
        return MakeBlock(h);
    }
    // A configured version of 0 or less falls back to the identity's version, and the data version
    // falls back to the result.
    const int version = cfg.softwareVersion > 0 ? cfg.softwareVersion : cfg.identity.version;
    const int dataVersion = cfg.dataVersion > 0 ? cfg.dataVersion : version;
    // Exactly four bytes, cut or padded with blanks, because the fields behind the passcode are
    // found by position.
    QByteArray passcode = runtime::ToAnsi(cfg.passcode).left(4);
    passcode.append(QByteArray(4 - passcode.size(), ' '));
    QByteArray data;
    data.append(char(ModelCode(cfg.identity.model)));
    // Versions travel as two bytes, hundreds and remainder: 412 goes out as 4 and 12.
    data.append(char(version / 100));
    data.append(char(version % 100));
    data.append(char(cfg.identity.country));
    data.append(passcode);
    data.append(char(cfg.idleLimit));
    data.append(char(dataVersion / 100));
    data.append(char(dataVersion % 100));
    h.sequence = 1;
    h.status = 225;
    return MakeBlock(h, data);
}

void SimLink::Request(const QByteArray &msg)
{
    const quint8 command = ByteAt(msg, kCommand);
    if (AnswerWithStatusFault(msg, kMarkerStatusOnly))
        return;
    // Command 0 is never looked up. It gets the same status 0 as an unknown command or a table the
    // system does not hold.
    const std::optional<TransferLayout> layout = command == 0 ? std::nullopt : sim_->Tables().Layout(command);
    if (!layout || !sim_->Tables().HasTable(*layout)) {
        Transmit({StatusAnswer(msg, kMarkerStatusOnly, 0)});
        return;
    }
    const QByteArray data = sim_->ReplyData(*layout);
    const int mmcNo = layout->mmcNo;
    // The data of each block, 72 bytes each but the last.
    QList<QByteArray> pieces;
    // A table of 200 bytes becomes pieces of 72, 72 and 56.
    for (qsizetype at = 0; at < data.size(); at += kDataMax)
        pieces.append(data.mid(at, kDataMax));
    // An empty table still needs one block, since the end of the reply is told by the last block's
    // header.
    if (pieces.isEmpty())
        pieces.append(QByteArray());
    // The copy gets a sequence number of its own, so the numbering stays regular while the data
    // repeat.
    if (pieces.size() > 1 && sim_->TakeReplyFault(Fault::BlockTwice, mmcNo))
        pieces.insert(1, pieces.first());
    // The last block but one is chosen because it is sure to be full. A reply of a single block
    // leaves the fault armed.
    const int shortBlock = pieces.size() > 1 && sim_->TakeReplyFault(Fault::ShortBlock, mmcNo) ? int(pieces.size()) - 2 : -1;
    const int blocks = int(pieces.size());
    const bool skip = sim_->TakeFault(Fault::OutOfSequence);
    const int skipped = std::min(1, blocks - 1);
    for (int i = 0; i < blocks; ++i) {
        const bool last = i == blocks - 1;
        BlockHeader h;
        h.command = command;
        h.subCode = 255;
        h.marker = kMarkerRequest;
        // Three blocks are numbered 1, 2, 0 in the old variant, all with status 255; in the new
        // one 1, 2, 3, with 239 on the last.
        h.sequence = quint16(Old() && last ? 0 : i + 1);
        h.status = !Old() && last ? 239 : 255;
        // Only one block is misnumbered, the second or the sole one: 1, 2, 3 becomes 1, 3, 3. An
        // old-style 0 becomes the block count plus 1 instead.
        if (skip && i == skipped)
            h.sequence = quint16(h.sequence == 0 ? blocks + 1 : h.sequence + 1);
        Pending p;
        p.block = MakeBlock(h, pieces[i]);
        if (i == shortBlock)
            p.block[kCount] = char(40); // says 40 of the 72 bytes it carries
        // A reply of 50 blocks pauses after 24 and 48. The last block never waits, as nothing
        // would follow the acknowledgement.
        p.waitAck = !last && h.sequence % 24 == 0;
        queue_.append(p);
    }
    replyCommand_ = command;
    Pump();
}

// Collects blocks up to and including the next one that needs an acknowledgement and sends them as
// one batch. The rest stays in queue_ until Handle calls again.
void SimLink::Pump()
{
    QList<QByteArray> batch;
    while (!queue_.isEmpty()) {
        // Asked once per block, before the block is taken. Blocks already in the batch still go
        // out ahead of the hang-up.
        if (sim_->TakeHangUpCountdown() == 0) {
            queue_.clear();
            if (!batch.isEmpty())
                Transmit(batch);
            EndByFault();
            return;
        }
        const Pending p = queue_.takeFirst();
        batch.append(p.block);
        if (p.waitAck) {
            awaitingAck_ = true;
            break;
        }
    }
    if (!batch.isEmpty())
        Transmit(batch);
}

void SimLink::UploadMessage(const QByteArray &msg)
{
    // Answered from memory, so the data are not appended twice and the hang-up countdown does not
    // move.
    if (!upload_.lastBlock.isEmpty() && msg == upload_.lastBlock) {
        // The program sends a message again that was taken already: answer it once more.
        Transmit({upload_.lastAnswer});
        return;
    }
    if (sim_->TakeHangUpCountdown() == 0) {
        upload_ = Upload();
        EndByFault();
        return;
    }
    const quint8 command = ByteAt(msg, kCommand);
    const quint8 marker = ByteAt(msg, kMarker);
    // A message answered this way is not taken: its data are not added and lastBlock stays, so the
    // program can send it again as new.
    if (AnswerWithStatusFault(msg, marker))
        return;
    const quint16 seq = SequenceOf(msg);
    const quint8 status = ByteAt(msg, kStatus);
    const bool last = Old() ? seq == 0 : status == 239;
    // Sequence 1 starts afresh even over an unfinished upload. In the old variant 0 marks the last
    // message, so it is also the first only when no upload is active, as in an upload of one
    // message.
    const bool first = seq == 1 || (Old() && seq == 0 && !upload_.active);
    if (first || !upload_.active || upload_.command != command) {
        upload_ = Upload();
        upload_.active = true;
        upload_.command = command;
    }

    const std::optional<TransferLayout> layout = command == 0 ? std::nullopt : sim_->Tables().Layout(command);
    QByteArray answer;
    if (!layout) {
        answer = StatusAnswer(msg, marker, 0);
        upload_ = Upload();
    } else {
        upload_.data.append(DataOf(msg));
        answer = StatusAnswer(msg, marker, 1);
        if (last) {
            // A refused upload is answered with status 2 and is not recorded as stored.
            const bool stored = sim_->Tables().Store(*layout, upload_.data);
            if (stored)
                sim_->RecordStored({command, layout->mmcNo, marker, upload_.data});
            else
                answer = StatusAnswer(msg, marker, 2);
            upload_ = Upload();
        }
    }
    // Set after upload_ has been reset, so that even a repeated last message is recognised and the
    // table is not stored twice.
    upload_.lastBlock = msg;
    upload_.lastAnswer = answer;

    // Systems of models 17 and 18 answer a serial upload only at Sequence 0 and multiples of 24.
    const int model = sim_->Config().identity.model;
    // Messages 1 to 23 stay unanswered and 24 is answered. The withheld answer remains in
    // lastAnswer, so a repeat of the same message does get it.
    if (IsSerial() && (model == 17 || model == 18) && seq != 0 && seq % 24 != 0)
        return;
    Transmit({answer});
}

void SimLink::SendHangUp()
{
    // Emptied first, so that no reply block can follow the disconnect message.
    AbortReply();
    BlockHeader h;
    h.command = kCmdConnect;
    h.subCode = 0;
    h.marker = kMarkerRequest;
    h.sequence = ControlSequence();
    h.status = Old() ? 255 : 239;
    Transmit({MakeBlock(h)});
    Drop();
}

// ---------------------------------------------------------------------------------------------
// TCP

TcpLink::TcpLink(PbxSimulator *sim, QTcpSocket *socket) : SimLink(sim), socket_(socket)
{
    // The link owns the socket from here on, and it is deleted with the link.
    socket_->setParent(this);
    chunkTimer_.setSingleShot(true);
    chunkTimer_.setTimerType(Qt::PreciseTimer);
    chunkTimer_.setInterval(2);
    clock_.start();
    connect(&chunkTimer_, &QTimer::timeout, this, &TcpLink::WriteNextChunk);
    connect(socket_, &QTcpSocket::readyRead, this, &TcpLink::OnReadyRead);
}

bool TcpLink::IsConnected() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void TcpLink::OnReadyRead()
{
    // TCP keeps no message borders, so a partial message stays in rx_ until the next read
    // completes it.
    rx_.append(socket_->readAll());
    while (rx_.size() >= kBlockSize) {
        const QByteArray block = rx_.left(kBlockSize);
        rx_.remove(0, kBlockSize);
        if (sim_->LineBaud() > 0) {
            // Taken in once its bytes have crossed the line, behind the message before it.
            rxLineFreeAt_ = qMax(rxLineFreeAt_, clock_.elapsed()) + sim_->LineMs(block.size());
            QTimer::singleShot(int(rxLineFreeAt_ - clock_.elapsed()), Qt::PreciseTimer, this,
                               [this, block] { OnMessage(block); });
            continue;
        }
        OnMessage(block);
        // Handling the message may have closed the connection; whatever is left in rx_ is then not
        // handled.
        if (socket_->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void TcpLink::Transmit(const QList<QByteArray> &blocks)
{
    if (blocks.isEmpty())
        return;
    if (sim_->TakeFault(Fault::ShortFrame)) {
        // Without this, an acknowledgement could continue a reply whose first block went out cut
        // in half.
        AbortReply();
        chunks_.append(blocks.first().left(kBlockSize / 2));
        WriteNextChunk();
        return;
    }
    const QByteArray all = blocks.join();
    if (sim_->TakeFault(Fault::SplitWrites)) {
        for (qsizetype i = 0; i < all.size(); i += kSplitChunk)
            chunks_.append(all.mid(i, kSplitChunk));
    } else if (sim_->TakeFault(Fault::MergedWrites)) {
        chunks_.append(all);
    } else if (sim_->LineBaud() > 0) {
        chunks_.append(blocks); // each block leaves once the line has carried it
        // A running timer already paces the chunk at the front, and restarting it would delay that
        // chunk.
        if (!chunkTimer_.isActive()) {
            chunkTimer_.setInterval(sim_->LineMs(chunks_.first().size()));
            chunkTimer_.start();
        }
        return;
    } else if (chunks_.isEmpty()) {
        for (const QByteArray &b : blocks)
            socket_->write(b);
        socket_->flush();
        return;
    } else {
        chunks_.append(blocks); // keeps the order behind a split reply still going out
    }
    if (!chunkTimer_.isActive())
        WriteNextChunk();
}

void TcpLink::WriteNextChunk()
{
    if (chunks_.isEmpty())
        return;
    socket_->write(chunks_.takeFirst());
    socket_->flush();
    if (!chunks_.isEmpty()) {
        // The pause depends on the chunk that goes next. Without a line speed, 2 ms keep the split
        // pieces apart.
        chunkTimer_.setInterval(sim_->LineBaud() > 0 ? sim_->LineMs(chunks_.first().size()) : 2);
        chunkTimer_.start();
    } else if (dropAfterChunks_)
        socket_->disconnectFromHost();
}

void TcpLink::Drop()
{
    // WriteNextChunk closes the connection after the last chunk. Bytes already given to the socket
    // need no such care, as disconnectFromHost sends them before closing.
    if (!chunks_.isEmpty()) {
        dropAfterChunks_ = true;
        return;
    }
    socket_->disconnectFromHost();
}

// ---------------------------------------------------------------------------------------------
// Serial line over a pseudo-terminal

SerialLink::SerialLink(PbxSimulator *sim, bool modem) : SimLink(sim), modem_(modem), commandMode_(modem)
{
    // One timer serves every wait on the line; state_ tells OnTimeout which one ran out.
    timer_.setSingleShot(true);
    timer_.setInterval(kSerialWaitMs);
    connect(&timer_, &QTimer::timeout, this, &SerialLink::OnTimeout);
}

SerialLink::~SerialLink()
{
    // The notifier has no parent and watches masterFd_, so it must go before the descriptor is
    // closed.
    delete notifier_;
    if (masterFd_ >= 0)
        ::close(masterFd_);
    if (slaveFd_ >= 0)
        ::close(slaveFd_);
}

bool SerialLink::Open(QString *error)
{
    char name[256] = {};
    if (::openpty(&masterFd_, &slaveFd_, name, nullptr, nullptr) != 0) {
        if (error)
            *error = QStringLiteral("openpty: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Raw bytes both ways; the slave stays open here too, so the line lives while the program
    // closes and opens its port.
    termios tio{};
    // In its normal mode the terminal would echo bytes and treat some control values specially,
    // which would spoil binary frames.
    if (::tcgetattr(slaveFd_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slaveFd_, TCSANOW, &tio);
    }
    ::fcntl(masterFd_, F_SETFL, ::fcntl(masterFd_, F_GETFL) | O_NONBLOCK);
    path_ = QString::fromLocal8Bit(name);
    notifier_ = new QSocketNotifier(masterFd_, QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &SerialLink::OnReadable);
    return true;
}

void SerialLink::Write(const QByteArray &bytes)
{
    // Nobody may be reading the line: give up after a short while rather than block the system.
    qsizetype done = 0;
    // Counts over the whole call: up to 99 pauses of 1 ms, about a tenth of a second, then the
    // remaining bytes are dropped and the protocol's timeouts deal with the loss.
    int stalls = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(masterFd_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EAGAIN && ++stalls < 100) {
            ::usleep(1000);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return;
        }
    }
}

void SerialLink::OnReadable()
{
    char buf[512];
    for (;;) {
        // The descriptor does not block, so the loop ends when a read finds nothing more.
        const ssize_t n = ::read(masterFd_, buf, sizeof buf);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i)
            OnByte(quint8(buf[i]));
    }
}

// Runs the line protocol one byte at a time: ENQ, ACK, frame, ACK in either direction. Bytes that
// mean nothing to a send in progress fall through to the ENQ check below the switch.
void SerialLink::OnByte(quint8 b)
{
    if (commandMode_) {
        OnModemByte(b);
        return;
    }
    switch (state_) {
    case State::RxFrame: RxByte(b); return;
    case State::TxEnq:
        if (b == quint8(kAck)) {
            timer_.stop();
            // The payload stays at the head of txQueue_ until its frame is acknowledged, so a
            // retry builds the frame anew and asks for the faults again.
            QByteArray frame = MakeFrame(txQueue_.first());
            if (sim_->TakeFault(Fault::BadChecksum))
                frame[frame.size() - 2] = char(frame.at(frame.size() - 2) ^ 0x5A);
            if (sim_->TakeFault(Fault::ShortFrame))
                frame.chop(2);
            // The length is given explicitly because the literal begins with a zero byte, which
            // would otherwise end it.
            if (sim_->TakeFault(Fault::NoiseBeforeStx))
                frame.prepend(QByteArray("\x00\x41\xFF\x13", 4));
            Write(frame);
            state_ = State::TxFrame;
            timer_.start();
            return;
        }
        if (b == quint8(kNak)) {
            RetryTx();
            return;
        }
        break;
    case State::TxFrame:
        if (b == quint8(kAck)) {
            timer_.stop();
            txQueue_.removeFirst();
            txTries_ = 0;
            state_ = State::Idle;
            // After a modem hang-up the StartTx below does nothing, because the link is back in
            // command mode.
            if (txQueue_.isEmpty() && dropAfterTx_)
                FinishDrop();
            StartTx();
            return;
        }
        if (b == quint8(kNak)) {
            RetryTx();
            return;
        }
        break;
    case State::Idle: break;
    }
    if (b == quint8(kEnq)) {
        if (sim_->TakeFault(Fault::Silent))
            return;
        if (state_ != State::Idle) {
            // The program starts a new send while the system was sending: it gave up waiting.
            timer_.stop();
            state_ = State::Idle;
            txQueue_.clear();
            txTries_ = 0;
            AbortReply();
            // A hang-up that waited for the discarded payloads must still happen, now that they
            // will never be acknowledged.
            if (dropAfterTx_) {
                FinishDrop();
                if (commandMode_)
                    return; // the modem has hung up: the ENQ falls on a dead line
            }
        }
        line_.clear();
        Write(QByteArray(1, kAck));
        frame_.clear();
        state_ = State::RxFrame;
        timer_.start();
        return;
    }
    if (modem_ && state_ == State::Idle) {
        // A modem that hears a new AT command between frames is back in command mode.
        OnModemByte(b);
    }
}

void SerialLink::RxByte(quint8 b)
{
    // Restarted by each byte, so the limit applies to the gap between bytes and not to the whole
    // frame.
    timer_.start();
    // Bytes before STX are skipped as noise. A repeated ENQ is acknowledged again, as the first
    // ACK may have been lost.
    if (frame_.isEmpty()) {
        if (b == quint8(kStx))
            frame_.append(char(b));
        else if (b == quint8(kEnq))
            Write(QByteArray(1, kAck));
        return;
    }
    frame_.append(char(b));
    if (frame_.size() < 3)
        return;
    const int n = ByteAt(frame_, 1) << 8 | ByteAt(frame_, 2);
    // Refused at once, as waiting for so many bytes would only end in the timeout.
    if (n > kMaxFramePayload) {
        timer_.stop();
        frame_.clear();
        state_ = State::Idle;
        Write(QByteArray(1, kNak));
        return;
    }
    // Five bytes surround the payload: STX, two length bytes, checksum and ETX. An 80-byte message
    // makes a frame of 85.
    if (frame_.size() < n + 5)
        return;
    timer_.stop();
    state_ = State::Idle;
    const QByteArray payload = frame_.mid(3, n);
    const bool good = ByteAt(frame_, n + 4) == quint8(kEtx) && ByteAt(frame_, n + 3) == FrameChecksum(payload);
    frame_.clear();
    // The Nak fault is asked for only when the frame is good, so a damaged one does not use it up.
    if (!good || sim_->TakeFault(Fault::Nak)) {
        Write(QByteArray(1, kNak));
        return;
    }
    // The ACK must go out before the payload is handled, because an answer may start with an ENQ
    // of its own right away.
    Write(QByteArray(1, kAck));
    if (!payload.isEmpty() && ByteAt(payload, kClass) == kFileClass && sim_->FileServiceOf())
        sim_->FileServiceOf()->OnSerialMessage(payload, this);
    else if (payload.size() == kBlockSize)
        OnMessage(payload);
    // Sends what was queued during reception. If the handler has already begun a send, state_ is
    // no longer Idle and this does nothing.
    StartTx();
}

void SerialLink::OnModemByte(quint8 b)
{
    if (b == '\r') {
        const QString line = line_.trimmed().toUpper();
        line_.clear();
        if (line.startsWith(QLatin1String("AT"))) {
            commandMode_ = true;
            // Reached from data mode too, where stray text that is not an AT command is dropped
            // without an ERROR.
            ModemCommand(line);
        } else if (commandMode_ && !line.isEmpty()) {
            Write("\r\nERROR\r\n");
        }
        return;
    }
    if (b == '\n')
        return;
    // The limit keeps line_ from growing when no carriage return ever comes.
    if (b >= 0x20 && b < 0x7F && line_.size() < 80)
        line_.append(QChar(b));
}

void SerialLink::ModemCommand(const QString &line)
{
    if (!line.startsWith(QLatin1String("ATD"))) {
        Write("\r\nOK\r\n");
        return;
    }
    // A failed dial leaves the modem in command mode, so the program can dial again.
    if (sim_->TakeFault(Fault::Busy)) {
        Write("\r\nBUSY\r\n");
    } else if (sim_->TakeFault(Fault::NoCarrier)) {
        Write("\r\nNO CARRIER\r\n");
    } else if (sim_->TakeFault(Fault::NoDialtone)) {
        Write("\r\nNO DIALTONE\r\n");
    } else {
        Write("\r\nCONNECT 19200\r\n");
        commandMode_ = false;
        state_ = State::Idle;
    }
}

void SerialLink::Transmit(const QList<QByteArray> &blocks)
{
    txQueue_.append(blocks);
    StartTx();
}

// Sends only the ENQ; the frame follows when OnByte sees the ACK. It can be called at any time,
// since it does nothing unless the line is idle, but code that returns to Idle must call it or
// queued payloads stay put.
void SerialLink::StartTx()
{
    if (state_ != State::Idle || txQueue_.isEmpty() || commandMode_)
        return;
    Write(QByteArray(1, kEnq));
    state_ = State::TxEnq;
    timer_.start();
}

void SerialLink::RetryTx()
{
    timer_.stop();
    state_ = State::Idle;
    // With no reaction at all this is reached after ten waits of 8 seconds. The whole queue goes,
    // not just the payload that failed.
    if (++txTries_ >= kSerialTries) {
        txQueue_.clear();
        txTries_ = 0;
        AbortReply();
        if (dropAfterTx_)
            FinishDrop();
        return;
    }
    StartTx();
}

void SerialLink::OnTimeout()
{
    // The partial frame is thrown away and refused, and then the system's own waiting payloads get
    // their turn.
    if (state_ == State::RxFrame) {
        frame_.clear();
        state_ = State::Idle;
        Write(QByteArray(1, kNak));
        StartTx();
        return;
    }
    if (state_ == State::TxEnq || state_ == State::TxFrame)
        RetryTx();
}

// With payloads still waiting, the drop is carried out once the last is acknowledged, the retries
// run out or the program starts a send of its own.
void SerialLink::Drop()
{
    if (txQueue_.isEmpty())
        FinishDrop();
    else
        dropAfterTx_ = true;
}

void SerialLink::FinishDrop()
{
    dropAfterTx_ = false;
    if (!modem_)
        return; // a cable does not hang up
    // From here on bytes are read as modem commands, so the program must dial again before frames
    // can pass.
    commandMode_ = true;
    state_ = State::Idle;
    timer_.stop();
    txQueue_.clear();
    line_.clear();
}

} // namespace sim
