#pragma once
// The choice behind "Select Range": the keys of the previewed grid copy (the trimmed key cell of each
// data row, or of each data column for the sheets printed by columns) in two lists, not chosen and
// chosen. OK hides every row or column of the grid copy whose key was not chosen and shows the chosen
// ones; a key standing in several rows chooses all of them.
#include "print/preview/PreviewLines.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace preview {

// The column that holds a row's key (0 or 1), as the sheet's group registered it (PrintRoutes.h); 1
// for a sheet with no print registered.
int RangeKeyIndex(qint16 mmc);
// Whether the sheet's range is chosen by columns (PrintRoutes.h): 601, 603, 604, 605, 615, 807, 8071,
// 6011 and 6031 register so.
bool SelectsColumns(qint16 mmc);

class RangeSelection {
public:
    RangeSelection(qint16 mmc, const GridCopy &grid);

    struct Entry {
        QString key;
        bool chosen = false;
    };
    const QList<Entry> &Entries() const { return entries_; }
    // lstInput and lstOutput: the keys not chosen and the keys chosen, in grid order.
    QStringList Input() const { return KeysWhere(false); }
    QStringList Output() const { return KeysWhere(true); }

    void AddAll();
    void DeleteAll();
    // Moves the items at these positions of lstInput (Add) or lstOutput (Delete) across. Each item
    // marks the first entry of its text that is still on its side, so two copies of one key move as
    // two and both lists stay in step.
    void Add(const QList<int> &inputPositions);
    void Delete(const QList<int> &outputPositions);

    // OK: hides (size 0) every data row or column whose key is not in lstOutput and gives the others
    // height 300 or width 1400. Fixed rows and columns are not touched.
    void Apply(GridCopy &grid) const;

private:
    QStringList KeysWhere(bool chosen) const;
    void Move(const QList<int> &positions, bool toChosen);

    qint16 mmc_;
    int keyIndex_;
    bool columns_;
    QList<Entry> entries_;
};

} // namespace preview
