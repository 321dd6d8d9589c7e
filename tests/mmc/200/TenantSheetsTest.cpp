// MMC 201, 202, 2021, 203 and 206: one record per tenant.
#include "TenantSheetFixture.h"
#include "support/StoredNull.h"

#include "platform/registry/Registry.h"
#include "shell/common/SettingsKeys.h"

namespace {

class TenantSheetsTest : public TenantSheetTest {};

TEST_F(TenantSheetsTest, PasscodeIsMaskedNeverReadAndSavedOnlyWhenTyped)
{
    Insert("201", {0, "1357"});
    Insert("201", {1, Null});
    ASSERT_NE(OpenFor(201), nullptr);
    EXPECT_TRUE(Grid().ColMasked(0));
    EXPECT_EQ(Cell(1, 0), "****");
    EXPECT_NE(Grid().DisplayText(1, 0), "1357");

    struct Case {
        qint16 tenant;
        QString typed;
        bool saved;
        QString stored; // "<null>" for Null
    };
    const Case cases[] = {
        {0, "  ****  ", true, "1357"},                         // the mark with blanks around it changes nothing
        {1, "****", true, "<null>"},                           // a Null passcode stays Null
        {0, "2468", true, "2468"},     {0, "", false, "2468"}, // an emptied passcode is refused, not replaced
        {0, "12345", false, "2468"},                           // too long
        {0, "12a4", false, "2468"},
    };
    for (const Case &c : cases) {
        Reload(201, c.tenant);
        SetCell(1, 0, c.typed);
        scripted().Clear();
        EXPECT_EQ(Save(201, c.tenant).Done, c.saved) << c.typed.toStdString();
        EXPECT_EQ(scripted().MsgBoxTexts().size(), c.saved ? 0 : 1);
        // A refused passcode is named by its bullets, never by what was typed.
        if (!c.saved && !c.typed.isEmpty()) {
            EXPECT_FALSE(scripted().MsgBoxTexts().join('|').contains(c.typed)) << c.typed.toStdString();
        }
        const QStringList rows = Rows("201");
        EXPECT_EQ(rows[c.tenant], QStringLiteral("%1,%2").arg(c.tenant).arg(c.stored)) << c.typed.toStdString();
    }
    // A typed passcode is never copied out of the grid.
    SetCell(1, 0, "1111");
    Grid().Select(1, 0);
    EXPECT_EQ(Grid().Clip(), "");
    // The passcode never shows in a message.
    for (const QString &text : scripted().MsgBoxTexts())
        EXPECT_FALSE(text.contains("2468"));
}

TEST_F(TenantSheetsTest, ATenantGetsAPasscodeOnlyWhenOneIsTyped)
{
    // A passcode setting of an older version must not be written for the user either.
    SetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, "TNT_PASSCODE", "4321");
    ASSERT_NE(OpenFor(201), nullptr);
    EXPECT_EQ(Cell(1, 0), "");
    ASSERT_TRUE(Save(201).Done);
    EXPECT_EQ(Rows("201"), QStringList());
    Reload(201, 1);
    SetCell(1, 0, "****");
    ASSERT_TRUE(Save(201, 1).Done);
    EXPECT_EQ(Rows("201"), QStringList());
    SetCell(1, 0, "987");
    ASSERT_TRUE(Save(201, 1).Done);
    EXPECT_EQ(Rows("201"), QStringList{"1,987"});
}

TEST_F(TenantSheetsTest, SettingRowsAndCaptionsFollowModelCountryAndHotelFlag)
{
    struct Case {
        qint16 mmc;
        int model;
        int country;
        qint16 hotel;
        QString row1Caption; // "" = the layout's caption
        QList<int> hidden;
    };
    const Case cases[] = {
        {202, 1, 2, vbTrue, "", {}},
        {202, 1, 1, vbFalse, "", {5, 6}},
        {202, 17, 0, vbFalse, "Day/Night", {}},
        {202, 19, 0, vbFalse, "Day/Night", {3, 5, 6}},
        {2021, 17, 2, vbFalse, "Day/Night", {3}},
        {2021, 30, 0, vbFalse, "", {5}},
        {2021, 30, 3, vbFalse, "", {}},
    };
    for (const Case &c : cases) {
        SystemModel = qint16(c.model);
        CountryCode = quint8(c.country);
        Mmc860Flag5 = c.hotel;
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        const QString caption = c.row1Caption.isEmpty() ? QString(c.mmc == 202 ? "Ring Plan" : "Service Mode") : c.row1Caption;
        EXPECT_EQ(Cell(1, 0), caption) << c.mmc << " model " << c.model;
        for (int r = 1; r <= 7; ++r)
            EXPECT_EQ(Grid().RowHeight(r) == 0, c.hidden.contains(r)) << c.mmc << " model " << c.model << " row " << r;
    }
}

