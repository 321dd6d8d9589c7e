/*
 * Moves values between three forms: the declared type text of a column, the typed QVariant a field
 * works with, and what SQLite stores. A declared type is first read into a FieldDef, and that
 * definition then steers ConvertForField, which returns a value of the field's own kind or throws
 * DaoError. Converted values go out through BindValue or SqlLiteral, and cells come back through
 * CellValue. The two directions share their conventions: truth is written as -1 or 0, and a date
 * as text to the second. A refusal starts without a place; ConvertForTableField catches it and
 * adds the table and the field's position.
 */
#include "platform/dao/FieldTypes.h"

#include "platform/dao/JetSql.h"

#include <QLocale>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace dao::detail {

using runtime::ErrDataTypeConversion;
using runtime::ErrFieldTooSmall;
using runtime::ErrOverflow;

// Scans in column order, so the first match wins and the result is directly usable as an index
// into fields. The length test rejects most names before the costlier case-insensitive comparison
// runs.
int TableInfo::IndexOf(const QString &field) const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].name.size() == field.size() && fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TypeName(FieldType type)
{
    switch (type) {
    case Byte: return QStringLiteral("Byte");
    case Integer: return QStringLiteral("Integer");
    case Long: return QStringLiteral("Long");
    case Single: return QStringLiteral("Single");
    case Double: return QStringLiteral("Double");
    case Currency: return QStringLiteral("Currency");
    case Text: return QStringLiteral("Text");
    case Memo: return QStringLiteral("Memo");
    case YesNo: return QStringLiteral("Yes/No");
    case DateTime: return QStringLiteral("Date/Time");
    case Counter: return QStringLiteral("Counter");
    }
    return QString();
}

// YesNo counts as numeric because its values are held as -1 and 0. DateTime does not, so a literal
// compared with a date field is not turned into a number.
bool IsNumericField(FieldType type)
{
    switch (type) {
    case Byte:
    case Integer:
    case Long:
    case Single:
    case Double:
    case Currency:
    case YesNo:
    case Counter: return true;
    default: return false;
    }
}

// Takes a QMetaType id, not a FieldType. Bool is included, so a caller that must treat True
// differently from 1 has to test for Bool first, as NumberOf and SqlLiteral do.
bool IsNumberType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

