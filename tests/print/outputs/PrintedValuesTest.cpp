// Each printed value against the sheet cell it stands for. For every table a sheet shows, each field
// (but the keys that number the records) is given another value in every record (StoredField), the
// sheets that show the table are loaded again in every entry of their selectors, and its printed forms
// are made again: the preview of each of those sheets, their File > Print sections, and the reports
// whose lines the table changes. What a printed form prints of the field is what the cells show
// (PrintedValues.h): a printed line that changed is the line before with cell texts replaced by what
// the cells show after the change. A form may leave out a field the sheet shows only where the list
// below says so, with its reason; so may it disagree.
//
// The files: a download of a factory-fresh simulated system and the same given unusual values,
// records numbered 32767 among them, and the file File > New makes, whose tables mostly hold no record
// (OutputNet.h). Which sheets show rows for a table without records the net learns by loading them. CI runs model 13 in English; ORVIK_OUTPUT_NET=full
// runs models 9 to 16 in both languages (ctest -C full -L output-net). ORVIK_VALUE_NET_TABLES=300,301
// checks only those tables (to look at a fault again quickly).
#include "print/outputs/OutputNet.h"
#include "print/outputs/PrintedValues.h"

#include "mmc/700/Mmc700Group.h"
#include "mmc/900/CardTables.h"
#include "print/file/PrintFile.h"
#include "print/file/WriterFrame.h"
#include "print/file/frmPrintFile.h"
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PreviewSource.h"
#include "report/ReportFrame.h"
#include "sheet/dispatch/PortGrid.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetHooks.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/FailureText.h"
#include "shell/common/ModelKeys.h"
#include "shell/common/Passcodes.h"
#include "support/StoredField.h"

#include <QComboBox>
#include <QRegularExpression>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

using namespace outputnet;

struct ValueCase {
    int hundred; // the tables whose first sheet is one of MMC hundred..hundred+99 and their four-digit numbers
    quint8 model;
    FileKind kind;
    quint8 language;
};

void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << "tables of " << c.hundred << " model " << int(c.model) << " " << FileKindNames[int(c.kind)] << " language "
         << int(c.language);
}

// The cases of a file and of the hundreds first to last, in each model and language of the run.
QList<ValueCase> ValueCases(FileKind kind, int first, int last)
{
    QList<ValueCase> cases;
    const bool full = qgetenv("ORVIK_OUTPUT_NET") == "full";
    for (quint8 model = 9; model <= 16; ++model)
        for (quint8 language : {quint8(0), quint8(1)})
            for (int hundred = first; hundred <= last; hundred += 100)
                if (full || (model == 13 && language == 0))
                    cases.append({hundred, model, kind, language});
    return cases;
}

// ---------------------------------------------------------------- what may disagree

enum class FormKind { Preview, PrintFile, Report };
const char *const FormKindNames[] = {"Preview", "Print file section", "Report"};

enum class Fault { Value, LeftOut, Label, RunsOn };

// A printed form that may disagree with the sheet: the form, its MMC (the sheet of a preview, the
// section, the report's MMC), the table and field (a field's name, or names joined by ","; "" every
// field of the table), the fault, and why.
struct Disagreement {
    FormKind form;
    qint16 mmc;
    qint16 table;
    const char *field;
    Fault fault;
    const char *reason;
};
const QList<Disagreement> MayDisagree = {
    {FormKind::Preview, 100, 100, "setting2", Fault::LeftOut, "its layout prints the station type of a station only"},
    {FormKind::PrintFile, 100, 100, "setting2", Fault::LeftOut, "its layout prints the station type of a station only"},
    {FormKind::Preview, 101, 101, "", Fault::LeftOut, "its layout prints nothing: a passcode is not printed"},
    {FormKind::PrintFile, 101, 101, "", Fault::LeftOut, "its layout prints nothing: a passcode is not printed"},
    {FormKind::PrintFile, 108, 108, "", Fault::LeftOut, "its layout prints nothing (the sheet prints as a workbook)"},
    {FormKind::PrintFile, 1081, 1081, "", Fault::LeftOut,
     "the writer of the other numbers has no layout for it (the sheet prints as a workbook)"},
    {FormKind::PrintFile, 120, 120, "setting4,setting5,aom_cursor", Fault::LeftOut,
     "its layout prints the first three settings of a station only"},
    {FormKind::PrintFile, 304, 304, "", Fault::LeftOut, "its layout prints nothing (a port bit-mask sheet)"},
    {FormKind::PrintFile, 312, 312, "setting2,setting3", Fault::LeftOut,
     "its layout prints the ring volume of a station only (country 1)"},
    {FormKind::PrintFile, 314, 314, "", Fault::LeftOut, "its layout prints nothing (a port bit-mask sheet)"},
    {FormKind::PrintFile, 841, 841,
     "version5,version6,version7,version8,version9,f20,f21,f22,f23,f24,f25,f26,f27,f28,f29,f30,f31,f32,f33,f34,f35,f36,f37,f38,"
     "f39,f40,f41,f42,f43,f44,f45,f46,f47,f48,f49,f50,f51,f52,f53,f54,f55,f56,f57,f58,f59,f60,f61,f62,f63,f64,f65,f66,f67,f68,"
     "f69,"
     "f70,f71",
     Fault::LeftOut,
     "its layout prints fields 0 to 4 and 10 to 19 of the record (the versions, the address, the passcodes and the first "
     "settings)"},
    {FormKind::PrintFile, 801, 801, "", Fault::LeftOut, "the system passcode is not printed"},
    {FormKind::PrintFile, 990, 990, "", Fault::LeftOut, "its layout prints nothing below the title (a memory dump)"},
    {FormKind::Preview, 801, 801, "", Fault::LeftOut, "the system passcode is not printed"},
    {FormKind::PrintFile, 732, 732, "target_kind", Fault::LeftOut, "its layout prints an entry's code and target, not the kind"},
    {FormKind::Preview, 732, 732, "target_kind", Fault::LeftOut, "its layout prints an entry's code and target, not the kind"},
    {FormKind::Preview, 754, 754, "", Fault::LeftOut, "its layout prints nothing (a view of the system)"},
    {FormKind::PrintFile, 754, 754, "", Fault::LeftOut, "its layout prints nothing (a view of the system)"},
    {FormKind::PrintFile, 765, 765, "", Fault::LeftOut, "its layout prints nothing"},
    {FormKind::PrintFile, 740, 740, "", Fault::LeftOut, "its layout prints nothing (the section of 740-749 has no line of 740)"},
    {FormKind::PrintFile, 702, 702, "entry_name", Fault::LeftOut,
     "its layout prints the entries with a name only (a save keeps no other): a name given to one adds its line"},
    {FormKind::PrintFile, 703, 703, "entry_name", Fault::LeftOut,
     "its layout prints the entries with a name only (a save keeps no other): a name given to one adds its line"},
    {FormKind::PrintFile, 707, 707, "auth_code", Fault::LeftOut,
     "its layout prints the entries with a code only, which its sheet shows alone: a code given to one adds its line"},
    {FormKind::Preview, 707, 707, "auth_code", Fault::LeftOut,
     "its layout prints the rows with a code only: a code given to an empty row adds its line"},
    {FormKind::Preview, 709, 709, "entry_text", Fault::LeftOut,
     "its layout prints the rows with a code only: a code given to an empty row adds its line"},
    {FormKind::Preview, 710, 710, "entry_text", Fault::LeftOut,
     "its layout prints the rows with digits only: digits given to an empty row add its line"},
    {FormKind::Preview, 1021, 1021, "dest9", Fault::LeftOut,
     "its layout prints the four destinations with digits, not the fifth destination"},
    {FormKind::PrintFile, 1021, 1021, "dest9", Fault::LeftOut,
     "its layout prints the four destinations with digits, not the fifth destination"},
    {FormKind::PrintFile, 1022, 1022, "digits6", Fault::LeftOut,
     "its layout prints the outside forward's digits after a station number only"},
    {FormKind::PrintFile, 1022, 1022, "line5", Fault::Value,
     "its layout prints the outside forward's digits after a station number only: they go with it"},
    {FormKind::PrintFile, 841, 841, "passcode1,passcode2", Fault::Value,
     "a stored passcode prints as the mark of a passcode, whatever its length (the sheet masks the typed one)"},
    {FormKind::PrintFile, 841, 841, "passcode1,passcode2", Fault::LeftOut,
     "a stored passcode prints as the mark of a passcode, whatever its length (the sheet masks its text a character at a time)"},
    {FormKind::Preview, 854, 854, "duration,tone,zone", Fault::LeftOut, "its layout prints the time of day of each row only"},
    {FormKind::PrintFile, 854, 854, "duration,tone,zone", Fault::LeftOut, "its layout prints the time of day of each row only"},
    {FormKind::PrintFile, 805, 805,
     "option7,option15,option23,option31,option39,option47,option55,option56,option57,option58,option59,option60,option61,"
     "option62,option63",
     Fault::LeftOut, "its layout prints seven options of each row of eight below option 56, and options 64 to 75"},
    {FormKind::PrintFile, 822, 822, "", Fault::LeftOut, "its layout prints nothing below the title"},
    {FormKind::PrintFile, 803, 803, "Card", Fault::LeftOut,
     "its layout heads the ports of a card with its cabinet and slot, not with the card's name the sheet shows beside each port"},
    {FormKind::PrintFile, 830, 830, "f12,f13,f14,f15", Fault::LeftOut, "its layout prints the first three addresses"},
    {FormKind::PrintFile, 834, 834, "H.245 TUNNELING", Fault::LeftOut, "its layout prints the sheet's rows 1 to 22"},
    {FormKind::PrintFile, 835, 835, "TOS FIELD,FAX RETRY COUNT", Fault::LeftOut, "its layout prints the sheet's rows 1 to 18"},
    {FormKind::PrintFile, 837, 837, "f64", Fault::LeftOut,
     "its layout prints sixteen lines of items 0 and 2, not the PRACK support of the 837 sheet's row 28"},
    {FormKind::PrintFile, 8351, 8351, "f20,f21,f22,f23,f24,f25,f26,f27,f28,f29,f30,f31,f32,f33,f34,f35", Fault::LeftOut,
     "its layout prints rows 1 to 8, 10 to 12 and 17 to 20 of the sheet's first page, not its other pages"},
    {FormKind::PrintFile, 4261, 4261, "second_name", Fault::LeftOut, "its layout prints the first name of an entry only"},
};

