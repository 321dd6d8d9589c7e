// The port sheets of MMC 300 to 320 and 408: what a stored record shows, what a changed cell stores,
// what is refused, and that an unchanged cell keeps what is stored.
#include "SheetFixture.h"

#include "sheet/dispatch/StoredCells.h"

namespace {

class PortSheetsTest : public Mmc300Test {};

struct ValueCase {
    qint16 mmc;
    QVariantList record; // the stored record of the port
    int col;
    const char *shown; // what the cell shows
    const char *typed; // what the user types into it
    const char *saved; // the record after the save
    qint16 tenant = 0;
};

TEST_F(PortSheetsTest, StoredValuesShowAndChangedCellsStore)
{
    const QVariant null;
    const ValueCase cases[] = {
        // Numbers shown one higher; Null and 255 show "1" (301, 310) or nothing (302, 320).
        {301, {0, 255, 0, null, 4, 29, 10}, 2, "1", "7", "0,6,0,<null>,4,29,10"},
        {301, {0, 1, 1, 1, 1, 1, 1}, 3, "2", "", "0,1,0,1,1,1,1"},
        {302, {0, 98}, 2, "99", "5", "0,4"},
        {302, {0, 4}, 2, "5", "", "0,32767"},
        {310, {0, 255}, 2, "1", "5", "0,4"},
        {310, {0, 3}, 2, "4", "", "0,0"},
        {320, {0, 0}, 2, "1", "", "0,255"},
        {320, {0, 255}, 2, "", "12", "0,11"},
        // Item texts; Null and 255 show the text of the sheet's default code.
        {300, {0, 0, 255, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, "Not allowed", "Allowed", "0,1,255,1,0,0,0,0,0,0,0,0,0,0,0"},
        {305, {0, null}, 2, "Ring", "Answer hands-free", "0,2"},
        {318, {0, 255}, 2, "English", "Second language", "0,1"},
        {312, {0, null, 2, 5}, 2, "Low", "High", "0,3,2,5"},
        {316, {0, 3, 255}, 3, "No link", "Ring both", "0,3,0"},
        // Stations by their number in the tenant; 2000 the tone, 32767 none.
        {316, {0, 3, 255}, 2, "203", "", "0,32767,255"},
        {308, {0, 2000}, 2, "TONE", "None", "0,32767"},
        {309, {0, 32767}, 2, "", "203", "0,3"},
        {309, {0, 3}, 2, "303", "302", "0,2", 1},
        {408, {64, 0}, 2, "201", "TONE", "64,2000"},
        {306, {0, 3, "  12#"}, 3, "  12#", " 012345678901234567 ", "0,3,012345678901234567"},
        {306, {0, 3, "1"}, 2, "203", "202", "0,1,1"},
    };
    for (const ValueCase &c : cases) {
        const QString table = QString::number(c.mmc);
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + table);
        Insert(table, c.record);
        ASSERT_NE(OpenFor(c.mmc, c.tenant), nullptr) << c.mmc;
        const int row = RowOf(c.record[0].toInt());
        ASSERT_GT(row, 0) << c.mmc;
        EXPECT_EQ(Cell(row, c.col), QString::fromUtf8(c.shown)) << c.mmc << " column " << c.col;
        SetCell(row, c.col, QString::fromUtf8(c.typed));
        ASSERT_TRUE(Save().Done) << c.mmc << ": " << scripted().MsgBoxTexts().join(" / ").toStdString();
        EXPECT_EQ(Rows(table).first(), QString::fromUtf8(c.saved)) << c.mmc << " column " << c.col;
        CloseSheets();
    }
}

struct RefusedCase {
    qint16 mmc;
    QVariantList record;
    int col;
    const char *typed;
    const char *told; // a part of the message
    quint8 model = 12;
};

TEST_F(PortSheetsTest, ValuesThatCannotBeStoredAreReportedAndNothingIsWritten)
{
    const RefusedCase cases[] = {
        // Characters and lengths the cell does not take, texts its list lacks: refused by the rule
        // that judges them typed, naming row and column.
        {301, {0, 1, 1, 1, 1, 1, 1}, 2, "abc", "Row 201, column Day: the cell does not take \"abc\""},
        {301, {0, 1, 1, 1, 1, 1, 1}, 4, "31", "\"31\" is not a number from 1 to 30"},
        {302, {0, 4}, 2, "100", "Row 201, column Pickup Group: the cell does not take \"100\""},
        {310, {0, 4}, 2, "9", "from 1 to 8"},
        {320, {0, 4}, 2, "256", "from 1 to 255"},
        {320, {0, 4}, 2, "-1", "Row 201, column Number: the cell does not take \"-1\""},
        {305, {0, 1}, 2, "Loud", "Row 201, column Answer Mode: \"Loud\" cannot be stored. No entry of the list"},
        {300, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 5, "Maybe", "\"Maybe\" cannot be stored. No entry of the list"},
        {308, {0, 3}, 2, "999", "Row 201, column Assigned Station: \"999\" is not one of the cell's choices."},
        {316, {0, 3, 1}, 3, "x", "\"x\" cannot be stored. No entry of the list"},
        {312, {0, 1, 1, 2}, 4, "Nope", "\"Nope\" cannot be stored. No entry of the list", 17},
    };
    for (const RefusedCase &c : cases) {
        SystemModel = c.model;
        const QString table = QString::number(c.mmc);
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + table);
        Insert(table, c.record);
        const QStringList before = Rows(table);
        ASSERT_NE(OpenFor(c.mmc), nullptr) << c.mmc;
        SetCell(RowOf(0), c.col, QString::fromUtf8(c.typed));
        scripted().Clear();
        EXPECT_FALSE(Save().Done) << c.mmc << " " << c.typed;
        EXPECT_THAT(scripted().MsgBoxTexts().join(" / ").toStdString(), ::testing::HasSubstr(c.told)) << c.mmc;
        EXPECT_EQ(Rows(table), before) << c.mmc;
        CloseSheets();
    }
}

