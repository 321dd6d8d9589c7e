// MMC 8351 (pages by version), 837 and 8370-8375 (the two editors of table 837), 838 and 839 (the
// numbered lists).
#include "Mmc834Fixture.h"
#include "support/StoredNull.h"

#include "sheet/rules/AfterEditRules.h"

#include <gtest/gtest.h>

namespace {

using PagesAndListsTest = Mmc834Fixture;

// ---------------------------------------------------------------- 8351

TEST_F(PagesAndListsTest, Mmc8351PagesFollowTheVersion)
{
    struct Case {
        qint16 version;
        int page;
        int rows;         // Rows, the fixed row included
        QString caption1; // caption of row 1
    };
    // With one fixed row each, version 202 has 30 data rows on a single page, version 203 has 20 +
    // 6 + 5 over three pages, and version 206 has 21 + 8 + 7. The pairs 202/203 and 203/206 sit
    // around the layout changes.
    const QList<Case> cases = {
        {202, 0, 31, "Voice Codec"},       {203, 0, 21, "Voice Codec"},       {206, 0, 22, "Voice Codec"},
        {203, 1, 7, "Voice Codec"},        {206, 1, 9, "Voice Codec"},        {203, 2, 6, "Multiframe Counter"},
        {206, 2, 8, "Multiframe Counter"}, {213, 2, 8, "Multiframe Counter"},
    };
    for (const Case &c : cases) {
        // The version is set before the sheet is opened, so that the grid is laid out anew for
        // each case.
        ActiveVersion = c.version;
        Open(8351);
        if (c.page != 0)
            Choose(c.page);
        EXPECT_EQ(Grid().Rows(), c.rows) << c.version << " page " << c.page;
        EXPECT_EQ(Cell(1, 0), c.caption1) << c.version << " page " << c.page;
        // The reserved fields are hidden, none shown under "Reserved".
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            if (Grid().RowHeight(r) != 0) {
                // Only rows with a height are tested, since a reserved field may keep its caption
                // as long as its row is hidden.
                EXPECT_NE(Cell(r, 0), "Reserved") << c.version << " page " << c.page << ", row " << r;
            }
    }
    EXPECT_EQ(Count("8351"), 0) << "loading writes nothing";
}

TEST_F(PagesAndListsTest, Mmc8351WithoutARecordShowsWhatANewRecordHolds)
{
    ActiveVersion = 213;
    Open(8351);
    EXPECT_EQ((QStringList{Cell(8), Cell(19), Cell(20)}), (QStringList{Item(8351, 165), "Standard", ""}));
    // Row 1 is hidden by its height, yet it still counts as a row, so the numbers of the rows
    // after it do not shift.
    EXPECT_EQ(Grid().RowHeight(1), 0);
    Choose(1);
    // Eight texts, one for each data row of page 1; page 2 below has seven. They are the defaults
    // shown for a missing record, which the last save of this test then turns into stored values.
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"G.711", Item(8351, 33), Item(8351, 30), "", "0", "0", "On", Item(8351, 11)}));
    Choose(2);
    EXPECT_EQ(Column(Grid(), 1), (QStringList{Item(8351, 116), Item(8351, 30), "", "0", "0", "On", Item(8351, 11)}));
    ASSERT_TRUE(Save(8351, 2).Done) << Problems();
    ASSERT_EQ(Count("8351"), 0) << "nothing changed: nothing written";
    // No cell text differs from what was loaded, so the save above wrote nothing. After this call
    // the same save on the same page stores what the page shows.
    CountEveryCellChanged();
    ASSERT_TRUE(Save(8351, 2).Done) << Problems();
    ASSERT_EQ(Count("8351"), 1) << "a changed save adds the record";
    const QStringList f = Fields("8351");
    // Page 2 stores its defaults in its own fields, while field 0, which nothing on this page
    // fills, is Null in the new record.
    EXPECT_EQ((QStringList{f[21], f[23], f[26], f[29], f[33], f[35], f[0]}),
              (QStringList{"16", "0", "0", "0", "1", "1", "Null"}));
}

