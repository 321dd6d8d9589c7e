#pragma once
// The sheets of MMC 840 to 849 and their sub-sheets 8450, 8451 (the two layouts of MMC 845) and 8480:
// a table names each sheet once with its loader and saver (RegisterMmc840Group). 842, 843 and
// 844 have no sheet; 845 arrives as 8450 or 8451.
//
//   840  network settings of the IP ports (one row per port)         find-and-update by port
//   841  the system's IP settings (one record; two layouts by version) the record edited in place
//   8450 the ZUB card, 8451 base station n (table 845, one record per unit, qof_no = index2)
//   846  further network settings of the ports                       find-and-update by port
//   847  eight entries and the selected group (one record)           the record edited in place
//   848  a numbered address list (index = row - 1)                   rewritten to one record per row
//   849  the ZUB card and the ports: two choices each                find-and-update by port
//   8480 two lists: "IP Address" (item 0, saved) and "Mac Address" (item 1, a view)
#include "platform/dao/Dao.h"
#include "sheet/dispatch/FieldCells.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

struct SheetRowRules;

void RegisterMmc840Group();

namespace mmc840 {
// What the group registers with the after-edit rules for its sheets (AfterEdit840.cpp); called by
// RegisterMmc840Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules840.cpp); called by
// RegisterMmc840Group.
void RegisterCellRules();
} // namespace mmc840

namespace mmc840 {
// The row rules of the 841 sheet (RowRules841.cpp).
SheetRowRules RowRules840();
// The cells of the 840 sheet, one per grid column (`at`) of a port's row.
fieldcells::SheetMap Cells840();
// A loader and a saver read the item texts of the MMC in `items` (SheetArgs::items).
void Load840(qint16 mmc, qint16 index1, dao::Recordset &items);
void Save840(dao::Recordset &items);
void Load841(dao::Recordset &items);
void Save841(dao::Recordset &items);

// A value of the 841 sheet as the sheet shows it for this file's version: the field it shows, the
// caption of its row (mmc_text id) and its text (a passcode as PasscodeMark, or "" when none is stored).
struct Shown841 {
    int field;
    int caption;
    QString text;
};
// The values the sheet shows for the current record of `record` (table 841), or for a table without a
// record (nullptr: each row's value of a new record), item texts from `items`.
QList<Shown841> ShownRows841(dao::Recordset *record, dao::Recordset &items);
// The cells of the ZUB card sheet (unit 0, 8450) or of a base station sheet (8451), one per grid row
// (`at`) of column 1.
fieldcells::SheetMap Cells845(qint16 unit);
void Load845(qint16 unit, dao::Recordset &items);
void Save845(qint16 unit, dao::Recordset &items);
// The cells of the 846 sheet, one per grid column (`at`) of a port's row.
fieldcells::SheetMap Cells846();
void Load846(qint16 mmc, qint16 index1, dao::Recordset &items);
void Save846(dao::Recordset &items);
// The cells of entry `entry` (value column 1 to 8) of the 847 sheet, one per grid row (`at`).
fieldcells::SheetMap Cells847(int entry);
// The list modes the 847 sheet's group selector offers: item texts 0 and 1 of `items`, each that is
// not empty; and the one it shows for the stored field 0 (`record`: the table holds one), the first
// for a value it does not offer or without a record.
QStringList ListModes847(dao::Recordset &items);
int ListModeShown847(bool record, const QVariant &stored, int modes);
void Load847(dao::Recordset &items);
void Save847(dao::Recordset &items);
// The cells of the 848 sheet and of list `list` of 8480, one per grid column (`at`) of an entry's row.
fieldcells::SheetMap Cells848();
fieldcells::SheetMap Cells8480(int list);
void Load848(dao::Recordset &items);
void Save848(dao::Recordset &items);
// The cells of the 849 sheet, one per grid column (`at`) of a port's row.
fieldcells::SheetMap Cells849();
void Load849(qint16 mmc, qint16 index1, dao::Recordset &items);
void Save849(dao::Recordset &items);
// The entries a list of 8480 shows (its rows 1 to n stand for the records of index 0 to n - 1): 100 of
// the IP address list, 40 of the hardware address list.
int Entries8480(int list);
void Load8480(qint16 list, dao::Recordset &items);
void Save8480(qint16 list, dao::Recordset &items);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents840.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc840
