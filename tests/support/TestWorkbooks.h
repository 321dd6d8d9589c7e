#pragma once
// Workbooks that tests build for themselves: an .xlsx file written with libxlsxwriter (by the helper
// orvik-test-xlsx beside the test executables) and an .xls file
// written by python3-xlwt (both Debian packages the install script installs). A cell's value decides
// how it is stored: a double or an int as a number, a QString as a text, a bool as a truth value; a
// TestFormula stores a formula with its cached result (.xlsx only).
#include <QList>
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
    QByteArray tail;
};
// Zips the parts as they are (deflated at `level`, 1 to 9), for packages no writer makes: broken
// parts, a part that inflates to hundreds of megabytes. False when the package could not be written.
bool WriteRawXlsx(const QString &path, const QList<RawPart> &parts, int level = 1);
// The parts of a workbook of one worksheet "Sheet1": the <sheetData> content and the <si> elements of
// the shared strings (no shared-strings part when empty); `blanks` blanks before </sheetData>.
QList<RawPart> OneSheetParts(const QByteArray &sheetData, const QByteArray &sharedStrings, qint64 blanks = 0);
// The parts of a workbook whose workbook part lists `count` worksheets, all on the one sheet part of
// OneSheetParts (A1 holds 201): named "S1", "S2", ... or each `name`; `blanks` blanks before </sheets>.
QList<RawPart> ManySheetParts(int count, const QString &name = QString(), qint64 blanks = 0);