// Forms whose faults the net has found and that are still to be mended: the form, its MMC, the fault
// and what was seen first (on model 13). Their faults of that kind are not counted until the mend
// lands; take an entry off when it does.
struct Awaiting {
    FormKind form;
    qint16 mmc;
    Fault fault;
    const char *seen;
};
const QList<Awaiting> AwaitingMend = {};

// The same for what a form prints of a table without records, seen first on the new file of model 13:
// the sheet shows its rows (defaults, a record's settings not set) where the form prints "No data."
// (a layout that reads the table's record) or reads them otherwise.
const QList<Awaiting> AwaitingMendWithoutRecords = {};

bool AwaitsMend(FormKind form, qint16 mmc, Fault fault, bool withoutRecords = false)
{
    // ORVIK_VALUE_NET_AWAITING=show counts them too (to see what is left, or that a mend landed).
    if (qgetenv("ORVIK_VALUE_NET_AWAITING") == "show")
        return false;
    const auto awaits = [&](const Awaiting &a) { return a.form == form && a.mmc == mmc && a.fault == fault; };
    return std::any_of(AwaitingMend.begin(), AwaitingMend.end(), awaits) ||
           (withoutRecords && std::any_of(AwaitingMendWithoutRecords.begin(), AwaitingMendWithoutRecords.end(), awaits));
}

bool Allowed(FormKind form, qint16 mmc, qint16 table, const QString &field, Fault fault)
{
    return std::any_of(MayDisagree.begin(), MayDisagree.end(), [&](const Disagreement &d) {
        return d.form == form && d.mmc == mmc && d.table == table && d.fault == fault &&
               (QLatin1String(d.field).isEmpty() || QString::fromLatin1(d.field).split(QLatin1Char(',')).contains(field));
    });
}

// ---------------------------------------------------------------- sheets, forms and what they show

// About how often a table's sheets are loaded again: a sheet of many entries has its fields changed a
// few at a time.
constexpr int LoadsPerTable = 120;

// An entry of a sheet's selectors: tenant and group; or, on a sheet whose second grid lists what
// belongs to a row of its first (the ports of a card's slot), that entry with the row entered.
struct View {
    int tenant = 0, group = 0;
    bool printed = false; // the user can choose it and print its preview
    int entered = -1;     // the row of the first grid entered: the view is the second grid
};

// A sheet that shows the table, open through the shell.
struct ShownBy {
    qint16 mmc = 0;
    frmChild *window = nullptr;
    QList<View> views;
};

// How a message names entry v of sheet s: nothing where the table has one sheet of one entry.
QString ViewWords(const QList<ShownBy> &sheets, int s, int v)
{
    if (sheets.size() == 1 && sheets[s].views.size() == 1)
        return QString();
    const View &view = sheets[s].views[v];
    return QStringLiteral(" of MMC %1 (tenant entry %2, group entry %3%4)")
        .arg(sheets[s].mmc)
        .arg(view.tenant + 1)
        .arg(view.group + 1)
        .arg(view.entered < 0 ? QString() : QStringLiteral(", second grid of row %1").arg(view.entered));
}

// A printed form of the table's records.
struct Form {
    FormKind kind;
    qint16 mmc;
    int sheet = -1, view = -1; // a preview: of which sheet and entry
    QString name;
};

// What the sheets and forms show at one moment: the grid of each sheet's entry (with the text of
// its group box, where a value shows there) and the lines of each form.
struct Shown {
    QList<QList<preview::GridCopy>> grids;
    QList<QList<QPair<QString, QString>>> boxes; // (caption, text) of each entry's group box
    QList<QStringList> lines;
    QList<bool> previewed; // a preview's entry: the sheet's Print showed the preview (not key labels or a workbook)
};

// The captions a cell stands under (the column's header rows, each and joined) and beside (the row's
// fixed cells), as compared. On a sheet of settings (captions down its fixed columns, one column of
// values) a value is named by its row, or its row and column ("System Name Text"): the column's
// caption alone ("Value") names none.
// Whether a row of a grid is a setting of a sheet of settings (captions down its fixed columns, one
// column of values), whose captions name its value.
bool SettingRow(const preview::GridCopy &g, int row)
{
    int shownColumns = 0;
    for (int c = g.FixedCols(); c < g.Cols(); ++c)
        shownColumns += g.ColWidth(c) != 0 ? 1 : 0;
    // A row its fixed cells only number (a port and its station) is a record of a list, not a setting.
    bool numbered = true;
    for (int c = 0; c < g.FixedCols() && numbered; ++c) {
        const QString fixed = Compared(g.TextMatrix(row, c));
        numbered = fixed.isEmpty() || QRegularExpression(QStringLiteral("^[0-9]+$")).match(fixed).hasMatch();
    }
    return g.FixedCols() >= 1 && shownColumns == 1 && row >= g.FixedRows() && !numbered;
}

// The captions of a column of a grid, as its header rows show them.
QStringList HeaderOf(const preview::GridCopy &g, int col)
{
    QStringList header;
    for (int r = 0; r < g.FixedRows(); ++r)
        header << Compared(preview::CaptionText(g.TextMatrix(r, col)));
    header.removeAll(QString());
    return header;
}

QStringList CaptionsOf(const preview::GridCopy &g, int row, int col)
{
    const bool settings = SettingRow(g, row);
    QStringList captions;
    const QStringList header = HeaderOf(g, col);
    if (!settings) {
        captions << header;
        if (header.size() > 1)
            captions << header.join(QLatin1Char(' '));
    }
    for (int c = 0; c < g.FixedCols(); ++c) {
        const QString beside = Compared(preview::CaptionText(g.TextMatrix(row, c)));
        captions << beside;
        // "System Name Text": the row's caption with the column's.
        if (settings && !beside.isEmpty() && !header.isEmpty())
            captions << beside + QLatin1Char(' ') + header.join(QLatin1Char(' '));
    }
    captions.removeAll(QString());
    return captions;
}

// How a message names a cell: its row by the fixed cells, its column by its header.
QString CellWords(const preview::GridCopy &g, int row, int col)
{
    QStringList rowWords, colWords;
    for (int c = 0; c < g.FixedCols(); ++c)
        rowWords << Compared(g.TextMatrix(row, c));
    for (int r = 0; r < g.FixedRows(); ++r)
        colWords << Compared(preview::CaptionText(g.TextMatrix(r, col)));
    rowWords.removeAll(QString());
    colWords.removeAll(QString());
    return QStringLiteral("row \"%1\", column \"%2\"").arg(rowWords.join(QLatin1Char(' ')), colWords.join(QLatin1Char(' ')));
}

// The cells of a sheet's entry that show another text: the rows of both grids paired in order, or by
// their fixed cells when the change added or took away rows. Hidden rows and columns show nothing.
QList<CellChange> ChangedCells(const preview::GridCopy &before, const preview::GridCopy &after, const QString &view)
{
    QList<CellChange> cells;
    if (before.Cols() != after.Cols() || before.FixedRows() != after.FixedRows())
        return cells;
    QList<QPair<int, int>> rows;
    if (before.Rows() == after.Rows()) {
        for (int r = before.FixedRows(); r < before.Rows(); ++r)
            rows.append({r, r});
    } else {
        const auto keys = [](const preview::GridCopy &g) {
            QHash<QString, int> byKey;
            QSet<QString> twice;
            for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                QStringList key;
                for (int c = 0; c < g.FixedCols(); ++c)
                    key << g.TextMatrix(r, c);
                const QString k = key.join(QLatin1Char('|'));
                if (byKey.contains(k))
                    twice.insert(k);
                byKey.insert(k, r);
            }
            for (const QString &k : twice)
                byKey.remove(k);
            return byKey;
        };
        const QHash<QString, int> a = keys(before), b = keys(after);
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            if (b.contains(it.key()))
                rows.append({it.value(), b.value(it.key())});
    }
    for (const auto &[r, r2] : rows) {
        if (before.RowHeight(r) == 0 || after.RowHeight(r2) == 0)
            continue;
        for (int c = 0; c < before.Cols(); ++c) {
            if (before.ColWidth(c) == 0 || after.ColWidth(c) == 0)
                continue;
            const QString was = Compared(before.TextMatrix(r, c)), is = Compared(after.TextMatrix(r2, c));
            if (was != is) {
                QStringList beside, besideEmpty;
                for (int c2 : {c - 1, c + 1})
                    if (c2 >= before.FixedCols() && c2 < before.Cols() && before.ColWidth(c2) != 0) {
                        beside << CaptionsOf(before, r, c2);
                        if (Compared(before.TextMatrix(r, c2)).isEmpty() && Compared(after.TextMatrix(r2, c2)).isEmpty())
                            besideEmpty << CaptionsOf(before, r, c2);
                    }
                // A row's caption with the label the cell before the value holds ("C1 - S3" "YEG 1"), as a
                // sheet of one value a row names the value by both.
                QStringList captions = CaptionsOf(before, r, c);
                const QString unit = c - 1 >= before.FixedCols() && before.ColWidth(c - 1) != 0
                                         ? Compared(before.TextMatrix(r, c - 1))
                                         : QString();
                if (!unit.isEmpty() && unit == Compared(after.TextMatrix(r2, c - 1)))
                    for (int c2 = 0; c2 < before.FixedCols(); ++c2)
                        if (const QString row = Compared(before.TextMatrix(r, c2)); !row.isEmpty())
                            captions << row + QLatin1Char(' ') + unit;
                cells.append({was, is, captions, CellWords(before, r, c) + view, beside, besideEmpty});
            }
        }
    }
    return cells;
}

