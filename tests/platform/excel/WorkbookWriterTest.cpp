// Writing a workbook over an earlier one: a disk without room for the new workbook leaves the earlier
// one whole and says how much the new one needed.
#include "platform/excel/XlsxWriter.h"
#include "platform/runtime/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray WrittenBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST(WorkbookWriterTest, ADiskWithoutRoomKeepsTheEarlierWorkbookAndSaysWhatWasNeeded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    excel::WorkbookWriter first;
    first.SetCell(0, 0, QStringLiteral("earlier"));
    QString error;
    ASSERT_TRUE(first.Save(path, &error)) << error.toStdString();
    const QByteArray before = WrittenBytes(path);

    excel::WorkbookWriter second;
    for (int row = 0; row < 200; ++row)
        second.SetCell(row, 0, QStringLiteral("entry %1").arg(row));
    runtime::SetFreeDiskSpace(1000);
    const auto restore = qScopeGuard([] { runtime::SetFreeDiskSpace(std::nullopt); });
    runtime::NoRoom lacked;
    EXPECT_FALSE(second.Save(path, &error, &lacked));
    EXPECT_GT(lacked.needed, 1000);
    EXPECT_EQ(lacked.free, 1000);
    EXPECT_EQ(WrittenBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xlsx"});
}

} // namespace
