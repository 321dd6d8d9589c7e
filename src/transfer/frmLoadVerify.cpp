// The upload with verification of frmLoad: upload, read-back into workdb.mdb, comparison, the log
// "Verify.txt" and the result grid.
#include "transfer/frmLoad.h"

#include "transfer/TransferRun.h"
#include "transfer/TransferState.h"
#include "transfer/Verify.h"
#include "transfer/diff/DiffViewer.h"

#include "link/codec/TableCodec.h"
#include "link/codec/Transfer.h"
#include "platform/clock/Clock.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/file/ReplaceCheck.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include <optional>

namespace {

constexpr quint32 NotSameColour = 0x00FFBBBB;
constexpr quint32 NoDataColour = 0x00AAAAFF;
constexpr qint16 TextVerifyStopped = 2352;
constexpr qint16 TextNotCompared = 2372; // a table without a transfer layout
// The read-back stopped after a whole upload: the upload's end, where the check stopped, and the
// reason of a refusal.
constexpr qint16 TextUploadWhole = 2365;
constexpr qint16 TextCheckStopped = 2366;
constexpr qint16 TextCheckRefused = 2367;
// What the window says instead of its step once a run did not end: nothing sent, or stopped.
constexpr qint16 TextLabelNothingSent = 2357;
constexpr qint16 TextLabelStopped = 2351;

// The run's own handle on the user's file: a scratch copy (the user's alone, in the program's scratch
// folder), so that nothing the verification does (the field of table 400 renamed for the sorted query)
// reaches the file on disk. The copy holds the file's passcode: it goes when the run ends.
dao::Database UserFileDb;

QString UserFileCopyPath()
{
    return runtime::ScratchFile(QStringLiteral("userfile.mdb"));
}

void OpenUserFileCopy()
{
    UserFileDb.Close();
    const QString source = QString(DbPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!runtime::FileReplacement::CopyToWork(source, UserFileCopyPath()))
        throw runtime::RuntimeError(runtime::ErrCannotOpenFile, QStringLiteral("Cannot copy ") + DbPath);
    UserFileDb = dao::Database::Open(UserFileCopyPath());
}

void DropUserFileCopy()
{
    UserFileDb.Close();
    runtime::RemoveScratchFile(QStringLiteral("userfile.mdb"));
}

// The sorted query of table 400 names its fields as workdb.mdb does: field 1 of the scratch copy
// takes the name of field 1 in workdb.mdb (the copy only), so that one query reads both tables.
void RenameTable400Field()
{
    if (!UserFileDb.TableExists(QStringLiteral("400")))
        return;
    const QList<dao::FieldDef> fields = UserFileDb.TableFields(QStringLiteral("400"));
    if (fields.size() < 2)
        throw runtime::RuntimeError(runtime::ErrItemNotFound, QStringLiteral("400"));
    QString name = QStringLiteral("a2");
    try {
        dao::Database work = dao::Database::Open(runtime::ScratchFile(QStringLiteral("workdb.mdb")));
        if (work.TableExists(QStringLiteral("400"))) {
            const QList<dao::FieldDef> workFields = work.TableFields(QStringLiteral("400"));
            if (workFields.size() >= 2)
                name = workFields[1].name;
        }
        work.Close();
    } catch (const runtime::RuntimeError &) {
        // No scratch file to read the name from: the comparison's query then fails and says so.
    }
    if (fields[1].name != name)
        UserFileDb.RenameField(QStringLiteral("400"), fields[1].name, name);
}

// The log of the run, kept until the comparison has ended and then written whole in place of the
// last run's (WriteUserFile): a run that stops, or a disk without room, leaves the earlier log as it was.
class VerifyLog {
public:
    void Line(const QString &text = QString()) { text_ += runtime::ToAnsi(text + QStringLiteral("\r\n")); }
    // "" when written; else what to tell the user.
    QString Write() const { return WriteUserFile(runtime::UserFile(QStringLiteral("Verify.txt")), text_); }

private:
    QByteArray text_;
};

QString NowText()
{
    return QLocale::system().toString(osclock::Now(), QLocale::ShortFormat);
}

enum class StepEnd { Done, Cancelled, LinkFailed, Refused };

// The one report of a check that stopped after the whole upload: the upload ended whole, and the
// check stopped at `line` after `readBack` tables, for `reason`.
void ReportCheckStopped(const QString &line, int readBack, const QString &reason)
{
    ui::MsgBox(GetLangText(TextUploadWhole) + QStringLiteral("\r\n\r\n") + GetLangText(TextCheckStopped).arg(line).arg(readBack) +
                   QStringLiteral("\r\n") + reason,
               ui::vbExclamation, GetLangText(2351));
}

StepEnd AfterMessage(frmLoad *form)
{
    if (LinkState == 0 || LinkState == 3 || OnlineFlag != vbTrue)
        return StepEnd::LinkFailed;
    if (LinkState == 2 || LinkState == 6)
        return StepEnd::Refused;
    form->prgMmc->setValue(form->prgMmc->maximum());
    if (form->CancelPressed() || CancelRequested == vbTrue)
        return StepEnd::Cancelled;
    return StepEnd::Done;
}

} // namespace