TEST_F(TenantSheetsTest, SettingsShowDefaultsKeepUntouchedValuesAndClearEmptiedOnes)
{
    Insert("202", {1, " Lead", Null, "   ", "Ops", "x", "y", "z"});
    ASSERT_NE(OpenFor(202), nullptr);
    EXPECT_EQ(Cell(1, 1), "Day"); // no record: the defaults
    EXPECT_EQ(Cell(4, 1), "Operator");
    ASSERT_TRUE(Save(202).Done);
    EXPECT_EQ(Rows("202").size(), 1); // nothing changed: no record
    SetCell(6, 1, "Lobby");           // one setting changed: the record holds what the sheet shows
    ASSERT_TRUE(Save(202).Done);
    EXPECT_EQ(Rows("202")[1], "0,Day,Tenant,Night,Operator,Standard,Lobby,Welcome");

    const QString before = Rows("202")[0];
    Reload(202, 1);
    EXPECT_EQ(Cell(1, 1), " Lead"); // shown as stored
    EXPECT_EQ(Cell(3, 1), "");      // blanks: empty, not the default
    ASSERT_TRUE(Save(202, 1).Done);
    EXPECT_EQ(Rows("202")[0], before); // untouched: Null, blanks and the leading blank stay
    SetCell(1, 1, " Lead2 ");
    SetCell(4, 1, "");
    SetCell(7, 1, "A much longer name"); // longer than its field: refused, never cut
    EXPECT_FALSE(Save(202, 1).Done);
    EXPECT_EQ(Rows("202")[0], before);
    SetCell(7, 1, "A much longe");
    ASSERT_TRUE(Save(202, 1).Done);
    EXPECT_EQ(Rows("202")[0], "1,Lead2,<null>,   ,<null>,x,y,A much longe");
}

TEST_F(TenantSheetsTest, OperatorStationIsShownAndTypedInTheTenantsNumbering)
{
    Insert("203", {2, 1}); // port 2: 302 in tenant 2, none in tenant 1
    Insert("203", {32767, 0});
    ASSERT_NE(OpenFor(203, 1), nullptr);
    EXPECT_EQ(Cell(1, 0), "302");
    Reload(203, 0);
    EXPECT_EQ(Cell(1, 0), "");
    ASSERT_TRUE(Save(203).Done);
    EXPECT_EQ(Rows("203"), (QStringList{"2,1", "32767,0"}));

    struct Case {
        qint16 tenant;
        QString typed;
        bool saved;
        QString stored;
    };
    const Case cases[] = {
        {0, "203", true, "3,0"},  {1, "301", true, "0,1"}, {1, "202", false, "0,1"}, // a number of the other tenant only
        {0, "9'9", false, "3,0"}, // no such station: refused, the criterion cannot be broken
        {0, "", true, "32767,0"},
    };
    for (const Case &c : cases) {
        Reload(203, c.tenant);
        SetCell(1, 0, c.typed);
        EXPECT_EQ(Save(203, c.tenant).Done, c.saved) << c.typed.toStdString();
        EXPECT_TRUE(Rows("203").contains(c.stored)) << c.typed.toStdString();
    }
}

TEST_F(TenantSheetsTest, CodedTenantSettingKeepsUnknownAndUnsetCodes)
{
    Insert("206", {0, 255});
    Insert("206", {1, 77});
    ASSERT_NE(OpenFor(206), nullptr);
    EXPECT_EQ(Cell(1, 0), "Manual (by the operator)");
    ASSERT_TRUE(Save(206).Done);
    Reload(206, 1);
    EXPECT_EQ(Cell(1, 0), "77");
    ASSERT_TRUE(Save(206, 1).Done);
    EXPECT_EQ(Rows("206"), (QStringList{"0,255", "1,77"}));

    SetCell(1, 0, "Follows the first tenant");
    ASSERT_TRUE(Save(206, 1).Done);
    SetCell(1, 0, "Sometimes");
    EXPECT_FALSE(Save(206, 1).Done);
    EXPECT_EQ(Rows("206"), (QStringList{"0,255", "1,2"}));
}

} // namespace
