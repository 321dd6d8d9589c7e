#pragma once
// The parts the groups write the row rules of their sheets with (sheet/events/RowRules.h).
#include "sheet/events/RowRules.h"

#include <QList>

namespace rowrules {

using K = RowKeyRule;
using C = RowCheckRule;
using L = RowListRule;

// The item text numbers first to last.
QList<qint16> Span(qint16 first, qint16 last);
// An editable row (unless `editable` says otherwise) with these keys, check and list.
RowRule Rule(K key, int limit, C check, qint32 low = 0, qint32 high = 0, L list = L::None, QList<qint16> items = {},
             bool editable = true);
// A row that offers the item texts `items` and takes no emptied cell.
RowRule NotEmptyList(K key, QList<qint16> items);

} // namespace rowrules
