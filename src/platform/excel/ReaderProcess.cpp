// The workbook read by a process of its own, under a memory and a time limit.
//
// Whatever a file says of itself, the library that reads an .xls workbook sets out what the file's
// records ask for, and an .xlsx part is read by an XML reader that keeps a text whole: no check of
// the file can foresee every record. So the program never reads a workbook itself: it starts the
// reader beside its executable (orvik-workbook-reader), which reads the names or the cells with the
// same code (OpenBook) under a data-segment limit set before it starts, and writes them back over a
// pipe in a small framing:
//
//   "ORVIKWB1", then one kind byte and its body, then "END!":
//     'N' names: u32 count, each u32 length + UTF-8 bytes
//     'C' cells: u32 count, each i32 row, i32 col, u8 flags (1 an error value, 2 a text cut at the
//         longest the program asked for), u32 length + UTF-8 bytes
//     'E' refusal: i32 number, u32 length + UTF-8 bytes (the refusal's own text)
//   every number little-endian.
//
// The program takes the frame only whole and within its bounds (names as the workbook reader bounds
// them, cells inside the rectangle, no more of them and no longer texts than it asked for, CellBounds),
// and takes no more bytes than such a frame holds: a reader that sends more is stopped as the bytes
// come. A reader past its time is killed; one that runs out of memory exits with ReaderOutOfMemory;
// either way the workbook is refused saying it needs more than the limit to read, and the memory it
// took goes with the process.
//
// What ended the reader is told as it happened, from what the program saw, never guessed from what
// the reader measured: the reader tells the program over a second pipe (its descriptor 3) the moment
// its limit first refuses it memory ("M"), and, when it ends by itself, its own peak memory
// ("P<kilobytes>\n": the system's count of a child's peak holds the program's own pages, which the
// child shared until it started the reader). So a reader that ran out of memory and then broke on
// what its library made of that is told as out of memory; one killed or stopped from outside (a
// user's kill, the system's, a stop that held it past its time) as stopped from outside; one that
// broke by itself as broken. The time limit runs on the program's clock (osclock).
#include "platform/excel/BookFormats.h"

