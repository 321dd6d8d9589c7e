#pragma once
// The print text file of File > Print: a header block naming the system, then one section per chosen
// MMC ("[ name ]", the body its writer gives, an empty line). Lines end in CR LF; the text is written
// in the ANSI code page of the program's language, a character the code page lacks as "?".
//
// A run is OpenPrintFile, PrintFileForEachMMC per MMC, ClosePrintFile. The file is written beside
// its target and replaces it only when the whole run has been written (runtime::FileReplacement: the
// file a link names, with its mode, owner and group), so a failed run neither leaves half a file nor
// destroys the one there before. A writer that fails ends only its own MMC's
// section; the run goes on and reports that MMC as not written.
//
// The dispatcher chooses a writer by the routing table below; a writer takes the MMC's recordset
// (with or without records) and number, appends the rows the MMC's sheet shows as the file stands to
// the body and leaves the recordset open.
#include "platform/dao/Dao.h"
#include "platform/runtime/FileReplacement.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace printfile {

using Writer = std::function<void(dao::Recordset &mmc, qint16 mmcNo, QString &body)>;

// The name of the writer of the MMC's section, as the sheet's group registered it (PrintRoutes.h):
// "PrintFileDataOfMmc_100" ... "_900"; empty for a number with no print registered, whose section the
// run names as not written.
QString WriterNameOf(qint16 mmcNo);
// The writer of that name; empty for a name no writer has.
Writer WriterOf(const QString &name);
// Installs the writer of a routing-table name (the writers of later MMC groups register here).
void SetWriter(const QString &name, Writer writer);

// What a failing writer had written of its body before it failed.
struct PartialBody {
    QString lines;
};
// The body of one MMC: what its writer appends, the rows its sheet shows as the file stands; language
// text 2247 for a table without records whose sheet shows no row (the writer appends nothing, or
// nothing but that text). Throws what opening the table throws; a failing writer ends the body where
// it failed: PartialBody.
QString MmcBody(qint16 mmcNo);
// The header block (with its closing empty line), fields from the file_info row in use, date and time
// from the clock. Without that row (or table) the fields are empty and *described is false.
QString HeaderBlock(bool *described = nullptr);

// ---- a run (module state: one run at a time)
// Starts the run on `path`: writes the header. False when the file cannot be created beside the
// target (nothing is written; PrintFileError says why).
bool OpenPrintFile(const QString &path);
// Writes the section of one MMC. A failure is noted and the run goes on.
void PrintFileForEachMMC(qint16 mmcNo, const QString &name);
// Ends the run: replaces the target with the new file when everything was written to the disk.
// False when the target was not replaced (the earlier file is kept).
bool ClosePrintFile();
// The names of the MMCs of the last run whose section failed.
QStringList FailedMmcs();
// Why the last run's file could not be written ("" when it could).
QString PrintFileError();
// What the disk lacked when the last run's file could not be written for want of room (needed 0
// when that was not why).
runtime::NoRoom PrintFileNoRoom();

} // namespace printfile