// Splits the declared type into a word and an optional size, maps the word to a field type, and
// converts the default last. For example VARCHAR(50) gives the word VARCHAR and size 50, hence
// Text of 50; NUMERIC(10,2) gives Double, and its size is ignored because only Text keeps one.
FieldDef FieldDefFromDeclared(const QString &name, const QString &declaredType, bool notNull, const QString &defaultSql,
                              bool primaryKey)
{
    FieldDef def;
    def.name = name;
    def.required = notNull;
    def.primaryKey = primaryKey;

    // The word is captured lazily, so blanks before the bracket stay out of it, while inner blanks
    // as in DOUBLE PRECISION are kept. A second number after a comma is accepted but not captured.
    static const QRegularExpression re(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_ ]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?\\s*$"));
    const auto m = re.match(declaredType);
    // Text that does not fit the pattern is tested as a whole. An empty declaration ends as Memo,
    // and TEXT(ABC) still becomes Text through the substring tests further down.
    const QString word = m.hasMatch() ? m.captured(1).toUpper() : declaredType.trimmed().toUpper();
    // A size too large for an int makes toInt return 0, which is then handled like a missing size.
    const int size = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : 0;

    // Exact words must be tested before the substring tests at the end of the chain. SMALLINT
    // contains INT and would otherwise become Long, and LONGTEXT contains TEXT and would become a
    // Text limited to 255. Among the substring tests INT comes first, so FLOATING POINT reads as
    // Long. Note that INTEGER maps to Long; the 16-bit Integer type is spelled SHORT, SMALLINT or
    // INTEGER2.
    if (word == u"BYTE" || word == u"TINYINT" || word == u"UNSIGNED BYTE")
        def.type = Byte;
    else if (word == u"SHORT" || word == u"SMALLINT" || word == u"INTEGER2")
        def.type = Integer;
    else if (word == u"LONG" || word == u"INT" || word == u"INTEGER" || word == u"INTEGER4" || word == u"BIGINT")
        def.type = Long;
    else if (word == u"SINGLE" || word == u"FLOAT4" || word == u"REAL4")
        def.type = Single;
    else if (word == u"DOUBLE" || word == u"FLOAT" || word == u"FLOAT8" || word == u"REAL" || word == u"NUMERIC" ||
             word == u"DECIMAL" || word == u"NUMBER" || word == u"DOUBLE PRECISION")
        def.type = Double;
    else if (word == u"CURRENCY" || word == u"MONEY")
        def.type = Currency;
    else if (word == u"TEXT" || word == u"VARCHAR" || word == u"CHAR" || word == u"NVARCHAR" || word == u"NCHAR" ||
             word == u"CHARACTER" || word == u"STRING" || word == u"ALPHANUMERIC")
        def.type = Text;
    else if (word == u"LONGTEXT" || word == u"MEMO" || word == u"NOTE" || word == u"CLOB" || word == u"LONGCHAR" ||
             word == u"NTEXT")
        def.type = Memo;
    else if (word == u"YESNO" || word == u"BIT" || word == u"BOOLEAN" || word == u"BOOL" || word == u"LOGICAL" ||
             word == u"LOGICAL1")
        def.type = YesNo;
    else if (word == u"DATETIME" || word == u"DATE" || word == u"TIME" || word == u"TIMESTAMP")
        def.type = DateTime;
    else if (word == u"COUNTER" || word == u"AUTOINCREMENT" || word == u"AUTONUMBER")
        def.type = Counter;
    else if (word.contains(u"INT"))
        def.type = Long;
    else if (word.contains(u"CHAR") || word.contains(u"TEXT"))
        def.type = Text;
    else if (word.contains(u"REAL") || word.contains(u"FLOA") || word.contains(u"DOUB"))
        def.type = Double;
    else
        def.type = Memo; // no declared type or an unknown one: holds anything

    // A Text field without a usable size holds 255 characters; DeclaredType and ConvertForField
    // fall back to the same number.
    if (def.type == Text)
        def.size = size > 0 ? size : 255;

    // This has to follow the type and size, because ConvertForField reads both from def.
    if (!defaultSql.isEmpty()) {
        const QVariant literal = jet::ParseLiteral(defaultSql);
        // An invalid result covers a default of NULL as well as one that is not a plain literal,
        // such as CURRENT_TIMESTAMP, which parses as a column name. In both cases the field is
        // left without a default value.
        if (literal.isValid()) {
            try {
                // A default of 300 on a BYTE column raises an overflow here; the column's
                // definition is still returned.
                def.defaultValue = ConvertForField(def, literal);
            } catch (const DaoError &) {
                def.defaultValue = QVariant(); // a default that does not fit the field is not offered
            }
        }
    }
    return def;
}

// The counterpart of FieldDefFromDeclared: each word returned here is one of its exact words, so a
// type survives being written and read again. Changing a word on one side needs the same change on
// the other.
QString DeclaredType(const FieldDef &def)
{
    switch (def.type) {
    case Byte: return QStringLiteral("BYTE");
    case Integer: return QStringLiteral("SHORT");
    case Long: return QStringLiteral("LONG");
    case Single: return QStringLiteral("SINGLE");
    case Double: return QStringLiteral("DOUBLE");
    case Currency: return QStringLiteral("CURRENCY");
    case Text: return QStringLiteral("TEXT(%1)").arg(def.size > 0 ? def.size : 255);
    case Memo: return QStringLiteral("LONGTEXT");
    case YesNo: return QStringLiteral("YESNO");
    case DateTime: return QStringLiteral("DATETIME");
    case Counter: return QStringLiteral("COUNTER");
    }
    return QStringLiteral("LONGTEXT");
}

