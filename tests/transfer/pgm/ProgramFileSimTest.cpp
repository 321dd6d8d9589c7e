// The program file dialog against the simulated system, over its TCP port and over the serial line
// (a pseudo terminal): the connect exchange and passcode check, list, delete, upload with write
// reports, refusals and the bounds.
#include "transfer/pgm/frmFileUpload.h"

#include "link/core/Link.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/PathLabel.h"
#include "platform/ui/ScriptedService.h"
#include "shell/common/Globals.h"
#include "shell/common/WaitWindow.h"
#include "shell/common/LangText.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"
#include "support/WholeWindow.h"

#include "simulator/PbxSimulator.h"
#include "simulator/SimFiles.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

using namespace pgm;

namespace {

enum class Medium { Lan, Serial };

class ProgramFileSimTest : public ::testing::TestWithParam<Medium> {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        const QString db100 = folder.Db100();
        LangTableDb = dao::Database::Open(db100 + QStringLiteral("/LangTable.mdb"));
        SheetInfoDb = dao::Database::Open(db100 + QStringLiteral("/SheetInfo.mdb"));
        SystemModel = 1; // as the main window starts
        CountryCode = 1;
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        folder.scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
        clock = std::make_unique<osclock::ScopedManualClock>();
        // Loopback TCP may hold a small segment back for a delayed acknowledgement (about 40 ms).
        (*clock)->SetRealIdleWait(100);
        tmrSioLink = new osclock::Timer(olink::SioLinkMs, &owner);
        tmrMsgWait = new osclock::Timer(olink::MsgWaitMs, &owner);
        olink::AttachLink(&sio, &clt, {tmrSioLink, nullptr, tmrMsgWait, nullptr, nullptr});
        StartSimulator(false);
        previousPrompt = PasscodePrompt();
        PasscodePrompt() = [this] {
            ++prompts;
            return passcodes.isEmpty() ? QStringLiteral("4711") : passcodes.takeFirst();
        };
        QDir().mkpath(ProgramFolder());
    }
    // A simulated system of the old or new protocol variant and of `model` (a Vemo 500 unless told)
    // with its file service and three files, reached over the test's medium.
    void StartSimulator(bool oldProtocol, int model = 1)
    {
        olink::CloseLink();
        files.reset();
        pbx.reset();
        const QString db100 = folder.Db100();
        sim::SimConfig config;
        config.oldProtocol = oldProtocol;
        config.templateDb = db100 + QStringLiteral("/daruzez.mdb");
        config.sheetInfoDb = db100 + QStringLiteral("/SheetInfo.mdb");
        config.passcode = QStringLiteral("4711");
        config.identity.model = model;
        pbx = std::make_unique<sim::PbxSimulator>(config);
        QString error;
        ASSERT_TRUE(pbx->Start(&error)) << error.toStdString();
        files = std::make_unique<sim::FileService>(pbx.get());
        files->Config().reportIntervalMs = 5;
        files->AddFile(QStringLiteral("QVXB.PGM"), 3000, QStringLiteral("2026-10-01"));
        files->AddFile(QStringLiteral("LAN1.PGM"), 500, QStringLiteral("2026-09-01"));
        files->AddFile(QStringLiteral("QVXA.PGM"), 2000, QStringLiteral("2026-08-01"));
        if (GetParam() == Medium::Lan) {
            ASSERT_TRUE(files->ListenTcp(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
            SetFileServiceRemotePort(files->TcpPort());
            IpAddress = QStringLiteral("127.0.0.1");
            CurrentLinkKind = 2;
        } else {
            ASSERT_TRUE(pbx->OpenPty(false, &error)) << error.toStdString();
            qputenv("ORVIK_COM7", pbx->PtyPath().toLocal8Bit());
            SerialPortNo = 7;
            SerialBaud = 19200;
            CurrentLinkKind = 0;
            ASSERT_EQ(olink::OpenLink(), vbTrue);
        }
    }
    void TearDown() override
    {
        UnloadFileUpload();
        osclock::DoEvents();
        olink::CloseLink();
        olink::DetachLink();
        SetFileServiceRemotePort(FileServicePort);
        qunsetenv("ORVIK_COM7");
        PasscodePrompt() = previousPrompt;
        files.reset();
        pbx.reset();
        clock.reset();
        LangTexts.Close();
        LangTableDb.Close();
        SheetInfoDb.Close();
        ResetGlobals();
    }

    bool Serial() const { return GetParam() == Medium::Serial; }
    // Opens the dialog as the Option menu item does.
    frmFileUpload *Open()
    {
        FileListReceived = 1;
        frmFileUpload *form = FileUploadForm();
        if (form->RequestFileUploadConnect() != vbTrue)
            return nullptr;
        form->Form_Activate();
        return form;
    }
    QString MakeProgramFile(const QString &name, const QByteArray &selfName, int length, const QString &in = ProgramFolder())
    {
        QByteArray bytes(length, 0);
        for (int i = 0; i < length; ++i)
            bytes[i] = char(i * 7 + 3);
        bytes.replace(0, 14, selfName.leftJustified(14, char(0)));
        bytes.replace(16, 10, QByteArray("V2.01     "));
        bytes.replace(32, 10, QByteArray("2026-12-01"));
        const QString path = in + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    void Choose(frmFileUpload *form, const QString &path)
    {
        folder.scripted().AnswerOpenFile(path);
        form->cmdOpen_Click();
    }
    QStringList Messages() { return folder.scripted().MsgBoxTexts(); }
    QList<quint8> Commands() const
    {
        QList<quint8> out;
        for (const QByteArray &m : files->Received())
            out << quint8(m.at(1));
        return out;
    }
    // The connect messages the system took, on the medium of the test.
    int ConnectsTaken() const
    {
        int n = 0;
        for (const QByteArray &m : Serial() ? pbx->Received() : files->Received())
            n += m.size() >= 3 && quint8(m.at(0)) == 1 && quint8(m.at(1)) == 254 && quint8(m.at(2)) == 1;
        return n;
    }
    QStringList GridNames(frmFileUpload *form) const
    {
        QStringList out;
        for (int r = 1; r < form->grdList->Rows(); ++r)
            if (form->grdList->RowHeight(r) != 0)
                out << form->grdList->TextMatrix(r, 0) + QLatin1Char(':') + form->grdList->TextMatrix(r, 1);
        return out;
    }

    TestProgramFolder folder{TestProgramFolder::Options{.separateUserFolder = true}};
    QObject owner;
    comm::SerialTransport sio;
    comm::TcpTransport clt;
    std::unique_ptr<osclock::ScopedManualClock> clock;
    osclock::Timer *tmrSioLink = nullptr, *tmrMsgWait = nullptr;
    std::unique_ptr<sim::PbxSimulator> pbx;
    std::unique_ptr<sim::FileService> files;
    QStringList passcodes;
    std::function<QString()> previousPrompt;
    int prompts = 0;
};

TEST_P(ProgramFileSimTest, LogInListDeleteAndUploadWithWriteReports)
{
    frmFileUpload *form = Open();
    ASSERT_TRUE(form) << Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FileListReceived, 1);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(ConnectsTaken(), 1);
    // On TCP the connect comes before the list; on the serial line the main link takes it.
    EXPECT_EQ(Commands(), Serial() ? QList<quint8>{18} : (QList<quint8>{254, 18}));
    EXPECT_EQ(GridNames(form),
              (QStringList{QStringLiteral("1:LAN1.PGM"), QStringLiteral("2:QVXA.PGM"), QStringLiteral("3:QVXB.PGM")}));
    EXPECT_EQ(form->lblUsed->text().remove(QLocale().groupSeparator()), QStringLiteral("5500"));
    EXPECT_EQ(form->UploadSystemType, 1);
    EXPECT_TRUE(form->cmdDelete->isEnabled());

    // Delete LAN1 and both processor files: the last processor file stays.
    for (int r = 1; r <= 3; ++r)
        form->grdList->SetCellCheckedAt(r, 4, grid::Checked);
    folder.scripted().AnswerMsgBox(ui::vbYes);
    folder.scripted().AnswerMsgBox(ui::vbOK);
    folder.scripted().AnswerMsgBox(ui::vbYes);
    folder.scripted().AnswerMsgBox(ui::vbOK);
    form->cmdDelete_Click();
    EXPECT_EQ(GridNames(form), QStringList{QStringLiteral("1:QVXB.PGM")});
    EXPECT_EQ(form->lblUsed->text().remove(QLocale().groupSeparator()), QStringLiteral("3000"));
    ASSERT_EQ(files->Files().size(), 1);
    EXPECT_EQ(files->Files().first().name, QStringLiteral("QVXB.PGM"));
    EXPECT_TRUE(Messages().last().startsWith(QStringLiteral("[QVXB.PGM] ")));

    // Upload a file whose length is a whole number of serial pieces.
    const int length = 240 * 5;
    Choose(form, MakeProgramFile(QStringLiteral("QVXNEW.PGM"), "Vemo 500-QVX", length));
    EXPECT_EQ(form->FileKind, 0);
    EXPECT_EQ(form->lblVersion->text().trimmed(), QStringLiteral("V2.01"));
    folder.scripted().Clear();
    form->cmdUpload_Click();
    ASSERT_EQ(files->Uploads().size(), 1);
    const sim::ReceivedUpload &up = files->Uploads().first();
    EXPECT_TRUE(up.complete) << up.data.size() << " of " << up.length;
    EXPECT_EQ(up.name, QStringLiteral("QVXNEW.PGM"));
    EXPECT_EQ(up.length, quint32(length));
    EXPECT_EQ(up.mode, 2);
    QFile sent(ProgramFolder() + QStringLiteral("/QVXNEW.PGM"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(up.data, sent.readAll());
    if (Serial()) {
        ASSERT_EQ(up.pieceFlags.size(), 5);
        EXPECT_EQ(up.pieceFlags.last(), FlagLast) << "the last full piece carries the last-piece flag";
        EXPECT_EQ(up.pieceFlags.count(FlagLast), 1);
        EXPECT_EQ(up.sequences, (QList<quint16>{1, 2, 3, 4, 5}));
    }
    const QStringList shown = Messages();
    ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown[0], GetLangText(2159));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Elapsed time for file transmission  [ ")));
    EXPECT_FALSE(FileUploadForm(false)) << "the dialog is unloaded after the upload";
    EXPECT_EQ(files->Files().last().name, QStringLiteral("QVXNEW.PGM"));
}

// The window with a stored list as long and wide as the list's format allows (names of 12 characters,
// dates of 20, sizes in the millions) shows it whole: the sizes, every column of the list within it,
// and the chosen file's name however deep its folder lies.
TEST_P(ProgramFileSimTest, TheWindowShowsAStoredListAndTheChosenFileWhole)
{
    files->Files().clear();
    files->AddFile(QStringLiteral("QVX_V304.PGM"), 12582912, QStringLiteral("2026-12-13  10:00:59"));
    files->AddFile(QStringLiteral("LAN_V210.PGM"), 3145728, QStringLiteral("2026-11-02  08:15:00"));
    files->AddFile(QStringLiteral("JZW_V101.PGM"), 1048576, QStringLiteral("2025-01-30  23:59:59"));
    // Opened as the menu item opens it: the window lays out its list as it is first shown.
    FileListReceived = 1;
    frmFileUpload *form = FileUploadForm();
    ASSERT_EQ(form->RequestFileUploadConnect(), vbTrue) << Messages().join(QLatin1Char('|')).toStdString();
    form->show();
    osclock::DoEvents();
    Cuts cuts;
    ExpectWhole(*form, cuts);
    EXPECT_TRUE(cuts.Empty()) << cuts.Text().toStdString();
    // Every cell of the list within its column (the columns within the list are measured above).
    grid::FlexGrid *list = form->grdList;
    ASSERT_EQ(list->Rows(), 4);
    const QFontMetrics metrics(list->View()->font());
    for (int c = 0; c < list->Cols(); ++c) {
        const int width = list->ColWidth(c) / grid::TwipsPerPixel;
        for (int r = 0; r < list->Rows() && width > 0; ++r)
            EXPECT_LE(metrics.horizontalAdvance(list->TextMatrix(r, c)) + 6, width) << list->TextMatrix(r, c).toStdString();
    }
    EXPECT_EQ(form->lblTotal->text().remove(QLocale().groupSeparator()), QStringLiteral("16777216"));
    EXPECT_NE(form->lblTotal->text(), QStringLiteral("16777216")) << "its digits grouped";

    // A file deep in the folder: its name shows whole, the folder cut in the middle.
    QString deep = ProgramFolder();
    for (const char *part : {"releases", "2026", "december", "site north building", "switch room cabinet 2"})
        deep += QLatin1Char('/') + QLatin1String(part);
    QDir().mkpath(deep);
    const QString name = QStringLiteral("QVX_V304_RELEASE_CANDIDATE_2.PGM");
    const QString path = MakeProgramFile(name, "Vemo 500-QVX", 600, deep);
    Choose(form, path);
    osclock::DoEvents();
    EXPECT_EQ(form->lblPath->Path(), path);
    EXPECT_EQ(form->lblPath->toolTip(), path);
    EXPECT_TRUE(form->lblPath->text().endsWith(name)) << form->lblPath->text().toStdString();
    EXPECT_TRUE(form->lblPath->text().startsWith(path.left(1))) << form->lblPath->text().toStdString();
    Cuts chosen;
    ExpectWhole(*form, chosen);
    EXPECT_TRUE(chosen.Empty()) << chosen.Text().toStdString();
    UnloadFileUpload();
}

// A file larger than the system's whole storage is not sent: the user is told its size and the
// storage's, and nothing goes to the system. A file of the storage's size goes up.
TEST_P(ProgramFileSimTest, AFileLargerThanTheStorageIsRefusedBeforeSending)
{
    files->Config().totalSize = 2000;
    frmFileUpload *form = Open();
    ASSERT_TRUE(form);
    Choose(form, MakeProgramFile(QStringLiteral("QVXBIG.PGM"), "Vemo 500-QVX", 2001));
    files->ClearLog();
    folder.scripted().Clear();
    form->cmdUpload_Click();
    QLocale grouped;
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    EXPECT_EQ(Messages(), QStringList{GetLangText(2895).arg(grouped.toString(2001), grouped.toString(2000))});
    EXPECT_TRUE(files->Received().isEmpty()) << "nothing was sent";
    EXPECT_TRUE(files->Uploads().isEmpty());
    EXPECT_TRUE(FileUploadForm(false)) << "the dialog stays";

    Choose(form, MakeProgramFile(QStringLiteral("QVXFITS.PGM"), "Vemo 500-QVX", 2000));
    form->cmdUpload_Click();
    ASSERT_EQ(files->Uploads().size(), 1);
    EXPECT_TRUE(files->Uploads().first().complete);
}

// Shown, the dialog stands in the middle of the screen at the size its layout gives it.
TEST_P(ProgramFileSimTest, TheDialogStandsInTheMiddleOfTheScreen)
{
    frmFileUpload *form = Open();
    ASSERT_TRUE(form) << Messages().join(QLatin1Char('|')).toStdString();
    form->show();
    osclock::DoEvents();
    const QRect area = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2)
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_TRUE(area.contains(frame));
    UnloadFileUpload();
}

TEST_P(ProgramFileSimTest, WrongPasscodeOpensNothing)
{
    passcodes = {QStringLiteral("0000"), QStringLiteral("4712"), QStringLiteral("471")};
    EXPECT_FALSE(Open());
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(ConnectsTaken(), 1) << "one connect, three tries";
    EXPECT_EQ(Commands(), Serial() ? QList<quint8>{} : QList<quint8>{254}) << "nothing was listed";
    EXPECT_EQ(Messages(), (QStringList{GetLangText(2226), GetLangText(2226), GetLangText(9770)}));
    for (const QString &shown : Messages())
        EXPECT_FALSE(shown.contains(QStringLiteral("4711"))) << "the passcode is never shown";
}

TEST_P(ProgramFileSimTest, WhenTheCheckWasMadeOnGoingOnLine)
{
    // On line over the serial link the passcode was checked when the program went on line.
    OnlineFlag = vbTrue;
    ASSERT_TRUE(Open());
    EXPECT_EQ(prompts, Serial() ? 0 : 1);
    EXPECT_EQ(ConnectsTaken(), Serial() ? 0 : 1);
    UnloadFileUpload();
    osclock::DoEvents();

    // The old variant's connect reply carries no passcode: only an on-line program, which checked
    // it, may go on; off line the user is sent on line first.
    StartSimulator(true);
    prompts = 0;
    folder.scripted().Clear();
    OnlineFlag = vbFalse;
    EXPECT_FALSE(Open());
    EXPECT_EQ(Messages(), QStringList{GetLangText(9774)});
    EXPECT_EQ(ConnectsTaken(), 1);
    EXPECT_EQ(OldProtocol, vbTrue) << "the reply settled the variant";
    EXPECT_EQ(Commands().count(18), 0) << "nothing was listed";
    UnloadFileUpload();
    osclock::DoEvents();
    OnlineFlag = vbTrue;
    ASSERT_TRUE(Open());
    EXPECT_EQ(prompts, 0);
}

struct RefusalCase {
    const char *what;
    sim::FileFault fault;
    int listReceived; // FileListReceived when the upload runs
    qint16 message;   // the last message shown (9174 + code for a write error)
};

// The file has gone out and the system does not report its writing: Cancel in the wait window
// ends the wait for the report at once, without a message.
TEST_P(ProgramFileSimTest, CancelEndsTheWaitForTheWriteReport)
{
    const QString path = MakeProgramFile(QStringLiteral("LANX.PGM"), "Vemo 500-LAN", 700);
    frmFileUpload *form = Open();
    ASSERT_TRUE(form);
    FileListReceived = 1;
    Choose(form, path);
    files->InjectFault(sim::FileFault::NoWriteReport);
    folder.scripted().Clear();
    // The user presses Cancel once it is offered (the wait for the report), a few seconds in.
    osclock::Timer press(2000, &owner);
    QObject::connect(&press, &osclock::Timer::Tick, &owner, [&] {
        if (IsDispMsgLoaded() && DispMsgForm()->cmdCancel->isVisible() && DispMsgForm()->cmdCancel->isEnabled()) {
            press.SetEnabled(false);
            DispMsgForm()->cmdCancel->click();
        }
    });
    const qint64 start = osclock::TickCount();
    press.SetEnabled(true);
    form->cmdUpload_Click();
    press.SetEnabled(false);
    EXPECT_LT(osclock::TickCount() - start, pgm::ReportWaitMs) << "the wait ran to its end";
    EXPECT_FALSE(Messages().contains(GetLangText(9771))) << Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Messages().contains(GetLangText(2159)));
    UnloadFileUpload();
    osclock::DoEvents();
}

TEST_P(ProgramFileSimTest, RefusalsAndSilence)
{
    const RefusalCase cases[] = {
        {"upload request refused", sim::FileFault::RefuseUpload, 1, 2155},
        {"data refused", sim::FileFault::RefuseData, 1, 2155},
        {"write error 3", sim::FileFault::WriteError, 1, 9177},
        {"no write report after no list", sim::FileFault::NoWriteReport, 0, 9771},
        {"no write report after the list", sim::FileFault::NoWriteReport, 1, 9771}, // every byte went out
    };
    const QString path = MakeProgramFile(QStringLiteral("LANX.PGM"), "Vemo 500-LAN", 700);
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.what);
        frmFileUpload *form = Open();
        ASSERT_TRUE(form);
        FileListReceived = quint8(c.listReceived);
        Choose(form, path);
        files->InjectFault(c.fault);
        folder.scripted().Clear();
        form->cmdUpload_Click();
        ASSERT_FALSE(Messages().isEmpty());
        EXPECT_TRUE(Messages().contains(GetLangText(c.message))) << Messages().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(Messages().contains(GetLangText(2159))) << "never reported as written";
        for (const QString &m : Messages())
            EXPECT_FALSE(m.startsWith(QStringLiteral("Elapsed time"))) << "no transfer-complete box after a failure";
        UnloadFileUpload();
        osclock::DoEvents();
        files->ClearLog();
        // Once the file went out the link is over: the port is let go, and the next case opens it.
        if (Serial() && c.fault != sim::FileFault::RefuseUpload) {
            EXPECT_FALSE(olink::SerialPort()->IsOpen()) << "the serial port stays open off line";
            ASSERT_EQ(olink::OpenLink(), vbTrue);
        }
    }

