#pragma once
// The rules that run before and while a cell is edited: whether the cell may be edited
// (DecideCellEditable), the drop-down list its editor offers (SetCellComboList, from a BeforeEdit
// row), and the filter of the keys typed into the editor (FilterKeyPress, from KeyPressEdit; lengths
// in bytes of the ANSI code page).
#include "platform/dao/Dao.h"
#include "sheet/dispatch/GroupHooks.h"
#include "sheet/rules/CellView.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class frmChild;

// A group's rule of whether a cell of its sheets may be edited, asked after the default of the key
// rule table (DecideCellEditable): 2 or 0, or nothing to keep the default. `group` and `tenant` are
// the indexes the sheet's selectors show.
using EditableRuleProc = std::function<std::optional<int>(CellView &cell, qint16 group, qint16 tenant)>;
inline constexpr auto EditableRules = GroupHooks<EditableRuleProc>::Of<struct EditableRulesTag>;
// Whether every cell of a group's sheet may be edited, the fixed ones too, whatever the key rule
// table says (a sheet whose rows are all its own entries).
using EveryCellEditableProc = std::function<bool(qint16 mmc)>;
inline constexpr auto EveryCellEditable = GroupHooks<EveryCellEditableProc>::Of<struct EveryCellEditableTag>;
// A group's own list for the editor of a cell whose BeforeEdit row names one (SetCellComboList), in
// place of the row's; nothing to take the row's. `group` is the index the group selector shows.
using OwnComboListProc = std::function<std::optional<QString>(CellView &cell, qint16 group)>;
inline constexpr auto OwnComboLists = GroupHooks<OwnComboListProc>::Of<struct OwnComboListsTag>;
// What a group makes of the list a BeforeEdit row of its sheet named, of row kind `kind` (1 the
// station numbers, 2 item texts, 3 numbers): the list changed in place.
using ComboListChangeProc = std::function<void(CellView &cell, int kind, QString &list)>;
inline constexpr auto ComboListChanges = GroupHooks<ComboListChangeProc>::Of<struct ComboListChangesTag>;
// What a cell of key rule kind 4 (digits and the sheet's characters) of a group's sheet takes.
struct KindFourKeys {
    std::optional<QString> others; // the characters it takes besides the digits; nothing: every one
    bool binaryDigits = false;     // of the digits only 0 and 1
};
using KindFourKeysProc = std::function<KindFourKeys(qint16 mmc)>;
inline constexpr auto KindFourKeyRules = GroupHooks<KindFourKeysProc>::Of<struct KindFourKeyRulesTag>;
// The rule of a group whose sheets `mmcs` take the characters `others` besides the digits and whose
// other sheets take what the key rule does.
inline KindFourKeysProc OthersOnSheets(QList<qint16> mmcs, QString others)
{
    return [mmcs, others](qint16 mmc) { return mmcs.contains(mmc) ? KindFourKeys{.others = others} : KindFourKeys{}; };
}
// Whether a cell of a group's sheet takes a key its key rule (of kind `kind`) refuses, by what the
// grid shows around it; `editText` is what the editor holds before the key.
using ExtraKeyProc = std::function<bool(const grid::FlexGrid &grid, qint16 mmc, qint32 row, qint32 col, int kind, QChar key,
                                        const QString &editText)>;
inline constexpr auto ExtraKeyRules = GroupHooks<ExtraKeyProc>::Of<struct ExtraKeyRulesTag>;

// Sets grdForm's Editable to 2 or 0 for cell (row, col): the default from the MMC's first applicable
// KeyPressEdit row (kind digit above 0: editable; no applicable row leaves Editable as it was),
// then the rule of the MMC's group (EditableRules), if it has one; 2 for every cell of a sheet its
// group makes wholly editable (EveryCellEditable).
void DecideCellEditable(frmChild &sheet, qint16 mmc, qint32 row, qint32 col);

// Sets grdForm's ComboList from the BeforeEdit row `rule` stands on (position: 1-based): station
// numbers of a LineType row (kind 1), a range of item texts (2) or numbers (3), or the group's own
// list (OwnComboLists); the group may change the row's list (ComboListChanges).
void SetCellComboList(frmChild &sheet, qint16 mmc, dao::Recordset &rule, qint32 row, qint32 col, quint8 position);

// True when cell (row, col) is the cell whose editor was last given a list of item texts, and `text`
// is none of them and no number: a text typed there that the list lacks cannot be stored.
bool IsUnlistedItemText(const frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &text);

// True when cell (row, col) is the cell whose editor was last given a list of item texts (one at
// least), and `text` is a number, none of them.
bool IsItemListNumber(const frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &text);

// True when cell (row, col) is the cell whose editor was last given a list of item texts, and `text`
// is one of them: an entry of the cell's own list (its "None" too, which is then that entry's value).
bool IsListedItemText(const frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &text);

// Filters one key typed into the editor of cell (row, col); a refused key is set to 0. An MMC
// without an applicable KeyPressEdit row accepts no key.
void FilterKeyPress(frmChild &sheet, qint16 mmc, qint32 row, qint32 col, qint16 &keyAscii);

// Whether a whole text could be typed into cell (row, col) of the MMC's sheet as the key filter takes
// keys: the index of the first character the cell's key rule refuses, or -1 when it takes every one
// (the length is not tested). `takes`, when given, says what the cell takes ("digits, # and *").
qsizetype FirstKeyRefused(qint16 mmc, qint32 row, qint32 col, const QString &text, QString *takes = nullptr);

// The key rule kind of cell (row, col) of the MMC (KeyPressEdit: 0 none, 1 any, 2 digits, 3 digits,
// "#" and "*", 4 digits and the MMC's characters, 5 an address of digits and dots).
int KeyRuleKind(qint16 mmc, qint32 row, qint32 col);
// The longest text in bytes that any cell of the MMC's sheet takes typed: the largest length its
// applicable KeyPressEdit row gives a position; 0 without such a row.
int LongestTypedText(qint16 mmc);
