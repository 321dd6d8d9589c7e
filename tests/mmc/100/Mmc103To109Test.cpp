// MMC 103, 104 and 109: codes, texts and defaults on load, what a save stores, and the texts that
// are not one of a column's choices.
#include "StationSheetFixture.h"
#include "support/StoredNull.h"

namespace {

class Mmc103To109Test : public StationSheetTest {};

TEST_F(Mmc103To109Test, Mmc103CodesAndDefaults)
{
    Insert("103", {4, 2});
    Insert("103", {5, 255});
    ASSERT_NE(Open(103), nullptr);
    EXPECT_EQ(Grid().TextMatrix(0, 2), "Answer Mode");
    EXPECT_EQ(Cell(4, 2), "Auto Answer");
    EXPECT_EQ(Cell(5, 2), "Ring");
    EXPECT_EQ(Cell(6, 2), "Ring");
    ASSERT_TRUE(Pick(5, 2, "Voice Announce"));
    ASSERT_TRUE(Save(103).Done);
    EXPECT_EQ(Ports(103), (QList<int>{4, 5})); // port 6 was left as loaded: no record
    EXPECT_EQ(Record(103, 4), QVariantList{2});
    EXPECT_EQ(Record(103, 5), QVariantList{1});
    ASSERT_TRUE(Pick(6, 2, "Auto Answer"));
    ASSERT_TRUE(Save(103).Done);
    EXPECT_EQ(Record(103, 6), QVariantList{2});

    Grid().SetTextMatrix(RowOf(4), 2, "Loud Ring");
    const SaveOutcome outcome = Save(103);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(Record(103, 4), QVariantList{2});
}

TEST_F(Mmc103To109Test, Mmc104NamesAreTrimmedAndLongNamesRefused)
{
    Insert("104", {4, "Reception"});
    Insert("104", {5, "   "});
    ASSERT_NE(Open(104), nullptr);
    EXPECT_EQ(Cell(4, 2), "Reception");
    EXPECT_EQ(Cell(5, 2), "");
    EXPECT_EQ(Cell(6, 2), "");
    Type(5, 2, "Conference Room"); // the key filter stops at 11 bytes
    EXPECT_EQ(Cell(5, 2), "Conference ");
    // Twelve bytes once trimmed: typing refuses them, so the Save refuses them and writes nothing.
    Grid().SetTextMatrix(RowOf(6), 2, "  Warehouse-12  ");
    const SaveOutcome refused = Save(104);
    EXPECT_FALSE(refused.Done);
    ASSERT_EQ(refused.Problems.size(), 1);
    EXPECT_TRUE(refused.Problems[0].contains(QStringLiteral("\"Warehouse-12\""))) << refused.Problems[0].toStdString();
    EXPECT_EQ(Record(104, 5), QVariantList{"   "});
    EXPECT_EQ(Ports(104), (QList<int>{4, 5}));
    Grid().SetTextMatrix(RowOf(6), 2, "  Warehouse-1  "); // as a paste could leave it
    ASSERT_TRUE(Save(104).Done);
    EXPECT_EQ(Record(104, 4), QVariantList{"Reception"});
    EXPECT_EQ(Record(104, 5), QVariantList{"Conference"});
    EXPECT_EQ(Record(104, 6), QVariantList{"Warehouse-1"});
}

TEST_F(Mmc103To109Test, Mmc109LoadCases)
{
    Insert("109", {4, Null, Null, Null});
    Insert("109", {5, 0, 1, 1});
    // port 6: no record, the defaults of the reference rows
    ASSERT_NE(Open(109), nullptr);
    EXPECT_EQ((QStringList{Grid().TextMatrix(0, 2), Grid().TextMatrix(0, 3), Grid().TextMatrix(0, 4)}),
              (QStringList{"Call Forward", "Do Not Disturb", "Paging"}));
    struct Case {
        int port;
        QStringList texts;
    };
    for (const Case &c : {Case{4, {"Forward Allowed", "DND Allowed", "Paging Allowed"}},
                          Case{5, {"Forward Denied", "DND Denied", "Paging Denied"}},
                          Case{6, {"Forward Allowed", "DND Allowed", "Paging Allowed"}}})
        EXPECT_EQ((QStringList{Cell(c.port, 2), Cell(c.port, 3), Cell(c.port, 4)}), c.texts) << c.port;
}

TEST_F(Mmc103To109Test, Mmc109RoundTripAndEmptyCells)
{
    Insert("109", {5, 0, 1, 1});
    ASSERT_NE(Open(109), nullptr);
    ASSERT_TRUE(Pick(5, 4, "Paging Allowed"));
    ASSERT_TRUE(Pick(4, 2, "Forward Denied"));
    Grid().SetTextMatrix(RowOf(6), 3, ""); // an empty cell stores 0
    ASSERT_TRUE(Save(109).Done);
    EXPECT_EQ(Ports(109), (QList<int>{4, 5, 6}));
    EXPECT_EQ(Record(109, 4), (QVariantList{0, 0, 0}));
    EXPECT_EQ(Record(109, 5), (QVariantList{0, 1, 0}));
    EXPECT_EQ(Record(109, 6), (QVariantList{1, 0, 0}));
    Reload(109);
    EXPECT_EQ(Cell(5, 4), "Paging Allowed");
    EXPECT_EQ(Cell(4, 2), "Forward Denied");
}

TEST_F(Mmc103To109Test, Mmc109TextsThatAreNoChoiceAreRefusedAndNeverSavedAsCodes)
{
    Insert("109", {4, 1, 0, 0});
    ASSERT_NE(Open(109), nullptr);
    // Typing gives nothing: the pick list is the only way in.
    Type(4, 3, "DND Denied");
    EXPECT_EQ(Cell(4, 3), "DND Allowed");
    // A text arriving otherwise is refused with a message, a choice of another column too.
    for (const QString &text : {QStringLiteral("Forward Denied"), QStringLiteral("Maybe")}) {
        scripted().Clear();
        Enter(4, 3, text);
        EXPECT_EQ(CellEditAccepted, vbFalse);
        EXPECT_EQ(Cell(4, 3), "DND Allowed");
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2012)});
    }
    Enter(4, 3, "DND Denied");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    // The saver reports what reaches it anyway; the stored record stays as it was.
    Grid().SetTextMatrix(RowOf(4), 4, "Maybe");
    const SaveOutcome outcome = Save(109);
    EXPECT_FALSE(outcome.Done);
    ASSERT_EQ(outcome.Problems.size(), 1);
    EXPECT_TRUE(outcome.Problems[0].contains("Paging")) << outcome.Problems[0].toStdString();
    EXPECT_EQ(Record(109, 4), (QVariantList{1, 0, 0}));
    EXPECT_EQ(Ports(109), QList<int>{4});
}

} // namespace

namespace {

// A layout with two caption rows: every saver starts below them and never writes a caption as a port.
class TwoCaptionRowsTest : public StationSheetTest {};

TEST_F(TwoCaptionRowsTest, SaversStartBelowTheFixedRows)
{
    for (qint16 mmc : {100, 101, 103, 104, 109}) {
        AddDraw(mmc, {{"selectors", "10"},
                      {"fixed_cols", 2},
                      {"fixed_rows", 2},
                      {"cols", mmc == 109   ? 5
                               : mmc == 100 ? 4
                                            : 3},
                      {"rows", 2},
                      {"col_width", 1200}});
        ASSERT_NE(Open(mmc), nullptr) << mmc;
        ASSERT_EQ(Grid().FixedRows(), 2);
        Grid().SetTextMatrix(1, 0, "7"); // a caption row that reads as a port number
        // As if every data row had been changed: each gets its record, the caption row none.
        CountEveryCellChanged();
        const SaveOutcome outcome = Save(mmc);
        EXPECT_TRUE(outcome.Done) << mmc << outcome.Problems.join('\n').toStdString();
        EXPECT_EQ(Ports(mmc), (QList<int>{4, 5, 6})) << mmc;
    }
}

} // namespace
