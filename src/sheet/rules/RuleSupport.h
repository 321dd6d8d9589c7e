#pragma once
// Small helpers shared by the editing rules: the selector indexes, the reading of a rule row of the
// AfterEdit, BeforeEdit and KeyPressEdit tables, numbers of cell texts, and the refusal of an edit.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class frmChild;

namespace rules {

// The index of the entry a selector shows: its current index, 0 when its text is empty or no entry
// is selected.
qint16 SelectorIndex(const QComboBox *selector);

// -1 when the row's trimmed country, System and Version fields accept the open file or system.
// A Null field reads as "" (the row then applies nowhere).
bool RowApplies(dao::Recordset &rs);

// The 1-based position of cell (row, col) in a rule row: col + 1 when field 1 (RuleAxis) is 0 or
// Null, else row + 1.
int RulePosition(dao::Recordset &rs, qint32 row, qint32 col);
// The kind digit of position p (character p of field 2): 1 to 9, or 0 for any other character, a
// position beyond the text or a Null field.
int RuleKind(dao::Recordset &rs, int position);
// The kinds of a position of each rule table (RuleKind; 0: no rule).
// KeyPressEdit, the keys a cell takes (any other kind: every key).
enum KeyFilterKind : int {
    DigitKeys = 2,   // the digits
    DialKeys = 3,    // the digits, # and *
    GroupKeys = 4,   // the digits and the characters the sheet's group gives (KindFourKeyRules)
    AddressKeys = 5, // an address: twelve digits, or the dotted form the cell shows
};
// BeforeEdit, the list the cell's editor offers (any other kind: none).
enum BeforeEditKind : int {
    StationListKind = 1, // the stations of the LineType row the parameter names
    ItemRangeKind = 2,   // the sheet's item texts of a range of codes
    NumberRangeKind = 3, // the numbers of a range
};
// AfterEdit, the check of an edited text (4, 8 and 9: none of their own).
enum AfterEditKind : int {
    ListKind = 1,     // one of the values of a list kind (ShowCellSelection)
    RangeKind = 2,    // a whole number in a range
    AtLeastKind = 3,  // at least as many characters as the parameter
    AtMostKind = 5,   // at most as many characters: a longer text is cut after asking
    ExactlyKind = 6,  // exactly as many characters: a longer text is cut after asking
    PortCellKind = 7, // the group's port checks (PortCellChecks)
};
// One applicable BeforeEdit row of an MMC: its axis (positions are columns, else rows), its kind
// digits (RuleKind of each position) and the trimmed parameters of its positions.
struct ListRule {
    bool byColumn = true;
    QString kinds;
    QStringList params;
};
// The applicable BeforeEdit rows of an MMC, in the table's order. A row that cannot be read throws, as
// the table's reading does.
QList<ListRule> ListRulesOf(qint16 mmc);
// The item codes (first, last) of the list `rows` give at `position` (1-based, as each row counts it), as
// a cell's editor finds it: the first row with a rule at that position; nothing unless that rule is a
// list of item texts (ItemRangeKind, parameter "AAABBB": codes AAA to BBB).
std::optional<std::pair<qint16, qint16>> ItemRangeOf(const QList<ListRule> &rows,
                                                     const std::function<int(const ListRule &row)> &position);

// Field position + 2 as text ("" for Null or a position beyond the row).
QString RuleParam(dao::Recordset &rs, int position);
// The same, Null kept as an invalid QVariant.
QVariant RuleParamValue(dao::Recordset &rs, int position);

// The numeric value of a text rounded to a whole number, half to even (texts of the cells and rule
// parameters).
double WholeValue(const QString &text);

// Opens the item texts of an MMC ("SELECT * FROM <ItemTableName> WHERE mmc_no =<mmc>").
dao::Recordset OpenItemTexts(qint16 mmc);

// Refuses the edit of cell (row, col): OldCellText goes back into that cell and CellEditAccepted
// becomes 0.
void RefuseEdit(frmChild &sheet, qint32 row, qint32 col);

// An address cell (key rule kind 5, digits and dots) takes an address typed as twelve digits, three
// a part ("192168001010"), or as it shows it: four numbers 0 to 255 joined by dots ("192.168.1.10").
// Either form reads the same, whether typed, pasted or judged at Save.
enum class AddressFault {
    None,         // `dotted` holds the address
    Short,        // fewer than twelve digits and no dot
    Malformed,    // another character, a number of digits other than twelve, not four dotted parts
    PartAbove255, // a part above 255
};
AddressFault ReadAddress(const QString &trimmed, QString &dotted);
// The message of a fault other than PartAbove255 (which has the range message).
QString AddressFaultText(AddressFault fault);

} // namespace rules
