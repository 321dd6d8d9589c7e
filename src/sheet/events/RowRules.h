#pragma once
// The fixed per-row rules of a sheet whose rows are each a setting of their own (the system's IP
// settings, the media settings of the DOB cards): for each grid row they decide whether a click makes
// the cell editable, which keys the cell editor takes, what is checked after an edit and which
// drop-down list the cell offers. All columns of a row are treated alike; the rule of a row may also
// depend on the group index (the cboGroup list position at the time of the event). The group of such
// a sheet registers its rules (RowRules() below); the cells of every other sheet follow the editing
// rules (EditRules.h).
#include "platform/dao/Dao.h"
#include "sheet/dispatch/GroupHooks.h"

#include <QList>
#include <QString>

#include <functional>

class frmChild;

// DigitsAndDots: an address, typed as twelve digits or as the dotted form it shows.
enum class RowKeyRule { Refused, Any, AnyBelow, Digits, ZeroOne, DigitsAndDots };
enum class RowCheckRule {
    None,
    Range,        // CheckCellRange(low, high, numeric value)
    RangeNumber,  // Range; an accepted value is written back as its decimal number
    NotEmpty,     // an emptied cell silently gets its old text back; the edit still counts
    AtMost8,      // more than 8 characters: the cut question
    Exactly8,     // more than 8: the cut question; fewer: the length message
    Version,      // MMC 841 rows 1-5, 7-10: "304" -> "V3.04", "1203" -> "V12.03"
    Address,      // MMC 841 row 21: twelve digits -> dotted address
    Interval,     // MMC 841 row 43: 0, or 30..1800 in steps of 10
    ZeroOrRange,  // 0 accepted, else Range
    EmptyOrRange, // an empty cell accepted, else Range
};
enum class RowListRule { None, Items, EditableItems, EditableNonEmptyItems };

struct RowRule {
    bool editable = false;
    RowKeyRule key = RowKeyRule::Refused;
    int keyLimit = 0; // keys pass while the editor holds fewer bytes than this
    RowCheckRule check = RowCheckRule::None;
    qint32 low = 0;
    qint32 high = 0;
    RowListRule list = RowListRule::None;
    QList<qint16> items; // the item text numbers of the list, in order
};

// The row rules a group registers for its sheets that have them:
//
//     RowRules().Register(840, mmc840::RowRules840());
struct SheetRowRules {
    // Whether the sheet of `mmc` applies its row rules at the current ActiveVersion.
    std::function<bool(qint16 mmc)> uses = {};
    // The rule of a grid row; groupIndex is the cboGroup list position (-1 for none).
    std::function<RowRule(qint16 mmc, int groupIndex, int row)> ruleOf = {};
};
inline constexpr auto RowRules = GroupHooks<SheetRowRules>::Of<struct RowRulesTag>;

// True when the sheet of `mmc` applies the row rules at the current ActiveVersion.
bool UsesRowRules(qint16 mmc);
// The rule of a grid row; groupIndex is the cboGroup list position (-1 for none). A row of a sheet
// without row rules has the empty rule (not editable, no key).
RowRule RowRuleOf(qint16 mmc, int groupIndex, int row);

// The four decisions for the sheet (its txtMmc and cboGroup give the MMC and the group index).
// Click: sets grdForm's Editable to 2 or 0.
void RowRuleClick(frmChild &sheet, qint32 row);
// Key filter: n is the byte length of the editor text before the key; a refused key is set to 0.
void RowRuleKeyPress(frmChild &sheet, qint32 row, int n, int &keyAscii);
// After-edit checks of cell (row, col); CellEditAccepted is already -1. A refusal writes OldCellText
// back into that cell and sets CellEditAccepted to 0.
void RowRuleAfterEdit(frmChild &sheet, qint32 row, qint32 col);
// The ComboList text of the row; items is the item-text recordset of the MMC.
QString RowRuleComboList(frmChild &sheet, dao::Recordset &items, qint32 row);
