// The text writer of MMC 420-499, 4251 and 4261.
//
//   420  per tenant: the tenant's station and seven captioned values
//   421  1-6 numbers (printed plus one; 1 and 2 on models 17 and 18)     422  1-8 codes
//   425, 4251  pairs of ports with their attribute lists      430  per station its attribute list
//   426, 4261  groups of ports p and p + 1 with their numbered entries
//   427  pairs of ports with a code, two pairs a line     428  per tenant the stations of trunks
//   429  per cabinet slot a code      434, 435, 437  stations with a number, code or text
//   436  per station seven captioned codes in three lines
// The other numbers (423, 424, 431-433, 438-499) print nothing.
//
// Tables 425, 4251 and 427 hold their rows in pairs in port order: the first row of a pair gives its
// port, the second its port and the values. A table with an odd number of rows leaves its last row
// without a partner; that row prints as a pair whose partner has no station and no values, so it is
// neither lost nor mistaken for a whole pair.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/400/PortRows.h"
#include "mmc/420/Cells420.h"
#include "mmc/420/Mmc420Group.h"
#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "shell/common/Globals.h"

#include <functional>

namespace printfile {

namespace {

const QString Indent12 = QString(12, QLatin1Char(' '));
const QString Indent10 = QString(10, QLatin1Char(' '));

// A query of the branch's own on SystemDb, moved to its last row and back so its count is known.
dao::Recordset OpenQuery420(const QString &sql)
{
    SqlText = sql;
    dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        rs.MoveFirst();
    }
    return rs;
}

QString NumberOrEmpty420(const QVariant &value, int plus = 0)
{
    return IsNotSetByte(value) ? QString() : QString::number(value.toInt() + plus);
}

// The rows of an ordered pair table two at a time. `pair` gets the pair's number (from 1, skipped
// pairs counted), its label and the second row, or nullptr for a last row without a partner. A pair
// whose first port has no station number is skipped.
void PairWalk420(WriterFrame &w, dao::Recordset &rs,
                 const std::function<void(int number, const QString &label, const dao::Recordset *second)> &pair)
{
    const int count = rs.RecordCount();
    if (count == 0)
        return;
    rs.MoveFirst();
    for (int i = 0, number = 1; i < count; i += 2, ++number) {
        const QVariant first = rs.Value(0);
        const bool partnered = i + 1 < count;
        if (partnered)
            rs.MoveNext();
        const QString label = w.PairLabel(first, partnered ? rs.Value(0) : QVariant());
        if (!label.isEmpty())
            pair(number, label, partnered ? &rs : nullptr);
        if (partnered)
            rs.MoveNext();
    }
}

// MMC 420: per tenant a heading, the tenant's station and three lines of captioned values.
void Tenants420(WriterFrame &w)
{
    for (int t = 1; t <= 2; ++t) {
        const QString heading = QStringLiteral("(") + w.LangText(8000) + QString::number(t) + QStringLiteral(") ");
        if (!w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t - 1))) {
            w.WriteLine(heading + w.LangText(2247));
            continue;
        }
        const QVariant port = w.Field(0);
        QString station = w.LangText(10000);
        if (!IsNotSetWord(port)) {
            station = w.StoredStationNumber(port, t + 1);
            if (station.trimmed().isEmpty()) {
                w.WriteLine(heading + w.LangText(2247));
                continue;
            }
        }
        w.WriteLine(heading + w.Caption(0) + QStringLiteral(" : ") + station);
        const auto column = [&](int caption, int field) {
            QString value;
            if (field == 3 || field == 6)
                value = mmc420::CodeText(w.Items(), w.Field(field), 0, w.ItemText(mmc420::NoneByte));
            else if (field == 4 || field == 7)
                value = mmc420::NumberText(w.Field(field));
            else
                value = w.TextOf(field);
            return w.Caption(caption) + QStringLiteral(" : ") + value;
        };
        w.WriteLine(Indent10 + PadTo(column(1, 2), 20) + PadTo(column(2, 3), 20) + PadTo(column(3, 4), 20));
        w.WriteLine(Indent10 + PadTo(column(4, 5), 20) + PadTo(column(5, 6), 20) + PadTo(column(6, 7), 20));
        w.WriteLine(Indent10 + column(7, 8));
    }
}

