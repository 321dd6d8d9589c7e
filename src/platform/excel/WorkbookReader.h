#pragma once
// Reading a workbook: the worksheets of an .xls file (through freexl, with the formula and truth-value
// records it does not give read from the file's own records) or of an .xlsx file (through the
// system's minizip and QXmlStreamReader), and the value of each cell as text as a spreadsheet shows
// it, the same whatever the format:
//   - a number: integers of up to 15 digits in plain decimal (201 -> "201"), other numbers with up to
//     15 significant digits (1.5 -> "1.5", 1E-05 written as the spreadsheet writes it);
//   - a number in a date or time format: "2026-12-15", "2026-12-15 10:30:00" or "10:30:00";
//   - a text as stored (shared or inline strings; rich-text runs joined);
//   - a truth value "TRUE" or "FALSE"; an error value as the spreadsheet writes it ("#DIV/0!"), the
//     cell marked as one;
//   - a formula by the result the file keeps with it; an empty cell "".
//
// Open reads only what lists the worksheets, at most MaxSheets of them; ReadCells reads the cells of
// one rectangle of one sheet, and of that sheet only: an .xlsx sheet is streamed and left once a row
// below the rectangle comes. Only the cells that hold a value are kept, so a rectangle far past the
// used cells costs no more than the used cells. No part of an .xlsx package is inflated beyond
// MaxPartBytes, and no part that lists the worksheets beyond MaxListBytes; no part's elements are
// followed deeper than MaxXmlDepth. An .xls workbook is read
// whole by freexl, which sets out a cell for every place of every worksheet up to the last one its
// size record gives (or, without one, its cells reach): what freexl would lay out is measured from
// the file's own records, whatever its size records say, and a workbook that would take more than
// MaxXlsCells places, or that freexl cannot read (a size record cut short, a cell outside its
// worksheet's size), is refused before freexl reads it, naming the worksheet. The file is never
// written.
// The program never reads a workbook itself: Open and ReadCells run the program's workbook reader
// (orvik-workbook-reader, beside the executable) as a process of its own, under a memory and a time
// limit (ReaderLimits), and take back what it read; a workbook the limit stops is refused saying it
// needs more than the limit to read; one stopped from outside (killed, or held stopped past its time)
// is refused saying so, and one that broke off saying that. No cell text longer than MaxCellText characters is taken: an
// .xlsx part is refused as soon as one of its texts grows past that, before it is kept whole.
// Every failure raises ExcelError:
//   - ErrNotAWorkbook (the file is missing, unreadable, no file at all but a folder, a named pipe, a
//     device or a socket, neither kind of workbook, or protected by a password);
//   - ErrInvalidReference (1004, a spreadsheet's number for it) for a cell reference that is no
//     reference ("1A", " A1", "A0") or a sheet name the workbook does not have;
//   - ErrReadCancelled when the waiter (SetReaderWaiter) stopped the reading;
//   - ErrUnreadable for a part that is broken, larger or nested deeper than its bound, a workbook of more worksheets
//     or (.xls) more places than the bounds above, a cell of the rectangle whose value the file
//     does not keep (a formula saved without its result) or that names a shared string the workbook
//     does not hold, a rectangle of more values than the reading takes (CellBounds), or a reader
//     stopped from outside the program; the text names the part, the worksheet or the cell ("B2").
#include "platform/runtime/RuntimeError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace excel {

class ExcelError : public runtime::RuntimeError {
public:
    using runtime::RuntimeError::RuntimeError;
};

constexpr int ErrInvalidReference = 1004;
constexpr int ErrNotAWorkbook = 1005;
constexpr int ErrUnreadable = 1006;
constexpr int ErrReadCancelled = 1007;

// The most bytes a part of an .xlsx package may inflate to (a worksheet of about two million cells).
constexpr qint64 MaxPartBytes = qint64(100) * 1024 * 1024;
// The most bytes a part that lists the worksheets (the workbook part and the relationships) may
// inflate to; a workbook of MaxSheets worksheets and many named ranges takes far less.
constexpr qint64 MaxListBytes = qint64(16) * 1024 * 1024;
// The deepest the elements of a part may nest (a worksheet's nest about ten deep).
constexpr int MaxXmlDepth = 256;
// The most worksheets a workbook may list, and the longest name one may have (an .xls worksheet's
// name cannot be longer).
constexpr int MaxSheets = 1000;
constexpr int MaxSheetName = 255;
// The most places the worksheets of an .xls workbook may declare together (each takes freexl 16
// bytes: 64 MB; an .xls worksheet of 65,536 rows by 61 columns).
constexpr qint64 MaxXlsCells = 4000000;

// The longest text a cell of a worksheet holds (a spreadsheet takes no more).
constexpr int MaxCellText = 32767;
// The most cells with a value one reading takes back, unless the caller asks for fewer.
constexpr qint64 MaxCellsRead = 1000000;
// The most bytes the program takes back from one reading, whatever the caller asks for: a million
// cells of short texts take about 20 MB.
constexpr qint64 MaxAnswerBytes = qint64(64) * 1024 * 1024;

