// The text writer of MMC 200-209 and 2021.
//
//   per tenant (tenant_no 0, 1):  202, 2021  1-7 texts;  203  0 a port;  206  1 a code
//   per port (field 0):           204, 207  1 a code;  208  2 a code;  205  1 a port;  209  1 a port, 2 a code
// 200 and 201 print nothing (201 holds passcodes). A tenant without a record of 202 or 2021 shows the
// defaults, on its sheet and here.
#include "print/file/WriterFrame.h"

#include "mmc/200/Mmc200Group.h"
#include "print/file/Writers.h"

#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace printfile {

namespace {

void TenantTexts202(WriterFrame &w)
{
    const int fields = (SystemModel == 17 || SystemModel == 18) ? 2 : 7;
    for (int t = 0; t < 2; ++t) {
        // A tenant without a record shows each setting's default, as its sheet does.
        const bool found = w.FindRow(QStringLiteral("tenant_no = ") + QString::number(t));
        const auto setting = [&](int m) { return found ? w.TextOf(m) : GetDefaultText(w.Defaults(), qint16(m), 1, 1, 0); };
        // The heading is a column of its own, so that the lines under it start where its first line does.
        constexpr int headingColumn = 2;
        w.Line = PadTo(w.TenantHeading(t), 0, headingColumn);
        // A setting whose row the sheet hides on the system is left out (a line of two hidden ones too).
        bool any = false;
        for (int m = 1; m <= fields; ++m) {
            if (m == 3 || m == 5 || m == 7)
                w.Line = PadTo(QString(), 0, headingColumn);
            if (!mmc200::Hides202Row(w.MmcNo, m)) {
                w.Line += PadTo(PadTo(w.Caption(m + 1), 12) + QStringLiteral(" : ") + setting(m), 35);
                any = true;
            }
            if (m % 2 == 0) {
                if (any)
                    w.WriteLine(w.Line);
                w.Line.clear();
                any = false;
            }
        }
        if (any)
            w.WriteLine(w.Line);
        w.Line.clear();
    }
}

// 203 and 206: both tenants on one line.
void TenantValues(WriterFrame &w)
{
    QString line;
    for (int t = 0; t < 2; ++t) {
        const bool found = w.FindRow(QStringLiteral("tenant_no =") + QString::number(t));
        // 206: a tenant without a record shows the mode of code 0, as its sheet does.
        QString value = w.MmcNo == 206 ? w.ShownCode(found ? w.Field(1) : QVariant(), 0) : w.LangText(10000);
        if (found && w.MmcNo != 206) {
            const QString number = w.StationNumber(w.Field(0), t == 0 ? 2 : 3);
            if (!number.isEmpty())
                value = number;
        }
        line += w.TenantHeading(t) + PadTo(value, w.MmcNo == 206 ? 26 : 10);
    }
    w.WriteLine(line);
}

// A code as the port sheet shows it.
QString PortCode200(WriterFrame &w, int field)
{
    return mmc200::PortSheetCode(w.Items(), w.MmcNo, w.Field(field));
}

// 209: the destination and the captioned code of each station, two a line.
void Destinations209(WriterFrame &w)
{
    w.ForEachStation([&](const QString &label) {
        w.AddItem(label + PadTo(w.ReferencedStation(w.Field(1)), 8) +
                      PadTo(w.Caption(3) + QStringLiteral(" : ") + PortCode200(w, 2), 18),
                  2);
    });
    w.FlushLine();
}

} // namespace

void PrintFileDataOfMmc_200(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    static const SectionWriters sections = {
        {202, TenantTexts202},
        {2021, TenantTexts202},
        {203, TenantValues},
        {206, TenantValues},
        {204, [](WriterFrame &w) { w.StationItems(18, 3, [&] { return PortCode200(w, 1); }); }},
        {205, [](WriterFrame &w) { w.StationItems(8, 5, [&] { return w.ReferencedStation(w.Field(1)); }); }},
        {207, [](WriterFrame &w) { w.StationItems(10, 4, [&] { return PortCode200(w, 1); }); }},
        {208, [](WriterFrame &w) { w.StationItems(10, 4, [&] { return PortCode200(w, 2); }); }},
        {209, Destinations209},
    };
    WriterFrame w(mmc, mmcNo, body);
    WriteSection(w, sections);
}

} // namespace printfile