// Milliseconds are cut off, not rounded, and an invalid date gives an empty text. The pattern is
// the first one ParseDateText tries, so stored dates are recognised at the first attempt.
QString DateText(const QDateTime &dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The whole part counts days and the fraction is the time of day, forwards from midnight even for
// negative serials. 1.25 gives 1899-12-31 06:00, and -1.25 gives 1899-12-29 06:00: ceil takes it
// to day -1 and leaves 0.25. With floor it would land on day -2 at 18:00.
QDateTime DateFromSerial(double serial)
{
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    const double days = std::floor(serial);
    double frac = std::fabs(serial - days);
    if (serial < 0)
        frac = std::fabs(serial - std::ceil(serial)); // negative serials keep the time after midnight
    // A fraction of a day is seldom exact in binary, so the seconds are rounded. A fraction just
    // below 1 can round to 86400, and addSecs then carries it into the next day.
    const qint64 seconds = qRound64(frac * 86400.0);
    return base.addDays(qint64(serial < 0 ? std::ceil(serial) : days)).addSecs(seconds);
}

// Tries the formats in order and returns the first that fits the whole trimmed text; empty or
// unrecognised text gives nullopt, not an error.
std::optional<QDateTime> ParseDateText(const QString &input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // With slashes and the year last, the month comes first: 3/4/2020 is the 4th of March. No
    // format has the day first, so 13/4/2020 is rejected and not silently swapped.
    static const char *const formats[] = {
        "yyyy-MM-dd HH:mm:ss",     "yyyy-MM-ddTHH:mm:ss",
        "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss.zzz",
        "yyyy-MM-dd HH:mm",        "yyyy-MM-dd",
        "M/d/yyyy H:mm:ss",        "M/d/yyyy h:mm:ss AP",
        "M/d/yyyy H:mm",           "M/d/yyyy",
        "yyyy/M/d H:mm:ss",        "yyyy/M/d",
    };
    for (const char *f : formats) {
        const QString format = QString::fromLatin1(f);
        QDateTime dt = QDateTime::fromString(text, format);
        if (!dt.isValid()) {
            // A text that holds a date without a time stands for midnight of that day.
            const QDate d = QDate::fromString(text, format);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (dt.isValid())
            return dt;
    }
    // A time alone is placed on 1899-12-30, day zero of the serials. So 6:00 gives the same moment
    // as DateFromSerial(0.25).
    for (const char *f : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP"}) {
        const QTime t = QTime::fromString(text, QString::fromLatin1(f));
        if (t.isValid())
            return QDateTime(QDate(1899, 12, 30), t);
    }
    return std::nullopt;
}

// Gives the one text form that comparisons, LIKE and error texts rely on. Dates take the stored
// form of DateText, so a date and a stored date text can be compared character by character. A
// Bool becomes a word here, whereas conversion and binding use -1 and 0.
QString ValueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float: return QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime: return DateText(value.toDateTime());
    case QMetaType::QDate: return DateText(QDateTime(value.toDate(), QTime(0, 0)));
    default: return value.toString();
    }
}