// What the sheet shows of a printed text that no cell's change explains, for the message: the cell
// that shows what it prints after the change, or else what it prints before, or else the first cell.
QString ShownFor(const QList<CellChange> &cells, const QString &was, const QString &is)
{
    if (cells.isEmpty())
        return QStringLiteral("no change");
    const auto described = [](const CellChange &c) {
        return QStringLiteral("\"%1\" (\"%2\" once changed) at %3").arg(c.before, c.after, c.where);
    };
    for (const CellChange &c : cells)
        if (c.after == is)
            return described(c);
    for (const CellChange &c : cells)
        if (c.before == was)
            return described(c);
    return described(cells.first()) + QStringLiteral(", and the like");
}

// A value a sheet shows in a row while its table holds no record (its default), the captions it
// stands under, those that name the field it shows (a setting's row, else its column) and how a
// message names its cell.
struct RowValue {
    QString text;
    QStringList captions, ofField;
    QString where;
};

// The values an entry of a sheet shows in its rows: every cell of a row and column it shows that holds a
// text other than one that says the cell is empty.
QList<RowValue> RowValues(const preview::GridCopy &g, const QStringList &emptyWords, const QString &view)
{
    QList<RowValue> values;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (g.RowHeight(r) == 0)
            continue;
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            const QString text = Compared(g.TextMatrix(r, c));
            if (g.ColWidth(c) == 0 || text.isEmpty() || emptyWords.contains(text))
                continue;
            QStringList ofField = HeaderOf(g, c);
            if (ofField.size() > 1)
                ofField << ofField.join(QLatin1Char(' '));
            if (SettingRow(g, r))
                for (int f = 0; f < g.FixedCols(); ++f)
                    ofField << Compared(preview::CaptionText(g.TextMatrix(r, f)));
            ofField.removeAll(QString());
            values.append({text, CaptionsOf(g, r, c), ofField, CellWords(g, r, c) + view});
        }
    }
    return values;
}

// Whether a text as compared holds a value as whole words (a digit also with a "0" before it, as the
// printers show two digits; a passcode the sheet masks as the mark that stands for one).
bool HoldsWords(const QString &flat, const QString &value)
{
    QStringList forms{value};
    if (value.size() == 1 && value[0].isDigit())
        forms << QLatin1Char('0') + value;
    if (!value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar ch) { return ch == QChar(0x2022); }))
        forms << PasscodeMark;
    for (const QString &form : forms)
        for (qsizetype at = flat.indexOf(form); at >= 0; at = flat.indexOf(form, at + 1))
            if (WholeWords(flat, int(at), int(at + form.size())))
                return true;
    return false;
}

// ---------------------------------------------------------------- layouts held to their own rule

// An entry of a sheet's selectors at one moment, for a layout's rule: which entry, the text of its
// group box (the station or key set it shows), its grid.
struct SheetEntry {
    View view;
    QString group;
    preview::GridCopy grid;
};

// The blocks of printed lines, each under its heading: a line that `heading` matches, its first
// capture naming the block; the lines as compared.
QList<QPair<QString, QStringList>> BlocksOf(const QStringList &lines, const QRegularExpression &heading)
{
    QList<QPair<QString, QStringList>> blocks;
    for (const QString &line : lines) {
        const QString flat = Flatten(line).text;
        if (const QRegularExpressionMatch m = heading.match(flat); m.hasMatch())
            blocks.append({m.captured(1).trimmed(), {flat.mid(m.capturedEnd(0))}});
        else if (!blocks.isEmpty())
            blocks.last().second << flat;
    }
    return blocks;
}

// The lines under each heading, by the name the heading gives (the blocks of one name together).
QHash<QString, QStringList> BlocksByName(const QStringList &lines, const QRegularExpression &heading)
{
    QHash<QString, QStringList> blocks;
    for (const auto &[name, block] : BlocksOf(lines, heading))
        blocks[name] << block;
    return blocks;
}

// The items of lines that begin where `start` matches (its first capture numbering the item): each
// item's number and its text up to the next item, as compared.
QMap<int, QString> ItemsOf(const QStringList &lines, const QRegularExpression &start)
{
    QMap<int, QString> items;
    for (const QString &line : lines) {
        QList<QRegularExpressionMatch> starts;
        for (auto it = start.globalMatch(line); it.hasNext();)
            starts << it.next();
        for (int i = 0; i < starts.size(); ++i) {
            const int from = int(starts[i].capturedEnd(0));
            const int to = i + 1 < starts.size() ? int(starts[i + 1].capturedStart(0)) : int(line.size());
            items.insert(starts[i].captured(1).toInt(), line.mid(from, to - from).trimmed());
        }
    }
    return items;
}

QString ItemsText(const QMap<int, QString> &items)
{
    QStringList texts;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        texts << QStringLiteral("%1 \"%2\"").arg(it.key()).arg(it.value());
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(", "));
}

// 722 and 723: a station's or key set's keys are listed under its name, each key the sheet shows with a
// feature as "NN(feature extra value)"; a key without a feature is left out (the keys of tenant 1's
// stations: the stations of the 722 lists).
QStringList ProgrammedKeysListed(const QStringList &lines, const QList<SheetEntry> &entries)
{
    static const QRegularExpression heading(QStringLiteral("^\\(\\s*([^()]*?)\\s*\\)$"));
    static const QRegularExpression key(QStringLiteral("(?:^|(?<= ))(\\d\\d)\\("));
    const QHash<QString, QStringList> blocks = BlocksByName(lines, heading);
    QStringList faults;
    for (const SheetEntry &entry : entries) {
        if (entry.view.tenant != 0)
            continue;
        QMap<int, QString> shown;
        const preview::GridCopy &g = entry.grid;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            const QString feature = Compared(g.TextMatrix(r, 1));
            if (g.RowHeight(r) != 0 && !feature.isEmpty())
                shown.insert(Compared(g.TextMatrix(r, 0)).toInt(),
                             Flatten(feature + QLatin1Char(' ') + Compared(g.TextMatrix(r, 2))).text);
        }
        QMap<int, QString> printed = ItemsOf(blocks.value(entry.group), key);
        for (QString &text : printed)
            if (text.endsWith(QLatin1Char(')')))
                text = text.chopped(1).trimmed();
        if (printed != shown)
            faults << QStringLiteral("lists the keys %1 of \"%2\" where the sheet shows the keys with a feature %3")
                          .arg(ItemsText(printed), entry.group, ItemsText(shown));
    }
    return faults;
}

// 734: under each tenant's heading every table the sheet lists, "(Table n) " with the values of its
// row that are set, joined by "+" (an empty value is left out).
QStringList SetValuesJoined(const QStringList &lines, const QList<SheetEntry> &entries)
{
    const QRegularExpression heading(QStringLiteral("^\\(") + QRegularExpression::escape(Compared(GetLangText(8000))) +
                                     QStringLiteral("(\\d)\\)$"));
    static const QRegularExpression table(QStringLiteral("\\([^()\\d]*(\\d+) ?\\)"));
    const QList<QPair<QString, QStringList>> blocks = BlocksOf(lines, heading);
    QStringList faults;
    for (const SheetEntry &entry : entries) {
        QMap<int, QString> shown;
        const preview::GridCopy &g = entry.grid;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            QStringList values;
            for (int c = 1; c < g.Cols(); ++c)
                if (const QString v = Compared(g.TextMatrix(r, c)); !v.isEmpty())
                    values << v;
            shown.insert(Compared(g.TextMatrix(r, 0)).toInt(), values.join(QLatin1Char('+')));
        }
        const QMap<int, QString> printed = ItemsOf(blocks.value(entry.view.tenant).second, table);
        if (printed != shown)
            faults << QStringLiteral("lists the tables %1 of tenant %2 where the sheet shows %3")
                          .arg(ItemsText(printed))
                          .arg(entry.view.tenant + 1)
                          .arg(ItemsText(shown));
    }
    return faults;
}

// The three cells of time/date entry k (from 1) of a 115 sheet's row: its mark, hour or month, minute
// or day, as compared.
QStringList EntryCells115(const preview::GridCopy &g, int row, int k)
{
    const int mark = 4 + 3 * (k - 1);
    return {Compared(g.TextMatrix(row, mark)), Compared(g.TextMatrix(row, mark + 1)), Compared(g.TextMatrix(row, mark + 2))};
}

// Whether a printed entry holds each of its cells' texts (a digit also with a "0" before it), and so
// many characters besides as its separators take.
bool HoldsCells115(const QString &printed, const QStringList &cells, int separators)
{
    int length = 0;
    for (const QString &cell : cells) {
        if (cell.isEmpty())
            continue;
        const bool digit = cell.size() == 1 && cell[0].isDigit();
        if (!printed.contains(cell))
            return false;
        length += int(cell.size()) + (digit && printed.contains(QLatin1Char('0') + cell) ? 1 : 0);
    }
    return printed.size() <= length + separators;
}

// The time/date entries a 115 form prints of each station (the items `entry` numbers in the lines under
// the station's label, from its first line or the next), each held to its three cells by `reads`.
QStringList Entries115(const QStringList &lines, const QList<SheetEntry> &entries, const QRegularExpression &entry, bool below,
                       const std::function<bool(const QString &printed, const QStringList &cells)> &reads)
{
    static const QRegularExpression station(QStringLiteral("^\\(\\s*(\\d+)\\)"));
    const QHash<QString, QStringList> blocks = BlocksByName(lines, station);
    QStringList faults;
    for (const SheetEntry &e : entries) {
        const preview::GridCopy &g = e.grid;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            const QString number = Compared(g.TextMatrix(r, 1));
            const QMap<int, QString> printed = ItemsOf(blocks.value(number).mid(below ? 1 : 0), entry);
            for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
                const QStringList cells = EntryCells115(g, r, it.key());
                if (!reads(it.value(), cells))
                    faults
                        << QStringLiteral(
                               "prints entry %1 of station %2 as \"%3\" where the sheet shows the mark \"%4\", \"%5\" and \"%6\"")
                               .arg(it.key())
                               .arg(number, it.value(), cells[0], cells[1], cells[2]);
            }
        }
    }
    return faults;
}

