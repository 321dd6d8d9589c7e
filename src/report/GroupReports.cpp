// The station group and page zone reports: per tenant, each group or zone with its member stations.
// A port shows the station number of the tenant the report lists (tenant1_no or tenant2_no). The
// station groups are those their sheet lists, as the print file's section shows them.
#include "print/file/Writers.h"
#include "report/ReportFrame.h"
#include "shell/common/Globals.h"

namespace report {

namespace {

// The member cells: a column of their own, apart from the captions of the same width.
constexpr int MemberColumn = 2;

// "(" + station number left-aligned in 4 + ")" of a member port, or "(" + text 10000 + ")".
QString MemberStation(printfile::WriterFrame &f, const QVariant &port, int tenant)
{
    const QString number = f.StationNumber(port, tenant + 2);
    if (number.isEmpty())
        return QStringLiteral("(") + f.LangText(10000) + QStringLiteral(")");
    return QStringLiteral("(") + PadTo(number, 4) + QStringLiteral(")");
}

} // namespace

void StationGroups(printfile::WriterFrame &f)
{
    // The groups the sheet lists, with records or without, as the MMC's print section shows them.
    printfile::ListedGroups600(f);
}

void PageZones(printfile::WriterFrame &f, qint16 mmc, const QList<Row> &table)
{
    const bool external = mmc == 605;
    const bool fewZones = SystemModel >= 17 && SystemModel <= 29;
    QList<int> zones;
    int members = 0;
    int perLine = 0; // 0: every member on the first line
    if (!external) {
        zones = {0, 1, 2, 3, 4};
        members = SystemModel <= 16 || SystemModel >= 30 ? 99 : (SystemModel <= 18 ? 4 : 12);
        perLine = 6;
    } else if (!fewZones) {
        zones = {5, 6, 7, 8};
        members = 8;
        perLine = 4;
    } else {
        zones = {5};
        members = 2;
    }
    for (int tenant = 0; tenant < 2; ++tenant) {
        for (int zone : zones) {
            const Row *found = nullptr;
            for (const Row &row : table)
                if (!dao::IsNull(row[0]) && !dao::IsNull(row[1]) && row.Int(0) == tenant && row.Int(1) == zone) {
                    found = &row;
                    break;
                }
            QString label = QStringLiteral(" : ") + QString::number(external ? zone : zone + 1);
            if (!external && zone == 4)
                label = fewZones ? QStringLiteral(" : *") : QStringLiteral(" : 0");
            f.WriteLine(TenantHeading(f, tenant, true) + f.Caption(1) + label);
            // A zone without a row, and members the table has no field for, print as empty members, as
            // the sheet shows them.
            f.Line = PadTo(f.LangText(8004) + QStringLiteral(" : "), 0, MemberColumn + 1);
            for (int j = 1; j <= members; ++j) {
                const QString memberLabel = external ? QString::number(j) : TwoDigits(j);
                f.Line += PadTo(memberLabel + MemberStation(f, found ? (*found)[j + 1] : QVariant(), tenant), 11, MemberColumn);
                if (perLine > 0 && j % perLine == 0) {
                    f.WriteLine(f.Line);
                    f.Line = PadTo(QString(), 0, MemberColumn + 1); // under the first member
                }
            }
            f.WriteLine(f.Line);
            f.Line.clear();
        }
    }
}

} // namespace report
