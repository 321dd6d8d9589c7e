// The text writer of the sub-tables of MMC 830-839: a block per IP card slot with its card's version
// from the card table 999 (8311), the numbering tables of calls out and in (8321), and the one-row
// settings of 8341, 8351 and 8361, one labelled field to a line.
//
//   labelled item   caption padded to the branch's width, ": ", the value
//   address value   four fields joined by "."; nothing when one is Null (255 prints as 255)
//   number value    a field in plain decimal; nothing when Null or 255 (32767 in a 16-bit field)
//   text value      a text field trimmed; nothing when Null or blank
//   coded value     the item text of field + offset; of the fallback code when the field is Null or 255
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/800/Sheets800.h"
#include "mmc/830/Mmc830Group.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"

namespace printfile {

namespace {

QString Coded8311(WriterFrame &w, const dao::Recordset &rs, int field, int offset, int fallback)
{
    const QVariant v = rs.Value(field);
    return w.ShownCode(v, fallback, offset);
}

QString Text8311(const dao::Recordset &rs, int field)
{
    return TrimmedText(rs.Value(field));
}

// The version of the card in a slot: "V" and the tens of the number that field 15's hexadecimal
// digits spell as decimal digits (0x23 is 23, "V2"), for the card types 56 and 57 only. Nothing for
// another card, an empty slot, an empty field 15, or a digit A to F, which spells no number.
QString CardVersion8311(WriterFrame &w, const dao::Recordset &rs)
{
    const QVariant card =
        w.CardValue(QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(rs.Value(0).toInt()).arg(rs.Value(1).toInt()), 2);
    const QVariant version = rs.Value(15);
    if (IsNotSetByte(card) || (card.toInt() != 56 && card.toInt() != 57) || IsNotSetByte(version))
        return {};
    const int byte = version.toInt() & 0xFF;
    if (byte / 16 > 9 || byte % 16 > 9)
        return {};
    return QStringLiteral("V") + QString::number(byte / 16);
}

// 8311: per card the sheet lists a heading and four lines of two items.
void Slots8311(WriterFrame &w)
{
    ForEachListedCard(w, [&] {
        dao::Recordset &rs = w.Mmc;
        w.WriteLine(QStringLiteral("(") + CardSlotName(SystemModel, rs.Value(0).toInt(), rs.Value(1).toInt()) +
                    QStringLiteral(")"));
        const auto line = [&](int caption, const QString &first, const QString &second) {
            w.WriteLine(QStringLiteral(" ") + PadTo(w.Caption(caption), 11) + QStringLiteral(": ") + PadTo(first, 22) +
                        PadTo(w.Caption(caption + 1), 11) + QStringLiteral(": ") + second);
        };
        line(2, DottedAddress(rs, 2), PadTo(DottedAddress(rs, 6), 22));
        line(4, DottedAddress(rs, 10), PlainValue(rs.Value(14), 255));
        // The two coded fields as the sheet's cells show them (a code outside a cell's codes as its number).
        const auto coded = [&](int field, int offset) {
            return mmc830::CardFieldText(8311, field, w.Items(), w.Defaults(), rs)
                .value_or(Coded8311(w, rs, field, offset, offset));
        };
        line(6, CardVersion8311(w, rs), coded(16, 0));
        line(8, coded(17, 10), DottedAddress(rs, 18));
    });
}

// 8321: the list of calls out, then that of calls in; per table the sheet lists (grid row r stands
// for table r - 1), a heading, the columns the sheet shows in that list, two to a line, as it shows
// them (mmc830::ListText; a table without a record: its defaults), and a line holding one blank.
void Lists8321(WriterFrame &w)
{
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(8321);
    for (int list = 0; list <= 1; ++list) {
        const QString word = list == 0 ? QStringLiteral("Out  , ") : QStringLiteral("In  , ");
        for (int r = layout.fixedRows; r < layout.rows; ++r) {
            dao::Recordset *record = w.FindRow(QStringLiteral("in_out = ") + QString::number(list) +
                                               QStringLiteral(" and table_no = ") + QString::number(r - 1))
                                         ? &w.Mmc
                                         : nullptr;
            w.WriteLine(QStringLiteral("(") + w.Caption(301) + QStringLiteral(" : ") + word + w.Caption(0) +
                        QStringLiteral(" : ") + QString::number(r) + QStringLiteral(")"));
            QString line = QStringLiteral(" ");
            int count = 0;
            for (int c = 1; c <= 8; ++c) {
                if (!mmc830::ColumnShown8321(list, c))
                    continue;
                line += PadTo(w.Caption(c), 11) + QStringLiteral(": ") +
                        PadTo(mmc830::ListText(8321, r, c, w.Items(), w.Defaults(), record), 15);
                if (++count % 2 == 0) {
                    w.WriteLine(line);
                    line = QStringLiteral(" ");
                }
            }
            if (count % 2 != 0)
                w.WriteLine(line);
            w.WriteLine(QStringLiteral(" "));
        }
    }
}

// One line of a one-row settings table.
struct SettingLine8311 {
    int caption;
    int field;
    char kind;        // 'C' coded, 'N' number, 'T' text, 'A' address, 'W' word of two bytes, 'P' number + 1
    int offset = 0;   // coded: added to the field
    int fallback = 0; // coded: the code of an empty field
};

// A number of a 16-bit field is empty at 32767, as the sheets have it, not at 255 (a value it may hold).
QString SettingValue8311(WriterFrame &w, dao::Recordset &rs, const SettingLine8311 &s)
{
    switch (s.kind) {
    case 'C':
        // A code of 8341's record as its sheet's row shows it (one beyond the row's codes as its number).
        if (w.MmcNo == 8341 && rs.RecordCount() > 0 && !IsNotSetByte(rs.Value(s.field)))
            if (const std::optional<QString> shown = mmc830::FieldText8341(s.field, w.Items(), w.Defaults(), rs))
                return *shown;
        return Coded8311(w, rs, s.field, s.offset, s.fallback);
    case 'N': return PlainValue(rs.Value(s.field), rs.Fields(s.field).Type() == dao::Integer ? 32767 : 255);
    case 'T': return Text8311(rs, s.field);
    case 'A': return DottedAddress(rs, s.field);
    case 'W': {
        const std::optional<int> n = ByteWord(rs.Value(s.field), rs.Value(s.field + 1));
        return n ? QString::number(*n) : QString();
    }
    case 'P': return IsNotSetByte(rs.Value(s.field)) ? QString() : QString::number(rs.Value(s.field).toInt() + 1);
    default: return {};
    }
}

const QList<SettingLine8311> Lines8341 = {
    {2, 0, 'T'},           {3, 1, 'C', 0, 0},     {4, 2, 'C', 5, 6},     {5, 3, 'C', 10, 12},   {6, 4, 'C', 20, 20},
    {7, 5, 'C', 0, 0},     {8, 6, 'C', 0, 0},     {9, 7, 'T'},           {10, 8, 'C', 35, 35},  {11, 9, 'N'},
    {12, 10, 'C', 40, 40}, {13, 11, 'C', 30, 30}, {14, 12, 'C', 20, 20}, {15, 13, 'C', 30, 30}, {16, 14, 'W'},
    {17, 16, 'W'},         {18, 18, 'N'},         {19, 19, 'P'},         {20, 20, 'C', 45, 45},
};

// 8351: the rows of the sheet's first page that hold fields 0 to 7, 9 to 11 and 17 to 19 below
// version 2.03 (rows 1 to 8, 10 to 12 and 18 to 20), each beside the sheet's caption of its row and
// as the sheet shows it; a row the sheet hides (row 17, the reserved field 16, among them) is left out.
void Settings8351(WriterFrame &w)
{
    const QList<mmc830::ShownRow> shown = mmc830::ShownRows8351(w.Items(), w.Defaults());
    for (const mmc830::ShownRow &row : shown)
        if ((row.row >= 1 && row.row <= 8) || (row.row >= 10 && row.row <= 12) || (row.row >= 17 && row.row <= 20))
            w.WriteLine(PadTo(w.Caption(row.row + 1), 23) + QStringLiteral(": ") + row.text);
}

// 8361: the rows the sheet shows (it hides rows 2, 3 and 13), each beside its caption and as the sheet
// shows it (mmc830::ShownRowsOf; a table without a record: the defaults).
void Settings8361(WriterFrame &w)
{
    for (const mmc830::ShownRow &row : mmc830::ShownRowsOf(8361, w.Items(), w.Defaults()))
        w.WriteLine(PadTo(QStringLiteral(" ") + w.Caption(row.row + 1), 26) + QStringLiteral(": ") + row.text);
}

// The first row of the MMC's table, one labelled line per setting; `indent` blanks stand before the
// caption and count in its width.
void Settings8311(WriterFrame &w, const QList<SettingLine8311> &lines, int width, int indent)
{
    for (const SettingLine8311 &s : lines)
        w.WriteLine(PadTo(QString(indent, QLatin1Char(' ')) + w.Caption(s.caption), width) + QStringLiteral(": ") +
                    SettingValue8311(w, w.Mmc, s));
}

} // namespace

void PrintFileDataOfMmc_8311(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {8311, Slots8311},    {8321, Lists8321},    {8341, [](WriterFrame &w) { Settings8311(w, Lines8341, 22, 0); }},
        {8351, Settings8351}, {8361, Settings8361},
    };
    WriterFrame w(mmc, mmcNo, body);
    w.OpenCards();
    WriteSection(w, sections);
}

} // namespace printfile
