#pragma once
// The frame every text writer of the print file builds on. A writer is a pure function of the open
// databases: it gets the MMC's recordset and number, appends its lines (each ending in CR LF) to a
// text, and leaves the recordset open. The frame opens what every writer reads (the numbering table
// 724, the MMC's item texts and captions), walks the MMC's rows in the table's own order, and gives
// the blocks the layouts are made of:
//
//   station label     "(" + station number right-aligned in 4 + ") "; a port without a station
//                     number (no 724 row, Null or blank number, empty port) has none, and its row is
//                     skipped by the writer
//   item text c       the first applicable item text of code c of the MMC; "" when none
//   caption k         the first applicable caption k of the MMC's sheet, its lines joined by a
//                     blank; "" when none
//   padded to N       the text followed by blanks up to the width of its column
//   right-aligned N   blanks before the text up to the width of its column
//   items per line K  an item is appended to the line; every K-th item ends the line
//   tenant heading    "(" + language text 8000 + tenant number + ") "
//   two-digit n       "0" before the numbers 0 to 9 ("05", "12")
//   dotted address    four fields in plain decimal joined by "." ("10.0.0.255"); "" when one is Null
//   hexadecimal bytes two upper-case digits a byte, no separator; a Null byte reads "FF"
//   entries in a range the first row found for each number of a range ("entry_no = " + n), in order
//   found value      a field of the row a search finds; Null when it finds none, never a field of
//                     the row that happened to be current
//
// The one rule of every layout (Columns.h): a column is N characters wide, or as wide as its longest
// text in this MMC's output plus the blanks that keep it apart (two before a caption), whichever is
// wider, so that columns line up and never touch. Padding is deferred: PadTo and RightAlign give column cells, and the frame writes the cells
// out when the MMC's output is complete. Cells of one width form one column (a tag keeps a column of
// the same width apart), so an indent that stands for a column is a cell of it (PadTo("", N)).
// Widths count characters, not the bytes a character takes in the file.
#include "platform/dao/Dao.h"
#include "mmc/common/PortSheet.h"
#include "print/file/Columns.h"
#include "shell/common/NotSet.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace printfile {

inline const QString LineEnd = QStringLiteral("\r\n");
// Seven blanks: the width of a station label, the indent of a row's continuation lines.
inline const QString Indent7 = QString(7, QLatin1Char(' '));

// A column cell (columns::LeftCell, RightCell): the text padded to its column when the output is complete.
QString PadTo(const QString &text, int width, int tag = 0);
QString RightAlign(const QString &text, int width, int tag = 0);
// The column of the station labels (and pair labels): apart from other right-aligned cells of width 4.
constexpr int StationLabelColumn = 1;
// A card's slot (table cabinet and slot, from 0) named as the card sheet names it (CardSlotName), in a
// column of its own: the lines of a list of cards line up after the longest name.
QString SlotNameCell(int cabinet, int slot);
// A number with a leading "0" below 10 ("05", "12").
QString TwoDigits(int value);
// A field in plain decimal; "" when it is Null or equals `empty`.
QString PlainValue(const QVariant &value, int empty);
// Two digits of a field's value + add; "" when the field is Null.
QString TwoDigitsOf(const QVariant &value, int add = 0);
// The four fields from `first` in plain decimal joined by "."; "" when any of them is Null.
QString DottedAddress(const dao::Recordset &rs, int first);
// A byte as two upper-case hexadecimal digits; Null reads "FF".
QString HexByte(const QVariant &value);
// `count` byte fields from `first` in hexadecimal, with nothing between them.
QString HexBytes(const dao::Recordset &rs, int first, int count);
// Field `field` of the first row of `rs` matching the criteria; Null when no row matches.
QVariant FoundValue(dao::Recordset &rs, const QString &criteria, int field);
// Runs `row` on every row of a query of SystemDb, in the query's order, and closes it.
void ForEachQueryRow(const QString &sql, const std::function<void(dao::Recordset &rs)> &row);
// The ports of table 724 at which the rows of the station groups (of 601 and 607) and of the groups
// of 603 begin, by system model; none on a model without groups. Group g has the row of port
// g + base, and its station number is the group's number.
std::optional<int> GroupPortBase(int model);
std::optional<int> Mmc603PortBase(int model);
// The default rows of an MMC (the factory values its sheet shows for a value that is not set); a
// recordset that is not open when the reference data has no default table. The caller closes it.
dao::Recordset OpenDefaultsOf(qint16 mmc);
// Whether a row of the reference table item_info (field 3 its country flags, field 4 its model
// flags) applies to the open system's country and model; its version is not tested. A row without
// flags applies nowhere.
bool ItemInfoApplies(const dao::Recordset &row);

