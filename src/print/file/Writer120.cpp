// The text writer of MMC 120-199, one item per port (field 0):
//
//   120  1, 2, 3 codes (item texts of code, code + 10, code + 20)
//   121  1 code           122  1 a number shown with two digits
//   125  1 code; 2 code shown through code + 20; 3, 4 texts; the ports its sheet lists (mmc110::Ports125)
// The other numbers of the range print nothing.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/110/Mmc110Group.h"

namespace printfile {

void PrintFileDataOfMmc_120(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    const QString sep = QStringLiteral(" : ");
    if (mmcNo != 120 && mmcNo != 121 && mmcNo != 122 && mmcNo != 125)
        return;
    const auto row = [&](const QString &label) {
        switch (mmcNo) {
        case 120:
            w.WriteLine(label + w.Caption(2) + sep + w.CodeText(1, 0));
            w.WriteLine(Indent7 + PadTo(w.Caption(3) + sep + w.CodeText(2, 10, 10), 35) +
                        PadTo(w.Caption(4) + sep + w.CodeText(3, 20, 20), 35));
            break;
        case 121:
            w.AddItem(label + PadTo(w.CodeText(1, 1), 17), 3);
            break;
        case 122: {
            const QVariant v = w.Field(1);
            w.AddItem(label + PadTo(IsNotSetByte(v) ? QStringLiteral("03") : TwoDigits(v.toInt()), 5), 6);
            break;
        }
        case 125:
            w.WriteLine(label + w.Caption(2) + sep + PadTo(w.CodeText(1, 0), 23) + w.Caption(3) + sep +
                        w.CodeText(2, 20, 20));
            w.WriteLine(Indent7 + PadTo(w.Caption(4) + sep + w.TextOf(3), 31) + PadTo(w.Caption(5) + sep + w.TextOf(4), 31));
            break;
        default:
            break;
        }
    };
    if (mmcNo == 125) {
        // The ports the sheet lists, each by its first record.
        for (const auto &[port, station] : mmc110::Ports125(0)) {
            const QString label = w.StationLabel(port);
            if (!label.isEmpty() && w.FindRow(QStringLiteral("port_no = ") + QString::number(port)))
                row(label);
        }
    } else {
        w.ForEachStation(row);
    }
    w.FlushLine();
}

} // namespace printfile
