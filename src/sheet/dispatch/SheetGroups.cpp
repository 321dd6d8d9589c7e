/*
 * Decides which code loads and saves each MMC, and collects what goes wrong while that code runs.
 * Groups must be registered first; a lookup then goes from the MMC to its group and from there to
 * the group's load, save or behaviour. Load and save contexts nest: each becomes the current one
 * when it is made and puts the outer one back when it ends, so they must end in reverse order.
 * Read helpers report a failure to the innermost of them, and the save context merges its failures
 * into the problem texts shown to the user.
 */
#include "sheet/dispatch/SheetGroups.h"

#include "sheet/dispatch/CellLabels.h"
#include "sheet/dispatch/StoredCells.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"
#include "shell/common/FailureText.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/file/ReplaceCheck.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

QHash<qint16, SheetGroupProcs> &Registry()
{
    // Made on the first call, so a registration that runs during static initialisation of another
    // source file finds it ready.
    static QHash<qint16, SheetGroupProcs> registry;
    return registry;
}

// Language texts of the save report.
constexpr qint16 TextTooLarge = 2480;
constexpr qint16 TextWrongKind = 2481;
constexpr qint16 TextDuplicateKey = 2482;
constexpr qint16 TextReadOnly = 2483;
constexpr qint16 TextInUse = 2484;
constexpr qint16 TextTableMissing = 2485;
constexpr qint16 TextWriteFailed = 2486;
constexpr qint16 TextRows = 2487;
constexpr qint16 TextMoreRows = 2488;
constexpr qint16 TextTablesNotRead = 2520; // %1: the tables of the file a read could not read
constexpr qint16 TextRefusedCellOf = 2510; // MMC %1: %2 (a cell of that sheet)
constexpr qint16 TextCellProblem = 2530;   // Row %1, column %2: %3

// The table of the open file (SystemDb) an error concerns: missing, or lacking a field its reader
// names; "" for any other error, and for a reference table of the program.
QString FileTableConcerned(const runtime::RuntimeError &error)
{
    const auto *daoError = dynamic_cast<const dao::DaoError *>(&error);
    // The checks run from left to right: the cast gives null for an error that is no DaoError, and
    // a DaoError need not carry a table.
    if (!daoError || !daoError->Concerned() || daoError->Concerned()->database.isEmpty())
        return {};
    const dao::TableConcerned &concerned = *daoError->Concerned();
    // The database path tells the user's file from the program's reference tables, so only a table
    // of the file now open is named.
    return SystemDb.IsOpen() && concerned.database == SystemDb.Path() ? concerned.table : QString();
}

// Neither pointer owns its context. Both can be set at once, for example when a sheet is loaded
// during a save, so they alone cannot tell which began last; RunningSteps can.
LoadContext *currentLoad = nullptr;
SaveContext *currentSave = nullptr;
// Which of the two runs innermost: each context alive, in the order begun (true for a save).
QList<bool> &RunningSteps()
{
    static QList<bool> running;
    return running;
}

} // namespace

SheetGroupProcs RegisterSheetGroup(qint16 group, SheetGroupProcs procs)
{
    // Procs without load, save and numbers take the group out of the registry. The caller gets
    // back what was registered, or empty procs if there was nothing, as with a replacement.
    if (!procs.Load && !procs.Save && procs.Numbers.isEmpty())
        return Registry().take(group);
    // An MMC may belong to one group only, since GroupOfMmc takes the first match in a hash, whose
    // order is not fixed. The group's own old numbers are passed over so that it can be registered
    // again. The check comes before the insert, so a throw leaves the registry as it was.
    for (auto it = Registry().cbegin(); it != Registry().cend(); ++it)
        for (const qint16 mmc : procs.Numbers)
            if (it.key() != group && it->Numbers.contains(mmc))
                throw std::logic_error(QStringLiteral("MMC %1 is registered for group %2 and for group %3")
                                           .arg(mmc)
                                           .arg(it.key())
                                           .arg(group)
                                           .toStdString());
    SheetGroupProcs previous = Registry().value(group);
    Registry().insert(group, std::move(procs));
    return previous;
}

SheetGroupProcs RegisterSheetGroup(qint16 group, SheetProc load, SheetProc save)
{
    // Swaps the two procs but keeps the group's numbers and behaviours, so its MMCs are still
    // found. Saves is left empty, which makes SheetSaverFor return the new save for every MMC of
    // the group, also for one its table names without a saver.
    const SheetGroupProcs before = SheetGroupOf(group);
    return RegisterSheetGroup(group, SheetGroupProcs{std::move(load), std::move(save), {}, before.Numbers, before.Behaviours});
}