namespace {

// The refusals name the value and why; the recordset that wrote it adds the table and the field's
// position (the field's own name is the file's business, not the user's).
[[noreturn]] void Conversion(const FieldDef &def, const QVariant &value)
{
    const bool number = IsNumericField(def.type) || def.type == YesNo;
    // The empty table and the position -1 mean that the place is not known yet. The reason must
    // keep a literal %1 for RefusedValue::Words to replace with the value, so the two-argument arg
    // puts the text %1 back in its own place while %2 takes the type name.
    throw DaoError(ErrDataTypeConversion, RefusedValue{{},
                                                       -1,
                                                       value,
                                                       number ? QStringLiteral("%1 is not a number, and the field holds numbers")
                                                              : QStringLiteral("%1 cannot be stored in a field of the kind %2")
                                                                    .arg(QStringLiteral("%1"), TypeName(def.type))});
}

// The caller passes the range as words for the message. As in Conversion, the marker %1 is put
// back so that the value can be filled in later.
[[noreturn]] void Overflow(const FieldDef &, const QVariant &value, const QString &range)
{
    throw DaoError(
        ErrOverflow,
        RefusedValue{{}, -1, value, QStringLiteral("%1 is outside the field's range (%2)").arg(QStringLiteral("%1"), range)});
}

// The number a value stands for; raises a conversion error for anything that is not a number.
double NumberOf(const FieldDef &def, const QVariant &value)
{
    const int id = value.typeId();
    if (id == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (IsNumberType(id))
        return value.toDouble();
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        // The C locale makes the decimal sign a point whatever the user's settings are. The finite
        // test turns away texts such as inf, which parse but are no usable number.
        const double d = QLocale::c().toDouble(text, &ok);
        if (ok && std::isfinite(d))
            return d;
        if (text.compare(u"True", Qt::CaseInsensitive) == 0)
            return -1.0;
        if (text.compare(u"False", Qt::CaseInsensitive) == 0)
            return 0.0;
        Conversion(def, value);
    }
    // Dates end here too: a number field refuses a QDateTime and does not take its serial.
    Conversion(def, value);
}

// The bounds must lie within the range of int and hi must not be negative: the result is cast to
// int, and the unsigned branch compares against hi as an unsigned number.
QVariant ToInteger(const FieldDef &def, const QVariant &value, qint64 lo, qint64 hi, const QString &range)
{
    const int id = value.typeId();
    qint64 n = 0;
    if (id == QMetaType::Int) { // the common case, read without a conversion
        n = *static_cast<const int *>(value.constData());
    } else if (id == QMetaType::LongLong || id == QMetaType::Short || id == QMetaType::UChar || id == QMetaType::Char ||
               id == QMetaType::SChar || id == QMetaType::UShort || id == QMetaType::UInt || id == QMetaType::Long) {
        n = value.toLongLong();
    } else if (id == QMetaType::ULongLong || id == QMetaType::ULong) {
        const quint64 u = value.toULongLong();
        // Compared while still unsigned, because a value above the signed 64-bit maximum would
        // turn negative in the cast and could slip past the lower bounds.
        if (u > quint64(hi))
            Overflow(def, value, range);
        n = qint64(u);
    } else {
        const double d = NumberOf(def, value);
        // The range is tested after rounding. For a Byte, 255.4 becomes 255 and is accepted, 254.5
        // becomes 254, and 255.5 becomes 256 and is refused.
        const double r = std::nearbyint(d); // half to even, as the language's integer conversion
        // Tested as a double, since casting a number outside the range of qint64 is undefined.
        if (!std::isfinite(r) || r < double(lo) || r > double(hi))
            Overflow(def, value, range);
        n = qint64(r);
    }
    if (n < lo || n > hi)
        Overflow(def, value, range);
    // The whole-number fields all hold an int, whatever type came in, which lets CompareValues
    // take its short path for two ints.
    return QVariant(int(n));
}

} // namespace

