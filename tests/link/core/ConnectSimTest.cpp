// Going on line against the simulated telephone system over loopback TCP and a serial pseudo
// terminal (direct and behind a modem): the connect exchange, the start-up and log-in requests, the
// trace, the log-off, the system's hang-up and the failures of the connect.
#include "link/codec/TableCodec.h"
#include "link/codec/Transfer.h"
#include "link/core/CommLog.h"
#include "link/core/Link.h"
#include "link/core/LinkLogIn.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/Passcodes.h"
#include "platform/ui/ScriptedService.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/common/WaitWindow.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "simulator/PbxSimulator.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QPushButton>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace olink;

namespace {

enum class Medium { Lan, Serial, Modem };

struct Param {
    const char *name;
    Medium medium;
    bool oldProtocol;
};

QVariant Field(const QString &table, int field)
{
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
    const QVariant v = rs.EOF() ? QVariant(QStringLiteral("<no row>")) : rs.Value(field);
    rs.Close();
    return v;
}

class ConnectSimTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        const QString db100 = folder.Db100();
        LangTableDb = dao::Database::Open(db100 + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        SheetInfoDb = dao::Database::Open(db100 + QStringLiteral("/SheetInfo.mdb"));
        folder.scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
        CommLogOn = vbTrue;
        UserMode = 0;
        SystemModel = 1; // as the main window starts
        CountryCode = 1;

        clock = std::make_unique<osclock::ScopedManualClock>();
        (*clock)->SetRealIdleWait(100); // loopback replies can lag on a busy machine
        tmrSioLink = new osclock::Timer(SioLinkMs, &owner);
        tmrModem = new osclock::Timer(ModemDialMs, &owner);
        tmrMsgWait = new osclock::Timer(MsgWaitMs, &owner);
        tmrLockOut = new osclock::Timer(LockOutMs, &owner);
        tmrAlive = new osclock::Timer(AliveMs, &owner);

        sim::SimConfig config;
        config.templateDb = db100 + QStringLiteral("/daruzez.mdb");
        config.sheetInfoDb = db100 + QStringLiteral("/SheetInfo.mdb");
        config.oldProtocol = GetParam().oldProtocol;
        config.identity.model = 12;
        config.identity.country = 1;
        config.identity.version = 304;
        config.passcode = QStringLiteral("4711");
        pbx = std::make_unique<sim::PbxSimulator>(config);
        QString error;
        ASSERT_TRUE(pbx->Start(&error)) << error.toStdString();
        if (GetParam().medium == Medium::Lan) {
            ASSERT_TRUE(pbx->ListenTcp(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
            SetLanRemotePort(pbx->TcpPort());
            IpAddress = QStringLiteral("127.0.0.1");
            CurrentLinkKind = 2;
        } else {
            const bool modem = GetParam().medium == Medium::Modem;
            ASSERT_TRUE(pbx->OpenPty(modem, &error)) << error.toStdString();
            qputenv("ORVIK_COM7", pbx->PtyPath().toLocal8Bit());
            SerialPortNo = 7;
            SerialBaud = 19200;
            CurrentLinkKind = modem ? 1 : 0;
        }
        AttachLink(&sio, &clt, {tmrSioLink, tmrModem, tmrMsgWait, tmrLockOut, tmrAlive});
        RegisterLinkServices();
        linkcodec::RegisterTransferServices();
        ProtocolUndecided = vbTrue;
        ASSERT_TRUE(CreateDatabaseFromTemplate(folder.File(QStringLiteral("\\DB_100\\workdb.mdb"))));
        OpenCommLog();
    }
    void TearDown() override
    {
        CloseLink();
        CloseCommLog();
        DetachLink();
        SetLanRemotePort(LanPort);
        qunsetenv("ORVIK_COM7");
        pbx.reset();
        clock.reset();
        LinkHooks() = LinkProcedures();
        FileHooks() = FileServices();
        Services() = MainServices();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTexts.Close();
        LangTableDb.Close();
        ResetGlobals();
    }
    bool Dial() { return GetParam().medium != Medium::Modem || DialModem(vbTrue, QStringLiteral("5551234")) == vbTrue; }
    QStringList Messages()
    {
        QStringList out;
        for (const ui::Question &q : folder.scripted().Questions())
            out << q.text;
        return out;
    }
    QList<quint8> ReceivedCommands()
    {
        QList<quint8> out;
        for (const QByteArray &b : pbx->Received()) {
            const quint8 flag = quint8(b.at(StatusFlagAt));
            if (flag != 1 && flag != 225) // the program's acknowledgements of reply blocks
                out << quint8(b.at(CommandCodeAt));
        }
        return out;
    }
    // The trace the link wrote; nullopt on a LAN link, which must have written none.
    std::optional<QString> TraceText()
    {
        QFile trace(CommLogPath());
        if (GetParam().medium == Medium::Lan) {
            EXPECT_FALSE(trace.exists());
            return std::nullopt;
        }
        EXPECT_TRUE(trace.open(QIODevice::ReadOnly));
        return QString::fromLatin1(trace.readAll());
    }

    TestProgramFolder folder;
    QObject owner;
    comm::SerialTransport sio;
    comm::TcpTransport clt;
    std::unique_ptr<osclock::ScopedManualClock> clock;
    osclock::Timer *tmrSioLink = nullptr, *tmrModem = nullptr, *tmrMsgWait = nullptr, *tmrLockOut = nullptr, *tmrAlive = nullptr;
    std::unique_ptr<sim::PbxSimulator> pbx;
};

TEST_P(ConnectSimTest, OnLineLogInAndOffLine)
{
    const bool old = GetParam().oldProtocol;
    ASSERT_TRUE(Dial());
    ASSERT_EQ(ConnectToSystem(), vbTrue) << Messages().join(QLatin1Char('|')).toStdString() << " state " << int(LinkState);
    EXPECT_EQ(OldProtocol, old ? vbTrue : vbFalse);
    EXPECT_EQ(ProtocolUndecided, vbFalse);
    QList<quint8> expected{254};
    expected += old ? QList<quint8>{135, 129, 103, 121} : QList<quint8>{141};
    EXPECT_EQ(ReceivedCommands(), expected);
    const QString passcodeTable = old ? QStringLiteral("801") : QStringLiteral("20000");
    const int passcodeField = old ? 0 : 4;
    if (!old) {
        EXPECT_EQ(Field(QStringLiteral("20000"), 0).toInt(), 12) << "the model, not the model code";
        EXPECT_EQ(Field(passcodeTable, passcodeField).toString().trimmed(), QStringLiteral("4711"));
    }

    OnlineFlag = vbTrue;
    ForgetSystemPasscodes();
    const QVariant kept = Field(passcodeTable, passcodeField);
    EXPECT_TRUE(dao::IsNull(kept) || kept.toString() == QStringLiteral("<no row>")) << "not kept in the scratch database";

    pbx->ClearLog();
    for (quint8 code : {144, 145, 118, 163, 18, 130}) {
        Services().RequestFromSystem(code, 255, QString());
        EXPECT_TRUE(LinkState == 1 || LinkState == 4) << int(code) << " " << int(LinkState);
    }
    EXPECT_EQ(ReceivedCommands(), (QList<quint8>{144, 145, 118, 163, 18, 130}));

    const QString scratch = folder.File(QStringLiteral("\\DB_100\\workdb.mdb"));
    ASSERT_TRUE(QFileInfo::exists(scratch));
    pbx->ClearLog();
    DisconnectFromSystem();
    osclock::WaitUntil([&] { return ReceivedCommands().contains(254); }, 2000);
    ASSERT_EQ(ReceivedCommands(), QList<quint8>{254});
    EXPECT_EQ(quint8(pbx->Received().last().at(SubCodeAt)), 0) << "the log-off message";
    EXPECT_FALSE(sio.IsOpen());
    EXPECT_FALSE(clt.IsOpen());
    EXPECT_FALSE(CommLogIsOpen());
    // The scratch database of the connection, with the system's data, ends with it.
    EXPECT_FALSE(SystemDb.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(scratch));
    EXPECT_FALSE(QFileInfo::exists(scratch + QStringLiteral("-journal")));

    const std::optional<QString> trace = TraceText();
    if (!trace)
        return; // a LAN link, which writes none
    const QString &text = *trace;
    EXPECT_TRUE(text.contains(QStringLiteral(")S : 02 00 50 01 FE 01 F0"))) << "the connect frame";
    EXPECT_FALSE(text.contains(QStringLiteral("34 37 31 31"))) << "the passcode reached the trace";
}

// Every field of the passcode list gets a passcode of its own; each table is sent to the system and
// fetched back. A serial trace shows none of them, not even a part (every data byte of a frame of
// such a table is masked); a LAN link writes no trace at all.
TEST_P(ConnectSimTest, NoPasscodeOfTheListReachesTheTrace)
{
    const QStringList mine{QStringLiteral("9876"), QStringLiteral("5432"), QStringLiteral("3580"), QStringLiteral("13572468"),
                           QStringLiteral("86427531")};
    QHash<QString, QString> secrets; // "table/field" -> its passcode
    ASSERT_TRUE(Dial());
    ASSERT_EQ(ConnectToSystem(), vbTrue) << Messages().join(QLatin1Char('|')).toStdString();
    OnlineFlag = vbTrue;
    ActiveVersion = 304;
    SystemModel = 12;
    QSet<int> codes{CmdConnect};
    for (const PasscodeField &p : PasscodeFields()) {
        const QString key = QStringLiteral("%1/%2").arg(p.table).arg(p.field);
        if (p.table == 20000) { // the connect reply's
            secrets.insert(key, pbx->Config().passcode);
            continue;
        }
        secrets.insert(key, mine.value(int(secrets.size())));
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(p.table));
        if (rs.EOF()) {
            rs.AddNew();
            for (int f = 0; f < rs.FieldCount(); ++f)
                if (rs.Fields(f).Type() != dao::Text)
                    rs.SetValue(f, 0);
        } else {
            rs.Edit();
        }
        rs.SetValue(p.field, secrets.value(key));
        rs.Update();
        rs.Close();
    }
    for (const PasscodeField &p : PasscodeFields()) {
        if (p.table == 20000)
            continue;
        const std::optional<linkcodec::DbInfoRow> row = linkcodec::FindDbInfoRowOfTable(SheetInfoDb, p.table);
        ASSERT_TRUE(row) << p.table;
        codes << row->msg_id;
        linkcodec::UploadTable(row->msg_id, MarkerSheet);
        ASSERT_EQ(LinkState, 1) << "sending " << p.table;
        Services().RequestFromSystem(row->msg_id, 255, QString());
        ASSERT_EQ(LinkState, 1) << "fetching " << p.table;
        EXPECT_EQ(Field(QString::number(p.table), p.field).toString().trimmed(),
                  secrets.value(QStringLiteral("%1/%2").arg(p.table).arg(p.field)))
            << "the passcode of " << p.table << " went to the system and came back";
    }
    DisconnectFromSystem();

    const std::optional<QString> trace = TraceText();
    if (!trace)
        return; // a LAN link, which writes none
    const QString &text = *trace;
    // Each traced frame as its tokens ("02", "**", ...), continuation lines joined.
    QList<QStringList> frames;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1Char('(')))
            frames.append(line.mid(11).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        else if (line.startsWith(QString(11, QLatin1Char(' '))) && !frames.isEmpty())
            frames.last() += line.mid(11).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    int masked = 0;
    QByteArray shown; // every byte the trace shows, in order
    for (const QStringList &tokens : frames) {
        for (const QString &t : tokens)
            shown.append(t == QLatin1String("**") ? char(0) : char(t.toInt(nullptr, 16)));
        shown.append(char(0));
        if (tokens.size() < 12 || tokens[0] != QLatin1String("02") || !codes.contains(tokens[4].toInt(nullptr, 16)))
            continue;
        ++masked;
        for (int i = 11; i + 1 < tokens.size(); ++i) // data and checksum; the ETX ends the frame
            EXPECT_EQ(tokens[i], QLatin1String("**")) << "byte " << i << " of a frame of code " << tokens[4].toStdString();
    }
    EXPECT_GE(masked, 8) << "each table fetched and sent, and the connect";
    for (auto it = secrets.begin(); it != secrets.end(); ++it)
        EXPECT_FALSE(shown.contains(it.value().toLatin1())) << "the passcode of " << it.key().toStdString();
}

