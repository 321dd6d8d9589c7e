// The text writer of MMC 850-899 and 8511. Layouts: 850 (the rows its sheet shows: the settings of
// the model, the YEG cards' two flags and the mask cards' bit strings, one to a line), 851 and 852
// (two lines an entry), 853 (stations or numbers per type, five a line), 854 (one line of times), 856
// (a port and two dates an entry), 859 (card types and versions), 860 (the settings its sheet shows)
// and 8511 (its two rows). 855, 857, 858 and 861-899 have none.
#include "print/file/Writers840.h"
#include "print/file/WriterFrame.h"

#include "mmc/800/Sheets800.h"
#include "mmc/850/Mmc850Group.h"
#include "mmc/850/Sheets850.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/ReferenceNames.h"
#include "shell/common/Globals.h"

namespace printfile {

namespace {

// A field of the current row; a field the file's table does not have reads as Null, as the sheets
// of 851 and 859 read it (their tables may hold fewer fields than the layouts name).
QVariant FieldOr850(const dao::Recordset &rs, int field)
{
    return field < rs.FieldCount() ? rs.Value(field) : QVariant();
}

// The trimmed text of a field of `rs`; "" for Null or blank.
QString TextOf850(const dao::Recordset &rs, int field)
{
    return TrimmedText(FieldOr850(rs, field));
}

QString EntryNumber850(const QVariant &v)
{
    return QStringLiteral("(") + RightAlign(QString::number(v.toInt() + 1), 3) + QStringLiteral(") ");
}

// One line a row the sheet shows, as its preview prints it: the row's caption (the layout's, or a card
// row's slot) and unit, then its value, each as the sheet shows it.
void Cards850(WriterFrame &w)
{
    for (const mmc850::Row850 &row : mmc850::Rows850())
        if (row.shown)
            w.WriteLine(PadTo(row.row <= 26 ? w.Caption(row.row + 2) : row.caption + QLatin1Char(' ') + row.unit, 17) +
                        QStringLiteral(": ") + row.value);
}

void Entries851(WriterFrame &w)
{
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 851 ORDER BY entry_no"), dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (IsNotSetByte(rs.Value(0)))
            continue;
        w.WriteLine(EntryNumber850(rs.Value(0)) + PadTo(PadTo(w.Caption(1), 4) + QStringLiteral(": ") + TextOf850(rs, 1), 19) +
                    PadTo(PadTo(w.Caption(4), 10) + QStringLiteral(": ") + TextOf850(rs, 4), 28) + w.Caption(5) +
                    QStringLiteral(": ") + TextOf850(rs, 5));
        w.WriteLine(QString(6, QLatin1Char(' ')) + PadTo(w.Caption(2) + QStringLiteral(": ") + TextOf850(rs, 2), 19) +
                    PadTo(w.Caption(3), 10) + QStringLiteral(": ") + TextOf850(rs, 3));
    }
    rs.Close();
}

// Every record, as the sheet shows every record of the table: the entry number as its column 0
// shows it (nothing for Null), the two codes as its columns 1 and 2 show them.
void Entries852(WriterFrame &w)
{
    const auto codes1 = portsheet::ColumnCodes(852, 1), codes2 = portsheet::ColumnCodes(852, 2);
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 852 ORDER BY alarm_ring"), dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant entry = rs.Value(0);
        const QString number = dao::IsNull(entry) ? QString() : QString::number(entry.toLongLong() + 1);
        w.WriteLine(QStringLiteral("(") + RightAlign(number, 3) + QStringLiteral(") ") +
                    PadTo(PadTo(w.Caption(3), 12) + QStringLiteral(": ") + TextOf850(rs, 3), 27) + PadTo(w.Caption(4), 12) +
                    QStringLiteral(": ") + TextOf850(rs, 4));
        w.WriteLine(
            QString(6, QLatin1Char(' ')) +
            PadTo(PadTo(w.Caption(1), 12) + QStringLiteral(": ") + portsheet::CodedText(w.Items(), rs.Value(1), 0, 0, codes1),
                  27) +
            PadTo(w.Caption(2), 12) + QStringLiteral(": ") + portsheet::CodedText(w.Items(), rs.Value(2), 0, 0, codes2));
    }
    rs.Close();
}

// Types 0-3 and 8 list ports by station number, types 4-7 numbers counted from 1; five a line: the
// records the sheet of the type shows, as it shows them.
void Types853(WriterFrame &w)
{
    for (int t = 0; t <= 8; ++t) {
        const QString heading =
            QStringLiteral("(") + w.Caption(301) + QStringLiteral(" : ") + w.ItemText(t) + QStringLiteral(") ");
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 853 WHERE type = ") + QString::number(t) +
                                                       QStringLiteral(" ORDER BY port_no"),
                                                   dao::Dynaset);
        const QList<mmc850::Shown853> records = mmc850::ShownRecords853(rs, qint16(t));
        if (!w.WriteHeading(heading, records.isEmpty())) { // none the sheet shows
            rs.Close();
            continue;
        }
        w.StartItems();
        for (const mmc850::Shown853 &shown : records) {
            rs.SetBookmark(shown.bookmark);
            w.AddItem(QStringLiteral("(") + RightAlign(shown.column1, 4) + QStringLiteral(") ") +
                          PadTo(w.ItemText(10 + rs.Value(2).toInt()), 8),
                      5);
        }
        w.FlushLine();
        rs.Close();
    }
}