// Dispatches on the field's type and returns a QVariant of the kind that type holds, or throws.
// Null is passed on before anything else, so whether the field is required is not tested here.
QVariant ConvertForField(const FieldDef &def, const QVariant &value)
{
    if (!value.isValid())
        return QVariant();
    switch (def.type) {
    case Byte: return ToInteger(def, value, 0, 255, QStringLiteral("0 to 255"));
    case Integer: return ToInteger(def, value, -32768, 32767, QStringLiteral("-32768 to 32767"));
    case Long:
    case Counter:
        return ToInteger(def, value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(),
                         QStringLiteral("-2147483648 to 2147483647"));
    case Single: {
        const double d = NumberOf(def, value);
        // Must precede the cast, which is undefined beyond the range of float. Numbers too small
        // for a float are accepted and become 0.
        if (std::fabs(d) > double(FLT_MAX))
            Overflow(def, value, QStringLiteral("single precision"));
        return QVariant(float(d));
    }
    case Double: return QVariant(NumberOf(def, value));
    case Currency: {
        const double d = NumberOf(def, value);
        if (std::fabs(d) > 922337203685477.0)
            Overflow(def, value, QStringLiteral("currency"));
        // Keeps four decimals: 1.23456 becomes 12345.6, rounds to 12346 and is returned as 1.2346.
        // The value stays a double.
        return QVariant(std::nearbyint(d * 10000.0) / 10000.0);
    }
    case YesNo: {
        // The words are tried first; other text goes on to NumberOf, so "5" gives -1 and "maybe"
        // raises a conversion error.
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            for (const char *yes : {"True", "Yes", "On"})
                if (t.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
                    return QVariant(-1);
            for (const char *no : {"False", "No", "Off"})
                if (t.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
                    return QVariant(0);
        }
        return QVariant(NumberOf(def, value) != 0.0 ? -1 : 0);
    }
    case DateTime: {
        const int id = value.typeId();
        if (id == QMetaType::QDateTime) {
            const QDateTime dt = value.toDateTime();
            if (!dt.isValid())
                Conversion(def, value);
            const QTime t = dt.time();
            // Fractions of a second are dropped because the stored text has none; a value kept
            // with them would differ from the same value read back.
            return QVariant(QDateTime(dt.date(), QTime(t.hour(), t.minute(), t.second()))); // stored to the second
        }
        if (id == QMetaType::QDate)
            return QVariant(QDateTime(value.toDate(), QTime(0, 0)));
        // Text that is no date falls through to the refusal, since a string is not a number type.
        // So the text "2.5" is not taken as a serial, while the number 2.5 is.
        if (id == QMetaType::QString) {
            if (auto dt = ParseDateText(value.toString())) {
                const QTime t = dt->time();
                return QVariant(QDateTime(dt->date(), QTime(t.hour(), t.minute(), t.second())));
            }
        }
        // Bool is left out because True would otherwise count as serial 1, the day 1899-12-31.
        if (IsNumberType(id) && id != QMetaType::Bool)
            return QVariant(DateFromSerial(value.toDouble()));
        Conversion(def, value);
    }
    case Text:
    case Memo: {
        if (value.typeId() == QMetaType::QByteArray)
            Conversion(def, value);
        const bool isText = value.typeId() == QMetaType::QString; // kept as it is, without a copy
        const QString converted = isText ? QString() : ValueText(value);
        // The reference points either into the caller's QVariant or at the local converted text,
        // and both live until the return.
        const QString &text = isText ? *static_cast<const QString *>(value.constData()) : converted;
        // The size is counted in UTF-16 units, as QString does, so a character outside the basic
        // plane uses two of the 255.
        const int limit = def.type == Text ? (def.size > 0 ? def.size : 255) : std::numeric_limits<int>::max();
        // Text that is too long is refused, not shortened.
        if (text.size() > limit)
            throw DaoError(ErrFieldTooSmall,
                           RefusedValue{{},
                                        -1,
                                        value,
                                        QStringLiteral("the text %1 has %2 characters, more than the %3 the field holds")
                                            .arg(QStringLiteral("%1"), QString::number(text.size()), QString::number(limit))});
        return isText ? value : QVariant(converted);
    }
    }
    Conversion(def, value);
}

// The index must be a valid position in table.fields; it is not checked here.
QVariant ConvertForTableField(const TableInfo &table, int index, const QVariant &value)
{
    try {
        return ConvertForField(table.fields[index], value);
    } catch (const DaoError &e) {
        // An error that carries no refused value has nothing to complete and passes on as it is.
        if (!e.Refused())
            throw;
        RefusedValue refused = *e.Refused();
        refused.table = table.name;
        refused.field = index;
        // A new error is thrown because DaoError composes its description in the constructor, and
        // the text has to include the table and position just filled in.
        throw DaoError(e.Number(), std::move(refused));
    }
}

// Text gets its quotes doubled, so O'Neil becomes 'O''Neil', and binary data becomes X'..' in hex.
// Reals use 17 significant digits, enough to read the same double back.
QString SqlLiteral(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::Float: return QString::number(double(value.toFloat()), 'g', 17);
    case QMetaType::QDateTime:
    case QMetaType::QDate: return QLatin1Char('\'') + ValueText(value) + QLatin1Char('\'');
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(value.toByteArray().toHex()) + QLatin1Char('\'');
    default:
        // Double, Float and Bool have their own cases above, so the number types left here are
        // whole.
        if (IsNumberType(value.typeId()))
            return QString::number(value.toLongLong());
        QString text = value.toString();
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
}

// The type matters only where the stored kind leaves the meaning open: text in a date field is
// parsed, and a real number is shaped by the field. Blob bytes and text are copied, because the
// cell does not own them.
QVariant CellValue(const RawCell &cell, FieldType type)
{
    switch (cell.kind) {
    case RawCell::Null: return QVariant();
    case RawCell::Blob: return QVariant(QByteArray(cell.bytes, cell.size));
    case RawCell::Text: {
        QString text = QString::fromUtf8(cell.bytes, cell.size);
        if (type == DateTime) {
            // A text that is no date is returned as text, so nothing in the cell is lost.
            if (auto dt = ParseDateText(text))
                return QVariant(*dt);
        }
        return QVariant(std::move(text));
    }
    case RawCell::Int:
        // (read so for whole-number fields only)
        if (cell.i >= std::numeric_limits<int>::min() && cell.i <= std::numeric_limits<int>::max())
            return QVariant(int(cell.i));
        return QVariant(cell.i);
    case RawCell::Real: break;
    }
    const double d = cell.d;
    switch (type) {
    case Byte:
    case Integer:
    case Long:
    case Counter:
        // A whole real such as 3.0 becomes the int 3, as ConvertForField would have made it; 2.5,
        // or a number too large for int, stays a double.
        if (d == std::floor(d) && std::fabs(d) < 2147483648.0)
            return QVariant(int(d));
        return QVariant(d);
    case YesNo: return QVariant(d != 0.0 ? -1 : 0);
    case Single: return QVariant(float(d));
    // A number in a date field is read as a serial of days.
    case DateTime: return QVariant(DateFromSerial(d));
    default: return QVariant(d);
    }
}

// The value should already have passed ConvertForField; nothing is checked against a field here.
// Texts and blobs are bound with SQLITE_TRANSIENT, which makes SQLite copy them at once, since the
// buffers end with this call.
void BindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (!value.isValid()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int: // the common cases first, read without a conversion
        sqlite3_bind_int(stmt, index, *static_cast<const int *>(value.constData()));
        return;
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(value.constData());
        // Short plain-ASCII texts (nearly every value of a sheet) go through a buffer on the stack;
        // SQLite copies them, so nothing is allocated here.
        constexpr qsizetype shortText = 256;
        if (text.size() <= shortText) {
            char ascii[shortText];
            const char16_t *c = reinterpret_cast<const char16_t *>(text.constData());
            qsizetype i = 0;
            for (; i < text.size() && c[i] < 0x80; ++i)
                ascii[i] = char(c[i]);
            // A character from 0x80 upwards stops the loop early, and the whole text then goes
            // through toUtf8 below. An empty text passes with length 0 and is bound as an empty
            // text, not as Null, because the pointer is not null.
            if (i == text.size()) {
                sqlite3_bind_text(stmt, index, ascii, int(i), SQLITE_TRANSIENT);
                return;
            }
        }
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::Bool: sqlite3_bind_int(stmt, index, value.toBool() ? -1 : 0); return;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(stmt, index, value.toDouble()); return;
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const QByteArray utf8 = ValueText(value).toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray data = value.toByteArray();
        sqlite3_bind_blob(stmt, index, data.constData(), int(data.size()), SQLITE_TRANSIENT);
        return;
    }
    default:
        if (IsNumberType(value.typeId())) {
            sqlite3_bind_int64(stmt, index, value.toLongLong());
            return;
        }
        const QByteArray utf8 = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
}

} // namespace dao::detail

