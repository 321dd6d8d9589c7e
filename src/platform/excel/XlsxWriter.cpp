#include "platform/excel/XlsxWriter.h"

#include "platform/excel/WorkbookReader.h"
#include "platform/runtime/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

namespace excel {
namespace {

// A text as the workbook keeps it: libxlsxwriter writes a character XML cannot hold as "_xHHHH_"
// but leaves a text that holds such a sequence itself as it is, which a reader would then take for
// the character; its "_" is written "_x005F_", so that the text reads back as given.
QByteArray KeptText(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    QString kept = text;
    kept.replace(escape, QStringLiteral("_x005F_\\1"));
    return kept.toUtf8();
}

} // namespace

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
    // The workbook is written beside the file it replaces (beside the file a link names) and takes its
    // place, with its mode, only when it was written whole.
    const runtime::FileReplacement replacing(path, runtime::NewFileAccess::Usual);
    if (replacing.IsReadOnly())
        return fail(QStringLiteral("the file is read-only"));
    QString why;
    const QString tempPath = replacing.CreateWork(QStringLiteral(".%1.XXXXXX"), &why);
    if (tempPath.isEmpty())
        return fail(why);
    const auto failAndRemove = [&](const QString &what) {
        QFile::remove(tempPath);
        return fail(what);
    };

    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    lxw_workbook *workbook = workbook_new_opt(QFile::encodeName(tempPath).constData(), &options);
    if (!workbook)
        return failAndRemove(QStringLiteral("the workbook could not be created"));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_error written = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (auto it = cells_.cbegin(); written == LXW_NO_ERROR && it != cells_.cend(); ++it) {
        const auto row = static_cast<lxw_row_t>(it.key().first - 1);
        const auto col = static_cast<lxw_col_t>(it.key().second - 1);
        written = it.value().number ? worksheet_write_number(sheet, row, col, it.value().text.toDouble(), nullptr)
                                    : worksheet_write_string(sheet, row, col, KeptText(it.value().text).constData(), nullptr);
    }
    const lxw_error closed = workbook_close(workbook);
    if (written != LXW_NO_ERROR)
        return failAndRemove(QString::fromUtf8(lxw_strerror(written)));
    if (closed != LXW_NO_ERROR)
        return failAndRemove(QString::fromUtf8(lxw_strerror(closed)));

    // One rename replaces the earlier file: a reader sees the old workbook or the new one.
    if (!replacing.Commit(tempPath, &why))
        return failAndRemove(why);
    return true;
}

} // namespace excel
