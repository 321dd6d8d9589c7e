// MMC 510 to 515, and the round trip of every sheet of the group.
#include "Mmc500Fixture.h"
#include "support/StoredNull.h"

#include "platform/clock/Clock.h"
#include "shell/common/LangText.h"

#include <QComboBox>

namespace {

TEST_F(Mmc500Test, RingsShowReferenceDefaultsAndASaveKeepsRingsTheSheetDoesNotList)
{
    Insert("510", {1, 10, Null, 3, 4});
    Insert("510", {99, 1, 1, 1, 1});
    ASSERT_NE(OpenFor(510), nullptr);
    EXPECT_EQ(RowCells(RowOf("1"), 2), (QStringList{"10", "", "3", "4"}));
    EXPECT_EQ(RowCells(RowOf("2"), 2), (QStringList{"4", "2", "4", "20"}));
    ASSERT_TRUE(Save(510).Done);
    EXPECT_EQ(Rows("510"), (QStringList{"1,10,-,3,4", "99,1,1,1,1"})); // nothing changed: nothing written
    SetCell(RowOf("1"), 4, "");                                        // an emptied duration is 0; the empty one stays Null
    SetCell(RowOf("1"), 2, "12");
    SetCell(RowOf("2"), 2, "5"); // a ring without a record: the shown defaults
    ASSERT_TRUE(Save(510).Done);
    EXPECT_EQ(Rows("510")[0], "1,12,-,0,4");
    EXPECT_TRUE(Rows("510").contains("2,5,2,4,20")) << Rows("510").join(' ').toStdString();
    EXPECT_EQ(Rows("510").size(), 3);
}

TEST_F(Mmc500Test, MusicOnHoldShowsDefaultsForEmptyFields)
{
    Insert("511", {255, 255, 30});
    ASSERT_NE(OpenFor(511), nullptr);
    EXPECT_EQ(RowCells(2), (QStringList{"Internal music", "10", "30"}));
    ASSERT_TRUE(Save(511).Done);
    EXPECT_EQ(Rows("511"), QStringList{"255,255,30"});
    SetCell(2, 0, "Tone only");
    SetCell(2, 2, "");
    ASSERT_TRUE(Save(511).Done);
    EXPECT_EQ(Rows("511"), QStringList{"2,255,10"});
    SetCell(2, 0, "Radio");
    EXPECT_FALSE(Save(511).Done);
    SystemDb.Execute("DELETE * FROM 511");
    Reload(511);
    EXPECT_EQ(RowCells(2), (QStringList{"Internal music", "10", "10"}));
}

TEST_F(Mmc500Test, HolidaysPackCompleteEntriesAndKeepTheirPlanInTheSelector)
{
    Insert("512", {0, 0, 3, 7});
    Insert("512", {0, 1, 255, 5}); // stored half: loads as it is and stays untouched
    Insert("512", {0, 200, 2, Null});
    Insert("512", {1, 0, 12, 25});
    frmChild *sheet = OpenFor(512);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Grid().Rows(), 61);
    EXPECT_EQ(RowCells(1), (QStringList{"3", "7"}));
    EXPECT_EQ(RowCells(2), (QStringList{"", "5"}));
    EXPECT_EQ(sheet->cboGroup->currentText(), "3");
    const QStringList stored = Rows("512");
    ASSERT_TRUE(Save(512).Done);
    EXPECT_EQ(Rows("512"), stored);

    // The example: (3, 7), (empty, 5), (9, 2), (empty, empty): the half entry is refused now.
    SetCell(3, 1, "9");
    SetCell(3, 2, "2");
    scripted().Clear();
    EXPECT_FALSE(Save(512).Done);
    EXPECT_TRUE(Problems().contains("Only one number of a pair is given")) << Problems().toStdString();
    EXPECT_EQ(Rows("512"), stored);
    SetCell(2, 2, "");
    sheet->cboGroup->setCurrentIndex(sheet->cboGroup->findText("5"));
    ASSERT_TRUE(Save(512).Done);
    QStringList tenant1;
    for (const QString &row : Rows("512"))
        if (row.startsWith("0,"))
            tenant1 << row;
    EXPECT_EQ(tenant1.size(), 61);
    EXPECT_TRUE(tenant1.contains("0,0,3,7"));
    EXPECT_TRUE(tenant1.contains("0,1,9,2"));
    EXPECT_TRUE(tenant1.contains("0,2,255,255"));
    EXPECT_TRUE(tenant1.contains("0,200,4,-"));
    EXPECT_TRUE(Rows("512").contains("1,0,12,25")); // the other tenant is untouched
    Reload(512);
    EXPECT_EQ(RowCells(2), (QStringList{"9", "2"}));
    EXPECT_EQ(RowCells(3), (QStringList{"", ""}));

