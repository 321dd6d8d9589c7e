// The sheets of the 850 group: 850's flag bits and card rows, 852-854 round trips with what they keep,
// 856's ports and markers, 859's versions, 860's rows by model with its two switches, 8511.
#include "mmc/999/CardFixture.h"
#include "support/StoredNull.h"

#include "mmc/850/Mmc850Group.h"

#include <gtest/gtest.h>

namespace {

// Each test sets the model or version its sheet depends on, stores records, opens the sheet and
// checks its cells, then in most cases saves and compares the table. The model is set before Open,
// since it decides which rows appear and how codes are read. Some sheets also draw on other
// tables: 850 lists the cards of 999, and 853 and 856 take station numbers from 724. The 860 test
// also reads two switches that live outside the sheet and have to follow it.
class Mmc850GroupTest : public CardFixture {
protected:
    // A record of n equal fields, Null by default, so that a test sets only the fields it looks
    // at.
    static QVariantList Bytes(int n, const QVariant &value = Null)
    {
        QVariantList v;
        for (int i = 0; i < n; ++i)
            v << value;
        return v;
    }
};

TEST_F(Mmc850GroupTest, Mmc850ShowsBitsLeftmostFirstAndListsEveryTrunkCard)
{
    SystemModel = 12;
    // Field n of the fixed part shows in row n + 1: field 0 (7) in row 1, field 8 in row 9, field
    // 11 in row 12. That field's 5 shows as 10100000, with bit 0 leftmost.
    QVariantList rec = Bytes(56);
    rec[0] = 7;
    rec[8] = 4;   // card 4 of the model's kind
    rec[9] = 200; // no such card
    rec[11] = 5;
    rec[12] = 1;
    rec[16] = 2;
    // From field 26 on there is one byte per slot, with a bit per unit. The value 2 has only bit 1
    // set, so YEG 2 is flagged and YEG 1 is not.
    rec[26 + 4] = 2; // cabinet 0 slot 4: unit 2 flagged
    // Bit 7 alone, which shows as 00000001 because bit 0 is on the left.
    rec[26 + 6] = 128;
    Add("850", rec);
    Add("999", {0, 4, 29});
    Add("999", {0, 6, 36});
    for (int s = 7; s <= 11; ++s) // more cards than the layout has rows for
        Add("999", {0, s, 23});
    // Cards in no slot (slot or cabinet not set): no row shows them.
    Add("999", {0, 255, 29});
    Add("999", {Null, 3, 36});
    frmChild *s = Open(850);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Grid().TextMatrix(1, 2), QStringLiteral("7"));
    EXPECT_EQ(Grid().TextMatrix(2, 2), QString());
    EXPECT_EQ(Grid().TextMatrix(9, 2), QStringLiteral("DLI8"));
    EXPECT_EQ(Grid().TextMatrix(10, 2), GetLangText(10000));
    EXPECT_EQ(Grid().TextMatrix(12, 2), QStringLiteral("10100000"));
    EXPECT_EQ(Grid().TextMatrix(13, 2), GetLangText(294));
    EXPECT_EQ(Grid().TextMatrix(17, 2), GetLangText(295)) << "only 1 means yes";
    // A card's rows name its slot as the card sheet does.
    EXPECT_EQ(Row(Grid(), 27), (QStringList{"Uni-Slot2", "YEG 1", GetLangText(295)}));
    EXPECT_EQ(Row(Grid(), 28), (QStringList{"Uni-Slot2", "YEG 2", GetLangText(294)}));
    // Rows 0 to 26 are the header and the fixed part. Six cards take two rows each and the ZOVAK
    // card takes one, which makes 40. That card comes last, in row 39, although slots 7 to 11 are
    // numbered above its own.
    ASSERT_EQ(Grid().Rows(), 27 + 2 * 6 + 1);
    EXPECT_EQ(Row(Grid(), 39), (QStringList{"Uni-Slot4", "ZOVAK", "00000001"}));
    for (int r : {3, 6, 9, 26})
        EXPECT_EQ(Grid().RowHeight(r), 0) << r;
    for (int r : {1, 7, 27, 39})
        EXPECT_NE(Grid().RowHeight(r), 0) << r;
    EXPECT_FALSE(s->ButtonEnabled(FnSave));
}