    // An empty file cannot be read; it is not a file for another system.
    frmFileUpload *form = Open();
    ASSERT_TRUE(form);
    const QString empty = ProgramFolder() + QStringLiteral("/EMPTY.PGM");
    QFile(empty).open(QIODevice::WriteOnly);
    Choose(form, empty);
    folder.scripted().Clear();
    form->cmdUpload_Click();
    EXPECT_EQ(Messages(), QStringList{GetLangText(9772)});

    // A delete the system refuses keeps the row.
    form->grdList->SetCellCheckedAt(1, 4, grid::Checked);
    files->InjectFault(sim::FileFault::RefuseDelete);
    folder.scripted().Clear();
    folder.scripted().AnswerMsgBox(ui::vbYes);
    form->cmdDelete_Click();
    EXPECT_TRUE(Messages().last().startsWith(GetLangText(2166)));
    EXPECT_EQ(GridNames(form).size(), 3);
    EXPECT_EQ(form->grdList->CellCheckedAt(1, 4), grid::Unchecked);

    // A processor file the user keeps still counts: the other one may go.
    form->grdList->SetCellCheckedAt(2, 4, grid::Checked);
    form->grdList->SetCellCheckedAt(3, 4, grid::Checked);
    folder.scripted().Clear();
    folder.scripted().AnswerMsgBox(ui::vbNo);
    folder.scripted().AnswerMsgBox(ui::vbYes);
    folder.scripted().AnswerMsgBox(ui::vbOK);
    form->cmdDelete_Click();
    EXPECT_EQ(GridNames(form), (QStringList{QStringLiteral("1:LAN1.PGM"), QStringLiteral("2:QVXA.PGM")}));
    EXPECT_FALSE(Messages().last().startsWith(QStringLiteral("[QVXB.PGM] ") + GetLangText(2161)));
}

