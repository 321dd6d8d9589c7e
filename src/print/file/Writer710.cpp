// The text writer of MMC 710-719, 7131 and 7141. Most branches write a list per tenant under the
// tenant's heading (or the heading and the no-data text); 711 writes the weekly time slots, 712 the
// routes with their zones and classes, 716 four parts per tenant, 717 one line and 719 one list.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/700/Mmc700Group.h"
#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SetSheet.h"

#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace printfile {

namespace {

// A byte number plus `add`, or "" when it is Null or 255.
QString Number710(const QVariant &value, int add = 0)
{
    return IsNotSetByte(value) ? QString() : QString::number(value.toInt() + add);
}

// Both tenants: the heading and the rows of the tenant's query, or the heading and text 2247.
// `withBlank` keeps the final blank of the heading; `items` starts an item list for each tenant.
void TenantList710(WriterFrame &w, const QString &sqlOfTenant, bool withBlank, bool items,
                   const std::function<void(const dao::Recordset &)> &row)
{
    for (int t = 0; t < 2; ++t) {
        dao::Recordset rs = SystemDb.OpenRecordset(sqlOfTenant.arg(t), dao::Dynaset);
        const QString heading = withBlank ? w.TenantHeading(t) : w.TenantHeading(t).chopped(1);
        if (!w.WriteHeading(heading, rs.RecordCount() == 0)) {
            rs.Close();
            continue;
        }
        if (items)
            w.StartItems();
        for (; !rs.EOF(); rs.MoveNext())
            row(rs);
        if (items)
            w.FlushLine();
        rs.Close();
    }
}

void Entries710(WriterFrame &w)
{
    SheetEntries listed(710);
    TenantList710(
        w, QStringLiteral("SELECT * FROM 710 WHERE tenant_no =%1 ORDER BY entry_no"), true, false, [&](const dao::Recordset &rs) {
            if (!listed.Shows(rs, rs.Value(0), {0, 1}))
                return;
            w.WriteLine(QStringLiteral("(") + PadTo(QString::number(rs.Value(0).toInt() + 1), 4) + QStringLiteral(") ") +
                        PadTo(w.Caption(1) + QStringLiteral(" : ") + TrimmedText(rs.Value(2)), 25) +
                        PadTo(w.Caption(2) + QStringLiteral(" : ") + Number710(rs.Value(3)), 15) + w.Caption(3) +
                        QStringLiteral(" : ") + Number710(rs.Value(4), 1));
        });
}

void WeeklySlots711(WriterFrame &w)
{
    for (int t = 0; t < 2; ++t) {
        w.WriteLine(w.TenantHeading(t));
        for (int day = 0; day <= 6; ++day) {
            // In the table's order, so that a slot's record is the first one, as the sheet finds it.
            dao::Recordset rs = SystemDb.OpenRecordset(
                QStringLiteral("SELECT * FROM 711 WHERE tenant_no =%1 and week_no = %2").arg(t).arg(day), dao::Dynaset);
            QString line = w.Caption(26 + day) + QStringLiteral(": ");
            for (int s = 0; s < 4; ++s) {
                // The hour, minute and value cells as the sheet shows them: a slot without a record
                // its preset or nothing; a part not set leaves its place blank.
                if (rs.RecordCount() > 0)
                    rs.FindFirst(QStringLiteral("time_no =") + QString::number(s));
                const QStringList cells =
                    rs.RecordCount() == 0 || rs.NoMatch()
                        ? mmc700::Shown711WithoutRecord(s)
                        : QStringList{Number710(rs.Value(3)), Number710(rs.Value(4)), Number710(rs.Value(5), 1)};
                const auto two = [](const QString &cell) {
                    return cell.isEmpty() ? QStringLiteral("  ") : cell.rightJustified(2, QLatin1Char('0'));
                };
                const QString text = two(cells[0]) + QStringLiteral("-") + two(cells[1]) + QStringLiteral(":") +
                                     (cells[2].isEmpty() ? QStringLiteral(" ") : cells[2]) + QStringLiteral(")");
                line += PadTo(w.Caption(1 + 3 * s) + QStringLiteral("(") + text, 17);
            }
            w.WriteLine(line);
            rs.Close();
        }
    }
}

void Routes712(WriterFrame &w)
{
    const int routes = ((SystemModel >= 5 && SystemModel <= 8) || (SystemModel >= 30 && SystemModel <= 37)) ? 32 : 16;
    const int classes = (SystemModel == 17 || SystemModel == 18) ? 4 : 8;
    for (int t = 0; t < 2; ++t) {
        for (int r = 0; r < routes; ++r) {
            const QString heading =
                w.TenantHeading(t) + w.Caption(301) + QStringLiteral(" : ") + TwoDigits(r + 1) + QString(4, QLatin1Char(' '));
            dao::Recordset rs = SystemDb.OpenRecordset(
                QStringLiteral("SELECT * FROM 712 WHERE tenant_no = %1 and route_no = %2").arg(t).arg(r), dao::Dynaset);
            if (!w.WriteHeading(heading, rs.RecordCount() == 0)) {
                rs.Close();
                continue;
            }
            for (int z = 0; z <= 3; ++z) {
                QString line = w.LangText(8558) + QString::number(z + 1) + QStringLiteral(": ");
                for (int c = 1; c <= classes; ++c) {
                    line += QString::number(c) + QStringLiteral("(");
                    rs.FindFirst(QStringLiteral("zone_no = %1 and lcr_class = %2").arg(z).arg(c - 1));
                    // A class without a record keeps its labels and columns, with no values, so that
                    // each class stands under the one above it.
                    if (!rs.NoMatch())
                        line += PadTo(w.Caption(35) + QStringLiteral(":") +
                                          portsheet::StationOfPort(rs.Value(4), qint16(t)).trimmed(),
                                      16) +
                                PadTo(w.Caption(36) + QStringLiteral(":") + Number710(rs.Value(5), 1), 13) +
                                QStringLiteral(")   ");
                    else
                        line += PadTo(w.Caption(35) + QStringLiteral(":"), 16) + PadTo(w.Caption(36) + QStringLiteral(":"), 13) +
                                QStringLiteral(")   ");
                    if (c % 2 == 0) {
                        w.WriteLine(line);
                        line = QString(7, QLatin1Char(' '));
                    }
                }
            }
            rs.Close();
        }
    }
}

// 713 and 7131: on models 17 and 18 field 0 holds the tenant and field 1 the entry. The entries the
// sheet's rows stand for, each by its first record, labelled with the sheet's captions.
void Entries713(WriterFrame &w)
{
    const bool swapped = SystemModel == 17 || SystemModel == 18;
    SheetEntries listed(w.MmcNo);
    TenantList710(
        w, QStringLiteral("SELECT * FROM ") + QString::number(w.MmcNo) + QStringLiteral(" WHERE tenant_no =%1 ORDER BY entry_no"),
        false, false, [&](const dao::Recordset &rs) {
            const QVariant entry = rs.Value(swapped ? 1 : 0);
            // A row without its entry number is left out like a row not in use.
            if (IsNotSetWord(rs.Value(0)) || !listed.Shows(rs, entry, {0, 1}))
                return;
            w.WriteLine(QStringLiteral("(") + PadTo(QString::number(entry.toInt() + 1), 3) + QStringLiteral(") ") +
                        PadTo(w.Caption(1) + QStringLiteral(": ") + mmc700::EntryNumberText713(rs.Value(2)), 6) +
                        PadTo(w.Caption(2) + QStringLiteral(": ") + TrimmedText(rs.Value(3)), 33) + w.Caption(3) +
                        QStringLiteral(": ") + TrimmedText(rs.Value(4)));
        });
}

// The entries the sheet shows (its rows of the model, an entry with incoming digits), each by its
// first record; each setting and destination as the sheet shows it for the record's tenant.
void Entries714(WriterFrame &w)
{
    const QString six(6, QLatin1Char(' '));
    SheetEntries listed(714);
    TenantList710(w, QStringLiteral("SELECT * FROM 714 WHERE tenant_no =%1 ORDER BY entry_no "), false, false,
                  [&](const dao::Recordset &rs) {
                      const QVariant entry = rs.Value(0);
                      if (dao::IsNull(entry) || entry.toInt() >= listed.Count(mmc700::DidEntriesShown) ||
                          dao::IsNull(rs.Value(3)) || !listed.Shows(rs, entry, {0, 1}))
                          return;
                      const QVariantList record = portsheet::FieldsOf(rs, 0, rs.FieldCount());
                      const qint16 tenant = qint16(rs.Value(1).toInt());
                      const auto cell = [&](int col) { return mmc700::DidCellText(record, col, w.Items(), tenant); };
                      w.WriteLine(QStringLiteral("(") + PadTo(QString::number(entry.toInt() + 1), 3) + QStringLiteral(") ") +
                                  PadTo(w.Caption(1) + QStringLiteral(" : ") + TrimmedText(rs.Value(3)), 37) + w.Caption(14) +
                                  QStringLiteral(" : ") + TrimmedText(rs.Value(18)));
                      // The settings of the columns the sheet shows.
                      QString settings = six;
                      for (int col : {17, 16, 15, 18, 19})
                          if (mmc700::DidColumnShown(col))
                              settings += PadTo(w.Caption(col) + QStringLiteral(": ") + cell(col), 15);
                      w.WriteLine(settings);
                      QString line = six;
                      for (int k = 1; k <= 6; ++k) {
                          const QString destination = cell(2 * k + 1);
                          line += w.LangText(8177) + QString::number(k) + QStringLiteral("(") +
                                  PadTo(destination.isEmpty() ? w.LangText(10000) : destination, 4) + QStringLiteral(")    ");
                          if (k % 3 == 0) {
                              w.WriteLine(line);
                              line = six;
                          }
                      }
                  });
}

// A port of 7141: nothing when empty, "B" for 137, else its tenant-1 station number as stored.
QString Port7141(WriterFrame &w, const QVariant &port)
{
    if (IsNotSetWord(port))
        return {};
    if (port.toInt() == 137)
        return QStringLiteral("B");
    return w.StationNumber(port).isEmpty() ? QString() : w.StoredStationNumber(port);
}

void Entries7141(WriterFrame &w)
{
    TenantList710(
        w, QStringLiteral("SELECT * FROM 7141 WHERE tenant_no =%1 ORDER BY entry_no "), true, false,
        [&](const dao::Recordset &rs) {
            if (IsNotSetWord(rs.Value(0)))
                return;
            w.WriteLine(QStringLiteral("(") + RightAlign(QString::number(rs.Value(0).toInt() + 1), 3) + QStringLiteral(") ") +
                        PadTo(w.Caption(1) + QStringLiteral(": ") + TrimmedText(rs.Value(3)), 37) + w.Caption(4) +
                        QStringLiteral(": ") + TrimmedText(rs.Value(7)));
            const QVariant code = rs.Value(6);
            w.WriteLine(QString(6, QLatin1Char(' ')) + PadTo(w.Caption(2) + QStringLiteral(": ") + Port7141(w, rs.Value(4)), 15) +
                        PadTo(w.Caption(3) + QStringLiteral(": ") + Port7141(w, rs.Value(5)), 15) +
                        PadTo(w.Caption(6) + QStringLiteral(": ") + Number710(rs.Value(2)), 15) +
                        PadTo(w.Caption(5) + QStringLiteral(": ") + w.ShownCode(code, 0), 15));
        });
}

// Every message the sheet lists, per tenant, as it shows it: the text of the message's first record,
// or its default where the tenant holds none yet.
void Messages715(WriterFrame &w)
{
    const int messages = SheetEntries(715).Count();
    for (int t = 0; t < 2; ++t) {
        QHash<int, QString> texts;
        ForEachQueryRow(QStringLiteral("SELECT * FROM 715 WHERE tenant_no =%1 ORDER BY msg_no ").arg(t), [&](dao::Recordset &rs) {
            const QVariant message = rs.Value(1);
            if (!dao::IsNull(message) && !texts.contains(message.toInt()))
                texts.insert(message.toInt(), TrimmedText(rs.Value(2)));
        });
        w.WriteLine(w.TenantHeading(t).chopped(1));
        w.StartItems();
        for (int m = 0; m < messages; ++m) {
            const QString text = texts.contains(m) ? texts.value(m) : GetDefaultText(w.Defaults(), qint16(m + 1), 1, 0, 0);
            w.AddItem(QStringLiteral("(") + PadTo(QString::number(m + 1), 2) + QStringLiteral(") ") + PadTo(text, 20), 3);
        }
        w.FlushLine();
    }
}

void Parts716(WriterFrame &w)
{
    const bool small = SystemModel == 17 || SystemModel == 18;
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v <= 3; ++v) {
            const QString heading = QStringLiteral("(") + w.LangText(8000) + QString::number(t + 1) + QStringLiteral(") ") +
                                    PadTo(w.ItemText(v), 12) + QStringLiteral(": ");
            QString sql = QStringLiteral("SELECT * FROM 716 WHERE tenant_no = %1 and item_no = %2").arg(t).arg(v);
            if (v == 0)
                sql += QStringLiteral(" ");
            else
                sql += v == 3 ? QStringLiteral(" ORDER BY port_no") : QStringLiteral(" ORDER BY entry_data");
            dao::Recordset rs = SystemDb.OpenRecordset(sql, dao::Dynaset);
            if (v == 0) {
                const QVariant code = rs.RecordCount() > 0 ? rs.Value(3) : QVariant();
                w.WriteLine(heading + portsheet::CodedText(w.Items(), code, 10, 10));
                rs.Close();
                continue;
            }
            // The codes views show their entries without records too; the station view lists PINs.
            if (!w.WriteHeading(heading, v == 3 && rs.RecordCount() == 0)) {
                rs.Close();
                continue;
            }
            w.StartItems();
            if (v == 3) {
                // Each station the tenant's sheet lists, by the record the sheet finds (the first of its
                // port: the query keeps the table's order within a port), in port order; a PIN number not
                // set shows nothing, as on the sheet.
                FirstRecords first;
                for (; !rs.EOF(); rs.MoveNext()) {
                    const QVariant port = rs.Value(2);
                    if (dao::IsNull(port) || !first.First(rs, {2}) || w.StationNumber(port, 2 + t).isEmpty() || !w.Lists(port, t))
                        continue;
                    const QVariant pin = rs.Value(3);
                    const QString n = IsNotSetByte(pin) ? QString() : QString::number(pin.toInt() + 1);
                    w.AddItem(WriterFrame::LabelOf(w.StoredStationNumber(port, 2 + t)) + n + QString(4, QLatin1Char(' ')), 6);
                }
            } else {
                // The codes views: every entry the sheet's rows show, each by its first record (an entry
                // without one shows no code and the first PIN use).
                QHash<int, QPair<QVariant, QVariant>> entries;
                for (; !rs.EOF(); rs.MoveNext()) {
                    const QVariant number = rs.Value(3);
                    if (!dao::IsNull(number) && !entries.contains(number.toInt()))
                        entries.insert(number.toInt(), {rs.Value(4), rs.Value(5)});
                }
                for (int n = 0; n < mmc700::CodeEntries716(v); ++n) {
                    const auto [code, pin] = entries.value(n);
                    if (v == 1) {
                        QString item = QStringLiteral("(") + PadTo(QString::number(n + 1), 2) + QStringLiteral(") ") +
                                       PadTo(QStringLiteral("Code : ") + TrimmedText(code), 14);
                        if (!small)
                            item += PadTo(QStringLiteral("Use PIN : ") + portsheet::CodedText(w.Items(), pin, 20, 20), 17) +
                                    QStringLiteral("   ");
                        w.AddItem(item, 2);
                    } else {
                        w.Line +=
                            QStringLiteral("(") + QString::number(n + 1) + QStringLiteral(") ") + PadTo(TrimmedText(code), 14);
                    }
                }
            }
            if (v == 2)
                w.WriteLine(w.Line);
            else
                w.FlushLine();
            w.Line.clear();
            rs.Close();
        }
    }
}

