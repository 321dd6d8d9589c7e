// The text writer of MMC 700-709, 7091 and 7092: the class-of-service table of tenant 1 (701), the
// named entries (702, 703), the character rows of the keypad (704), the speed-dial entries (705), and
// the entries of each tenant (707; 708, 709, 7091 and 7092 three to a line).
#include "mmc/700/Mmc700Group.h"
#include "mmc/common/PortSheet.h"
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "shell/common/Globals.h"

namespace printfile {

namespace {

// "(" + the entry number left-aligned in three + ") ".
QString EntryLabel700(int number)
{
    return QStringLiteral("(") + PadTo(QString::number(number), 3) + QStringLiteral(") ");
}

void ClassesOfService701(WriterFrame &w)
{
    dao::Recordset list =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 701 ORDER BY id"), dao::Dynaset);
    QList<QPair<int, QString>> features;
    for (; !list.EOF(); list.MoveNext())
        if (ItemInfoApplies(list) && !dao::IsNull(list.Value(1)))
            features.append({list.Value(1).toInt(), TrimmedText(list.Value(2))});
    list.Close();
    if (features.isEmpty()) {
        w.WriteLine(w.LangText(2247));
        return;
    }
    const int classes = mmc700::ClassCount();
    for (const auto &[feature, name] : features) {
        // The toll type's item codes are 10 higher than what is stored.
        const int offset = feature == mmc700::TollFeature() ? 10 : 0;
        QString line = PadTo(name, 11) + QStringLiteral(": ");
        for (int m = 1; m <= classes; ++m) {
            const bool found =
                w.FindRow(QStringLiteral("tenant_no = 0 and cos_no = %1 and feat_no = %2").arg(m - 1).arg(feature));
            const QVariant v = found ? w.Field(3) : QVariant();
            const QString shown = w.ShownCode(v, offset + mmc700::DefaultSetting(feature, m - 1), offset);
            line += PadTo(QStringLiteral("(") + TwoDigits(m) + QStringLiteral(")") + shown, 9);
            if (m % 6 == 0) {
                w.WriteLine(line);
                line = PadTo(QString(), 11) + QStringLiteral("  "); // under the first class
            }
        }
        if (!line.isEmpty())
            w.WriteLine(line);
    }
}

// The six settings of fields first to first + 5 (the sheet's columns of the same numbers, on entry row
// `row`), each labelled with its column's caption.
QString Settings702(WriterFrame &w, const dao::Recordset &rs, int first, int row)
{
    QString text;
    for (int m = 0; m < 6; ++m)
        text += PadTo(w.Caption(10 + m) + QStringLiteral(":") +
                          portsheet::CodedText(w.Items(), rs.Value(first + m), 0, 0, w.CellCodes(row, first + m)),
                      7);
    return text;
}

// The entries the sheet's rows stand for (row 1 entry 0), each by its first record, that have a name.
void NamedEntries702(WriterFrame &w)
{
    SheetEntries listed(w.MmcNo);
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY entry_no").arg(w.MmcNo), dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant entry = rs.Value(0);
        if (!listed.Shows(rs, entry, {0}) || IsNotSetText(rs.Value(1)))
            continue;
        w.WriteLine(EntryLabel700(entry.toInt() + 1) + PadTo(rs.Value(1).toString().trimmed(), 13) + QStringLiteral(": (") +
                    w.LangText(8000) + QStringLiteral("1) ") + Settings702(w, rs, 2, entry.toInt() + 2));
    }
    rs.Close();
}

void CharacterRows704(WriterFrame &w)
{
    for (int r = 0; r <= 2; ++r) {
        const bool found = w.FindRow(QStringLiteral("char_no =") + QString::number(r));
        QString line = QChar(QLatin1Char(char('X' + r))) + QStringLiteral(" : ");
        for (int k = 1; k <= 12; ++k) {
            const QString key = k <= 10 ? QString::number(k - 1) : k == 11 ? QStringLiteral("*") : QStringLiteral("#");
            const QVariant v = found ? w.Field(k) : QVariant();
            line += PadTo(QStringLiteral("(") + key + QStringLiteral(") ") +
                              portsheet::CodedText(w.Items(), v, 0, 0, w.CellCodes(k, r + 1)),
                          10);
            if (k == 6 || k == 12) {
                w.WriteLine(line);
                line = QString(4, QLatin1Char(' '));
            }
        }
    }
}

void SpeedDial705(WriterFrame &w)
{
    // The entries the sheet lists: as many as the size the table's first record holds, from the base.
    dao::Recordset first = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 705"), dao::Dynaset);
    const int entries = first.EOF() ? 0 : mmc700::SpeedDialEntries(first.Value(0), 1);
    first.Close();
    const int base = mmc700::SpeedDialBase();
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 705 ORDER BY spd_no"), dao::Dynaset);
    FirstRecords firstOfEntry;
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant number = rs.Value(1);
        if (dao::IsNull(number) || number.toInt() < base || number.toInt() >= base + entries || !firstOfEntry.First(rs, {1}))
            continue;
        w.WriteLine(QStringLiteral("(") + QString::number(number.toInt()) + QStringLiteral(") ") + w.Caption(1) +
                    QStringLiteral("  : ") + TrimmedText(rs.Value(4)));
        const QVariant port = rs.Value(2);
        const QString digits = TrimmedText(rs.Value(3));
        QString s = digits;
        if (!IsNotSetWord(port)) {
            const QString station = w.StationNumber(port);
            if (digits.isEmpty())
                s = station;
            else if (!station.isEmpty())
                s = station + QStringLiteral("-") + digits;
        }
        w.WriteLine(QString(6, QLatin1Char(' ')) + w.Caption(3) + QStringLiteral(" : ") + s);
    }
    rs.Close();
}