// MMC 427: pair label and the code of the pair's second row, two pairs a line (by the pair's number).
void Pairs427(WriterFrame &w)
{
    dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM 427 ORDER BY port_no"));
    w.Line.clear();
    PairWalk420(w, rs, [&](int number, const QString &label, const dao::Recordset *second) {
        const QVariant code = second ? second->Value(1) : QVariant();
        w.Line += label + PadTo(w.ShownCode(code, 1), 15);
        if (number % 2 == 0)
            w.FlushLine();
    });
    w.FlushLine();
    rs.Close();
}

// MMC 428: per tenant the trunks' stations and their assigned stations, five a line.
void Tenants428(WriterFrame &w)
{
    for (int t = 1; t <= 2; ++t) {
        dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM 428 WHERE tenant_no =") + QString::number(t - 1));
        const QString heading = QStringLiteral("(Tenant") + QString::number(t) + QStringLiteral(")");
        if (rs.RecordCount() == 0) {
            w.WriteLine(heading + w.LangText(2247));
            rs.Close();
            continue;
        }
        w.WriteLine(heading);
        w.Line.clear();
        w.PrintItemCount = 1;
        for (; !rs.EOF(); rs.MoveNext()) {
            const QString trunk = w.StationNumber(rs.Value(0), t + 1);
            if (trunk.isEmpty())
                continue;
            QString assigned = w.StationNumber(rs.Value(1), t + 1);
            if (assigned.isEmpty())
                assigned = w.LangText(10000);
            w.AddItem(QStringLiteral("(") + RightAlign(trunk, 4) + QStringLiteral(")") + PadTo(assigned, 7), 5);
        }
        w.FlushLine();
        rs.Close();
    }
}

// MMC 429: one line per cabinet slot its sheet lists (the slots that hold a card it takes), cabinet
// and slot shown plus one, the setting as the sheet shows it (code 0 for a slot without a record).
void Slots429(WriterFrame &w)
{
    dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM 429 ORDER BY cabinet_no,slot_no"));
    for (const mmc420::CardSlot &listed : mmc420::ListedCardSlots(429)) {
        QString setting = w.ItemText(0);
        if (rs.RecordCount() > 0) {
            rs.FindFirst(QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(listed.cabinet.toInt()).arg(listed.slot.toInt()));
            if (!rs.NoMatch())
                setting = portsheet::CodedText(w.Items(), rs.Value(2), 0);
        }
        w.WriteLine(QStringLiteral("(") + w.Caption(0) + QStringLiteral(") ") + PadTo(QString::number(listed.cabinet.toInt() + 1), 6) +
                    QStringLiteral("(") + w.Caption(1) + QStringLiteral(") ") + PadTo(QString::number(listed.slot.toInt() + 1), 6) +
                    QStringLiteral("(") + w.Caption(3) + QStringLiteral(") ") + setting);
    }
    rs.Close();
}

// MMC 436: per station seven captioned codes, three, three and one a line, as the sheet shows them:
// the ports of its line types, on a system with a card of type 38 only ("No data." else).
void Codes436(WriterFrame &w)
{
    const QList<int> devices = mmc420::Lists436Ports() ? LineTypeDevices(436) : QList<int>();
    bool printed = false;
    w.ForEachStation([&](const QString &label) {
        const NumberingRow *row = w.RowOf(w.Field(0));
        if (!row || dao::IsNull(row->device) || !devices.contains(row->device.toInt()))
            return;
        printed = true;
        w.Line = label;
        for (int j = 1; j <= 7; ++j) {
            w.Line += PadTo(PadTo(w.Caption(j + 1), 13) + QStringLiteral(": ") +
                                mmc400::ShownCode(436, w.Items(), w.Defaults(), j, w.Field(j)),
                            20);
            if (j == 3 || j == 6) {
                w.WriteLine(w.Line);
                w.Line = Indent7;
            }
        }
        w.WriteLine(w.Line);
        w.Line.clear();
    });
    if (!printed)
        w.WriteLine(w.LangText(2247));
}

