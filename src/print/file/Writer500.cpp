// The text writer of MMC 500-599.
//
//   500  per tenant nine values (five on models 17 and 18)    501  per tenant the timers, two a line
//   502, 503  per port values, two a line                     504, 511  one line of settings
//   505  the system date and time, one line                   506, 510  tones and rings with cadences
//   507  per tenant and weekday six periods (one on 17, 18)    508  per tenant one line
//   512  per tenant the holiday dates, six a line              513  per tenant three times of day
//   514  per tenant seven port assignments                     515  up to ten date ranges
// 509 and 516-599 print nothing.
//
// The lists of timers (501), tones (506) and rings (510) are the item_info rows of the MMC that apply
// to the system's country and model; a row without an id names no item and is left out.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/500/Cells500.h"
#include "mmc/500/Mmc500Group.h"
#include "mmc/800/Sheets800.h"
#include "shell/common/Globals.h"
#include "shell/common/NotSet.h"

namespace printfile {

namespace {

bool TwoOnly500()
{
    return SystemModel == 17 || SystemModel == 18;
}

// A value as stored, made text; "" when Null.
QString Stored500(const QVariant &value)
{
    return StoredTextAsIs(value);
}

// A byte value with a leading "0" below 10, or `blanks` blanks when Null or 255.
QString TwoDigitsOr500(const QVariant &value, int blanks = 2)
{
    return IsNotSetByte(value) ? QString(blanks, QLatin1Char(' ')) : TwoDigits(value.toInt());
}

// The applicable item_info rows of an MMC, in the table's order: (id, name).
QList<QPair<int, QString>> ItemList500(int mmc)
{
    dao::Recordset list =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ") + QString::number(mmc), dao::Dynaset);
    QList<QPair<int, QString>> items;
    for (; !list.EOF(); list.MoveNext())
        if (!dao::IsNull(list.Value(1)) && ItemInfoApplies(list))
            items.append({list.Value(1).toInt(), Stored500(list.Value(2))});
    list.Close();
    return items;
}

QString TenantHeading500(WriterFrame &w, int t)
{
    return QStringLiteral("( ") + w.LangText(8000) + QString::number(t + 1) + QStringLiteral(" ) ");
}

void Values500(WriterFrame &w)
{
    const int n = TwoOnly500() ? 5 : 9;
    for (int t = 0; t <= 1; ++t) {
        w.WriteLine(TenantHeading500(w, t));
        // The set entries in the sheet's rows, from the first: an entry not set leaves no gap; a
        // tenant without a record has the entries the sheet shows for it, its defaults.
        const QStringList entries = w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t))
                                        ? mmc500::ListedEntries500(w.Mmc, n)
                                        : mmc500::DefaultEntries500(w.Defaults(), n);
        for (int k = 1; k <= n; ++k)
            w.WriteLine(QStringLiteral(" ") + PadTo(w.Caption(k + 1), 16) + QStringLiteral(": ") + entries.value(k - 1));
    }
}

// The item counter runs on from the first tenant into the second, as the format has it: with an odd
// number of timers the second tenant's first line holds one timer.
void Timers501(WriterFrame &w)
{
    const QList<QPair<int, QString>> timers = ItemList500(501);
    for (int t = 0; t <= 1; ++t) {
        w.WriteLine(TenantHeading500(w, t));
        w.Line = QStringLiteral(" ");
        for (const auto &[id, name] : timers) {
            // A timer without a value shows its factory value, as on the sheet.
            QString value;
            if (w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t) + QStringLiteral(" and timer_no =") +
                          QString::number(id)))
                value = Stored500(w.Field(2));
            if (value.isEmpty())
                value = mmc500::ItemData(501, id, true);
            w.Line += PadTo(name, 28) + QStringLiteral(": ") + PadTo(value, 10);
            if (w.PrintItemCount % 2 == 0) {
                w.WriteLine(w.Line);
                w.Line = QStringLiteral(" ");
            }
            ++w.PrintItemCount;
        }
        if (w.Line.size() > 1)
            w.WriteLine(w.Line);
    }
}

