// The one-record sheets (750, 757), the flag sheets (7531, 755), the tenant entries (760, 761) and
// the entry lists (762, 765), and the routing of the group.
#include "Mmc730Fixture.h"
#include "support/StoredNull.h"

#include "mmc/900/Mmc900Group.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/CellRule.h"

namespace {

using RecordAndFlagSheetsTest = Mmc730Test;

// A 750 without a field the sheet shows (a file whose table is not as the program expects) is no empty
// text of any width: the load names the table, the Save is refused and writes nothing.
TEST_F(RecordAndFlagSheetsTest, Mmc750WithoutAFieldItShowsNamesItsTable)
{
    SystemDb.RenameTable(QStringLiteral("750"), QStringLiteral("750_away"));
    SystemDb.CreateTable(QStringLiteral("750"), {dao::FieldDef(QStringLiteral("name"), dao::Text, 16)});
    Add("750", {"Old"});
    ASSERT_NE(OpenSheet(750), nullptr);
    EXPECT_EQ(ActiveSheet()->LoadFailure, FailedLoadText({QStringLiteral("750")}));
    Grid().SetTextMatrix(1, 1, QStringLiteral("Main"));
    EXPECT_FALSE(Save(750).Done);
    EXPECT_EQ(Table("750"), QStringList{"Old"});
}

TEST_F(RecordAndFlagSheetsTest, Mmc750KeepsItsFurtherFieldsAndFillsTheirDefaults)
{
    struct Case {
        qint16 version;
        bool stored;
        QString fields; // fields 0 .. 4 and 19 after the save
    };
    const Case cases[] = {
        {300, false, "Main/Null/255/255/255/1"},
        {300, true, "Main/ Spare /255/9/255/7"},
        {104, true, "Main/ Spare /Null/Null/Null/Null"},
    };
    for (const Case &c : cases) {
        ActiveVersion = c.version;
        SystemDb.Execute(QStringLiteral("DELETE FROM 750"));
        if (c.stored) {
            QVariantList record{"Old", " Spare "};
            for (int f = 2; f <= 22; ++f)
                record << (f == 3 ? QVariant(9) : f == 19 ? QVariant(7) : Null);
            Add("750", record);
        }
        ASSERT_NE(OpenSheet(750), nullptr);
        EXPECT_EQ(Row(1, 1, 2), (QStringList{c.stored ? "Old" : "", c.stored ? "" : "000"})) << c.version;
        Grid().SetTextMatrix(1, 1, QStringLiteral("Main"));
        ASSERT_TRUE(Save(750).Done);
        const QStringList f = Table("750").value(0).split('/');
        ASSERT_EQ(f.size(), 23);
        EXPECT_EQ((QStringList{f[0], f[1], f[2], f[3], f[4], f[19]}).join('/'), c.fields) << c.version;
    }
}

TEST_F(RecordAndFlagSheetsTest, Mmc7531FlagsReadAsLanguageTextsAndSaveAsMasks)
{
    Add("7531", {1, 4, 5, 0, 1, 5});
    Add("7531", {0, 255, 0, 0, 0, 0});
    Add("7531", {2, 2, Null, 0, 0, 0});
    ASSERT_NE(OpenSheet(7531), nullptr);
    const QString yes = "Yes", no = "No", none = "None";
    EXPECT_EQ(Shown(), (QStringList{QStringList{"3", "3", none, none, none, none, none, none, none, none, none}.join('|'),
                                    QStringList{"2", "5", yes, yes, no, yes, no, no, no, no, no}.join('|'),
                                    QStringList{"1", "", none, none, none, none, none, none, none, none, none}.join('|')}))
        << "ordered by slot; a Null mask sets no flag";
    EXPECT_EQ(Grid().RowHeight(3), 0) << "rows 3 and 4 are hidden on models 9 to 16";

    const QStringList before = Table("7531");
    ASSERT_TRUE(Save(7531).Done);
    EXPECT_EQ(Table("7531"), before) << "an unchanged save keeps every record";

    for (int c : {2, 3, 5, 10})
        Grid().SetTextMatrix(1, c, yes);
    Grid().SetTextMatrix(1, 1, QString());
    ASSERT_TRUE(Save(7531).Done);
    EXPECT_TRUE(Table("7531").contains("2/255/133/0/1/133")) << Table("7531").join(' ').toStdString();
    EXPECT_TRUE(Table("7531").contains("1/4/5/0/1/5")) << "summary and flags of the other rows stay";
}

// A record without flags (mask 0) shows "None" in every flag cell: each still takes "Yes" from its
// list as the user picks it, and the Save stores that flag.
TEST_F(RecordAndFlagSheetsTest, Mmc7531ARecordWithoutFlagsTakesOne)
{
    Add("7531", {0, 1, 0, 0, 0, 0});
    ASSERT_NE(OpenSheet(7531), nullptr);
    grid::FlexGrid &g = Grid();
    ASSERT_EQ(g.TextMatrix(1, 4), "None");
    ASSERT_EQ(TypeCellValue(g, 1, 4, "Yes"), CellVerdict::Stands);
    g.CommitEdit();
    EXPECT_EQ(g.TextMatrix(1, 4), "Yes");
    ASSERT_TRUE(Save(7531).Done);
    EXPECT_EQ(Table("7531"), QStringList{"0/1/2/0/0/2"});
}

TEST_F(RecordAndFlagSheetsTest, Mmc7531KeepsTheRecordsOfRowsNobodyTouched)
{
    Add("7531", {1, 4, 5, 0, 1, 5});
    Add("7531", {3, 5, 1, 7, 7, 77}); // fields 3 to 5 hold what no save would write
    Add("7531", {3, 5, 2, 9, 0, 9});  // a repeated position
    ASSERT_NE(OpenSheet(7531), nullptr);
    ASSERT_EQ(Grid().TextMatrix(1, 1), "5");
    Grid().SetTextMatrix(1, 4, "Yes"); // flag 1 of the first row: its summary stays
    ASSERT_TRUE(Save(7531).Done);
    EXPECT_EQ(Table("7531"), (QStringList{"1/4/7/0/1/7", "3/5/1/7/7/77", "3/5/2/9/0/9"}));

    Grid().SetTextMatrix(2, 2, "None"); // a summary changes: field 3 of every row follows it
    for (int c = 3; c < Grid().Cols(); ++c)
        Grid().SetTextMatrix(2, c, "None");
    ASSERT_TRUE(Save(7531).Done);
    EXPECT_EQ(Table("7531"), (QStringList{"1/4/7/0/1/7", "3/5/0/0/0/0", "3/5/2/0/0/9"}));
}

TEST_F(RecordAndFlagSheetsTest, Mmc755ShowsFlagCharactersInRowsOfEight)
{
    Add("755", {"10000001 1"});
    SystemModel = 20;
    ASSERT_NE(OpenSheet(755), nullptr);
    const QStringList rows = Shown();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], "1|Yes|None|None|None|None|None|None|Yes");
    EXPECT_EQ(rows[1], "2|None|Yes|None|None|None|None|None|None");
    EXPECT_FALSE(HasSheetSaver(755));
    EXPECT_FALSE(HasSheetSaver(754));
}

