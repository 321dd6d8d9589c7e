/*
 * Converts between the fields of a table row and the bytes of a transfer buffer, in both
 * directions. The four field loops advance through fields and buffer in step and stop quietly at
 * the first position outside the buffer or the first field access that fails. EncodeByte and
 * EncodeWord check each outgoing number through SendableNumber, and their EncodeError passes
 * through the loops to the caller.
 */
#include "link/codec/FieldCodec.h"

#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"

#include <cmath>

namespace linkcodec {

QByteArray TxData;
qint32 UploadLength = 0;

namespace {

// Computed in 64 bits, so a position near the top of the 32-bit range cannot wrap round and pass
// the check.
bool InBuffer(const QByteArray &buffer, qint64 position, qint64 length)
{
    return position >= 0 && position + length <= buffer.size();
}

// The whole number a value stands for; false when it is not a number or not whole.
bool WholeNumberOf(const QVariant &value, qint64 &number)
{
    if (!runtime::IsNumeric(value))
        return false;
    const double d = runtime::CDbl(value);
    // Up to 1e15 a double holds whole numbers exactly, so the cast below loses nothing.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 1e15)
        return false;
    number = static_cast<qint64>(d);
    return true;
}

QString Shown(const QVariant &value)
{
    return runtime::CStr(value);
}

// The whole number a value is sent as in a field of `kind` ("byte", "word"), from 0 to `highest`;
// an EncodeError says why another value cannot be sent.
qint64 SendableNumber(const QVariant &value, qint64 highest, const char *kind)
{
    qint64 n = 0;
    if (!WholeNumberOf(value, n))
        throw EncodeError(
            QStringLiteral("\"%1\" is not a number and cannot be sent as a %2.").arg(Shown(value), QLatin1String(kind)));
    if (n < 0 || n > highest)
        throw EncodeError(
            QStringLiteral("%1 is outside 0 to %2 and cannot be sent as a %3.").arg(n).arg(highest).arg(QLatin1String(kind)));
    return n;
}

} // namespace

void BytesToFields(const QByteArray &rx, dao::Recordset &row, int firstField, int count, qint32 position)
{
    for (int i = 0; i < count; ++i) {
        if (!InBuffer(rx, qint64(position) + i, 1))
            return;
        // The cast keeps 128 to 255 positive where char is signed.
        const int value = static_cast<quint8>(rx[position + i]);
        if (!runtime::SkipOnError([&] { row.Fields(firstField + i).SetValue(value); }))
            return;
    }
}

void WordsToFields(const QByteArray &rx, dao::Recordset &row, int firstField, int count, qint32 position)
{
    for (int i = 0; i < count; ++i) {
        const qint64 at = qint64(position) + 2 * i;
        if (!InBuffer(rx, at, 2))
            return;
        int high = static_cast<quint8>(rx[at]);
        const int low = static_cast<quint8>(rx[at + 1]);
        // Bytes 18 and 52 give 18 * 256 + 52 = 4660; 255 and 255 give 127 * 256 + 255 = 32767, the
        // stored form of not set.
        if (high >= 128)
            high = 127;
        const int value = high * 256 + low;
        if (!runtime::SkipOnError([&] { row.Fields(firstField + i).SetValue(value); }))
            return;
    }
}

QString BytesToText(const QByteArray &rx, int count, qint32 position)
{
    if (count <= 0 || position < 0 || position >= rx.size())
        return QString();
    QByteArray bytes = rx.mid(position, count);
    // Done before the ANSI conversion, which could otherwise turn 0xFF into a character that Trim
    // leaves standing.
    for (char &c : bytes)
        if (static_cast<quint8>(c) == 0xFF)
            c = ' ';
    return runtime::Trim(runtime::FromAnsi(bytes));
}

quint8 EncodeByte(const QVariant &value)
{
    if (runtime::IsNull(value))
        return 255;
    return static_cast<quint8>(SendableNumber(value, 255, "byte"));
}

quint16 EncodeWord(const QVariant &value)
{
    if (runtime::IsNull(value))
        return 0xFFFF;
    const qint64 n = SendableNumber(value, 32767, "word");
    // 32767 is what WordsToFields stores for a word that is not set, so it goes back as 0xFFFF;
    // 32766 is sent as 0x7FFE.
    return n == 32767 ? 0xFFFF : static_cast<quint16>(n);
}

void FieldsToBytes(QByteArray &tx, const dao::Recordset &row, int firstField, int count, qint32 position)
{
    for (int i = 0; i < count; ++i) {
        if (!InBuffer(tx, qint64(position) + i, 1))
            return;
        QVariant value;
        if (!runtime::SkipOnError([&] { value = row.Value(firstField + i); }))
            return;
        // EncodeByte stands outside SkipOnError: a failed read ends the call quietly, but a value
        // that cannot be sent must reach the caller as an EncodeError.
        tx[position + i] = static_cast<char>(EncodeByte(value));
    }
}

void FieldsToWords(QByteArray &tx, const dao::Recordset &row, int firstField, int count, qint32 position)
{
    for (int i = 0; i < count; ++i) {
        const qint64 at = qint64(position) + 2 * i;
        if (!InBuffer(tx, at, 2))
            return;
        QVariant value;
        if (!runtime::SkipOnError([&] { value = row.Value(firstField + i); }))
            return;
        const quint16 word = EncodeWord(value);
        tx[at] = static_cast<char>(word >> 8);
        tx[at + 1] = static_cast<char>(word & 0xFF);
    }
}

void TextToBytes(QByteArray &tx, QString &text, int width, qint32 position)
{
    if (width <= 0)
        return;
    // The padding is counted from the trimmed length, so leading spaces make the text longer than
    // width: " AB" with width 5 gets three spaces and has six characters, which LeftB cuts back to
    // five.
    const int trimmedLength = runtime::Trim(text).size();
    if (trimmedLength < width)
        text += QString(width - trimmedLength, QLatin1Char(' '));
    QByteArray bytes = runtime::ToAnsi(runtime::LeftB(text, width));
    // Fills the place of a double-byte character that the cut left out whole.
    if (bytes.size() < width)
        bytes.append(QByteArray(width - bytes.size(), ' '));
    for (int i = 0; i < width; ++i) {
        if (!InBuffer(tx, qint64(position) + i, 1))
            return;
        tx[position + i] = bytes[i];
    }
}

} // namespace linkcodec
