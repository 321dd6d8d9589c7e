// The trace file's header and line layout.
#include "link/core/CommLog.h"
#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "shell/common/Globals.h"
#include "shell/common/Passcodes.h"
#include "LinkRig.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace olink;

// Checks how bytes on the line become trace text, which frames have their data hidden, and how the
// trace file is written, replaced and rotated. The formatting and masking tests call CommLogLines
// and MaskedForTrace directly and compare the result. The file tests go through OpenCommLog,
// WriteCommLog and CloseCommLog, then read back what is on disk. Link settings and the reference
// database are globals, so the tests that use them set them before opening the trace and reset
// them at the end.
TEST(CommLogLinesTest, ThirtyTwoBytesALine)
{
    // As wide as the "(07:09)R : " prefix, 7 + 4 characters, so continuation bytes line up under
    // the first line's.
    const QString blanks(11, QLatin1Char(' '));
    EXPECT_EQ(CommLogLines(1, QByteArray(1, 0x06), QStringLiteral("07:09")), QStringLiteral("(07:09)R : 06 \r\n"));
    EXPECT_EQ(CommLogLines(0, QByteArray(1, char(0xAB)), QStringLiteral("00:00")), QStringLiteral("(00:00)S : AB \r\n"));

    const QString line32 = QStringLiteral("(00:00)S : ") + QStringLiteral("11 ").repeated(32) + QStringLiteral("\r\n");
    EXPECT_EQ(CommLogLines(0, QByteArray(32, 0x11), QStringLiteral("00:00")), line32);
    EXPECT_EQ(CommLogLines(0, QByteArray(33, 0x11), QStringLiteral("00:00")), line32 + blanks + QStringLiteral("11 \r\n"));
    // 85 bytes split as 32 + 32 + 21, hence three line ends and 21 bytes on the last line.
    const QString frame = CommLogLines(0, QByteArray(85, 0x22), QStringLiteral("00:00"));
    EXPECT_EQ(frame.count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(frame.endsWith(QStringLiteral("22 ").repeated(21) + QStringLiteral("\r\n")));
}

// The frames of every message code that carries a table of the passcode list show only their
// header; other codes stay readable. Without the reference data that tells the codes apart, every
// frame is masked.
TEST(CommLogLinesTest, PasscodeFramesAreMasked)
{
    TestProgramFolder folder;
    ResetGlobals();
    SheetInfoDb = dao::Database::Open(folder.Db100() + QStringLiteral("/SheetInfo.mdb"), dao::ReadOnly);
    // Builds a frame with known data and tells whether it was masked; a frame masked only in part
    // fails the count check inside.
    const auto masked = [](quint8 command, quint8 sub) {
        LinkMessage m;
        BuildRequest(m, command, 1, 4, 239);
        m.SetSubCode(sub);
        m.SetData("9876");
        const QList<int> shown = MaskedForTrace(MakeFrame(m.Bytes()));
        EXPECT_EQ(shown[4], command) << "the header stays readable";
        EXPECT_TRUE(shown.count(-1) == 0 || shown.count(-1) == 73) << "72 data bytes and the checksum, or none";
        return shown.count(-1) > 0;
    };
    // A set, because a table with several passcode fields must count once in the comparison with
    // listCodes below.
    QSet<int> tables;
    for (const PasscodeField &p : PasscodeFields())
        tables << p.table;
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
    int listCodes = 0;
    for (; !rs.EOF(); rs.MoveNext()) {
        const quint8 code = quint8(rs.Value(0).toInt());
        const bool carries = tables.contains(rs.Value(1).toInt());
        listCodes += carries ? 1 : 0;
        EXPECT_EQ(masked(code, 255), carries) << "code " << int(code) << " of table " << rs.Value(1).toInt();
    }
    rs.Close();
    EXPECT_GE(listCodes, int(tables.size())) << "every table of the list has a code";
    // Checked apart from the loop, which asks with sub code 255 only.
    EXPECT_TRUE(masked(CmdConnect, 1)) << "the connect reply";
    EXPECT_FALSE(MaskedForTrace(QByteArray::fromHex("02 00 50")).contains(-1)) << "a cut frame is not a frame";

    // Closing the database takes the reference data away, so this check comes after all those that
    // expect a readable frame.
    SheetInfoDb.Close();
    EXPECT_TRUE(masked(135, 255)) << "without the reference data every frame";
    ResetGlobals();
}

TEST(CommLogFileTest, HeaderOfADirectAndAModemLinkAndNoneOnLan)
{
    TestProgramFolder folder;
    // Fixes the date the header must show. The line stamp is still expected as 00:00 with the
    // clock at 10:00, so it is not the time of day.
    osclock::ScopedManualClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    ResetGlobals();
    OpenReferenceDatabases(folder);
    const QString rule = QString(77, QLatin1Char('-'));

    // The link kind decides how the header's first line ends: port and baud rate for 0, the
    // telephone number for 1.
    CurrentLinkKind = 0;
    SerialPortNo = 1;
    SerialBaud = 19200;
    OpenCommLog();
    WriteCommLog(0, QByteArray(1, 0x05));
    CloseCommLog();
    QFile f(CommLogPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    // Stops the test before the indexing below could run past a short file.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], rule);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1, Link ==> ")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" : COM 1 - 19200.8.None.1"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("2, Date ==> 2025-03-07"));
    EXPECT_EQ(lines[3], rule);
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QStringLiteral("(00:00)S : 05 "));

    CurrentLinkKind = 1;
    RemoteTelNo = QStringLiteral("0123 456");
    OpenCommLog();
    CloseCommLog();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(f.readAll()).contains(QStringLiteral(" : 0123 456\r\n2, Date")));
    f.close();

    // The file that must survive here is the modem trace written just above.
    CurrentLinkKind = 2;
    OpenCommLog();
    EXPECT_FALSE(CommLogIsOpen());
    EXPECT_TRUE(QFile::exists(CommLogPath())) << "a LAN On-Line leaves the older trace alone";
    ResetGlobals();
}

