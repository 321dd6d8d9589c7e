#include "sheet/dispatch/SaveSheet.h"

#include "sheet/dispatch/CellLabels.h"
#include "sheet/dispatch/PortGrid.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"

#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/main/MainHooks.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/window/CellRule.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/window/SheetWindow.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// Language texts of the save report.
constexpr qint16 TextSaveFailed = 2460; // the sheet could not be saved; nothing was written
constexpr qint16 TextSaveFailedTitle = 2461;
constexpr qint16 TextUnchangedSaveFailed = 2463; // the same for a sheet without edits
constexpr qint16 TextNotSendable = 2462;         // a table without a message code, followed by its number
constexpr qint16 TextSheetCell = 2510;           // MMC %1: a refused cell of that sheet
constexpr qint16 TextStaleNotCarried = 2501;     // another Save changed the sheet's records: edits kept, not written
constexpr qint16 TextStaleRowsGone = 2502;       // ... and its rows are not the ones changed: the file is shown

// The message codes of the tables to send; a table without a TREE_TEXT row fails the save.
QList<SheetUpload> ResolveUploads(qint16 sheetMmc, SaveContext &save)
{
    QList<SheetUpload> uploads;
    QList<qint16> tables = UploadTablesOf(sheetMmc);
    for (qint16 table : save.AlsoSent())
        if (!tables.contains(table))
            tables.append(table);
    for (qint16 table : tables) {
        SaveStep([&] {
            if (const std::optional<quint8> code = MessageCodeOfTable(table))
                uploads.append(SheetUpload{table, *code});
            else
                save.Fail(GetLangTextOrEmpty(TextNotSendable) + QLatin1Char(' ') + QString::number(table));
        });
    }
    return uploads;
}

// What table `table` of SystemDb holds, as a digest of every value with its type; nothing when the
// table cannot be read.
std::optional<QByteArray> TableDigest(qint16 table)
{
    std::optional<QByteArray> digest;
    runtime::SkipOnError([&] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext()) {
            for (int f = 0; f < rs.FieldCount(); ++f) {
                const QVariant v = rs.Value(f);
                hash.addData(dao::IsNull(v) ? QByteArrayLiteral("\x01N")
                                            : QByteArrayLiteral("\x01") + v.typeName() + ':' + v.toString().toUtf8());
            }
            hash.addData(QByteArrayLiteral("\x02"));
        }
        rs.Close();
        digest = hash.result();
    });
    return digest;
}

// The digests of the tables an on-line save of the sheet sends.
QList<std::optional<QByteArray>> UploadDigests(qint16 sheetMmc)
{
    QList<std::optional<QByteArray>> digests;
    for (qint16 table : UploadTablesOf(sheetMmc))
        digests << TableDigest(table);
    return digests;
}

// The row a saver works on (SavingRow), as the user finds it in the sheet: the text of its last
// fixed column (the station or entry number), else its number among the data rows. "" outside the
// grid's data rows.
QString SavedRowLabel(int row)
{
    const frmChild *sheet = ActiveSheet();
    if (!sheet || !sheet->grdForm)
        return {};
    const grid::FlexGrid &g = *sheet->grdForm;
    if (row < g.FixedRows() || row >= g.Rows())
        return {};
    QString label;
    runtime::SkipOnError([&] { label = CellRowLabel(g, row); });
    return label;
}

// After a Save that succeeded the sheet shows what the file holds: each of its controls that stands
// for stored data remembers what it shows now (StoredCells.h), whichever road the Save came by.
void RememberSavedSheet(frmChild &sheet)
{
    for (grid::FlexGrid *g : {sheet.grdForm, sheet.grdToll})
        if (g)
            RememberShownTexts(*g);
    for (QComboBox *box : {sheet.cboTenant, sheet.cboGroup})
        if (box)
            RememberShownText(*box);
    if (const auto &saved = SecondGridRulesOf(sheet.MmcNumber()).saved)
        saved(sheet);
}

