// The MMC 999 card configuration sheet: captions by model, the port grid of the selected slot, card
// and device edits saved into tables 999, 9991 and 724, a card taken out again after a Save, the
// cabinet-0 shift with its flags, rows outside the model, an unchanged save, the pending station
// clears and a card load that failed.
#include "CardFixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SetSheet.h"

#include "mmc/900/CardSlotRules.h"
#include "mmc/900/CardTables.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class Mmc999Test : public CardFixture {
protected:
    // Table 724 rows for ports 0..n-1 with a device and numbers.
    void Numbering(int ports, int device = 255)
    {
        SystemDb.BeginTrans();
        for (int p = 0; p < ports; ++p)
            Add("724", {p, device, QString::number(200 + p), Null});
        SystemDb.CommitTrans();
    }
    // Picks an entry of a cell's list as the user does: click, open the editor, choose, leave.
    static void Pick(grid::FlexGrid &g, int row, int col, const QString &entry)
    {
        g.SimulateClick(row, col);
        g.Select(row, col);
        g.EditCell();
        ASSERT_TRUE(g.ComboEntries().contains(entry))
            << entry.toStdString() << " in " << g.ComboEntries().join('|').toStdString();
        g.SetEditText(entry);
        g.CommitEdit();
    }
    void EditCard(int row, const QString &name) { Pick(Grid(), row, 1, name); }
    void EditDevice(int portRow, const QString &name) { Pick(Ports(), portRow, 2, name); }
    static QString Device724(int port)
    {
        return Rows(QStringLiteral("SELECT * FROM 724 WHERE port_no = %1").arg(port))
            .join(QLatin1Char(';'))
            .section(QLatin1Char('/'), 1, 1);
    }
};

TEST_F(Mmc999Test, CaptionsAndCardsFollowTheModelAndCabinet)
{
    struct Case {
        int model;
        qint16 cabinet;
        QStringList captions;
        QString firstCard;
    };
    const Case cases[] = {
        // Models 9 to 16 have ten card slots, each with its name.
        {9,
         0,
         {"BASE", "O.NEK", "MISC", "Uni-Slot1", "Uni-Slot2", "Uni-Slot3", "Uni-Slot4", "Uni-Slot5", "Uni-Slot6", "Uni-Slot7"},
         "BASE"},
        {6, 0, {"1", "2", "3", "4", "5", "6", "7", "8", "JZW-OP1", "JZW-OP2", "JZW-OP3", "QVX-OP3"}, ""},
        {6, 1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "XQW-OP1", "XQW-OP2", "XQW-OP3"}, ""},
        {21, 0, {"BASE 0", "BASE 1", "BASE 2", "MISC", "Exp. Slot", "Opt. Slot"}, "BASE0"},
        {17, 0, {"1", "2", "3", "4"}, "TRK4"},
    };
    for (const Case &c : cases) {
        SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
        SystemModel = quint8(c.model);
        frmChild *s = Open(999);
        ASSERT_NE(s, nullptr);
        if (c.cabinet != 0)
            Reload(999, c.cabinet);
        EXPECT_EQ(Column(Grid(), 0), c.captions) << c.model;
        EXPECT_EQ(Grid().TextMatrix(1, 1), c.firstCard) << c.model;
        EXPECT_EQ(Grid().ColWidth(2), 0) << "the flag column shows only on line";
        EXPECT_EQ(s->cboGroup->isEnabled(), c.model == 6) << c.model;
        s->Unload();
    }
}

TEST_F(Mmc999Test, ThePortGridShowsTheSlotsCardAndFollowsTheSlotEntered)
{
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Ports().Rows(), 19) << "card 0 has 18 ports";
    EXPECT_EQ(Row(Ports(), 1), (QStringList{"0", "1", "Digital Keyset"}));
    EXPECT_EQ(Row(Ports(), 17), (QStringList{"16", "17", "External Music"}));
    EXPECT_EQ(Row(Ports(), 18), (QStringList{"17", "18", "Door Phone"}));
    EXPECT_EQ(Ports().ColWidth(0), 0);
    // An empty slot lists no port; the header stays.
    Grid().SimulateClick(5, 1);
    EXPECT_EQ(Ports().Rows(), 1);
    EXPECT_EQ(Ports().TextMatrix(0, 1), GetLangText(8382));

    // Model 6, slot 0 empty: the grid opens on the header row only.
    s->Unload();
    SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
    SystemModel = 6;
    Open(999);
    EXPECT_EQ(Ports().Rows(), 1);
}