// One line: each row's caption (the sheet's "Time n") and its time, hour and minute as the sheet's
// cells show them ("??" for an empty one; nothing when both are).
void Times854(WriterFrame &w)
{
    QString line;
    int caption = 6;
    const auto part = [](const QVariant &v) { return IsNotSetByte(v) ? QStringLiteral("??") : TwoDigits(v.toInt()); };
    w.ForEachRow([&] {
        const QVariant hour = w.Field(0);
        const QVariant minute = w.Field(1);
        const QString time =
            IsNotSetByte(hour) && IsNotSetByte(minute) ? QString() : part(hour) + QStringLiteral(":") + part(minute);
        line += w.Caption(caption++) + PadTo(QStringLiteral("(") + PadTo(time, 5) + QStringLiteral(")"), 7);
    });
    w.WriteLine(line);
}

// The records the sheet lists (those with an entry number), as it shows them: the entry and its
// station, then a line for each of the two dates, each part beside its caption.
void Entries856(WriterFrame &w)
{
    const int limit = mmc850::Mmc856PortLimit(SystemModel);
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 856 ORDER BY entry_no"), dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (IsNotSetByte(rs.Value(1)))
            continue;
        w.WriteLine(QStringLiteral("(") + RightAlign(QString::number(rs.Value(1).toInt() + 1), 2) + QStringLiteral(": ") +
                    mmc850::StationText856(rs.Value(0), limit) + QStringLiteral(" )"));
        for (int k : {2, 6}) {
            QString line(5, QLatin1Char(' '));
            for (int f = k; f < k + 4; ++f)
                line += PadTo(w.Caption(f) + QStringLiteral(": ") + mmc850::PartText856(FieldOr850(rs, f)), 22);
            w.WriteLine(line);
        }
    }
    rs.Close();
}

// A line for each row the sheet shows (rows 1 to those of its layout, each captioned as the sheet
// captions it, mmc_text 2 x row + 3): the card where the row shows one, and the version, as the
// sheet's cells show them.
void Versions859(WriterFrame &w)
{
    dao::Recordset cards = sheets850::OpenCardRows();
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(859);
    for (int row = layout.fixedRows; row < layout.rows; ++row) {
        if (!mmc850::ShowsRow859(row))
            continue;
        const QString card = mmc850::ShowsCard859(row) ? sheets850::CardName(cards, FieldOr850(w.Mmc, row - 1)) : QString();
        w.WriteLine(PadTo(w.Caption(2 * row + 3), 17) + QStringLiteral(": ") + PadTo(card, 10) + w.Caption(3) +
                    QStringLiteral(": ") + mmc850::VersionText859(FieldOr850(w.Mmc, mmc850::VersionField859(row))));
    }
    cards.Close();
}

// A line for each row the sheet shows (rows 1 to those of its layout, row r the setting of field r - 1
// captioned mmc_text r + 1), with what its cell shows (without a record: each setting not set).
void Settings860(WriterFrame &w)
{
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(860);
    for (int row = layout.fixedRows; row < layout.rows; ++row) {
        const QString caption = w.Caption(row + 1);
        if (mmc850::ShowsRow860(row, caption))
            w.WriteLine(PadTo(QStringLiteral(" ") + caption, 38) + QStringLiteral(": ") +
                        mmc850::Text860(w.Items(), row, w.Mmc.RecordCount() > 0 ? FieldOr850(w.Mmc, row - 1) : QVariant()));
    }
}

// Its two rows, each beside its caption as the sheet shows it (without a record: each code not set).
void Modes8511(WriterFrame &w)
{
    for (int row = 0; row <= 1; ++row)
        w.WriteLine(PadTo(w.Caption(row), 20) + QStringLiteral(": ") +
                    mmc850::Text8511(w.Items(), w.Mmc.RecordCount() > 0 ? &w.Mmc : nullptr, row));
}

} // namespace

void PrintFileDataOfMmc_850(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {850, Cards850},   {851, Entries851},  {852, Entries852},  {853, Types853},   {854, Times854},
        {856, Entries856}, {859, Versions859}, {860, Settings860}, {8511, Modes8511},
    };
    WriterFrame w(mmc, mmcNo, body);
    if (mmc.RecordCount() > 0) { // 860 and 8511 are written for an empty table too
        mmc.MoveLast();
        mmc.MoveFirst();
    }
    WriteSection(w, sections);
}

} // namespace printfile