TEST_F(Mmc850GroupTest, Mmc852And854SaveOnlyWhatChangedAndKeepUnsetValues)
{
    // The stored index 0 shows as 1, and 255 shows as Off. The spaces around the text have to
    // survive both the display and the save.
    Add("852", {0, 2, 255, "  Wake  ", Null});
    Add("852", {4, 9, 1, "Lunch", "x"}); // 9 has no item text
    Open(852);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "Daily", "Off", "  Wake  ", ""}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"5", "9", "Once", "Lunch", "x"})) << "a code without an item text shows its number";
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 852"));
    ASSERT_TRUE(Save(852).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 852")), before);
    Grid().SetTextMatrix(2, 1, QStringLiteral("Weekdays"));
    // The first column is typed as shown, one above what is stored: 6 becomes index 5.
    Grid().SetTextMatrix(2, 0, QStringLiteral("6"));
    ASSERT_TRUE(Save(852).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 852")).last(), QStringLiteral("5/3/1/Lunch/x"));

    // Here 255 stands for a value that is not set and shows as blank.
    Add("854", {8, 30, 5, 255, 1});
    Add("854", {255, 255, 255, 255, 255});
    Open(854);
    EXPECT_EQ(Row(Grid(), 1).mid(1), (QStringList{"8", "30", "5", "", "1"}));
    EXPECT_EQ(Row(Grid(), 3).mid(1), (QStringList{"", "", "", "", ""}));
    const QStringList t854 = Rows(QStringLiteral("SELECT * FROM 854"));
    ASSERT_TRUE(Save(854).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 854")), t854) << "nothing changed: nothing written";
    // Typing in column 1 alone also turns the blank minute beside it from 255 into 0. The other
    // three fields keep their 255.
    Grid().SetTextMatrix(2, 1, QStringLiteral("7"));
    ASSERT_TRUE(Save(854).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 854"))[1], QStringLiteral("7/0/255/255/255")) << "a blank minute is 0";
}

TEST_F(Mmc850GroupTest, Mmc853KeepsTheRowsItDoesNotShow)
{
    SystemModel = 12;
    Add("724", {0, 0, "201", Null});
    // The first number is only spaces, so the row for port 1 takes the other one, 302. Port 2 has
    // no record here and so gets no row.
    Add("724", {1, 0, "  ", "302"});
    // The fields are the port, the type and the state. Of the five records of type 2, only ports 0
    // and 1 have both a station number and a state of 0 or 1, so just these two are shown.
    Add("853", {0, 2, 1});
    Add("853", {1, 2, 0});
    Add("853", {2, 2, 0});    // no station number: not shown, kept
    Add("853", {3, 2, 2});    // state 2: kept apart
    Add("853", {4, 2, Null}); // Null state: kept
    Add("853", {7, 5, 1});    // another type
    Open(853);
    Reload(853, 2);
    EXPECT_EQ(Grid().TextMatrix(0, 1), GetLangText(8351));
    ASSERT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"0", "201", "Enabled"}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"1", "302", "Disabled"}));
    Grid().SetTextMatrix(2, 2, QStringLiteral("Enabled"));
    // Row 2 holds a good edit at the same time, so one bad cell has to fail the save as a whole.
    // Once the cell is put right, the same edit goes through.
    Grid().SetTextMatrix(1, 2, QStringLiteral("Nonsense"));
    const SaveOutcome bad = Save(853, 2);
    EXPECT_FALSE(bad.Done) << "an unknown state is refused, never stored as a negative code";
    Grid().SetTextMatrix(1, 2, QStringLiteral("Enabled"));
    ASSERT_TRUE(Save(853, 2).Done);
    // Only port 1 changes, from 0 to 1. The four records without a row are still there with their
    // old states, Null included.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 853")), (QStringList{"0/2/1", "1/2/1", "2/2/0", "3/2/2", "4/2/Null", "7/5/1"}));
    Reload(853, 5);
    EXPECT_EQ(Grid().TextMatrix(0, 1), GetLangText(8277));
    // For type 5 the second column shows the index plus 1 instead of a station number, and the
    // header text changes with it.
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"7", "8", "Enabled"}));
}

