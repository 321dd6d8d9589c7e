#include "platform/excel/XlsxWriter.h"

#include "platform/excel/WorkbookReader.h"
#include "platform/runtime/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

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

bool WorkbookWriter::Bytes(QByteArray *bytes, QString *error) const
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The library writes only to a file it opens by name: a file in memory where the system has them,
    // else a temporary file.
    QByteArray name;
#ifdef Q_OS_LINUX
    const int memory = ::memfd_create("workbook", MFD_CLOEXEC);
    if (memory >= 0)
        name = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(memory);
    const auto closeMemory = qScopeGuard([memory] {
        if (memory >= 0)
            ::close(memory);
    });
#endif
    QTemporaryFile temporary;
    if (name.isEmpty()) {
        if (!temporary.open())
            return fail(QStringLiteral("no temporary file could be made: %1").arg(temporary.errorString()));
        name = QFile::encodeName(temporary.fileName());
    }

    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    lxw_workbook *workbook = workbook_new_opt(name.constData(), &options);
    if (!workbook)
        return fail(QStringLiteral("the workbook could not be created"));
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
        return fail(QString::fromUtf8(lxw_strerror(written)));
    if (closed != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(closed)));

    QFile book(QFile::decodeName(name));
    if (!book.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the workbook could not be read back: %1").arg(book.errorString()));
    *bytes = book.readAll();
    return true;
}

bool WorkbookWriter::Save(const QString &path, QString *error, runtime::NoRoom *noRoom) const
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The workbook is written beside the file it replaces (beside the file a link names) and takes its
    // place, with its mode, owner and group, only when it was written whole. It is made first, so that
    // a disk without room for it is known, and says how much it needed, before anything is written.
    const runtime::FileReplacement replacing(path, runtime::NewFileAccess::Usual);
    if (replacing.IsReadOnly())
        return fail(QStringLiteral("the file is read-only"));
    QByteArray bytes;
    QString why;
    if (!Bytes(&bytes, &why))
        return fail(why);
    // One rename replaces the earlier file: a reader sees the old workbook or the new one.
    if (!replacing.ReplaceWith(bytes, &why, noRoom))
        return fail(why);
    return true;
}

} // namespace excel
