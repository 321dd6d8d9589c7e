#include "link/core/CommLog.h"

#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/UserPath.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <QFile>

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

const QString CrLf = QStringLiteral("\r\n");
qint64 sizeLimit = CommLogMaxBytes;

// Message codes whose data carry a passcode: table 201 (96) and table 801 (129).
bool CarriesPasscode(quint8 command, quint8 subcode)
{
    return command == 96 || command == 129 || (command == CmdConnect && subcode == 1);
}

} // namespace

QString CommLogPath() { return runtime::UserFile(QStringLiteral("CommLog.log")); }

bool CommLogIsOpen() { return TraceFile() != nullptr; }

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
        linkLine += GetLangText(6044) + QStringLiteral(" : COM ") + QString::number(SerialPortNo) +
                    QStringLiteral(" - ") + QString::number(SerialBaud) + QStringLiteral(".8.None.1");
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

QString CommLogOldPath() { return runtime::UserFile(QStringLiteral("CommLog.old.log")); }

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
    if (quint8(bytes.at(payload + MsgClassAt)) != ClassLink ||
        !CarriesPasscode(quint8(bytes.at(payload + CommandCodeAt)), quint8(bytes.at(payload + SubCodeAt))))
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
