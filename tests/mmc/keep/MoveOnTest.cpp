// Moving from a changed sheet to another MMC asks whether to save it; the sheet stays open behind the
// next one, and what it then shows is what the answer made of the edit: Yes saves it, No drops it
// (the window shows the file again and asks nothing more).
#include "KeepFixture.h"

namespace {

struct MoveCase {
    const char *name;
    const char *how; // "next", "previous" or "typed"
    int answer;      // ui::vbYes or ui::vbNo
};

const MoveCase MoveCases[] = {
    {"NextNoDropsTheEdit", "next", ui::vbNo},
    {"PreviousNoDropsTheEdit", "previous", ui::vbNo},
    {"TypedNumberNoDropsTheEdit", "typed", ui::vbNo},
    {"NextYesSavesTheEdit", "next", ui::vbYes},
};

class MoveOnTest : public KeepFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveOnTest, TheEditIsKeptOrDroppedOnlyByTheAnswer)
{
    const MoveCase &c = GetParam();
    MakeFile(12, QStringLiteral(R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 5, '202', NULL);
                                   INSERT INTO "223" VALUES (4, 255), (5, 1))"));
    frmChild *sheet = OpenSheet(223);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = g.FindRow(QStringLiteral("4"), -1, 0);
    ASSERT_GE(row, g.FixedRows());
    const QString loaded = g.TextMatrix(row, 2);
    const QString edited = g.TextMatrix(g.FindRow(QStringLiteral("5"), -1, 0), 2);
    ASSERT_NE(edited, loaded);
    g.SetTextMatrix(row, 2, edited);
    sheet->Modified = vbTrue;
    const QStringList before = Dump();

    scripted().AnswerMsgBox(c.answer);
    if (QLatin1String(c.how) == QLatin1String("typed")) {
        sheet->txtMmcGo->setText(QStringLiteral("221"));
        sheet->txtMmcGo_KeyDown(13, 0);
    } else {
        sheet->ExcutetbrChildFunction(QLatin1String(c.how) == QLatin1String("next") ? FnNext : FnPrevious);
    }
    ASSERT_NE(ActiveSheet(), sheet) << "another MMC is shown";
    ASSERT_TRUE(OpenSheets().contains(sheet)) << "the sheet stays open behind it";
    EXPECT_EQ(sheet->Modified, vbFalse);
    if (c.answer == ui::vbNo) {
        EXPECT_EQ(g.TextMatrix(row, 2), loaded) << "the window shows what the file holds";
        EXPECT_EQ(TableDifferences(before, Dump()).join(QLatin1Char('\n')).toStdString(), "");
    } else {
        EXPECT_EQ(g.TextMatrix(row, 2), edited);
        EXPECT_EQ(Query(QStringLiteral("SELECT * FROM 223 WHERE port_no = 4")), QStringList{"4|1"});
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, MoveOnTest, ::testing::ValuesIn(MoveCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
