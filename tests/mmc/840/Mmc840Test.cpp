// MMC 840: every column's form on load (with and without a record, before and from version 2.06), the
// defaults a new port stores, edits stored as typed, and texts the fields cannot hold refused.
#include "Mmc840Fixture.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

namespace {

// Loads, edits and saves the MMC 840 sheet and compares whole stored records. Port 30 gets a
// record in each test, while port 31 has none and so shows defaults. Texts go straight into the
// grid, and after a save the table is read back by SQL, so that fields without a column are
// checked too. ActiveVersion must be set before the sheet is opened, because the open lays out the
// columns for it.
class Mmc840Test : public Mmc840Fixture {
protected:
    static QVariantList Port30Record();
};

QVariantList Mmc840Test::Port30Record()
{
    QVariantList r = Values(41);
    // The position in this list is the field number. Null, 255 and plain bytes are mixed on
    // purpose: fields 1 to 4 are an address with a Null byte, and the 9 in field 16 is a code
    // without an item text.
    const QVariantList head = {30,  10, 0, Null, 5,    0, 21,  255, Null, 10, 171, "  Desk  ", "u1",
                               255, 2,  2, 9,    Null, 5, 200, 1,   Null, 35, 1,   35};
    for (int i = 0; i < head.size(); ++i)
        r[i] = head[i];
    r[40] = 7; // a field the sheet does not show
    return r;
}

TEST_F(Mmc840Test, LoadShowsEveryFormAndANewPortGetsTheDefaults)
{
    Add("840", Port30Record());
    Open(840);
    ASSERT_EQ(Grid().Rows(), 3) << "IP phones only";
    // An address with a Null byte shows empty, but a Null byte in the hardware address shows as
    // FF. A number in two fields has its high byte first: 200 x 256 + 1 = 51201. The version's
    // minor part shows in hexadecimal, so 35 reads 23.
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"30", "230", "", "0015FFFF0AAB", "Desk", "u1", Item(840, 0), Item(840, 12),
                                           Item(840, 22), "9", Item(840, 32), "00000101", "51201", "35", "V1.23"}))
        << "a code without an item text of its column shows its number";
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"31", "231", "", "", "", "", Item(840, 0), Item(840, 10), Item(840, 21), Item(840, 31),
                                           Item(840, 32), "00000000", "6000", "9000", ""}));
    const QString port30 = Record(QStringLiteral("SELECT * FROM 840 WHERE port_no = 30"));
    ASSERT_TRUE(Save(840).Done) << Problems();
    EXPECT_EQ(Record(QStringLiteral("SELECT * FROM 840 WHERE port_no = 30")), port30) << "nothing the user left is rewritten";
    EXPECT_EQ(Record(QStringLiteral("SELECT * FROM 840 WHERE port_no = 31")), QString())
        << "a port without a record that was left as loaded gets none";

    const QStringList defaults = Row(Grid(), 2);
    Open(840);
    EXPECT_EQ(Row(Grid(), 2), defaults) << "still shown with the defaults";
    ActiveVersion = 205;
    Open(840);
    ASSERT_EQ(Grid().Cols(), 9);
    EXPECT_EQ(Row(Grid(), 1).mid(6), (QStringList{Item(840, 0), Item(840, 12), Item(840, 22)}));
    Grid().SetTextMatrix(1, 6, Item(840, 1));
    ASSERT_TRUE(Save(840).Done) << Problems();
    // Column 6 is stored in field 13, so that is the one field allowed to differ from the record
    // read earlier.
    QStringList expected = port30.split(QLatin1Char('/'));
    expected[13] = QStringLiteral("1");
    EXPECT_EQ(Record(QStringLiteral("SELECT * FROM 840 WHERE port_no = 30")), expected.join(QLatin1Char('/')))
        << "below 2.06 fields 16 to 24 keep what they hold";
}

TEST_F(Mmc840Test, EditsAreStoredAsTypedAndReloadAsTyped)
{
    Add("840", Port30Record());
    Open(840);
    // Item 14 is stored as 4, its number less the column's base of 10. The bits 10100000 make 160,
    // and V10.05 gives 16 and 5 because version digits are read as hexadecimal.
    const QList<std::pair<int, QString>> edits = {{2, "192.168.0.10"}, {3, "001a2B3c4D5e"}, {4, "Lobby"},  {5, ""},
                                                  {7, Item(840, 14)},  {11, "10100000"},    {12, "65535"}, {14, "V10.05"}};
    for (const auto &[col, text] : edits)
        Grid().SetTextMatrix(1, col, text);
    ASSERT_TRUE(Save(840).Done) << Problems();
    const QStringList f = Record(QStringLiteral("SELECT * FROM 840 WHERE port_no = 30")).split(QLatin1Char('/'));
    EXPECT_EQ(f.mid(1, 12), (QStringList{"192", "168", "0", "10", "0", "26", "43", "60", "77", "94", "Lobby", "Null"}));
    EXPECT_EQ(f.mid(14, 11), (QStringList{"4", "2", "9", "Null", "160", "255", "255", "Null", "35", "16", "5"}))
        << "only the edited columns changed";
    Open(840);
    EXPECT_EQ(Row(Grid(), 1).mid(2), (QStringList{"192.168.0.10", "001A2B3C4D5E", "Lobby", "", Item(840, 0), Item(840, 14),
                                                  Item(840, 22), "9", Item(840, 32), "10100000", "65535", "35", "V10.05"}));
    // This word is accepted in place of a version and is stored as 255 in the major field.
    Grid().SetTextMatrix(1, 14, QStringLiteral("Disconnect"));
    ASSERT_TRUE(Save(840).Done) << Problems();
    EXPECT_EQ(Field(QStringLiteral("SELECT * FROM 840 WHERE port_no = 30"), 23), QStringLiteral("255"));
}

TEST_F(Mmc840Test, ATextItsFieldsCannotHoldFailsTheSaveAndStoresNothing)
{
    Add("840", Port30Record());
    const QList<std::pair<int, QString>> refused = {
        {0, "x"},                                                                                   // never saved over port 0
        {2, "10.1.2"}, {2, "10.0.0.300"}, {3, "00GG00000000"}, {6, "Nonsense"}, {8, Item(840, 12)}, // a choice of another column
        {11, "2"},     {12, "70000"},     {13, "-1"},          {14, "1.23"},
    };
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 840"));
    Open(840);
    // The old text goes back after each save, so every save meets a single bad cell and the last
    // one, with none left, succeeds.
    for (const auto &[col, text] : refused) {
        const QString old = Grid().TextMatrix(1, col);
        Grid().SetTextMatrix(1, col, text);
        const SaveOutcome outcome = Save(840);
        Grid().SetTextMatrix(1, col, old);
        EXPECT_FALSE(outcome.Done) << col << " " << text.toStdString();
        EXPECT_EQ(outcome.Problems.size(), 1) << Problems();
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 840")), before) << col << " " << text.toStdString();
    }
    EXPECT_TRUE(Save(840).Done) << Problems();
}

} // namespace
