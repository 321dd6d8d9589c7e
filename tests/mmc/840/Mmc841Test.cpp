// MMC 841: the defaults of an empty table in both layouts and at every version step, the forms of a
// stored record, and a save that edits the one record in place and keeps every field the sheet does
// not show.
#include "Mmc840Fixture.h"
#include "support/StoredNull.h"

#include "platform/registry/Registry.h"
#include "shell/common/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

// Checks the MMC 841 sheet, whose rows and value column depend on ActiveVersion. Each test sets
// the version, opens the sheet, reads or changes cells by row number and compares the table after
// a save. The sheet must be opened again after a change of version: the cell helpers switch column
// at once, but the grid keeps its old layout until the next open.
class Mmc841Test : public Mmc840Fixture {
protected:
    QString Cell(int row) { return Grid().TextMatrix(row, ActiveVersion >= 206 ? 2 : 1); }
    void SetCell(int row, const QString &text) { Grid().SetTextMatrix(row, ActiveVersion >= 206 ? 2 : 1, text); }
    static QString F(int field) { return Field(QStringLiteral("SELECT * FROM 841"), field); }
};

TEST_F(Mmc841Test, AnEmptyTableShowsTheDefaultsOfItsVersion)
{
    struct Expect {
        qint16 version;
        int row;
        QString text; // "#n": item text n
    };
    // A row number has a meaning only together with a version: row 88 is empty at 2.08 but shows 5
    // at 2.09, and row 112 is empty at 2.12 but shows 54 at 2.13.
    const QList<Expect> cases = {
        {205, 1, ""},      {205, 11, ""},         {205, 12, "#11"}, {205, 13, "0"},   {205, 14, "6039"}, {205, 15, "6039"},
        {205, 16, "#0"},   {205, 17, "#0"},       {208, 1, ""},     {208, 21, ""},    {208, 27, "#11"},  {208, 28, "6039"},
        {208, 34, "6039"}, {208, 35, "0"},        {208, 41, "#51"}, {208, 42, "#50"}, {208, 43, "300"},  {208, 49, "#21"},
        {208, 50, "#22"},  {208, 51, "00000000"}, {208, 52, "#40"}, {208, 58, "27"},  {208, 59, "31"},   {208, 60, "35"},
        {208, 65, "45"},   {208, 71, "27"},       {208, 78, "41"},  {208, 84, "#61"}, {208, 85, ""},     {208, 87, "99"},
        {208, 88, ""},     {209, 88, "5"},        {209, 89, ""},    {212, 88, "5"},   {212, 112, ""},    {213, 89, "31"},
        {213, 96, "45"},   {213, 97, "24"},       {213, 112, "54"},
    };
    for (const Expect &e : cases) {
        ActiveVersion = e.version;
        Open(841);
        const QString expected = e.text.startsWith('#') ? Item(841, qint16(e.text.mid(1).toInt())) : e.text;
        EXPECT_EQ(Cell(e.row), expected) << e.version << " row " << e.row;
    }
    ActiveVersion = 213;
    Open(841);
    // A height of 0 hides a row while its number stays in use, so the rows after it do not move
    // up.
    for (int r : {7, 20, 22, 26, 29, 33, 36, 40, 44, 48, 53, 57, 66, 70, 79, 83})
        EXPECT_EQ(Grid().RowHeight(r), 0) << r;
    for (int r : {6, 21, 27, 28, 34, 88, 112})
        EXPECT_NE(Grid().RowHeight(r), 0) << r;
    EXPECT_TRUE(Grid().RowMasked(28));
    EXPECT_TRUE(Grid().RowMasked(34));
    EXPECT_NE(Grid().DisplayText(28, 2), QStringLiteral("6039")) << "a passcode is never shown";
    ActiveVersion = 205;
    Open(841);
    EXPECT_EQ(Grid().RowHeight(6), 0) << "a Reserved row";
    EXPECT_NE(Grid().RowHeight(11), 0);

    // The setting is written before the open, because the defaults are filled in when the sheet
    // loads.
    SetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, "NET_PASSCODE", "4711");
    Open(841);
    EXPECT_EQ(Cell(14), QStringLiteral("4711")) << "the default passcode is a setting";
}

