/*
 * Judges an edited cell of the destination, group and number-list sheets and fills the cells that
 * depend on it. Each public procedure branches on the edited column or row. The destination
 * procedures share RangeByColumn for plain numbers and DestinationEntry for a destination with its
 * type cell. A step that can refuse reports through the shared CellEditAccepted, so it must be
 * tested before dependent cells are written. After a cut or a selection the cell is read again,
 * because it may no longer hold c.editedText.
 */
#include "sheet/rules/after/LookupCells.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <algorithm>

using namespace afterrules;

namespace {

// One row of a range table: the columns that share the inclusive bounds low to high.
struct ColumnRange {
    std::initializer_list<int> cols;
    int low;
    int high;
};

// The range of the first entry naming the edited column; false when none does.
bool RangeByColumn(AfterEditContext &c, std::initializer_list<ColumnRange> table)
{
    for (const ColumnRange &r : table) {
        if (std::find(r.cols.begin(), r.cols.end(), c.col) != r.cols.end()) {
            // Range does the refusing itself. The true returned here means only that the column
            // was found, not that the value stands, so callers stop in both cases.
            Range(c, r.low, r.high, WholeOf(c.editedText));
            return true;
        }
    }
    return false;
}

// The type text of a station by the device of its port in table 724; "" when no port has the number.
QString StationType(AfterEditContext &c, const QString &number)
{
    dao::Recordset ports = OpenSheetRows(724);
    if (!ports.IsOpen())
        return QString(); // no type to show
    // The field name follows the tenant: tenantIndex 0 searches tenant1_no, tenantIndex 1 searches
    // tenant2_no.
    ports.FindFirst(QStringLiteral("tenant") + QString::number(c.tenantIndex + 1) + QStringLiteral("_no = ") +
                    dao::SqlString(number));
    if (ports.NoMatch()) {
        ports.Close();
        return QString();
    }
    const int device = ports.Value(1).toInt();
    ports.Close();
    qint16 item = 1;
    // MMC 607 tells only device 102 (item 2) from the rest (item 1). The other sheets have further
    // texts, and devices 112 to 114 share item 12.
    if (c.mmc == 607) {
        item = device == 102 ? 2 : 1;
    } else {
        switch (device) {
        case 100: item = 10; break;
        case 101: item = 9; break;
        case 102: item = 2; break;
        case 111: item = 11; break;
        case 112:
        case 113:
        case 114: item = 12; break;
        default: item = 1; break;
        }
    }
    return GetItemText(c.items, item);
}

// Settles the destination in the edited cell first and writes typeCol only once the destination
// stands, so that a refused edit keeps the old pair together.
void DestinationEntry(AfterEditContext &c, int typeCol)
{
    const int dest = c.col;
    const QString typed = c.editedText;
    const QString upper = typed.toUpper();
    // On MMC 732 these letters are destination and type at once, so both cells get the letter and
    // no selection opens.
    if (c.mmc == 732 && (upper == QLatin1String("B") || upper == QLatin1String("C") || upper == QLatin1String("D"))) {
        SetCell(c, c.row, 2, upper);
        SetCell(c, c.row, 3, upper);
        return;
    }
    // Two characters are padded, so "p5" becomes "P05"; three are only put in capitals, so "p12"
    // becomes "P12". Any other length, such as a lone "p", offers the list P01 to P12.
    if (typed.startsWith(QLatin1Char('p'), Qt::CaseInsensitive)) {
        if (typed.size() == 2) {
            const QChar digit = typed.at(1);
            const int n = digit.isDigit() ? digit.digitValue() : 0;
            SetCell(c, c.row, dest, QStringLiteral("P0") + QString::number(n));
        } else if (typed.size() == 3) {
            SetCell(c, c.row, dest, upper);
        } else {
            QStringList entries;
            for (int n = 1; n <= 12; ++n)
                entries << (n < 10 ? QStringLiteral("P0") : QStringLiteral("P")) + QString::number(n);
            const QString chosen = ChooseCellEntry(c.sheet, entries);
            // Leaving the list without a choice refuses the edit and returns before the type cell
            // is touched.
            if (chosen.isEmpty()) {
                rules::RefuseEdit(c.sheet, c.row, dest);
                return;
            }
            SetCell(c, c.row, dest, chosen);
        }
        SetCell(c, c.row, typeCol, GetItemText(c.items, 6));
        return;
    }
    ShowCellSelection(c.sheet, c.mmc, typed, c.row, dest);
    if (CellEditAccepted == vbFalse)
        return; // the old destination is back; its type stands
    // The selection may have replaced the typed text, so the type is derived from what the cell
    // holds now.
    const QString now = Cell(c, c.row, dest);
    if (now.isEmpty())
        return;
    const QChar first = now.at(0);
    if (c.mmc == 732 && (first == QLatin1Char('B') || first == QLatin1Char('C') || first == QLatin1Char('D'))) {
        SetCell(c, c.row, typeCol, QString(first));
    } else if (first == QLatin1Char('P')) {
        SetCell(c, c.row, typeCol, GetItemText(c.items, 6));
    } else {
        // A station number no port holds leaves the type as it was.
        const QString type = StationType(c, now);
        if (!type.isEmpty())
            SetCell(c, c.row, typeCol, type);
    }
}

} // namespace

