#pragma once
// The sheets of MMC 850 to 899 and 8511: a table names each sheet once with its loader and saver.
// Loaded and saved: 852, 853 (index2 the type shown), 854, 860, 8511. Loaded
// only (views): 850, 851, 856, 859. Every other number of the range loads and saves nothing.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

void RegisterMmc850Group();

namespace mmc850 {
// What the group registers with the after-edit rules for its sheets (AfterEdit850.cpp); called by
// RegisterMmc850Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules850.cpp); called by
// RegisterMmc850Group.
void RegisterCellRules();
} // namespace mmc850

namespace mmc850 {
// A row of the 850 sheet as its loader fills it: the grid row, what it writes in columns 0 and 1 (card
// rows only: the layout captions rows 1 to 26) and in column 2, and whether the model shows the row.
struct Row850 {
    int row = 0;
    QString caption, unit, value;
    bool shown = true;
};
// The rows of the 850 sheet from the first record of table 850 and the cards of table 999, in grid
// order: rows 1 to 26, then the card rows from 27 on; none when table 850 holds no record.
QList<Row850> Rows850();
void Load850();
void Load851();
void Load852(dao::Recordset &items);
void Save852(dao::Recordset &items);
// The records of type `type` the 853 sheet shows (those of `rs` from its current record on, in its
// order: a state 0 or 1, and on the port types a port with a station number), each with the text of
// its column 1 (the station number, or the entry number counted from 1).
struct Shown853 {
    QVariant bookmark;
    QString column1;
};
QList<Shown853> ShownRecords853(dao::Recordset &rs, qint16 type);
void Load853(qint16 type, dao::Recordset &items);
void Save853(qint16 type, dao::Recordset &items);
void Load854();
void Save854();
void Load856();
// What the 856 sheet shows of a record: its station (column 1; nothing for a port not set, this
// program's name above the port limit) and each part of its two dates (columns 2 to 9: "Not set",
// "Unknown" for 111, else the number).
QString StationText856(const QVariant &port, int limit);
QString PartText856(const QVariant &v);
void Load859();
// The rules of the 859 sheet's rows (1 to 6), which its print section follows: the version a row shows
// (VersionText859 of field VersionField859), whether it shows the card of field row - 1, whether it
// shows at all.
QString VersionText859(const QVariant &v);
int VersionField859(int row);
bool ShowsCard859(int row);
bool ShowsRow859(int row);
void Load860(dao::Recordset &items);
// Whether the 860 sheet shows its row `row` (the setting of field row - 1) captioned `caption` on the
// open system's model: not a row captioned "Reserved", nor one the model has no such setting for.
bool ShowsRow860(int row, const QString &caption);
// What row `row` of the 860 sheet shows of its field (`stored`; Null where the table holds no
// record), with the MMC's item texts: a number, or the item text of the row's codes (a field not set:
// the first of them) where the row's list offers it, else the stored number. The print file shows it
// alike.
QString Text860(dao::Recordset &items, int row, const QVariant &stored);
// The item numbers of the texts the list of row `row` of the 860 sheet offers where the sheet gives
// the row a list of its own (rows 10 on); none for a row whose list the editing rules give.
QList<qint16> PickItems860(int row);
void Save860(dao::Recordset &items);
void Load8511(dao::Recordset &items);
// What row `row` (0 or 1) of the 8511 sheet shows of field `row` of the table's first record (nullptr:
// the table holds none, or not that field): the item text of its code, item text 1 where the code is not
// set or there is no record, the stored number for a code without an item text. The print file shows
// it alike.
QString Text8511(dao::Recordset &items, dao::Recordset *record, int row);
void Save8511(dao::Recordset &items);

// The port above which MMC 856 shows a port as this program's name (0 for a model without ports).
int Mmc856PortLimit(int model);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents850.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc850
