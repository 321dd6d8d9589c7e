#include "link/core/CommLog.h"

#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/UserPath.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/Passcodes.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <memory>

namespace olink {

namespace {

std::unique_ptr<QFile> &TraceFile()
{
    static std::unique_ptr<QFile> file;
    return file;
}

void Put(const QString &text)
{
    if (TraceFile())
        TraceFile()->write(runtime::ToAnsi(text));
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
    return TraceFile() != nullptr;
}

void CloseCommLog()
{
    if (TraceFile()) {
        TraceFile()->close();
        TraceFile().reset();
    }
}

namespace {

bool CreateTrace(const QString &path)
{
    QFile::remove(path);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    TraceFile() = std::move(file);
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
    return true;
}

// A trace that has reached its limit becomes "CommLog.old.log" (an older one goes) and the trace
// goes on in a fresh file, so a link that sends without end cannot fill the disk.
void RotateWhenFull()
{
    if (!TraceFile() || TraceFile()->size() < sizeLimit)
        return;
    CloseCommLog();
    const QString path = CommLogPath();
    QFile::remove(CommLogOldPath());
    QFile::rename(path, CommLogOldPath());
    CreateTrace(path);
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
    QFile::remove(CommLogOldPath());
    CreateTrace(CommLogPath());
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
    if (!TraceFile())
        return;
    RotateWhenFull();
    Put(CommLogLines(direction, bytes, osclock::Now().toString(QStringLiteral("mm:ss"))));
}

} // namespace olink
