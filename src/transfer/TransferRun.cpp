#include "transfer/TransferRun.h"

#include "transfer/TransferState.h"
#include "transfer/Verify.h"
#include "transfer/frmLoad.h"

#include "link/codec/TableCodec.h"
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "link/core/LinkMessage.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/LangText.h"
#include "shell/common/ShellProcedures.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/main/ProgramMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QProgressBar>
#include <QLabel>
#include <QSet>

#include <algorithm>
#include <optional>

QByteArray TransferMsgIds;
qint16 VerifyAfterUpload = vbFalse;
qint16 CompareTableNo = 0;

namespace {

using runtime::CrLf;
const QString DectLine = QStringLiteral("899 : DECT Information");

// Texts of a run that stopped before its end.
constexpr qint16 TextRunStopped = 2350;
constexpr qint16 TextRunStoppedTitle = 2351;
constexpr qint16 TextEmptyTablesStay = 2376;
constexpr qint16 TextUploadTheOthers = 2377;
constexpr qint16 TextDownloadFileKept = 2378;
constexpr qint16 TextDownloadNoCopy = 2379;
constexpr qint16 TextDownloadNoFileMade = 2380;
// Texts of an upload that stopped before its end, and the title of the question before an upload.
constexpr qint16 TextUploadStopped = 2353;
constexpr qint16 TextUploadSent = 2354;
constexpr qint16 TextUploadCut = 2355;
constexpr qint16 TextUploadNotSent = 2356;
constexpr qint16 TextUploadNothingSent = 2357;
constexpr qint16 TextUploadQuestionTitle = 2358;

TransferItem Item(quint8 code, qint16 textNumber)
{
    return TransferItem{code, GetLangText(textNumber)};
}

} // namespace

QString LeadingLine18()
{
    if (CountryCode == 1)
        return GetLangText(4027);
    if (CountryCode >= 3 && CountryCode <= 20)
        return GetLangText(4500);
    return GetLangText(4300);
}

bool TakesPart(const MmcEntry &entry)
{
    return entry.Checked == 255 && (entry.mmc_group != 7 || Mmc860Flag5 == vbTrue);
}

QList<TransferItem> BuildUploadList(const QList<MmcEntry> &entries)
{
    QList<TransferItem> items{Item(144, 4200), Item(145, 4205), Item(118, 4128), Item(141, 4196),
                              TransferItem{18, LeadingLine18()}};
    bool sent111 = false;
    for (const MmcEntry &entry : entries) {
        if (!TakesPart(entry))
            continue;
        switch (entry.mmc_no) {
        case 105:
            items.append(Item(111, 4105));
            sent111 = true;
            break;
        case 425: items.append(Item(71, 4075)); break;
        case 722: items.append(Item(117, 4127)); break;
        case 705:
            if (!sent111)
                items.append(Item(111, 4105));
            break;
        case 750:
            if (ActiveVersion >= 202)
                items.append(TransferItem{241, DectLine});
            break;
        default: break;
        }
        items.append(TransferItem{entry.msg_id, entry.EntryName});
    }
    return items;
}

QList<TransferItem> BuildDownloadList(const QList<MmcEntry> &entries)
{
    QList<TransferItem> items{Item(144, 4200), Item(145, 4205), Item(118, 4128),
                              Item(130, 4164), Item(141, 4196), TransferItem{18, LeadingLine18()}};
    bool have18 = false, have57 = false, have163 = false;
    for (const MmcEntry &entry : entries) {
        if (!TakesPart(entry))
            continue;
        if (entry.mmc_no == 750 && ActiveVersion >= 202)
            items.append(TransferItem{241, DectLine});
        items.append(TransferItem{entry.msg_id, entry.EntryName});
        switch (entry.mmc_no) {
        case 217: have18 = true; break;
        case 411: have57 = true; break;
        case 416:
            if (!have57) {
                items.append(Item(57, CountryCode == 0 ? 4364 : CountryCode == 1 ? 4061 : 4512));
                have57 = true;
            }
            break;
        case 601: have163 = true; break;
        case 301:
        case 310:
            if (!have18) {
                items.append(Item(18, 4027));
                have18 = true;
            }
            break;
        case 607:
        case 741:
            if (!have163) {
                items.append(Item(163, 4101));
                have163 = true;
            }
            break;
        default: break;
        }
    }
    return items;
}

QList<quint8> UploadMarkers(const QList<bool> &sends)
{
    QList<quint8> markers(sends.size(), 243);
    const int first = int(sends.indexOf(true));
    const int last = int(sends.lastIndexOf(true));
    if (last >= 0)
        markers[last] = 244;
    if (first >= 0)
        markers[first] = 242;
    return markers;
}

bool SendsTable(quint8 msgId)
{
    try {
        return TableHasData(SystemDb, msgId);
    } catch (const runtime::RuntimeError &) {
        return false;
    }
}

