// MMC 500 to 508.
#include "Mmc500Fixture.h"
#include "support/StoredNull.h"

#include "platform/clock/Clock.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "shell/common/LangText.h"

namespace {

const QString Empty9 = QStringLiteral("255,255,255,255,255,255,255,255,255");

TEST_F(Mmc500Test, NumbersOfMmc509AndAbove508RouteNowhere)
{
    ASSERT_NE(OpenFor(500), nullptr);
    Insert("500", {0, 4, 255, 255, 255, 255, 255, 255, 255, 255});
    const QStringList before = Rows("500");
    for (qint16 mmc : {499, 509, 510, 516, 599}) {
        const SheetArgs m{mmc};
        SetCell(1, 1, "77");
        SheetGroupOf(500).Load(m);
        SheetGroupOf(500).Save(m);
        if (mmc >= 516) {
            SheetGroupOf(510).Load(m);
            SheetGroupOf(510).Save(m);
        }
        EXPECT_EQ(Cell(1, 1), "77") << mmc;
        EXPECT_EQ(Rows("500"), before) << mmc;
    }
}

TEST_F(Mmc500Test, Mmc500ListsSetEntriesFirstAndPacksOnSave)
{
    Insert("500", {0, 7, 255, 9, Null, 255, 255, 255, 255, 4});
    ASSERT_NE(OpenFor(500), nullptr);
    EXPECT_EQ(Column(1), (QStringList{"7", "9", "4", "", "", "", "", "", ""}));
    ASSERT_TRUE(Save(500).Done);
    EXPECT_EQ(Rows("500"), QStringList{"0,7,255,9,-,255,255,255,255,4"}); // untouched: gaps stay

    struct Case {
        int row;
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {2, "", "0,7,4,255,255,255,255,255,255,255"},  // emptied: packed, the tail cleared
        {5, "12", "0,7,4,12,255,255,255,255,255,255"}, // a new entry below a gap goes next
        {1, "254", "0,254,4,12,255,255,255,255,255,255"},
    };
    for (const Case &c : cases) {
        Reload(500);
        SetCell(c.row, 1, c.typed);
        ASSERT_TRUE(Save(500).Done) << c.typed.toStdString();
        EXPECT_EQ(Rows("500"), QStringList{c.stored}) << c.typed.toStdString();
    }
    // A tenant without a row shows the defaults of the fields; a Save adds the row once one is changed.
    Reload(500, 1);
    EXPECT_EQ(Column(1).mid(0, 4), (QStringList{"1", "2", "3", ""}));
    ASSERT_TRUE(Save(500, 1).Done);
    EXPECT_EQ(Rows("500").size(), 1);
    SetCell(4, 1, "5");
    ASSERT_TRUE(Save(500, 1).Done);
    EXPECT_EQ(Rows("500")[1], "1,1,2,3,5,255,255,255,255,255");
    // Bad input loses nothing; the Save names the value, row and column as typing judges them.
    const std::pair<QString, QString> refused[] = {
        {"x", "Row 3, column Number: the cell does not take \"x\" (a character it refuses, or more characters than it holds)."},
        {"-1", "Row 3, column Number: the cell does not take \"-1\" (a character it refuses, or more characters than it holds)."},
        {"255", "Row 3, column Number: \"255\" cannot be stored. The value is out of range. Enter a value from 0 to 254."},
    };
    for (const auto &[typed, message] : refused) {
        Reload(500);
        SetCell(3, 1, typed);
        scripted().Clear();
        EXPECT_FALSE(Save(500).Done);
        EXPECT_TRUE(Problems().contains(message)) << Problems().toStdString();
    }
    EXPECT_EQ(Rows("500")[0], "0,254,4,12,255,255,255,255,255,255");
}

TEST_F(Mmc500Test, Mmc500OnModels17And18ShowsFiveEntriesAndKeepsTheOthers)
{
    SystemModel = 17;
    Insert("500", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_NE(OpenFor(500), nullptr);
    EXPECT_EQ(Column(1), (QStringList{"1", "2", "3", "4", "5"}));
    SetCell(1, 1, "");
    ASSERT_TRUE(Save(500).Done);
    EXPECT_EQ(Rows("500"), QStringList{"0,2,3,4,5,255,6,7,8,9"});
}

TEST_F(Mmc500Test, Mmc501ShowsEachTimersDefaultKeepsWhatItDoesNotShowAndSetsTheIdleLimit)
{
    Insert("501", {0, 1, Null, 7}); // Null value: the default shows, the Null stays
    Insert("501", {0, 3, 45, 9});
    Insert("501", {0, 51, 12, 0});
    Insert("501", {0, 48, 3, 0}); // a timer of models 17 and 18: kept on model 12
    ASSERT_NE(OpenFor(501), nullptr);
    EXPECT_EQ(Cell(RowOf("1"), 2), "25");
    EXPECT_EQ(Cell(RowOf("2"), 2), "15"); // no record: its own default
    EXPECT_EQ(Cell(RowOf("3"), 2), "45");
    EXPECT_EQ(Cell(RowOf("51"), 2), "12");
    EXPECT_EQ(RowOf("48"), -1);
    EXPECT_EQ(Grid().Editable(), 0);

    LockOutMinutes = 5;
    SetCell(RowOf("3"), 2, "46");
    ASSERT_TRUE(Save(501).Done);
    const QStringList rows = Rows("501");
    EXPECT_EQ(rows.mid(0, 4), (QStringList{"0,1,-,7", "0,3,46,9", "0,51,12,0", "0,48,3,0"}));
    EXPECT_EQ(rows.size(), 4); // a listed timer without a record, left as loaded, gets none
    EXPECT_EQ(LockOutMinutes, 12);

    struct Case {
        int model;
        QString timer;
        QString typed;
        int limit;
    };
    const Case cases[] = {
        {12, "51", "10", 10}, {12, "51", "", 1},  // emptied: stored as 1
        {12, "51", "255", 1},                     // the empty mark: the limit stays
        {17, "48", "7", 7},   {12, "51", "x", 7}, // refused: nothing saved, the limit stays
    };
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        ASSERT_NE(OpenFor(501, 1), nullptr);
        SetCell(RowOf(c.timer), 2, c.typed);
        EXPECT_EQ(Save(501, 1).Done, c.typed != "x") << Problems().toStdString();
        EXPECT_EQ(LockOutMinutes, c.limit) << c.typed.toStdString();
    }
}

// Every timer's default, typed into its cell as a user would, passes the timer's own range.
TEST_F(Mmc500Test, Mmc501DefaultsPassTheirTimersRanges)
{
    RegisterAfterTableRules(); // the timers' ranges
    for (const quint8 model : {quint8(9), quint8(13), quint8(17), quint8(31)}) {
        SystemModel = model;
        ASSERT_NE(OpenFor(501), nullptr) << int(model);
        for (int row = Grid().FixedRows(); row < Grid().Rows(); ++row) {
            const QString shown = Cell(row, 2);
            ASSERT_FALSE(shown.isEmpty()) << int(model) << " timer " << Cell(row, 0).toStdString();
            scripted().Clear();
            SetCell(row, 2, QString());
            Grid().SimulateEdit(row, 2, shown);
            EXPECT_EQ(Cell(row, 2), shown) << int(model) << " timer " << Cell(row, 0).toStdString();
            EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty())
                << int(model) << " timer " << Cell(row, 0).toStdString() << ": " << Problems().toStdString();
        }
    }
}