void DestinationCells607(AfterEditContext &c)
{
    // Columns 7, 14 and 17 must stay out of this table, since a column found here never reaches
    // the branches below. For example, 300 in column 8 fails its range of 0 to 250.
    if (RangeByColumn(
            c, {{{2, 3}, 1, 64}, {{4, 9}, 0, 99}, {{5}, 0, 9}, {{8, 10, 22}, 0, 250}, {{15, 18}, 0, 23}, {{16, 19}, 0, 59}}))
        return;
    if (c.col == 7) {
        DestinationEntry(c, 6);
    } else if (c.col == 14 || c.col == 17) {
        // The two cells to the right depend on this one and are emptied: column 14 clears 15 and
        // 16, column 17 clears 18 and 19.
        SetCell(c, c.row, c.col + 1, QString());
        SetCell(c, c.row, c.col + 2, QString());
    }
}

void DestinationCells732(AfterEditContext &c)
{
    if (c.col == 3) {
        DestinationEntry(c, 2);
    } else if (c.col == 1) {
        // The code is cut to its four characters first: the cut code is the one that must be unique.
        AskCut(c, 4);
        // A refused cut ends the rule here, so the user does not get a clash message as well.
        if (CellEditAccepted == vbFalse)
            return;
        if (const int r = OtherRowWithSame(c, 1); r >= 0)
            Refuse(c, ClashMessage(c, r));
    }
}

void DestinationCells733(AfterEditContext &c)
{
    if (RangeByColumn(c, {{{1}, 1, 12}, {{2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 18, 23, 25}, 1, 64}, {{21, 24}, 0, 99}}))
        return;
    if (c.col == 10 || c.col == 13 || c.col == 16 || c.col == 19) {
        // Only a real change empties the destination to the right; confirming the same text again
        // keeps it.
        if (Cell(c, c.row, c.col) != OldCellText)
            SetCell(c, c.row, c.col + 1, QString());
    } else if (c.col == 11 || c.col == 14 || c.col == 17 || c.col == 20) {
        // The type stands directly left of its destination, for example type column 10 for
        // destination column 11.
        DestinationEntry(c, c.col - 1);
    }
}

// Here a column is one group and the row says what is edited: row 3 holds the type that decides
// which members rows 8 and below may take.
void GroupColumns(AfterEditContext &c)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    if (c.row == 2) {
        AskCut(c, 11);
    } else if (c.row == 3) {
        const QString type = Cell(c, 3, c.col);
        // Choosing either of these two types also presets row 4 of the same column with item text
        // 10.
        if (type == GetItemText(c.items, 3) || type == GetItemText(c.items, 4))
            SetCell(c, 4, c.col, GetItemText(c.items, 10));
    } else if (c.row == 5 || c.row == 6) {
        Range(c, 0, 250, WholeOf(c.editedText));
    } else if (c.row == 7) {
        ShowCellSelection(c.sheet, 601, c.editedText, c.row, c.col);
    } else if (c.row >= 8) {
        const qint16 type = GetItemCode(c.items, Cell(c, 3, c.col));
        // The member list of a group type is kind 601 followed by the type code.
        const int kind = QString(QStringLiteral("601") + QString::number(type)).toInt();
        // The kind is built by joining digits: type 3 gives 6013, while type 12 gives 60112, which
        // does not fit the qint16 passed below. An unknown type and such a large kind are both
        // refused before the cast.
        if (type < 0 || kind > 32767) {
            Refuse(c, GetLangText(2023));
            return;
        }
        ShowCellSelection(c.sheet, qint16(kind), c.editedText, c.row, c.col);
        if (!Accepted())
            return;
        const QString member = Cell(c, c.row, c.col);
        // The chosen member may stand once in its column, counted from row 8. An empty cell is not
        // a repeat and skips the loop.
        for (int r = 8; r < g.Rows() && !member.isEmpty(); ++r) {
            if (r != c.row && Cell(c, r, c.col) == member) {
                Refuse(c, GetLangText(2038));
                return;
            }
        }
    }
}

void NumberList(AfterEditContext &c)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    if (c.col == 1) {
        // Uniqueness is settled before any move, so a refusal still concerns the cell the user
        // edited.
        if (const int r = OtherRowWithSame(c, 1); r >= 0) {
            Refuse(c, ClashMessage(c, r));
            return;
        }
        // The number moves to the first empty cell above it: with rows 1 and 2 filled and row 3
        // empty, a number typed in row 5 goes to row 3 and row 5 is emptied.
        for (int r = g.FixedRows(); r < c.row; ++r) {
            if (Cell(c, r, 1).isEmpty()) {
                SetCell(c, r, 1, Cell(c, c.row, 1));
                SetCell(c, c.row, 1, QString());
                return;
            }
        }
    } else if (c.col == 6) {
        // The upper bound is the length of the number in column 1, so "2001" allows 0 to 4.
        Range(c, 0, g.TextMatrix(c.row, 1).size(), WholeOf(c.editedText));
    }
}
