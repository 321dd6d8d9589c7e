// MMC 426 with an odd number of ports of devices 24 and 32: the last port makes a row alone, and what
// is typed into it is saved like any other row, never dropped while the Save reports success.
#include "KeepFixture.h"

namespace {

class LonePortTest : public KeepFixture {};

TEST_F(LonePortTest, TheLastPortAloneIsSavedWhole)
{
    MakeFile(12, QStringLiteral(R"(INSERT INTO "724" VALUES (20, 24, '620', NULL), (21, 24, '621', NULL), (22, 24, '622', NULL),
                                   (4, 0, '201', NULL);
                                   INSERT INTO "426" (port_no, entry_no, name, second_name) VALUES (20, 0, 'Pair', 'x'), (21, 0, 'Pair', 'x'))"));
    frmChild *sheet = OpenSheet(426);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = g.FindRow(QStringLiteral("22"), -1, 0);
    ASSERT_GE(row, g.FixedRows()) << "the lone port has a row";
    EXPECT_EQ(g.TextMatrix(row, 2), QString()) << "no second port";
    g.SetTextMatrix(row, 4, QStringLiteral("Alone"));
    g.SetTextMatrix(row, 5, QStringLiteral("Second"));
    g.SetTextMatrix(row, 7, QStringLiteral("201"));
    sheet->Modified = vbTrue;
    scripted().Clear();
    PressSave(sheet);
    EXPECT_EQ(scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString(), "");
    const QStringList record = Query(QStringLiteral("SELECT * FROM 426 WHERE port_no = 22"));
    ASSERT_EQ(record.size(), 1);
    const QStringList f = record.first().split(QLatin1Char('|'));
    EXPECT_EQ(f[2], QStringLiteral("Alone"));
    EXPECT_EQ(f[3], QStringLiteral("Second"));
    EXPECT_EQ(f[5], QStringLiteral("4")) << "the member's port";
}

} // namespace