void SystemTexts717(WriterFrame &w)
{
    w.Mmc.MoveFirst();
    w.WriteLine(w.Caption(2) + QStringLiteral(" ") + w.Caption(1) + QStringLiteral(" : ") + PadTo(w.TextOf(0), 9) + w.Caption(3) +
                QStringLiteral(" ") + w.Caption(1) + QStringLiteral(" : ") + w.TextOf(1));
}

// The station number of a 718 entry's port in the entry's tenant, as the sheet shows it; language text
// 10000 when it has none.
QString StationOf718(WriterFrame &w, const QVariant &port, const QVariant &tenant)
{
    const QString number = portsheet::StationOfPort(port, qint16(tenant.toInt())).trimmed();
    return number.isEmpty() ? w.LangText(10000) : number;
}

void Entries718(WriterFrame &w)
{
    SheetEntries listed(718);
    TenantList710(w, QStringLiteral("SELECT * FROM 718 WHERE tenant_no =%1 ORDER BY entry_no "), false, true,
                  [&](const dao::Recordset &rs) {
                      if (!listed.Shows(rs, rs.Value(0), {0, 3}))
                          return;
                      w.AddItem(QStringLiteral("(") + PadTo(QString::number(rs.Value(0).toInt() + 1), 3) + QStringLiteral(") ") +
                                    PadTo(w.Caption(1) + QStringLiteral(" : ") + StationOf718(w, rs.Value(1), rs.Value(3)), 18) +
                                    PadTo(w.Caption(2) + QStringLiteral(" : ") + TrimmedText(rs.Value(2)), 15),
                                2);
                  });
}

void Texts719(WriterFrame &w)
{
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 719 ORDER BY text_no "), dao::Dynaset);
    SheetEntries listed(719);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (!listed.Shows(rs, rs.Value(0), {0}))
            continue;
        w.AddItem(QStringLiteral("(") + PadTo(QString::number(rs.Value(0).toInt() + 1), 2) + QStringLiteral(") ") +
                      PadTo(TrimmedText(rs.Value(2)), 19),
                  3);
    }
    w.FlushLine();
    rs.Close();
}

} // namespace

void PrintFileDataOfMmc_710(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {710, Entries710},  {711, WeeklySlots711}, {712, Routes712},    {713, Entries713},
        {7131, Entries713}, {714, Entries714},     {7141, Entries7141}, {715, Messages715},
        {716, Parts716},    {717, SystemTexts717}, {718, Entries718},   {719, Texts719},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