TEST_F(PagesAndListsTest, Mmc8351Page0TestsTheFieldsItShows)
{
    // Every field starts as 1 and the tested ones get values of their own, so a row that reads a
    // neighbouring field shows another text.
    QVariantList r = QVariantList(41, 1);
    r[7] = 32;
    r[18] = 0;
    r[19] = 1;
    r[20] = 17;
    r[24] = 5;
    r[31] = 9;
    Store({{"8351", r}});
    ActiveVersion = 213;
    Open(8351);
    // Row 8 shows item text 100 + field 7, here 100 + 32 = 132. Row 20 shows field 24 as eight
    // binary digits, 5 being 00000101, and row 21 shows field 31 as a plain number.
    EXPECT_EQ((QStringList{Cell(8), Cell(19), Cell(20), Cell(21)}), (QStringList{Item(8351, 132), "Extended", "00000101", "9"}));
    Set(8, "G.729a 30ms");
    Set(20, "");
    Set(21, "");
    ASSERT_TRUE(Save(8351).Done) << Problems();
    QStringList f = Fields("8351");
    EXPECT_EQ((QStringList{f[7], f[18], f[19], f[24], f[31]}), (QStringList{"50", "0", "1", "0", "0"}))
        << "empty rows 20 and 21 store their own defaults in fields 24 and 31";
    Open(8351);
    Set(8, "");
    ASSERT_TRUE(Save(8351).Done) << Problems();
    // An emptied row 8 stores 65, which is the default seen on a sheet without a record: item text
    // 100 + 65 = 165.
    EXPECT_EQ(Fields("8351")[7], QStringLiteral("65"));

    // Row 2 of page 1 is kept in field 20. Each text is set on a freshly opened sheet, because the
    // save before it has changed the record; the empty text stores the default 18.
    for (const auto &[text, stored] :
         QList<std::pair<QString, QString>>{{"G.729a 70ms", "24"}, {"", "18"}, {"G.711 20ms", "17"}}) {
        Open(8351);
        Choose(1);
        Set(2, text);
        ASSERT_TRUE(Save(8351, 1).Done) << Problems();
        EXPECT_EQ(Fields("8351")[20], stored) << text.toStdString();
    }
    // The same row and field in an older version: the emptied row now stores 2 instead of 18, so
    // the default depends on the version as well as on the row.
    ActiveVersion = 205;
    Open(8351);
    Choose(1);
    Set(2, "");
    ASSERT_TRUE(Save(8351, 1).Done) << Problems();
    EXPECT_EQ(Fields("8351")[20], QStringLiteral("2"));
}

TEST_F(PagesAndListsTest, Mmc8351OneLayoutBelow203)
{
    // Below 203 the record has 30 fields, and the rows tested here each show the field numbered
    // one less: row 21 shows field 20, row 25 shows field 24.
    QVariantList r = QVariantList(30, 1);
    r[20] = 4;
    r[24] = 5;
    r[22] = 7;
    Store({{"8351", r}});
    ActiveVersion = 202;
    Open(8351);
    // Field 20 counts in steps of 10 ms, so 4 reads "40 ms". Field 24 is shown as five binary
    // digits, so 5 reads "00101".
    EXPECT_EQ((QStringList{Cell(21), Cell(23), Cell(25)}), (QStringList{"40 ms", "Standard", "00101"}));
    for (int row : {9, 13, 14, 15, 16})
        EXPECT_EQ(Grid().RowHeight(row), 0) << row;
    Set(22, "80 ms");
    // Digits fill from the left: "1" in a five-digit row means 10000, which is stored as 16 in
    // field 25. "80 ms" in row 22 is stored as 8 in field 21.
    Set(26, "1");
    ASSERT_TRUE(Save(8351).Done) << Problems();
    const QStringList f = Fields("8351");
    EXPECT_EQ((QStringList{f[21], f[25], f[22]}), (QStringList{"8", "16", "7"})) << "a display row keeps what it holds";
}

