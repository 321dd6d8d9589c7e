// MMC 217 pairs stations both ways: however the user clears or changes a partner (typing, Delete,
// Cut, Paste, Repeat), the other side of the pair follows on the sheet and in the file after the
// Save, a partner changed frees the station it had before, and a pair of two other stations stays.
#include "KeepFixture.h"

#include "mmc/common/MmcGroups.h"
#include "sheet/rules/AfterEditRules.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using Road = std::function<void(frmChild &sheet, grid::FlexGrid &g, int row, ui::ScriptedService &ui)>;

// One way of changing a partner and what must come of it. `pairs` names all six stations and not
// just the changed ones, so a road that touches a pair it should leave alone fails as well. The
// same map is compared with the sheet before the Save and with the file after it.
struct PairRoad {
    const char *name;
    const char *station; // the row the road starts on (its column 2)
    Road road;
    QMap<QString, QString> pairs; // station -> partner shown and stored afterwards ("" none)
};

void Select(grid::FlexGrid &g, int row)
{
    g.Select(row, 2);
}

class StationPairsTest : public KeepFixture, public ::testing::WithParamInterface<PairRoad> {
protected:
    // Stations 201 to 206 on ports 4 to 9: 201 and 202 are a pair, and 204 and 205; 206 names 202
    // alone.
    void SetUp() override
    {
        KeepFixture::SetUp();
        RegisterSheetRulesAndGroups(); // the pairs' rules as the program has them
        MakeFile(12, QStringLiteral(R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 0, '202', NULL), (6, 0, '203', NULL),
                                        (7, 0, '204', NULL), (8, 0, '205', NULL), (9, 0, '206', NULL);
                                        INSERT INTO "217" VALUES (4, 5), (5, 4), (6, 32767), (7, 8), (8, 7), (9, 5))"));
    }

    void TearDown() override
    {
        // The rule tables outlive the fixture: left filled, they would still hold the pair rules
        // in the tests that run after this one. They are emptied before the base class takes its
        // own things down.
        AfterEditRuleProcedures() = AfterEditRuleTables{};
        KeepFixture::TearDown();
    }

    static int RowOf(grid::FlexGrid &g, const QString &station) { return g.FindRow(station, -1, 1); }
};

