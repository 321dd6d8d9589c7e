// The text writer of MMC 610-699: the fifty entries of each tenant (610), a code per port (611, 612),
// a number per port (614), the 240 member slots of each of five groups (615) and a second port per
// port (616). The per-port lists show a port by its tenant-1 station number as stored and leave out
// ports without one.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/610/Mmc610Group.h"
#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "shell/common/Globals.h"

namespace printfile {

namespace {

// The station label of a port with a tenant-1 station number, its number as stored; "" without one.
QString StoredLabel610(WriterFrame &w, const QVariant &port)
{
    if (w.StationNumber(port).isEmpty())
        return {};
    return WriterFrame::LabelOf(w.StoredStationNumber(port));
}

void Entries610(WriterFrame &w)
{
    for (int t = 0; t < 2; ++t) {
        dao::Recordset entries = SystemDb.OpenRecordset(
            QStringLiteral("SELECT * FROM 610 WHERE tenant_no = %1 ORDER BY entry_no").arg(t), dao::Dynaset);
        w.WriteLine(QStringLiteral("(") + w.LangText(8000) + QString::number(t + 1) + QStringLiteral(")"));
        for (int k = 1; k <= 50; ++k) {
            bool found = false;
            if (entries.RecordCount() > 0) {
                entries.FindFirst(QStringLiteral("entry_no = ") + QString::number(k - 1));
                found = !entries.NoMatch();
            }
            QString first = QStringLiteral("(") + w.LangText(8003) + QStringLiteral(" : ") + TwoDigits(k) + QStringLiteral(") ") +
                            w.Caption(1) + QStringLiteral(" : ");
            QString value;
            if (found) {
                const QVariant text = entries.Value(2);
                if (!IsNotSetText(text))
                    first += text.toString().trimmed();
                const QVariant number = entries.Value(3);
                if (!IsNotSetByte(number))
                    value = QString::number(number.toInt());
            } else {
                first += QString(4, QLatin1Char(' '));
            }
            w.WriteLine(PadTo(first, 35) + w.Caption(2) + QStringLiteral(" : ") + value);
        }
        entries.Close();
    }
}

// 611, 612, 614, 616: one item per port with a station number.
void PortItems610(WriterFrame &w)
{
    // 614 lists the ports of its two views, the stations and the trunks, each view its own bound.
    const QList<int> stations614 = w.MmcNo == 614 ? LineTypeDevices(6140) : QList<int>();
    const QList<int> trunks614 = w.MmcNo == 614 ? LineTypeDevices(6141) : QList<int>();
    w.ForEachKey({0}, [&] {
        const QString label = StoredLabel610(w, w.Field(0));
        if (label.isEmpty())
            return;
        switch (w.MmcNo) {
        case 614: {
            const NumberingRow *row = w.RowOf(w.Field(0));
            const int device = row && !dao::IsNull(row->device) ? row->device.toInt() : -1;
            const bool trunk = trunks614.contains(device);
            if (!trunk && !stations614.contains(device) && !(stations614.isEmpty() && trunks614.isEmpty()))
                return;
            w.AddItem(label + PadTo(mmc610::Shown614(w.Field(1), trunk ? 1 : 0), 7), 5);
            break;
        }
        case 616: {
            const QVariant second = w.Field(1);
            w.AddItem(label + PadTo(IsNotSetWord(second) ? QString() : w.StationNumber(second), 8), 5);
            break;
        }
        default: // 611, 612: the ports their sheets list
            if (!w.Lists(w.Field(0)))
                return;
            w.AddItem(label + PadTo(w.CodeText(1, 0), 18), 3);
            break;
        }
    });
    w.FlushLine();
}

// "001" to "240".
QString SlotLabel615(int n)
{
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

void GroupSlots615(WriterFrame &w)
{
    for (int g = 0; g <= 4; ++g) {
        dao::Recordset parts =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 615 WHERE group_no = ") + QString::number(g), dao::Dynaset);
        const auto find = [&](int seq) {
            if (parts.RecordCount() == 0)
                return false;
            parts.FindFirst(QStringLiteral("seq_no = ") + QString::number(seq));
            return !parts.NoMatch();
        };
        const bool listed = find(0);
        // The group as the sheet's column names it ("Group" over "1"), its mode as the sheet's row shows it.
        const QString code = listed ? portsheet::CodedText(w.Items(), parts.Value(2), 0) : w.ItemText(0);
        w.WriteLine(QStringLiteral("(") + w.Caption(2 * g + 2) + QStringLiteral(" ") + w.Caption(2 * g + 3) +
                    QStringLiteral(") ") + w.Caption(12) + QStringLiteral(" : ") + code);

        // The member port of every slot: part s holds slots 32s + 1 to 32s + 32 (part 7 only 16).
        QList<QVariant> ports(240);
        if (listed) {
            for (int s = 0; s <= 7; ++s) {
                if (!find(s))
                    continue;
                const int count = s == 7 ? 16 : 32;
                for (int k = 1; k <= count; ++k)
                    ports[32 * s + k - 1] = parts.Value(k + 3);
            }
        }
        parts.Close();

        // The heading is a column of its own, so that the lines under it start under its first member.
        constexpr int headingColumn = 2;
        QString line = PadTo(w.LangText(8004) + QStringLiteral(" : "), 0, headingColumn);
        for (int n = 1; n <= 240; ++n) {
            const QVariant port = ports[n - 1];
            QString text = w.LangText(10000);
            if (!IsNotSetWord(port)) {
                const QString stored = w.StoredStationNumber(port);
                // A Null number and a port without a row both read as "" here; a blank number is kept.
                if (!stored.isEmpty())
                    text = stored.trimmed() + QString(qMax(0, 4 - int(stored.size())), QLatin1Char(' '));
            }
            line += PadTo(SlotLabel615(n) + QStringLiteral("(") + text + QStringLiteral(")"), 13);
            if (n % 5 == 0) {
                w.WriteLine(line);
                line = PadTo(QString(), 0, headingColumn);
            }
        }
        if (!columns::IsBlank(line))
            w.WriteLine(line);
    }
}

} // namespace

void PrintFileDataOfMmc_610(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {610, Entries610},   {611, PortItems610}, {612, PortItems610},
        {614, PortItems610}, {616, PortItems610}, {615, GroupSlots615},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