// A port value as the sheet shows it: the stored number, or the column's factory value when it is not set.
QString PortValue500(WriterFrame &w, dao::Recordset &defaults, int col, int field, bool useOption)
{
    const QVariant v = w.Field(field);
    if (!IsNotSetByte(v))
        return Stored500(v);
    return mmc500::PortDefault(defaults, w.MmcNo, col, Stored500(w.Field(0)), useOption);
}

void PortValues502(WriterFrame &w)
{
    const int n = TwoOnly500() ? 4 : 6;
    dao::Recordset defaults = OpenDefaultsOf(w.MmcNo);
    // The ports the sheet lists, each by its first record.
    w.ForEachStation([&](const QString &) {
        const QVariant port = w.Field(0);
        w.Line = WriterFrame::LabelOf(w.StoredStationNumber(port));
        for (int k = 2; k <= n; ++k) {
            const bool even = k % 2 == 0;
            QString item = PadTo(w.Caption(k) + QStringLiteral(" ") + w.Caption(k + 7), even ? 28 : 23) + QStringLiteral(": ") +
                           PortValue500(w, defaults, k, k - 1, true);
            if (even)
                item = PadTo(item, 37);
            w.Line += item;
            if (!even) {
                w.WriteLine(w.Line);
                w.Line = Indent7;
            }
        }
        w.FlushLine();
    });
    if (defaults.IsOpen())
        defaults.Close();
}

void PortValues503(WriterFrame &w)
{
    const bool twoOnly = TwoOnly500();
    dao::Recordset defaults = OpenDefaultsOf(w.MmcNo);
    // The ports the sheet lists, each by its first record.
    w.ForEachStation([&](const QString &label) {
        w.Line = label;
        w.PrintItemCount = 1;
        for (int k = 1; k <= 13; ++k) {
            int field = k;
            if (twoOnly) {
                if (k == 11 || (k == 9 && CountryCode == 1))
                    continue;
                if (k >= 12)
                    field = k - 1;
            }
            w.Line += PadTo(w.Caption(2 * k + 2) + QStringLiteral(" ") + w.Caption(2 * k + 3), 21) + QStringLiteral(": ") +
                      PadTo(PortValue500(w, defaults, k + 1, field, !(twoOnly && k >= 12)), 10);
            if (w.PrintItemCount % 2 == 0) {
                w.WriteLine(w.Line);
                w.Line = Indent7;
            }
            ++w.PrintItemCount;
        }
        if (w.Line.size() > 7)
            w.WriteLine(w.Line);
    });
    if (defaults.IsOpen())
        defaults.Close();
}

// The fields of a table of one record (504, 505, 511): of its first record; all Null without one,
// which the sheet shows as it shows values not set.
QList<QVariant> OneRecord500(WriterFrame &w, int fields)
{
    QList<QVariant> values(fields);
    if (w.Mmc.RecordCount() == 0)
        return values;
    w.Mmc.MoveFirst();
    for (int f = 0; f < fields; ++f)
        values[f] = w.Field(f);
    return values;
}

void DialPulse504(WriterFrame &w)
{
    const QList<QVariant> record = OneRecord500(w, 2);
    const QVariant ratio = record[0];
    const QVariant speed = record[1];
    w.WriteLine(
        PadTo(w.Caption(0) + QStringLiteral(" : ") + (IsNotSetByte(ratio) ? mmc500::Default504 : QString::number(ratio.toInt())),
              30) +
        w.Caption(1) + QStringLiteral(" : ") + w.ShownCode(speed, 0));
}

