// The port-pair sheets 425 (device 24) and 4251 (device 32), the device-30 sheet 430 and the pair
// kinds of 427.
#include "PairSheetFixture.h"
#include "support/StoredNull.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"

namespace {

class PairSheetsTest : public PairSheetTest {
protected:
    static QString Fields(int count, const QString &value) { return QStringList(count, value).join(','); }
};

TEST_F(PairSheetsTest, PairsAreListedByTheirEvenPortAndTheTenant)
{
    ASSERT_NE(OpenFor(425), nullptr);
    EXPECT_EQ(Column(0), (QStringList{"80", "82"}));
    EXPECT_EQ(Column(2), (QStringList{"602", ""}));
    ASSERT_NE(OpenFor(425, 1), nullptr);
    EXPECT_EQ(Column(0), QStringList{"80"});
    EXPECT_EQ(Column(1), QStringList{"611"});
    ASSERT_NE(OpenFor(4251), nullptr);
    EXPECT_EQ(Column(0), QStringList{"84"});
    ASSERT_NE(OpenFor(430, 1), nullptr);
    EXPECT_EQ(Column(0), (QStringList{"90", "91"}));
}

// Two codes in one byte: the halves show as item texts and "UNKNOWN" / "EXTEN" ("EXTERN") store 0 / 6.
TEST_F(PairSheetsTest, TwoCodesInOneByte)
{
    struct Case {
        qint16 mmc;
        int port;
        int field;
        int fields;
        int low;
        int high;
        QVariant stored;
        QString lowShown;
        QString highShown;
        QString lowTyped;
        QString highTyped;
        int saved;
    };
    const QList<Case> cases = {
        {425, 81, 22, 22, 24, 25, 0x36, "EXTEN", "V.23", "UNKNOWN", "UNKNOWN", 0},
        {425, 81, 22, 22, 24, 25, 0x36, "EXTEN", "V.23", "EXTEN", "EXTEN", 0x66},
        {425, 81, 22, 22, 24, 25, 0x36, "EXTEN", "V.23", "UNKNOWN", "EXTEN", 0x60},
        {425, 81, 22, 22, 24, 25, 255, "UNKNOWN", "UNKNOWN", "FSK", "UNKNOWN", 0x02},
        {4251, 85, 20, 20, 22, 23, 0x36, "EXTERN", "V.23", "EXTERN", "EXTERN", 0x66},
        {4251, 85, 20, 20, 22, 23, Null, "UNKNOWN", "UNKNOWN", "UNKNOWN", "DTMF", 0x10},
        {430, 90, 24, 24, 25, 26, 0x61, "DTMF", "EXTEN", "UNKNOWN", "UNKNOWN", 0},
        {430, 90, 24, 24, 25, 26, 0x61, "DTMF", "EXTEN", "EXTEN", "EXTEN", 0x66},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(c.mmc).arg(c.lowTyped, c.highTyped).toStdString());
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        QVariantList record{c.port};
        for (int f = 1; f <= c.fields; ++f)
            record << (f == c.field ? c.stored : QVariant(1));
        Insert(QString::number(c.mmc), record);
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        const int row = RowOf(c.port - (c.mmc == 430 ? 0 : 1));
        ASSERT_GT(row, 0);
        EXPECT_EQ(Cell(row, c.low), c.lowShown);
        EXPECT_EQ(Cell(row, c.high), c.highShown);
        const QStringList before = Rows(QString::number(c.mmc));
        const SaveOutcome unchanged = Save(c.mmc);
        ASSERT_TRUE(unchanged.Done) << unchanged.Problems.join('\n').toStdString();
        EXPECT_EQ(RecordOf(c.mmc, c.port), before.first().section(',', 1)); // unchanged: as stored
        SetCell(row, c.low, c.lowTyped);
        SetCell(row, c.high, c.highTyped);
        ASSERT_TRUE(Save(c.mmc).Done);
        EXPECT_EQ(RecordOf(c.mmc, c.port).section(',', c.field - 1, c.field - 1), QString::number(c.saved));
        // A text outside the half's choices is refused, and nothing is written.
        SetCell(row, c.high, "Loop start");
        EXPECT_FALSE(Save(c.mmc).Done);
    }
}

