/*
 * Reacts to an edit in a destination cell by settling its text and the type shown beside it, and
 * looks up range checks by column. DestinationEntry tries the typed text as a letter, then as a
 * paging entry, then as a station, and the first form that fits decides. All results go to the
 * sheet through the edit context, and a refused edit leaves the type cell alone.
 */
#include "mmc/common/Destinations.h"

#include "sheet/rules/CellSelection.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <algorithm>

namespace destinations {

QStringList PagingEntries()
{
    QStringList entries;
    for (int n = 1; n <= 12; ++n)
        entries << QStringLiteral("P%1").arg(n, 2, 10, QLatin1Char('0'));
    return entries;
}

bool RangeByColumn(AfterEditContext &c, std::initializer_list<ColumnRange> table)
{
    // True says only that a range was applied to the column, not that the entry passed it.
    for (const ColumnRange &r : table) {
        if (std::find(r.cols.begin(), r.cols.end(), c.col) != r.cols.end()) {
            afterrules::Range(c, r.low, r.high, afterrules::WholeOf(c.editedText));
            return true;
        }
    }
    return false;
}

void DestinationEntry(AfterEditContext &c, int typeCol, const DestinationKind &kind)
{
    const int dest = c.col;
    const QString typed = c.editedText;
    const QString upper = typed.toUpper();
    const auto isLetter = [&kind](const QString &text) { return text.size() == 1 && kind.letters.contains(text); };
    // Letters come before the paging test, so a sheet that lists P takes a lone P as its letter.
    // The comparison uses the capital form, so the list has to hold capitals.
    if (isLetter(upper)) {
        afterrules::SetCell(c, c.row, typeCol, upper);
        afterrules::SetCell(c, c.row, dest, upper);
        return;
    }
    if (typed.startsWith(QLatin1Char('p'), Qt::CaseInsensitive)) {
        // One digit is padded: "p5" becomes "P05". P alone, or P with more than two characters
        // after it, opens the list instead.
        if (typed.size() == 2) {
            const QChar digit = typed.at(1);
            const int n = digit.isDigit() ? digit.digitValue() : 0;
            afterrules::SetCell(c, c.row, dest, QStringLiteral("P0") + QString::number(n));
        } else if (typed.size() == 3) {
            afterrules::SetCell(c, c.row, dest, upper);
        } else {
            const QString chosen = ChooseCellEntry(c.sheet, PagingEntries());
            if (chosen.isEmpty()) {
                rules::RefuseEdit(c.sheet, c.row, dest);
                return;
            }
            afterrules::SetCell(c, c.row, dest, chosen);
        }
        afterrules::SetCell(c, c.row, typeCol, GetItemText(c.items, 6));
        return;
    }
    ShowCellSelection(c.sheet, c.mmc, typed, c.row, dest);
    if (CellEditAccepted == vbFalse)
        return; // the old destination is back; its type stands
    // The selection can leave another text than the typed one, so the type is derived from what
    // the cell holds now.
    const QString now = afterrules::Cell(c, c.row, dest);
    if (now.isEmpty())
        return;
    const QChar first = now.at(0);
    if (kind.letters.contains(first)) {
        afterrules::SetCell(c, c.row, typeCol, QString(first));
    } else if (first == QLatin1Char('P')) {
        afterrules::SetCell(c, c.row, typeCol, GetItemText(c.items, 6));
    } else {
        // A station number no port holds leaves the type as it was.
        const QString type = valuerules::StationTypeText(c, now, kind.stationTypes);
        if (!type.isEmpty())
            afterrules::SetCell(c, c.row, typeCol, type);
    }
}

} // namespace destinations
