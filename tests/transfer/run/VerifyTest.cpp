// Upload with verification against the simulated system: what is sent (and with which markers),
// read back and compared, the result grid, "Verify.txt", and the user's file left as it was.
#include "TransferRig.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/UserPath.h"
#include "shell/common/LangText.h"
#include "support/FileMode.h"
#include "transfer/TransferRun.h"
#include "transfer/diff/DiffViewer.h"
#include "support/StoredNull.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>

namespace {

class VerifyTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        // Code 239 stands for a table without a transfer layout and without a catalogue row: this
        // rig's reference copy loses the rows the catalogue has for it.
        SheetInfoDb.Execute(QStringLiteral("DELETE FROM db_info WHERE msg_id = 239"));
        SheetInfoDb.Execute(QStringLiteral("DELETE FROM TREE_TEXT WHERE msg_id = 239"));
        dao::Database db = UserFile();
        ASSERT_TRUE(sim::SetCardTable(db, {{0, 0, 1}, {0, 1, 2}, {0, 2, 255}}));
        AddRows(db, 9991, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {16, 5, 0, 1, 0}});
        AddRows(db, 217, {{0, 1}, {1, 0}});
        AddRows(db, 100, {{0, 1, 0}, {1, 0, 1}});
        // A table whose second field the comparison renames: only ever in its own copy, in place of the
        // template's table of that number.
        db.Execute(QStringLiteral("DROP TABLE 400"));
        db.CreateTable(QStringLiteral("400"), {{QStringLiteral("tenant_no"), dao::Byte}, {QStringLiteral("code"), dao::Byte}});
        AddRows(db, 400, {{0, 1}});
        TransferList = {Entry(1, 100, QStringLiteral("100 : Ports")), Entry(2, 101, QStringLiteral("101 : Empty")),
                        Entry(239, 555, QStringLiteral("555 : No layout"))};
        TransferKind = 1;
        VerifyAfterUpload = vbTrue;
        hashBefore = UserFileHash();
    }
    // Runs the upload with verification as the Up button does.
    frmLoad *Run()
    {
        frmLoad *form = LoadForm();
        form->show();
        form->UploadAndVerify();
        return form;
    }
    QStringList Results(frmLoad *form)
    {
        QStringList out;
        for (int r = 1; r < form->grdMMC->Rows(); ++r)
            out.append(form->grdMMC->TextMatrix(r, 1));
        return out;
    }
    QStringList LogLines()
    {
        QFile f(folder.File(QStringLiteral("Verify.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    QByteArray hashBefore;
};

TEST_F(VerifyTest, ComparesEveryListedTableAndLogsIt)
{
    pbx->Tables().AlterNextReplies(217, 1);
    // While the run works, its copy of the user's file (which holds the file's passcode) is the user's
    // alone; when it ends, the copy is gone ...
    const QString copy = runtime::ScratchFile(QStringLiteral("userfile.mdb"));
    QSet<int> copyModes;
    QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner,
                     [&](const QByteArray &) { copyModes << FileModeOf(copy); });
    frmLoad *form = Run();
    EXPECT_EQ(copyModes, QSet<int>{0600});
    EXPECT_FALSE(QFileInfo::exists(copy));
    // ... and off the record of working copies, where no later file of its name and number is taken for it.
    QFile record(runtime::UserFile(QStringLiteral("working-copies.list")));
    EXPECT_FALSE(record.open(QIODevice::ReadOnly) && record.readAll().contains("userfile.mdb"));

    // Empty tables (724, 860, 101) and the code without a table are neither sent nor read back.
    EXPECT_EQ(UploadedTables(), (QList<QPair<int, int>>{{144, 242}, {145, 243}, {18, 243}, {1, 244}}));
    EXPECT_EQ(RequestedCodes(), (QList<int>{144, 145, 18, 1}));
    // The code without a table is not compared, and no difference either.
    EXPECT_EQ(Results(form), (QStringList{"Same", "Same", "No Data", "No Data", "Not Same", "Same", "No Data", "Not Compared"}));
    EXPECT_EQ(form->grdMMC->CellBackColorAt(5, 0), 0x00FFBBBBu);
    EXPECT_EQ(form->grdMMC->CellBackColorAt(3, 1), 0x00AAAAFFu);
    EXPECT_EQ(form->SameCount(), 3);
    EXPECT_EQ(form->NotSameCount(), 1);
    EXPECT_EQ(form->NoDataCount(), 3);
    EXPECT_EQ(form->NotComparedCount(), 1);
    ASSERT_FALSE(MsgBoxes().isEmpty());
    EXPECT_EQ(
        MsgBoxes().last(),
        QStringLiteral("Verifying the database was completed.\r\n( Same : 3, Not Same : 1, No Data : 3, Not Compared : 1 )"));

    const QStringList log = LogLines();
    ASSERT_GE(log.size(), 14);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("] Verifying the database is started.")));
    EXPECT_EQ(log[2], QStringLiteral("Database File ( Upload   ): ") + DbPath);
    EXPECT_EQ(log.mid(5, 8),
              (QStringList{"[Msg ID : 144][MMC No : 0999] Verifying result is same.",
                           "[Msg ID : 145][MMC No : 9991] Verifying result is same.",
                           "[Msg ID : 118][MMC No : 0724] Don't have Data.", "[Msg ID : 141][MMC No : 0860] Don't have Data.",
                           "[Msg ID : 018][MMC No : 0217] Verifying result is not same.",
                           "[Msg ID : 001][MMC No : 0100] Verifying result is same.",
                           "[Msg ID : 002][MMC No : 0101] Don't have Data.", "[Msg ID : 239] Can't find the MMC No."}));
    EXPECT_TRUE(log[14].endsWith(QStringLiteral("] Verifying the database is finished.")));

    // The window stays with its results; the program works on workdb.mdb again.
    EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Close"));
    EXPECT_TRUE(form->cmdCancel->isEnabled());
    EXPECT_TRUE(form->lstLoad->isHidden());
    EXPECT_EQ(TransferKind, 0);
    EXPECT_EQ(QFileInfo(SystemDb.Path()).canonicalFilePath(), QFileInfo(WorkDbPath()).canonicalFilePath());
    EXPECT_EQ(UserFileHash(), hashBefore);
    EXPECT_EQ(dao::Database::Open(DbPath).TableFields(QStringLiteral("400"))[1].name, QStringLiteral("code"));

    // Double-clicks: "No Data" does nothing, a code without a table says so, a difference opens the viewer.
    form->grdMMC->SimulateDblClick(3, 0);
    EXPECT_EQ(DifferenceViewer(), nullptr);
    form->grdMMC->SimulateDblClick(8, 0);
    EXPECT_EQ(MsgBoxes().last(), QStringLiteral("[Msg ID : 239] Can't find the MMC No."));
    form->grdMMC->SimulateDblClick(5, 0);
    ASSERT_NE(DifferenceViewer(), nullptr);
    EXPECT_EQ(CompareTableNo, 217);
    EXPECT_FALSE(form->isEnabled());
    delete DifferenceViewer();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(VerifyTest, LaterModelsDoNotReadBackTheFirstMessage)
{
    SystemModel = 17;
    frmLoad *form = Run();
    EXPECT_EQ(RequestedCodes(), (QList<int>{145, 18, 1}));
    EXPECT_EQ(form->grdMMC->TextMatrix(1, 1), QString());
    EXPECT_EQ(form->SameCount() + form->NotSameCount() + form->NoDataCount() + form->NotComparedCount(), 7);
}

TEST_F(VerifyTest, CancelAndHangUpStopBeforeTheComparison)
{
    QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner, [](const QByteArray &m) {
        if (quint8(m[1]) == 145 && IsLoadFormLoaded() && LoadForm()->cmdCancel->isEnabled())
            LoadForm()->cmdCancel->click();
    });
    frmLoad *form = Run();
    EXPECT_EQ(UploadedTables(), (QList<QPair<int, int>>{{144, 242}, {145, 243}}));
    EXPECT_TRUE(RequestedCodes().isEmpty());
    // The user hears what the system now holds.
    const auto lines = [](const QStringList &list) { return QStringLiteral("\r\n  ") + list.join(QStringLiteral("\r\n  ")); };
    const QString sent = GetLangText(2354) + lines({GetLangText(4200), GetLangText(4205)});
    const QString pairs = GetLangText(4027), ports = QStringLiteral("100 : Ports");
    ASSERT_FALSE(MsgBoxes().isEmpty());
    EXPECT_EQ(MsgBoxes().last(), GetLangText(2353) + QStringLiteral("\r\n\r\n") + sent + QStringLiteral("\r\n\r\n") +
                                     GetLangText(2356) + lines({pairs, ports}));
    EXPECT_TRUE(LogLines().isEmpty());
    EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Close"));
    // The step that was stopped says so.
    EXPECT_EQ(form->grdStatus->TextMatrix(1, 2), QStringLiteral("Cancelled"));
    EXPECT_EQ(form->grdStatus->TextMatrix(2, 2), QString());
    EXPECT_EQ(OnlineFlag, vbTrue);
    EXPECT_EQ(TransferKind, 0);
    form->cmdCancel->click();
    osclock::DoEvents();
    EXPECT_FALSE(IsLoadFormLoaded());

    // A hang-up while uploading 217 says so too; one while reading back, after the whole upload, does
    // not. Either way the link ends, the window closes and nothing is compared.
    QObject::disconnect(pbx.get(), nullptr, &owner, nullptr);
    for (const int hangUpAfter : {2, 6}) {
        SCOPED_TRACE(hangUpAfter);
        if (OnlineFlag != vbTrue) {
            // On line again, with the scratch copy of the system that going off line removed.
            pbx->ClearFaults();
            ReconnectLink();
            QFile::remove(WorkDbPath());
            ASSERT_TRUE(QFile::copy(folder.Db100() + QStringLiteral("/daruzez.mdb"), WorkDbPath()));
            OnlineFlag = vbTrue;
        }
        SystemDb = dao::Database::Open(DbPath);
        TransferKind = 1;
        pbx->ClearLog();
        folder.scripted().Clear();
        pbx->InjectFault(sim::Fault::HangUp, hangUpAfter);
        Run();
        EXPECT_EQ(OnlineFlag, vbFalse);
        EXPECT_FALSE(IsLoadFormLoaded());
        EXPECT_TRUE(LogLines().isEmpty());
        EXPECT_EQ(UserFileHash(), hashBefore);
        if (hangUpAfter == 2) {
            ASSERT_FALSE(MsgBoxes().isEmpty());
            EXPECT_EQ(MsgBoxes().last(), GetLangText(2279) + QStringLiteral("\r\n\r\n") + GetLangText(2353) +
                                             QStringLiteral("\r\n\r\n") + sent + QStringLiteral("\r\n\r\n") + GetLangText(2355) +
                                             lines({pairs}) + QStringLiteral("\r\n\r\n") + GetLangText(2356) + lines({ports}));
        } else {
            for (const QString &box : MsgBoxes())
                EXPECT_FALSE(box.contains(GetLangText(2353))) << box.toStdString();
        }
    }
}

