/*
 * Reads the rows of one table, packs them into a single byte buffer and sends that buffer to the
 * system in 80-byte messages. UploadTable finds the layout and fills TxData and UploadLength;
 * SendUploadBuffer reads both, so they must be set before it runs, and has CutUploadBuffer divide
 * the data. SendMessageReliably then delivers one message at a time, and the first failure ends
 * the run. Outcomes travel through the global LinkState, while CancelRequested lets the user break
 * off between tries. RegisterTransferServices makes the request, reply and upload procedures
 * reachable from the link and the shell through function hooks.
 */
#include "link/codec/FieldCodec.h"
#include "link/codec/TableCodec.h"
#include "link/codec/Transfer.h"
#include "link/codec/TransferMessages.h"
#include "link/core/Link.h"
#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/runtime/Convert.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/common/WaitWindow.h"
#include "shell/main/MainHooks.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>

namespace linkcodec {

namespace {

constexpr int PieceSize = olink::MessageDataSize; // 72
// Unanswered sends and requests for a repeat draw on the same ten tries.
constexpr int SendTries = 10;

// Why a message could not be sent, and what became of the data.
constexpr int TextUploadRefused = 2300;   // the system answered and did not accept the data
constexpr int TextUploadNoAnswer = 2490;  // the system did not answer
constexpr int TextUploadCancelled = 2491; // the user cancelled the wait
constexpr int TextUploadKept = 2492;      // the data are kept in the file; Save sends them again

// The wait window's first line for an upload: the text numbered by field 9 of the first applicable
// TREE_TEXT row of the code; 0 when there is none.
int UploadTextNumber(quint8 msgId)
{
    // An id absent from the kept map yields 0, the same result as a search without an applicable
    // row.
    if (const QHash<int, int> *kept = KeptUploadTextNumbers(SheetInfoDb))
        return kept->value(msgId);
    int number = 0;
    // An error before a match leaves number at 0, so UploadTable goes on without opening the wait
    // window.
    runtime::SkipOnError([&] {
        // Only the code's rows: this runs for every message of an upload.
        const QString criteria = QStringLiteral("msg_id = %1").arg(msgId);
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM tree_text WHERE ") + criteria);
        for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria)) {
            if (IsItemApplicable(StoredText(rs.Value(QStringLiteral("country"))), StoredText(rs.Value(QStringLiteral("System"))),
                                 StoredText(rs.Value(QStringLiteral("Version")))) == vbTrue) {
                number = runtime::CInt(rs.Value(9));
                break;
            }
        }
        rs.Close();
    });
    return number;
}

// The list index of the group selector of the active sheet window; -1 when no sheet is active.
int ActiveSheetGroupIndex()
{
    // A missing main window, MDI area, active window or selector gives -1, which UploadQuery
    // treats like index 1.
    if (!MainForm)
        return -1;
    auto *area = MainForm->findChild<QMdiArea *>();
    QMdiSubWindow *active = area ? area->activeSubWindow() : nullptr;
    if (!active || !active->widget())
        return -1;
    auto *group = active->widget()->findChild<QComboBox *>(QStringLiteral("cboGroup"));
    return group ? group->currentIndex() : -1;
}

QString UploadQuery(int table)
{
    const QString name = QString::number(table);
    switch (table) {
    case 606:
    case 724: return QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" ORDER BY port_no");
    case 714: return QStringLiteral("SELECT * FROM 714 ORDER BY tenant_no,entry_no");
    case 304:
    case 314:
    case 433: return QStringLiteral("SELECT * FROM ") + name + RowsSentCondition(table);
    case 997: {
        const int index = ActiveSheetGroupIndex();
        // Index 1, or no selector at all, picks item 1; index 0 or 2 picks item 0.
        const int item = (index == 1 || index < 0) ? 1 : 0;
        return QStringLiteral("SELECT * FROM 997 WHERE (item = %1 and clear = 1) ORDER BY index").arg(item);
    }
    default: return QStringLiteral("SELECT * FROM ") + name;
    }
}

void SetUploadProgress(int sent, int total, bool last)
{
    // The last message fills the bar whatever the count says, because total can differ from the
    // number of messages sent. Before that, sent holds the messages already finished: 2 of 4 puts
    // the bar at 50.
    if (last)
        SetTransferProgress(0, true);
    else
        SetTransferProgress(total > 0 ? sent * 100 / total : 0, false);
}

} // namespace