    // No complete entry: the plan is stored as not set, so another plan shown is refused and nothing
    // is written; with "1" chosen the plan goes back to 255. A typed plan must be one of the list.
    for (int r = 1; r <= 2; ++r) {
        SetCell(r, 1, "");
        SetCell(r, 2, "");
    }
    const QStringList withEntries = Rows("512");
    scripted().Clear();
    EXPECT_FALSE(Save(512).Done);
    EXPECT_TRUE(
        Problems().contains("MMC 512, Holiday Plan: \"5\" is stored only while the list holds an entry. Fill in an entry, "
                            "or choose \"1\"."))
        << Problems().toStdString();
    EXPECT_EQ(Rows("512"), withEntries);
    sheet->cboGroup->setCurrentIndex(sheet->cboGroup->findText("1"));
    ASSERT_TRUE(Save(512).Done);
    EXPECT_TRUE(Rows("512").contains("0,200,255,-"));
    Reload(512);
    EXPECT_EQ(sheet->cboGroup->currentText(), "1");
    SetCell(1, 1, "1");
    SetCell(1, 2, "1");
    sheet->cboGroup->setEditText("9");
    EXPECT_FALSE(Save(512).Done);

    // Models 17 and 18: the plan record is neither shown nor touched.
    SystemModel = 17;
    ASSERT_NE(OpenFor(512), nullptr);
    SetCell(1, 1, "6");
    SetCell(1, 2, "6");
    ASSERT_TRUE(Save(512).Done);
    EXPECT_TRUE(Rows("512").contains("0,200,255,-"));
    EXPECT_TRUE(Rows("512").contains("0,0,6,6"));
}

// A holiday typed into an empty row and another plan, saved, then taken back and saved again: the
// holiday is gone and the plan is the one loaded.
TEST_F(Mmc500Test, HolidaysAndThePlanTakenBackAfterASaveAreSavedToo)
{
    Insert("512", {0, 0, 3, 7});
    Insert("512", {0, 200, 2, Null});
    frmChild *sheet = OpenFor(512);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->cboGroup->currentText(), "3");
    SetCell(2, 1, "4");
    SetCell(2, 2, "9");
    sheet->cboGroup->setCurrentIndex(sheet->cboGroup->findText("5"));
    ASSERT_TRUE(Save(512).Done);
    EXPECT_TRUE(Rows("512").contains("0,1,4,9"));
    EXPECT_TRUE(Rows("512").contains("0,200,4,-"));

    SetCell(2, 1, "");
    SetCell(2, 2, "");
    sheet->cboGroup->setCurrentIndex(sheet->cboGroup->findText("3"));
    ASSERT_TRUE(Save(512).Done);
    EXPECT_TRUE(Rows("512").contains("0,0,3,7"));
    EXPECT_TRUE(Rows("512").contains("0,1,255,255")) << Rows("512").join(' ').toStdString();
    EXPECT_TRUE(Rows("512").contains("0,200,2,-")) << Rows("512").join(' ').toStdString();
}

