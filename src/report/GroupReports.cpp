// The station group and page zone reports: per tenant, each group or zone with its member stations.
// A port shows the station number of the tenant the report lists (tenant1_no or tenant2_no).
#include "mmc/600/Mmc600Group.h"
#include "report/ReportFrame.h"

#include "shell/common/Globals.h"

namespace report {

namespace {

const QString Seven = QString(7, QLatin1Char(' '));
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

int StationGroupMembers(int model)
{
    if ((model >= 5 && model <= 8) || (model >= 34 && model <= 37))
        return 48;
    if (model >= 17 && model <= 21)
        return 16;
    return 32;
}

void GroupBlock(printfile::WriterFrame &f, const Row &row, int tenant, bool is6011)
{
    const int base = is6011 ? 32 : GroupPortBase(SystemModel);
    QString group;
    if (base < 0) {
        group = f.LangText(10000); // a model without station group ports
    } else {
        group = f.StationNumber(row.Int(1) + base, tenant + 2);
        if (group.isEmpty())
            return;
    }
    const auto item = [&](const QVariant &v, int empty, int offset) { return f.ShownCode(v, empty, offset); };
    const auto value = [](const QVariant &v, const char *empty) {
        return IsNotSetByte(v) ? QString::fromLatin1(empty) : QString::number(v.toInt());
    };
    // The overflow station as the sheet finds it: the port's number in the tenant.
    QString portText = f.StationNumber(row[6], tenant + 2);
    if (portText.isEmpty())
        portText = f.LangText(10000);
    f.WriteLine(QStringLiteral("(") + PadTo(group, 4) + QStringLiteral(") ") + PadTo(f.Caption(2), 11) + QStringLiteral(": ") +
                TrimmedText(row[is6011 ? 15 : 55]));
    f.WriteLine(Seven + PadTo(f.Caption(3), 11) + QStringLiteral(": ") + PadTo(item(row[2], 0, 0), 22) + PadTo(f.Caption(5), 15) +
                QStringLiteral(": ") + value(row[4], "0"));
    f.WriteLine(Seven + PadTo(f.Caption(4), 11) + QStringLiteral(": ") +
                PadTo(item(row[3], !is6011 && row.Int(1) == 0 ? mmc600::Group0LogOutItem601 : 10, 10), 22) +
                PadTo(f.Caption(6), 15) + QStringLiteral(": ") + value(row[5], "35"));
    // The settings of rows 8 to 11 that the 601 sheet shows: the wrap-up time beside the overflow
    // station, the codes two to a line.
    QList<mmc600::SettingRow601> settings = is6011 ? QList<mmc600::SettingRow601>() : mmc600::SettingRows601();
    const auto captioned = [&](const mmc600::SettingRow601 &s, int width) {
        const QString text = s.row == 8 ? value(row[s.field], "0") : item(row[s.field], 20, 20);
        return PadTo(f.Caption(s.row), width) + QStringLiteral(": ") + text;
    };
    QString line4 = Seven + PadTo(f.Caption(7), 11) + QStringLiteral(": ") + PadTo(portText, 22);
    if (!settings.isEmpty() && settings.first().row == 8)
        line4 += captioned(settings.takeFirst(), 15);
    f.WriteLine(line4);
    for (int k = 0; k < settings.size(); k += 2) {
        QString line = Seven + captioned(settings[k], 11);
        if (k + 1 < settings.size())
            line = Seven + PadTo(captioned(settings[k], 11), 35) + captioned(settings[k + 1], 15);
        f.WriteLine(line);
    }

    const int members = is6011 ? 8 : StationGroupMembers(SystemModel);
    f.Line = Seven + PadTo(f.LangText(8004), 11) + QStringLiteral(": ");
    for (int i = 1; i <= members; ++i) {
        const QString label = is6011 ? QString::number(i) : TwoDigits(i);
        f.Line += PadTo(label + MemberStation(f, row[6 + i], tenant), 11, MemberColumn);
        if (i % 5 == 0) {
            f.WriteLine(f.Line);
            f.Line = Seven + PadTo(QString(), 11) + QStringLiteral("  "); // under the first member
        }
    }
    f.WriteLine(f.Line);
    f.Line.clear();
}

} // namespace

void StationGroups(printfile::WriterFrame &f, qint16 mmc)
{
    const bool is6011 = mmc == 6011;
    // A group's first record, as its sheet shows it.
    const QList<Row> groups = FirstOfEachKey(ReadRows(QString::number(mmc), QStringLiteral("grp_no")), {0, 1});
    ForEachTenant(f, groups, 0, false, [&](const QList<Row> &rows, int tenant) {
        for (const Row &row : rows)
            GroupBlock(f, row, tenant, is6011);
    });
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