TEST_P(ProgramFileSimTest, PeerDataIsBounded)
{
    for (sim::FileFault fault : {sim::FileFault::BadListCount, sim::FileFault::EndlessList}) {
        SCOPED_TRACE(int(fault));
        files->InjectFault(fault);
        frmFileUpload *form = Open();
        ASSERT_TRUE(form) << "the dialog opens without the list";
        EXPECT_EQ(FileListReceived, 0);
        EXPECT_TRUE(form->link->ProtocolError);
        EXPECT_TRUE(form->link->FileReplyBuffer.isEmpty());
        EXPECT_TRUE(form->fraList->isHidden());
        UnloadFileUpload();
        osclock::DoEvents();
    }
}

TEST_P(ProgramFileSimTest, UnreadableOrOutsideFilesAreRefusedBeforeSending)
{
    frmFileUpload *form = Open();
    ASSERT_TRUE(form);
    const QString path = MakeProgramFile(QStringLiteral("GONE.PGM"), "Vemo 500-QVX", 300);
    Choose(form, path);
    ASSERT_TRUE(QFile::remove(path));
    files->ClearLog();
    folder.scripted().Clear();
    form->cmdUpload_Click();
    EXPECT_EQ(Messages(), QStringList{GetLangText(9772)});
    EXPECT_TRUE(files->Received().isEmpty()) << "nothing was sent";
    EXPECT_TRUE(FileUploadForm(false)) << "the dialog stays";

    // Files outside the Program folder, by path or by a link, are not taken.
    const QString outside = folder.Path() + QStringLiteral("/outside.pgm");
    QFile(outside).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(outside, ProgramFolder() + QStringLiteral("/LINK.PGM")));
    for (const QString &chosen :
         {outside, ProgramFolder() + QStringLiteral("/../outside.pgm"), ProgramFolder() + QStringLiteral("/LINK.PGM")}) {
        folder.scripted().Clear();
        Choose(form, chosen);
        EXPECT_EQ(Messages(), QStringList{GetLangText(2639).arg(QDir::toNativeSeparators(UserProgramFolder()),
                                                                QDir::toNativeSeparators(ProgramFolder()))})
            << chosen.toStdString();
        EXPECT_EQ(form->lblPath->Path(), path);
    }
}

