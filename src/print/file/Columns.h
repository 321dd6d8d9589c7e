#pragma once
// Columns of a fixed-pitch text output: the print file, the reports and the sheet previews.
//
// The rule: a column is as wide as its layout says, or as its longest text in this output plus the
// blanks that keep it apart, whichever is wider; so the columns of an output line up and never touch,
// however long the captions, item texts and stored values are. A left-aligned text is kept apart by two
// blanks from a word after it (a value from the next caption: "Station number  ID Digits", never
// "Station number ID Digits") and by one where a sign stands either side (": ", a bracket); a
// right-aligned one by one (Gap).
// (The blanks are left out where nothing would touch.)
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
// - The blanks go after a left-aligned text and before a right-aligned one, and only where they keep
//   the text apart: the blanks a text ends (begins) with count, and a text that a blank, a line end (or
//   the line mark of a printed paragraph) or a bracket closing after it (opening before it) keeps
//   apart needs none. So "(2010)" stays as it is, while "Call Limit (0-9999) : 100" in a column of 25
//   gets its two blanks before the next column's caption.
// - A cell may hold cells (a caption and value padded inside a wider entry): the inner columns are
//   resolved first, and the outer one measures their resolved width.
// Widths count characters (a double-byte character counts one).
#include <QString>
#include <QStringList>

namespace columns {

// The blanks that keep a text ending in `last` apart from the character `next` that would touch it
// after it: two between a word and the next (a letter or digit on either side), so that a value never
// reads as the first word of the caption after it; one where a sign stands on either side ("Name :",
// "(201) Allowed").
int Gap(QChar last, QChar next);
// `text` left-aligned in a column of at least `width` characters.
QString LeftCell(const QString &text, int width, int tag = 0);
// `text` right-aligned in a column of at least `width` characters.
QString RightCell(const QString &text, int width, int tag = 0);
// Appends LeftCell(text, width, tag) to `to` without making it apart first (a line built cell by cell).
void AppendLeftCell(QString &to, QStringView text, int width, int tag = 0);
// A text with every cell written out: one output, its columns as wide as their longest cells.
QString ResolveColumns(const QString &text);
// The lines of one output with every cell written out (the columns measured over all the lines).
QStringList ResolveColumns(const QStringList &lines);
// Whether a text holds cells not yet written out.
bool HasCells(const QString &text);
// Whether a text, its cells included, holds nothing but blanks.
bool IsBlank(const QString &text);

} // namespace columns