namespace dao {

QString RefusedValue::ShownValue() const
{
    if (!value.isValid())
        return QStringLiteral("Null");
    const QString text = detail::ValueText(value);
    // The quotes make an empty or blank text visible in the message.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return text;
}

// An empty argument means the value's own text is shown. Without a table the reason becomes a
// sentence by itself: "300 is outside the field's range (0 to 255)." With one, index 2 is shown as
// field 3, since users count from 1.
QString RefusedValue::Words(const QString &shown) const
{
    const QString why = reason.arg(shown.isEmpty() ? ShownValue() : shown);
    if (table.isEmpty())
        return why.left(1).toUpper() + why.mid(1) + QLatin1Char('.');
    return QStringLiteral("Table %1, field %2: %3.").arg(table).arg(field + 1).arg(why);
}

// The base class is built before the members, so Words() reads refused before it is moved into
// refused_.
DaoError::DaoError(int number, RefusedValue refused)
    : runtime::RuntimeError(number, refused.Words()), refused_(std::move(refused))
{}

// For errors about a table and not about one value, such as the unknown names that the SQL
// resolver reports.
DaoError::DaoError(int number, QString description, TableConcerned concerned)
    : runtime::RuntimeError(number, std::move(description)), concerned_(std::move(concerned))
{}

} // namespace dao