QString RowsSentCondition(int table)
{
    // The leading space matters: UploadQuery appends the condition straight after the table name.
    if (table == 304 || table == 314 || table == 433)
        return QStringLiteral(" WHERE port_no <> 2000");
    return QString();
}

QList<UploadPiece> CutUploadBuffer(qint32 length, int recordSize, qint16 oldProtocol)
{
    QList<UploadPiece> pieces;
    // Past this check the list gets at least one piece, which pieces.last() below relies on, and
    // the divisions by recordSize cannot hit zero.
    if (length <= 0 || recordSize <= 0)
        return pieces;
    const bool oldVariant = oldProtocol == vbTrue;
    // A buffer that fits one message goes whole, whatever the record size: three records of 20
    // bytes make one piece of 60. Being first and last at once, it carries the variant's end mark
    // straight away.
    if (length <= PieceSize) {
        UploadPiece only;
        only.dataCount = static_cast<quint8>(length);
        only.sequence = oldVariant ? 0 : 1;
        only.statusFlag = oldVariant ? 255 : 239;
        pieces.append(only);
        return pieces;
    }
    qint32 offset = 0;
    quint16 sequence = 0;
    if (recordSize <= PieceSize) {
        // Rounds a message down to whole records: for 20-byte records, 72 / 20 = 3, so a chunk is
        // 60 bytes and 12 stay unused.
        const int chunk = (PieceSize / recordSize) * recordSize;
        while (offset < length) {
            UploadPiece piece;
            piece.offset = offset;
            piece.sequence = ++sequence;
            const qint32 remaining = length - offset;
            // With 200 bytes of 20-byte records the pieces are 60, 60, 60 and 20. The rest may be
            // taken whole because length is a multiple of recordSize, so a rest of at most 72
            // bytes ends on a record.
            piece.dataCount = static_cast<quint8>(remaining > PieceSize ? chunk : remaining);
            pieces.append(piece);
            offset += piece.dataCount;
        }
    } else {
        // The sub-code counts down within a record and starts again for the next. A 200-byte
        // record gives 200 / 72 = 2, so its pieces are 72 bytes with sub-code 2, 72 with 1 and 56
        // with 0.
        const quint8 firstSub = static_cast<quint8>(recordSize / PieceSize);
        while (offset < length) {
            int recordLeft = recordSize;
            quint8 sub = firstSub;
            // This loop looks at the record alone, not at length, so a buffer that is not a whole
            // number of records would yield pieces reaching past its end.
            while (recordLeft > 0) {
                UploadPiece piece;
                piece.offset = offset;
                piece.sequence = ++sequence;
                if (recordLeft > PieceSize) {
                    piece.dataCount = PieceSize;
                    piece.subCode = sub;
                    sub = static_cast<quint8>(sub - 1);
                } else {
                    piece.dataCount = static_cast<quint8>(recordLeft);
                    piece.subCode = 0;
                }
                recordLeft -= piece.dataCount;
                offset += piece.dataCount;
                pieces.append(piece);
            }
        }
    }
    // The end is marked in a different field per variant: the old one puts 0 in place of the
    // running sequence, the new one keeps the sequence and sets status 239.
    UploadPiece &last = pieces.last();
    if (oldVariant)
        last.sequence = 0;
    else
        last.statusFlag = 239;
    return pieces;
}

int UploadProgressCount(qint32 length, int recordSize)
{
    if (recordSize <= 0)
        return 1;
    if (recordSize <= PieceSize) {
        if (length <= PieceSize)
            return 1;
        // Full messages plus one for a rest: 200 bytes of 20-byte records give 200 / 60 + 1 = 4,
        // as cut. 240 bytes give 5, although four messages carry them.
        return length / ((PieceSize / recordSize) * recordSize) + 1;
    }
    // Three records of 200 bytes give 3 * (2 + 1) = 9.
    return (length / recordSize) * (recordSize / PieceSize + 1);
}

