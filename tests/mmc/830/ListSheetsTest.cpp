// MMC 832, 8321 and 833: a grid row per numbered entry; the defaults of an entry without a record, the
// direction and list chosen in the group selector, and a list that closes up when saved.
#include "Mmc830Fixture.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

namespace {

// Puts records straight into the tables of three list sheets, then compares the grid after Open or
// Reload and the tables after Save. Grid rows follow the entry numbers: table or entry n stands in
// row n + 1, whether or not it has a record. Later steps of a test build on the cells and records
// left by earlier ones, so their order matters. A refused Save has to leave the table as it was.
class ListSheets : public Mmc830Fixture {};

TEST_F(ListSheets, Mmc832RowsWithoutARecordShowTheirDefaultsByRowAndVersion)
{
    // Table 2 (row 3) and table 12 (row 13) hold 255 in fields 3 and 4; table 12 a Null field 6.
    Add("832", {2, 9, "  T2 ", 255, 255, "255", 4, 5, 6, 1});
    // The same 255 shows differently by row: fields 3 and 4 read 1 and 1 in row 3, but empty and 0
    // in row 13, which is what rows 1 and 12 show without a record.
    Add("832", {12, 9, "T12", 255, 255, Null, Null, 5, 6, 77});
    struct Case {
        qint16 version;
        int row;
        QStringList cells; // columns 2 to 9
    };
    const QString first = Item(832, 0);
    // Column 9 depends on the version: the stored 1 of table 2 shows as its item text at 108 and
    // as the bare 1 at 107, where a row without a record is empty. The 77 matches no item and
    // shows as its number.
    const QList<Case> cases = {
        {108, 1, {"0", "1", "1", "", "0", "", "0", first}},
        {107, 1, {"0", "1", "1", "", "0", "", "0", ""}},
        {108, 3, {"T2", "1", "1", "", "4", "5", "6", Item(832, 1)}},
        {107, 3, {"T2", "1", "1", "", "4", "5", "6", "1"}},
        {108, 12, {"", "", "0", "", "", "", "", first}},
        {108, 13, {"T12", "", "0", "", "", "5", "6", "77"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("version %1, row %2").arg(c.version).arg(c.row).toStdString());
        ActiveVersion = c.version;
        ASSERT_NE(Open(832), nullptr);
        EXPECT_EQ(Grid().TextMatrix(c.row, 0), QString::number(c.row - 1));
        EXPECT_EQ(Row(Grid(), c.row).mid(2), c.cells);
    }
}

TEST_F(ListSheets, Mmc832SavesTheRowsChangedAndKeepsWhatWasNotEdited)
{
    Add("832", {2, 9, "  T2 ", 255, 255, "255", 4, 5, 6, 77});
    ASSERT_NE(Open(832), nullptr);
    Grid().SetTextMatrix(3, 2, QStringLiteral("Trunk2"));
    // Row 12 is table 11. Its column 4 loads as 0 and is emptied here, yet field 4 is stored as 0
    // again, while the empty column 3 is stored as Null.
    Grid().SetTextMatrix(12, 4, QString());
    Grid().SetTextMatrix(12, 3, QString());
    Grid().SetTextMatrix(2, 9, Item(832, 2));
    ASSERT_TRUE(Save(832).Done) << Problems();
    // Table 2 had its record already; tables 1 and 11 get theirs from this Save.
    EXPECT_EQ(Count("832"), 3) << "a record per row changed";
    EXPECT_EQ(One("SELECT * FROM 832 WHERE table_no = 2"), QStringLiteral("2/9/Trunk2/255/255/255/4/5/6/77"))
        << "field 1 and the unknown code are kept";
    // One edited cell creates a whole record: the row's defaults go into fields 2 to 8, with Null
    // for the empty cells, and field 9 takes the chosen code 2.
    EXPECT_EQ(One("SELECT * FROM 832 WHERE table_no = 1"), QStringLiteral("1/Null/1/1/1/Null/0/Null/0/2"));
    EXPECT_EQ(One("SELECT * FROM 832 WHERE table_no = 11"), QStringLiteral("11/Null/Null/Null/0/Null/Null/Null/Null/0"));

    Grid().SetTextMatrix(3, 2, QStringLiteral("ABCDEFGHI"));
    Grid().SetTextMatrix(4, 9, QStringLiteral("G.999"));
    // The name too long for its field and the code that is no choice of its list are both refused
    // by their cells' rules, each named, before the saver runs. Nothing is written either time.
    const SaveOutcome refused = Save(832);
    EXPECT_FALSE(refused.Done);
    ASSERT_EQ(refused.Problems.size(), 2) << Problems();
    EXPECT_TRUE(refused.Problems[0].contains(QStringLiteral("\"ABCDEFGHI\""))) << Problems();
    EXPECT_TRUE(refused.Problems[1].contains(QStringLiteral("\"G.999\""))) << Problems();
    EXPECT_TRUE(refused.Problems[1].contains(Grid().TextMatrix(0, 9))) << Problems();
    EXPECT_EQ(Fields("SELECT * FROM 832 WHERE table_no = 2").value(2), QStringLiteral("Trunk2")) << "nothing written";
    // The name is one letter shorter now, but the code in row 4 is still no choice. Save is
    // refused as a whole, so row 3 is not written on its own either.
    Grid().SetTextMatrix(3, 2, QStringLiteral("ABCDEFGH"));
    EXPECT_FALSE(Save(832).Done);
    EXPECT_EQ(Fields("SELECT * FROM 832 WHERE table_no = 2").value(2), QStringLiteral("Trunk2")) << "nothing written";
}

TEST_F(ListSheets, Mmc8321ShowsAndSavesOneDirection)
{
    // Field 1 is the direction, and from there column c shows field c + 1. Names lose their outer
    // blanks, and a 255 in field 4 shows empty.
    Add("8321", {0, 0, " out0 ", "   ", 255, 0, 3, 4, 5, 1});
    Add("8321", {0, 1, "in0", "9", 1, 2, 3, 4, 5, 255});
    struct Case {
        qint16 direction;
        QStringList row1;
        QList<int> hidden;
    };
    // Hidden columns are still filled: the full row is compared, including the 3, 4 and 5 of the
    // incoming direction that no visible column shows.
    const QList<Case> cases = {
        {0, {"0", "out0", "", "", "0", "3", "4", "5", Item(8321, 1)}, {6}},
        {1, {"0", "in0", "9", "1", "2", "3", "4", "5", Item(8321, 0)}, {5, 6, 7, 8}},
    };
    ASSERT_NE(Open(8321), nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.direction);
        // The last case leaves the grid on direction 1, which the edits and the Save below rely
        // on.
        Reload(8321, c.direction);
        EXPECT_EQ(Row(Grid(), 1), c.row1);
        EXPECT_EQ(Row(Grid(), 2).mid(1), (QStringList{"", "", "", "", "", "", "", Item(8321, 0)}));
        for (int col = 5; col <= 8; ++col)
            EXPECT_EQ(Grid().ColWidth(col) == 0, c.hidden.contains(col)) << col;
    }
    const QString out = One("SELECT * FROM 8321 WHERE in_out = 0 AND table_no = 0");
    // Column 3 is field 4, so emptying it turns the stored 1 into 255. The hidden fields 6 to 8
    // and the 255 in field 9, shown as the first item, have to survive.
    Grid().SetTextMatrix(1, 3, QString());
    Grid().SetTextMatrix(1, 1, QStringLiteral("in zero"));
    ASSERT_TRUE(Save(8321, 1).Done) << Problems();
    EXPECT_EQ(One("SELECT * FROM 8321 WHERE in_out = 1 AND table_no = 0"), QStringLiteral("0/1/in zero/9/255/2/3/4/5/255"));
    EXPECT_EQ(One("SELECT * FROM 8321 WHERE in_out = 0 AND table_no = 0"), out) << "the other direction is untouched";
    EXPECT_EQ(Count("8321 WHERE in_out = 0"), 1);
}

TEST_F(ListSheets, Mmc833ClosesUpItsListAndRefusesAnIncompleteAddress)
{
    // Entry 1 is absent and entry 2 lacks its third part, so list 0 has both a gap and an
    // incomplete address; list 1 is there to show that a save stays within its own list.
    Add("833", {0, 0, 10, 0, 0, 1});
    Add("833", {0, 2, 10, 0, Null, 3});
    Add("833", {0, 3, 10, 0, 0, 4});
    Add("833", {1, 0, 192, 168, 1, 1});
    ASSERT_NE(Open(833), nullptr);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"0", "10", "0", "0", "1"}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"1", "", "", "", ""})) << "a gap";
    EXPECT_EQ(Row(Grid(), 3), (QStringList{"2", "10", "0", "", "3"}));

    const QStringList stored = Rows("SELECT * FROM 833");
    ASSERT_TRUE(Save(833).Done) << Problems();
    EXPECT_EQ(Rows("SELECT * FROM 833"), stored) << "left as loaded, the list keeps its gap and its missing part";

    // Row 3 is entry 2. With its third part still empty the address would be 10.0.?.9, so Save
    // refuses it until the 7 is filled in below.
    Grid().SetTextMatrix(3, 4, QStringLiteral("9"));
    EXPECT_FALSE(Save(833).Done) << "an edited address with a part missing is not dropped silently";
    EXPECT_EQ(Rows("SELECT * FROM 833"), stored);
    Grid().SetTextMatrix(3, 3, QStringLiteral("7"));
    ASSERT_TRUE(Save(833).Done) << Problems();
    EXPECT_EQ(Rows("SELECT * FROM 833 WHERE table_no = 0 ORDER BY entry_no"),
              (QStringList{"0/0/10/0/0/1", "0/1/10/0/7/9", "0/2/10/0/0/4"}))
        << "saved, the list closes up";
    EXPECT_EQ(Rows("SELECT * FROM 833 WHERE table_no = 1"), QStringList{"1/0/192/168/1/1"}) << "another list stays";
}

} // namespace
