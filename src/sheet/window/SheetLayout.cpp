#include "sheet/window/SheetLayout.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "sheet/dispatch/SetSheet.h"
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
    if (position < 1 || position > text.size())
        return 0;
    const QChar ch = text.at(position - 1);
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ? ch.digitValue() : 0;
}

QString Caption(dao::Recordset &rs, int n)
{
    qint16 number = qint16(n);
    qint16 flag = 0;
    qint16 second = 0;
    return GetHeaderText(rs, number, flag, second);
}

QString Caption2(dao::Recordset &rs, int a, int b)
{
    qint16 number = qint16(a);
    qint16 flag = vbTrue;
    qint16 second = qint16(b);
    return GetHeaderText(rs, number, flag, second);
}

// Sets the selector's text; when it names an entry that entry becomes the selected one. Raises no click.
void SetComboText(QComboBox *box, const QString &text)
{
    const QSignalBlocker block(box);
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    box->setEditText(text);
}

// Every fixed row cell, and the fixed columns of every later row, get captions 0, 1, 2, ... in turn.
void RunningCaptions(grid::FlexGrid &g, dao::Recordset &rs)
{
    int n = 0;
    for (int r = 0; r < g.Rows(); ++r) {
        const int last = r < g.FixedRows() ? g.Cols() : std::min(g.FixedCols(), g.Cols());
        for (int c = 0; c < last; ++c) {
            const QString text = Caption(rs, n);
            SkipOnError([&] { g.SetTextMatrix(r, c, text); });
            ++n;
        }
    }
}

void TwoCaptionHeaderRow(grid::FlexGrid &g, dao::Recordset &rs)
{
    for (int c = 0; c < g.Cols(); ++c) {
        const QString text = Caption(rs, 2 * c) + QStringLiteral("\r\n") + Caption(rs, 2 * c + 1);
        SkipOnError([&] { g.SetTextMatrix(0, c, text); });
    }
}

} // namespace

qint16 LayoutMmcOf(qint16 mmc, qint16 groupIndex)
{
    if (mmc == 845)
        return groupIndex == 0 ? 8450 : 8451;
    return mmc;
}

QString Mmc997RangeLabel(int k)
{
    const auto hex2 = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    return hex2(16 * k) + QStringLiteral(" ~ ") + hex2(16 * k + 15);
}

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
    const int cols = g.Cols();
    const auto set = [&g](int r, int c, const QString &text) { SkipOnError([&] { g.SetTextMatrix(r, c, text); }); };

    if (In(mmc, {110, 300, 400, 503, 831, 849, 1101})) {
        TwoCaptionHeaderRow(g, rs);
    } else if (In(mmc, {112, 114, 607, 997})) {
        for (int r = 0; r <= 1; ++r)
            for (int c = 0; c < cols; ++c)
                set(r, c, Caption(rs, 2 * c + r));
        if (mmc == 997)
            for (int k = 0; k <= 15; ++k)
                set(1, 6 + k, Mmc997RangeLabel(k));
    } else if (In(mmc, {425, 4251})) {
        SkipOnError([&] { g.SetMergeCells(grid::MergeFixedOnly); });
        SkipOnError([&] { g.SetMergeRow(0, true); });
        // Column 0 shows each pair's port: it carries its caption like the other columns.
        set(0, 0, Caption(rs, 0));
        set(0, 1, Caption(rs, 1));
        set(0, 2, Caption(rs, 2));
        for (int c = g.FixedCols(); c < cols; ++c)
            set(0, c, Caption2(rs, c, cols + c));
    } else if (In(mmc, {413, 415, 430, 502})) {
        if (mmc == 430) // its column 0 shows the port
            set(0, 0, Caption(rs, 0));
        set(0, 1, Caption(rs, 1));
        for (int c = g.FixedCols(); c < cols; ++c)
            set(0, c, Caption2(rs, c, cols + c));
    } else if (mmc == 804) {
        for (int c = 0; c < cols; ++c)
            set(0, c, Caption2(rs, c, cols + c));
    } else if (mmc == 733 || mmc == 734) {
        int n = 0;
        for (int r = 0; r < g.FixedRows(); ++r) {
            for (int c = 0; c < cols; ++c, ++n) {
                QString text;
                if (mmc == 733) {
                    if (n == 1 || n == 8 || (n >= 21 && n <= 25))
                        text = Caption2(rs, n, cols + n);
                    else if (n == 27 || n == 34 || (n >= 47 && n <= 51))
                        text = Caption2(rs, n - cols, n);
                    else
                        text = Caption(rs, n);
                } else {
                    if (n == 0)
                        text = Caption2(rs, 0, cols);
                    else if (n == 6)
                        text = Caption2(rs, 6 - cols, 6);
                    else
                        text = Caption(rs, n);
                }
                set(r, c, text);
            }
        }
    } else if (mmc == 615 && ActiveVersion >= 200) {
        TwoCaptionHeaderRow(g, rs);
        set(1, 0, Caption(rs, 2 * cols));
    } else {
        RunningCaptions(g, rs);
    }
}

