// MMC 834, 8341, 835 and 8361: what a stored record shows row by row (version steps included), what an
// empty table shows, and saves that edit the one record in place.
#include "Mmc834Fixture.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

namespace {

using SettingsSheetsTest = Mmc834Fixture;

struct Shown {
    int row;
    QString text; // "#n": item text n
};

// ---------------------------------------------------------------- 834

QVariantList Record834()
{
    // The list below fills fields 0 to 25. Fields 26 to 48 keep the 7, by which the save test sees
    // that they are not written.
    QVariantList r = QVariantList(49, 7);
    const QVariantList head = {1, 0,     " AB ", 1,    2,    255,  3, Null, 1, "GK1", 10,   Null, 255,
                               7, 32767, 255,    1720, Null, Null, 1, 255,  2, 1,     Null, 45,   1};
    for (int i = 0; i < head.size(); ++i)
        r[i] = head[i];
    return r;
}

TEST_F(SettingsSheetsTest, Mmc834ShowsEachFieldInItsRow)
{
    Store({{"834", Record834()}, {"724", {45, 58, "201", "301"}}});
    Open(834);
    // Unset values differ by field: the Null in field 11 counts as 0 in the address of row 11,
    // 32767 in field 14 shows row 12 empty, and 255 in field 20 shows the default 90. In the
    // 16-bit field 15, 255 is an ordinary number.
    const QList<Shown> rows = {{1, "#1"},   {2, "#2"},     {3, "AB"},   {4, "#5"},   {5, "#8"},          {6, "Off"},
                               {7, "#14"},  {8, "Direct"}, {9, "#3"},   {10, "GK1"}, {11, "10.0.255.7"}, {12, ""},
                               {13, "255"}, {14, "1720"},  {15, ""},    {16, "#21"}, {17, "#26"},        {18, "90"},
                               {19, "#32"}, {20, "#36"},   {21, "#20"}, {22, "201"}, {23, "#3"}};
    for (const Shown &s : rows)
        EXPECT_EQ(Cell(s.row), Expected(834, s.text)) << "row " << s.row;
    // Index 1 is tenant 2. Field 24 holds 45, the first field of the 724 record, whose third and
    // fourth fields are the station's numbers for tenants 1 and 2.
    ActiveSheet()->cboTenant->setCurrentIndex(1);
    EXPECT_EQ(Cell(22), QStringLiteral("301")) << "the warning station of tenant 2";
}

TEST_F(SettingsSheetsTest, Mmc834HidesTwoRowsAbove120AndFillsDefaultsForAnEmptyTable)
{
    // The two versions on either side of the step: rows 1 and 11 are visible at 120 and hidden
    // from 121 on.
    for (const auto &[version, hidden] : QList<std::pair<qint16, bool>>{{120, false}, {121, true}}) {
        ActiveVersion = version;
        Open(834);
        EXPECT_EQ(Grid().RowHeight(1) == 0, hidden) << version;
        EXPECT_EQ(Grid().RowHeight(11) == 0, hidden) << version;
        EXPECT_EQ(Cell(1), Item(834, 0)) << "hidden rows are filled all the same";
        EXPECT_EQ((QStringList{Cell(11), Cell(16), Cell(18), Cell(22)}), (QStringList{"0.0.0.0", Item(834, 21), "90", ""}));
    }
    EXPECT_EQ(Count("834"), 0) << "loading writes nothing";
}

TEST_F(SettingsSheetsTest, Mmc834SavesTheRecordInPlace)
{
    QVariantList second = Values(49, 1);
    Store({{"834", Record834()}, {"834", second}, {"724", {45, 58, "201", "301"}}, {"724", {46, 58, "202", "302"}}});
    Open(834);
    Set(16, "");
    Set(18, "");
    Set(14, "");
    Set(17, Item(834, 25));
    Set(20, Item(834, 35));
    Set(19, Item(834, 31));
    Set(11, "");
    Set(3, "XY");
    Set(22, "202");
    ASSERT_TRUE(Save(834).Done) << Problems();
    ASSERT_EQ(Count("834"), 2); // the second record, which the sheet does not show, stays
    QStringList expected;
    // The expectation starts as the stored record and only the edited fields are replaced, so the
    // comparison also covers the fields that must not change.
    for (const QVariant &v : Record834())
        expected << (v.isValid() ? v.toString() : QStringLiteral("Null"));
    expected[2] = "XY";
    for (int f : {10, 11, 12, 13})
        expected[f] = "Null";
    // Each emptied row stores its own unset value or default: 32767 for row 14 in field 16, 1 for
    // row 16 in field 18 and 90 for row 18 in field 20. Choices store their offset, so item text
    // 25 becomes 0 in field 19.
    expected[16] = "32767";
    expected[18] = "1";
    expected[19] = "0";
    expected[20] = "90";
    expected[21] = "1";
    expected[22] = "0";
    // Station "202" is stored as 46, the number of its 724 record, not as the text typed.
    expected[24] = "46";
    EXPECT_EQ(Fields("834"), expected) << "fields 26 to 48 keep their 7s; an unchanged 255 or Null stays";

    // Tenant 2 looks the station up among its own numbers.
    Open(834);
    ActiveSheet()->cboTenant->setCurrentIndex(1);
    Set(22, "301");
    // The tenant is counted from 0 here. "301" is a number of tenant 2 only, and it leads back to
    // record 45.
    ASSERT_TRUE(Save(834, 0, 1).Done) << Problems();
    EXPECT_EQ(Fields("834")[24], QStringLiteral("45"));
}

TEST_F(SettingsSheetsTest, Mmc834RefusesWhatItsFieldsCannotHold)
{
    Store({{"834", Record834()}, {"724", {45, 58, "201", "301"}}});
    // Among these, "999" is no station in table 724, "10.0.0" lacks the fourth part of an address,
    // 40000 exceeds the 32767 of a 16-bit field and 300 the 255 of a byte.
    const QList<Shown> bad = {{3, "ABCDEF"}, {22, "999"}, {11, "10.0.0"}, {12, "40000"}, {2, "Maybe"}, {18, "300"}};
    for (const Shown &b : bad) {
        // The sheet is opened again for each text, so that one refused entry does not make the
        // next save fail.
        Open(834);
        Set(b.row, b.text);
        EXPECT_FALSE(Save(834).Done) << b.row;
        EXPECT_NE(Problems(), std::string()) << b.row;
    }
    QStringList stored;
    for (const QVariant &v : Record834())
        stored << (v.isValid() ? v.toString() : QStringLiteral("Null"));
    EXPECT_EQ(Fields("834"), stored) << "a refused save writes nothing";
}

// ---------------------------------------------------------------- 8341

TEST_F(SettingsSheetsTest, Mmc8341ShowsTheFieldsItsSaverWrites)
{
    // Fields 14 and 15 are one number, 19 * 256 + 196 = 5060, and Null with 10 in fields 16 and 17
    // reads as 10. Field 19 holds one less than row 18 shows, so 0 reads "1".
    QVariantList r = {"  sip.example  ", 1, 1, 2, 0, 1, 0, "   ", 1, 255, 1, 0, 1, 255, 19, 196, Null, 10, 5, 0, 2, 1};
    Store({{"8341", r}});
    ActiveVersion = 199;
    Open(8341);
    const QList<Shown> rows = {{1, "sip.example"}, {2, "#1"},   {3, "#6"},   {4, "#12"},  {8, ""},      {9, "#36"},
                               {10, "60"},         {11, "#41"}, {13, "#31"}, {14, "Off"}, {15, "5060"}, {16, "10"},
                               {17, "5"},          {18, "1"},   {19, "#47"}, {20, "#31"}};
    for (const Shown &s : rows)
        EXPECT_EQ(Cell(s.row), Expected(8341, s.text)) << "row " << s.row;
    for (int row : {5, 6, 11, 13, 16, 17, 20})
        EXPECT_EQ(Grid().RowHeight(row), 0) << row;
    // Version 200 is the first in which row 20 is visible, so the sheet is opened again to see it
    // appear.
    ActiveVersion = 200;
    Open(8341);
    EXPECT_NE(Grid().RowHeight(20), 0);

    // Unchanged, the record stays as it was; rows 9 and 20 read their texts back with the base they show.
    const QStringList before = Fields("8341");
    ASSERT_TRUE(Save(8341).Done) << Problems();
    EXPECT_EQ(Fields("8341"), before);
    Set(9, Item(8341, 35));
    Set(20, Item(8341, 30));
    Set(15, "1000");
    Set(10, "");
    ASSERT_TRUE(Save(8341).Done) << Problems();
    QStringList expected = before;
    expected[8] = "0";
    expected[21] = "0";
    // 1000 is split into 3 * 256 + 232, high byte first. Rows 9 and 20 store the offset from their
    // first item text, 35 and 30, which gives 0 for both.
    expected[14] = "3";
    expected[15] = "232";
    expected[9] = "255";
    EXPECT_EQ(Fields("8341"), expected);
}

TEST_F(SettingsSheetsTest, Mmc8341EmptyRowsStoreTheirOwnDefaultInTheirOwnField)
{
    // All fields start as 9, so the two that still read 9 below, 16 and 17 of the unedited row 16,
    // prove that emptying row 15 or 17 does not spill over.
    Store({{"8341", Values(22, 9)}});
    Open(8341);
    for (int row : {15, 17, 18, 19, 20})
        Set(row, "");
    ASSERT_TRUE(Save(8341).Done) << Problems();
    const QStringList f = Fields("8341");
    EXPECT_EQ((QStringList{f[14], f[15], f[16], f[17], f[18], f[19], f[20], f[21]}),
              (QStringList{"255", "255", "9", "9", "255", "7", "0", "0"}))
        << "row 18 stores its default 8 less one in field 19, rows 19 and 20 their defaults in 20 and 21";
}

// ---------------------------------------------------------------- 835

TEST_F(SettingsSheetsTest, Mmc835CodesFollowTheVersionAndTheResetTouchesOnlyItsOwnRow)
{
    QVariantList r = Values(20, 3);
    r[1] = 1;    // row 2
    r[4] = Null; // row 5 unset
    r[18] = 5;   // row 19
    r[19] = 4;   // row 20
    Store({{"835", r}});
    struct Case {
        qint16 version;
        int row;
        QString text;
    };
    // Stored 1 reads "On" on both sides of the step from 107 to 108, the Null of row 5 reads
    // "Off", and from field 18 the value 5 reads as eight binary digits.
    const QList<Case> cases = {
        {107, 2, "On"}, {108, 2, "On"}, {108, 5, "Off"}, {206, 19, "00000101"}, {206, 20, "4"}, {206, 6, "3"},
    };
    for (const Case &c : cases) {
        ActiveVersion = c.version;
        Open(835);
        EXPECT_EQ(Cell(c.row), Expected(835, c.text)) << c.version << " row " << c.row;
    }
    for (const auto &[version, hidden] : QList<std::pair<qint16, bool>>{{120, false}, {121, true}}) {
        ActiveVersion = version;
        Open(835);
        EXPECT_EQ(Grid().RowHeight(10) == 0, hidden) << version;
    }
}

TEST_F(SettingsSheetsTest, Mmc835UnsetBitsAndCountShowTheirFixedTexts)
{
    // In this field 255 is not an unset value but eight set bits; only Null gives the same text as
    // 0.
    for (const auto &[stored, bits] : QList<std::pair<QVariant, QString>>{{Null, "00000000"}, {255, "11111111"}}) {
        QVariantList r = Values(20, 1);
        r[18] = stored;
        r[19] = Null;
        // The sheet shows the first record of the table, so the one from the previous pass has to
        // go before the next is stored.
        SystemDb.Execute(QStringLiteral("DELETE FROM 835"));
        Store({{"835", r}});
        ActiveVersion = 206;
        Open(835);
        EXPECT_EQ((QStringList{Cell(19), Cell(20)}), (QStringList{bits, "0"}));
    }
}

TEST_F(SettingsSheetsTest, Mmc835SavesBitsCodesAndDefaults)
{
    ActiveVersion = 107;
    Open(835);
    // The item text for "stored 0" depends on the version: at 107 text 4 is saved as 0, while at
    // 206 below text 11 is saved as 1.
    Set(2, Item(835, 4));
    ASSERT_TRUE(Save(835).Done) << Problems();
    EXPECT_EQ(Count("835"), 1) << "an empty table gets its one record";
    EXPECT_EQ(Fields("835")[1], QStringLiteral("0"));

    ActiveVersion = 206;
    Open(835);
    Set(19, "1");
    Set(2, Item(835, 11));
    Set(6, "");
    ASSERT_TRUE(Save(835).Done) << Problems();
    const QStringList f = Fields("835");
    // Digits fill from the left, so "1" means 10000000, which is 128.
    EXPECT_EQ((QStringList{f[18], f[1], f[5]}), (QStringList{"128", "1", "0"})) << "a single 1 is bit 7; row 6 takes its default";
    Set(19, "2");
    EXPECT_FALSE(Save(835).Done) << "a digit other than 0 and 1";
}

// ---------------------------------------------------------------- 8361

TEST_F(SettingsSheetsTest, Mmc8361ShowsAndSavesItsRecord)
{
    QVariantList r = Values(44, 9);
    // Fields 4 to 7 are the address of row 5. Fields 9 to 12 are that of row 7, where the Null in
    // the last part shows the whole address empty. The 32767 and the 255 show the defaults 999 and
    // 30.
    const QVariantList head = {1, 1,    255,   1,      192,   168, 0, 10, " sip.one ", 10,  0,
                               0, Null, "   ", "name", 32767, 1,   2, 0,  1,           255, 1};
    for (int i = 0; i < head.size(); ++i)
        r[i] = head[i];
    Store({{"8361", r}, {"8361", Values(44, 0)}});
    Open(8361);
    const QList<Shown> rows = {{1, "#1"},      {2, "#6"},   {3, "Off"},  {4, "#1"},   {5, "192.168.0.10"},
                               {6, "sip.one"}, {7, ""},     {8, ""},     {9, "name"}, {10, "999"},
                               {11, "#16"},    {12, "#22"}, {14, "#31"}, {15, "30"},  {16, "#31"}};
    for (const Shown &s : rows)
        EXPECT_EQ(Cell(s.row), Expected(8361, s.text)) << "row " << s.row;
    for (int row : {2, 3, 13})
        EXPECT_EQ(Grid().RowHeight(row), 0) << row;

    Set(7, "10.0.0.1");
    Set(10, "");
    Set(16, Item(8361, 30));
    ASSERT_TRUE(Save(8361).Done) << Problems();
    ASSERT_EQ(Count("8361"), 2); // the second record, which the sheet does not show, stays
    const QStringList f = Fields("8361");
    // Row 10 was emptied and stores 32767 again, not the 999 it showed. The blanks in field 13 and
    // the 255 in field 20 stay because their rows were not edited.
    EXPECT_EQ((QStringList{f[2], f[9], f[10], f[11], f[12], f[13], f[15], f[20], f[21], f[30]}),
              (QStringList{"255", "10", "0", "0", "1", "   ", "32767", "255", "0", "9"}));
}

} // namespace
