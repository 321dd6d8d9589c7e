// The entry lists and plans: MMC 730 named entries, 731 card positions, 732 tenant entry tables,
// 733 plans and 734 value tables.
#include "Mmc730Fixture.h"
#include "support/StoredNull.h"

namespace {

using EntrySheetsTest = Mmc730Test;

TEST_F(EntrySheetsTest, Mmc730PacksNamedEntriesPerTenantAndReportsANumberWithoutName)
{
    Add("730", {0, 0, "1234", 4});
    Add("730", {1, 0, "55", 255});
    Add("730", {0, 1, "99", 0});
    ASSERT_NE(OpenSheet(730), nullptr);
    EXPECT_EQ(Shown().mid(0, 3), (QStringList{"1|1234|5", "2|55|", "3||"}));

    // Untouched: nothing written.
    const QStringList before = Table("730");
    const SaveOutcome untouched = Save(730);
    ASSERT_TRUE(untouched.Done) << Problems(untouched).toStdString();
    EXPECT_EQ(Table("730"), before);

    Grid().SetTextMatrix(1, 1, QString());
    Grid().SetTextMatrix(1, 2, QString());
    Grid().SetTextMatrix(4, 1, QStringLiteral("777"));
    Grid().SetTextMatrix(4, 2, QStringLiteral("9"));
    const SaveOutcome packed = Save(730);
    ASSERT_TRUE(packed.Done) << Problems(packed).toStdString();
    EXPECT_EQ(Rows("SELECT * FROM 730 ORDER BY tenant_no, entry_no"), (QStringList{"0/0/55/255", "1/0/777/8", "0/1/99/0"}));
    Reload(730);
    EXPECT_EQ(Shown().mid(0, 3), (QStringList{"1|55|", "2|777|9", "3||"}));

    // A number typed without a name is told, and nothing is written.
    const QStringList stored = Table("730");
    Grid().SetTextMatrix(5, 2, QStringLiteral("3"));
    const SaveOutcome outcome = Save(730);
    EXPECT_FALSE(outcome.Done);
    EXPECT_TRUE(Problems(outcome).contains("3")) << Problems(outcome).toStdString();
    EXPECT_EQ(Table("730"), stored);

    // Clearing every name leaves the one placeholder row of the tenant.
    Reload(730);
    Grid().SetTextMatrix(1, 1, QString());
    Grid().SetTextMatrix(2, 1, QString());
    Grid().SetTextMatrix(2, 2, QString());
    ASSERT_TRUE(Save(730).Done);
    EXPECT_EQ(Rows("SELECT * FROM 730 WHERE tenant_no = 0"), (QStringList{"0/0/Null/255"}));
}

// An entry without a record shows empty cells; a name typed there gets a record whose other fields are
// what those empty cells stand for, whatever the tenant shown before held in that row (tenant 1 has a
// record without a name at entry 0).
TEST_F(EntrySheetsTest, AnEntryTypedIntoARowWithoutARecordStoresWhatItsEmptyCellsShow)
{
    Add("730", {0, 0, Null, 6});
    Add("732", {0, 0, 0, Null, 3, 64});
    Add("760", {0, 5, 0, Null, 1, 1, 1, 1, 1, 1, 1, 1});
    const struct {
        qint16 mmc;
        QString query; // the tenant 2 records after the save
        QStringList stored;
    } cases[] = {
        {730, "SELECT * FROM 730 WHERE tenant_no = 1", {"0/1/42/255"}},
        {732, "SELECT * FROM 732 WHERE tenant_no = 1", {"1/0/0/42/0/32767"}},
        {760, "SELECT * FROM 760 WHERE tenant_no = 1", {"1/Null/0/42/0/0/0/0/0/0/0/0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mmc);
        ASSERT_NE(OpenSheet(c.mmc), nullptr);
        Reload(c.mmc, 1);
        const int row = Grid().FixedRows();
        ASSERT_EQ(Row(row, 1).join(QString()), QString());
        Grid().SetTextMatrix(row, 1, QStringLiteral("42"));
        const SaveOutcome outcome = Save(c.mmc, 1);
        ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
        EXPECT_EQ(Rows(c.query), c.stored);
    }
}

TEST_F(EntrySheetsTest, Mmc731ShowsStoredPositionsInUseAndKeepsThemUnlessChanged)
{
    Add("731", {0, 2});
    Add("731", {255, 1});
    Add("731", {1, 0});
    ASSERT_NE(OpenSheet(731), nullptr);
    EXPECT_EQ(Shown(), (QStringList{"1|3|AA|In Use", "2|1|AA|In Use"}));
    const QStringList before = Table("731");
    ASSERT_TRUE(Save(731).Done);
    EXPECT_EQ(Table("731"), before) << "an unchanged save keeps the table";

    Grid().SetTextMatrix(1, 3, QStringLiteral("Not Used"));
    ASSERT_TRUE(Save(731).Done);
    EXPECT_EQ(Table("731"), (QStringList{"1/0"}));
}

TEST_F(EntrySheetsTest, Mmc732ShowsTargetsByKindAndStoresThemBack)
{
    struct Shown732 {
        QVariant kind, target;
        const char *text;
    };
    // Kind 6: plans P01..; kind 2: groups from port 182; 4, 7, 8: letters; other kinds: ports.
    const Shown732 cases[] = {
        {6, 0, "P01"},   {6, 8, "P09"},  {6, 9, "P10"},  {2, 3, "504"}, {2, 0, "501"}, {4, Null, "B"},
        {7, 32767, "C"}, {8, Null, "D"}, {4, 64, "701"}, {1, 0, "201"}, {1, 300, ""},  {Null, Null, ""},
    };
    int entry = 0;
    for (const Shown732 &c : cases)
        Add("732", {0, 0, entry++, QString::number(10 + entry), c.kind, c.target});
    ASSERT_NE(OpenSheet(732), nullptr);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(Grid().TextMatrix(i + 1, 3), QString::fromLatin1(cases[i].text)) << "entry " << i;
    EXPECT_EQ(Grid().TextMatrix(1, 2), "Plan");
    EXPECT_EQ(Grid().TextMatrix(12, 2), "");

    // Unchanged: the table keeps every value, the unknown port 300 included.
    const QStringList before = Table("732");
    ASSERT_TRUE(Save(732).Done);
    EXPECT_EQ(Table("732"), before);

    // Typed targets: P12 and a group number; a kind-2 target that is no group and an unknown number
    // are refused and nothing is written.
    struct Typed {
        const char *kind, *target;
        QString stored; // "" refused
    };
    const Typed typed[] = {{"Plan", "P12", "11"}, {"Plan", "P1", "0"},    {"Group", "504", "3"}, {"Station", "202", "1"},
                           {"Group", "201", ""},  {"Station", "999", ""}, {"B", "B", "32767"}};
    for (const Typed &t : typed) {
        Reload(732);
        Grid().SetTextMatrix(2, 2, QString::fromLatin1(t.kind));
        Grid().SetTextMatrix(2, 3, QString::fromLatin1(t.target));
        const QStringList stored = Table("732");
        const SaveOutcome outcome = Save(732);
        if (t.stored.isEmpty()) {
            EXPECT_FALSE(outcome.Done) << t.target;
            EXPECT_EQ(Table("732"), stored) << t.target;
        } else {
            ASSERT_TRUE(outcome.Done) << t.target << ": " << Problems(outcome).toStdString();
            EXPECT_EQ(Rows("SELECT * FROM 732 WHERE entry_no = 1 and table_no = 0").value(0).section('/', 5), t.stored)
                << t.target;
        }
    }

    // Rows without a code are dropped and the others close up; the second table stays.
    Add("732", {0, 1, 0, "77", 1, 0});
    Reload(732);
    for (int r : {1, 3, 5})
        Grid().SetTextMatrix(r, 1, QString());
    ASSERT_TRUE(Save(732).Done);
    QStringList packed;
    for (const QString &row : Rows("SELECT * FROM 732 WHERE table_no = 0 ORDER BY entry_no").mid(0, 3))
        packed << row.section('/', 2, 3);
    EXPECT_EQ(packed, (QStringList{"0/12", "1/14", "2/16"}));
    EXPECT_EQ(Rows("SELECT * FROM 732 WHERE table_no = 1"), (QStringList{"0/1/0/77/1/0"}));
}

TEST_F(EntrySheetsTest, Mmc733PlansByModelAndDestinationForms)
{
    QVariantList plan{0, 0};
    for (int k = 2; k <= 26; ++k)
        plan << 0;
    plan[11] = 6;
    plan[12] = 9; // kind 6: P10
    plan[14] = 2;
    plan[15] = 3; // kind 2: group port 185
    plan[17] = 1;
    plan[18] = 64; // a port
    plan[20] = 1;
    plan[21] = 32767;
    plan[3] = 255;
    plan[23] = 1; // not set; choice 21
    plan[24] = Null;
    Add("733", plan);
    ASSERT_NE(OpenSheet(733), nullptr);
    ASSERT_EQ(Grid().FixedRows(), 2);
    EXPECT_EQ(Row(2, 0, 4), (QStringList{"1", "1", "", "1", "1"}));
    EXPECT_EQ(Row(2, 10, 12), (QStringList{"Plan", "P10", "1"}));
    EXPECT_EQ(Row(2, 13, 14), (QStringList{"Group", "504"}));
    EXPECT_EQ(Grid().TextMatrix(2, 17), "701");
    EXPECT_EQ(Grid().TextMatrix(2, 20), "");
    EXPECT_EQ(Grid().TextMatrix(2, 22), "Forced");
    EXPECT_EQ(Grid().TextMatrix(2, 23), "") << "Null shows empty";
    EXPECT_EQ(Grid().TextMatrix(3, 22), "Normal") << "a plan without a row shows the defaults";
    for (int c : {10, 13, 16, 19})
        EXPECT_EQ(Grid().ColWidth(c), 0) << c;
    EXPECT_NE(Grid().ColWidth(4), 0);

    // Saving writes the plan changed, which keeps its stored values, Null included; the plans without a
    // row, left as loaded, get none.
    Grid().SetTextMatrix(2, 14, QStringLiteral("501"));
    Grid().SetTextMatrix(2, 22, QString());
    ASSERT_TRUE(Save(733).Done);
    EXPECT_EQ(Rows("SELECT * FROM 733 WHERE tenant_no = 0").size(), 1);
    const QStringList f = Rows("SELECT * FROM 733 WHERE plan_no = 0").value(0).split('/');
    ASSERT_EQ(f.size(), 27);
    EXPECT_EQ((QStringList{f[3], f[12], f[15], f[23], f[24]}), (QStringList{"255", "9", "0", "255", "Null"}))
        << "an emptied choice stores 255, never -20";

    // Models 17 to 21: other captions, columns 4 to 7 hidden.
    SystemModel = 17;
    ASSERT_NE(OpenSheet(733), nullptr);
    EXPECT_EQ(Grid().TextMatrix(0, 2), "Ring Plan");
    EXPECT_EQ(Row(1, 2, 3), (QStringList{"Day", "Night"}));
    EXPECT_EQ(Grid().TextMatrix(0, 23), "Setting");
    for (int c = 4; c <= 7; ++c)
        EXPECT_EQ(Grid().ColWidth(c), 0) << c;
}

TEST_F(EntrySheetsTest, Mmc734ValueTablesOfEachTenant)
{
    Add("734", {0, 0, 0, 255, 11, Null, 3});
    Add("734", {1, 0, 7, 7, 7, 7, 7});
    ASSERT_NE(OpenSheet(734), nullptr);
    ASSERT_EQ(Grid().FixedRows(), 2);
    EXPECT_EQ(Row(2), (QStringList{"1", "1", "", "12", "", "4"}));
    EXPECT_EQ(Row(3), (QStringList{"2", "", "", "", "", ""}));
    Grid().SetTextMatrix(2, 2, QStringLiteral("12"));
    Grid().SetTextMatrix(2, 3, QString());
    ASSERT_TRUE(Save(734).Done);
    EXPECT_EQ(Rows("SELECT * FROM 734 WHERE tenant_no = 0 and table_no = 0"), (QStringList{"0/0/0/11/255/Null/3"}));
    EXPECT_TRUE(Rows("SELECT * FROM 734 WHERE tenant_no = 0 and table_no = 1").isEmpty()); // left as loaded
    EXPECT_EQ(Rows("SELECT * FROM 734 WHERE tenant_no = 1"), (QStringList{"1/0/7/7/7/7/7"}));
}

} // namespace
