// Download and upload runs of chosen MMCs against the simulated system: message order, markers,
// the completion message, and the runs that must not end with it (hang-up, refusal, Cancel).
#include "TransferRig.h"

#include "shell/common/LangText.h"
#include "shell/file/FileDialog.h"
#include "shell/file/FileTexts.h"
#include "shell/file/ReplaceCheck.h"
#include "platform/clock/Clock.h"
#include "support/FileMode.h"
#include "support/KilledRun.h"
#include "transfer/TransferRun.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScopeGuard>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

namespace {

class TransferRunTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        cards = {{0, 0, 1}, {0, 1, 2}, {0, 2, 255}};
        ports = {{0, 0}, {1, 0}, {16, 5}, {64, 7}};
        ports100 = {{0, 1, 0}, {1, 0, 1}, {2, 1, 1}};
        TransferList = {Entry(1, 100, QStringLiteral("100 : Ports")), Entry(2, 101, QStringLiteral("101 : Empty")),
                        Entry(103, 501, QStringLiteral("501 : Timers"))};
    }
    // The system's tables that a download fetches.
    void FillSystem()
    {
        ASSERT_TRUE(sim::SetCardTable(pbx->SystemDb(), cards));
        ASSERT_TRUE(sim::SetPortTable(pbx->SystemDb(), ports));
        AddRows(pbx->SystemDb(), 100, ports100);
        AddRows(pbx->SystemDb(), 217, {{0, 1}, {1, 0}});
    }
    // The same tables in the user's file, for an upload.
    void FillUserFile()
    {
        dao::Database db = UserFile();
        ASSERT_TRUE(sim::SetCardTable(db, cards));
        ASSERT_TRUE(sim::SetPortTable(db, ports));
        AddRows(db, 100, ports100);
        AddRows(db, 217, {{0, 1}, {1, 0}});
    }
    bool CompletionShown(int text)
    {
        for (const QString &box : MsgBoxes())
            if (box.startsWith(GetLangText(qint16(text))))
                return true;
        return false;
    }
    void ExpectOnLineOnWorkDb()
    {
        EXPECT_EQ(OnlineFlag, vbTrue);
        EXPECT_EQ(TransferKind, 0);
        EXPECT_TRUE(SystemDb.IsOpen());
        EXPECT_EQ(QFileInfo(SystemDb.Path()).canonicalFilePath(), QFileInfo(WorkDbPath()).canonicalFilePath());
    }

    // The user's file moved to a folder "backup" and named by a link in its place, open as SystemDb;
    // the file's new path.
    QString PutTheFileBehindALink()
    {
        const QString backup = folder.Path() + QStringLiteral("/backup");
        EXPECT_TRUE(QDir().mkpath(backup));
        const QString kept = backup + QStringLiteral("/user.zvk");
        SystemDb.Close();
        EXPECT_TRUE(QFile::rename(DbPath, kept));
        EXPECT_TRUE(QFile::link(kept, DbPath));
        SystemDb = dao::Database::Open(DbPath);
        return kept;
    }

    QList<sim::CardSlot> cards;
    QList<sim::PortDevice> ports;
    QList<QList<QVariant>> ports100;
};

TEST_F(TransferRunTest, DownloadRequestsInOrderAndFillsTheFile)
{
    FillSystem();
    TransferKind = 2;
    // The link moves the window's per-MMC bar: back to 0 for each request, full at each reply.
    QList<int> bar;
    QObject::connect(LoadForm()->prgMmc, &QProgressBar::valueChanged, &owner, [&](int v) { bar << v; });
    RunTransfer();
    EXPECT_GE(bar.count(100), 9) << "one full bar per reply";
    EXPECT_GE(bar.count(0), 8) << "a fresh bar for each request";
    EXPECT_EQ(RequestedCodes(), (QList<int>{144, 145, 118, 130, 141, 18, 1, 2, 103}));
    EXPECT_EQ(TransferMsgIds, QByteArray::fromHex("909176828d12010267"));
    ASSERT_TRUE(CompletionShown(2262)) << MsgBoxes().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(MsgBoxes().last().endsWith(GetLangText(2310) + QStringLiteral(" [ 0 : 0 ]")));
    ExpectOnLineOnWorkDb();
    dao::Database file = dao::Database::Open(DbPath);
    EXPECT_EQ(RowCount(file, 999), 3);
    EXPECT_EQ(RowCount(file, 9991), 4);
    EXPECT_EQ(RowCount(file, 100), 3);
    EXPECT_FALSE(IsLoadFormLoaded());
}

