// The text writers of MMC 740-749 (codes and numbers of stations and tenants: 741, 743, 744, 745,
// 746, 747, 748, 749) and of MMC 750-799 (names, flag blocks, codes, entries and rates of each tenant, and
// seven values: 750, 755, 756, 757, 760, 761, 762).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/730/Mmc730Group.h"
#include "shell/common/Globals.h"

#include <QMap>

#include <algorithm>

namespace printfile {

namespace {

// A code field as its sheet shows it; an empty field reads as code `empty` (0, or 1 on the 757
// sheet). (741, 743 and 744 print their codes as their sheets show them: mmc730::CodeText740.)
QString Code740(WriterFrame &w, const QVariant &value, int empty = 0)
{
    return w.ShownCode(value, empty);
}

void Codes741(WriterFrame &w)
{
    for (int t = 0; t < 2; ++t) {
        // The code of each port by its first record, as the sheet finds it.
        QMap<int, QVariant> codeOf;
        FirstRecords first;
        ForEachQueryRow(QStringLiteral("SELECT * FROM 741 WHERE tenant_no =%1 ORDER BY port_no").arg(t), [&](dao::Recordset &rs) {
            if (!dao::IsNull(rs.Value(0)) && first.First(rs, {0}))
                codeOf.insert(rs.Value(0).toInt(), rs.Value(2));
        });
        // The ports the tenant's sheet lists, in port order: a port without a record shows the code the
        // sheet shows for one not set.
        const std::optional<QList<int>> &rows = w.PortRows(t);
        QList<int> ports = rows ? *rows : codeOf.keys();
        std::sort(ports.begin(), ports.end());
        ports.erase(std::unique(ports.begin(), ports.end()), ports.end());
        if (!w.WriteHeading(w.TenantHeading(t), codeOf.isEmpty() && ports.isEmpty()))
            continue;
        w.StartItems();
        for (int port : ports) {
            const QString number = w.StationNumber(port, 2 + t);
            if (!number.isEmpty())
                w.AddItem(WriterFrame::LabelOf(number) + PadTo(mmc730::CodeText740(741, w.Items(), codeOf.value(port)), 5), 6);
        }
        w.FlushLine();
    }
}

void Stations743(WriterFrame &w)
{
    w.ForEachKey({0}, [&] {
        const QString number = w.StationNumber(w.Field(0));
        if (number.isEmpty() || !w.Lists(w.Field(0)))
            return;
        QString line = WriterFrame::LabelOf(number);
        for (int i = 1; i <= 2; ++i)
            line += PadTo(w.Caption(i + 1) + QStringLiteral(": ") + w.StationNumber(w.Field(i)), 20);
        w.WriteLine(line + w.Caption(4) + QStringLiteral(": ") + mmc730::CodeText740(743, w.Items(), w.Field(3)));
    });
}

// Each tenant's six codes as its sheet shows them; a tenant without a record shows each code not set.
void Codes744(WriterFrame &w)
{
    for (int t = 0; t < 2; ++t) {
        w.WriteLine(w.TenantHeading(t));
        const bool found = w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t));
        QString line;
        for (int j = 1; j <= 6; ++j)
            line += QStringLiteral("(") + QString::number(j) + QStringLiteral(") ") +
                    PadTo(mmc730::CodeText740(744, w.Items(), found ? w.Field(j) : QVariant()), 8);
        w.WriteLine(line);
    }
}

void Station745(WriterFrame &w)
{
    const QVariant port = w.Field(0);
    // No line end: the section's closing line breaks end the line.
    w.Write(w.Caption(0) + QStringLiteral(" : ") + (IsNotSetWord(port) ? w.LangText(10000) : w.StationNumber(port)));
}

