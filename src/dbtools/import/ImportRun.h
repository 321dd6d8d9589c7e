#pragma once
// The import run: rows of a workbook range, already read into a preview, written into the table of
// MMC 104, 105, 404, 405, 705, 707, 708, 714 or 728 of the open system database (SystemDb).
//
// A run is one transaction: every delete, edit and addition commits together, or, when a value is
// refused or the database fails, the tables stay as they were and the result names the sheet row and
// the preview column (1-based) and says why. Values go in as the MMC's sheet stores them when a user
// types them (stations looked up in the tenant, 714 kinds and bases, 705 list size); a value that
// sheet would refuse is refused here too, never replaced by another: a text or code longer than its
// field (bytes in the code page of the stored texts) or with a character that code page lacks is
// refused whole, never cut. Every cell a field takes holds what the cell of the MMC's sheet that the
// field fills (ImportField::sheetCol) takes typed, by that cell's key rule; a cell the sheet shows
// and the user does not type (an entry's number, a station) takes the digits it shows. So a key, a
// number column (105's speed-dial number, 707's class, 714's digits to delete and call count), a line
// and a number to dial take one rule: "1e3", "+3", "3.0", "12.5" and "-1" are refused where the sheet
// takes digits, never stored as another number; a number column holds a whole number of its range. A
// cell that holds an error value ("#N/A"), or a text longer than any cell of the sheets takes (its
// beginning only is in the preview), is refused wherever a field takes it. Keys are looked up in the
// form they are stored in, so
// importing the same sheet twice updates rather than adds, and a stored text equal to the cell but
// for blanks around it is kept as it is. Cell texts are compared as values, never pasted into a query.
//
// Rows whose key fails its check (not a number, a station the tenant lacks, a port of a device the
// MMC does not serve, a speed-dial number outside the station's or the system's list, a DID key with
// other characters than 0-9, * and #) are passed over, as are rows the user chose to keep; the result
// counts them by reason, and the end message tells the user how many rows were written and why the
// others were not. Station numbers compare as texts: "0201" is not "201". Messages name a cell as the
// spreadsheet does ("B2"), from the worksheet place of the preview's first cell.
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace dbimport {

// A field row given no column.
constexpr int NotMapped = -1;

// The MMCs the import serves, in the order the dialog lists them.
const QList<qint16> &ImportMmcs();

// One row of the field map of an MMC: its caption (from the MMC's mmc_text rows, or language text
// 8001 for the station of 105), whether Create insists on a column for it, and the column of the
// MMC's sheet whose cells it fills (-1 for 105's station, which the sheet's selector shows).
struct ImportField {
    QString caption;
    bool required = false;
    int sheetCol = -1;
};
// The field rows of an MMC, in grid order; empty for an MMC the import does not serve. Needs
// SheetInfoDb and the language texts.
QList<ImportField> ImportFields(qint16 mmc);

// The answers of the overwrite prompt.
enum OverwriteAnswer : quint8 { AnswerNo = 0, AnswerYes = 1, AnswerNoToAll = 2, AnswerYesToAll = 3 };
// Asks whether stored data is to be overwritten. `message` names the entry (empty for the one
// question about a whole list); `allEnabled` is false for that question, whose answer is Yes or No.
using AskOverwrite = std::function<OverwriteAnswer(const QString &message, bool allEnabled)>;

struct ImportRequest {
    qint16 mmc = 0;
    qint16 tenantIndex = 0;           // 0 tenant 1, 1 tenant 2
    QList<QStringList> rows;          // the preview's data rows, cells as text
    QSet<QPair<int, int>> errorCells; // the cells of rows (row, column; 0-based) that hold an error value
    QSet<QPair<int, int>> cutCells;   // the cells whose text went on past ImportLongestText
    QList<int> columns;               // per field row: its 0-based preview column, or NotMapped
    QStringList captions;             // per field row: its caption, for the prompt's messages
    QString worksheet;                // where the preview was read from, for the messages
    int firstRow = 1;                 // the worksheet row and column of the preview's first cell
    int firstCol = 1;
};

// Why a row was not written.
enum SkipReason : quint8 {
    SkipNoKey,       // the key cell is empty or no number (714: holds other than 0-9, * and #)
    SkipNoStation,   // no port has the number in the tenant
    SkipNotServed,   // the port's device is not one the MMC serves
    SkipOutsideList, // a speed-dial number outside the station's or the system's list
    SkipKept,        // the stored entry was kept, as the user answered
};
struct SkippedRow {
    SkipReason reason = SkipNoKey;
    int sheetRow = 0; // 1-based data row of the preview
    int column = 0;   // 1-based preview column of the cell that decided it
};

struct ImportResult {
    bool committed = false;
    int sheetRow = 0;          // 1-based data row of the preview that failed; 0 when none
    int column = 0;            // 1-based preview column that failed; 0 when none
    QString problem;           // why the run stopped; the tables are as they were
    int written = 0;           // rows added or edited
    int entries = 0;           // the entries they wrote (fewer when rows of one key write one entry)
    int changed = 0;           // of them, entries that are new or differ from the entry stored before the run
    int removed = 0;           // entries of a list replaced (as the user answered) that no row took the place of
    QList<SkippedRow> skipped; // rows passed over, in sheet order
};

// The longest text in characters that a cell of any sheet the import fills takes typed (their key
// rules): a workbook's cell longer than that no field takes, so a reading for the import takes no
// more of it (excel::CellBounds). Needs SheetInfoDb.
int ImportLongestText();

// Runs the import. Needs SystemDb open, SheetInfoDb, SystemModel and the language texts.
ImportResult ImportIntoTables(const ImportRequest &request, const AskOverwrite &ask);

// The message that tells the user why a run stopped (names the worksheet cell when known).
QString ImportFailureText(const ImportResult &result, const ImportRequest &request);
// The message at the end of a run that committed: how many rows were written (into how many entries,
// when rows of one key wrote one entry), how many entries changed what the file held, how many were skipped, each reason with the cells that decided it, and
// how many entries of a replaced list went. It begins with "The import is finished." (text 2181) only
// when a row was written.
QString ImportEndText(const ImportResult &result, const ImportRequest &request);

} // namespace dbimport