// 115 print file: each station's entries "(k)text", the entry as stored: the texts of its three cells
// and a separator (an entry the sheet shows empty prints nothing after "(k)").
QStringList StoredEntriesPrinted(const QStringList &lines, const QList<SheetEntry> &entries)
{
    static const QRegularExpression entry(QStringLiteral("\\((\\d)\\)"));
    return Entries115(lines, entries, entry, false,
                      [](const QString &printed, const QStringList &cells) { return HoldsCells115(printed, cells, 1); });
}

// 115 preview: each station's "Mark k: value" below its message line: nothing where one of the entry's
// three cells is empty, else their texts joined as a time ("07:05)X") or a date ("Dec/25").
QStringList WholeEntriesPrinted(const QStringList &lines, const QList<SheetEntry> &entries)
{
    static const QRegularExpression mark(QStringLiteral("(?:^|(?<= ))\\S[^:()]*? (\\d): ?"));
    return Entries115(lines, entries, mark, true, [](const QString &printed, const QStringList &cells) {
        const bool whole = std::none_of(cells.begin(), cells.end(), [](const QString &c) { return c.isEmpty(); });
        return whole ? !printed.isEmpty() && HoldsCells115(printed, cells, 2) : printed.isEmpty();
    });
}

// The printed entries of lines that begin "(n) " (blanks collapsed), by n: the rest of the line.
QMap<int, QString> NumberedLines(const QStringList &lines)
{
    static const QRegularExpression label(QStringLiteral("^\\( ?(\\d+)\\) "));
    QMap<int, QString> printed;
    for (const QString &line : lines) {
        const QString flat = Flatten(line).text;
        if (const QRegularExpressionMatch m = label.match(flat); m.hasMatch())
            printed.insert(m.captured(1).toInt(), flat.mid(m.capturedEnd(0)));
    }
    return printed;
}

// 728 preview: a line for each row the sheet shows with a number or a name, its row number and each
// column's caption beside what the cell shows; no line for a row that shows neither.
QStringList NumberedRowsWithText(const QStringList &lines, const QList<SheetEntry> &entries)
{
    QStringList faults;
    for (const SheetEntry &entry : entries) {
        const preview::GridCopy &g = entry.grid;
        QMap<int, QString> shown;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            if (g.RowHeight(r) == 0 || (Compared(g.TextMatrix(r, 1)).isEmpty() && Compared(g.TextMatrix(r, 2)).isEmpty()))
                continue;
            QString text;
            for (int c = g.FixedCols(); c < g.Cols(); ++c)
                text += HeaderOf(g, c).join(QLatin1Char(' ')) + QStringLiteral(": ") + Compared(g.TextMatrix(r, c)) +
                        QLatin1Char(' ');
            shown.insert(Compared(g.TextMatrix(r, 0)).toInt(), Flatten(text).text);
        }
        const QMap<int, QString> printed = NumberedLines(lines);
        if (printed != shown)
            faults << QStringLiteral("lists the rows %1 where the sheet shows the rows with a number or a name %2")
                          .arg(ItemsText(printed), ItemsText(shown));
    }
    return faults;
}

// 515 preview: the rows the sheet shows with all five numbers, in order and numbered from 1 (a save
// keeps no other), each "(k) y.mm.dd ~ y.mm.dd" of the row's year and its four numbers.
QStringList CompleteRowsListed(const QStringList &lines, const QList<SheetEntry> &entries)
{
    static const QRegularExpression dates(QStringLiteral("^(\\S+)\\.(\\S+)\\.(\\S+) ~ (\\S+)\\.(\\S+)\\.(\\S+)$"));
    QStringList faults;
    for (const SheetEntry &entry : entries) {
        const preview::GridCopy &g = entry.grid;
        QMap<int, QString> shown;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c <= 5; ++c)
                cells << Compared(g.TextMatrix(r, c));
            if (!cells.contains(QString()))
                shown.insert(int(shown.size()) + 1, cells.join(QLatin1Char(' ')));
        }
        // A number reads as the cell's (with a "0" before a digit); the year stands before either date.
        QMap<int, QString> printed = NumberedLines(lines);
        for (auto it = printed.begin(); it != printed.end(); ++it) {
            const QRegularExpressionMatch m = dates.match(it.value());
            if (m.hasMatch() && m.captured(1) == m.captured(4))
                it.value() =
                    QStringList{m.captured(1), QString::number(m.captured(2).toInt()), QString::number(m.captured(3).toInt()),
                                QString::number(m.captured(5).toInt()), QString::number(m.captured(6).toInt())}
                        .join(QLatin1Char(' '));
        }
        if (printed != shown)
            faults << QStringLiteral("lists the entries %1 where the sheet shows the rows with all five numbers %2")
                          .arg(ItemsText(printed), ItemsText(shown));
    }
    return faults;
}

// 999: a line for each slot the card sheet lists, naming the slot and its card as the slot's row shows
// them, and under it the ports the sheet's port list shows when that row is entered (the second grid),
// each "(n) device" numbered and named as the list shows it. The print file lists every port, the
// preview those with a device; an empty cell (no card, no device, or one without a name) prints as the
// word for none or as nothing.
QStringList SlotPortsListed(const QStringList &lines, const QList<SheetEntry> &entries, bool everyPort)
{
    const QString none = Compared(GetLangText(10000));
    static const QRegularExpression port(QStringLiteral("\\((\\d+) ?\\)(?: |$)"));
    const auto reads = [&](const QString &printed, const QString &shown) {
        return printed == shown || (shown.isEmpty() && printed == none);
    };
    QStringList faults;
    for (const SheetEntry &slotRows : entries) {
        if (slotRows.view.entered >= 0)
            continue;
        const preview::GridCopy &g = slotRows.grid;
        // The print file heads a slot "( slot : card )", the preview "Slot : slot Card : card".
        const QRegularExpression heading(everyPort ? QStringLiteral("^\\( (.*?) :(?: (.*?))? ?\\)$")
                                                   : QStringLiteral("^%1 : (.*?) %2 :(?: (.*))?$")
                                                         .arg(QRegularExpression::escape(HeaderOf(g, 0).join(QLatin1Char(' '))),
                                                              QRegularExpression::escape(HeaderOf(g, 1).join(QLatin1Char(' ')))));
        QHash<QString, QString> cardOf;
        for (const QString &line : lines)
            if (const QRegularExpressionMatch m = heading.match(Flatten(line).text); m.hasMatch())
                cardOf.insert(m.captured(1).trimmed(), m.captured(2).trimmed());
        QHash<QString, QStringList> portsOf;
        for (const auto &[slot, block] : BlocksOf(lines, heading))
            portsOf[slot] << block.mid(1);
        for (const SheetEntry &ports : entries) {
            if (ports.view.entered < 0 || ports.view.tenant != slotRows.view.tenant || ports.view.group != slotRows.view.group)
                continue;
            const int r = ports.view.entered;
            if (g.RowHeight(r) == 0)
                continue;
            const QString slot = Compared(g.TextMatrix(r, 0)), card = Compared(g.TextMatrix(r, 1));
            if (!cardOf.contains(slot) || !reads(cardOf.value(slot), card))
                faults << QStringLiteral("names the card of slot \"%1\" \"%2\" where the sheet shows \"%3\"")
                              .arg(slot, cardOf.value(slot, QStringLiteral("(no line)")), card);
            QMap<int, QString> shown;
            const preview::GridCopy &list = ports.grid;
            for (int p = list.FixedRows(); p < list.Rows(); ++p)
                shown.insert(Compared(list.TextMatrix(p, 1)).toInt(), Compared(list.TextMatrix(p, 2)));
            const QMap<int, QString> printed = ItemsOf(portsOf.value(slot), port);
            bool alike = std::all_of(printed.keyBegin(), printed.keyEnd(), [&](int n) { return shown.contains(n); });
            for (auto it = shown.cbegin(); it != shown.cend() && alike; ++it)
                alike =
                    printed.contains(it.key()) ? reads(printed.value(it.key()), it.value()) : !everyPort && it.value().isEmpty();
            if (!alike)
                faults << QStringLiteral("lists the ports %1 of slot \"%2\" where the sheet's port list shows %3")
                              .arg(ItemsText(printed), slot, ItemsText(shown));
        }
    }
    return faults;
}

// 701: a line for each feature, its name and ": ", then the feature's setting in each class as
// "(nn)setting", six classes to a line (the lines after the first go on under the first class). Every
// feature a page of the sheet shows stands there with the setting the sheet shows in that class (the
// entry of its first selector; the entry of all classes shows no class's setting).
QStringList ClassesListed(const QStringList &lines, const QList<SheetEntry> &entries)
{
    static const QRegularExpression heading(QStringLiteral("^(.+?) ?: (?=\\(\\d\\d\\))"));
    static const QRegularExpression item(QStringLiteral("\\((\\d\\d)\\)"));
    const QHash<QString, QStringList> blocks = BlocksByName(lines, heading);
    QStringList faults;
    for (const SheetEntry &entry : entries) {
        if (entry.view.tenant >= mmc700::ClassCount())
            continue;
        const preview::GridCopy &g = entry.grid;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            const QString feature = Compared(g.TextMatrix(r, 1)), shown = Compared(g.TextMatrix(r, 2));
            if (g.RowHeight(r) == 0 || feature.isEmpty())
                continue;
            if (!blocks.contains(feature)) {
                faults << QStringLiteral("prints no line of \"%1\" where the sheet shows it").arg(feature);
                continue;
            }
            const QString printed = ItemsOf(blocks.value(feature), item).value(entry.view.tenant + 1, QStringLiteral("(none)"));
            if (printed != shown)
                faults << QStringLiteral("prints class %1 of \"%2\" as \"%3\" where the sheet shows \"%4\"")
                              .arg(entry.view.tenant + 1)
                              .arg(feature, printed, shown);
        }
    }
    return faults;
}

