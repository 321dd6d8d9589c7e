#pragma once
// How a message names a cell of a sheet's grid, as the user finds it: its row by the text of the
// row's last fixed column (the station or entry number), else by its number among the data rows; its
// column by its caption (the last fixed row), on one line, else by its number.
#include <QString>

namespace grid {
class FlexGrid;
}

QString CellRowLabel(const grid::FlexGrid &g, int row);
QString CellColumnLabel(const grid::FlexGrid &g, int col);
