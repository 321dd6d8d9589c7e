/*
 * Remembers for a cell the text it showed and the field value behind it, so that a save can tell
 * an untouched cell from an edited one. A grid carries this as the data of its cells, with its row
 * count as a property; another control carries a hash in one property. Change is judged by
 * comparing texts when asked, so an edit typed back counts as none. A load first shows stored
 * fields, then RememberShownTexts covers the remaining cells and marks the grid as loaded.
 * RememberedSheet copies all of it and can put it back.
 */
#include "sheet/dispatch/StoredCells.h"

#include "sheet/dispatch/SheetGroups.h"

#include <QComboBox>
#include <QHash>
#include <QMetaType>
#include <QObject>

#include <algorithm>

namespace {

// The cell data of a remembered cell: the text it showed and, for a stored field, the field's value.
struct LoadedCell {
    // Empty when only the text is known. A null field value is still a stored value, because the
    // optional then holds a null QVariant.
    std::optional<QVariant> stored;
    QString shown;
};

// The cells a control that is not a grid remembers, by key (a property of the control).
struct ControlCells {
    QHash<int, LoadedCell> cells;
};

} // namespace

Q_DECLARE_METATYPE(LoadedCell)
Q_DECLARE_METATYPE(ControlCells)

namespace {

// The grid's number of rows at its load (a grid property: rows removed since leave no cell behind).
constexpr char LoadedRows[] = "storedCellsLoadedRows";

std::optional<LoadedCell> LoadedOf(const grid::FlexGrid &grid, int row, int col)
{
    const QVariant data = grid.CellData(row, col);
    // Without this test, absent or foreign data would convert to a default LoadedCell, whose empty
    // text would make a blank cell look unchanged.
    if (data.metaType() != QMetaType::fromType<LoadedCell>())
        return std::nullopt;
    return data.value<LoadedCell>();
}

constexpr int EditModeAdding = 2;

// The two questions every remembered cell answers, from what it remembers and what it shows now.
bool Changed(const std::optional<LoadedCell> &loaded, const QString &shown)
{
    // A cell with nothing remembered counts as changed. One loaded as "202" is changed while it
    // shows "203" and unchanged once it shows "202" again.
    return !loaded || shown != loaded->shown;
}
std::optional<QVariant> Kept(const std::optional<LoadedCell> &loaded, const QString &shown)
{
    // An empty result has two causes: the cell changed, or it is unchanged but only its text was
    // remembered.
    return Changed(loaded, shown) ? std::nullopt : loaded->stored;
}

constexpr char RememberedCells[] = "storedCellsOfControl";

ControlCells CellsOf(const QObject &control)
{
    const QVariant data = control.property(RememberedCells);
    return data.metaType() == QMetaType::fromType<ControlCells>() ? data.value<ControlCells>() : ControlCells{};
}

// The cells of the control, taken out of its property to be changed and put back (the property lets
// go of them meanwhile, so that a change copies nothing).
ControlCells TakeCells(QObject &control)
{
    ControlCells cells = CellsOf(control);
    control.setProperty(RememberedCells, QVariant());
    return cells;
}
void PutCells(QObject &control, const ControlCells &cells)
{
    control.setProperty(RememberedCells, QVariant::fromValue(cells));
}

std::optional<LoadedCell> LoadedOf(const QObject &control, int key)
{
    const ControlCells remembered = CellsOf(control);
    const auto it = remembered.cells.constFind(key);
    return it == remembered.cells.cend() ? std::nullopt : std::optional<LoadedCell>(*it);
}

constexpr int SelectorKey = 0;

} // namespace

void ShowStored(grid::FlexGrid &grid, int row, int col, const QString &text, const QVariant &stored)
{
    grid.SetTextMatrix(row, col, text);
    // The text kept is the one passed in, not read back, so the cell is unchanged only while
    // TextMatrix returns exactly that text.
    grid.SetCellData(row, col, QVariant::fromValue(LoadedCell{stored, text}));
}

void ForgetStored(grid::FlexGrid &grid, int row, int col)
{
    grid.SetCellData(row, col, QVariant());
}