// The date line is written without a line end: the two that close the MMC's block end it. A table
// without a record shows the computer's clock, as the sheet does.
void DateTime505(WriterFrame &w)
{
    if (w.Mmc.RecordCount() == 0) {
        w.Write(mmc500::ClockShown505(w.Items()).join(QLatin1Char('-')));
        return;
    }
    const QList<QVariant> record = OneRecord500(w, 6);
    const QVariant year = record[0];
    const QVariant weekday = record[3];
    const QStringList parts = {
        IsNotSetByte(year) ? QString(4, QLatin1Char(' ')) : QString::number(year.toInt() + 2000),
        TwoDigitsOr500(record[1]),
        TwoDigitsOr500(record[2]),
        IsNotSetByte(weekday) ? QString(3, QLatin1Char(' ')) : w.ShownCode(weekday, 0),
        TwoDigitsOr500(record[4]),
        TwoDigitsOr500(record[5]),
    };
    w.Write(parts.join(QLatin1Char('-')));
}

// Tones (506) and rings (510): a name line and two cadence lines, each value beside the caption of
// the sheet column that shows it, as the sheet shows it (a tone or ring without a record its defaults).
QString Cadence500(WriterFrame &w, int caption, const QString &value)
{
    return w.Caption(caption) + QStringLiteral(" : ") + value;
}

void Tones506(WriterFrame &w)
{
    const QString indent(16, QLatin1Char(' '));
    for (const auto &[id, name] : ItemList500(506)) {
        const bool found = w.FindRow(QStringLiteral("tone_no =") + QString::number(id));
        const QStringList shown = mmc500::ToneShown506(w.Items(), found ? &w.Mmc : nullptr, id);
        w.WriteLine(PadTo(name, 14) + QStringLiteral(": ") + w.Caption(2) + QStringLiteral("(") + shown.value(0) +
                    QStringLiteral(")"));
        w.WriteLine(indent + PadTo(Cadence500(w, 3, shown.value(1)), 28) + Cadence500(w, 4, shown.value(2)));
        w.WriteLine(indent + PadTo(Cadence500(w, 5, shown.value(3)), 28) + Cadence500(w, 6, shown.value(4)));
    }
}

void Rings510(WriterFrame &w)
{
    const QString indent(13, QLatin1Char(' '));
    for (const auto &[id, name] : ItemList500(510)) {
        const bool found = w.FindRow(QStringLiteral("ring_no =") + QString::number(id));
        const QStringList shown = mmc500::RingShown510(found ? &w.Mmc : nullptr, id);
        w.WriteLine(PadTo(name, 11) + QStringLiteral(": ") + PadTo(Cadence500(w, 2, shown.value(0)), 28) +
                    Cadence500(w, 3, shown.value(1)));
        w.WriteLine(indent + PadTo(Cadence500(w, 4, shown.value(2)), 28) + Cadence500(w, 5, shown.value(3)));
    }
}

// Per weekday its periods "p(hh:mm-hh:mm)": three on the weekday's line, three on a second line
// after five blanks; one on models 17 and 18. A period not set leaves its digits blank.
void Periods507(WriterFrame &w)
{
    const int last = TwoOnly500() ? 5 : 25;
    for (int t = 0; t <= 1; ++t) {
        w.WriteLine(QStringLiteral("(") + w.LangText(8000) + QString::number(t + 1) + QStringLiteral(")"));
        for (int day = 0; day <= 6; ++day) {
            QString text = w.Caption(75 + day) + QStringLiteral(": ");
            // A weekday without a record shows its periods empty, as the sheet does.
            const bool found = w.FindRow(QStringLiteral("tenant_no =") + QString::number(t) + QStringLiteral(" and week_no =") +
                                         QString::number(day));
            int period = 1;
            for (int l = 2; l <= last; ++l) {
                if ((l - 2) % 4 == 0)
                    text += QString::number(period++) + QStringLiteral("(");
                text += TwoDigitsOr500(found ? w.Field(l) : QVariant());
                text += l % 2 == 0 ? QStringLiteral(":") : (l - 1) % 4 == 0 ? QStringLiteral(")") : QStringLiteral("-");
                if (l == 5 || l == 9 || l == 17 || l == 21)
                    text += QStringLiteral("  ");
                else if (l == 13) {
                    w.WriteLine(text);
                    text = QString(5, QLatin1Char(' '));
                }
            }
            w.WriteLine(text);
        }
    }
}