TEST_P(ConnectSimTest, ConnectAnsweredWithStatusTwo)
{
    ASSERT_TRUE(Dial());
    pbx->InjectFault(sim::Fault::Status2, 1);
    EXPECT_EQ(ConnectToSystem(), vbFalse);
    EXPECT_EQ(LinkState, 2);
    EXPECT_TRUE(Messages().contains(GetLangText(2302)));
    EXPECT_FALSE(sio.IsOpen());
    EXPECT_FALSE(clt.IsOpen());
}

// A start-up table the program cannot use (its reply is not whole records) ends the connect in order:
// the system gets the log-off message, the link closes, and one box names the MMC, says what was wrong
// and that the program logged off. The table is the first start-up table of more than a byte a record
// (five bytes more are whole records of one byte).
TEST_P(ConnectSimTest, AStartUpTableTheProgramCannotUseLogsOffInOrder)
{
    ASSERT_TRUE(Dial());
    OldProtocol = GetParam().oldProtocol ? vbTrue : vbFalse;
    int table = 0;
    for (const quint8 code : StartUpCodes()) {
        const std::optional<linkcodec::DbInfoRow> row = linkcodec::FindDbInfoRow(SheetInfoDb, code);
        if (row && row->record_size > 1) {
            table = row->mmc_no;
            break;
        }
    }
    ASSERT_NE(table, 0);
    pbx->InjectReplyFault(sim::Fault::Remainder, table);
    EXPECT_EQ(ConnectToSystem(), vbFalse);
    const QStringList told = Messages();
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("MMC %1").arg(table))) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("\r\n\r\n") + GetLangText(2552))) << told[0].toStdString();
    osclock::WaitUntil([&] { return ReceivedCommands().endsWith(254); }, 2000);
    ASSERT_FALSE(pbx->Received().isEmpty());
    EXPECT_EQ(quint8(pbx->Received().last().at(CommandCodeAt)), CmdConnect);
    EXPECT_EQ(quint8(pbx->Received().last().at(SubCodeAt)), 0) << "the log-off message";
    EXPECT_FALSE(sio.IsOpen());
    EXPECT_FALSE(clt.IsOpen());
}