void frmLoad::SetResult(int row, const QString &result)
{
    grdMMC->SetTextMatrix(row, 1, result);
    quint32 colour = 0;
    if (result == QStringLiteral("Not Same"))
        colour = NotSameColour;
    else if (result == QStringLiteral("No Data"))
        colour = NoDataColour;
    if (colour) {
        for (int c : {1, 0}) {
            grdMMC->SetRow(row);
            grdMMC->SetCol(c);
            grdMMC->SetCellBackColor(colour);
        }
    }
    grdMMC->SetRow(0);
    grdMMC->SetCol(0);
}

void frmLoad::UploadAndVerify()
{
    const linkcodec::DbInfoRowsKept layouts;
    const QList<TransferItem> items = BuildUploadList(TransferList);
    const int n = int(items.size());
    TransferMsgIds.clear();
    lstLoad->clear();
    grdMMC->SetRows(1);
    for (const TransferItem &item : items) {
        TransferMsgIds.append(char(item.code));
        lstLoad->addItem(item.line);
        grdMMC->SetRows(grdMMC->Rows() + 1);
        grdMMC->SetTextMatrix(grdMMC->Rows() - 1, 0, item.line);
    }
    same_ = notSame_ = noData_ = notCompared_ = 0;
    FitVerifyTexts();

    StepEnd end = StepEnd::Done;
    int stoppedAt = 0;
    QList<bool> itemHasData;
    // Models 17 and later do not read back the first message.
    const int first = ((SystemModel >= 17 && SystemModel <= 29) || SystemModel >= 38) ? 1 : 0;
    bool uploadBegun = false; // the question before the upload was answered with OK
    int step = 1;             // the step whose Status cell reads "Running"
    bool failed = false;      // the run's own step raised
    VerifyLog log;
    SetRunning(true);
    BeginPacedPaint();
    // A step that stops says in one box what stopped it and what the system holds.
    std::optional<olink::FailureHold> hold;
    hold.emplace();
    try {
        // Step 1: upload every listed table that holds rows in the user's file.
        grdStatus->SetTextMatrix(1, 2, "Running");
        OpenUserFileCopy();
        RenameTable400Field();
        for (const TransferItem &item : items)
            itemHasData.append(TableHasData(UserFileDb, item.code));
        const QList<quint8> markers = UploadMarkers(itemHasData);
        if (!ConfirmEmptyTablesStay(items, itemHasData))
            end = StepEnd::Cancelled;
        else
            uploadBegun = true;
        // The step's time is the transfer's: however long the question above stayed open does not count.
        qint64 start = osclock::TickCount();
        for (int k = 0; k < n && end == StepEnd::Done; ++k) {
            stoppedAt = k;
            prgMmc->setValue(0);
            ShowStep(k, n);
            if (!itemHasData[k])
                continue;
            LinkState = 1;
            linkcodec::UploadTable(items[k].code, markers[k]);
            end = AfterMessage(this);
            // The system refused the table (or a value of it could not be sent): the link is still up.
            if (end == StepEnd::LinkFailed && olink::LinkUpAfter(hold->Failure()))
                end = StepEnd::Refused;
        }
        if (end == StepEnd::Done) {
            grdStatus->SetTextMatrix(1, 2, ElapsedText(osclock::TickCount() - start));

            // Step 2: read the same tables back into workdb.mdb.
            SystemDb.Close();
            start = osclock::TickCount();
            SystemDb = dao::Database::Open(runtime::ScratchFile(QStringLiteral("workdb.mdb")));
            SystemDb.BeginTrans();
            lblLoad->setText(GetLangText(342));
            TransferKind = 2;
            step = 2;
            grdStatus->SetTextMatrix(2, 2, "Running");
        }
        for (int k = first; k < n && end == StepEnd::Done; ++k) {
            stoppedAt = k;
            ShowStep(k, n);
            if (!itemHasData[k])
                continue;
            linkcodec::RequestFromSystem(items[k].code, 255, QString());
            end = AfterMessage(this);
        }
        // What was read back stays in workdb.mdb whatever ended the step, as a download keeps it.
        if (!CommitRunTransaction())
            throw runtime::RuntimeError(runtime::ErrCannotOpenFile, runtime::ScratchFile(QStringLiteral("workdb.mdb")));
        if (end == StepEnd::Done) {
            grdStatus->SetTextMatrix(2, 2, ElapsedText(osclock::TickCount() - start));

            // Step 3: compare.
            start = osclock::TickCount();
            log.Line(QStringLiteral("[") + NowText() + QStringLiteral("] Verifying the database is started."));
            log.Line();
            log.Line(QStringLiteral("Database File ( Upload   ): ") + DbPath);
            log.Line(QStringLiteral("Database File ( Download ): ") +
                     QDir::toNativeSeparators(runtime::ScratchFile(QStringLiteral("workdb.mdb"))));
            log.Line();
            lstLoad->hide();
            grdMMC->show();
            for (int r = 1; r <= n; ++r) {
                grdMMC->SetRow(r);
                grdMMC->SetCol(1);
                grdMMC->SetCellAlignment(grid::AlignCenterCenter);
            }
            grdMMC->SetRow(0);
            grdMMC->SetCol(0);
            osclock::DoEvents();
            lblLoad->setText(QStringLiteral("Verifying the database..."));
            step = 3;
            grdStatus->SetTextMatrix(3, 2, "Running");
            for (int k = first; k < n; ++k) {
                const int r = k + 1;
                ShowStep(k, n);
                grdMMC->ShowCell(r, 0);
                const quint8 code = items[k].code;
                const qint16 table = GetMmcNoOfMsgId(code);
                VerifyOutcome outcome;
                if (table == 0) {
                    outcome = VerifyOutcome::NoTable;
                } else if (!itemHasData[k]) {
                    outcome = VerifyOutcome::NoData;
                } else {
                    const QString q = MakeSQL(table);
                    if (q.isEmpty())
                        outcome = VerifyOutcome::NoSql;
                    else
                        outcome = IsSameEncodedTable(code, q, UserFileDb, SystemDb,
                                                     [this](int j, int c) { prgMmc->setValue(j * 100 / qMax(1, c)); })
                                      ? VerifyOutcome::Same
                                      : VerifyOutcome::NotSame;
                }
                if (outcome == VerifyOutcome::Same) {
                    SetResult(r, QStringLiteral("Same"));
                    ++same_;
                } else if (outcome == VerifyOutcome::NoData) {
                    SetResult(r, QStringLiteral("No Data"));
                    ++noData_;
                } else if (outcome == VerifyOutcome::NoTable || outcome == VerifyOutcome::NoSql) {
                    // No transfer layout, so nothing that went to the system can be told apart:
                    // not a difference.
                    SetResult(r, GetLangText(TextNotCompared));
                    ++notCompared_;
                } else {
                    SetResult(r, QStringLiteral("Not Same"));
                    ++notSame_;
                }
                log.Line(VerifyLogLine(code, table, outcome));
                osclock::DoEvents();
            }
            grdMMC->SetRow(0);
            grdMMC->SetCol(0);
            grdMMC->SetTopRow(1);
            lblLoad->setText(QStringLiteral("Verifying the database was completed..."));
            Label1->hide();
            grdStatus->SetTextMatrix(3, 2, ElapsedText(osclock::TickCount() - start));
            step = 0;
            log.Line();
            log.Line(QStringLiteral("[") + NowText() + QStringLiteral("] Verifying the database is finished."));
            log.Line();
            log.Line();
            log.Line();
            const QString unwritten = log.Write();
            EndPacedPaint();
            ui::MsgBox(QStringLiteral("Verifying the database was completed.\r\n( Same : ") + QString::number(same_) +
                           QStringLiteral(", Not Same : ") + QString::number(notSame_) + QStringLiteral(", No Data : ") +
                           QString::number(noData_) +
                           (notCompared_ ? QStringLiteral(", ") + GetLangText(TextNotCompared) + QStringLiteral(" : ") +
                                               QString::number(notCompared_)
                                         : QString()) +
                           QStringLiteral(" )") + (unwritten.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + unwritten),
                       unwritten.isEmpty() ? ui::vbOKOnly : ui::vbOKOnly | ui::vbExclamation);
            // The results stay in front of the main window, which the message box activated last.
            raise();
            activateWindow();
        }
    } catch (const runtime::RuntimeError &error) {
        // The run's own step failed (the file, a listed table, the log): say so, then end as after Cancel.
        CommitRunTransaction();
        EndPacedPaint();
        end = StepEnd::Cancelled;
        failed = true;
        ui::MsgBox(GetLangText(TextVerifyStopped) + QStringLiteral("\r\n") + error.Description(), ui::vbExclamation,
                   GetLangText(2351));
    }
    EndPacedPaint();
    SetRunning(false);
    DropUserFileCopy();
    const olink::HeldFailure failure = hold->Failure();
    hold.reset();
    // The read-back stopped by a failure or a refusal: the upload had ended whole.
    const bool checkStopped = step == 2 && !failed && (end == StepEnd::LinkFailed || end == StepEnd::Refused);
    // A step that did not finish says how it ended instead of "Running".
    if (step > 0 && end != StepEnd::Done)
        grdStatus->SetTextMatrix(step, 2,
                                 failed || (checkStopped && end == StepEnd::LinkFailed) ? "Stopped"
                                 : end == StepEnd::Refused                              ? "Refused"
                                                                                        : "Cancelled");

    // An upload step that stopped after the question says what the system now holds; one whose upload
    // ended says nothing of it.
    const RunEnd uploadEnd = end == StepEnd::LinkFailed ? RunEnd::LinkFailed
                             : end == StepEnd::Refused  ? RunEnd::Refused
                                                        : RunEnd::Cancelled;
    bool uploadStopped = false;
    if (uploadBegun && step == 1 && !failed && end != StepEnd::Done) {
        const UploadStop stop = UploadStopOf(items, itemHasData, stoppedAt, uploadEnd);
        uploadStopped = !stop.cut.isEmpty() || !stop.notSent.isEmpty();
    }
    int readBack = 0;
    for (int k = 0; k < stoppedAt && k < itemHasData.size(); ++k)
        readBack += (k >= first && itemHasData[k]) ? 1 : 0;
    const QString reason = !failure.detail.isEmpty() ? failure.detail
                           : !failure.text.isEmpty() ? failure.text
                                                     : GetLangText(TextCheckRefused);
    // A reply the check could not use leaves the link up: the program stays on line with the results.
    if (end == StepEnd::LinkFailed && (OnlineFlag != vbTrue || !checkStopped)) {
        UnloadLoadForm();
        if (uploadStopped)
            ReportUploadStopped(items, itemHasData, stoppedAt, uploadEnd, HeldFailureText(failure));
        else if (checkStopped)
            ReportCheckStopped(items.value(stoppedAt).line, readBack, reason);
        else if (!failure.text.isEmpty())
            ui::MsgBox(HeldFailureText(failure), ui::vbExclamation, failure.title);
        EndRunLinkFailed();
        return;
    }
    if (uploadStopped)
        ReportUploadStopped(items, itemHasData, stoppedAt, uploadEnd, HeldFailureText(failure));
    else if (checkStopped)
        ReportCheckStopped(items.value(stoppedAt).line, readBack, reason);
    else if (end == StepEnd::Refused)
        ReportRunRefused(lstLoad->item(stoppedAt) ? lstLoad->item(stoppedAt)->text() : QString());
    // A run that did not end says so where it said what it was doing, and no longer asks to wait.
    if (end != StepEnd::Done) {
        Label1->hide();
        lblLoad->setWordWrap(true);
        lblLoad->resize(lblLoad->width(), grdStatus->y() - lblLoad->y());
        lblLoad->setText(GetLangText(uploadBegun || failed ? TextLabelStopped : TextLabelNothingSent));
    }
    OfferClose();
    EndRunCleanUp();
}

void frmLoad::grdMMC_DblClick()
{
    const int r = grdMMC->Row();
    if (r < 1 || r > TransferMsgIds.size())
        return;
    const QString result = grdMMC->TextMatrix(r, 1);
    if (result == QStringLiteral("No Data") || result == QStringLiteral("Same"))
        return;
    const quint8 code = quint8(TransferMsgIds.at(r - 1));
    const qint16 table = GetMmcNoOfMsgId(code);
    CompareTableNo = table;
    if (table == 0) {
        ui::MsgBox(QStringLiteral("[Msg ID : ") + QString::number(code) + QStringLiteral("] Can't find the MMC No."),
                   ui::vbOKOnly);
        return;
    }
    ShowDifferenceViewer();
}