#include "platform/clock/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <new>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace excel {
namespace {

constexpr char Magic[] = "ORVIKWB1";
constexpr char Trailer[] = "END!";
constexpr int ReaderOutOfMemory = 3;
// The reader's descriptor of the pipe of its notes to the program.
constexpr int ReaderNotes = 3;
constexpr char ReaderName[] = "orvik-workbook-reader";

ReaderLimits &Limits()
{
    static ReaderLimits limits;
    return limits;
}

std::function<bool()> &Waiter()
{
    static std::function<bool()> waiter;
    return waiter;
}

ReaderRun &LastRun()
{
    static ReaderRun run;
    return run;
}

// ---------------------------------------------------------------- the frame

void PutU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void PutText(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    PutU32(out, quint32(utf8.size()));
    out += utf8;
}

// Reads a frame back; any byte out of place makes it unusable (false).
class FrameReader {
public:
    explicit FrameReader(const QByteArray &data) : data_(data) {}
    bool U32(quint32 &value)
    {
        if (at_ + 4 > data_.size())
            return false;
        value = qFromLittleEndian<quint32>(data_.constData() + at_);
        at_ += 4;
        return true;
    }
    bool Byte(quint8 &value)
    {
        if (at_ + 1 > data_.size())
            return false;
        value = quint8(data_[at_++]);
        return true;
    }
    // A text of at most `maxChars` characters.
    bool Text(QString &text, qint64 maxChars)
    {
        quint32 length = 0;
        if (!U32(length) || qint64(length) > maxChars * 3 || at_ + qint64(length) > data_.size())
            return false;
        text = QString::fromUtf8(data_.constData() + at_, qsizetype(length));
        at_ += length;
        return text.size() <= maxChars;
    }
    bool AtEnd() const { return at_ == data_.size(); }

private:
    const QByteArray &data_;
    qint64 at_ = 0;
};

void WriteAll(const QByteArray &data)
{
    for (qint64 at = 0; at < data.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, data.constData() + at, size_t(data.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        at += n;
    }
}

// ---------------------------------------------------------------- the program's side

QString ReaderPath()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir dir = QFileInfo(self).dir();
    // Beside the program; the tests stand in a folder beside the program's.
    for (const QString &candidate :
         {dir.filePath(QLatin1String(ReaderName)), dir.filePath(QStringLiteral("../bin/%1").arg(QLatin1String(ReaderName)))})
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    return QString();
}

[[noreturn]] void ReaderFailed(const QString &path, const QString &why)
{
    Unreadable(QStringLiteral("The workbook \"%1\" cannot be read: %2. The workbook is not read.").arg(path, why));
}

// A workbook the reader's limit stopped: `memory` for its memory, else its time.
[[noreturn]] void NeedsMore(const QString &path, const ReaderLimits &limits, bool memory)
{
    const QString megabytes = QStringLiteral("%1 MB of memory").arg(limits.memoryBytes / (1024 * 1024));
    const QString seconds =
        QStringLiteral("%1 seconds").arg(QLocale(QLocale::English).toString(double(limits.milliseconds) / 1000.0, 'g', 3));
    Unreadable(QStringLiteral("The workbook \"%1\" needs more than %2 to read; a workbook is read within %3 and %4. Nothing "
                              "was changed. Open it in a spreadsheet program, keep only the data to import, save it, and "
                              "choose it again.")
                   .arg(path, memory ? megabytes : seconds, megabytes, seconds));
}

// Whether a reader that ended by `signal` failed on what it read (a fault of its own): any other
// signal (SIGKILL, SIGTERM, ...) came from outside, from a user or the system, and says nothing of the
// workbook. The program's own kill (Cancel, the time limit) is told apart before this is asked.
bool CrashedOnTheFile(int signal)
{
    switch (signal) {
    case SIGSEGV:
    case SIGBUS:
    case SIGFPE:
    case SIGILL:
    case SIGABRT:
    case SIGSYS:
    case SIGTRAP: return true;
    default: return false;
    }
}

// The most bytes a frame of names takes: MaxSheets names of MaxSheetName characters (UTF-8 takes at
// most three bytes for a character a name holds), the count and the frame's ends.
constexpr qint64 MostNameBytes = 64 + qint64(MaxSheets) * (4 + 3 * MaxSheetName);

// The most bytes a frame of cells within `bounds` takes: each cell its row, column, flags, length and
// text, and the count and the frame's ends; never more than MaxAnswerBytes.
qint64 MostCellBytes(const CellBounds &bounds)
{
    const qint64 cell = 13 + 3 * qint64(qMax(0, bounds.longestText));
    const qint64 cells = qMax<qint64>(0, bounds.mostCells);
    return 64 + (cells > (MaxAnswerBytes - 64) / cell ? MaxAnswerBytes : cells * cell);
}

// A range that holds more values than a reading takes (CellBounds::mostCells), or whose reading sent
// more bytes than those values take (`bytes`, when not 0).
[[noreturn]] void MoreThanARead(const QString &path, const QString &sheet, const CellRange &range, const CellBounds &bounds,
                                qint64 bytes = 0)
{
    const QLocale english(QLocale::English);
    const QString rangeName = CellName(range.topLeft.row, range.topLeft.col) + QLatin1Char(':') +
                              CellName(range.bottomRight.row, range.bottomRight.col);
    const QString what = bytes > 0 ? QStringLiteral("gives more than %1 MB of values").arg(bytes / (1024 * 1024))
                                   : QStringLiteral("holds more than %1 values").arg(english.toString(bounds.mostCells));
    Unreadable(QStringLiteral("The range %1 of worksheet \"%2\" of the workbook \"%3\" %4; at most %5 values of at most %6 "
                              "characters each are read at once. Nothing was read. Choose a smaller range.")
                   .arg(rangeName, sheet, path, what, english.toString(bounds.mostCells), english.toString(bounds.longestText)));
}

// A reader held stopped from outside the program (a stop signal) for `stopped` milliseconds of its
// time, which ran out.
[[noreturn]] void HeldStopped(const QString &path, const ReaderLimits &limits, int signal, qint64 stopped)
{
    const QLocale english(QLocale::English);
    const auto seconds = [&](qint64 ms) { return english.toString(double(ms) / 1000.0, 'g', 3); };
    Unreadable(QStringLiteral("The reading of the workbook \"%1\" was held stopped from outside the program (signal %2) for "
                              "%3 of the %4 seconds a workbook is read in, and did not end within them. Nothing was changed. "
                              "Choose the workbook again to read it.")
                   .arg(path)
                   .arg(signal)
                   .arg(seconds(qMin(stopped, limits.milliseconds)), seconds(limits.milliseconds)));
}

// What the reader told the program over its pipe of notes.
struct ReaderNotesRead {
    bool memoryRefused = false; // its limit refused it memory
    long peakKilobytes = 0;     // its own peak, when it ended by itself
};

ReaderNotesRead ReadNotes(int fd)
{
    QByteArray notes;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        notes.append(buffer, n);
        if (notes.size() > 4096)
            break; // more than the reader ever says
    }
    ReaderNotesRead read;
    read.memoryRefused = notes.contains('M');
    if (const qsizetype at = notes.indexOf('P'); at >= 0) {
        const qsizetype end = notes.indexOf('\n', at);
        if (end > at)
            read.peakKilobytes = notes.mid(at + 1, end - at - 1).toLong();
    }
    return read;
}

