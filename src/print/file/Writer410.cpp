// The text writer of MMC 410-419: station data, one row per port (field 0).
//
//   410  1-6 codes (on models 17 and 18 field 1 packs two)   411  1 a code, 2 a code shown through + 10 or + 20
//   412, 414, 415  1 a code, several stations a line   413  1-4 codes, two lines a station
//   416  1 a code, 2 a number                        418, 419  1 and 2 codes, two stations a line
// 417 prints nothing.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/400/Mmc400Group.h"
#include "mmc/400/PortRows.h"
#include "shell/common/Globals.h"

namespace printfile {

namespace {

// Field `field` of the current row as the MMC's sheet shows it.
QString Shown410(WriterFrame &w, int field)
{
    if (w.MmcNo == 419)
        return mmc400::Shown419(w.Field(field));
    return mmc400::ShownCode(w.MmcNo, w.Items(), w.Defaults(), field, w.Field(field));
}

// "(j) " + what the sheet shows in its column j + 1 (on models 17 and 18 both columns show a bit of
// field 1), the whole column padded to 10.
QString CodeColumns410(WriterFrame &w)
{
    const fieldcells::SheetMap &sheet = *mmc400::CodedSheetOf(410);
    const int columns = (SystemModel == 17 || SystemModel == 18) ? 2 : 6;
    QString parts;
    for (int j = 1; j <= columns; ++j) {
        const fieldcells::Cell *cell = sheet.At(j + 1);
        const QString shown =
            cell ? mmc400::CodedCellText(410, *cell, w.Items(), w.Defaults(), w.Field(cell->field)) : Shown410(w, j);
        parts += PadTo(QStringLiteral("(") + QString::number(j) + QStringLiteral(") ") + shown, 10);
    }
    return parts;
}

// Pair j of a 413 station: its two captions joined by "_", padded to 15 (odd j) or 10 (even j),
// " : " and the code's text, the whole padded to 35.
QString Pair413(WriterFrame &w, int j)
{
    const QString caption = w.Caption(j + 1) + QStringLiteral("_") + w.Caption(j + 7);
    return PadTo(PadTo(caption, j % 2 ? 15 : 10) + QStringLiteral(" : ") + Shown410(w, j), 35);
}

void StationList410(WriterFrame &w, int perLine, int textWidth)
{
    w.ForEachStation([&](const QString &label) { w.AddItem(label + PadTo(Shown410(w, 1), textWidth), perLine); });
    w.FlushLine();
}

} // namespace

void PrintFileDataOfMmc_410(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    switch (mmcNo) {
    case 410: w.ForEachStation([&](const QString &label) { w.WriteLine(label + CodeColumns410(w)); }); return;
    case 411:
        w.ForEachStation([&](const QString &label) {
            const auto [kind, sub] = mmc400::Shown411(w.Items(), w.Defaults(), w.Mmc);
            w.WriteLine(label + PadTo(w.Caption(2) + QStringLiteral(" : ") + kind, 30) + w.Caption(3) + QStringLiteral(" : ") +
                        sub);
        });
        return;
    case 412: StationList410(w, 4, 11); return;
    case 414: StationList410(w, 5, 8); return;
    case 415: StationList410(w, 6, 5); return;
    case 413:
        w.ForEachStation([&](const QString &label) {
            w.WriteLine(label + Pair413(w, 1) + Pair413(w, 2));
            w.WriteLine(Indent7 + Pair413(w, 3) + Pair413(w, 4));
        });
        return;
    case 416:
        w.ForEachStation([&](const QString &label) {
            const fieldcells::Cell &code = mmc400::Cells416().cells[0];
            const fieldcells::Cell &number = mmc400::Cells416().cells[1];
            const QVariant stored = w.Field(number.field);
            w.WriteLine(
                label + PadTo(w.Caption(2) + QStringLiteral(" : ") + w.CodeText(code.field, fieldcells::NotSetCode(code)), 42) +
                w.Caption(3) + QStringLiteral(" : ") +
                (fieldcells::IsNotSet(number, {stored}) ? number.shown.value.toString() : QString::number(stored.toInt())));
        });
        return;
    case 418:
    case 419: {
        // Caption k (the sheet's column k) with the field the sheet shows in that column (418 shows
        // field 2 in column 2 and field 1 in column 3).
        const fieldcells::SheetMap *sheet = mmc400::CodedSheetOf(mmcNo);
        const auto fieldOf = [&](int col) {
            const fieldcells::Cell *cell = sheet ? sheet->At(col) : nullptr;
            return cell ? cell->field : col - 1;
        };
        w.ForEachStation([&](const QString &label) {
            // Each value a column of its own, so that the second caption stands where it stands above.
            w.AddItem(label + PadTo(w.Caption(2) + QStringLiteral(": ") + PadTo(Shown410(w, fieldOf(2)), 7) + w.Caption(3) +
                                        QStringLiteral(": ") + PadTo(Shown410(w, fieldOf(3)), 7),
                                    32),
                      2);
        });
        w.FlushLine();
        return;
    }
    default: // 417 and the numbers without a table
        return;
    }
}

} // namespace printfile
