#include "sheet/dispatch/SaveSheet.h"

#include "sheet/dispatch/PortGrid.h"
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
#include "sheet/window/SheetWindow.h"

#include <QComboBox>
#include <QCryptographicHash>

#include <algorithm>
#include <optional>

namespace {

// Language texts of the save report.
constexpr qint16 TextSaveFailed = 2460; // the sheet could not be saved; nothing was written
constexpr qint16 TextSaveFailedTitle = 2461;
constexpr qint16 TextUnchangedSaveFailed = 2463; // the same for a sheet without edits
constexpr qint16 TextNotSendable = 2462;         // a table without a message code, followed by its number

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
            SqlText = QStringLiteral("SELECT * FROM tree_text WHERE mmc_no =") + QString::number(table);
            dao::Recordset row = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
            if (row.EOF()) {
                save.Fail(GetLangTextOrEmpty(TextNotSendable) + QLatin1Char(' ') + QString::number(table));
            } else {
                uploads.append(SheetUpload{table, runtime::CByte(row.Value(0))});
            }
            row.Close();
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

// The row a saver works on (SaveSheetRow), as the user finds it in the sheet: the text of its last
// fixed column (the station or entry number), else its number among the data rows. "" outside the
// grid's data rows (before or after a saver's row loop).
QString SavedRowLabel()
{
    const frmChild *sheet = ActiveSheet();
    if (!sheet || !sheet->grdForm)
        return {};
    const grid::FlexGrid &g = *sheet->grdForm;
    const int row = SaveSheetRow;
    if (row < g.FixedRows() || row >= g.Rows())
        return {};
    QString label;
    if (g.FixedCols() > 0)
        runtime::SkipOnError([&] { label = runtime::Trim(g.TextMatrix(row, g.FixedCols() - 1)); });
    return label.isEmpty() ? QString::number(row - g.FixedRows() + 1) : label;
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

} // namespace

QList<qint16> UploadTablesOf(qint16 sheetMmc)
{
    if (sheetMmc == 999)
        return {999, 9991};
    if (sheetMmc == 750)
        return {899, 750};
    if (sheetMmc == 218) // the device and number of its ports change with it
        return {218, 724, 9991};
    if (sheetMmc == 427) // the device of both ports of each pair changes with it
        return {427, 724, 9991};
    if (sheetMmc >= 8370 && sheetMmc <= 8375) // one record of table 837 each
        return {837};
    return {sheetMmc};
}

SaveOutcome SaveForEachMMC(qint16 &mmc, qint16 &tenantIndex, qint16 &groupIndex)
{
    SaveOutcome outcome;
    const qint16 sheetMmc = mmc; // the number the sheet and its TREE_TEXT row go by
    const bool edited = SheetModified == vbTrue;
    if (mmc == 845)
        mmc = groupIndex == 0 ? qint16(8450) : qint16(8451);

    const SheetProc saver = SheetSaverFor(mmc);
    if (!saver) {
        outcome.NoSaver = true;
        outcome.Problems.append(NotAvailableText);
        SheetModified = vbTrue;
        ui::MsgBox(NotAvailableText, ui::vbInformation);
        return outcome;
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
    // What the user changed since the load is read from the sheet's grids while the savers run.
    if (frmChild *sheet = ActiveSheet();
        sheet && sheet->grdForm && sheet->MmcNumber() == sheetMmc && LoadRemembered(*sheet->grdForm))
        save.SetSheetGrids(sheet->grdForm, sheet->grdToll, edited);
    SaveSheetRow = -1; // no row until the saver's row loop names one
    bool inTransaction = false;
    int outerLevel = 0;
    SaveStep([&] {
        outerLevel = SystemDb.TransactionLevel();
        SystemDb.BeginTrans();
        inTransaction = true;
    });

    SaveSheetItemRs = dao::Recordset();
    SaveSheetDefaultRs = dao::Recordset();
    SaveStep([&] { SaveSheetItemRs = OpenItemRows(mmc); });
    SaveStep([&] { SaveSheetDefaultRs = OpenDefaultRows(mmc); });

    // On line, a save that changes none of the sheet's tables (and names no other) sends nothing: the
    // system keeps what it holds, also where opening the sheet added rows to the working copy.
    const bool online = OnlineFlag == vbTrue;
    QList<std::optional<QByteArray>> before;
    if (online && !save.Failed())
        before = UploadDigests(sheetMmc);

    // Only a saver that could run at all is worth its time.
    if (!save.Failed())
        SaveStep([&] { saver(mmc, tenantIndex, groupIndex); });

    if (!save.Failed() && online) {
        const QList<std::optional<QByteArray>> after = UploadDigests(sheetMmc);
        const bool unknown = std::any_of(after.begin(), after.end(), [](const auto &d) { return !d.has_value(); });
        if (unknown || after != before || !save.AlsoSent().isEmpty())
            outcome.Uploads = ResolveUploads(sheetMmc, save);
    }

    runtime::SkipOnError([] { SaveSheetItemRs.Close(); });
    runtime::SkipOnError([] { SaveSheetDefaultRs.Close(); });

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
        TellUser(outcome.Problems, edited);
        return outcome;
    }
    outcome.Done = true;
    if (frmChild *sheet = ActiveSheet(); sheet && sheet->MmcNumber() == sheetMmc) {
        for (const std::function<void()> &show : save.SavedShows())
            runtime::SkipOnError(show);
        runtime::SkipOnError([&] { RememberSavedSheet(*sheet); });
    }
    return outcome;
}