// The reader's stops and continuations since the last look, from outside the program: the time it has
// been held stopped, counted to `now`, and the signal that stopped it.
struct HeldFromOutside {
    qint64 stoppedAt = -1; // when the stop now holding it came; -1 when it runs
    qint64 stoppedFor = 0; // the time of the stops that ended
    int signal = 0;
    void Look(pid_t pid, qint64 now)
    {
        for (;;) {
            siginfo_t info{};
            // Neither reaps the reader nor waits: only its stops and continuations are reported.
            if (::waitid(P_PID, id_t(pid), &info, WSTOPPED | WCONTINUED | WNOHANG) != 0 || info.si_pid != pid)
                return;
            if (info.si_code == CLD_STOPPED && stoppedAt < 0) {
                stoppedAt = now;
                signal = info.si_status;
            } else if (info.si_code == CLD_CONTINUED && stoppedAt >= 0) {
                stoppedFor += now - stoppedAt;
                stoppedAt = -1;
            }
        }
    }
    qint64 Total(qint64 now) const { return stoppedFor + (stoppedAt >= 0 ? now - stoppedAt : 0); }
};

// Runs the reader with `arguments` (after the workbook's path) and returns the frame's body after its
// kind byte, or raises the refusal the reader gave or the limit that stopped it. The reader is stopped
// the moment it has sent more than `mostBytes`, and `tooMuch` raises the refusal.
QByteArray RunReader(const QString &path, char kind, const QList<QByteArray> &arguments, qint64 mostBytes,
                     const std::function<void()> &tooMuch)
{
    const ReaderLimits limits = Limits();
    const QString program = ReaderPath();
    if (program.isEmpty())
        ReaderFailed(
            path,
            QStringLiteral("the program's workbook reader (%1) is missing beside the program").arg(QLatin1String(ReaderName)));
    QList<QByteArray> args{QFile::encodeName(program), QByteArray(1, kind), QFile::encodeName(path)};
    args += arguments;
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    int notes[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        ReaderFailed(path, QStringLiteral("the program cannot start its workbook reader"));
    if (::pipe2(notes, O_CLOEXEC) != 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        ReaderFailed(path, QStringLiteral("the program cannot start its workbook reader"));
    }
    const qint64 start = osclock::TickCount();
    const auto elapsed = [start] { return osclock::TickCount() - start; };
    const pid_t pid = ::fork();
    if (pid < 0) {
        for (const int fd : {fds[0], fds[1], notes[0], notes[1]})
            ::close(fd);
        ReaderFailed(path, QStringLiteral("the program cannot start its workbook reader"));
    }
    if (pid == 0) { // the reader: only calls safe between fork and exec
        const rlimit data{rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes)};
        const rlimit none{0, 0};
        const rlim_t seconds = rlim_t(limits.milliseconds / 1000 + 2);
        const rlimit cpu{seconds, seconds};
        ::setrlimit(RLIMIT_DATA, &data);
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_CPU, &cpu);
        ::dup2(fds[1], STDOUT_FILENO);
        // dup2 of a descriptor onto itself keeps its close-on-exec mark.
        if (notes[1] == ReaderNotes)
            ::fcntl(ReaderNotes, F_SETFD, 0);
        else
            ::dup2(notes[1], ReaderNotes);
        ::close_range(ReaderNotes + 1, ~0U, 0); // nothing of the program's open files goes with it
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    ::close(notes[1]);

    QByteArray output;
    // Room for the most the answer may take, set out at once: the memory is taken only as bytes come,
    // and the answer is never copied while it grows.
    output.reserve(qsizetype(mostBytes) + 65536);
    bool cancelled = false;
    bool late = false;
    bool overflowed = false;
    HeldFromOutside held;
    for (;;) {
        const qint64 left = limits.milliseconds - elapsed();
        if (left <= 0) {
            late = true;
            break;
        }
        pollfd poller{fds[0], POLLIN, 0};
        const int ready = ::poll(&poller, 1, int(qMin<qint64>(left, 100)));
        if (ready > 0) {
            char buffer[65536];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n == 0)
                break; // the reader is done
            if (n > 0) {
                output.append(buffer, n);
                if (output.size() > mostBytes) {
                    overflowed = true;
                    break;
                }
            } else if (errno != EINTR && errno != EAGAIN) {
                break;
            }
        }
        held.Look(pid, elapsed());
        if (Waiter() && !Waiter()()) {
            cancelled = true;
            break;
        }
    }
    ::close(fds[0]);
    if (overflowed)
        output = QByteArray(); // what came is given up at once
    const qint64 stopped = held.Total(elapsed());
    if (cancelled || late || overflowed)
        ::kill(pid, SIGKILL);
    int status = 0;
    // The reader closed its output: it ends at once, or is killed at the deadline.
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR))
            break;
        if (elapsed() > limits.milliseconds && !late) {
            late = true;
            ::kill(pid, SIGKILL);
        }
        ::usleep(2000);
    }
    const ReaderNotesRead told = ReadNotes(notes[0]);
    ::close(notes[0]);
    LastRun() = {told.peakKilobytes, elapsed()};

    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
        late = true; // its processor time ran out first
    if (cancelled)
        throw ExcelError(ErrReadCancelled, QStringLiteral("The reading of \"%1\" was cancelled.").arg(path));
    if (overflowed) {
        tooMuch();
        ReaderFailed(path, QStringLiteral("the workbook reader gave back more than was asked for"));
    }
    if (late && stopped > 0)
        HeldStopped(path, limits, held.signal, stopped);
    if (late)
        NeedsMore(path, limits, false);
    // Out of memory: the reader said so, or its limit refused it memory before it broke off.
    const bool endedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if ((WIFEXITED(status) && WEXITSTATUS(status) == ReaderOutOfMemory) || (told.memoryRefused && !endedWell))
        NeedsMore(path, limits, true);
    if (WIFSIGNALED(status) && !CrashedOnTheFile(WTERMSIG(status)))
        Unreadable(QStringLiteral("The reading of the workbook \"%1\" was stopped from outside the program (signal %2) before "
                                  "it ended. Nothing was changed. Choose the workbook again to read it.")
                       .arg(path)
                       .arg(WTERMSIG(status)));
    if (WIFSIGNALED(status))
        ReaderFailed(path, QStringLiteral("the workbook reader broke off while reading it (signal %1)").arg(WTERMSIG(status)));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ReaderFailed(path, QStringLiteral("the workbook reader stopped on it (exit code %1)").arg(WEXITSTATUS(status)));

    const auto garbled = [&] { ReaderFailed(path, QStringLiteral("what the workbook reader gave back is incomplete")); };
    const qsizetype head = qsizetype(qstrlen(Magic)) + 1;
    const qsizetype tail = qsizetype(qstrlen(Trailer));
    if (output.size() < head + tail || !output.startsWith(Magic) || !output.endsWith(Trailer))
        garbled();
    const quint8 got = quint8(output[head - 1]);
    output = output.mid(head, output.size() - head - tail);
    if (got == 'E') {
        FrameReader refusal(output);
        quint32 number = 0;
        QString text;
        if (!refusal.U32(number) || !refusal.Text(text, 1 << 20) || !refusal.AtEnd())
            garbled();
        if (int(number) != ErrNotAWorkbook && int(number) != ErrUnreadable && int(number) != ErrInvalidReference)
            garbled();
        // The user chose the file: a refusal that names only a part of it names the file too.
        if (int(number) == ErrUnreadable && !text.contains(path) && !text.contains(QLatin1String("worksheet \"")))
            text = QStringLiteral("The workbook \"%1\" cannot be read. %2").arg(path, text);
        throw ExcelError(int(number), text);
    }
    if (got != quint8(kind))
        garbled();
    return output;
}

