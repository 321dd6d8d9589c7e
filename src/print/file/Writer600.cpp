// The text writer of MMC 600-609, 6000, 6011 and 6031: the member stations of each tenant (600), the
// station groups (601, 6011) and the groups of 603 (603, 6031) as blocks per tenant and group, the
// members of each zone (604, 605), the group record of 6000, the nine-line group records of 607, and the per-port values of 606, 608 and
// 609 six ports to a line.
//
// A group's own station number is the station number of its row in table 724, at the group number
// plus a base that depends on the model; a group without one is not printed. The groups of 601, 6011,
// 603 and 6031 are those their sheets list from the numbering (ListedGroups600).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/600/Mmc600Group.h"
#include "sheet/dispatch/SetSheet.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <optional>

namespace printfile {

namespace {

struct GroupBases600 {
    int stationGroups;
    int groups603;
};

std::optional<GroupBases600> GroupBasesOf600(int model)
{
    const std::optional<int> stationGroups = GroupPortBase(model);
    if (!stationGroups)
        return std::nullopt;
    return GroupBases600{*stationGroups, *Mmc603PortBase(model)};
}

// The cell of one member of a member list, 11 characters wide: the member's station number left-aligned
// in four places as its stored text stands, or language text 10000 for an empty member or a port
// without a station number for the tenant (6000 shows such a port by its label alone).
// The member cells are a column of their own, apart from the captions of the same width.
constexpr int MemberColumn600 = 2;
// The heading of a zone's member list ("Member : "), and the indent of its continuation lines under it.
constexpr int ZoneHeadingColumn600 = 3;

QString MemberItem600(WriterFrame &w, const QString &label, const QVariant &port, int tenant, bool bareWhenUnnumbered = false)
{
    const int column = 2 + tenant;
    const QString number = w.StationNumber(port, column);
    if (number.isEmpty() && bareWhenUnnumbered && !IsNotSetWord(port))
        return PadTo(label, 11, MemberColumn600);
    if (number.isEmpty())
        return PadTo(label + QStringLiteral("(") + w.LangText(10000) + QStringLiteral(")"), 11, MemberColumn600);
    const int blanks = qMax(0, 4 - int(w.StoredStationNumber(port, column).size()));
    return PadTo(label + QStringLiteral("(") + number + QString(blanks, QLatin1Char(' ')) + QStringLiteral(")"), 11,
                 MemberColumn600);
}

// The fields of a group the sheet lists: its first record's, or, for a group without one, not set in
// every field, as its sheet shows such a group.
struct GroupFields600 {
    const dao::Recordset *record = nullptr;
    QVariant Value(int field) const { return record && field < record->FieldCount() ? record->Value(field) : QVariant(); }
};

// The member lines of a group: five cells to a line under the label of text 8004.
void MemberLines600(WriterFrame &w, const GroupFields600 &group, int tenant, int count, int firstField, bool twoDigits)
{
    QString line = Indent7 + PadTo(w.LangText(8004), 11) + QStringLiteral(": ");
    for (int k = 1; k <= count; ++k) {
        const QString label = twoDigits ? TwoDigits(k) : QString::number(k);
        line += MemberItem600(w, label, group.Value(firstField + k - 1), tenant);
        if (k % 5 == 0) {
            w.WriteLine(line);
            line = Indent7 + PadTo(QString(), 11) + QStringLiteral("  "); // under the first member
        }
    }
    if (!line.isEmpty())
        w.WriteLine(line);
}

QString NumberOr600(const QVariant &value, const QString &empty)
{
    return IsNotSetByte(value) ? empty : QString::number(value.toInt());
}

// A code as the sheet's row `row` shows it: among the codes the row's list offers, another as its number
// (without a row: any code with an item text).
QString ItemOf600(WriterFrame &w, const QVariant &code, int offset, int row = -1)
{
    return w.ShownCode(code, offset, offset, row >= 0 ? w.CellCodes(row, 1) : std::nullopt);
}

void Members600(WriterFrame &w)
{
    const int members = (SystemModel == 17 || SystemModel == 18) ? 2 : 6;
    for (int t = 0; t < 2; ++t) {
        QString line = w.TenantHeading(t);
        if (!w.FindRow(QStringLiteral("tenant_no =") + QString::number(t))) {
            w.WriteLine(line + w.LangText(2247));
            continue;
        }
        for (int k = 1; k <= members; ++k) {
            // A member not set and a port without a number in the tenant both show empty on the sheet.
            const QString number = w.StationNumber(w.Field(k - 1), 2 + t);
            if (number.isEmpty())
                line += QString::number(k) + QStringLiteral("(") + w.LangText(10000) + QStringLiteral("   )");
            else
                line += QString::number(k) + QStringLiteral("(") + PadTo(number, 4) + QStringLiteral(")   ");
        }
        w.WriteLine(line);
    }
}

// 604 and 605: the members of each zone of each tenant under a heading per zone.
void Zones604(WriterFrame &w)
{
    const bool small = SystemModel >= 17 && SystemModel <= 29;
    int members = 99;
    if (SystemModel == 17 || SystemModel == 18)
        members = 4;
    else if (SystemModel >= 19 && SystemModel <= 29)
        members = 12;
    for (int t = 0; t < 2; ++t) {
        for (int z = 0; z <= 4; ++z) {
            QString zone = QStringLiteral(" : ") + QString::number(z + 1);
            if (z == 4)
                zone = small ? QStringLiteral(" : *") : QStringLiteral(" : 0");
            const bool found = w.FindRow(QStringLiteral("tenant_no =%1 and zone_no =%2").arg(t).arg(z));
            w.WriteLine(w.TenantHeading(t) + w.Caption(1) + zone);
            // A zone without a record shows its members empty, as the sheet does.
            QString line = PadTo(w.LangText(8004) + QStringLiteral(" : "), 0, ZoneHeadingColumn600);
            for (int k = 1; k <= members; ++k) {
                line += MemberItem600(w, TwoDigits(k), found ? w.Field(k + 1) : QVariant(), t);
                if (k % 6 == 0) {
                    w.WriteLine(line);
                    line = PadTo(QString(), 0, ZoneHeadingColumn600); // under the first member
                }
            }
            if (!line.isEmpty())
                w.WriteLine(line);
        }
    }
}

void Zones605(WriterFrame &w)
{
    const bool small = SystemModel >= 17 && SystemModel <= 29;
    for (int t = 0; t < 2; ++t) {
        for (int z = 5; z <= (small ? 5 : 8); ++z) {
            const bool found = w.FindRow(small ? QStringLiteral("tenant_no =%1 and zone_no = 5").arg(t)
                                               : QStringLiteral("tenant_no =%1 and zone_no =%2").arg(t).arg(z));
            w.WriteLine(w.TenantHeading(t) + w.Caption(1) + QStringLiteral(" : ") + QString::number(z));
            // A zone without a record shows its members empty, as the sheet does.
            const auto member = [&](int k) { return found ? w.Field(k + 1) : QVariant(); };
            QString line = PadTo(w.LangText(8004) + QStringLiteral(" : "), 0, ZoneHeadingColumn600);
            if (small) {
                for (int k = 1; k <= 2; ++k)
                    line += MemberItem600(w, QString::number(k), member(k), t);
                w.WriteLine(line);
                continue;
            }
            for (int k = 1; k <= 8; ++k) {
                line += MemberItem600(w, QString::number(k), member(k), t);
                if (k % 4 == 0) {
                    w.WriteLine(line);
                    line = PadTo(QString(), 0, ZoneHeadingColumn600); // under the first member
                }
            }
            if (!line.isEmpty())
                w.WriteLine(line);
        }
    }
}

// 6000: the first group record of each tenant.
void GroupRecord6000(WriterFrame &w)
{
    const QString ten(10, QLatin1Char(' '));
    for (int t = 0; t < 2; ++t) {
        if (!w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t))) {
            w.WriteLine(w.TenantHeading(t) + w.LangText(2247));
            continue;
        }
        QString first = w.TenantHeading(t) + w.Caption(0) + QStringLiteral("  : ");
        const QVariant group = w.Field(1);
        if (!dao::IsNull(group))
            first += PadTo(w.StationNumber(group.toInt() + 39, 2 + t), 4);
        w.WriteLine(first);
        w.WriteLine(ten + PadTo(PadTo(w.Caption(2), 10) + QStringLiteral(": ") + ItemOf600(w, w.Field(3), 0), 30) +
                    PadTo(w.Caption(3), 15) + QStringLiteral(": ") + NumberOr600(w.Field(4), QStringLiteral("0")));
        const QVariant port = w.Field(6);
        QString p;
        if (IsNotSetWord(port))
            p = w.LangText(10000);
        else if (!w.StationNumber(port, 2 + t).isEmpty())
            p = w.StoredStationNumber(port, 2 + t);
        w.WriteLine(ten + PadTo(PadTo(w.Caption(5), 10) + QStringLiteral(": ") + p, 30) + PadTo(w.Caption(4), 15) +
                    QStringLiteral(": ") + NumberOr600(w.Field(5), QStringLiteral("35")));
        QString line = ten + PadTo(w.LangText(8004), 10) + QStringLiteral(": ");
        for (int i = 1; i <= 16; ++i) {
            line += MemberItem600(w, TwoDigits(i), w.Field(i + 6), t, true);
            if (i % 4 == 0) {
                w.WriteLine(line);
                line = ten + PadTo(QString(), 10) + QStringLiteral("  "); // under the first member
            }
        }
    }
}

