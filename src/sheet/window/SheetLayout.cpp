/*
 * Builds the look of a sheet's grid from two tables: sheet_draw gives the selector flags, sizes,
 * merging, widths and heights, and mmc_text the captions. DrawSheet is the road through it: it
 * picks the layout row, sets up the selectors, sizes the grid, then merges and writes captions.
 * That order matters, because the merge and caption helpers loop over the grid's current rows and
 * columns. Grid writes run under SkipOnError, so one failing cell or setting does not stop the
 * rest. Group list and data come last, once the grid has its shape and both recordsets are closed.
 */
#include "sheet/window/SheetLayout.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

namespace {

using runtime::SkipOnError;

int DigitAt(const QString &text, int position) // 1-based; a missing or non-digit character is 0
{
    // Lets a flag or merge string be shorter than the grid needs: the positions past its end
    // simply read as off.
    if (position < 1 || position > text.size())
        return 0;
    const QChar ch = text.at(position - 1);
    // The range test comes first because digitValue also accepts the digits of other scripts and
    // gives -1 for a character that is no digit.
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ? ch.digitValue() : 0;
}

// Sets the selector's text; when it names an entry that entry becomes the selected one. Raises no click.
void SetComboText(QComboBox *box, const QString &text)
{
    const QSignalBlocker block(box);
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    // Runs whether or not an entry was found, so an editable box also shows a text that is not in
    // its list.
    box->setEditText(text);
}

// Every fixed row cell, and the fixed columns of every later row, get captions 0, 1, 2, ... in turn.
void RunningCaptions(grid::FlexGrid &g, dao::Recordset &rs)
{
    // One counter runs across both kinds of row. With 3 columns, 1 fixed row and 1 fixed column,
    // row 0 gets captions 0, 1, 2, row 1 gets 3 and row 2 gets 4.
    int n = 0;
    for (int r = 0; r < g.Rows(); ++r) {
        const int last = r < g.FixedRows() ? g.Cols() : std::min(g.FixedCols(), g.Cols());
        for (int c = 0; c < last; ++c) {
            const QString text = SheetCaption(rs, n);
            SkipOnError([&] { g.SetTextMatrix(r, c, text); });
            // Counts on even when the write was skipped, so that the later cells keep their own
            // caption numbers.
            ++n;
        }
    }
}

} // namespace

// Gives the number whose layout is drawn. Group index 0 takes the first sub-sheet and any other
// index the second; a sheet with fewer than two sub-sheets keeps its own number.
qint16 LayoutMmcOf(qint16 mmc, qint16 groupIndex)
{
    const QList<qint16> drawnAs = BehaviourOf(mmc).drawnAs;
    if (drawnAs.size() >= 2)
        return groupIndex == 0 ? drawnAs[0] : drawnAs[1];
    return mmc;
}

QString SheetCaption(dao::Recordset &rs, int n)
{
    qint16 number = qint16(n);
    qint16 flag = 0;
    qint16 second = 0;
    return GetHeaderText(rs, number, flag, second);
}

// Differs from SheetCaption in passing vbTrue as the flag together with a second caption number,
// where the single form passes 0 for both.
QString SheetCaptionPair(dao::Recordset &rs, int a, int b)
{
    qint16 number = qint16(a);
    qint16 flag = vbTrue;
    qint16 second = qint16(b);
    return GetHeaderText(rs, number, flag, second);
}

void SetCaption(grid::FlexGrid &g, int row, int col, const QString &text)
{
    SkipOnError([&] { g.SetTextMatrix(row, col, text); });
}

// Each column joins two consecutive captions with a line break in row 0: column 3 shows caption 6
// above caption 7.
void TwoCaptionHeaderRow(grid::FlexGrid &g, dao::Recordset &rs)
{
    for (int c = 0; c < g.Cols(); ++c) {
        const QString text = SheetCaption(rs, 2 * c) + QStringLiteral("\r\n") + SheetCaption(rs, 2 * c + 1);
        SkipOnError([&] { g.SetTextMatrix(0, c, text); });
    }
}

