#pragma once
// The loaders and savers of the MMC groups, and the one small piece every loader and saver uses to
// skip a failing step.
//
// Registering a group (in the group's own Register procedure, which src/app calls once before the
// first sheet opens): the table of its sheets, each named once with its MMC numbers, its loader and
// its saver (RegisterSheetTable below). The numbers a group's table names are the numbers the
// dispatchers route to it (GroupOfMmc): a new sheet is named in its group's table and nowhere else.
// A group without a loader loads nothing (the sheet opens empty with the empty-sheet message) and a
// group without a saver keeps Save off.
//
// Inside a loader or saver each statement that may fail runs as one step:
//
//     SaveStep([&] { SystemDb.Execute(sql); });
//     LoadStep([&] { grid.SetTextMatrix(r, 1, rs.Value(2)); });
//
// A failing step (a runtime::RuntimeError) is skipped and the next one runs, as before; the
// dispatcher that owns the load or save learns of it. A saver that finds a failure of its own
// (a value it cannot store) reports it with SaveFailure(text). A RuntimeError that escapes the
// loader or saver ends it and counts as one failed step.
#include "platform/dao/Dao.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/dispatch/SheetBehaviour.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace grid {
class FlexGrid;
}

// What a loader or saver reads: the MMC number, the tenant index and the group index, and the MMC's
// item texts and defaults (reference data: OpenItemRows, OpenDefaultRows), which the dispatcher opens
// for each load and save and closes after it (closed where a caller opens none). The recordsets are
// handles: a copy reads the same rows, and a loader moves through them as it reads.
struct SheetArgs {
    qint16 mmc = 0;
    qint16 index1 = 0; // the tenant, for the sheets kept per tenant
    qint16 index2 = 0; // the entry of the sheet's group selector
    mutable dao::Recordset items = {};
    mutable dao::Recordset defaults = {};
};
using SheetArgsProc = std::function<void(const SheetArgs &args)>;
using SheetProc = SheetArgsProc;

struct SheetGroupProcs {
    SheetProc Load; // empty: not built
    SheetProc Save; // empty: not built
    // Whether Save writes the sheet of an MMC number of the group (a table's row without a saver: a
    // view, never saved); empty: every number.
    std::function<bool(qint16 mmc)> Saves;
    // The MMC numbers the group serves: the numbers its table names.
    QList<qint16> Numbers;
    // What the sheets of the group do besides their load and save, by MMC number (a number without
    // one does what the catch-all does).
    QHash<qint16, SheetBehaviour> Behaviours = {};
};

// Registers the loader and saver of a group (100, 110, ... 900, named by the first number of its
// sheets) and returns what was registered before, so that a test can put it back. The form with two
// procedures replaces those of the group and keeps the numbers it serves and their behaviour (two empty ones leave a group
// that is not built: its numbers open empty and cannot be saved); SheetGroupProcs{} unregisters it.
// A number that another registered group serves is refused (std::logic_error): each MMC has one group.
SheetGroupProcs RegisterSheetGroup(qint16 group, SheetProc load, SheetProc save);
SheetGroupProcs RegisterSheetGroup(qint16 group, SheetGroupProcs procs);
SheetGroupProcs SheetGroupOf(qint16 group);
// The groups registered, by their numbers.
QList<qint16> RegisteredGroups();

// The group that serves an MMC number: the registered group whose Numbers hold it, or the catch-all
// group for a number no group names. Asked before any group is registered (a start-up out of order),
// it throws std::logic_error rather than send every sheet to the catch-all.
inline constexpr qint16 CatchAllGroup = 900;
qint16 GroupOfMmc(qint16 mmc);
// Whether any group is registered, so that GroupOfMmc can answer.
bool AnyGroupRegistered();
// Stops the process, naming the MMC, when no group is registered: the program registers every group
// at its start (RegisterMmcGroups), so a sheet asked about before that is a process (a test) that
// forgot to, and would run every sheet without its group's rules and say nothing.
void RequireGroupsRegistered(qint16 mmc);

// The loader / saver that serves an MMC number (empty when its group is not registered; the saver
// is empty too for a number its group's table holds in a row without a saver: the views, never
// saved).
SheetProc SheetLoaderFor(qint16 mmc);
// What the sheet of an MMC number does besides its load and save, as its group registered it; a
// number its group registered nothing for, or no group names, behaves as SheetBehaviour{} says; so does
// every number before any group is registered (a bare window, a print of a test), as the groups' hooks
// (GroupHooks.h) run none then.
SheetBehaviour BehaviourOf(qint16 mmc);
SheetProc SheetSaverFor(qint16 mmc);
bool HasSheetLoader(qint16 mmc);
bool HasSheetSaver(qint16 mmc);

