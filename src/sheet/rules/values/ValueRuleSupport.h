#pragma once
// What the value rules share: the length question with its cut, the repeat messages, the twelve-digit
// address cells and the type text of a station.
#include "sheet/rules/AfterEditRules.h"

#include <QString>

#include <span>

namespace grid {
class FlexGrid;
}

namespace valuerules {

// The edited sheet's grdForm.
grid::FlexGrid &Grid(AfterEditContext &c);

// The length question with limit `limit`, asked when the edited cell's text is longer: Yes keeps the
// first `limit` characters (the edited text becomes the cut text, trimmed) and gives true; No
// refuses the edit and gives false. A text within the limit gives true without asking.
bool LengthQuestion(AfterEditContext &c, int limit);

// The repeat message (2038, critical, title 2024); with a row number, 2038 + 2395 + the number.
void RepeatMessage();
void RepeatMessage(qint32 otherRowNumber);

// Row of the sheet from FixedRows to Rows - 1, other than `skip`, whose trimmed text in column `col`
// equals `text` (exact); -1 when none. The loop runs on ChildRow.
qint32 RowHolding(AfterEditContext &c, qint32 col, const QString &text, qint32 skip, qint32 fromRow = -1);

// The address rule: twelve digits, three per part, written back as a dotted address. Refuses
// anything else with its message.
void AddressRule(AfterEditContext &c);

// The item of the sheet that names a station's kind, by the device of its port.
struct DeviceItem {
    int device;
    qint16 item;
};
// The station sheets' items: a station set, a group port, the kinds of line (any other device: 1).
inline constexpr DeviceItem StationDeviceItems[] = {{100, 10}, {101, 9}, {102, 2}, {103, 3}, {104, 5}, {105, 5}};

// The item text that names the kind of the station with number `station` in the tenant of the edit
// (table 724 of SystemDb), by the port's device in `items` (a device it does not name: item 1); ""
// when no port has that number.
QString StationTypeText(AfterEditContext &c, const QString &station, std::span<const DeviceItem> items = StationDeviceItems);

// True when every character of `text` is a decimal digit (and there is at least one).
bool AllDigits(const QString &text);

// The edited text as a whole number (kept as a double so that a long number reaches the range check).
double EditedWhole(AfterEditContext &c);
// CheckCellRangeOf of the edited text.
void Range(AfterEditContext &c, qint16 low, qint32 high);
// A value that stands once among rows fromRow.. of its column: 2038 and the refusal at a repeat.
bool OnceInColumn(AfterEditContext &c, qint32 fromRow);

} // namespace valuerules