// The attribute lists of 425, 4251 and 430: per attribute k a line of the name (captions k and
// k + nameOffset) padded to 15, ": " and the value.
enum class Shown420 { Code, PlusOne, LowNibble, HighNibble };

struct CodedAttribute420 {
    int k;
    int field;
    Shown420 shown;
    int offset;    // added to the code (or to the nibble)
    int fallback;  // the code shown when the field is empty (PlusOne: nothing)
};

struct DetailScheme420 {
    int first;
    int last;
    int lastOnModels17And18;
    int nameOffset;
    int indent;
    int numberedFirst;
    int numberedLast;
    int numberedFieldShift; // field = k - shift
    int defaultShift;       // the default of attribute k is that of k + shift in the common sequence
    std::initializer_list<CodedAttribute420> coded;
};

const DetailScheme420 Scheme425 = {3, 25, 5, 26, 12, 7, 22, 2, 0,
                                   {{3, 1, Shown420::Code, 0, 0},
                                    {4, 2, Shown420::Code, 2, 5},
                                    {5, 3, Shown420::Code, 9, 10},
                                    {6, 4, Shown420::Code, 19, 24},
                                    {23, 21, Shown420::PlusOne, 0, 0},
                                    {24, 22, Shown420::LowNibble, 30, 32},
                                    {25, 22, Shown420::HighNibble, 40, 41}}};
const DetailScheme420 Scheme4251 = {3, 23, 3, 24, 12, 6, 21, 2, 1,
                                    {{3, 1, Shown420::Code, 0, 0},
                                     {4, 2, Shown420::Code, 0, 0},
                                     {5, 3, Shown420::Code, 10, 15},
                                     {22, 20, Shown420::LowNibble, 20, 21},
                                     {23, 20, Shown420::HighNibble, 30, 31}}};
const DetailScheme420 Scheme430 = {2, 26, 26, 27, 7, 6, 22, 1, 0,
                                   {{2, 1, Shown420::Code, 0, 0},
                                    {3, 2, Shown420::Code, 5, 6},
                                    {4, 3, Shown420::Code, 10, 11},
                                    {5, 4, Shown420::Code, 15, 20},
                                    {23, 22, Shown420::PlusOne, 0, 0},
                                    {24, 23, Shown420::Code, 25, 26},
                                    {25, 24, Shown420::LowNibble, 30, 32},
                                    {26, 24, Shown420::HighNibble, 40, 41}}};

// What a numbered attribute prints when its field is empty, by its number in the sequence of 425/430.
QString NumberedDefault420(int k)
{
    switch (k) {
    case 6: return QStringLiteral("23");
    case 7: return QStringLiteral("10");
    case 9: return QStringLiteral("20");
    case 10: return QStringLiteral("30");
    case 11: return QStringLiteral("100");
    case 14: return QStringLiteral("40");
    case 15: return QStringLiteral("20");
    case 16: return QStringLiteral("4");
    default: return {};
    }
}

