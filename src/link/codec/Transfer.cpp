#include "link/codec/Transfer.h"

#include "link/codec/FieldCodec.h"
#include "link/codec/TableCodec.h"
#include "link/codec/TransferMessages.h"
#include "link/core/Link.h"
#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/runtime/Ansi.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/WaitWindow.h"

#include <QPushButton>

namespace linkcodec {

namespace {

constexpr int RequestTries = 10;
constexpr int BadBlockLimit = 10;
constexpr int AckEvery = 24;

// Stores RxData for the command; on failure LinkState 0 and the reason kept for the message.
bool StoreReply(quint8 command, qint32 length)
{
    if (StoreReceivedTable(command, length, olink::RxData))
        return true;
    NoteStoreFailure(LastStoreError());
    LinkState = 0;
    return false;
}

// A block that claims more data than a block carries (72 bytes) or than its frame brought: the
// reply is refused whole.
bool DataCountFits(const olink::LinkMessage &block, int payloadSize)
{
    const int count = block.DataCount();
    return count <= olink::MessageDataSize && count <= payloadSize - olink::MsgDataAt;
}

void RefuseOversizedBlock(quint8 command, const olink::LinkMessage &block)
{
    NoteStoreFailure(GetLangTextOrEmpty(TextBlockTooLong)
                         .arg(MmcOfCode(command))
                         .arg(block.Sequence())
                         .arg(block.DataCount())
                         .arg(olink::MessageDataSize));
    LinkState = 0;
}

// The system packs its records on from block to block, a whole block of data each but the last. A
// block before the last that gives fewer bytes must end where a record ends, as a system that packs
// whole records to a block does: one that ends inside a record gave fewer bytes than it carries, and
// every record after it would be read from the wrong bytes, so the reply is refused whole. `length`
// is the data collected up to and with the block.
bool BlockEndsARecord(quint8 command, const olink::LinkMessage &block, qint32 length)
{
    if (block.DataCount() == 0 || block.DataCount() >= olink::MessageDataSize || olink::IsLastBlock(block))
        return true;
    const std::optional<DbInfoRow> row = FindDbInfoRow(SheetInfoDb, command);
    if (!row || row->mmc_no == 20000 || row->record_size <= 0 || length % row->record_size == 0)
        return true;
    NoteStoreFailure(GetLangTextOrEmpty(TextBlockEndsInRecord)
                         .arg(row->mmc_no)
                         .arg(block.Sequence())
                         .arg(block.DataCount())
                         .arg(row->record_size));
    LinkState = 0;
    return false;
}

// While a request waits, the wait window's Cancel ends it.
void OfferCancel(bool on)
{
    if (!IsDispMsgLoaded() || TransferKind == 1 || TransferKind == 2)
        return;
    frmDispMsg *form = DispMsgForm();
    form->cmdCancel->setVisible(on);
    form->cmdCancel->setEnabled(on);
}

void AppendData(const olink::LinkMessage &block, bool fresh, qint32 &length)
{
    const QByteArray data = block.Data();
    if (fresh)
        olink::RxData = data;
    else
        olink::RxData.append(data);
    length += data.size();
}

} // namespace

QByteArray BuildRequestMessage(quint8 command, quint8 subCode, const QString &text)
{
    olink::LinkMessage message;
    olink::BuildRequest(message, command, olink::RequestSequence(), static_cast<quint8>(qMin(text.size(), 255)),
                        olink::RequestFlag());
    message.SetSubCode(subCode);
    if (command == 237) {
        for (int i = 0; i < 6 && i < text.size(); ++i)
            message.Set(olink::MsgDataAt + i, static_cast<quint8>(text.at(i).unicode() & 0xFF));
    }
    return message.Bytes();
}

void RequestFromSystem(quint8 command, quint8 subCode, const QString &text)
{
    const QByteArray request = BuildRequestMessage(command, subCode, text);
    olink::ResetReceiveState();
    olink::ReplyFaultText = 0;
    CurrentCommand = command;
    ClearStoreFailure();
    SetTransferProgress(0, false);

    if (CurrentLinkKind == 2) {
        comm::Transport *socket = olink::LanSocket();
        if (!socket || socket->State() != comm::TransportState::Connected) {
            ShowLinkDownMessage();
            LinkState = 0;
            return;
        }
        olink::LanSend(request);
        if (command == olink::CmdConnect && subCode == 0) {
            osclock::DoEvents();
            return;
        }
        olink::ArmRequestDeadline(olink::LanRequestDeadlineMs);
        OfferCancel(true);
        WaitForLanAnswer();
        OfferCancel(false);
        olink::DisarmRequestDeadline();
        if (CancelRequested == vbTrue && LinkState != 3) {
            // The user ended the wait: nothing of the reply counts, and the bytes still on their
            // way are thrown away with the next request's reset.
            LinkState = 0;
            return;
        }
        if (LinkState == 0) {
            // A lost connection reads the same on a download as on an upload.
            if (socket->State() != comm::TransportState::Connected)
                ShowLinkDownMessage();
            else
                ShowRequestFailure();
        }
        return;
    }

    olink::ArmRequestDeadline(olink::SerialRequestDeadlineMs);
    OfferCancel(true);
    bool cancelled = false;
    for (int attempt = 0; attempt < RequestTries; ++attempt) {
        if (!olink::SendBlock(request)) {
            // A request that never reached the system is no answer: it fails (silently when the
            // user cancelled it).
            cancelled = CancelRequested == vbTrue;
            LinkState = 0;
            break;
        }
        ReceiveReply(command);
        if (CancelRequested == vbTrue || olink::RequestDeadlinePassed()) {
            cancelled = CancelRequested == vbTrue;
            LinkState = LinkState == 1 ? 1 : 0;
            break;
        }
        if (LinkState == 6)
            continue;
        if (LinkState == 0)
            break;
        OfferCancel(false);
        olink::DisarmRequestDeadline();
        return;
    }
    OfferCancel(false);
    olink::DisarmRequestDeadline();
    if (LinkState == 1 && !cancelled)
        return;
    LinkState = 0;
    if (cancelled)
        return;
    comm::Transport *port = olink::SerialPort();
    if (!port || !port->IsOpen())
        ShowLinkDownMessage();
    else
        ShowRequestFailure();
}

void ReceiveReply(quint8 command)
{
    const QByteArray ack = olink::MakeAck(command).Bytes();
    int badBlocks = 0;
    quint16 dataBlocks = 0;
    qint32 length = 0;
    for (;;) {
        if (badBlocks >= BadBlockLimit || olink::RequestDeadlinePassed() || CancelRequested == vbTrue) {
            // The system sent frames, but none that could be read as the reply.
            if (badBlocks >= BadBlockLimit)
                olink::ReplyFaultText = olink::TextAnswerUnreadable;
            LinkState = 0;
            return;
        }
        if (!olink::WaitEnq()) {
            LinkState = 6;
            return;
        }
        QByteArray payload;
        if (!olink::ReceiveFrame(payload) || payload.size() < olink::MessageSize) {
            ++badBlocks;
            continue;
        }
        const olink::LinkMessage block = olink::LinkMessage::FromBytes(payload);
        const quint16 sequence = block.Sequence();
        if (ProtocolUndecided == vbTrue)
            olink::DecideProtocol(block);
        const quint8 status = OldProtocol == vbTrue ? (block.StatusFlag() & 0x0F) : block.StatusFlag();
        if ((sequence != dataBlocks + 1 && sequence != 0) || block.CommandCode() != command) {
            ++badBlocks;
            continue;
        }
        if (status == 0 || status == 224) {
            LinkState = 4;
            return;
        }
        if (status == 2 || status == 226) {
            LinkState = 2;
            return;
        }
        if (status == 3 || status == 227) {
            LinkState = 6;
            return;
        }
        if (status == 1 || status == 225) {
            LinkState = 1;
            if (command == olink::CmdConnect) {
                if (block.SubCode() == 1)
                    OldProtocol = block.StatusFlag() == 225 ? vbFalse : vbTrue;
                olink::ParseConnectReply(payload);
            }
            return;
        }
        if (!DataCountFits(block, int(payload.size()))) {
            RefuseOversizedBlock(command, block);
            return;
        }
        // Only a block that belongs to the reply counts as progress: a system that keeps sending
        // blocks out of order or of another command runs into the bad-block limit.
        badBlocks = 0;
        if (block.DataCount() > 0)
            AppendData(block, length == 0, length);
        if (!BlockEndsARecord(command, block, length))
            return;
        ++dataBlocks;
        if (olink::IsLastBlock(block)) {
            olink::SendBlock(ack);
            SetTransferProgress(0, true);
            if (!StoreReply(command, length))
                return;
            LinkState = 1;
            return;
        }
        if (sequence % AckEvery == 0)
            olink::SendBlock(ack);
        StepTransferProgress();
    }
}

void ParseLanReply(qint32 byteCount)
{
    const QByteArray reply = LanRxBuffer.left(byteCount);
    if (reply.size() < olink::MessageSize)
        return;
    if (olink::LinkMessage::FromBytes(reply).CommandCode() == olink::CmdConnect) {
        olink::ParseConnectReply(reply);
        return;
    }
    const quint8 command = CurrentCommand;
    olink::LanSend(olink::MakeAck(command).Bytes());

    qint32 length = 0;
    quint16 blocks = 0;
    int otherCommand = -1;
    const int count = reply.size() / olink::MessageSize;
    for (int i = 0; i < count; ++i) {
        const olink::LinkMessage block = olink::LinkMessage::FromBytes(reply, i * olink::MessageSize);
        // The system hung up in the middle of its reply: the hang-up ends the request, not the reply's
        // fault.
        if (block.CommandCode() == olink::CmdConnect && block.SubCode() == 0 && command != olink::CmdConnect) {
            olink::ParseConnectReply(reply.mid(i * olink::MessageSize, olink::MessageSize));
            if (LinkState != 3)
                LinkState = 0;
            return;
        }
        if (block.CommandCode() != command) {
            if (otherCommand < 0)
                otherCommand = block.CommandCode();
            continue;
        }
        const quint16 sequence = block.Sequence();
        const bool inOrder = sequence == blocks + 1 || (OldProtocol == vbTrue && sequence == 0);
        if (!inOrder) {
            NoteStoreFailure(GetLangTextOrEmpty(TextOutOfSequence).arg(MmcOfCode(command)).arg(sequence).arg(blocks + 1));
            LinkState = 0;
            return;
        }
        if (!DataCountFits(block, olink::MessageSize)) {
            RefuseOversizedBlock(command, block);
            return;
        }
        ++blocks;
        if (block.DataCount() > 0)
            AppendData(block, length == 0, length);
        if (!BlockEndsARecord(command, block, length))
            return;
        if (olink::IsLastBlock(block)) {
            if (!StoreReply(command, length))
                return;
            LinkState = 1;
            return;
        }
    }
    if (blocks == 0 && otherCommand >= 0)
        NoteStoreFailure(GetLangTextOrEmpty(TextOtherMmc).arg(MmcOfCode(quint8(otherCommand))).arg(MmcOfCode(command)));
    else
        NoteStoreFailure(GetLangTextOrEmpty(TextNoLastBlock).arg(MmcOfCode(command)));
    LinkState = 0;
}

} // namespace linkcodec
