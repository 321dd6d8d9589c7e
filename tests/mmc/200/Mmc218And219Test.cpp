// MMC 218 (door phone ports by model and card, devices carried into 724 and 9991) and MMC 219 (times).
#include "TenantSheetFixture.h"
#include "support/StoredNull.h"

#include "shell/common/LangText.h"

namespace {

// Checks what MMC 218 and 219 show for a given model, card and set of records, and what a Save
// then stores. Each test sets SystemModel or fills the tables first, since a sheet builds its rows
// when it loads, then opens the sheet through Reopen, types into cells and compares the raw table
// rows. Table 999 holds the fitted card, and for 218 a Save can reach three tables: 218 itself,
// 724 and 9991.
class Mmc218And219Test : public TenantSheetTest {
protected:
    // Unloads the open sheets before opening the wanted one, so the rows under test come from a
    // fresh load and not from a sheet opened under an earlier model or card.
    void Reopen(qint16 mmc, qint16 tenant = 0)
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        ASSERT_NE(OpenFor(mmc, tenant), nullptr);
    }
    // Takes the row across its full width, column 0 included, so a comparison also fails when the
    // sheet gains or loses a column.
    QStringList RowCells(int row)
    {
        QStringList cells;
        for (int c = 0; c < Grid().Cols(); ++c)
            cells << Cell(row, c);
        return cells;
    }
};

// Model 17 offers port 13 and model 25 port 20, both without a card. Model 12 offers nothing until
// 999 holds card 3, then ports 28 to 30.
TEST_F(Mmc218And219Test, DoorPhonePortsFollowModelAndCard)
{
    Port(28, 255, "280", Null);
    Insert("218", {20, 255});
    struct Case {
        int model;
        bool card;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {17, false, {{"13", "361", "Door phone"}}},
        {25, false, {{"20", "362", "Not used"}}},
        {12, false, {}},
        {12, true, {{"28", "280", "Not used"}, {"29", "364", "Not used"}, {"30", "365", "Not used"}}},
    };
    for (const Case &c : cases) {
        SystemModel = qint16(c.model);
        // Cleared on each pass, so a card inserted for one case cannot decide the rows of the
        // next.
        SystemDb.Execute("DELETE FROM 999");
        if (c.card)
            Insert("999", {0, 1, 3});
        Reopen(218);
        // Collected from row 1, below the heading, so a sheet without ports compares equal to an
        // empty list.
        QList<QStringList> rows;
        for (int r = 1; r < Grid().Rows(); ++r)
            rows << RowCells(r);
        EXPECT_EQ(rows, c.rows) << c.model;
    }
}

// One choice is stored under two codes: "Door phone with chime" becomes 2 in 218 but device 14 in
// 724 and 9991, and "Not used" becomes 3 in 218 but 255 in the other two.
TEST_F(Mmc218And219Test, DeviceChoiceReachesTheNumberingAndThePortTable)
{
    SystemModel = 12;
    Insert("999", {0, 1, 3});
    Port(28, 255, "280", Null);
    Port(29, 255, Null, Null);
    Insert("9991", {28, 255, 0, 1, 0});
    Insert("9991", {29, 255, 0, 1, 1});
    Reopen(218);
    const QStringList before724 = Rows("724");
    ASSERT_TRUE(Save(218).Done);
    EXPECT_EQ(Rows("724"), before724); // nothing changed: nothing written
    EXPECT_TRUE(Rows("218").isEmpty());

    SetCell(RowOf(28), 2, "Door phone with chime");
    SetCell(RowOf(29), 1, "290");
    SetCell(RowOf(29), 2, "Not used");
    ASSERT_TRUE(Save(218).Done);
    EXPECT_TRUE(Rows("724").contains("28,14,280,<null>"));
    EXPECT_TRUE(Rows("724").contains("29,255,290,<null>"));
    EXPECT_EQ(Rows("9991"), (QStringList{"28,14,0,1,0", "29,255,0,1,1"}));
    EXPECT_EQ(Rows("218"), (QStringList{"28,2", "29,3"})); // the rows changed; 30 was left as loaded

    SetCell(RowOf(30), 2, "Intercom"); // no such device: refused, nothing written
    EXPECT_FALSE(Save(218).Done);
    EXPECT_EQ(Rows("218"), (QStringList{"28,2", "29,3"}));

    // A number the numbering sheet changed while this sheet was open is not put back by a Save that
    // left the number alone.
    Reopen(218);
    SystemDb.Execute("UPDATE [724] SET tenant1_no = '281' WHERE port_no = 28");
    SetCell(RowOf(28), 2, "Not used");
    ASSERT_TRUE(Save(218).Done);
    // The device went from 14 back to 255 while 281 stayed, so the Save wrote the device without
    // the 280 loaded earlier.
    EXPECT_EQ(Rows("724").filter(QRegularExpression("^28,")), QStringList{"28,255,281,<null>"});
}