// A value the saver refuses itself (here one that reached the cell past the judgement of typed values,
// the grid's memory of its load forgotten) is named as a refused cell is: the sheet, the station's row
// and the column, without a list of rows.
TEST_F(PortSheetsTest, ARefusalOfTheSaverNamesTheSheetTheStationAndTheColumn)
{
    struct SaverRefusal {
        qint16 mmc;
        QVariantList record; // of port 0, station 201
        int col;
        const char *typed;
        const char *why;
    };
    const SaverRefusal cases[] = {
        {300, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 5, "Maybe", "\"Maybe\" is not one of the cell's choices."},
        {305, {0, 1}, 2, "Loud", "\"Loud\" is not one of the cell's choices."},
        {316, {0, 3, 1}, 3, "x", "\"x\" is not one of the cell's choices."},
        {301, {0, 1, 1, 1, 1, 1, 1}, 4, "31", "\"31\" is not a number from 1 to 30."},
        {320, {0, 4}, 2, "256", "\"256\" is not a number from 1 to 255."},
        {306, {0, 3, "5"}, 2, "999", "There is no station 999 in tenant 1. Choose a station that exists."},
        {308, {0, 3}, 2, "999", "There is no station 999 in tenant 1. Choose a station that exists."},
        {306,
         {0, 3, "5"},
         3,
         "0123456789012345678",
         "\"0123456789012345678\" is longer than the 18 characters the cell can hold."},
    };
    for (const SaverRefusal &c : cases) {
        const QString table = QString::number(c.mmc);
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + table);
        Insert(table, c.record);
        const QStringList before = Rows(table);
        ASSERT_NE(OpenFor(c.mmc), nullptr) << c.mmc;
        const int row = RowOf(0);
        ASSERT_GT(row, 0) << c.mmc;
        SetCell(row, c.col, QString::fromUtf8(c.typed));
        ForgetLoad(Grid());
        QString column = Cell(Grid().FixedRows() - 1, c.col);
        column.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const SaveOutcome outcome = Save();
        EXPECT_FALSE(outcome.Done) << c.mmc;
        EXPECT_EQ(outcome.Problems, QStringList{QStringLiteral("MMC %1: Row 201, column %2: %3")
                                                    .arg(QString::number(c.mmc), column.trimmed(), QString::fromUtf8(c.why))})
            << c.mmc;
        EXPECT_EQ(Rows(table), before) << c.mmc;
        CloseSheets();
    }
}

TEST_F(PortSheetsTest, AChangedPortWithoutARecordGetsTheShownDefaultsAndOtherRecordsStay)
{
    Insert("317", {64, 2}); // a trunk: not listed, kept
    Insert("312", {1, 0, 0, 7});
    ASSERT_NE(OpenFor(317), nullptr);
    EXPECT_EQ(Cell(RowOf(0), 2), "Off");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Rows("317").join(" "), "64,2"); // nothing changed: nothing written
    CloseSheets();
    // 312 off models 17 and 18: the third setting is neither shown nor written.
    ASSERT_NE(OpenFor(312), nullptr);
    EXPECT_EQ(Grid().Cols(), 4);
    EXPECT_EQ(Cell(RowOf(0), 2), "Low");
    SetCell(RowOf(1), 3, "High");
    SetCell(RowOf(0), 3, "High");
    ASSERT_TRUE(Save().Done);
    // Port 0 gets a record of what its row shows; ports 3 and 9, left as loaded, get none.
    EXPECT_EQ(Rows("312").join(" "), "1,0,3,7 0,1,3,<null>");
}