// Numbers the captions as TwoCaptionHeaderRow does, but puts the two in separate rows: in column
// 3, caption 6 goes to row 0 and caption 7 to row 1.
void TwoCaptionRows(grid::FlexGrid &g, dao::Recordset &rs)
{
    for (int r = 0; r <= 1; ++r)
        for (int c = 0; c < g.Cols(); ++c)
            SetCaption(g, r, c, SheetCaption(rs, 2 * c + r));
}

// Column 1 gets the single caption 1, and from the first column after the fixed ones each takes a
// pair lying one grid width apart. With 10 columns, 2 of them fixed, column 2 gets captions 2 and
// 12. Column 0 is not written while there are fixed columns.
void PairCaptionsAfterFixed(grid::FlexGrid &g, dao::Recordset &rs)
{
    const int cols = g.Cols();
    SetCaption(g, 0, 1, SheetCaption(rs, 1));
    for (int c = g.FixedCols(); c < cols; ++c)
        SetCaption(g, 0, c, SheetCaptionPair(rs, c, cols + c));
}

// The string holds the merge mode, then one digit per column, then one per row. With 3 columns and
// 2 rows, "101010" means mode 1, with column 1 and row 0 merging. The place of the row digits
// depends on the column count, so the grid must have its final size before this runs.
void ApplyMergeString(grid::FlexGrid &g, const QVariant &value)
{
    if (runtime::IsNull(value)) {
        SkipOnError([&] { g.SetMergeCells(0); });
        for (int c = 0; c < g.Cols(); ++c)
            SkipOnError([&] { g.SetMergeCol(c, false); });
        for (int r = 0; r < g.Rows(); ++r)
            SkipOnError([&] { g.SetMergeRow(r, false); });
        return;
    }
    const QString merge = value.toString();
    const int mode = DigitAt(merge, 1);
    // An empty string or a leading 0 leaves the grid's merging as it was, unlike Null, which
    // clears it.
    if (mode == 0)
        return;
    SkipOnError([&] { g.SetMergeCells(mode); });
    const int cols = g.Cols();
    for (int c = 0; c < cols; ++c)
        SkipOnError([&] { g.SetMergeCol(c, DigitAt(merge, c + 2) != 0); });
    for (int r = 0; r < g.Rows(); ++r)
        SkipOnError([&] { g.SetMergeRow(r, DigitAt(merge, cols + r + 2) != 0); });
}

void WriteSheetCaptions(grid::FlexGrid &g, qint16 mmc, dao::Recordset &rs)
{
    // A sheet's own caption rule goes first; when it returns false, the general pattern below is
    // still applied.
    if (const CaptionsProc own = CaptionRules().For(mmc); own && own(g, mmc, rs))
        return;
    switch (BehaviourOf(mmc).captions) {
    case SheetCaptions::TwoPerColumn: TwoCaptionHeaderRow(g, rs); break;
    case SheetCaptions::TwoRows: TwoCaptionRows(g, rs); break;
    case SheetCaptions::PairsAfterFixed: PairCaptionsAfterFixed(g, rs); break;
    case SheetCaptions::PairsEveryColumn:
        for (int c = 0; c < g.Cols(); ++c)
            SetCaption(g, 0, c, SheetCaptionPair(rs, c, g.Cols() + c));
        break;
    case SheetCaptions::Running: RunningCaptions(g, rs); break;
    }
}

// The layout's flag is required in any case. A group's own rule can then lift the model limit;
// otherwise models 9 to 29 get no selector.
bool OffersTenantSelector(qint16 mmc, bool tenantFlag)
{
    const TenantEntriesProc own = TenantSelectorRules().For(mmc);
    const bool everyModel = own && own(mmc).value_or(TenantEntries{}).everyModel;
    return tenantFlag && (everyModel || SystemModel < 9 || SystemModel > 29);
}

