// MMC 404 to 407, 411, 416 and 419.
#include "TrunkSheetFixture.h"
#include "support/StoredNull.h"

#include "platform/runtime/Ansi.h"

namespace {

class TrunkSheetsTest : public TrunkSheetTest {};

// Column 1 of every trunk sheet holds the trunk's own number (701 for port 64), and its caption says so
// as 207 and 408 do: "Station" over trunk numbers sent installers looking for a station.
TEST_F(TrunkSheetsTest, TheNumberColumnIsCaptionedTrunk)
{
    for (int model : {12, 20}) {
        SystemModel = qint16(model);
        for (qint16 mmc = 400; mmc <= 419; ++mmc) {
            if (mmc == 408 || mmc == 409)
                continue; // 408 belongs to the 300 group; 409 has its own two-row header
            SCOPED_TRACE(QStringLiteral("%1 on model %2").arg(mmc).arg(model).toStdString());
            ASSERT_NE(OpenFor(mmc), nullptr);
            QStringList captions;
            for (int r = 0; r < Grid().FixedRows(); ++r)
                if (Grid().RowHeight(r) != 0 && !Cell(r, 1).trimmed().isEmpty())
                    captions << Cell(r, 1).trimmed();
            captions.removeDuplicates();
            EXPECT_EQ(captions, QStringList{"Trunk"});
            const int row = RowOf(64);
            if (row >= Grid().FixedRows()) {
                EXPECT_EQ(Cell(row, 1), "701");
            }
        }
    }
}

TEST_F(TrunkSheetsTest, TextsOver11BytesAreRefusedAndAnEmptiedCellClearsTheText)
{
    // A text longer than 11 bytes is refused at Save, never cut: the stored text stays (empty stored).
    struct Case {
        QString typed;
        QString stored;
    };
    const QList<Case> cases = {
        {"ABCDEFGHIJK", "ABCDEFGHIJK"},
        {"ABCDEFGHIJKL", ""},
        {"  Main Line  ", "Main Line"},
        {QString::fromUtf8("ABCDEFGHIJ\uD55C"), ""}, // the double-byte character would be bytes 11-12
        {QString::fromUtf8("\uD55C\uAE00\uD55C\uAE00\uD55C"), QString::fromUtf8("\uD55C\uAE00\uD55C\uAE00\uD55C")},
        {QString::fromUtf8("\uD55C\uAE00\uD55C\uAE00\uD55C\uAE00"), ""},
        {"", ""},
    };
    // The Korean code page, where a Hangul syllable takes two bytes.
    const QString codePage = runtime::AnsiCodePage();
    ASSERT_TRUE(runtime::SetAnsiCodePage(QStringLiteral("CP949")));
    for (qint16 mmc : {404, 405}) {
        Insert(QString::number(mmc), {64, "Old text"});
        Insert(QString::number(mmc), {67, " pad  "});
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            ASSERT_NE(OpenFor(mmc), nullptr);
            const QString before = RecordOf(mmc, 64);
            SetCell(RowOf(64), 2, c.typed);
            if (c.stored.isEmpty() && !c.typed.isEmpty()) {
                EXPECT_FALSE(Save(mmc).Done);
                EXPECT_EQ(RecordOf(mmc, 64), before);
                ActiveSheet()->Modified = SheetModified = vbFalse;
                continue;
            }
            ASSERT_TRUE(Save(mmc).Done);
            EXPECT_EQ(RecordOf(mmc, 64), c.stored);
        }
        // A stored text is shown as stored; an untouched row keeps it, blanks and all.
        EXPECT_EQ(Cell(RowOf(67), 2), " pad  ");
        EXPECT_EQ(RecordOf(mmc, 67), " pad  ");
        EXPECT_EQ(RecordOf(mmc, 65), "");
    }
    runtime::SetAnsiCodePage(codePage);
}