bool AnyGroupRegistered()
{
    return !Registry().isEmpty();
}

void RequireGroupsRegistered(qint16 mmc)
{
    if (!AnyGroupRegistered())
        qFatal("MMC %d: a sheet was asked about before the MMC groups were registered (RegisterMmcGroups)", int(mmc));
}

qint16 GroupOfMmc(qint16 mmc)
{
    // With an empty registry every MMC would seem to belong to the catch-all group, so a lookup
    // made too early throws instead of giving a wrong answer.
    if (Registry().isEmpty())
        throw std::logic_error(
            QStringLiteral("MMC %1 was looked up before the MMC groups were registered").arg(mmc).toStdString());
    for (auto it = Registry().cbegin(); it != Registry().cend(); ++it)
        if (it->Numbers.contains(mmc))
            return it.key();
    return CatchAllGroup;
}

SheetGroupProcs SheetGroupOf(qint16 group)
{
    // Returns a copy, with empty procs for an unknown group; changing it does not change the
    // registry.
    return Registry().value(group);
}

QList<qint16> RegisteredGroups()
{
    return Registry().keys();
}

// Turns a table of sheets into procs for the whole group, which find the row of args.mmc at each
// call. An empty table still gives a load and a save that do nothing, so registering it does not
// remove the group.
SheetGroupProcs SheetTableProcs(QList<GroupSheet> sheets)
{
    QList<qint16> numbers;
    QHash<qint16, SheetBehaviour> behaviours;
    for (const GroupSheet &sheet : sheets) {
        numbers += sheet.numbers;
        // The first row that names an MMC wins, here as in rowOf, so its behaviour and its procs
        // come from the same row.
        for (const qint16 mmc : sheet.numbers)
            if (!behaviours.contains(mmc))
                behaviours.insert(mmc, sheet.behaviour);
    }
    // The procs share ownership of the table, so the row pointers stay valid as long as any copy
    // of the procs lives. The move must come after the loop above, which still reads the list.
    const auto table = std::make_shared<const QList<GroupSheet>>(std::move(sheets));
    const auto rowOf = [table](qint16 mmc) -> const GroupSheet * {
        for (const GroupSheet &sheet : *table)
            if (sheet.numbers.contains(mmc))
                return &sheet;
        return nullptr;
    };
    // The member pointer picks load or save, so one wrapper serves both. An MMC without a row, or
    // a row without that proc, does nothing.
    const auto run = [rowOf](SheetArgsProc GroupSheet::*proc) -> SheetProc {
        return [rowOf, proc](const SheetArgs &args) {
            const GroupSheet *sheet = rowOf(args.mmc);
            if (sheet && sheet->*proc)
                (sheet->*proc)(args);
        };
    };
    const auto saves = [rowOf](qint16 mmc) {
        const GroupSheet *sheet = rowOf(mmc);
        // Only a row that has no save answers false; an MMC without a row counts as one that can
        // be saved.
        return !sheet || bool(sheet->save);
    };
    return SheetGroupProcs{run(&GroupSheet::load), run(&GroupSheet::save), saves, numbers, behaviours};
}

SheetGroupProcs RegisterSheetTable(qint16 group, QList<GroupSheet> sheets)
{
    return RegisterSheetGroup(group, SheetTableProcs(std::move(sheets)));
}

SheetProc SheetLoaderFor(qint16 mmc)
{
    return SheetGroupOf(GroupOfMmc(mmc)).Load;
}
SheetBehaviour BehaviourOf(qint16 mmc)
{
    RequireGroupsRegistered(mmc);
    // An MMC its group has no behaviour for gets a default SheetBehaviour.
    return SheetGroupOf(GroupOfMmc(mmc)).Behaviours.value(mmc);
}
// A sheet its group's table names without a saver (a view) is never saved: its Save stays off and a
// save writes nothing.
SheetProc SheetSaverFor(qint16 mmc)
{
    const SheetGroupProcs procs = SheetGroupOf(GroupOfMmc(mmc));
    // An empty Saves means that the group makes no distinction, and its save goes for all of its
    // MMCs.
    if (procs.Saves && !procs.Saves(mmc))
        return {};
    return procs.Save;
}
bool HasSheetLoader(qint16 mmc)
{
    // For a group registered by table this is true even where the sheet's row has no load, because
    // the wrapper is always set.
    return bool(SheetLoaderFor(mmc));
}
bool HasSheetSaver(qint16 mmc)
{
    return bool(SheetSaverFor(mmc));
}