void RememberShownTexts(grid::FlexGrid &grid)
{
    // Cells that still match are passed over, which keeps their stored values; a changed one now
    // remembers its new text without a value. Fixed columns are included, fixed rows are not.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (CellChanged(grid, r, c))
                grid.SetCellData(r, c, QVariant::fromValue(LoadedCell{std::nullopt, grid.TextMatrix(r, c)}));
    grid.setProperty(LoadedRows, grid.Rows());
}

void ForgetLoad(grid::FlexGrid &grid)
{
    // Only the mark goes, the cell data stays: StoredValue still answers as before, while
    // RowChanged, ColumnChanged and GridChanged report a change again.
    grid.setProperty(LoadedRows, QVariant());
}

bool LoadRemembered(const grid::FlexGrid &grid)
{
    return grid.property(LoadedRows).isValid();
}

bool KeepsStoredValue(const grid::FlexGrid &grid, int row, int col)
{
    return StoredValue(grid, row, col).has_value();
}

bool HasStoredValue(const grid::FlexGrid &grid, int row, int col)
{
    // Looks at the memory alone, so it stays true after an edit, when KeepsStoredValue has turned
    // false.
    const std::optional<LoadedCell> loaded = LoadedOf(grid, row, col);
    return loaded && loaded->stored;
}

std::optional<QVariant> StoredValue(const grid::FlexGrid &grid, int row, int col)
{
    return Kept(LoadedOf(grid, row, col), grid.TextMatrix(row, col));
}

void SaveCell(dao::Recordset &record, int field, const grid::FlexGrid &grid, int row, int col,
              const std::function<void()> &writeChanged)
{
    std::optional<QVariant> stored;
    // If this step fails, stored stays empty and the cell takes the path of a changed one.
    SaveStep([&] { stored = StoredValue(grid, row, col); });
    if (!stored) {
        // Must outlive writeChanged, so that a failure recorded inside it is named with this cell.
        const SavingCell cell(grid, row, col);
        writeChanged();
        return;
    }
    SaveStep([&] {
        // A record being edited already holds the value, so an unchanged cell is written only into
        // a new one.
        if (record.EditMode() == EditModeAdding)
            record.SetValue(field, *stored);
    });
}

bool CellChanged(const grid::FlexGrid &grid, int row, int col)
{
    return Changed(LoadedOf(grid, row, col), grid.TextMatrix(row, col));
}

bool RowChanged(const grid::FlexGrid &grid, int row)
{
    // Tested before the mark, so a row outside the data rows is unchanged even in a grid with no
    // remembered load.
    if (row < grid.FixedRows() || row >= grid.Rows())
        return false;
    if (!LoadRemembered(grid))
        return true;
    for (int c = 0; c < grid.Cols(); ++c)
        if (CellChanged(grid, row, c))
            return true;
    return false;
}

bool ColumnChanged(const grid::FlexGrid &grid, int col)
{
    if (col < grid.FixedCols() || col >= grid.Cols())
        return false;
    if (!LoadRemembered(grid))
        return true;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (CellChanged(grid, r, col))
            return true;
    return false;
}

bool GridChanged(const grid::FlexGrid &grid)
{
    // The row count reveals removed rows: with 10 loaded and 9 left, every remaining cell may
    // match, yet the grid has changed.
    if (!LoadRemembered(grid) || grid.property(LoadedRows).toInt() != grid.Rows())
        return true;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (RowChanged(grid, r))
            return true;
    return false;
}

namespace {

// True when question(row, col) holds for some cell of the range that the grid has.
bool AnyCellOf(const grid::FlexGrid &grid, const CellRange &range, bool (*question)(const grid::FlexGrid &, int, int))
{
    // The range is cut to the grid: rows -1 to 50 of a 20-row grid become 0 to 19. Nothing left
    // means no cell answers yes.
    const int lastRow = std::min(range.lastRow, grid.Rows() - 1);
    const int lastCol = std::min(range.lastCol, grid.Cols() - 1);
    for (int r = std::max(range.firstRow, 0); r <= lastRow; ++r)
        for (int c = std::max(range.firstCol, 0); c <= lastCol; ++c)
            if (question(grid, r, c))
                return true;
    return false;
}

bool LosesStoredValue(const grid::FlexGrid &grid, int row, int col)
{
    return !KeepsStoredValue(grid, row, col);
}

} // namespace