// 746 and 747: after the caption each tenant's value as "Tenantn(value)", the tenant's entry of the sheet
// showing that value in its cell.
QStringList TenantValuesListed(const QStringList &lines, const QList<SheetEntry> &entries)
{
    const QRegularExpression tenant(QRegularExpression::escape(Compared(GetLangText(8000))) +
                                    QStringLiteral("(\\d)\\(([^()]*)\\)"));
    QMap<int, QString> printed;
    for (const QString &line : lines)
        for (auto it = tenant.globalMatch(Flatten(line).text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            printed.insert(m.captured(1).toInt(), m.captured(2).trimmed());
        }
    QStringList faults;
    for (const SheetEntry &entry : entries) {
        const preview::GridCopy &g = entry.grid;
        QStringList shown;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            for (int c = g.FixedCols(); c < g.Cols(); ++c)
                if (g.RowHeight(r) != 0 && g.ColWidth(c) != 0)
                    shown << Compared(g.TextMatrix(r, c));
        const int n = entry.view.tenant + 1;
        if (printed.value(n, QStringLiteral("(none)")) != shown.join(QLatin1Char(' ')))
            faults << QStringLiteral("prints tenant %1's value as \"%2\" where the sheet shows \"%3\"")
                          .arg(n)
                          .arg(printed.value(n, QStringLiteral("(none)")), shown.join(QLatin1Char(' ')));
    }
    return faults;
}

QStringList EveryPortOfEachSlot(const QStringList &lines, const QList<SheetEntry> &entries)
{
    return SlotPortsListed(lines, entries, true);
}

QStringList PortsWithADeviceOfEachSlot(const QStringList &lines, const QList<SheetEntry> &entries)
{
    return SlotPortsListed(lines, entries, false);
}

// 506: three lines a tone the sheet lists, in any order: "name : caption(kind)", then its four cadence
// values, each after its label's " : ", as the tone's row shows its name, kind and values.
QStringList TonesWithCadences(const QStringList &lines, const QList<SheetEntry> &entries)
{
    static const QRegularExpression kind(QStringLiteral("^[^()]*\\((.*)\\)$"));
    const auto known = [](const QString &) { return false; };
    QMap<QString, QString> printed;
    for (int i = 0; i + 2 < lines.size(); ++i) {
        const QList<Labelled> first = LabelsOf(lines[i], known);
        if (first.size() != 1 || lines[i].startsWith(QLatin1Char(' ')))
            continue;
        const QRegularExpressionMatch m = kind.match(Flatten(lines[i].mid(first[0].valueStart)).text);
        QStringList cells{m.hasMatch() ? m.captured(1) : QStringLiteral("?")};
        for (int k = 1; k <= 2; ++k)
            for (const Labelled &value : LabelsOf(lines[i + k], known))
                cells << Compared(value.value);
        printed.insert(Compared(first[0].label), cells.join(QStringLiteral(" | ")));
        i += 2;
    }
    QStringList faults;
    for (const SheetEntry &entry : entries) {
        const preview::GridCopy &g = entry.grid;
        QMap<QString, QString> shown;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 2; c <= 6; ++c)
                cells << Compared(g.TextMatrix(r, c));
            shown.insert(Compared(g.TextMatrix(r, 1)), cells.join(QStringLiteral(" | ")));
        }
        if (printed != shown) {
            QStringList both;
            for (const QMap<QString, QString> &tones : {printed, shown}) {
                QStringList text;
                for (auto it = tones.cbegin(); it != tones.cend(); ++it)
                    text << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
                both << text.join(QStringLiteral(", "));
            }
            faults << QStringLiteral("lists the tones %1 where the sheet shows %2").arg(both[0], both[1]);
        }
    }
    return faults;
}

// A layout that prints fields otherwise than a cell in its place on a line: a list that leaves out the
// entries without a value (so that the items after one that gains a value move), values joined as one.
// The net holds such a form to the layout's rule in place of the cells' places: `check` gives the
// faults of the form's lines against the entries of the sheet of its MMC.
struct LayoutRule {
    FormKind form;
    qint16 mmc;
    qint16 table;
    const char *fields;
    const char *rule;
    QStringList (*check)(const QStringList &lines, const QList<SheetEntry> &entries);
    qint16 sheet = 0; // the sheet whose entries hold the form to the rule, where it is not the form's MMC's
};
const QList<LayoutRule> LayoutRules = {
    {FormKind::PrintFile, 722, 722, "key_code", "its layout lists the keys with a feature only", ProgrammedKeysListed},
    {FormKind::Report, 722, 722, "key_code", "its layout lists the keys with a feature only", ProgrammedKeysListed},
    {FormKind::PrintFile, 723, 723, "key_code", "its layout lists the keys with a feature only", ProgrammedKeysListed},
    {FormKind::PrintFile, 734, 734, "", "its layout joins the values of a table that are set with \"+\"", SetValuesJoined},
    {FormKind::PrintFile, 115, 115, "entry1,entry2,entry3,entry4,entry5",
     "its layout prints an entry as stored, which the sheet shows in three cells", StoredEntriesPrinted},
    {FormKind::Preview, 115, 115, "entry1,entry2,entry3,entry4,entry5",
     "its layout prints an entry only when its three cells all hold a text, joined as one", WholeEntriesPrinted},
    {FormKind::Preview, 728, 728, "", "its layout prints the rows with a number or a name only", NumberedRowsWithText},
    {FormKind::Preview, 515, 515, "", "its layout prints the rows that hold all five numbers only, numbered in order",
     CompleteRowsListed},
    {FormKind::PrintFile, 506, 506, "",
     "its layout heads each tone's lines with its name and prints its kind after the column's caption, \"Cadence(kind)\"",
     TonesWithCadences},
    {FormKind::PrintFile, 999, 999, "", "its layout lists under each slot the ports of its port list", EveryPortOfEachSlot},
    {FormKind::PrintFile, 999, 9991, "", "its layout lists under each slot the ports of its port list", EveryPortOfEachSlot},
    {FormKind::PrintFile, 9991, 9991, "", "its layout lists under each slot the ports of the card sheet's port list",
     EveryPortOfEachSlot, 999},
    {FormKind::PrintFile, 747, 747, "", "its layout prints each tenant's number as \"Tenantn(number)\" after the caption",
     TenantValuesListed},
    {FormKind::PrintFile, 746, 746, "", "its layout prints each tenant's value as \"Tenantn(value)\" after the caption",
     TenantValuesListed},
    {FormKind::PrintFile, 701, 701, "", "its layout lists each feature's setting in every class as \"(nn)setting\"",
     ClassesListed},
    {FormKind::Preview, 999, 999, "", "its layout lists under each slot the ports of its port list that have a device",
     PortsWithADeviceOfEachSlot},
    {FormKind::Preview, 999, 9991, "", "its layout lists under each slot the ports of its port list that have a device",
     PortsWithADeviceOfEachSlot},
};

// Whether a layout rule of the form holds the field (any field of the table for an empty `field`).
bool RuleHolds(FormKind form, qint16 mmc, qint16 table, const QString &field)
{
    return std::any_of(LayoutRules.begin(), LayoutRules.end(), [&](const LayoutRule &r) {
        return r.form == form && r.mmc == mmc && r.table == table &&
               (QLatin1String(r.fields).isEmpty() || field.isEmpty() ||
                QString::fromLatin1(r.fields).split(QLatin1Char(',')).contains(field));
    });
}

class PrintedValuesTest : public OutputNetFixture, public ::testing::WithParamInterface<ValueCase> {
protected:
    void SetUp() override
    {
        const ValueCase &c = GetParam();
        OpenNetFile(c.kind, c.model, c.language);
        if (HasFatalFailure())
            return;
        link_ = std::make_unique<FileConnection>(file_);
        hooks_ = SheetHooks();
        SheetHooks().ShowKeyPrint = [] {};
        SheetHooks().ExportSheetToExcel = [](qint16) {};
        // The MMCs File > Print offers, and the reports of the Report menu.
        frmPrintFile dialog;
        dialog.chkAll->setChecked(true);
        dialog.chkAll_Click();
        for (const MmcEntry &e : dialog.PrintFileList)
            printed_.insert(e.mmc_no);
        for (const auto &[mmc, group, item] : ReportMenu())
            if (!reports_.contains(mmc)) {
                reports_.append(mmc);
                reportNames_.insert(mmc, report::ReportTitle(group, item));
            }
    }

    void TearDown() override
    {
        SheetHooks() = hooks_;
        OutputNetFixture::TearDown();
    }

    // Whether the sheet's group selector shows a setting of its own (512's plan, 606's blocks, the choice
    // of 816 and 847): its loader shows the stored entry, and choosing another loads nothing.
    static bool ChoiceIsSetting(const frmChild &sheet) { return RemembersCells(*sheet.cboGroup); }

    // Shows an entry of a sheet's selectors, loading the sheet again when it shows it already (a
    // selector that shows a setting: the entry the sheet loads).
    static void ShowView(frmChild &sheet, const View &v)
    {
        // A sheet loads into the active window, as the user sees it: with other sheets open, it is made
        // the active one.
        ActivateSheet(&sheet);
        bool loaded = false;
        if (sheet.cboTenant->count() > v.tenant && sheet.cboTenant->currentIndex() != v.tenant) {
            sheet.cboTenant->setCurrentIndex(v.tenant);
            loaded = true;
        }
        if (!ChoiceIsSetting(sheet) && sheet.cboGroup->count() > v.group && sheet.cboGroup->currentIndex() != v.group) {
            sheet.cboGroup->setCurrentIndex(v.group);
            loaded = true;
        }
        if (!loaded) {
            qint16 mmc = sheet.MmcNumber(), tenant = sheet.TenantIndex(), group = sheet.GroupIndex();
            LoadSheet(sheet, mmc, tenant, group);
        }
        // The row entered, as a click on it enters it: the second grid lists what belongs to it.
        if (v.entered >= 0)
            SecondGridRulesOf(sheet.MmcNumber()).rowEntered(sheet, std::max(0, int(sheet.cboGroup->currentIndex())), v.entered);
    }

