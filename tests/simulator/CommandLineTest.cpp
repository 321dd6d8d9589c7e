// pbx-sim started by hand: its program file service follows the link's port (or --file-port), a taken
// file port costs only that service, and the fault switches are taken or refused with a message.
#include "TestPaths.h"
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the real pbx-sim program as a child process and judges it by its output, exit code and
// whether it keeps serving. RunSim gives each run its own database copy, collects the start-up
// lines into an Outcome and stops the process before returning. The tests pass in ports from
// FreePort and compare the messages with the switches they gave.
struct Outcome {
    bool running = false; // still serving when its start-up lines were read
    // Stays -1 if the program never started or RunSim had to kill it; only a run that ended by
    // itself sets it.
    int exitCode = -1;
    QString out, err;
};

// Starts pbx-sim on a copy of the template (an existing system database: nothing is made) and reads
// what it prints until it serves or ends.
Outcome RunSim(const QStringList &args)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("system.mdb"));
    QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb"), db);
    // The copy takes over the template's permissions, so a read-only template would give a
    // database the simulator could not write to.
    QFile::setPermissions(db, QFile::permissions(db) | QFile::WriteOwner);
    QProcess sim;
    sim.start(QStringLiteral(ORVIK_BUILD_DB100 "/../pbx-sim"), QStringList{QStringLiteral("--db"), db} + args);
    Outcome o;
    if (!sim.waitForStarted(5000))
        return o;
    // A warning counts as serving too: with the file port taken, the simulator keeps running
    // without the "program files on" line, and the loop below would not end.
    const auto serving = [&o] {
        return o.out.contains(QLatin1String("program files on")) || o.err.contains(QLatin1String("warning"));
    };
    while (!serving() && sim.state() == QProcess::Running) {
        // This waits on standard output, so a message on standard error alone is picked up at the
        // latest when the 200 ms are over.
        sim.waitForReadyRead(200);
        o.out += QString::fromLocal8Bit(sim.readAllStandardOutput());
        o.err += QString::fromLocal8Bit(sim.readAllStandardError());
    }
    // Noted before the kill, since afterwards every run would look ended.
    o.running = sim.state() == QProcess::Running;
    if (o.running) {
        sim.kill();
        sim.waitForFinished(5000);
    } else {
        o.exitCode = sim.exitCode();
    }
    // Picks up what arrived after the last read in the loop, such as the rest of an error message.
    o.out += QString::fromLocal8Bit(sim.readAllStandardOutput());
    o.err += QString::fromLocal8Bit(sim.readAllStandardError());
    return o;
}

quint16 FreePort()
{
    // Port 0 lets the system choose a free port; the probe gives it up again when it goes out of
    // scope.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

TEST(PbxSimCommandLine, TheFileServiceFollowsTheLinkAndABusyPortCostsOnlyThatService)
{
    const quint16 link = FreePort();
    const QString at = QStringLiteral("127.0.0.1:%1").arg(link);

    Outcome o = RunSim({QStringLiteral("--tcp"), at});
    EXPECT_TRUE(o.running) << o.err.toStdString();
    // Without --file-port the file service takes the link's port plus 3, so a link on 50000 would
    // put it on 50003.
    EXPECT_TRUE(o.out.contains(QStringLiteral("program files on 127.0.0.1:%1").arg(link + 3))) << o.out.toStdString();

    const quint16 files = FreePort();
    o = RunSim({QStringLiteral("--tcp"), at, QStringLiteral("--file-port"), QString::number(files)});
    EXPECT_TRUE(o.out.contains(QStringLiteral("program files on 127.0.0.1:%1").arg(files))) << o.out.toStdString();

    QTcpServer taken;
    // RunSim has waited for the previous simulator to end, so the port it served files on can be
    // taken here and held during the next run.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, files));
    o = RunSim({QStringLiteral("--tcp"), at, QStringLiteral("--file-port"), QString::number(files)});
    EXPECT_TRUE(o.running);
    EXPECT_TRUE(o.out.contains(QStringLiteral("listening on 127.0.0.1:%1").arg(link))) << o.out.toStdString();
    EXPECT_TRUE(o.err.contains(QLatin1String("warning: no program file service"))) << o.err.toStdString();
}

TEST(PbxSimCommandLine, FaultSwitchesAreTakenOrRefused)
{
    // The refused cases sit close to accepted ones: short-block@104=2 is taken but status2@104
    // lacks its value, and nak-every=5 is taken but 0 is not.
    const struct {
        QStringList args;
        bool taken;
    } cases[] = {
        {{QStringLiteral("--fault"), QStringLiteral("nak-every=5")}, true},
        {{QStringLiteral("--fault"), QStringLiteral("status2=3"), QStringLiteral("--fault"), QStringLiteral("hang-up")}, true},
        {{QStringLiteral("--alter-next"), QStringLiteral("105=2"), QStringLiteral("--delay-ms"), QStringLiteral("50"),
          QStringLiteral("--drop-after"), QStringLiteral("60")},
         true},
        {{QStringLiteral("--fault"), QStringLiteral("short-block@104=2"), QStringLiteral("--fault"),
          QStringLiteral("reply-again")},
         true},
        {{QStringLiteral("--fault"), QStringLiteral("status2@104")}, false},
        {{QStringLiteral("--fault"), QStringLiteral("remainder@x")}, false},
        {{QStringLiteral("--fault"), QStringLiteral("nak-every=0")}, false},
        {{QStringLiteral("--fault"), QStringLiteral("no-such-fault")}, false},
        {{QStringLiteral("--alter-next"), QStringLiteral("105=x")}, false},
        {{QStringLiteral("--delay-ms"), QStringLiteral("-1")}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome o = RunSim(QStringList{QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:%1").arg(FreePort())} + c.args);
        EXPECT_EQ(o.running, c.taken) << o.err.toStdString();
        if (!c.taken) {
            EXPECT_EQ(o.exitCode, 2);
            EXPECT_TRUE(o.err.startsWith(QLatin1String("pbx-sim: "))) << o.err.toStdString();
        }
    }
}

} // namespace
