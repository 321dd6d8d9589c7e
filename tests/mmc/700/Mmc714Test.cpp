// MMC 714 and 7141: destinations shown and stored by kind and group base, rows and columns hidden by
// model and version, renumbered entries, typed numbers the tenant does not have.
#include "Mmc700Fixture.h"

namespace {

// Checks how a destination becomes a stored number and kind and how it is shown again, by typing
// or inserting a record and then reading the table or the reloaded grid. SetUp adds ports whose
// second 724 field is the device code that decides the kind. Group numbers are stored relative to
// the group base, so a stored 3 can mean port 3, 185 or 205, and the kind tells which. 32767
// stands for no number. An entry sits in the grid row one above its number, and without digits it
// counts as empty.
class Mmc714Test : public Mmc700Test {
protected:
    void SetUp() override
    {
        Mmc700Test::SetUp();
        // On model 12 the station groups start at 182 and the trunk groups at 202.
        Exec({"INSERT INTO \"724\" VALUES (3, 0, '103', '203')", "INSERT INTO \"724\" VALUES (185, 102, '501', '601')",
              "INSERT INTO \"724\" VALUES (205, 103, '9001', '9101')", "INSERT INTO \"724\" VALUES (40, 100, '140', NULL)",
              "INSERT INTO \"724\" VALUES (41, 101, '141', NULL)", "INSERT INTO \"724\" VALUES (42, 104, '142', NULL)",
              "INSERT INTO \"724\" VALUES (43, 255, '143', NULL)", "INSERT INTO \"724\" VALUES (44, NULL, '144', NULL)"});
    }
};

TEST_F(Mmc714Test, DestinationsAreStoredByTheDeviceOfTheirNumber)
{
    struct Case {
        QString typed;
        QString stored; // destination number / kind
        QString shown;  // after reloading
    };
    // "501" is port 185, so 185 - 182 = 3 is stored with kind 2; "9001" is port 205, so 205 - 202
    // = 3 with kind 3. The other ports keep their own number. "143" has device code 255: it is
    // accepted but stored as no destination, and so comes back blank.
    const Case cases[] = {
        {"103", "3/1", "103"},  {"501", "3/2", "501"},  {"9001", "3/3", "9001"}, {"140", "40/10", "140"},
        {"141", "41/9", "141"}, {"142", "42/5", "142"}, {"143", "32767/0", ""},  {"144", "44/1", "144"},
        {"B", "32767/4", "B"},  {"b", "32767/4", "B"},  {"d", "32767/8", "D"},   {"", "32767/0", ""},
    };
    for (const Case &c : cases) {
        Exec({"DELETE FROM \"714\""});
        ASSERT_NE(OpenSheet(714), nullptr);
        // The entry needs digits, or there would be no record for the destination to go into.
        Type(1, 1, QStringLiteral("123"));
        Type(1, 5, c.typed); // destination 2
        // The second Save runs only when the first one failed, to put its problems into the
        // message.
        ASSERT_TRUE(Save(714).Done) << c.typed.toStdString() << Problems(Save(714)).toStdString();
        EXPECT_EQ(Rows("SELECT dest2, kind2 FROM \"714\""), QStringList{c.stored}) << c.typed.toStdString();
        Reload(714, 0, 0);
        EXPECT_EQ(Cell(1, 5), c.shown) << c.typed.toStdString();
    }
    // A number the tenant does not have is refused and the table stays.
    const QStringList before = Table("714");
    Type(1, 7, QStringLiteral("777"));
    const SaveOutcome o = Save(714);
    EXPECT_FALSE(o.Done);
    EXPECT_TRUE(Problems(o).contains("777"));
    EXPECT_EQ(Table("714"), before);
}

TEST_F(Mmc714Test, StoredKindsShowTheirGroupOrPort)
{
    // Six destination numbers are followed by their six kinds, so the first record reads 3/2, 3/3,
    // 3/1, 3/0, 32767/4 and NULL/4. Kind 0 shows nothing although its number is 3, and kind 4
    // shows B without needing a number. Entry 2 is inserted before entry 1, yet each appears in
    // the row of its entry number.
    Exec({"INSERT INTO \"714\" VALUES (0, 0, NULL, '11', 2000, 3, 3, 3, 3, 32767, NULL, 2, 3, 1, 0, 4, 4, 0, ' x ', NULL, NULL)",
          "INSERT INTO \"714\" VALUES (2, 0, 3, '22', 40, 32767, 32767, 32767, 32767, 32767, 32767, 0, 0, 0, 0, 0, 0, 255, NULL, "
          "5, 2)",
          "INSERT INTO \"714\" VALUES (1, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'hidden', 0, 0)"});
    ASSERT_NE(OpenSheet(714), nullptr);
    QStringList row1;
    for (int c = 1; c <= 19; ++c)
        row1 << Cell(1, c);
    // Missing values show their defaults 0, 10 and 1, the name loses its outer blanks, and 2000
    // reads as TONE where entry 2 has a port.
    EXPECT_EQ(row1, (QStringList{"11", "Station Group", "501", "Trunk Group", "9001", "Station", "103", "", "", "B", "B", "B",
                                 "B", "x", "Normal Ring", "TONE", "0", "10", "1"}));
    EXPECT_EQ(Cell(2, 14), "") << "a record without digits stands for no entry";
    EXPECT_EQ(Cell(3, 1), "22");
    EXPECT_EQ(Cell(3, 16), "140");
    // Ring value 255 is blank here, while sheet 7141 shows it as "Normal Ring".
    EXPECT_EQ(Cell(3, 15), "");

    // Emptying the digits of entry 0 removes its record only: the other entries keep their numbers
    // and every field, the record without digits included.
    const QString second = "2/0/3/22/40/32767/32767/32767/32767/32767/32767/0/0/0/0/0/0/255/Null/5/2";
    const QString none = "1/0/0/Null/0/0/0/0/0/0/0/0/0/0/0/0/0/0/hidden/0/0";
    Type(1, 1, QString());
    ASSERT_TRUE(Save(714).Done);
    EXPECT_EQ(Table("714"), (QStringList{second, none}));
    Reload(714, 0, 0);
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(3, 1), "22");
    Type(3, 1, QString());
    ASSERT_TRUE(Save(714).Done);
    EXPECT_EQ(Table("714"), QStringList{none}) << "no placeholder while the list holds a record";
}