QString UploadQuestionTitle()
{
    return GetLangText(TextUploadQuestionTitle);
}

bool ConfirmEmptyTablesStay(const QList<TransferItem> &items, const QList<bool> &sends)
{
    // A table is named once, however often the list sends it (427 goes before 425 and for itself).
    QStringList empty;
    QSet<quint8> named;
    for (int i = 0; i < items.size() && i < sends.size(); ++i)
        if (!sends[i] && GetMmcNoOfMsgId(items[i].code) != 0 && !named.contains(items[i].code)) {
            named.insert(items[i].code);
            empty.append(QStringLiteral("  ") + items[i].line);
        }
    if (empty.isEmpty())
        return true;
    const int answer =
        ui::MsgBox(GetLangText(TextEmptyTablesStay) + CrLf + empty.join(CrLf) + CrLf + CrLf + GetLangText(TextUploadTheOthers),
                   ui::vbOKCancel | ui::vbExclamation, UploadQuestionTitle());
    return answer == ui::vbOK;
}

UploadStop UploadStopOf(const QList<TransferItem> &items, const QList<bool> &sends, int stoppedAt, RunEnd end)
{
    enum Held { NotSent, Cut, Sent };
    // The most each table got, in the order the list first names it.
    QList<quint8> order;
    QHash<quint8, Held> held;
    QHash<quint8, QString> lines;
    for (int i = 0; i < items.size() && i < sends.size(); ++i) {
        if (!sends[i])
            continue;
        Held now = NotSent;
        if (i < stoppedAt || (i == stoppedAt && end == RunEnd::Cancelled))
            now = Sent;
        else if (i == stoppedAt && end == RunEnd::LinkFailed)
            now = Cut;
        const quint8 code = items[i].code;
        if (!held.contains(code)) {
            order.append(code);
            lines.insert(code, items[i].line);
            held.insert(code, now);
        } else {
            held[code] = std::max(held[code], now);
        }
    }
    UploadStop stop;
    for (const quint8 code : order) {
        QStringList &list = held[code] == Sent ? stop.sent : held[code] == Cut ? stop.cut : stop.notSent;
        list.append(lines[code]);
    }
    return stop;
}

void ReportUploadStopped(const QList<TransferItem> &items, const QList<bool> &sends, int stoppedAt, RunEnd end,
                         const QString &failure)
{
    const UploadStop stop = UploadStopOf(items, sends, stoppedAt, end);
    QString text = failure.isEmpty() ? QString() : failure + CrLf + CrLf;
    // A failure the run held says itself what stopped the upload (the system's refusal among them).
    text += end == RunEnd::Refused && failure.isEmpty() ? GetLangText(TextRunStopped) + CrLf + items.value(stoppedAt).line
                                                        : GetLangText(TextUploadStopped);
    const auto group = [&text](qint16 heading, const QStringList &lines) {
        if (lines.isEmpty())
            return;
        text += CrLf + CrLf + GetLangText(heading);
        for (const QString &line : lines)
            text += CrLf + QStringLiteral("  ") + line;
    };
    if (stop.sent.isEmpty() && stop.cut.isEmpty()) {
        text += CrLf + CrLf + GetLangText(TextUploadNothingSent);
    } else {
        group(TextUploadSent, stop.sent);
        group(TextUploadCut, stop.cut);
        group(TextUploadNotSent, stop.notSent);
    }
    ui::MsgBox(text, ui::vbExclamation, GetLangText(TextRunStoppedTitle));
}

QString HeldFailureText(const olink::HeldFailure &failure)
{
    return failure.detail.isEmpty() ? failure.text : failure.text + CrLf + failure.detail;
}

QString ElapsedText(qint64 ms)
{
    const qint64 s = qMax<qint64>(0, ms) / 1000;
    return QString::number(s / 60) + QStringLiteral(" : ") + QString::number(s % 60);
}

RunEnd SendItems(frmLoad *form, const QList<TransferItem> &items, bool upload, int *failedIndex)
{
    const int n = int(items.size());
    QList<quint8> markers;
    if (upload) {
        QList<bool> sends;
        for (const TransferItem &item : items)
            sends.append(SendsTable(item.code));
        markers = UploadMarkers(sends);
    }
    for (int i = 0; i < n; ++i) {
        if (failedIndex)
            *failedIndex = i;
        form->ShowStep(i, n);
        if (upload) {
            form->prgMmc->setValue(0);
            // An empty table sends nothing and leaves LinkState alone: it counts as done.
            LinkState = 1;
            linkcodec::UploadTable(items[i].code, markers[i]);
        } else {
            linkcodec::RequestFromSystem(items[i].code, 255, QString());
        }
        // A lost link outweighs a Cancel pressed meanwhile.
        if (LinkState == 0 || LinkState == 3 || OnlineFlag != vbTrue)
            return RunEnd::LinkFailed;
        if (LinkState == 2 || LinkState == 6)
            return RunEnd::Refused;
        form->prgMmc->setValue(form->prgMmc->maximum());
        // A Cancel pressed while the last table of an upload went comes too late to stop anything:
        // the whole file reached the system.
        const bool uploadDone = upload && i + 1 == n;
        if (!uploadDone && (form->CancelPressed() || CancelRequested == vbTrue))
            return RunEnd::Cancelled;
    }
    return RunEnd::Completed;
}

