// MMC 210, 2101, 211, 212, 214, 217, 221 to 224: loads and saves, and a load that fails part-way.
#include "TenantSheetFixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/AfterEditRules.h"
#include "shell/common/LangText.h"

namespace {

class Mmc210GroupTest : public TenantSheetTest {
protected:
    int RowOfItem(int item) { return Grid().FindRow(QString::number(item), 1, 0); }
};

TEST_F(Mmc210GroupTest, FeaturesShowTheCountrysDefaultAndASaveKeepsWhatItDoesNotShow)
{
    Insert("210", {0, 1, 0, 7});   // item 1 disabled, field 3 set
    Insert("210", {0, 2, 255, 9}); // item 2 not set
    Insert("210", {0, 99, 1, 5});  // an item the sheet does not show
    for (int country : {0, 2}) {
        CountryCode = quint8(country);
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        ASSERT_NE(OpenFor(210), nullptr);
        EXPECT_EQ(Cell(RowOfItem(1), 2), "Disabled");
        // Item 2 defaults to disabled in country 0, enabled elsewhere.
        EXPECT_EQ(Cell(RowOfItem(2), 2), country == 0 ? "Disabled" : "Enabled") << country;
        EXPECT_EQ(Cell(RowOfItem(4), 2), "Disabled");
    }
    ASSERT_TRUE(Save(210).Done);
    // Nothing changed: nothing written, the shown items without a record get none.
    EXPECT_EQ(Rows("210"), (QStringList{"0,1,0,7", "0,2,255,9", "0,99,1,5"}));
    SetCell(RowOfItem(2), 2, "Disabled");
    ASSERT_TRUE(Save(210).Done);
    EXPECT_TRUE(Rows("210").contains("0,2,0,9")); // field 3 carried over
    EXPECT_TRUE(Rows("210").contains("0,99,1,5"));
}

TEST_F(Mmc210GroupTest, TenantOptionsHideRowsButLoadAndSaveThem)
{
    ASSERT_NE(OpenFor(2101, 1), nullptr);
    ASSERT_EQ(Grid().Rows(), 21);
    for (int r = 1; r <= 20; ++r) {
        EXPECT_EQ(Cell(r, 1), (r == 1 || r == 5 || r == 14) ? "On" : "Off") << r;
        const bool hidden = QList<int>{3, 4, 9, 10, 11, 12, 15, 16, 18, 19, 20}.contains(r);
        EXPECT_EQ(Grid().RowHeight(r) == 0, hidden) << r;
    }
    SetCell(2, 1, "On");
    ASSERT_TRUE(Save(2101, 1).Done);
    ASSERT_EQ(Rows("2101").size(), 1);
    EXPECT_TRUE(Rows("2101")[0].startsWith("1,1,1,0,0,1,"));
    // A stored record: unset and unknown codes and the field without a row stay as they were.
    SystemDb.Execute("DELETE FROM 2101");
    Insert("2101", {0, 255, 1, 0, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17});
    const QStringList before = Rows("2101");
    Reload(2101, 0);
    EXPECT_EQ(Cell(1, 1), "On");
    EXPECT_EQ(Cell(4, 1), "42");
    ASSERT_TRUE(Save(2101, 0).Done);
    EXPECT_EQ(Rows("2101"), before);
}

TEST_F(Mmc210GroupTest, ALoadThatFailsCannotBeSaved)
{
    SystemDb.Execute("DROP TABLE [2101]");
    scripted().Clear();
    ASSERT_NE(OpenFor(2101), nullptr);
    const QString told = FailedLoadText({QStringLiteral("2101")});
    EXPECT_TRUE(scripted().MsgBoxTexts().contains(told));
    const SaveOutcome outcome = Save(2101);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Problems, QStringList{told});
}

