#pragma once
// Loading a sheet: the load dispatcher, the port rows of the port-based sheets and the column
// header captions.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class frmChild;

// The load dispatcher. Opens the MMC's item-text and default recordsets (SheetArgs::items,
// ::defaults), runs the loader of the MMC's group (SheetGroups.h) and then the after-load
// rules on the active sheet window: which grid shows, the empty-sheet message 2247 (title 2250) with
// Save and Print disabled, the hints of the sheet (SheetBehaviour), the initial sort and the selection
// reset; it closes both recordsets at the end. A failing step is skipped. A group whose loader is not
// registered loads nothing: the sheet is emptied and counts as empty. Save is enabled only where the
// MMC's saver is registered. The three numbers are handed to the loader.
void SetForEachMMC(qint16 mmc, qint16 tenantIndex, qint16 groupIndex);

// The same on a given sheet window (which must be the active one while its loader runs). Returns the
// number of steps that failed and were skipped, the loader's own included.
//
// A load with a failed step failed part-way: the sheet shows what could be read, which may be
// defaults where the file holds other values. The user is told at once, by FailedLoadText, which
// table of the file could not be read (in place of the empty-sheet message, when the sheet shows
// nothing); the window keeps the words (frmChild::LoadFailure) and the save dispatcher refuses every
// Save of it with them, whatever its saver, until a load goes through. Callers need not look at the
// count.
int LoadSheet(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex);

// LoadSheet again on the sheet for the tenant and group it shows, keeping its grid's cursor and scroll
// where the grid still has those rows and columns. The sheet must be the active one.
int ReloadSheetInPlace(frmChild &sheet);

// What the user is told of a load that failed part-way: the tables of the file it could not read
// (language text 2464), or, where no table of the file is to blame, that the sheet was not read
// completely (2465).
QString FailedLoadText(const QStringList &unreadTables);

// The after-load rules alone (steps after the loader), for a sheet whose loader ran (`loaded`) or
// found no registered loader.
void ApplyAfterLoadRules(frmChild &sheet, qint16 mmc, qint16 groupIndex, bool loaded);

// One row per port of the device types that LineType lists for the MMC (first applicable row),
// in the active sheet's grdForm below its fixed rows: column 0 the port number, column 1 the port's
// number in tenant tenantIndex + 1 (MMC 606: column 2 the device). MMC 849 starts with a row
// "0" / "ZUB", MMC 741 leaves out group ports of type 4, MMC 735 adds the group ports of type 3,
// MMC 303 empties columns 0 and 1. Without an applicable LineType row no port rows are made.
// The grid ends with the last port row. Failing steps are skipped.
void SetPortRows(qint16 mmc, qint16 tenantIndex);
void SetPortRows(frmChild &sheet, qint16 mmc, qint16 tenantIndex);
// The ports SetPortRows lists for the MMC in tenant tenantIndex + 1, in its order: a printed form of
// a port sheet prints the same ports.
QList<int> PortRowsOf(qint16 mmc, qint16 tenantIndex);
// The device types whose ports SetPortRows lists for the MMC, in its order (none without an
// applicable LineType row): a printed form of a port sheet lists the same ports.
QList<int> LineTypeDevices(qint16 mmc);
// The station and trunk groups (their group numbers) of tenant index `tenantIndex` whose type meets
// `typeCondition` (a condition on the group table, such as "type = 3"), in the table's order, those
// without a number left out; nullopt when the table cannot be read (a failed step of the load that runs).
// The group that keeps the group table registers how they are read (RegisterStationGroups); while none
// is registered there are no groups.
using StationGroupsProc = std::function<std::optional<QList<int>>(qint16 tenantIndex, const QString &typeCondition)>;
// Replaces what was registered before and returns it, so that a test can put it back.
StationGroupsProc RegisterStationGroups(StationGroupsProc proc);
std::optional<QList<int>> StationGroupsOf(qint16 tenantIndex, const QString &typeCondition);

// While one lives (a print run, which writes nothing to the file), LineTypeDevices and PortRowsOf
// answer each question once: the sheets that list the ports of the same line types share one answer.
// The answers go with the last of them, so a later print after an edit reads the file again.
class PortRowsKept {
public:
    PortRowsKept();
    ~PortRowsKept();
    PortRowsKept(const PortRowsKept &) = delete;
    PortRowsKept &operator=(const PortRowsKept &) = delete;
};

// The base port number of the group ports of table 724 for the current SystemModel (0 for a model
// without group ports).
qint16 GroupPortBase();

// The first port of the second block of table 724 (block B, the trunk groups) and of the feature
// ports (item id n of MMC 724 is port base + n), by SystemModel; 0 for a model without them. The
// group ports run from GroupPortBase up to block B, block B up to the feature ports.
qint16 BlockBPortBase();
qint16 FeaturePortBase();

// The caption of text number `number` in a recordset of mmc_text rows: the language text its row
// names (field 3), or the row's own text when it names none; "" without an applicable row. With
// twoLines -1 the caption of `second` follows after a line feed and a carriage return (LF CR).
QString GetHeaderText(dao::Recordset &captions, qint16 number, qint16 twoLines, qint16 second);
