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
            w.Line +=
                PadTo(PadTo(first + QStringLiteral("_") + w.Caption(2 * k + 3), 14) + QStringLiteral(" :") + Shown400(w, k), 24);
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

void Texts404(WriterFrame &w)
{
    w.StationItems(16, 3, [&] { return w.TextOf(1); });
}

} // namespace

void PrintFileDataOfMmc_400(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {400, CaptionedCodes400},
        {401, [](WriterFrame &w) { w.StationItems(12, 4, [&] { return Shown400(w, 1); }); }},
        {402, [](WriterFrame &w) { w.StationItems(7, 5, [&] { return Shown400(w, 1); }); }},
        {403,
         [](WriterFrame &w) { w.ForEachStation([&](const QString &label) { w.WriteLine(label.chopped(1) + Codes403(w)); }); }},
        {404, Texts404},
        {405, Texts404},
        {406, [](WriterFrame &w) { w.ForEachStation([&](const QString &label) { w.WriteLine(label + Destinations406(w)); }); }},
        {408, [](WriterFrame &w) { w.StationItems(8, 5, [&] { return w.StationOrSpecial(w.Field(1)); }); }},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
