// The text writer of MMC 850-899 and 8511. Layouts: 850 (the system's cards and card types, the YEG
// cards' two flags and the mask cards' bit strings, the masks read from the 850 row by the slot of
// each card of table 999), 851 and 852 (two lines an entry), 853 (stations or numbers per type, five
// a line), 854 (one line of times), 856 (a port and two dates an entry), 859 (card types and versions)
// and 860 (eight settings). 855, 857, 858, 861-899 and 8511 have none.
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

bool Between850(int v, int low, int high)
{
    return v >= low && v <= high;
}

// The item text of a code; a number beyond the 16-bit range of the texts shows nothing.
QString CodeItem850(WriterFrame &w, int code)
{
    return code > 32767 ? QString() : w.ItemText(code);
}

// 0 for an empty (Null or 255) code field, else its value.
int CodeOf850(const QVariant &v)
{
    return IsNotSetByte(v) ? 0 : v.toInt();
}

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

QString GroupHeading850(WriterFrame &w, int caption)
{
    return QStringLiteral("(") + PadTo(w.Caption(caption), 6) + QStringLiteral(") ");
}

QString FlagText850(WriterFrame &w, const QVariant &v)
{
    return w.LangText(IsNotSetByte(v) ? 295 : 294);
}

// Eight characters, bit 0 first; Null counts as 0.
QString BitString850(const QVariant &v)
{
    const int bits = dao::IsNull(v) ? 0 : v.toInt();
    QString text;
    for (int b = 0; b < 8; ++b)
        text += (bits >> b) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString SlotLabel850(const dao::Recordset &card)
{
    return QStringLiteral("C") + QString::number(card.Value(0).toInt() + 1) + QStringLiteral("-S") + QString::number(card.Value(1).toInt() + 1);
}

dao::Recordset OpenCardTypes850()
{
    SqlText = QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel));
    return SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
}

// The cards of table 999 that the query selects, each with the byte of the 850 row that belongs to
// its cabinet and slot.
void ForEachCard850(WriterFrame &w, const QString &sql, const std::function<void(const dao::Recordset &, const QVariant &)> &card)
{
    SqlText = sql;
    dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        w.PrintItemCount = 26 + 9 * rs.Value(0).toInt() + rs.Value(1).toInt();
        card(rs, w.Field(w.PrintItemCount));
    }
    rs.Close();
}