// The read-back after a whole upload meets a reply it cannot use (a block cut short, a block out of
// sequence), silence, or the link's end, as it asks for table 100 after 999, 9991 and 217: one box
// says that the upload ended whole and where the check stopped, and why. A link that is still up keeps
// the program on line with the window and its steps; a lost one ends the link.
TEST_F(VerifyTest, ACheckThatStopsAfterTheWholeUploadSaysWhereAndWhy)
{
    const QString stopped = GetLangText(2365) + QStringLiteral("\r\n\r\n") +
                            GetLangText(2366).arg(QStringLiteral("100 : Ports")).arg(3) + QStringLiteral("\r\n");
    const struct {
        const char *name;
        sim::Fault fault;
        int count; // the next count messages (Drop: after count more blocks)
        bool online;
    } cases[] = {
        {"a block cut short", sim::Fault::ShortFrame, 1, true},
        {"a block out of sequence", sim::Fault::OutOfSequence, 1, true},
        {"silence", sim::Fault::Silent, 1, true},
        {"a reply that is not whole records", sim::Fault::Remainder, 1, true},
        {"the link drops", sim::Fault::Drop, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UnloadLoadForm();
        if (OnlineFlag != vbTrue) {
            ReconnectLink();
            QFile::remove(WorkDbPath());
            ASSERT_TRUE(QFile::copy(folder.Db100() + QStringLiteral("/daruzez.mdb"), WorkDbPath()));
            OnlineFlag = vbTrue;
        }
        pbx->ClearFaults();
        pbx->ClearLog();
        folder.scripted().Clear();
        SystemDb = dao::Database::Open(DbPath);
        TransferKind = 1;
        // Armed as the system is asked for table 100 again.
        QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner, [&](const QByteArray &m) {
            if (quint8(m[1]) == 1 && quint8(m[3]) == 240 && quint8(m[7]) == 239 && TransferKind == 2)
                pbx->InjectFault(c.fault, c.count);
        });
        frmLoad *form = Run();
        QObject::disconnect(pbx.get(), nullptr, &owner, nullptr);
        QStringList told;
        for (const ui::Question &q : folder.scripted().Questions())
            if (q.title != UploadQuestionTitle())
                told.append(q.text);
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told[0].startsWith(stopped)) << told[0].toStdString();
        EXPECT_GT(told[0].size(), stopped.size()) << "the reason";
        EXPECT_FALSE(told[0].contains(QStringLiteral("left as it was")))
            << "the table was sent: nothing says it was left as it was";
        EXPECT_FALSE(told[0].contains(QStringLiteral("Nothing was changed"))) << "the upload changed the system";
        EXPECT_EQ(folder.scripted().Questions().last().title, GetLangText(2351));
        EXPECT_EQ(UploadedTables().size(), 4);
        EXPECT_TRUE(LogLines().isEmpty());
        EXPECT_EQ(OnlineFlag, c.online ? vbTrue : vbFalse);
        EXPECT_EQ(IsLoadFormLoaded(), c.online);
        if (c.online) {
            EXPECT_EQ(form->grdStatus->TextMatrix(2, 2), QStringLiteral("Stopped"));
            EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Close"));
            EXPECT_EQ(TransferKind, 0);
        }
    }
}

} // namespace

