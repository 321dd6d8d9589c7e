// The routing tables of the load and save dispatchers, the empty-sheet rules, the sort columns and
// the registry of the groups' loaders and savers.
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/SheetRouting.h"

#include <gtest/gtest.h>

namespace {

struct Route {
    int mmc;
    int loadGroup;
    int saveGroup;
};

TEST(SheetRouting, EveryMmcGoesToItsGroupBothWays)
{
    const Route cases[] = {
        {100, 100, 100},   {109, 100, 100},   {1021, 100, 100},  {1031, 100, 100},
        {1081, 100, 100},  {1082, 100, 100},  // views of the 100 group: its table saves neither
        {110, 110, 110},   {199, 110, 110},   {1151, 110, 110},  {2021, 200, 200},
        {210, 210, 210},   {2101, 210, 210},  {300, 300, 300},   {314, 300, 300},
        {408, 300, 300},   {433, 300, 300},   {3041, 300, 300},  {313, 310, 310},
        {315, 310, 310},   {3121, 310, 310},  {3141, 310, 310},  {407, 400, 400},
        {409, 400, 400},   {410, 410, 410},   {4251, 420, 420},  {4261, 420, 420},
        {432, 430, 430},   {434, 430, 430},   {4331, 430, 430},  {509, 500, 500},
        {510, 510, 510},   {6000, 600, 600},  {6011, 600, 600},  {6031, 600, 600},
        {699, 610, 610},   {7091, 700, 700},  {7141, 710, 710},  {7261, 720, 720},
        {739, 730, 730},   {740, 740, 740},   {7531, 750, 750},  {8071, 800, 800},
        {8202, 810, 810},  {8351, 830, 830},  {8370, 830, 830},  {8375, 830, 830},
        {8376, 900, 900},  {845, 840, 840},   {8450, 840, 840},  {8451, 840, 840},
        {8480, 840, 840},  {8511, 850, 850},  {899, 850, 850},   {900, 900, 900},
        {902, 900, 900},   {990, 900, 900},   {997, 900, 900},   {999, 900, 900},
        {1000, 900, 900},  {99, 900, 900},    {0, 900, 900},     {9991, 900, 900},
    };
    for (const Route &c : cases) {
        EXPECT_EQ(LoadGroupOf(qint16(c.mmc)), c.loadGroup) << "load " << c.mmc;
        EXPECT_EQ(SaveGroupOf(qint16(c.mmc)), c.saveGroup) << "save " << c.mmc;
    }
}

TEST(SheetRouting, NoNumberIsHeldByTwoGroupsExceptTheOrderedOverlaps)
{
    // Overlaps are allowed only where an earlier row takes numbers out of a later range.
    const QList<MmcRouteRow> &table = LoadRoutingTable();
    QList<int> overlaps;
    for (int mmc = 0; mmc <= 9999; ++mmc) {
        int holders = 0;
        for (const MmcRouteRow &row : table)
            for (const MmcRange &r : row.numbers)
                if (r.first <= mmc && mmc <= r.last)
                    ++holders;
        if (holders > 1)
            overlaps.append(mmc);
    }
    EXPECT_EQ(overlaps, (QList<int>{314, 408, 433}));
}

TEST(SheetRouting, EmptySheetRulesAndSortColumns)
{
    EXPECT_EQ(EmptySheetRuleOf(705), EmptySheetRule::NoTest);
    for (qint16 m : {601, 603, 836, 8361})
        EXPECT_EQ(EmptySheetRuleOf(m), EmptySheetRule::ByColumns) << m;
    for (qint16 m : {6011, 6031, 100, 8450})
        EXPECT_EQ(EmptySheetRuleOf(m), EmptySheetRule::ByRows) << m;
    EXPECT_EQ(EmptySheetRuleOf(117), EmptySheetRule::ByRowsOrNoGroups);
    EXPECT_EQ(EmptySheetRuleOf(118), EmptySheetRule::ByRowsOrNoGroups);
    EXPECT_EQ(EmptySheetRuleOf(8351), EmptySheetRule::Mmc8351Hint);

    const std::pair<int, int> sorts[] = {{104, 1}, {4251, 1}, {853, 1}, {108, 0}, {1081, 0},
                                         {802, 0}, {105, -1}, {0, -1}, {1082, -1}, {999, -1}};
    for (auto [mmc, key] : sorts)
        EXPECT_EQ(SortKeyColumnOf(qint16(mmc)), key) << mmc;
}

TEST(SheetGroupRegistry, ProceduresAreFoundThroughTheRoutingTable)
{
    int loads = 0;
    int saves = 0;
    const SheetGroupProcs before = RegisterSheetGroup(
        300, [&](qint16 &, qint16 &, qint16 &) { ++loads; }, [&](qint16 &, qint16 &, qint16 &) { ++saves; });
    EXPECT_TRUE(HasSheetLoader(433));
    EXPECT_TRUE(HasSheetSaver(408));
    EXPECT_FALSE(HasSheetSaver(409));  // the 400 group is not registered
    qint16 m = 314, t = 0, g = 0;
    SheetLoaderFor(m)(m, t, g);
    SheetSaverFor(m)(m, t, g);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saves, 1);

    // Registering empty procedures takes the group out again; the previous entry comes back.
    const SheetGroupProcs mine = RegisterSheetGroup(300, {}, {});
    EXPECT_TRUE(mine.Load && mine.Save);
    EXPECT_FALSE(HasSheetLoader(300));
    RegisterSheetGroup(300, before);
}

TEST(SheetGroupRegistry, ATableRowWithoutASaverKeepsItsSheetUnsaved)
{
    int saves = 0;
    const SheetArgsProc nothing = [](const SheetArgs &) {};
    const SheetGroupProcs before = RegisterSheetTable(300, {
        {{300}, nothing, [&](const SheetArgs &) { ++saves; }},
        {{301, 302}, nothing, {}}, // a view
        {{303}, {}, {}},           // no sheet of its own
    });
    const struct {
        qint16 mmc;
        bool saved;
    } cases[] = {{300, true}, {301, false}, {302, false}, {303, false}, {304, true}}; // 304: no row
    for (const auto &c : cases)
        EXPECT_EQ(HasSheetSaver(c.mmc), c.saved) << c.mmc;
    qint16 m = 300, t = 0, g = 0;
    SheetSaverFor(m)(m, t, g);
    EXPECT_EQ(saves, 1);
    RegisterSheetGroup(300, before);
}

TEST(SheetSteps, FailingStepsAreSkippedAndRecordedInTheInnermostContext)
{
    auto fail = [] { throw runtime::RuntimeError(3078, QStringLiteral("Table '105' not found")); };
    EXPECT_FALSE(SaveStep(fail));  // outside a save: skipped, nowhere recorded
    {
        SaveContext outer;
        {
            SaveContext inner;
            EXPECT_TRUE(SaveStep([] {}));
            EXPECT_FALSE(SaveStep(fail));
            SaveFailure(QStringLiteral("value too long"));
            EXPECT_EQ(inner.Problems(), (QStringList{SaveErrorText(3078).isEmpty() ? QStringLiteral("Table '105' not found")
                                                                                  : SaveErrorText(3078),
                                                     QStringLiteral("value too long")}));
        }
        EXPECT_FALSE(outer.Failed());
        EXPECT_EQ(SaveContext::Current(), &outer);
    }
    EXPECT_EQ(SaveContext::Current(), nullptr);

    LoadContext load;
    LoadStep(fail);
    LoadStep([] {});
    LoadStep(fail);
    EXPECT_EQ(load.FailedSteps(), 2);
}

} // namespace
