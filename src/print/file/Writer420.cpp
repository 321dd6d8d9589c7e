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
// 425, 4251, 426, 4261, 427 and 430 print the rows their sheets list, each value as its cell shows it
// (the sheets' own helpers, mmc/420/Mmc420Group.h).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/400/PortRows.h"
#include "mmc/420/Cells420.h"
#include "mmc/420/Mmc420Group.h"
#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"

#include <functional>

namespace printfile {

namespace {

const QString Indent12 = QString(12, QLatin1Char(' '));
const QString Indent10 = QString(10, QLatin1Char(' '));

// A query of the branch's own on SystemDb, moved to its last row and back so its count is known.
dao::Recordset OpenQuery420(const QString &sql)
{
    dao::Recordset rs = SystemDb.OpenRecordset(sql, dao::Dynaset);
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        rs.MoveFirst();
    }
    return rs;
}

// MMC 420: per tenant a heading, the tenant's station and three lines of captioned values.
// A value of the 420 sheet's row as the sheet shows it: a text as stored (trimmed), a number, an item
// text, and every other form through its converter.
QString TenantValue420(WriterFrame &w, const fieldcells::Cell &cell)
{
    if (cell.kind == fieldcells::Kind::Text)
        return w.TextOf(cell.field);
    if (cell.kind == fieldcells::Kind::Number || cell.kind == fieldcells::Kind::Counted)
        return mmc420::NumberCellText(cell, w.Items(), w.Defaults(), w.Field(cell.field));
    return mmc400::CodedCellText(w.MmcNo, cell, w.Items(), w.Defaults(), w.Field(cell.field));
}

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
        const QList<fieldcells::Cell> &cells = mmc420::TenantCells420();
        const auto column = [&](int k) {
            const fieldcells::Cell &cell = cells[k];
            return w.Caption(cell.at) + QStringLiteral(" : ") + TenantValue420(w, cell);
        };
        w.WriteLine(Indent10 + PadTo(column(0), 20) + PadTo(column(1), 20) + PadTo(column(2), 20));
        w.WriteLine(Indent10 + PadTo(column(3), 20) + PadTo(column(4), 20) + PadTo(column(5), 20));
        w.WriteLine(Indent10 + column(6));
    }
}

// MMC 427: the rows its sheet lists (the ports of devices 24 and 32 two at a time in port order), two a
// line: the pair label and the text the sheet shows of the first port's code.
void Pairs427(WriterFrame &w)
{
    const QList<qint16> ports = mmc420::PortsOfDevices({24, 32});
    const QList<qint16> digital = mmc420::PortsOfDevices({32});
    dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM 427"));
    w.Line.clear();
    for (int i = 0, number = 1; i < ports.size(); i += 2, ++number) {
        const QString label = w.PairLabel(ports[i], i + 1 < ports.size() ? QVariant(ports[i + 1]) : QVariant());
        if (label.isEmpty())
            continue;
        const QVariant code = FoundValue(rs, QStringLiteral("port_no = %1").arg(ports[i]), 1);
        w.Line += label + PadTo(mmc420::PairKindText(w.Items(), code, digital.contains(ports[i])), 15);
        if (number % 2 == 0)
            w.FlushLine();
    }
    w.FlushLine();
    rs.Close();
}

