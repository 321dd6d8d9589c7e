#include "platform/runtime/WorkingCopies.h"

#include "platform/runtime/UserPath.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace runtime {

namespace {

// The identity the system gives a file: its device and its number there.
struct CopyIdentity {
    quint64 device = 0;
    quint64 number = 0;
    bool operator==(const CopyIdentity &other) const { return device == other.device && number == other.number; }
};

struct RecordLine {
    CopyIdentity id;
    QString path; // in its folder's canonical path
};

QString RecordPath()
{
    return UserFile(QStringLiteral("working-copies.list"));
}

#ifdef Q_OS_UNIX
// The identity of a plain file from what lstat or fstat read into `st` (`result` as they returned it).
std::optional<CopyIdentity> IdentityOfStat(int result, const struct stat &st)
{
    if (result != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return CopyIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}
#endif

// The identity of a plain file (a link is not followed and has none).
std::optional<CopyIdentity> IdentityOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    return IdentityOfStat(::lstat(QFile::encodeName(path).constData(), &st), st);
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

std::optional<CopyIdentity> IdentityOf(const QFileDevice &file)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    return IdentityOfStat(file.handle() < 0 ? -1 : ::fstat(file.handle(), &st), st);
#else
    Q_UNUSED(file);
    return std::nullopt;
#endif
}

// The path of a file with its folder's links resolved (the file itself may be none).
QString RecordedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + info.fileName();
}

QList<RecordLine> ReadRecord()
{
    QList<RecordLine> lines;
    QFile file(RecordPath());
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QList<QByteArray> rows = file.readAll().split('\n');
    for (const QByteArray &row : rows) {
        const QList<QByteArray> parts = row.split(' ');
        if (parts.size() != 3)
            continue;
        bool deviceRead = false, numberRead = false;
        RecordLine line;
        line.id.device = parts[0].toULongLong(&deviceRead);
        line.id.number = parts[1].toULongLong(&numberRead);
        line.path = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[2]));
        if (deviceRead && numberRead && !line.path.isEmpty())
            lines.append(line);
    }
    return lines;
}

// Writes the record whole (a copy whose folder is gone is left out); a record that cannot be written
// stays as it was, and its copies are then merely not proven.
void WriteRecord(const QList<RecordLine> &lines)
{
    QByteArray bytes;
    for (const RecordLine &line : lines)
        if (QFileInfo(QFileInfo(line.path).absolutePath()).isDir())
            bytes += QByteArray::number(line.id.device) + ' ' + QByteArray::number(line.id.number) + ' '
                     + line.path.toUtf8().toPercentEncoding() + '\n';
    QSaveFile file(RecordPath());
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(bytes) == bytes.size())
        file.commit();
    else
        file.cancelWriting();
}

void Note(const std::optional<CopyIdentity> &id, const QString &path)
{
    if (!id || path.isEmpty())
        return;
    QList<RecordLine> lines = ReadRecord();
    lines.removeIf([&](const RecordLine &line) { return line.id == *id || line.path == path; });
    lines.append({*id, path});
    WriteRecord(lines);
}

} // namespace

void NoteWorkingCopy(const QString &path)
{
    Note(IdentityOf(path), RecordedPath(path));
}

void NoteWorkingCopy(const QFileDevice &file, const QString &folder)
{
    // The name the system gave the open file in the folder, where it has one.
    const std::optional<CopyIdentity> id = IdentityOf(file);
    if (!id)
        return;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(name);
        if (IdentityOf(path) == id) {
            Note(id, RecordedPath(path));
            return;
        }
    }
}

void ForgetWorkingCopy(const QString &path)
{
    const std::optional<CopyIdentity> id = IdentityOf(path);
    if (!id)
        return;
    QList<RecordLine> lines = ReadRecord();
    if (lines.removeIf([&](const RecordLine &line) { return line.id == *id; }) > 0)
        WriteRecord(lines);
}

bool IsRecordedWorkingCopy(const QString &path)
{
    const std::optional<CopyIdentity> id = IdentityOf(path);
    if (!id)
        return false;
    const QString recorded = RecordedPath(path);
    const QList<RecordLine> lines = ReadRecord();
    return std::any_of(lines.cbegin(), lines.cend(), [&](const RecordLine &line) { return line.id == *id && line.path == recorded; });
}

void ForgetVanishedWorkingCopies(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return;
    QList<RecordLine> lines = ReadRecord();
    const auto vanished = [&](const RecordLine &line) {
        return QFileInfo(line.path).absolutePath() == canonical && IdentityOf(line.path) != line.id;
    };
    if (lines.removeIf(vanished) > 0)
        WriteRecord(lines);
}

} // namespace runtime
