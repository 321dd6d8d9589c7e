// The per-tenant records (MMC 725, 726, 7261), the version view (727), the number list (728) and the
// tenant rates (729); and an unchanged save of every sheet of the group leaving its table as it was.
#include "Mmc720Fixture.h"
#include "support/StoredNull.h"

#include <functional>

namespace {

// Runs the tenant sheets against records placed straight in SystemDb: a test stores rows, opens a
// sheet, reads or edits cells through the shared Grid(), saves, and compares the stored rows as
// slash-joined text. SystemModel and CountryCode are global and shape the layout, so a test that
// depends on them sets them before OpenSheet. The odd stored values (Null, 255, 32767, padded
// blanks) matter: they show as defaults or blanks, and a save must not turn an untouched one into
// what the cell shows. A refused save is checked by comparing the table with its rows from before.
class TenantSheetsTest : public Mmc720Test {
protected:
    // Collects grid row numbers whose height is 0, which is how a sheet hides a row. Counting
    // starts after the fixed header rows, so the numbers match those passed to TextMatrix. Hidden
    // rows stay in the grid and keep their numbers.
    QList<int> HiddenRows()
    {
        QList<int> rows;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            if (Grid().RowHeight(r) == 0)
                rows << r;
        return rows;
    }
};

TEST_F(TenantSheetsTest, Mmc725HidesRowsByModelAndCountry)
{
    // The numbers in hidden are grid rows, in ascending order because HiddenRows collects them
    // that way; a list in another order would fail the comparison.
    struct Case {
        int model, country;
        QList<int> hidden;
    };
    const Case cases[] = {
        {17, 1, {13, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {11, 13, {13, 17, 22}},
        {3, 0, {17, 18, 19}},
        {12, 1, {13, 17, 18, 22, 23}},
    };
    for (const Case &c : cases) {
        // Both globals are set before the sheet is opened again in each pass, because the rows to
        // hide are checked on the sheet as it opens.
        SystemModel = quint8(c.model);
        CountryCode = quint8(c.country);
        ASSERT_NE(OpenSheet(725), nullptr);
        EXPECT_EQ(HiddenRows(), c.hidden) << "model " << c.model << ", country " << c.country;
    }
}

TEST_F(TenantSheetsTest, Mmc725ShowsDefaultsAndSavesTheChangedRows)
{
    // The tenant number takes index 0, so the index of each later value equals its grid row and
    // its position in the stored text: record[20] is shown in row 20.
    QVariantList record{0};
    for (int f = 1; f <= 23; ++f)
        record << (f == 12 ? QVariant("Sales") : QVariant(1));
    record[3] = 255;  // not set: the default
    record[14] = 255; // a number not set: the default
    // Choices count from 0 in the file: 1 shows as "Cadence 2", and typing "Cadence 3" further
    // down stores 2.
    record[20] = 1;   // cadence 2 (item 11)
    record[5] = 77;   // a code without an item text
    AddFileRow(QStringLiteral("725"), record);
    ASSERT_NE(OpenSheet(725), nullptr);
    ASSERT_EQ(Grid().Rows(), 24);
    EXPECT_EQ(Row(1), (QStringList{"Attendant Ring", "On"}));
    EXPECT_EQ(Grid().TextMatrix(3, 1), "On") << "the default of row 3";
    EXPECT_EQ(Grid().TextMatrix(14, 1), "10");
    EXPECT_EQ(Grid().TextMatrix(12, 1), "Sales");
    EXPECT_EQ(Grid().TextMatrix(20, 1), "Cadence 2");
    EXPECT_EQ(Grid().TextMatrix(5, 1), "77") << "a code without an item text shows its number";

    // Tenant 2 has no record: the defaults, and a save creates the record.
    Reload(725, 1, 0);
    EXPECT_EQ(Grid().TextMatrix(2, 1), "30");
    Grid().SetTextMatrix(12, 1, QStringLiteral("A name much longer than sixteen")); // refused, never cut
    // Row 21 is emptied on purpose. The new record ends in the values of rows 17 to 23,
    // "5/7/0/0/0/4/0", so the emptied row is stored as 0.
    Grid().SetTextMatrix(21, 1, QString());
    EXPECT_FALSE(Save(725, 1, 0).Done);
    // One refused cell stops the whole save: tenant index 1 gets no record at all, not one lacking
    // the long name.
    EXPECT_TRUE(Rows("SELECT * FROM 725 WHERE tenant_no = 1").isEmpty());
    // Exactly 16 characters, the longest name accepted here.
    Grid().SetTextMatrix(12, 1, QStringLiteral("A name much long"));
    ASSERT_TRUE(Save(725, 1, 0).Done);
    const QStringList t2 = Rows("SELECT * FROM 725 WHERE tenant_no = 1");
    ASSERT_EQ(t2.size(), 1);
    EXPECT_TRUE(t2[0].startsWith("1/1/30/1/2/0/0/1/1/0/0/0/A name much long/0/10/"));
    EXPECT_TRUE(t2[0].endsWith("/5/7/0/0/0/4/0")) << t2[0].toStdString();

    // Tenant 1: only the changed rows are written; the unknown code of row 5 stays.
    Reload(725, 0, 0);
    Grid().SetTextMatrix(20, 1, QStringLiteral("Cadence 3"));
    Grid().SetTextMatrix(2, 1, QStringLiteral("45"));
    ASSERT_TRUE(Save(725, 0, 0).Done);
    // Reads the record again at each call, so the same lambda serves before and after the refused
    // saves. If the record is missing or short it returns an empty list, and the comparison fails
    // instead of an index running out of range.
    const auto fields = [] {
        const QStringList f = Rows("SELECT * FROM 725 WHERE tenant_no = 0").value(0).split('/');
        return f.size() < 24 ? QStringList() : QStringList{f[2], f[3], f[5], f[14], f[20]};
    };
    const QStringList t1 = fields();
    // Rows 3 and 14 show "On" and "10", yet their 255 stays in the file: a default on display is
    // not written back unless the user edits the cell.
    EXPECT_EQ(t1, (QStringList{"45", "255", "77", "255", "2"}));

    // A text that is no choice, and a number beyond 16 bits, are refused.
    for (const auto &[row, text] : {std::pair{4, "Sideways"}, std::pair{22, "99999"}}) {
        // Reloading drops the bad text of the previous pass, so each refusal is caused by a single
        // cell.
        Reload(725, 0, 0);
        Grid().SetTextMatrix(row, 1, QString::fromLatin1(text));
        const SaveOutcome outcome = Save(725, 0, 0);
        EXPECT_FALSE(outcome.Done) << text;
        EXPECT_EQ(fields(), t1);
    }
}

TEST_F(TenantSheetsTest, Mmc726And7261KeepTheirOwnTablesAndTextRows)
{
    // Which rows are codes depends on the model as well as the sheet: for 726, row 5 is a code on
    // models 12 and 19 but plain text on model 17.
    struct Case {
        int model;
        qint16 mmc;
        int codeRows; // rows 1 .. codeRows hold codes
        QList<int> hidden;
    };
    const Case cases[] = {{12, 726, 5, {}}, {17, 726, 4, {}}, {19, 726, 5, {5, 15}}, {12, 7261, 4, {}}};
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        // Both tables are emptied in each pass. The first three cases use 726, so a record left
        // over would add a second one for tenant 0, and the last check needs the other table
        // empty.
        SystemDb.Execute(QStringLiteral("DELETE FROM 726"));
        SystemDb.Execute(QStringLiteral("DELETE FROM 7261"));
        QVariantList record{0};
        const int fields = c.mmc == 726 ? 22 : 21;
        // The first five values of 726 are 3 whatever the model. On model 17 row 5 must therefore
        // show the bare "3", while the rows above it turn the same 3 into "Tone".
        for (int f = 1; f <= fields; ++f)
            record << (f <= (c.mmc == 726 ? 5 : 4) ? QVariant(3) : QVariant(f == 10 ? " " : "7"));
        AddFileRow(QString::number(c.mmc), record);
        ASSERT_NE(OpenSheet(c.mmc), nullptr);
        ASSERT_EQ(Grid().Rows(), 1 + fields);
        EXPECT_EQ(Grid().TextMatrix(1, 2), "Tone") << c.mmc;
        // Checks both sides of the boundary: the last code row shows an item text and the row
        // after it shows its stored value. On model 19 the last code row, 5, is hidden but still
        // filled.
        EXPECT_EQ(Grid().TextMatrix(c.codeRows, 2), "Tone") << c.mmc << " model " << c.model;
        EXPECT_EQ(Grid().TextMatrix(c.codeRows + 1, 2), c.codeRows == 4 && c.mmc == 726 ? "3" : "7");
        EXPECT_EQ(Grid().TextMatrix(10, 2), "") << "a blank text row";
        EXPECT_EQ(HiddenRows(), c.hidden) << c.mmc << " model " << c.model;

        Grid().SetTextMatrix(1, 2, QString());
        Grid().SetTextMatrix(fields, 2, QStringLiteral("#"));
        ASSERT_TRUE(Save(c.mmc, 0, 0).Done) << c.mmc;
        const QStringList stored = Rows(QStringLiteral("SELECT * FROM %1").arg(c.mmc));
        ASSERT_EQ(stored.size(), 1);
        const QStringList f = stored[0].split('/');
        EXPECT_EQ(f[1], "0") << "an emptied code row stores 0";
        EXPECT_EQ(f[10], " ") << "an untouched row keeps its stored value";
        EXPECT_EQ(f[fields], "#");
        // The save must land in the table of its own sheet; the sibling table was emptied above
        // and has to stay so.
        EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM %1").arg(c.mmc == 726 ? 7261 : 726)).isEmpty());
    }
}

TEST_F(TenantSheetsTest, Mmc727ShowsWhatTheSystemReported)
{
    SystemModel = 12;
    // Gives card 40 the name expected in rows 1 and 5.
    AddRow(QStringLiteral("card_define"), {{"card_id", 40},
                                           {"name", "Main Board"},
                                           {"syskind", 2},
                                           {"country", AllCountries},
                                           {"System", AllModels},
                                           {"Version", AllVersions}});
    SystemDb.BeginTrans();
    // The records go in out of order. The sheet lists them by position (0, 2, 3, 11, 13), and the
    // one at position 255 gets no row, so six records make five rows.
    AddFileRow(QStringLiteral("727"), {13, 40, 99, 12, 31, 2, 15, "A"});
    AddFileRow(QStringLiteral("727"), {0, 40, 5, 8, 9, 3, 3, Null});
    AddFileRow(QStringLiteral("727"), {255, 40, 5, 8, 9, 3, 3, Null});
    AddFileRow(QStringLiteral("727"), {3, 41, 80, 255, 255, 3, 5, ""});
    AddFileRow(QStringLiteral("727"), {11, 7, 255, 1, 2, 1, 2, Null});
    AddFileRow(QStringLiteral("727"), {2, 255, 81, 1, 1, 4, 5, Null});
    SystemDb.CommitTrans();
    frmChild *s = OpenSheet(727);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Grid().Rows(), 1 + 5);
    EXPECT_EQ(Row(1), (QStringList{"ROM", "Main Board", "2005 - 8 - 9", " 3.03"}));
    EXPECT_EQ(Row(2), (QStringList{"MISC", "", "1981 - 1 - 1", " 4.05"}));
    EXPECT_EQ(Row(3), (QStringList{"Expansion 1", "MOLDU16", "2080 - ??", " 3.5"})); // the card list's name
    EXPECT_EQ(Row(4), (QStringList{"Vusk", "Vusk400-AP", "- 1 - 2", " 1.2"}));
    EXPECT_EQ(Row(5), (QStringList{"Expansion 11", "Main Board", "1999 - 12 - 31", "A 2.15"}));
    EXPECT_FALSE(s->ButtonEnabled(FnSave)) << "a view is never saved";
    EXPECT_EQ(Grid().TextMatrix(0, 0), "Position");
}

TEST_F(TenantSheetsTest, Mmc728WritesEachRowIntoItsEntryAndKeepsEveryStoredEntry)
{
    SystemDb.BeginTrans();
    AddFileRow(QStringLiteral("728"), {0, " 5551234 ", "Home"});
    AddFileRow(QStringLiteral("728"), {2, "5559", Null});
    AddFileRow(QStringLiteral("728"), {60, "777", "Far"}); // beyond the layout's 50 rows
    SystemDb.CommitTrans();
    ASSERT_NE(OpenSheet(728), nullptr);
    // Entry n sits in row n + 1, so stored entry 60 stretches the grid to row 61, and with the
    // header that makes 62 rows.
    ASSERT_EQ(Grid().Rows(), 62);
    EXPECT_EQ(Row(1), (QStringList{"1", "5551234", "Home"}));
    EXPECT_EQ(Row(2), (QStringList{"2", "", ""}));
    EXPECT_EQ(Row(61), (QStringList{"61", "777", "Far"}));

    Grid().SetTextMatrix(4, 2, QStringLiteral("Only a name"));
    Grid().SetTextMatrix(5, 1, QString(15, QLatin1Char('9')));       // refused, never cut
    Grid().SetTextMatrix(5, 2, QStringLiteral("Seventeen bytes!!")); // refused, never cut
    const QStringList stored = Rows("SELECT * FROM 728 ORDER BY entry_no");
    const SaveOutcome refused = Save(728, 0, 0);
    EXPECT_FALSE(refused.Done);
    // One problem for each refused cell. The valid name typed in row 4 is held back too, since the
    // table must equal the rows read before the save.
    EXPECT_EQ(refused.Problems.size(), 2) << Problems(refused).toStdString();
    EXPECT_EQ(Rows("SELECT * FROM 728 ORDER BY entry_no"), stored);
    Grid().SetTextMatrix(5, 1, QString(14, QLatin1Char('9')));
    Grid().SetTextMatrix(5, 2, QStringLiteral("Seventeen bytes!"));
    ASSERT_TRUE(Save(728, 0, 0).Done);
    // The entries keep their numbers: the list is not closed up, which would renumber (and rewrite)
    // the entries the user left.
    EXPECT_EQ(Rows("SELECT * FROM 728 ORDER BY entry_no"),
              (QStringList{"0/ 5551234 /Home", "2/5559/Null", "3/Null/Only a name",
                           "4/" + QString(14, QLatin1Char('9')) + "/Seventeen bytes!", "60/777/Far"}));

    ASSERT_NE(OpenSheet(728), nullptr);
    // Clears the rows without a record as well. An emptied list keeps a single record, entry 0
    // with both fields Null.
    for (int r = 1; r < Grid().Rows(); ++r) {
        Grid().SetTextMatrix(r, 1, QString());
        Grid().SetTextMatrix(r, 2, QString());
    }
    ASSERT_TRUE(Save(728, 0, 0).Done);
    EXPECT_EQ(Rows("SELECT * FROM 728"), (QStringList{"0/Null/Null"}));
}

TEST_F(TenantSheetsTest, Mmc728KeepsTheRecordsItCannotShow)
{
    SystemDb.BeginTrans();
    AddFileRow(QStringLiteral("728"), {0, "5551", "Home"});
    AddFileRow(QStringLiteral("728"), {0, "5552", "Again"}); // a second record of entry 0
    AddFileRow(QStringLiteral("728"), {Null, "5553", "No entry"});
    AddFileRow(QStringLiteral("728"), {1, "5554", Null});
    AddFileRow(QStringLiteral("728"), {32767, "5555", "Not an entry"}); // 32767: no entry, not a row
    SystemDb.CommitTrans();
    ASSERT_NE(OpenSheet(728), nullptr);
    // The header and the layout's 50 rows: entry 32767 must not stretch the grid the way entry 60
    // does in the test above.
    EXPECT_EQ(Grid().Rows(), 51);
    EXPECT_EQ(Row(1), (QStringList{"1", "5551", "Home"}));
    Grid().SetTextMatrix(2, 2, QStringLiteral("Work"));
    const SaveOutcome outcome = Save(728, 0, 0);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    // Sorting by number as well fixes the order of the two records of entry 0, which would
    // otherwise be open.
    EXPECT_EQ(Rows("SELECT * FROM 728 ORDER BY entry_no, number"),
              (QStringList{"Null/5553/No entry", "0/5551/Home", "0/5552/Again", "1/5554/Work", "32767/5555/Not an entry"}));
}

TEST_F(TenantSheetsTest, Mmc729ShowsRatesOfTheTenantAndWritesChangedRates)
{
    SystemDb.BeginTrans();
    AddFileRow(QStringLiteral("729"), {0, 0, 10, 20, 30, 40, 0});
    AddFileRow(QStringLiteral("729"), {0, 1, 32767, Null, 1, 2, 32767});
    AddFileRow(QStringLiteral("729"), {0, 9, 1, 1, 1, 1, 1}); // beyond the eight rates of the sheet
    AddFileRow(QStringLiteral("729"), {1, 0, 5, 5, 5, 5, 5});
    SystemDb.CommitTrans();
    ASSERT_NE(OpenSheet(729), nullptr);
    // Two header rows and eight rates, so rate r is in row r + 2; the record of rate 9 has no row.
    ASSERT_EQ(Grid().Rows(), 10);
    EXPECT_EQ(Row(2), (QStringList{"1", "10", "20", "30", "40", "0"}));
    // Null and 32767 both show as empty in the first four value columns, but 32767 in the last one
    // shows as 100. Row 4 has no record and looks the same as one holding only unset values.
    EXPECT_EQ(Row(3), (QStringList{"2", "", "", "1", "2", "100"}));
    EXPECT_EQ(Row(4), (QStringList{"3", "", "", "", "", "100"}));

    // Letters in a rate are refused by the cell's rule, never read as the number they begin with.
    Grid().SetTextMatrix(3, 1, QStringLiteral("12abc"));
    Grid().SetTextMatrix(4, 2, QStringLiteral("x"));
    const QStringList stored = Rows("SELECT * FROM 729 ORDER BY tenant_no, rate");
    const SaveOutcome refused = Save(729, 0, 0);
    EXPECT_FALSE(refused.Done);
    EXPECT_EQ(refused.Problems.size(), 2) << Problems(refused).toStdString();
    EXPECT_EQ(Rows("SELECT * FROM 729 ORDER BY tenant_no, rate"), stored);
    Grid().SetTextMatrix(3, 1, QStringLiteral("12"));
    Grid().SetTextMatrix(4, 2, QStringLiteral("0"));
    ASSERT_TRUE(Save(729, 0, 0).Done);
    // Rate 1 had a record, so its Null and 32767 survive next to the new 12. Rate 2 had none, so
    // the cells left alone are stored as 32767, and the last as the 100 it shows.
    EXPECT_EQ(Rows("SELECT * FROM 729 WHERE rate = 1 OR rate = 2 ORDER BY rate"),
              (QStringList{"0/1/12/Null/1/2/32767", "0/2/32767/0/32767/32767/100"}))
        << "cells the user left keep what they store";
    // The rows this save had no reason to touch: rate 0, rate 9, which the sheet cannot show, and
    // the other tenant.
    EXPECT_EQ(Rows("SELECT * FROM 729 WHERE tenant_no = 1 OR rate = 0 OR rate = 9 ORDER BY tenant_no, rate"),
              (QStringList{"0/0/10/20/30/40/0", "0/9/1/1/1/1/1", "1/0/5/5/5/5/5"}));

    Reload(729, 0, 0);
    // 40000 is above 32767, the largest 16-bit signed value; row 2 is rate 0, whose stored 30 must
    // remain.
    Grid().SetTextMatrix(2, 3, QStringLiteral("40000"));
    EXPECT_FALSE(Save(729, 0, 0).Done);
    EXPECT_EQ(Rows("SELECT * FROM 729 WHERE tenant_no = 0 AND rate = 0"), (QStringList{"0/0/10/20/30/40/0"}));
}

// A save with no edit leaves every table of the group as it was: unknown codes, Null, 255, 32767,
// blanks and long texts included.
TEST_F(TenantSheetsTest, AnUnchangedSaveLeavesEveryTableAsItWas)
{
    SystemDb.BeginTrans();
    Port(0, 0, " 201", Null);
    Port(1, 49, "202", "  ");
    Port(2, 77, Null, "302");
    AddFileRow(QStringLiteral("722"), {0, 0, 250, 12345});
    AddFileRow(QStringLiteral("722"), {0, 1, Null, 7});
    AddFileRow(QStringLiteral("722"), {0, 2, 17, 999});
    AddFileRow(QStringLiteral("723"), {0, 0, Null, 199});
    QVariantList r725{0};
    // Cycles through 255, 99 and Null so that each kind of value reaches several rows; row 12, the
    // name, then gets a text with blanks at both ends, which a trimming save would change.
    for (int f = 1; f <= 23; ++f)
        r725 << (f % 3 == 0 ? Null : (f % 3 == 1 ? QVariant(255) : QVariant(99)));
    r725[12] = " Name  ";
    AddFileRow(QStringLiteral("725"), r725);
    QVariantList r726{0};
    for (int f = 1; f <= 22; ++f)
        r726 << (f <= 5 ? QVariant(f == 2 ? 255 : 42) : (f % 2 ? QVariant(" ") : Null));
    AddFileRow(QStringLiteral("726"), r726);
    AddFileRow(QStringLiteral("728"), {3, " 12 ", Null});
    AddFileRow(QStringLiteral("728"), {7, "9", "x"});
    AddFileRow(QStringLiteral("729"), {0, 0, Null, 32767, 1, -5, Null});
    SystemDb.CommitTrans();

    struct Case {
        qint16 mmc;
        qint16 group;
        const char *table;
    };
    const Case cases[] = {{724, 0, "724"}, {722, 0, "722"}, {723, 0, "723"}, {725, 0, "725"},
                          {726, 0, "726"}, {728, 0, "728"}, {729, 0, "729"}};
    for (const Case &c : cases) {
        ASSERT_NE(OpenSheet(c.mmc), nullptr);
        if (c.group)
            Reload(c.mmc, 0, c.group);
        // Taken after the sheet has opened and right before the save, so the comparison covers
        // what the save alone does.
        const QStringList before = Table(c.table);
        const SaveOutcome outcome = Save(c.mmc, 0, c.group);
        ASSERT_TRUE(outcome.Done) << c.mmc << ": " << Problems(outcome).toStdString();
        // These two saves may add records for rows that had none, so only the first before.size()
        // rows are compared. This relies on Table listing the earlier rows ahead of the added
        // ones.
        if (c.mmc == 724 || c.mmc == 729)
            EXPECT_EQ(Table(c.table).mid(0, before.size()), before) << c.mmc << ": only missing rows are added";
        else
            EXPECT_EQ(Table(c.table), before) << c.mmc;
    }
}

} // namespace