namespace {

// The system refuses 217 while the upload step sends it: one box says so and which tables the system
// now holds from the file (217 keeps the system's own data); the link is up, so the program stays on
// line with the window, whose upload step reads "Refused". Nothing is read back or compared.
TEST_F(VerifyTest, AnUploadStepTheSystemRefusesKeepsTheLinkAndSaysWhatWasSent)
{
    QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner, [this](const QByteArray &m) {
        if (quint8(m[1]) == 18 && quint8(m[3]) != 240)
            pbx->InjectFault(sim::Fault::Status2, 1);
    });
    frmLoad *form = Run();
    QObject::disconnect(pbx.get(), nullptr, &owner, nullptr);
    const auto lines = [](const QStringList &list) { return QStringLiteral("\r\n  ") + list.join(QStringLiteral("\r\n  ")); };
    QStringList told;
    for (const ui::Question &q : folder.scripted().Questions())
        if (q.title != UploadQuestionTitle())
            told.append(q.text);
    EXPECT_EQ(told, QStringList{GetLangText(2300) + QStringLiteral("\r\n\r\n") + GetLangText(2353) + QStringLiteral("\r\n\r\n") +
                                GetLangText(2354) + lines({GetLangText(4200), GetLangText(4205)}) + QStringLiteral("\r\n\r\n") +
                                GetLangText(2356) + lines({GetLangText(4027), QStringLiteral("100 : Ports")})});
    EXPECT_TRUE(RequestedCodes().isEmpty());
    EXPECT_TRUE(LogLines().isEmpty());
    EXPECT_EQ(OnlineFlag, vbTrue);
    EXPECT_EQ(TransferKind, 0);
    ASSERT_TRUE(IsLoadFormLoaded());
    EXPECT_EQ(form->grdStatus->TextMatrix(1, 2), QStringLiteral("Refused"));
    EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Close"));
}

