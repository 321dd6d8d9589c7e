#pragma once
// The run-time error every platform member raises when an operation fails. The operation leaves its
// target unchanged, so procedures that skip a failing step (`SkipOnError`) see exactly the effect of
// the steps that worked.
#include <QString>

#include <exception>
#include <string>
#include <utility>

namespace runtime {

// Error numbers the procedures test, and the common ones the layer raises.
enum ErrorNumber : int {
    ErrInvalidProcedureCall = 5,
    ErrOverflow = 6,
    ErrSubscriptOutOfRange = 9,
    ErrTypeMismatch = 13,
    ErrInvalidUseOfNull = 94,
    ErrInvalidProperty = 380,
    ErrFileNotFound = 3024,
    ErrNoCurrentRecord = 3021,
    ErrFileInUse = 3045,
    ErrCannotOpenFile = 3051,
    ErrTableNotFound = 3078,
    ErrSyntaxInExpression = 3075,
    ErrDataTypeConversion = 3421,
    ErrFieldTooSmall = 3163,
    ErrItemNotFound = 3265,
    ErrUpdateWithoutEdit = 3020,
    ErrUnrecognisedDatabase = 3343,
    ErrObjectExists = 3010,
    ErrSqlSyntax = 3000,
    ErrCellOutOfRange = 381,
    ErrDuplicateKey = 3022,
    ErrDiskFull = 3026,
    ErrReadOnlyDatabase = 3027,
    ErrNoTransaction = 3034,
    ErrRecordDeleted = 3167,
    ErrDatabaseExists = 3204,
    ErrInvalidOperation = 3219,
    ErrFieldRequired = 3314,
    ErrTooFewParameters = 3061,
    ErrUnknownName = 3070,
    ErrObjectInvalid = 3420,
};

class RuntimeError : public std::exception {
public:
    RuntimeError(int number, QString description)
        : number_(number), description_(std::move(description)), what_(description_.toStdString())
    {}
    int Number() const noexcept { return number_; }
    const QString &Description() const noexcept { return description_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    std::string what_;
};

// Runs one step; a RuntimeError is swallowed and reported as false. The loaders, savers, the sheet
// layout and the table codec run each statement through this so that one failing step is skipped
// and the next one runs.
template <class F>
bool SkipOnError(F &&step) noexcept
{
    try {
        step();
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

} // namespace runtime