// 607: a block for each station group its sheet lists, tenant by tenant: the group's station number,
// then every setting the sheet shows, under the caption of its column (the column's two header texts)
// and as the sheet shows it, two to a line.
void GroupRecords607(WriterFrame &w)
{
    const auto caption = [&](int c) {
        const QString top = w.Caption(2 * c).trimmed(), bottom = w.Caption(2 * c + 1).trimmed();
        return top.isEmpty() || bottom.isEmpty() ? top + bottom : top + QLatin1Char(' ') + bottom;
    };
    for (int t = 0; t < 2; ++t) {
        const qint16 tenant = qint16(t);
        dao::Recordset groups = SystemDb.OpenRecordset(mmc600::GroupsOf607(tenant), dao::Dynaset);
        dao::Recordset settings =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 607 WHERE tenant_no =%1").arg(t), dao::Dynaset);
        dao::Recordset stations = SystemDb.OpenRecordset(mmc600::StationsOf607(tenant), dao::Dynaset);
        bool any = false;
        for (; groups.IsOpen() && !groups.EOF(); groups.MoveNext()) {
            const QVariant group = groups.Value(1);
            if (IsNotSetByte(group))
                continue;
            any = true;
            w.WriteLine(w.TenantHeading(t) + mmc600::GroupStation607(stations, group.toInt(), tenant));
            bool found = false;
            if (settings.IsOpen() && settings.RecordCount() > 0) {
                settings.MoveFirst();
                settings.FindFirst(QStringLiteral("grp_no =%1").arg(group.toInt()));
                found = !settings.NoMatch();
            }
            QStringList shown;
            for (int c = 2; c <= 22; ++c)
                if (mmc600::Shows607Column(c))
                    shown << PadTo(caption(c), 21) + QStringLiteral(": ") +
                                 (found ? mmc600::Shown607(c, settings, w.Items(), stations, tenant)
                                        : GetDefaultText(w.Defaults(), qint16(c), 1, 1, 0));
            for (int i = 0; i < shown.size(); i += 2)
                w.WriteLine(QStringLiteral("  ") + (i + 1 < shown.size() ? PadTo(shown[i], 48) + shown[i + 1] : shown[i]));
        }
        if (!any)
            w.WriteLine(w.TenantHeading(t) + w.LangText(2247));
        stations.Close();
        settings.Close();
        groups.Close();
    }
}

