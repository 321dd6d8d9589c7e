// MMC 830 and 8301: the system's addresses, one record each; an edit reaches only its fields.
#include "Mmc830Fixture.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

namespace {

// Checks both address sheets in two directions: records put into the table are compared with the
// cells after Open, and edited or emptied cells with the stored fields after Save. The cards are
// added before each test because the card table can decide whether these sheets have rows. Save
// goes by the cells that count as changed, so the order of edits and saves within a test matters.
class AddressSheets : public Mmc830Fixture {
protected:
    void SetUp() override
    {
        Mmc830Fixture::SetUp();
        AddCards();
    }
};

TEST_F(AddressSheets, Mmc830ShowsFourPartsARowAndStoresAnEditedRowOnly)
{
    // Row r, column c shows field 4 * (r - 1) + c - 1: row 1, column 4 is field 3, and row 3,
    // column 2 is field 9. Fields 12 to 15 are left Null and make the empty row 4.
    QVariantList r = Record(17, {192, 168, 0, 10, 255, 255, Null, 0, 192, 168, 0, 1});
    r[16] = 1;
    Add("830", r);
    ASSERT_NE(Open(830), nullptr);
    ASSERT_EQ(Grid().Rows(), 5);
    EXPECT_EQ(Row(Grid(), 1).mid(1), (QStringList{"192", "168", "0", "10"}));
    EXPECT_EQ(Row(Grid(), 2).mid(1), (QStringList{"255", "255", "0", "0"})) << "a Null part shows 0";
    EXPECT_EQ(Row(Grid(), 4).mid(1), (QStringList{"0", "0", "0", "0"}));

    Grid().SetTextMatrix(1, 4, QStringLiteral("20"));
    ASSERT_TRUE(Save(830).Done) << Problems();
    EXPECT_EQ(One("SELECT * FROM 830"), QStringLiteral("192/168/0/20/255/255/Null/0/192/168/0/1/Null/Null/Null/Null/1"))
        << "the Null part of row 2 and the empty row 4 stay Null; off line nothing is asked and the flag stays";

    // An address is four parts or none: three of four is refused and nothing is written.
    Grid().SetTextMatrix(3, 2, QString());
    EXPECT_FALSE(Save(830).Done);
    EXPECT_EQ(Fields("SELECT * FROM 830").value(9), QStringLiteral("168"));
    // Emptied as a whole, the address is removed.
    for (int c = 1; c <= 4; ++c)
        Grid().SetTextMatrix(3, c, QString());
    ASSERT_TRUE(Save(830).Done) << Problems();
    EXPECT_EQ(Fields("SELECT * FROM 830").mid(8, 4), (QStringList{"Null", "Null", "Null", "Null"}));
}

TEST_F(AddressSheets, Mmc830WithoutARecordShowsZerosAndSavesOneRecordOnceChanged)
{
    ASSERT_NE(Open(830), nullptr);
    for (int r = 1; r < Grid().Rows(); ++r)
        EXPECT_EQ(Row(Grid(), r).mid(1), (QStringList{"0", "0", "0", "0"})) << r;
    ASSERT_TRUE(Save(830).Done) << Problems();
    EXPECT_EQ(Count("830"), 0) << "nothing changed: nothing written";
    // The zeros on the sheet are stored once their cells count as changed, so the new record holds
    // 0 where an unedited part of an existing record would stay Null.
    CountEveryCellChanged();
    ASSERT_TRUE(Save(830).Done) << Problems();
    EXPECT_EQ(Count("830"), 1);
    EXPECT_EQ(One("SELECT * FROM 830"), QStringLiteral("0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0"));
}

TEST_F(AddressSheets, Mmc8301ShowsDottedAddressesAndKeepsTheFieldsItDoesNotShow)
{
    // Fields 0 to 11 fill rows 1 to 3, field 17 is the choice in row 4 and fields 18 to 21 make
    // row 5. The 7, 8, 9, 10 in fields 12 to 15 differ from the other parts, so a save that lost
    // or moved them would show.
    Add("8301", Record(22, {10, 0, 0, 5, 255, 255, Null, 0, 1, 2, 3, 4, 7, 8, 9, 10, 1, 255, 172, 16, 0, 1}));
    ASSERT_NE(Open(8301), nullptr);
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"10.0.0.5", "", "1.2.3.4", Item(8301, 0), "172.16.0.1"}))
        << "an address with a Null part shows empty; 255 in field 17 is the first choice";

    Grid().SetTextMatrix(2, 1, QStringLiteral("10.0.0.1"));
    Grid().SetTextMatrix(4, 1, Item(8301, 1));
    Grid().SetTextMatrix(5, 1, QString());
    ASSERT_TRUE(Save(8301).Done) << Problems();
    EXPECT_EQ(One("SELECT * FROM 8301"), QStringLiteral("10/0/0/5/10/0/0/1/1/2/3/4/7/8/9/10/1/1/Null/Null/Null/Null"))
        << "fields 12 to 15 and, off line, the flag are kept; an emptied address is Null";
    ASSERT_NE(Open(8301), nullptr);
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"10.0.0.5", "10.0.0.1", "1.2.3.4", Item(8301, 1), ""}));
}

TEST_F(AddressSheets, Mmc8301WithoutARecordOffersTheFirstChoiceAndSavesItOnceChanged)
{
    ASSERT_NE(Open(8301), nullptr);
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"", "", "", Item(8301, 0), ""}));
    ASSERT_TRUE(Save(8301).Done) << Problems();
    EXPECT_EQ(Count("8301"), 0) << "nothing changed: nothing written";
    CountEveryCellChanged();
    ASSERT_TRUE(Save(8301).Done) << Problems();
    // Unlike MMC 830, an empty address is stored as four Nulls, not zeros. The choice is stored as
    // code 0, not 255, though both show the first item.
    EXPECT_EQ(One("SELECT * FROM 8301"),
              QStringLiteral(
                  "Null/Null/Null/Null/Null/Null/Null/Null/Null/Null/Null/Null/Null/Null/Null/Null/0/0/Null/Null/Null/Null"));
}

} // namespace
