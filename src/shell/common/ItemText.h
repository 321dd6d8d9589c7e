#pragma once
// The common look-ups of the reference rows: applicability of a row to the open file or system, the
// display text of a stored code and back, a field's default value, the tenant number of a port, and
// a text cut to a number of bytes.
//
// The item and default procedures work on recordsets their callers open and keep open; the search
// moves the recordset's current row. Among several matching rows the first applicable one in the
// recordset's order wins. Nothing found gives "" (texts), 32767 (GetItemNumber) or 0 (GetItemCode).
#include "platform/dao/Dao.h"

#include <QString>

// The item texts (ItemTableName) or the defaults (DefaultTableName) of an MMC, a dynaset on
// SheetInfoDb ("SELECT * FROM <table> WHERE mmc_no =<mmc>"). A language whose
// table has no row of the MMC falls back to the English rows (item_english, default_english), so
// that no language shows empty coded cells and the text-to-code look-up finds the same codes.
dao::Recordset OpenItemRows(qint16 mmc);
dao::Recordset OpenDefaultRows(qint16 mmc);

// The item text of `code` among the item texts of `mmc` (OpenItemRows, closed again); "" without one.
QString ItemNameOf(qint16 mmc, qint16 code);
// The name of the country numbered `code` (the item texts of MMC 812). Every view names a file's or a
// system's country by its code, never by a name stored beside it: a name stored before the country
// names were mended may name another country. "" when the code has no name or the reference data is
// not open.
QString CountryName(qint16 code);

// -1 when character CountryCode + 1 of `country` is "1", character SystemModel of `system` is "1", and
// ActiveVersion lies between the number in characters 1 to 5 of `version` and the number in
// characters 6 to 10 (both included; a missing or non-numeric part reads as 0); else 0. Callers pass
// the row's fields trimmed.
qint16 IsItemApplicable(const QString &country, const QString &system, const QString &version);

// The trimmed display text (field 2) of the first applicable row with "text_id = " code; "" when the
// recordset has no rows or no applicable row has the code. Traps nothing.
QString GetItemText(dao::Recordset &items, qint16 code);

// Field 3 of the same row as GetItemText, as a 16-bit number; 32767 when the recordset has no rows,
// no row applies, or that row's field 3 is Null or not a number. Traps nothing else.
qint16 GetItemNumber(dao::Recordset &items, qint16 code);

// Caption `id` of a recordset of mmc_text rows: the language text its row names (field 3), or the
// row's own text when it names none; "" without an applicable row.
QString GetCaptionText(dao::Recordset &captions, qint16 id);

// The code (field 1, text_id) of the first applicable row whose text equals `text` (compared without
// regard to case; the text is quoted safely, so a text with a quote mark is searched as it stands);
// 0 when the recordset has no rows or no such row exists. Run-time errors inside are ignored.
qint16 GetItemCode(dao::Recordset &items, const QString &text);

// The trimmed default value (field 3; Null gives "") of the first applicable row matching
// "mmc_field_index = " fieldIndex " and mmc_field_other = " fieldOther, with " and option = " option
// only when useOption is -1; "" when nothing matches. Run-time errors inside are ignored.
QString GetDefaultText(dao::Recordset &defaults, qint16 fieldIndex, qint16 fieldOther, qint16 option, qint16 useOption);

// The tenant number of a port from table 724 of SystemDb: kind 0 tenant1_no, kind 1 tenant2_no,
// kind 2 tenant1_no or, when that is Null or blank, tenant2_no; trimmed. "" for another kind, a port
// without a row, or a Null or blank field. The recordset is closed before it returns.
QString GetPortNumberText(quint8 kind, qint16 portNo);

// The bytes the text takes in the code page texts are stored and sent in (the language's: CP949 for
// Korean, a double-byte character counting 2; a character the code page lacks is stored as a '?' and
// counts 1). Every byte limit of a text counts with this: the key filters, paste, fill and Repeat
// (which type their values through the key filters) and the cut of LeftBytes.
int StoredBytes(const QString &text);
// False when a character of the text has no byte form in that code page (a Korean syllable under the
// Western code page): it would be stored as a '?'.
bool StorableText(const QString &text);

// The text unchanged when its byte length in the ANSI code page is at most maxBytes; otherwise its
// longest leading part whose byte count is at most maxBytes (a double-byte character counts 2 and is
// never cut in half). "" for "".
QString LeftBytes(const QString &text, quint8 maxBytes);