// Draws the active sheet and does nothing without one. A layout table that cannot be read still
// lets captions, group list and loading go on, whereas a readable table with no applicable row
// ends the drawing with a message.
void DrawSheet(qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return;
    grid::FlexGrid &g = *sheet->grdForm;

    // A sheet drawn as one of its sub-sheets: the editing rules find the sub-sheet's number in DrawnAsMmc.
    if (!BehaviourOf(mmc).drawnAs.isEmpty()) {
        // Replaces the number for the rest of the procedure, so layout, captions, group list and
        // loading all use the sub-sheet's.
        mmc = LayoutMmcOf(mmc, groupIndex);
        sheet->DrawnAsMmc = mmc;
    }

    // The layout row: the first applicable sheet_draw row of the MMC.
    dao::Recordset draw;
    bool drawReadable = SkipOnError([&] {
        draw = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM sheet_draw WHERE mmc_no = ") + dao::SqlNumber(mmc),
                                         dao::Dynaset);
    });
    bool found = false;
    if (drawReadable) {
        drawReadable = SkipOnError([&] {
            const QString criteria = QStringLiteral("mmc_no = ") + dao::SqlNumber(mmc);
            draw.FindFirst(criteria);
            while (!draw.NoMatch()) {
                // Starts true so that an error while reading the masks leaves the row applicable.
                bool applicable = true;
                SkipOnError([&] {
                    const QVariant country = draw.Value(QStringLiteral("country"));
                    const QVariant system = draw.Value(QStringLiteral("System"));
                    const QVariant version = draw.Value(QStringLiteral("Version"));
                    // A Null mask cannot be tested, and an untestable row counts as applicable.
                    if (runtime::IsNull(country) || runtime::IsNull(system) || runtime::IsNull(version))
                        return;
                    applicable = IsItemApplicable(runtime::Trim(country.toString()), runtime::Trim(system.toString()),
                                                  runtime::Trim(version.toString())) != 0;
                });
                if (applicable) {
                    found = true;
                    // Stops with the recordset standing on the chosen row; the field reads below
                    // depend on that position.
                    break;
                }
                draw.FindNext(criteria);
            }
        });
        if (drawReadable && !found) {
            ui::MsgBox(GetLangText(2340), ui::vbInformation, GetLangText(2341));
            SkipOnError([&] { draw.Close(); });
            return;
        }
    }
    // Reads a layout column by position. Without a row, or when the read fails, it gives an empty
    // QVariant.
    const auto field = [&](int index) -> QVariant {
        QVariant v;
        if (found)
            SkipOnError([&] { v = draw.Value(index); });
        return v;
    };

    dao::Recordset captions;
    SkipOnError([&] {
        captions = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ") + dao::SqlNumber(mmc),
                                             dao::Dynaset);
    });

    // Selectors.
    sheet->cboTenant->clear();
    sheet->cboGroup->clear();
    // The first digit switches the tenant selector and the second the group selector: "10" shows
    // only the tenant one. Without a value both stay hidden.
    const QString flags = found && !runtime::IsNull(field(1)) ? field(1).toString() : QString();
    const bool tenantOn = DigitAt(flags, 1) >= 1;
    const bool groupOn = DigitAt(flags, 2) >= 1;
    // The tenants a sheet offers: "1" and "2", shown on the models below 9 and from 30 on, where its
    // group gives no others.
    const TenantEntriesProc ownTenants = TenantSelectorRules().For(mmc);
    const TenantEntries tenants = ownTenants ? ownTenants(mmc).value_or(TenantEntries{}) : TenantEntries{};
    if (!tenantOn) {
        sheet->lblTenant->hide();
        sheet->cboTenant->hide();
    } else {
        sheet->lblTenant->setText(SheetCaption(captions, 300));
        sheet->lblTenant->show();
        sheet->cboTenant->show();
        // The first item added to an empty box becomes current and would signal a change while the
        // sheet is still being drawn.
        const QSignalBlocker block(sheet->cboTenant);
        for (const QString &entry : tenants.entries)
            sheet->cboTenant->addItem(entry);
        SetComboText(sheet->cboTenant, QStringLiteral("1"));
    }
    if (!groupOn) {
        sheet->lblGroup->hide();
        sheet->cboGroup->hide();
    } else {
        sheet->lblGroup->setText(SheetCaption(captions, 301));
        sheet->lblGroup->show();
        sheet->cboGroup->show();
    }
    // Only hides the selector again: its entries and the text "1" set above stay in the box.
    if (tenantOn && !OffersTenantSelector(mmc, tenantOn)) {
        sheet->lblTenant->hide();
        sheet->cboTenant->hide();
    }

    // Geometry.
    if (found) {
        const auto number = [&](int index, int nullValue) {
            const QVariant v = field(index);
            return runtime::IsNull(v) ? nullValue : int(runtime::CLng(v));
        };
        SkipOnError([&] { g.SetFixedCols(number(2, 0)); });
        SkipOnError([&] { g.SetFixedRows(number(3, 0)); });
        // The fixed counts are set first because they stand in for a Null total: with 2 fixed
        // columns and no column count, the grid gets 2 columns.
        SkipOnError([&] { g.SetCols(number(4, g.FixedCols())); });
        SkipOnError([&] { g.SetRows(number(5, g.FixedRows())); });
    }

    // Merging. When the layout cannot be read at all, the grid gets mode 0 and the flags of its columns
    // and fixed rows are cleared.
    if (found) {
        QVariant merge;
        if (!SkipOnError([&] { merge = draw.Value(QStringLiteral("MergeCells")); }))
            merge = QVariant();
        ApplyMergeString(g, merge);
    } else {
        SkipOnError([&] { g.SetMergeCells(0); });
        for (int c = 0; c < g.Cols(); ++c)
            SkipOnError([&] { g.SetMergeCol(c, false); });
        for (int r = 0; r < g.FixedRows(); ++r)
            SkipOnError([&] { g.SetMergeRow(r, false); });
    }

    // Captions of the fixed cells.
    WriteSheetCaptions(g, mmc, captions);

    if (found) {
        // Widths and alignment.
        const QVariant defaultWidth = field(6);
        for (int c = 0; c < g.Cols(); ++c) {
            // Columns 0 to 20 have a width field of their own, 10 to 30, so column 3 reads field
            // 13. Later columns, and those whose field is Null, take the default; if that is Null
            // too, the width is left alone.
            const QVariant own = c <= 20 ? field(10 + c) : QVariant();
            const QVariant w = runtime::IsNull(own) ? defaultWidth : own;
            if (!runtime::IsNull(w))
                SkipOnError([&] { g.SetColWidth(c, int(runtime::CLng(w))); });
            SkipOnError([&] { g.SetColAlignment(c, grid::AlignCenterCenter); });
        }
        // Heights.
        const QVariant defaultHeight = field(7);
        for (int r = 0; r < g.FixedRows(); ++r) {
            SkipOnError([&] { g.SetRowHeightMin(BehaviourOf(mmc).fixedRowHeightMin); });
            // Fixed rows 0 to 4 read fields 31 to 35, so row 2 reads field 33; the others fall
            // back on the default height.
            const QVariant own = r <= 4 ? field(31 + r) : QVariant();
            const QVariant h = runtime::IsNull(own) ? defaultHeight : own;
            if (!runtime::IsNull(h))
                SkipOnError([&] { g.SetRowHeight(r, int(runtime::CLng(h))); });
        }
        if (!runtime::IsNull(defaultHeight))
            for (int r = g.FixedRows(); r < g.Rows(); ++r)
                SkipOnError([&] { g.SetRowHeight(r, int(runtime::CLng(defaultHeight))); });
    }

    // Also reached when a query failed, so an error from closing is skipped as well.
    SkipOnError([&] { draw.Close(); });
    SkipOnError([&] { captions.Close(); });

    if (BehaviourOf(mmc).groupList)
        SkipOnError([&] { SetGroupList(mmc, tenantIndex, groupIndex); });

    // Not under SkipOnError, unlike the group list: an error while loading reaches the caller.
    if (BehaviourOf(mmc).loadsWhenDrawn)
        SetForEachMMC(mmc, tenantIndex, groupIndex);
}
