// The routing of the load and save dispatchers, the empty-sheet rules, the sort columns and
// the registry of the groups' loaders and savers.
#include "TestPaths.h"
#include "sheet/dispatch/SheetGroups.h"
#include "support/SheetRoutes.h"

#include "platform/dao/Dao.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include <algorithm>

#include <map>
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

// What the program registers, held to the sheets of the reference data rather than to a copy of the
// groups' numbers.
class RegisteredRoutesTest : public ::testing::Test {
protected:
    // The sheets of the reference data with the columns of their layouts (the most of any model).
    // (The tree names some MMCs that are no sheet of their own: 845 is drawn as 8450 or 8451.)
    static void SetUpTestSuite()
    {
        dao::Database sheetInfo = dao::Database::Open(QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb"), dao::ReadOnly);
        dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM sheet_draw"), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext()) {
            const auto mmc = qint16(rs.Value(QStringLiteral("mmc_no")).toInt());
            layoutCols[mmc] = std::max(layoutCols.value(mmc), rs.Value(QStringLiteral("cols")).toInt());
        }
        rs.Close();
        sheetInfo.Close();
    }
    void SetUp() override
    {
        ASSERT_FALSE(layoutCols.isEmpty());
        RegisterBuiltRoutes();
    }
    void TearDown() override { UnregisterBuiltGroups(); }

    // The groups the program registered, each with the numbers its table names.
    static std::map<qint16, QList<qint16>> RegisteredGroups()
    {
        std::map<qint16, QList<qint16>> groups;
        for (qint16 group = 100; group <= CatchAllGroup; group += 10)
            if (const QList<qint16> numbers = SheetGroupOf(group).Numbers; !numbers.isEmpty())
                groups[group] = numbers;
        return groups;
    }

    // Every number some registered group names.
    static QSet<qint16> NamedNumbers()
    {
        QSet<qint16> named;
        for (const auto &[group, numbers] : RegisteredGroups())
            for (const qint16 mmc : numbers)
                named.insert(mmc);
        return named;
    }

    static inline QMap<qint16, int> layoutCols;
};

// Every sheet with a layout is named by a group; no number is named by two groups, and each named
// number routes to the group that names it.
TEST_F(RegisteredRoutesTest, EverySheetWithALayoutIsNamedByOneGroup)
{
    const auto groups = RegisteredGroups();
    ASSERT_FALSE(groups.empty());
    std::map<qint16, QList<qint16>> namedBy;
    for (const auto &[group, numbers] : groups)
        for (const qint16 mmc : numbers)
            namedBy[mmc].append(group);
    for (const auto &[mmc, named] : namedBy) {
        EXPECT_EQ(named.size(), 1) << mmc << " is named by " << named.size() << " groups";
        EXPECT_EQ(GroupOfMmc(mmc), named.first()) << mmc;
    }
    for (const qint16 mmc : layoutCols.keys())
        EXPECT_TRUE(namedBy.count(mmc)) << "the sheet " << mmc << " has a layout but no group names it";
}

// A number no group names goes to the catch-all group.
TEST_F(RegisteredRoutesTest, ANumberNoGroupNamesGoesToTheCatchAll)
{
    const QSet<qint16> named = NamedNumbers();
    for (int mmc = 0; mmc <= 32767; ++mmc)
        if (!named.contains(qint16(mmc))) {
            EXPECT_EQ(GroupOfMmc(qint16(mmc)), CatchAllGroup) << mmc;
        }
}

// A sheet's sort column is a column of its sheet's layout.
TEST_F(RegisteredRoutesTest, SortColumnsAreColumnsOfTheirSheets)
{
    for (auto layout = layoutCols.cbegin(); layout != layoutCols.cend(); ++layout)
        EXPECT_LT(BehaviourOf(layout.key()).sortKeyColumn, layout.value()) << layout.key();
}

// What a sheet does besides its load and save is registered with it: a number no group names, or a
// row that leaves its behaviour out, does what the catch-all does; a number a second group names is
// refused with its behaviour, the first keeping both; new procedures for a group keep its behaviours.
TEST(SheetGroupRegistry, ABehaviourIsTheRegisteringRowsOrTheCatchAlls)
{
    RegisterMmcGroups();
    const SheetArgsProc nothing = [](const SheetArgs &) {};
    const SheetGroupProcs before300 =
        RegisterSheetTable(300, {{{300, 408}, nothing, nothing, {.sortKeyColumn = 0, .emptySheet = EmptySheetRule::ByColumns}},
                                 {{301}, nothing, nothing}});
    EXPECT_THROW(RegisterSheetTable(400, {{{401, 408}, nothing, nothing, {.sortKeyColumn = 1}}}), std::logic_error);

    const SheetBehaviour catchAll;
    const struct {
        qint16 mmc;
        int sortKeyColumn;
        EmptySheetRule emptySheet;
    } cases[] = {
        {300, 0, EmptySheetRule::ByColumns},
        {408, 0, EmptySheetRule::ByColumns},
        {301, catchAll.sortKeyColumn, catchAll.emptySheet},
        {302, catchAll.sortKeyColumn, catchAll.emptySheet}, // no group names it now
        {9876, catchAll.sortKeyColumn, catchAll.emptySheet},
    };
    RegisterSheetGroup(300, SheetProc{}, SheetProc{}); // not built: its numbers keep their behaviour
    for (const auto &c : cases) {
        EXPECT_EQ(BehaviourOf(c.mmc).sortKeyColumn, c.sortKeyColumn) << c.mmc;
        EXPECT_EQ(BehaviourOf(c.mmc).emptySheet, c.emptySheet) << c.mmc;
    }
    RegisterSheetGroup(300, before300);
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