// The user's own folder "Program" (beside DB_USER) serves as the program's does: a file put there is
// uploaded, and the dialog opens there.
TEST_P(ProgramFileSimTest, AFileOfTheUsersOwnProgramFolderIsUploaded)
{
    EXPECT_EQ(QDir(UserProgramFolder()).absolutePath(), QDir(runtime::UserFile(QStringLiteral("Program"))).absolutePath());
    EXPECT_NE(QDir(UserProgramFolder()).absolutePath(), QDir(ProgramFolder()).absolutePath());
    frmFileUpload *form = Open();
    ASSERT_TRUE(form);
    const QString path = MakeProgramFile(QStringLiteral("QVXMINE.PGM"), "Vemo 500-QVX", 700, UserProgramFolder());
    folder.scripted().Clear();
    Choose(form, path);
    EXPECT_EQ(form->lblPath->Path(), path);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
    form->cmdUpload_Click();
    ASSERT_EQ(files->Uploads().size(), 1);
    EXPECT_TRUE(files->Uploads().first().complete);
    EXPECT_EQ(files->Uploads().first().name, QStringLiteral("QVXMINE.PGM"));
    QFile sent(path);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(files->Uploads().first().data, sent.readAll());
}

// Delete with no file ticked says which column to tick, and deletes nothing; the tick column lies
// inside the list, its right edge within the list's own.
TEST_P(ProgramFileSimTest, DeleteWithNothingTickedSaysWhatToTickAndTheTickColumnShows)
{
    frmFileUpload *form = Open();
    ASSERT_TRUE(form);
    form->show();
    osclock::DoEvents();
    folder.scripted().Clear();
    form->cmdDelete_Click();
    EXPECT_EQ(Messages(), QStringList{GetLangText(2640).arg(GetLangText(270))});
    EXPECT_TRUE(Messages().value(0).contains(GetLangText(270)));
    EXPECT_EQ(files->Files().size(), 3);
    grid::FlexGrid *list = form->grdList;
    int right = 0;
    for (int c = 0; c < list->Cols(); ++c)
        right += list->ColWidth(c) / grid::TwipsPerPixel;
    const int inside = list->View()->viewport()->width();
    EXPECT_LE(right, inside) << "the tick column ends " << right - inside << " pixels outside the list";
    EXPECT_GT(list->ColWidth(4), 0);
    UnloadFileUpload();
}