// A serial link recognises the hang-up only as the answer to a connect: LAN only.
class LanHangUpTest : public ConnectSimTest {};

TEST_P(LanHangUpTest, SystemHangsUpDuringARequest)
{
    ASSERT_EQ(ConnectToSystem(), vbTrue);
    OnlineFlag = vbTrue;
    pbx->HangUp();
    Services().RequestFromSystem(144, 255, QString());
    EXPECT_EQ(LinkState, 3);
    EXPECT_EQ(OnlineFlag, vbFalse);
    EXPECT_TRUE(Messages().contains(GetLangText(2279)));
    EXPECT_FALSE(clt.IsOpen());
}

// The link drops without the system's disconnect message: the request fails with one message and the
// on-line mode ends there, so the next sheet does not ask again.
TEST_P(LanHangUpTest, ALostLinkEndsTheOnLineModeOnce)
{
    ASSERT_EQ(ConnectToSystem(), vbTrue);
    OnlineFlag = vbTrue;
    pbx->InjectFault(sim::Fault::Drop, 0);
    Services().RequestFromSystem(144, 255, QString());
    EXPECT_EQ(LinkState, 0);
    EXPECT_EQ(OnlineFlag, vbFalse);
    EXPECT_FALSE(clt.IsOpen());
    EXPECT_EQ(Messages(), QStringList{GetLangText(2227) + QStringLiteral("\r\n") + GetLangText(9191)});
}

