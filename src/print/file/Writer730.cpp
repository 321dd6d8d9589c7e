// The text writer of MMC 730-739: the entries of each tenant (730), the twelve tables (732) and plans
// (733) of each tenant, the member lists (734), the numbers of each tenant's stations (735) and the
// values of each card slot (736, 737).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/730/Mmc730Group.h"

#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace printfile {

namespace {

// A byte stored 0-based, shown 1-based; "" when it is Null or 255.
QString OneBased730(const QVariant &value)
{
    return IsNotSetByte(value) ? QString() : QString::number(value.toInt() + 1);
}

// Runs `rows` on the query of each tenant, after its heading; a tenant without rows gets its heading
// and "no data".
void ForEachTenant730(WriterFrame &w, const QString &sql, int keyField, const std::function<void(dao::Recordset &, int)> &rows)
{
    for (int t = 0; t < 2; ++t) {
        dao::Recordset rs = SystemDb.OpenRecordset(sql.arg(t), dao::Dynaset);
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
    const int entries = SheetEntries(730).Count();
    ForEachTenant730(w, QStringLiteral("SELECT * FROM 730 WHERE tenant_no =%1 ORDER BY entry_no"), 0,
                     [&](dao::Recordset &rs, int) {
                         const QVariant entry = rs.Value(0);
                         // An entry the sheet does not list (no number, or beyond its rows) is not printed.
                         if (dao::IsNull(entry) || entry.toInt() < 0 || entry.toInt() >= entries)
                             return;
                         const auto [name, number] = mmc730::EntryTexts730(rs.Value(2), rs.Value(3));
                         w.AddItem(QStringLiteral("(") + RightAlign(QString::number(entry.toInt() + 1), 3) +
                                       QStringLiteral(") ") + PadTo(w.Caption(1) + QStringLiteral(":") + name.trimmed(), 20) +
                                       PadTo(w.Caption(2) + QStringLiteral(":") + number, 13),
                                   2);
                     });
}

QString Heading730(WriterFrame &w, int t, int caption, int k)
{
    return QStringLiteral("(") + w.LangText(8000) + QString::number(t + 1) + QStringLiteral("   ") + w.Caption(caption) +
           QStringLiteral(" : ") + TwoDigits(k + 1) + QStringLiteral(" ) ");
}

void Tables732(WriterFrame &w)
{
    SheetEntries listed(732);
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 12; ++k) {
            const QString heading = Heading730(w, t, 301, k);
            dao::Recordset rs = SystemDb.OpenRecordset(
                QStringLiteral("SELECT * FROM 732 WHERE tenant_no =%1 and table_no =%2 ORDER BY entry_no").arg(t).arg(k),
                dao::Dynaset);
            if (!w.WriteHeading(heading, rs.RecordCount() == 0)) {
                rs.Close();
                continue;
            }
            for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
                const QVariant entry = rs.Value(2);
                // An entry the sheet does not list (no number, beyond its rows, a later record) is not printed.
                if (!listed.Shows(rs, entry, {0, 1, 2}))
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
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 12; ++k) {
            const QString heading = Heading730(w, t, 0, k);
            dao::Recordset rs = SystemDb.OpenRecordset(
                QStringLiteral("SELECT * FROM 733 WHERE tenant_no =%1 and plan_no =%2").arg(t).arg(k), dao::Dynaset);
            const bool found = rs.RecordCount() > 0;
            if (found)
                rs.MoveFirst();
            // Column c of the sheet shows field c + 1 of the plan's record; a plan without one shows
            // each column's default.
            const auto shown = [&](int column, const std::function<QString(const QVariant &)> &text) {
                return found ? text(rs.Value(column + 1)) : GetDefaultText(w.Defaults(), qint16(column), 1, 1, 0);
            };
            const auto oneBased = [&](int column) { return shown(column, OneBased730); };
            const auto stored = [&](int column) { return shown(column, [](const QVariant &v) { return PlainValue(v, 255); }); };
            const auto c = [&](int caption) { return w.Caption(caption); };
            // A column's label is its captions as the sheet's two header rows show them.
            const auto label = [&](int column) { return c(column) + QStringLiteral(" ") + c(column + 26); };
            w.WriteLine(heading + label(1) + QStringLiteral(" : ") + oneBased(1));
            QString line = QStringLiteral(" ") + PadTo(w.LangText(9227), 14) + QStringLiteral(": ");
            for (int n = 1; n <= 6; ++n)
                line += PadTo(QStringLiteral("(") + QString::number(n) + QStringLiteral(")") + oneBased(n + 1), 8);
            w.WriteLine(line);
            w.WriteLine(QStringLiteral(" ") + PadTo(PadTo(label(8), 14) + QStringLiteral(": ") + oneBased(8), 23) +
                        PadTo(PadTo(label(25), 8) + QStringLiteral(": ") + oneBased(25), 17) + label(21) + QStringLiteral(": ") +
                        stored(21));
            w.WriteLine(QStringLiteral(" ") + PadTo(PadTo(label(23), 14) + QStringLiteral(": ") + oneBased(23), 23) +
                        PadTo(PadTo(label(24), 8) + QStringLiteral(": ") + stored(24), 17) + label(22) + QStringLiteral(": ") +
                        shown(22, [&](const QVariant &v) { return w.ShownCode(v, 20, 20); }));
            // The kind of a step's target (column cap + 1) stands in a hidden column beside the target.
            for (int cap : {9, 12, 15, 18})
                w.WriteLine(QStringLiteral(" ") + PadTo(PadTo(label(cap), 14) + QStringLiteral(": ") + oneBased(cap), 23) +
                            PadTo(c(37), 8) + QStringLiteral(": ") + shown(cap + 2, [&](const QVariant &target) {
                                return mmc730::DestinationText733(rs.Value(cap + 2), target, qint16(t));
                            }));
            rs.Close();
        }
    }
}