TEST_F(Mmc218And219Test, TimesAreReadAndWrittenAsFourDigits)
{
    Insert("219", {0, 1, "0830", "5", "830", "21", Null, "2130", "0805", "2105"});
    Reopen(219);
    const int row = Grid().FixedRows();
    // After the mode, each time fills two cells and the rings one. "830" splits into "8" and "30",
    // while "21" is too short for a time and leaves both cells empty, as Null does.
    EXPECT_EQ(RowCells(row), (QStringList{"Automatic by the time table", "08", "30", "5", "8", "30", "", "", "", "", "21", "30",
                                          "08", "05", "21", "05"}));
    const QStringList before = Rows("219");
    ASSERT_TRUE(Save(219).Done);
    EXPECT_EQ(Rows("219"), before); // "830", "21" and "5" stay as stored

    struct Case {
        QString hours, minutes;
        bool saved;
        QString stored; // field 2
    };
    // Hours and minutes are padded to two digits each, so 8 and 5 give "0805". A time with one
    // half blank is stored as Null and not refused; 24 hours, 60 minutes or three digits refuse
    // the Save.
    const Case cases[] = {
        {"8", "5", true, "0805"},   {"21", "5", true, "2105"},  {"8", "30", true, "0830"},
        {"21", "30", true, "2130"}, {"", "30", true, "<null>"}, {"8", "", true, "<null>"},
        {"24", "00", false, ""},    {"10", "60", false, ""},    {"100", "30", false, ""},
    };
    for (const Case &c : cases) {
        Reload(219);
        SetCell(row, 1, c.hours);
        SetCell(row, 2, c.minutes);
        SetCell(row, 3, "7");
        // Read again for each case, because the accepted cases before it have changed the record.
        const QStringList old = Rows("219");
        EXPECT_EQ(Save(219).Done, c.saved) << c.hours.toStdString() << ":" << c.minutes.toStdString();
        const QStringList now = Rows("219");
        ASSERT_EQ(now.size(), 1);
        // The 7 typed as rings is stored as "07", right behind the time.
        if (c.saved)
            EXPECT_TRUE(now[0].startsWith("0,1," + c.stored + ",07,")) << now[0].toStdString();
        else
            EXPECT_EQ(now, old);
    }
}

// A single digit is stored with a leading zero, 7 as "07", and two digits as typed. A letter or a
// third digit refuses the Save and leaves the record as it was.
TEST_F(Mmc218And219Test, RingsAreOneOrTwoDigitsAndNeverPaddedOrCut)
{
    Insert("219", {0, 1, "0830", "05", Null, Null, Null, Null, Null, Null});
    Reopen(219);
    const int row = Grid().FixedRows();
    const struct {
        QString rings;
        bool saved;
        QString stored; // field 3
    } cases[] = {{"7", true, "07"}, {"12", true, "12"}, {"a", false, ""}, {"123", false, ""}, {"1a", false, ""}};
    for (const auto &c : cases) {
        Reload(219);
        SetCell(row, 3, c.rings);
        const QStringList old = Rows("219");
        const SaveOutcome outcome = Save(219);
        EXPECT_EQ(outcome.Done, c.saved) << c.rings.toStdString();
        if (c.saved) {
            EXPECT_EQ(Rows("219")[0].section(',', 3, 3), c.stored);
        } else {
            EXPECT_EQ(Rows("219"), old);
            ASSERT_EQ(outcome.Problems.size(), 1);
            // Refused by the cell's rule (digits, two at most) before the saver, named by sheet, row and column.
            EXPECT_EQ(outcome.Problems[0], "MMC 219: Row 1, column Rings: the cell does not take \"" + c.rings +
                                               "\" (a character it refuses, or more characters than it holds).");
        }
    }
}

// A tenant without a record is offered an empty row on some models: saving it untouched stores
// nothing, a change stores the row.
TEST_F(Mmc218And219Test, TenantWithoutTimesGetsARowByModelAndCard)
{
    struct Case {
        int model;
        int card; // card_id fitted, 0 none
        bool row;
    };
    // Neither model nor card decides alone: card 41 gives a row on model 5 but none on 18 or 10,
    // and model 5 without a card gives none.
    const Case cases[] = {{5, 41, true}, {5, 0, false}, {14, 7, true}, {18, 41, false}, {10, 41, false}};
    for (const Case &c : cases) {
        SystemModel = qint16(c.model);
        SystemDb.Execute("DELETE FROM 999");
        if (c.card)
            Insert("999", {0, 1, c.card});
        Reopen(219);
        EXPECT_EQ(Grid().Rows() > Grid().FixedRows(), c.row) << c.model;
        // Save is enabled exactly when there is a row to save.
        EXPECT_EQ(ActiveSheet()->ButtonEnabled(FnSave), c.row) << c.model;
        if (!c.row)
            continue;
        const int row = Grid().FixedRows();
        EXPECT_EQ(Cell(row, 0), "Manual");
        ASSERT_TRUE(Save(219).Done) << c.model;
        EXPECT_TRUE(Rows("219").isEmpty()) << c.model << ": " << Rows("219").join(" / ").toStdString();
        SetCell(row, 1, "8");
        SetCell(row, 2, "30");
        ASSERT_TRUE(Save(219).Done) << c.model;
        const QStringList stored = Rows("219");
        ASSERT_EQ(stored.size(), 1) << c.model;
        // "Manual" is stored as 0 behind tenant 0, and 8 and 30 are joined as "0830".
        EXPECT_TRUE(stored[0].startsWith("0,0,0830,")) << stored[0].toStdString();
        // The next case again needs a tenant without a record, or its row would come from this
        // one.
        SystemDb.Execute("DELETE FROM 219");
    }
}

} // namespace