void UploadTable(quint8 msgId, quint8 marker)
{
    if (msgId == 0 || msgId == 255)
        return;
    const int textNumber = UploadTextNumber(msgId);
    if (textNumber != 0)
        ShowWaitMessage(GetLangText(textNumber), GetLangText(6025));

    const std::optional<DbInfoRow> layout = FindDbInfoRow(SheetInfoDb, msgId);
    if (!layout) {
        ShowUploadFailure(TextNoLayout, QStringLiteral("Message code %1.").arg(msgId), GetLangText(TextNothingSent));
        LinkState = 0;
        return;
    }
    // The size travels on as a quint8, so a larger value would be cut off by the cast below.
    if (layout->record_size < 1 || layout->record_size > 255) {
        ShowUploadFailure(TextNoLayout,
                          QStringLiteral("Table %1 has a record size of %2 bytes.").arg(layout->mmc_no).arg(layout->record_size),
                          GetLangText(TextNothingSent));
        LinkState = 0;
        return;
    }
    const quint8 recordSize = static_cast<quint8>(layout->record_size);

    dao::Recordset rows;
    int rowCount = 0;
    const bool opened = runtime::SkipOnError([&] {
        rows = SystemDb.OpenRecordset(UploadQuery(layout->mmc_no));
        rowCount = rows.RecordCount();
    });
    // ShowUploadFailure does not run on this path, so the wait window has to be closed here.
    if (!opened || rowCount == 0) {
        HideWaitMessage();
        return;
    }
    // A whole multiple of recordSize, as CutUploadBuffer needs: 10 rows of 20 bytes make 200.
    UploadLength = recordSize * rowCount;
    TxData = QByteArray(UploadLength, '\0');
    try {
        // The whole table is packed before the first message goes out, so a value that cannot be
        // encoded leaves the system with no part of it.
        PackTable(*layout, recordSize, rows, TxData, ActiveVersion, SystemModel);
    } catch (const EncodeError &error) {
        rows.Close();
        ShowUploadFailure(TextValueNotSent, error.Description(), GetLangText(TextNothingSent));
        LinkState = 0;
        return;
    }
    // Closed before sending, so the recordset does not stay open through the waits for answers.
    rows.Close();
    SendUploadBuffer(msgId, marker, recordSize);
}

void SendUploadBuffer(quint8 msgId, quint8 marker, quint8 recordSize)
{
    olink::ResetReceiveState();
    CurrentCommand = msgId;
    const QList<UploadPiece> pieces = CutUploadBuffer(UploadLength, recordSize, OldProtocol);
    const int total = UploadProgressCount(UploadLength, recordSize);
    int sent = 0;
    for (const UploadPiece &piece : pieces) {
        olink::LinkMessage message;
        olink::BuildHeader(message, msgId, piece.subCode, marker, piece.sequence, piece.dataCount, piece.statusFlag);
        QByteArray &bytes = message.Bytes();
        // Overwrites as many bytes as it inserts, so the header in front keeps its place.
        bytes.replace(olink::MsgDataAt, piece.dataCount, TxData.mid(piece.offset, piece.dataCount));
        bytes.resize(olink::MessageSize);
        // Fills the unused data area: with 60 data bytes, which start at byte 8, bytes 68 to 79
        // become 0xFF.
        for (int i = olink::MsgDataAt + piece.dataCount; i < olink::MessageSize; ++i)
            bytes[i] = char(0xFF);
        olink::UploadStarted = vbTrue;
        // Comparing addresses finds the last piece, since piece refers to the list's own element
        // and not to a copy.
        SetUploadProgress(sent, total, &piece == &pieces.last());
        ++sent;
        // The failure has been shown and LinkState set to 0 by then; the remaining pieces are
        // dropped.
        if (SendMessageReliably(bytes) == vbFalse)
            return;
    }
}