TEST_F(Mmc500Test, TenantTimesSavePairsWholeAndKeepTheFieldsTheSheetDoesNotShow)
{
    QVariantList record{0, 8, 0, 255, 30, 20, 15};
    for (int f = 7; f <= 43; ++f)
        record << f;
    Insert("513", record);
    ASSERT_NE(OpenFor(513), nullptr);
    EXPECT_EQ(RowCells(1), (QStringList{"8", "0"}));
    EXPECT_EQ(RowCells(2), (QStringList{"", ""})); // a pair with an empty half shows empty
    const QStringList before = Rows("513");
    ASSERT_TRUE(Save(513).Done);
    EXPECT_EQ(Rows("513"), before);

    struct Case {
        int row;
        QString first;
        QString second;
        bool saved;
        QString fields1to6;
    };
    const Case cases[] = {
        {2, "7", "", false, "8,0,255,30,20,15"},
        {2, "7", "45", true, "8,0,7,45,20,15"},
        {3, "", "", true, "8,0,7,45,255,255"},
        {1, "24", "0", false, "8,0,7,45,255,255"},
    };
    for (const Case &c : cases) {
        Reload(513);
        SetCell(c.row, 1, c.first);
        SetCell(c.row, 2, c.second);
        EXPECT_EQ(Save(513).Done, c.saved) << c.first.toStdString();
        const QString row = Rows("513")[0];
        EXPECT_EQ(row.section(',', 1, 6), c.fields1to6);
        EXPECT_TRUE(row.endsWith(
            ",7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43"));
    }
    Reload(513, 1);
    ASSERT_TRUE(Save(513, 1).Done) << Problems().toStdString();
    EXPECT_EQ(Rows("513").size(), 1); // nothing changed: tenant 2 gets no record
    SetCell(1, 1, "7");
    SetCell(1, 2, "45");
    ASSERT_TRUE(Save(513, 1).Done) << Problems().toStdString();
    EXPECT_EQ(Rows("513", 7)[1], "1,7,45,255,255,255,255");
}

TEST_F(Mmc500Test, ToneStationsAreShownAndTypedAsStationNumbersOfTheTenant)
{
    const QString tone = GetLangText(10001);
    Insert("514", {0, 0, 1}); // 202
    Insert("514", {0, 1, 2000});
    Insert("514", {0, 2, 3});   // 204: no number in tenant 2
    Insert("514", {0, 3, 300}); // a port the numbering lacks
    ASSERT_NE(OpenFor(514), nullptr);
    EXPECT_EQ(Column(1), (QStringList{"202", tone, "204", tone, tone, tone, tone}));
    const QStringList before = Rows("514");
    ASSERT_TRUE(Save(514).Done);
    EXPECT_EQ(Rows("514").mid(0, 4), before); // untouched: even the unknown port stays
    EXPECT_EQ(Rows("514").size(), 4);         // the entries without a record get none

    struct Case {
        qint16 tenant;
        int row;
        QString typed;
        bool saved;
        QString stored;
    };
    const Case cases[] = {
        {0, 5, "203", true, "0,4,2"},           {0, 5, "", true, "0,4,2000"},
        {0, 1, "303", false, "0,0,1"},          // a number of the other tenant only: kept, and told
        {0, 1, "2' OR '1'='1", false, "0,0,1"}, // a quote cannot change the look-up
        {1, 3, "303", true, "1,2,2"},           {1, 3, "304", false, "1,2,2"},
    };
    for (const Case &c : cases) {
        ASSERT_NE(OpenFor(514, c.tenant), nullptr);
        SetCell(c.row, 1, c.typed);
        scripted().Clear();
        EXPECT_EQ(Save(514, c.tenant).Done, c.saved) << c.typed.toStdString() << Problems().toStdString();
        // The tenant's stations are the cell's choices: another number is refused as typing refuses it.
        if (!c.saved) {
            EXPECT_TRUE(Problems().contains(
                QStringLiteral("Row %1, column Station: \"%2\" is not one of the cell's choices.").arg(Cell(c.row, 0), c.typed)))
                << Problems().toStdString();
        }
        EXPECT_TRUE(Rows("514").contains(c.stored)) << c.typed.toStdString();
    }
    CountryCode = 13;
    ASSERT_NE(OpenFor(514), nullptr);
    EXPECT_EQ(Grid().RowHeight(4), 0);
    EXPECT_NE(Grid().RowHeight(3), 0);
}

