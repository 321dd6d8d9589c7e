/*
 * Builds row rules from plain arguments; NotEmptyList goes through Rule with a limit and bounds of
 * 0.
 */
#include "mmc/common/RowRuleParts.h"

#include <utility>

namespace rowrules {

QList<qint16> Span(qint16 first, qint16 last)
{
    QList<qint16> ids;
    // Both ends are included: Span(3, 5) gives 3, 4, 5, and a first above last gives an empty
    // list.
    for (qint16 k = first; k <= last; ++k)
        ids.append(k);
    return ids;
}

RowRule Rule(K key, int limit, C check, qint32 low, qint32 high, L list, QList<qint16> items, bool editable)
{
    RowRule r;
    r.editable = editable;
    r.key = key;
    r.keyLimit = limit;
    r.check = check;
    r.low = low;
    r.high = high;
    r.list = list;
    r.items = std::move(items);
    return r;
}

RowRule NotEmptyList(K key, QList<qint16> items)
{
    return Rule(key, 0, C::NotEmpty, 0, 0, L::Items, std::move(items));
}

} // namespace rowrules