// 746 and 747: after the caption each tenant's value as its sheet shows it, "Tenantn(value)" (a tenant
// without a record as the sheet shows one).
void TenantValues740(WriterFrame &w)
{
    QString line = w.Caption(0) + QStringLiteral(" : ");
    for (int t = 0; t < 2; ++t) {
        const bool found = w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t));
        const QVariant stored = found ? w.Field(1) : QVariant();
        QString part = w.LangText(8000) + QString::number(t + 1) + QStringLiteral("(");
        part += w.MmcNo == 746 ? mmc730::Text746(w.Items(), found, stored) : mmc730::Text747(stored);
        line += part + QStringLiteral(")") + (t == 0 ? QStringLiteral("     ") : QString());
    }
    w.WriteLine(line);
}

// 748 (a number, six a line) and 749 (a code, four a line).
void Stations748(WriterFrame &w)
{
    const bool codes = w.MmcNo == 749;
    w.ForEachKey({0}, [&] {
        const QString number = w.StationNumber(w.Field(0));
        if (number.isEmpty() || !w.Lists(w.Field(0)))
            return;
        const QString label = WriterFrame::LabelOf(number);
        if (codes)
            w.AddItem(label + PadTo(mmc730::CodeText740(749, w.Items(), w.Field(1)), 9), 4);
        else
            w.AddItem(label + PadTo(PlainValue(w.Field(1), 255), 5), 6);
    });
    w.FlushLine();
}

// The sheet's two rows on one line: each row's caption (captions 3 and 4, below the three of the header
// row) with the caption of the text column and the row's text, and the code column's caption and text
// where the sheet shows one (a table without records).
void Names750(WriterFrame &w)
{
    const QString code = mmc730::Code750(w.Mmc.RecordCount() > 0);
    QString line;
    for (int k = 0; k <= 1; ++k) {
        line += w.Caption(k + 3) + QStringLiteral(" ") + w.Caption(1) + QStringLiteral(": ");
        if (!IsNotSetText(w.FieldOrNull(k)))
            line += w.Field(k).toString().trimmed() + QStringLiteral("     ");
        if (!code.isEmpty())
            line += w.Caption(2) + QStringLiteral(": ") + code + QStringLiteral("     ");
    }
    w.WriteLine(line);
}

void Flags755(WriterFrame &w)
{
    const int blocks = SystemModel >= 9 && SystemModel <= 16 ? 1 : 3;
    const QString flags = TrimmedText(w.Field(0));
    for (int b = 1; b <= blocks; ++b) {
        w.WriteLine(QStringLiteral("(") + w.Caption(0) + QStringLiteral(" ") + QString::number(b) + QStringLiteral(" )"));
        // The caption is a column of its own, so that the second line starts under the first flag.
        constexpr int captionColumn = 2;
        QString line = PadTo(w.Caption(1) + QStringLiteral(": "), 0, captionColumn);
        for (int j = 1; j <= 8; ++j) {
            const int at = 8 * (b - 1) + j - 1;
            const QString mark = at < flags.size() && flags.at(at) == QLatin1Char('1') ? w.LangText(294) : w.LangText(10000);
            line += PadTo(PadTo(QString::number(j) + QStringLiteral("(") + mark, 6) + QStringLiteral(")"), 10);
            if (j == 4 || j == 8) {
                w.WriteLine(line);
                line = PadTo(QString(), 0, captionColumn);
            }
        }
    }
}

void Codes757(WriterFrame &w)
{
    QString line;
    for (int k = 1; k <= 10; ++k) {
        line += w.Caption(0) + QString::number(k) + QStringLiteral("(") + PadTo(Code740(w, w.FieldOrNull(k - 1), 1), 3) +
                QStringLiteral(")  ");
        if (k == 5 || k == 10) {
            w.WriteLine(line);
            line.clear();
        }
    }
}

