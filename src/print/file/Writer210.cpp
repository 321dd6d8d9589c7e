// The text writer of MMC 210-299 and 2101.
//
//   per port (field 0):  211  1-6 ports;  212  1-6 ports, 7 text;  217  1 a port;  221, 223  1 a code;
//                        218 the door-phone ports, 222 the message stations (1 a port) its sheet lists
//   per tenant:          210  tenant_no, item_no, 2 the item's state (items of item_info);
//                        214  tenant_no (ring3 on models 17, 18), 0-5 ports (0, 1);
//                        219  1 code, 2 time hhmm, 3 text, 4-9 three time ranges;
//                        224  1 a number shown + 1, 2 a port, 3 a port or 2000;
//                        2101 codes 1, 2, 5, 6, 7, 8, 13, 14, 17, captioned by field + 1 (a tenant
//                        without a record its sheet's defaults)
// The other numbers of the range print nothing.
#include "print/file/WriterFrame.h"

#include "mmc/210/Mmc210Group.h"
#include "print/file/Writers.h"

#include "shell/common/Globals.h"

namespace printfile {

namespace {

const QString Colon210 = QStringLiteral(" : ");

bool ModelOf17Or18()
{
    return SystemModel == 17 || SystemModel == 18;
}

// Members 1 to 6 (fields 1 to 6), each "(p)" and its station number right-aligned in 4, or language
// text 10000 for none (not set, or a port without a station number, as the sheet shows it empty),
// followed by `gap`.
QString Members210(WriterFrame &w, const QString &gap)
{
    QString members;
    for (int p = 1; p <= 6; ++p) {
        const QString number = w.StationNumber(w.Field(p));
        members += QStringLiteral("(") + QString::number(p) + QStringLiteral(")") +
                   (number.isEmpty() ? w.LangText(10000) : RightAlign(number, 4)) + gap;
    }
    return members;
}

void Destinations211(WriterFrame &w)
{
    w.ForEachStation([&](const QString &label) { w.WriteLine(label + Members210(w, QStringLiteral("   "))); });
}

void Destinations212(WriterFrame &w)
{
    w.ForEachStation([&](const QString &label) {
        w.WriteLine(label + w.Caption(2) + Colon210 + (IsNotSetText(w.Field(7)) ? w.LangText(10000) : w.TextOf(7)));
        w.WriteLine(Indent7 + w.Caption(3) + QStringLiteral("  : ") + Members210(w, QStringLiteral("  ")));
    });
}

void Items210(WriterFrame &w)
{
    dao::Recordset items = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 210"), dao::Dynaset);
    if (items.RecordCount() == 0) {
        w.WriteLine(w.LangText(2247));
        items.Close();
        return;
    }
    for (items.MoveFirst(); !items.EOF(); items.MoveNext()) {
        const QString countries = items.Value(3).toString();
        const QString models = items.Value(4).toString();
        if (countries.mid(CountryCode, 1) != QStringLiteral("1") || SystemModel < 1 ||
            models.mid(SystemModel - 1, 1) != QStringLiteral("1"))
            continue;
        const QString item = items.Value(1).toString();
        QString line = RightAlign(item, 2) + QStringLiteral(": ") + PadTo(items.Value(2).toString(), 20);
        for (int n = 1; n <= 2; ++n) {
            // The item's setting as the sheet shows it in the tenant.
            const QVariant state = w.FindRow(QStringLiteral("tenant_no =") + QString::number(n - 1) +
                                             QStringLiteral(" and item_no =") + dao::SqlNumber(items.Value(1)))
                                       ? w.Field(2)
                                       : QVariant();
            line += QStringLiteral("(") + w.LangText(8000) + QString::number(n) + QStringLiteral(") ") +
                    mmc210::Shown210(w.Items(), items.Value(1).toInt(), state);
            line = PadTo(line, 32 + 13 * n);
        }
        w.WriteLine(line);
    }
    items.Close();
}

void Destinations214(WriterFrame &w)
{
    const bool two = ModelOf17Or18();
    const QString none = w.LangText(10000);
    for (int i = 0; i < 2; ++i) {
        QString line = w.TenantHeading(i);
        const QString key = two ? QStringLiteral("ring3 =") : QStringLiteral("tenant_no =");
        if (w.FindRow(key + QString::number(i))) {
            for (int k = 0; k < (two ? 2 : 6); ++k) {
                const QString label = two ? QStringLiteral("(") + w.LangText(k == 0 ? 9222 : 8342) + QStringLiteral(")")
                                          : QStringLiteral("(") + QString::number(k + 1) + QStringLiteral(") ");
                // The station number in the tenant of the line, as the sheet shows it in that tenant.
                const QString number = w.StationNumber(w.Field(k), i == 0 ? 2 : 3);
                line += label + (number.isEmpty() ? none : RightAlign(number, 4)) + QStringLiteral("   ");
            }
        } else if (two) {
            line += QStringLiteral("(") + w.LangText(9222) + QStringLiteral(") ") + none + QStringLiteral("   (") +
                    w.LangText(8342) + QStringLiteral(") ") + none;
        } else {
            for (int p = 1; p <= 6; ++p)
                line += QStringLiteral("(") + QString::number(p) + QStringLiteral(") ") + none + QStringLiteral("   ");
        }
        w.WriteLine(line);
    }
}

// "hh:mm" of a stored time as the sheet's hour and minute cells show it (a single digit of hours with
// a "0" before it), an empty cell as "??", as the sheet's preview prints it.
QString TimeOf219(const QVariant &value)
{
    const auto [hour, minute] = mmc210::TimeCells(value);
    const auto part = [](const QString &cell) {
        if (cell.isEmpty())
            return QStringLiteral("??");
        return cell.size() == 1 && cell[0].isDigit() ? QStringLiteral("0") + cell : cell;
    };
    return part(hour) + QStringLiteral(":") + part(minute);
}

void Settings219(WriterFrame &w)
{
    const QString none = w.LangText(10000);
    if (!mmc210::Has219Setting()) { // the sheet shows no row
        w.WriteLine(w.LangText(2247));
        return;
    }
    const auto codeWithBlanks = [](const QString &text) {
        return QStringLiteral("(") + text + QStringLiteral(")") + QString(qMax(0, 18 - int(text.size())), QLatin1Char(' '));
    };
    for (int t = 0; t < 2; ++t) {
        const bool found = w.FindRow(QStringLiteral("tenant_no =") + QString::number(t));
        // value(): a table that cannot be read fails the section.
        if (!found && !mmc210::Offers219Row(qint16(t)).value())
            continue; // the sheet shows the tenant no row
        QString line = w.TenantHeading(t) + w.LangText(9320);
        if (found) {
            line += codeWithBlanks(w.CodeText(1, 0));
            line += w.LangText(9321) + QStringLiteral("(") + TimeOf219(w.Field(2)) + QStringLiteral(")  ");
            line += w.LangText(9322) + QStringLiteral("(") + (IsNotSetText(w.Field(3)) ? none : w.Field(3).toString()) +
                    QStringLiteral(")");
        } else {
            line += codeWithBlanks(w.ItemText(0)) + w.LangText(9321) + QStringLiteral("(") + TimeOf219({}) +
                    QStringLiteral(")  ") + w.LangText(9322) + QStringLiteral("(") + none + QStringLiteral(")");
        }
        w.WriteLine(line);
        QString times(10, QLatin1Char(' '));
        for (int j = 1; j <= 3; ++j) {
            if (found) {
                const QVariant start = w.Field(2 * j + 2);
                const QVariant end = w.Field(2 * j + 3);
                times += QStringLiteral("Time") + QString::number(j) + QStringLiteral("(") + TimeOf219(start) +
                         QStringLiteral("-") + TimeOf219(end) + QStringLiteral(")");
            } else {
                times += w.LangText(8490) + QString::number(j) + QStringLiteral("(") + TimeOf219({}) + QStringLiteral("-") +
                         TimeOf219({}) + QStringLiteral(")");
            }
            times = PadTo(times, 23 * j + 10);
        }
        w.WriteLine(times);
    }
}

void Pairs224(WriterFrame &w)
{
    for (int t = 0; t < 2; ++t) {
        const QString heading = w.TenantHeading(t);
        if (!w.FindRow(QStringLiteral("tenant_no =") + QString::number(t))) {
            w.WriteLine(heading + w.LangText(2247));
            continue;
        }
        const QVariant number = w.Field(1);
        const QVariant first = w.Field(2);
        const QVariant second = w.Field(3);
        const QString value3 = !IsNotSetWord(second) && second.toInt() == 2000 ? w.LangText(10001)
                               : IsNotSetWord(second)                          ? w.LangText(10000)
                                                                               : w.StoredStationNumber(second);
        w.WriteLine(
            heading +
            PadTo(w.Caption(0) + Colon210 + (IsNotSetByte(number) ? w.LangText(10000) : QString::number(number.toInt() + 1)),
                  15) +
            PadTo(w.Caption(1) + Colon210 + (IsNotSetWord(first) ? w.LangText(10000) : w.StoredStationNumber(first)), 20) +
            w.Caption(2) + Colon210 + value3);
    }
}

void Codes2101(WriterFrame &w)
{
    for (int t = 0; t < 2; ++t) {
        // A tenant without a record shows each row's default, as its sheet does.
        const bool found = w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t));
        w.WriteLine(w.TenantHeading(t));
        w.Line.clear();
        int pairs = 1;
        const int fields = w.Mmc.FieldCount();
        for (int f : {1, 2, 5, 6, 7, 8, 13, 14, 17}) {
            if (f >= fields)
                break;
            w.Line += PadTo(w.Caption(f + 1), 16) + QStringLiteral(": ") +
                      PadTo(mmc210::Shown2101(w.Items(), f, found ? w.Field(f) : QVariant()), 10);
            if (pairs % 2 == 0) {
                w.WriteLine(w.Line);
                w.Line.clear();
            }
            ++pairs;
        }
        w.FlushLine();
    }
}

