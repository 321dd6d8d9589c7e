// MMC 105 writes an entry of a station that has none as the sheet shows it: an empty name or number is
// stored as Null ("none"), never as an empty text (no line: 32767); the entries left as loaded get
// no record.
#include "KeepFixture.h"

namespace {

class EmptyTextTest : public KeepFixture {};

TEST_F(EmptyTextTest, Mmc105StoresNoneAsNull)
{
    MakeFile(12, QStringLiteral(R"(INSERT INTO "724" VALUES (4, 0, '201', NULL); INSERT INTO "606" VALUES (4, 1))"));
    frmChild *sheet = OpenSheet(105);
    ASSERT_NE(sheet, nullptr);
    ASSERT_GT(sheet->grdForm->Rows(), sheet->grdForm->FixedRows());
    sheet->grdForm->SetTextMatrix(sheet->grdForm->FixedRows(), 1, QStringLiteral("Home"));
    sheet->Modified = vbTrue;
    scripted().Clear();
    PressSave(sheet);
    EXPECT_EQ(scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString(), "");
    const QStringList rows = Query(QStringLiteral("SELECT * FROM 105 ORDER BY spd_no"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("4|"))) << rows[0].toStdString();
    EXPECT_EQ(rows[0].section(QLatin1Char('|'), 3), QStringLiteral("Home|32767|<null>"));
}

} // namespace