// ---------------------------------------------------------------- 837

QVariantList Item0()
{
    // Texts are kept one character code per field, and 32 is the blank, so the fields not set
    // below read as blanks at the end of a text.
    QVariantList r = QVariantList(66, 32);
    r[0] = 0;
    r[1] = 77;
    r[2] = int('P');
    // A Null inside the text is skipped, not shown as a blank: 'P', Null, 'X' reads "PX".
    r[3] = Null;
    r[4] = int('X');
    const QVariantList tail = {1, 1, 1, 2};
    for (int i = 0; i < tail.size(); ++i)
        r[16 + i] = tail[i];
    // Field 22 between these keeps its 32, so the blank inside the text has to be shown: "AB C".
    r[20] = int('A');
    r[21] = int('B');
    r[23] = int('C');
    // Fields 38 to 51, mostly two-byte numbers with the high byte first: 19 and 196 make 19 * 256
    // + 196 = 5060, and 19 with Null makes 4864. Two Nulls show empty, but 255 with 255 is the
    // number 65535.
    const QVariantList pairs = {19, 196, 19, Null, 255, 0, Null, 196, Null, Null, 255, 255, 1, 2};
    for (int i = 0; i < pairs.size(); ++i)
        r[38 + i] = pairs[i];
    r[52] = 7;
    r[53] = Null;
    r[54] = 4;
    r[55] = 0;
    r[56] = 4;
    r[57] = 1;
    r[58] = 0;
    r[59] = 1;
    // No edit in these tests concerns fields 60 to 63, so an 88 that changes reveals a save
    // writing outside its own fields.
    for (int f : {60, 61, 62, 63})
        r[f] = 88;
    r[64] = 0;
    return r;
}

QVariantList Item2()
{
    QVariantList r = QVariantList(66, 66);
    // Fields 4 to 7 hold the address 10.0.0.254. Fields 8 to 11 contain a Null, and one Null is
    // enough to show that address empty, while four times 255 in fields 14 to 17 is shown as an
    // address.
    const QVariantList head = {2, 77, 255, 1, 10, 0, 0, 254, 10, 0, Null, 254, 1, 0, 255, 255, 255, 255};
    for (int i = 0; i < head.size(); ++i)
        r[i] = head[i];
    return r;
}

TEST_F(PagesAndListsTest, Mmc837ShowsItems0And2)
{
    // The sheet joins two records in one grid of 28 rows: most rows come from item 0, the address
    // rows 23, 24 and 27 from item 2.
    Store({{"837", Item0()}, {"837", Item2()}});
    Open(837);
    const QStringList shown = Column(Grid(), 1);
    const QStringList expected = {"PX",
                                  "On",
                                  Item(837, 11),
                                  Item(837, 21),
                                  Item(837, 27),
                                  "AB C",
                                  "5060",
                                  "4864",
                                  "60",
                                  "0",
                                  "7",
                                  "196",
                                  "",
                                  "65535",
                                  "258",
                                  "0",
                                  "1024",
                                  "1025",
                                  "1",
                                  Item(837, 31),
                                  "Off",
                                  Item(837, 41),
                                  "10.0.0.254",
                                  "",
                                  Item(837, 46),
                                  Item(837, 50),
                                  "255.255.255.255",
                                  Item(837, 55)};
    EXPECT_EQ(shown, expected);
    // These rows are hidden but filled all the same, which is why the list above has texts for
    // them.
    for (int row : {1, 2, 3, 4, 16, 18, 22, 24, 25, 26, 27})
        EXPECT_EQ(Grid().RowHeight(row), 0) << row;
}