qint16 SendMessageReliably(const QByteArray &message)
{
    const olink::LinkMessage sent = olink::LinkMessage::FromBytes(message);
    bool refused = false; // the system answered and would not take the message
    for (int attempt = 0; attempt < SendTries && CancelRequested != vbTrue; ++attempt) {
        if (CurrentLinkKind == 2) {
            comm::Transport *socket = olink::LanSocket();
            if (!socket || socket->State() != comm::TransportState::Connected) {
                ShowLinkDownMessage();
                LinkState = 0;
                return vbFalse;
            }
            olink::LanSend(message);
            WaitForLanAnswer();
            // WaitForLanAnswer sets LinkState to 1 on entry and to 0 when its wait ends without an
            // answer.
            if (LinkState == 0)
                continue; // no answer within the wait
            // The socket event counts every complete answer but "no such MMC" as delivered; only
            // "done" is, "repeat" asks for the message again, and any other status refuses it.
            const quint8 flag =
                LanRxBuffer.size() >= olink::MessageSize ? olink::LinkMessage::FromBytes(LanRxBuffer).StatusFlag() : quint8(255);
            if (flag == 1 || flag == 225)
                return vbTrue;
            if (flag == 3 || flag == 227)
                continue;
            refused = true;
            break;
        }

        // A block that could not be sent is not tried again here; it is reported as unanswered, or
        // as cancelled if the user stopped it.
        if (!olink::SendBlock(message))
            break;
        osclock::Timer *sioTimer = olink::Timers().tmrSioLink;
        bool raised = false;
        if (SystemModel == 17 || SystemModel == 18) {
            // For these two models most messages count as delivered once sent, so LinkState 1 here
            // does not mean acknowledged. Sequence 23 returns at once, while 24 and 0, the old
            // variant's end mark, go on to wait for an answer.
            if (sent.Sequence() != 0 && sent.Sequence() % 24 != 0) {
                LinkState = 1;
                return vbTrue;
            }
            // The longer interval covers this one wait and is put back right after it, whether or
            // not an answer came.
            if (sent.CommandCode() == 41 && sioTimer) {
                sioTimer->SetInterval(olink::SioLinkLongMs);
                raised = true;
            }
        }
        QByteArray payload;
        // A frame is read only after WaitEnq succeeds, and one shorter than a message counts as no
        // answer, which leads to another try.
        const bool answered = olink::WaitEnq() && olink::ReceiveFrame(payload) && payload.size() >= olink::MessageSize;
        if (raised)
            sioTimer->SetInterval(olink::SioLinkMs);
        if (answered) {
            const olink::LinkMessage answer = olink::LinkMessage::FromBytes(payload);
            // An answer to another command or sub-code is passed over and the message sent again.
            // The same happens for a status not listed below, whereas on LAN such a status refuses
            // the message.
            if (answer.CommandCode() == sent.CommandCode() && answer.SubCode() == sent.SubCode()) {
                const quint8 flag = answer.StatusFlag();
                if (flag == 1 || flag == 225) {
                    LinkState = 1;
                    return vbTrue;
                }
                if (flag == 0 || flag == 2 || flag == 224 || flag == 226) {
                    refused = true;
                    break; // refused by the system: trying again would not change its answer
                }
            }
        }
    }
    // Whether the system refused, never answered or the user stopped the wait: each is told, and
    // that the data stay in the file to be sent by the next Save.
    const int reason = CancelRequested == vbTrue ? TextUploadCancelled : refused ? TextUploadRefused : TextUploadNoAnswer;
    // A cancel outranks a refusal, and a refusal outranks silence. The last argument is true for
    // silence alone, where the system may still have taken the data.
    ShowUploadFailure(reason, QString(), GetLangText(TextUploadKept), reason == TextUploadNoAnswer);
    LinkState = 0;
    return vbFalse;
}

void RegisterTransferServices()
{
    olink::LinkProcedures &hooks = olink::LinkHooks();
    hooks.RequestFromSystem = [](quint8 command, quint8 subCode, const QString &text) {
        RequestFromSystem(command, subCode, text);
    };
    hooks.ParseLanReply = [](qint32 byteCount) { ParseLanReply(byteCount); };
    // The hook returns nothing, so a failed store is passed on through the noted reason, which
    // ShowRequestFailure shows later, and through LinkState.
    hooks.StoreReceivedTable = [](quint8 command, qint32 byteCount) {
        if (!StoreReceivedTable(command, byteCount, olink::RxData)) {
            NoteStoreFailure(LastStoreError());
            LinkState = 0;
        }
    };
    MainServices &services = Services();
    services.RequestFromSystem = [](quint8 command, quint8 subCode, const QString &text) {
        RequestFromSystem(command, subCode, text);
    };
    services.UploadTable = [](quint8 msgId, quint8 marker) { UploadTable(msgId, marker); };
}

} // namespace linkcodec