void Cards850(WriterFrame &w)
{
    dao::Recordset types = OpenCardTypes850();
    const auto cardText = [&](int field) {
        const QVariant v = w.Field(field);
        return IsNotSetByte(v) ? w.LangText(10000) : ReferenceName(types, "card_id", v);
    };
    const auto item = [&](int caption, const QString &text, int captionWidth = 0) {
        return PadTo(PadTo(w.Caption(caption), captionWidth) + QStringLiteral(": ") + text, 17);
    };
    const auto number = [&](int field) { return PlainValue(w.Field(field), 255); };

    for (int lineNo = 0; lineNo < 2; ++lineNo) {
        QString line;
        for (int g = 2 * lineNo; g < 2 * lineNo + 2; ++g) {
            const int b = 3 + 4 * g;
            line += GroupHeading850(w, b) + PadTo(w.Caption(b + 1) + QStringLiteral(": ") + number(2 * g), 12) +
                    PadTo(w.Caption(b + 3) + QStringLiteral(": ") + number(2 * g + 1), 22);
        }
        w.WriteLine(line);
    }
    w.WriteLine(GroupHeading850(w, 19) + item(20, cardText(8)) + item(22, cardText(9)) + item(24, cardText(10)) +
                item(26, BitString850(w.Field(11))));
    w.WriteLine(GroupHeading850(w, 29) + item(30, cardText(13)) + item(32, cardText(14)) + item(34, cardText(15)));
    w.WriteLine(GroupHeading850(w, 35) + item(36, FlagText850(w, w.Field(16)), 8) + item(38, cardText(17), 8) + item(40, cardText(18), 8) +
                item(42, cardText(19), 8));
    w.WriteLine(GroupHeading850(w, 45) + item(46, FlagText850(w, w.Field(21)), 8) + item(48, cardText(22), 8) + item(50, cardText(23), 8) +
                item(52, cardText(24), 8));
    w.WriteLine(GroupHeading850(w, 28) + item(27, FlagText850(w, w.Field(12))) + item(43, FlagText850(w, w.Field(20))) + w.Caption(53) +
                QStringLiteral(": ") + FlagText850(w, w.Field(25)));

    const bool small = Between850(SystemModel, 9, 16);
    const bool large = Between850(SystemModel, 1, 8) || Between850(SystemModel, 30, 37);
    if (small || large) {
        // A Null mask counts as every bit set.
        ForEachCard850(w, small ? QStringLiteral("SELECT * FROM 999 WHERE (card_id = 29 or card_id = 23 or card_id = 41)")
                                : QStringLiteral("SELECT * FROM 999 WHERE (card_id = 24 or card_id = 29 or card_id = 52) "),
                       [&](const dao::Recordset &card, const QVariant &mask) {
                           const int bits = dao::IsNull(mask) ? 0xFF : mask.toInt();
                           QString line = QStringLiteral("(") + PadTo(SlotLabel850(card), 6) + QStringLiteral(") ");
                           for (int k = 1; k <= 2; ++k)
                               line += PadTo(PadTo(QStringLiteral("YEG ") + QString::number(k), 8) + QStringLiteral(": ") +
                                                 w.LangText(bits & k ? 294 : 295),
                                             17);
                           w.WriteLine(line);
                       });
        ForEachCard850(w, small ? QStringLiteral("SELECT * FROM 999 WHERE (card_id >= 34 and card_id <= 38)")
                                : QStringLiteral("SELECT * FROM 999 WHERE (card_id >= 47 and card_id <= 51) "),
                       [&](const dao::Recordset &card, const QVariant &mask) {
                           w.WriteLine(QStringLiteral("(") + PadTo(SlotLabel850(card), 6) + QStringLiteral(") ") +
                                       PadTo(ReferenceName(types, "card_id", card.Value(2)), 8) + QStringLiteral(": ") + BitString850(mask));
                       });
    }
    types.Close();
}

void Entries851(WriterFrame &w)
{
    SqlText = QStringLiteral("SELECT * FROM 851 ORDER BY entry_no");
    dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (IsNotSetByte(rs.Value(0)))
            continue;
        w.WriteLine(EntryNumber850(rs.Value(0)) + PadTo(PadTo(w.Caption(1), 4) + QStringLiteral(": ") + TextOf850(rs, 1), 19) +
                    PadTo(PadTo(w.Caption(4), 10) + QStringLiteral(": ") + TextOf850(rs, 4), 28) + w.Caption(5) + QStringLiteral(": ") +
                    TextOf850(rs, 5));
        w.WriteLine(QString(6, QLatin1Char(' ')) + PadTo(w.Caption(2) + QStringLiteral(": ") + TextOf850(rs, 2), 19) + PadTo(w.Caption(3), 10) +
                    QStringLiteral(": ") + TextOf850(rs, 3));
    }
    rs.Close();
}

// Every record, as the sheet shows every record of the table: the entry number as its column 0
// shows it (nothing for Null), the two codes as its columns 1 and 2 show them.
void Entries852(WriterFrame &w)
{
    const auto codes1 = portsheet::ColumnCodes(852, 1), codes2 = portsheet::ColumnCodes(852, 2);
    SqlText = QStringLiteral("SELECT * FROM 852 ORDER BY alarm_ring");
    dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant entry = rs.Value(0);
        const QString number = dao::IsNull(entry) ? QString() : QString::number(entry.toLongLong() + 1);
        w.WriteLine(QStringLiteral("(") + RightAlign(number, 3) + QStringLiteral(") ") +
                    PadTo(PadTo(w.Caption(3), 12) + QStringLiteral(": ") + TextOf850(rs, 3), 27) + PadTo(w.Caption(4), 12) +
                    QStringLiteral(": ") + TextOf850(rs, 4));
        w.WriteLine(QString(6, QLatin1Char(' ')) +
                    PadTo(PadTo(w.Caption(1), 12) + QStringLiteral(": ") + portsheet::CodedText(w.Items(), rs.Value(1), 0, 0, codes1), 27) +
                    PadTo(w.Caption(2), 12) + QStringLiteral(": ") + portsheet::CodedText(w.Items(), rs.Value(2), 0, 0, codes2));
    }
    rs.Close();
}

