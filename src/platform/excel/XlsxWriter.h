#pragma once
// A new workbook of one sheet, written as an .xlsx file. Every cell is written as text, exactly as
// given: no leading zero is dropped and no "3-4" becomes a date. The file is written whole or not at
// all: the workbook goes to a temporary file beside the target, which replaces the target only when
// everything was written (runtime::FileReplacement: the file a link names, with its mode; a
// read-only file is refused).
#include <QMap>
#include <QPair>
#include <QString>

namespace excel {

class WorkbookWriter {
public:
    // Cell (row, column), both counted from 1 as spreadsheet programs count them. An empty text leaves
    // the cell empty.
    void SetCell(int row, int column, const QString &text);
    QString Cell(int row, int column) const { return cells_.value({row, column}); }

    // Writes the workbook to `path`. False with `error` naming what failed; the file that was there
    // before is then left as it was.
    bool Save(const QString &path, QString *error = nullptr) const;

private:
    QMap<QPair<int, int>, QString> cells_;
};

} // namespace excel