TEST_F(Mmc500Test, PortTimersListPortsWithDefaultsByModelCountryAndVersion)
{
    Insert("502", {0, 255, 20, Null, 255, 255});
    ASSERT_NE(OpenFor(502), nullptr);
    EXPECT_EQ(Column(1), (QStringList{"201", "202", "203", "204"}));
    EXPECT_EQ(RowCells(RowOf("0"), 2), (QStringList{"15", "20", "70", "30", "20"}));
    ASSERT_TRUE(Save(502).Done);
    EXPECT_EQ(Rows("502"), QStringList{"0,255,20,-,255,255"}); // untouched values stay as stored
    SetCell(RowOf("0"), 3, "");                                // emptied: the default it showed
    SetCell(RowOf("0"), 2, "9");
    SetCell(RowOf("3"), 2, "16"); // a port without a record: the shown defaults
    ASSERT_TRUE(Save(502).Done);
    EXPECT_EQ(Rows("502"), (QStringList{"0,9,60,-,255,255", "3,16,60,70,30,20"}));

    struct Case {
        int model;
        int country;
        int version;
        QString port64col4;
        QString port65col4;
        QList<int> hidden;
    };
    const Case cases[] = {
        {12, 1, 303, "45", "20", {}},
        {12, 1, 301, "30", "30", {}},
        {17, 1, 303, "45", "20", {10, 12}},
        {17, 2, 303, "45", "20", {12}},
    };
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        CountryCode = quint8(c.country);
        ActiveVersion = qint16(c.version);
        ASSERT_NE(OpenFor(503), nullptr);
        EXPECT_EQ(Column(1), (QStringList{"701", "702"}));
        EXPECT_EQ(Cell(RowOf("64"), 4), c.port64col4) << c.model << " " << c.version;
        EXPECT_EQ(Cell(RowOf("65"), 4), c.port65col4) << c.model << " " << c.version;
        for (int col = 2; col < Grid().Cols(); ++col)
            EXPECT_EQ(Grid().ColWidth(col) == 0, c.hidden.contains(col)) << c.model << " col " << col;
    }
    // Models 17 and 18: columns 13 and 14 show fields 11 and 12; field 13 is neither shown nor written.
    Insert("503", {64, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    SystemModel = 17;
    ASSERT_NE(OpenFor(503), nullptr);
    EXPECT_EQ(Cell(RowOf("64"), 13), "11");
    EXPECT_EQ(Cell(RowOf("64"), 14), "12");
    SetCell(RowOf("64"), 13, "111");
    SetCell(RowOf("64"), 4, ""); // emptied: the device's default (option 1)
    ASSERT_TRUE(Save(503).Done);
    EXPECT_EQ(Rows("503")[0], "64,1,2,45,4,5,6,7,8,9,10,111,12,13");
}

// Column 4 of 503 stores, for an emptied cell, the default of the port's device read from table 724.
// A 724 that cannot be read when the Save runs is no "port without a device": the Save fails, names
// the missing table and writes nothing.
// The numbering that cannot be opened, or whose row of the port cannot be read (a file whose 724 lacks
// the device field), fails the Save: the default is never guessed and stored behind a Done.
TEST_F(Mmc500Test, AnEmptiedDeviceDefaultIsNotGuessedWhenTheNumberingCannotBeRead)
{
    struct Case {
        const char *how;
        bool keepTable; // a 724 without its device field stands in for it
    };
    for (const Case &c : {Case{"missing", false}, Case{"no device field", true}}) {
        Insert("503", {64, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        ASSERT_NE(OpenFor(503), nullptr);
        const QStringList before = Rows("503");
        SetCell(RowOf("64"), 4, "");
        SystemDb.RenameTable(QStringLiteral("724"), QStringLiteral("724_away"));
        if (c.keepTable) {
            SystemDb.CreateTable(QStringLiteral("724"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer)});
            Insert("724", {64});
        }
        const SaveOutcome outcome = Save(503);
        EXPECT_FALSE(outcome.Done) << c.how;
        const QString problems = outcome.Problems.join(QLatin1Char('\n'));
        EXPECT_TRUE(problems.contains(TablesNotReadText({QStringLiteral("724")}))) << c.how << ": " << problems.toStdString();
        EXPECT_EQ(Rows("503"), before) << c.how;
        if (c.keepTable)
            SystemDb.DropTable(QStringLiteral("724"));
        SystemDb.RenameTable(QStringLiteral("724_away"), QStringLiteral("724"));
        SystemDb.Execute(QStringLiteral("DELETE * FROM 503"));
    }
}

TEST_F(Mmc500Test, DialPulseShowsItemTextsOfCodesWhateverTheLanguage)
{
    ASSERT_NE(OpenFor(504), nullptr);
    EXPECT_EQ(RowCells(1), (QStringList{"33", "10 pps"}));
    ASSERT_TRUE(Save(504).Done) << Problems().toStdString();
    EXPECT_TRUE(Rows("504").isEmpty()); // nothing changed: nothing written

    SystemDb.Execute("DELETE * FROM 504");
    Insert("504", {255, 255});
    Reload(504);
    EXPECT_EQ(RowCells(1), (QStringList{"33", "10 pps"}));
    ASSERT_TRUE(Save(504).Done) << Problems().toStdString();
    EXPECT_EQ(Rows("504"), QStringList{"255,255"});

    struct Case {
        QString number;
        QString speed;
        bool saved;
        QString stored;
    };
    const Case cases[] = {
        {"40", "20 pps", true, "40,1"},
        {"", "", true, "33,0"},
        {"35", "30 pps", false, "33,0"}, // not a choice: refused, nothing written
    };
    for (const Case &c : cases) {
        Reload(504);
        SetCell(1, 0, c.number);
        SetCell(1, 1, c.speed);
        EXPECT_EQ(Save(504).Done, c.saved) << c.speed.toStdString();
        EXPECT_EQ(Rows("504"), QStringList{c.stored});
    }
}

TEST_F(Mmc500Test, DateAndTimeTakeTheClockWhereEmpty)
{
    osclock::ScopedManualClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 5))); // a Sunday
    ASSERT_NE(OpenFor(505), nullptr);
    EXPECT_EQ(RowCells(1), (QStringList{"2026", "12", "13", "SUN", "09", "05"}));
    ASSERT_TRUE(Save(505).Done) << Problems().toStdString();
    EXPECT_TRUE(Rows("505").isEmpty()); // nothing changed: nothing written
    SetCell(1, 5, "06");
    ASSERT_TRUE(Save(505).Done) << Problems().toStdString();
    EXPECT_EQ(Rows("505"), QStringList{"26,12,13,0,9,6"});

    SystemDb.Execute("DELETE * FROM 505");
    Insert("505", {24, 7, 1, 3, 13, 255});
    Reload(505);
    EXPECT_EQ(RowCells(1), (QStringList{"2024", "7", "1", "WED", "13", ""}));
    ASSERT_TRUE(Save(505).Done) << Problems().toStdString();
    EXPECT_EQ(Rows("505"), QStringList{"24,7,1,3,13,255"}); // untouched: the empty minute stays
    SetCell(1, 1, "");
    SetCell(1, 3, "FRI");
    SetCell(1, 0, "2030");
    ASSERT_TRUE(Save(505).Done) << Problems().toStdString();
    EXPECT_EQ(Rows("505"), QStringList{"30,12,1,5,13,255"});
    for (const auto &[col, typed] : QList<std::pair<int, QString>>{{3, "Funday"}, {1, "13"}, {0, "1999"}}) {
        Reload(505);
        SetCell(1, col, typed);
        EXPECT_FALSE(Save(505).Done) << typed.toStdString();
    }
    EXPECT_EQ(Rows("505"), QStringList{"30,12,1,5,13,255"});
}