TEST_F(Mmc841Test, SavingEditsTheRecordInPlaceAndKeepsWhatTheLayoutDoesNotShow)
{
    // With 255 in nearly every field, a save that wrote a default into a field it should leave
    // alone would show up as a difference.
    QVariantList r = Values(72, 255);
    r[0] = 0x305;
    r[1] = 32767;
    r[5] = 773;
    for (int i : {10, 11, 12, 13})
        r[i] = QVariantList{10, 0, 0, 255}[i - 10];
    r[14] = 2;
    r[16] = "ab  ";
    r[17] = Null;
    r[20] = 77;
    r[21] = 30;
    r[40] = 5;
    r[46] = 9;
    r[47] = 88;
    r[48] = 40;
    Add("841", r);
    Add("841", Values(72, 1)); // a second record: removed by the save

    ActiveVersion = 208;
    Open(841);
    // 0x305 is 3 x 256 + 5 and shows as V3.05, while row 6 shows its 773 as a plain number. 32767
    // shows as empty, the 30 in field 21 shows as 300, and 255 is an ordinary byte in an address.
    EXPECT_EQ((QStringList{Cell(1), Cell(2), Cell(6), Cell(21), Cell(27), Cell(28), Cell(34), Cell(43), Cell(51)}),
              (QStringList{"V3.05", "", "773", "10.0.0.255", Item(841, 12), "ab", "", "300", "00000101"}));
    const QStringList before = Record(QStringLiteral("SELECT * FROM 841")).split('/');
    SetCell(3, QStringLiteral("V1.2"));
    SetCell(43, QStringLiteral("310"));
    ASSERT_TRUE(Save(841).Done) << Problems();
    ASSERT_EQ(Count("841"), 2); // the second record, which the sheet does not show, stays
    QStringList expected = before;
    // V1.2 is stored as 1 x 256 + 2 = 258, and 310 as 31, because field 21 counts in tens.
    expected[2] = QString::number(0x102);
    expected[21] = QStringLiteral("31");
    EXPECT_EQ(Record(QStringLiteral("SELECT * FROM 841")).split('/'), expected)
        << "fields 20, 46 (below 2.09), 47 and 48-71 (below 2.13), the passcode and the unknown code kept";

    ActiveVersion = 213;
    Open(841);
    EXPECT_EQ((QStringList{Cell(3), Cell(88), Cell(89), Cell(90)}), (QStringList{"V1.02", "9", "40", "33"}))
        << "V1.2 was stored as V1.02; an empty gain shows its default";
    SetCell(90, QStringLiteral("12"));
    SetCell(28, QString());
    ASSERT_TRUE(Save(841).Done) << Problems();
    // The emptied passcode becomes Null and the typed 12 lands in field 49, while field 50, which
    // was not edited, keeps its 255.
    EXPECT_EQ((QStringList{F(16), F(48), F(49), F(50)}), (QStringList{"Null", "40", "12", "255"}));

    ActiveVersion = 205;
    Open(841);
    // The 773 that read V3.05 in the later layout is split here as 7 x 100 + 73, so the V1.2 typed
    // below is stored as 102.
    EXPECT_EQ((QStringList{Cell(1), Cell(6), Cell(12)}), (QStringList{"V7.73", "V7.73", Item(841, 12)}))
        << "below 2.06 a version is major x 100 + minor";
    SetCell(1, QStringLiteral("V1.2"));
    ASSERT_TRUE(Save(841).Done) << Problems();
    EXPECT_EQ((QStringList{F(0), F(20), F(21), F(47)}), (QStringList{"102", "77", "31", "88"}));
}

TEST_F(Mmc841Test, AnEmptyTableGetsOneRecordAndABadValueNone)
{
    ActiveVersion = 213;
    Open(841);
    // Each text breaks the form of its row: 305 is not a whole number of tens, for example, and 12
    // is not a row of eight binary digits.
    for (const auto &[row, text] : QList<std::pair<int, QString>>{{1, "V80.00"}, {43, "305"}, {51, "12"}, {28, "123456789"}}) {
        const QString old = Cell(row);
        SetCell(row, text);
        EXPECT_FALSE(Save(841).Done) << row;
        SetCell(row, old);
        // The fixture joins problems with a bar, so finding none means that the bad cell was
        // reported no more than once.
        EXPECT_EQ(Problems().find('|'), std::string::npos) << Problems();
        EXPECT_EQ(Count("841"), 0) << row;
    }
    ASSERT_TRUE(Save(841).Done) << Problems();
    EXPECT_EQ(Count("841"), 0) << "every cell back as loaded: the empty table gets no record";
}

} // namespace