// The user's file may be a link to the file he keeps elsewhere: the download fills that file, which
// keeps its mode, and the link stays a link. A read-only file is refused before anything is asked.
TEST_F(TransferRunTest, ADownloadFillsTheFileALinkNamesAndLeavesAReadOnlyFile)
{
    FillSystem();
    const QString kept = PutTheFileBehindALink();
    const QString backup = QFileInfo(kept).absolutePath();
    ASSERT_TRUE(SetFileMode(kept, 0640));
    TransferKind = 2;
    RunTransfer();
    ASSERT_TRUE(CompletionShown(2262)) << MsgBoxes().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo(DbPath).isSymLink());
    EXPECT_EQ(FileModeOf(kept), 0640);
    {
        dao::Database file = dao::Database::Open(kept, dao::ReadOnly);
        EXPECT_EQ(RowCount(file, 100), 3);
    }
    EXPECT_EQ(QDir(backup).entryList(QDir::Files | QDir::Hidden), QStringList{"user.zvk"});
    EXPECT_EQ(QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"user.zvk"});

    ASSERT_TRUE(SetFileMode(kept, 0444));
    const QByteArray before = UserFileHash();
    pbx->ClearLog();
    folder.scripted().Clear();
    SystemDb.Close();
    SystemDb = dao::Database::Open(DbPath);
    TransferKind = 2;
    RunTransfer();
    EXPECT_EQ(MsgBoxes(), QStringList{FileMessage(TextReadOnlyKept, DbPath)});
    EXPECT_TRUE(RequestedCodes().isEmpty());
    EXPECT_EQ(UserFileHash(), before);
    EXPECT_EQ(FileModeOf(kept), 0444);
    EXPECT_EQ(QDir(backup).entryList(QDir::Files | QDir::Hidden), QStringList{"user.zvk"});
    ExpectOnLineOnWorkDb();
}

// A disk without room for the download's copy of the file stops the run before anything is asked of
// the system, saying how much the copy needed; the file stays as it was.
TEST_F(TransferRunTest, ADownloadOntoAFullDiskSaysHowMuchWasNeededAndKeepsTheFile)
{
    FillSystem();
    const QByteArray before = UserFileHash();
    const qint64 size = QFileInfo(DbPath).size();
    runtime::SetFreeDiskSpace(size - 1);
    const auto restore = qScopeGuard([] { runtime::SetFreeDiskSpace(std::nullopt); });
    TransferKind = 2;
    RunTransfer();
    const runtime::NoRoom lacked{size, size - 1, QDir::toNativeSeparators(QFileInfo(DbPath).absolutePath())};
    EXPECT_EQ(MsgBoxes(), QStringList{NoRoomMessage(lacked)});
    EXPECT_TRUE(RequestedCodes().isEmpty());
    EXPECT_EQ(UserFileHash(), before);
    EXPECT_FALSE(QFile::exists(DbPath + QStringLiteral(".part")));
}

// A download into a linked file killed midway leaves its copy, with every passcode, beside the file
// the link names; the next opening of the link removes it. (A suite of its own: see KilledRun.h.)
class KilledDownloadTest : public TransferRunTest {};

