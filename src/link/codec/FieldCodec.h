#pragma once
// The field codec: moves values between the fields of one table row and the bytes of a transfer
// buffer. Three kinds of value make up every layout on the link:
//  - a byte (0..255; 255 = not set, a Null field is sent as 255, a received 255 is stored as 255);
//  - a word, two bytes high byte first, stored as 0..32767 (0xFFFF = not set <-> 32767 or Null;
//    a received high byte of 128 or more is taken as 127, the low byte kept);
//  - a text of a fixed number of ANSI bytes padded with spaces (0xFF reads as a space), stored
//    without leading and trailing spaces.
// The converters know nothing of tables or layouts: the callers say which fields, how many, and
// at which buffer position (0-based).
//
// Decoding (buffer -> row) skips what fails, as the table codec's callers expect: a field position
// past the table's last field, a value the field refuses, or a buffer position past the end ends
// the call at that step; what was stored before stays.
//
// Encoding (row -> buffer) never sends a value it cannot represent: a value outside 0..255 for a
// byte, outside 0..32767 for a word, or a text that is not a number in a numeric position raises
// EncodeError, and the caller stops the whole upload. A text longer than its width is cut at a
// character boundary (a double-byte character that would not fit whole is replaced by spaces).
#include "platform/dao/Dao.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <exception>
#include <string>

namespace linkcodec {

// The reply buffer RxData is the link's (link/core/LinkMessage.h).
// The upload buffer of one table and its length (packed by UploadTable, cut into messages by
// SendUploadBuffer).
extern QByteArray TxData;
extern qint32 UploadLength;

// A value that cannot be sent in its place on the link. Description() says which value and why.
class EncodeError : public std::exception {
public:
    explicit EncodeError(QString description) : description_(std::move(description)), what_(description_.toStdString()) {}
    const QString &Description() const noexcept { return description_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    QString description_;
    std::string what_;
};

// ---- decoding: `row` is a recordset with a row being added (AddNew)

// field (first + i) = rx[position + i] for i = 0 .. count - 1.
void BytesToFields(const QByteArray &rx, dao::Recordset &row, int firstField, int count, qint32 position);
// field (first + i) = the word at rx[position + 2i], high byte clamped to 127.
void WordsToFields(const QByteArray &rx, dao::Recordset &row, int firstField, int count, qint32 position);
// The count bytes at rx[position], 0xFF read as a space, converted from ANSI (a double-byte
// character inside the run is one character), trimmed of spaces. Bytes past the end are not read.
QString BytesToText(const QByteArray &rx, int count, qint32 position);

// ---- encoding: `row` is a recordset positioned on the row being sent

// The byte of one value: 255 for Null; a number 0..255 as itself. Raises EncodeError otherwise.
quint8 EncodeByte(const QVariant &value);
// The word of one value: 0xFFFF for Null or 32767; 0..32766 as itself. Raises EncodeError otherwise.
quint16 EncodeWord(const QVariant &value);

// tx[position + i] = EncodeByte(field (first + i)).
void FieldsToBytes(QByteArray &tx, const dao::Recordset &row, int firstField, int count, qint32 position);
// tx[position + 2i], [position + 2i + 1] = EncodeWord(field (first + i)), high byte first.
void FieldsToWords(QByteArray &tx, const dao::Recordset &row, int firstField, int count, qint32 position);
// Writes `text` as width bytes at tx[position]: the text as given (leading spaces kept), padded
// with spaces on the right, cut at a character boundary to width bytes. `text` is changed in place
// to the padded text (width - trimmed length spaces appended when it fits). Bytes past the end of
// tx are not written.
void TextToBytes(QByteArray &tx, QString &text, int width, qint32 position);

} // namespace linkcodec
