#pragma once
// Reading a workbook: the worksheets of an .xls file (through freexl) or of an .xlsx file (through
// the system's minizip and QXmlStreamReader), and the value of each cell as text as a spreadsheet shows it:
//   - a number: integers of up to 15 digits in plain decimal (201 -> "201"), other numbers with up to
//     15 significant digits (1.5 -> "1.5", 1E-05 written as the spreadsheet writes it);
//   - a text as stored (shared or inline strings; rich-text runs joined);
//   - a truth value "True" or "False"; a formula by its cached value; an empty cell "".
// Open reads the whole file and closes it at once: the object holds the cells, not the file, and the
// file is never written. Every failure raises ExcelError:
//   - ErrNotAWorkbook (the file is missing, unreadable, or neither kind of workbook);
//   - ErrInvalidReference (1004, a spreadsheet's number for it) for a cell reference that is no
//     reference ("1A", " A1", "A0") or a sheet name the workbook does not have.
#include "platform/runtime/RuntimeError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace excel {

class ExcelError : public runtime::RuntimeError {
public:
    using runtime::RuntimeError::RuntimeError;
};

constexpr int ErrInvalidReference = 1004;
constexpr int ErrNotAWorkbook = 1005;

// A cell by its 1-based row and column.
struct CellRef {
    int row = 0;
    int col = 0;
    bool operator==(const CellRef &) const = default;
};

// Parses an A1 reference: 1 to 3 column letters (either case) up to XFD, then a row of 1 to 1048576,
// optionally with "$" before either part. Nothing may surround it.
bool ParseCellRef(const QString &text, CellRef &ref);

// The rectangle spanned by two cells given in either corner order.
struct CellRange {
    CellRef topLeft;
    CellRef bottomRight;
    int Rows() const { return bottomRight.row - topLeft.row + 1; }
    int Cols() const { return bottomRight.col - topLeft.col + 1; }
};

// The text a spreadsheet shows for a number: see the top of this file.
QString NumberText(double value);

class WorkbookReader {
public:
    // Reads the workbook at path (.xls or .xlsx, told by the file's first bytes, not by its name).
    static WorkbookReader Open(const QString &path);

    // The worksheet names in workbook order.
    QStringList SheetNames() const;

    // The rectangle of two A1 references in the named sheet; ErrInvalidReference for an unknown sheet
    // or a reference that does not parse.
    CellRange Range(const QString &sheet, const QString &cell1, const QString &cell2) const;

    // The text of cell (row, col), both 1-based, of the named sheet; "" for an empty cell.
    // ErrInvalidReference for an unknown sheet.
    QString CellText(const QString &sheet, int row, int col) const;

private:
    struct Sheet {
        QString name;
        QHash<quint64, QString> cells; // (row << 32 | col) -> text
    };
    const Sheet &SheetNamed(const QString &name) const;
    static quint64 Key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    static WorkbookReader ReadXls(const QString &path);
    static WorkbookReader ReadXlsx(const QString &path);

    QList<Sheet> sheets_;
};

} // namespace excel