TEST_F(Mmc999Test, ACardAndADeviceEditedAreSavedIntoTheThreeTablesAndShownAgain)
{
    Numbering(134);
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    EditCard(5, QStringLiteral("SLI8")); // slot 4: ports 40-47
    EXPECT_EQ(SlotCards[0][4], 5);
    ASSERT_EQ(Ports().Rows(), 9);
    EXPECT_EQ(Row(Ports(), 1), (QStringList{"40", "1", "Single Line Phone"}));
    EditDevice(2, QStringLiteral("Digital Keyset"));
    EXPECT_EQ(PortDevices[41], 0);
    EXPECT_EQ(SheetModified, vbTrue);

    const SaveOutcome outcome = Save(999);
    ASSERT_TRUE(outcome.Done) << outcome.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999 WHERE slot_no = 4")), (QStringList{"0/4/5/0"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 9991 WHERE port_no >= 40 and port_no <= 41")),
              (QStringList{"40/5/0/4/0", "41/0/0/4/1"}));
    EXPECT_EQ(Device724(40), "5");
    EXPECT_EQ(Device724(41), "0");
    EXPECT_EQ(Device724(0), "255") << "a port whose card and device nobody changed keeps its stored device";

    s->Unload();
    Open(999);
    EXPECT_EQ(Grid().TextMatrix(5, 1), QStringLiteral("SLI8"));
    Grid().SimulateClick(5, 1);
    EXPECT_EQ(Ports().TextMatrix(2, 2), QStringLiteral("Digital Keyset"));
    EXPECT_EQ(Grid().TextMatrix(5, 1), QStringLiteral("SLI8"));

    // Emptying the slot frees the card and its ports.
    EditCard(5, GetLangText(10000));
    EXPECT_EQ(SlotCards[0][4], 255);
    for (int p = 40; p <= 47; ++p)
        EXPECT_EQ(PortDevices[p], 255) << p;
    EXPECT_EQ(Ports().Rows(), 1);
    ASSERT_TRUE(Save(999).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999 WHERE slot_no = 4")), (QStringList{"0/4/255/0"}));
}

// A card put into an empty slot and saved, then taken out again and saved, is gone from the file, and
// so are its ports' devices; a Save after that writes nothing, and a reopened sheet shows the slot empty.
TEST_F(Mmc999Test, ACardTakenOutAfterASaveIsSavedToo)
{
    Numbering(134);
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    const QStringList t999 = Rows(QStringLiteral("SELECT * FROM 999")), t9991 = Rows(QStringLiteral("SELECT * FROM 9991"));
    EditCard(5, QStringLiteral("SLI8")); // slot 4: ports 40-47
    ASSERT_TRUE(Save(999).Done);
    ASSERT_EQ(Rows(QStringLiteral("SELECT * FROM 999 WHERE slot_no = 4")), (QStringList{"0/4/5/0"}));

    EditCard(5, GetLangText(10000));
    ASSERT_TRUE(Save(999).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999")), t999);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 9991")), t9991);
    ASSERT_TRUE(Save(999).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999")), t999);

    s->Unload();
    Open(999);
    EXPECT_EQ(Grid().TextMatrix(5, 1), QString());
}

TEST_F(Mmc999Test, CabinetZeroOptionSlotsAndFlagsAreStoredInTheirTableSlots)
{
    SystemModel = 6;
    ActiveVersion = 209;
    Add("999", {3, 0, 40, 1}); // a cabinet the model does not have: kept as it is
    Add("9991", {900, 7, 3, 0, 0});
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Grid().TextMatrix(12, 2), QStringLiteral("No action"));
    // Row 12 ("QVX-OP3") is table slot 8; row 9 ("JZW-OP1") table slot 9.
    EditCard(12, QStringLiteral("MEM4"));
    EditCard(9, QStringLiteral("LANM"));
    Pick(Grid(), 12, 2, QStringLiteral("Restart card"));
    const SaveOutcome outcome = Save(999);
    ASSERT_TRUE(outcome.Done) << outcome.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999 WHERE cabinet_no = 0 and slot_no >= 8 ORDER BY slot_no")),
              (QStringList{"0/8/46/1", "0/9/44/0", "0/10/255/0", "0/11/255/0"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999 WHERE cabinet_no = 3")), (QStringList{"3/0/40/1"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 9991 WHERE port_no = 900")), (QStringList{"900/7/3/0/0"}));

    // Below 2.09 the flags are not written.
    s->Unload();
    ActiveVersion = 208;
    Open(999);
    ASSERT_TRUE(Save(999).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999 WHERE cabinet_no = 0 and slot_no = 8")), (QStringList{"0/8/46/1"}));
}