// `edited`: the sheet had edits of the user, which stay in it; a sheet without edits is told so.
void TellUser(const QStringList &problems, bool edited)
{
    QString text = GetLangTextOrEmpty(edited ? TextSaveFailed : TextUnchangedSaveFailed);
    for (const QString &problem : problems)
        text += QStringLiteral("\r\n") + problem;
    ui::MsgBox(text, ui::vbCritical, GetLangTextOrEmpty(TextSaveFailedTitle));
}

// The MMCs whose Saves made the sheet stale, as "723" or "723, 724".
QString StaleSaves(const frmChild &sheet)
{
    QStringList mmcs;
    for (qint16 mmc : sheet.StaleAfterSaveOf)
        mmcs << QString::number(mmc);
    return mmcs.join(QStringLiteral(", "));
}

// A cell the user changed, with the texts of its row's fixed columns that tell the row.
struct ChangedCell {
    grid::FlexGrid *grid;
    int row;
    int col;
    QString text;
    QStringList label;
};

QStringList RowLabel(const grid::FlexGrid &g, int row)
{
    QStringList label;
    for (int c = 0; c < g.FixedCols() && c < g.Cols(); ++c)
        label << g.TextMatrix(row, c);
    return label;
}

// The row of a grid loaded again that shows the changed cell's row: the same row when its label is the
// same, else the one row of that label; -1 when there is none, or more than one.
int RowAgain(const grid::FlexGrid &g, const ChangedCell &cell, int rowsBefore)
{
    if (cell.row < g.Rows() && RowLabel(g, cell.row) == cell.label && (g.FixedCols() > 0 || g.Rows() == rowsBefore))
        return cell.row;
    if (g.FixedCols() == 0)
        return -1;
    int found = -1;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (RowLabel(g, r) != cell.label)
            continue;
        if (found >= 0)
            return -1;
        found = r;
    }
    return found;
}

// Each other open sheet and the tables it shows (those its own Save writes).
QList<QPair<QPointer<frmChild>, QList<qint16>>> OtherSheetTables(const frmChild *saving)
{
    QList<QPair<QPointer<frmChild>, QList<qint16>>> others;
    for (frmChild *sheet : OpenSheets())
        if (sheet != saving)
            others.append({sheet, UploadTablesOf(sheet->MmcNumber())});
    return others;
}

} // namespace

bool CatchUpStaleSheet(frmChild &sheet, QString *told)
{
    if (sheet.StaleTables.isEmpty())
        return true;
    const QString saves = StaleSaves(sheet);
    const bool edited = sheet.Modified == vbTrue;
    QList<ChangedCell> changed;
    QList<int> rowsBefore;
    if (edited) {
        // An edit kept outside the grids (the card sheet's slots and ports) cannot be given back.
        bool outside = RemembersCells(sheet);
        for (QComboBox *box : {sheet.cboTenant, sheet.cboGroup})
            if (box && RemembersCells(*box) && CellChanged(*box))
                outside = true;
        if (outside) {
            const QString text = GetLangTextOrEmpty(TextStaleNotCarried).arg(saves);
            if (told)
                *told = text;
            ui::MsgBox(text, ui::vbExclamation, GetLangTextOrEmpty(TextSaveFailedTitle));
            return false;
        }
        for (grid::FlexGrid *g : {sheet.grdForm, sheet.grdToll}) {
            rowsBefore << (g ? g->Rows() : 0);
            if (!g)
                continue;
            for (int r = g->FixedRows(); r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c)
                    if (CellChanged(*g, r, c))
                        changed.append({g, r, c, g->TextMatrix(r, c), RowLabel(*g, r)});
        }
    }
    ReloadSheetInPlace(sheet);
    if (!edited) {
        sheet.Modified = vbFalse;
        return true;
    }
    // The rows the user changed, found again: every one of them, or the changes are not given back.
    QList<int> rows;
    for (const ChangedCell &cell : changed) {
        const int before = rowsBefore.value(cell.grid == sheet.grdForm ? 0 : 1);
        rows << RowAgain(*cell.grid, cell, before);
        if (rows.last() < 0 || cell.col >= cell.grid->Cols()) {
            sheet.Modified = vbFalse;
            const QString text = GetLangTextOrEmpty(TextStaleRowsGone).arg(saves);
            if (told)
                *told = text;
            ui::MsgBox(text, ui::vbExclamation, GetLangTextOrEmpty(TextSaveFailedTitle));
            return false;
        }
    }
    for (int i = 0; i < changed.size(); ++i)
        changed[i].grid->SetTextMatrix(rows[i], changed[i].col, changed[i].text);
    sheet.Modified = vbTrue;
    return true;
}