class ProcessBook : public WorkbookReader::Book {
public:
    explicit ProcessBook(const QString &file)
    {
        path = file;
        const QByteArray body = RunReader(path, 'N', {}, MostNameBytes, [] {});
        FrameReader frame(body);
        quint32 count = 0;
        bool sound = frame.U32(count) && count <= quint32(MaxSheets);
        for (quint32 i = 0; sound && i < count; ++i) {
            QString name;
            sound = frame.Text(name, MaxSheetName);
            names << name;
        }
        if (!sound || !frame.AtEnd())
            ReaderFailed(path, QStringLiteral("what the workbook reader gave back is incomplete"));
    }

    QList<Cell> ReadCells(int sheet, const CellRange &range, const CellBounds &bounds) override
    {
        const QByteArray body =
            RunReader(path, 'C',
                      {QByteArray::number(sheet), QByteArray::number(range.topLeft.row), QByteArray::number(range.topLeft.col),
                       QByteArray::number(range.bottomRight.row), QByteArray::number(range.bottomRight.col),
                       QByteArray::number(bounds.longestText), QByteArray::number(bounds.mostCells)},
                      MostCellBytes(bounds), [&] { MoreThanARead(path, names[sheet], range, bounds, MostCellBytes(bounds)); });
        FrameReader frame(body);
        quint32 count = 0;
        bool sound = frame.U32(count) && qint64(count) <= qint64(range.Rows()) * range.Cols();
        if (sound && qint64(count) > bounds.mostCells)
            MoreThanARead(path, names[sheet], range, bounds);
        QList<Cell> cells;
        for (quint32 i = 0; sound && i < count; ++i) {
            quint32 row = 0;
            quint32 col = 0;
            quint8 flags = 0;
            Cell cell;
            sound = frame.U32(row) && frame.U32(col) && frame.Byte(flags) && flags <= 3 &&
                    frame.Text(cell.text, qMin(bounds.longestText, MaxCellText)) && range.Contains(int(row), int(col));
            cell.row = int(row);
            cell.col = int(col);
            cell.error = (flags & 1) != 0;
            cell.cut = (flags & 2) != 0;
            cells.append(std::move(cell));
        }
        if (!sound || !frame.AtEnd())
            ReaderFailed(path, QStringLiteral("what the workbook reader gave back is incomplete"));
        return cells;
    }
};