// Every table the sheet lists for each tenant (its rows stand for tables 0..), by its first record: the
// values set, joined by "+"; a table without a record shows none.
void Members734(WriterFrame &w)
{
    const int tables = SheetEntries(734).Count();
    for (int t = 0; t < 2; ++t) {
        QHash<int, QStringList> membersOf;
        ForEachQueryRow(QStringLiteral("SELECT * FROM 734 WHERE tenant_no =%1 ORDER BY table_no").arg(t),
                        [&](dao::Recordset &rs) {
                            const QVariant table = rs.Value(1);
                            if (dao::IsNull(table) || membersOf.contains(table.toInt()))
                                return;
                            QStringList &members = membersOf[table.toInt()];
                            for (int f = 2; f <= 6; ++f)
                                if (!IsNotSetByte(rs.Value(f)))
                                    members.append(OneBased730(rs.Value(f)));
                        });
        w.WriteLine(w.TenantHeading(t));
        w.StartItems();
        for (int table = 0; table < tables; ++table)
            w.AddItem(QStringLiteral("(") + PadTo(w.LangText(8481) + QString::number(table + 1), 7) + QStringLiteral(") ") +
                          PadTo(membersOf.value(table).join(QLatin1Char('+')), 15),
                      3);
        w.FlushLine();
    }
}

void Stations735(WriterFrame &w)
{
    ForEachTenant730(w, QStringLiteral("SELECT * FROM 735 WHERE tenant_no =%1 ORDER BY port_no"), 0,
                     [&](dao::Recordset &rs, int t) {
                         const QString number = w.StationNumber(rs.Value(0), 2 + t);
                         // A port the tenant's sheet does not list is not printed.
                         if (number.isEmpty() || !w.Lists(rs.Value(0), t))
                             return;
                         w.AddItem(WriterFrame::LabelOf(number) + PadTo(OneBased730(rs.Value(2)), 5), 6);
                     });
}

// 736 and 737: a line per card the sheet lists, in its order, by the card's first record.
void Slots736(WriterFrame &w)
{
    for (const auto &[cabinet, slot] : mmc730::CardsOf736(w.MmcNo)) {
        if (IsNotSetByte(cabinet) || IsNotSetByte(slot))
            continue;
        const bool found = w.FindRow(QStringLiteral("cabinet_no = ") + QString::number(cabinet.toInt()) +
                                     QStringLiteral(" and slot_no = ") + QString::number(slot.toInt()));
        QString line = SlotNameCell(cabinet.toInt(), slot.toInt()) + QStringLiteral(" : ");
        if (w.MmcNo == 736) {
            w.WriteLine(line + (found ? OneBased730(w.Field(2)) : QString()));
            continue;
        }
        // The 737 levels are numbers where the sheet shows numbers, item texts everywhere else.
        const bool numbers =
            CountryCode == 1 && ((SystemModel >= 1 && SystemModel <= 16) || (SystemModel >= 30 && SystemModel <= 37));
        for (int k = 2; k <= 3; ++k) {
            const QString cell = QStringLiteral("(") + w.Caption(k) + QStringLiteral(") ") +
                                 mmc730::LevelText737(w.Items(), found ? w.Field(k) : QVariant(), found);
            line += k == 2 ? PadTo(cell, numbers ? 14 : 20) : cell;
        }
        w.WriteLine(line);
    }
}

} // namespace

void PrintFileDataOfMmc_730(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {730, Entries730},  {732, Tables732}, {733, Plans733}, {734, Members734},
        {735, Stations735}, {736, Slots736},  {737, Slots736},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
