// MMC 100: layout and captions from the reference rows, codes and defaults, the version column,
// pick lists, the round trip and the header row that is never saved.
#include "StationSheetFixture.h"
#include "support/StoredNull.h"

namespace {

class Mmc100Test : public StationSheetTest {};

TEST_F(Mmc100Test, LayoutCaptionsAndPickListsComeFromTheReferenceRows)
{
    frmChild *s = Open(100);
    ASSERT_NE(s, nullptr);
    grid::FlexGrid &g = Grid();
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 2);
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ((QStringList{g.TextMatrix(0, 0), g.TextMatrix(0, 1), g.TextMatrix(0, 2), g.TextMatrix(0, 3)}),
              (QStringList{"Port", "Station", "Station Type", "Handset / Headset"}));
    for (int c = 0; c < 4; ++c)
        EXPECT_GT(g.ColWidth(c), 600) << c;
    // One row per station port of the tenant, sorted by station number.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(2, 1), g.TextMatrix(3, 1)}), (QStringList{"200", "201", "202"}));
    // Coded columns: a list of their own choices, nothing typed.
    g.Select(RowOf(4), 2);
    g.EditCell();
    EXPECT_EQ(g.ComboEntries(), (QStringList{"Standard", "Executive"}));
    g.CancelEdit();
    g.Select(RowOf(4), 3);
    g.EditCell();
    EXPECT_EQ(g.ComboEntries(), (QStringList{"Handset", "Headset"}));
    g.CancelEdit();
    Type(4, 2, "Executive");
    EXPECT_EQ(Cell(4, 2), "Standard");
    EXPECT_EQ(SheetModified, vbFalse);
    // Port and station are not editable.
    g.SimulateEdit(RowOf(4), 1, "299");
    EXPECT_EQ(Cell(4, 1), "201");
}

TEST_F(Mmc100Test, StoredCodesNullAnd255AndMissingRecords)
{
    Insert("100", {4, 1, 1});
    Insert("100", {5, 255, Null});
    // port 6: no record
    ASSERT_NE(Open(100), nullptr);
    struct Case {
        int port;
        const char *type;
        const char *headset;
    };
    for (const Case &c : {Case{4, "Executive", "Headset"}, Case{5, "Standard", "Handset"}, Case{6, "Standard", "Handset"}}) {
        EXPECT_EQ(Cell(c.port, 2), c.type) << c.port;
        EXPECT_EQ(Cell(c.port, 3), c.headset) << c.port;
    }
}

TEST_F(Mmc100Test, RoundTripStartsBelowTheHeaderRow)
{
    Insert("100", {5, 255, Null});
    ASSERT_NE(Open(100), nullptr);
    ASSERT_TRUE(Pick(6, 2, "Executive"));
    ASSERT_TRUE(Pick(4, 3, "Headset"));
    EXPECT_EQ(SheetModified, vbTrue);
    Grid().SetTextMatrix(RowOf(5), 3, ""); // an empty cell stores the default, not 0 - 10
    const SaveOutcome outcome = Save(100);
    ASSERT_TRUE(outcome.Done) << outcome.Problems.join('\n').toStdString();
    // Every port row is written, the header row never (no port 0 from "Port").
    EXPECT_EQ(Ports(100), (QList<int>{4, 5, 6}));
    EXPECT_EQ(Record(100, 4), (QVariantList{0, 1}));
    EXPECT_EQ(Record(100, 5), (QVariantList{255, 0})); // the untouched 255 stays, the emptied cell is 0
    EXPECT_EQ(Record(100, 6), (QVariantList{1, 0}));
    Reload(100);
    EXPECT_EQ(Cell(6, 2), "Executive");
    EXPECT_EQ(Cell(4, 3), "Headset");
    EXPECT_EQ(Cell(5, 2), "Standard");
}

TEST_F(Mmc100Test, BeforeV302TheSecondColumnIsHiddenAndItsFieldKept)
{
    ActiveVersion = 301;
    Insert("100", {4, 1, 1});
    ASSERT_NE(Open(100), nullptr);
    EXPECT_EQ(Grid().ColWidth(3), 0);
    EXPECT_EQ(Cell(4, 2), "Executive");
    EXPECT_EQ(Cell(4, 3), "");
    ASSERT_TRUE(Pick(4, 2, "Standard"));
    ASSERT_TRUE(Save(100).Done);
    EXPECT_EQ(Record(100, 4), (QVariantList{0, 1}));
}

TEST_F(Mmc100Test, TenantTwoShowsItsNumbers)
{
    ASSERT_NE(Open(100), nullptr);
    Reload(100, 1);
    // Port 6 has no number in tenant 2.
    EXPECT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Cell(4, 1), "301");
    EXPECT_EQ(Cell(5, 1), "302");
}

TEST_F(Mmc100Test, ATextThatIsNoChoiceIsRefusedAndNeverSaved)
{
    Insert("100", {4, 1, 1});
    ASSERT_NE(Open(100), nullptr);
    // A choice of the other column is no choice here either.
    for (const QString &text : {QStringLiteral("Headset"), QStringLiteral("Boss")}) {
        scripted().Clear();
        Enter(4, 2, text);
        EXPECT_EQ(CellEditAccepted, vbFalse) << text.toStdString();
        EXPECT_EQ(Cell(4, 2), "Executive");
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2012)});
    }
    // Whatever reaches the saver anyway is reported and nothing is written.
    Grid().SetTextMatrix(RowOf(5), 2, "Headset");
    scripted().Clear();
    const SaveOutcome outcome = Save(100);
    EXPECT_FALSE(outcome.Done);
    ASSERT_EQ(outcome.Problems.size(), 1);
    EXPECT_TRUE(outcome.Problems[0].contains("Headset")) << outcome.Problems[0].toStdString();
    EXPECT_EQ(Ports(100), QList<int>{4});
}

} // namespace