TEST_F(RecordAndFlagSheetsTest, Mmc761RatesWithTwoDecimals)
{
    struct Rate {
        qint32 stored;
        quint8 country;
        const char *shown;
    };
    for (const Rate &r : {Rate{1205, 1, "12.05"}, Rate{1250, 1, "12.50"}, Rate{5, 1, "0.05"}, Rate{0, 1, "0.00"},
                          Rate{32767, 1, ""}, Rate{1205, 13, "1205"}})
        EXPECT_EQ(mmc730::RateText(r.stored, r.country), QString::fromLatin1(r.shown)) << r.stored;
    struct Typed {
        const char *text;
        quint8 country;
        std::optional<qint32> stored;
    };
    for (const Typed &t :
         {Typed{"12.5", 1, 1250}, Typed{"12.05", 1, 1205}, Typed{"12", 1, 1200}, Typed{".5", 1, 50}, Typed{"3.", 1, 300},
          Typed{"1205", 13, 1205}, Typed{"abc", 1, std::nullopt}, Typed{"400", 1, std::nullopt}, Typed{"12.5", 13, std::nullopt},
          Typed{"1e2", 1, std::nullopt}, Typed{"1e2", 13, std::nullopt}, Typed{"+5", 1, std::nullopt},
          Typed{"1.2.3", 1, std::nullopt}, Typed{"12.345", 1, std::nullopt}, Typed{".", 1, std::nullopt}})
        EXPECT_EQ(mmc730::RateValue(QString::fromLatin1(t.text), t.country), t.stored) << t.text;

    Add("761", {0, 255, 0, 1205, "Tax"});
    Add("761", {0, 1, 1, 32767, Null});
    Add("761", {1, 0, 0, 9, "Other"});
    ASSERT_NE(OpenSheet(761), nullptr);
    EXPECT_EQ(Shown().mid(0, 3), (QStringList{"1|%|12.05|Tax", "2|Service Charge||", "3|%|0.00|"}));
    Grid().SetTextMatrix(1, 2, QStringLiteral("12.5"));
    Grid().SetTextMatrix(2, 1, QStringLiteral("%"));
    const SaveOutcome saved761 = Save(761);
    ASSERT_TRUE(saved761.Done) << saved761.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows("SELECT * FROM 761 WHERE tenant_no = 0 and entry_no < 3 ORDER BY entry_no"),
              (QStringList{"0/255/0/1250/Tax", "0/255/1/32767/Null"})); // entry 3, left as loaded, gets none
    EXPECT_EQ(Rows("SELECT * FROM 761 WHERE tenant_no = 1"), QStringList{"1/0/0/9/Other"});
}