// The pairs as loaded, with `changes`.
QMap<QString, QString> Pairs(const QMap<QString, QString> &changes)
{
    // The map matches the records of SetUp: port 4 names port 5, so 201 shows 202; port 6 holds
    // 32767, so 203 shows nothing; port 9 names port 5, so 206 shows 202 although 202 names 201.
    // insert() replaces the value of a key that is already there, so a change overrides the loaded
    // partner.
    QMap<QString, QString> pairs = {{"201", "202"}, {"202", "201"}, {"203", ""}, {"204", "205"}, {"205", "204"}, {"206", "202"}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        pairs.insert(it.key(), it.value());
    return pairs;
}

// 206 still names 202 in both maps: only the partner that named 202 back is freed. The two maps
// must stand above PairRoads, which copies them while the constants are initialised in the order
// of their definition.
const QMap<QString, QString> Cleared = Pairs({{"201", ""}, {"202", ""}});
const QMap<QString, QString> To203 = Pairs({{"201", "203"}, {"202", ""}, {"203", "201"}});

const PairRoad PairRoads[] = {
    {"TypedEmptyLeavesAnotherPair", "206",
     [](frmChild &, grid::FlexGrid &g, int row, ui::ScriptedService &) { ASSERT_TRUE(g.SimulateEdit(row, 2, "\b")); },
     Pairs({{"206", ""}})},
    {"Delete", "202",
     [](frmChild &, grid::FlexGrid &g, int row, ui::ScriptedService &) {
         Select(g, row);
         g.SimulateKey(46);
     },
     Cleared},
    {"Cut", "201",
     [](frmChild &sheet, grid::FlexGrid &g, int row, ui::ScriptedService &) {
         Select(g, row);
         sheet.ExcutetbrChildFunction(FnCut);
     },
     Cleared},
    {"CutByF4", "202",
     [](frmChild &, grid::FlexGrid &g, int row, ui::ScriptedService &) {
         Select(g, row);
         g.SimulateKey(115);
     },
     Cleared},
    {"TypedOther", "201",
     [](frmChild &, grid::FlexGrid &g, int row, ui::ScriptedService &) { ASSERT_TRUE(g.SimulateEdit(row, 2, "203")); }, To203},
    {"PastedOther", "201",
     [](frmChild &sheet, grid::FlexGrid &g, int row, ui::ScriptedService &) {
         QGuiApplication::clipboard()->setText(QStringLiteral("203"));
         sheet.CopiedRowSpan = 0;
         sheet.CopiedColSpan = 0;
         Select(g, row);
         sheet.ExcutetbrChildFunction(FnPaste);
     },
     To203},
    {"TakenFromAnotherPair", "201",
     [](frmChild &, grid::FlexGrid &g, int row, ui::ScriptedService &) { ASSERT_TRUE(g.SimulateEdit(row, 2, "204")); },
     Pairs({{"201", "204"}, {"202", ""}, {"204", "201"}, {"205", ""}})},
    {"Repeated", "202",
     [](frmChild &sheet, grid::FlexGrid &g, int row, ui::ScriptedService &ui) {
         // 202 and 203 given 204 and 205.
         g.Select(row, 2, row + 1, 2);
         // The expected pairs hold only if the second selected row is 203. Repeat counts up from
         // the answer: 202 gets 204 and 203 gets 205, so 201 loses 202, and 204 and 205 leave each
         // other for their new partners.
         ASSERT_EQ(g.TextMatrix(row + 1, 1), QStringLiteral("203"));
         ui.AnswerInputBox(QStringLiteral("204"));
         sheet.ExcutetbrChildFunction(FnRepeat);
     },
     Pairs({{"201", ""}, {"202", "204"}, {"203", "205"}, {"204", "202"}, {"205", "203"}})},
};

TEST_P(StationPairsTest, BothSidesOfAPairFollowEveryRoad)
{
    const PairRoad &c = GetParam();
    frmChild *sheet = OpenSheet(217);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = RowOf(g, QString::fromLatin1(c.station));
    ASSERT_GE(row, g.FixedRows());
    scripted().Clear();
    c.road(*sheet, g, row, scripted());
    // An ASSERT inside a road leaves only the lambda, so this check is what ends the test.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString(), "");
    QMap<QString, QString> shown;
    for (auto it = c.pairs.begin(); it != c.pairs.end(); ++it)
        shown.insert(it.key(), runtime::Trim(g.TextMatrix(RowOf(g, it.key()), 2)));
    EXPECT_EQ(shown, c.pairs) << "on the sheet";

    scripted().Clear();
    PressSave(sheet);
    EXPECT_EQ(scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString(), "");
    // 32767 is no key here, so value() gives an empty string for a port without a partner, which
    // equals the "" expected. A station whose record is gone is absent from `stored`, and the maps
    // differ.
    const QMap<QString, QString> stationOf = {{"4", "201"}, {"5", "202"}, {"6", "203"}, {"7", "204"}, {"8", "205"}, {"9", "206"}};
    QMap<QString, QString> stored;
    for (const QString &record : Query(QStringLiteral("SELECT * FROM 217"))) {
        const QStringList f = record.split(QLatin1Char('|'));
        stored.insert(stationOf.value(f[0]), stationOf.value(f[1]));
    }
    EXPECT_EQ(stored, c.pairs) << "in the file";
}

INSTANTIATE_TEST_SUITE_P(Roads, StationPairsTest, ::testing::ValuesIn(PairRoads),
                         [](const ::testing::TestParamInfo<PairRoad> &info) { return std::string(info.param.name); });

} // namespace