TEST_F(TrunkSheetsTest, Mmc406ShowsStationsOfEitherTenantAndKeepsWhatWasNotChanged)
{
    // 0: both tenants (201); 2: tenant 2 only (302); 3: blanks only; 300: no 724 row; Null; 32767.
    Insert("406", {64, 0, 2, 3, 300, Null, 32767});
    ASSERT_NE(OpenFor(406, 1), nullptr);
    EXPECT_EQ(Cell(RowOf(64), 1), "801");
    QStringList shown;
    for (int c = 2; c <= 7; ++c)
        shown << Cell(RowOf(64), c);
    EXPECT_EQ(shown, (QStringList{"201", "302", "", "", "", ""}));
    ASSERT_TRUE(Save(406, 1).Done);
    EXPECT_EQ(RecordOf(406, 64), "0,2,3,300,<null>,32767");

    SetCell(RowOf(64), 2, "302"); // tenant 2's number of port 2
    SetCell(RowOf(64), 3, "");    // emptied: no station
    SetCell(RowOf(64), 6, "202"); // tenant 1's number, shown whatever the tenant
    ASSERT_TRUE(Save(406, 1).Done);
    EXPECT_EQ(RecordOf(406, 64), "2,32767,3,300,1,32767");

    for (const QString &typed : {QStringLiteral("999"), QStringLiteral("2'01")}) {
        SetCell(RowOf(64), 7, typed);
        const SaveOutcome outcome = Save(406, 1);
        EXPECT_FALSE(outcome.Done) << typed.toStdString();
        EXPECT_TRUE(outcome.Problems.join(' ').contains(typed)) << typed.toStdString();
        EXPECT_EQ(RecordOf(406, 64), "2,32767,3,300,1,32767");
    }
}

TEST_F(TrunkSheetsTest, Mmc407ListsItsTrunksAndASaveRemovesOnlyTheRowsTakenOff)
{
    // 3 has blanks for numbers: not shown, yet kept; 300 has no 724 row: shown with no station.
    for (int port : {67, 3, 64, 300, 66})
        Insert("407", {port});
    ASSERT_NE(OpenFor(407), nullptr);
    EXPECT_EQ(Column(1), (QStringList{"", "701", "703", "802"})); // sorted on column 1
    EXPECT_EQ(Column(2), QStringList(4, "In the list"));
    ASSERT_TRUE(Save(407).Done);
    EXPECT_EQ(Rows("407"), (QStringList{"67", "3", "64", "300", "66"}));
    SetCell(RowOf(64), 2, "Remove from list");
    SetCell(RowOf(300), 2, "Remove from list");
    ASSERT_TRUE(Save(407).Done);
    EXPECT_EQ(Rows("407"), (QStringList{"67", "3", "66"}));
    Reload(407);
    EXPECT_EQ(Column(0), (QStringList{"67", "66"}));
}

// A second Save of the same sheet, without a reload, after the first took a record out from before the
// next one: the next row taken off still finds its own record.
TEST_F(TrunkSheetsTest, Mmc407SecondSaveRemovesTheRowTakenOffSince)
{
    for (int port : {67, 3, 64, 300, 66})
        Insert("407", {port});
    ASSERT_NE(OpenFor(407), nullptr);
    SetCell(RowOf(64), 2, "Remove from list");
    ASSERT_TRUE(Save(407).Done);
    EXPECT_EQ(Rows("407"), (QStringList{"67", "3", "300", "66"}));
    SetCell(RowOf(66), 2, "Remove from list");
    ASSERT_TRUE(Save(407).Done);
    EXPECT_EQ(Rows("407"), (QStringList{"67", "3", "300"}));
}

