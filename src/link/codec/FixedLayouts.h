#pragma once
// The transfer layouts written out in code: the port bit-mask tables (304, 314, 433, 3041), tables
// 601, 6000, 603, 604, 758 and the numbering table 724, and tables 805, 823, 834, 837, 840, 841,
// 845, 850, 899, 990, 997, 8351 and 8361. A layout is a list of runs inside one record; the record
// size (and for the all-byte and bit-mask tables the field count) still comes from the db_info row.
// Bytes of a record that no run names are not read on download and stay 0 on upload.
#include <QList>
#include <QtGlobal>

#include <optional>

namespace linkcodec {

enum class LayoutDirection { Download, Upload };

struct LayoutRun {
    enum Kind {
        Bytes, // count fields, one byte each
        Words, // count fields, one big-endian word each
        Text,  // one field, `width` bytes of space-padded ANSI text
        Chars, // count fields, one character each: 255 -> " ", any other byte its character, untrimmed
    };
    qint32 offset = 0;
    Kind kind = Bytes;
    int firstField = 0;
    int count = 1;
    int width = 0;            // Text only
    bool trimOnUpload = true; // Text only: false sends the field as stored, leading spaces included
};

// The fixed layout of `table` in the given direction, for the db_info row's field count and the
// version and model in force; nullopt when the table travels by the generic layout (its db_info
// widths) in that direction.
std::optional<QList<LayoutRun>> FixedLayoutOf(int table, LayoutDirection direction, int fieldsCnt, qint16 activeVersion,
                                              quint8 systemModel);

// The bytes a layout covers (the end of its last run).
qint32 LayoutLength(const QList<LayoutRun> &runs);

} // namespace linkcodec
