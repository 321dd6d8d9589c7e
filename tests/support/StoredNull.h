#pragma once
// A stored Null, as the database layer reads and writes it: the invalid QVariant (dao::IsNull). The
// fixtures that build field values or compare what a field holds spell it Null.
#include <QVariant>

inline const QVariant Null;
