#include "sheet/dispatch/SheetRouting.h"

#include <algorithm>
#include <iterator>

namespace {

MmcRange R(int first, int last) { return MmcRange{qint16(first), qint16(last)}; }
MmcRange N(int number) { return MmcRange{qint16(number), qint16(number)}; }

// The groups' ranges: the load and the save dispatcher route by the same table (the views a group
// shows but never saves are rows without a saver in the group's table of sheets).
QList<MmcRouteRow> BuildTable()
{
    QList<MmcRouteRow> rows;
    rows.append({100, {R(100, 109), N(1021), N(1022), N(1031), N(1081), N(1082)}});
    rows.append({110, {R(110, 199), N(1101), N(1151)}});
    rows.append({200, {R(200, 209), N(2021)}});
    rows.append({210, {R(210, 299), N(2101)}});
    rows.append({300, {R(300, 309), N(314), N(408), N(433), N(3041)}});
    rows.append({310, {R(310, 399), N(3121), N(3141)}});
    rows.append({400, {R(400, 409)}});
    rows.append({410, {R(410, 419)}});
    rows.append({420, {R(420, 429), N(4251), N(4261)}});
    rows.append({430, {R(430, 499), N(4331)}});
    rows.append({500, {R(500, 509)}});
    rows.append({510, {R(510, 599)}});
    rows.append({600, {R(600, 609), N(6000), N(6011), N(6031)}});
    rows.append({610, {R(610, 699)}});
    rows.append({700, {R(700, 709), N(7091), N(7092)}});
    rows.append({710, {R(710, 719), N(7131), N(7141)}});
    rows.append({720, {R(720, 729), N(7261)}});
    rows.append({730, {R(730, 739)}});
    rows.append({740, {R(740, 749)}});
    rows.append({750, {R(750, 799), N(7511), N(7531)}});
    rows.append({800, {R(800, 809), N(8071)}});
    rows.append({810, {R(810, 829), N(8201), N(8202)}});
    rows.append({830, {R(830, 839), N(8301), N(8311), N(8321), N(8341), N(8351), N(8361), R(8370, 8375)}});
    rows.append({840, {R(840, 849), N(8450), N(8451), N(8480)}});
    rows.append({850, {R(850, 899), N(8511)}});
    return rows;
}

qint16 Route(const QList<MmcRouteRow> &table, qint16 mmc)
{
    for (const MmcRouteRow &row : table)
        for (const MmcRange &range : row.numbers)
            if (range.first <= mmc && mmc <= range.last)
                return row.group;
    return CatchAllGroup;
}

} // namespace

const QList<MmcRouteRow> &LoadRoutingTable()
{
    static const QList<MmcRouteRow> table = BuildTable();
    return table;
}

const QList<MmcRouteRow> &SaveRoutingTable() { return LoadRoutingTable(); }

qint16 LoadGroupOf(qint16 mmc) { return Route(LoadRoutingTable(), mmc); }
qint16 SaveGroupOf(qint16 mmc) { return Route(SaveRoutingTable(), mmc); }

EmptySheetRule EmptySheetRuleOf(qint16 mmc)
{
    switch (mmc) {
    case 705:
        return EmptySheetRule::NoTest;
    case 601: case 603: case 836: case 8361:
        return EmptySheetRule::ByColumns;
    case 117: case 118:
        return EmptySheetRule::ByRowsOrNoGroups;
    case 8351:
        return EmptySheetRule::Mmc8351Hint;
    default:
        return EmptySheetRule::ByRows;
    }
}

int SortKeyColumnOf(qint16 mmc)
{
    static constexpr qint16 byColumn1[] = {
        100, 101, 102, 103, 104, 109, 110, 111, 112, 114, 115, 119, 120, 121, 122, 125, 204, 205,
        207, 208, 209, 210, 211, 212, 217, 218, 221, 222, 223, 300, 301, 302, 304, 305, 306, 308,
        309, 310, 312, 314, 316, 317, 318, 319, 320, 321, 400, 401, 402, 403, 404, 405, 406, 407,
        408, 410, 411, 412, 413, 414, 415, 416, 418, 419, 421, 422, 425, 426, 427, 428, 430, 433,
        434, 435, 436, 437, 501, 502, 503, 506, 510, 606, 607, 608, 609, 611, 612, 614, 616, 701,
        735, 741, 743, 748, 749, 823, 840, 853, 1021, 1031, 1151, 4251};
    static constexpr qint16 byColumn0[] = {108, 409, 432, 802, 1081};
    if (std::find(std::begin(byColumn1), std::end(byColumn1), mmc) != std::end(byColumn1))
        return 1;
    if (std::find(std::begin(byColumn0), std::end(byColumn0), mmc) != std::end(byColumn0))
        return 0;
    return -1;
}