    // Every entry of the sheet's selectors: each tenant (those the model hides too, whose values the
    // print shows), and each group (one where the group selector shows a setting); of a group selector of very many entries of one kind (the 300 ports
    // of 3141) the first two and the last, as every entry is loaded and printed again at each change.
    static QList<View> ViewsOf(frmChild &sheet)
    {
        constexpr int ManyGroups = 64;
        QList<View> views;
        const bool offered = !sheet.cboTenant->isHidden();
        const int tenants = std::max(1, int(sheet.cboTenant->count()));
        for (int tenant = 0; tenant < tenants; ++tenant) {
            if (tenant > 0)
                sheet.cboTenant->setCurrentIndex(tenant);
            const int groups =
                sheet.cboGroup->isHidden() || ChoiceIsSetting(sheet) ? 1 : std::max(1, int(sheet.cboGroup->count()));
            for (int group = 0; group < groups; ++group)
                if (groups <= ManyGroups || group < 2 || group == groups - 1)
                    views.append({tenant, group, offered || tenant == 0});
        }
        // A second grid that lists what belongs to a row of the first (the ports of a card's slot)
        // shows each row's in turn: a view of its own for every row of every entry.
        if (SecondGridRulesOf(sheet.MmcNumber()).rowEntered) {
            const QList<View> entries = views;
            for (const View &entry : entries) {
                if (entry.group > 0 && !sheet.cboGroup->isEnabled())
                    continue; // an entry the user cannot choose is never entered
                ShowView(sheet, entry);
                for (int row = sheet.grdForm->FixedRows(); row < sheet.grdForm->Rows(); ++row)
                    views.append({entry.tenant, entry.group, false, row});
            }
        }
        return views;
    }

    Shown Take(const QList<ShownBy> &sheets, const QList<Form> &forms)
    {
        // The card sheet shows the copies of the cards and ports the program keeps of tables 999 and
        // 9991: read them again from the file, as opening it does.
        if (table_ == 999 || table_ == 9991)
            cards::LoadSlotPortTables(SlotPortFamilyOf(SystemModel));
        Shown shown;
        shown.lines.resize(forms.size());
        shown.previewed.resize(forms.size());
        for (int s = 0; s < sheets.size(); ++s) {
            QList<preview::GridCopy> grids;
            QList<QPair<QString, QString>> boxes;
            for (int v = 0; v < sheets[s].views.size(); ++v) {
                frmChild &window = *sheets[s].window;
                ShowView(window, sheets[s].views[v]);
                grids << (sheets[s].views[v].entered >= 0 ? preview::GridCopy::Of(*window.grdToll)
                                                          : preview::PreviewInputOf(window).grid);
                boxes.append({window.cboGroup->isHidden() ? QString() : Compared(window.lblGroup->text()),
                              window.cboGroup->isHidden() ? QString() : Compared(window.cboGroup->currentText())});
                for (int f = 0; f < forms.size(); ++f)
                    if (forms[f].kind == FormKind::Preview && forms[f].sheet == s && forms[f].view == v) {
                        // The sheet's Print, its preview built as the preview window builds it.
                        SheetHooks().ShowPrintPreview = [&] {
                            shown.lines[f] = preview::PreviewBody(preview::PreviewInputOf(window));
                            shown.previewed[f] = true;
                        };
                        window.ExcutetbrChildFunction(FnPrint);
                    }
            }
            shown.grids << grids;
            shown.boxes << boxes;
        }
        for (int f = 0; f < forms.size(); ++f) {
            if (forms[f].kind == FormKind::PrintFile) {
                QString body;
                try {
                    body = printfile::MmcBody(forms[f].mmc);
                } catch (const printfile::PartialBody &partial) {
                    body = partial.lines;
                } catch (...) {
                }
                shown.lines[f] = body.split(printfile::LineEnd);
            } else if (forms[f].kind == FormKind::Report) {
                shown.lines[f] = report::BuildReportLines(forms[f].mmc);
            }
        }
        return shown;
    }

    // The tables of the sheets of the tree, each with the sheets that show it.
    QMap<qint16, QList<qint16>> TablesShown() const
    {
        QMap<qint16, QList<qint16>> sheets;
        for (const MmcEntry &entry : SheetEntries(0))
            for (qint16 table : UploadTablesOf(entry.mmc_no))
                if (!sheets[table].contains(entry.mmc_no))
                    sheets[table].append(entry.mmc_no);
        return sheets;
    }

    QString FormWhere(const Form &form) const { return Where(form.name, form.mmc); }

    // Checks table `table` as the sheets `mmcs` show it; the faults found.
    QStringList CheckTable(qint16 table, const QList<qint16> &mmcs);
    // The faults of the forms of a table without records: each value a row of a sheet shows, its form
    // does not print, or prints beside the value's caption as another value.
    QStringList RowsPrinted(const QList<ShownBy> &sheets, const QList<Form> &forms, const Shown &shown,
                            const QStringList &emptyWords, const std::function<bool(const QString &)> &knownLabel) const;
    // The faults of form `f` against the rules of its layout (LayoutRules) for the table, as the sheets
    // and forms show it at one moment.
    QStringList RuleFaults(const QList<ShownBy> &sheets, const QList<Form> &forms, const Shown &shown, int f) const;

    qint16 table_ = 0;                     // the table CheckTable checks
    std::unique_ptr<FileConnection> link_; // the test's own connection to the open file
    SheetServices hooks_;
    QSet<qint16> printed_;
    QList<qint16> reports_;
    QMap<qint16, QString> reportNames_;
};