TEST_F(KilledDownloadTest, TheCopyGoesWhenTheLinkIsNextOpened)
{
    FillSystem();
    const QString kept = PutTheFileBehindALink();
    const QString backup = QFileInfo(kept).absolutePath();
    const QByteArray before = UserFileHash();
    TransferKind = 2;
    ASSERT_TRUE(RunKilled([&] {
        QObject::connect(LoadForm()->prgMmc, &QProgressBar::valueChanged, [](int value) {
            if (value == 100) // the first table came
                KillHere();
        });
        RunTransfer();
    }));
    ASSERT_EQ(QDir(backup).entryList(QDir::Files | QDir::Hidden), (QStringList{"user.zvk", "user.zvk.part"}));

    SystemDb.Close();
    const auto modal = SetModalHandler([](QDialog *dialog) { dialog->reject(); });
    folder.scripted().Clear();
    folder.scripted().AnswerOpenFile(DbPath);
    qint16 kind = FileKindOpen;
    SelectDatabaseFile(kind);
    SetModalHandler(modal);
    EXPECT_EQ(QDir(backup).entryList(QDir::Files | QDir::Hidden), QStringList{"user.zvk"});
    EXPECT_EQ(UserFileHash(), before);
    EXPECT_TRUE(QFileInfo(DbPath).isSymLink());
}

TEST_F(TransferRunTest, UploadMarksFirstAndLastTableSent)
{
    FillUserFile();
    TransferKind = 1;
    QList<int> bar;
    QObject::connect(LoadForm()->prgMmc, &QProgressBar::valueChanged, &owner, [&](int v) { bar << v; });
    RunTransfer();
    EXPECT_GE(bar.count(100), 4) << "full after the last message of each table sent";
    // 724, 860 and 101 are empty in the file: nothing goes out for them, and the markers still
    // open and close the run on tables that were sent.
    EXPECT_EQ(UploadedTables(), (QList<QPair<int, int>>{{144, 242}, {145, 243}, {18, 243}, {1, 244}}));
    EXPECT_TRUE(CompletionShown(2260));
    ExpectOnLineOnWorkDb();
    EXPECT_EQ(RowCount(pbx->SystemDb(), 100), 3);
}

TEST_F(TransferRunTest, HangUpEndsTheRunWithoutCompletion)
{
    for (int kind : {2, 1}) {
        SCOPED_TRACE(kind);
        if (kind == 1)
            FillUserFile();
        else
            FillSystem();
        pbx->ClearLog();
        folder.scripted().Clear();
        OnlineFlag = vbTrue;
        SystemDb = dao::Database::Open(DbPath);
        TransferKind = quint8(kind);
        pbx->InjectFault(sim::Fault::HangUp, 2);
        RunTransfer();
        EXPECT_FALSE(CompletionShown(kind == 1 ? 2260 : 2262)) << MsgBoxes().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(OnlineFlag, vbFalse);
        EXPECT_EQ(TransferKind, 0);
        EXPECT_LT(pbx->Received().size(), 6);
        EXPECT_FALSE(IsLoadFormLoaded());
        // Reconnect for the next kind.
        pbx->ClearFaults();
        ReconnectLink();
    }
}

