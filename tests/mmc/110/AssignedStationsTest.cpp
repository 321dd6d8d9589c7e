// MMC 117 and 118 list the stations that the MMC 611 and 612 sheets assign (code 1), in a file made
// from the template, where both tables come empty.
#include "Mmc110Fixture.h"

#include "mmc/600/Mmc600Group.h"

#include <QLabel>

namespace {

// Adds the MMC 600 group to the MMC 110 fixture, because each case assigns through a sheet of one
// group and reads the result through a sheet of the other.
class AssignedStationsTest : public Mmc110Test {
protected:
    void SetUp() override
    {
        Mmc110Test::SetUp();
        RegisterMmc600Group();
        registeredGroups_.append(600);
        registeredGroups_.append(610);
    }
    // Reads the combo of whichever sheet is active, so the listing sheet has to be opened before
    // the call.
    QStringList Entries()
    {
        QStringList list;
        for (int i = 0; i < ActiveSheet()->cboGroup->count(); ++i)
            list << ActiveSheet()->cboGroup->itemText(i);
        return list;
    }
};

TEST_F(AssignedStationsTest, StationsAssignedInTheirSheetAreListed)
{
    struct Case {
        qint16 assigning;
        qint16 listing;
        QString hint;
        QString assigned;
    };
    const QList<Case> cases = {{611, 117, "MMC 611", "Assigned: may send text messages"},
                               {612, 118, "MMC 612", "Assigned: may join conference groups"}};
    for (const Case &k : cases) {
        ASSERT_NE(Open(k.listing), nullptr) << k.listing;
        // Holds only before the save below: with no station assigned, the grid has just its fixed
        // rows.
        EXPECT_EQ(Grid().Rows(), Grid().FixedRows()) << k.listing;
        EXPECT_TRUE(ActiveSheet()->lblInfo->text().contains(k.hint)) << k.listing;
        ASSERT_NE(Open(k.assigning), nullptr) << k.assigning;
        const int row = Grid().FindRow(QStringLiteral("5"), -1, 0); // port 5: station 202
        // Stops the test before a negative row could be used to write the cell.
        ASSERT_GE(row, 0);
        Grid().SetTextMatrix(row, 2, k.assigned);
        ASSERT_TRUE(Save(k.assigning).Done) << k.assigning;
        ASSERT_NE(Open(k.listing), nullptr) << k.listing;
        // Comparing the whole list also catches duplicates and stations left unassigned, such as
        // 200 or 201.
        EXPECT_EQ(Entries(), QStringList{"202"}) << k.listing;
    }
}

} // namespace
