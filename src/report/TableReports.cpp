// The reports of the tables kept by entry: CLIP translation, DID translation, holiday schedule,
// authorisation codes and account codes. The tenant reports list the first tenant, then the second.
#include "mmc/500/Mmc500Group.h"
#include "mmc/700/Mmc700Group.h"
#include "mmc/720/Mmc720Group.h"
#include "mmc/800/Sheets800.h"
#include "report/ReportFrame.h"

#include "shell/common/Globals.h"

namespace report {

namespace {

const QString Six = QString(6, QLatin1Char(' '));

// A DID entry, each setting and destination as the 714 sheet shows it for the tenant.
void DidEntry714(printfile::WriterFrame &f, const Row &row, int tenant)
{
    const auto cell = [&](int col) { return mmc700::DidCellText(row.Fields(), col, f.Items(), qint16(tenant)); };
    f.WriteLine(QStringLiteral("(") + PadTo(QString::number(row.Int(0) + 1), 3) + QStringLiteral(") ") +
                PadTo(f.Caption(1) + QStringLiteral(" : ") + TrimmedText(row[3]), 37) + f.Caption(14) + QStringLiteral(" : ") +
                TrimmedText(row[18]));
    // The settings of the columns the sheet shows, two a line, so that a long ring plan and a call
    // count keep the line on the page.
    QString line = Six;
    int onLine = 0;
    for (int col : {17, 16, 15, 18, 19}) {
        if (!mmc700::DidColumnShown(col))
            continue;
        line += PadTo(f.Caption(col) + QStringLiteral(": ") + cell(col), 17);
        if (++onLine == 2) {
            f.WriteLine(line);
            line = Six;
            onLine = 0;
        }
    }
    if (onLine > 0)
        f.WriteLine(line);
    for (int first : {1, 4}) {
        QString line = Six;
        for (int n = first; n < first + 3; ++n) {
            const QString destination = cell(2 * n + 1);
            line += f.LangText(8177) + QString::number(n) + QStringLiteral("(") +
                    PadTo(destination.isEmpty() ? f.LangText(10000) : destination, 4) + QStringLiteral(")") + Six;
        }
        f.WriteLine(line);
    }
}

// The station number of a port as stored, "B" for port 137, "" for none.
QString StationOf7141(printfile::WriterFrame &f, const QVariant &port, int tenant)
{
    if (IsNotSetWord(port))
        return QString();
    if (port.toInt() == 137)
        return QStringLiteral("B");
    return f.StationNumber(port, tenant + 2).isEmpty() ? QString() : f.StoredStationNumber(port, tenant + 2);
}

void DidEntry7141(printfile::WriterFrame &f, const Row &row, int tenant)
{
    f.WriteLine(QStringLiteral("(") + RightAlign(QString::number(row.Int(0) + 1), 3) + QStringLiteral(") ") +
                PadTo(f.Caption(1) + QStringLiteral(": ") + TrimmedText(row[3]), 37) + f.Caption(4) + QStringLiteral(": ") +
                TrimmedText(row[7]));
    const int code = IsNotSetByte(row[6]) ? 0 : row.Int(6);
    f.WriteLine(Six + PadTo(f.Caption(2) + QStringLiteral(": ") + StationOf7141(f, row[4], tenant), 15) +
                PadTo(f.Caption(3) + QStringLiteral(": ") + StationOf7141(f, row[5], tenant), 15) +
                PadTo(f.Caption(6) + QStringLiteral(": ") + CodeOrNothing(row[2]), 15) +
                PadTo(f.Caption(5) + QStringLiteral(": ") + f.ItemText(code), 15));
}

} // namespace

void ClipTranslation(printfile::WriterFrame &f)
{
    // Each entry the sheet shows that holds a number, by its first record, numbered as the sheet's row.
    for (const Row &row : FirstOfEachKey(ReadRows(QStringLiteral("728"), QStringLiteral("entry_no")), {0})) {
        if (!mmc720::EntryShown728(row[0]) || IsNotSetText(row[1]))
            continue;
        f.WriteLine(QStringLiteral("(") + PadTo(QString::number(row.Int(0) + 1), 4) + QStringLiteral(") ") +
                    PadTo(f.Caption(1) + QStringLiteral(": ") + TrimmedText(row[1]), 32) + f.Caption(2) + QStringLiteral(": ") +
                    TrimmedText(row[2]));
    }
}

void DidTranslation(printfile::WriterFrame &f, qint16 mmc)
{
    const bool short7141 = mmc == 7141;
    const printfile::SheetEntries listed(mmc);
    ForEachTenant(
        f, ReadRows(QString::number(mmc), QStringLiteral("entry_no")), 1, short7141, [&](const QList<Row> &rows, int tenant) {
            // The entries the sheet's rows show, each by its first record; a 714 entry without incoming digits is none.
            const int entries = short7141 ? listed.Count() : listed.Count(mmc700::DidEntriesShown);
            for (const Row &row : FirstOfEachKey(rows, {0, 1})) {
                if (dao::IsNull(row[0]) || row.Int(0) < 0 || row.Int(0) >= entries || (!short7141 && dao::IsNull(row[3])))
                    continue;
                if (short7141)
                    DidEntry7141(f, row, tenant);
                else
                    DidEntry714(f, row, tenant);
            }
        });
}

void HolidaySchedule(printfile::WriterFrame &f)
{
    // As many entries as the 512 sheet has rows (its layout's rows for the model).
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(512);
    const int slotCount = std::max(0, layout.rows - layout.fixedRows);
    // The tenant's plan (the row of entry 200) behind the heading, as the sheet shows it; not on models 17 and 18.
    const auto setting = [&](const QList<Row> &rows) {
        if (SystemModel == 17 || SystemModel == 18)
            return QString();
        const QHash<int, Row> byEntry = FirstRowByField(rows, 1);
        const auto row = byEntry.constFind(200);
        return f.Caption(301) + QStringLiteral(" : ") + mmc500::PlanShown512(row == byEntry.constEnd() ? QVariant() : (*row)[2]);
    };
    const auto slotLines = [&](const QList<Row> &rows) {
        const QHash<int, Row> byEntry = FirstRowByField(rows, 1);
        f.Line.clear();
        for (int n = 1; n <= slotCount; ++n) {
            QString slot = TwoDigits(n) + QStringLiteral(": ");
            const auto day = byEntry.constFind(n - 1);
            if (day != byEntry.constEnd() && !IsNotSetByte((*day)[2]) && !IsNotSetByte((*day)[3]))
                slot += TwoDigits(day->Int(2)) + QStringLiteral("-") + TwoDigits(day->Int(3));
            f.Line += PadTo(slot, 12);
            if (n % 7 == 0) {
                f.WriteLine(f.Line);
                f.Line.clear();
            }
        }
        f.FlushLine();
    };
    // The sheet shows a tenant's plan and entries with or without its records.
    const QList<Row> rows = ReadRows(QStringLiteral("512"), QStringLiteral("entry_no"));
    for (int tenant = 0; tenant < 2; ++tenant) {
        QList<Row> mine;
        for (const Row &row : rows)
            if (!dao::IsNull(row[0]) && row.Int(0) == tenant)
                mine << row;
        f.WriteLine(TenantHeading(f, tenant, true) + setting(mine));
        slotLines(mine);
    }
}

void AuthorisationCodes(printfile::WriterFrame &f)
{
    // The codes go to the report's lines only: nothing of them is logged or kept elsewhere.
    // The entries the sheet's rows show, each by its first record; an entry without a code shows nothing.
    const int entries = printfile::SheetEntries(707).Count();
    ForEachTenant(f, ReadRows(QStringLiteral("707"), QStringLiteral("entry_no")), 1, true, [&](const QList<Row> &rows, int) {
        for (const Row &row : FirstOfEachKey(rows, {0, 1})) {
            if (dao::IsNull(row[0]) || row.Int(0) < 0 || row.Int(0) >= entries || IsBlankText(row[2]))
                continue;
            f.WriteLine(QStringLiteral("(") + PadTo(QString::number(row.Int(0) + 1), 3) + QStringLiteral(") ") + f.Caption(1) +
                        QStringLiteral(" : ") + PadTo(TrimmedText(row[2]), 15) + f.Caption(2) + QStringLiteral(" : ") +
                        mmc700::AuthorisationClassText(row[3]));
        }
    });
}

void AccountCodes(printfile::WriterFrame &f)
{
    // The entry counter runs on from the first tenant into the second.
    ForEachTenant(f, ReadRows(QStringLiteral("708"), QStringLiteral("entry_no")), 1, true, [&](const QList<Row> &rows, int) {
        f.Line.clear();
        // The entries the sheet shows, each by its first record.
        for (const Row &row : FirstOfEachKey(rows, {0, 1})) {
            if (IsNotSetWord(row[0]) || IsNotSetText(row[2]))
                continue;
            f.AddItem(QStringLiteral("(") + PadTo(QString::number(row.Int(0) + 1), 3) + QStringLiteral(") ") +
                          PadTo(TrimmedText(row[2]), 17),
                      4);
        }
        f.FlushLine();
    });
}

} // namespace report
