#pragma once
// A new workbook of one sheet, written as an .xlsx file. A cell given with SetCell is written as
// text, exactly as given: no leading zero is dropped and no "3-4" becomes a date. SetValue writes a
// text that a spreadsheet shows back unchanged when it is stored as a number ("201", "-7", "1.5"; not
// "0201", "1.50" or "+5") as that number, and any other text as text, so a spreadsheet flags no
// number stored as text and the workbook reads back as the texts given. The file is written whole or
// not at all: the workbook goes to a temporary file beside the target, which replaces the target
// only when everything was written (runtime::FileReplacement: the file a link names, with its mode,
// owner and group; a read-only file is refused).
#include "platform/runtime/FileReplacement.h"

#include <QMap>
#include <QPair>
#include <QString>

namespace excel {

class WorkbookWriter {
public:
    // Cell (row, column), both counted from 1 as spreadsheet programs count them. An empty text leaves
    // the cell empty.
    void SetCell(int row, int column, const QString &text);
    // The same, as a number when the text is the one the number shows (see above).
    void SetValue(int row, int column, const QString &text);
    QString Cell(int row, int column) const { return cells_.value({row, column}).text; }

    // Writes the workbook to `path`. False with `error` naming what failed (and `noRoom`, when given,
    // saying what a disk without room for it lacked); the file that was there before is then left as
    // it was.
    bool Save(const QString &path, QString *error = nullptr, runtime::NoRoom *noRoom = nullptr) const;

private:
    // The workbook as the bytes of its .xlsx file.
    bool Bytes(QByteArray *bytes, QString *error) const;

    struct Value {
        QString text;
        bool number = false;
    };
    QMap<QPair<int, int>, Value> cells_;
};

} // namespace excel