TEST_F(Mmc999Test, AnUnchangedSaveLeavesEveryTableAsItWas)
{
    SystemModel = 9;
    ActiveVersion = 300;
    Numbering(134, 0);
    Add("999", {0, 3, 99, 1}); // a card the reference rows do not know, and a flag
    Add("9991", {25, Null, 0, 2, 3});
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    // What the sheet's opening completed is the starting point.
    const QStringList t999 = Rows(QStringLiteral("SELECT * FROM 999")), t9991 = Rows(QStringLiteral("SELECT * FROM 9991"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 255 WHERE port_no >= 18"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 15 WHERE port_no = 16"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 12 WHERE port_no = 17"));
    const QStringList t724 = Rows(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(Grid().TextMatrix(4, 1), QString()) << "an unknown card shows an empty name";
    ASSERT_TRUE(Save(999).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999")), t999);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 9991")), t9991);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 724")), t724);
}

TEST_F(Mmc999Test, ASaveWritesOnlyThePortsOfTheCardsAndDevicesChanged)
{
    SystemModel = 9;
    ActiveVersion = 300;
    Numbering(134, 0);
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 46 WHERE port_no >= 112 and port_no <= 117"));
    Add("9991", {16, 0, 0, 2, 0}); // disagrees with 724 (device 0)
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    const QStringList t724 = Rows(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
    const QStringList t9991 = Rows(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"));
    ASSERT_TRUE(Save(999).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 724 ORDER BY port_no")), t724);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no")), t9991);

    EditCard(5, QStringLiteral("SLI8")); // slot 4: ports 40-47
    ASSERT_TRUE(Save(999).Done);
    QStringList expected724 = t724;
    for (int p = 40; p <= 47; ++p)
        expected724[p] = QStringLiteral("%1/5/%2/Null").arg(p).arg(200 + p);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 724 ORDER BY port_no")), expected724);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 9991 WHERE port_no = 16 or port_no = 112")),
              t9991.filter(QRegularExpression(QStringLiteral("^(16|112)/"))));
}

TEST_F(Mmc999Test, SpareStationNumbersGoWithTheSaveAndStayOnAReload)
{
    SystemModel = 6;
    Numbering(40);
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    EditCard(1, QStringLiteral("DLI16")); // 16 ports in a slot of 32: ports 16-31 lose their numbers
    EXPECT_EQ(cards::PendingStationClears(*s).size(), 16);
    // A reload forgets the pending change.
    Reload(999, 0);
    EXPECT_TRUE(cards::PendingStationClears(*s).isEmpty());
    EditCard(1, QStringLiteral("DLI16"));
    ASSERT_TRUE(Save(999).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 724 WHERE port_no = 20")), (QStringList{"20/255/Null/Null"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 724 WHERE port_no = 15")), (QStringList{"15/0/215/Null"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 724 WHERE port_no = 32")), (QStringList{"32/255/232/Null"}));
}

TEST_F(Mmc999Test, ACardLoadThatFailedNamesTheTableAndWritesNothing)
{
    SystemDb.Execute(QStringLiteral("DROP TABLE 9991"));
    scripted().Clear();
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FailedLoadText({QStringLiteral("9991")})});
    const SaveOutcome outcome = Save(999);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Problems, QStringList{FailedLoadText({QStringLiteral("9991")})});
    EXPECT_EQ(Count("999"), 0);

    // Models without a card configuration of their own save nothing.
    s->Unload();
    SystemModel = 19;
    Open(999);
    EXPECT_TRUE(Save(999).Done);
    EXPECT_EQ(Count("999"), 0);
}

} // namespace