bool CommitRunTransaction(int *failure)
{
    try {
        while (SystemDb.TransactionLevel() > 1)
            SystemDb.Rollback();
        if (SystemDb.TransactionLevel() == 1)
            SystemDb.CommitTrans();
        return true;
    } catch (const runtime::RuntimeError &error) {
        if (failure)
            *failure = error.Number();
        return false;
    }
}

void EndRunCleanUp()
{
    try {
        if (OnlineFlag == vbTrue) {
            SystemDb.Close();
            SystemDb = dao::Database::Open(runtime::ScratchFile(QStringLiteral("workdb.mdb")));
            TransferKind = 0;
            SetProgramMode(ModeOnline);
            olink::ResetReceiveState();
            EnableLinkTimers(vbTrue);
        }
    } catch (const runtime::RuntimeError &) {
        TransferKind = 0;
    }
    if (MainForm)
        MainForm->setEnabled(true);
}

void EndRunLinkFailed()
{
    OnlineFlag = vbFalse;
    olink::DisconnectFromSystem();
    TransferKind = 0;
    if (MainForm)
        MainForm->setEnabled(true);
}

void ReportRunRefused(const QString &line)
{
    ui::MsgBox(GetLangText(TextRunStopped) + CrLf + line, ui::vbExclamation, GetLangText(TextRunStoppedTitle));
}

void ReportDownloadStopped(const QString &refusedLine, const QString &failure, const QString &fileLeft)
{
    QStringList parts;
    if (!refusedLine.isEmpty())
        parts << GetLangText(TextRunStopped) + CrLf + refusedLine;
    if (!failure.isEmpty())
        parts << failure;
    if (!fileLeft.isEmpty())
        parts << fileLeft;
    if (!parts.isEmpty())
        ui::MsgBox(parts.join(CrLf + CrLf), ui::vbExclamation, GetLangText(TextRunStoppedTitle));
}

