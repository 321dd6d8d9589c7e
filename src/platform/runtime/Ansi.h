#pragma once
// The ANSI code page: the one legacy encoding every file, byte length and byte cut of the program
// uses. CP1252 by default; a double-byte code page (CP949) for Korean. Conversions go through iconv.
#include <QByteArray>
#include <QString>

#include <optional>

namespace runtime {

// Chooses the code page by its iconv name ("CP1252", "CP949"). Returns false (and keeps the current
// one) when the system cannot convert to and from it.
bool SetAnsiCodePage(const QString &name);
QString AnsiCodePage();

// Text to bytes; a character the code page cannot represent becomes '?'.
QByteArray ToAnsi(const QString &text);
// Bytes to text; a byte (sequence) the code page cannot decode becomes '?'.
QString FromAnsi(const QByteArray &bytes);

// Text to bytes of another code page, by its iconv name, the chosen one left as it is; nothing when
// the system cannot convert to it, or when a character of the text has no byte form there.
std::optional<QByteArray> ToCodePage(const QString &text, const QString &name);

// The byte length of the text in the code page (a double-byte character counts 2).
int LenB(const QString &text);
// The longest start of the text whose bytes fit in `bytes`; never splits a double-byte character.
// bytes <= 0 gives "".
QString LeftB(const QString &text, int bytes);

} // namespace runtime
