#pragma once
// Columns of a fixed-pitch text output: the print file, the reports and the sheet previews.
//
// The rule: a column is as wide as its layout says, or as its longest text in this output plus one
// blank, whichever is wider; so the columns of an output line up and never touch, however long the
// captions, item texts and stored values are.
//
// A line builder cannot know the longest text of a column while it builds the first line, so it
// writes each cell deferred: LeftCell and RightCell wrap the text in marks that carry the alignment,
// the layout's width and a column tag. When the output is complete, ResolveColumns gives every
// column the width of its longest cell and writes each cell as its text and blanks. Until then a
// built text holds marks: it is joined, appended and split into lines as usual, but its length and
// its blanks are not yet those of the output.
//
// - The cells of one column are those of the same alignment, width and tag. Tag 0 serves most
//   layouts: cells of one width widen together, so a layout that lines up at its own widths still
//   lines up. A distinct tag keeps a column apart from unrelated cells of the same width.
// - A left-aligned cell gets its blank after the text (a text that ends in blanks needs no other).
//   A right-aligned cell gets none: it stands after its delimiter ("(", ": "), so it is as wide as
//   its longest text.
// - A cell may hold cells (a caption and value padded inside a wider entry): the inner columns are
//   resolved first, and the outer one measures their resolved width.
// Widths count characters (a double-byte character counts one).
#include <QString>
#include <QStringList>

namespace columns {

// `text` left-aligned in a column of at least `width` characters.
QString LeftCell(const QString &text, int width, int tag = 0);
// `text` right-aligned in a column of at least `width` characters.
QString RightCell(const QString &text, int width, int tag = 0);
// A text with every cell written out: one output, its columns as wide as their longest cells.
QString ResolveColumns(const QString &text);
// The lines of one output with every cell written out (the columns measured over all the lines).
QStringList ResolveColumns(const QStringList &lines);
// Whether a text holds cells not yet written out.
bool HasCells(const QString &text);
// Whether a text, its cells included, holds nothing but blanks.
bool IsBlank(const QString &text);

} // namespace columns
