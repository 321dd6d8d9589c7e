#pragma once
// Declared column types, value conversion to a field's type, and values to and from SQLite.
#include "platform/dao/Dao.h"

#include <QDateTime>

#include <optional>

struct sqlite3_stmt;

namespace dao::detail {

// The definition of one table as the layer sees it.
struct TableInfo {
    QString name;           // as stored
    QList<FieldDef> fields; // in column order
    QList<int> primaryKey;  // column indexes, in key order
    bool withoutRowid = false;
    int IndexOf(const QString &field) const; // case-insensitive; -1 when missing
};

// Declared type text <-> field type.
FieldDef FieldDefFromDeclared(const QString &name, const QString &declaredType, bool notNull, const QString &defaultSql,
                              bool primaryKey);
QString DeclaredType(const FieldDef &def);
QString TypeName(FieldType type);

// Converts a value for a field of the given definition, or raises DaoError when it does not fit
// (the caller then keeps the field's old value). Null passes as Null.
QVariant ConvertForField(const FieldDef &def, const QVariant &value);
// The same for field `index` of `table`: a refusal names the table and the field's position.
QVariant ConvertForTableField(const TableInfo &table, int index, const QVariant &value);

// A value as SQL literal text (for DEFAULT clauses and translated statements).
QString SqlLiteral(const QVariant &value);

// Dates are stored as text "yyyy-MM-dd HH:mm:ss" so they sort and compare as text.
QString DateText(const QDateTime &dt);
std::optional<QDateTime> ParseDateText(const QString &text); // ISO, or the engine's m/d/yyyy form
QDateTime DateFromSerial(double serial);                     // days since 1899-12-30

// One cell as the file gives it for a field of some type, before it becomes a QVariant: Null, a
// whole number, a real number, or bytes (text in UTF-8, or binary data). The bytes are not owned.
struct RawCell {
    enum Kind : quint8 { Null, Int, Real, Text, Blob };
    Kind kind = Null;
    qint64 i = 0;
    double d = 0;
    const char *bytes = nullptr;
    int size = 0;
};
// Column `col` of the current row of `stmt` as it is read for a field of the type: a number where
// the type reads a number, the file's text where it reads a text. Valid until the statement moves.
RawCell ReadRawColumn(sqlite3_stmt *stmt, int col, FieldType type);
// The value of a cell read for a field of the type.
QVariant CellValue(const RawCell &cell, FieldType type);
// Reads column `col` of the current row of `stmt` as a value of the field type.
inline QVariant ReadColumn(sqlite3_stmt *stmt, int col, FieldType type)
{
    return CellValue(ReadRawColumn(stmt, col, type), type);
}
// Binds a converted value to parameter `index` (1-based).
void BindValue(sqlite3_stmt *stmt, int index, const QVariant &value);

// Kinds used by comparisons.
bool IsNumberType(int metaTypeId);
bool IsNumericField(FieldType type);
inline bool IsTextField(FieldType type)
{
    return type == Text || type == Memo;
}
// Byte, Integer, Long and Counter: a stored whole number reads as one.
inline bool WholeNumberField(FieldType type)
{
    return type == Byte || type == Integer || type == Long || type == Counter;
}

// The text form of a value as the engine converts it (numbers without exponent where possible).
QString ValueText(const QVariant &value);

} // namespace dao::detail
