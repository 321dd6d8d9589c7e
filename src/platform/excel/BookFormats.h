#pragma once
// The two formats behind WorkbookReader: what each reader of a format gives the reader in common.
#include "platform/excel/WorkbookReader.h"

namespace excel {

struct WorkbookReader::Book {
    virtual ~Book() = default;
    QString path;
    QStringList names; // the worksheets in workbook order
    // The cells of the rectangle of worksheet `sheet` (an index into names) that hold a value, row by
    // row, each row from left to right. A format read in this process gives the texts whole: the
    // reader process keeps within `bounds` what it sends back, and the program takes no more.
    virtual QList<Cell> ReadCells(int sheet, const CellRange &range, const CellBounds &bounds) = 0;
};

// The workbook read here, in this process (the reader process), by its first bytes.
std::unique_ptr<WorkbookReader::Book> OpenBook(const QString &path);
// The workbook read by the reader process.
std::unique_ptr<WorkbookReader::Book> OpenInReader(const QString &path);
std::unique_ptr<WorkbookReader::Book> OpenXlsx(const QString &path);
std::unique_ptr<WorkbookReader::Book> OpenXls(const QString &path);

[[noreturn]] void NotAWorkbook(const QString &path, const QString &why);
[[noreturn]] void Unreadable(const QString &what);
// The refusal of a formula cell saved without its result.
[[noreturn]] void ResultNotKept(const QString &sheet, int row, int col);
// The refusal of a text longer than MaxCellText characters; `where` names it ("Cell B2 of worksheet ...").
[[noreturn]] void TextTooLong(const QString &where);
// The refusal of a workbook that lists more than MaxSheets worksheets.
[[noreturn]] void TooManySheets(const QString &path, qint64 count);

} // namespace excel
