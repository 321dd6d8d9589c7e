#pragma once
// What the group printers of the print preview work on: the grid copy of the sheet, the sheet's
// selectors and caption as they were when the preview opened, and the look-ups of captions and texts;
// and the small pieces of which every printed line is made (a text padded to a field, a range of two
// cells, an entry line that goes out after k entries).
//
// A printer is a pure function: grid copy and look-ups in, lines out. Its fields are columns
// (print/file/Columns.h): each is as wide as its layout says or as its longest text in the preview
// plus one blank, whichever is wider, so columns line up and never touch. The columns are written out
// when the preview is complete (PreviewParagraphs); until then a line holds their marks.
//
// Texts are printed as the sheet shows them: a caption of several lines (a header cell) on one line,
// its lines joined by a blank; a control byte in a value as "\xNN". The entries of a line are marked
// (MarkEntry), so that a line wider than the page starts an entry that does not fit on the next line
// whole, indented as far as the line's own label; an entry never touches the one before it.
#include "platform/printer/PrintDoc.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace grid {
class FlexGrid;
}

namespace preview {

// A cell-by-cell copy of a sheet grid: counts, row heights, column widths and the texts that the grid
// shows (a masked passcode cell is copied as its bullets; a hidden row or column with height or width
// 0). A row or column outside the copy reads as empty, with height and width 0.
class GridCopy {
public:
    GridCopy() = default;
    GridCopy(int rows, int cols, int fixedRows, int fixedCols);
    static GridCopy Of(const grid::FlexGrid &grid);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);

    // Fills a row from column 0 on (tests and fixtures).
    void SetRow(int row, const QStringList &texts);

private:
    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    QList<int> heights_, widths_;
    QList<QString> texts_;
};

// One row of the card configuration's port table (9991) as the print of MMC 999 reads it.
struct SlotPort {
    QVariant portNo;   // the port over the whole system
    QVariant deviceId; // 255 or Null: no device
    QVariant port;     // the port within its slot
};

// Everything a group printer reads besides the grid copy, taken once when the preview opened.
struct PreviewInput {
    qint16 mmc = 0;
    GridCopy grid;
    QString caption; // the sheet window's title
    bool tenantEnabled = false;
    QString tenantLabel; // lblTenant caption, as the sheet shows it
    QString tenantText;  // cboTenant text
    QString groupLabel;  // lblGroup caption, untrimmed
    QString groupText;   // cboGroup text, untrimmed
    int groupIndex = -1; // cboGroup ListIndex
    quint8 countryCode = 255;
    quint8 systemModel = 0;
    qint16 activeVersion = 0; // 200 stands for version 2.00
    // Caption N of the printed MMC (applicable mmc_text row), "" when there is none.
    std::function<QString(qint16 id)> mmcText;
    // Item text N of an MMC in the current language's item table, "" when there is none.
    std::function<QString(qint16 mmc, qint16 id)> itemText;
    // Language text N.
    std::function<QString(qint16 number)> langText;
    // The port type (field 3) of the first port_info row of the current system kind with cabinet 200 or
    // more whose system text is `group`; 0 when there is no such row.
    std::function<int(const QString &group)> portType;
    // The 9991 rows of one slot: those of the ports the card sheet lists for slot `slot` of cabinet
    // `cabinet`, in its order, each with its place in that list as `port`; or, when `firstPortNo` is 0
    // or more, those whose port_no lies in firstPortNo .. firstPortNo + 3, by port_no.
    std::function<QList<SlotPort>(int cabinet, int slot, int firstPortNo)> slotPorts;
    // The name (field 1) of the first device_define row of a device type; "" when there is none.
    std::function<QString(int device)> deviceName;
};