// A group as the table of its sheets, each named once with its loader and its saver:
//
//     RegisterSheetTable(610, {
//         {{610}, [](const SheetArgs &a) { Load610(a.index1); }, [](const SheetArgs &a) { Save610(a.index1); }},
//         {{611, 612}, load611, save611, {.sortKeyColumn = 1}},
//     });
//
// The MMC numbers the rows name are the numbers the group serves (GroupOfMmc). The group's loader runs
// the load of the row that holds the MMC number, its saver the row's save; a row without a load or a
// save (a view) does nothing, and a row without a save keeps the sheet's Save off (HasSheetSaver). A
// number no row holds reaches a table only as the catch-all group's: it does nothing and keeps Save on.
// A row's behaviour (SheetBehaviour.h) is what each of its numbers does besides; a row that leaves it
// out does what a sheet without a rule of its own does.
struct GroupSheet {
    QList<qint16> numbers; // the MMC numbers the sheet is drawn for
    SheetArgsProc load;
    SheetArgsProc save; // empty: never saved
    SheetBehaviour behaviour = {};
};
SheetGroupProcs RegisterSheetTable(qint16 group, QList<GroupSheet> sheets);
// The loader and saver of such a table, not registered: for a group that wraps them in steps of its
// own before it registers them through RegisterSheetGroup.
SheetGroupProcs SheetTableProcs(QList<GroupSheet> sheets);

// ---------------------------------------------------------------- one load, one save

// What one load went through: the steps that failed and were skipped, and the tables of the open
// file (SystemDb) it could not read. The load dispatcher owns one for each call; LoadStep counts into
// the innermost one alive. A load with a failed step failed part-way: the dispatcher tells the user
// and refuses the sheet's Save (SetSheet.h).
class LoadContext {
public:
    LoadContext();
    ~LoadContext();
    LoadContext(const LoadContext &) = delete;
    LoadContext &operator=(const LoadContext &) = delete;

    int FailedSteps() const { return failedSteps_; }
    // A step that failed: a table of the file that is missing or lacks a field the step reads is
    // remembered by its name.
    void CountFailure(const runtime::RuntimeError &error);
    const QStringList &UnreadTables() const { return unreadTables_; }
    // What another reading for the same sheet went through (its selector lists, read before the
    // load): its failed steps and unread tables count in this load as its own.
    void CountFailures(int failedSteps, const QStringList &unreadTables);
    // A loader whose sheet shows nothing that can be saved keeps the sheet's Save off.
    void SaveOff() { saveOff_ = true; }
    bool SaveIsOff() const { return saveOff_; }
    static LoadContext *Current();
    // Tells this load from every other one of the run (what a load reads once may be kept by it).
    quint64 Serial() const { return serial_; }

private:
    int failedSteps_ = 0;
    QStringList unreadTables_;
    bool saveOff_ = false;
    LoadContext *outer_ = nullptr;
    quint64 serial_ = 0;
};

// What one save went through: every failed step with its reason. The save dispatcher owns one for
// each call and writes nothing when it holds a failure. The same problem found on many rows is kept
// once, with the rows it concerns (the row a saver works on, SavingRow, is named by the row label
// function, which the dispatcher sets; none outside a row).
class SaveContext {
public:
    SaveContext();
    ~SaveContext();
    SaveContext(const SaveContext &) = delete;
    SaveContext &operator=(const SaveContext &) = delete;

