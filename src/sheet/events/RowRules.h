#pragma once
// The fixed per-row rules of two sheets: MMC 841 from version 206 on and MMC 8351 from version 203
// on. For each grid row they decide whether a click makes the cell editable, which keys the cell
// editor takes, what is checked after an edit and which drop-down list the cell offers. All columns
// of a row are treated alike; on MMC 8351 the rules also depend on the group index (the cboGroup
// list position at the time of the event) and, for some rows, on whether ActiveVersion is below 213.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>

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

// True when the sheet of `mmc` applies the row rules at the current ActiveVersion.
bool UsesRowRules(qint16 mmc);
// The rule of a grid row; groupIndex is the cboGroup list position (-1 for none), used by 8351.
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
