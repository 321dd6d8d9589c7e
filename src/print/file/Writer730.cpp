// The text writer of MMC 730-739: the entries of each tenant (730), the twelve tables (732) and plans
// (733) of each tenant, the member lists (734), the numbers of each tenant's stations (735) and the
// values of each card slot (736, 737).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/730/Mmc730Group.h"
#include "mmc/800/Sheets800.h"

#include "shell/common/Globals.h"

namespace printfile {

namespace {

// A byte stored 0-based, shown 1-based; "" when it is Null or 255.
QString OneBased730(const QVariant &value)
{
    return IsNotSetByte(value) ? QString() : QString::number(value.toInt() + 1);
}

// The value of a kind field and its value field (732 and 733). Station numbers are those of the
// table's own tenant, as the sheets show them.
QString KindValue730(WriterFrame &w, const QVariant &kind, const QVariant &value, bool letters, int tenant)
{
    if (IsNotSetByte(kind) || kind.toInt() == 0)
        return {};
    switch (kind.toInt()) {
    case 2: {
        const std::optional<int> base = GroupPortBase(SystemModel);
        return base && !IsNotSetWord(value) ? w.StationNumber(value.toInt() + *base, 2 + tenant) : QString();
    }
    case 6:
        return QStringLiteral("P") + (dao::IsNull(value) ? QString() : TwoDigits(value.toInt() + 1));
    case 4:
    case 7:
    case 8:
        if (letters)
            return kind.toInt() == 4 ? QStringLiteral("B") : kind.toInt() == 7 ? QStringLiteral("C") : QStringLiteral("D");
        break;
    default:
        break;
    }
    return IsNotSetWord(value) ? QString() : w.StationNumber(value, 2 + tenant);
}

// Runs `rows` on the query of each tenant, after its heading; a tenant without rows gets its heading
// and "no data".
void ForEachTenant730(WriterFrame &w, const QString &sql, int keyField, const std::function<void(dao::Recordset &, int)> &rows)
{
    for (int t = 0; t < 2; ++t) {
        SqlText = sql.arg(t);
        dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
        if (rs.RecordCount() == 0) {
            w.WriteLine(w.TenantHeading(t) + w.LangText(2247));
        } else {
            w.WriteLine(w.TenantHeading(t));
            w.Line.clear();
            FirstRecords first; // a key's first record only, as the sheet shows it
            for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext())
                if (first.First(rs, {keyField}))
                    rows(rs, t);
            w.FlushLine();
        }
        rs.Close();
    }
}

void Entries730(WriterFrame &w)
{
    ForEachTenant730(w, QStringLiteral("SELECT * FROM 730 WHERE tenant_no =%1 ORDER BY entry_no"), 0, [&](dao::Recordset &rs, int) {
        const QVariant entry = rs.Value(0);
        if (IsNotSetWord(entry))
            return;
        w.AddItem(QStringLiteral("(") + RightAlign(QString::number(entry.toInt() + 1), 3) + QStringLiteral(") ") +
                      PadTo(w.Caption(1) + QStringLiteral(":") + (IsNotSetText(rs.Value(2)) ? QString() : rs.Value(2).toString().trimmed()), 20) +
                      PadTo(w.Caption(2) + QStringLiteral(":") + OneBased730(rs.Value(3)), 13),
                  2);
    });
}

QString Heading730(WriterFrame &w, int t, int caption, int k)
{
    return QStringLiteral("(") + w.LangText(8000) + QString::number(t + 1) + QStringLiteral("   ") + w.Caption(caption) + QStringLiteral(" : ") +
           TwoDigits(k + 1) + QStringLiteral(" ) ");
}

void Tables732(WriterFrame &w)
{
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(732);
    const int entries = layout.rows - layout.fixedRows; // the sheet's rows 1.. stand for entries 0..
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 12; ++k) {
            const QString heading = Heading730(w, t, 301, k);
            SqlText = QStringLiteral("SELECT * FROM 732 WHERE tenant_no =%1 and table_no =%2 ORDER BY entry_no").arg(t).arg(k);
            dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
            if (rs.RecordCount() == 0) {
                w.WriteLine(heading + w.LangText(2247));
                rs.Close();
                continue;
            }
            w.WriteLine(heading);
            FirstRecords first;
            for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
                const QVariant entry = rs.Value(2);
                // An entry the sheet does not list (no number, or beyond its rows) is not printed.
                if (dao::IsNull(entry) || entry.toInt() < 0 || entry.toInt() >= entries || !first.First(rs, {2}))
                    continue;
                const QString text = IsNotSetText(rs.Value(3)) ? QString() : rs.Value(3).toString().trimmed();
                w.WriteLine(QStringLiteral("(") + RightAlign(QString::number(entry.toInt() + 1), 3) + QStringLiteral(") ") +
                            PadTo(w.Caption(1) + QStringLiteral(" : ") + text, 25) + w.Caption(3) + QStringLiteral(" : ") +
                            mmc730::TargetText732(rs.Value(4), rs.Value(5), qint16(t)));
            }
            rs.Close();
        }
    }
}