// The system goes away (its TCP connection closed) while the program sits on line: noticed without
// a request, one message, and the next request adds none. (A pseudo terminal whose far end closes
// reports nothing to a reader until the next write, as a serial line without modem signals: the
// serial side of this is tested on a scripted port, IdleLossTest.)
TEST_P(LanHangUpTest, ASystemGoneWhileIdleIsNoticedAtOnce)
{
    ASSERT_EQ(ConnectToSystem(), vbTrue) << Messages().join(QLatin1Char('|')).toStdString();
    OnlineFlag = vbTrue;
    pbx->Stop();
    osclock::WaitUntil([] { return OnlineFlag != vbTrue; }, 5000);
    EXPECT_EQ(OnlineFlag, vbFalse);
    EXPECT_FALSE(sio.IsOpen());
    EXPECT_FALSE(clt.IsOpen());
    const QStringList lost{GetLangText(2227) + QStringLiteral("\r\n") + GetLangText(9191)};
    EXPECT_EQ(Messages(), lost);
    Services().RequestFromSystem(144, 255, QString());
    EXPECT_EQ(LinkState, 0);
    EXPECT_EQ(Messages(), lost);
}

// Cancel while the system does not answer the connect, then a time-out and a dropped link: each
// leaves the link as new, and the next Go On Line connects.
TEST_P(LanHangUpTest, EveryEndOfAConnectLeavesTheLinkAsNew)
{
    struct Case {
        const char *name;
        sim::Fault fault;
        bool cancel;
    };
    const Case cases[] = {
        {"Cancel", sim::Fault::NoAnswer, true},
        {"time-out", sim::Fault::NoAnswer, false},
        {"dropped", sim::Fault::Drop, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        folder.scripted().Clear();
        if (c.fault == sim::Fault::Drop)
            pbx->InjectFault(sim::Fault::Drop, 0);
        else
            pbx->InjectFault(c.fault, 1);
        osclock::Timer press(3000, &owner);
        QObject::connect(&press, &osclock::Timer::Tick, &owner, [&] {
            press.SetEnabled(false);
            if (c.cancel && IsDispMsgLoaded() && DispMsgForm()->cmdCancel->isEnabled())
                DispMsgForm()->cmdCancel->click();
        });
        press.SetEnabled(c.cancel);
        EXPECT_EQ(ConnectToSystem(), vbFalse);
        press.SetEnabled(false);
        EXPECT_FALSE(clt.IsOpen());
        if (c.cancel)
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
        else
            EXPECT_FALSE(Messages().isEmpty()) << "a failure says so";

        pbx->ClearFaults();
        pbx->ClearLog();
        folder.scripted().Clear();
        ProtocolUndecided = vbTrue;
        ASSERT_EQ(ConnectToSystem(), vbTrue) << Messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ReceivedCommands().value(0), 254);
        CloseLink();
    }
}

