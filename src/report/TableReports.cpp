// The reports of the tables kept by entry: CLIP translation, DID translation, holiday schedule,
// authorisation codes and account codes. The tenant reports list the first tenant, then the second.
#include "mmc/700/Mmc700Group.h"
#include "report/ReportFrame.h"

#include "shell/common/Globals.h"

namespace report {

namespace {

const QString Six = QString(6, QLatin1Char(' '));

// The station number of a port for a tenant (trimmed), or text 10000 when it has none.
QString PortText(printfile::WriterFrame &f, int port, int tenant)
{
    const QString number = f.StationNumber(port, tenant + 2);
    return number.isEmpty() ? f.LangText(10000) : number;
}

// Destination n (1-6) of a DID entry: by its type, a port, a station group, the second group range
// or the mark "B"; text 10000 when the type is not set or names no port.
QString DestinationText(printfile::WriterFrame &f, const Row &row, int n, int tenant)
{
    const QVariant type = row[n + 10];
    if (IsNotSetByte(type) || type.toInt() == 0)
        return f.LangText(10000);
    if (type.toInt() == 4)
        return QStringLiteral("B");
    const QVariant value = row[n + 4];
    if (dao::IsNull(value))
        return f.LangText(10000);
    int base = 0;
    if (type.toInt() == 2 || type.toInt() == 3) {
        base = GroupPortBase(SystemModel, type.toInt() == 3);
        if (base < 0)
            return f.LangText(10000);
    }
    return PortText(f, value.toInt() + base, tenant);
}

void DidEntry714(printfile::WriterFrame &f, const Row &row, int tenant)
{
    f.WriteLine(QStringLiteral("(") + PadTo(QString::number(row.Int(0) + 1), 3) + QStringLiteral(") ") +
                PadTo(f.Caption(1) + QStringLiteral(" : ") + TrimmedText(row[3]), 37) + f.Caption(14) + QStringLiteral(" : ") +
                TrimmedText(row[18]));
    QString port;
    if (IsNotSetWord(row[4]))
        port = f.LangText(10000);
    else if (row.Int(4) == 2000)
        port = f.LangText(10001);
    else
        port = PortText(f, row.Int(4), tenant);
    const int code = IsNotSetByte(row[17]) ? 19 : row.Int(17) + 19;
    // Two settings a line, so that a long ring plan and a call count keep the line on the page.
    f.WriteLine(Six + PadTo(f.Caption(17) + QStringLiteral(": ") + CodeOrNothing(row[2]), 17) +
                PadTo(f.Caption(16) + QStringLiteral(": ") + port, 17));
    f.WriteLine(Six + PadTo(f.Caption(15) + QStringLiteral(": ") + f.ItemText(code), 17) + f.Caption(18) + QStringLiteral(": ") +
                CodeOrNothing(row[19]));
    for (int first : {1, 4}) {
        QString line = Six;
        for (int n = first; n < first + 3; ++n)
            line += f.LangText(8177) + QString::number(n) + QStringLiteral("(") + PadTo(DestinationText(f, row, n, tenant), 4) +
                    QStringLiteral(")") + Six;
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
    for (const Row &row : ReadRows(QStringLiteral("728"), QStringLiteral("entry_no"))) {
        if (IsNotSetWord(row[0]) || IsNotSetText(row[1]))
            continue;
        f.WriteLine(QStringLiteral("(") + PadTo(QString::number(row.Int(0)), 4) + QStringLiteral(") ") +
                    PadTo(f.Caption(1) + QStringLiteral(": ") + TrimmedText(row[1]), 32) + f.Caption(2) + QStringLiteral(": ") +
                    TrimmedText(row[2]));
    }
}

void DidTranslation(printfile::WriterFrame &f, qint16 mmc)
{
    const bool short7141 = mmc == 7141;
    ForEachTenant(f, ReadRows(QString::number(mmc), QStringLiteral("entry_no")), 1, short7141, [&](const QList<Row> &rows, int tenant) {
        for (const Row &row : rows) {
            if (IsNotSetWord(row[0]))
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
    const bool threeCabinets = (SystemModel >= 5 && SystemModel <= 8) || (SystemModel >= 34 && SystemModel <= 37);
    const int slotCount = threeCabinets ? 60 : 20;
    // The tenant's setting (the row of entry 200) behind the heading, shown plus one; not on models 17 and 18.
    const auto setting = [&](const QList<Row> &rows) {
        if (SystemModel == 17 || SystemModel == 18)
            return QString();
        const QHash<int, Row> byEntry = FirstRowByField(rows, 1);
        const auto row = byEntry.constFind(200);
        QString text = f.Caption(301) + QStringLiteral(" : ");
        if (row == byEntry.constEnd() || (!dao::IsNull((*row)[2]) && row->Int(2) == 255))
            text += f.LangText(10000);
        else if (!dao::IsNull((*row)[2]))
            text += QString::number(row->Int(2) + 1);
        return text;
    };
    const auto slotLines = [&](const QList<Row> &rows, int) {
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
    ForEachTenant(f, ReadRows(QStringLiteral("512"), QStringLiteral("entry_no")), 0, true, slotLines, setting);
}

void AuthorisationCodes(printfile::WriterFrame &f)
{
    // The codes go to the report's lines only: nothing of them is logged or kept elsewhere.
    ForEachTenant(f, ReadRows(QStringLiteral("707"), QStringLiteral("entry_no")), 1, true, [&](const QList<Row> &rows, int) {
        for (const Row &row : rows) {
            if (IsNotSetWord(row[0]))
                continue;
            f.WriteLine(QStringLiteral("(") + PadTo(QString::number(row.Int(0) + 1), 3) + QStringLiteral(") ") + f.Caption(1) +
                        QStringLiteral(" : ") + PadTo(TrimmedText(row[2]), 15) + f.Caption(2) + QStringLiteral(" : ") + mmc700::AuthorisationClassText(row[3]));
        }
    });
}

void AccountCodes(printfile::WriterFrame &f)
{
    // The entry counter runs on from the first tenant into the second.
    ForEachTenant(f, ReadRows(QStringLiteral("708"), QStringLiteral("entry_no")), 1, true, [&](const QList<Row> &rows, int) {
        f.Line.clear();
        for (const Row &row : rows) {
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