// Line A of a group block: the group's station number and one value under caption 2.
QString GroupLineA600(WriterFrame &w, const QString &station, const QString &value)
{
    return QStringLiteral("(") + PadTo(station, 4) + QStringLiteral(") ") + PadTo(w.Caption(2), 11) + QStringLiteral(": ") +
           value;
}

QString SettingLine600(WriterFrame &w, int leftCaption, const QString &left, int rightCaption, const QString &right)
{
    QString line = Indent7 + PadTo(w.Caption(leftCaption), 11) + QStringLiteral(": ") + PadTo(left, 22);
    if (rightCaption > 0)
        line += PadTo(w.Caption(rightCaption), 15) + QStringLiteral(": ") + right;
    return line;
}

void StationGroupBlock600(WriterFrame &w, const GroupFields600 &g, const QString &station, int t, int group)
{
    const bool short6011 = w.MmcNo == 6011;
    const int nameField = short6011 ? 15 : 55;
    const QVariant name = g.Value(nameField);
    w.WriteLine(GroupLineA600(w, station, TrimmedText(name)));
    if (short6011) {
        // 6011's group 3 shows type item 4 where none is stored.
        w.WriteLine(SettingLine600(w, 3, w.ShownCode(g.Value(2), group == 3 ? 4 : 0, 0, w.CellCodes(3, 1)), 5,
                                   NumberOr600(g.Value(4), QStringLiteral("0"))));
        w.WriteLine(SettingLine600(w, 4, w.ShownCode(g.Value(3), 10, 10, w.CellCodes(4, 1)), 6,
                                   NumberOr600(g.Value(5), QStringLiteral("35"))));
    } else {
        // What the 601 sheet shows of a row whose field is not set (or of a group without a record).
        const auto unset = [&](int row) { return mmc600::Unset601(row, qint16(group), w.Items(), w.Defaults()); };
        const auto code = [&](const QVariant &stored, int row, int offset) {
            return IsNotSetByte(stored) ? unset(row) : ItemOf600(w, stored, offset, row);
        };
        w.WriteLine(SettingLine600(w, 3, code(g.Value(2), 3, 0), 5, NumberOr600(g.Value(4), unset(5))));
        w.WriteLine(SettingLine600(w, 4, code(g.Value(3), 4, 10), 6, NumberOr600(g.Value(5), unset(6))));
    }
    // The overflow station as the sheet finds it: the port's number in the tenant.
    QString p = w.StationNumber(g.Value(6), 2 + t);
    if (p.isEmpty())
        p = w.LangText(10000);
    if (short6011) {
        // The port of field 6 is printed too, as line D of 601 without its right half.
        w.WriteLine(SettingLine600(w, 7, p, 0, {}));
        MemberLines600(w, g, t, 8, 7, false);
        return;
    }
    // The settings of rows 8 to 11 that the sheet shows: the wrap-up time beside the overflow
    // station, the codes two to a line.
    QList<mmc600::SettingRow601> settings = mmc600::SettingRows601();
    const auto text = [&](const mmc600::SettingRow601 &s) {
        // A field the table does not hold reads as not set, as on the sheet.
        const QVariant value = g.Value(s.field);
        return s.row == 8 ? NumberOr600(value, QStringLiteral("0")) : ItemOf600(w, value, 20, s.row);
    };
    if (!settings.isEmpty() && settings.first().row == 8)
        w.WriteLine(SettingLine600(w, 7, p, 8, text(settings.takeFirst())));
    else
        w.WriteLine(SettingLine600(w, 7, p, 0, {}));
    for (int k = 0; k < settings.size(); k += 2) {
        if (k + 1 < settings.size())
            w.WriteLine(SettingLine600(w, settings[k].row, text(settings[k]), settings[k + 1].row, text(settings[k + 1])));
        else
            w.WriteLine(SettingLine600(w, settings[k].row, text(settings[k]), 0, {}));
    }
    int members = 16;
    if ((SystemModel >= 1 && SystemModel <= 4) || (SystemModel >= 9 && SystemModel <= 16) ||
        (SystemModel >= 30 && SystemModel <= 33))
        members = 32;
    else if ((SystemModel >= 5 && SystemModel <= 8) || (SystemModel >= 34 && SystemModel <= 37))
        members = 48;
    MemberLines600(w, g, t, members, 7, true);
}

