// The frame every port sheet's loader and saver runs in (mmc/common/PortSheet.h): the rows it lays
// out and fills, the rows it writes, and what it does without a table or a sheet window.
#include "TrunkSheetFixture.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "sheet/dispatch/SheetGroups.h"

namespace {

class PortFrameTest : public TrunkSheetTest {
protected:
    // What the frame gave the fill of each row: the port of column 0 and field 1 of its record
    // ("-" for a row without a record).
    // A load the frame ends gives no grid, and a failed step; so does a table that cannot be read
    // (`unread`), which fails the load whether or not the frame ends it.
    QStringList Filled(qint16 tenant, const portsheet::LoadFrame &frame = {}, bool ended = false, bool unread = false)
    {
        QStringList filled;
        LoadContext load;
        const grid::FlexGrid *shown = portsheet::LoadSheetRows(
            404, tenant,
            [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
                filled << g.TextMatrix(row, 0) + QLatin1Char('=') + (record ? record->Value(1).toString() : QStringLiteral("-"));
            },
            frame);
        EXPECT_EQ(shown, ActiveSheet() && !ended ? &Grid() : nullptr);
        EXPECT_EQ(load.FailedSteps(), ended || unread ? 1 : 0);
        EXPECT_EQ(load.UnreadTables(), unread ? QStringList{QStringLiteral("404")} : QStringList());
        return filled;
    }
};

TEST_F(PortFrameTest, EveryRowOfTheTenantsPortsOrOfTheSheetsOwnLayoutIsFilledFromItsRecord)
{
    Insert("404", {64, "Kept"});
    Insert("404", {66, "Other"});
    ASSERT_NE(OpenFor(404), nullptr);
    const portsheet::LoadFrame more{.beforeFill = [](grid::FlexGrid &g) {
        g.SetRows(g.Rows() + 1);
        g.SetTextMatrix(g.Rows() - 1, 0, QStringLiteral("99"));
    }};
    // Trunk 66 has a number in tenant 2 only, 65 in tenant 1 only; port 99 is the row the sheet adds.
    EXPECT_EQ(Filled(0, more), (QStringList{"64=Kept", "65=-", "67=-", "99=-"}));
    EXPECT_EQ(Filled(1), (QStringList{"64=Kept", "66=Other", "67=-"}));
    EXPECT_EQ(Column(0), (QStringList{"64", "66", "67"}));

    // Rows a sheet lays out itself replace the tenant's port rows; a layout that fails ends the load.
    const portsheet::LoadFrame own{.layout = [](grid::FlexGrid &g) {
        g.SetRows(g.FixedRows() + 2);
        g.SetTextMatrix(g.FixedRows(), 0, QStringLiteral("66"));
        g.SetTextMatrix(g.FixedRows() + 1, 0, QStringLiteral("70"));
    }};
    EXPECT_EQ(Filled(0, own), (QStringList{"66=Other", "70=-"}));
    const portsheet::LoadFrame failing{.layout = [](grid::FlexGrid &) { throw runtime::RuntimeError(3078, "no rows"); }};
    EXPECT_EQ(Filled(0, failing, true), QStringList());

    // A table that cannot be read still lays the rows out, each filled as a port without a record,
    // and fails the load, naming the table; a sheet that needs its table ends the load there.
    SystemDb.Execute("DROP TABLE [404]");
    EXPECT_EQ(Filled(0, {}, false, true), (QStringList{"64=-", "65=-", "67=-"}));
    Grid().SetRows(Grid().FixedRows());
    EXPECT_EQ(Filled(0, {.tableRequired = true}, true, true), QStringList());
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows());

    // No sheet window: nothing is filled.
    for (frmChild *open : OpenSheets())
        open->Unload();
    EXPECT_EQ(Filled(0), QStringList());
}

TEST_F(PortFrameTest, EveryRowButTheSkippedOnesIsWrittenAndATableThatCannotBeOpenedFailsTheSave)
{
    Insert("404", {64, "Old"});
    ASSERT_NE(OpenFor(404), nullptr);
    const auto write = [](grid::FlexGrid &g, dao::Recordset &record, int row) {
        records::SetField(record, 1, QStringLiteral("New ") + g.TextMatrix(row, 0));
    };
    {
        SaveContext save;
        portsheet::SaveSheetRows(404, write, {.skip = [&](int row) { return Cell(row, 0) == "65"; }});
        EXPECT_FALSE(save.Failed()) << save.Problems().join('\n').toStdString();
    }
    EXPECT_EQ(Rows("404"), (QStringList{"64,New 64", "67,New 67"}));

    SystemDb.Execute("DROP TABLE [405]");
    bool written = false;
    const auto mark = [&](grid::FlexGrid &, dao::Recordset &, int) { written = true; };
    {
        SaveContext save;
        portsheet::SaveSheetRows(405, mark);
        EXPECT_FALSE(written);
        EXPECT_TRUE(save.Failed());
    }
    // A sheet whose Save fails only where the user changed a row: nothing changed, nothing fails.
    for (const bool changed : {false, true}) {
        if (changed)
            Grid().SetTextMatrix(Grid().FixedRows(), 1, QStringLiteral("Changed"));
        SaveContext save;
        save.SetSheetGrids(&Grid(), nullptr, changed);
        portsheet::SaveSheetRows(405, mark, {.failOnlyChangedRows = true});
        EXPECT_EQ(save.Failed(), changed);
        EXPECT_FALSE(written);
    }
}

} // namespace