// Both editors of item 0 read back exactly what they write; neither touches the fields only the
// other writes.
TEST_F(PagesAndListsTest, BothEditorsOfTable837RoundTrip)
{
    Store({{"837", Item0()}, {"837", Item2()}});
    Open(837);
    Set(1, "AB");
    Set(7, "1024");
    Set(19, "");
    Set(23, "");
    Set(24, "192.168.1.10");
    Set(28, Item(837, 56));
    ASSERT_TRUE(Save(837).Done) << Problems();
    Open(837);
    EXPECT_EQ((QStringList{Cell(1), Cell(7), Cell(19), Cell(23), Cell(24), Cell(28)}),
              (QStringList{"AB", "1024", "", "", "192.168.1.10", Item(837, 56)}));
    QStringList item0 = FieldsWhere("SELECT * FROM 837 WHERE item = 0");
    // "AB" is stored as 65 and 66, and the blank 32 after it replaces the old 'X' in field 4. 1024
    // is split into 4 and 0 in fields 38 and 39, and the emptied row 19 stores 255 in field 58.
    EXPECT_EQ((QStringList{item0[1], item0[2], item0[3], item0[4], item0[38], item0[39], item0[58], item0[60], item0[64]}),
              (QStringList{"77", "65", "66", "32", "4", "0", "255", "88", "1"}));
    const QStringList item2 = FieldsWhere("SELECT * FROM 837 WHERE item = 2");
    // An emptied address becomes Null in all four of its fields, and the address typed in row 24
    // goes to the four fields after them, one number each.
    EXPECT_EQ(item2.mid(4, 8), (QStringList{"Null", "Null", "Null", "Null", "192", "168", "1", "10"}));

    SystemModel = 31;
    Open(8370);
    // This editor shows each byte in a row of its own: fields 50 and 51 read "1" and "2" here,
    // where sheet 837 shows them as the one number 258.
    EXPECT_EQ((QStringList{Cell(11), Cell(12), Cell(15), Cell(16), Cell(19)}), (QStringList{"70", "196", "1", "2", "4"}))
        << "fields 44 (Null: the default), 45, 50, 51 and 56 as the sub-sheets lay them out";
    Set(11, "12");
    Set(19, "7");
    ASSERT_TRUE(Save(8370).Done) << Problems();
    Open(8370);
    EXPECT_EQ((QStringList{Cell(11), Cell(19), Cell(1)}), (QStringList{"12", "7", "AB"}));
    item0 = FieldsWhere("SELECT * FROM 837 WHERE item = 0");
    EXPECT_EQ((QStringList{item0[44], item0[56], item0[58], item0[60], item0[64]}), (QStringList{"12", "7", "255", "88", "1"}))
        << "fields 58 to 65 are the 837 sheet's";

    // The item is changed on the open sheet without a reload, so the rows must now come from the
    // item 2 record saved through sheet 837.
    Choose(2);
    EXPECT_EQ((QStringList{Cell(3), Cell(4), Cell(8)}), (QStringList{"", "192.168.1.10", ""}));
    Choose(3);
    Set(1, "sip:desk@example");
    ASSERT_TRUE(Save(8370, 3).Done) << Problems();
    Open(8370);
    Choose(3);
    EXPECT_EQ(Cell(1), QStringLiteral("sip:desk@example"));
    const QStringList item3 = FieldsWhere("SELECT * FROM 837 WHERE item = 3");
    // Item 3 had no record, so the save adds one: field 1 is not on the sheet and stays Null, the
    // text starts in field 2 with 's' = 115, and blanks fill it up to field 65.
    EXPECT_EQ((QStringList{item3[0], item3[1], item3[2], item3[65]}), (QStringList{"3", "Null", "115", "32"}));
}