TEST_F(Mmc210GroupTest, RingDestinationsFallBackToTheSecondTenantAndLongNamesAreRefused)
{
    Insert("211", {0, 2, 3, 32767, Null, 77, 1});
    ASSERT_NE(OpenFor(211), nullptr);
    const int row = RowOf(0);
    EXPECT_EQ((QStringList{Cell(row, 2), Cell(row, 3), Cell(row, 4), Cell(row, 5), Cell(row, 6), Cell(row, 7)}),
              (QStringList{"302", "203", "", "", "", "202"}));
    const QString before = Rows("211")[0];
    ASSERT_TRUE(Save(211).Done);
    EXPECT_EQ(Rows("211")[0], before); // port 77 has no numbering: kept, not turned into 32767
    SetCell(row, 4, "309");            // found in tenant 2 only
    SetCell(row, 7, "");
    ASSERT_TRUE(Save(211).Done);
    EXPECT_EQ(Rows("211")[0], "0,2,3,9,<null>,77,32767");

    ASSERT_NE(OpenFor(212, 1), nullptr);
    // A name longer than its field is refused at Save, never cut: nothing is written.
    const QStringList stored = Rows("212");
    SetCell(RowOf(0), 2, QString(300, QLatin1Char('n')));
    SetCell(RowOf(0), 3, "303");
    EXPECT_FALSE(Save(212, 1).Done);
    EXPECT_EQ(Rows("212"), stored);
    SetCell(RowOf(0), 2, QString(16, QLatin1Char('n')));
    ASSERT_TRUE(Save(212, 1).Done);
    EXPECT_EQ(Rows("212")[0], "0,3,32767,32767,32767,32767,32767," + QString(16, QLatin1Char('n')));
}

TEST_F(Mmc210GroupTest, RingStationsGoByTenantOrByRingPlanOnModels17And18)
{
    Insert("214", {0, 64, 3, 32767, Null, 1, 1});
    ASSERT_NE(OpenFor(214, 1), nullptr);
    EXPECT_EQ((QStringList{Cell(2, 0), Cell(2, 1), Cell(2, 2), Cell(2, 5)}), (QStringList{"301", "801", "303", ""}));
    SetCell(2, 3, "302");
    ASSERT_TRUE(Save(214, 1).Done);
    EXPECT_EQ(Rows("214"), QStringList{"0,64,3,2,<null>,1,1"});

    for (frmChild *sheet : OpenSheets())
        sheet->Unload();
    SystemModel = 17;
    ASSERT_NE(OpenFor(214), nullptr);
    EXPECT_EQ(Grid().Cols(), 2);
    EXPECT_EQ(Grid().RowHeight(0), 0);
    EXPECT_EQ(Cell(1, 0), GetLangText(9222));
    EXPECT_EQ(Cell(1, 1), GetLangText(8342));
    SetCell(2, 0, "201");
    ASSERT_TRUE(Save(214).Done);
    EXPECT_TRUE(Rows("214").contains("0,32767,0,<null>,<null>,<null>,<null>"));
}

// Each column of 214 is a ring station: a refused number is named by its column, and no row of the
// sheet is one of the stations.
TEST_F(Mmc210GroupTest, ARefusedRingStationNamesNoRow)
{
    Insert("214", {0, 64, 3, 32767, Null, 1, 1});
    const QString rowWords = GetLangText(2487).arg(QStringLiteral("@")).section(QLatin1Char('@'), 0, 0);
    ASSERT_FALSE(rowWords.trimmed().isEmpty());
    for (const int c : {0, 2, 3}) {
        ASSERT_NE(OpenFor(214, 1), nullptr) << c;
        SetCell(2, c, "777");
        const SaveOutcome outcome = Save(214, 1);
        EXPECT_FALSE(outcome.Done) << c;
        const QString problems = outcome.Problems.join(" | ");
        EXPECT_TRUE(problems.contains(Cell(1, c).trimmed())) << c << ": " << problems.toStdString();
        EXPECT_FALSE(problems.contains(rowWords)) << c << ": " << problems.toStdString();
        for (frmChild *sheet : OpenSheets()) {
            sheet->Modified = vbFalse;
            sheet->Unload();
        }
    }
}