INSTANTIATE_TEST_SUITE_P(Media, ConnectSimTest,
                         ::testing::Values(Param{"LanNew", Medium::Lan, false}, Param{"LanOld", Medium::Lan, true},
                                           Param{"SerialNew", Medium::Serial, false}, Param{"SerialOld", Medium::Serial, true},
                                           Param{"ModemNew", Medium::Modem, false}),
                         [](const ::testing::TestParamInfo<Param> &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Lan, LanHangUpTest,
                         ::testing::Values(Param{"LanNew", Medium::Lan, false}, Param{"LanOld", Medium::Lan, true}),
                         [](const ::testing::TestParamInfo<Param> &info) { return std::string(info.param.name); });

class ModemSimTest : public ConnectSimTest {};

TEST_P(ModemSimTest, DialEndsAtOnceOnAFailingAnswer)
{
    for (sim::Fault fault : {sim::Fault::Busy, sim::Fault::NoCarrier, sim::Fault::NoDialtone}) {
        pbx->InjectFault(fault, 1);
        const qint64 start = osclock::TickCount();
        EXPECT_EQ(DialModem(vbTrue, QStringLiteral("5551234")), vbFalse);
        EXPECT_LT(osclock::TickCount() - start, 10000) << "no wait for the 60 s dial timer";
        EXPECT_FALSE(sio.IsOpen());
        EXPECT_EQ(Messages().last(), QStringLiteral("Failed connection to remote MODEM."));
    }
    EXPECT_EQ(DialModem(vbTrue, QStringLiteral("5551234")), vbTrue) << "the next dial connects";
}

INSTANTIATE_TEST_SUITE_P(Modem, ModemSimTest, ::testing::Values(Param{"ModemNew", Medium::Modem, false}),
                         [](const ::testing::TestParamInfo<Param> &info) { return std::string(info.param.name); });

class LinkFailureSimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        LangTableDb = dao::Database::Open(folder.Db100() + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        folder.scripted().SetDefaultMsgBoxAnswer(ui::vbOK);
        clock = std::make_unique<osclock::ScopedManualClock>();
        (*clock)->SetRealIdleWait(100); // loopback replies can lag on a busy machine
        tmrMsgWait = new osclock::Timer(MsgWaitMs, &owner);
        AttachLink(&sio, &clt, {nullptr, nullptr, tmrMsgWait, nullptr, nullptr});
        CurrentLinkKind = 2;
    }
    void TearDown() override
    {
        DetachLink();
        SetLanRemotePort(LanPort);
        clock.reset();
        LangTexts.Close();
        LangTableDb.Close();
        ResetGlobals();
    }
    TestProgramFolder folder;
    QObject owner;
    comm::SerialTransport sio;
    comm::TcpTransport clt;
    std::unique_ptr<osclock::ScopedManualClock> clock;
    osclock::Timer *tmrMsgWait = nullptr;
};