// The detail lines of one row (nullptr: a row without values, every field empty).
void DetailLines420(WriterFrame &w, const DetailScheme420 &scheme, const dao::Recordset *row)
{
    const auto value = [&](int field) { return row ? row->Value(field) : QVariant(); };
    const int last = (SystemModel == 17 || SystemModel == 18) ? scheme.lastOnModels17And18 : scheme.last;
    const QString indent(scheme.indent, QLatin1Char(' '));
    for (int k = scheme.first; k <= last; ++k) {
        QString shown;
        if (k >= scheme.numberedFirst && k <= scheme.numberedLast) {
            const QVariant v = value(k - scheme.numberedFieldShift);
            shown = IsNotSetByte(v) ? NumberedDefault420(k + scheme.defaultShift) : QString::number(v.toInt());
        } else {
            for (const CodedAttribute420 &a : scheme.coded) {
                if (a.k != k)
                    continue;
                const QVariant v = value(a.field);
                if (a.shown == Shown420::PlusOne) {
                    shown = NumberOrEmpty420(v, 1);
                } else if (IsNotSetByte(v)) {
                    shown = w.ItemText(a.fallback);
                } else {
                    const int c = v.toInt();
                    const int code = a.shown == Shown420::LowNibble ? (c & 15) : a.shown == Shown420::HighNibble ? (c & 240) / 16 : c;
                    shown = w.ItemText(code + a.offset);
                }
            }
        }
        w.WriteLine(indent + PadTo(w.Caption(k) + QStringLiteral(" ") + w.Caption(k + scheme.nameOffset), 15) +
                    QStringLiteral(": ") + shown);
    }
}

void PairDetails420(WriterFrame &w, const QString &table, const DetailScheme420 &scheme)
{
    dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY port_no"));
    PairWalk420(w, rs, [&](int, const QString &label, const dao::Recordset *second) {
        w.WriteLine(label);
        DetailLines420(w, scheme, second);
    });
    rs.Close();
}

void StationDetails430(WriterFrame &w)
{
    dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM 430 ORDER BY port_no"));
    FirstRecords first; // a port's first record only, as its sheet shows it
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString label = w.StationLabel(rs.Value(0));
        if (label.isEmpty() || !first.First(rs, {0}))
            continue;
        w.WriteLine(label);
        DetailLines420(w, Scheme430, &rs);
    }
    rs.Close();
}

// MMC 426 and 4261: the groups of ports p and p + 1 with their numbered entries.
QList<int> GroupList426(dao::Recordset &rs)
{
    QList<int> groups;
    int kept = 0;
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant port = rs.Value(0);
        if (dao::IsNull(port))
            continue;
        const int p = port.toInt();
        if (groups.isEmpty() || (p != kept && p != kept + 1)) {
            groups.append(p);
            kept = p;
        }
    }
    return groups;
}

QString TrimmedField426(const dao::Recordset &rs, int field)
{
    return TrimmedText(rs.Value(field));
}

QString CodeOf426(WriterFrame &w, const dao::Recordset &rs, int field, int offset, int fallback)
{
    const QVariant v = rs.Value(field);
    return w.ShownCode(v, fallback, offset);
}

// A member of a 426 entry: its station number as stored, padded to 4; language text 10000 when the
// member port is empty or has no station number.
QString Member426(WriterFrame &w, const QVariant &port)
{
    if (IsNotSetWord(port) || w.StationNumber(port).isEmpty())
        return w.LangText(10000);
    return PadTo(w.StoredStationNumber(port), 4);
}

void Entry426(WriterFrame &w, const dao::Recordset &rs)
{
    w.WriteLine(PadTo(Indent12 + w.Caption(4) + QStringLiteral(" : ") + TrimmedField426(rs, 2), 45) + w.Caption(5) +
                QStringLiteral(" : ") + TrimmedField426(rs, 3));
    QString members = Indent12 + w.LangText(8610) + QStringLiteral(": ");
    for (int j = 1; j <= 6; ++j)
        members += QStringLiteral("(") + QString::number(j) + QStringLiteral(")") + Member426(w, rs.Value(j + 4)) + QStringLiteral("  ");
    w.WriteLine(members);
    w.WriteLine(PadTo(Indent12 + w.Caption(18) + QStringLiteral(": ") + CodeOf426(w, rs, 4, 20, 20), 45) + w.Caption(19) +
                QStringLiteral(": ") + CodeOf426(w, rs, 17, 30, 31));
}

