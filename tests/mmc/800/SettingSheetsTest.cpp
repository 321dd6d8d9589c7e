// The sheets of settings: 805 (options by model and country), 807/8071 (type codes and the FX record),
// 816 (packed pairs), 820/8201/8202 (entries with addresses), 822 (port kinds), 823 (class of
// service), 824 (entries of ports), 825 (one record), 826 (pairs) and 829 (records per port).
#include "Mmc800Fixture.h"
#include "support/StoredNull.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Checks how stored fields become cells and cells become fields again, sheet by sheet. Most tests
// store a record with unusual values (255, Null, out of range), check what the grid shows, save
// without an edit to prove that the record stays as it was, and then edit a few cells and compare
// the exact fields. Model, version and country are globals that have to be set before the sheet
// opens. A refused text stays in its cell until it is replaced or the sheet is loaded again.
class SettingSheetsTest : public Mmc800Fixture {
protected:
    // Fields are written by position, so a test starts from equal values and replaces only those
    // it is about.
    static QVariantList Bytes(int n, const QVariant &v) { return QVariantList(n, v); }
    // A hidden row is one of height 0; the header, row 0, is left out.
    QList<int> HiddenRows()
    {
        QList<int> hidden;
        for (int r = 1; r < Grid().Rows(); ++r)
            if (Grid().RowHeight(r) == 0)
                hidden << r;
        return hidden;
    }
};

// A row named in neither list is not checked.
struct Hidden805 {
    int model;
    int country;
    QList<int> shown;  // rows that must show
    QList<int> hidden; // rows that must be hidden
};

class Mmc805Test : public Mmc800Fixture, public ::testing::WithParamInterface<Hidden805> {};

TEST_P(Mmc805Test, RowsShowByModelAndCountry)
{
    const Hidden805 c = GetParam();
    // Set before Open, because the load decides which rows get a height.
    SystemModel = c.model;
    CountryCode = c.country;
    Open(805);
    for (int r : c.shown)
        EXPECT_GT(Grid().RowHeight(r), 0) << r;
    for (int r : c.hidden)
        EXPECT_EQ(Grid().RowHeight(r), 0) << r;
}

// The first two cases differ only in the country, which turns row 73 from hidden to shown. Models
// 2 and 9 with country 0 differ in row 76.
INSTANTIATE_TEST_SUITE_P(ModelsAndCountries, Mmc805Test,
                         ::testing::Values(Hidden805{2, 1, {1, 72, 76}, {2, 73, 75}}, // country 1: 73 to N-1
                                           Hidden805{2, 0, {1, 73, 76}, {2}},         // "Reserved" hidden
                                           Hidden805{9, 0, {1, 73, 75}, {2, 76}},     // the last row
                                           Hidden805{17, 0, {10, 11, 18, 19, 65, 72}, {1, 12, 73, 76}},
                                           Hidden805{18, 0, {10, 12, 26, 28}, {11, 19, 74}},
                                           Hidden805{20, 0, {10, 11, 18, 19, 65}, {1, 12, 76}}));