// What went to the system is compared: a field left unset in the file goes out as 255 (a word as
// 32767) and comes back so, which is no difference; a value the system changed still is one.
TEST_F(VerifyTest, UnsetFieldsReadBackAsTheirSentValueAreTheSame)
{
    struct Case {
        const char *name;
        int alterTable; // 0: the system keeps what it was sent
        const char *result;
    };
    for (const Case &c : {Case{"unset fields", 0, "Same"}, Case{"altered by the system", 100, "Not Same"}}) {
        SCOPED_TRACE(c.name);
        if (!SystemDb.IsOpen() || SystemDb.Path() != DbPath)
            SystemDb = dao::Database::Open(DbPath);
        SystemDb.Execute(QStringLiteral("DELETE * FROM 100"));
        AddRows(SystemDb, 100, {{0, 1, Null}, {1, Null, Null}, {2, 0, 1}});
        TransferKind = 1;
        pbx->ClearLog();
        if (c.alterTable)
            pbx->Tables().AlterNextReplies(c.alterTable, 1);
        frmLoad *form = Run();
        EXPECT_EQ(form->grdMMC->TextMatrix(6, 1), QString::fromLatin1(c.result)) << form->grdMMC->TextMatrix(6, 0).toStdString();
        form->cmdCancel->click();
        osclock::DoEvents();
    }
}