// ---- pieces of a line
// An entry of a line (a field, or the fields of one row): a line wider than the page breaks before it.
QString MarkEntry(const QString &entry);
// A line whose entries stand apart: where an entry would touch the one before it, the blanks that keep
// a column's text apart (columns::Gap) go before it. Run on lines whose columns are written out.
QString EntriesApart(const QString &line);
// A line without its entry marks, as it is printed.
QString Unmarked(const QString &line);
// The length of a line being built, its columns as narrow as its own texts allow.
int VisibleLength(const QString &line);
// A text as a sheet cell shows it on one line: a caption's lines joined by a blank, a value's control
// bytes as "\xNN".
QString CaptionText(const QString &text);
QString ValueShown(const QString &text);

QString Blanks(int n);
QString Pad(const QString &text, int width);     // [W]: a left-aligned column, blanks after
QString PadLeft(const QString &text, int width); // [>W]: a right-aligned column, blanks before
// The blanks under a label "(" + [>4] + ") ": seven, or as many as the label column grew to.
QString LabelIndent();
// a + "-" + b when both are non-empty, else the one that is, else "".
QString Range(const QString &a, const QString &b);
// The number at the start of a text (blanks before it skipped), 0 when it starts with none.
double LeadingNumber(const QString &text);
// The leading number in its shortest decimal form, with "0" in front when it is below 10.
QString TwoDigitValue(const QString &text);

// "( " + label (untrimmed) + " : " + the trimmed group text + " )": the heading of a group's sheet.
QString GroupHeading(const PreviewInput &in);

// Reading the grid copy of an input the way the printers do.
class PreviewRows {
public:
    explicit PreviewRows(const PreviewInput &input) : in(input), g(input.grid) {}
    const PreviewInput &in;
    const GridCopy &g;

    // The text of a cell as the sheet shows it, trimmed; RawCell untrimmed.
    QString Cell(int row, int col) const { return RawCell(row, col).trimmed(); }
    QString RawCell(int row, int col) const;
    QString Header(int col) const { return Cell(0, col); }
    // The caption of a column in the header row next to the data, untrimmed: the second row of a
    // sheet with two header rows, the only one of a sheet with one.
    QString SubHeader(int col) const { return RawCell(std::max(0, g.FixedRows() - 1), col); }
    // The texts of the header rows of a column, top to bottom, each once, joined by a blank ("Wrap-up"
    // over "Time (s)": "Wrap-up Time (s)").
    QString StackedCaption(int col) const;
    // The first row under the captions: the one record of a single-record sheet.
    int FirstDataRow() const { return g.FixedRows(); }
    bool RowShown(int row) const { return g.RowHeight(row) != 0; }
    bool ColShown(int col) const { return g.ColWidth(col) != 0; }
    // The data rows (FixedRows .. Rows - 1) whose height is not 0, in order.
    QList<int> VisibleRows() const;
    // "(" + column 1 [>4] + ") " of a row.
    QString RowLabel(int row) const { return QStringLiteral("(") + PadLeft(Cell(row, 1), 4) + QStringLiteral(") "); }
    // Caption N of the printed MMC on one line, as a sheet cell shows it (its lines joined by a blank).
    QString Item(qint16 id) const { return in.mmcText ? CaptionText(in.mmcText(id)) : QString(); }
    QString Text(qint16 number) const { return in.langText ? in.langText(number) : QString(); }
};

// Lines that take k entries: after the entry numbered Count, when Count is a multiple of k, the line
// ends and the next starts with `restart`; Count then grows by 1. The lines of one run go out as one
// paragraph, so that a page too narrow for k entries fills its lines with as many as fit (PrintDoc);
// a run ends at Restart, at a Finish and when the EntryLine goes. Its complete lines always go out,
// its last, partial line only as a Finish says.
class EntryLine {
public:
    EntryLine(QStringList &out, int k, QString restart, QString start = QString())
        : out_(out), k_(k), restart_(std::move(restart)), line_(std::move(start))
    {}
    EntryLine(const EntryLine &) = delete;
    EntryLine &operator=(const EntryLine &) = delete;
    ~EntryLine() { Flush(false); }

