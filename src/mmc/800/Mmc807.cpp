// MMC 807 and 8071: one record per type code, in two views chosen with the group selector: "ALL"
// (every type but the FX type, one grdForm column per type) and "FX" (the FX type's record, in grdToll).
//
// Tables 807 and 8071, one record per type:
//   0 type        SHORT, the type code (column c of grdForm: type c - 1)
//   1-10          BYTE values, shown + 1; Null or 255: the row's default
// The FX type: 14 in table 8071; in table 807 3 on models 17 and 18, else 11 below version 3.00 and
// 12 from 3.00 on (type 11 is then an ordinary type). The FX record uses fields 1-8 (807 on models 17
// and 18: fields 2-9, and the all-types view keeps field 1 in a hidden row).
//
// A save of one view writes only the records of that view: the records of the types it shows, and
// keeps those of types it has no column for (and, of course, the FX record in the all-types view).
#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/PortGrid.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/LangText.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QComboBox>

using namespace sheets800;

namespace mmc800 {

qint16 FxType(qint16 mmc)
{
    if (mmc == 8071)
        return 14;
    if (SystemModel == 17 || SystemModel == 18)
        return 3;
    return ActiveVersion < 300 ? 11 : 12;
}

namespace {

bool ShiftedFx(qint16 mmc)
{
    return mmc == 807 && (SystemModel == 17 || SystemModel == 18);
}

bool AllView(qint16 group)
{
    const QString text = GroupText(group);
    return text.isEmpty() || text == QLatin1String("ALL");
}

QString TypeCriterion(int type)
{
    return QStringLiteral("type =") + QString::number(type);
}

// Value rows take a number from 1 to 255 (stored 0 to 254); the FX grid's rows from 1 to 16 (row 2)
// or 1 to 8.
int Highest(bool fx, int row)
{
    return fx ? (row == 2 ? 16 : 8) : 255;
}

void LeftAlignCaptions(grid::FlexGrid &g)
{
    if (g.Rows() <= g.FixedRows())
        return;
    g.Select(g.FixedRows(), 0, g.Rows() - 1, 0);
    g.SetFillStyle(1);
    g.SetCellAlignment(grid::AlignLeftCenter);
    g.SetFillStyle(0);
}

} // namespace

// Row r of the all-types grid shows field r - 1 with default row r - 1; row r of the FX grid shows
// field r (r + 1 where the FX record is shifted) with default row r.
QString Text807(dao::Recordset &defaults, qint16 mmc, bool fx, int field, dao::Recordset *record)
{
    const int defaultRow = fx ? field - (ShiftedFx(mmc) ? 1 : 0) : field;
    const QString byDefault = GetDefaultText(defaults, qint16(defaultRow), 1, fx ? 2 : 1, -1);
    return record ? NumberText(FieldOf(*record, field), byDefault, 1) : byDefault;
}

void Load807(qint16 mmc, qint16 group, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    grid::FlexGrid *fx = Toll();
    if (!g || !fx)
        return;
    const qint16 fxType = FxType(mmc);
    const bool all = AllView(group);
    const QString table = QString::number(mmc);
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + table +
                       (all ? QStringLiteral(" WHERE type <> ") : QStringLiteral(" WHERE type = ")) + QString::number(fxType));
    LoadStep([&] { LeftAlignCaptions(*g); });
    LoadStep([&] {
        g->SetRowHeightMin(0);
        g->SetRowHeight(0, 0);
        if (ShiftedFx(mmc))
            g->SetRowHeight(2, 0);
    });
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        LoadStep([&] {
            g->SetTextMatrix(0, c, QString::number(c - 1));
            bool found = false;
            if (all)
                LoadStep([&] {
                    rs.FindFirst(TypeCriterion(c - 1));
                    found = !rs.NoMatch();
                });
            for (int r = g->FixedRows(); r < g->Rows(); ++r) {
                const QString text = Text807(defaults, mmc, false, r - 1, found ? &rs : nullptr);
                if (found)
                    ShowStored(*g, r, c, text, FieldOf(rs, r - 1));
                else
                    g->SetTextMatrix(r, c, text);
            }
        });
    }
    if (SystemModel == 21 && mmc == 807)
        LoadStep([&] { g->SetTextMatrix(1, 1, QStringLiteral("WENZ")); });

    LoadStep([&] { LeftAlignCaptions(*fx); });
    bool hasFx = false;
    if (!all)
        LoadStep([&] {
            if (!rs.EOF()) {
                rs.MoveFirst();
                hasFx = true;
            }
        });
    const int shift = ShiftedFx(mmc) ? 1 : 0;
    for (int r = fx->FixedRows(); r < fx->Rows(); ++r) {
        LoadStep([&] {
            const QString text = Text807(defaults, mmc, true, r + shift, hasFx ? &rs : nullptr);
            if (hasFx)
                ShowStored(*fx, r, 1, text, FieldOf(rs, r + shift));
            else
                fx->SetTextMatrix(r, 1, text);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save807(qint16 mmc, qint16 group)
{
    grid::FlexGrid *g = Grid();
    grid::FlexGrid *fx = Toll();
    if (!g || !fx)
        return;
    const qint16 fxType = FxType(mmc);
    const QString table = QString::number(mmc);
    if (!AllView(group)) {
        const int shift = ShiftedFx(mmc) ? 1 : 0;
        Fields fields{QVariant(fxType)};
        for (int r = fx->FixedRows(); r < fx->Rows(); ++r) { // the caption names the row
            while (fields.size() <= r + shift)
                fields.append(std::nullopt);
            fields[r + shift] =
                CellValue(*fx, r, 1, [&] { return NumberOf(CellText(*fx, r, 1), RowCaption(*fx, r), 1, Highest(true, r), 1); });
        }
        dao::Recordset rs =
            OpenSheetRows(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE type = ") + QString::number(fxType));
        if (!rs.IsOpen())
            return;
        WriteFirst(rs, fields);
        SaveStep([&] { rs.Close(); });
        return;
    }
    // One record per type column; a hidden column of table 807 and the FX type's column get none.
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        const int type = c - 1;
        if (type == fxType || (mmc == 807 && g->ColWidth(c) == 0))
            continue;
        Fields fields{QVariant(type)};
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            const SavingRow saving(r);
            fields.append(CellValue(*g, r, c, [&] {
                // row 0 holds the type codes; the caption is in row 1
                return NumberOf(CellText(*g, r, c), CellText(*g, 1, c) + QLatin1Char(' ') + RowCaption(*g, r), 1,
                                Highest(false, r), 1);
            }));
        }
        SaveStep([&] {
            dao::Recordset rs =
                OpenSheetRows(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + TypeCriterion(type));
            if (!rs.IsOpen())
                return;
            WriteFirst(rs, fields, ColumnChangedSinceLoad(c));
            rs.Close();
        });
    }
}

// The FX view of the 807 / 8071 sheet: the grid of the group selector's "ALL" entry shows grdForm, any
// other the FX grid grdToll, whose column 1 holds a count per row (1 to 16 in row 2, else 1 to 8).
void RegisterCountGrid807()
{
    SecondGridRules rules;
    rules.shown = [](frmChild &sheet, int groupIndex) {
        const bool all = runtime::Trim(sheet.cboGroup->itemText(groupIndex)) == QLatin1String("ALL");
        sheet.grdForm->SetVisible(all);
        sheet.grdToll->SetVisible(!all);
    };
    rules.click = [](frmChild &sheet) {
        grid::FlexGrid &g = *sheet.grdToll;
        const int row = g.Row();
        const int col = g.Col();
        g.SetEditable(col == 1 && row >= g.FixedRows() && row < g.Rows() ? 2 : 0);
    };
    rules.keyDown = [](frmChild &sheet) {
        const grid::FlexGrid &g = *sheet.grdToll;
        OldCellText = runtime::Trim(g.TextMatrix(g.Row(), g.Col()));
    };
    rules.keyPressEdit = [](frmChild &sheet, int row, int &keyAscii) {
        if (keyAscii == 13 || keyAscii == 8)
            return;
        const int limit = row == 2 ? 3 : 2;
        if (keyAscii >= '0' && keyAscii <= '9' && sheet.grdToll->EditTextWithKey(QChar(keyAscii)).size() <= limit)
            return;
        keyAscii = 0;
    };
    rules.afterEdit = [](frmChild &sheet, int row, int col, const QString &text) {
        grid::FlexGrid &g = *sheet.grdToll;
        const int maximum = row == 2 ? 16 : 8;
        if (text.isEmpty()) {
            g.SetTextMatrix(row, col, OldCellText);
        } else {
            const double value = runtime::Val(text);
            if (value < 1 || value > maximum) {
                ui::MsgBox(GetLangText(2025) + QStringLiteral(" 1 ") + GetLangText(2026) + QLatin1Char(' ') +
                               QString::number(maximum) + GetLangText(2027),
                           ui::vbCritical, GetLangText(2028));
                g.SetTextMatrix(row, col, OldCellText);
                CellEditAccepted = vbFalse;
            }
        }
    };
    RegisterSecondGridRules(807, rules);
    RegisterSecondGridRules(8071, rules);
}

} // namespace mmc800
