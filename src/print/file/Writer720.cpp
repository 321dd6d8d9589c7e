// The text writer of MMC 720-729 and 7261: the programmed keys of the stations (722) and of the key
// sets (723), the numbering by port ranges (724), the settings of each tenant (725, 726, 7261), the
// board slots (727), the entries with two texts (728) and the rates of each tenant (729).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/720/Mmc720Group.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/file/NewFilePlan.h"

#include <charconv>

namespace printfile {

namespace {

// Appends "09(" + the feature in 11 + the extra value in `width` + ")" + five blanks: a key as its sheet
// shows it (written into the line: a station prints a dozen of them).
void AppendKeyItem720(QString &line, const mmc720::ShownKey &key, int width)
{
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, key.key).ptr;
    if (key.key < 10)
        line += QLatin1Char('0');
    line += QLatin1StringView(digits, end - digits);
    line += QLatin1Char('(');
    columns::AppendLeftCell(line, key.feature, 11);
    columns::AppendLeftCell(line, key.extra, width);
    line += QLatin1StringView(")     ");
}

// Three key items a line, each line starting with one blank; the last line is always written.
void KeyList720(WriterFrame &w, const QList<mmc720::ShownKey> &keys, int width)
{
    w.Line = QStringLiteral(" ");
    w.PrintItemCount = 1;
    for (const mmc720::ShownKey &key : keys) {
        AppendKeyItem720(w.Line, key, width);
        if (w.PrintItemCount % 3 == 0) {
            w.WriteLine(w.Line);
            w.Line = QStringLiteral(" ");
        }
        ++w.PrintItemCount;
    }
    w.WriteLine(w.Line);
}

// The keys a key sheet shows of its station or key set, each once.
QList<mmc720::ShownKey> KeysShown720(const QList<mmc720::ShownKey> &keys, const KeyListEntry &entry)
{
    QList<mmc720::ShownKey> shown;
    for (const mmc720::ShownKey &key : keys)
        if (mmc720::KeyShown(entry, key.key))
            shown.append(key);
    return shown;
}

// The keys of each key set the 723 sheet lists, as it shows them.
void KeysetKeys723(WriterFrame &w)
{
    const QMap<int, QList<mmc720::ShownKey>> keys = mmc720::ShownKeys(723).value(); // an unreadable table fails the section
    for (const auto &[name, entry] : mmc720::KeysetsOfModel()) {
        const QString heading = QStringLiteral("(") + name + QStringLiteral(") ");
        bool any = false;
        ForEachQueryRow(QStringLiteral("SELECT * FROM 723 WHERE keyset = %1").arg(entry.owner_no),
                        [&](dao::Recordset &) { any = true; });
        if (!w.WriteHeading(heading, !any))
            continue;
        KeyList720(w, KeysShown720(keys.value(entry.owner_no), entry), 5);
    }
}

void Numbering724(WriterFrame &w)
{
    dao::Recordset portNames =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724"), dao::Dynaset);
    dao::Recordset devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
    const QString rangesSql =
        QStringLiteral("SELECT * FROM port_info WHERE (syskind = %1 and cabinet >= 200) ORDER BY cabinet").arg(int(SystemKind()));
    dao::Recordset ranges = SheetInfoDb.OpenRecordset(rangesSql, dao::Dynaset);
    // The names of the ports of device 104 are the item texts whose id is the port less the model's
    // item base (the port itself on a model without items).
    const int base = qMax(0, int(ItemPortBase(SystemModel)));
    const auto numberOrNone = [&](const QVariant &v) { return IsNotSetText(v) ? w.LangText(10000) : v.toString().trimmed(); };
    for (; !ranges.EOF(); ranges.MoveNext()) {
        const QString heading = QStringLiteral("(") + TrimmedText(ranges.Value(7)) + QStringLiteral(")");
        bool any = false;
        QStringList lines;
        ForEachQueryRow(QStringLiteral("SELECT * FROM 724 WHERE port_no >= %1 and port_no <= %2 ORDER BY port_no")
                            .arg(dao::SqlNumber(ranges.Value(4)), dao::SqlNumber(ranges.Value(5))),
                        [&](dao::Recordset &rs) {
                            any = true;
                            const QVariant device = rs.Value(1);
                            if (IsNotSetByte(device))
                                return;
                            const int port = rs.Value(0).toInt();
                            const QVariant name =
                                device.toInt() == 104
                                    ? FoundValue(portNames, QStringLiteral("id = ") + QString::number(port - base), 2)
                                    : FoundValue(devices, QStringLiteral("device_id = ") + QString::number(device.toInt()), 1);
                            lines.append(QStringLiteral(" (") + PadTo(QString::number(port), 4) + QStringLiteral(")") +
                                         PadTo(TrimmedText(name), 17) +
                                         PadTo(w.LangText(8000) + QStringLiteral("1 : ") + numberOrNone(rs.Value(2)), 20) +
                                         w.LangText(8000) + QStringLiteral("2 : ") + numberOrNone(rs.Value(3)));
                        });
        if (!w.WriteHeading(heading, !any))
            continue;
        for (const QString &line : lines)
            w.WriteLine(line);
    }
    ranges.Close();
    devices.Close();
    portNames.Close();
}

// Writes each tenant's heading and runs `block` with the tenant's record, or with none (nullptr) for a
// tenant without one, whose sheet shows every row's default.
void TenantBlocks720(WriterFrame &w, const std::function<void(const dao::Recordset *record)> &block)
{
    for (int t = 0; t < 2; ++t) {
        const bool found = w.FindRow(QStringLiteral("tenant_no =") + QString::number(t));
        w.WriteLine(w.TenantHeading(t));
        block(found ? &w.Mmc : nullptr);
    }
}

void Settings725(WriterFrame &w)
{
    const int n = SystemModel == 17 || SystemModel == 18 ? 15 : 23;
    TenantBlocks720(w, [&](const dao::Recordset *record) {
        // The rows the sheet shows, two a line.
        w.Line.clear();
        int shown = 0;
        for (int k = 1; k <= n; ++k) {
            if (!mmc720::SettingShown725(k))
                continue;
            const QString v = mmc720::ShownSetting725(725, k, record, w.Items(), w.Defaults());
            w.Line += PadTo(PadTo(w.Caption(k + 1), 19) + QStringLiteral(": ") + v, 37);
            if (++shown % 2 == 0) {
                w.WriteLine(w.Line);
                w.Line.clear();
            }
        }
        w.FlushLine();
    });
}

// 726 and 7261: part A (codes and two texts), then parts B and C of texts under a heading each.
void Settings726(WriterFrame &w)
{
    const bool is726 = w.MmcNo == 726;
    const int lastA = is726 ? 7 : 6;
    const int lastB = is726 ? 16 : 15;
    const int lastC = is726 ? 22 : 21;
    const int headingB = is726 ? 17 : 15;
    const int headingC = is726 ? 35 : 33;
    const QString indent(16, QLatin1Char(' '));
    TenantBlocks720(w, [&](const dao::Recordset *record) {
        w.Line.clear();
        for (int f = 1; f <= lastA; ++f) {
            const QString v = mmc720::ShownSetting725(w.MmcNo, f, record, w.Items(), w.Defaults());
            w.Line += PadTo(PadTo(w.Caption(2 * f + 1), 18) + QStringLiteral(": ") + v, 35);
            if (f % 2 == 0) {
                w.WriteLine(w.Line);
                w.Line.clear();
            }
        }
        w.FlushLine();
        const auto textPart = [&](int heading, int first, int last, int breakOn) {
            w.Line = QStringLiteral("(") + w.Caption(heading) + (breakOn == 1 ? QStringLiteral(")     ") : QStringLiteral(") "));
            for (int f = first; f <= last; ++f) {
                w.Line += PadTo(PadTo(w.Caption(2 * f + 2), 13) + QStringLiteral(": ") +
                                    mmc720::ShownSetting725(w.MmcNo, f, record, w.Items(), w.Defaults()),
                                19);
                if (f % 2 == breakOn) {
                    w.WriteLine(w.Line);
                    w.Line = indent;
                }
            }
            w.FlushLine();
        };
        textPart(headingB, lastA + 1, lastB, 1);
        textPart(headingC, lastB + 1, lastC, 0);
    });
}

// Each board position as the 727 sheet shows its row, each value beside its column's caption.
void BoardSlots727(WriterFrame &w)
{
    dao::Recordset cards = SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM card_define WHERE syskind = %1").arg(int(CardKind())), dao::Dynaset);
    ForEachQueryRow(QStringLiteral("SELECT * FROM 727 ORDER BY index"), [&](dao::Recordset &rs) {
        if (IsNotSetByte(rs.Value(0)))
            return;
        const QStringList texts = mmc720::BoardRowTexts727(rs, cards);
        w.WriteLine(PadTo(texts.value(0), 16) + PadTo(w.Caption(1) + QStringLiteral(": ") + texts.value(1), 20) +
                    PadTo(w.Caption(3) + QStringLiteral(": ") + texts.value(3), 16) + w.Caption(2) + QStringLiteral(": ") +
                    texts.value(2));
    });
    cards.Close();
}

void Entries728(WriterFrame &w)
{
    FirstRecords first;
    ForEachQueryRow(QStringLiteral("SELECT * FROM 728 ORDER By entry_no"), [&](dao::Recordset &rs) {
        // Each entry the sheet shows, by its first record, numbered as the sheet's row.
        const QVariant entry = rs.Value(0);
        if (!mmc720::EntryShown728(entry) || !first.First(rs, {0}))
            return;
        w.WriteLine(QStringLiteral("(") + PadTo(QString::number(entry.toInt() + 1), 4) + QStringLiteral(") ") +
                    PadTo(w.Caption(1) + QStringLiteral(": ") + TrimmedText(rs.Value(1)), 32) + w.Caption(2) +
                    QStringLiteral(": ") + TrimmedText(rs.Value(2)));
    });
}

void Rates729(WriterFrame &w)
{
    const int rates = SheetEntries(729).Count();
    for (int t = 0; t < 2; ++t) {
        // A tenant without records shows every rate as one without a record.
        w.WriteLine(w.TenantHeading(t));
        for (int r = 0; r < rates; ++r) {
            const QString label = w.Caption(0) + QStringLiteral(" ") + QString::number(r + 1) + QStringLiteral(" : ");
            // As the sheet shows a value: nothing when it is not set or the rate has no record (the
            // percentage 100).
            const bool found = w.FindRow(QStringLiteral("tenant_no = %1 and rate = %2").arg(t).arg(r));
            const auto v = [&](int field) {
                const QVariant value = found ? w.Field(field) : QVariant();
                return IsNotSetWord(value) ? (field == 6 ? QStringLiteral("100") : QString()) : QString::number(value.toInt());
            };
            const QString indent(14, QLatin1Char(' '));
            w.WriteLine(label + w.Caption(11) + QStringLiteral(" : ") + v(6));
            w.WriteLine(indent + PadTo(QStringLiteral("1st ") + w.Caption(7) + QStringLiteral(" : ") + v(2), 28) +
                        QStringLiteral("1st ") + w.Caption(8) + QStringLiteral(" : ") + v(3));
            w.WriteLine(indent + PadTo(QStringLiteral("2nd ") + w.Caption(7) + QStringLiteral(" : ") + v(4), 28) +
                        QStringLiteral("2nd ") + w.Caption(8) + QStringLiteral(" : ") + v(5));
        }
    }
}

} // namespace

