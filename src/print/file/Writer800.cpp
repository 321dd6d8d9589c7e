// The text writer of MMC 800-819 and 8071: the MMCs open to each tenant (802), the tenant of each card
// port (803), the input/output ports (804), the system options (805), the type tables with their FX
// row (807, 8071), the settings of each card (808), the one-code settings (809, 812), the halt state
// of the system, its cabinets and cards (810), the one-time command (811) and the choice with its
// packed row settings (816).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"
#include "platform/runtime/Convert.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace printfile {

namespace {

// The MMCs the 802 sheet lists, each once (its first record), with each tenant's value as the sheet
// shows it: a value not set as the MMC's catalogue default, a code without an item text as its number.
void Tenants802(WriterFrame &w)
{
    w.StartItems();
    FirstRecords first;
    ForEachQueryRow(QStringLiteral("SELECT * FROM 802 ORDER BY mmc_no"), [&](dao::Recordset &rs) {
        if (IsNotSetText(rs.Value(0)))
            return;
        const QString number = rs.Value(0).toString();
        const std::optional<qint16> byDefault = mmc800::DefaultCode802(number.toInt());
        if (!byDefault || number != QString::number(number.toInt()) || !first.First(rs, {0}))
            return;
        QString entry = number + QStringLiteral(": ");
        for (int t = 1; t <= 2; ++t)
            entry +=
                PadTo(w.LangText(8000) + QString::number(t) + QStringLiteral("(") + w.ShownCode(rs.Value(t), *byDefault), 11) +
                QStringLiteral(")  ");
        w.Line += entry;
        if (w.PrintItemCount % 2 == 1) {
            w.Line += QStringLiteral("   ");
        } else {
            w.WriteLine(w.Line);
            w.Line.clear();
        }
        ++w.PrintItemCount;
    });
    w.FlushLine();
}

// Every port of each card the sheet offers, with its number as the sheet's Number column shows it: its
// first record's, 1 when it is not set or the port has no record.
void Ports803(WriterFrame &w)
{
    const bool tenants = sheets800::LayoutRowsOf(803).tenantSelector;
    for (int c = 0; c <= 2; ++c) {
        for (int s = 0; s <= 8; ++s) {
            // The sheet offers the cabinets of its tenant selector (cabinet 1 alone where it has none
            // or the model hides it, three on the models of eight slotRows in cabinet 1) and the slotRows of
            // each that hold a card.
            const bool eightSlots = (SystemModel >= 5 && SystemModel <= 8) || (SystemModel >= 34 && SystemModel <= 37);
            const int cabinets = !tenants || (SystemModel >= 17 && SystemModel <= 29) ? 1 : eightSlots ? 3 : 2;
            const int ports = c < cabinets && !(eightSlots && c == 0 && s == 8)
                                  ? mmc800::CardOf803(qint16(c), qint16(s)).value().ports
                                  : 0; // value(): an unreadable 999 fails the section
            if (ports == 0)
                continue;
            QHash<int, QVariant> numbers;
            ForEachQueryRow(
                QStringLiteral("SELECT * FROM 803 WHERE cabinet_no = %1 and slot_no = %2 ORDER BY port_no").arg(c).arg(s),
                [&](dao::Recordset &rs) {
                    const QVariant port = rs.Value(2);
                    if (!dao::IsNull(port) && !numbers.contains(port.toInt()))
                        numbers.insert(port.toInt(), rs.Value(3));
                });
            w.WriteLine(QStringLiteral("(") + CardSlotName(SystemModel, c, s) + QStringLiteral(")"));
            w.PrintItemCount = 1;
            w.Line.clear();
            for (int p = 0; p < ports; ++p)
                w.AddItem(PadTo(TwoDigits(p + 1) + QStringLiteral("(") + w.Caption(2) + QStringLiteral(":") +
                                    sheets800::NumberText(numbers.value(p), QStringLiteral("1"), 1) + QStringLiteral(")"),
                                17),
                          4);
            w.FlushLine();
        }
    }
}

// The ports the 804 sheet lists, each setting as the sheet shows it (mmc800::Text804): a port without
// a record, or a field that is not set, with the port's default.
void IoPorts804(WriterFrame &w)
{
    const auto pair = [&](int a, int b) { return w.Caption(a) + QStringLiteral(" ") + w.Caption(b); };
    for (const mmc800::Port804 &port : mmc800::Ports804()) {
        dao::Recordset *record = w.FindRow(QStringLiteral("ioport =") + QString::number(port.ioport)) ? &w.Mmc : nullptr;
        const auto shown = [&](int col) { return mmc800::Text804(w.Items(), w.Defaults(), col, port.ioport, record); };
        w.WriteLine(QStringLiteral("(") + pair(0, 9) + QStringLiteral(": ") + QString::number(port.label) +
                    QStringLiteral("   ") + pair(1, 10) + QStringLiteral(": ") + shown(1) + QStringLiteral(")"));
        w.WriteLine(QStringLiteral(" ") + PadTo(pair(2, 11), 10) + QStringLiteral(": ") + PadTo(shown(2), 10) +
                    PadTo(pair(3, 12), 12) + QStringLiteral(": ") + PadTo(shown(3), 6) + QStringLiteral("     ") +
                    PadTo(pair(4, 13), 13) + QStringLiteral(": ") + shown(4));
        w.WriteLine(QStringLiteral(" ") + PadTo(pair(5, 14), 10) + QStringLiteral(": ") + PadTo(shown(5), 10) +
                    PadTo(pair(6, 15), 12) + QStringLiteral(": ") + PadTo(shown(6), 6) + PadTo(pair(7, 16), 13) +
                    QStringLiteral(": ") + shown(7));
        w.WriteLine(QStringLiteral(" ") + PadTo(pair(8, 17), 10) + QStringLiteral(": ") + shown(8));
    }
}

// One line per option the model uses that the 805 sheet shows, labelled as the sheet labels its row:
// the option's number (the caption of column 0) and its name (column 1), with the value the sheet
// shows (mmc800::Text805; a table without records: each option's default). Row r has captions 2r + 1
// and 2r + 2.
void Options805(WriterFrame &w)
{
    dao::Recordset *record = w.Mmc.RecordCount() > 0 ? &w.Mmc : nullptr;
    QList<int> fields;
    if (SystemModel == 17)
        fields = {0, 1, 3, 4};
    else if (SystemModel == 18)
        fields = {0, 2, 6, 8};
    else
        for (int group = 0; group < 7; ++group)
            for (int f = 8 * group; f < 8 * group + 7; ++f)
                fields.append(f);
    const int lastNumber = SystemModel == 17 || SystemModel == 18 ? 71 : 75;
    for (int f = 64; f <= lastNumber; ++f)
        fields.append(f);
    // The sheet's last row (without its layout in the reference data, one row a field of the record).
    const int rows = sheets800::LayoutRowsOf(805).rows;
    const int last = rows > 0 ? rows - 1 : w.Mmc.FieldCount();
    for (int r = 1; r <= last; ++r) {
        const QString number = w.Caption(1 + 2 * r);
        const QString option = w.Caption(2 + 2 * r);
        if (!fields.contains(mmc800::Field805(r)) || mmc800::Hidden805(number, option, r, last))
            continue;
        w.WriteLine(QStringLiteral("(") + RightAlign(number, 4) + QStringLiteral(") ") + PadTo(option, 4) + QStringLiteral(": ") +
                    mmc800::Text805(w.Items(), w.Defaults(), r, record));
    }
}

// The cells of one type: caption + ": " + the value as the sheet shows it (mmc800::Text807), three a
// line.
void Cells807(WriterFrame &w, const QList<QPair<int, int>> &cells, bool fx, dao::Recordset *record)
{
    QString line = QStringLiteral(" ");
    int count = 0;
    for (const auto &[caption, field] : cells) {
        line += PadTo(w.Caption(caption), 16) + QStringLiteral(": ") +
                PadTo(mmc800::Text807(w.Defaults(), w.MmcNo, fx, field, record), 5);
        if (++count % 3 == 0) {
            w.WriteLine(line);
            line = QStringLiteral(" ");
        }
    }
    if (count % 3 != 0)
        w.WriteLine(line);
}

// The types and the FX type, each value as the sheet shows it (a type without a record: the defaults).
void Types807(WriterFrame &w)
{
    const bool compact = w.MmcNo == 807 && (SystemModel == 17 || SystemModel == 18);
    // The headings and value labels are the captions of the sheet's grid: row 1 names the type of each
    // column after the "Value" corner, the fixed column of rows 2-11 names value fields 1-10. The 8071
    // grid has fifteen columns, every 807 layout thirteen (types 0-11 and the FX type's column).
    int lastType = 13, heading = 16, firstField = 1, caption = 29, fxType = 14, fxOffset = 0;
    if (compact) {
        lastType = 2, heading = 14, firstField = 2, caption = 25, fxType = 3, fxOffset = 1;
    } else if (w.MmcNo == 807) {
        // From version 3.00 the FX row is type 12 and type 11 is an ordinary type, as the 807 sheet keeps them.
        const bool v3 = ActiveVersion >= 300;
        lastType = v3 ? 11 : 10, heading = 14, firstField = 1, caption = 25, fxType = v3 ? 12 : 11, fxOffset = 0;
    }
    for (int t = 0; t <= lastType; ++t) {
        dao::Recordset *record = w.FindRow(QStringLiteral("type =") + QString::number(t)) ? &w.Mmc : nullptr;
        w.WriteLine(QStringLiteral("(") + w.Caption(heading + t) + QStringLiteral(")"));
        QList<QPair<int, int>> cells;
        for (int f = firstField; f <= 10; ++f)
            cells.append({caption + f, f});
        Cells807(w, cells, false, record);
    }
    dao::Recordset *record = w.FindRow(QStringLiteral("type = ") + QString::number(fxType)) ? &w.Mmc : nullptr;
    w.WriteLine(QStringLiteral("(FX)"));
    QList<QPair<int, int>> cells;
    for (int k = 1; k <= 8; ++k)
        cells.append({39 + k, k + fxOffset});
    Cells807(w, cells, true, record);
}

// The cards the 808 sheet lists, each with its settings as the sheet shows them (mmc800::Text808).
void Cards808(WriterFrame &w)
{
    ForEachQueryRow(mmc800::CardQuery808(), [&](dao::Recordset &card) {
        const int cabinet = runtime::CInt(card.Value(0)), slot = runtime::CInt(card.Value(1));
        dao::Recordset *record = w.FindRow(QStringLiteral("cabinet_no =") + QString::number(cabinet) +
                                           QStringLiteral(" and slot_no =") + QString::number(slot))
                                     ? &w.Mmc
                                     : nullptr;
        w.WriteLine(SlotNameCell(cabinet, slot) + QStringLiteral(" : ") + w.Caption(2) + QStringLiteral(": ") +
                    PadTo(mmc800::Text808(w.Items(), w.Defaults(), 2, record), 13) + w.Caption(3) + QStringLiteral(": ") +
                    mmc800::Text808(w.Items(), w.Defaults(), 3, record));
    });
}

// 809, 812: the one code (code 1 where it is not set or the table holds no record, as on the sheet).
void Setting809(WriterFrame &w)
{
    w.WriteLine(QStringLiteral(" ") + w.ShownCode(w.FieldOrNull(0), 1));
}

// 810: what each view of the sheet's group selector shows, each status beside its caption: the whole
// system (System Halt), each cabinet (Rack Halt, on the models of three cabinets) and each slot that
// the Card Halt view lists (a card of the model in it) with its card. The table holds the rows of the
// view saved last; the others show "running", as on the sheet.
void Halt810(WriterFrame &w)
{
    const auto status = [&](const mmc800::HaltStatus &s) { return w.ItemText(s.code); };
    const auto cell = [&](qint16 caption, const QString &value, int width) {
        return PadTo(w.LangText(caption) + QStringLiteral(": ") + value, width);
    };
    w.WriteLine(w.LangText(mmc800::SystemHaltText) + QStringLiteral(": ") + status(mmc800::SystemHaltStatus(w.Mmc)));
    if (ThreeCabinets())
        for (int cabinet = 1; cabinet <= 3; ++cabinet)
            w.WriteLine(QStringLiteral(" ") + cell(mmc800::CabinetText, QString::number(cabinet), 14) +
                        w.LangText(mmc800::StatusText) + QStringLiteral(": ") + status(mmc800::RackHaltStatus(w.Mmc, cabinet)));
    dao::Recordset cards = groupsheet::OpenCardRows();
    dao::Recordset slotRows = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"), dao::Dynaset);
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(810);
    for (int r = layout.fixedRows; r < layout.rows; ++r) {
        const mmc800::HaltSlot place = mmc800::HaltSlotOfRow(r);
        if (const std::optional<QString> card = mmc800::HaltCard(cards, slotRows, place))
            w.WriteLine(QStringLiteral(" ") + cell(mmc800::CabinetText, QString::number(place.cabinet), 14) +
                        cell(mmc800::SlotText, QString::number(place.slot), 12) + cell(mmc800::CardNameText, *card, 24) +
                        w.LangText(mmc800::StatusText) + QStringLiteral(": ") + status(mmc800::CardHaltStatus(w.Mmc, place)));
    }
    slotRows.Close();
    cards.Close();
}

// 811: the one-time command as its sheet offers it, from its first item whatever the table holds (the
// table keeps the command sent last, which the sheet never shows).
void Command811(WriterFrame &w)
{
    w.WriteLine(w.Caption(0) + QStringLiteral(": ") + w.ItemText(0));
}

// 816: the choice of the sheet's group selector beside the selector's caption, then each row the sheet
// shows (rows 4, 5 and 10 it hides) with its group, its position and its two settings as the sheet
// shows them (mmc800::Text816; a field not set, or a table without records: the defaults).
void Settings816(WriterFrame &w)
{
    dao::Recordset *record = w.Mmc.RecordCount() > 0 ? &w.Mmc : nullptr;
    w.WriteLine(w.Caption(301) + QStringLiteral(": ") + w.LangText(mmc800::Choice816(record) == 1 ? 294 : 295));
    const sheets800::LayoutRows layout = sheets800::LayoutRowsOf(816);
    const auto cell = [&](int caption, const QString &value, int width) {
        return PadTo(w.Caption(caption) + QStringLiteral(": ") + value, width);
    };
    int group = 3;
    for (int r = layout.fixedRows; r < layout.rows; ++r) {
        if (!mmc800::Hidden816(r))
            w.WriteLine(QStringLiteral(" ") + cell(0, QString::number(group), 12) + cell(1, QString::number((r - 1) % 5), 14) +
                        cell(2, mmc800::Text816(w.Items(), w.Defaults(), r, 2, record), 26) + w.Caption(3) +
                        QStringLiteral(": ") + mmc800::Text816(w.Items(), w.Defaults(), r, 3, record));
        if (r % 5 == 0)
            ++group;
    }
}

} // namespace

void PrintFileDataOfMmc_800(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {802, Tenants802}, {803, Ports803},   {804, IoPorts804}, {805, Options805}, {807, Types807},   {8071, Types807},
        {808, Cards808},   {809, Setting809}, {810, Halt810},    {811, Command811}, {812, Setting809}, {816, Settings816},
    };
    WriteSectionFromFirst(mmc, mmcNo, body, sections);
}

} // namespace printfile