TEST_F(LinkFailureSimTest, LanOpenFailures)
{
    IpAddress.clear();
    EXPECT_EQ(OpenLink(), vbFalse);
    EXPECT_EQ(folder.scripted().Questions().last().text, GetLangText(2150));

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    SetLanRemotePort(closed.serverPort());
    closed.close();
    IpAddress = QStringLiteral("127.0.0.1");
    const qint64 start = osclock::TickCount();
    EXPECT_EQ(OpenLink(), vbFalse);
    EXPECT_GE(osclock::TickCount() - start, MsgWaitMs) << "a refused connection waits the full time";
    EXPECT_EQ(LinkState, 0);
    EXPECT_EQ(folder.scripted().Questions().last().text, GetLangText(2227) + QStringLiteral("\r\n") + GetLangText(9191));
}

TEST_F(LinkFailureSimTest, SerialPortThatCannotOpen)
{
    CurrentLinkKind = 0;
    qputenv("ORVIK_COM9", "/dev/no-such-port");
    SerialPortNo = 9;
    EXPECT_EQ(OpenLink(), vbFalse);
    qunsetenv("ORVIK_COM9");
    ASSERT_EQ(folder.scripted().Questions().size(), 1);
    EXPECT_EQ(folder.scripted().Questions()[0].title, GetLangText(2228));
}

} // namespace
