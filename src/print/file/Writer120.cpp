// The text writer of MMC 120-199, one item per port (field 0):
//
//   120  the first three settings (columns 2 to 4 of its sheet)
//   121  the setting           122  the number, shown with two digits
//   125  the two settings and the two texts; the ports its sheet lists (mmc110::Ports125)
// Each field prints as the cell of its sheet's column shows it (the sheets' value columns,
// mmc/110/SheetColumns.h): a field not set as the column's default, a code the column does not offer
// as its number; a text as a printout shows it (TrimmedText). The other numbers of the range print
// nothing.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/110/Mmc110Group.h"
#include "mmc/110/SheetColumns.h"

namespace printfile {

void PrintFileDataOfMmc_120(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    const QString sep = QStringLiteral(" : ");
    if (mmcNo != 120 && mmcNo != 121 && mmcNo != 122 && mmcNo != 125)
        return;
    const fieldcells::SheetMap columns = mmcNo == 125
                                             ? mmc110::Columns125(w.Items())
                                             : mmc110::ValueSheetMap(mmcNo, 2, mmcNo == 120 ? 4 : 2, w.Items(), w.Defaults());
    // The field of the sheet's column `col` of the current row, as the column shows it.
    const auto shown = [&](int col) {
        const fieldcells::Cell *cell = columns.At(col);
        return cell ? ShownCell110(w, *cell) : QString();
    };
    const auto row = [&](const QString &label) {
        switch (mmcNo) {
        case 120:
            w.WriteLine(label + w.Caption(2) + sep + shown(2));
            w.WriteLine(Indent7 + PadTo(w.Caption(3) + sep + shown(3), 35) + PadTo(w.Caption(4) + sep + shown(4), 35));
            break;
        case 121: w.AddItem(label + PadTo(shown(2), 17), 3); break;
        case 122: w.AddItem(label + PadTo(TwoDigits(shown(2).toInt()), 5), 6); break;
        case 125:
            w.WriteLine(label + w.Caption(2) + sep + PadTo(shown(2), 23) + w.Caption(3) + sep + shown(3));
            w.WriteLine(Indent7 + PadTo(w.Caption(4) + sep + shown(4), 31) + PadTo(w.Caption(5) + sep + shown(5), 31));
            break;
        default: break;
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
