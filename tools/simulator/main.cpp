// pbx-sim: the simulated telephone system, started by hand to try the program on line.
#include "PbxSimulator.h"
#include "SimConfigTables.h"
#include "SimFactory.h"
#include "SimFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Splits at the last colon, so the colons inside an IPv6 address stay with the host: "[::1]:5000"
// gives host "[::1]" and port 5000. Only numeric addresses pass, since setAddress looks up no host
// names. The port is written only once everything has been accepted.
bool ParseAddress(const QString &text, QHostAddress *address, quint16 *port)
{
    const int colon = int(text.lastIndexOf(QLatin1Char(':')));
    // Refuses both a text without a colon (-1) and one with nothing before it, such as ":5000"
    // (0).
    if (colon <= 0)
        return false;
    bool ok = false;
    const uint p = text.mid(colon + 1).toUInt(&ok);
    // The range is checked while the number is still 32 bits wide; cast straight to quint16, 70000
    // would turn into port 4464.
    if (!ok || p > 65535)
        return false;
    // The brackets only separate an IPv6 address from its port, and setAddress wants the address
    // without them.
    QString host = text.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (!address->setAddress(host))
        return false;
    *port = quint16(p);
    return true;
}

struct FaultName {
    const char *name;
    sim::Fault fault;
};

// ApplyFault lower-cases what it is given before comparing, so names here must be lower case. A
// name must not contain '=' or '@' nor end in "-every", because those parts are cut off before the
// lookup.
const FaultName faultNames[] = {
    {"silent", sim::Fault::Silent},
    {"no-answer", sim::Fault::NoAnswer},
    {"nak", sim::Fault::Nak},
    {"bad-checksum", sim::Fault::BadChecksum},
    {"short-frame", sim::Fault::ShortFrame},
    {"noise-before-stx", sim::Fault::NoiseBeforeStx},
    {"status2", sim::Fault::Status2},
    {"status3", sim::Fault::Status3},
    {"out-of-sequence", sim::Fault::OutOfSequence},
    {"split-writes", sim::Fault::SplitWrites},
    {"merged-writes", sim::Fault::MergedWrites},
    {"hang-up", sim::Fault::HangUp},
    {"drop", sim::Fault::Drop},
    {"busy", sim::Fault::Busy},
    {"no-carrier", sim::Fault::NoCarrier},
    {"no-dialtone", sim::Fault::NoDialtone},
    {"short-block", sim::Fault::ShortBlock},
    {"remainder", sim::Fault::Remainder},
    {"reply-again", sim::Fault::ReplyAgain},
    {"block-twice", sim::Fault::BlockTwice},
    {"record-again", sim::Fault::RecordAgain},
    {"foreign-key", sim::Fault::ForeignKey},
};

// The faults that may be tied to one table with NAME@MMC. A new fault of this kind has to be added
// here as well as to faultNames, or ApplyFault refuses it with a table number.
bool IsReplyDataFault(sim::Fault fault)
{
    return fault == sim::Fault::ShortBlock || fault == sim::Fault::Remainder || fault == sim::Fault::ReplyAgain ||
           fault == sim::Fault::BlockTwice || fault == sim::Fault::RecordAgain || fault == sim::Fault::ForeignKey;
}