// The trace of the last link stays as it is while the next link runs, and the new trace takes its
// place whole when that link ends.
TEST(CommLogFileTest, TheLastLinksTraceStaysUntilTheNewOneIsWhole)
{
    TestProgramFolder folder;
    ResetGlobals();
    OpenReferenceDatabases(folder);
    CurrentLinkKind = 0;
    QFile last(CommLogPath());
    ASSERT_TRUE(last.open(QIODevice::WriteOnly));
    last.write("the last link's trace\r\n");
    last.close();

    OpenCommLog();
    WriteCommLog(0, QByteArray(1, 0x05));
    // Read while the new trace is open and already holds a line, which shows that its lines do not
    // go to this path before the close.
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_EQ(last.readAll(), QByteArray("the last link's trace\r\n"));
    last.close();
    CloseCommLog();
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    // The stamp is left out of the comparison because no manual clock is set here.
    EXPECT_TRUE(last.readAll().endsWith(")S : 05 \r\n"));
    ResetGlobals();
}

// A link that sends without end: the trace is capped, keeps its newest lines in two files with
// their headers, and passcodes stay masked in both.
TEST(CommLogFileTest, EndlessTraceRotatesAtItsLimitAndStaysMasked)
{
    TestProgramFolder folder;
    osclock::ScopedManualClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
    ResetGlobals();
    OpenReferenceDatabases(folder);
    CurrentLinkKind = 0;
    constexpr qint64 limit = 16 * 1024;
    SetCommLogLimit(limit);
    OpenCommLog();
    LinkMessage connect;
    BuildRequest(connect, CmdConnect, 1, 8, 225);
    connect.SetSubCode(1);
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, \x01
    // would swallow the 4711.
    connect.SetData("\x33\x01\x27\x01"
                    "4711");
    const QByteArray frame = MakeFrame(connect.Bytes());
    // An 85-byte frame takes 294 characters (255 for the bytes, 33 of prefix and indent, 6 of line
    // ends), so a passcode frame comes about every 3 kB, often enough to fall within a 16 KiB
    // file. The filler repeats one byte value per frame and so cannot imitate the passcode's
    // bytes.
    for (int i = 0; i < 2000; ++i) // about 560 kB of trace
        WriteCommLog(1, i % 10 == 0 ? frame : QByteArray(85, char(i & 0x7F)));
    WriteCommLog(0, QByteArray(1, 0x15)); // the newest line
    CloseCommLog();
    // Done before the checks, since a failing ASSERT leaves the test early and would skip it.
    SetCommLogLimit(0);

    for (const QString &path : {CommLogPath(), CommLogOldPath()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray all = f.readAll();
        EXPECT_LE(all.size(), limit + 1024) << path.toStdString();
        EXPECT_TRUE(all.startsWith(QByteArray(77, '-'))) << "each file starts with the header";
        EXPECT_FALSE(all.contains("34 37 31 31")) << "the passcode 4711 stays masked";
        // Proves that a masked frame is in the file; without one, the search for the passcode
        // would pass for nothing.
        EXPECT_TRUE(all.contains("** **")) << path.toStdString();
    }
    // After a rotation the newest line belongs in the main file, not in the old one.
    QFile newest(CommLogPath());
    ASSERT_TRUE(newest.open(QIODevice::ReadOnly));
    EXPECT_TRUE(newest.readAll().endsWith("S : 15 \r\n"));
    ResetGlobals();
}
