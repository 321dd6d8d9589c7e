#pragma once
// What a group's cell rules read (CellRules.h): the cell of a sheet being entered or edited, the cells
// of its row and the item texts of the MMC.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/ItemText.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// An editability rule's answer: 2 (editable) when the condition holds, else 0.
inline int Exactly(bool condition)
{
    return condition ? 2 : 0;
}

// Reading the cells of the edited row and the MMC's item texts.
struct CellView {
    frmChild &sheet;
    qint16 mmc;
    qint32 row;
    qint32 col;
    dao::Recordset items;

    grid::FlexGrid &Grid() const { return *sheet.grdForm; }
    QString At(int r, int c) const
    {
        if (r < 0 || c < 0 || r >= Grid().Rows() || c >= Grid().Cols())
            return QString();
        return runtime::Trim(Grid().TextMatrix(r, c));
    }
    QString Text(int c) const { return At(row, c); }
    double Value(int c) const { return runtime::Val(Text(c)); }
    QString Left() const { return Text(col - 1); }
    QString Item(int n) { return GetItemText(items, qint16(n)); }
    QString Items(std::initializer_list<int> numbers)
    {
        QStringList parts;
        for (int n : numbers)
            parts << Item(n);
        return parts.join(QLatin1Char('|'));
    }
    // The rule of a row whose cells wait for its entry in column 1: a cell the rule names (`named`)
    // is editable once column 1 holds something (2 or 0); nothing for the others.
    std::optional<int> OnceColumnOneFilled(bool named) const
    {
        if (!named)
            return std::nullopt;
        return Exactly(!Text(1).isEmpty());
    }
};