// The labels of the fixed columns below the header ("text at row,col") that the grid cannot show
// whole; hidden rows and columns do not count.
QStringList RowLabelsNotShownWhole(const grid::FlexGrid &g)
{
    // Measured in the grid's own font, since the widths depend on it.
    const QFontMetrics metrics(g.font());
    QStringList cut;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (g.RowHeight(r) == 0)
            continue;
        for (int c = 0; c < g.FixedCols(); ++c) {
            const QString text = g.TextMatrix(r, c).trimmed();
            if (text.isEmpty() || g.ColWidth(c) == 0)
                continue;
            // Column widths are in twips, so they are turned into pixels before the comparison.
            // Six pixels are held back, which means that a label as wide as its column already
            // counts as cut.
            if (metrics.horizontalAdvance(text) > g.ColWidth(c) / grid::TwipsPerPixel - 6)
                cut << QStringLiteral("%1 at %2,%3").arg(text).arg(r).arg(c);
        }
    }
    return cut;
}

TEST_F(Mmc850GroupTest, Mmc856And859ShowWhatTheSystemReports)
{
    SystemModel = 9;
    Add("724", {5, 0, "  ", "305"});
    // Field 0 is the port and field 1 the position, so this record fills row 3 and takes its
    // number 305 from 724. Of the later fields, 111 shows a text of its own, 255 and Null share
    // another, and 0 shows as a plain 0.
    Add("856", {5, 2, 1, 2, 3, 4, 111, 255, Null, 0});
    Add("856", {381, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Position 255 marks an entry that gets no row, which leaves three rows below the header.
    Add("856", {380, 255, 0, 0, 0, 0, 0, 0, 0, 0}); // a free entry
    Add("856", {32767, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    Open(856);
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("Orvik")) << "a port above the model's range";
    EXPECT_EQ(Grid().TextMatrix(2, 1), QString());
    EXPECT_EQ(Row(Grid(), 3),
              (QStringList{"3", "305", "1", "2", "3", "4", GetLangText(9183), GetLangText(9231), GetLangText(9231), "0"}));

    // All fields start as 255, which shows as the text 10000 in row 3. The version in row 1 comes
    // from field 25 (12) on model 6 and from field 20 (7) on model 10, and one digit is filled up
    // to two: V07.
    QVariantList rec = Bytes(26, 255);
    rec[2] = 4;
    rec[3] = 250;
    rec[20] = 7;
    rec[21] = 10;
    rec[25] = 12;
    Add("859", rec);
    // The same record is opened under both models, so any difference between the passes comes from
    // the model alone.
    for (int model : {10, 6}) {
        SystemModel = quint8(model);
        frmChild *s = Open(859);
        EXPECT_EQ(Grid().TextMatrix(1, 3), model == 6 ? QStringLiteral("V12") : QStringLiteral("V07")) << model;
        EXPECT_EQ(Grid().TextMatrix(2, 3), QStringLiteral("V10"));
        EXPECT_EQ(Grid().TextMatrix(3, 3), GetLangText(10000));
        EXPECT_EQ(Grid().TextMatrix(4, 2), GetLangText(10000)) << "a card the model's kind lacks";
        EXPECT_EQ(Grid().RowHeight(6) == 0, model == 6) << model;
        EXPECT_EQ(RowLabelsNotShownWhole(Grid()), QStringList()) << model;
        // Closes the sheet so that the next pass opens it again under the other model.
        s->Unload();
    }
}

TEST_F(Mmc850GroupTest, Mmc860HidesRowsByModelAndItsSwitchesFollowTheSheet)
{
    struct Case {
        int model;
        int version;
        QList<int> hidden;
        QList<int> shown;
    };
    const Case cases[] = {
        {10, 300, {2, 6, 7, 8}, {3, 9}}, {11, 300, {2, 7, 8}, {6}}, {3, 300, {}, {2, 6, 7, 8}}, {33, 206, {}, {2, 6}}};
    for (const Case &c : cases) {
        // Model and version are both set before Open. Row 6, for example, is hidden on model 10
        // but shown on model 11.
        SystemModel = quint8(c.model);
        ActiveVersion = qint16(c.version);
        frmChild *s = Open(860);
        for (int r : c.hidden)
            EXPECT_EQ(Grid().RowHeight(r), 0) << c.model << " row " << r;
        for (int r : c.shown)
            EXPECT_NE(Grid().RowHeight(r), 0) << c.model << " row " << r;
        EXPECT_EQ(Grid().RowHeight(1), 0) << "Reserved rows are hidden";
        s->Unload();
    }

    // Model 33, 2.06: field 25 drives Mmc860Flag25, row 6 Mmc860Flag5; other fields stay as stored.
    QVariantList rec = Bytes(27, 255);
    // Field n shows in row n + 1, so field 2 is row 3 and its code 1 reads "4 Digits". Field 7
    // stays 255 and leaves row 8 blank.
    rec[2] = 1;
    rec[5] = 0;
    rec[6] = 40;
    rec[25] = 3;
    rec[26] = 77;
    Add("860", rec);
    SystemModel = 33;
    ActiveVersion = 206;
    Open(860);
    // The switch is already set once the sheet is open. The stored 3 counts as on, and on is held
    // as -1.
    EXPECT_EQ(Mmc860Flag25, -1);
    EXPECT_EQ(Grid().TextMatrix(3, 1), QStringLiteral("4 Digits"));
    EXPECT_EQ(Grid().TextMatrix(7, 1), QStringLiteral("40"));
    EXPECT_EQ(Grid().TextMatrix(8, 1), QString());
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 860"));
    const SaveOutcome unchanged = Save(860);
    ASSERT_TRUE(unchanged.Done) << unchanged.Problems.join(QLatin1Char('\n')).toStdString();
    // The comparison covers the 3 in field 25 too: it acts as on, yet must not be rewritten as 1.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 860")), before) << "an unchanged save keeps every field";
    EXPECT_EQ(Mmc860Flag5, 0);
    // Row 6 is field 5 and row 26 is field 25. The edits move the two switches in opposite
    // directions, so a mix-up between them would show.
    Grid().SetTextMatrix(6, 1, QStringLiteral("On"));
    Grid().SetTextMatrix(26, 1, QStringLiteral("Off"));
    ASSERT_TRUE(Save(860).Done);
    EXPECT_EQ(Mmc860Flag5, -1);
    EXPECT_EQ(Mmc860Flag25, 0);
    // Split into fields so that each can be checked by its index. Field 26 was not edited and must
    // still be 77.
    const QStringList after = Rows(QStringLiteral("SELECT * FROM 860")).first().split(QLatin1Char('/'));
    EXPECT_EQ(after[5], QStringLiteral("1"));
    EXPECT_EQ(after[25], QStringLiteral("0"));
    EXPECT_EQ(after[26], QStringLiteral("77"));
}

TEST_F(Mmc850GroupTest, Mmc8511LoadsItsCodesAndSavesThem)
{
    Open(8511);
    EXPECT_EQ(Column(Grid(), 1, 0), (QStringList{"Automatic", "Automatic"})) << "an empty table shows item 1";
    ASSERT_TRUE(Save(8511).Done);
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM 8511")).isEmpty()) << "nothing changed: nothing written";
    // Marks the cells as changed without altering their text, so the save now writes the shown
    // defaults as the record 1/1.
    CountEveryCellChanged();
    ASSERT_TRUE(Save(8511).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 8511")), (QStringList{"1/1"}));
    // Changes the table behind the open sheet, so Reload is needed before the grid can show the
    // new codes: 2 reads Delayed and 0 reads Manual.
    SystemDb.Execute(QStringLiteral("UPDATE 8511 SET answer_mode = 2, transfer_mode = 0"));
    Reload(8511, 0);
    EXPECT_EQ(Column(Grid(), 1, 0), (QStringList{"Delayed", "Manual"}));
    ASSERT_TRUE(Save(8511).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 8511")), (QStringList{"2/0"}));
}

} // namespace