TEST_F(TrunkSheetsTest, Mmc411SubSettingFollowsTheCountryAndTheLineKind)
{
    struct Case {
        int country;
        int line;
        int sub;
        QString kind;
        QString shown;
    };
    const QList<Case> cases = {
        {1, 0, 1, "Normal trunk", "Long line"},
        {1, 2, 2, "Line port, loop start", "Short line"},
        {1, 1, 0, "Private line", "Standard line"},
        {5, 0, 1, "Normal trunk", "Long line"},
        {5, 3, 1, "Line port, ground start", "Answer by polarity"},
        {5, 1, 0, "Private line", ""}, // shown empty: the save would not keep it
        {5, 4, 0, "Not used", ""},
        {5, 2, 255, "Line port, loop start", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("country %1 line %2").arg(c.country).arg(c.line).toStdString());
        CountryCode = qint16(c.country);
        SystemDb.Execute(QStringLiteral("DELETE FROM 411"));
        Insert("411", {64, c.line, c.sub});
        ASSERT_NE(OpenFor(411), nullptr);
        EXPECT_EQ(Cell(RowOf(64), 2), c.kind);
        EXPECT_EQ(Cell(RowOf(64), 3), c.shown);
        EXPECT_EQ(Cell(RowOf(65), 2), "Not used");
        EXPECT_EQ(Cell(RowOf(65), 3), "");
        ASSERT_TRUE(Save(411).Done);
        EXPECT_EQ(RecordOf(411, 64), QStringLiteral("%1,%2").arg(c.line).arg(c.sub)); // unchanged: as stored
        EXPECT_EQ(RecordOf(411, 65), "") << "a row left as loaded gets no record";
    }
    // Saving a changed row: kinds 2 and 3 keep the sub-setting (offset 20 outside countries 0 and 1),
    // kind 0 with offset 10 outside them only, every other kind stores 255; an empty cell stores 0.
    struct Edit {
        int country;
        QString kind;
        QString sub;
        QString saved;
    };
    const QList<Edit> edits = {
        {1, "Line port, loop start", "Long line", "2,1"},         {1, "Normal trunk", "Long line", "0,255"},
        {5, "Line port, ground start", "Answer by timer", "3,2"}, {5, "Normal trunk", "Short line", "0,2"},
        {5, "Private line", "Answer by tone", "1,255"},           {5, "Line port, loop start", "", "2,0"},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.kind.toStdString());
        CountryCode = qint16(e.country);
        ASSERT_NE(OpenFor(411), nullptr);
        SetCell(RowOf(64), 2, e.kind);
        SetCell(RowOf(64), 3, e.sub);
        ASSERT_TRUE(Save(411).Done);
        EXPECT_EQ(RecordOf(411, 64), e.saved);
    }
    // A sub-setting of the other offset, or a line kind that is a sub-setting's text, is refused.
    CountryCode = 5;
    ASSERT_NE(OpenFor(411), nullptr);
    SetCell(RowOf(64), 2, "Line port, loop start");
    SetCell(RowOf(64), 3, "Long line");
    EXPECT_FALSE(Save(411).Done);
    SetCell(RowOf(64), 2, "Standard line");
    SetCell(RowOf(64), 3, "");
    EXPECT_FALSE(Save(411).Done);
    EXPECT_EQ(RecordOf(411, 64), "2,0");
}

