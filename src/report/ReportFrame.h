#pragma once
// The reports of the Report menu. A report is plain text built from the open system database
// (SystemDb) and the reference database (SheetInfoDb), a line at a time, with columns filled with
// blanks for the fixed-pitch face of the preview; reading never changes either database.
//
// Every report builds on the print file's writer frame (printfile::WriterFrame): the numbering table
// 724 with the station label "(" + station number right-aligned in 4 + ") ", the MMC's item texts and
// captions, a line buffer with its entry counter that packs N entries to a line, and its columns: a
// column is as wide as the report's layout says or as its longest text in the report plus one blank.
//
// A table a report needs that the file lacks reads as a table without rows; a member field beyond
// the fields the table holds reads as an empty member.
#include "print/file/WriterFrame.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace report {

// One row of a table, its fields by position; a position the table does not have reads as Null.
class Row {
public:
    Row() = default;
    explicit Row(QVariantList values) : values_(std::move(values)) {}
    QVariant operator[](int field) const { return field >= 0 && field < values_.size() ? values_[field] : QVariant(); }
    int Int(int field) const { return (*this)[field].toInt(); }
    int FieldCount() const { return int(values_.size()); }
    // The fields in order (a sheet's helper that reads a whole record takes them so).
    const QVariantList &Fields() const { return values_; }

private:
    QVariantList values_;
};

// Every row of "SELECT * FROM <table>" with an optional ordering, in the order the query returns them;
// no rows when the file has no such table.
QList<Row> ReadRows(const QString &table, const QString &orderBy = QString());
// The first row of each value of field `field` (a port, an entry), in the order of `rows`.
QHash<int, Row> FirstRowByField(const QList<Row> &rows, int field);
// The rows of `rows` whose key (the values of `keyFields`) no earlier row has: a sheet shows the
// first record of a key (the first added, as ReadRows orders rows of one key) and no later one.
QList<Row> FirstOfEachKey(const QList<Row> &rows, const QList<int> &keyFields);

// The title of menu group `group` (0-3) and item `item` (0-13): text 500 + group, " -> ", text 504 + item.
QString ReportTitle(int group, int item);

// The lines of the report of MMC `mmc`. An MMC without a report gives no lines.
QStringList BuildReportLines(qint16 mmc);
// The tables the report of MMC `mmc` reads that the open file does not have (a report without them
// would print nothing, or "no data", as though they were empty); none when it has them all.
QStringList MissingTables(qint16 mmc);

// ---- shared by the reports
using printfile::PadTo;
using printfile::RightAlign;
using printfile::TwoDigits;

// "(" + text 8000 + tenant number + ")", with one blank after it when `blank` is set.
QString TenantHeading(printfile::WriterFrame &f, int tenant, bool blank);
// The tenant loop of the tenant reports: for the first tenant, then the second, the rows of `rows`
// whose field `tenantField` holds the tenant. A tenant without rows prints one line, its heading and
// text 2247; any other its heading line (extended by `extend` where given) and then `print`.
void ForEachTenant(printfile::WriterFrame &f, const QList<Row> &rows, int tenantField, bool blank,
                   const std::function<void(const QList<Row> &rows, int tenant)> &print,
                   const std::function<QString(const QList<Row> &rows)> &extend = {});
// A number field as stored, or "" when it is Null or 255.
QString CodeOrNothing(const QVariant &value);
// The port of station group 0 by system model (the first of `second` range when set); -1 for a model
// without station groups.
int GroupPortBase(int model, bool second = false);

// The branches, one per report; each writes its lines through the frame. `table` holds the rows of
// the MMC's own table (empty for MMC 100 and 404, which read their own tables).
void ExtensionList(printfile::WriterFrame &f, const QList<Row> &table);
void ExtensionDetails(printfile::WriterFrame &f);
void KeyProgramming(printfile::WriterFrame &f, const QList<Row> &table);
void TrunkList(printfile::WriterFrame &f);
void PickupGroups(printfile::WriterFrame &f, const QList<Row> &table);
void ClipTranslation(printfile::WriterFrame &f);
void DidTranslation(printfile::WriterFrame &f, qint16 mmc);
void HolidaySchedule(printfile::WriterFrame &f);
void SystemSpeedDial(printfile::WriterFrame &f, const QList<Row> &table);
void AuthorisationCodes(printfile::WriterFrame &f);
void AccountCodes(printfile::WriterFrame &f);
// The station groups the sheet of the frame's MMC (601, 6011) lists.
void StationGroups(printfile::WriterFrame &f);
void PageZones(printfile::WriterFrame &f, qint16 mmc, const QList<Row> &table);

} // namespace report
