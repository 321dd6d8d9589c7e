/*
 * Answers which fields of a table lie at which bytes of a record. FixedLayoutOf picks the list of
 * runs by table, direction, version and model, with helpers for tables whose later runs depend on
 * the version. Offsets count from the start of one record and fields from 0. LayoutLength works
 * out how many bytes such a list covers.
 */
#include "link/codec/FixedLayouts.h"

#include <algorithm>

namespace linkcodec {

namespace {

using Runs = QList<LayoutRun>;

// The values fill LayoutRun by position, here and in the next three helpers, so they depend on the
// order of its members.
LayoutRun B(qint32 offset, int first, int count)
{
    return {offset, LayoutRun::Bytes, first, count, 0, true};
}
LayoutRun W(qint32 offset, int first, int count)
{
    return {offset, LayoutRun::Words, first, count, 0, true};
}
LayoutRun T(qint32 offset, int field, int width, bool trim = true)
{
    return {offset, LayoutRun::Text, field, 1, width, trim};
}
LayoutRun C(qint32 offset, int first, int count)
{
    return {offset, LayoutRun::Chars, first, count, 0, true};
}

// The optional runs only add to the end, so earlier offsets stay the same: 116 bytes below version
// 106, 118 from 106, and 120 from 206 on models up to 16.
Runs Table601(qint16 version, quint8 model)
{
    Runs runs{B(0, 0, 6), W(6, 6, 49), T(104, 55, 11, false), B(115, 56, 1)};
    if (version >= 106)
        runs << B(116, 57, 2);
    if (model <= 16 && version >= 206)
        runs << B(118, 59, 2);
    return runs;
}

Runs Table6000(qint16 version)
{
    Runs runs{B(0, 0, 6), W(6, 6, 49), T(104, 55, 11, false), B(115, 56, 1)};
    if (version >= 106)
        runs << B(116, 57, 1);
    if (version >= 122)
        runs << B(117, 58, 1);
    return runs;
}

Runs Table840(qint16 version)
{
    Runs runs{W(0, 0, 1), B(2, 1, 10), T(12, 11, 16), T(28, 12, 8)};
    runs << (version >= 206 ? B(36, 13, 28) : B(36, 13, 12));
    return runs;
}

Runs Table841(qint16 version)
{
    Runs runs{W(0, 0, 10), B(20, 10, 6), T(26, 16, 8), T(34, 17, 8)};
    // The last run starts at 42, so the layout covers 48, 72 or 96 bytes.
    if (version < 206)
        runs << B(42, 18, 6);
    else if (version <= 212)
        runs << B(42, 18, 30);
    else
        runs << B(42, 18, 54);
    return runs;
}

Runs Table8351(qint16 version)
{
    Runs runs{B(0, 0, 10), W(10, 10, 3)};
    // From version 203 fields 27 to 30 are words. Below it, field 27 is a single byte at offset
    // 30, where the newer layout has the high byte of a word.
    if (version >= 203)
        runs << B(16, 13, 14) << W(30, 27, 4) << B(38, 31, 10);
    else
        runs << B(16, 13, 17);
    return runs;
}

} // namespace

std::optional<QList<LayoutRun>> FixedLayoutOf(int table, LayoutDirection direction, int fieldsCnt, qint16 activeVersion,
                                              quint8 systemModel)
{
    const bool down = direction == LayoutDirection::Download;
    switch (table) {
    case 304:
    case 314:
    case 433:
    // The first field is a word and the rest are bytes: 9 fields take 2 + 8 = 10 bytes. max()
    // keeps the count from going negative when the field count is 0.
    case 3041: return Runs{W(0, 0, 1), B(2, 1, std::max(0, fieldsCnt - 1))};
    case 601: return Table601(activeVersion, systemModel);
    case 6000: return Table6000(activeVersion);
    case 603: return Runs{B(0, 0, 1), B(1, 1, 1), W(2, 2, 99), B(200, 101, 1), B(201, 102, 1)};
    case 604:
        if (systemModel == 17 || systemModel == 18)
            return Runs{B(0, 0, 2), W(2, 2, 4)};
        return Runs{B(0, 0, 2), W(2, 2, 99)};
    case 758: return Runs{W(0, 0, 98), B(196, 98, 12)};
    case 724:
        // The runs name fields 0, 2 and 3; field 1 gets nothing from the buffer.
        if (down)
            return Runs{W(0, 0, 1), T(2, 2, 4), T(6, 3, 4)};
        return std::nullopt;
    case 805:
    case 823:
    case 837:
    case 845: return Runs{B(0, 0, fieldsCnt)};
    case 850:
        if (down)
            return Runs{B(0, 0, fieldsCnt)};
        return std::nullopt;
    case 899: return Runs{B(0, 0, 50)};
    case 834:
        if (activeVersion < 206)
            return std::nullopt;
        return Runs{B(0, 0, 2),   T(2, 2, 4),   B(6, 3, 6),   T(12, 9, 16), B(28, 10, 4),
                    W(32, 14, 4), B(40, 18, 6), W(46, 24, 1), B(48, 25, 24)};
    case 840: return Table840(activeVersion);
    case 841: return Table841(activeVersion);
    case 990:
        if (down)
            return Runs{T(0, 0, 6), C(6, 1, 64)};
        return std::nullopt;
    case 997: return Runs{B(0, 0, 10), W(10, 10, 2), B(14, 12, 128)};
    case 8351: return Table8351(activeVersion);
    case 8361: return Runs{B(0, 0, 8), T(8, 8, 34), B(42, 9, 4), T(46, 13, 34), T(80, 14, 18), W(98, 15, 1), B(100, 16, 28)};
    default: return std::nullopt;
    }
}

qint32 LayoutLength(const QList<LayoutRun> &runs)
{
    qint32 end = 0;
    for (const LayoutRun &run : runs) {
        qint32 length = 0;
        switch (run.kind) {
        case LayoutRun::Bytes:
        case LayoutRun::Chars: length = run.count; break;
        case LayoutRun::Words: length = 2 * run.count; break;
        case LayoutRun::Text: length = run.width; break;
        }
        // The furthest end counts, so the order of the runs does not matter; an empty list gives
        // 0.
        end = std::max(end, run.offset + length);
    }
    return end;
}

} // namespace linkcodec