TEST_F(SettingSheetsTest, Mmc805CompactModelsReadAndWriteOnlyTheirFields)
{
    SystemModel = 17;
    // Every field starts as 3, so a field read from or written to the wrong place stands out.
    QVariantList rec = Bytes(76, 3);
    rec[0] = 1;
    rec[9] = 255; // row 10's own field holds nothing: the compact row still reads field 0
    // On a compact model, field 3 belongs to row 18, just as fields 0 and 1 belong to rows 10 and
    // 11.
    rec[3] = Null;
    // Row 65 keeps the usual place, one below its row number.
    rec[64] = 7;
    Add("805", rec);
    Open(805);
    EXPECT_EQ(Grid().TextMatrix(10, 2), Item(805, 1));
    EXPECT_EQ(Grid().TextMatrix(18, 2), QStringLiteral("Enabled")) << "Null: the row's default";
    EXPECT_EQ(Grid().TextMatrix(65, 2), QStringLiteral("7"));
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 805"));
    // Row 18 shows "Enabled" for a stored Null; an unchanged save must not write that default.
    ASSERT_TRUE(SaveAs(805, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 805")), before);
    // Row 11 has to reach field 1, not field 10.
    Grid().SetTextMatrix(11, 2, Item(805, 2));
    Grid().SetTextMatrix(65, 2, QStringLiteral("9"));
    ASSERT_TRUE(SaveAs(805, 0, 0).Done);
    QStringList fields = Rows(QStringLiteral("SELECT * FROM 805")).first().split(QLatin1Char('/'));
    EXPECT_EQ(fields[1], QStringLiteral("2"));
    EXPECT_EQ(fields[64], QStringLiteral("9"));
    EXPECT_EQ(fields[3], QStringLiteral("Null")) << "unchanged: kept";
    EXPECT_EQ(fields[9], QStringLiteral("255")) << "outside the compact layout: kept";
}

struct FxCase {
    int model;
    int version;
    // The type number under which the FX record is stored; the next test stores its own as type
    // 12.
    qint16 fx;
};

class Mmc807FxTest : public Mmc800Fixture, public ::testing::WithParamInterface<FxCase> {};

TEST_P(Mmc807FxTest, TheFxTypeFollowsVersionAndModel)
{
    SystemModel = GetParam().model;
    ActiveVersion = qint16(GetParam().version);
    EXPECT_EQ(mmc800::FxType(807), GetParam().fx);
    // MMC 8071 has one type in all the cases, whatever the model and version.
    EXPECT_EQ(mmc800::FxType(8071), 14);
}

// On model 9 the type changes between versions 299 and 300; models 17 and 18 use type 3 on either
// side of that bound.
INSTANTIATE_TEST_SUITE_P(VersionsAndModels, Mmc807FxTest,
                         ::testing::Values(FxCase{9, 299, 11}, FxCase{9, 300, 12}, FxCase{17, 302, 3}, FxCase{18, 250, 3},
                                           FxCase{31, 304, 12}));

TEST_F(SettingSheetsTest, Mmc807SavesOneViewAndKeepsTheOther)
{
    ActiveVersion = 302;
    Add("807", {QVariant(12), 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); // the FX record
    Add("807", {QVariant(2), 254, 255, Null, 0, 0, 0, 0, 0, 0, 0});
    Add("807", {QVariant(40), 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}); // a type without a column
    Open(807);
    EXPECT_TRUE(Grid().Visible());
    // Row 0 has no height but still holds the type of each column, here 2 in column 3.
    EXPECT_EQ(Grid().RowHeight(0), 0);
    EXPECT_EQ(Grid().TextMatrix(0, 3), QStringLiteral("2"));
    // A cell shows the stored byte plus one. A stored 255 stands for no value and shows the
    // default 3, and the Null shows the default 2.
    EXPECT_EQ(Column(Grid(), 3, 2).mid(0, 3), (QStringList{"255", "3", "2"})) << "254 + 1; 255 and Null: defaults";
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 807 ORDER BY type"));
    ASSERT_TRUE(SaveAs(807, 0, 0).Done);
    QStringList after = Rows(QStringLiteral("SELECT * FROM 807 ORDER BY type"));
    EXPECT_EQ(after.size(), 3) << "nothing changed: no column gets a record";
    EXPECT_TRUE(after.contains(before.last())) << "type 40 kept";
    EXPECT_TRUE(after.contains(QStringLiteral("12/0/1/2/3/4/5/6/7/8/9"))) << "the FX record kept";
    EXPECT_TRUE(after.contains(QStringLiteral("2/254/255/Null/0/0/0/0/0/0/0"))) << "unchanged: as stored";
    // A text read as 0 and lowered by one would store -1, so the save has to refuse it.
    Grid().SetTextMatrix(5, 1, QStringLiteral("x"));
    EXPECT_FALSE(SaveAs(807, 0, 0).Done) << "never -1";

    // Opened again to drop the refused text before the view changes.
    Open(807);
    Show(807, 0, 1);
    // The stored 0, 1 and 2 show as 1, 2 and 3.
    EXPECT_EQ(Column(Ports(), 1).mid(0, 3), (QStringList{"1", "2", "3"}));
    Ports().SetTextMatrix(2, 1, QStringLiteral("17"));
    EXPECT_FALSE(SaveAs(807, 0, 1).Done) << "row 2 takes 1 to 16";
    // 16 is the highest value the row takes and is stored as 15; the other fields of the FX record
    // stay.
    Ports().SetTextMatrix(2, 1, QStringLiteral("16"));
    ASSERT_TRUE(SaveAs(807, 0, 1).Done);
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM 807")).contains(QStringLiteral("12/0/15/2/3/4/5/6/7/8/9")));
    EXPECT_EQ(Count(QStringLiteral("807")), 3);
}

// The ALL / FX selector of the type-code sheets says what it chooses, as the other view selectors do.
TEST_F(SettingSheetsTest, TypeCodeSheetsNameTheirViewSelector)
{
    for (qint16 mmc : {807, 8071}) {
        Open(mmc);
        ASSERT_NE(ActiveSheet(), nullptr) << mmc;
        // Asks about the widget itself, so the answer does not depend on whether its window is on
        // screen.
        EXPECT_FALSE(ActiveSheet()->cboGroup->isHidden()) << mmc;
        EXPECT_FALSE(ActiveSheet()->lblGroup->isHidden()) << mmc;
        EXPECT_EQ(ActiveSheet()->lblGroup->text(), QStringLiteral("View")) << mmc;
    }
}

TEST_F(SettingSheetsTest, Mmc816PacksTwoCodesAndTheSelector)
{
    QVariantList rec = Bytes(21, 255);
    // Field 0 belongs to the selector, and the fields after it belong to the rows of the same
    // number.
    rec[0] = 2;
    // 33 is 2 * 16 + 1: the low part, 1, is the first code and the high part, 2, the second.
    rec[1] = 33;
    rec[4] = 17; // a hidden row
    Add("816", rec);
    Open(816);
    EXPECT_EQ(ActiveSheet()->cboGroup->currentIndex(), 1) << "2: the second entry";
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"3", "0", Item(816, 1), Item(816, 2)}));
    // The first number goes up at rows 6 and 11, so five rows share one number and the second
    // column starts again at 0.
    EXPECT_EQ(Row(Grid(), 6).mid(0, 2), (QStringList{"4", "0"}));
    EXPECT_EQ(Row(Grid(), 11).mid(0, 2), (QStringList{"5", "0"}));
    EXPECT_EQ(HiddenRows(), (QList<int>{4, 5, 10}));
    ASSERT_TRUE(SaveAs(816, 0, 0).Done);
    QStringList f = Rows(QStringLiteral("SELECT * FROM 816")).first().split(QLatin1Char('/'));
    EXPECT_EQ(f[0], QStringLiteral("2")) << "an unchanged choice keeps its value";
    EXPECT_EQ(f[1], QStringLiteral("33"));
    EXPECT_EQ(f[4], QStringLiteral("17")) << "a hidden row keeps what is stored";
    // The selector is stored by the same save as the grid, so both are changed before it.
    ActiveSheet()->cboGroup->setCurrentIndex(0);
    Grid().SetTextMatrix(2, 3, QStringLiteral("Level 15"));
    ASSERT_TRUE(SaveAs(816, 0, 0).Done);
    f = Rows(QStringLiteral("SELECT * FROM 816")).first().split(QLatin1Char('/'));
    EXPECT_EQ(f[0], QStringLiteral("0"));
    // Row 2 held 255, so the column that was not edited is packed from its default, code 0: 15 *
    // 16 + 0 = 240.
    EXPECT_EQ(f[2], QString::number(15 * 16 + 0)) << "the defaults of row 2 (Off) and Level 15";
    Grid().SetTextMatrix(2, 3, QStringLiteral("16"));
    EXPECT_FALSE(SaveAs(816, 0, 0).Done) << "codes above 15 do not fit";
}