// The keys of the records read so far: First is true for the first record of its key (the values of
// fields `keyFields`), false for a later one, which the sheet that finds a key's first record does not
// show. Records of one key come in the order they were added (the queries order them so).
class FirstRecords {
public:
    bool First(const dao::Recordset &rs, const QList<int> &keyFields);
    // The same for a key given by its values (a row read earlier).
    bool First(const QVariantList &key);

private:
    // Whether key_ is a key not seen before; remembers it.
    bool Remember();
    QSet<QString> seen_;
    QSet<int> seenNumbers_; // the keys of one whole number (kept apart from seen_: read without a text)
    QString key_;           // the key being read, its buffer kept from one record to the next
};

// The entries a list sheet of MMC `mmc` shows: one a row below its fixed rows (the first row entry 0),
// each by the first record of its key (FirstRecords); an entry beyond the rows or without a number is
// none of them.
class SheetEntries {
public:
    explicit SheetEntries(qint16 mmc);
    bool Shows(const dao::Recordset &rs, const QVariant &entry, const QList<int> &keyFields);
    // The entries the sheet's rows stand for, as `shown` (a sheet's rule of the rows it hides) gives.
    int Count(const std::function<int(int entries)> &shown = {}) const { return shown ? shown(entries_) : entries_; }

private:
    int entries_ = 0;
    FirstRecords first_;
};

// The distinct values of field 0 of a query on SystemDb ordered by that field (a table's ports).
QList<int> DistinctPorts(const QString &sql);

// Called for every item text or caption look-up that finds no applicable row (kind 'I' or 'C'),
// so that a run on the shipped reference data can show which rows are missing. Empty: nothing.
void SetLookupMissHandler(std::function<void(qint16 mmc, char kind, int id)> handler);

// While a print run shares it, the numbering table is read once for every writer of the run instead
// of once per MMC (nothing writes to the file during a run).
void ShareNumbering(bool shared);

// What the writers read of a port's first row of table 724.
struct NumberingRow {
    QString stored[2]; // tenant1_no, tenant2_no as stored ("" for Null)
    QString trimmed[2];
    QString label;   // the station label of tenant1_no; "" when it is Null or blank
    QVariant device; // the port's device type as stored
};

class WriterFrame {
public:
    // Opens the numbering (unless withNumbering is false), item-text and caption recordsets of mmcNo
    // and sets the item counter to 1. `out` receives the lines.
    WriterFrame(dao::Recordset &mmc, qint16 mmcNo, QString &out, bool withNumbering = true);
    ~WriterFrame();
    WriterFrame(const WriterFrame &) = delete;
    WriterFrame &operator=(const WriterFrame &) = delete;

    dao::Recordset &Mmc;
    const qint16 MmcNo;
    QString Line;           // the line buffer
    int PrintItemCount = 1; // the items-per-line counter

    // Every row of the MMC recordset from the first, in the table's order; the row is current while
    // `row` runs.
    void ForEachRow(const std::function<void()> &row);
    // The same, each key (the values of `keyFields`) once: a later record of a key is passed over, as
    // its sheet, which finds a key's first record, does not show it.
    void ForEachKey(const QList<int> &keyFields, const std::function<void()> &row);
    // The rows whose port (field 0) has a station label, with that label, each port once (its first
    // record); on a port sheet (an MMC with a LineType row) only the ports it lists (Lists); the other
    // rows are skipped.
    void ForEachStation(const std::function<void(const QString &label)> &row);
    // The ports the MMC's sheet lists in tenant `tenant` (0 or 1), in its order (SetPortRows, through
    // PortRowsOf); nullopt where the MMC has no LineType row, which is no port sheet.
    const std::optional<QList<int>> &PortRows(int tenant = 0);
    // Whether the MMC's sheet lists a port in tenant `tenant`: on a port sheet the ports of PortRows,
    // else every port. A record of another port is not printed.
    bool Lists(const QVariant &port, int tenant = 0);
    // Each row of ForEachStation as an item: its label and `value` of the row padded to `width`,
    // `perLine` items a line; then the line begun is written.
    void StationItems(int width, int perLine, const std::function<QString()> &value);
    // Searches the MMC recordset for its first row matching the criteria; false when none.
    bool FindRow(const QString &criteria);
    // For n = first to last, the first row matching prefix + n ("entry_no = 7"), current while `row`
    // runs; a number without a row is passed over.
    void ForEachFound(const QString &prefix, int first, int last, const std::function<void(int n)> &row);
    // Opens the card table 999 for CardValue (the writer of the card sub-tables reads it).
    void OpenCards();
    // Field `field` of the first card row matching the criteria; Null when there is none.
    QVariant CardValue(const QString &criteria, int field);
    QVariant Field(int index) const { return Mmc.Value(index); }
    QVariant Field(const QString &name) const { return Mmc.Value(name); }
    // Field `index` of the current row; Null when the table holds no record, which its sheet shows as a
    // record whose fields are not set.
    QVariant FieldOrNull(int index) const { return Mmc.RecordCount() > 0 ? Mmc.Value(index) : QVariant(); }