QStringList PrintedValuesTest::CheckTable(qint16 table, const QList<qint16> &mmcs)
{
    QStringList faults;
    table_ = table;
    const QString name = QString::number(table);
    // The fields but the keys, with their places in the record.
    const QList<dao::FieldDef> defs = SystemDb.TableFields(name);
    QList<dao::FieldDef> fields;
    QHash<QString, int> places;
    // The direction of table 8321 and the type of 807 and 8071 number their records as a key does: they
    // choose the list or the column a record shows in.
    const auto key = [&](const QString &field) {
        return IsKeyField(field) || (table == 8321 && field == QLatin1String("in_out")) ||
               ((table == 807 || table == 8071) && field == QLatin1String("type"));
    };
    for (int k = 0; k < defs.size(); ++k)
        if (!key(defs[k].name)) {
            fields << defs[k];
            places.insert(defs[k].name, k);
        }
    // A table without records has no value to change: its sheets show their rows as they show them
    // without one, which its forms print (RowsPrinted).
    const bool empty = link_->Query(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(name)).value(0).value(0).toInt() == 0;
    if (fields.isEmpty() && !empty)
        return faults;

    // The sheets, each entry of their selectors, and the forms: the previews of the entries the user can
    // print, the print file's sections of the sheets (and of the table's own MMC), and the reports whose
    // lines the table changes.
    QList<ShownBy> sheets;
    QList<Form> forms;
    for (qint16 mmc : mmcs) {
        scripted().Clear();
        frmChild *window = Open(mmc);
        if (!window) {
            faults << Where(QStringLiteral("Sheet"), mmc) + QStringLiteral(": does not open");
            continue;
        }
        ShownBy by{mmc, window, ViewsOf(*window)};
        for (int v = 0; v < by.views.size(); ++v)
            if (by.views[v].printed)
                forms.append({FormKind::Preview, mmc, int(sheets.size()), v,
                              QStringLiteral("Preview (tenant entry %1, group entry %2)")
                                  .arg(by.views[v].tenant + 1)
                                  .arg(by.views[v].group + 1)});
        if (printed_.contains(mmc))
            forms.append({FormKind::PrintFile, mmc, -1, -1, QLatin1String(FormKindNames[int(FormKind::PrintFile)])});
        sheets << by;
    }
    if (printed_.contains(table) && !mmcs.contains(table))
        forms.append({FormKind::PrintFile, table, -1, -1, QLatin1String(FormKindNames[int(FormKind::PrintFile)])});
    // A table without records: the report of its own MMC lists the rows the MMC's sheet shows without one.
    if (empty && reports_.contains(table) && mmcs.contains(table))
        forms.append({FormKind::Report, table, -1, -1, QStringLiteral("Report \"%1\"").arg(reportNames_.value(table))});
    if (!empty) {
        std::vector<std::unique_ptr<StoredField>> all;
        QList<QStringList> before;
        for (qint16 mmc : reports_)
            before << report::BuildReportLines(mmc);
        for (const dao::FieldDef &field : fields) {
            all.push_back(std::make_unique<StoredField>(*link_, name, field.name));
            all.back()->Store(ValuesInTurn(field, GetParam().kind != FileKind::Factory).first());
        }
        for (int r = 0; r < reports_.size(); ++r)
            if (report::BuildReportLines(reports_[r]) != before[r])
                forms.append({FormKind::Report, reports_[r], -1, -1,
                              QStringLiteral("Report \"%1\"").arg(reportNames_.value(reports_[r]))});
    }

    const Shown base = Take(sheets, forms);
    // The fields changed together: each alone, but on a sheet of many entries (a record to an entry,
    // each loaded apart) a few neighbours at a time, so that the sheet is loaded some hundred times.
    int loads = 0;
    for (const ShownBy &by : sheets)
        loads += int(by.views.size());
    const int together =
        int(std::ceil(double(fields.size()) / std::clamp(LoadsPerTable / std::max(1, loads), 1, int(fields.size()))));
    QList<QList<dao::FieldDef>> changes;
    for (int k = 0; k < fields.size(); k += together)
        changes << fields.mid(k, together);

    // A fault of a form and field is told once, with the number of lines like it.
    QStringList keys;
    QHash<QString, QPair<QString, int>> told;
    const auto note = [&](const Form &form, const QList<dao::FieldDef> &change, Fault fault, const QString &text) {
        if (AwaitsMend(form.kind, form.mmc, fault) || std::any_of(change.begin(), change.end(), [&](const dao::FieldDef &field) {
                return Allowed(form.kind, form.mmc, table, field.name, fault) ||
                       RuleHolds(form.kind, form.mmc, table, field.name);
            }))
            return;
        const QString key = QStringLiteral("%1|%2|%3|%4").arg(form.name).arg(form.mmc).arg(change.first().name).arg(int(fault));
        auto &entry = told[key];
        if (entry.second++ == 0) {
            keys << key;
            QString words = FieldWords(table, places.value(change.first().name));
            if (change.size() > 1)
                words = QStringLiteral("%1 to %2").arg(words, FieldWords(table, places.value(change.last().name)));
            entry.first = QStringLiteral("%1, table %2 %3: %4").arg(FormWhere(form)).arg(table).arg(words, text);
        }
    };
    // The forms held to a rule of their layout, before the change and after each: a fault of a form is
    // told once, with the number of moments like it.
    const auto noteRules = [&](const Shown &now) {
        for (int f = 0; f < forms.size(); ++f)
            if (forms[f].kind != FormKind::Preview || now.previewed[f])
                for (const QString &fault : RuleFaults(sheets, forms, now, f)) {
                    const QString key = QStringLiteral("%1|%2|rule").arg(forms[f].name).arg(forms[f].mmc);
                    auto &entry = told[key];
                    if (entry.second++ == 0) {
                        keys << key;
                        entry.first = fault;
                    }
                }
    };
    // An empty cell prints as a word that says so (an empty part of a date or time as "??"); the
    // captions of the sheets and their MMCs, which label printed values.
    const QStringList emptyWords{Compared(GetLangText(10000)), QStringLiteral("??")};
    QSet<QString> captions;
    for (const QList<preview::GridCopy> &grids : base.grids)
        for (const preview::GridCopy &g : grids)
            for (int r = 0; r < g.Rows(); ++r)
                for (int c = 0; c < g.Cols(); ++c)
                    for (const QString &caption : CaptionsOf(g, r, c))
                        captions.insert(caption);
    QList<qint16> captioned = mmcs;
    captioned << table;
    for (qint16 mmc : captioned)
        for (dao::Recordset rs =
                 SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = %1").arg(mmc), dao::Snapshot);
             !rs.EOF(); rs.MoveNext())
            captions << Compared(preview::CaptionText(rs.Value(QStringLiteral("text")).toString()));
    const auto knownLabel = [&](const QString &label) { return captions.contains(label); };
    QStringList colonCaptions;
    for (const QString &caption : captions)
        if (caption.contains(QLatin1Char(':')) && !caption.startsWith(QLatin1Char(':')))
            colonCaptions << caption;
    if (empty) {
        faults << RowsPrinted(sheets, forms, base, emptyWords, knownLabel);
        for (const ShownBy &by : sheets)
            by.window->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return faults;
    }
    noteRules(base);

    // The cells that changed, of every sheet and entry, and how many of each entry.
    const auto changedCells = [&](const Shown &now, QMap<QPair<int, int>, int> &ofView) {
        QList<CellChange> cells;
        for (int s = 0; s < sheets.size(); ++s)
            for (int v = 0; v < sheets[s].views.size(); ++v) {
                const QString words = ViewWords(sheets, s, v);
                QList<CellChange> changed = ChangedCells(base.grids[s][v], now.grids[s][v], words);
                const auto &[caption, box] = base.boxes[s][v];
                if (box != now.boxes[s][v].second)
                    changed.append(
                        {box, now.boxes[s][v].second, {caption}, QStringLiteral("the box \"%1\"").arg(caption) + words});
                cells << changed;
                ofView[{s, v}] = int(changed.size());
            }
        return cells;
    };
    for (const QList<dao::FieldDef> &change : changes) {
        // Values in turn until the sheet shows a change, where a form shows one before it does (a value
        // the sheet shows as it showed the field not set).
        Shown now;
        QList<CellChange> cells;
        QMap<QPair<int, int>, int> cellsOfView;
        const int turns = int(ValuesInTurn(change.first(), false).size());
        for (int turn = 0; turn < turns; ++turn) {
            std::vector<std::unique_ptr<StoredField>> stored;
            for (const dao::FieldDef &field : change) {
                stored.push_back(std::make_unique<StoredField>(*link_, name, field.name));
                stored.back()->Store(
                    ValuesInTurn(field, GetParam().kind != FileKind::Factory).value(turn, QStringLiteral("NULL")));
            }
            Shown shown = Take(sheets, forms);
            QMap<QPair<int, int>, int> ofView;
            QList<CellChange> changed = changedCells(shown, ofView);
            if (turn == 0 || !changed.isEmpty()) {
                now = shown;
                cells = changed;
                cellsOfView = ofView;
            }
            if (!cells.isEmpty() || now.lines == base.lines)
                break;
        }
        noteRules(now);
        const CellIndex index(cells, emptyWords);
        bool fileChanged = false, fileShows = false;
        for (int f = 0; f < forms.size(); ++f) {
            const Form &form = forms[f];
            const QList<LineChange> lines = ChangedLines(base.lines[f], now.lines[f]);
            if (form.kind == FormKind::PrintFile) {
                fileShows = true;
                fileChanged = fileChanged || !lines.isEmpty();
            }
            // A preview that gained or lost lines printed something of the change (a row it prints only
            // with a text, given one), though its lines no longer pair.
            if (form.kind == FormKind::Preview && base.previewed[f] && lines.isEmpty() &&
                now.lines[f].size() == base.lines[f].size() && cellsOfView.value({form.sheet, form.view}) > 0)
                note(form, change, Fault::LeftOut,
                     QStringLiteral("prints nothing of it where the sheet shows it (%1)").arg(cells.first().where));
            for (const LineChange &line : lines) {
                // The values of the line, each with the cells it stands for; where the line's change is
                // not the cells', each run of changed words apart, the first that no cell explains.
                QList<PrintedValue> values;
                if (const std::optional<QList<PrintedValue>> explained = Explain(line.before, line.after, index)) {
                    values = *explained;
                } else {
                    bool told = false;
                    for (PrintedValue run : ChangedRuns(line.before, line.after)) {
                        const QString was = line.before.mid(run.start, run.end - run.start),
                                      is = line.after.mid(run.startAfter, run.endAfter - run.startAfter);
                        if (const auto part = Explain(was, is, index)) {
                            for (PrintedValue v : *part) {
                                v.start += run.start;
                                v.end += run.start;
                                v.startAfter += run.startAfter;
                                v.endAfter += run.startAfter;
                                values << v;
                            }
                            continue;
                        }
                        for (int c = 0; c < cells.size(); ++c)
                            run.cells << c;
                        values << run;
                        if (told)
                            continue;
                        told = true;
                        note(form, change, Fault::Value,
                             QStringLiteral("prints \"%1\" (\"%2\" once changed) where the sheet shows %3: \"%4\"")
                                 .arg(Flatten(was).text, Flatten(is).text, ShownFor(cells, Flatten(was).text, Flatten(is).text),
                                      Visible(line.before)));
                    }
                }
                for (const PrintedValue &v : values) {
                    const QString label = LabelOf(line.before, v.start, v.end, knownLabel, colonCaptions);
                    // A destination and its digits are one value under the caption of either.
                    const bool joined =
                        JoinedByDash(line.before, v.start, v.end) || JoinedByDash(line.after, v.startAfter, v.endAfter);
                    if (!label.isEmpty() && !v.cells.isEmpty() && std::none_of(v.cells.begin(), v.cells.end(), [&](int c) {
                            const auto names = [&](const QString &caption) { return NamesAs(label, caption); };
                            return std::any_of(cells[c].captions.begin(), cells[c].captions.end(), names) ||
                                   (joined && std::any_of(cells[c].beside.begin(), cells[c].beside.end(), names)) ||
                                   std::any_of(cells[c].besideEmpty.begin(), cells[c].besideEmpty.end(), names);
                        }))
                        note(form, change, Fault::Label,
                             QStringLiteral("labels it \"%1\" where the sheet's caption is \"%2\": \"%3\"")
                                 .arg(label, cells.value(v.cells.value(0)).captions.value(0), Visible(line.before)));
                    if (RunsIntoNextEntry(line.before, v.start, v.end) || RunsIntoNextEntry(line.after, v.startAfter, v.endAfter))
                        note(form, change, Fault::RunsOn,
                             QStringLiteral("the value runs into the next entry: \"%1\"").arg(Visible(line.before)));
                }
            }
        }
        if (fileShows && !fileChanged && !cells.isEmpty()) {
            for (const Form &form : forms)
                if (form.kind == FormKind::PrintFile) {
                    note(form, change, Fault::LeftOut,
                         QStringLiteral("prints nothing of it where the sheet shows it (%1)").arg(cells.first().where));
                    break;
                }
        }
    }
    for (const ShownBy &by : sheets)
        by.window->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString &key : keys) {
        const auto &[text, count] = told.value(key);
        faults << (count > 1 ? QStringLiteral("%1\n    (and %2 more like it)").arg(text).arg(count - 1) : text);
    }
    return faults;
}

QStringList PrintedValuesTest::RuleFaults(const QList<ShownBy> &sheets, const QList<Form> &forms, const Shown &shown, int f) const
{
    const Form &form = forms[f];
    QStringList faults;
    for (const LayoutRule &rule : LayoutRules) {
        if (rule.form != form.kind || rule.mmc != form.mmc || rule.table != table_)
            continue;
        // A preview's own entry, with the views of its second grid; a section's every entry of its sheet
        // (or of the sheet the rule names).
        const qint16 sheetOfRule = rule.sheet ? rule.sheet : rule.mmc;
        const auto ofPreview = [&](int s, int v) {
            const View &own = sheets[s].views[form.view], &view = sheets[s].views[v];
            return form.sheet == s &&
                   (form.view == v || (view.entered >= 0 && view.tenant == own.tenant && view.group == own.group));
        };
        QList<SheetEntry> entries;
        for (int s = 0; s < sheets.size(); ++s)
            for (int v = 0; v < sheets[s].views.size(); ++v)
                if (form.kind == FormKind::Preview ? ofPreview(s, v) : sheets[s].mmc == sheetOfRule)
                    entries.append({sheets[s].views[v], shown.boxes[s][v].second, shown.grids[s][v]});
        for (const QString &fault : rule.check(shown.lines[f], entries))
            faults
                << QStringLiteral("%1, table %2 (%3): %4").arg(FormWhere(form)).arg(table_).arg(QLatin1String(rule.rule), fault);
    }
    return faults;
}