volatile bool allocationRefused = false;

// Tells the program the reader's own peak memory (of this process since it started the reader's
// executable: the system's peak of a child counts the pages it shared with the program before).
void NotePeak()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) {
            const QByteArray note = "P" + line.mid(6).trimmed().split(' ').value(0) + "\n";
            [[maybe_unused]] const ssize_t n = ::write(ReaderNotes, note.constData(), size_t(note.size()));
        }
}

} // namespace

void NoteAllocationRefused()
{
    // Said once, at the first refusal: a write is safe inside the allocator and takes no memory.
    if (!allocationRefused) [[maybe_unused]]
        const ssize_t n = ::write(ReaderNotes, "M", 1);
    allocationRefused = true;
}

void SetReaderLimits(const ReaderLimits &limits)
{
    Limits() = limits;
}
ReaderLimits CurrentReaderLimits()
{
    return Limits();
}
void SetReaderWaiter(std::function<bool()> waiter)
{
    Waiter() = std::move(waiter);
}
ReaderRun LastReaderRun()
{
    return LastRun();
}

std::unique_ptr<WorkbookReader::Book> OpenInReader(const QString &path)
{
    return std::make_unique<ProcessBook>(path);
}

namespace {

// The reader's work: reads what its arguments ask and writes it to its output; its exit code.
int ReadAndAnswer(int argc, char **argv)
{
    QByteArray out(Magic);
    try {
        if (argc < 3 || qstrlen(argv[1]) != 1)
            return 2;
        const QString path = QFile::decodeName(argv[2]);
        const char kind = argv[1][0];
        if (kind == 'N') {
            const std::unique_ptr<WorkbookReader::Book> book = OpenBook(path);
            out += 'N';
            PutU32(out, quint32(book->names.size()));
            for (const QString &name : book->names)
                PutText(out, name);
        } else if (kind == 'C' && argc == 10) {
            const std::unique_ptr<WorkbookReader::Book> book = OpenBook(path);
            const int sheet = QByteArray(argv[3]).toInt();
            const CellRange range{{QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt()},
                                  {QByteArray(argv[6]).toInt(), QByteArray(argv[7]).toInt()}};
            const CellBounds bounds{QByteArray(argv[8]).toInt(), QByteArray(argv[9]).toLongLong()};
            if (sheet < 0 || sheet >= book->names.size())
                return 2;
            const QList<Cell> cells = book->ReadCells(sheet, range, bounds);
            if (cells.size() > bounds.mostCells)
                MoreThanARead(path, book->names[sheet], range, bounds);
            out += 'C';
            PutU32(out, quint32(cells.size()));
            for (const Cell &cell : cells) {
                if (cell.text.size() > MaxCellText)
                    TextTooLong(
                        QStringLiteral("Cell %1 of worksheet \"%2\"").arg(CellName(cell.row, cell.col), book->names[sheet]));
                // Only the beginning of a text longer than the program takes is sent.
                const bool cut = cell.text.size() > bounds.longestText;
                PutU32(out, quint32(cell.row));
                PutU32(out, quint32(cell.col));
                out += char((cell.error ? 1 : 0) | (cut ? 2 : 0));
                PutText(out, cut ? cell.text.left(qMax(0, bounds.longestText)) : cell.text);
            }
        } else {
            return 2;
        }
    } catch (const ExcelError &e) {
        if (allocationRefused)
            return ReaderOutOfMemory; // what failed, failed for want of memory
        out = QByteArray(Magic) + 'E';
        PutU32(out, quint32(e.Number()));
        PutText(out, e.Description());
    } catch (const std::bad_alloc &) {
        return ReaderOutOfMemory;
    }
    if (allocationRefused)
        return ReaderOutOfMemory; // what was read may lack what could not be held
    out += Trailer;
    WriteAll(out);
    return 0;
}

} // namespace

int ReaderMain(int argc, char **argv)
{
    const int ended = ReadAndAnswer(argc, argv);
    NotePeak();
    return ended;
}

} // namespace excel