// The window manager's close button on the progress window during a run: in the upload and the
// read-back it acts as Cancel, during the comparison (which Cancel does not stop) it is refused. The
// window and the disabled main window stay until the run has ended; the log is written once.
TEST_F(VerifyTest, TheCloseButtonDuringARunActsAsCancel)
{
    QWidget main;
    MainForm = &main;
    // "t": the step's elapsed time ("m : s").
    const auto shows = [](const QString &cell, const char *expected) {
        return qstrcmp(expected, "t") == 0 ? QRegularExpression(QStringLiteral("^\\d+ : \\d+$")).match(cell).hasMatch()
                                           : cell == QString::fromLatin1(expected);
    };
    const struct {
        int step;
        const char *step1, *step2, *step3;
    } cases[] = {
        {1, "Cancelled", "", ""},
        {2, "t", "Cancelled", ""},
        {3, "t", "t", "t"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        UnloadLoadForm();
        QFile::remove(folder.File(QStringLiteral("Verify.txt")));
        SystemDb = dao::Database::Open(DbPath);
        TransferKind = 1;
        pbx->ClearLog();
        folder.scripted().Clear();
        main.setEnabled(false);
        int closes = 0;
        bool stayed = true;
        const auto pressClose = [&] {
            if (closes > 0 || !IsLoadFormLoaded())
                return;
            ++closes;
            QCloseEvent close;
            QCoreApplication::sendEvent(LoadForm(), &close);
            EXPECT_FALSE(close.isAccepted());
            stayed = IsLoadFormLoaded() && LoadForm()->isVisible() && !main.isEnabled();
        };
        // Steps 1 and 2: while table 9991 is sent or asked for again; step 3: while a table is compared.
        QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner, [&](const QByteArray &m) {
            if (quint8(m[1]) == 145 && TransferKind == c.step && c.step < 3)
                pressClose();
        });
        frmLoad *form = LoadForm();
        QObject::connect(form->prgMmc, &QProgressBar::valueChanged, &owner, [&] {
            if (c.step == 3 && form->grdStatus->TextMatrix(3, 2) == QStringLiteral("Running"))
                pressClose();
        });
        Run();
        QObject::disconnect(pbx.get(), nullptr, &owner, nullptr);
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(stayed);
        ASSERT_TRUE(IsLoadFormLoaded());
        EXPECT_TRUE(shows(form->grdStatus->TextMatrix(1, 2), c.step1)) << form->grdStatus->TextMatrix(1, 2).toStdString();
        EXPECT_TRUE(shows(form->grdStatus->TextMatrix(2, 2), c.step2)) << form->grdStatus->TextMatrix(2, 2).toStdString();
        EXPECT_TRUE(shows(form->grdStatus->TextMatrix(3, 2), c.step3)) << form->grdStatus->TextMatrix(3, 2).toStdString();
        EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Close"));
        EXPECT_TRUE(main.isEnabled());
        EXPECT_EQ(TransferKind, 0);
        const QStringList log = LogLines();
        EXPECT_EQ(log.filter(QStringLiteral("] Verifying the database is started.")).size(), c.step == 3 ? 1 : 0);
        EXPECT_EQ(UserFileHash(), hashBefore);
        // Now the run is over the window closes.
        EXPECT_TRUE(form->close());
        osclock::DoEvents();
        EXPECT_FALSE(IsLoadFormLoaded());
    }
    MainForm = nullptr;
}