bool OffersTenantSelector(qint16 mmc, bool tenantFlag)
{
    return tenantFlag && (mmc == 701 || SystemModel < 9 || SystemModel > 29);
}

void DrawSheet(qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return;
    grid::FlexGrid &g = *sheet->grdForm;

    // The MMC 845 sheet is one of two sub-sheets; the editing rules find its number in txtTemp.
    if (mmc == 845) {
        mmc = LayoutMmcOf(mmc, groupIndex);
        sheet->txtTemp->setText(QString::number(mmc));
    }

    // The layout row: the first applicable sheet_draw row of the MMC.
    dao::Recordset draw;
    bool drawReadable = SkipOnError([&] {
        SqlText = QStringLiteral("SELECT * FROM sheet_draw WHERE mmc_no = ") + dao::SqlNumber(mmc);
        draw = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    });
    bool found = false;
    if (drawReadable) {
        drawReadable = SkipOnError([&] {
            const QString criteria = QStringLiteral("mmc_no = ") + dao::SqlNumber(mmc);
            draw.FindFirst(criteria);
            while (!draw.NoMatch()) {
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
    const auto field = [&](int index) -> QVariant {
        QVariant v;
        if (found)
            SkipOnError([&] { v = draw.Value(index); });
        return v;
    };

    dao::Recordset captions;
    SkipOnError([&] {
        SqlText = QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ") + dao::SqlNumber(mmc);
        captions = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    });

    // Selectors.
    sheet->cboTenant->clear();
    sheet->cboGroup->clear();
    const QString flags = found && !runtime::IsNull(field(1)) ? field(1).toString() : QString();
    const bool tenantOn = DigitAt(flags, 1) >= 1;
    const bool groupOn = DigitAt(flags, 2) >= 1;
    if (!tenantOn) {
        sheet->lblTenant->hide();
        sheet->cboTenant->hide();
    } else {
        sheet->lblTenant->setText(Caption(captions, 300));
        sheet->lblTenant->show();
        sheet->cboTenant->show();
        const QSignalBlocker block(sheet->cboTenant);
        if (mmc == 701) {
            int n = 30;
            if (SystemModel == 17 || SystemModel == 18)
                n = 4;
            else if (SystemModel >= 19 && SystemModel <= 29)
                n = 10;
            for (int i = 1; i <= n; ++i)
                sheet->cboTenant->addItem(QString::number(i));
            sheet->cboTenant->addItem(GetLangText(8612));
        } else {
            sheet->cboTenant->addItem(QStringLiteral("1"));
            sheet->cboTenant->addItem(QStringLiteral("2"));
            if (mmc == 803 && ((SystemModel >= 5 && SystemModel <= 8) || (SystemModel >= 34 && SystemModel <= 37)))
                sheet->cboTenant->addItem(QStringLiteral("3"));
        }
        SetComboText(sheet->cboTenant, QStringLiteral("1"));
    }
    if (!groupOn) {
        sheet->lblGroup->hide();
        sheet->cboGroup->hide();
    } else {
        sheet->lblGroup->setText(Caption(captions, 301));
        sheet->lblGroup->show();
        sheet->cboGroup->show();
    }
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
            const QVariant own = c <= 20 ? field(10 + c) : QVariant();
            const QVariant w = runtime::IsNull(own) ? defaultWidth : own;
            if (!runtime::IsNull(w))
                SkipOnError([&] { g.SetColWidth(c, int(runtime::CLng(w))); });
            SkipOnError([&] { g.SetColAlignment(c, grid::AlignCenterCenter); });
        }
        // Heights.
        const QVariant defaultHeight = field(7);
        for (int r = 0; r < g.FixedRows(); ++r) {
            SkipOnError([&] { g.SetRowHeightMin((mmc == 601 || mmc == 603) ? 0 : 350); });
            const QVariant own = r <= 4 ? field(31 + r) : QVariant();
            const QVariant h = runtime::IsNull(own) ? defaultHeight : own;
            if (!runtime::IsNull(h))
                SkipOnError([&] { g.SetRowHeight(r, int(runtime::CLng(h))); });
        }
        if (!runtime::IsNull(defaultHeight))
            for (int r = g.FixedRows(); r < g.Rows(); ++r)
                SkipOnError([&] { g.SetRowHeight(r, int(runtime::CLng(defaultHeight))); });
    }

    SkipOnError([&] { draw.Close(); });
    SkipOnError([&] { captions.Close(); });

    static const std::initializer_list<int> groupListMmcs = {
        105,  117,  118,  210,  304,  314,  426,  433,  501,  506,  510,  512,  606,  614,  701,  709,  712,  716,
        722,  723,  724,  732,  802,  803,  807,  810,  816,  823,  829,  833,  847,  853,  997,  999,  1081, 3041,
        3141, 4261, 4331, 7091, 7092, 8071, 8321, 8351, 8370, 8371, 8372, 8373, 8374, 8375, 8450, 8451, 8480};
    if (In(mmc, groupListMmcs))
        SkipOnError([&] { SetGroupList(mmc, tenantIndex, groupIndex); });

    if (mmc != 803)
        SetForEachMMC(mmc, tenantIndex, groupIndex);
}