void GroupBlock603(WriterFrame &w, const GroupFields600 &g, const QString &station, int t)
{
    const bool short6031 = w.MmcNo == 6031;
    const QVariant code = g.Value(short6031 ? 6 : 101);
    w.WriteLine(GroupLineA600(w, station, w.ShownCode(code, 0)));
    if (short6031)
        MemberLines600(w, g, t, 4, 2, false);
    else
        MemberLines600(w, g, t, (SystemModel >= 17 && SystemModel <= 29) ? 6 : 99, 2, true);
}

} // namespace

// 601, 6011, 603 and 6031: per tenant, the groups the sheet lists, in its order: a group has a column
// for each numbering row of its device (102: station groups, 103: the groups of 603) whose port is a
// group's (the group number plus the model's base) and has a number in the tenant. A group is printed
// by its first record, a group without one as its sheet shows it.
void ListedGroups600(WriterFrame &w)
{
    const std::optional<GroupBases600> bases = GroupBasesOf600(SystemModel);
    std::optional<int> base;
    QString key = QStringLiteral("grp_no");
    const int device = w.MmcNo == 601 || w.MmcNo == 6011 ? 102 : 103;
    switch (w.MmcNo) {
    case 601:
        if (bases)
            base = bases->stationGroups;
        break;
    case 6011: base = 32; break;
    case 603:
        if (bases)
            base = bases->groups603;
        key = QStringLiteral("group_no");
        break;
    default: // 6031
        base = 48;
        key = QStringLiteral("group_no");
        break;
    }
    const QList<int> ports =
        base ? DistinctPorts(QStringLiteral("SELECT * FROM 724 WHERE device = %1 ORDER BY port_no").arg(device)) : QList<int>();
    for (int t = 0; t < 2; ++t) {
        dao::Recordset g = SystemDb.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE tenant_no = %2 ORDER BY %3").arg(w.MmcNo).arg(t).arg(key), dao::Dynaset);
        struct Listed {
            int group;
            QString station;
            bool found;
        };
        QList<Listed> listed;
        for (const int port : ports) {
            const std::optional<qint16> group = mmc600::GroupOfPort(port, *base);
            const QString station = group ? w.StationNumber(port, 2 + t) : QString();
            if (station.isEmpty() || (w.MmcNo == 601 && !mmc600::Shows601Group(*group)))
                continue;
            bool found = false;
            if (g.RecordCount() > 0) {
                g.MoveFirst();
                g.FindFirst(QStringLiteral("%1 = %2").arg(key).arg(*group));
                found = !g.NoMatch();
            }
            listed.append({*group, station, found});
        }
        const QString heading = w.TenantHeading(t).chopped(1);
        if (!w.WriteHeading(heading, listed.isEmpty())) {
            g.Close();
            continue;
        }
        for (const Listed &l : listed) {
            GroupFields600 fields;
            if (l.found) {
                g.MoveFirst();
                g.FindFirst(QStringLiteral("%1 = %2").arg(key).arg(l.group));
                fields.record = &g;
            }
            if (w.MmcNo == 601 || w.MmcNo == 6011)
                StationGroupBlock600(w, fields, l.station, t, l.group);
            else
                GroupBlock603(w, fields, l.station, t);
        }
        g.Close();
    }
}

