#pragma once
// A whole-database transfer run: the message list of an upload or a download, the markers of an
// upload run, the elapsed-time text and the run itself in the progress window frmLoad.
#include "link/core/Link.h"
#include "shell/common/Globals.h"

#include <QList>
#include <QString>

class frmLoad;

// One message of a run and its line in the progress list.
struct TransferItem {
    quint8 code = 0;
    QString line;
};

// The line of the leading message 18, by CountryCode (4027, 4500 or 4300).
QString LeadingLine18();
// The messages of an upload: the five leading codes, then for each chosen entry its extra message
// (111, 71, 117, 241) and its own code.
QList<TransferItem> BuildUploadList(const QList<MmcEntry> &entries);
// The messages of a download: the six leading codes, then for each chosen entry 241 (MMC 750), its
// own code and the extra message it needs (57, 18, 163), each requested at most once.
QList<TransferItem> BuildDownloadList(const QList<MmcEntry> &entries);
// Whether an entry takes part in a run: chosen, and of tree group 7 only on a hotel system.
bool TakesPart(const MmcEntry &entry);

// The markers of an upload run, one per message: 242 for the first message that sends a table, 244
// for the last one, 243 for the others. Messages that send nothing (sends[i] false: no table or no
// rows) do not count, so the system always sees where the run begins and ends.
QList<quint8> UploadMarkers(const QList<bool> &sends);
// Whether the table of a message code holds rows in SystemDb (false when it has no table).
bool SendsTable(quint8 msgId);
// An upload sends nothing for a table the file holds empty (the link has no message for an empty
// table), so the system keeps its own rows there. Before an upload run the user is told which of
// the items (sends[i] false, a message with a table) stay so, and may stop: true to go on.
bool ConfirmEmptyTablesStay(const QList<TransferItem> &items, const QList<bool> &sends);
// The title of that question (it comes before anything is sent).
QString UploadQuestionTitle();
// Whole minutes and seconds of an elapsed time in milliseconds: "m : s", no leading zeros.
QString ElapsedText(qint64 ms);

// How a run ended.
enum class RunEnd {
    Completed,  // every message done
    Cancelled,  // Cancel in frmLoad, seen after the message in progress
    LinkFailed, // LinkState 0, or the system hung up: the link is gone
    Refused,    // the system refused a message or answered with what cannot be used, or a value of the file
                // could not be sent; the link is still up
};

// What an upload that stopped before its end leaves in the system, by the lines of its tables. A table
// reaches the system whole or not at all, so each one holds either the file's data or the system's
// own: the tables sent before the stop hold the file's; the one in progress when the link was lost
// or the system stopped answering may hold either; the ones not sent yet (and one the system refused)
// keep the system's own. A table that goes more than once (427 goes before 425 and for itself) is named
// once, under the most it got. Tables the file holds empty send nothing and are named in none.
struct UploadStop {
    QStringList sent;
    QStringList cut;
    QStringList notSent;
};
UploadStop UploadStopOf(const QList<TransferItem> &items, const QList<bool> &sends, int stoppedAt, RunEnd end);
// Tells the user that the upload stopped before its end and what the system now holds, after a
// refusal (naming the refused message), a lost link or Cancel; `failure`, when given, first says what
// stopped it (the link's failure the run held: one box says both), in place of naming the refusal.
void ReportUploadStopped(const QList<TransferItem> &items, const QList<bool> &sends, int stoppedAt, RunEnd end,
                         const QString &failure = QString());
// The words of a failure the link held (olink::FailureHold): its text and what was wrong.
QString HeldFailureText(const olink::HeldFailure &failure);

// Sends (upload) or requests (download) every item in order, moving the indicators of `form`,
// with the markers of an upload run. Stops after the first message that fails or after Cancel.
// `failedIndex` receives the index of the message that ended the run.
RunEnd SendItems(frmLoad *form, const QList<TransferItem> &items, bool upload, int *failedIndex = nullptr);

// The plain run of frmSelectItem's Up/Down: builds the list, runs it and ends it (completion
// message, clean-up, or the failure exit).
void RunTransfer();

// A run that receives tables keeps one transaction open on SystemDb, so the file waits for the disk
// once instead of once a table. This ends it: what a table left open is undone, the rest committed.
// False when the commit failed, with the engine's error number in `failure`.
bool CommitRunTransaction(int *failure = nullptr);

// End of a run that keeps the link: when on line, SystemDb becomes a fresh handle on workdb.mdb,
// TransferKind 0, program mode 4, receive state reset, link timers on. The main window is enabled.
void EndRunCleanUp();
// A run whose link failed: OnlineFlag 0, DisconnectFromSystem (no log-off sent), TransferKind 0,
// main window enabled.
void EndRunLinkFailed();
// Tells the user that the run stopped at message `line` because the system refused it.
void ReportRunRefused(const QString &line);
// The one box of a download that did not end: the message the system refused (`refusedLine`, when it
// answered with a refusal), or the failure the run held (`failure`: what stopped it), then what was left
// of the file (`fileLeft`).
void ReportDownloadStopped(const QString &refusedLine, const QString &failure, const QString &fileLeft);