LoadContext::LoadContext() : outer_(currentLoad)
{
    static quint64 loads = 0;
    // Serials start at 1 and are not used again, so two loads can be told apart even if their
    // contexts occupy the same address.
    serial_ = ++loads;
    currentLoad = this;
    RunningSteps().append(false);
}
LoadContext::~LoadContext()
{
    currentLoad = outer_;
    RunningSteps().removeLast();
}
LoadContext *LoadContext::Current()
{
    return currentLoad;
}

void LoadContext::CountFailure(const runtime::RuntimeError &error)
{
    // Every failure counts as a step, while a table is listed once: three failed reads of one
    // table give 3 steps and one name.
    ++failedSteps_;
    // A reference table of the program is not the user's file: the load failed, but no table of the
    // file is to blame.
    const QString table = FileTableConcerned(error);
    if (!table.isEmpty() && !unreadTables_.contains(table))
        unreadTables_.append(table);
}

// Adds the result of another load to this one: the steps are summed, the tables merged without
// repeats.
void LoadContext::CountFailures(int failedSteps, const QStringList &unreadTables)
{
    failedSteps_ += failedSteps;
    for (const QString &table : unreadTables)
        if (!unreadTables_.contains(table))
            unreadTables_.append(table);
}

SaveContext::SaveContext() : outer_(currentSave)
{
    currentSave = this;
    RunningSteps().append(true);
}
SaveContext::~SaveContext()
{
    currentSave = outer_;
    RunningSteps().removeLast();
}
SaveContext *SaveContext::Current()
{
    return currentSave;
}

bool SaveContext::SheetChanged() const
{
    // Without a main grid there is nothing to compare, so the sheet counts as changed and is
    // written rather than skipped. The second grid counts here only; the row, column and cell
    // tests look at the main grid alone.
    return !mainGrid_ || edited_ || GridChanged(*mainGrid_) || (secondGrid_ && GridChanged(*secondGrid_));
}

bool SaveContext::RowChanged(int row) const
{
    return !mainGrid_ || ::RowChanged(*mainGrid_, row);
}

bool SaveContext::ColumnChanged(int col) const
{
    return !mainGrid_ || ::ColumnChanged(*mainGrid_, col);
}

bool SaveContext::CellsChanged(int row, int firstCol, int lastCol) const
{
    // Both tests must hold: the row is marked as changed and a cell from firstCol to lastCol in it
    // differs. The braces give first row, last row, first column, last column.
    return !mainGrid_ || (::RowChanged(*mainGrid_, row) && AnyCellChanged(*mainGrid_, {row, row, firstCol, lastCol}));
}

bool SheetChangedSinceLoad()
{
    const SaveContext *save = SaveContext::Current();
    // Outside a save the answer is true, here and in the three functions below, so code that skips
    // unchanged parts skips nothing.
    return !save || save->SheetChanged();
}

bool RowChangedSinceLoad(int row)
{
    const SaveContext *save = SaveContext::Current();
    return !save || save->RowChanged(row);
}

bool ColumnChangedSinceLoad(int col)
{
    const SaveContext *save = SaveContext::Current();
    return !save || save->ColumnChanged(col);
}

bool CellsChangedSinceLoad(int row, int firstCol, int lastCol)
{
    const SaveContext *save = SaveContext::Current();
    return !save || save->CellsChanged(row, firstCol, lastCol);
}

SavingCell::SavingCell(const grid::FlexGrid &grid, int row, int col) : save_(SaveContext::Current())
{
    if (!save_)
        return;
    // The cell named before is kept and put back at the end, so these can nest. Only the grid's
    // address is stored, so the grid must outlive this object.
    outer_ = save_->cell_;
    save_->cell_ = {&grid, row, col};
}

SavingCell::~SavingCell()
{
    if (save_)
        save_->cell_ = outer_;
}

SavingRow::SavingRow(int row) : save_(SaveContext::Current())
{
    if (!save_)
        return;
    outer_ = save_->row_;
    save_->row_ = row;
    // Unlike row_, this is not put back when the SavingRow ends; RowOfFill::Hold needs it to find
    // the row that was named last.
    save_->lastNamed_ = row;
}

SavingRow::~SavingRow()
{
    if (save_)
        save_->row_ = outer_;
}

RowOfFill::RowOfFill() : save_(SaveContext::Current())
{
    if (!save_)
        return;
    outerNamed_ = save_->lastNamed_;
    // Forgets rows named earlier, so that Hold can only pick up a row named since this object was
    // made.
    save_->lastNamed_ = -1;
}

