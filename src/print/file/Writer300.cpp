// The text writer of MMC 300-309: station data, one row per port (field 0).
//
//   300  every further field a code, printed in captioned pairs
//   301  1-6 small numbers (printed plus one)     302  1 a number (printed plus one)
//   303  1-4 destination ports (1 and 2 on models 17 and 18)
//   305  1 a code    306  1 destination port, 2 its digits    308, 309  1 destination port or 2000
// 304 and 307 print nothing.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/300/Mmc300Group.h"
#include "shell/common/Globals.h"

namespace printfile {

namespace {

// Per station its label alone, then the captioned codes two a line: seven blanks + the entry of an odd
// field padded to 40 + the entry of the even field after it; each code as the sheet shows it. A field without its caption is left out;
// an odd field whose even partner is left out goes out as a half line of its own.
void CaptionedPairs300(WriterFrame &w)
{
    const int last = w.Mmc.FieldCount() - 1;
    w.ForEachStation([&](const QString &label) {
        w.WriteLine(label);
        w.Line.clear();
        for (int k = 1; k <= last; ++k) {
            const QString first = w.Caption(2 * k + 2);
            if (first.isEmpty())
                continue;
            const QString entry = PadTo(first + QStringLiteral("_") + w.Caption(2 * k + 3), 20) + QStringLiteral(" : ") +
                                  mmc300::Text300(w.Items(), w.Defaults(), mmc300::Column300(k), w.Field(k));
            if (k % 2 == 1) {
                w.FlushLine();
                w.Line = Indent7 + entry;
            } else {
                w.Line = PadTo(w.Line, 40) + entry;
                w.FlushLine();
            }
        }
        w.FlushLine();
    });
}

QString Numbers301(WriterFrame &w)
{
    QString parts;
    for (int j = 1; j <= 6; ++j) {
        const QVariant v = w.Field(j);
        const QString value = mmc300::PlusOne(v, QStringLiteral("1"), 255, 254); // as the sheet shows it
        parts += PadTo(QStringLiteral("(") + QString::number(j) + QStringLiteral(") ") + value, 8);
    }
    return parts;
}

QString Destinations303(WriterFrame &w)
{
    const int count = (SystemModel == 17 || SystemModel == 18) ? 2 : 4;
    QString parts = w.Caption(1) + QStringLiteral(" : ");
    for (int j = 1; j <= count; ++j)
        parts += PadTo(QStringLiteral("(") + QString::number(j) + QStringLiteral(") ") + w.ReferencedStation(w.Field(j)), 12);
    return parts;
}

// A number in the sheet's range.
void Numbers302(WriterFrame &w)
{
    w.StationItems(8, 5, [&] { return mmc300::PlusOne(w.Field(1), w.LangText(10000), 32767, 98); });
}

// 308, 309: a destination port or the special destination.
void Destinations308(WriterFrame &w)
{
    w.StationItems(8, 5, [&] { return w.StationOrSpecial(w.Field(1)); });
}

} // namespace

void PrintFileDataOfMmc_300(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {300, CaptionedPairs300},
        {301, [](WriterFrame &w) { w.ForEachStation([&](const QString &label) { w.WriteLine(label + Numbers301(w)); }); }},
        {303, [](WriterFrame &w) { w.ForEachStation([&](const QString &label) { w.WriteLine(label + Destinations303(w)); }); }},
        {302, Numbers302},
        {305, [](WriterFrame &w) { w.StationItems(18, 3, [&] { return w.CodeText(1, 0); }); }},
        {306, [](WriterFrame &w) { w.StationItems(35, 2, [&] { return w.DestinationWithDigits(1, 2); }); }},
        {308, Destinations308},
        {309, Destinations308},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
