// The one-value sheets (801 passcode, 809, 811, 812), MMC 802 per tenant and hundred, and the numbers
// of the range that have no sheet.
#include "Mmc800Fixture.h"
#include "support/StoredNull.h"

#include "platform/registry/Registry.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/SettingsKeys.h"

namespace {

// Drives these sheets through the fixture. A test writes records with Add, opens a sheet, types
// into grid cells, saves, and compares the table's rows read back as text with the fields joined
// by slashes. Records have to be in place before Open, because opening fills the grid from them.
// MmcList is set after Open, so a Show has to follow before the rows of MMC 802 can be checked.
class Mmc801To812Test : public Mmc800Fixture {};

TEST_F(Mmc801To812Test, NumbersWithoutASheetLoadAndSaveNothing)
{
    Add("801", {QStringLiteral("1234")});
    Open(801);
    // A mark no load would produce, so a number that wrongly refilled the grid would wipe it.
    Grid().SetTextMatrix(1, 0, QStringLiteral("kept"));
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 801"));
    for (qint16 mmc : {800, 806, 813, 814, 815, 817, 818, 819, 827, 828, 8072, 8203, 830}) {
        const SheetArgs m{mmc};
        // Number 8072 meets both conditions and goes to both groups, while 806 goes only to the
        // first and 8203 only to the second.
        if (mmc < 810 || mmc == 8072) {
            SheetGroupOf(800).Load(m);
            SheetGroupOf(800).Save(m);
        }
        if (mmc >= 810) {
            SheetGroupOf(810).Load(m);
            SheetGroupOf(810).Save(m);
        }
        EXPECT_EQ(Grid().TextMatrix(1, 0), QStringLiteral("kept")) << mmc;
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 801")), before);
}

struct PasscodeCase {
    const char *name;
    QVariant stored;   // invalid: no record
    QString typed;     // "=": left as loaded
    QString setting;   // a default passcode setting of older versions ("": not set), never written
    QStringList after; // table 801 after the save
    // Whether the save reports Done, which is also true when there was nothing to write.
    bool saved;
};

class Mmc801Test : public Mmc800Fixture, public ::testing::WithParamInterface<PasscodeCase> {};

TEST_P(Mmc801Test, ThePasscodeIsWrittenOnlyWhenTypedAndNeverShown)
{
    const PasscodeCase c = GetParam();
    if (c.stored.isValid())
        Add("801", {c.stored});
    if (!c.setting.isEmpty())
        SetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, QStringLiteral("SYS_PASSCODE"), c.setting);
    Open(801);
    // A stored text of blanks counts as no passcode: two spaces trim to nothing and the cell stays
    // empty, while "1234" shows four asterisks.
    const bool has = c.stored.isValid() && !c.stored.toString().trimmed().isEmpty();
    EXPECT_EQ(Grid().TextMatrix(1, 0), has ? QStringLiteral("****") : QString());
    EXPECT_TRUE(Grid().RowMasked(1));
    // With "=" the cell keeps what the load put there, which separates an untouched cell from a
    // user typing the four asterisks; the save has to treat both as unchanged.
    if (c.typed != QLatin1String("="))
        Grid().SetTextMatrix(1, 0, c.typed);
    const SaveOutcome outcome = SaveAs(801, 0, 0);
    // The outcome and the table are checked apart, since a refusal must also leave the old record:
    // "12x" gives false and "1234" is still stored.
    EXPECT_EQ(outcome.Done, c.saved);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 801")), c.after);
    // The list includes the refused text "12x", so a message that quotes what was typed fails
    // here.
    for (const QString &problem : outcome.Problems) // the passcode is never told
        for (const QString &secret :
             {QStringLiteral("1234"), QStringLiteral("6927"), QStringLiteral("12x"), QStringLiteral("8888")})
            EXPECT_FALSE(problem.contains(secret)) << problem.toStdString();
}

// The name becomes the end of the test's name, so it has to be unique here and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mmc801Test,
    ::testing::Values(
        PasscodeCase{"UnchangedKeepsIt", QStringLiteral("1234"), QStringLiteral("="), QString(), {"1234"}, true},
        PasscodeCase{"TypedMarkKeepsIt", QStringLiteral("1234"), QStringLiteral("****"), QString(), {"1234"}, true},
        PasscodeCase{"TypedIsTrimmed", QStringLiteral("1234"), QStringLiteral(" 5678 "), QString(), {"5678"}, true},
        PasscodeCase{"EmptiedIsRefused", QStringLiteral("1234"), QString(), QString(), {"1234"}, false},
        PasscodeCase{"WrongLengthIsRefused", QStringLiteral("1234"), QStringLiteral("12x"), QString(), {"1234"}, false},
        PasscodeCase{"NoneStaysNone", Null, QStringLiteral("="), QString(), {}, true},
        PasscodeCase{"NoneIgnoresTheSetting", Null, QStringLiteral("="), QStringLiteral("8888"), {}, true},
        PasscodeCase{"BlankStaysAsStored", QStringLiteral("  "), QStringLiteral("="), QStringLiteral("12x"), {"  "}, true},
        PasscodeCase{"TypedIntoAnEmptyTable", Null, QStringLiteral("4321"), QString(), {"4321"}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Mmc801To812Test, OneValueSheetsShowTheirDefaultAndRefuseUnknownTexts)
{
    // Two records in a table meant for one value: the sheet shows and changes the first and must
    // leave the second, 3, alone.
    Add("812", {255});
    Add("812", {3});
    Add("811", {2});
    Open(812);
    EXPECT_EQ(Grid().TextMatrix(1, 0), Item(812, 1)) << "255: no country";
    // The cell shows the text of code 1 while the record holds 255; writing back what is shown
    // would turn 255 into 1.
    ASSERT_TRUE(SaveAs(812, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 812")), (QStringList{"255", "3"})) << "unchanged: both records kept";
    Grid().SetTextMatrix(1, 0, QStringLiteral("Atlantis"));
    EXPECT_FALSE(SaveAs(812, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 812")), (QStringList{"255", "3"}));
    // Kept to prove that saving another country changes only the table and not the value the
    // running program uses.
    const qint16 country = CountryCode;
    Grid().SetTextMatrix(1, 0, Item(812, 2));
    ASSERT_TRUE(SaveAs(812, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 812")), (QStringList{"2", "3"})) << "the record shown takes the choice";
    EXPECT_EQ(CountryCode, country);

    Open(811);
    EXPECT_EQ(Grid().TextMatrix(1, 0), Item(811, 0)) << "a one-time choice always starts from its first item";
    Grid().SetTextMatrix(1, 0, Item(811, 1));
    ASSERT_TRUE(SaveAs(811, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 811")), (QStringList{"1"}));

    Open(809);
    EXPECT_EQ(Grid().TextMatrix(1, 0), Item(809, 1)) << "empty table: code 1";
    Grid().SetTextMatrix(1, 0, QString());
    ASSERT_TRUE(SaveAs(809, 0, 0).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 809")), (QStringList{"1"})) << "an empty cell stores 1";
}

TEST_F(Mmc801To812Test, Mmc802ShowsOneHundredForOneTenantAndKeepsTheOtherTenant)
{
    Clear(QStringLiteral("802"));
    // The fields are the MMC number and one value for each tenant. Saving code 1 for the second
    // tenant turns 801/1/0 into 801/1/1.
    Add("802", {QStringLiteral("801"), 1, 0});
    Add("802", {QStringLiteral("805"), 0, 255});
    Add("802", {QStringLiteral("805"), 1, 1}); // a second row of one MMC
    Open(802);
    const auto entry = [](int no, bool flag16) {
        MmcEntry e;
        e.mmc_no = qint16(no);
        e.EntryName = QString::number(no) + QStringLiteral(" : name");
        // The flag gives the default: 899 has no record and 805 holds 255, so both show code 1,
        // while 800 has no flag and shows code 0.
        e.Flag16Set = flag16 ? 1 : 0;
        return e;
    };
    MmcList = {entry(104, true), entry(800, false), entry(801, false), entry(805, true), entry(899, true), entry(900, true)};
    Show(802, 1, 7); // tenant 2, hundred 800
    ASSERT_EQ(Column(Grid(), 0), (QStringList{"800", "801", "805", "899"})) << "bounds inclusive, 900 out";
    EXPECT_EQ(Column(Grid(), 1), (QStringList{Item(802, 0), Item(802, 0), Item(802, 1), Item(802, 1)}))
        << "no row: the catalogue default; 255: the catalogue default";
    Grid().SetTextMatrix(2, 1, Item(802, 1));
    ASSERT_TRUE(SaveAs(802, 1, 7).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 802 ORDER BY mmc_no")), (QStringList{"801/1/1", "805/0/255", "805/1/1"}))
        << "tenant 1 kept; the rows left as they were write nothing, a second record of 805 included";
    Grid().SetTextMatrix(1, 0, QStringLiteral("800' OR '1'='1"));
    EXPECT_FALSE(SaveAs(802, 1, 7).Done) << "a number is bound, never spliced";
}

// Two sheets of one MMC (8051 and 805) show as two rows of 805. A row saved once is what the file
// holds: a later edit of the other row is the only change, not a second value beside it.
TEST_F(Mmc801To812Test, Mmc802AnMmcOfTwoRowsTakesEachLaterEdit)
{
    Clear(QStringLiteral("802"));
    Open(802);
    MmcList.clear();
    // Only names and flags are set here, and the name 8051 has to show as 805.
    for (const char *name : {"805 : name", "8051 : name"}) {
        MmcEntry e;
        e.EntryName = QString::fromLatin1(name);
        e.Flag16Set = 0;
        MmcList.append(e);
    }
    Show(802, 0, 7); // tenant 1, hundred 800
    ASSERT_EQ(Column(Grid(), 0), (QStringList{"805", "805"}));
    // Row 1 sets code 1, row 2 sets it back to 0, then row 1 sets 1 again. The last step fails if
    // row 1 is still compared with what it held before row 2 was saved.
    const struct {
        int row;
        qint16 code;
    } edits[] = {{1, 1}, {2, 0}, {1, 1}};
    for (const auto &edit : edits) {
        SCOPED_TRACE(edit.row);
        Grid().SetTextMatrix(edit.row, 1, Item(802, edit.code));
        ASSERT_TRUE(SaveAs(802, 0, 7).Done);
        // The new record has a value for the first tenant only; the other tenant's field stays
        // Null.
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 802")), (QStringList{QStringLiteral("805/%1/Null").arg(edit.code)}));
        // No Show is called after the save, so the save itself has to bring the other row up to
        // date.
        EXPECT_EQ(Column(Grid(), 1), (QStringList{Item(802, edit.code), Item(802, edit.code)}));
    }
}

} // namespace