void Plans733(WriterFrame &w)
{
    const QString more = w.LangText(9329);
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 12; ++k) {
            const QString heading = Heading730(w, t, 0, k);
            SqlText = QStringLiteral("SELECT * FROM 733 WHERE tenant_no =%1 and plan_no =%2").arg(t).arg(k);
            dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
            if (rs.RecordCount() == 0) {
                w.WriteLine(heading + w.LangText(2247));
                rs.Close();
                continue;
            }
            rs.MoveFirst();
            const auto f = [&](int field) { return rs.Value(field); };
            const auto stored = [&](int field) { return PlainValue(f(field), 255); };
            const auto c = [&](int caption) { return w.Caption(caption); };
            w.WriteLine(heading + c(1) + QStringLiteral(" ") + c(27) + QStringLiteral(" : ") + OneBased730(f(2)));
            QString line = QStringLiteral(" ") + PadTo(w.LangText(9227), 14) + QStringLiteral(": ");
            for (int n = 1; n <= 6; ++n)
                line += PadTo(QStringLiteral("(") + QString::number(n) + QStringLiteral(")") + OneBased730(f(n + 2)), 8);
            w.WriteLine(line);
            w.WriteLine(QStringLiteral(" ") + PadTo(PadTo(c(8) + QStringLiteral(" ") + more, 14) + QStringLiteral(": ") + OneBased730(f(9)), 23) +
                        PadTo(PadTo(c(25) + QStringLiteral(" ") + more, 8) + QStringLiteral(": ") + OneBased730(f(26)), 17) + c(21) +
                        QStringLiteral(" ") + c(47) + QStringLiteral(": ") + stored(22));
            const QVariant plan = f(23);
            w.WriteLine(QStringLiteral(" ") + PadTo(PadTo(c(23) + QStringLiteral(" ") + c(50), 14) + QStringLiteral(": ") + stored(25), 23) +
                        PadTo(c(22) + QStringLiteral(" ") + c(48), 8) + QStringLiteral(": ") +
                        w.ShownCode(plan, 20, 20));
            for (int cap : {9, 12, 15, 18})
                w.WriteLine(QStringLiteral(" ") + PadTo(PadTo(c(cap) + QStringLiteral(" ") + more, 14) + QStringLiteral(": ") + OneBased730(f(cap + 1)), 23) +
                            PadTo(c(37), 8) + QStringLiteral(": ") + KindValue730(w, f(cap + 2), f(cap + 3), false, t));
            rs.Close();
        }
    }
}

void Members734(WriterFrame &w)
{
    ForEachTenant730(w, QStringLiteral("SELECT * FROM 734 WHERE tenant_no =%1 ORDER BY table_no"), 1, [&](dao::Recordset &rs, int) {
        const QVariant table = rs.Value(1);
        if (IsNotSetByte(table))
            return;
        QStringList members;
        for (int f = 2; f <= 6; ++f)
            if (!IsNotSetByte(rs.Value(f)))
                members.append(OneBased730(rs.Value(f)));
        w.AddItem(QStringLiteral("(") + PadTo(w.LangText(8481) + QString::number(table.toInt() + 1), 7) + QStringLiteral(") ") +
                      PadTo(members.join(QLatin1Char('+')), 15),
                  3);
    });
}

void Stations735(WriterFrame &w)
{
    ForEachTenant730(w, QStringLiteral("SELECT * FROM 735 WHERE tenant_no =%1 ORDER BY port_no"), 0, [&](dao::Recordset &rs, int t) {
        const QString number = w.StationNumber(rs.Value(0), 2 + t);
        if (number.isEmpty())
            return;
        w.AddItem(WriterFrame::LabelOf(number) + PadTo(OneBased730(rs.Value(2)), 5), 6);
    });
}

// 736 and 737: a line per card slot, in the table's order.
void Slots736(WriterFrame &w)
{
    // The 737 values are numbers where the sheet stores numbers, item codes everywhere else.
    const bool numbers = CountryCode == 1 && ((SystemModel >= 1 && SystemModel <= 16) || (SystemModel >= 30 && SystemModel <= 37));
    w.ForEachKey({0, 1}, [&] {
        if (IsNotSetByte(w.Field(0)) || IsNotSetByte(w.Field(1)))
            return;
        QString line = w.LangText(227) + QString::number(w.Field(0).toInt() + 1) + QStringLiteral(" - ") + w.LangText(228) +
                       TwoDigits(w.Field(1).toInt() + 1) + QStringLiteral(" : ");
        if (w.MmcNo == 736) {
            w.WriteLine(line + OneBased730(w.Field(2)));
            return;
        }
        for (int k = 2; k <= 3; ++k) {
            const QVariant v = w.Field(k);
            const QString value = IsNotSetByte(v) ? QString() : numbers ? OneBased730(v) : w.ItemText(v.toInt());
            const QString cell = QStringLiteral("(") + w.Caption(k) + QStringLiteral(") ") + value;
            line += k == 2 ? PadTo(cell, numbers ? 14 : 20) : cell;
        }
        w.WriteLine(line);
    });
}

} // namespace

void PrintFileDataOfMmc_730(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    switch (mmcNo) {
    case 730: Entries730(w); break;
    case 732: Tables732(w); break;
    case 733: Plans733(w); break;
    case 734: Members734(w); break;
    case 735: Stations735(w); break;
    case 736:
    case 737: Slots736(w); break;
    default: break;
    }
}

} // namespace printfile