TEST_F(RecordAndFlagSheetsTest, EntrySheetsCarryTheFieldsTheyDoNotShow)
{
    // 760: entry 1 has no name and is dropped; field 1 stays with each kept entry.
    Add("760", {0, 7, 0, "Front", 1, 0, 255, 0, 0, 0, 0, 0});
    Add("760", {0, 8, 2, "Back", 0, 0, 0, 0, 0, 0, 0, 1});
    Add("760", {1, 9, 0, "Other", 1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_NE(OpenSheet(760), nullptr);
    EXPECT_EQ(Row(1, 0, 4), (QStringList{"0", "Front", "On", "Off", "Off"}));
    Grid().SetTextMatrix(3, 2, QStringLiteral("On"));
    ASSERT_TRUE(Save(760).Done);
    EXPECT_EQ(Rows("SELECT * FROM 760 ORDER BY tenant_no, entry_no"),
              (QStringList{"0/7/0/Front/1/0/255/0/0/0/0/0", "0/8/2/Back/1/0/0/0/0/0/0/1", "1/9/0/Other/1/1/1/1/1/1/1/1"}));

    // 762: the entry changed is stored, 100 for none; field 1 stays; entries left as loaded get none.
    Add("762", {3, 42, 32767});
    Add("762", {4, 43, 250});
    ASSERT_NE(OpenSheet(762), nullptr);
    EXPECT_EQ(Row(4, 0, 0).value(0), "3");
    EXPECT_EQ(Grid().TextMatrix(4, 2), "100");
    EXPECT_EQ(Grid().ColWidth(1), 0);
    Grid().SetTextMatrix(5, 2, QStringLiteral("0"));
    ASSERT_TRUE(Save(762).Done);
    EXPECT_EQ(Rows("SELECT * FROM 762 WHERE entry_no >= 3 and entry_no <= 4"), (QStringList{"3/42/32767", "4/43/0"}));
    EXPECT_EQ(Rows("SELECT * FROM 762").size(), 2);

    // 765: packed from 0, a text longer than the field refused (never cut), fields 2 and 3 travel
    // with their text, and the rows hidden on models 9 to 16 keep their entries.
    Add("765", {0, "First", 1, 2});
    Add("765", {2, "Third", 3, 4});
    Add("765", {59, "Hidden", 5, 6});
    ASSERT_NE(OpenSheet(765), nullptr);
    EXPECT_EQ(Grid().RowHeight(60), 0);
    EXPECT_NE(Grid().RowHeight(50), 0);
    Grid().SetTextMatrix(1, 1, QStringLiteral("A text longer than its field"));
    const QStringList stored = Rows("SELECT * FROM 765 ORDER BY entry_no");
    EXPECT_FALSE(Save(765).Done);
    EXPECT_EQ(Rows("SELECT * FROM 765 ORDER BY entry_no"), stored);
    Grid().SetTextMatrix(1, 1, QStringLiteral("A text longer th"));
    ASSERT_TRUE(Save(765).Done);
    EXPECT_EQ(Rows("SELECT * FROM 765 ORDER BY entry_no"),
              (QStringList{"0/A text longer th/1/2", "1/Third/3/4", "2/Hidden/5/6"}));
}

TEST_F(RecordAndFlagSheetsTest, NumbersWithoutABranchWriteNothing)
{
    // No group names these numbers: the catch-all group serves them.
    RegisterMmc900Group();
    Add("758", {});
    const QStringList before = Table("758");
    for (qint16 mmc : {738, 742, 758, 759, 763, 799}) {
        const SheetProc save = SheetSaverFor(mmc);
        ASSERT_TRUE(bool(save)) << mmc;
        save(SheetArgs{mmc});
    }
    EXPECT_EQ(Table("758"), before);
}

} // namespace
