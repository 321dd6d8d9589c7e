// The text writer of MMC 310-399: station data, one row per port (field 0).
//
//   310, 320  1 a number (printed plus one)       317, 318, 319  1 a code
//   312  1, 2, 3 codes (3 through code + 10)      316  1 destination port, 2 a code
//   321  port_no, table_no: a port's numbered tables, 2 the table's text
// The other numbers print nothing.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/300/Mmc300Group.h"
#include "shell/common/Globals.h"

namespace printfile {

namespace {

void Codes312(WriterFrame &w)
{
    const bool oneLine = SystemModel == 17 || SystemModel == 18;
    w.ForEachStation([&](const QString &label) {
        if (CountryCode == 1) {
            w.AddItem(label + PadTo(w.Caption(2) + QStringLiteral(" : ") + w.CodeText(1, 1), 20), 3);
            return;
        }
        const QString item = label + PadTo(w.Caption(2) + QStringLiteral(": ") + w.CodeText(1, 1), 15) +
                             PadTo(w.Caption(3) + QStringLiteral(": ") + w.CodeText(2, 1), 15);
        if (oneLine)
            w.WriteLine(item + w.Caption(4) + QStringLiteral(": ") + w.CodeText(3, 10, 10));
        else
            w.AddItem(item, 2);
    });
    w.FlushLine();
}

// Per port the sheet lists, its tables two a line: "Table n : text" padded to 35, the first line after the
// station label, the second after seven blanks.
void Tables321(WriterFrame &w)
{
    const int tables = (Between(SystemModel, 5, 8) || Between(SystemModel, 30, 37)) ? 4 : 2;
    for (int port : DistinctPorts(QStringLiteral("SELECT * FROM 321 ORDER BY port_no"))) {
        const QString label = w.StationLabel(port);
        if (label.isEmpty() || !w.Lists(port))
            continue;
        w.Line = label;
        for (int j = 0; j < tables; ++j) {
            QString value = w.LangText(10000);
            if (w.FindRow(QStringLiteral("port_no = ") + QString::number(port) + QStringLiteral(" and table_no = ") +
                          QString::number(j))) {
                const QString text = w.TextOf(2);
                if (!text.isEmpty())
                    value = text;
            }
            // Under the caption of the sheet's column ("Table 1").
            w.Line += PadTo(w.Caption(j + 2) + QStringLiteral(" : ") + value, 35);
            if (j % 2 == 1) {
                w.WriteLine(w.Line);
                w.Line = Indent7;
            }
        }
        w.Line.clear();
    }
}

void Destinations316(WriterFrame &w)
{
    w.ForEachStation([&](const QString &label) {
        w.WriteLine(label + PadTo(w.Caption(2) + QStringLiteral(" : ") + w.ReferencedStation(w.Field(1)), 25) + w.Caption(3) +
                    QStringLiteral(" : ") + w.CodeText(2, 2));
    });
}

void Codes318(WriterFrame &w)
{
    w.StationItems(16, 3, [&] { return w.CodeText(1, 0); });
}

// A number from 1 to 255 as the sheet shows it; a value that is not set names none.
void Numbers320(WriterFrame &w)
{
    w.StationItems(8, 5, [&] {
        const QString shown = mmc300::PlusOne(w.Field(1), QString(), 255, 254);
        return shown.isEmpty() ? w.LangText(10000) : TwoDigits(shown.toInt());
    });
}

} // namespace

void PrintFileDataOfMmc_310(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {310,
         [](WriterFrame &w) {
             w.StationItems(4, 7, [&] { return mmc300::PlusOne(w.Field(1), QStringLiteral("1"), 255, 254); });
         }},
        {312, Codes312},
        {316, Destinations316},
        {317, [](WriterFrame &w) { w.StationItems(8, 5, [&] { return w.CodeText(1, 0); }); }},
        {318, Codes318},
        {319, Codes318},
        {320, Numbers320},
        {321, Tables321},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
