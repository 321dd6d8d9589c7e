#pragma once
// The sheets of MMC 830 to 839 and their sub-sheets 8301, 8311, 8321, 8341, 8351, 8361 and 8370 to
// 8375: a table names each sheet once with its loader and saver (RegisterSheetTable, SheetGroups.h).
//
// Each sheet lives in a file of its own, which lists its loader and saver:
//
//     QList<GroupSheet> Sheets838()          // Sheets838.cpp
//     {
//         return {
//             {{838}, Load838, Save838},
//             {{839}, Load839, Save839},
//         };
//     }
//
// and RegisterMmc830Group (Mmc830Group.cpp) registers the lists of the files as the group's table.
// Both the loader and the saver of a sheet follow its SheetMap (CellMap.h).
//
// Saving runs inside the save dispatcher's transaction (sheet/dispatch/SaveSheet.cpp): a refusal
// (SaveFailure, a failing SaveStep) rolls back everything the saver wrote and tells the user why.
#include "mmc/830/CellMap.h"
#include "sheet/dispatch/SheetGroups.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

struct SheetRowRules;

void RegisterMmc830Group();

namespace mmc830 {
// What the group registers with the after-edit rules for its sheets (AfterEdit830.cpp); called by
// RegisterMmc830Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules830.cpp); called by
// RegisterMmc830Group.
void RegisterCellRules();
} // namespace mmc830

namespace mmc830 {

// The row rules of the 8351 sheet (RowRules8351.cpp).
SheetRowRules RowRules830();
// The hint the 8351 sheet's load shows for the group index shown, below version 213 (none from 213 on).
QString Hint8351(qint16 groupIndex);

// The sheets of the files (see above); a loader and a saver receive the MMC number, the two
// selector indexes (index1 the tenant, index2 the group selector's position) and the MMC's item texts
// and default rows (ContextOf).
QList<GroupSheet> Sheets830(); // 830, 8301, 831, 8311, 832, 8321, 833, 836
QList<GroupSheet> Sheets834(); // 834, 8341, 835, 8351, 8361, 837, 8370 to 8375, 838, 839

// A row of a sheet that shows one record down column 1, and the text its column 1 shows.
struct ShownRow {
    int row;
    QString text;
};
// What the sheet that shows item `item` of table 837 shows in each of the item's rows, in grid order:
// the 837 sheet (items 0 and 2), or with `subSheets` the sheets 8370 to 8375 (which lay item 0 out
// otherwise), with that sheet's item texts and default rows; the reserved rows a sub-sheet hides are
// left out. The print file shows them alike.
QList<ShownRow> ShownRows837(int item, bool subSheets, dao::Recordset &items, dao::Recordset &defaults);
// The rows the 8351 sheet shows of table 8351 on its first page (its only page below version 2.03),
// in grid order, with the MMC's item texts and default rows; the rows it hides are left out. The
// caption of row r is caption r + 1. The print file shows them alike.
QList<ShownRow> ShownRows8351(dao::Recordset &items, dao::Recordset &defaults);
// What the sheet of 834, 835 or 8361 (`mmc`) shows down column 1, in grid order, with the MMC's item texts
// and default rows: the rows of its record that apply to the open file, the rows it hides left out.
// The caption of row r is caption r + 1. The print file shows them alike.
QList<ShownRow> ShownRowsOf(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults);
// What the 8341 sheet shows of field `field` of the table's record (a code beyond its row's codes as its
// number); nothing where no row of the sheet shows the field on the open file (a row it hides).
std::optional<QString> FieldText8341(int field, dao::Recordset &items, dao::Recordset &defaults, const dao::Recordset &record);

// ---- steps the sheets share

// The context of a sheet's cells on the active sheet window: its grid and the item and default rows of
// the MMC, which the loader or saver is handed (`call`: SheetArgs::items, ::defaults; the context reads
// them while `call` lives). Nothing without an open sheet window.
struct SheetContext {
    grid::FlexGrid *grid = nullptr;
    dao::Recordset *items = nullptr;
    dao::Recordset *defaults = nullptr;
    qint16 tenantIndex = 0;
    bool Ok() const { return grid != nullptr; }
    CellContext Cells(bool captionsInRows = true) const
    {
        return CellContext{*grid, *items, *defaults, tenantIndex, captionsInRows};
    }
};
SheetContext ContextOf(const SheetArgs &call);

// A sheet's cells (SheetBehaviour::cells) as the one map `map` gives, whatever the view.
inline std::function<QList<SheetMap>(qint16, qint16)> CellsOf(const SheetMap &(*map)())
{
    return [map](qint16, qint16) { return QList<SheetMap>{map()}; };
}

// Column 0 of the data rows from `firstRow` aligned left and centred vertically (FillStyle stays 1).
void AlignCaptions(grid::FlexGrid &g, int firstRow);
void HideRow(grid::FlexGrid &g, int row);
void HideCol(grid::FlexGrid &g, int col);

// MMC 830 and 8301: whether the open file's model has these settings (models 9 to 12 have none).
bool HasAddressSettings();
// What the 830 sheet shows of part `part` (1 to 4) of address `n` (1 to 4) of its record (nullptr:
// none). The print file shows it alike.
QString Text830(int n, int part, dao::Recordset *record);
// What the card sheet 831, 8311 or 836 (`mmc`) shows of field `field` of a card's record, with the MMC's
// item texts and default rows (a code outside its cell's codes as its number); nothing where no cell of
// the sheet shows the field on the open file. The print file shows it alike.
std::optional<QString> CardFieldText(qint16 mmc, int field, dao::Recordset &items, dao::Recordset &defaults,
                                     const dao::Recordset &record);
// What the list sheet of `mmc` (832, 8321, 833, 839) shows in column `col` of grid row `row` for the
// entry's record (nullptr: the entry has none), with the MMC's item texts and default rows. The print
// file shows it alike.
QString ListText(qint16 mmc, int row, int col, dao::Recordset &items, dao::Recordset &defaults, dao::Recordset *record);
// The cells of the 839 sheet's rows (data row r shows the record of entry r - 1, key field `table`).
const SheetMap &Map839();
// Whether the 8321 sheet shows column `col` in the list of direction `direction` (0 out, 1 in).
bool ColumnShown8321(int direction, int col);
// MMC 830 and 8301: models 9 to 12 have no such settings. The sheet is left without data rows, so the
// framework tells the user there is no data and keeps Save off. True when the sheet stops there.
bool ModelGate(grid::FlexGrid &g);
// The card query of MMC 830 and 8301: true when the model's card table (or the MMC's own table on a
// model without one) holds a record.
bool HasCardsFor(qint16 mmc);
// The cards of MMC 831, 8311 and 836 (cabinet_no, slot_no, card_id in fields 0 to 2): by the model's
// card types; on a model without them the records of the MMC's own table.
dao::Recordset OpenCards(qint16 mmc);
// The cards of the query, in its order: (cabinet_no, slot_no, card_id).
struct Card {
    int cabinet = 0;
    int slot = 0;
    int cardId = 0;
};
QList<Card> CardsOf(dao::Recordset &cards);
// The criterion of a card's record: "cabinet_no = c and slot_no = s".
QString CardCriterion(const Card &card);

// MMC 830 and 8301: on line, asks whether the link is closed after the upload (texts 2330, 2331);
// sets DisconnectAfterUpload and gives the value of the flag field (1 for Yes, 0 for No). Asked before
// anything is written. Off line nothing is asked and nothing answered: no value (the flag field keeps
// what it holds).
std::optional<int> AskDisconnect();

// Language texts of the group's own notes.
constexpr qint16 NoDataText = 2247;

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents830.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc830