// MMC 428: per tenant the trunks' stations and their assigned stations, five a line.
void Tenants428(WriterFrame &w)
{
    for (int t = 1; t <= 2; ++t) {
        dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM 428 WHERE tenant_no =") + QString::number(t - 1));
        const QString heading = QStringLiteral("(Tenant") + QString::number(t) + QStringLiteral(")");
        if (!w.WriteHeading(heading, rs.RecordCount() == 0)) {
            rs.Close();
            continue;
        }
        w.StartItems();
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
// and slot as the sheet shows them (the cabinet plus one, the slot by its name), the setting as the sheet shows it (code 0 for a slot without a record).
void Slots429(WriterFrame &w)
{
    constexpr int slotColumn = 2; // a name widens its own column, not the cabinet's
    dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM 429 ORDER BY cabinet_no,slot_no"));
    for (const mmc420::CardSlot &listed : mmc420::ListedCardSlots(429)) {
        QString setting = w.ItemText(0);
        if (rs.RecordCount() > 0) {
            rs.FindFirst(QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(listed.cabinet.toInt()).arg(listed.slot.toInt()));
            if (!rs.NoMatch())
                setting = portsheet::CodedText(w.Items(), rs.Value(2), 0);
        }
        w.WriteLine(QStringLiteral("(") + w.Caption(0) + QStringLiteral(") ") +
                    PadTo(QString::number(listed.cabinet.toInt() + 1), 6) + QStringLiteral("(") + w.Caption(1) +
                    QStringLiteral(") ") +
                    PadTo(CardSlotCaption(SystemModel, listed.cabinet.toInt(), listed.slot.toInt()), 6, slotColumn) +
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

// The attribute lists of 425, 4251 and 430: a block for each row their sheets list in tenant 1 (the
// pair label, or the station label of a 430 port), then a line for each attribute k the sheet shows in
// its column k: the name (captions k and k + nameOffset) padded to 15, ": " and the text the sheet
// shows of the row's record. The columns the system hides are left out, as the sheet leaves them out.
struct DetailScheme420 {
    int first;
    int last;
    int lastOnModels17And18;
    int nameOffset;
    int indent;
    bool pairs;
};

const DetailScheme420 Scheme425 = {3, 25, 5, 26, 12, true};
const DetailScheme420 Scheme4251 = {3, 23, 3, 24, 12, true};
const DetailScheme420 Scheme430 = {2, 26, 26, 27, 7, false};

void DetailBlocks420(WriterFrame &w, const DetailScheme420 &scheme)
{
    dao::Recordset table = OpenSheetRows(w.MmcNo);
    const QList<int> hidden = mmc420::HiddenSettingsColumns(w.MmcNo, scheme.last);
    const int last = (SystemModel == 17 || SystemModel == 18) ? scheme.lastOnModels17And18 : scheme.last;
    const QString indent(scheme.indent, QLatin1Char(' '));
    const QList<mmc420::SettingsRow> rows = mmc420::SettingsRows(w.MmcNo, 0).value(); // an unreadable 724 fails the section
    for (const mmc420::SettingsRow &row : rows) {
        const QString label = scheme.pairs ? w.PairLabel(row.port, row.port + 1) : w.StationLabel(row.port);
        if (label.isEmpty())
            continue;
        w.WriteLine(label);
        dao::Recordset *record = mmc420::FindSettingsRecord(w.MmcNo, table, row.port) ? &table : nullptr;
        for (int k = scheme.first; k <= last; ++k)
            if (!hidden.contains(k))
                w.WriteLine(indent + PadTo(w.Caption(k) + QStringLiteral(" ") + w.Caption(k + scheme.nameOffset), 15) +
                            QStringLiteral(": ") + mmc420::SettingsText(w.MmcNo, k, w.Items(), w.Defaults(), record));
    }
    table.Close();
}

// MMC 426 and 4261: the rows their sheets list (the ports of the sheet's devices two at a time in port
// order), each with its numbered entries; an entry shows the record of the row's first port, as the
// sheet shows it in tenant 1.
QString TrimmedField426(const dao::Recordset &rs, int field)
{
    return TrimmedText(rs.Value(field));
}

// Coded setting `cell` of an entry as its cell shows it.
QString EntryCode426(WriterFrame &w, const dao::Recordset &rs, const fieldcells::Cell &cell)
{
    return mmc400::CodedCellText(w.MmcNo, cell, w.Items(), w.Defaults(), rs.Value(cell.field));
}

// A member of a 426 entry: the station its cell shows, padded to 4; language text 10000 for none.
QString Member426(WriterFrame &w, const QVariant &port, const QVariant &kind)
{
    const QString station = mmc420::MemberText(port, kind, 0);
    return station.isEmpty() ? w.LangText(10000) : PadTo(station, 4);
}

// `device32`: the row's second port is of device 32, whose pair shows no name.
void Entry426(WriterFrame &w, const dao::Recordset &rs, bool device32)
{
    const QList<fieldcells::Cell> &texts = mmc420::EntryTexts(426);
    w.WriteLine(PadTo(Indent12 + w.Caption(texts[0].at) + QStringLiteral(" : ") +
                          (device32 ? QString() : TrimmedField426(rs, texts[0].field)),
                      45) +
                w.Caption(texts[1].at) + QStringLiteral(" : ") + TrimmedField426(rs, texts[1].field));
    QString members = Indent12 + w.LangText(8610) + QStringLiteral(": ");
    const QList<fieldcells::Cell> &memberCells = mmc420::EntryMembers(426);
    for (int j = 1; j <= memberCells.size(); ++j)
        members += QStringLiteral("(") + QString::number(j) + QStringLiteral(")") +
                   Member426(w, rs.Value(memberCells[j - 1].field), rs.Value(mmc420::MemberKinds426()[j - 1].field)) +
                   QStringLiteral("  ");
    w.WriteLine(members);
    const QList<fieldcells::Cell> &settings = mmc420::EntrySettings(426);
    w.WriteLine(PadTo(Indent12 + w.Caption(settings[0].at) + QStringLiteral(": ") + EntryCode426(w, rs, settings[0]), 45) +
                w.Caption(settings[1].at) + QStringLiteral(": ") + EntryCode426(w, rs, settings[1]));
}

// Each value beside its column's caption; of the texts the first only.
void Entry4261(WriterFrame &w, const dao::Recordset &rs)
{
    const auto captioned = [&](int caption) { return PadTo(w.Caption(caption), 9) + QStringLiteral(": "); };
    const fieldcells::Cell &text = mmc420::EntryTexts(4261)[0];
    w.WriteLine(Indent12 + captioned(text.at) + PadTo(TrimmedField426(rs, text.field), 22));
    const QList<fieldcells::Cell> &members = mmc420::EntryMembers(4261);
    w.WriteLine(Indent12 + captioned(members[0].at) + PadTo(mmc420::MemberText(rs.Value(members[0].field), QVariant(), 0), 22) +
                captioned(members[1].at) + PadTo(mmc420::MemberText(rs.Value(members[1].field), QVariant(), 0), 22));
    const QList<fieldcells::Cell> &settings = mmc420::EntrySettings(4261);
    w.WriteLine(Indent12 + captioned(settings[0].at) + PadTo(EntryCode426(w, rs, settings[0]), 22) + captioned(settings[1].at) +
                EntryCode426(w, rs, settings[1]));
}

void EntryGroups426(WriterFrame &w)
{
    const bool is426 = w.MmcNo == 426;
    const QList<qint16> ports = mmc420::PortsOfDevices(mmc420::MemberDevices(w.MmcNo));
    dao::Recordset rs = OpenQuery420(QStringLiteral("SELECT * FROM ") + QString::number(w.MmcNo));
    const int entries = CountryCode == 1 ? 2 : 8;
    for (int i = 0; i < ports.size(); i += 2) {
        const QVariant second = i + 1 < ports.size() ? QVariant(ports[i + 1]) : QVariant();
        const QString label = w.PairLabel(ports[i], second);
        if (label.isEmpty())
            continue;
        const NumberingRow *secondRow = second.isValid() ? w.RowOf(second) : nullptr;
        const bool device32 = secondRow && !dao::IsNull(secondRow->device) && secondRow->device.toInt() == 32;
        for (int e = 0; e < entries; ++e) {
            const QString prefix = (is426 || e == 0) ? label : Indent12;
            const QString heading = prefix + w.Caption(301) + QStringLiteral(" : ") + QString::number(e + 1);
            if (rs.RecordCount() > 0)
                rs.FindFirst(QStringLiteral("port_no = %1 and entry_no = %2").arg(ports[i]).arg(e));
            if (rs.RecordCount() == 0 || rs.NoMatch()) {
                w.WriteLine(heading + QStringLiteral("  ==>  ") + w.LangText(2247));
                continue;
            }
            w.WriteLine(heading);
            if (is426)
                Entry426(w, rs, device32);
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
            value = mmc420::NumberCellText(mmc420::Cell434(), w.Items(), w.Defaults(), w.Field(mmc420::Cell434().field));
            break;
        case 435: value = w.CodeText(1, 4, 0, w.CellCodes(1, 2)); break;
        default: // 437
            value = w.TextOf(1);
            break;
        }
        w.AddItem(PadTo(label + value, width), perLine);
    });
    w.FlushLine();
}

void Numbers421(WriterFrame &w)
{
    w.ForEachStation([&](const QString &label) {
        QString line = label;
        const int n = (SystemModel == 17 || SystemModel == 18) ? 2 : 6;
        for (int j = 1; j <= n; ++j) {
            const fieldcells::Cell &cell = mmc420::Cells421()[j - 1];
            line += PadTo(QStringLiteral("(") + QString::number(j) + QStringLiteral(")") +
                              mmc420::NumberCellText(cell, w.Items(), w.Defaults(), w.Field(cell.field)),
                          8);
        }
        w.WriteLine(line);
    });
}

void Codes422(WriterFrame &w)
{
    w.ForEachStation([&](const QString &label) {
        QString line = label;
        for (int j = 1; j <= 8; ++j)
            line += PadTo(QStringLiteral("(") + QString::number(j) + QStringLiteral(")") +
                              mmc400::ShownCode(422, w.Items(), w.Defaults(), j, w.Field(j)),
                          8);
        w.WriteLine(line);
    });
}

} // namespace

void PrintFileDataOfMmc_420(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {420, Tenants420},
        {421, Numbers421},
        {422, Codes422},
        {425, [](WriterFrame &w) { DetailBlocks420(w, Scheme425); }},
        {4251, [](WriterFrame &w) { DetailBlocks420(w, Scheme4251); }},
        {430, [](WriterFrame &w) { DetailBlocks420(w, Scheme430); }},
        {426, EntryGroups426},
        {4261, EntryGroups426},
        {427, Pairs427},
        {428, Tenants428},
        {429, Slots429},
        {434, [](WriterFrame &w) { StationList420(w, 10, 7); }},
        {435, [](WriterFrame &w) { StationList420(w, 14, 5); }},
        {437, [](WriterFrame &w) { StationList420(w, 14, 5); }},
        {436, Codes436},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