// A download that fails part way (the system hangs up, refuses a later message or answers it with
// what cannot be read) leaves the file byte for byte as it was, and says so in one box with what
// stopped it; a completed one replaces it. Only a lost link ends the on-line mode.
TEST_F(TransferRunTest, AFailedDownloadLeavesTheFileAsItWas)
{
    FillUserFile();
    {
        dao::Database file = UserFile();
        AddRows(file, 100, {{9, 9, 9}});
    }
    FillSystem();
    const QByteArray before = UserFileHash();
    struct Case {
        const char *name;
        sim::Fault fault;
        int count;
        bool online; // the link is still up after it
    };
    for (const Case &c : {Case{"hang-up after four blocks", sim::Fault::HangUp, 4, false},
                          Case{"refusal of the third message", sim::Fault::Status2, 0, true},
                          Case{"an answer to the third message cut short", sim::Fault::ShortFrame, 0, true}}) {
        SCOPED_TRACE(c.name);
        pbx->ClearLog();
        pbx->ClearFaults();
        folder.scripted().Clear();
        OnlineFlag = vbTrue;
        SystemDb = dao::Database::Open(DbPath);
        TransferKind = 2;
        QMetaObject::Connection hook;
        if (c.count == 0)
            hook = QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner, [this, &c](const QByteArray &m) {
                if (quint8(m[1]) == 145 && quint8(m[7]) == 239)
                    pbx->InjectFault(c.fault, 1);
            });
        else
            pbx->InjectFault(c.fault, c.count);
        RunTransfer();
        QObject::disconnect(hook);
        EXPECT_FALSE(CompletionShown(2262));
        ASSERT_EQ(MsgBoxes().size(), 1) << MsgBoxes().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(MsgBoxes()[0].endsWith(QStringLiteral("\r\n\r\n") + GetLangText(2378))) << MsgBoxes()[0].toStdString();
        EXPECT_FALSE(MsgBoxes()[0].contains(QStringLiteral("Nothing was changed"))) << MsgBoxes()[0].toStdString();
        EXPECT_EQ(OnlineFlag, c.online ? vbTrue : vbFalse);
        if (c.online)
            ExpectOnLineOnWorkDb();
        EXPECT_EQ(UserFileHash(), before);
        EXPECT_FALSE(QFile::exists(DbPath + QStringLiteral(".part")));
        EXPECT_FALSE(QFile::exists(DbPath + QStringLiteral(".part-journal")));
        if (OnlineFlag != vbTrue) {
            // On line again, with the scratch copy of the system that going off line removed.
            SystemDb.Close();
            ReconnectLink();
            QFile::remove(WorkDbPath());
            ASSERT_TRUE(QFile::copy(folder.Db100() + QStringLiteral("/daruzez.mdb"), WorkDbPath()));
        }
    }
}

// A reply whose data do not fit its layout (each fault of the system's reply data, on table 104 of
// 24 named ports) stops the download: one box names MMC 104 and what was wrong and says that the file
// was left as it was, the run is not called complete, and the file stays byte for byte with no copy
// beside it. The link is still up: nothing calls it lost, and the program stays on line. The same
// download without the fault fills the file.
TEST_F(TransferRunTest, AReplyThatDoesNotFitItsLayoutStopsTheDownload)
{
    FillUserFile();
    FillSystem();
    QList<QList<QVariant>> names;
    for (int port = 0; port < 24; ++port)
        names.append({port, QStringLiteral("NAME %1").arg(port)});
    AddRows(pbx->SystemDb(), 104, names);
    TransferList.append(Entry(5, 104, QStringLiteral("104 : Names")));
    const QByteArray before = UserFileHash();
    struct Case {
        const char *name;
        sim::Fault fault;
        const char *why;
    };
    for (const Case &c : {Case{"a block says 40 of its 72 bytes", sim::Fault::ShortBlock, "gives 40 data bytes"},
                          Case{"five bytes after the last record", sim::Fault::Remainder, "5 are left over"},
                          Case{"the data twice over", sim::Fault::ReplyAgain, "port 0 more than once"},
                          Case{"the first block twice", sim::Fault::BlockTwice, "are left over"}}) {
        SCOPED_TRACE(c.name);
        pbx->ClearFaults();
        folder.scripted().Clear();
        OnlineFlag = vbTrue;
        SystemDb = dao::Database::Open(DbPath);
        TransferKind = 2;
        pbx->InjectReplyFault(c.fault, 104);
        RunTransfer();
        const QString boxes = MsgBoxes().join(QLatin1Char('|'));
        EXPECT_FALSE(CompletionShown(2262)) << boxes.toStdString();
        ASSERT_EQ(MsgBoxes().size(), 1) << boxes.toStdString();
        EXPECT_TRUE(boxes.contains(QStringLiteral("MMC 104"))) << boxes.toStdString();
        EXPECT_TRUE(boxes.contains(QLatin1String(c.why))) << boxes.toStdString();
        EXPECT_TRUE(boxes.endsWith(GetLangText(2378))) << boxes.toStdString();
        EXPECT_FALSE(boxes.contains(GetLangText(2227))) << boxes.toStdString();
        ExpectOnLineOnWorkDb();
        EXPECT_EQ(UserFileHash(), before);
        EXPECT_FALSE(QFile::exists(DbPath + QStringLiteral(".part")));
        if (OnlineFlag != vbTrue) {
            SystemDb.Close();
            ReconnectLink();
        }
    }
    pbx->ClearFaults();
    folder.scripted().Clear();
    OnlineFlag = vbTrue;
    SystemDb = dao::Database::Open(DbPath);
    TransferKind = 2;
    RunTransfer();
    EXPECT_TRUE(CompletionShown(2262)) << MsgBoxes().join(QLatin1Char('|')).toStdString();
    dao::Database file = dao::Database::Open(DbPath);
    EXPECT_EQ(RowCount(file, 104), 24);
}

