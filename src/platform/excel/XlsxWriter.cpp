#include "platform/excel/XlsxWriter.h"

#include "platform/excel/WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <filesystem>

namespace excel {

void WorkbookWriter::SetCell(int row, int column, const QString &text)
{
    if (row < 1 || column < 1)
        return;
    if (text.isEmpty())
        cells_.remove({row, column});
    else
        cells_.insert({row, column}, {text, false});
}

void WorkbookWriter::SetValue(int row, int column, const QString &text)
{
    SetCell(row, column, text);
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    const auto it = cells_.find({row, column});
    if (it != cells_.end() && isNumber && NumberText(number) == text)
        it->number = true;
}

bool WorkbookWriter::Save(const QString &path, QString *error) const
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo target(path);
    // A unique name beside the target, so that the final rename stays on one file system.
    QTemporaryFile temp(QDir(target.absolutePath()).filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temp.open())
        return fail(temp.errorString());
    const QString tempPath = temp.fileName();
    temp.close();

    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    lxw_workbook *workbook = workbook_new_opt(QFile::encodeName(tempPath).constData(), &options);
    if (!workbook)
        return fail(QStringLiteral("the workbook could not be created"));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_error written = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (auto it = cells_.cbegin(); written == LXW_NO_ERROR && it != cells_.cend(); ++it) {
        const auto row = static_cast<lxw_row_t>(it.key().first - 1);
        const auto col = static_cast<lxw_col_t>(it.key().second - 1);
        written = it.value().number ? worksheet_write_number(sheet, row, col, it.value().text.toDouble(), nullptr)
                                    : worksheet_write_string(sheet, row, col, it.value().text.toUtf8().constData(), nullptr);
    }
    const lxw_error closed = workbook_close(workbook);
    if (written != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(written)));
    if (closed != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(closed)));

    // rename replaces the earlier file in one step: a reader sees the old workbook or the new one.
    std::error_code renamed;
    std::filesystem::rename(QFile::encodeName(tempPath).toStdString(), QFile::encodeName(path).toStdString(), renamed);
    if (renamed)
        return fail(QString::fromStdString(renamed.message()));
    temp.setAutoRemove(false);
    return true;
}

} // namespace excel
