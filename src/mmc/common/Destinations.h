#pragma once
// What the destination cells of the 600 and 730 groups share (MMC 607, 732 and 733): a destination is
// a station number, a paging entry P01 to P12 or, on some sheets, a letter; the cell beside it shows
// its type.
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/values/ValueRuleSupport.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

namespace destinations {

// The paging entries P01 to P12 a destination list offers.
QStringList PagingEntries();

// The columns of a sheet that take a range.
struct ColumnRange {
    std::initializer_list<int> cols;
    int low;
    int high;
};
// The range check of the first entry of `table` naming the edited column; false when none does.
bool RangeByColumn(AfterEditContext &c, std::initializer_list<ColumnRange> table);

// What a sheet's destination cell takes besides stations and paging entries.
struct DestinationKind {
    // Letters (typed in either case) that stand for themselves and are their own type.
    QString letters = {};
    // The item naming a station's type, by the device of its port.
    std::span<const valuerules::DeviceItem> stationTypes = {};
};

// The destination typed into the edited cell: a letter of the sheet's, a paging entry (P and its
// digits, or P alone for the list of them), or a station the sheet's list kind (its MMC) offers;
// column `typeCol` of the row then shows its type.
void DestinationEntry(AfterEditContext &c, int typeCol, const DestinationKind &kind);

} // namespace destinations