std::optional<quint8> MessageCodeOfTable(qint16 table)
{
    dao::Recordset row = SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM tree_text WHERE mmc_no =") + QString::number(table), dao::Dynaset);
    std::optional<quint8> code;
    if (!row.EOF())
        code = runtime::CByte(row.Value(0));
    row.Close();
    return code;
}

QList<qint16> UploadTablesOf(qint16 sheetMmc)
{
    const QList<qint16> tables = BehaviourOf(sheetMmc).uploadTables;
    return tables.isEmpty() ? QList<qint16>{sheetMmc} : tables;
}

SaveOutcome SaveForEachMMC(qint16 sheetMmc, qint16 tenantIndex, qint16 groupIndex)
{
    SaveOutcome outcome;
    const bool edited = SheetModified == vbTrue;
    // `sheetMmc` is the number the sheet and its TREE_TEXT row go by; the saver is that of the sub-sheet
    // it is drawn as.
    const qint16 mmc = LayoutMmcOf(sheetMmc, groupIndex);

    const SheetProc saver = SheetSaverFor(mmc);
    if (!saver) {
        outcome.NoSaver = true;
        outcome.Problems.append(NotAvailableText);
        SheetModified = vbTrue;
        ui::MsgBox(NotAvailableText, ui::vbInformation);
        return outcome;
    }

    // A sheet another Save made stale writes the user's changes over what the file holds now.
    if (frmChild *sheet = ActiveSheet(); sheet && sheet->MmcNumber() == sheetMmc) {
        QString told;
        if (!CatchUpStaleSheet(*sheet, &told)) {
            outcome.Problems = QStringList{told};
            return outcome;
        }
    }

    // A sheet whose load failed part-way may show defaults where the file holds other values: it is
    // never written, whatever its saver, and the user is told why in the words of its load.
    if (frmChild *sheet = ActiveSheet(); sheet && sheet->MmcNumber() == sheetMmc && sheet->LoadFailure) {
        outcome.Problems = QStringList{*sheet->LoadFailure};
        if (edited)
            SheetModified = vbTrue;
        TellUser(outcome.Problems, edited);
        return outcome;
    }

    // Every cell changed since the load is judged by the rule that judges it typed before anything is
    // written: its characters and byte length (in the code page of the stored texts), its list, its
    // range and look-ups. A value the rule refuses is never coerced by a saver: the save refuses it,
    // names the cell and writes nothing.
    if (frmChild *sheet = ActiveSheet(); sheet && sheet->grdForm && sheet->MmcNumber() == sheetMmc) {
        QStringList refused;
        // A judgement that could not run to its end refuses the Save: what it did not judge may not stand.
        CountedStep([&] { refused = JudgeChangedCells(*sheet); },
                    [&](const runtime::RuntimeError &error) { refused.append(ReadFailureText(error)); });
        // Each names its row and column; the sheet is named too, as the question may come from a sheet
        // the user is not looking at (closing the program, another sheet in front).
        for (QString &cell : refused)
            cell = GetLangTextOr(TextSheetCell, QStringLiteral("MMC %1: %2")).arg(QString::number(sheetMmc), cell);
        if (!refused.isEmpty()) {
            outcome.Problems = refused;
            if (edited)
                SheetModified = vbTrue;
            TellUser(refused, edited);
            return outcome;
        }
    }

    SaveContext save;
    save.SetRowLabel(SavedRowLabel);
    save.SetSheetMmc(sheetMmc);
    // What the user changed since the load is read from the sheet's grids while the savers run.
    if (frmChild *sheet = ActiveSheet();
        sheet && sheet->grdForm && sheet->MmcNumber() == sheetMmc && LoadRemembered(*sheet->grdForm))
        save.SetSheetGrids(sheet->grdForm, sheet->grdToll, edited);
    bool inTransaction = false;
    int outerLevel = 0;
    SaveStep([&] {
        outerLevel = SystemDb.TransactionLevel();
        SystemDb.BeginTrans();
        inTransaction = true;
    });

    SheetArgs args{mmc, tenantIndex, groupIndex};
    SaveStep([&] { args.items = OpenItemRows(mmc); });
    SaveStep([&] { args.defaults = OpenDefaultRows(mmc); });

    // On line, a save that changes none of the sheet's tables (and names no other) sends nothing: the
    // system keeps what it holds, also where opening the sheet added rows to the working copy.
    const bool online = OnlineFlag == vbTrue;
    QList<std::optional<QByteArray>> before;
    if (online && !save.Failed())
        before = UploadDigests(sheetMmc);

    // What the tables the other open sheets show hold before the saver runs: a sheet whose table it
    // changes no longer shows what the file holds.
    frmChild *saving = ActiveSheet();
    if (saving && saving->MmcNumber() != sheetMmc)
        saving = nullptr;
    const auto others = OtherSheetTables(saving);
    QMap<qint16, std::optional<QByteArray>> shownBefore;
    if (!save.Failed())
        for (const auto &other : others)
            for (qint16 table : other.second)
                if (!shownBefore.contains(table))
                    shownBefore.insert(table, TableDigest(table));

    // Only a saver that could run at all is worth its time.
    if (!save.Failed())
        SaveStep([&] { saver(args); });

    if (!save.Failed() && online) {
        const QList<std::optional<QByteArray>> after = UploadDigests(sheetMmc);
        const bool unknown = std::any_of(after.begin(), after.end(), [](const auto &d) { return !d.has_value(); });
        if (unknown || after != before || !save.AlsoSent().isEmpty())
            outcome.Uploads = ResolveUploads(sheetMmc, save);
    }

    runtime::SkipOnError([&] { args.items.Close(); });
    runtime::SkipOnError([&] { args.defaults.Close(); });

    // The tables the saver changed, of those the other sheets show (read before the commit, in the
    // transaction that holds what the saver wrote).
    QSet<qint16> changedTables;
    if (!save.Failed())
        for (auto it = shownBefore.cbegin(); it != shownBefore.cend(); ++it)
            if (TableDigest(it.key()) != it.value())
                changedTables.insert(it.key());

    if (!save.Failed() && inTransaction)
        SaveStep([&] { SystemDb.CommitTrans(); });

    if (save.Failed()) {
        if (inTransaction)
            // Also undoes what a saver left open of its own transactions.
            while (SystemDb.TransactionLevel() > outerLevel)
                if (!runtime::SkipOnError([] { SystemDb.Rollback(); }))
                    break;
        outcome.Uploads.clear();
        outcome.Problems = save.Problems();
        // A sheet the user had not changed still shows what the file holds: it stays unchanged.
        if (edited)
            SheetModified = vbTrue;
        // Called off by the user at a saver's question: nothing to tell.
        outcome.Cancelled = save.Cancelled() && outcome.Problems.isEmpty();
        if (!outcome.Cancelled)
            TellUser(outcome.Problems, edited);
        return outcome;
    }
    outcome.Done = true;
    for (const auto &other : others) {
        if (!other.first)
            continue;
        for (qint16 table : other.second) {
            if (!changedTables.contains(table))
                continue;
            if (!other.first->StaleTables.contains(table))
                other.first->StaleTables.append(table);
            if (!other.first->StaleAfterSaveOf.contains(sheetMmc))
                other.first->StaleAfterSaveOf.append(sheetMmc);
        }
    }
    if (frmChild *sheet = ActiveSheet(); sheet && sheet->MmcNumber() == sheetMmc) {
        for (const std::function<void()> &show : save.SavedShows())
            runtime::SkipOnError(show);
        runtime::SkipOnError([&] { RememberSavedSheet(*sheet); });
    }
    return outcome;
}