    // A save that failed, or that the user called off, writes nothing.
    bool Failed() const { return !problems_.isEmpty() || cancelled_; }
    // Each distinct problem once, in the order first found, followed by the rows it concerns
    // (language text 2487; at most MaxRowsNamed rows, then text 2488 with the number of the others).
    QStringList Problems() const;
    void Fail(const QString &problem);
    // An engine error is told by a language text of its kind, never by its number.
    void Fail(const runtime::RuntimeError &error);
    // The user answered a saver's question so that nothing is to be written: the save is rolled back
    // as a failed one, but there is nothing to tell (the sheet keeps its edits).
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }
    // Names grid row `row` of the sheet as the user finds it.
    void SetRowLabel(std::function<QString(int row)> label) { rowLabel_ = std::move(label); }
    // The sheet the save writes, which names the cells refused (language text 2510).
    void SetSheetMmc(qint16 mmc) { sheetMmc_ = mmc; }
    // True while a saver converts a cell of the sheet (SavingCell).
    bool ConvertsACell() const { return cell_.grid != nullptr; }
    static SaveContext *Current();
    // A table besides the sheet's own that the saver changed: on line it is sent after them.
    void AlsoSend(qint16 table)
    {
        if (!alsoSend_.contains(table))
            alsoSend_.append(table);
    }
    const QList<qint16> &AlsoSent() const { return alsoSend_; }
    // What the sheet shows once the save has been committed, where a saver stores something else
    // than the sheet shows (members it packs): run before the sheet remembers what it shows, and
    // never when the save fails.
    void WhenSaved(std::function<void()> show) { whenSaved_.append(std::move(show)); }
    const QList<std::function<void()>> &SavedShows() const { return whenSaved_; }
    // The sheet the save runs from: the grid whose rows and columns the savers count (`mainGrid`),
    // its second grid (may be null), and whether the user edited it. What changed since its load
    // or last Save is read from what the grids remember (StoredCells.h). Not told (a save not run
    // from a sheet): everything counts as changed.
    void SetSheetGrids(const grid::FlexGrid *mainGrid, const grid::FlexGrid *secondGrid, bool edited)
    {
        mainGrid_ = mainGrid;
        secondGrid_ = secondGrid;
        edited_ = edited;
    }
    bool SheetChanged() const;
    bool RowChanged(int row) const;
    bool ColumnChanged(int col) const;
    bool CellsChanged(int row, int firstCol, int lastCol) const;

    static constexpr int MaxRowsNamed = 12;

private:
    friend class SavingCell;
    friend class SavingRow;
    friend class RowOfFill;
    struct Problem {
        QString text;
        QStringList rows;
    };
    // The cell a saver converts (SavingCell), while it does.
    struct CellAt {
        const grid::FlexGrid *grid = nullptr;
        int row = -1;
        int col = -1;
    };
    QList<Problem> problems_;
    std::function<QString(int row)> rowLabel_;
    int row_ = -1;       // the row a saver works on (SavingRow); -1 outside one
    int lastNamed_ = -1; // the row the last SavingRow named (RowOfFill)
    qint16 sheetMmc_ = 0;
    CellAt cell_;
    QList<qint16> alsoSend_;
    QList<std::function<void()>> whenSaved_;
    const grid::FlexGrid *mainGrid_ = nullptr;
    const grid::FlexGrid *secondGrid_ = nullptr;
    bool edited_ = true;
    bool cancelled_ = false;
    SaveContext *outer_ = nullptr;
};

// The cell of a sheet's grid whose value a saver converts, for as long as this lives (SaveCell is one
// such saver's step). A failure the save meets meanwhile (a value the saver refuses, a field that
// refuses what it was given) is that cell's: the message names the sheet, the cell's row and its
// column (texts 2510 and 2530: "MMC 300: Row 202, column Call Forward: ..."), as a value refused before
// the save is named, instead of ending with the rows the problem concerns. Outside a save it does
// nothing.
class SavingCell {
public:
    SavingCell(const grid::FlexGrid &grid, int row, int col);
    ~SavingCell();
    SavingCell(const SavingCell &) = delete;
    SavingCell &operator=(const SavingCell &) = delete;

private:
    SaveContext *save_;
    SaveContext::CellAt outer_;
};
// The grid row of the sheet a saver writes, for as long as this lives: a failure the save meets
// meanwhile concerns that row, which the message names with the others it concerns (text 2487):
//
//     for (int row = g.FixedRows(); row < g.Rows(); ++row) {
//         const SavingRow saving(row);
//         ...
//     }
//
// Outside a save it does nothing.
class SavingRow {
public:
    explicit SavingRow(int row);
    ~SavingRow();
    SavingRow(const SavingRow &) = delete;
    SavingRow &operator=(const SavingRow &) = delete;

private:
    SaveContext *save_;
    int outer_ = -1;
};

// The steps that store a record a saver's fill wrote (its Update, after the fill returned) concern the
// row the fill named with a SavingRow: made before the fill and held after it, this keeps that row
// named until it ends. A fill that names no row leaves none named. The write styles of the groups
// (mmc/common/WriteStyles.h) store every record so. Outside a save it does nothing.
class RowOfFill {
public:
    RowOfFill();
    ~RowOfFill();
    RowOfFill(const RowOfFill &) = delete;
    RowOfFill &operator=(const RowOfFill &) = delete;
    // From here on, the row the fill named is the row named.
    void Hold();

private:
    SaveContext *save_;
    int outerNamed_ = -1;
    int outerRow_ = -1;
    bool held_ = false;
};