TEST_F(Mmc210GroupTest, PairsCodesAndAssignedPortsPerTenant)
{
    Insert("217", {0, 3});
    Insert("221", {0, 1});
    Insert("221", {2, 2});
    Insert("221", {3, 5});
    Insert("222", {2, 3});
    ASSERT_NE(OpenFor(217, 1), nullptr);
    EXPECT_EQ(Cell(RowOf(0), 2), "303");
    SetCell(RowOf(2), 2, "301");
    ASSERT_TRUE(Save(217, 1).Done);
    EXPECT_TRUE(Rows("217").contains("2,0"));

    ASSERT_NE(OpenFor(221), nullptr);
    EXPECT_EQ(Cell(RowOf(3), 2), "Message station");
    // Off line the assigned ports are the ports of type 1 and 2 with a number in the tenant.
    ASSERT_NE(OpenFor(222, 1), nullptr);
    EXPECT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Cell(1, 1), "301");
    EXPECT_EQ(Cell(2, 2), "303");
    Reload(222, 0);
    EXPECT_EQ(Grid().Rows(), 2); // port 2 has no number in tenant 1
    SetCell(1, 2, "203");
    ASSERT_TRUE(Save(222, 0).Done);
    EXPECT_EQ(Rows("222"), (QStringList{"2,3", "0,3"}));
    OnlineFlag = vbTrue;
    Reload(222, 1);
    EXPECT_EQ(Grid().Rows(), 3); // on line: the ports of table 222
    OnlineFlag = vbFalse;
}

// A station typed into 222 is looked up among the message stations of table 221: another station is
// refused. A 221 that cannot be read then (renamed since the sheet opened) is no "not a message station": the user is told which
// table could not be read, and the cell keeps its text.
TEST_F(Mmc210GroupTest, AMessageStationThatCannotBeLookedUpNamesTheTable)
{
    Insert("221", {0, 1});
    Insert("221", {3, 5});
    ASSERT_NE(OpenFor(222), nullptr);
    ASSERT_EQ(Grid().Rows(), 2);
    // A station reaches the rule as a typed one does when its editor closes.
    const auto enter = [&](const char *station) {
        OldCellText = Cell(1, 2);
        Grid().SetTextMatrix(1, 2, QString::fromLatin1(station));
        CellEditAccepted = vbTrue;
        qint16 mmc = 222;
        AfterEditCell(*ActiveSheet(), mmc, 1, 2);
    };
    enter("203");
    ASSERT_EQ(Cell(1, 2), "203");
    // A station that is no message station (port 0 is of type 1) is refused, naming it.
    scripted().Clear();
    enter("201");
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(11814).arg("201")});
    EXPECT_EQ(Cell(1, 2), "203");
    SystemDb.RenameTable(QStringLiteral("221"), QStringLiteral("221_away"));
    scripted().Clear();
    enter("201");
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{TablesNotReadText({QStringLiteral("221")})});
    EXPECT_EQ(Cell(1, 2), "203");
}

TEST_F(Mmc210GroupTest, AlarmShowsNumbersFromOneAndTheTwoTexts)
{
    Insert("224", {1, 0, 2, 2000});
    ASSERT_NE(OpenFor(224), nullptr);
    EXPECT_EQ((QStringList{Cell(1, 0), Cell(1, 1), Cell(1, 2)}), (QStringList{"", "", ""}));
    Reload(224, 1);
    EXPECT_EQ((QStringList{Cell(1, 0), Cell(1, 1), Cell(1, 2)}), (QStringList{"1", "302", GetLangText(10001)}));
    ASSERT_TRUE(Save(224, 1).Done);
    EXPECT_EQ(Rows("224"), QStringList{"1,0,2,2000"});

    struct Case {
        QString number, port, source;
        bool saved;
        QString stored;
    };
    const Case cases[] = {
        {"5", "303", GetLangText(10000), true, "1,4,3,32767"},
        {"", "", "309", true, "1,255,32767,9"},
        {"256", "", "", false, "1,255,32767,9"},
        {"1", "202", "", false, "1,255,32767,9"},
        {"1", "", GetLangText(10001), true, "1,0,32767,2000"},
    };
    for (const Case &c : cases) {
        Reload(224, 1);
        SetCell(1, 0, c.number);
        SetCell(1, 1, c.port);
        SetCell(1, 2, c.source);
        EXPECT_EQ(Save(224, 1).Done, c.saved) << c.number.toStdString();
        EXPECT_EQ(Rows("224"), QStringList{c.stored}) << c.number.toStdString();
    }
}

} // namespace