// Whichever sub-sheet shows an item, its rows carry the captions of that item's own rows.
TEST_F(PagesAndListsTest, Mmc837SubSheetsNameTheRowsOfTheItemShown)
{
    SystemModel = 31;
    for (qint16 mmc : {qint16(8370), qint16(8371), qint16(8373)}) {
        Open(mmc);
        Choose(0);
        EXPECT_EQ((QStringList{Cell(1, 0), Cell(5, 0), Cell(20, 0)}), (QStringList{"User Agent Name", "DTMF Mode", "Transport"}))
            << mmc << " on item 0";
        Choose(1);
        // Item 1 has a single row. The empty captions of rows 2 and 20 prove that nothing is left
        // over from item 0, which was shown just before.
        EXPECT_EQ((QStringList{Cell(1, 0), Cell(2, 0), Cell(20, 0)}), (QStringList{"SIP URI", "", ""})) << mmc << " on item 1";
        Choose(2);
        EXPECT_EQ((QStringList{Cell(1, 0), Cell(3, 0), Cell(7, 0), Cell(8, 0)}),
                  (QStringList{"Server Registration", "SIP Server IP Address", "Outbound Proxy IP Address", ""}))
            << mmc << " on item 2";
    }
}

// Whichever sub-sheet shows an item that has no record, the item's rows show the defaults of the
// item's own sheet (another sub-sheet's defaults are written for its own item: its row 5 is not the
// DTMF mode), and a Save from it stores what a Save from the item's own sheet stores.
TEST_F(PagesAndListsTest, AnItemWithoutARecordShowsAndSavesAsOnItsOwnSheet)
{
    SystemModel = 31;
    for (const int item : {0, 2}) {
        Open(qint16(8370 + item));
        // Sheet 8370 + item is the item's own sheet, and what it shows without a record is the
        // measure for the five sub-sheets below.
        const QStringList own = Column(Grid(), 1);
        for (qint16 mmc = 8370; mmc <= 8374; ++mmc) {
            Open(mmc);
            Choose(item);
            EXPECT_EQ(Column(Grid(), 1), own) << mmc << " on item " << item;
        }
    }
    const QString item0 = QStringLiteral("SELECT * FROM 837 WHERE item = 0");
    Open(8370);
    Set(1, "AB");
    ASSERT_TRUE(Save(8370).Done) << Problems();
    const QStringList saved = FieldsWhere(item0);
    // The record is removed so that the second save also starts from an empty item; otherwise it
    // would only edit the record the first save left.
    SystemDb.Execute(QStringLiteral("DELETE FROM 837 WHERE item = 0"));
    Open(8372);
    Choose(0);
    Set(1, "AB");
    ASSERT_TRUE(Save(8372).Done) << Problems();
    EXPECT_EQ(FieldsWhere(item0), saved);
}

