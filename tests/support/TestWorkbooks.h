#pragma once
// Workbooks that tests build for themselves: an .xlsx file written with libxlsxwriter (by the helper
// orvik-test-xlsx beside the test executables) and an .xls file
// written by python3-xlwt (both Debian packages the install script installs). A cell's value decides
// how it is stored: a double or an int as a number, a QString as a text, a bool as a truth value; a
// TestFormula stores a formula with its cached result (.xlsx only).
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

struct TestFormula {
    QString formula;
    double cached = 0;
};
Q_DECLARE_METATYPE(TestFormula)

struct TestCell {
    int row = 1; // 1-based, as the sheet shows it
    int col = 1;
    QVariant value;
};

struct TestSheet {
    QString name;
    QList<TestCell> cells;
};

// Writes the workbook; false when the writer failed (the test then fails on it).
bool WriteTestXlsx(const QString &path, const QList<TestSheet> &sheets);
bool WriteTestXls(const QString &path, const QList<TestSheet> &sheets);

// Damages the list of worksheets of an .xls file as a broken copy might: the record id of each of its
// BOUNDSHEET records is overwritten. Returns how many were damaged.
int DamageSheetList(const QString &xlsPath);

// The path of a workbook kept in tests/support/workbooks (make-workbooks.py there made them).
QString KeptWorkbook(const char *name);

// A part of a hand-made .xlsx package: `head`, then `blanks` blanks, then `tail`.
struct RawPart {
    QString name;
    QByteArray head;
    qint64 blanks = 0;
    QByteArray tail{};
};
// Zips the parts as they are (deflated at `level`, 1 to 9), for packages no writer makes: broken
// parts, a part that inflates to hundreds of megabytes. False when the package could not be written.
bool WriteRawXlsx(const QString &path, const QList<RawPart> &parts, int level = 1);
// The parts of a workbook of one worksheet "Sheet1": the <sheetData> content and the <si> elements of
// the shared strings (no shared-strings part when empty); `blanks` blanks before </sheetData>.
QList<RawPart> OneSheetParts(const QByteArray &sheetData, const QByteArray &sharedStrings, qint64 blanks = 0);
// A workbook of about 16 KB whose 7,000 cells (A1:G1000 of "Sheet1") all name one shared string of
// the longest text a cell holds (32,767 characters): read whole, its cells take more than 400 MB.
bool WriteLongSharedStringBook(const QString &path);
// The parts of a workbook whose workbook part lists `count` worksheets, all on the one sheet part of
// OneSheetParts (A1 holds 201): named "S1", "S2", ... or each `name`; `blanks` blanks before </sheets>.
QList<RawPart> ManySheetParts(int count, const QString &name = QString(), qint64 blanks = 0);

// ---------------------------------------------------------------- hand-made .xls files
// An .xls workbook built record by record, for files no writer makes: a size record that is short,
// zero or missing, a size that does not fit the cells, a password. Rows and columns are 1-based.

// One record of a workbook stream.
QByteArray XlsRecord(quint16 id, const QByteArray &body);
// The size record (DIMENSION) of a worksheet of `rows` rows and `cols` columns from A1, `length`
// bytes long (14 is the full record; fewer cut it short).
QByteArray XlsDimension(quint32 rows, quint16 cols, int length = 14);
// A number cell and a text cell.
QByteArray XlsNumber(int row, int col, double value);
QByteArray XlsLabel(int row, int col, const QString &text);

// A worksheet: its name and the records between its BOF and EOF (for instance its size and cells).
struct RawXlsSheet {
    QString name;
    QByteArray records;
};
// Writes the workbook as a compound document; `globals` are records put into the workbook's global
// part after its BOF (a password record, for instance). False when the file could not be written.
bool WriteRawXls(const QString &path, const QList<RawXlsSheet> &sheets, const QByteArray &globals = {});
// The workbook stream WriteRawXls writes.
QByteArray RawXlsStream(const QList<RawXlsSheet> &sheets, const QByteArray &globals = {});
// Writes a compound document holding the named streams as they are (each padded to 4,096 bytes).
bool WriteCompoundFile(const QString &path, const QList<QPair<QString, QByteArray>> &streams);