// Each half shows and takes its own list only (the lower half's codes run into the upper half's words),
// shows a code without a text there as its number, and keeps its bits when the user changed the other
// half: the bits of each record's own byte, of the byte the row showed where a record holds none.
TEST_F(PairSheetsTest, AHalfShowsItsOwnListAndKeepsItsBitsWhenTheOtherChanges)
{
    struct Case {
        qint16 mmc;
        int port;
        int low;
        int field;
        QVariant even;
        QVariant odd;
        QString lowShown;
        QString highShown;
        int changed;
        QString typed;
        int evenSaved;
        int oddSaved;
    };
    const QList<Case> cases = {
        // Ports 80 and 81 with 0xF3 stored, "In" changed from V.23 to FSK.
        {425, 80, 24, 22, 0xF3, 0xF3, "V.23", "15", 24, "FSK", 0xF2, 0xF2},
        // 0x3F: "In" holds 15, whose code + 30 is the text of "Out" for 5.
        {425, 80, 24, 22, 0x3F, 0x3F, "15", "V.23", 25, "FSK", 0x2F, 0x2F},
        // The records of a pair differ: the row shows the odd port's, each keeps its own hidden half.
        {425, 80, 24, 22, 0x13, 0xF3, "V.23", "15", 24, "FSK", 0x12, 0xF2},
        // The even port's byte is not set: it takes the bits the row showed.
        {425, 80, 24, 22, 255, 0xF3, "V.23", "15", 24, "FSK", 0xF2, 0xF2},
        // The odd port's byte is not set (both halves show their defaults): its untouched half stores its
        // text, the even port keeps its own bits.
        {425, 80, 24, 22, 0x3F, 255, "UNKNOWN", "UNKNOWN", 24, "FSK", 0x32, 0x02},
        {4251, 84, 22, 20, 0x3F, 0x3F, "15", "V.23", 22, "DTMF", 0x31, 0x31},
        {430, 90, 25, 24, Null, 0x3F, "15", "V.23", 26, "EXTEN", -1, 0x6F}, // one record per port
    };
    for (const Case &c : cases) {
        const bool pair = c.mmc != 430;
        const int fields = c.mmc == 425 ? 22 : c.mmc == 4251 ? 20 : 24;
        SCOPED_TRACE(QStringLiteral("%1 %2/%3 -> %4").arg(c.mmc).arg(c.lowShown, c.highShown, c.typed).toStdString());
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        const auto record = [&](int port, const QVariant &halves) {
            QVariantList values{port};
            for (int f = 1; f <= fields; ++f)
                values << (f == c.field ? halves : QVariant(1));
            Insert(QString::number(c.mmc), values);
        };
        const int odd = pair ? c.port + 1 : c.port;
        if (pair)
            record(c.port, c.even);
        record(odd, c.odd);
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        const int row = RowOf(c.port);
        ASSERT_GT(row, 0);
        EXPECT_EQ(Cell(row, c.low), c.lowShown);
        EXPECT_EQ(Cell(row, c.low + 1), c.highShown);
        SetCell(row, c.changed, c.typed);
        const SaveOutcome saved = Save(c.mmc);
        ASSERT_TRUE(saved.Done) << saved.Problems.join('\n').toStdString();
        const auto halves = [&](int port) { return RecordOf(c.mmc, port).section(',', c.field - 1, c.field - 1); };
        EXPECT_EQ(halves(odd), QString::number(c.oddSaved));
        if (pair) {
            EXPECT_EQ(halves(c.port), QString::number(c.evenSaved));
        }
    }
}

