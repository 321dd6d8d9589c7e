#pragma once
// Saving a sheet: the save dispatcher.
#include <QList>
#include <QString>
#include <QStringList>

// A table to send to the telephone system after an on-line save, with its message code.
struct SheetUpload {
    qint16 table = 0;
    quint8 msgId = 0;
};

// What a save achieved. Callers clear SheetModified and send the tables only when Done.
struct SaveOutcome {
    bool Done = false;          // the whole grid was written and committed
    bool NoSaver = false;       // the MMC's group has no saver yet; nothing was written
    QStringList Problems;       // what could not be saved (shown to the user already)
    QList<SheetUpload> Uploads; // on line and Done: the tables to send, in this order; none when the
                                // save changed none of the sheet's tables and named no other
};

// The save dispatcher. The sheet of MMC 845 is saved as 8450 (group index 0) or 8451. Opens
// SaveSheetItemRs and SaveSheetDefaultRs for the MMC, runs the saver of its group (SheetGroups.h)
// inside one transaction of SystemDb and closes both recordsets. When any step of the saver failed,
// or an error ended it, or (on line) a table to send has no TREE_TEXT row, everything the saver wrote
// is rolled back, the user is told what could not be saved, SheetModified is set to -1 and the
// outcome is not Done. A group without a saver writes nothing and the user is told that saving the
// sheet is not available yet. The active sheet of the MMC whose load failed part-way
// (frmChild::LoadFailure, SetSheet.h) is not written either: the user is told the words of its load.
SaveOutcome SaveForEachMMC(qint16 sheetMmc, qint16 tenantIndex, qint16 groupIndex);

// The tables an on-line save of the sheet of `sheetMmc` sends, in order: 999 and 9991 for MMC 999,
// 899 and 750 for MMC 750, 218 (or 427), 724 and 9991 for MMC 218 (427), 837 for its sheets 8370 to
// 8375, else the MMC's own table. A saver that changed another table as well names it to its
// SaveContext (AlsoSend), and the save sends it after these.
QList<qint16> UploadTablesOf(qint16 sheetMmc);
