// The routing of the load and save dispatchers, the empty-sheet rules, the sort columns and
// the registry of the groups' loaders and savers.
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/SheetRouting.h"
#include "support/SheetRoutes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A number goes to the group whose table names it, wherever its hundreds lie; a number no group names
// goes to the catch-all group, and one that a second group names is refused, the first keeping it.
TEST(SheetRouting, EachNumberGoesToTheGroupWhoseTableNamesIt)
{
    const SheetArgsProc nothing = [](const SheetArgs &) {};
    const SheetGroupProcs before300 = RegisterSheetTable(300, {{{300, 408, 433}, nothing, nothing}});
    const SheetGroupProcs before430 = RegisterSheetTable(430, {{{430, 4331}, nothing, nothing}});
    const std::pair<int, int> routes[] = {{300, 300}, {408, 300},           {433, 300},           {4331, 430},
                                          {430, 430}, {301, CatchAllGroup}, {431, CatchAllGroup}, {9876, CatchAllGroup}};
    for (auto [mmc, group] : routes)
        EXPECT_EQ(GroupOfMmc(qint16(mmc)), group) << mmc;
    EXPECT_THROW(RegisterSheetTable(400, {{{401, 433}, nothing, nothing}}), std::logic_error);
    EXPECT_EQ(GroupOfMmc(433), 300);
    EXPECT_EQ(GroupOfMmc(401), CatchAllGroup);

    // Neither its group nor the catch-all registered: a number has no loader and no saver.
    EXPECT_FALSE(HasSheetLoader(301));
    EXPECT_FALSE(HasSheetSaver(301));
    RegisterSheetGroup(300, before300);
    RegisterSheetGroup(430, before430);
}

// Asked before any group is registered, the routing fails at once instead of sending every sheet to
// the catch-all group.
TEST(SheetRouting, ALookupBeforeTheGroupsAreRegisteredFailsLoudly)
{
    UnregisterBuiltGroups();
    EXPECT_THROW(GroupOfMmc(105), std::logic_error);
    EXPECT_THROW(HasSheetLoader(105), std::logic_error);
    EXPECT_THROW(SheetSaverFor(105), std::logic_error);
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

    const std::pair<int, int> sorts[] = {{104, 1}, {4251, 1}, {853, 1}, {108, 0},   {1081, 0},
                                         {802, 0}, {105, -1}, {0, -1},  {1082, -1}, {999, -1}};
    for (auto [mmc, key] : sorts)
        EXPECT_EQ(SortKeyColumnOf(qint16(mmc)), key) << mmc;
}

TEST(SheetGroupRegistry, ProceduresAreFoundThroughTheRoutingTable)
{
    int loads = 0;
    int saves = 0;
    const SheetGroupProcs before = RegisterSheetGroup(
        300, {[&](const SheetArgs &) { ++loads; }, [&](const SheetArgs &) { ++saves; }, {}, {300, 314, 408, 433}});
    EXPECT_TRUE(HasSheetLoader(433));
    EXPECT_TRUE(HasSheetSaver(408));
    EXPECT_FALSE(HasSheetSaver(409)); // the 400 group is not registered
    SheetLoaderFor(314)(SheetArgs{314});
    SheetSaverFor(314)(SheetArgs{314});
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saves, 1);

    // Registering empty procedures leaves the group not built, serving its numbers; the previous
    // entry comes back.
    const SheetGroupProcs mine = RegisterSheetGroup(300, {}, {});
    EXPECT_TRUE(mine.Load && mine.Save);
    EXPECT_FALSE(HasSheetLoader(300));
    EXPECT_EQ(GroupOfMmc(314), 300);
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
    } cases[] = {{300, true}, {301, false}, {302, false}, {303, false}};
    for (const auto &c : cases)
        EXPECT_EQ(HasSheetSaver(c.mmc), c.saved) << c.mmc;
    SheetSaverFor(300)(SheetArgs{300});
    EXPECT_EQ(saves, 1);
    RegisterSheetGroup(300, before);
}

TEST(SheetSteps, FailingStepsAreSkippedAndRecordedInTheInnermostContext)
{
    auto fail = [] { throw runtime::RuntimeError(3078, QStringLiteral("Table '105' not found")); };
    EXPECT_FALSE(SaveStep(fail)); // outside a save: skipped, nowhere recorded
    {
        SaveContext outer;
        {
            SaveContext inner;
            EXPECT_TRUE(SaveStep([] {}));
            EXPECT_FALSE(SaveStep(fail));
            SaveFailure(QStringLiteral("value too long"));
            EXPECT_EQ(inner.Problems(),
                      (QStringList{SaveErrorText(3078).isEmpty() ? QStringLiteral("Table '105' not found") : SaveErrorText(3078),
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