TEST_F(PairSheetsTest, TheOddPortsRecordDecidesTheRowAndBothPortsAreSaved)
{
    // 80/81: both records, different; 82/83: only the even port has one.
    Insert("425", Record(80, "1,2,9,19," + Fields(16, "5") + ",0,0"));
    Insert("425", Record(81, "0,3,10,20," + Fields(16, "6") + ",255,255"));
    Insert("425", Record(82, "1,<null>,11,21," + Fields(16, "255") + ",2,54")); // 54: 0x36
    ASSERT_NE(OpenFor(425), nullptr);
    const int r80 = RowOf(80);
    const int r82 = RowOf(82);
    EXPECT_EQ(Cell(r80, 3), "Loop start"); // port 81's code 0
    EXPECT_EQ(Cell(r80, 7), "6");
    EXPECT_EQ(Cell(r80, 23), "");            // 255
    EXPECT_EQ(Cell(r82, 3), "Ground start"); // port 82's own record: no defaults over it
    EXPECT_EQ(Cell(r82, 4), "");             // Null never shows another port's value
    EXPECT_EQ(Cell(r82, 23), "3");
    EXPECT_EQ(Cell(r82, 24), "EXTEN");
    // Unchanged: 80 and 81 keep their own values; 83 gets no record.
    ASSERT_TRUE(Save(425).Done);
    EXPECT_EQ(RecordOf(425, 80), "1,2,9,19," + Fields(16, "5") + ",0,0");
    EXPECT_EQ(RecordOf(425, 81), "0,3,10,20," + Fields(16, "6") + ",255,255");
    EXPECT_EQ(RecordOf(425, 83), "");
    // A changed cell goes into both records of the pair.
    SetCell(r80, 7, "12");
    SetCell(r80, 23, "1");
    SetCell(r80, 4, "Wink");
    ASSERT_TRUE(Save(425).Done);
    EXPECT_EQ(RecordOf(425, 80), "1,1,9,19,12," + Fields(15, "5") + ",0,0");
    EXPECT_EQ(RecordOf(425, 81), "0,1,10,20,12," + Fields(15, "6") + ",0,255");
    EXPECT_EQ(RecordOf(425, 83), ""); // its row was left as loaded
    // A changed row of a pair whose odd port has no record: the odd port gets the row as shown.
    SetCell(r82, 7, "13");
    ASSERT_TRUE(Save(425).Done);
    EXPECT_EQ(RecordOf(425, 82).section(',', 4, 4), "13");
    EXPECT_EQ(RecordOf(425, 83), RecordOf(425, 82));
    // Numbers outside 0..254 and texts of another column's range are refused.
    for (const auto &[col, text] : QList<QPair<int, QString>>{{7, "255"}, {7, "12abc"}, {23, "0"}, {3, "Wink"}}) {
        ASSERT_NE(OpenFor(425), nullptr);
        SetCell(RowOf(80), col, text);
        EXPECT_FALSE(Save(425).Done) << col;
    }
}

TEST_F(PairSheetsTest, RowsWithoutRecordsShowTheDefaultsAndSaveThem)
{
    ASSERT_NE(OpenFor(425), nullptr);
    const int row = RowOf(80);
    EXPECT_EQ(Cell(row, 3), "Loop start");
    EXPECT_EQ(Cell(row, 7), ""); // default "255"
    EXPECT_EQ(Cell(row, 23), "1");
    EXPECT_EQ(Cell(row, 24), "UNKNOWN");
    SaveOutcome outcome = Save(425);
    ASSERT_TRUE(outcome.Done) << outcome.Problems.join('\n').toStdString();
    EXPECT_EQ(RecordOf(425, 80), ""); // nothing changed: nothing written
    SetCell(row, 7, "12");
    outcome = Save(425);
    ASSERT_TRUE(outcome.Done) << outcome.Problems.join('\n').toStdString();
    const QString added = "0,0,0,0,12," + Fields(15, "255") + ",0,0"; // the defaults' codes
    EXPECT_EQ(RecordOf(425, 80), added);
    EXPECT_EQ(RecordOf(425, 81), added);
    // 430: column 6 shows 255 as it is, the other numbers an empty cell.
    Insert("430", Record(90, "0,0,0,0,255," + Fields(16, "255") + ",0,25,97"));
    ASSERT_NE(OpenFor(430), nullptr);
    EXPECT_EQ(Cell(RowOf(90), 6), "255");
    EXPECT_EQ(Cell(RowOf(90), 7), "");
    EXPECT_EQ(Cell(RowOf(90), 23), "1");
    EXPECT_EQ(Cell(RowOf(90), 24), "25"); // code 25 + 25 has no text: the stored number shows
}