void Entries707(WriterFrame &w)
{
    SheetEntries listed(707);
    for (int t = 0; t < 2; ++t) {
        dao::Recordset rs = SystemDb.OpenRecordset(
            QStringLiteral("SELECT * FROM 707 WHERE tenant_no =%1 ORDER BY entry_no").arg(t), dao::Dynaset);
        if (!w.WriteHeading(w.TenantHeading(t), rs.RecordCount() == 0)) {
            rs.Close();
            continue;
        }
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant entry = rs.Value(0);
            // An entry without a code shows nothing on the sheet.
            if (!listed.Shows(rs, entry, {0, 1}) || IsBlankText(rs.Value(2)))
                continue;
            // The codes are listed as stored: showing them is what this list is for.
            w.WriteLine(EntryLabel700(entry.toInt() + 1) + w.Caption(1) + QStringLiteral(" : ") +
                        PadTo(TrimmedText(rs.Value(2)), 15) + w.Caption(2) + QStringLiteral(" : ") +
                        mmc700::AuthorisationClassText(rs.Value(3)));
        }
        rs.Close();
    }
}

// 708, 709, 7091, 7092: the count of items runs on from tenant 1 into tenant 2.
void EntryNames708(WriterFrame &w)
{
    const int entryField = w.MmcNo == 708 ? 0 : 1;
    SheetEntries listed(w.MmcNo);
    for (int t = 0; t < 2; ++t) {
        dao::Recordset rs = SystemDb.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE tenant_no =%2 ORDER BY entry_no").arg(w.MmcNo).arg(t), dao::Dynaset);
        if (!w.WriteHeading(w.TenantHeading(t), rs.RecordCount() == 0)) {
            rs.Close();
            continue;
        }
        w.Line.clear();
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant entry = rs.Value(entryField);
            if (!listed.Shows(rs, entry, {0, 1}))
                continue;
            w.AddItem(EntryLabel700(entry.toInt() + 1) + PadTo(TrimmedText(rs.Value(2)), 17), 3);
        }
        w.FlushLine();
        rs.Close();
    }
}

} // namespace

void PrintFileDataOfMmc_700(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {701, ClassesOfService701}, {702, NamedEntries702}, {703, NamedEntries702}, {704, CharacterRows704},
        {705, SpeedDial705},        {707, Entries707},      {708, EntryNames708},   {709, EntryNames708},
        {7091, EntryNames708},      {7092, EntryNames708},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