// "--fault NAME[=N]": the next N (default 1) of that fault; "--fault NAME-every=N": once after every
// N messages the system takes in; "--fault NAME@MMC[=N]" (the faults of a reply's data): the next N
// replies of table MMC.
bool ApplyFault(sim::PbxSimulator &pbx, const QString &spec)
{
    // The text is taken apart from the right: "remainder@304=2" first gives the count 2, then the
    // table 304, and leaves "remainder" to be looked up. False means that nothing was injected.
    const int eq = int(spec.indexOf(QLatin1Char('=')));
    QString name = (eq < 0 ? spec : spec.left(eq)).trimmed().toLower();
    int count = 1;
    if (eq >= 0) {
        bool ok = false;
        count = spec.mid(eq + 1).toInt(&ok);
        // An '=' with nothing after it fails the conversion, so "nak=" is refused instead of
        // falling back to 1.
        if (!ok || count < 1)
            return false;
    }
    // -1 stands for no table; a number given after '@' is 0 or more, so the two cannot be
    // confused.
    int table = -1;
    if (const int at = int(name.indexOf(QLatin1Char('@'))); at >= 0) {
        bool ok = false;
        table = name.mid(at + 1).toInt(&ok);
        if (!ok || table < 0)
            return false;
        name.truncate(at);
    }
    // "nak-every=10" becomes "nak" with count 10, which is then an interval and not a number of
    // occurrences. Without "=N" the interval is 1.
    const bool every = name.endsWith(QLatin1String("-every"));
    if (every)
        name.chop(6);
    for (const FaultName &f : faultNames) {
        if (name != QLatin1String(f.name))
            continue;
        // A table cannot be combined with "-every", nor with a fault that does not act on a
        // reply's data. "remainder-every@304" ends here; "remainder@304-every" has already failed
        // above, as "304-every" is not a number.
        if (table >= 0 && (every || !IsReplyDataFault(f.fault)))
            return false;
        if (table >= 0)
            pbx.InjectReplyFault(f.fault, table, count);
        else if (every)
            pbx.SetRecurringFault(f.fault, count);
        else
            pbx.InjectFault(f.fault, count);
        return true;
    }
    return false;
}

} // namespace

