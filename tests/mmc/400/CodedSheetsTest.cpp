// The coded port sheets: 400, 401/402, 403, 410, 412/414, 413, 415 and 417/418.
#include "TrunkSheetFixture.h"
#include "support/StoredNull.h"

namespace {

class CodedSheetsTest : public TrunkSheetTest {};

struct CodedCase {
    qint16 mmc;
    int col;         // the grid column tried
    QString missing; // what a port without a record shows there
    QString stored;  // the record of port 64 before (fields after port_no)
    QString shown;   // what column `col` shows for it
    QString typed;   // the text typed into column `col`
    QString saved;   // the record of port 64 after the save
};

TEST_F(CodedSheetsTest, EachSheetShowsItsTableAndSavesOnlyTheTypedCell)
{
    const QList<CodedCase> cases = {
        // 400: defaults per column for what is not set; 255 and a code without a text stay as stored.
        {400, 3, "Off", "1,255,7,<null>,0,1,0,1", "Off", "On", "1,1,7,<null>,0,1,0,1"},
        {400, 4, "On", "1,255,7,<null>,0,1,0,1", "7", "Off", "1,255,0,<null>,0,1,0,1"},
        {401, 2, "Tone (DTMF)", "255", "Tone (DTMF)", "Pulse", "1"},
        {402, 2, "All calls allowed", "2", "Incoming calls only", "", "0"},
        {403, 7, "Ring stations", "1,2,3,<null>,255,0", "Ring stations", "Auto attendant", "1,2,3,<null>,255,2"},
        {410, 2, "Off", "1,0,0,0,0,0", "On", "Off", "0,0,0,0,0,0"},
        {412, 2, "Off", "3", "After 90 seconds", "After 30 seconds", "1"},
        {413, 4, "Off", "<null>,<null>,<null>,<null>", "Off", "On", "<null>,<null>,1,<null>"},
        {414, 2, "None", "<null>", "None", "Answer tone", "2"},
        {415, 2, "In service", "255", "In service", "Out of service", "0"},
        // 417 and 418: column 2 is field 2, column 3 field 1.
        {417, 2, "Class 1", "3,1", "Class 2", "Class 4", "3,3"},
        {418, 3, "Group 1", "3,1", "Group 4", "Group 2", "1,1"},
    };
    for (const CodedCase &c : cases) {
        SCOPED_TRACE(c.mmc);
        for (qint16 table : {c.mmc, qint16(401), qint16(402), qint16(412), qint16(414), qint16(417), qint16(418)})
            SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(table));
        QVariantList record{64};
        for (const QString &field : c.stored.split(QLatin1Char(',')))
            record << (field == "<null>" ? Null : QVariant(field.toInt()));
        Insert(QString::number(c.mmc), record);
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        EXPECT_EQ(Column(1), (QStringList{"701", "702", "703"}));
        EXPECT_EQ(Cell(RowOf(65), c.col), c.missing);
        EXPECT_EQ(Cell(RowOf(64), c.col), c.shown);
        SetCell(RowOf(64), c.col, c.typed);
        ASSERT_TRUE(Save(c.mmc).Done);
        EXPECT_EQ(RecordOf(c.mmc, 64), c.saved);
        // Listed ports without a record whose rows were left as loaded get none; the tenant-2-only
        // trunk was not touched.
        EXPECT_TRUE(RecordOf(c.mmc, 65).isEmpty());
        EXPECT_TRUE(RecordOf(c.mmc, 66).isEmpty());
        // The sibling table of a shared branch is never written.
        for (qint16 other : {401, 402, 412, 414, 417, 418})
            if (other != c.mmc) {
                EXPECT_EQ(Rows(QString::number(other)), QStringList()) << other;
            }
        Reload(c.mmc);
        EXPECT_EQ(Cell(RowOf(64), c.col), c.typed.isEmpty() ? QStringLiteral("All calls allowed") : c.typed);
    }
}

