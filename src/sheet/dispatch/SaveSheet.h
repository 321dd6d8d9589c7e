#pragma once
// Saving a sheet: the save dispatcher.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class frmChild;

// A table to send to the telephone system after an on-line save, with its message code.
struct SheetUpload {
    qint16 table = 0;
    quint8 msgId = 0;
};

// What a save achieved. Callers clear SheetModified and send the tables only when Done.
struct SaveOutcome {
    bool Done = false;          // the whole grid was written and committed
    bool NoSaver = false;       // the MMC's group has no saver yet; nothing was written
    bool Cancelled = false;     // the user called the save off at a saver's question; nothing was written
    QStringList Problems;       // what could not be saved (shown to the user already)
    QList<SheetUpload> Uploads; // on line and Done: the tables to send, in this order; none when the
                                // save changed none of the sheet's tables and named no other
};

// The save dispatcher. A sheet drawn as one of its sub-sheets (SheetBehaviour::drawnAs) is saved as
// the one of its group index. Opens
// the MMC's item texts and defaults (SheetArgs::items, ::defaults), runs the saver of its group (SheetGroups.h)
// inside one transaction of SystemDb and closes both recordsets. When any step of the saver failed,
// or an error ended it, or (on line) a table to send has no TREE_TEXT row, everything the saver wrote
// is rolled back, the user is told what could not be saved, SheetModified is set to -1 and the
// outcome is not Done. A group without a saver writes nothing and the user is told that saving the
// sheet is not available yet. The active sheet of the MMC whose load failed part-way
// (frmChild::LoadFailure, SetSheet.h) is not written either: the user is told the words of its load.
// A saver's question the user answers so that nothing is written (SaveContext::Cancel) rolls back as
// well, without a word: the outcome is Cancelled and the sheet keeps its edits. A Save that was done
// marks every other open sheet that shows a table it changed (UploadTablesOf) as stale.
SaveOutcome SaveForEachMMC(qint16 sheetMmc, qint16 tenantIndex, qint16 groupIndex);

// A sheet whose tables another sheet's Save changed since its load (frmChild::StaleTables) catches up
// with the file before its own Save writes anything: it is loaded again for the tenant and group it
// shows, and each cell the user changed gets its text back, so that the Save writes the user's changes
// over what the file holds now and every other value as the other Save left it, whatever its saver
// writes of a cell left as loaded. A sheet without edits is only loaded again. False, when the user's
// changes cannot be carried over (told, nothing written): changes outside the sheet's grids (the card
// sheet's slots), or rows of the grid no longer found (the sheet then shows what the file holds).
// SaveForEachMMC runs it on the active sheet; the toolbar's Save runs it before it remembers the sheet.
// `told`, when given, receives what the user was told.
bool CatchUpStaleSheet(frmChild &sheet, QString *told = nullptr);

// The tables an on-line save of the sheet of `sheetMmc` sends, in order, as its group registered them
// (SheetBehaviour::uploadTables), else the MMC's own table. A saver that changed another table as well
// names it to its SaveContext (AlsoSend), and the save sends it after these.
QList<qint16> UploadTablesOf(qint16 sheetMmc);
// The message code by which table `table` goes to the system (its TREE_TEXT row); none without a row.
// A reference database that cannot be read raises.
std::optional<quint8> MessageCodeOfTable(qint16 table);
