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

// The ports a system of a model has, as spans of port numbers (both ends included), in order and
// apart: what a key field of ports may hold.
struct PortSet {
    QList<QPair<int, int>> spans;

    bool Contains(qint64 port) const;
    // Adds the ports first to last and keeps the spans in order and apart.
    void Add(int first, int last);
};

// What a key field may hold: the terms of a record_key `holds` text (record_key.sql).
struct KeyHolds {
    bool any = false;             // "*": any value, a text too
    bool ports = false;           // "port": one of the model's ports (PortsOfModel)
    QList<QPair<int, int>> spans; // "N" and "N..M", both ends included

    // Whether a stored value is one the field may hold on a model of these ports. A value that is no
    // whole number (Null, a text) is held only by "*".
    bool Holds(const QVariant &value, const PortSet &ports) const;
    // The values the field may hold, as spans in order and apart; empty for "*".
    PortSet Values(const PortSet &ports) const;
    // How many values the field may hold; -1 for "*".
    qint64 Count(const PortSet &ports) const;
    // The lowest whole number from `from` up that the field cannot hold, below `limit`; nothing
    // when it holds every such number (or any value).
    std::optional<int> FirstNotHeld(const PortSet &ports, int from, int limit) const;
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
    qint64 Places(const PortSet &ports) const;
    bool Unique() const { return repeats.isEmpty(); }
};

// The first row of record_key of `table` whose country, System and Version apply to the system;
// nothing when there is none (or no record_key at all), or when its holds cannot be read. Raises
// what the database raises.
std::optional<RecordKey> FindRecordKey(dao::Database &sheetInfo, int table, int country, int model, int version);

// Every table that record_key names, in the order of its rows (each once).
QList<int> RecordKeyTables(dao::Database &sheetInfo);

// The ports of a model: every port of the port_info ranges of its system kind (its cabinets' slots and
// its numbering's ranges), of the card configuration every system of the model has
// (cards::ModelPorts: the ports of its cards, such as the base card's 118 to 133 on models 9 to 16) and
// of the features its numbering can carry (up to LastItemPort, NewFilePlan.h). None for a model that
// has none of them.
PortSet PortsOfModel(dao::Database &sheetInfo, int model);

} // namespace linkcodec