namespace {

// `rows`: every row of table 722 in its order, when the caller has them open.
void StationKeysOf722(WriterFrame &w, dao::Recordset *rows)
{
    // The stations the sheet lists in tenant 1 (a number's first port), in port order.
    QMap<int, KeyListEntry> listed;
    const QList<KeyListEntry> stations =
        StationKeyEntries(SheetStations(722, 0).value(), 0).value(); // unreadable: the section fails
    for (const KeyListEntry &entry : stations)
        if (!listed.contains(entry.owner_no))
            listed.insert(entry.owner_no, entry);
    QSet<int> ports; // the stations with a record in the table
    // An unreadable table fails the section.
    const QMap<int, QList<mmc720::ShownKey>> keys =
        rows ? mmc720::ShownKeys(722, *rows, &ports) : mmc720::ShownKeys(722, &ports).value();
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const NumberingRow *row = w.RowOf(it.key());
        if (!ports.contains(it.key()) || !row || row->trimmed[0].isEmpty())
            continue;
        w.WriteLine(WriterFrame::LabelOf(row->stored[0]));
        KeyList720(w, KeysShown720(keys.value(it.key()), it.value()), 7);
    }
}

} // namespace

void StationKeys722(WriterFrame &w)
{
    StationKeysOf722(w, nullptr);
}

void PrintFileDataOfMmc_720(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {722, [](WriterFrame &w) { StationKeysOf722(w, &w.Mmc); }}, // the rows the print run has open
        {723, KeysetKeys723},
        {724, Numbering724},
        {725, Settings725},
        {726, Settings726},
        {7261, Settings726},
        {727, BoardSlots727},
        {728, Entries728},
        {729, Rates729},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
