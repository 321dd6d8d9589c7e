// The catch-all sheets 902, 990 and 997: their conversions, what a save writes and what it keeps.
#include "CardFixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/PortBits.h"

#include <gtest/gtest.h>

namespace {

class SystemSheetsTest : public CardFixture {};

TEST_F(SystemSheetsTest, Mmc902ShowsDefaultsAndSavesNumbersKeepingWhatWasNotChanged)
{
    frmChild *s = Open(902);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "5"}));
    EXPECT_EQ(Grid().CellAlignmentAt(1, 0), grid::AlignLeftCenter);
    // A timer with a letter is refused whole, never read as the number it begins with.
    Grid().SetTextMatrix(1, 1, QStringLiteral("12abc"));
    Grid().SetTextMatrix(9, 1, QString());
    const QStringList stored = Rows(QStringLiteral("SELECT * FROM 902"));
    EXPECT_FALSE(Save(902).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 902")), stored) << "nothing written";
    Grid().SetTextMatrix(1, 1, QStringLiteral("12"));
    ASSERT_TRUE(Save(902).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 902")), (QStringList{"12/0/0/0/0/0/0/0/5"}));

    // Two records with a Null: the sheet shows the first; an unchanged save keeps both as they are.
    Add("902", {3, Null, 1, 1, 1, 1, 1, 1, Null});
    Reload(902, 0);
    EXPECT_EQ(Column(Grid(), 1).mid(0, 2), (QStringList{"12", "0"}));
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 902"));
    ASSERT_TRUE(Save(902).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 902")), before);
}

TEST_F(SystemSheetsTest, Mmc990ShowsEveryRecordAsTwoRowsAndIsNeverSaved)
{
    EXPECT_EQ(HexTextAdd(QStringLiteral("1A2B3C"), 1), QStringLiteral("001A2B4C"));
    QVariantList record{QStringLiteral("1A2B3C")};
    for (int i = 1; i <= 64; ++i)
        record << QString(QChar(QLatin1Char(char('A' + (i - 1) % 26))));
    SystemDb.BeginTrans();
    for (int n = 0; n < 40; ++n) // more records than the layout's rows
        Add("990", record);
    QVariantList nullAddress = record;
    nullAddress[0] = Null;
    Add("990", nullAddress);
    SystemDb.CommitTrans();
    frmChild *s = Open(990);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Grid().Rows(), 1 + 82);
    EXPECT_EQ(Row(Grid(), 1).mid(0, 3), (QStringList{"001A2B3C", "AB", "CD"}));
    EXPECT_EQ(Row(Grid(), 2).mid(0, 2), (QStringList{"001A2B4C", "GH"}));
    EXPECT_EQ(Grid().TextMatrix(81, 0), QString()) << "a Null address shows an empty cell";
    EXPECT_FALSE(s->ButtonEnabled(FnSave));
}

TEST_F(SystemSheetsTest, Mmc997ShowsTheLogAndSavesOnlyTheActions)
{
    SystemModel = 33;
    QVariantList full{0, 1, 0, 0, 30, 5, 9, 14, 3, 5, 2, 77};
    QVariantList unknown{0, Null, 0, 1, 255, 255, 255, 255, 255, 255, 32767, 255};
    for (int b = 0; b < 128; ++b) {
        full << (b == 0 ? 0x3A : b == 1 ? 255 : 0);
        unknown << (b == 0 ? Null : QVariant(1));
    }
    Add("997", full);
    Add("997", unknown);
    QVariantList other = full;
    other[0] = 1;
    Add("997", other);
    // An event code without an item text (item 50) shows as its number.
    QVariantList textless = full;
    textless[3] = 2;
    textless[10] = 40;
    Add("997", textless);
    frmChild *s = Open(997);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Grid().Rows(), Grid().FixedRows() + 3);
    EXPECT_EQ(Grid().TextMatrix(Grid().FixedRows() + 2, 4), "40");
    const int r = Grid().FixedRows();
    EXPECT_EQ(Row(Grid(), r).mid(0, 7),
              (QStringList{"1", "Clear", "2005-03-14", "09:05:30", "Manual Reset", "77", "030A0F0F000000000000000000000000"}));
    EXPECT_EQ(Row(Grid(), r + 1).mid(0, 7), (QStringList{"2", "Keep",
                                                         "????"
                                                         "-??"
                                                         "-??",
                                                         "??"
                                                         ":??"
                                                         ":??",
                                                         "", GetLangText(10000), "00000001000100010001000100010001"}));

    // An unchanged save keeps the stored actions (a Null stays Null); a change writes only `clear`.
    const QStringList before = Rows(QStringLiteral("SELECT * FROM 997"));
    ASSERT_TRUE(Save(997).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 997")), before);
    Grid().SetTextMatrix(r + 1, 1, QStringLiteral("Clear"));
    ASSERT_TRUE(Save(997).Done);
    QStringList after = before;
    after[1] = before[1].section(QLatin1Char('/'), 0, 0) + QStringLiteral("/1/") + before[1].section(QLatin1Char('/'), 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 997")), after);
    // A text that is no action is refused, naming the entry.
    Grid().SetTextMatrix(r, 1, QStringLiteral("Bogus"));
    const SaveOutcome bad = Save(997);
    EXPECT_FALSE(bad.Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 997")), after);
}

} // namespace
