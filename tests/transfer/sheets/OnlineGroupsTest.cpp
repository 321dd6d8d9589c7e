// The group sheets on line with a factory-fresh system: the trunk group of its numbering comes down
// with its members and the MMC 603 sheet shows them by their numbers.
#include "OnlineSheetRig.h"

#include "mmc/600/Mmc600Group.h"
#include "platform/grid/FlexGrid.h"
#include "shell/common/LangText.h"

#include "simulator/SimFactory.h"

namespace {

class OnlineGroupsTest : public OnlineSheetRig {
protected:
    void SetUp() override
    {
        SetUpOnline(RegisterMmc600Group, {600});
        if (HasFatalFailure())
            return;
        QString error;
        ASSERT_TRUE(sim::MakeFactoryFresh(*pbx, &error)) << error.toStdString();
        // The numbering, as the log-in fetches it.
        linkcodec::RequestFromSystem(118, 255, QString());
        ASSERT_EQ(LinkState, 1);
    }
};

TEST_F(OnlineGroupsTest, TheFactoryTrunkGroupHoldsEveryTrunk)
{
    frmChild *sheet = OpenOnLine(603, 123, 5);
    ASSERT_NE(sheet, nullptr) << MsgBoxes().join(QLatin1Char('|')).toStdString();
    grid::FlexGrid &g = *sheet->grdForm;
    ASSERT_EQ(g.Cols(), g.FixedCols() + 1) << "one trunk group, 800 on port 202";
    const int c = g.FixedCols();
    EXPECT_EQ(g.TextMatrix(0, c), "0");
    EXPECT_EQ(g.TextMatrix(1, c), "800");
    EXPECT_EQ(g.TextMatrix(2, c), "Sequential");
    QStringList members;
    for (int r = 3; r < 12; ++r)
        members << g.TextMatrix(r, c);
    EXPECT_EQ(members, (QStringList{"701", "702", "703", "704", "705", "706", "707", "708", ""}));
}

} // namespace
