/*
 * Maps an MMC number to two fixed answers, how its loaded sheet is tested for being empty and
 * which column first orders its rows. Neither look-up keeps state, so they can be asked in any
 * order.
 */
#include "sheet/dispatch/SheetRouting.h"

#include <algorithm>
#include <iterator>

EmptySheetRule EmptySheetRuleOf(qint16 mmc)
{
    switch (mmc) {
    case 705: return EmptySheetRule::NoTest;
    case 601:
    case 603:
    case 836:
    case 8361: return EmptySheetRule::ByColumns;
    case 117:
    case 118: return EmptySheetRule::ByRowsOrNoGroups;
    case 8351: return EmptySheetRule::Mmc8351Hint;
    default: return EmptySheetRule::ByRows;
    }
}

int SortKeyColumnOf(qint16 mmc)
{
    static constexpr qint16 byColumn1[] = {
        100, 101, 102, 103, 104, 109, 110, 111, 112, 114, 115, 119, 120, 121, 122,  125,  204,  205, 207, 208, 209,
        210, 211, 212, 217, 218, 221, 222, 223, 300, 301, 302, 304, 305, 306, 308,  309,  310,  312, 314, 316, 317,
        318, 319, 320, 321, 400, 401, 402, 403, 404, 405, 406, 407, 408, 410, 411,  412,  413,  414, 415, 416, 418,
        419, 421, 422, 425, 426, 427, 428, 430, 433, 434, 435, 436, 437, 501, 502,  503,  506,  510, 606, 607, 608,
        609, 611, 612, 614, 616, 701, 735, 741, 743, 748, 749, 823, 840, 853, 1021, 1031, 1151, 4251};
    static constexpr qint16 byColumn0[] = {108, 409, 432, 802, 1081};
    // The lists need no order, since they are searched from end to end. 108 misses the first and
    // is found in the second, giving 0; 705 is in neither and gives -1.
    if (std::find(std::begin(byColumn1), std::end(byColumn1), mmc) != std::end(byColumn1))
        return 1;
    if (std::find(std::begin(byColumn0), std::end(byColumn0), mmc) != std::end(byColumn0))
        return 0;
    return -1;
}