// The file service names the system of its own model: the family of each model of the reference data
// (file_info of the template: Vemo100 ..., Vemo500M/L ..., Vemo500MP/LP ...) is the one the dialog
// takes from the list, so that a file for that family goes up and another is refused.
TEST_P(ProgramFileSimTest, TheFileServiceNamesTheSystemOfItsModel)
{
    dao::Database templ = dao::Database::Open(folder.Db100() + QStringLiteral("/daruzez.mdb"), dao::ReadOnly);
    dao::Recordset rs = templ.OpenRecordset(QStringLiteral("SELECT * FROM file_info"));
    QMap<int, QString> models;
    for (; !rs.EOF(); rs.MoveNext())
        models.insert(rs.Value(QStringLiteral("System_id")).toInt(), rs.Value(QStringLiteral("System")).toString());
    rs.Close();
    templ.Close();
    ASSERT_GE(models.size(), 20);
    int families = 0;
    for (auto each = models.cbegin(); each != models.cend(); ++each) {
        const int model = each.key();
        const QString system = each.value();
        // The program file families: the Vemo 100 and the Vemo 500 with its P kinds.
        const bool v100 = system.startsWith(QStringLiteral("Vemo100"));
        const bool v500 = system.startsWith(QStringLiteral("Vemo500"));
        if (!v100 && !v500)
            continue;
        ++families;
        SCOPED_TRACE(system.toStdString());
        UnloadFileUpload();
        osclock::DoEvents();
        StartSimulator(false, model);
        frmFileUpload *form = Open();
        ASSERT_TRUE(form);
        const bool kindP = QRegularExpression(QStringLiteral("^Vemo500[ML]P")).match(system).hasMatch();
        EXPECT_EQ(form->UploadSystemType, v100 ? 2 : kindP ? 3 : 1);
        EXPECT_EQ(frmFileUpload::KindName(form->UploadSystemType, 0).left(8),
                  v100 ? QStringLiteral("Vemo 100") : QStringLiteral("Vemo 500"));
    }
    EXPECT_GE(families, 20);

    // A Vemo 100 file goes up to model 13; a Vemo 500 file is refused there.
    UnloadFileUpload();
    osclock::DoEvents();
    StartSimulator(false, 13);
    frmFileUpload *form = Open();
    ASSERT_TRUE(form);
    Choose(form, MakeProgramFile(QStringLiteral("QVX500.PGM"), "Vemo 500-QVX", 300));
    folder.scripted().Clear();
    form->cmdUpload_Click();
    EXPECT_EQ(Messages(), QStringList{GetLangText(9171)});
    EXPECT_TRUE(files->Uploads().isEmpty());
    Choose(form, MakeProgramFile(QStringLiteral("QVX100.PGM"), "Vemo 100-QVX", 300));
    folder.scripted().Clear();
    form->cmdUpload_Click();
    ASSERT_EQ(files->Uploads().size(), 1);
    EXPECT_TRUE(files->Uploads().first().complete);
}

INSTANTIATE_TEST_SUITE_P(Media, ProgramFileSimTest, ::testing::Values(Medium::Lan, Medium::Serial),
                         [](const ::testing::TestParamInfo<Medium> &info) {
                             return info.param == Medium::Lan ? std::string("Lan") : std::string("Serial");
                         });

} // namespace