// Each value stands beside the caption of the sheet column that shows it: caption 0 names column 0,
// which shows field 2 (the 16-bit limit), caption 1 column 1, which shows field 1 (the byte).
void Shares508(WriterFrame &w)
{
    for (int t = 0; t <= 1; ++t) {
        const QString heading = QStringLiteral("(") + w.Caption(300) + QString::number(t + 1) + QStringLiteral(") ");
        // A tenant without a record shows the defaults, as its sheet does.
        const bool found = w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t));
        const QVariant share = found ? w.Field(1) : QVariant();
        const QVariant limit = found ? w.Field(2) : QVariant();
        w.WriteLine(heading +
                    PadTo(w.Caption(0) + QStringLiteral(" : ") +
                              (IsNotSetWord(limit) ? mmc500::Default508 : QString::number(limit.toInt())),
                          25) +
                    w.Caption(1) + QStringLiteral(" : ") +
                    (IsNotSetByte(share) ? mmc500::Default508 : QString::number(share.toInt())));
    }
}

void MusicOnHold511(WriterFrame &w)
{
    const QList<QVariant> record = OneRecord500(w, 3);
    const QString first = PadTo(w.Caption(0) + QStringLiteral(": ") + w.ShownCode(record[0], 0), 23);
    // The interval and the length as the sheet shows them, each under its column's two captions (the
    // first header row's over the second's: captions 1 and 4, 2 and 5).
    const auto number = [&](int field) { return mmc500::NumberShown(record[field], 255, mmc500::Default511); };
    w.WriteLine(PadTo(first + w.Caption(1) + QStringLiteral(" ") + w.Caption(4) + QStringLiteral(": ") + number(1), 50) +
                w.Caption(2) + QStringLiteral(" ") + w.Caption(5) + QStringLiteral(": ") + number(2));
}

// Per tenant the holiday plan and the dates of as many entries as the 512 sheet has rows (its
// layout's rows for the model), each as the sheet shows it; a tenant without records shows its
// first plan and empty entries, as on the sheet.
void Holidays512(WriterFrame &w)
{
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(512);
    const int entries = std::max(0, layout.rows - layout.fixedRows);
    for (int t = 0; t <= 1; ++t) {
        const QString sql =
            QStringLiteral("SELECT * FROM 512 WHERE tenant_no =") + QString::number(t) + QStringLiteral(" ORDER BY entry_no");
        dao::Recordset rs = SystemDb.OpenRecordset(sql, dao::Dynaset);
        QString heading = QStringLiteral("(") + w.LangText(8000) + QString::number(t + 1) + QStringLiteral(") ");
        if (!TwoOnly500()) {
            QVariant plan;
            if (rs.RecordCount() > 0) {
                rs.FindFirst(QStringLiteral("entry_no = 200"));
                if (!rs.NoMatch())
                    plan = rs.Value(2);
            }
            heading += w.Caption(301) + QStringLiteral(" : ") + mmc500::PlanShown512(plan);
        }
        w.WriteLine(heading);
        w.Line.clear();
        for (int k = 1; k <= entries; ++k) {
            QString entry = TwoDigits(k) + QStringLiteral(": ");
            if (rs.RecordCount() > 0)
                rs.FindFirst(QStringLiteral("entry_no = ") + QString::number(k - 1));
            if (rs.RecordCount() > 0 && !rs.NoMatch() && !IsNotSetByte(rs.Value(2)) && !IsNotSetByte(rs.Value(3)))
                entry += TwoDigits(rs.Value(2).toInt()) + QStringLiteral("-") + TwoDigits(rs.Value(3).toInt());
            w.Line += PadTo(entry, 12);
            if (k % 6 == 0)
                w.FlushLine();
        }
        w.FlushLine();
        rs.Close();
    }
}