TEST_F(SettingSheetsTest, Mmc820EntriesKeepTheirNumbersAndAddressesSplit)
{
    // The last four values are the parts of the address, 10, 0, Null and 1. With one part missing
    // no address is shown, yet the save must not wipe the other three.
    Add("8201", QVariantList{QStringLiteral("Head"), 0, Null, 10, 0, Null, 1});
    Open(8201);
    EXPECT_EQ(Column(Grid(), 0).mid(0, 3), (QStringList{GetLangText(9229), GetLangText(9230) + " 1", GetLangText(9230) + " 2"}));
    EXPECT_EQ(Row(Grid(), 1).mid(1, 2), (QStringList{"Head", ""})) << "a Null part: no address";
    // Row 3 is entry number 2, because row 1 holds entry 0. Row 2 stays empty and must not shift
    // the number.
    Grid().SetTextMatrix(3, 1, QStringLiteral("Third"));
    Grid().SetTextMatrix(3, 2, QStringLiteral("192.168.1.20"));
    ASSERT_TRUE(SaveAs(8201, 0, 0).Done);
    EXPECT_EQ(Count(QStringLiteral("8201")), 2) << "empty entries without a record get none";
    QStringList rows = Rows(QStringLiteral("SELECT * FROM 8201 ORDER BY entry_no"));
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Head/0/Null/10/0/Null/1/"))) << "unchanged address parts kept";
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Third/2/Null/192/168/1/20/"))) << "after an empty entry: its own number";
    Show(8201, 0, 0);
    EXPECT_EQ(Grid().TextMatrix(3, 1), QStringLiteral("Third"));
    // Row 4 gets an address without a name and row 6 a name without an address; each is enough for
    // a record, under entry numbers 3 and 5.
    Grid().SetTextMatrix(4, 2, QStringLiteral("10.1.1.1"));
    Grid().SetTextMatrix(6, 1, QStringLiteral("Sixth"));
    ASSERT_TRUE(SaveAs(8201, 0, 0).Done);
    rows = Rows(QStringLiteral("SELECT * FROM 8201 ORDER BY entry_no"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("Null/3/Null/10/1/1/1/"))) << "settings without a name keep their place";
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("Sixth/5/")));
    Grid().SetTextMatrix(2, 2, QStringLiteral("10.1.1"));
    EXPECT_FALSE(SaveAs(8201, 0, 0).Done) << "an address that cannot be split";
    // The bad address in row 2 leaves the table as it was.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 8201 ORDER BY entry_no")), rows);
}