void RowOfFill::Hold()
{
    if (!save_ || held_ || save_->lastNamed_ < 0)
        return;
    outerRow_ = save_->row_;
    // Makes the last named row current again after its SavingRow has ended. If row 5 was named and
    // its SavingRow is gone, a failure after Hold is still reported for row 5. Later calls do
    // nothing, which keeps the first outerRow_ for the destructor.
    save_->row_ = save_->lastNamed_;
    held_ = true;
}

RowOfFill::~RowOfFill()
{
    if (!save_)
        return;
    if (held_)
        save_->row_ = outerRow_;
    save_->lastNamed_ = outerNamed_;
}

bool SavingACell()
{
    const SaveContext *save = SaveContext::Current();
    return save && save->ConvertsACell();
}

void SaveContext::Fail(const QString &problem)
{
    // While a cell is being saved, the problem is told with that cell's labels and the row list is
    // not used. If building the labels fails, text stays empty and the problem falls through to
    // the report by row, so it is not lost.
    if (cell_.grid) {
        QString text;
        runtime::SkipOnError([&] {
            text = GetLangTextOr(TextCellProblem, QStringLiteral("Row %1, column %2: %3"))
                       .arg(CellRowLabel(*cell_.grid, cell_.row), CellColumnLabel(*cell_.grid, cell_.col), problem);
        });
        if (!text.isEmpty()) {
            if (sheetMmc_ != 0)
                text = GetLangTextOr(TextRefusedCellOf, QStringLiteral("MMC %1: %2")).arg(QString::number(sheetMmc_), text);
            if (std::none_of(problems_.cbegin(), problems_.cend(), [&](const Problem &p) { return p.text == text; }))
                problems_.append(Problem{text, {}});
            return;
        }
    }
    const QString row = rowLabel_ ? rowLabel_(row_) : QString();
    // The same problem in several rows becomes one entry: a text that fails in rows 3 and 5 is
    // kept once with both labels. A failure without a row label adds nothing to a known entry.
    for (Problem &known : problems_) {
        if (known.text == problem) {
            if (!row.isEmpty() && !known.rows.contains(row))
                known.rows.append(row);
            return;
        }
    }
    problems_.append(Problem{problem, row.isEmpty() ? QStringList{} : QStringList{row}});
}

void SaveContext::Fail(const runtime::RuntimeError &error)
{
    // The order of the cases matters: the first that fits ends the method. A full disk is entered
    // directly, past the row and cell labels; the other cases go through Fail(problem) and get
    // them.
    const QString text = SaveErrorText(error.Number());
    if (text.isEmpty()) {
        Fail(error.Description()); // without the language table: the engine's words
        return;
    }
    // A full disk is no fault of the row being written: it is told without one.
    if (error.Number() == runtime::ErrDiskFull) {
        if (std::none_of(problems_.cbegin(), problems_.cend(), [&](const Problem &p) { return p.text == text; }))
            problems_.append(Problem{text, {}});
        return;
    }
    // A table of the file that is missing or not as the save reads it is named, as a load names it.
    if (const QString table = FileTableConcerned(error); !table.isEmpty()) {
        Fail(TablesNotReadText({table}));
        return;
    }
    // A value a field refused is named with the table and field it was meant for.
    const auto *refused = dynamic_cast<const dao::DaoError *>(&error);
    if (refused && refused->Refused() && !refused->Refused()->table.isEmpty()) {
        Fail(text + QLatin1Char(' ') + DescribeFailure(error));
        return;
    }
    Fail(text);
}

QStringList SaveContext::Problems() const
{
    QStringList list;
    for (const Problem &p : problems_) {
        if (p.rows.isEmpty()) {
            list.append(p.text);
            continue;
        }
        QString rows = p.rows.mid(0, MaxRowsNamed).join(QStringLiteral(", "));
        // Only the first MaxRowsNamed labels are written out, and the rest are given as a number:
        // two labels over the limit add the text for 2 more.
        if (p.rows.size() > MaxRowsNamed)
            rows += QLatin1Char(' ') + GetLangTextOrEmpty(TextMoreRows).arg(p.rows.size() - MaxRowsNamed);
        list.append(p.text + QLatin1Char(' ') + GetLangTextOrEmpty(TextRows).arg(rows));
    }
    return list;
}

