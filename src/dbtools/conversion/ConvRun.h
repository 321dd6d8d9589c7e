#pragma once
// The conversion run: the target file is made as a working copy of the template beside the chosen
// target, stamped with its own file_info row, filled by the converter of the model pair, and renamed
// into place only when every step succeeded. A failed run discards the copy: the source, an existing
// target and the earlier check list stay byte for byte as they were, and the error names the MMC and
// the step. The check list ("ResultConv.log", in the user's folder) is written whole after the run,
// when the run listed anything.
//
// The converters of the pairs within a family, 500M to 500L and 500M to 500MP live here
// (ConvSameFamily.cpp, Conv500M.cpp); those to 500LP beside them.
#include "dbtools/conversion/ConvTypes.h"

#include <QString>

#include <optional>

class QWidget;

namespace runtime {
struct NoRoom;
}

namespace conversion {

// The model families of the conversion window, in the order of its option buttons.
enum class Family { None = -1, Mem3 = 0, Mem4 = 1, M500 = 2, L500 = 3, MP500 = 4, LP500 = 5 };
Family FamilyOf(int model);
// The first model id of a family (9, 13, 1, 5, 30, 34); -1 for None.
int FamilyBase(Family family);

// ---- the target path

// Why a typed target name is refused.
enum class TargetRefusal {
    None,
    Empty,    // nothing typed
    NotPlain, // a folder part, "." or "..", or a character a file name cannot hold
    IsSource, // the source file itself
};

// The target's full path: the source's folder, the trimmed name, and ".zvk" when the name holds no
// point; "" when refused, with the reason in `refusal`.
QString TargetPathFor(const QString &sourcePath, const QString &typedName, TargetRefusal *refusal);

// ---- the MMC list

// The MMCs of a run: the TREE_TEXT rows in mmc_no order whose country mask has "1" at country + 1
// and whose system mask has "1" at the target model; a row whose mask is Null or too short is left
// out. Never empty: with no row taken it holds one entry of MMC 0, which names no table.
QList<ConvMmcEntry> ConvMmcListFor(dao::Database &sheetInfo, int sourceCountry, int targetModel);

// ---- the source's tables

// The model ids a source of `sourceModel` may be converted to: those the conversion window offers.
QList<int> TargetModelsOf(int sourceModel);

// One table of the source that a run reads: its name and the MMC it is read for.
struct SourceTable {
    QString name;
    qint16 mmc = 0;
};

// The tables of the source that the run of the pair reads for its MMC list: each MMC's own table, or
// for a table of a newer shape (IsRestructuredMmc) filled from the older one, the older one. An MMC
// whose table the template lacks too is none of them: there is nothing to carry.
QList<SourceTable> SourceTablesOf(const QList<ConvMmcEntry> &mmcs, dao::Database &templ, int sourceModel, int targetModel);

// What keeps table `table` of the source from being carried whole into the new file: why, naming
// the table, and the field that is the cause where a field is: the table is missing, a row of it
// cannot be read, or a field of the table as the new file (`target`, the template or its copy) has
// it is not in the source at its place, of its name (in any case) and of the kind of value (number,
// text, moment) the new file's field holds: the run reads the source's fields by their place, so that
// a field missing or moved would leave the new file without its values or put them in another field.
// Fields the source has beyond the new file's are not read. Nothing when every field and row can be
// read.
struct TableProblem {
    QString why;
    QString field; // "" when no one field is the cause
};
std::optional<TableProblem> SourceTableProblem(dao::Database &source, dao::Database &target, const SourceTable &table);

// The first table that a conversion of the source to any of its targets needs and cannot read
// (SourceTableProblem); nullopt when every one can be read.
struct UnreadableTable {
    QString name;
    QString field; // the field that is the cause ("" when none is)
    QString why;
};
std::optional<UnreadableTable> UnreadableSourceTable(dao::Database &source, dao::Database &templ, dao::Database &sheetInfo,
                                                     int sourceModel, int sourceCountry);

// The run reads table `table` of the source: fails it (ConvFailure naming the MMC and the table) when
// the table cannot be carried whole, so that nothing reads a table it could not read as one
// without rows.
void NeedSourceTable(ConvRun &run, const SourceTable &table);

// ---- making the target

// The template copied into `path` (which must not exist) in blocks of at most 1,048,576 bytes.
// False when it could not be read or written whole; nothing is then left at `path`. When the disk
// has no room for it, `noRoom` (when given) says how much it needed and what was free.
bool CopyTemplateFile(const QString &templatePath, const QString &path, QString *error, runtime::NoRoom *noRoom = nullptr);

// Marks the template's file_info row of `targetModel` (the one whose country mask holds the country,
// else the first) as the file's own: country, country name
// (Null when empty), passcode (Null when empty, else as the source stores it) and use = True.
// Raises ConvFailure when the template has no row for the model.
void StampTargetFileInfo(dao::Database &target, int targetModel, int country, const QString &countryText,
                         const QString &passcode);

// ---- the run

// The heading the check list of a pair starts with (followed by CR LF CR LF); "" for the pairs
// without a check list.
QString CheckListHeading(int sourceModel, int targetModel);

// Where the check list is kept: the user's folder of the program's files.
QString CheckListPath();

// The check list viewer, registered by its window; while unset no window follows a run.
std::function<void(QWidget *parent)> &CheckListViewer();

struct ConvRequest {
    QString sourcePath;
    QString targetPath; // from TargetPathFor
    QString templatePath;
    QString checkListPath;
    dao::Database sheetInfo;
    int sourceModel = 0;
    int sourceCountry = 0;
    QString sourceCountryText;
    QString sourcePasscode; // as the source stores it; never shown or logged
    int targetModel = 0;
    CardMoves cards;
    std::function<void(int done, int total)> progress;
    // For tests: called with the run before the converter starts (a step can be made to fail).
    std::function<void(ConvRun &)> beforeConverter;
};

struct ConvOutcome {
    bool ok = false;
    QString error;          // what failed: the MMC and the step, the file that could not be made, or
                            // the disk without room for it (how much it needed, what was free)
    bool checkList = false; // the pair writes a check list, or the run listed something (the viewer follows)
};

// The whole run. On success the target holds the converted file and the check list file holds what
// the run listed (a run that listed nothing leaves none: the list of an earlier run goes); on failure
// nothing the user has changes.
ConvOutcome RunConversion(const ConvRequest &request);

// The converter of a pair (same family, 500M to 500L, ...); false when the pair has none.
bool RunPairConverter(ConvRun &run);

// ---- converters of this folder and the steps they share

// Copies every row of source table `mmc` into the target table, field by field by position (the
// fields both tables have). A source table that cannot be carried whole (NeedSourceTable) fails the
// run, and so does one with rows that the target lacks; a table of neither file is passed over. A
// copied row replaces a template row of the same key (the primary key, or field 0 of a table
// without one). Returns the number of rows copied.
int CopyTableRows(ConvRun &run, qint16 mmc);

// Runs `step` of MMC `mmc`: an engine error becomes a ConvFailure naming both.
void RunStep(ConvRun &run, qint16 mmc, const QString &step, const std::function<void()> &body);

void CopyTablesSameFamily(ConvRun &run);

// The blocks of the pair, entry 0 first.
PortRenumbering Blocks500MTo500L();
PortRenumbering Blocks500MTo500MP();

void Convert500MTo500L(ConvRun &run);
void Convert500MTo500MP(ConvRun &run);

} // namespace conversion
