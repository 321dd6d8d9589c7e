// MMC 426 and 4261: per entry of the group selector, the texts, members and codes of each port pair.
#include "PairSheetFixture.h"
#include "support/StoredNull.h"

namespace {

class MemberSheetsTest : public PairSheetTest {
protected:
    void SetUp() override
    {
        PairSheetTest::SetUp();
        Port(190, 0, "290", "390"); // a station of the group numbering of models 9 to 16 (base 182)
    }
    static QVariantList Entry426(int port, int entry, const QVariant &name, int hunt, const QVariantList &members,
                                 const QVariantList &kinds, int overflow)
    {
        QVariantList record{port, entry, name, "Beta", hunt};
        record << members << kinds << overflow;
        return record;
    }
};

TEST_F(MemberSheetsTest, Mmc426RowsMembersAndModelBases)
{
    struct Case {
        int model;
        int extraPort;
        int rows;
    };
    for (const Case &c : QList<Case>{{12, -1, 3}, {12, 86, 4}}) {
        if (c.extraPort > 0)
            Port(c.extraPort, 32, "606", Null);
        ASSERT_NE(OpenFor(426), nullptr);
        EXPECT_EQ(Grid().Rows() - Grid().FixedRows(), c.rows);
    }
    const QVariantList none6{32767, 32767, 32767, 32767, 32767, 32767};
    Insert("426", Entry426(80, 0, "Alpha", 1, {0, 8, 32767, 32767, 32767, 32767}, {1, 2, 0, 255, 255, Null}, 255));
    Insert("426", Entry426(81, 0, "Alpha", 1, {0, 8, 32767, 32767, 32767, 32767}, {1, 2, 0, 255, 255, Null}, 255));
    Insert("426", Entry426(84, 0, "Hidden", 1, none6, {255, 255, 255, 255, 255, 255}, 2));
    Insert("426", Entry426(80, 1, "Other", 2, none6, {0, 0, 0, 0, 0, 0}, 1)); // entry 1: never touched
    ASSERT_NE(OpenFor(426), nullptr);
    const int r80 = RowOf(80);
    EXPECT_EQ(Cell(r80, 4), "Alpha");
    EXPECT_EQ(Cell(r80, 6), "Station");
    EXPECT_EQ(Cell(r80, 7), "201");
    EXPECT_EQ(Cell(r80, 9), "290");       // kind 2: 8 + 182
    EXPECT_EQ(Cell(r80, 18), "Circular"); // 20 + 1
    EXPECT_EQ(Cell(r80, 19), "Operator"); // 255: item text 31
    EXPECT_EQ(Grid().ColWidth(6), 0);
    EXPECT_EQ(Cell(RowOf(84), 4), ""); // a device-32 pair shows no first text
    EXPECT_EQ(Cell(RowOf(84), 3), "32");
    EXPECT_EQ(Cell(RowOf(82), 18), "Circular"); // no record: item texts 21 and 31
    const QString entry1 = RecordOf(426, 80);
    const QStringList stored = Rows("426");
    ASSERT_TRUE(SaveGroup(426, 0, 0).Done);
    EXPECT_EQ(Rows("426"), stored); // nothing changed: nothing written
    // A changed row writes its pair: two records where it had none (a lone port one), the second port
    // of a pair whose first has a record one; unchanged rows keep theirs; entry 1 stays.
    SetCell(RowOf(82), 5, "Beta");
    SetCell(RowOf(84), 5, "Gamma");
    SetCell(RowOf(86), 5, "Beta");
    ASSERT_TRUE(SaveGroup(426, 0, 0).Done);
    const QStringList rows = Rows("426");
    EXPECT_TRUE(rows.contains("80,1,Other,Beta,2,32767,32767,32767,32767,32767,32767,0,0,0,0,0,0,1"));
    EXPECT_TRUE(rows.contains("84,0,Hidden,Gamma,1,32767,32767,32767,32767,32767,32767,255,255,255,255,255,255,2"));
    EXPECT_TRUE(rows.contains("85,0,<null>,Gamma,255,32767,32767,32767,32767,32767,32767,255,255,255,255,255,255,255"));
    // A lone last port shows every cell (its second device is unknown) and is saved as it shows.
    EXPECT_TRUE(rows.contains("86,0,,Beta,1,32767,32767,32767,32767,32767,32767,0,0,0,0,0,0,1"));
    EXPECT_FALSE(rows.join('|').contains("87,"));
    EXPECT_TRUE(rows.contains("82,0,,Beta,1,32767,32767,32767,32767,32767,32767,0,0,0,0,0,0,1"));
    EXPECT_TRUE(rows.contains("83,0,,Beta,1,32767,32767,32767,32767,32767,32767,0,0,0,0,0,0,1"));
    // A member of kind 1 is stored as its port; a text longer than 20 bytes is refused, never cut.
    SetCell(r80, 7, "202");
    SetCell(r80, 5, " A text that is much too long ");
    EXPECT_FALSE(SaveGroup(426, 0, 0).Done);
    EXPECT_EQ(Rows("426"), rows);
    SetCell(r80, 5, " A text that is much ");
    ASSERT_TRUE(SaveGroup(426, 0, 0).Done);
    for (int port : {80, 81}) {
        QString mine;
        for (const QString &row : Rows("426"))
            if (row.startsWith(QString::number(port) + ",0,"))
                mine = row;
        EXPECT_EQ(mine,
                  QString::number(port) + ",0,Alpha,A text that is much,1,1,8,32767,32767,32767,32767,1,2,0,255,255,<null>,255");
    }
    // An unknown member, and a kind-2 member below the model's base, are refused; nothing is written.
    const QStringList kept = Rows("426");
    for (const auto &[col, station] : QList<QPair<int, QString>>{{11, "999"}, {9, "202"}}) {
        ASSERT_NE(OpenFor(426), nullptr);
        SetCell(RowOf(80), col, station);
        EXPECT_FALSE(SaveGroup(426, 0, 0).Done) << col;
        EXPECT_EQ(Rows("426"), kept);
    }
}

TEST_F(MemberSheetsTest, Mmc4261ShowsMembersByTenant1AndWritesThePortsItShows)
{
    Port(88, 24, "608", "618"); // 80/81, 82/83, then 88 alone: never 89
    Insert("4261", {80, 0, "Alpha", " Beta ", 255, 0, 190, Null});
    ASSERT_NE(OpenFor(4261, 1), nullptr); // tenant 2: the pair by 611/612, members by tenant 1
    EXPECT_EQ(Column(0), (QStringList{"80", "82", "88"}));
    const int r80 = RowOf(80);
    EXPECT_EQ(Cell(r80, 1), "611");
    EXPECT_EQ(Cell(r80, 4), "Beta");
    EXPECT_EQ(Cell(r80, 5), "201");
    EXPECT_EQ(Cell(r80, 6), "290");
    EXPECT_EQ(Cell(r80, 7), "Circular"); // 255: item text 1
    EXPECT_EQ(Cell(r80, 8), "Operator"); // Null: item text 11
    SetCell(r80, 6, "202");
    SetCell(RowOf(88), 8, "Voice mail");
    ASSERT_TRUE(SaveGroup(4261, 1, 0).Done);
    EXPECT_EQ(RecordOf(4261, 80), "0,Alpha, Beta ,255,0,1,<null>");
    EXPECT_EQ(RecordOf(4261, 81), "0,Alpha, Beta ,255,0,1,<null>");
    EXPECT_EQ(RecordOf(4261, 88), "0,,,1,32767,32767,2");
    EXPECT_EQ(RecordOf(4261, 89), "");
    SetCell(r80, 5, "302"); // a number of tenant 2 only
    EXPECT_FALSE(SaveGroup(4261, 1, 0).Done);
}

} // namespace
