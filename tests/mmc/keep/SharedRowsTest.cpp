// MMC 802 shows an MMC in as many rows as it has sheets (102, 1021 and 1022 all read "102"): an edit
// of one row is saved, the rows left as they were write nothing and then show what was saved.
#include "KeepFixture.h"

namespace {

class SharedRowsTest : public KeepFixture {};

TEST_F(SharedRowsTest, AnEditOfOneRowIsNotUndoneByTheOthers)
{
    MakeFile(12, QStringLiteral(R"(DELETE FROM "802"; INSERT INTO "802" VALUES ('102', 0, 0), ('103', 1, 1))"));
    frmChild *sheet = OpenSheet(802);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    QList<int> rows;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == QLatin1String("102"))
            rows << r;
    ASSERT_GE(rows.size(), 2) << "the MMC list shows 102 in several rows";
    const QString off = g.TextMatrix(rows[0], 1);
    const QString on = g.TextMatrix(g.FindRow(QStringLiteral("103"), -1, 0), 1);
    ASSERT_NE(off, on);

    g.SetTextMatrix(rows[0], 1, on);
    sheet->Modified = vbTrue;
    scripted().Clear();
    PressSave(sheet);
    EXPECT_EQ(scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(Query(QStringLiteral("SELECT * FROM 802 WHERE mmc_no = '102'")), QStringList{"102|1|0"});

    EXPECT_EQ(g.TextMatrix(rows[1], 1), on) << "its other rows show what was saved";
}

} // namespace