namespace {

// 606, 608, 609: the value of each port the sheet lists with a tenant-1 station number, six ports to a
// line, as the sheet shows it (609 none where its sheet lists none); 606 first prints the system's blocks of its
// system row, which is not listed, as the sheet's group selector shows them.
void PortValues600(WriterFrame &w)
{
    std::optional<int> systemPort;
    if (w.MmcNo == 606) {
        systemPort = mmc600::SystemRowPort();
        const QVariant blocks = w.FindRow(QStringLiteral("port_no = ") + QString::number(*systemPort)) ? w.Field(1) : QVariant();
        w.WriteLine(w.Caption(301) + QStringLiteral(" = ") + mmc600::ShownSystemBlocks(blocks));
    }
    if (w.MmcNo == 609 && !mmc600::Lists609Rows()) {
        w.WriteLine(w.LangText(2247));
        return;
    }
    // The ports the sheet lists, in its order, each by its first record; a port without one shows the
    // sheet's value for none.
    for (int port : PortRowsOf(w.MmcNo, 0)) {
        if ((systemPort && port == *systemPort) || w.StationNumber(port).isEmpty())
            continue;
        const NumberingRow *row = w.RowOf(port);
        const QVariant stored = w.FindRow(QStringLiteral("port_no = ") + QString::number(port)) ? w.Field(1) : QVariant();
        const QString value = mmc600::ShownPortValue(w.MmcNo, stored, row ? row->device : QVariant());
        w.AddItem(WriterFrame::LabelOf(w.StoredStationNumber(port)) + PadTo(value, 5), 6);
    }
    w.FlushLine();
}

} // namespace

void PrintFileDataOfMmc_600(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {600, Members600},       {601, ListedGroups600}, {6011, ListedGroups600}, {603, ListedGroups600},
        {6031, ListedGroups600}, {604, Zones604},        {605, Zones605},         {6000, GroupRecord6000},
        {607, GroupRecords607},  {606, PortValues600},   {608, PortValues600},    {609, PortValues600},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
