// The record of working copies proves a copy the program's only while the file at its name is the very
// file it noted: the file system gives a removed copy's number to the next file it makes there, and a
// user's file that took it is not the program's.
#include "platform/runtime/UserPath.h"
#include "platform/runtime/WorkingCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class WorkingCopiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        previousUser = runtime::SetUserPath(home.filePath(QStringLiteral("user")));
        folder = home.filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override { runtime::SetUserPath(previousUser); }

    static void WriteCopy(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(mode));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QString RecordFile() { return runtime::UserFile(QStringLiteral("working-copies.list")); }
    // Whether a line of the record names the file `name` (its path the line's last field).
    static bool NamesFile(const QByteArray &row, const QString &name)
    {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(row.split(' ').last())).endsWith(QLatin1Char('/') + name);
    }
    // The fields of the record's line of `name` (of the test's folder); empty when it has none.
    QList<QByteArray> RecordLineOf(const QString &name) const
    {
        QFile f(RecordFile());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &row : f.readAll().split('\n'))
            if (NamesFile(row, name))
                return row.split(' ');
        return {};
    }
    // Changes the record's line of `name` as `edit` says, as the file system or an older program left it.
    void EditRecordLineOf(const QString &name, const std::function<void(QList<QByteArray> &)> &edit) const
    {
        QFile f(RecordFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> rows = f.readAll().split('\n');
        f.close();
        bool found = false;
        for (QByteArray &row : rows) {
            if (!NamesFile(row, name))
                continue;
            QList<QByteArray> fields = row.split(' ');
            edit(fields);
            row = fields.join(' ');
            found = true;
        }
        ASSERT_TRUE(found) << name.toStdString() << " is not on the record";
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(rows.join('\n'));
    }
    static QByteArray FileNumberOf(const QString &path)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? QByteArray::number(quint64(st.st_ino)) : QByteArray();
    }

    QTemporaryDir home;
    QString previousUser;
    QString folder;
};

// Each change a copy meets after it was noted, where the file system keeps birth times and where it
// keeps none (the record then holds the copy's change time and size instead).
TEST_F(WorkingCopiesTest, ACopyIsTheProgramsOnlyWhileItIsProvablyTheFileNoted)
{
    // A user's file of the copy's name: the system gave it the number of the copy it replaced.
    const auto userFileTookItsNumber = [this](const QString &path, const QByteArray &notes) {
        ASSERT_TRUE(QFile::remove(path));
        WriteCopy(path, notes);
        const QByteArray number = FileNumberOf(path);
        EditRecordLineOf(QFileInfo(path).fileName(), [&](QList<QByteArray> &fields) { fields[1] = number; });
    };
    const struct {
        const char *name;
        std::function<void(const QString &)> change;
        bool provenWithBirth, provenWithoutBirth;
    } cases[] = {
        {"as noted", [](const QString &) {}, true, true},
        {"its run wrote on after the note (then was killed)",
         [](const QString &path) { WriteCopy(path, "the next table", QIODevice::Append); }, true, false},
        {"removed, the user's notes under its name took its number",
         [&](const QString &path) { userFileTookItsNumber(path, "the user's notes on the new system"); }, false, false},
        {"the same, the notes of the copy's size",
         [&](const QString &path) { userFileTookItsNumber(path, "a workbook half wr"); }, false, false},
    };
    int n = 0;
    for (const bool birthKept : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (birthKept ? ", birth times kept" : ", no birth times"));
            const QString copy = QDir(folder).filePath(QStringLiteral(".book%1.xlsx.Ab12Cd").arg(++n));
            WriteCopy(copy, "a workbook half wr");
            runtime::NoteWorkingCopy(copy);
            const QList<QByteArray> noted = RecordLineOf(QFileInfo(copy).fileName());
            ASSERT_EQ(noted.size(), 6);
            if (birthKept && noted[2] == "-")
                continue; // this file system keeps none
            if (!birthKept)
                EditRecordLineOf(QFileInfo(copy).fileName(), [](QList<QByteArray> &fields) { fields[2] = "-"; });
            ASSERT_TRUE(runtime::IsRecordedWorkingCopy(copy));

            c.change(copy);
            const bool proven = birthKept ? c.provenWithBirth : c.provenWithoutBirth;
            EXPECT_EQ(runtime::IsRecordedWorkingCopy(copy), proven);
            // A line that proves nothing any more leaves the record when its folder is tidied.
            runtime::ForgetVanishedWorkingCopies(folder);
            EXPECT_EQ(RecordLineOf(QFileInfo(copy).fileName()).isEmpty(), !proven);
        }
    }
}

// An older program's line (device, number and path alone) proves nothing, not even of the file it
// names, and is gone from the record once the record is next written.
TEST_F(WorkingCopiesTest, AnOlderProgramsLineProvesNothing)
{
    const QString copy = QDir(folder).filePath(QStringLiteral("site.zvk.upgrade"));
    WriteCopy(copy, "a copy");
    runtime::NoteWorkingCopy(copy);
    EditRecordLineOf(QFileInfo(copy).fileName(), [](QList<QByteArray> &fields) { fields.remove(2, 3); });
    EXPECT_FALSE(runtime::IsRecordedWorkingCopy(copy));

    const QString next = QDir(folder).filePath(QStringLiteral("other.zvk.part"));
    WriteCopy(next, "another copy");
    runtime::NoteWorkingCopy(next);
    EXPECT_TRUE(runtime::IsRecordedWorkingCopy(next));
    EXPECT_TRUE(RecordLineOf(QFileInfo(copy).fileName()).isEmpty());
}

TEST_F(WorkingCopiesTest, ARecordThatCannotBeWrittenWholeKeepsTheCopiesItHeld)
{
    const QString first = QDir(folder).filePath(QStringLiteral("site.zvk.part"));
    const QString second = QDir(folder).filePath(QStringLiteral("other.zvk.part"));
    const QString third = QDir(folder).filePath(QStringLiteral("third.zvk.part"));
    for (const QString &path : {first, second, third})
        WriteCopy(path, "copy");
    runtime::NoteWorkingCopy(first);
    runtime::NoteWorkingCopy(second);
    QFile record(RecordFile());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray before = record.readAll();
    record.close();

    // The disk fills while the record is written anew: the write stops short of its end.
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = limit;
    small.rlim_cur = rlim_t(before.size() / 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    runtime::NoteWorkingCopy(third);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll(), before);
    EXPECT_TRUE(runtime::IsRecordedWorkingCopy(first));
    EXPECT_TRUE(runtime::IsRecordedWorkingCopy(second));
    EXPECT_FALSE(runtime::IsRecordedWorkingCopy(third));
}

} // namespace