    void Add(const QString &entry)
    {
        if (lineEnded_) {
            run_ += line_ + printer::LineMark;
            line_ = restart_;
            lineEnded_ = false;
        }
        line_ += MarkEntry(entry);
        lineHasEntry_ = true;
        if (k_ > 0 && Count % k_ == 0)
            lineEnded_ = true;
        ++Count;
    }
    // Ends the run (its complete lines go out) and starts a line with `start`; Count runs on.
    void Restart(const QString &start)
    {
        Flush(false);
        line_ = start;
    }
    // The last, partial line goes out when it is longer than `minLength` characters; with `suffix`
    // after it.
    void FinishLongerThan(int minLength, const QString &suffix = QString())
    {
        Flush(!lineEnded_ && VisibleLength(line_) > minLength, suffix);
    }
    void FinishNotEmpty() { FinishLongerThan(0); }
    // The last, partial line goes out when it holds an entry.
    void FinishWithEntries() { Flush(!lineEnded_ && lineHasEntry_); }
    int Count = 1;

private:
    void Flush(bool withPartial, const QString &suffix = QString())
    {
        QString paragraph;
        if (withPartial)
            paragraph = run_ + line_ + suffix;
        else if (lineEnded_)
            paragraph = run_ + line_;
        else if (!run_.isEmpty())
            paragraph = run_.chopped(1); // without the line mark before the partial line
        if (!paragraph.isEmpty())
            out_.append(paragraph);
        run_.clear();
        line_ = restart_;
        lineEnded_ = false;
        lineHasEntry_ = false;
    }

    QStringList &out_;
    int k_;
    QString restart_;
    QString line_;           // the line being built
    QString run_;            // the complete lines of the run, each followed by a line mark
    bool lineEnded_ = false; // the line holds its k entries
    bool lineHasEntry_ = false;
};

// One entry layout: the entry of a visible data row, and how many entries go on a line.
struct EntryLayout {
    int k;
    QString (*entry)(const PreviewRows &, int row);
};

// One entry per visible data row, k to a line counted over the sheet; the last, partial line goes out
// when it is not empty, with `suffix` after it.
void PrintEntryRows(const PreviewRows &p, QStringList &out, int k, const std::function<QString(int row)> &entry,
                    const QString &suffix = QString());

// A block per visible data row: its label, then an entry per shown column c, three a line (the lines
// after the first indented as LabelIndent): the column's caption, item texts a and a + 1 for
// a = 4 + 2 x (c - FixedCols) padded to `captionWidth`, ": " and the cell, padded to `width`. The
// last, partial line goes out when it holds more than the indent.
void PrintCaptionedColumns(const PreviewRows &p, QStringList &out, int captionWidth, int width);

// Entries "(n) text" of the visible data rows, n (column `col`) right-aligned in 4 and the text (column
// col + 1) padded to `width`, k to a line; the last, partial line ends with a line end.
void PrintNumberedEntries(const PreviewRows &p, QStringList &out, int k, int col, int width);

// A line per visible data row: its label (the row label unless `label` gives one), then field(row, c)
// of each shown column c, each an entry.
void PrintColumnLines(const PreviewRows &p, QStringList &out, const std::function<QString(int row, int col)> &field,
                      const std::function<QString(int row)> &label = {});

// Two visible data rows to a line: the first entry of a pair is followed by `gap` blanks, the second
// ends the line; a last, unpaired entry goes out with its blanks.
void PrintRowPairs(const PreviewRows &p, QStringList &out, int gap, const std::function<QString(int row)> &entry);

// The group printers: each appends the lines of its MMC range to `out`; a number of its range without
// a layout adds nothing.
void PrintDataOfMmc_100(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_110(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_200(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_300(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_400(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_500(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_600(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_700(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_720(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_740(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_800(const PreviewInput &in, QStringList &out);
void PrintDataOfMmc_830(const PreviewInput &in, QStringList &out);
// Every number no other printer holds: 850-999 and the sub-sheets outside the other ranges.
void PrintDataOfMmc_850(const PreviewInput &in, QStringList &out);

} // namespace preview