QString SaveErrorText(int errorNumber)
{
    using namespace runtime;
    // A message that names what the open file's place lacks ("" when it has none to give).
    const auto aboutTheFile = [](QString (*message)(const QString &)) {
        QString text;
        // Finding the message may itself fail; the error is skipped and "" returned, so the caller
        // falls back to a general text.
        if (SystemDb.IsOpen())
            runtime::SkipOnError([&] { text = message(SystemDb.Path()); });
        return text;
    };
    // The text for any error number not named below, and for a full disk when no message about the
    // room can be made.
    qint16 text = TextWriteFailed;
    switch (errorNumber) {
    case ErrOverflow:
    case ErrFieldTooSmall: text = TextTooLarge; break;
    case ErrTypeMismatch:
    case ErrInvalidUseOfNull:
    case ErrDataTypeConversion:
    case ErrFieldRequired:
    case ErrInvalidProperty: text = TextWrongKind; break;
    case ErrDuplicateKey: text = TextDuplicateKey; break;
    case ErrReadOnlyDatabase: {
        // A file in a folder the user may not write takes no change either: the message names the folder.
        const QString folder = aboutTheFile(FolderRefusesSave);
        if (!folder.isEmpty())
            return folder;
        text = TextReadOnly;
        break;
    }
    case ErrFileInUse: text = TextInUse; break;
    case ErrDiskFull: {
        // The disk had no room for the save: the user learns how much it may need and what is free.
        const QString full = aboutTheFile(NoRoomToSaveMessage);
        if (!full.isEmpty())
            return full;
        break;
    }
    case ErrTableNotFound:
    case ErrItemNotFound:
    case ErrUnknownName:
    case ErrTooFewParameters: text = TextTableMissing; break;
    default: break;
    }
    return GetLangTextOrEmpty(text);
}

QString TablesNotReadText(const QStringList &tables)
{
    // With no table to name, the general text for a missing table is used.
    if (tables.isEmpty())
        return GetLangTextOrEmpty(TextTableMissing);
    return GetLangTextOr(TextTablesNotRead, "Table %1 of the file could not be read: it is missing or not as the program "
                                            "expects.")
        .arg(tables.join(QStringLiteral(", ")));
}

QString ReadFailureText(const runtime::RuntimeError &error)
{
    const QString table = FileTableConcerned(error);
    return TablesNotReadText(table.isEmpty() ? QStringList{} : QStringList{table});
}

void SaveFailure(const QString &problem)
{
    // Does nothing when no save runs, so shared code may call it at any time.
    if (currentSave)
        currentSave->Fail(problem);
}

void LoadFailure(const runtime::RuntimeError &error)
{
    if (currentLoad)
        currentLoad->CountFailure(error);
}

void ReadFailure(const runtime::RuntimeError &error)
{
    // The last entry is the step begun last. In a load started within a save the list is true,
    // false, so the error goes to the load; once that load ends, errors go to the save again. With
    // neither running, the error is dropped in LoadFailure.
    const bool inSave = !RunningSteps().isEmpty() && RunningSteps().last();
    if (inSave)
        currentSave->Fail(error);
    else
        LoadFailure(error);
}

bool FindRecord(dao::Recordset &rs, const QString &criteria)
{
    // Stays false for a closed recordset, such as the one OpenSheetRows returns after a failure,
    // and when FindFirst throws. The caller cannot tell these from a record that is not there.
    bool found = false;
    ReadStep([&] {
        if (!rs.IsOpen())
            return;
        rs.FindFirst(criteria);
        found = !rs.NoMatch();
    });
    return found;
}

bool FindRecordUnlessEmpty(dao::Recordset &rs, const QString &criteria)
{
    bool found = false;
    ReadStep([&] {
        // The count is tested first, so FindFirst is not called on a recordset without rows.
        if (!rs.IsOpen() || rs.RecordCount() == 0)
            return;
        rs.FindFirst(criteria);
        found = !rs.NoMatch();
    });
    return found;
}

dao::Recordset OpenSheetRows(const QString &sql)
{
    try {
        return SystemDb.OpenRecordset(sql, dao::Dynaset);
    } catch (const runtime::RuntimeError &error) {
        ReadFailure(error);
        // The failure has been reported by now, and the caller gets a recordset that was never
        // opened, so it must test IsOpen before reading from it.
        return dao::Recordset();
    }
}

dao::Recordset OpenSheetRows(qint16 table, const QString &where)
{
    // Tables are named by their number: table 724 with the condition "type = 3" gives SELECT *
    // FROM 724 WHERE type = 3. The condition comes without the word WHERE; an empty one selects
    // all rows.
    QString sql = QStringLiteral("SELECT * FROM ") + QString::number(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return OpenSheetRows(sql);
}