TEST_F(PairSheetsTest, ColumnsHiddenByCountryModelAndVersion)
{
    struct Case {
        qint16 mmc;
        int country;
        int model;
        int version;
        QList<int> hidden;
    };
    const QList<Case> cases = {
        {425, 1, 12, 303, {25}},
        {425, 13, 12, 206, {21, 22}},
        {425, 13, 12, 205, {21, 22, 25}},
        {425, 0, 33, 210, {21, 22, 25}},
        {425, 2, 33, 210, {21, 22}},
        {425, 1, 17, 303, {23, 24, 25}},
        {425, 2, 18, 303, {21, 22, 23, 24, 25}},
        {4251, 1, 12, 303, {23}},
        {4251, 13, 12, 206, {21}},
        {4251, 13, 12, 205, {21, 23}},
        {430, 1, 12, 303, {24, 25, 26}},
        {430, 13, 12, 206, {21, 22}},
        {430, 13, 12, 205, {21, 22, 26}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 country %2 model %3 version %4")
                         .arg(c.mmc)
                         .arg(c.country)
                         .arg(c.model)
                         .arg(c.version)
                         .toStdString());
        CountryCode = qint16(c.country);
        SystemModel = qint16(c.model);
        ActiveVersion = qint16(c.version);
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        QList<int> hidden;
        for (int col = 0; col < Grid().Cols(); ++col)
            if (Grid().ColWidth(col) == 0)
                hidden << col;
        EXPECT_EQ(hidden, c.hidden);
    }
    // Model 17: 4251 shows only the port, the two stations and column 3.
    SystemModel = 17;
    ASSERT_NE(OpenFor(4251), nullptr);
    for (int col = 0; col < Grid().Cols(); ++col)
        EXPECT_EQ(Grid().ColWidth(col) == 0, col >= 4) << col;
}

TEST_F(PairSheetsTest, Mmc427SetsTheDeviceOfThePortsItShows)
{
    Insert("9991", {80, 24});
    Insert("9991", {81, 24});
    Port(86, 32, Null, Null); // 84, 85, 86: the last port stands alone
    Insert("427", {80, 2});
    ASSERT_NE(OpenFor(427), nullptr);
    EXPECT_EQ(Column(0), (QStringList{"80", "82", "84", "86"}));
    EXPECT_EQ(Column(2), (QStringList{"602", "None", "605", ""}));
    // Without a record: the text of code 1 on a pair of device 24, nothing on one of device 32.
    EXPECT_EQ(Column(3), (QStringList{"Analogue pair, metered (24)", "Analogue pair (24)", "", ""}));
    ASSERT_TRUE(Save(427).Done); // unchanged: nothing written
    EXPECT_EQ(Rows("427"), QStringList{"80,2"});
    SetCell(RowOf(80), 3, "Digital pair (32)");
    SetCell(RowOf(86), 3, "Analogue pair, metered (24)");
    ASSERT_TRUE(Save(427).Done);
    EXPECT_EQ(Rows("427"), (QStringList{"80,0", "81,0", "86,2"}));
    QStringList devices;
    for (const QString &row : Rows("9991"))
        devices << row.section(',', 0, 1);
    EXPECT_EQ(devices, (QStringList{"80,32", "81,32"})); // 86 has no row there: none added
    EXPECT_EQ(RecordOf(724, 80).section(',', 0, 0), "32");
    EXPECT_EQ(RecordOf(724, 86).section(',', 0, 0), "24");
    EXPECT_EQ(RecordOf(724, 87), ""); // never p + 1 of a port alone
    // The sheets of device 24 follow: 80/81 is now a pair of device 32.
    ASSERT_NE(OpenFor(425), nullptr);
    EXPECT_EQ(Column(0), QStringList{"82"});
    ASSERT_NE(OpenFor(427), nullptr);
    SetCell(RowOf(82), 3, "Perhaps");
    EXPECT_FALSE(Save(427).Done);
}

// A pair of device 32 whose setting is not stored shows none, and keeps its device until the user
// picks a setting for it.
TEST_F(PairSheetsTest, Mmc427ShowsAnUnsetDigitalPairAsUnset)
{
    Insert("9991", {84, 32});
    Insert("9991", {85, 32});
    Insert("427", {84, Null});
    ASSERT_NE(OpenFor(427), nullptr);
    const int row = RowOf(84);
    EXPECT_EQ(Cell(row, 3), "");
    ASSERT_TRUE(Save(427).Done);
    const auto devices = [] {
        QStringList d;
        for (const QString &row : Rows("9991"))
            d << row.section(',', 0, 1);
        return d << RecordOf(724, 84).section(',', 0, 0) << RecordOf(724, 85).section(',', 0, 0);
    };
    EXPECT_EQ(Rows("427"), QStringList{"84,<null>"}) << "an unchanged save writes nothing";
    EXPECT_EQ(devices(), (QStringList{"84,32", "85,32", "32", "32"}));

    ASSERT_TRUE(Grid().SimulateEdit(row, 3, "Digital pair (32)"));
    EXPECT_EQ(Cell(row, 3), "Digital pair (32)");
    ASSERT_TRUE(Save(427).Done);
    EXPECT_EQ(Rows("427"), (QStringList{"84,0", "85,0"}));
    EXPECT_EQ(devices(), (QStringList{"84,32", "85,32", "32", "32"}));
    ASSERT_NE(OpenFor(427), nullptr);
    EXPECT_EQ(Cell(RowOf(84), 3), "Digital pair (32)");
}

