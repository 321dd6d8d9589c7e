#include "link/core/CommLog.h"

#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/Passcodes.h"
#include "shell/file/ReplaceCheck.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <memory>

namespace olink {

namespace {

// The trace of the link in progress. It is kept here while the link runs and written whole in place of
// the last link's when the link ends (WriteUserFile): a trace the disk has no room for leaves the
// earlier one as it was, and the user is told.
struct Trace {
    QByteArray text;
    bool rotated = false; // the trace reached its limit and went on in a fresh one
};

std::unique_ptr<Trace> &OpenTrace()
{
    static std::unique_ptr<Trace> trace;
    return trace;
}

void Put(const QString &text)
{
    if (OpenTrace())
        OpenTrace()->text += runtime::ToAnsi(text);
}

// Writes `bytes` as the trace file at `path`; when it cannot be, tells the user which file and why.
bool WriteTrace(const QString &path, const QByteArray &bytes)
{
    const QString unwritten = WriteUserFile(path, bytes);
    if (unwritten.isEmpty())
        return true;
    ui::MsgBox(unwritten, ui::vbExclamation);
    return false;
}

using runtime::CrLf;
qint64 sizeLimit = CommLogMaxBytes;

// The message codes whose data carry a table of the passcode list: every code that a db_info row
// gives one of those tables, whatever the row applies to (a code never serves two tables of one
// system). Read once per reference database; while they cannot be read, every frame counts as one.
struct PasscodeCodes {
    QString readFrom;
    bool known = false;
    QSet<quint8> codes;
};

PasscodeCodes &KnownPasscodeCodes()
{
    static PasscodeCodes kept;
    return kept;
}

void ReadPasscodeCodes()
{
    PasscodeCodes &kept = KnownPasscodeCodes();
    if (!SheetInfoDb.IsOpen()) {
        kept = PasscodeCodes{};
        return;
    }
    if (kept.known && kept.readFrom == SheetInfoDb.Path())
        return;
    QStringList tables;
    for (const PasscodeField &p : PasscodeFields())
        if (!tables.contains(QStringLiteral("mmc_no = %1").arg(p.table)))
            tables << QStringLiteral("mmc_no = %1").arg(p.table);
    PasscodeCodes read;
    read.readFrom = SheetInfoDb.Path();
    read.known = runtime::SkipOnError([&] {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM db_info WHERE ") + tables.join(QStringLiteral(" OR ")), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext())
            if (!dao::IsNull(rs.Value(0)))
                read.codes.insert(quint8(runtime::CInt(rs.Value(0))));
        rs.Close();
    });
    kept = read;
}

bool CarriesPasscode(quint8 command)
{
    ReadPasscodeCodes();
    const PasscodeCodes &kept = KnownPasscodeCodes();
    return !kept.known || kept.codes.contains(command);
}

} // namespace

QString CommLogPath()
{
    return runtime::UserFile(QStringLiteral("CommLog.log"));
}

bool CommLogIsOpen()
{
    return OpenTrace() != nullptr;
}

void CloseCommLog()
{
    const std::unique_ptr<Trace> trace = std::move(OpenTrace());
    if (!trace)
        return;
    // The older half of a trace that reached its limit belongs to an earlier link unless this one
    // made it.
    if (WriteTrace(CommLogPath(), trace->text) && !trace->rotated)
        QFile::remove(CommLogOldPath());
}

namespace {

void CreateTrace()
{
    OpenTrace() = std::make_unique<Trace>();
    const QString rule = QString(77, QLatin1Char('-'));
    Put(rule + CrLf);
    QString linkLine = QStringLiteral("1, Link ==> ");
    if (CurrentLinkKind == 0)
        linkLine += GetLangText(6044) + QStringLiteral(" : COM ") + QString::number(SerialPortNo) + QStringLiteral(" - ") +
                    QString::number(SerialBaud) + QStringLiteral(".8.None.1");
    else
        linkLine += GetLangText(6045) + QStringLiteral(" : ") + RemoteTelNo;
    Put(linkLine + CrLf);
    Put(QStringLiteral("2, Date ==> ") + osclock::Now().toString(QStringLiteral("yyyy-MM-dd")) + CrLf);
    Put(rule + CrLf + CrLf);
}

// A trace that has reached its limit is written as "CommLog.old.log" (in place of an older one) and
// the trace goes on afresh, so a link that sends without end fills neither the memory nor the disk.
void RotateWhenFull()
{
    if (!OpenTrace() || OpenTrace()->text.size() < sizeLimit)
        return;
    const std::unique_ptr<Trace> full = std::move(OpenTrace());
    WriteTrace(CommLogOldPath(), full->text);
    CreateTrace();
    OpenTrace()->rotated = true;
}

} // namespace

QString CommLogOldPath()
{
    return runtime::UserFile(QStringLiteral("CommLog.old.log"));
}

void SetCommLogLimit(qint64 bytes)
{
    sizeLimit = bytes > 0 ? bytes : CommLogMaxBytes;
}

void OpenCommLog()
{
    CloseCommLog();
    if (CurrentLinkKind == 2)
        return;
    CreateTrace();
}

QList<int> MaskedForTrace(const QByteArray &bytes)
{
    QList<int> out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(quint8(c));
    const int n = int(bytes.size()) - FrameOverhead;
    if (n < MsgDataAt || quint8(bytes.at(0)) != STX || (quint8(bytes.at(1)) << 8 | quint8(bytes.at(2))) != n)
        return out;
    const int payload = 3;
    if (quint8(bytes.at(payload + MsgClassAt)) != ClassLink || !CarriesPasscode(quint8(bytes.at(payload + CommandCodeAt))))
        return out;
    for (int i = payload + MsgDataAt; i < payload + n + 1; ++i) // data bytes and the checksum
        out[i] = -1;
    return out;
}

QString CommLogLines(quint8 direction, const QByteArray &bytes, const QString &mmss)
{
    const QList<int> shown = MaskedForTrace(bytes);
    const QString indent(11, QLatin1Char(' '));
    QString text = QStringLiteral("(") + mmss + (direction == 0 ? QStringLiteral(")S : ") : QStringLiteral(")R : "));
    for (int i = 0; i < shown.size(); ++i) {
        text += shown[i] < 0 ? QStringLiteral("**") : QStringLiteral("%1").arg(shown[i], 2, 16, QLatin1Char('0')).toUpper();
        text += QLatin1Char(' ');
        if ((i + 1) % 32 == 0) {
            text += CrLf;
            text += indent;
        }
    }
    if (text.endsWith(CrLf + indent))
        text.chop(indent.size());
    else
        text += CrLf;
    return text;
}

void WriteCommLog(quint8 direction, const QByteArray &bytes)
{
    if (!OpenTrace())
        return;
    RotateWhenFull();
    Put(CommLogLines(direction, bytes, osclock::Now().toString(QStringLiteral("mm:ss"))));
}

} // namespace olink