void Stations217(WriterFrame &w)
{
    w.StationItems(8, 5, [&] {
        const QString number = w.StationNumber(w.Field(1));
        return number.isEmpty() ? w.LangText(10000) : number;
    });
}

// The door-phone ports the sheet lists, as it shows them.
void DoorPhones218(WriterFrame &w)
{
    const QList<mmc210::Row218> rows = mmc210::Rows218(w.Items()).value(); // an unreadable table fails the section
    for (const mmc210::Row218 &row : rows)
        if (!row.number.isEmpty())
            w.WriteLine(WriterFrame::LabelOf(row.number) + w.Caption(2) + Colon210 + row.device);
}

// The ports the sheet lists (by their tenant 1 numbers), each with the first record of its port.
void Ports222(WriterFrame &w)
{
    const QList<QPair<int, QString>> listed = mmc210::Listed222(0).value();
    if (listed.isEmpty())
        w.WriteLine(w.LangText(2247));
    for (const auto &[port, number] : listed) {
        const QString shown =
            w.FindRow(QStringLiteral("port_no = ") + QString::number(port)) ? w.StationNumber(w.Field(1)) : QString();
        w.AddItem(PadTo(WriterFrame::LabelOf(number.trimmed()) + (shown.isEmpty() ? w.LangText(10000) : shown), 14), 5);
    }
    w.FlushLine();
}

} // namespace

void PrintFileDataOfMmc_210(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {210, Items210},
        {211, Destinations211},
        {212, Destinations212},
        {214, Destinations214},
        {217, Stations217},
        {218, DoorPhones218},
        {219, Settings219},
        {221,
         [](WriterFrame &w) {
             w.ForEachStation([&](const QString &label) { w.AddItem(PadTo(label + w.CodeText(1, 0), 25), 3); });
             w.FlushLine();
         }},
        {222, Ports222},
        {223, [](WriterFrame &w) { w.StationItems(12, 4, [&] { return w.CodeText(1, 0); }); }},
        {224, Pairs224},
        {2101, Codes2101},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