QStringList PrintedValuesTest::RowsPrinted(const QList<ShownBy> &sheets, const QList<Form> &forms, const Shown &shown,
                                           const QStringList &emptyWords,
                                           const std::function<bool(const QString &)> &knownLabel) const
{
    // The fields of the table by the caption each shows under, for the reasons of MayDisagree; a cell
    // of a column that shows no field is named by its caption.
    QMultiHash<QString, QString> fieldsByCaption;
    const QList<dao::FieldDef> defs = SystemDb.TableFields(QString::number(table_));
    static const QRegularExpression quoted(QStringLiteral("^\"(.*)\" \\(field \\d+\\)$"));
    for (int k = 0; k < defs.size(); ++k)
        if (const QRegularExpressionMatch m = quoted.match(FieldWords(table_, k)); m.hasMatch())
            fieldsByCaption.insert(Compared(m.captured(1)), defs[k].name);
    const auto allowed = [&](const Form &form, const RowValue &value, Fault fault) {
        QStringList names;
        for (const QString &caption : value.ofField)
            names << fieldsByCaption.values(caption);
        if (names.isEmpty())
            names << value.ofField << QString();
        return AwaitsMend(form.kind, form.mmc, fault, true) || std::any_of(names.begin(), names.end(), [&](const QString &n) {
                   return Allowed(form.kind, form.mmc, table_, n, fault) ||
                          (!n.isEmpty() && RuleHolds(form.kind, form.mmc, table_, n));
               });
    };
    // A fault of a form is told once, with the number of values like it.
    QStringList keys;
    QHash<QString, QPair<QString, int>> told;
    const auto note = [&](const Form &form, const RowValue &value, Fault fault, const QString &text) {
        if (allowed(form, value, fault))
            return;
        const QString key = QStringLiteral("%1|%2|%3").arg(form.name).arg(form.mmc).arg(int(fault));
        auto &entry = told[key];
        if (entry.second++ == 0) {
            keys << key;
            entry.first = QStringLiteral("%1, table %2 without records: %3").arg(FormWhere(form)).arg(table_).arg(text);
        }
    };
    QStringList ruleFaults;
    for (int f = 0; f < forms.size(); ++f) {
        const Form &form = forms[f];
        if (form.kind == FormKind::Preview && !shown.previewed[f])
            continue;
        ruleFaults << RuleFaults(sheets, forms, shown, f);
        // The entries the form prints: a preview its own; a section or a report every entry of its sheet, or
        // of every sheet of the table where the section is the table's own MMC's and no sheet of it shows
        // the table.
        // The SIP sheets 8370 to 8374 each open on the item of table 837 they are named after, which their
        // sections print (the group selector offers the others, each the section of its own sheet).
        const auto printed = [&](int s, int v) {
            if (form.kind == FormKind::Preview)
                return form.sheet == s && form.view == v;
            if (std::none_of(sheets.begin(), sheets.end(), [&](const ShownBy &by) { return by.mmc == form.mmc; }))
                return true;
            const qint16 mmc = sheets[s].mmc;
            return mmc == form.mmc && (mmc < 8370 || mmc > 8374 || sheets[s].views[v].group == mmc - 8370);
        };
        QList<QPair<int, int>> views;
        for (int s = 0; s < sheets.size(); ++s)
            for (int v = 0; v < sheets[s].views.size(); ++v)
                if (printed(s, v))
                    views.append({s, v});
        QStringList flat;
        // Each "label : value" of the lines, with what its line reads from the value on: a value is read
        // up to a bracket, which a cell's own text may hold ("Manual (by the operator)").
        QList<QPair<Labelled, QString>> pairs;
        for (const QString &line : shown.lines[f]) {
            flat << Flatten(line).text;
            for (const Labelled &pair : LabelsOf(line, knownLabel))
                pairs.append({pair, Compared(line.mid(pair.valueStart))});
        }
        flat.removeAll(QString());
        const QString reads = flat.isEmpty() ? QString() : flat.first();
        // A row the sheet shows, printed as one without data ("Sunday: No data." where the sheet shows
        // Sunday's periods, empty or not).
        const QString none = Compared(GetLangText(2247));
        for (const auto &[s, v] : views) {
            const preview::GridCopy &g = shown.grids[s][v];
            for (int r = g.FixedRows(); r < g.Rows() && !none.isEmpty(); ++r) {
                if (g.RowHeight(r) == 0)
                    continue;
                QStringList captions;
                for (int c = 0; c < g.FixedCols(); ++c)
                    if (const QString caption = Compared(preview::CaptionText(g.TextMatrix(r, c))); !caption.isEmpty())
                        captions << caption;
                for (const QString &line : flat)
                    for (const QString &caption : captions)
                        if (line == caption + QStringLiteral(": ") + none || line == caption + QStringLiteral(" : ") + none)
                            note(form, {QString(), captions, {}, CellWords(g, r, g.FixedCols()) + ViewWords(sheets, s, v)},
                                 Fault::LeftOut,
                                 QStringLiteral("prints \"%1\" where the sheet shows that row's cells (%2)")
                                     .arg(line, CellWords(g, r, g.FixedCols()) + ViewWords(sheets, s, v)));
            }
        }
        for (const auto &[s, v] : views) {
            const QString words = ViewWords(sheets, s, v);
            for (const RowValue &value : RowValues(shown.grids[s][v], emptyWords, words)) {
                if (std::none_of(flat.begin(), flat.end(), [&](const QString &line) { return HoldsWords(line, value.text); })) {
                    note(form, value, Fault::LeftOut,
                         QStringLiteral("prints nothing of \"%1\" where the sheet shows it at %2 (the form reads \"%3\")")
                             .arg(value.text, value.where, Visible(reads)));
                    continue;
                }
                // Beside a caption of its cell it reads as the cell does. A label whose value is another
                // caption of the cell, not the cell's text, heads its row ("3: Call Forward to the Other
                // Tenant", the row's number and name) and gives no value.
                const auto caption = [&](const QString &text) {
                    return std::any_of(value.captions.begin(), value.captions.end(),
                                       [&](const QString &c) { return NamesAs(Compared(text), c); });
                };
                QList<QPair<Labelled, QString>> named;
                for (const auto &pair : pairs)
                    if (caption(pair.first.label) && (!caption(pair.first.value) || Compared(pair.first.value) == value.text))
                        named << pair;
                const auto readsAsCell = [&](const QPair<Labelled, QString> &pair) {
                    const QString &rest = pair.second;
                    return HoldsWords(Compared(pair.first.value), value.text) ||
                           (rest.startsWith(value.text) && WholeWords(rest, 0, int(value.text.size())));
                };
                if (!named.isEmpty() && std::none_of(named.begin(), named.end(), readsAsCell))
                    note(form, value, Fault::Value,
                         QStringLiteral("prints \"%1 : %2\" where the sheet shows \"%3\" at %4")
                             .arg(named.first().first.label, named.first().first.value, value.text, value.where));
            }
        }
    }
    QStringList faults = ruleFaults;
    for (const QString &key : keys) {
        const auto &[text, count] = told.value(key);
        faults << (count > 1 ? QStringLiteral("%1\n    (and %2 more like it)").arg(text).arg(count - 1) : text);
    }
    return faults;
}

TEST_P(PrintedValuesTest, EachPrintedValueIsTheCells)
{
    const ValueCase &c = GetParam();
    QStringList faults;
    const QMap<qint16, QList<qint16>> tables = TablesShown();
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        // A table is checked with the hundred of its own sheet, or of the first that shows it.
        const qint16 owner = it.value().contains(it.key()) ? it.key() : it.value().first();
        if (!InHundred(owner, c.hundred))
            continue;
        if (!qEnvironmentVariableIsEmpty("ORVIK_VALUE_NET_TABLES") &&
            !qEnvironmentVariable("ORVIK_VALUE_NET_TABLES").split(QLatin1Char(',')).contains(QString::number(it.key())))
            continue;
        faults << CheckTable(it.key(), it.value());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

std::string ValueCaseName(const ::testing::TestParamInfo<ValueCase> &info)
{
    const ValueCase &c = info.param;
    return QStringLiteral("Hundred%1Model%2Lang%3").arg(c.hundred).arg(c.model).arg(c.language).toStdString();
}

// In parts of a few hundreds, each part a process of its own (a ctest entry).
INSTANTIATE_TEST_SUITE_P(FactoryTables100To300, PrintedValuesTest, ::testing::ValuesIn(ValueCases(FileKind::Factory, 100, 300)),
                         ValueCaseName);
INSTANTIATE_TEST_SUITE_P(FactoryTables400To900, PrintedValuesTest, ::testing::ValuesIn(ValueCases(FileKind::Factory, 400, 900)),
                         ValueCaseName);
INSTANTIATE_TEST_SUITE_P(UnusualTables100To300, PrintedValuesTest,
                         ::testing::ValuesIn(ValueCases(FileKind::UnusualEntries, 100, 300)), ValueCaseName);
INSTANTIATE_TEST_SUITE_P(UnusualTables400To600, PrintedValuesTest,
                         ::testing::ValuesIn(ValueCases(FileKind::UnusualEntries, 400, 600)), ValueCaseName);
INSTANTIATE_TEST_SUITE_P(UnusualTables700To900, PrintedValuesTest,
                         ::testing::ValuesIn(ValueCases(FileKind::UnusualEntries, 700, 900)), ValueCaseName);
INSTANTIATE_TEST_SUITE_P(NewFileTables100To900, PrintedValuesTest, ::testing::ValuesIn(ValueCases(FileKind::New, 100, 900)),
                         ValueCaseName);

} // namespace