TEST_F(Mmc500Test, TonesShowReferenceDefaultsAndASaveKeepsTonesTheSheetDoesNotList)
{
    Insert("506", {3, 1, 10, Null, 0, 0});
    Insert("506", {99, 2, 1, 2, 3, 4}); // a tone of another model
    ASSERT_NE(OpenFor(506), nullptr);
    EXPECT_EQ(RowCells(RowOf("2"), 2), (QStringList{"Interrupted", "20", "40", "0", "0"}));
    EXPECT_EQ(RowCells(RowOf("3"), 2), (QStringList{"Interrupted", "10", "", "0", "0"}));
    EXPECT_EQ(Grid().Editable(), 0);
    ASSERT_TRUE(Save(506).Done);
    EXPECT_EQ(Rows("506"), (QStringList{"3,1,10,-,0,0", "99,2,1,2,3,4"}));

    SetCell(RowOf("3"), 4, " "); // blanks: empty, the tone's default
    SetCell(RowOf("3"), 2, "Double burst");
    SetCell(RowOf("2"), 3, "25"); // a tone without a record: the shown defaults
    ASSERT_TRUE(Save(506).Done);
    EXPECT_EQ(Rows("506")[0], "3,2,10,10,0,0");
    EXPECT_TRUE(Rows("506").contains("2,1,25,40,0,0")) << Rows("506").join(' ').toStdString();
    EXPECT_EQ(Rows("506").size(), 3);
    SetCell(RowOf("3"), 2, "Warble");
    EXPECT_FALSE(Save(506).Done);
}