TEST_F(SettingSheetsTest, Mmc822ListsNumberedPortsAndSetsTheirDevice)
{
    Add("724", {119, 0, QStringLiteral("201"), Null});
    // Only the first number decides here: it is blank, so port 120 is not listed although its
    // second number is 302.
    Add("724", {120, 0, QStringLiteral("  "), QStringLiteral("302")});
    Add("724", {121, 0, QStringLiteral("203"), Null});
    Add("724", {134, 0, QStringLiteral("204"), Null}); // outside the range
    Add("9991", {119, 0});
    // The cell shows kind 0, but the save below has to leave the stored 12, as the row is not
    // edited.
    Add("822", {121, 12}); // above 11: kind 0
    Open(822);
    ASSERT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"119", "5", "201", Item(822, 0)}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"121", "5", "203", Item(822, 0)}));
    Grid().SetTextMatrix(1, 3, Item(822, 3));
    ASSERT_TRUE(SaveAs(822, 0, 0).Done);
    // One choice reaches three tables: kind 3 goes to 822, and the device 25 that belongs to it
    // goes to both 724 and 9991. Writing only one of them would leave the port's records in
    // conflict.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 822 ORDER BY port_no")), (QStringList{"119/3", "121/12"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 724 WHERE port_no = 119")).first().section('/', 0, 1), QStringLiteral("119/25"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 9991 WHERE port_no = 119")).first().section('/', 0, 1),
              QStringLiteral("119/25"));
    EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("25"));
    Grid().SetTextMatrix(2, 3, QStringLiteral("13"));
    EXPECT_FALSE(SaveAs(822, 0, 0).Done);
    // A last port below the first stands for an empty range, so a loop over it does nothing on
    // these models.
    for (int model : {17, 19, 21})
        EXPECT_LT(mmc800::Mmc822Ports(model).last, mmc800::Mmc822Ports(model).first) << model;
    EXPECT_EQ(mmc800::Mmc822Ports(35).last, 719);
}