TEST_F(Mmc500Test, EntryListPacksCompleteEntriesAndStoresTheYearLess2000)
{
    Insert("515", {0, 26, 3, 29, 10, 25});
    Insert("515", {1, 255, 4, 1, 9, 30});
    ASSERT_NE(OpenFor(515), nullptr);
    EXPECT_EQ(Column(0).mid(0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(RowCells(1), (QStringList{"2026", "3", "29", "10", "25"}));
    EXPECT_EQ(RowCells(2), (QStringList{"", "4", "1", "9", "30"})); // 255: empty, never 2255
    const QStringList before = Rows("515");
    ASSERT_TRUE(Save(515).Done);
    EXPECT_EQ(Rows("515"), before);

    SetCell(3, 1, "2030");
    SetCell(3, 2, "3");
    scripted().Clear();
    EXPECT_FALSE(Save(515).Done); // entries 2 and 3 are incomplete
    EXPECT_TRUE(Problems().contains("An entry needs all of its 5 numbers")) << Problems().toStdString();
    EXPECT_EQ(Rows("515"), before);
    SetCell(2, 2, "");
    SetCell(2, 3, "");
    SetCell(2, 4, "");
    SetCell(2, 5, "");
    SetCell(3, 3, "30");
    SetCell(3, 4, "10");
    SetCell(3, 5, "26");
    ASSERT_TRUE(Save(515).Done);
    const QStringList rows = Rows("515");
    EXPECT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.mid(0, 3), (QStringList{"0,26,3,29,10,25", "1,30,3,30,10,26", "2,255,255,255,255,255"}));
    Reload(515);
    EXPECT_EQ(RowCells(2), (QStringList{"2030", "3", "30", "10", "26"}));
    for (const QString year : {"1999", "2255", "-5"}) {
        Reload(515);
        SetCell(1, 1, year);
        EXPECT_FALSE(Save(515).Done) << year.toStdString();
    }
    Reload(515);
    SetCell(1, 1, "2000");
    ASSERT_TRUE(Save(515).Done);
    EXPECT_EQ(Rows("515")[0], "0,0,3,29,10,25");
}

// Every sheet of the group: an edit is saved, the sheet opened again shows it, per tenant.
TEST_F(Mmc500Test, EditSaveCloseReopenShowsTheEditPerTenant)
{
    osclock::ScopedManualClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
    struct Case {
        qint16 mmc;
        qint16 tenant;
        QString rowKey; // "#n": grid row n; otherwise the row whose column 0 holds it
        int col;
        QString typed;
    };
    const Case cases[] = {
        {500, 1, "#2", 1, "42"},   {501, 1, "3", 2, "75"},   {502, 0, "1", 4, "90"},    {503, 1, "65", 7, "12"},
        {504, 0, "#1", 0, "36"},   {505, 0, "#1", 5, "45"},  {506, 0, "4", 5, "123"},   {507, 1, "#5", 9, "18"},
        {508, 1, "#1", 0, "1234"}, {510, 0, "3", 4, "7"},    {511, 0, "#2", 2, "20"},   {512, 1, "#1", 1, "12"},
        {513, 1, "#2", 1, "6"},    {514, 1, "#2", 1, "302"}, {515, 0, "#1", 1, "2027"},
    };
    for (const Case &c : cases) {
        ASSERT_NE(OpenFor(c.mmc, c.tenant), nullptr) << c.mmc;
        const int row = c.rowKey.startsWith('#') ? c.rowKey.mid(1).toInt() : RowOf(c.rowKey);
        ASSERT_GE(row, 1) << c.mmc;
        SetCell(row, c.col, c.typed);
        if (c.mmc == 507)
            SetCell(row, c.col + 1, "0");
        if (c.mmc == 512 || c.mmc == 513)
            SetCell(row, c.col + 1, "1");
        if (c.mmc == 515)
            for (int col = 2; col <= 5; ++col)
                SetCell(row, col, "1");
        scripted().Clear();
        ASSERT_TRUE(Save(c.mmc, c.tenant).Done) << c.mmc << ": " << Problems().toStdString();
        ASSERT_NE(OpenFor(c.mmc, c.tenant), nullptr);
        const int again = c.rowKey.startsWith('#') ? row : RowOf(c.rowKey);
        EXPECT_EQ(Cell(again, c.col), c.typed) << c.mmc;
        if (c.tenant == 1 && c.mmc != 502 && c.mmc != 503) { // kept per tenant
            ASSERT_NE(OpenFor(c.mmc, 0), nullptr);
            EXPECT_NE(Cell(c.rowKey.startsWith('#') ? row : RowOf(c.rowKey), c.col), c.typed) << c.mmc << " tenant 1";
        }
    }
}

} // namespace