void Entries760(WriterFrame &w, dao::Recordset &rs)
{
    SheetEntries listed(760);
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
        const QVariant number = rs.Value(2);
        // An entry the sheet does not list (no number, beyond its rows, a later record), or that it
        // shows empty (no name), is not printed.
        if (!listed.Shows(rs, number, {2}))
            continue;
        const QString name = mmc730::NameText760(rs.Value(3));
        if (name.isEmpty())
            continue;
        const QString note = w.Caption(1) + QStringLiteral(": ") + name;
        w.WriteLine(QStringLiteral("(") + w.Caption(0) + QStringLiteral(": ") + PadTo(QString::number(number.toInt()), 5) +
                    PadTo(note, 21) + QStringLiteral(")"));
        QString line = QStringLiteral(" ") + w.Caption(2) + QStringLiteral(" : ");
        for (int j = 1; j <= 8; ++j)
            line += PadTo(QString::number(j) + QStringLiteral("(") + Code740(w, rs.Value(j + 3)), 5) + QStringLiteral(")  ");
        w.WriteLine(line);
    }
}

// Every entry of the 761 sheet, as it shows its row (mmc730::Texts761; an entry without a record: the
// kind "%" and a rate of 0).
void Rates761(WriterFrame &w, dao::Recordset &rs)
{
    for (int k = 1; k <= 8; ++k) {
        const QString start = w.Caption(0) + QString::number(k) + QStringLiteral(": ");
        bool found = false;
        if (rs.RecordCount() > 0) {
            rs.FindFirst(QStringLiteral("entry_no =") + QString::number(k - 1));
            found = !rs.NoMatch();
        }
        const QStringList texts = mmc730::Texts761(found ? &rs : nullptr, w.Items());
        const QString a = PadTo(PadTo(w.Caption(3) + QStringLiteral("(") + texts[2], 19) + QStringLiteral(")"), 22);
        const QString b = PadTo(PadTo(w.Caption(1) + QStringLiteral("(") + texts[0], 20) + QStringLiteral(")"), 23);
        w.WriteLine(start + a + b + w.Caption(2) + QStringLiteral("(") + texts[1] + QStringLiteral(")"));
    }
}

void Tenants760(WriterFrame &w)
{
    for (int t = 0; t < 2; ++t) {
        dao::Recordset rs = SystemDb.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE tenant_no =%2 ORDER BY entry_no ").arg(w.MmcNo).arg(t), dao::Dynaset);
        const QString heading = QStringLiteral("(") + w.LangText(8000) + QString::number(t + 1) + QStringLiteral(")");
        if (w.MmcNo == 761) { // its sheet shows every entry, a tenant without records too
            w.WriteLine(heading);
            Rates761(w, rs);
        } else if (rs.RecordCount() == 0) {
            w.WriteLine(heading + w.LangText(2247));
        } else {
            w.WriteLine(heading);
            Entries760(w, rs);
        }
        rs.Close();
    }
}

void Values762(WriterFrame &w)
{
    QString line;
    for (int j = 0; j <= 6; ++j) {
        const QString value =
            mmc730::Text762(w.FindRow(QStringLiteral("entry_no = ") + QString::number(j)) ? w.Field(2) : QVariant());
        line += w.Caption(4 + 2 * j) + QStringLiteral("(") + RightAlign(value, 3) + QStringLiteral(")  ");
    }
    w.WriteLine(line);
}

} // namespace

void PrintFileDataOfMmc_740(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {741, Codes741},        {743, Stations743},     {744, Codes744},    {745, Station745},
        {746, TenantValues740}, {747, TenantValues740}, {748, Stations748}, {749, Stations748},
    };
    WriteSectionFromFirst(mmc, mmcNo, body, sections);
}

void PrintFileDataOfMmc_750(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {750, Names750},
        {755, Flags755},
        {756, [](WriterFrame &w) { w.WriteLine(w.Caption(0) + QStringLiteral(" : ") + Code740(w, w.FieldOrNull(0))); }},
        {757, Codes757},
        {760, Tenants760},
        {761, Tenants760},
        {762, Values762},
    };
    WriteSectionFromFirst(mmc, mmcNo, body, sections);
}

} // namespace printfile
