#pragma once
// Every table of a database file as text, for tests that compare a whole file before and after a step.
#include <QString>
#include <QStringList>

struct sqlite3;

// The names of the tables of an open database file, by name.
QStringList TableNames(sqlite3 *db);

// One line per row, "table: type/hex type/hex ..." (rowid first, each value as its storage class and
// bytes), tables by name and rows in storage order; a single "cannot open" line when the file cannot
// be read. Opens the file read-only and leaves it as it was.
QStringList DumpTables(const QString &path);

// The lines of `after` that `before` lacks ("+ ...") and those of `before` that `after` lacks
// ("- ..."), in table order; empty when both hold the same rows.
QStringList TableDifferences(const QStringList &before, const QStringList &after);