// The user reads the question about the tables that stay as they are for four and a half minutes,
// then the upload takes a moment: the upload step's time is that moment.
TEST_F(VerifyTest, TheUploadStepTimesTheTransferAndNotTheQuestionBeforeIt)
{
    // Answers as the scripted user does, after a long look at the question about the empty tables.
    class SlowReader : public ui::Service {
    public:
        SlowReader() : scripted_(ui::Install(nullptr)) {}
        std::unique_ptr<ui::Service> Back() { return std::move(scripted_); }
        int MsgBox(const QString &text, int style, const QString &title) override
        {
            if (text.startsWith(GetLangText(2376)))
                osclock::Advance(272000);
            return scripted_->MsgBox(text, style, title);
        }
        QString InputBox(const QString &p, const QString &t, const QString &d) override { return scripted_->InputBox(p, t, d); }
        QString GetOpenFileName(const ui::FileDialogOptions &o) override { return scripted_->GetOpenFileName(o); }
        QString GetSaveFileName(const ui::FileDialogOptions &o) override { return scripted_->GetSaveFileName(o); }
        bool ChooseColor(quint32 &c) override { return scripted_->ChooseColor(c); }

    private:
        std::unique_ptr<ui::Service> scripted_;
    };
    auto reader = std::make_unique<SlowReader>();
    SlowReader *slow = reader.get();
    ui::Install(std::move(reader));
    frmLoad *form = Run();
    ui::Install(slow->Back()); // the folder's scripted service again
    ASSERT_TRUE(MsgBoxes().first().startsWith(GetLangText(2376))) << "the question was asked";
    EXPECT_TRUE(form->grdStatus->TextMatrix(1, 2).startsWith(QStringLiteral("0 : ")))
        << form->grdStatus->TextMatrix(1, 2).toStdString();
}

// After the run the window stays with its results: it has its caption, and every name, result, step
// and header shows whole in its column, without a scroll bar across.
TEST_F(VerifyTest, TheResultsWindowHasItsCaptionAndShowsItsTextsWhole)
{
    TransferList.append(Entry(2, 1022, QStringLiteral("1022 : Call Forward, Extra and Outside Destinations")));
    frmLoad *form = Run();
    EXPECT_EQ(form->windowTitle(), GetLangText(12762));
    EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint);
    for (grid::FlexGrid *g : {form->grdMMC, form->grdStatus}) {
        SCOPED_TRACE(g->objectName().toStdString());
        const QFontMetrics metrics(g->font());
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                EXPECT_LE(metrics.horizontalAdvance(g->TextMatrix(r, c)) + 6, g->ColWidth(c) / grid::TwipsPerPixel)
                    << g->TextMatrix(r, c).toStdString();
        for (QScrollBar *bar : g->findChildren<QScrollBar *>())
            if (bar->orientation() == Qt::Horizontal) {
                EXPECT_FALSE(bar->isVisible()) << "a scroll bar across";
            }
        EXPECT_LE(g->geometry().right(), form->width());
    }
    EXPECT_LE(form->cmdCancel->geometry().right(), form->width());
}

TEST_F(VerifyTest, ListedTableMissingFromTheFileStopsAndSaysSo)
{
    UserFile().Execute(QStringLiteral("DROP TABLE 100"));
    frmLoad *form = Run();
    EXPECT_TRUE(pbx->Received().isEmpty());
    ASSERT_FALSE(MsgBoxes().isEmpty());
    EXPECT_TRUE(MsgBoxes().last().startsWith(GetLangText(2352)));
    EXPECT_TRUE(LogLines().isEmpty());
    EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Close"));
    EXPECT_EQ(OnlineFlag, vbTrue);
    EXPECT_EQ(TransferKind, 0);
}

} // namespace

namespace {

// Cancel (or Escape) on the question before the upload sends nothing, and the window says so instead
// of asking the user to wait; Escape on the finished window closes it, as its Close button does.
TEST_F(VerifyTest, TheQuestionCancelledTheWindowSaysNothingWasSentAndEscapeClosesIt)
{
    folder.scripted().AnswerMsgBox(ui::vbCancel);
    frmLoad *form = Run();
    EXPECT_TRUE(pbx->Received().isEmpty());
    EXPECT_EQ(form->grdStatus->TextMatrix(1, 2), QStringLiteral("Cancelled"));
    EXPECT_EQ(form->lblLoad->text(), GetLangText(2357));
    EXPECT_TRUE(form->Label1->isHidden()) << form->Label1->text().toStdString();
    EXPECT_EQ(form->cmdCancel->text(), GetLangText(102));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &escape);
    osclock::DoEvents();
    EXPECT_FALSE(IsLoadFormLoaded());

    // After a whole run as well.
    form = Run();
    EXPECT_EQ(form->lblLoad->text(), QStringLiteral("Verifying the database was completed..."));
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &again);
    osclock::DoEvents();
    EXPECT_FALSE(IsLoadFormLoaded());
}

} // namespace