TEST_F(SettingSheetsTest, Mmc823SavesOneClassOrWhatWasEditedForAllClasses)
{
    QVariantList rec = Bytes(55, 0);
    rec[0] = 4;
    // Field 0 is the class number, so feature n is field n + 1. A two-state feature shows a stored
    // 1 as code 11 and a stored 0 as code 10.
    rec[1 + 5] = 1;
    rec[1 + 7] = 255;
    rec[1 + 49] = 255;
    rec[1 + 50] = 2;
    Add("823", rec);
    // A class with a record that holds nothing but its number.
    Add("823", QVariantList{0});
    Open(823);
    Show(823, 0, 4);
    // Finds the row by the feature number in column 0, so the test does not depend on the order of
    // the rows; -1 means the feature is not listed.
    const auto rowOf = [&](int feature) {
        for (int r = 1; r < Grid().Rows(); ++r)
            if (Grid().TextMatrix(r, 0) == QString::number(feature))
                return r;
        return -1;
    };
    EXPECT_EQ(Grid().TextMatrix(rowOf(5), 2), Item(823, 11));
    EXPECT_EQ(Grid().TextMatrix(rowOf(6), 2), Item(823, 10));
    EXPECT_EQ(Grid().TextMatrix(rowOf(7), 2), Item(823, 11)) << "255: code 11";
    EXPECT_EQ(Grid().TextMatrix(rowOf(49), 2), QStringLiteral("3")) << "255: the default";
    EXPECT_EQ(Grid().TextMatrix(rowOf(50), 2), Item(823, 2));
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 823"));
    ASSERT_TRUE(SaveAs(823, 0, 4).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 823")), before);
    Grid().SetTextMatrix(rowOf(6), 2, Item(823, 11));
    ASSERT_TRUE(SaveAs(823, 0, 4).Done);
    // Field 7 is feature 6, and code 11 is stored as 1.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 823 WHERE cos_no = 4")).first().split('/')[7], QStringLiteral("1"));

    // Group 30 comes after the classes 0 to 29 and stands for all of them.
    Show(823, 0, 30);
    // Class 4 now stores 1 for this feature, but this view shows defaults and not the values of
    // any one class. That is why a save may write only the cells edited here.
    EXPECT_EQ(Grid().TextMatrix(rowOf(6), 2), Item(823, 11)) << "all classes: the default fill";
    const QStringList beforeAll = Rows(QStringLiteral("SELECT * FROM 823"));
    ASSERT_TRUE(SaveAs(823, 0, 30).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 823")), beforeAll) << "an unchanged save changes no class";
    // Code 10 is stored as 0 in field 10 of each class, including those that first get a record by
    // this save.
    Grid().SetTextMatrix(rowOf(9), 2, Item(823, 10));
    ASSERT_TRUE(SaveAs(823, 0, 30).Done);
    EXPECT_EQ(Count(QStringLiteral("823")), 30) << "classes without a record get one";
    for (const QString &row : Rows(QStringLiteral("SELECT * FROM 823")))
        EXPECT_EQ(row.split('/')[10], QStringLiteral("0")) << row.toStdString();
    // Field 51 is feature 50, where class 4 had 2 from the start.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 823 WHERE cos_no = 4")).first().split('/')[51], QStringLiteral("2"))
        << "features not edited there keep each class's value";
    Grid().SetTextMatrix(rowOf(9), 2, QString());
    EXPECT_FALSE(SaveAs(823, 0, 30).Done) << "an empty two-state cell is refused";
}

TEST_F(SettingSheetsTest, Mmc824KeepsEntriesWithBlankTextsAndRefusesLongTexts)
{
    ActiveVersion = 302;
    Add("724", {361, 0, QStringLiteral("401"), Null});
    Add("824", {0, QStringLiteral("  "), 2, 7, 255, 9});
    Open(824);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "401", "", Item(824, 2), "7", "0", "9"}))
        << "a blank text shows its fields; 255 shows 0; a code without a text shows its number";
    // Only port 361 has a number, so row 1 shows 401 and the second entry shows a fixed text in
    // its place.
    EXPECT_EQ(Grid().TextMatrix(2, 1), GetLangText(10000));
    ASSERT_TRUE(SaveAs(824, 0, 0).Done);
    QStringList rows = Rows(QStringLiteral("SELECT * FROM 824 ORDER BY entry_no"));
    // The record keeps its two spaces and its 255, although the cells show an empty text and 0.
    EXPECT_EQ(rows, QStringList{QStringLiteral("0/  /2/7/255/9")}) << "nothing changed: nothing written";
    Grid().SetTextMatrix(2, 2, QStringLiteral("ReceptionDesk")); // longer than 8 bytes: refused, never cut
    EXPECT_FALSE(SaveAs(824, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 824 ORDER BY entry_no")), rows);
    // Exactly 8 letters, the longest text that is taken.
    Grid().SetTextMatrix(2, 2, QStringLiteral("Receptio"));
    ASSERT_TRUE(SaveAs(824, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 824 WHERE entry_no = 1")), (QStringList{"1/Receptio/255/0/0/1"}))
        << "8 bytes; version 3.02 on model 9 writes the display code";
    ActiveVersion = 300;
    EXPECT_FALSE(mmc800::Mmc824WritesDisplayCode());
    // Model 30 has a bound of its own: version 209 writes the code and 208 does not, while 300 was
    // not enough on the model before.
    SystemModel = 30;
    ActiveVersion = 209;
    EXPECT_TRUE(mmc800::Mmc824WritesDisplayCode());
    ActiveVersion = 208;
    EXPECT_FALSE(mmc800::Mmc824WritesDisplayCode());
}

TEST_F(SettingSheetsTest, Mmc825FindsItsPortByTheStationNumber)
{
    // The port has one number for each tenant, so a station number is looked up among those of the
    // tenant shown.
    Add("724", {20, 0, QStringLiteral("201"), QStringLiteral("301")});
    Add("825", {255, 1, 77, QStringLiteral("  Hello there "), 0}); // port 77 is not numbered
    Open(825);
    // The 255 shows the text of code 1, port 77 has no number to show, and the text loses its
    // outer spaces.
    EXPECT_EQ(Column(Grid(), 1), (QStringList{Item(825, 1), Item(825, 1), "", "Hello there", Item(825, 0)}));
    ASSERT_TRUE(SaveAs(825, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 825")), (QStringList{"255/1/77/  Hello there /0"})) << "unchanged port kept";
    // The whole text is taken as one station number, which no port has.
    Grid().SetTextMatrix(3, 1, QStringLiteral("301' OR ''='"));
    EXPECT_FALSE(SaveAs(825, 0, 0).Done);
    // Loading again drops the refused text and changes to the second tenant, where 301 is the
    // number of port 20.
    Show(825, 1, 0);
    Grid().SetTextMatrix(3, 1, QStringLiteral("301"));
    ASSERT_TRUE(SaveAs(825, 1, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 825")), (QStringList{"255/1/20/  Hello there /0"}));
    // The same stored port 20 now shows as the first tenant's number.
    Show(825, 0, 0);
    EXPECT_EQ(Grid().TextMatrix(3, 1), QStringLiteral("201"));
}

TEST_F(SettingSheetsTest, Mmc826ShowsSelfAndDefaultPairs)
{
    Add("826", {0, 255, 4});
    Add("826", {1, 0, 8});
    Add("826", {99, 1, 1}); // beyond the grid
    Open(826);
    // A first value of 255 shows SELF in both cells, although the second value is stored as 4;
    // that 4 is still there after the save.
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "SELF", "SELF"}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"2", "1", "9"}));
    EXPECT_EQ(Row(Grid(), 4), (QStringList{"4", "2", "1"})) << "no record: the default pair";
    EXPECT_EQ(Row(Grid(), 6), (QStringList{"6", "2", "3"}));
    // The spaces around SELF do not count, and it is stored as 255.
    Grid().SetTextMatrix(2, 2, QStringLiteral(" SELF "));
    Grid().SetTextMatrix(3, 1, QStringLiteral("0"));
    EXPECT_FALSE(SaveAs(826, 0, 0).Done) << "0 would store -1";
    // The second cell of row 3 still holds its default 3, so the new record stores the whole pair,
    // each lowered by one: 2/2/2. The edit of row 2 has waited in the grid through the refusal.
    Grid().SetTextMatrix(3, 1, QStringLiteral("3"));
    ASSERT_TRUE(SaveAs(826, 0, 0).Done);
    QStringList rows = Rows(QStringLiteral("SELECT * FROM 826 ORDER BY entry_no"));
    EXPECT_EQ(rows, (QStringList{"0/255/4", "1/0/255", "2/2/2", "99/1/1"}))
        << "the rows changed, the entry beyond the grid kept, the rows left as loaded without a record";
}

TEST_F(SettingSheetsTest, Mmc829ShowsAndStoresThroughItsBases)
{
    // Field 0 is the port. Rows 1 to 3 use fields 1 to 3, row 4 joins fields 4 to 7 into one
    // address, and from there on a row uses the field three above its own number: row 5 uses field
    // 8 and row 18 field 21.
    QVariantList rec{22, 2, 1, 255, 10, 0, Null, 1, 32767, 255, 0, 255, 7, 1, 0, 0, 0, 1, 1, 0, 0, Null};
    Add("829", rec);
    Open(829);
    // Groups count ports from 19, so group 3 is port 22.
    Show(829, 0, 3);
    // Row 1 stores 2 and shows code 12 through base 10. The Null in the address leaves row 4
    // empty, 32767 shows the default 5060 in row 5, and 255 shows the default 60 in row 8 but
    // stays 255 in row 6.
    EXPECT_EQ(Column(Grid(), 1).mid(0, 9),
              (QStringList{Item(829, 12), Item(829, 1), Item(829, 0), "", "5060", "255", Item(829, 10), "60", "7"}));
    EXPECT_EQ(Grid().TextMatrix(14, 1), Item(829, 21)) << "field 17 through base 20";
    EXPECT_EQ(Grid().TextMatrix(15, 1), Item(829, 61)) << "field 18 through base 60";
    EXPECT_EQ(Grid().TextMatrix(18, 1), QStringLiteral("60"));
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 829"));
    ASSERT_TRUE(SaveAs(829, 0, 3).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 829")), before);
    Grid().SetTextMatrix(1, 1, QString());
    Grid().SetTextMatrix(4, 1, QStringLiteral("10.20.30.40"));
    // Row 18 showed its default 60 for a stored Null. Emptying the cell is an edit, so the 60 is
    // now written.
    Grid().SetTextMatrix(18, 1, QString());
    ASSERT_TRUE(SaveAs(829, 0, 3).Done);
    const QStringList f = Rows(QStringLiteral("SELECT * FROM 829")).first().split('/');
    // Emptying row 1 still leaves 2 in field 1, and the new address replaces all four parts, the
    // Null included.
    EXPECT_EQ(f.mid(0, 8), (QStringList{"22", "2", "1", "255", "10", "20", "30", "40"}));
    EXPECT_EQ(f[21], QStringLiteral("60"));
    Show(829, 0, 0);
    EXPECT_EQ(Grid().TextMatrix(5, 1), QStringLiteral("5060")) << "no record: the defaults";
    const auto ports = [&] {
        QStringList stored;
        for (const QString &row : Rows(QStringLiteral("SELECT * FROM 829 ORDER BY prt_port")))
            stored << row.section('/', 0, 0);
        return stored;
    };
    ASSERT_TRUE(SaveAs(829, 0, 0).Done);
    EXPECT_EQ(ports(), QStringList{"22"}) << "nothing changed: no record";
    // One edited cell is enough to give port 19 its record, next to the untouched one of port 22.
    Grid().SetTextMatrix(5, 1, QStringLiteral("5061"));
    ASSERT_TRUE(SaveAs(829, 0, 0).Done);
    EXPECT_EQ(ports(), (QStringList{"19", "22"}));
    // Code 21 belongs to base 20, which row 14 uses, while row 7 reads through base 10.
    Grid().SetTextMatrix(7, 1, Item(829, 21));
    EXPECT_FALSE(SaveAs(829, 0, 0).Done) << "a text of another row's list is refused";
}

} // namespace