TEST_F(TrunkSheetsTest, Mmc416ListsPortRowsCardPortsAndLinePortsEachOnce)
{
    // Card 26 in cabinet 0 slot 8 (ports 72-87 on system kind 3); 72 and 73 have numbers; 73 and the
    // trunk 64 are line ports as well.
    Port(72, 5, "272", "372");
    Port(73, 5, "273", Null);
    Port(74, 5, "   ", Null);
    Port(90, 5, "290", Null);
    Insert("999", {0, 8, 26});
    Insert("999", {20, 0, 255}); // cabinet 20 of models 17 to 21: ports 16 to 19 on system kind 4
    Port(16, 5, "216", Null);
    for (int port : {73, 64, 90})
        Insert("411", {port, 2, 0});
    Insert("416", {64, 1, 12});
    Insert("416", {73, 255, 255});
    struct Case {
        int model;
        QStringList ports;
    };
    const QList<Case> cases = {
        {12, {"64", "65", "67", "72", "73", "90"}},
        {18, {"16", "64", "65", "67", "73", "90"}},
        {25, {"64", "65", "67", "73", "90"}}, // no card rows on this model
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SystemModel = qint16(c.model);
        ASSERT_NE(OpenFor(416), nullptr);
        QStringList ports = Column(0);
        ports.sort();
        EXPECT_EQ(ports, c.ports);
    }
    SystemModel = 12;
    ASSERT_NE(OpenFor(416), nullptr);
    EXPECT_EQ(Cell(RowOf(64), 2), "Follow Trunk Ring");
    EXPECT_EQ(Cell(RowOf(64), 3), "12");
    EXPECT_EQ(Cell(RowOf(73), 2), "Ring Assigned Stations");
    EXPECT_EQ(Cell(RowOf(73), 3), "0");
    SetCell(RowOf(64), 3, "300");
    EXPECT_FALSE(Save(416).Done);
    SetCell(RowOf(64), 3, "");
    ASSERT_TRUE(Save(416).Done);
    EXPECT_EQ(RecordOf(416, 64), "1,0");
    EXPECT_EQ(RecordOf(416, 73), "255,255");
    EXPECT_EQ(RecordOf(416, 72), "") << "a row left as loaded gets no record";
}

// A line port of table 411 that cannot be read (a port number that is no number) fails the 416 load: the sheet
// would show its rows without it, so its Save is refused and writes nothing.
TEST_F(TrunkSheetsTest, Mmc416WhoseLinePortsCannotBeReadRefusesTheSave)
{
    // A 411 whose port field holds text stands in for a table that opens but whose rows cannot be read.
    SystemDb.DropTable(QStringLiteral("411"));
    SystemDb.CreateTable(QStringLiteral("411"), {dao::FieldDef(QStringLiteral("port_no"), dao::Text),
                                                 dao::FieldDef(QStringLiteral("line"), dao::Integer)});
    Insert("411", {"64", 2});
    Insert("411", {"port", 2});
    ASSERT_NE(OpenFor(416), nullptr);
    const QStringList before = Rows("416");
    SetCell(RowOf(64), 3, "7");
    EXPECT_FALSE(Save(416).Done);
    EXPECT_EQ(Rows("416"), before);
}

TEST_F(TrunkSheetsTest, Mmc419ShowsNumbersFromOneAndFStnForNone)
{
    Insert("419", {64, 0, 7});
    Insert("419", {67, 255, Null});
    ASSERT_NE(OpenFor(419), nullptr);
    EXPECT_EQ(Cell(RowOf(64), 2), "1");
    EXPECT_EQ(Cell(RowOf(64), 3), "8");
    EXPECT_EQ(Cell(RowOf(67), 2), "F-STN");
    EXPECT_EQ(Cell(RowOf(67), 3), "F-STN");
    EXPECT_EQ(Cell(RowOf(65), 2), "F-STN");
    SetCell(RowOf(64), 3, "F-STN");
    SetCell(RowOf(67), 2, "9");
    SetCell(RowOf(67), 3, "  ");
    ASSERT_TRUE(Save(419).Done);
    EXPECT_EQ(Rows("419"), (QStringList{"64,0,255", "67,8,255"})) << "port 65, left as loaded, gets no record";
    for (const QString &typed : {QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("x1")}) {
        SetCell(RowOf(64), 2, typed);
        const SaveOutcome outcome = Save(419);
        EXPECT_FALSE(outcome.Done) << typed.toStdString();
        EXPECT_TRUE(outcome.Problems.join(' ').contains("1 to 254")) << outcome.Problems.join('\n').toStdString();
    }
    EXPECT_EQ(RecordOf(419, 64), "0,255");
}

} // namespace