// Each sub-sheet opens on the item it is named after, under that item's captions, with that item's
// values (a control byte in a text as a visible escape); rows the item does not have are hidden and
// closed, and an unchanged Save writes nothing.
TEST_F(PagesAndListsTest, Mmc837SubSheetsOpenOnTheirOwnItem)
{
    // Builds a text record: the item number in field 0, the character codes from field 2 on,
    // blanks in the rest.
    const auto text = [](int item, const QString &t) {
        QVariantList r = Values(66, 32);
        r[0] = item;
        for (int i = 0; i < t.size(); ++i)
            r[2 + i] = int(t.at(i).unicode());
        return r;
    };
    QVariantList item2 = Values(18);
    item2[0] = 2;
    item2[4] = 10;
    item2[5] = 0;
    item2[6] = 0;
    item2[7] = 7;
    Store({{"837", text(1, "sip:one")}, {"837", item2}, {"837", text(3, "sip:\tthree")}, {"837", text(4, "sip:four")}});
    // The fixed order makes the two readings comparable. Item 0 has no record in this test, and
    // the unchanged saves must not touch the other four.
    const QString others = QStringLiteral("SELECT * FROM 837 WHERE item > 0 ORDER BY item");
    const QStringList before = Rows(others);
    struct Case {
        qint16 mmc;
        int row;         // a row of the item's own
        QString caption; // its caption
        QString value;   // and what it shows
        int rowsShown;   // data rows not hidden (the item's reserved rows hidden too)
    };
    const Case cases[] = {
        {8370, 1, "User Agent Name", "", 14},
        {8371, 1, "SIP URI", "sip:one", 1},
        {8372, 3, "SIP Server IP Address", "10.0.0.7", 4},
        {8373, 1, "Server URI 1", "sip:\\x09three", 1}, // a control byte shown as an escape
        {8374, 1, "Server URI 2", "sip:four", 1},
    };
    for (const qint16 model : {qint16(13), qint16(31)}) {
        SystemModel = quint8(model);
        for (const Case &c : cases) {
            // The last digit of the sheet number is the item, so 8372 opens on item 2. The combo
            // box and the sheet's own index must both say so.
            const int item = c.mmc - 8370;
            Open(c.mmc);
            const std::string where = std::to_string(c.mmc) + " on model " + std::to_string(model);
            EXPECT_EQ(ActiveSheet()->cboGroup->currentIndex(), item) << where;
            EXPECT_EQ(ActiveSheet()->GroupIndex(), item) << where;
            EXPECT_EQ(Cell(c.row, 0), c.caption) << where;
            EXPECT_EQ(Cell(c.row, 1), c.value) << where;
            int shown = 0;
            for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) {
                shown += Grid().RowHidden(r) ? 0 : 1;
                // A setting is shown under what it does, a reserved one not at all.
                if (!Grid().RowHidden(r)) {
                    EXPECT_NE(Cell(r, 0), "Reserved") << where << ", row " << r;
                }
            }
            EXPECT_EQ(shown, c.rowsShown) << where;
            // The row tested is the one numbered just past the count of visible rows, row 2 for a
            // text item, and it exists only if the grid is longer than that count. An edit there
            // has to be refused.
            if (c.rowsShown < Grid().Rows() - 1) {
                EXPECT_FALSE(Grid().SimulateEdit(c.rowsShown + 1, 1, "5")) << where << ": a hidden row";
            }
            ASSERT_TRUE(Save(c.mmc, qint16(item)).Done) << where << ' ' << Problems();
        }
    }
    EXPECT_EQ(Rows(others), before) << "items 1 to 4 stay as stored";

    // An edit that keeps the escape stores the control byte again.
    Open(8373);
    ASSERT_TRUE(Grid().SimulateEdit(1, 1, "sip:\\x09tree"));
    ASSERT_TRUE(Save(8373, 3).Done) << Problems();
    const QStringList item3 = FieldsWhere("SELECT * FROM 837 WHERE item = 3");
    // The four typed characters \x09 go back into one field holding 9, so "sip:", the tab and
    // "tree" take nine fields, not twelve.
    EXPECT_EQ(item3.mid(2, 9), (QStringList{"115", "105", "112", "58", "9", "116", "114", "101", "101"}));
}

// A sub-sheet showing an item that has no record: rows whose default does not fit them show empty, and
// a Save of the item as shown stores it without refusing them; saved again and reloaded, nothing moves.
TEST_F(PagesAndListsTest, AnItemWithoutARecordIsSavedAsShownWhereItsDefaultsDoNotFit)
{
    SystemModel = 31;
    Open(8372);
    Choose(0); // item 0 on another sub-sheet
    const QStringList shown = Column(Grid(), 1);
    // Precondition: at least one default must not fit its row and show empty, or the saves below
    // would not test that case.
    ASSERT_TRUE(shown.contains(QString()));
    CountEveryCellChanged();
    ASSERT_TRUE(Save(8372).Done) << Problems();
    const QStringList first = FieldsWhere("SELECT * FROM 837 WHERE item = 0");
    // A missing record reads as one empty field, so more than one field means that the save really
    // added a record.
    ASSERT_GT(first.size(), 1);
    ASSERT_TRUE(Save(8372).Done) << Problems();
    EXPECT_EQ(FieldsWhere("SELECT * FROM 837 WHERE item = 0"), first);
    Open(8372);
    Choose(0);
    EXPECT_EQ(Column(Grid(), 1), shown);
}