// The device list of 427 takes typing to find one of its texts; a text it lacks is refused as it is
// typed, with a message, not first at Save.
TEST_F(PairSheetsTest, Mmc427RefusesATypedDeviceItsListLacks)
{
    Insert("427", {80, 2});
    ASSERT_NE(OpenFor(427), nullptr);
    const int row = RowOf(80);
    SheetModified = vbFalse;
    scripted().Clear();
    Grid().SimulateEdit(row, 3, "Foo");
    EXPECT_EQ(Cell(row, 3), "Analogue pair, metered (24)");
    EXPECT_EQ(SheetModified, vbFalse);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2012)}); // no entry of the list matches
    Grid().SimulateEdit(row, 3, "Digital pair (32)");
    EXPECT_EQ(Cell(row, 3), "Digital pair (32)");
    EXPECT_EQ(SheetModified, vbTrue);
}

// 430: an edit from column 4 on, typed in the row of a port numbered 88 to 117, goes to every such
// row; numbers are judged by the ranges the save stores (column 6 takes back the 255 it shows), so
// a number refused when typed is copied nowhere, and refused at Save with nothing written.
TEST_F(PairSheetsTest, Mmc430CopiesAnEditAcrossThePorts88To117AndJudgesItsNumbers)
{
    // The rules that follow the rule table, as the program registers them, for this test only.
    struct KeptRules {
        AfterEditRuleTables kept = AfterEditRuleProcedures();
        ~KeptRules() { AfterEditRuleProcedures() = kept; }
    } keptRules;
    RegisterAfterTableRules();
    Insert("430", Record(90, "0,0,0,0,3," + Fields(16, "255") + ",0,25,97"));
    ASSERT_NE(OpenFor(430, 1), nullptr);
    const int row = RowOf(90), other = RowOf(91);
    const struct {
        int col;
        const char *typed;
        const char *shown; // in both rows afterwards; "" the edit was refused
    } cases[] = {
        {4, "Pulse", "Pulse"}, {7, "12", "12"}, {6, "255", "255"}, {23, "255", "255"}, {7, "255", ""}, {23, "0", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("column %1: %2").arg(c.col).arg(c.typed).toStdString());
        const QString before = Cell(other, c.col);
        scripted().Clear();
        Grid().SimulateEdit(row, c.col, QString::fromUtf8(c.typed));
        const QString kept = *c.shown ? QString::fromUtf8(c.shown) : before;
        EXPECT_EQ(Cell(other, c.col), kept);
        EXPECT_EQ(scripted().MsgBoxTexts().size(), *c.shown ? 0 : 1);
    }
    const SaveOutcome saved = Save(430, 1);
    ASSERT_TRUE(saved.Done) << saved.Problems.join('\n').toStdString();
    for (int port : {90, 91})
        EXPECT_EQ(RecordOf(430, port).section(',', 2, 6), "1,0,255,12,255") << port;
    EXPECT_EQ(RecordOf(430, 91).section(',', 21, 21), "254");
    EXPECT_EQ(RecordOf(430, 90).section(',', 21, 21), "254");
    // The same numbers set without typing are refused at Save.
    const QStringList before = Rows("430");
    SetCell(row, 8, "255");
    EXPECT_FALSE(Save(430, 1).Done);
    EXPECT_EQ(Rows("430"), before);
}

// Every shown column of the pair sheets carries a caption the grid shows whole: the port column of
// 425, 4251 and 430 had none.
TEST_F(PairSheetsTest, EveryShownColumnHasAWholeCaption)
{
    for (qint16 mmc : {425, 4251, 426, 427, 430}) {
        ASSERT_NE(OpenFor(mmc, mmc == 430 ? 1 : 0), nullptr) << mmc;
        ASSERT_GT(Grid().Rows(), Grid().FixedRows()) << mmc;
        EXPECT_EQ(CaptionsNotShownWhole(Grid()), QStringList()) << mmc;
    }
}

} // namespace