// Types 0-3 and 8 list ports by station number, types 4-7 numbers counted from 1; five a line: the
// records the sheet of the type shows, as it shows them.
void Types853(WriterFrame &w)
{
    for (int t = 0; t <= 8; ++t) {
        const QString heading = QStringLiteral("(") + w.Caption(301) + QStringLiteral(" : ") + w.ItemText(t) + QStringLiteral(") ");
        SqlText = QStringLiteral("SELECT * FROM 853 WHERE type = ") + QString::number(t) + QStringLiteral(" ORDER BY port_no");
        dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
        const QList<mmc850::Shown853> records = mmc850::ShownRecords853(rs, qint16(t));
        if (records.isEmpty()) { // none the sheet shows
            w.WriteLine(heading + w.LangText(2247));
            rs.Close();
            continue;
        }
        w.WriteLine(heading);
        w.Line.clear();
        w.PrintItemCount = 1;
        for (const mmc850::Shown853 &shown : records) {
            rs.SetBookmark(shown.bookmark);
            w.AddItem(QStringLiteral("(") + RightAlign(shown.column1, 4) + QStringLiteral(") ") + PadTo(w.ItemText(10 + rs.Value(2).toInt()), 8), 5);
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
        const QString time = IsNotSetByte(hour) && IsNotSetByte(minute) ? QString() : part(hour) + QStringLiteral(":") + part(minute);
        line += w.Caption(caption++) + PadTo(QStringLiteral("(") + PadTo(time, 5) + QStringLiteral(")"), 7);
    });
    w.WriteLine(line);
}

// The records the sheet lists (those with an entry number), as it shows them: the entry and its
// station, then a line for each of the two dates, each part beside its caption.
void Entries856(WriterFrame &w)
{
    const int limit = mmc850::Mmc856PortLimit(SystemModel);
    SqlText = QStringLiteral("SELECT * FROM 856 ORDER BY entry_no");
    dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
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
        w.WriteLine(PadTo(w.Caption(2 * row + 3), 17) + QStringLiteral(": ") + PadTo(card, 10) + w.Caption(3) + QStringLiteral(": ") +
                    mmc850::VersionText859(FieldOr850(w.Mmc, mmc850::VersionField859(row))));
    }
    cards.Close();
}

void Settings860(WriterFrame &w)
{
    const int offsets[6] = {0, 0, 10, 15, 5, 15};
    for (int caption = 2; caption <= 9; ++caption) {
        const int field = caption - 2;
        if (!mmc850::ShowsRow860(field + 1, w.Caption(caption))) // a row the sheet hides
            continue;
        const QVariant v = w.Field(field);
        const QString value = field < 6 ? CodeItem850(w, CodeOf850(v) + offsets[field]) : IsNotSetByte(v) ? QString() : v.toString();
        w.WriteLine(PadTo(QStringLiteral(" ") + w.Caption(caption), 38) + QStringLiteral(": ") + value);
    }
}

} // namespace

void PrintFileDataOfMmc_850(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    mmc.MoveLast();
    mmc.MoveFirst();
    switch (mmcNo) {
    case 850: Cards850(w); break;
    case 851: Entries851(w); break;
    case 852: Entries852(w); break;
    case 853: Types853(w); break;
    case 854: Times854(w); break;
    case 856: Entries856(w); break;
    case 859: Versions859(w); break;
    case 860: Settings860(w); break;
    default: break;
    }
}

} // namespace printfile
