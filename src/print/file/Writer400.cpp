// The text writer of MMC 400-409: station data, one row per port (field 0).
//
//   400  every further field a code, three captioned codes a line
//   401, 402  1 a code      403  1-6 codes (1 and 2 on models 17 and 18)      404, 405  1 a name
//   406  1-6 destination ports (1 and 2 on models 17 and 18)      408  1 destination port or 2000
// 407 and 409 print nothing. The codes print as the sheets show them (mmc400::ShownCode).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/400/Mmc400Group.h"
#include "mmc/400/PortRows.h"
#include "shell/common/Globals.h"

namespace printfile {

namespace {

// Field `field` of the current row as the MMC's sheet shows it.
QString Shown400(WriterFrame &w, int field)
{
    return mmc400::ShownCode(w.MmcNo, w.Items(), w.Defaults(), field, w.Field(field));
}

// Per station its label and the captioned codes three a line (but the columns the sheet hides), the further lines after seven blanks.
// The line is written whenever a captioned field's index is a multiple of three, so a station whose
// last captioned field is such a field ends with a line of seven blanks.
void CaptionedCodes400(WriterFrame &w)
{
    const int last = w.Mmc.FieldCount() - 1;
    w.ForEachStation([&](const QString &label) {
        w.Line = label;
        for (int k = 1; k <= last; ++k) {
            const QString first = w.Caption(2 * k + 2);
            if (first.isEmpty() || mmc400::Hides400Column(k + 1))
                continue;
            w.Line += PadTo(PadTo(first + QStringLiteral("_") + w.Caption(2 * k + 3), 14) + QStringLiteral(" :") + Shown400(w, k), 24);
            if (k % 3 == 0) {
                w.WriteLine(w.Line);
                w.Line = Indent7;
            }
        }
        w.FlushLine();
    });
}

bool TwoOnly()
{
    return SystemModel == 17 || SystemModel == 18;
}

QString Codes403(WriterFrame &w)
{
    QString parts;
    for (int k = 1; k <= (TwoOnly() ? 2 : 6); ++k)
        parts += PadTo(QStringLiteral("(") + QString::number(k) + QStringLiteral(")") + Shown400(w, k), 11);
    return parts;
}

QString Destinations406(WriterFrame &w)
{
    QString parts;
    for (int k = 1; k <= (TwoOnly() ? 2 : 6); ++k)
        parts += PadTo(QStringLiteral("(") + QString::number(k) + QStringLiteral(")") + w.ReferencedStation(w.Field(k)), 10);
    return parts;
}

} // namespace

void PrintFileDataOfMmc_400(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    switch (mmcNo) {
    case 400:
        CaptionedCodes400(w);
        return;
    case 403:
        w.ForEachStation([&](const QString &label) { w.WriteLine(label.chopped(1) + Codes403(w)); });
        return;
    case 406:
        w.ForEachStation([&](const QString &label) { w.WriteLine(label + Destinations406(w)); });
        return;
    case 401:
    case 402:
    case 404:
    case 405:
    case 408:
        break;
    default:
        return;
    }
    w.ForEachStation([&](const QString &label) {
        const QVariant v = w.Field(1);
        switch (mmcNo) {
        case 401:
            w.AddItem(label + PadTo(Shown400(w, 1), 12), 4);
            break;
        case 402:
            w.AddItem(label + PadTo(Shown400(w, 1), 7), 5);
            break;
        case 408:
            w.AddItem(label + PadTo(w.StationOrSpecial(v), 8), 5);
            break;
        default: // 404, 405
            w.AddItem(label + PadTo(w.TextOf(1), 16), 3);
            break;
        }
    });
    w.FlushLine();
}

} // namespace printfile
