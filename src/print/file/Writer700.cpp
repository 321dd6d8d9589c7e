// The text writer of MMC 700-709, 7091 and 7092: the class-of-service table of tenant 1 (701), the
// named entries (702, 703), the character rows of the keypad (704), the speed-dial entries (705), and
// the entries of each tenant (707; 708, 709, 7091 and 7092 three to a line).
#include "mmc/700/Mmc700Group.h"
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

QString TrimmedText700(const QVariant &value)
{
    return IsNotSetText(value) ? QString() : value.toString().trimmed();
}

void ClassesOfService701(WriterFrame &w)
{
    SqlText = QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 701 ORDER BY id");
    dao::Recordset list = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    QList<QPair<int, QString>> features;
    for (; !list.EOF(); list.MoveNext())
        if (ItemInfoApplies(list) && !dao::IsNull(list.Value(1)))
            features.append({list.Value(1).toInt(), TrimmedText700(list.Value(2))});
    list.Close();
    if (features.isEmpty()) {
        w.WriteLine(w.LangText(2247));
        return;
    }
    int classes = 30;
    if (SystemModel == 17)
        classes = 4;
    else if (SystemModel >= 18 && SystemModel <= 29)
        classes = 10;
    for (const auto &[feature, name] : features) {
        const bool special = (feature == 240 && SystemModel < 30) || (feature == 248 && SystemModel >= 30);
        QString line = PadTo(name, 11) + QStringLiteral(": ");
        for (int m = 1; m <= classes; ++m) {
            const bool found = w.FindRow(QStringLiteral("tenant_no = 0 and cos_no = %1 and feat_no = %2").arg(m - 1).arg(feature));
            const QVariant v = found ? w.Field(3) : QVariant();
            int code = special ? 17 : 0;
            if (found && !IsNotSetByte(v))
                code = v.toInt() + (special ? 10 : 0);
            line += PadTo(QStringLiteral("(") + TwoDigits(m) + QStringLiteral(")") + w.ItemText(code), 9);
            if (m % 6 == 0) {
                w.WriteLine(line);
                line = PadTo(QString(), 11) + QStringLiteral("  "); // under the first class
            }
        }
        if (!line.isEmpty())
            w.WriteLine(line);
    }
}

// The six settings lettered B to G of fields first to first + 5.
QString Settings702(WriterFrame &w, const dao::Recordset &rs, int first)
{
    QString text;
    for (int m = 0; m < 6; ++m) {
        const QVariant v = rs.Value(first + m);
        text += PadTo(QChar(QLatin1Char(char('B' + m))) + QStringLiteral(":") + w.ShownCode(v, 0), 7);
    }
    return text;
}

void NamedEntries702(WriterFrame &w)
{
    SqlText = QStringLiteral("SELECT * FROM %1 ORDER BY entry_no").arg(w.MmcNo);
    dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    // A layout with more columns keeps a second group of six settings in fields 8 to 13.
    const bool secondGroup = rs.FieldCount() >= 14;
    for (; !rs.EOF(); rs.MoveNext()) {
        if (IsNotSetText(rs.Value(1)))
            continue;
        const QVariant entry = rs.Value(0);
        const QString number = dao::IsNull(entry) ? QString() : QString::number(entry.toInt() + 1);
        w.WriteLine(QStringLiteral("(") + PadTo(number, 3) + QStringLiteral(") ") + PadTo(rs.Value(1).toString().trimmed(), 13) +
                    QStringLiteral(": (") + w.LangText(8000) + QStringLiteral("1) ") + Settings702(w, rs, 2));
        if (secondGroup)
            w.WriteLine(QStringLiteral(" ") + PadTo(QString(), 3) + QStringLiteral("  ") + PadTo(QString(), 13) + QStringLiteral("  (") +
                        w.LangText(8000) + QStringLiteral("2) ") + Settings702(w, rs, 8));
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
            line += PadTo(QStringLiteral("(") + key + QStringLiteral(") ") + w.ShownCode(v, 0), 10);
            if (k == 6 || k == 12) {
                w.WriteLine(line);
                line = QString(4, QLatin1Char(' '));
            }
        }
    }
}

void SpeedDial705(WriterFrame &w)
{
    SqlText = QStringLiteral("SELECT * FROM 705 ORDER BY spd_no");
    dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant number = rs.Value(1);
        if (IsNotSetWord(number))
            continue;
        w.WriteLine(QStringLiteral("(") + QString::number(number.toInt()) + QStringLiteral(") ") + w.Caption(1) + QStringLiteral("  : ") +
                    TrimmedText700(rs.Value(4)));
        const QVariant port = rs.Value(2);
        const QString digits = TrimmedText700(rs.Value(3));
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
    for (int t = 0; t < 2; ++t) {
        SqlText = QStringLiteral("SELECT * FROM 707 WHERE tenant_no =%1 ORDER BY entry_no").arg(t);
        dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
        if (rs.RecordCount() == 0) {
            w.WriteLine(w.TenantHeading(t) + w.LangText(2247));
            rs.Close();
            continue;
        }
        w.WriteLine(w.TenantHeading(t));
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant entry = rs.Value(0);
            if (IsNotSetWord(entry))
                continue;
            // The codes are listed as stored: showing them is what this list is for.
            w.WriteLine(EntryLabel700(entry.toInt() + 1) + w.Caption(1) + QStringLiteral(" : ") + PadTo(TrimmedText700(rs.Value(2)), 15) +
                        w.Caption(2) + QStringLiteral(" : ") + mmc700::AuthorisationClassText(rs.Value(3)));
        }
        rs.Close();
    }
}

// 708, 709, 7091, 7092: the count of items runs on from tenant 1 into tenant 2.
void EntryNames708(WriterFrame &w)
{
    const int entryField = w.MmcNo == 708 ? 0 : 1;
    for (int t = 0; t < 2; ++t) {
        SqlText = QStringLiteral("SELECT * FROM %1 WHERE tenant_no =%2 ORDER BY entry_no").arg(w.MmcNo).arg(t);
        dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
        if (rs.RecordCount() == 0) {
            w.WriteLine(w.TenantHeading(t) + w.LangText(2247));
            rs.Close();
            continue;
        }
        w.WriteLine(w.TenantHeading(t));
        w.Line.clear();
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant entry = rs.Value(entryField);
            if (IsNotSetWord(entry))
                continue;
            w.AddItem(EntryLabel700(entry.toInt() + 1) + PadTo(TrimmedText700(rs.Value(2)), 17), 3);
        }
        w.FlushLine();
        rs.Close();
    }
}

} // namespace

void PrintFileDataOfMmc_700(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    switch (mmcNo) {
    case 701:
        ClassesOfService701(w);
        break;
    case 702:
    case 703:
        NamedEntries702(w);
        break;
    case 704:
        CharacterRows704(w);
        break;
    case 705:
        SpeedDial705(w);
        break;
    case 707:
        Entries707(w);
        break;
    case 708:
    case 709:
    case 7091:
    case 7092:
        EntryNames708(w);
        break;
    default:
        break;
    }
}

} // namespace printfile
