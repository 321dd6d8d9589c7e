/*
 * Builds the row and column names that messages show from the grid's fixed cells, falling back to
 * a number when the trimmed text is empty.
 */
#include "sheet/dispatch/CellLabels.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"

QString CellRowLabel(const grid::FlexGrid &g, int row)
{
    QString label;
    if (g.FixedCols() > 0)
        label = runtime::Trim(g.TextMatrix(row, g.FixedCols() - 1));
    // With two fixed rows, an unlabelled grid row 2 gives 2 - 2 + 1 = "1".
    return label.isEmpty() ? QString::number(row - g.FixedRows() + 1) : label;
}

QString CellColumnLabel(const grid::FlexGrid &g, int col)
{
    QString label = g.FixedRows() > 0 ? g.TextMatrix(g.FixedRows() - 1, col) : QString();
    label.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    label.replace(QLatin1Char('\n'), QLatin1Char(' '));
    label = runtime::Trim(label);
    return label.isEmpty() ? QString::number(col) : label;
}