// Line 3 names both of its values by caption 7, the field-4 value included, as the sheet's layout has it.
void Entry4261(WriterFrame &w, const dao::Recordset &rs)
{
    const auto captioned = [&](int caption) { return PadTo(w.Caption(caption), 9) + QStringLiteral(": "); };
    w.WriteLine(Indent12 + captioned(3) + PadTo(TrimmedField426(rs, 2), 22));
    w.WriteLine(Indent12 + captioned(5) + PadTo(w.StationNumber(rs.Value(5)), 22) + captioned(6) +
                PadTo(w.StationNumber(rs.Value(6)), 22));
    w.WriteLine(Indent12 + captioned(7) + PadTo(CodeOf426(w, rs, 4, 0, 1), 22) + captioned(7) + CodeOf426(w, rs, 7, 10, 11));
}

void EntryGroups426(WriterFrame &w)
{
    const bool is426 = w.MmcNo == 426;
    dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM ") + QString::number(w.MmcNo) +
                                     QStringLiteral(" ORDER BY port_no,entry_no"));
    const int entries = CountryCode == 1 ? 2 : 8;
    for (int p : GroupList426(rs)) {
        const QString label = w.PairLabel(p, p + 1);
        if (label.isEmpty())
            continue;
        for (int e = 0; e < entries; ++e) {
            const QString prefix = (is426 || e == 0) ? label : Indent12;
            const QString heading = prefix + w.Caption(301) + QStringLiteral(" : ") + QString::number(e + 1);
            rs.FindFirst(QStringLiteral("port_no = ") + QString::number(p) + QStringLiteral(" and entry_no = ") + QString::number(e));
            if (rs.NoMatch()) {
                w.WriteLine(heading + QStringLiteral("  ==>  ") + w.LangText(2247));
                continue;
            }
            w.WriteLine(heading);
            if (is426)
                Entry426(w, rs);
            else
                Entry4261(w, rs);
        }
    }
    rs.Close();
}

// Stations with one value each, K a line, the item padded to its width.
void StationList420(WriterFrame &w, int width, int perLine)
{
    w.ForEachStation([&](const QString &label) {
        QString value;
        switch (w.MmcNo) {
        case 434:
            value = NumberOrEmpty420(w.Field(1));
            break;
        case 435:
            value = w.CodeText(1, 4);
            break;
        default: // 437
            value = w.TextOf(1);
            break;
        }
        w.AddItem(PadTo(label + value, width), perLine);
    });
    w.FlushLine();
}

} // namespace

void PrintFileDataOfMmc_420(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    switch (mmcNo) {
    case 420:
        Tenants420(w);
        return;
    case 421:
        w.ForEachStation([&](const QString &label) {
            QString line = label;
            const int n = (SystemModel == 17 || SystemModel == 18) ? 2 : 6;
            for (int j = 1; j <= n; ++j) {
                const QVariant v = w.Field(j);
                line += PadTo(QStringLiteral("(") + QString::number(j) + QStringLiteral(")") +
                                  (IsNotSetByte(v) ? QStringLiteral("1") : QString::number(v.toInt() + 1)),
                              8);
            }
            w.WriteLine(line);
        });
        return;
    case 422:
        w.ForEachStation([&](const QString &label) {
            QString line = label;
            for (int j = 1; j <= 8; ++j)
                line += PadTo(QStringLiteral("(") + QString::number(j) + QStringLiteral(")") + w.CodeText(j, 0), 8);
            w.WriteLine(line);
        });
        return;
    case 425:
        PairDetails420(w, QStringLiteral("425"), Scheme425);
        return;
    case 4251:
        PairDetails420(w, QStringLiteral("4251"), Scheme4251);
        return;
    case 430:
        StationDetails430(w);
        return;
    case 426:
    case 4261:
        EntryGroups426(w);
        return;
    case 427:
        Pairs427(w);
        return;
    case 428:
        Tenants428(w);
        return;
    case 429:
        Slots429(w);
        return;
    case 434:
        StationList420(w, 10, 7);
        return;
    case 435:
    case 437:
        StationList420(w, 14, 5);
        return;
    case 436:
        Codes436(w);
        return;
    default:
        return;
    }
}

} // namespace printfile
