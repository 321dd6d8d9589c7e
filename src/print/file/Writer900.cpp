// The text writer of every number no other range takes. It has these layouts: 902 (the system timers),
// 997 (the restart and software exception logs), 999 and 9991 (the card of every slot with the devices
// of its ports, from table 9991: the port table is edited in the card sheet, which shows its ports under
// their slots) and 8370 to 8374 (the SIP item each of those sheets opens on, from table 837); every
// other number (990, 3041, 8450, ...) gets nothing below its title. Unlike the other
// writers it reads no numbering table and leaves the MMC's table where it stands.
#include "print/file/Writers840.h"
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/900/CardPortGrid.h"
#include "mmc/900/Mmc900Group.h"
#include "mmc/900/ModelCardRows.h"
#include "mmc/common/ReferenceNames.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"

#include <QHash>

namespace printfile {

namespace {

// The nine timers, in seconds, as the sheet shows them (a Null timer, or any of a table without
// records, its default).
void Timers902(WriterFrame &w)
{
    for (int i = 2; i <= 10; ++i)
        w.WriteLine(PadTo(w.Caption(i) + QStringLiteral("(sec)"), 30) + QStringLiteral(": ") +
                    mmc900::Shown902(i - 2, w.FieldOrNull(i - 2)));
}

// A date or time part: the two-digit value and its separator, or the placeholder for Null or 255.
QString LogPart997(const QVariant &v, const QString &separator, const QString &placeholder)
{
    return IsNotSetByte(v) ? placeholder : TwoDigits(v.toInt()) + separator;
}

// A byte as the logs show it: "0", high digit, blank, "0", low digit, blank ("00 00 " for Null).
QString LogByte997(const QVariant &v)
{
    const int b = dao::IsNull(v) ? 0 : (v.toInt() & 0xFF);
    return QStringLiteral("0") + QString::number(b >> 4, 16).toUpper() + QStringLiteral(" 0") +
           QString::number(b & 0xF, 16).toUpper() + QStringLiteral(" ");
}

void LogEntry997(WriterFrame &w, const dao::Recordset &rs)
{
    const QVariant year = rs.Value(9);
    const QString date =
        (IsNotSetByte(year) ? QStringLiteral("???\?-") : QString::number(year.toInt() + 2000) + QStringLiteral("-")) +
        LogPart997(rs.Value(8), QStringLiteral("-"), QStringLiteral("?\?-")) +
        LogPart997(rs.Value(7), QString(), QStringLiteral("??"));
    const QString time = LogPart997(rs.Value(6), QStringLiteral(":"), QStringLiteral("??:")) +
                         LogPart997(rs.Value(5), QStringLiteral(":"), QStringLiteral("??:")) +
                         LogPart997(rs.Value(4), QString(), QStringLiteral("??"));
    const QVariant number = rs.Value(11);
    w.WriteLine(
        PadTo(QStringLiteral("(") + RightAlign(QString::number(rs.Value(3).toInt() + 1), 3) + QStringLiteral(") ") + w.Caption(4),
              12) +
        QStringLiteral(": ") + PadTo(date, 15) + w.Caption(6) + QStringLiteral(": ") + PadTo(time, 15) + w.Caption(10) +
        QStringLiteral(": ") + (IsNotSetWord(number) ? QString() : QString::number(number.toInt() + 1)));

    const QVariant code = rs.Value(10);
    w.WriteLine(QString(6, QLatin1Char(' ')) + PadTo(w.Caption(8), 6) + QStringLiteral(": ") +
                mmc900::EventText997(w.Items(), code));

    for (int n = 0; n < 16; ++n) {
        QString line =
            n == 0 ? QString(6, QLatin1Char(' ')) + w.Caption(12) + QStringLiteral(": ") : QString(26, QLatin1Char(' '));
        for (int f = 12 + 8 * n; f <= 19 + 8 * n; ++f)
            line += LogByte997(rs.Value(f));
        w.WriteLine(line);
    }
}

void Logs997(WriterFrame &w)
{
    const QString headings[2] = {QStringLiteral("( Restart ) "), QStringLiteral("( S/W Exception ) ")};
    for (int k = 0; k < 2; ++k) {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 997 WHERE item = ") + QString::number(k) +
                                                       QStringLiteral(" ORDER BY index"),
                                                   dao::Dynaset);
        if (rs.RecordCount() == 0) {
            w.WriteLine(headings[k] + w.LangText(2247));
        } else {
            w.WriteLine(headings[k]);
            for (; !rs.EOF(); rs.MoveNext())
                if (!IsNotSetByte(rs.Value(3)))
                    LogEntry997(w, rs);
        }
        rs.Close();
    }
}

// The slots of the card configuration with their cards, and under each card the devices of the ports
// the card sheet lists for it, three to a line; slots and ports named as the card sheet names them
// (CardPlaces.h). A card or device type without a reference row prints an empty name. The port table's
// section (9991) reads the slots of table 999 as the card sheet's section does.
void Cards999(WriterFrame &w)
{
    dao::Recordset ownSlots;
    if (w.MmcNo != 999) {
        ownSlots = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"), dao::Dynaset);
    }
    dao::Recordset &slotRows = w.MmcNo == 999 ? w.Mmc : ownSlots;
    dao::Recordset cards = SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel)), dao::Dynaset);
    dao::Recordset devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
    const bool fourPorts = SystemModel == 17 || SystemModel == 18;

    // The slots and ports every system of the model has: the card sheet shows a slot or port the file
    // holds no row of (or a slot whose card is Null) with its default, which its opening adds to the
    // file; the print shows the same without writing anything.
    QHash<int, quint8> defaultCards; // cabinet * 100 + slot -> card
    for (const cards::SlotDefault &d : cards::ModelSlots(SystemModel))
        defaultCards.insert(d.cabinet * 100 + d.slot, d.card);
    QHash<int, quint8> defaultDevices; // port -> device
    for (const cards::PortDefault &d : cards::ModelPorts(SystemModel))
        defaultDevices.insert(d.port, d.device);

    const auto slot = [&](int cabinet, int s) {
        QVariant card;
        int cabinetNo = cabinet, slotNo = s;
        if (slotRows.RecordCount() > 0)
            slotRows.FindFirst(fourPorts ? QStringLiteral("slot_no = %1").arg(s)
                                         : QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(cabinet).arg(s));
        if (slotRows.RecordCount() > 0 && !slotRows.NoMatch()) {
            card = slotRows.Value(2);
            cabinetNo = slotRows.Value(0).toInt();
            slotNo = slotRows.Value(1).toInt();
            if (dao::IsNull(card) && defaultCards.contains(cabinetNo * 100 + slotNo))
                card = defaultCards.value(cabinetNo * 100 + slotNo);
        } else if (defaultCards.contains(cabinet * 100 + s)) {
            card = defaultCards.value(cabinet * 100 + s);
        } else {
            return;
        }
        const QString name = IsNotSetByte(card) ? QString() : ReferenceName(cards, "card_id", card);
        w.WriteLine(QStringLiteral("( ") + CardSlotName(SystemModel, fourPorts ? 0 : cabinetNo, slotNo) + QStringLiteral(" : ") +
                    (IsNotSetByte(card) ? w.LangText(10000) : name) + QStringLiteral(" )"));
        if (IsNotSetByte(card))
            return;
        // The ports the card sheet lists for the slot, numbered on the card as it numbers them.
        QList<int> listed;
        if (fourPorts) {
            for (int p = 4 * s; p <= 4 * s + 3; ++p)
                listed << p;
        } else {
            const int held = HeldSlotOf(SystemModel, cabinetNo, slotNo);
            listed = cards::ListedSlotPorts(cabinetNo, held, quint8(card.toInt()), held == 0 ? cabinetNo * 200 : -1);
        }
        if (listed.isEmpty())
            return;
        dao::Recordset ports =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 9991 WHERE port_no >= %1 and port_no <= %2 ORDER BY port_no")
                                       .arg(listed.first())
                                       .arg(listed.last()),
                                   dao::Dynaset);
        QString line;
        int items = 0;
        for (int position = 0; position < listed.size(); ++position) {
            ports.FindFirst(QStringLiteral("port_no = %1").arg(listed[position]));
            QVariant device;
            if (!ports.NoMatch())
                device = ports.Value(1);
            else if (defaultDevices.contains(listed[position]))
                device = defaultDevices.value(listed[position]);
            else
                continue; // a port neither the file nor the model has
            const QString text = IsNotSetByte(device) ? w.LangText(10000) : ReferenceName(devices, "device_id", device);
            if (line.isEmpty())
                line = items == 0 ? QStringLiteral(" ") + w.LangText(9012) + QStringLiteral(": ") : Indent7;
            line += PadTo(QStringLiteral("(") + PadTo(CardPortName(position), 2) + QStringLiteral(") ") + text, 22);
            if (++items % 3 == 0) {
                w.WriteLine(line);
                line.clear();
            }
        }
        if (items % 3 != 0)
            w.WriteLine(line);
        ports.Close();
    };

    if (fourPorts) {
        for (int s = 0; s <= 3; ++s)
            slot(0, s);
    } else {
        // The cabinets and slots the 999 sheet lists.
        for (int c = 0; c < mmc900::CabinetsListed999(); ++c)
            for (int s = 0; s < mmc900::SlotsListed999(); ++s)
                slot(c, s);
    }
    cards.Close();
    devices.Close();
    if (ownSlots.IsOpen())
        ownSlots.Close();
}

// 8370 to 8374: the rows of SIP item MMC - 8370.
void SipItems8370(WriterFrame &w)
{
    SipItemRows(w, w.MmcNo - 8370);
}

} // namespace

void PrintFileDataOfMmc_900(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {902, Timers902},     {997, Logs997},       {999, Cards999},      {9991, Cards999},     {8370, SipItems8370},
        {8371, SipItems8370}, {8372, SipItems8370}, {8373, SipItems8370}, {8374, SipItems8370},
    };
    WriterFrame w(mmc, mmcNo, body, false);
    WriteSection(w, sections);
}

} // namespace printfile