TEST_F(TransferRunTest, RefusedMessageStopsTheRunAndSaysSo)
{
    FillSystem();
    TransferKind = 2;
    pbx->InjectFault(sim::Fault::Status2, 1);
    RunTransfer();
    EXPECT_EQ(RequestedCodes(), (QList<int>{144}));
    EXPECT_FALSE(CompletionShown(2262));
    EXPECT_EQ(MsgBoxes(), QStringList{GetLangText(2350) + QStringLiteral("\r\n") + GetLangText(4200) +
                                      QStringLiteral("\r\n\r\n") + GetLangText(2378)});
    ExpectOnLineOnWorkDb();
}

// An upload that stops before its end tells the user which tables the system now holds from the file
// and which it keeps as they were: each table reaches the system whole or not at all. The file sends
// 999, 9991, 217 and 100 (724, 860, 101 and 501 are empty in it); each case stops at 217, as the
// system's stored tables show. One box says what stopped the upload and what it left. A table the
// system refused, or one with a value that cannot be sent, is not sent, and the link stays up.
TEST_F(TransferRunTest, AnUploadThatStopsPartwaySaysWhatTheSystemHolds)
{
    FillUserFile();
    const QString card = GetLangText(4200), port = GetLangText(4205), pairs = GetLangText(4027);
    const QString ports = QStringLiteral("100 : Ports");
    const auto group = [](int heading, const QStringList &lines) {
        return QStringLiteral("\r\n\r\n") + GetLangText(qint16(heading)) + QStringLiteral("\r\n  ") +
               lines.join(QStringLiteral("\r\n  "));
    };
    const QString stopped = GetLangText(2353);
    const QString cut = stopped + group(2354, {card, port}) + group(2355, {pairs}) + group(2356, {ports});
    const QString notSent = stopped + group(2354, {card, port}) + group(2356, {pairs, ports});
    struct Case {
        const char *name;
        sim::Fault fault; // armed as 217 arrives (Busy: Cancel pressed as 9991 arrives)
        int count;
        bool online;  // whether the run ends on line
        QString said; // the one message of the run
    };
    const auto after = [](const QString &why, const QString &said) { return why + QStringLiteral("\r\n\r\n") + said; };
    const QString lost = GetLangText(2227) + QStringLiteral("\r\n") + GetLangText(9191);
    for (const Case &c :
         {Case{"the system hangs up", sim::Fault::HangUp, 0, false, after(GetLangText(2279), cut)},
          Case{"the link drops", sim::Fault::Drop, 0, false, after(lost, cut)},
          Case{"the system stops answering", sim::Fault::NoAnswer, 10, false, after(GetLangText(2490), cut)},
          Case{"the system refuses 217", sim::Fault::Status2, 1, true, after(GetLangText(2300), notSent)},
          Case{"Cancel", sim::Fault::Busy, 0, true, stopped + group(2354, {card, port}) + group(2356, {pairs, ports})}}) {
        SCOPED_TRACE(c.name);
        pbx->ClearLog();
        pbx->ClearFaults();
        folder.scripted().Clear();
        OnlineFlag = vbTrue;
        if (!SystemDb.IsOpen() || SystemDb.Path() != DbPath)
            SystemDb = dao::Database::Open(DbPath);
        TransferKind = 1;
        const QMetaObject::Connection hook =
            QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner, [&](const QByteArray &m) {
                const bool cancel = c.fault == sim::Fault::Busy;
                if (quint8(m[1]) != (cancel ? 145 : 18))
                    return;
                if (cancel)
                    LoadForm()->cmdCancel->click();
                else
                    pbx->InjectFault(c.fault, c.count);
            });
        RunTransfer();
        QObject::disconnect(hook);
        QList<int> stored;
        for (const sim::StoredTable &t : pbx->Stored())
            stored.append(t.msgId);
        EXPECT_EQ(stored, (QList<int>{144, 145}));
        EXPECT_FALSE(CompletionShown(2260));
        QStringList told; // the boxes after the question before the upload
        for (const ui::Question &q : folder.scripted().Questions())
            if (q.kind == ui::QuestionKind::MsgBox && q.title != UploadQuestionTitle())
                told.append(q.text);
        EXPECT_EQ(told, QStringList{c.said});
        EXPECT_EQ(folder.scripted().Questions().last().title, GetLangText(2351));
        EXPECT_EQ(OnlineFlag, c.online ? vbTrue : vbFalse);
        EXPECT_FALSE(IsLoadFormLoaded());
        if (OnlineFlag != vbTrue) {
            pbx->ClearFaults();
            ReconnectLink();
        }
    }

    // A value of 217 that cannot be sent stops the upload before 217 goes: what was wrong, and what
    // was sent before it; nothing says that nothing was sent.
    {
        dao::Database file = UserFile();
        AddRows(file, 217, {{2, -5}});
    }
    pbx->ClearLog();
    folder.scripted().Clear();
    OnlineFlag = vbTrue;
    if (!SystemDb.IsOpen() || SystemDb.Path() != DbPath)
        SystemDb = dao::Database::Open(DbPath);
    // The scratch copy of the system, which the cases that went off line removed.
    QFile::remove(WorkDbPath());
    ASSERT_TRUE(QFile::copy(folder.Db100() + QStringLiteral("/daruzez.mdb"), WorkDbPath()));
    TransferKind = 1;
    RunTransfer();
    QList<int> stored;
    for (const sim::StoredTable &t : pbx->Stored())
        stored.append(t.msgId);
    EXPECT_EQ(stored, (QList<int>{144, 145}));
    QStringList told;
    for (const ui::Question &q : folder.scripted().Questions())
        if (q.kind == ui::QuestionKind::MsgBox && q.title != UploadQuestionTitle())
            told.append(q.text);
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told[0].startsWith(GetLangText(2312) + QStringLiteral("\r\nMMC 217"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("\r\n\r\n") + notSent)) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains(QStringLiteral("Nothing was sent"))) << told[0].toStdString();
    ExpectOnLineOnWorkDb();
}

