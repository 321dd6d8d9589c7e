#pragma once
// The sheets of MMC 800 to 829 and their sub-sheets 8071, 8201 and 8202: two tables, each naming a
// sheet once with its loader and saver. Group 800 serves 801 to 805, 807 to 809 and 8071; group 810
// serves 810 to 812, 816, 820 to 826, 829, 8201 and 8202. Every other number (800, 806, 813-815, 817-819, 827, 828, and anything outside
// the two ranges) loads and saves nothing.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// Registers both tables with the sheet dispatchers (groups 800 and 810).
void RegisterMmc800Group();

namespace mmc800 {
// What the group registers with the after-edit rules for its sheets (AfterEdit800.cpp); called by
// RegisterMmc800Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules800.cpp); called by
// RegisterMmc800Group.
void RegisterCellRules();
} // namespace mmc800

// The loaders and savers. Those that read the MMC's item texts or defaults take them from the
// dispatcher (SheetArgs::items, ::defaults) as `items` and `defaults`.
namespace mmc800 {

void Load801();
void Save801();
void Load802(qint16 tenant, qint16 group, dao::Recordset &items);
void Save802(qint16 tenant, dao::Recordset &items);
// The code the 802 sheet shows for MMC number `mmc` (three digits) when its record has no value: the
// catalogue's default of the first MmcList entry the sheet lists under that number; nothing when the
// sheet lists no such MMC.
std::optional<qint16> DefaultCode802(int mmc);
// The card of a cabinet and slot as the 803 sheet lists it: its name and its number of ports (rows 1
// to `ports` stand for the ports 0 to ports - 1; none without a card).
struct Card803 {
    int ports = 0;
    QString name;
};
// Nothing when table 999 cannot be read.
std::optional<Card803> CardOf803(qint16 cabinet, qint16 slot);
void Load803(qint16 cabinet, qint16 slot);
void Save803(qint16 cabinet, qint16 slot);
void Load804(dao::Recordset &items, dao::Recordset &defaults);
void Save804(dao::Recordset &items, dao::Recordset &defaults);
// A row of the 804 sheet: the input/output port (ioport) it shows and the number its column 0 shows.
struct Port804 {
    int ioport;
    int label;
};
// The rows of the 804 sheet on the open file's model, for a layout of `layoutRows` rows of which
// `fixedRows` are fixed; without them, as the reference layout gives them.
QList<Port804> Ports804(int layoutRows, int fixedRows);
QList<Port804> Ports804();
// What column `col` (1 to 8) of the 804 sheet shows for port `ioport`, with the MMC's item texts and
// default rows: the item text of a code among those the column's list offers (another code as its number), a number, the port's
// default for a field that is not set or a port without a record (`record` nullptr). The print file
// shows it alike.
QString Text804(dao::Recordset &items, dao::Recordset &defaults, int col, int ioport, dao::Recordset *record);
void Load805(dao::Recordset &items, dao::Recordset &defaults);
void Save805(dao::Recordset &items);
// Row `row` of the 805 sheet: the field it shows (-1: none on this model), what it shows for the record
// (nullptr: none), with the MMC's item texts and default rows (the row's default for a field that is
// not set), and whether the sheet hides it (`number` and `option` the captions of its columns 0 and 1,
// `last` the layout's last row). The print file shows the rows alike.
int Field805(int row);
QString Text805(dao::Recordset &items, dao::Recordset &defaults, int row, dao::Recordset *record);
bool Hidden805(const QString &number, const QString &option, int row, int last);
void Load807(qint16 mmc, qint16 group, dao::Recordset &defaults);
// What the 807 / 8071 sheet shows for value field `field` of a type's record (nullptr: the type has
// none), in its all-types grid or (`fx`) in its FX grid: the stored value + 1, the row's default when
// it is not set. The print file shows it alike.
QString Text807(dao::Recordset &defaults, qint16 mmc, bool fx, int field, dao::Recordset *record);
void Save807(qint16 mmc, qint16 group);
// The second grid of the 807 / 8071 sheet (the FX view): one small number per row.
void RegisterCountGrid807();
void Load808(dao::Recordset &items, dao::Recordset &defaults);
// The query of the cards the 808 sheet lists, a row each in its order (cabinet_no, slot_no first).
QString CardQuery808();
// What column `col` (2 or 3) of the 808 sheet shows for a card's record (nullptr: the card has none),
// with the MMC's item texts and default rows. The print file shows it alike.
QString Text808(dao::Recordset &items, dao::Recordset &defaults, int col, dao::Recordset *record);
void Save808(dao::Recordset &items);
void LoadOneCode(qint16 mmc, dao::Recordset &items); // 809, 811 and 812
void SaveOneCode(qint16 mmc, dao::Recordset &items);
void Load810(qint16 group, dao::Recordset &items);
void Save810(qint16 group, dao::Recordset &items);
void Load816(dao::Recordset &items, dao::Recordset &defaults);
// What the 816 sheet shows: the entry of its group selector for the record (nullptr: none; 0 the first
// entry, language text 295, 1 the second, 294), whether it hides data row `row` (rows 4, 5 and 10),
// and what column `col` (2 or 3) of row `row` shows, with the MMC's item texts and default rows (the
// default of a field not set or a record the table lacks). The print file shows them alike.
int Choice816(dao::Recordset *record);
bool Hidden816(int row);
QString Text816(dao::Recordset &items, dao::Recordset &defaults, int row, int col, dao::Recordset *record);
void Save816(dao::Recordset &items);
void Load820(qint16 mmc, dao::Recordset &items); // 820, 8201 and 8202
void Save820(qint16 mmc, dao::Recordset &items);
void Load821(dao::Recordset &items);
// The query of the cards the 821 sheet lists, a row each in its order (cabinet_no, slot_no first; a
// card without both is not listed), and what its column 2 shows for a card's record (nullptr: none).
QString CardQuery821();
QString Text821(dao::Recordset &items, dao::Recordset *record);
void Save821(dao::Recordset &items);
void Load822(qint16 tenant, dao::Recordset &items);
void Save822(dao::Recordset &items);
void Load823(qint16 group, dao::Recordset &items, dao::Recordset &defaults);
// What the 823 sheet shows for feature `feature` (0 to 53) of a class's record (nullptr: the class
// has none), with the MMC's item texts and default rows: a two-state feature as item 10 or 11 (11
// when not set), feature 50 as its item text, the others as numbers, a field not set as the
// feature's default. The print file shows it alike.
QString Text823(dao::Recordset &items, dao::Recordset &defaults, int feature, dao::Recordset *record);
void Save823(qint16 group, dao::Recordset &items);
void Load824(qint16 tenant, dao::Recordset &items);
// What column `col` (2 and up) of the 824 sheet shows for an entry's record, with the MMC's item
// texts. The print file shows it alike.
QString Text824(dao::Recordset &items, int col, dao::Recordset &record);
void Save824(dao::Recordset &items);
void Load825(qint16 tenant, dao::Recordset &items);
void Save825(qint16 tenant, dao::Recordset &items);
void Load826();
void Save826();
void Load829(qint16 group, dao::Recordset &items, dao::Recordset &defaults);
// What row `row` (1 to 18) of the 829 sheet shows of a port's record (nullptr: the port has none, and
// every row shows its default), with the MMC's item texts and default rows. The print file shows it
// alike.
QString Text829(int row, dao::Recordset *record, dao::Recordset &items, dao::Recordset &defaults);
void Save829(qint16 group, dao::Recordset &items, dao::Recordset &defaults);

// The FX type of table 807 (3 on models 17 and 18; 11 below version 300, else 12) and 8071 (14).
qint16 FxType(qint16 mmc);
// The view of the MMC 810 sheet for a group index: 0 System Halt, 1 Rack Halt, 2 Card Halt.
int HaltView(qint16 group);
// The captions of its views (language texts).
constexpr qint16 SystemHaltText = 12480;
constexpr qint16 CabinetText = 12481;
constexpr qint16 StatusText = 12482;
constexpr qint16 SlotText = 12483;
constexpr qint16 CardNameText = 12484;
// What the views of the 810 sheet show of table 810 (`rs`, open): the status code (0 running, 1
// halted: the item text shown) and the stored type that decides it; `found` false where no record
// decides it (the view shows code 0). The print file shows them alike.
struct HaltStatus {
    int code = 0;
    QVariant stored;
    bool found = false;
};
HaltStatus SystemHaltStatus(dao::Recordset &rs);
HaltStatus RackHaltStatus(dao::Recordset &rs, int cabinet); // cabinet from 1
// A row of the Card Halt view: its cabinet and slot, from 1 (twelve slots a cabinet).
struct HaltSlot {
    int cabinet = 1;
    int slot = 1;
};
HaltSlot HaltSlotOfRow(int row);
// The name of the card the Card Halt view shows in the row of a slot, with the model's cards
// (OpenCardRows) and table 999; nothing where the view hides the row (no 999 row, no card, a card the
// model's cards do not name).
std::optional<QString> HaltCard(dao::Recordset &cards, dao::Recordset &slotRows, const HaltSlot &place);
HaltStatus CardHaltStatus(dao::Recordset &rs, const HaltSlot &place);
// The ports MMC 822 lists and the port of the first MMC 824 entry less one, by model; {0, -1} and
// -1 for a model without them.
struct PortRange {
    int first = 0;
    int last = -1;
};
PortRange Mmc822Ports(int model);
int Mmc824Base(int model);
// Whether a save of MMC 824 writes field 5 (the station display code).
bool Mmc824WritesDisplayCode();

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents800.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc800
