// The text writer of MMC 830-839 and 8301, the system's IP addresses and the settings that go with
// them: the address lines of 830 and 8301, a block per IP card (831), per codec table (832), the
// address lists (833, three entries to a line), the call settings of 834 and 835 two or one to a
// line, a block per IP trunk card (836), the SIP settings of 837 (items 0 and 2, as the sheet that
// edits them shows them) and a line per row of 839. 838 and any other number print nothing below their
// title.
//
// Shared notation:
//   valid            a byte field that is neither Null nor 255
//   label W, k       " " + caption k padded to W, then ": "
//   card heading     "(" + language text 227 + cabinet + 1 + " - " + language text 228 + slot + 1 + ")"
//   dotted address   four fields joined by "." (255 prints as 255); "" when one is Null
//   word of h, l     h x 256 + l, unsigned, a Null byte counting 0
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/800/Sheets800.h"
#include "mmc/830/Mmc830Group.h"
#include "mmc/common/NetworkCells.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"

#include <optional>

namespace printfile {

std::optional<int> ByteWord(const QVariant &high, const QVariant &low)
{
    if (dao::IsNull(high) && dao::IsNull(low))
        return std::nullopt;
    return (dao::IsNull(high) ? 0 : high.toInt() & 0xFF) * 256 + (dao::IsNull(low) ? 0 : low.toInt() & 0xFF);
}

void ForEachListedCard(WriterFrame &w, const std::function<void()> &card)
{
    dao::Recordset cards = mmc830::OpenCards(w.MmcNo);
    const QList<mmc830::Card> listed = mmc830::CardsOf(cards);
    if (cards.IsOpen())
        cards.Close();
    for (const mmc830::Card &c : listed)
        if (w.FindRow(mmc830::CardCriterion(c)))
            card();
}

namespace {

// A row the branch reads: the MMC's own, a query's, or none (a query that found no row reads as
// a row of Null fields).
class Row830 {
public:
    explicit Row830(const dao::Recordset *rs) : rs_(rs) {}
    QVariant Value(int field) const { return rs_ ? rs_->Value(field) : QVariant(); }
    QString Number(int field) const { return PlainValue(Value(field), 255); }
    QString Number16(int field) const { return PlainValue(Value(field), 32767); }
    QString Text(int field) const { return IsNotSetText(Value(field)) ? QString() : Value(field).toString().trimmed(); }
    QString Dotted(int first) const { return rs_ ? DottedAddress(*rs_, first) : QString(); }
    QString Coded(WriterFrame &w, int field, int fallback, int offset = 0) const
    {
        const QVariant v = Value(field);
        return w.ShownCode(v, fallback, offset);
    }
    // A field of a card sheet's record (831, 836), as the sheet's cell shows it; a field the sheet shows
    // in no cell of the open file as Coded shows it.
    QString CardCoded(WriterFrame &w, int field, int fallback, int offset = 0) const
    {
        if (rs_)
            if (const std::optional<QString> shown = mmc830::CardFieldText(w.MmcNo, field, w.Items(), w.Defaults(), *rs_))
                return *shown;
        return Coded(w, field, fallback, offset);
    }

private:
    const dao::Recordset *rs_;
};

QString Label830(WriterFrame &w, int caption, int width)
{
    return PadTo(QStringLiteral(" ") + w.Caption(caption), width) + QStringLiteral(": ");
}

QString CardHeading830(const Row830 &row)
{
    return QStringLiteral("(") + CardSlotName(SystemModel, row.Value(0).toInt(), row.Value(1).toInt()) + QStringLiteral(")");
}

// 830: three address lines, each part as the sheet shows it (mmc830::Text830: a part not set as 0);
// 8301: three addresses, the address mode, a fourth address. Nothing on a model without them, whose
// sheets show no data.
void Addresses830(WriterFrame &w)
{
    if (!mmc830::HasAddressSettings())
        return;
    for (int n = 1; n <= 3; ++n) {
        QStringList parts;
        for (int part = 1; part <= 4; ++part)
            parts << mmc830::Text830(n, part, &w.Mmc);
        w.WriteLine(Label830(w, 4 + n, 14) + parts.join(QLatin1Char('.')));
    }
}

void Addresses8301(WriterFrame &w)
{
    if (!mmc830::HasAddressSettings())
        return;
    const Row830 row(&w.Mmc);
    for (int n = 0; n < 3; ++n)
        w.WriteLine(Label830(w, 2 + n, 14) + row.Dotted(4 * n));
    w.WriteLine(Label830(w, 5, 14) + row.Coded(w, 17, 0));
    w.WriteLine(Label830(w, 6, 14) + row.Dotted(18));
}

// 831: a card heading and four lines of two items per card.
void Cards831(WriterFrame &w)
{
    const auto caption = [&](int first, int second) {
        return second < 0 ? w.Caption(first) : w.Caption(first) + QStringLiteral(" ") + w.Caption(second);
    };
    const auto item = [&](const QString &captionText, const QString &value) {
        return PadTo(captionText, 12) + QStringLiteral(": ") + value;
    };
    ForEachListedCard(w, [&] {
        const Row830 row(&w.Mmc);
        w.WriteLine(CardHeading830(row));
        const QString version = IsNotSetByte(row.Value(30)) ? QString() : QStringLiteral("V") + row.Number(30);
        // A whole address under the caption of its four columns ("IP Address"), not of its first part.
        w.WriteLine(QStringLiteral(" ") + item(caption(4, -1), PadTo(row.Dotted(2), 22)) +
                    item(caption(12, -1), PadTo(row.Dotted(6), 22)));
        w.WriteLine(QStringLiteral(" ") + item(caption(20, -1), PadTo(row.Dotted(10), 22)) +
                    item(caption(28, 29), row.Number(14)));
        w.WriteLine(QStringLiteral(" ") + item(caption(30, 31), PadTo(row.Number(15), 22)) +
                    item(caption(32, 33), row.Number(31)));
        w.WriteLine(QStringLiteral(" ") + item(caption(34, 35), PadTo(row.CardCoded(w, 32, 0), 22)) +
                    item(caption(36, 37), version));
    });
}

// 832: per table the sheet lists (grid row r stands for table r - 1), a heading, four lines of two
// items as the sheet shows them (mmc830::ListText; a table without a record: its defaults).
void CodecTables832(WriterFrame &w)
{
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(832);
    for (int r = layout.fixedRows; r < layout.rows; ++r) {
        dao::Recordset *record = w.FindRow(QStringLiteral("table_no =") + QString::number(r - 1)) ? &w.Mmc : nullptr;
        w.WriteLine(QStringLiteral("(") + w.Caption(0) + QStringLiteral(" : ") + QString::number(r) + QStringLiteral(")"));
        QString line = QStringLiteral(" ");
        for (int i = 2; i <= 9; ++i) {
            line += PadTo(w.Caption(i), 11) + QStringLiteral(": ") +
                    PadTo(mmc830::ListText(832, r, i, w.Items(), w.Defaults(), record), 15);
            if (i % 2 == 1) {
                w.WriteLine(line);
                line = QStringLiteral(" ");
            }
        }
        w.WriteLine(line);
    }
}

// 833: the address lists its sheet offers (the entries of its group selector; without a list of
// them 0-30, or 0-62 on models 30 to 37), per list with a record a heading and the entries the sheet
// lists (grid row r stands for entry r - 1) that have a record, three to a line: the entry's number
// and its address, each part as the sheet shows it.
void AddressLists833(WriterFrame &w)
{
    const auto offered = GroupRangeOf(833);
    const int last = offered ? offered->second - offered->first : SystemModel >= 30 && SystemModel <= 37 ? 62 : 30;
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(833);
    for (int t = 0; t <= last; ++t) {
        if (!w.FindRow(QStringLiteral("table_no = ") + QString::number(t)))
            continue;
        w.WriteLine(QStringLiteral("(") + w.Caption(301) + QStringLiteral(" : ") + QString::number(t) + QStringLiteral(")"));
        QString line = QStringLiteral(" ");
        int count = 1;
        for (int r = layout.fixedRows; r < layout.rows; ++r) {
            if (!w.FindRow(QStringLiteral("table_no = ") + QString::number(t) + QStringLiteral(" and entry_no = ") +
                           QString::number(r - 1)))
                continue;
            QStringList parts;
            for (int c = 1; c <= 4; ++c)
                parts << mmc830::ListText(833, r, c, w.Items(), w.Defaults(), &w.Mmc);
            const QString address = parts.join(QString()).isEmpty() ? QString() : parts.join(QLatin1Char('.'));
            line += PadTo(QStringLiteral("(") + RightAlign(QString::number(r - 1), 2) + QStringLiteral(") ") + address, 24);
            if (count % 3 == 0) {
                w.WriteLine(line);
                line = QStringLiteral(" ");
            }
            ++count;
        }
        w.WriteLine(line);
    }
}

// 839: a line for each row the sheet shows (grid row r stands for entry r - 1): the row's number, then
// each column's caption beside what the row shows in it (an entry without a record as the sheet shows
// one).
void Records839(WriterFrame &w)
{
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(839);
    for (int r = layout.fixedRows; r < layout.rows; ++r) {
        dao::Recordset *record = w.FindRow(QStringLiteral("[table] = ") + QString::number(r - 1)) ? &w.Mmc : nullptr;
        QString line = QStringLiteral("(") + RightAlign(QString::number(r), 2) + QStringLiteral(") ");
        for (const fieldcells::Cell &cell : mmc830::Map839().cells)
            line += w.Caption(cell.at) + QStringLiteral(": ") +
                    PadTo(mmc830::ListText(839, r, cell.at, w.Items(), w.Defaults(), record), 16);
        w.WriteLine(line);
    }
}

// 834: rows 1 to 22 of the sheet two to a line, 835 rows 1 to 18 but 10 one to a line, each as the
// sheet shows it (mmc830::ShownRowsOf) beside its row's caption; a row the sheet hides is left out.
void CallSettings834(WriterFrame &w)
{
    w.Line.clear();
    int count = 0;
    for (const mmc830::ShownRow &row : mmc830::ShownRowsOf(834, w.Items(), w.Defaults())) {
        if (row.row < 1 || row.row > 22)
            continue;
        w.Line += PadTo(w.Caption(row.row + 1), 15) + QStringLiteral(": ") + PadTo(row.text, 19);
        if (++count % 2 == 0) {
            w.WriteLine(w.Line);
            w.Line.clear();
        }
    }
    w.FlushLine();
}

void VoiceSettings835(WriterFrame &w)
{
    for (const mmc830::ShownRow &row : mmc830::ShownRowsOf(835, w.Items(), w.Defaults()))
        if (row.row >= 1 && row.row <= 18 && row.row != 10)
            w.WriteLine(PadTo(w.Caption(row.row + 1), 23) + QStringLiteral(": ") + row.text);
}

// 836: per IP trunk card a heading and eight labelled lines.
void TrunkCards836(WriterFrame &w)
{
    ForEachListedCard(w, [&] {
        const Row830 row(&w.Mmc);
        w.WriteLine(CardHeading830(row));
        w.WriteLine(Label830(w, 2, 12) + row.CardCoded(w, 2, 0));
        w.WriteLine(Label830(w, 3, 12) + row.CardCoded(w, 3, 2, 2));
        w.WriteLine(Label830(w, 4, 12) + row.Dotted(4));
        for (int c = 5; c <= 7; ++c)
            w.WriteLine(Label830(w, c, 12) + row.Text(c + 3));
        w.WriteLine(Label830(w, 12, 12) + row.CardCoded(w, 20, 0));
        w.WriteLine(Label830(w, 13, 12) + row.CardCoded(w, 21, 0));
    });
}

// Whether this system edits the SIP options (item 0 of table 837) with the sheets 8370 to 8375 rather
// than with the sheet of 837: the catalogue's tree offers them. The two lay the record out differently
// from field 42 on, so the print reads it as the sheet that edits it.
bool SubSheetsEditSipOptions()
{
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT WHERE mmc_no = 8370"), dao::Dynaset);
    bool offered = false;
    const auto text = [&](const char *name) {
        const QVariant v = rs.Value(QString::fromLatin1(name));
        return TrimmedText(v);
    };
    for (; !offered && !rs.EOF(); rs.MoveNext()) {
        const QVariant flag = rs.Value(QStringLiteral("flag"));
        offered = !dao::IsNull(flag) && (flag.toInt() & 1) == 1 &&
                  IsItemApplicable(text("country"), text("System"), text("Version")) != 0;
    }
    rs.Close();
    return offered;
}

// Rows `rows` of a sheet of table 837, a line each: caption r + 1 of the frame's MMC beside what the
// sheet shows in row r.
void SipRows837(WriterFrame &w, const QList<mmc830::ShownRow> &shown, std::initializer_list<int> rows)
{
    for (int r : rows) {
        QString text;
        for (const mmc830::ShownRow &s : shown)
            if (s.row == r)
                text = s.text;
        w.WriteLine(Label830(w, r + 1, 26) + text);
    }
}

// 837: the SIP options of item 0, then two lines of item 2, each as the sheet that edits it shows it.
// The 837 sheet prints the rows it shows of item 0 (rows 5 to 15, 17, 19 and 20) and rows 21 and 23
// of item 2 (its reserved rows are not printed); where the sheets 8370 to 8374 edit the record, every
// row the sheets of items 0 and 2 show, with their captions and item texts.
void SipSettings837(WriterFrame &w, QString &body)
{
    if (!SubSheetsEditSipOptions()) {
        SipRows837(w, mmc830::ShownRows837(0, false, w.Items(), w.Defaults()),
                   {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 20});
        SipRows837(w, mmc830::ShownRows837(2, false, w.Items(), w.Defaults()), {21, 23});
        return;
    }
    {
        WriterFrame options(w.Mmc, 8370, body, false);
        SipItemRows(options, 0);
    }
    WriterFrame server(w.Mmc, 8372, body, false);
    SipItemRows(server, 2);
}

} // namespace

void SipItemRows(WriterFrame &w, int item)
{
    for (const mmc830::ShownRow &row : mmc830::ShownRows837(item, true, w.Items(), w.Defaults()))
        w.WriteLine(Label830(w, row.row + 1, 26) + row.text);
}

void PrintFileDataOfMmc_830(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    const SectionWriters sections = {
        {830, Addresses830},     {8301, Addresses8301},  {831, Cards831},
        {832, CodecTables832},   {833, AddressLists833}, {834, CallSettings834},
        {835, VoiceSettings835}, {836, TrunkCards836},   {837, [&](WriterFrame &frame) { SipSettings837(frame, body); }},
        {839, Records839},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
