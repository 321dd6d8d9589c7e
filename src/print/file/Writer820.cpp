// The text writer of MMC 820-829, 8201 and 8202: named entries three a line (820), the settings of each
// card (821), the class-of-service table (823), entries with a text and numbers (824), the one record
// of 825, the slots of entries (826), the settings of each port (829) and the entries with addresses
// (8201, 8202).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"
#include "platform/runtime/Convert.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace printfile {

namespace {

// The item text of field + offset; of `fallback` when the field is Null or 255.
QString Coded820(WriterFrame &w, const QVariant &value, int offset = 0, int fallback = 0)
{
    return w.ShownCode(value, fallback, offset);
}

// Entry 0 reads language text 9229; entries 1 to 9 text 9230 + "0" + e; the others text 9230 + e.
QString EntryLabel820(WriterFrame &w, int e)
{
    if (e == 0)
        return w.LangText(9229);
    return w.LangText(9230) + (e < 10 ? QStringLiteral("0") : QString()) + QString::number(e);
}

void Entries820(WriterFrame &w)
{
    w.Line.clear();
    for (int e = 0; e <= 19; ++e) {
        // An entry without a row neither prints nor ends a line.
        if (!w.FindRow(QStringLiteral("entry_no = ") + QString::number(e)))
            continue;
        w.Line += PadTo(EntryLabel820(w, e), 6) + QStringLiteral(": ") + PadTo(w.TextOf(0), 16);
        if ((e + 1) % 3 == 0) {
            w.WriteLine(w.Line);
            w.Line.clear();
        }
    }
    w.FlushLine();
}

// The cards the 821 sheet lists, each with its setting as the sheet shows it (mmc800::Text821).
void Cards821(WriterFrame &w)
{
    ForEachQueryRow(mmc800::CardQuery821(), [&](dao::Recordset &card) {
        const QVariant cabinet = card.Value(0), slot = card.Value(1);
        if (dao::IsNull(cabinet) || dao::IsNull(slot))
            return;
        const int c = runtime::CInt(cabinet), s = runtime::CInt(slot);
        dao::Recordset *record = w.FindRow(QStringLiteral("cabinet_no = ") + QString::number(c) +
                                           QStringLiteral(" and slot_no = ") + QString::number(s))
                                     ? &w.Mmc
                                     : nullptr;
        w.WriteLine(SlotNameCell(c, s) + QStringLiteral(" : ") + w.Caption(2) + QStringLiteral(": ") +
                    mmc800::Text821(w.Items(), record));
    });
}

void Classes823(WriterFrame &w)
{
    // The items of the table: the item_info rows of 823 that apply (their version included, as the
    // 823 sheet lists them), in id order.
    QList<QPair<int, QString>> items;
    dao::Recordset rows =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 823 ORDER BY id"), dao::Dynaset);
    for (; !rows.EOF(); rows.MoveNext()) {
        const auto text = [&](int f) { return dao::IsNull(rows.Value(f)) ? QString() : rows.Value(f).toString().trimmed(); };
        if (!dao::IsNull(rows.Value(1)) && IsItemApplicable(text(3), text(4), text(6)) != 0)
            items.append({rows.Value(1).toInt(), text(2)});
    }
    rows.Close();
    // On line the sheet of a table without records shows no row; off line it shows each class's defaults.
    if (w.Mmc.RecordCount() == 0 && OnlineFlag == vbTrue)
        return;
    for (int c = 0; c <= 29; ++c) {
        w.WriteLine(QStringLiteral("(") + w.Caption(301) + QStringLiteral(" : ") + TwoDigits(c + 1) + QStringLiteral(") "));
        // A class without a record shows its defaults, as on the sheet.
        dao::Recordset *record = w.FindRow(QStringLiteral("cos_no = ") + QString::number(c)) ? &w.Mmc : nullptr;
        QString line = QStringLiteral(" ");
        for (int k = 0; k < items.size(); ++k) {
            // As the sheet shows the feature (mmc800::Text823).
            const QString value = mmc800::Text823(w.Items(), w.Defaults(), items[k].first, record);
            line += PadTo(items[k].second, k % 2 == 0 ? 34 : 26) + QStringLiteral(": ") + PadTo(value, 6);
            if (k % 2 == 1) {
                w.WriteLine(line);
                line = QStringLiteral(" ");
            }
        }
        if (!columns::IsBlank(line))
            w.WriteLine(line);
    }
}

// The entries the 824 sheet lists (a row each below its fixed row) that have a record, each field as
// the sheet shows it (mmc800::Text824).
void Entries824(WriterFrame &w)
{
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(824);
    for (int e = 0; e < layout.rows - 1; ++e) {
        if (!w.FindRow(QStringLiteral("entry_no = ") + QString::number(e)))
            continue;
        const auto item = [&](int col, int width) {
            const QString text = w.Caption(col) + QStringLiteral(" : ") + mmc800::Text824(w.Items(), col, w.Mmc);
            return width > 0 ? PadTo(text, width) : text;
        };
        QString line = QStringLiteral("(") + RightAlign(QString::number(e + 1), 2) + QStringLiteral(") ") + item(2, 20) +
                       item(3, 16) + item(4, 18) + item(5, layout.cols > 6 ? 18 : 0);
        if (layout.cols > 6)
            line += item(6, 0);
        w.WriteLine(line);
    }
}

// The one record as its sheet shows it; without a record the sheet shows the defaults of its first two
// settings and leaves the others empty.
void Record825(WriterFrame &w)
{
    const bool found = w.Mmc.RecordCount() > 0;
    const auto f = [&](int field) { return w.FieldOrNull(field); };
    // The operator call mode not set shows code 1 on the sheet.
    w.WriteLine(PadTo(w.Caption(2), 23) + QStringLiteral(": ") + PadTo(Coded820(w, f(0), 0, 1), 9) + PadTo(w.Caption(3), 21) +
                QStringLiteral(": ") + Coded820(w, f(1)));
    w.WriteLine(PadTo(w.Caption(4), 23) + QStringLiteral(": ") + PadTo(w.StationNumber(f(2)), 9) + PadTo(w.Caption(5), 21) +
                QStringLiteral(": ") + TrimmedText(f(3)));
    w.WriteLine(PadTo(w.Caption(6), 23) + QStringLiteral(": ") + (found ? Coded820(w, f(4)) : QString()));
}

// Every entry the sheet lists, by its first record, its two numbers under the sheet's captions ("Group",
// "Member"); an entry without a record shows its own pair, the first e / 3 + 1 and the second e % 3 + 1
// (counted from 0 here), as the sheet does; 255 (or Null) in either field is "SELF" in both.
void Entries826(WriterFrame &w)
{
    const int count = SheetEntries(826).Count();
    QHash<int, QPair<QVariant, QVariant>> places;
    ForEachQueryRow(QStringLiteral("SELECT * FROM 826 ORDER BY entry_no"), [&](dao::Recordset &rs) {
        const QVariant entry = rs.Value(0);
        if (!IsNotSetByte(entry) && entry.toInt() < count && !places.contains(entry.toInt()))
            places.insert(entry.toInt(), {rs.Value(1), rs.Value(2)});
    });
    for (int e = 0; e < count; ++e) {
        const auto [first, second] = places.value(e, {QVariant(e / 3), QVariant(e % 3)});
        const bool self = IsNotSetByte(first) || IsNotSetByte(second);
        const QString group = self ? QStringLiteral("SELF") : QString::number(first.toInt() + 1);
        const QString member = self ? QStringLiteral("SELF") : QString::number(second.toInt() + 1);
        w.WriteLine(PadTo(w.Caption(0) + QString::number(e + 1), 9) + w.Caption(1) + QStringLiteral(" : ") + PadTo(group, 5) +
                    w.Caption(2) + QStringLiteral(" : ") + member);
    }
}

// Every port the sheet offers (its group selector's range), each row as the sheet shows it
// (mmc800::Text829; a port without a record: the defaults), two rows a line.
void Ports829(WriterFrame &w)
{
    const auto offered = GroupRangeOf(829);
    if (!offered)
        return;
    for (int p = offered->first; p <= offered->second; ++p) {
        const QString port = w.ItemText(p + 100);
        if (port.isEmpty())
            continue;
        dao::Recordset *record = w.FindRow(QStringLiteral("prt_port = ") + QString::number(p)) ? &w.Mmc : nullptr;
        w.WriteLine(QStringLiteral("(") + w.Caption(301) + QStringLiteral(" : ") + port + QStringLiteral(" )"));
        for (int row = 1; row <= 17; row += 2)
            w.WriteLine(QStringLiteral(" ") + PadTo(w.Caption(row + 1), 20) + QStringLiteral(": ") +
                        PadTo(mmc800::Text829(row, record, w.Items(), w.Defaults()), 12) + PadTo(w.Caption(row + 2), 22) +
                        QStringLiteral(": ") + mmc800::Text829(row + 1, record, w.Items(), w.Defaults()));
    }
}

// 8201 and 8202: the entries found by number, each under a line naming it.
void Addresses8201(WriterFrame &w)
{
    w.ForEachFound(QStringLiteral("entry_no = "), 0, 49, [&](int e) {
        w.Line.clear();
        w.WriteLine(PadTo(QStringLiteral("(") + EntryLabel820(w, e), 9) +
                    PadTo(w.Caption(1) + QStringLiteral(": ") + w.TextOf(0), 23) + QStringLiteral(")"));
        if (w.MmcNo == 8202) {
            w.WriteLine(QStringLiteral(" ") + PadTo(w.Caption(2), 11) + QStringLiteral(": ") +
                        PadTo(DottedAddress(w.Mmc, 3), 25) + PadTo(w.Caption(3), 8) + QStringLiteral(": ") +
                        Coded820(w, w.Field(7)));
            return;
        }
        for (int line = 0; line < 3; ++line) {
            QString text = QStringLiteral(" ");
            for (int n = 2 * line + 1; n <= 2 * line + 2; ++n)
                text += PadTo(w.Caption(n + 1), 11) + QStringLiteral(": ") + PadTo(DottedAddress(w.Mmc, 4 * n - 1), 20);
            w.WriteLine(text);
        }
        // Every entry ends with a line of one blank.
        w.WriteLine(QStringLiteral(" "));
    });
}

} // namespace

void PrintFileDataOfMmc_820(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {820, Entries820}, {821, Cards821}, {823, Classes823},     {824, Entries824},     {825, Record825},
        {826, Entries826}, {829, Ports829}, {8201, Addresses8201}, {8202, Addresses8201},
    };
    WriteSectionFromFirst(mmc, mmcNo, body, sections);
}

} // namespace printfile