// Reads the options, starts the system, sets up its faults and pacing, and only then opens the TCP
// and serial lines, so that the first caller already meets the chosen behaviour. A bad option
// value ends the program with 2; a system that cannot start, be filled or open its line ends it
// with 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pbx-sim"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated telephone system for the program's link."));
    parser.addHelpOption();
    const QCommandLineOption tcp(QStringLiteral("tcp"), QStringLiteral("Listen on ADDR:PORT (default 127.0.0.1:5000)."),
                                 QStringLiteral("ADDR:PORT"));
    const QCommandLineOption noTcp(QStringLiteral("no-tcp"), QStringLiteral("Do not listen on TCP."));
    const QCommandLineOption pty(QStringLiteral("pty"), QStringLiteral("Open a serial line on a pseudo-terminal."));
    const QCommandLineOption modem(QStringLiteral("modem"), QStringLiteral("Put a modem in front of the serial line."));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("System model 1..37 (default 12)."),
                                   QStringLiteral("N"));
    const QCommandLineOption country(QStringLiteral("country"), QStringLiteral("Country code (default 1)."), QStringLiteral("N"));
    const QCommandLineOption passcode(QStringLiteral("passcode"), QStringLiteral("System passcode (default 1234)."),
                                      QStringLiteral("XXXX"));
    const QCommandLineOption version(
        QStringLiteral("version"), QStringLiteral("Software version, major x 100 + minor (default 139)."), QStringLiteral("NNN"));
    const QCommandLineOption layoutVersion(
        QStringLiteral("layout-version"),
        QStringLiteral("Database version whose transfer layouts the system packs its tables by (default 303)."),
        QStringLiteral("NNN"));
    const QCommandLineOption old(QStringLiteral("old-protocol"), QStringLiteral("Speak the old protocol variant."));
    const QCommandLineOption db(QStringLiteral("db"),
                                QStringLiteral("The system's database file (made from the template when missing)."),
                                QStringLiteral("FILE"));
    const QCommandLineOption sheetInfo(QStringLiteral("sheetinfo"), QStringLiteral("SheetInfo.mdb with the transfer layouts."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption templ(QStringLiteral("template"), QStringLiteral("Template system database."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption filePort(
        QStringLiteral("file-port"),
        QStringLiteral("Port of the program file service on the --tcp address (default: the --tcp port + 3)."),
        QStringLiteral("PORT"));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Misbehave: NAME[=N] the next N times, NAME-every=N once after every N messages, "
                       "NAME@MMC[=N] the next N replies of table MMC "
                       "(names in README.md; may be given more than once)."),
        QStringLiteral("NAME[=N]"));
    const QCommandLineOption alterNext(QStringLiteral("alter-next"),
                                       QStringLiteral("The next N (default 1) replies of table MMC come back altered."),
                                       QStringLiteral("MMC[=N]"));
    const QCommandLineOption delayMs(QStringLiteral("delay-ms"),
                                     QStringLiteral("Answer every message only after MS milliseconds."), QStringLiteral("MS"));
    const QCommandLineOption dropAfter(
        QStringLiteral("drop-after"),
        QStringLiteral("Drop the link without a word after N more reply blocks or upload messages."), QStringLiteral("N"));
    const QCommandLineOption lineBaud(
        QStringLiteral("line-baud"),
        QStringLiteral("Over TCP, carry every message at the pace of a line of BAUD (ten bits a byte)."), QStringLiteral("BAUD"));
    parser.addOptions({fault, alterNext, delayMs, dropAfter, lineBaud});
    const QCommandLineOption fileSystem(
        QStringLiteral("file-system"),
        QStringLiteral("System name in the stored-file list (default: that of the --model's family, "
                       "VEMO100, VEMO500 or VEMO500P)."),
        QStringLiteral("NAME"));
    parser.addOption(filePort);
    parser.addOption(fileSystem);
    parser.addOptions({tcp, noTcp, pty, modem, model, country, passcode, version, layoutVersion, old, db, sheetInfo, templ});
    // Handles --help and unknown options by ending the program itself, so every option must have
    // been added before this call.
    parser.process(app);

    sim::SimConfig cfg;
    // One flag serves all four numbers. Each toInt overwrites it, so the later conversions run
    // only while it is still true; otherwise a good --version would hide a bad --model.
    bool ok = true;
    if (parser.isSet(model))
        cfg.identity.model = parser.value(model).toInt(&ok);
    if (ok && parser.isSet(country))
        cfg.identity.country = parser.value(country).toInt(&ok);
    // This is separate from identity.version, which selects the transfer layouts; --version
    // changes only this one and --layout-version only the other.
    cfg.softwareVersion = 139;
    if (ok && parser.isSet(version))
        cfg.softwareVersion = parser.value(version).toInt(&ok);
    if (ok && parser.isSet(layoutVersion))
        cfg.identity.version = parser.value(layoutVersion).toInt(&ok);
    // With versions written as major x 100 + minor, 25599 is major 255 and minor 99, the largest
    // whose major part still fits in a byte.
    if (!ok || cfg.identity.model < 1 || cfg.identity.model > 37 || cfg.identity.country < 0 || cfg.identity.country > 254 ||
        cfg.softwareVersion < 1 || cfg.softwareVersion > 25599 || cfg.identity.version < 1 || cfg.identity.version > 25599) {
        err << "pbx-sim: bad --model, --country, --version or --layout-version\n";
        return 2;
    }
    if (parser.isSet(passcode))
        cfg.passcode = parser.value(passcode);
    cfg.oldProtocol = parser.isSet(old);
    cfg.systemDb = parser.value(db);
    cfg.sheetInfoDb = parser.value(sheetInfo);
    cfg.templateDb = parser.value(templ);

    // Must be worked out before Start, which can create the missing file; asked afterwards, a new
    // system would look like an existing one and get no factory records.
    const bool newSystem = cfg.systemDb.isEmpty() || !QFileInfo::exists(cfg.systemDb);
    sim::PbxSimulator pbx(cfg);
    QString error;
    if (!pbx.Start(&error)) {
        err << "pbx-sim: " << error << "\n";
        return 1;
    }
    // A database that was already there is left out, so what was stored in it in earlier runs is
    // kept.
    if (newSystem && !sim::MakeFactoryFresh(pbx, &error)) {
        err << "pbx-sim: " << error << "\n";
        return 1;
    }
    for (const QString &spec : parser.values(fault)) {
        if (!ApplyFault(pbx, spec)) {
            err << "pbx-sim: unknown --fault " << spec << "\n";
            return 2;
        }
    }
    // "724=3" alters the next three replies of table 724, and "724" alone the next one. okCount
    // starts as true because without a second part no conversion sets it; "724=3=4" is refused for
    // having three parts.
    if (parser.isSet(alterNext)) {
        const QStringList parts = parser.value(alterNext).split(QLatin1Char('='));
        bool okMmc = false, okCount = true;
        const int mmc = parts.value(0).toInt(&okMmc);
        const int count = parts.size() > 1 ? parts.value(1).toInt(&okCount) : 1;
        if (!okMmc || !okCount || parts.size() > 2 || count < 1) {
            err << "pbx-sim: --alter-next wants MMC[=N]\n";
            return 2;
        }
        pbx.Tables().AlterNextReplies(mmc, count);
    }
    if (parser.isSet(delayMs)) {
        bool okDelay = false;
        const int ms = parser.value(delayMs).toInt(&okDelay);
        if (!okDelay || ms < 0) {
            err << "pbx-sim: --delay-ms wants a number of milliseconds\n";
            return 2;
        }
        pbx.SetReplyDelay(ms);
    }
    // At ten bits a byte an 80-byte message is 800 bits, which takes about 83 ms at 9600 baud.
    if (parser.isSet(lineBaud)) {
        bool okBaud = false;
        const int baud = parser.value(lineBaud).toInt(&okBaud);
        if (!okBaud || baud < 300) {
            err << "pbx-sim: --line-baud wants a speed of 300 baud or more\n";
            return 2;
        }
        pbx.SetLineBaud(baud);
    }
    // Makes the same call as "--fault drop=N", but also takes 0, which ApplyFault refuses.
    if (parser.isSet(dropAfter)) {
        bool okDrop = false;
        const int n = parser.value(dropAfter).toInt(&okDrop);
        if (!okDrop || n < 0) {
            err << "pbx-sim: --drop-after wants a number\n";
            return 2;
        }
        pbx.InjectFault(sim::Fault::Drop, n);
    }
    out << "system database: " << pbx.SystemDbPath() << "\n";
    // Declared after pbx, whose address it is given, so it is destroyed before pbx when main
    // returns.
    sim::FileService files(&pbx);
    if (parser.isSet(fileSystem))
        files.Config().systemName = parser.value(fileSystem);
    // With --no-tcp the program file service is not started either, since it listens on the same
    // address and by default takes its port from the link's.
    if (!parser.isSet(noTcp)) {
        QHostAddress address(QHostAddress::LocalHost);
        quint16 port = sim::kLinkPort;
        // Without --tcp the local address and kLinkPort set above stay in force.
        if (parser.isSet(tcp) && !ParseAddress(parser.value(tcp), &address, &port)) {
            err << "pbx-sim: --tcp wants ADDR:PORT\n";
            return 2;
        }
        if (!pbx.ListenTcp(address, port, &error)) {
            err << "pbx-sim: cannot listen on " << address.toString() << ":" << port << ": " << error << "\n";
            return 1;
        }
        // Shows the port that pbx reports, not the one asked for; the default port of the file
        // service is counted from the same value.
        out << "listening on " << address.toString() << ":" << pbx.TcpPort() << "\n";
        // The program file service sits three ports above the link, as on the real system, unless
        // told otherwise; when its port is taken the link still runs, without that service.
        const quint16 fport = parser.isSet(filePort) ? quint16(parser.value(filePort).toUInt())
                                                     : quint16(pbx.TcpPort() + (sim::kFilePort - sim::kLinkPort));
        if (files.ListenTcp(address, fport, &error))
            out << "program files on " << address.toString() << ":" << files.TcpPort() << "\n";
        else
            err << "pbx-sim: warning: no program file service, cannot listen on " << address.toString() << ":" << fport << ": "
                << error << "\n"
                << Qt::flush;
    }
    // --modem opens the serial line by itself, without --pty. The line is opened in addition to
    // TCP, not instead of it.
    if (parser.isSet(pty) || parser.isSet(modem)) {
        if (!pbx.OpenPty(parser.isSet(modem), &error)) {
            err << "pbx-sim: " << error << "\n";
            return 1;
        }
        out << "serial line" << (parser.isSet(modem) ? " (modem)" : "") << ": " << pbx.PtyPath() << "\n";
    }
    // The event loop below runs until the program ends, so without this the addresses and the
    // serial path could stay in the buffer, unseen by whoever needs them to connect.
    out.flush();
    return app.exec();
}