void RunTransfer()
{
    const linkcodec::DbInfoRowsKept layouts;
    const bool upload = TransferKind == 1;
    QList<TransferItem> items;
    try {
        items = upload ? BuildUploadList(TransferList) : BuildDownloadList(TransferList);
    } catch (const runtime::RuntimeError &) {
        EndRunCleanUp();
        return;
    }
    TransferMsgIds.clear();
    QStringList lines;
    for (const TransferItem &item : items) {
        TransferMsgIds.append(char(item.code));
        lines.append(item.line);
    }
    QList<bool> sends;
    if (upload) {
        for (const TransferItem &item : items)
            sends.append(SendsTable(item.code));
        if (!ConfirmEmptyTablesStay(items, sends)) {
            EndRunCleanUp();
            return;
        }
    }
    // A download writes into a copy beside the file (beside the file a link names); the file takes the
    // copy's place only when the run ends by itself, so a failure or a Cancel leaves it as it was (never
    // part old and part new). The whole run is one transaction on the copy (each table's own
    // transaction nests inside it): the copy goes to the disk once, at the end, instead of once for
    // every table, and keeps its journal in memory. A crash meanwhile leaves the file untouched; the
    // next download makes the copy afresh. A read-only file is not downloaded into.
    // A download into a new file fills the new file itself, made beside the file it replaces
    // (NewFileWork, open as SystemDb): the file it replaces, or a name of no file yet, stays as it was
    // until the run has ended whole, and the new file goes with a run that did not.
    QString target, partial;
    std::optional<runtime::FileReplacement> replacing;
    const bool newFile =
        !upload && SystemDb.IsOpen() && !NewFileWork.isEmpty() && QFileInfo(SystemDb.Path()) == QFileInfo(NewFileWork);
    if (!upload && SystemDb.IsOpen()) {
        target = newFile ? DbPath : SystemDb.Path();
        replacing.emplace(target);
        if (const QString refusal = ReplaceRefusal(target); !refusal.isEmpty()) {
            ui::MsgBox(refusal, ui::vbExclamation, GetLangText(TextRunStoppedTitle));
            EndRunCleanUp();
            return;
        }
        partial = newFile ? NewFileWork : replacing->Target() + QStringLiteral(".part");
        bool made = newFile;
        runtime::NoRoom noRoom;
        try {
            SystemDb.Close();
            QString error;
            if (!newFile) {
                TidyLeftoversOf(target);
                if (QString heldBy; !FreeWorkingCopyName(partial, &heldBy))
                    throw runtime::RuntimeError(runtime::ErrCannotOpenFile, CopyNameTakenMessage(heldBy));
                made = runtime::FileReplacement::CopyToWork(replacing->Target(), partial, &error, &noRoom);
                if (!made)
                    throw runtime::RuntimeError(runtime::ErrCannotOpenFile, error);
            }
            SystemDb = dao::Database::Open(partial, dao::ScratchCopy);
            SystemDb.BeginTrans();
        } catch (const runtime::RuntimeError &error) {
            SystemDb.Close();
            if (made)
                QFile::remove(partial);
            if (replacing->Exists())
                SystemDb = dao::Database::Open(target);
            ui::MsgBox(noRoom.needed > 0 ? NoRoomMessage(noRoom) : GetLangText(TextDownloadNoCopy) + CrLf + error.Description(),
                       ui::vbExclamation, GetLangText(TextRunStoppedTitle));
            EndRunCleanUp();
            return;
        }
    }
    frmLoad *form = LoadForm();
    form->lstLoad->clear();
    form->lstLoad->addItems(lines);
    form->show();
    const qint64 start = osclock::TickCount();
    int failed = 0;
    RunEnd end = RunEnd::Cancelled;
    form->SetRunning(true);
    form->BeginPacedPaint();
    // A run that stops says in one box what stopped it and what the file and the system hold now.
    std::optional<olink::FailureHold> hold;
    hold.emplace();
    try {
        end = SendItems(form, items, upload, &failed);
    } catch (const runtime::RuntimeError &) {
        end = RunEnd::Cancelled;
    }
    const olink::HeldFailure held = hold->Failure();
    hold.reset();
    // The system refused a message or answered with what the program cannot use (or a value of the
    // file could not be sent): the link is still up, and the run ends as after a refusal, on line.
    if (end == RunEnd::LinkFailed && olink::LinkUpAfter(held))
        end = RunEnd::Refused;
    const QString failure = HeldFailureText(held);
    form->EndPacedPaint();
    form->SetRunning(false);
    UnloadLoadForm();
    QString fileLeft; // what a download that did not end left of the file
    if (!partial.isEmpty()) {
        // The copy grows at the end by what the run wrote into it: a disk without that room keeps the
        // file as it was, and says how much was needed.
        std::optional<runtime::NoRoom> noRoom;
        bool keep = false;
        QString why;
        if (end == RunEnd::Completed) {
            qint64 growth = 0;
            runtime::SkipOnError([&] { growth = SystemDb.FileSize() - QFileInfo(partial).size(); });
            noRoom = replacing->LacksRoomFor(growth);
            int failure = 0;
            keep = !noRoom && CommitRunTransaction(&failure);
            if (failure == runtime::ErrDiskFull)
                noRoom = runtime::NoRoom{growth, runtime::FreeDiskSpace(replacing->Folder()),
                                         QDir::toNativeSeparators(replacing->Folder())};
        }
        SystemDb.Close();
        // Whether a file was there to be kept: a new file's name may name none yet.
        const bool fileThere = replacing->Exists();
        if (!keep || !replacing->Commit(partial, &why)) {
            QFile::remove(partial);
            const QString kept = GetLangText(fileThere ? TextDownloadFileKept : TextDownloadNoFileMade);
            fileLeft = noRoom ? NoRoomMessage(*noRoom) : kept + (why.isEmpty() ? QString() : CrLf + why);
            // The file was not replaced: the run did not end as a download that is finished.
            if (end == RunEnd::Completed)
                end = RunEnd::Cancelled;
        }
        if (OnlineFlag != vbTrue && replacing->Exists())
            SystemDb = dao::Database::Open(target);
    }
    switch (end) {
    case RunEnd::Completed:
        ui::MsgBox(GetLangText(upload ? 2260 : 2262) + CrLf + GetLangText(2310) + QStringLiteral(" [ ") +
                       ElapsedText(osclock::TickCount() - start) + QStringLiteral(" ]"),
                   ui::vbInformation, GetLangText(2261));
        EndRunCleanUp();
        break;
    case RunEnd::Cancelled:
    case RunEnd::Refused:
    case RunEnd::LinkFailed:
        if (upload)
            ReportUploadStopped(items, sends, failed, end, failure);
        else
            ReportDownloadStopped(end == RunEnd::Refused && failure.isEmpty() ? items.value(failed).line : QString(), failure,
                                  fileLeft);
        if (end == RunEnd::LinkFailed)
            EndRunLinkFailed();
        else
            EndRunCleanUp();
        break;
    }
}