// Cancel, or the window manager's close button on the progress window, stops the run after the MMC
// in progress; the window stays and the main window stays disabled until the run has ended. The
// file is left as it was, and the user is told so: a file holding some tables of the system and the
// rest of its own would be two systems' programming at once.
class TransferCancelTest : public TransferRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferCancelTest, StopsAfterTheMmcInProgress)
{
    const bool closeButton = GetParam();
    FillUserFile();
    {
        dao::Database file = UserFile();
        AddRows(file, 999, {{2, 5, 7}}); // the file's cards differ from the system's
    }
    FillSystem();
    const QByteArray before = UserFileHash();
    QWidget main;
    MainForm = &main;
    main.setEnabled(false);
    TransferKind = 2;
    bool stayed = false;
    // Pressed while the second table is on its way.
    QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner, [&](const QByteArray &m) {
        if (quint8(m[1]) != 145 || !IsLoadFormLoaded() || !LoadForm()->cmdCancel->isEnabled())
            return;
        frmLoad *form = LoadForm();
        if (closeButton) {
            QCloseEvent close;
            QCoreApplication::sendEvent(form, &close);
            EXPECT_FALSE(close.isAccepted());
        } else {
            form->cmdCancel->click();
        }
        EXPECT_FALSE(form->cmdCancel->isEnabled());
        stayed = IsLoadFormLoaded() && form->isVisible() && !main.isEnabled();
    });
    RunTransfer();
    MainForm = nullptr;
    EXPECT_TRUE(stayed);
    EXPECT_EQ(RequestedCodes(), (QList<int>{144, 145}));
    EXPECT_EQ(MsgBoxes(), QStringList{GetLangText(2378)});
    ExpectOnLineOnWorkDb();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(IsLoadFormLoaded());
    EXPECT_FALSE(QFile::exists(DbPath + QStringLiteral(".part")));
    EXPECT_EQ(UserFileHash(), before);
}