TEST_F(PortSheetsTest, StoredPortWithoutNumberInTheTenantIsKeptUnlessChanged)
{
    // Port 2 has a number in tenant 2 only, port 77 no row of 724 at all.
    Insert("308", {0, 2});
    Insert("308", {1, 77});
    Insert("306", {0, 2, "5"});
    for (const char *table : {"308", "306"}) {
        const QStringList before = Rows(table);
        ASSERT_NE(OpenFor(qint16(QString(table).toInt())), nullptr);
        EXPECT_EQ(Cell(RowOf(0), 2), "") << table;
        if (QString(table) == "308") {
            EXPECT_EQ(Cell(RowOf(1), 2), "") << table;
        }
        ASSERT_TRUE(Save().Done) << table;
        EXPECT_EQ(Rows(table).mid(0, before.size()), before) << table;
        CloseSheets();
    }
}

TEST_F(PortSheetsTest, Sheet300OnModels17And18)
{
    // Field 11 stands in column 9 there; column 8 is hidden outside country 0.
    QVariantList record{0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 255, 1, 1, 1};
    const struct {
        quint8 model;
        quint8 country;
        bool hidden;
    } cases[] = {{17, 0, false}, {18, 5, true}, {12, 5, false}};
    for (const auto &c : cases) {
        SystemModel = c.model;
        CountryCode = c.country;
        SystemDb.Execute(QStringLiteral("DELETE * FROM 300"));
        Insert("300", record);
        ASSERT_NE(OpenFor(300), nullptr);
        EXPECT_EQ(Grid().ColWidth(8) == 0, c.hidden) << int(c.model);
        const bool small = c.model == 17 || c.model == 18;
        EXPECT_EQ(Cell(RowOf(0), 9), small ? "Not allowed" : "Not allowed") << int(c.model);
        SetCell(RowOf(0), 9, "Allowed");
        ASSERT_TRUE(Save().Done);
        EXPECT_EQ(Rows("300").first(), small ? "0,1,1,1,1,1,1,0,1,1,1,1,1,1,1" : "0,1,1,1,1,1,1,0,1,1,1,255,1,1,1")
            << int(c.model);
        CloseSheets();
    }
}

TEST_F(PortSheetsTest, Sheet301HidesItsFirstCaptionRowOnModels17To29)
{
    for (quint8 model : {16, 17, 29, 30}) {
        SystemModel = model;
        ASSERT_NE(OpenFor(301), nullptr);
        const bool hidden = model > 16 && model < 30;
        EXPECT_EQ(Grid().RowHeight(0) == 0, hidden) << int(model);
        EXPECT_EQ(Cell(1, 2), hidden ? GetLangText(9222) : QStringLiteral("Day")) << int(model);
        EXPECT_EQ(Cell(1, 3), hidden ? GetLangText(8342) : QStringLiteral("Night")) << int(model);
        CloseSheets();
    }
}

TEST_F(PortSheetsTest, Sheet321IsAMatrixOfPortsAndTableNumbers)
{
    Insert("321", {0, 1, "  Lobby  "});
    Insert("321", {64, 0, "trunk"});
    ASSERT_NE(OpenFor(321), nullptr);
    ASSERT_EQ(Grid().Cols(), 4); // model 12: table numbers 0 and 1
    EXPECT_EQ(Cell(RowOf(0), 3), "  Lobby  ");
    EXPECT_EQ(Cell(RowOf(0), 2), "");
    SetCell(RowOf(0), 2, "A text of twenty chars"); // longer than its field: refused, never cut
    EXPECT_FALSE(Save().Done);
    EXPECT_EQ(Rows("321"), (QStringList{"0,1,  Lobby  ", "64,0,trunk"}));
    SetCell(RowOf(0), 2, "A text of twenty");
    SetCell(RowOf(3), 3, " x ");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Rows("321"), (QStringList{"0,1,  Lobby  ", "64,0,trunk", "0,0,A text of twenty", "3,1,x"}));
    CloseSheets();
    SystemModel = 5; // four table columns
    ASSERT_NE(OpenFor(321), nullptr);
    EXPECT_EQ(Grid().Cols(), 6);
}

} // namespace