TEST_F(Mmc500Test, WeekTableHidesTheSixthPeriodOnSmallModelsAndRefusesHalfPairs)
{
    Insert("507", QVariantList{0, 0, 8, 30, 17, 0} + QVariantList(20, 255));
    ASSERT_NE(OpenFor(507), nullptr);
    EXPECT_EQ(RowCells(3).mid(0, 6), (QStringList{"8", "30", "17", "0", "", ""}));
    EXPECT_EQ(RowCells(4), QStringList(24, QString()));
    ASSERT_TRUE(Save(507).Done);
    QStringList rows = Rows("507");
    EXPECT_EQ(rows, QStringList{"0,0,8,30,17,0," + QStringList(20, "255").join(',')}); // nothing else written

    SetCell(4, 1, "7"); // half a pair
    scripted().Clear();
    EXPECT_FALSE(Save(507).Done);
    EXPECT_TRUE(Problems().contains("Only one number of a pair is given")) << Problems().toStdString();
    EXPECT_TRUE(Problems().contains("Monday")) << Problems().toStdString();
    EXPECT_EQ(Rows("507"), rows);
    SetCell(4, 2, "0");
    SetCell(4, 3, "0");
    SetCell(4, 4, "0");
    ASSERT_TRUE(Save(507).Done);
    EXPECT_TRUE(Rows("507")[1].startsWith("0,1,7,0,0,0,255"));

    for (int model : {16, 17, 29, 30}) {
        SystemModel = quint8(model);
        ASSERT_NE(OpenFor(507), nullptr);
        const bool small = model > 16 && model < 30;
        for (int col = 21; col <= 24; ++col)
            EXPECT_EQ(Grid().ColWidth(col) == 0, small) << model;
        EXPECT_EQ(Cell(0, 1) == GetLangText(9225), small) << model;
    }
}

TEST_F(Mmc500Test, TenantValuesShowCrossedFieldsAndKeepTheOthers)
{
    Insert("508", {0, 255, 32767, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    Insert("508", {1, 60, 255});
    ASSERT_NE(OpenFor(508), nullptr);
    EXPECT_EQ(RowCells(1), (QStringList{"100", "100"}));
    ASSERT_TRUE(Save(508).Done);
    EXPECT_EQ(Rows("508")[0], "0,255,32767,1,2,3,4,5,6,7,8,9,10,11");
    SetCell(1, 0, "2500");
    SetCell(1, 1, "50");
    ASSERT_TRUE(Save(508).Done);
    EXPECT_EQ(Rows("508")[0], "0,50,2500,1,2,3,4,5,6,7,8,9,10,11");
    Reload(508, 1);
    EXPECT_EQ(RowCells(1), (QStringList{"255", "60"}));
    SetCell(1, 0, "");
    SetCell(1, 1, "");
    ASSERT_TRUE(Save(508, 1).Done);
    EXPECT_EQ(Rows("508", 3)[1], "1,100,100");
}

} // namespace
