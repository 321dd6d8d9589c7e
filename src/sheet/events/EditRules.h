#pragma once
// The editing rules of the sheet cells as the sheet window calls them: editability of a cell, the
// drop-down list built from a BeforeEdit rule row, the key filter of the cell editor, the after-edit
// rules of a changed cell, and the range check with its message.
//
// The rules themselves live with the cell editing rules; they install their procedures into the
// slots of EditRules() when they are built. Every slot starts with a neutral default, so a sheet
// works without them: a cell is editable where the layout has a data cell, no rule row gives a list,
// every key and every value is accepted. The range check starts with its full behaviour.
//
// Every slot receives the sheet window whose grdForm the rule works on (the active sheet window in
// the program; any window in tests).
#include "platform/dao/Dao.h"

#include <QString>

#include <functional>

class frmChild;

struct EditRuleSlots {
    // Sets grdForm's Editable to 2 (editable by keyboard and mouse) or 0 for cell (row, col).
    // Default: 2 outside the fixed rows and columns, 0 on a fixed cell.
    std::function<void(frmChild &sheet, qint16 mmc, qint32 row, qint32 col)> DecideCellEditable;

    // Filters one key typed into the open editor of cell (row, col); sets keyAscii to 0 to drop it.
    // Default: every key passes.
    std::function<void(frmChild &sheet, qint16 mmc, qint32 row, qint32 col, qint16 &keyAscii)> FilterKeyPress;

    // The after-edit rules of the changed cell (row, col). A refusal writes OldCellText back into that
    // cell and sets CellEditAccepted to 0; the rules never touch SheetModified. Default: accepted.
    std::function<void(frmChild &sheet, qint16 mmc, qint32 row, qint32 col)> AfterEditCell;

    // Sets grdForm's ComboList for cell (row, col) from the BeforeEdit rule row the recordset stands
    // on; position is the 1-based rule position (col + 1 or row + 1). The recordset stays open.
    // Default: no list (ComboList stays as the caller left it, the empty text).
    std::function<void(frmChild &sheet, qint16 mmc, dao::Recordset &rule, qint32 row, qint32 col, quint8 position)>
        SetCellComboList;

    // Nothing when minimum <= value <= maximum. Otherwise the range message (critical icon, title text
    // 2028; text 2025, the minimum, 2026, the maximum, 2027), OldCellText written back into cell
    // (row, col) of grdForm and CellEditAccepted set to 0. A row or column below 0 names no cell: the
    // message is shown and CellEditAccepted cleared, and no cell is touched.
    std::function<void(frmChild &sheet, qint16 minimum, qint32 maximum, qint32 value, qint32 row, qint32 col)> CheckCellRange;

    // Judges `value` for cell (row, col) by the checks of the after-edit rules that change nothing
    // (an item list's texts, the rule table's range and lengths), without a message and without
    // touching the grid: true when the value stands; otherwise false with the reason in `why`.
    // Default: every value stands.
    std::function<bool(frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &value, QString &why)> JudgeValue;
};

// The installed rules (defaults until the editing rules install theirs).
EditRuleSlots &EditRules();
// Puts every slot back to its default.
void ResetEditRules();

// The texts of the range message, as CheckCellRange shows it.
QString RangeMessageText(qint32 minimum, qint32 maximum);
