#pragma once
// Files no fixture was written for: every table of a system database file filled by one generator
// from one list of unusual values per field type, with sparse rows (both tenants, ports no card or
// numbering holds, gaps in entry numbers, repeated keys, keys of Null). The save net and the output
// net fill their files with it.
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

// What the generator stores besides the values every file gets.
struct UnusualFill {
    // Texts holding a line end or another control byte (CR LF, a bare LF or CR, TAB, 0x01).
    bool controlTexts = false;
    // Records numbered 32767 (a 16-bit "not set", beyond any sheet) besides the other keys.
    bool notSetKeys = true;
    // 255 in the 16-bit fields and the texts ("255"), and bytes of 254 (shown plus one as 255), besides
    // the bytes of 255; without (253 in place of 254), a 255 read from the file is a byte not set.
    bool wide255 = true;
    // A system's tables: every record keeps to its table's record key (record_key of this SheetInfo.mdb,
    // for `keysModel`, country 1, version 3.03): a key field holds only what the key row allows (a
    // field the generator does not number gets the first value it holds), no key comes twice (those
    // the table holds already included) and no key is Null, as a telephone system holds its tables.
    // Empty: the file's, with repeated keys and keys of Null.
    QString keysOf;
    int keysModel = 13;
};

// The values (SQL literals) a field of the declared type is given, in turn: Null, the "not set"
// codes, codes without an item text, the edges of the type, texts of the full width, padded or
// holding a control byte.
QStringList UnusualValuesOf(const QString &declared, const UnusualFill &fill = {});

// The numbers the generator stores for the leading field `field` (the `keyIndex`th) of a table.
QList<int> KeyValuesOf(const QString &field, int keyIndex);

// Whether a field numbers a table's records (a port, tenant, key, item, entry).
bool IsKeyField(const QString &name);

// Runs statements on an open file; a statement that fails is a test failure.
void RunSql(sqlite3 *db, const QString &sql);

// Fills every table of the file but the file's own description and the system's identity (a byte of
// two halves gets, on some ports, one half that holds a code without a text of its own). Records
// the file already holds stay; table 724 gets the sparse rows only (a port numbered in tenant 2 only,
// a port no card holds, a second row of a port that holds no number), so the numbering stays the
// file's. A statement that fails is a test failure.
void FillEveryTable(const QString &path, const UnusualFill &fill = {});