TEST_F(Mmc714Test, RowsAndColumnsHideByModelAndVersion)
{
    struct Case {
        int model, version;
        int rows;
        QList<int> hiddenOf16To19;
    };
    // The version at which a column appears depends on the model: at 205 column 18 shows on model
    // 12 but not on model 30, where it shows at 210. The row count includes the heading, so 501
    // means 500 entries.
    const Case cases[] = {
        {12, 303, 501, {16}},     {12, 130, 501, {16, 18, 19}}, {12, 205, 501, {16, 19}}, {30, 210, 501, {19}},
        {30, 205, 501, {18, 19}}, {6, 205, 501, {19}},          {2, 300, 401, {16}},
    };
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        ActiveVersion = qint16(c.version);
        ASSERT_NE(OpenSheet(714), nullptr);
        EXPECT_EQ(Grid().Rows(), c.rows) << c.model;
        QList<int> hidden;
        for (int col = 16; col <= 19; ++col)
            if (Grid().ColWidth(col) == 0)
                hidden << col;
        EXPECT_EQ(hidden, c.hiddenOf16To19) << c.model << "/" << c.version;
        // The kind names of the six destinations stay in the grid at width zero, where Cell can
        // still read them.
        for (int col = 2; col <= 12; col += 2)
            EXPECT_EQ(Grid().ColWidth(col), 0);
        EXPECT_GT(Grid().RowHeight(c.rows - 1), 0) << "every entry row of the layout shows, model " << c.model;
    }
}

TEST_F(Mmc714Test, Mmc7141MarksBAndTakesStationsOfTheFirstTenant)
{
    SystemModel = 18;
    // In the first destination field 137 is the mark for B, while the 3 after it is a plain port.
    Exec({"INSERT INTO \"7141\" VALUES (0, 1, NULL, '55', 137, 3, 255, NULL)"});
    ASSERT_NE(OpenSheet(7141, 1), nullptr);
    EXPECT_EQ(Cell(1, 1), "55");
    EXPECT_EQ(Cell(1, 2), "B");
    EXPECT_EQ(Cell(1, 3), "103") << "the first tenant's number, also on the second tenant's sheet";
    EXPECT_EQ(Cell(1, 5), "Normal Ring");
    EXPECT_EQ(Cell(1, 6), "0");
    Type(2, 1, QStringLiteral("66"));
    Type(2, 2, QStringLiteral("140"));
    Type(2, 5, QStringLiteral("Distinct Ring"));
    ASSERT_TRUE(Save(7141, 1).Done);
    // The untouched entry keeps its Nulls. In the new one "140" became port 40, the empty station
    // 32767 and "Distinct Ring" 1.
    EXPECT_EQ(Rows("SELECT * FROM \"7141\" ORDER BY entry_no"),
              (QStringList{"0/1/Null/55/137/3/255/Null", "1/1/0/66/40/32767/1/"}));
    Type(2, 3, QStringLiteral("203"));
    EXPECT_FALSE(Save(7141, 1).Done) << "203 is a number of the second tenant";
}

} // namespace