// An hour and minute pair as the sheet shows it, "(hh:mm)"; blanks for a pair the sheet shows empty.
QString Time513(WriterFrame &w, int hourField)
{
    const QPair<QString, QString> shown = mmc500::TimeShown513(w.Field(hourField), w.Field(hourField + 1));
    const auto two = [](const QString &text) {
        return text.isEmpty() ? QStringLiteral("  ") : text.rightJustified(2, QLatin1Char('0'));
    };
    return QStringLiteral("(") + two(shown.first) + QStringLiteral(":") + two(shown.second) + QStringLiteral(")");
}

// 513 heads each tenant with caption 300; a tenant without rows gets the empty-list text.
bool TenantBlock500(WriterFrame &w, int t)
{
    const QString heading = QStringLiteral("(") + w.Caption(300) + QString::number(t + 1) + QStringLiteral(")");
    if (!w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t))) {
        w.WriteLine(heading + QStringLiteral(" ") + w.LangText(2247));
        return false;
    }
    w.WriteLine(heading);
    return true;
}

void Times513(WriterFrame &w)
{
    for (int t = 0; t <= 1; ++t) {
        if (!TenantBlock500(w, t))
            continue;
        QString line = QString(10, QLatin1Char(' '));
        for (int i = 0; i < 3; ++i)
            line += PadTo(w.Caption(3 + i) + Time513(w, 1 + 2 * i), 20);
        w.WriteLine(line);
    }
}

// Each tone's station as the sheet shows it (mmc500::Station514), also for a tenant without records.
void Assignments514(WriterFrame &w)
{
    const QString indent(10, QLatin1Char(' '));
    for (int t = 0; t <= 1; ++t) {
        w.WriteLine(QStringLiteral("(") + w.Caption(300) + QString::number(t + 1) + QStringLiteral(")"));
        w.Line = indent;
        for (int k = 1; k <= 7; ++k) {
            const bool found = w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t) + QStringLiteral(" and tone_no = ") +
                                         QString::number(k - 1));
            const QString station = mmc500::Station514(found ? w.Field(2) : QVariant(), qint16(t));
            w.Line += PadTo(PadTo(w.Caption(k + 1), 19) + QStringLiteral(": ") + station, 35);
            if (k % 2 == 0) {
                w.WriteLine(w.Line);
                w.Line = indent;
            }
        }
        if (!columns::IsBlank(w.Line))
            w.WriteLine(w.Line);
    }
}

// Each number beside its column's caption, as the sheet shows it.
void Ranges515(WriterFrame &w)
{
    for (int j = 0; j <= 9; ++j) {
        if (!w.FindRow(QStringLiteral("entry = ") + QString::number(j)))
            continue;
        QString line = w.Caption(0) + QStringLiteral(" : ") + TwoDigits(j + 1) + QStringLiteral(" ==> ") +
                       PadTo(w.Caption(1) + QStringLiteral(": ") + mmc500::NumberShown(w.Field(1), 255, QString(), 2000), 12);
        for (int k = 2; k <= 5; ++k)
            line += PadTo(w.Caption(k) + QStringLiteral(": ") + mmc500::NumberShown(w.Field(k), 255), 16);
        w.WriteLine(line);
    }
}

} // namespace

void PrintFileDataOfMmc_500(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    static const SectionWriters sections = {
        {500, Values500},      {501, Timers501},   {502, PortValues502}, {503, PortValues503},  {504, DialPulse504},
        {505, DateTime505},    {506, Tones506},    {507, Periods507},    {508, Shares508},      {510, Rings510},
        {511, MusicOnHold511}, {512, Holidays512}, {513, Times513},      {514, Assignments514}, {515, Ranges515},
    };
    WriteSection(w, sections);
}

} // namespace printfile