// True while the current save converts a cell (SavingCell): a refusal then says what the value is not,
// leaving the cell's place to the message it becomes part of.
bool SavingACell();

// A record the sheet shows without one stored is added only for what the user changed: a Save with
// nothing changed adds no record, and a row left as loaded gets none. A saver that adds the record of
// one row of the sheet's main grid asks RowChangedSinceLoad(row), one whose records are its columns
// ColumnChangedSinceLoad(col); one whose records lie side by side in a row, each in some of its
// cells, asks CellsChangedSinceLoad(row, firstCol, lastCol) for those cells; one whose record is the
// whole sheet (its grids, and an edit the user made anywhere in it) asks SheetChangedSinceLoad().
// Outside a save run from a sheet all are true.
bool SheetChangedSinceLoad();
bool RowChangedSinceLoad(int row);
bool ColumnChangedSinceLoad(int col);
bool CellsChangedSinceLoad(int row, int firstCol, int lastCol);

// The language text that tells the user what an engine error number means for a save.
QString SaveErrorText(int errorNumber);

// The words for tables of the file a read could not read (language text 2520, the tables named), or,
// with none to name, that a table the sheet needs is missing or not as expected (2485).
QString TablesNotReadText(const QStringList &tables);
// The same for one read that failed: its table when a table of the open file is to blame.
QString ReadFailureText(const runtime::RuntimeError &error);

// A failure a saver found itself; recorded in the current save (nothing happens outside a save).
void SaveFailure(const QString &problem);
// A failure a loader caught itself and went on without (a table it could not open): counted in the
// current load as a failed step (nothing happens outside a load).
void LoadFailure(const runtime::RuntimeError &error);

// The one way a loader or saver opens a table or query of the open file (SystemDb), as a dynaset (the
// recordset's Sql() is the query it opened). A table that cannot be opened gives a closed recordset, and why counts in
// the load or save that runs (the innermost when one runs inside the other): a failed step of the load
// that names the table (LoadFailure), or a failed step of the save with its reason, as a SaveStep.
// Outside both nothing is counted. Values from outside the program go in as numbers.
//
//     dao::Recordset rs = OpenSheetRows(724, QStringLiteral("port_no = ") + QString::number(port));
//     if (!rs.IsOpen())
//         return; // counted already
dao::Recordset OpenSheetRows(const QString &sql);
// "SELECT * FROM <table>", with " WHERE <where>" when given.
dao::Recordset OpenSheetRows(qint16 table, const QString &where = QString());

// A read of the open file that failed (a table that opens but whose rows cannot be read: a field it
// lacks, a value that is no number): counted as a failed open is (OpenSheetRows), in the load or save
// that runs, the innermost; outside both nothing is counted.
void ReadFailure(const runtime::RuntimeError &error);

// Runs `step`; a RuntimeError ends it and goes to `failed`. False when the step failed.
template <class F, class Failed>
bool CountedStep(F &&step, Failed &&failed)
{
    try {
        step();
        return true;
    } catch (const runtime::RuntimeError &error) {
        failed(error);
        return false;
    }
}

// Runs a look-up of a loader or saver that reads rows of the open file, which both a load and a save
// may run; a RuntimeError ends the look-up and counts as ReadFailure. False when it failed.
//
//     std::optional<int> device;
//     ReadStep([&] { ... device = CInt(rs.Value(1)); });
template <class F>
bool ReadStep(F &&step)
{
    return CountedStep(std::forward<F>(step), ReadFailure);
}

// FindFirst on `criteria`: true when a record matched. A recordset that is not open is no match (a
// failed open is counted where it was opened); a search that cannot be made (a field the table
// lacks) is no match either, and counts as a failed read (ReadStep).
bool FindRecord(dao::Recordset &rs, const QString &criteria);
// FindRecord, but an empty recordset is no match without a search: a criterion it could not
// evaluate is not counted.
bool FindRecordUnlessEmpty(dao::Recordset &rs, const QString &criteria);

// Runs one step of a loader; a RuntimeError is skipped and counted. False when the step failed.
template <class F>
bool LoadStep(F &&step)
{
    return CountedStep(std::forward<F>(step), LoadFailure);
}

// Runs one step of a saver; a RuntimeError is skipped and recorded with its reason. False when the
// step failed.
template <class F>
bool SaveStep(F &&step)
{
    return CountedStep(std::forward<F>(step), [](const runtime::RuntimeError &error) {
        if (SaveContext *save = SaveContext::Current())
            save->Fail(error);
    });
}