// What the workbook reader may take: a workbook within the bounds above takes less (an .xls workbook
// of MaxXlsCells places about 64 MB for its layout; the reader itself about 10 MB).
struct ReaderLimits {
    qint64 memoryBytes = qint64(512) * 1024 * 1024;
    qint64 milliseconds = 60000;
};
// Sets the limits of every later reading (tests shorten them).
void SetReaderLimits(const ReaderLimits &limits);
ReaderLimits CurrentReaderLimits();
// Called about ten times a second while the reader runs (a dialog shows its progress there and
// processes its events); returning false stops the reader and raises ErrReadCancelled. None by default.
void SetReaderWaiter(std::function<bool()> waiter);
// The last reading: the reader's own peak memory (0 when it did not end by itself) and its time.
struct ReaderRun {
    long peakKilobytes = 0;
    qint64 milliseconds = 0;
};
ReaderRun LastReaderRun();
// The reader's own entry: reads what its arguments ask and writes it to its output (see ReaderProcess.cpp).
int ReaderMain(int argc, char **argv);
// Called by the reader when the limit refused an allocation: the reading ends as out of memory. Safe
// to call from inside the allocator (it only sets a flag).
void NoteAllocationRefused();

// A cell by its 1-based row and column.
struct CellRef {
    int row = 0;
    int col = 0;
    bool operator==(const CellRef &) const = default;
};

// Parses an A1 reference: 1 to 3 column letters (either case) up to XFD, then a row of 1 to 1048576,
// optionally with "$" before either part. Nothing may surround it.
bool ParseCellRef(const QString &text, CellRef &ref);
// The A1 name of a cell as the spreadsheet shows it ("B2", "AA10").
QString CellName(int row, int col);

// A cell that holds a value, by its 1-based worksheet row and column, and its text; `error` for an
// error value ("#N/A": a formula that failed), which stands where a value should; `cut` for a text
// longer than the reading took (CellBounds): `text` holds its beginning only.
struct Cell {
    int row = 0;
    int col = 0;
    QString text;
    bool error = false;
    bool cut = false;
    bool operator==(const Cell &) const = default;
};

// What one reading of cells takes back at most, by what the caller can use: no text longer than
// `longestText` characters (the reader sends only the beginning of a longer one, marked `cut`), and
// no more than `mostCells` cells with a value (more refuse the reading, naming the workbook, the
// worksheet and the range). The answer is bounded as it comes: the program stops the reader the
// moment it has sent more than such cells take, or more than MaxAnswerBytes.
struct CellBounds {
    int longestText = MaxCellText;
    qint64 mostCells = MaxCellsRead;
};

// The rectangle spanned by two cells given in either corner order.
struct CellRange {
    CellRef topLeft;
    CellRef bottomRight;
    int Rows() const { return bottomRight.row - topLeft.row + 1; }
    int Cols() const { return bottomRight.col - topLeft.col + 1; }
    bool Contains(int row, int col) const
    {
        return row >= topLeft.row && row <= bottomRight.row && col >= topLeft.col && col <= bottomRight.col;
    }
};

// The text a spreadsheet shows for a number: see the top of this file.
QString NumberText(double value);
// The text of a date or time serial number (days since the workbook's epoch, the fraction the time
// of day): "2026-12-15", "2026-12-15 10:30:00" or, below one day, "10:30:00". `date1904` for
// workbooks that count from 1904.
QString DateText(double serial, bool date1904);
// Whether a number format code shows a date or a time (day, month, year, hour or second parts
// outside quoted texts and brackets; elapsed-time formats such as "[h]:mm" too).
bool IsDateFormatCode(const QString &code);
// Whether a built-in number format (by id) shows a date or a time.
bool IsBuiltInDateFormat(int id);

class WorkbookReader {
public:
    // Opens the workbook at path (.xls or .xlsx, told by the file's first bytes, not by its name) and
    // reads its worksheet names.
    static WorkbookReader Open(const QString &path);
    WorkbookReader(WorkbookReader &&) noexcept;
    WorkbookReader &operator=(WorkbookReader &&) noexcept;
    ~WorkbookReader();

    // The worksheet names in workbook order.
    QStringList SheetNames() const;

    // The rectangle of two A1 references in the named sheet; ErrInvalidReference for an unknown sheet
    // or a reference that does not parse.
    CellRange Range(const QString &sheet, const QString &cell1, const QString &cell2) const;

    // The cells of the rectangle of the named sheet that hold a value (an empty text is none), row by
    // row, each row from left to right, within `bounds`. ErrInvalidReference for an unknown sheet.
    QList<Cell> ReadCells(const QString &sheet, const CellRange &range, const CellBounds &bounds = {}) const;
    // The same cells laid out from the rectangle's top-left cell down to the last row and across to
    // the last column that hold a value, row by row; "" for an empty cell; no row at all when the
    // rectangle holds no value.
    QList<QStringList> ReadRange(const QString &sheet, const CellRange &range) const;

    struct Book; // the format's reader
private:
    explicit WorkbookReader(std::unique_ptr<Book> book);
    int SheetIndex(const QString &name) const;
    std::unique_ptr<Book> book_;
};

} // namespace excel