    // The station number (tenant1_no, or tenant2_no with column 3) of a port, trimmed; "" for an
    // empty port, a port without a 724 row or a Null or blank number.
    QString StationNumber(const QVariant &port, int column = 2);
    // The station number as stored (untrimmed; "" for Null), searched without testing the port for
    // emptiness first; a port without a 724 row gives "".
    QString StoredStationNumber(const QVariant &port, int column = 2);
    // "" when the port has no station number, else its 7-character label.
    QString StationLabel(const QVariant &port);
    static QString LabelOf(const QString &stationNumber);
    // The station number of a destination port, or language text 10000 when the port is empty or has none.
    QString ReferencedStation(const QVariant &port);
    // The same, but language text 10001 for the special destination 2000.
    QString StationOrSpecial(const QVariant &port);
    // The station number of a destination port followed by its digits ("201-9", "123", "201", "").
    QString DestinationWithDigits(int portField, int digitsField);

    QString ItemText(int code);
    // The MMC's item texts and its default rows (opened at the first call; not open when the
    // reference data has none), for the sheets' own rules of what a stored value shows.
    dao::Recordset &Items() { return items_; }
    dao::Recordset &Defaults();
    // What a sheet shows of a stored code (portsheet::CodedText): the item text of stored + offset, or
    // of `fallback` when the code is not set (Null, 255 or 32767); a code without an item text, or
    // outside `codes` when given, shows as the stored number.
    QString ShownCode(const QVariant &stored, int fallback, int offset = 0,
                      const std::optional<portsheet::CodeRange> &codes = std::nullopt);
    // ShownCode of code field `field` of the current row.
    QString CodeText(int field, int fallback, int offset = 0, const std::optional<portsheet::CodeRange> &codes = std::nullopt);
    // The codes the list of the MMC's sheet cell (row, col) offers (portsheet::ListedCodesOf), read once a
    // frame: a printed code outside them shows as its number, as the cell shows it.
    std::optional<portsheet::CodeRange> CellCodes(int row, int col);
    // The trimmed text of a field; "" when it is empty.
    QString TextOf(int field) const;
    QString Caption(int number);
    QString LangText(int number);
    QString TenantHeading(int tenant); // tenant 0 or 1
    // The pair label of ports a and b: "(" + a's station number right-aligned in 4 + ":" + b's the
    // same way, or language text 10000 when b has none, + ") "; "" when a has no station number.
    QString PairLabel(const QVariant &a, const QVariant &b);

    // Writes a line and its line end. A control character in it (a stored text holding CR, LF, TAB or
    // another code below 32) is written as the sheets show it, "\xNN", so that it neither breaks nor
    // hides the line.
    void WriteLine(const QString &line);
    // Writes text with no line end of its own, its control characters as WriteLine writes them.
    void Write(const QString &text);
    // Writes the heading of a block: with language text 2247 after it when the block shows nothing
    // (`none`), then false; else alone, then true.
    bool WriteHeading(const QString &heading, bool none);
    // Begins a line of items: the line buffer emptied, the items counted from 1.
    void StartItems();
    // Appends an item to the line buffer; writes the line after every K-th item.
    void AddItem(const QString &item, int perLine);
    // Writes a line buffer that is not empty (blank counts as empty when trimmed is set).
    void FlushLine();

    // The first 724 row of a port; nullptr when the port has none.
    const NumberingRow *RowOf(const QVariant &port) const;

    // Writes out the columns of what this frame wrote (the frame that began an output does so when it
    // ends; a frame opened inside it for a sub-table leaves that to it).
    void ResolveOutput();

private:
    void LoadNumbering();

    QString &out_;
    qsizetype outStart_;
    bool ownsOutput_;
    dao::Recordset numbering_;
    dao::Recordset items_;
    dao::Recordset captions_;
    dao::Recordset cards_;
    dao::Recordset defaults_;
    bool defaultsOpened_ = false;
    QHash<int, NumberingRow> *numberingRows_ = nullptr; // port -> its first 724 row
    QHash<int, NumberingRow> ownNumbering_;
    std::optional<QList<int>> portRows_[2];                                 // PortRows of each tenant, once asked
    QHash<QPair<int, int>, std::optional<portsheet::CodeRange>> cellCodes_; // CellCodes, by row and column
    QSet<int> listedPorts_[2];                                              // the same ports, for Lists
    bool portRowsRead_[2] = {false, false};
    QHash<int, QString> itemCache_;
    QHash<int, QString> captionCache_;
    QHash<int, QString> langCache_;
};

// The writers of a group's sections by MMC number (numbers that print alike share one).
using SectionWriters = QHash<int, std::function<void(WriterFrame &w)>>;
// Runs the section writer of the frame's MMC; a number without one prints nothing.
void WriteSection(WriterFrame &w, const SectionWriters &sections);
// WriteSection in a frame of `mmc` from its first record; a table without records is written all the
// same (its section prints what the sheet shows without one).
void WriteSectionFromFirst(dao::Recordset &mmc, qint16 mmcNo, QString &body, const SectionWriters &sections);

} // namespace printfile