// ---------------------------------------------------------------- 838, 839

TEST_F(PagesAndListsTest, Mmc838FindsEntriesByEntryNo)
{
    // A row shows the entry numbered one less. Entry 1 has a Null in its address and shows empty,
    // entry 2 has no record, and entry 40 lies beyond the rows shown here.
    Store({{"838", {0, 5, 10, 0, 0, 1}}, {"838", {1, 5, 10, Null, 0, 1}}, {"838", {40, 5, 1, 2, 3, 4}}});
    Open(838);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "10.0.0.1"}));
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"2", ""}));
    EXPECT_EQ(Row(Grid(), 3), (QStringList{"3", ""}));
    Set(1, "");
    Set(3, "192.168.1.1");
    ASSERT_TRUE(Save(838).Done) << Problems();
    // Row 2 shows empty as well but was not edited, so its partly Null address stays as stored.
    // The new entry 2 has Null in field 1, which the sheet does not show.
    EXPECT_EQ(Rows("SELECT * FROM 838 ORDER BY entry_no"),
              (QStringList{"0/5/Null/Null/Null/Null", "1/5/10/Null/0/1", "2/Null/192/168/1/1", "40/5/1/2/3/4"}))
        << "an emptied address is Null in all four fields; empty rows add nothing";
}

// Blanks after the digits do not make up the twelve digits of an address.
TEST_F(PagesAndListsTest, Mmc838AddressRuleRefusesBlankPadding)
{
    Open(838);
    // Both inputs are twelve characters long, but the first has only nine digits. The second is
    // cut into groups of three, 192 168 001 001, and loses its leading zeros.
    for (const auto &[typed, shown] : QList<std::pair<QString, QString>>{{"192168001   ", ""}, {"192168001001", "192.168.1.1"}}) {
        Set(1, "");
        // The edit rule works with these shared variables, so they are reset before each input to
        // keep the first result out of the second.
        OldCellText = QString();
        CellEditAccepted = vbTrue;
        Set(1, typed);
        qint16 mmc = 838;
        AfterEditCell(*ActiveSheet(), mmc, 1, 1);
        EXPECT_EQ(Cell(1), shown) << typed.toStdString();
    }
}

TEST_F(PagesAndListsTest, Mmc839KeepsOneRecordPerRow)
{
    Store({{"839", {0, 9, " a ", Null, Null, 2, 1}}, {"839", {40, 9, "x", "y", 1, 1, 1}}});
    Open(839);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "a", "", "", Item(839, 2), Item(839, 11)}));
    // A missing record shows the defaults, 3600 among them, while the Null in the same field of
    // the stored record above shows empty.
    EXPECT_EQ(Row(Grid(), 2), (QStringList{"2", "", "", "3600", Item(839, 0), Item(839, 10)}));
    Set(5, Item(839, 11), 5);
    ASSERT_TRUE(Save(839).Done) << Problems();
    // The row changed gets a record of what it shows; rows left as loaded get none; entry 40, which
    // no row shows, stays.
    ASSERT_EQ(Count("839"), 3);
    // The column name is in brackets because TABLE is a reserved word in SQL.
    const QStringList rows = Rows("SELECT * FROM 839 ORDER BY [table]");
    // The text is shown as "a", but the row was not edited, so the blanks around it stay in the
    // record.
    EXPECT_EQ(rows.value(0), QStringLiteral("0/9/ a /Null/Null/2/1"));
    EXPECT_EQ(rows.value(1), QStringLiteral("4/Null/Null/Null/3600/0/1"));
    ASSERT_TRUE(Save(839).Done) << Problems();
    EXPECT_EQ(Rows("SELECT * FROM 839 ORDER BY [table]"), rows) << "a second save changes nothing";
}

} // namespace