bool KeepsStoredValues(const grid::FlexGrid &grid, const CellRange &range)
{
    // True for a range without cells; one cell with only its text remembered makes it false.
    return !AnyCellOf(grid, range, LosesStoredValue);
}

bool AnyCellChanged(const grid::FlexGrid &grid, const CellRange &range)
{
    return AnyCellOf(grid, range, CellChanged);
}

// ---------------------------------------------------------------- controls that are not grid cells

void RememberStored(QObject &control, int key, const QString &shown, const std::optional<QVariant> &stored)
{
    ControlCells remembered = TakeCells(control);
    remembered.cells.insert(key, LoadedCell{stored, shown});
    PutCells(control, remembered);
}

bool CellChanged(const QObject &control, int key, const QString &shown)
{
    return Changed(LoadedOf(control, key), shown);
}

std::optional<QVariant> StoredValue(const QObject &control, int key, const QString &shown)
{
    return Kept(LoadedOf(control, key), shown);
}

bool RemembersCells(const QObject &control)
{
    return !CellsOf(control).cells.isEmpty();
}

void RememberShownTexts(QObject &control, const std::function<QString(int key)> &shown)
{
    // A control that remembers nothing is left so, and its cells go on counting as changed.
    if (CellsOf(control).cells.isEmpty())
        return;
    // The control's property is empty until PutCells, so the shown callback cannot ask about
    // remembered cells.
    ControlCells remembered = TakeCells(control);
    for (auto it = remembered.cells.begin(); it != remembered.cells.end(); ++it) {
        const QString now = shown(it.key());
        if (Changed(*it, now))
            *it = LoadedCell{std::nullopt, now};
    }
    PutCells(control, remembered);
}

namespace {

// What a selector shows, as its one cell remembers it: the entry's position and the box's text.
QString SelectorShows(const QComboBox &box)
{
    // The position tells apart entries with equal text, and the text catches an entry renamed in
    // place: position 2 reading "Night" gives "2 Night".
    return QString::number(box.currentIndex()) + QLatin1Char(' ') + box.currentText();
}

} // namespace

void RememberStored(QComboBox &box, const std::optional<QVariant> &stored)
{
    RememberStored(box, SelectorKey, SelectorShows(box), stored);
}

bool CellChanged(const QComboBox &box)
{
    return CellChanged(box, SelectorKey, SelectorShows(box));
}

bool KeepsStoredValue(const QComboBox &box)
{
    return StoredValue(box).has_value();
}

std::optional<QVariant> StoredValue(const QComboBox &box)
{
    return StoredValue(box, SelectorKey, SelectorShows(box));
}

void RememberShownText(QComboBox &box)
{
    RememberShownTexts(box, [&](int) { return SelectorShows(box); });
}

RememberedSheet::RememberedSheet(QObject &window)
{
    QList<QObject *> objects = window.findChildren<QObject *>();
    // findChildren leaves out the window itself, which may also remember cells.
    objects.prepend(&window);
    for (QObject *object : objects) {
        if (auto *g = qobject_cast<grid::FlexGrid *>(object)) {
            Grid kept{g, g->property(LoadedRows), {}, g->Cols()};
            // Row by row with fixed rows included; PutBack counts through the cells in this same
            // order.
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c)
                    kept.cells.append(g->CellData(r, c));
            grids_.append(kept);
        }
        const QVariant cells = object->property(RememberedCells);
        if (cells.isValid())
            controls_.append(Control{object, cells});
    }
}

void RememberedSheet::PutBack() const
{
    // The Save changes no row count or column of a grid: a grid that changed since is left as it is.
    for (const Grid &kept : grids_) {
        grid::FlexGrid *g = kept.grid;
        // The columns are compared as well as the total, since 10 rows of 4 and 8 rows of 5 both
        // make 40 cells.
        if (!g || g->Cols() != kept.cols || qsizetype(g->Rows()) * kept.cols != kept.cells.size())
            continue;
        // An invalid value restores the state of no remembered load. Texts are not touched, so
        // edits stay visible and count as changes again.
        g->setProperty(LoadedRows, kept.rows);
        for (int r = 0, i = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c, ++i)
                g->SetCellData(r, c, kept.cells[i]);
    }
    for (const Control &kept : controls_)
        if (kept.control)
            kept.control->setProperty(RememberedCells, kept.cells);
}