TEST_F(CodedSheetsTest, ATextThatIsNotAChoiceOfTheColumnIsRefusedAndNothingIsWritten)
{
    Insert("400", {64, 1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_NE(OpenFor(400), nullptr);
    SetCell(RowOf(64), 2, "Maybe");
    SetCell(RowOf(65), 2, "On");
    const SaveOutcome outcome = Save(400);
    EXPECT_FALSE(outcome.Done);
    ASSERT_FALSE(outcome.Problems.isEmpty());
    EXPECT_TRUE(outcome.Problems.join(' ').contains("Maybe")) << outcome.Problems.join('\n').toStdString();
    EXPECT_EQ(Rows("400"), QStringList{"64,1,1,1,1,1,1,1,1"});
    // An item text of another MMC is no choice either.
    ASSERT_NE(OpenFor(418), nullptr);
    SetCell(RowOf(64), 2, "Class 1");
    EXPECT_FALSE(Save(418).Done);
}

TEST_F(CodedSheetsTest, Mmc400HidesColumnsByModelAndVersion)
{
    struct Case {
        int model;
        int version;
        bool hide6;
        bool hide9;
    };
    const QList<Case> cases = {
        {20, 206, true, true}, {17, 205, true, false}, {29, 300, true, true},   {4, 206, false, false},
        {3, 206, false, true}, {3, 205, false, false}, {30, 300, false, false}, {16, 303, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("model %1 version %2").arg(c.model).arg(c.version).toStdString());
        SystemModel = qint16(c.model);
        ActiveVersion = qint16(c.version);
        ASSERT_NE(OpenFor(400), nullptr);
        EXPECT_EQ(Grid().ColWidth(6) == 0, c.hide6);
        EXPECT_EQ(Grid().ColWidth(9) == 0, c.hide9);
        EXPECT_NE(Grid().ColWidth(8), 0);
    }
}

TEST_F(CodedSheetsTest, DayNightHeaderOnModels17To29)
{
    for (qint16 mmc : {403, 406, 410}) {
        for (int model : {16, 17, 29, 30}) {
            SCOPED_TRACE(QStringLiteral("MMC %1 model %2").arg(mmc).arg(model).toStdString());
            SystemModel = qint16(model);
            ASSERT_NE(OpenFor(mmc), nullptr);
            const bool dayNight = model >= 17 && model <= 29;
            EXPECT_EQ(Grid().RowHeight(0) == 0, dayNight);
            EXPECT_EQ(Cell(1, 2), dayNight ? "Day" : "Plan 1");
            EXPECT_EQ(Cell(1, 3), dayNight ? "Night" : "Plan 2");
            EXPECT_EQ(Grid().Cols(), dayNight ? 4 : 8);
        }
    }
}

TEST_F(CodedSheetsTest, Mmc410PacksTwoSettingsIntoTheFirstFieldOnModels17And18)
{
    SystemModel = 18;
    Insert("410", {64, 1, 9, 9, 9, 9, 9});
    Insert("410", {65, 2, 9, 9, 9, 9, 9});
    Insert("410", {67, 5, 9, 9, 9, 9, 9});
    ASSERT_NE(OpenFor(410), nullptr);
    const QList<std::tuple<int, QString, QString>> shown = {{64, "On", "Off"}, {65, "Off", "On"}, {67, "Off", "Off"}};
    for (const auto &[port, day, night] : shown) {
        EXPECT_EQ(Cell(RowOf(port), 2), day) << port;
        EXPECT_EQ(Cell(RowOf(port), 3), night) << port;
    }
    SetCell(RowOf(64), 3, "On"); // both set: 3
    SetCell(RowOf(65), 3, "");   // an empty cell is clear: 0
    ASSERT_TRUE(Save(410).Done);
    // Only field 1 is written; 5 (an unchanged row) stays as stored.
    EXPECT_EQ(Rows("410"), (QStringList{"64,3,9,9,9,9,9", "65,0,9,9,9,9,9", "67,5,9,9,9,9,9"}));
    // Table 413 on the same model is saved field by field.
    ASSERT_NE(OpenFor(413), nullptr);
    SetCell(RowOf(64), 3, "Off");
    ASSERT_TRUE(Save(413).Done);
    EXPECT_EQ(RecordOf(413, 64), "1,0,0,0"); // a new record: the defaults shown, and the edit
}

} // namespace
