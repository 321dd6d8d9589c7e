// The value rules of the group sheets (MMC 606 to 615).
#include "ValuesFixture.h"

#include "sheet/events/EditRules.h"

namespace {

class GroupTest : public ValuesFixture {};

// The highest value allowed is what the other rows leave of a total that depends on the model. On
// 609 the others hold 1990, so 10 passes and 20 is refused with the range 0 to 10. On 606 the
// selector's value counts too: 20 + 5 + 3 leaves 2.
TEST_F(GroupTest, TotalsAndRangesByModel)
{
    struct Case {
        qint16 mmc;
        quint8 model;
        QString group;
        QList<int> others; // the other rows' values
        QString typed;
        bool accepted;
        QString message; // "range a b", "2039" or ""
    };
    const QList<Case> cases = {
        {606, 17, "3", {20, 5}, "2", true, ""},           {606, 17, "3", {20, 5}, "3", false, "range 0 2"},
        {606, 17, "", {}, "6", false, "range 0 5"},       {608, 12, "", {}, "35", false, "2039"},
        {608, 12, "", {}, "60", false, "range 0 50"},     {609, 30, "", {1990}, "10", true, ""},
        {609, 30, "", {1990}, "20", false, "range 0 10"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(k.mmc).arg(k.typed).toStdString());
        SystemModel = k.model;
        const int col = k.mmc == 606 ? 3 : 2;
        Sheet(k.mmc, 5, 4);
        sheet->grdForm->Clear(1);
        // The other values start in row 2, because row 1 is the one edited.
        for (int i = 0; i < k.others.size(); ++i)
            Set(2 + i, col, QString::number(k.others[i]));
        Group(k.group);
        scripted().Clear();
        Edit(1, col, "old", k.typed);
        EXPECT_EQ(T(1, col), k.accepted ? k.typed : "old");
        QStringList expected;
        // The short codes are turned into real texts here; "range 0 2" splits into the bounds 0
        // and 2.
        if (k.message == "2039")
            expected << GetLangText(2039);
        else if (!k.message.isEmpty())
            expected << RangeMessageText(k.message.split(' ')[1].toInt(), k.message.split(' ')[2].toInt());
        EXPECT_EQ(Messages(), expected);
    }
    ActiveVersion = 133;
    Sheet(614, 3, 3);
    // The same 300 is refused with 1 as the second argument of Group and accepted without it.
    Group("a", 1);
    Edit(1, 1, "old", "300");
    EXPECT_EQ(T(1, 1), "old");
    Group("a");
    Edit(1, 1, "old", "300");
    EXPECT_EQ(T(1, 1), "300");
}

TEST_F(GroupTest, Mmc611LimitOfOneHundredRows)
{
    Item(611, 1, "Limited");
    Item(611, 2, "Free");
    Sheet(611, 103, 4);
    // Fills the limit exactly, so the next row to take the value is the first one over it.
    for (int r = 1; r <= 100; ++r)
        Set(r, 2, "Limited");
    const QString message = "You can assign max 100 about the [ Limited ]";
    Edit(101, 2, "Free", "Limited");
    EXPECT_EQ(Messages(), QStringList{message});
    EXPECT_EQ(T(101, 2), "Free");
    scripted().Clear();
    // Removing the value, or changing another column, stands.
    Edit(50, 2, "Limited", "Free");
    EXPECT_EQ(T(50, 2), "Free");
    EXPECT_EQ(SheetModified, vbTrue);
    Set(50, 2, "Limited");
    // The sheet now holds one row more than the limit allows. An edit in column 3 still has to
    // pass, since the count is checked only when the limited value is being entered.
    Set(101, 2, "Limited"); // 101 rows as loaded
    Edit(101, 3, "a", "b");
    EXPECT_EQ(SheetModified, vbTrue);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(GroupTest, ColumnsWithoutRepeats)
{
    LineType(615, {1});
    Port(1, 1, "201");
    Port(2, 1, "202");
    Sheet(615, 8, 3);
    Set(2, 1, "201");
    Set(3, 1, "x");
    Set(4, 1, "y");
    // The entry does not stay where it was typed: it moves up to row 5, directly below the filled
    // rows 2 to 4, and row 6 is empty again.
    Edit(6, 1, "", "202");
    EXPECT_EQ(T(5, 1), "202");
    EXPECT_EQ(T(6, 1), "");
    Edit(6, 1, "", "201");
    EXPECT_EQ(Messages(), QStringList{GetLangText(2038)});
    EXPECT_EQ(T(6, 1), "");

    Item(601, 3, "Hunt");
    Item(601, 10, "Ring");
    Sheet(601, 40, 3);
    // Item text 3 in one row puts item text 10 into the row below. The same does not happen for
    // "Other" in column 2.
    Edit(3, 1, "", "Hunt");
    EXPECT_EQ(T(4, 1), "Ring");
    Edit(3, 2, "", "Other");
    EXPECT_EQ(T(4, 2), "");
}

} // namespace
