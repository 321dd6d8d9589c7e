#include "platform/runtime/WorkingCopies.h"

#include "platform/runtime/UserPath.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif

namespace runtime {

namespace {

// What the system tells of a plain file that shows it the same file later.
struct CopyIdentity {
    quint64 device = 0;
    quint64 number = 0;
    std::optional<qint64> birth; // nanoseconds since 1970, where the file system keeps it
    qint64 change = 0;           // of its content or attributes, nanoseconds since 1970
    qint64 size = 0;

    // The same device and file number: the same file, or one that took the number since.
    bool SameNumber(const CopyIdentity &other) const { return device == other.device && number == other.number; }
    // Whether `now` is provably this file: the same number and birth; where the file system keeps no
    // birth time, the same number, change time and size.
    bool Proves(const CopyIdentity &now) const
    {
        if (!SameNumber(now))
            return false;
        if (birth)
            return now.birth == birth;
        return now.change == change && now.size == size;
    }
};

struct RecordLine {
    CopyIdentity id;
    QString path; // in its folder's canonical path
};

QString RecordPath()
{
    return UserFile(QStringLiteral("working-copies.list"));
}

#if defined(Q_OS_LINUX)
qint64 Nanoseconds(const struct statx_timestamp &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The identity of a plain file from what statx read into `st` (`result` as it returned it).
std::optional<CopyIdentity> IdentityOfStat(int result, const struct statx &st)
{
    if (result != 0 || !S_ISREG(st.stx_mode) || !(st.stx_mask & STATX_INO))
        return std::nullopt;
    CopyIdentity id;
    id.device = quint64(makedev(st.stx_dev_major, st.stx_dev_minor));
    id.number = st.stx_ino;
    if (st.stx_mask & STATX_BTIME)
        id.birth = Nanoseconds(st.stx_btime);
    id.change = Nanoseconds(st.stx_ctime);
    id.size = qint64(st.stx_size);
    return id;
}

constexpr unsigned int IdentityFields = STATX_TYPE | STATX_INO | STATX_CTIME | STATX_SIZE | STATX_BTIME;
#elif defined(Q_OS_UNIX)
// The identity of a plain file from what lstat or fstat read into `st` (`result` as they returned it);
// no birth time, the change time to the second.
std::optional<CopyIdentity> IdentityOfStat(int result, const struct stat &st)
{
    if (result != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    CopyIdentity id;
    id.device = quint64(st.st_dev);
    id.number = quint64(st.st_ino);
    id.change = qint64(st.st_ctime) * 1000000000;
    id.size = qint64(st.st_size);
    return id;
}
#endif

// The identity of a plain file (a link is not followed and has none).
std::optional<CopyIdentity> IdentityOf(const QString &path)
{
#if defined(Q_OS_LINUX)
    struct statx st {};
    return IdentityOfStat(::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, IdentityFields, &st), st);
#elif defined(Q_OS_UNIX)
    struct stat st {};
    return IdentityOfStat(::lstat(QFile::encodeName(path).constData(), &st), st);
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

// The identity of the plain file open as `fd`.
std::optional<CopyIdentity> IdentityOfOpen(int fd)
{
#if defined(Q_OS_LINUX)
    struct statx st {};
    return IdentityOfStat(::statx(fd, "", AT_EMPTY_PATH, IdentityFields, &st), st);
#elif defined(Q_OS_UNIX)
    struct stat st {};
    return IdentityOfStat(::fstat(fd, &st), st);
#else
    Q_UNUSED(fd);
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

// A line of the record; nothing for a line that proves nothing (an older program's, a damaged one).
std::optional<RecordLine> ReadLine(const QByteArray &row)
{
    const QList<QByteArray> parts = row.split(' ');
    if (parts.size() != 6)
        return std::nullopt;
    bool deviceRead = false, numberRead = false, birthRead = parts[2] == "-", changeRead = false, sizeRead = false;
    RecordLine line;
    line.id.device = parts[0].toULongLong(&deviceRead);
    line.id.number = parts[1].toULongLong(&numberRead);
    if (!birthRead)
        line.id.birth = parts[2].toLongLong(&birthRead);
    line.id.change = parts[3].toLongLong(&changeRead);
    line.id.size = parts[4].toLongLong(&sizeRead);
    line.path = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[5]));
    if (!deviceRead || !numberRead || !birthRead || !changeRead || !sizeRead || line.path.isEmpty())
        return std::nullopt;
    return line;
}

// Whether a row of the record is a line an older program wrote (device, number and path alone).
bool OlderLine(const QByteArray &row)
{
    const QList<QByteArray> parts = row.split(' ');
    bool device = false, number = false;
    if (parts.size() != 3)
        return false;
    parts[0].toULongLong(&device);
    parts[1].toULongLong(&number);
    return device && number && !parts[2].isEmpty();
}

QList<RecordLine> ReadRecord()
{
    QList<RecordLine> lines;
    QFile file(RecordPath());
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QList<QByteArray> rows = file.readAll().split('\n');
    for (const QByteArray &row : rows)
        if (const std::optional<RecordLine> line = ReadLine(row))
            lines.append(*line);
    return lines;
}

// Writes the record whole (a copy whose folder is gone is left out); a record that cannot be written
// stays as it was, and its copies are then merely not proven.
void WriteRecord(const QList<RecordLine> &lines)
{
    QByteArray bytes;
    for (const RecordLine &line : lines)
        if (QFileInfo(QFileInfo(line.path).absolutePath()).isDir())
            bytes += QByteArray::number(line.id.device) + ' ' + QByteArray::number(line.id.number) + ' ' +
                     (line.id.birth ? QByteArray::number(*line.id.birth) : QByteArray("-")) + ' ' +
                     QByteArray::number(line.id.change) + ' ' + QByteArray::number(line.id.size) + ' ' +
                     line.path.toUtf8().toPercentEncoding() + '\n';
    QSaveFile file(RecordPath());
    // Flushed and checked first: commit writes what is left too, but puts a record cut short on a full
    // disk in place all the same, and the record of every copy would be lost.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        file.write(bytes) == bytes.size() && file.flush())
        file.commit();
    else
        file.cancelWriting();
}

void Note(const std::optional<CopyIdentity> &id, const QString &path)
{
    if (!id || path.isEmpty())
        return;
    QList<RecordLine> lines = ReadRecord();
    lines.removeIf([&](const RecordLine &line) { return line.id.SameNumber(*id) || line.path == path; });
    lines.append({*id, path});
    WriteRecord(lines);
}

// Adds the line, keeping every other (what the record holds under the path and the number too).
void Add(const std::optional<CopyIdentity> &id, const QString &path)
{
    if (!id || path.isEmpty())
        return;
    QList<RecordLine> lines = ReadRecord();
    lines.append({*id, path});
    WriteRecord(lines);
}

std::function<void()> &StepHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

const QStringList &DatabaseSideSuffixes()
{
    static const QStringList suffixes{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return suffixes;
}

bool HasDatabaseSideFile(const QString &path)
{
    for (const QString &suffix : DatabaseSideSuffixes()) {
        const QFileInfo side(path + suffix);
        if (side.exists() || side.isSymLink())
            return true;
    }
    return false;
}

QString WorkingCopyRecordPath()
{
    return RecordPath();
}

bool WorkingCopyRecordDamaged()
{
    const QFileInfo info(RecordPath());
    if (!info.exists() && !info.isSymLink())
        return false;
    QFile file(RecordPath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return true;
    const QList<QByteArray> rows = file.readAll().split('\n');
    return std::any_of(rows.cbegin(), rows.cend(),
                       [](const QByteArray &row) { return !row.isEmpty() && !ReadLine(row) && !OlderLine(row); });
}

void NoteWorkingCopy(const QString &path)
{
    Note(IdentityOf(path), RecordedPath(path));
}

void NoteComingWorkingCopy(const QString &copy, const QString &at)
{
    Add(IdentityOf(copy), RecordedPath(at));
}

void NoteComingWorkingCopy(int fd, const QString &at)
{
    Add(IdentityOfOpen(fd), RecordedPath(at));
}

void SetWorkingCopyStepHook(std::function<void()> hook)
{
    StepHook() = std::move(hook);
}

void WorkingCopyStep()
{
    if (StepHook())
        StepHook()();
}

void ForgetWorkingCopy(const QString &path)
{
    const std::optional<CopyIdentity> id = IdentityOf(path);
    const QString recorded = RecordedPath(path);
    QList<RecordLine> lines = ReadRecord();
    const auto ofPath = [&](const RecordLine &line) {
        return (!recorded.isEmpty() && line.path == recorded) || (id && line.id.SameNumber(*id));
    };
    if (lines.removeIf(ofPath) > 0)
        WriteRecord(lines);
}

bool IsRecordedWorkingCopy(const QString &path)
{
    const std::optional<CopyIdentity> id = IdentityOf(path);
    if (!id)
        return false;
    const QString recorded = RecordedPath(path);
    const QList<RecordLine> lines = ReadRecord();
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const RecordLine &line) { return line.path == recorded && line.id.Proves(*id); });
}

void ForgetVanishedWorkingCopies(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return;
    QList<RecordLine> lines = ReadRecord();
    const auto vanished = [&](const RecordLine &line) {
        if (QFileInfo(line.path).absolutePath() != canonical)
            return false;
        const std::optional<CopyIdentity> now = IdentityOf(line.path);
        return !now || !line.id.Proves(*now);
    };
    if (lines.removeIf(vanished) > 0)
        WriteRecord(lines);
}

} // namespace runtime