INSTANTIATE_TEST_SUITE_P(CancelOrCloseButton, TransferCancelTest, ::testing::Bool());

TEST_F(TransferRunTest, ProgressWindowCountsMessages)
{
    TransferKind = 2;
    VerifyAfterUpload = vbFalse;
    frmLoad *form = LoadForm();
    EXPECT_EQ(form->height(), 4500 / 15);
    form->lstLoad->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    form->ShowStep(1, 3);
    EXPECT_EQ(form->lblCount->text(), QStringLiteral("2/3"));
    EXPECT_EQ(form->prgAll->value(), 66);
    EXPECT_EQ(form->lstLoad->currentRow(), 1);
    EXPECT_EQ(form->lblLoad->text(), GetLangText(342));
    // A long run's counter is shown whole, not clipped.
    form->lstLoad->clear();
    for (int i = 0; i < 252; ++i)
        form->lstLoad->addItem(QString::number(i));
    form->ShowStep(244, 252);
    EXPECT_EQ(form->lblCount->text(), QStringLiteral("245/252"));
    EXPECT_LE(QFontMetrics(form->lblCount->font()).horizontalAdvance(form->lblCount->text()), form->lblCount->width());
}

// A burst of steps while the window is paced: the list moves to the newest line at a paint, not a line
// at every step, and the last step ends up shown (line in view, bar, counter), whether pacing ends or
// the pacer's own later paint comes first.
TEST_F(TransferRunTest, ABurstOfStepsMovesTheListAtAPaintAndShowsTheLastStep)
{
    TransferKind = 2;
    VerifyAfterUpload = vbFalse;
    frmLoad *form = LoadForm();
    const int n = 252;
    for (int i = 0; i < n; ++i)
        form->lstLoad->addItem(QString::number(i));
    form->show();
    QElapsedTimer shown;
    shown.start();
    while (!(form->windowHandle() && form->windowHandle()->isExposed()) && shown.elapsed() < 2000)
        QCoreApplication::processEvents();
    int scrolls = 0;
    QObject::connect(form->lstLoad->verticalScrollBar(), &QScrollBar::valueChanged, form, [&scrolls] { ++scrolls; });
    for (bool endPacing : {true, false}) {
        SCOPED_TRACE(endPacing ? "pacing ends" : "the held-back paint");
        form->ShowStep(0, n);
        form->lstLoad->scrollToTop();
        scrolls = 0;
        form->BeginPacedPaint();
        for (int k = 0; k < n; ++k) {
            form->ShowStep(k, n);
            QCoreApplication::processEvents();
        }
        EXPECT_LT(scrolls, 10) << "the list scrolled step by step";
        if (endPacing) {
            form->EndPacedPaint();
        } else {
            osclock::Advance(600); // longer than the window's pace
            osclock::DoEvents();
        }
        EXPECT_EQ(form->lstLoad->currentRow(), n - 1);
        const QRect line = form->lstLoad->visualItemRect(form->lstLoad->item(n - 1));
        EXPECT_TRUE(form->lstLoad->viewport()->rect().contains(line)) << "the last line is out of view";
        EXPECT_EQ(form->prgAll->value(), 100);
        EXPECT_EQ(form->lblCount->text(), QStringLiteral("252/252"));
        form->EndPacedPaint();
    }
    UnloadLoadForm();
}

} // namespace
