/*
 * Turns tables of the open system database into the lines of a report. BuildReportLines reads the
 * MMC's own table and RunReport picks the branch, which writes through a WriterFrame into one
 * string; that string is then split into lines. The row helpers work by field position and favour
 * the earliest row of a key, so the order in which ReadRows returns rows decides which record is
 * shown. MissingTables has to be asked before building, because a missing table reads here as an
 * empty one.
 */
#include "report/ReportFrame.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace report {

QList<Row> ReadRows(const QString &table, const QString &orderBy)
{
    QList<Row> rows;
    if (!SystemDb.IsOpen() || !SystemDb.TableExists(table))
        return rows;
    QString sql = QStringLiteral("SELECT * FROM ") + table;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    dao::Recordset rs = SystemDb.OpenRecordset(sql, dao::Snapshot);
    const int fields = rs.FieldCount();
    for (; !rs.EOF(); rs.MoveNext()) {
        QVariantList values;
        values.reserve(fields);
        for (int i = 0; i < fields; ++i)
            values << rs.Value(i);
        rows << Row(std::move(values));
    }
    rs.Close();
    return rows;
}

// A Null field is skipped and a later duplicate ignored: ports 3, 3, 5 give two entries, 3 with
// its earlier row. The hash keeps no order.
QHash<int, Row> FirstRowByField(const QList<Row> &rows, int field)
{
    QHash<int, Row> first;
    for (const Row &row : rows)
        if (!dao::IsNull(row[field]) && !first.contains(row.Int(field)))
            first.insert(row.Int(field), row);
    return first;
}

// The fields form one key together, so with {0, 1} entry 5 of tenant 0 and entry 5 of tenant 1
// both stay. Null is not filtered out here; callers test for it.
QList<Row> FirstOfEachKey(const QList<Row> &rows, const QList<int> &keyFields)
{
    printfile::FirstRecords first;
    QList<Row> kept;
    for (const Row &row : rows) {
        QVariantList key;
        for (int field : keyFields)
            key << row[field];
        if (first.First(key))
            kept << row;
    }
    return kept;
}

QString ReportTitle(int group, int item)
{
    return GetLangText(qint16(500 + group)) + QStringLiteral(" -> ") + GetLangText(qint16(504 + item));
}

QString TenantHeading(printfile::WriterFrame &f, int tenant, bool blank)
{
    const QString heading = QStringLiteral("(") + f.LangText(8000) + QString::number(tenant + 1) + QStringLiteral(")");
    return blank ? heading + QLatin1Char(' ') : heading;
}

// A row whose tenant is Null or neither 0 nor 1 appears under neither heading.
void ForEachTenant(printfile::WriterFrame &f, const QList<Row> &rows, int tenantField, bool blank,
                   const std::function<void(const QList<Row> &, int)> &print,
                   const std::function<QString(const QList<Row> &)> &extend)
{
    for (int tenant = 0; tenant < 2; ++tenant) {
        QList<Row> mine;
        for (const Row &row : rows)
            if (!dao::IsNull(row[tenantField]) && row.Int(tenantField) == tenant)
                mine << row;
        const QString heading = TenantHeading(f, tenant, blank);
        // An empty tenant skips both `extend` and `print`, so these can count on at least one row.
        if (mine.isEmpty()) {
            f.WriteLine(heading + f.LangText(2247));
            continue;
        }
        f.WriteLine(extend ? heading + extend(mine) : heading);
        print(mine, tenant);
    }
}

QString CodeOrNothing(const QVariant &value)
{
    return IsNotSetByte(value) ? QString() : QString::number(value.toInt());
}

// Model 10 lies in 9 to 16 and gives 182, or 202 with `second`. Models 22 to 29 fall between the
// ranges and give -1, so test the result before adding to it.
int GroupPortBase(int model, bool second)
{
    struct Base {
        int first, last, group, second;
    };
    static const Base bases[] = {{1, 4, 296, 326}, {5, 8, 928, 978},   {9, 16, 182, 202},   {17, 18, 32, 48},
                                 {19, 21, 39, 49}, {30, 33, 672, 712}, {34, 37, 1512, 1592}};
    for (const Base &b : bases)
        if (model >= b.first && model <= b.last)
            return second ? b.second : b.group;
    return -1;
}

namespace {

// Runs the report's branch into `out`; its frame writes out the report's columns as it ends.
void RunReport(QString &out, qint16 mmc, const QList<Row> &table)
{
    dao::Recordset unused;
    printfile::WriterFrame f(unused, mmc, out, SystemDb.TableExists(QStringLiteral("724")));
    f.Line.clear();
    f.PrintItemCount = 1;
    switch (mmc) {
    case 104: ExtensionList(f, table); break;
    case 100: ExtensionDetails(f); break;
    case 722: KeyProgramming(f, table); break;
    case 404: TrunkList(f); break;
    case 302: PickupGroups(f, table); break;
    case 728: ClipTranslation(f); break;
    case 714:
    case 7141: DidTranslation(f, mmc); break;
    case 512: HolidaySchedule(f); break;
    case 606: SystemSpeedDial(f, table); break;
    case 707: AuthorisationCodes(f); break;
    case 708: AccountCodes(f); break;
    case 601:
    case 6011: StationGroups(f); break;
    case 604:
    case 605: PageZones(f, mmc, table); break;
    default: break;
    }
}

} // namespace

QStringList MissingTables(qint16 mmc)
{
    // The report's own table (the first) and the tables it reads beside it; the station labels come from
    // the numbering table 724.
    QStringList needed = {QString::number(mmc)};
    switch (mmc) {
    case 100: needed << QStringLiteral("301") << QStringLiteral("724"); break;
    case 404: needed << QStringLiteral("405") << QStringLiteral("724"); break;
    case 104:
    case 722:
    case 302:
    case 714:
    case 7141:
    case 601:
    case 6011:
    case 604:
    case 605:
    case 606: needed << QStringLiteral("724"); break;
    default: break;
    }
    QStringList missing;
    // With the database closed, each needed table counts as missing.
    for (const QString &table : needed)
        if (!SystemDb.IsOpen() || !SystemDb.TableExists(table))
            missing << table;
    return missing;
}

QStringList BuildReportLines(qint16 mmc)
{
    const bool ownTables = mmc == 100 || mmc == 404;
    QList<Row> table;
    // MMC 100 and 404 can take their ports from a second table, so an empty own table must not end
    // them here; their branches print text 2247 when both are empty.
    if (!ownTables) {
        table = ReadRows(QString::number(mmc));
        // The page zones show every zone on their sheets, rows or not.
        if (table.isEmpty() && mmc != 604 && mmc != 605)
            return {GetLangText(2247)};
    }
    QString out;
    RunReport(out, mmc, table);
    QStringList lines = out.split(printfile::LineEnd);
    // Text that ends in a line end splits with an extra empty piece. An empty text splits into a
    // single empty piece, so it ends as no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the last line's own line end
    return lines;
}

} // namespace report
