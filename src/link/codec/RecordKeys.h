#pragma once
// The record keys of the transfer layouts' tables (reference table record_key of SheetInfo.mdb): the
// fields by which the sheets find a record of a table, and what each may hold. The download holds a
// reply to them (DecodeTable); the simulated telephone system reads them to make a reply whose key
// the system cannot have. Shared with it as the layouts are.
#include "platform/dao/Dao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace linkcodec {

// What a key field may hold: the terms of a record_key `holds` text (record_key.sql).
struct KeyHolds {
    bool any = false;             // "*": any value, a text too
    bool ports = false;           // "port": 0 to the model's last port
    QList<QPair<int, int>> spans; // "N" and "N..M", both ends included

    // Whether a stored value is one the field may hold on a model whose last port is lastPort. A
    // value that is no whole number (Null, a text) is held only by "*".
    bool Holds(const QVariant &value, int lastPort) const;
    // How many values the field may hold; -1 for "*".
    qint64 Count(int lastPort) const;
    // The lowest whole number from `from` up that the field cannot hold, below `limit`; nothing
    // when it holds every such number (or any value).
    std::optional<int> FirstNotHeld(int lastPort, int from, int limit) const;
};

// Reads a holds text; nothing when it is not one.
std::optional<KeyHolds> ParseKeyHolds(const QString &text);

struct KeyField {
    QString name;
    KeyHolds holds;
};

// The record key of one table.
struct RecordKey {
    int table = 0;
    QList<KeyField> fields;  // none: the table holds one record
    std::optional<int> free; // a value of the first key field that marks a free record, which may repeat
    std::optional<qint64> places;
    QString repeats; // why the records rightly repeat a key; empty: a key comes once

    // The most records the table holds: `places`, else one for each key the fields may hold (1
    // without a key); -1 when there is no such bound (a "*" field).
    qint64 Places(int lastPort) const;
    bool Unique() const { return repeats.isEmpty(); }
};

// The first row of record_key of `table` whose country, System and Version apply to the system;
// nothing when there is none (or no record_key at all), or when its holds cannot be read. Raises
// what the database raises.
std::optional<RecordKey> FindRecordKey(dao::Database &sheetInfo, int table, int country, int model, int version);

// Every table that record_key names, in the order of its rows (each once).
QList<int> RecordKeyTables(dao::Database &sheetInfo);

// The last port of a model: the highest end of the port_info ranges of its system kind and the port
// of the last feature its numbering can carry (NewFilePlan.h), whichever is higher; -1 for a model
// that has neither.
int LastPortOfModel(dao::Database &sheetInfo, int model);

} // namespace linkcodec
