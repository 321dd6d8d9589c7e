// The card and port loaders: rows added by model, Null cards repaired, the working copies filled,
// nothing added by a second run, nothing of an earlier model left behind, a failing load rolled back.
#include "CardFixture.h"
#include "support/StoredNull.h"

#include "mmc/900/CardTables.h"
#include "sheet/selectors/GroupLists.h"

#include <gtest/gtest.h>

namespace {

// Runs the loader without a sheet and checks both of its results: the rows in tables 999 and 9991,
// and the working copies SlotCards and PortDevices.
class CardTablesTest : public CardFixture {
protected:
    // The loader is given only the model's family, so SystemModel has to be set before the call
    // for the model itself to be known.
    void Load(int model)
    {
        SystemModel = quint8(model);
        cards::LoadSlotPortTables(SlotPortFamilyOf(model));
    }
    static QString Port(int port)
    {
        return Rows(QStringLiteral("SELECT * FROM 9991 WHERE port_no = %1").arg(port)).join(QLatin1Char(';'));
    }
    static QString Slot(int cabinet, int slot)
    {
        return Rows(QStringLiteral("SELECT * FROM 999 WHERE cabinet_no = %1 and slot_no = %2").arg(cabinet).arg(slot))
            .join(QLatin1Char(';'));
    }
};

TEST_F(CardTablesTest, EmptyTablesGetEveryRowOfTheModel)
{
    struct Case {
        int model;
        int slotRows;
        int ports;
        QList<int> cards;               // SlotCards(0, 0..n)
        QList<QPair<int, int>> devices; // (port, PortDevices)
        QStringList portRows;           // sample rows of table 9991
    };
    // A port row reads port/device/cabinet/slot/position. "17/12/0/0/17" is port 17 with device
    // 12, at position 17 of slot 0 in cabinet 0; "88/255/0/9/0" makes 88 the first port of slot 9.
    // Model 17 stores cabinet 255 and a Null position instead. Model 19 gets no rows at all, and
    // its load still counts as complete.
    const Case cases[] = {
        {9,
         12,
         134,
         {0, 255, 255},
         {{0, 0}, {15, 0}, {16, 15}, {17, 12}, {18, 255}, {117, 255}},
         {"17/12/0/0/17", "18/255/0/1/0", "88/255/0/9/0", "118/255/0/9/30", "119/34/0/9/31", "133/19/0/10/13"}},
        {12, 12, 134, {0, 255}, {{3, 0}}, {"40/255/0/4/0"}},
        {6,
         36,
         672,
         {255, 255},
         {{0, 255}, {599, 255}},
         {"0/255/0/0/0", "96/255/0/3/0", "199/255/0/10/7", "399/255/1/10/7", "600/15/0/10/8", "671/19/0/12/69"}},
        {21,
         6,
         38,
         {0, 32, 33, 47, 255, 255},
         {{0, 39}, {12, 5}, {18, 15}, {20, 12}, {37, 255}},
         {"16/255/0/3/0", "33/255/0/5/3", "34/255/1/15/31", "37/255/1/15/31"}},
        {17, 4, 16, {0, 1, 2, 3}, {{0, 7}, {4, 26}, {8, 5}, {12, 15}, {14, 12}, {15, 255}}, {"5/26/255/1/Null"}},
        {19, 0, 0, {}, {}, {}},
    };
    for (const Case &c : cases) {
        // The loader keeps the rows it finds, so the rows of the case before would spoil the
        // counts of this one.
        SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
        SystemDb.Execute(QStringLiteral("DELETE FROM 9991"));
        Load(c.model);
        EXPECT_EQ(Count("999"), c.slotRows) << c.model;
        EXPECT_EQ(Count("9991"), c.ports) << c.model;
        for (int s = 0; s < c.cards.size(); ++s)
            EXPECT_EQ(SlotCards[0][s], c.cards[s]) << c.model << " slot " << s;
        for (const auto &[port, device] : c.devices)
            EXPECT_EQ(PortDevices[port], device) << c.model << " port " << port;
        // The text before the first slash is the port number, which selects the row to compare.
        for (const QString &row : c.portRows)
            EXPECT_EQ(Port(row.section(QLatin1Char('/'), 0, 0).toInt()), row) << c.model;
        EXPECT_TRUE(cards::CardTablesComplete());

        // A second run adds nothing and reads the same.
        const QStringList slotRows = Rows(QStringLiteral("SELECT * FROM 999")),
                          ports = Rows(QStringLiteral("SELECT * FROM 9991"));
        // These are copies by value. The second load fills the globals again, so comparing needs
        // the earlier contents.
        const auto cardsBefore = SlotCards;
        const auto devicesBefore = PortDevices;
        Load(c.model);
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 999")), slotRows) << c.model;
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 9991")), ports) << c.model;
        EXPECT_EQ(SlotCards, cardsBefore) << c.model;
        EXPECT_EQ(PortDevices, devicesBefore) << c.model;
    }
}

TEST_F(CardTablesTest, PartialTablesAreCompletedAndStoredValuesKept)
{
    // A Null card is replaced in the table itself, by 0 for slot 0 and by 255 for slot 5. A Null
    // device is treated differently: it stays Null in table 9991 and only its working copy becomes
    // 255.
    Add("999", {0, 0, Null}); // Null card of slot 0: the default card 0
    Add("999", {0, 5, Null}); // Null card of slot 5: no card
    Add("999", {0, 3, 7});
    Add("999", {1, 0, 9}); // outside the model: neither read nor removed
    Add("9991", {20, Null, 0, 1, 2});
    Add("9991", {41, 5, 0, 4, 1});
    Add("9991", {500, 7, 2, 2, 2});
    Load(12);
    EXPECT_EQ(Slot(0, 0), "0/0/0/0");
    EXPECT_EQ(Slot(0, 5), "0/5/255/0");
    EXPECT_EQ(Slot(0, 3), "0/3/7/0");
    EXPECT_EQ(Slot(1, 0), "1/0/9/0");
    EXPECT_EQ(SlotCards[0][0], 0);
    EXPECT_EQ(SlotCards[0][3], 7);
    EXPECT_EQ(SlotCards[0][5], 255);
    EXPECT_EQ(SlotCards[1][0], 255) << "a cabinet the model lacks is not read";
    EXPECT_EQ(Port(20), "20/Null/0/1/2") << "a Null device is read as none and left";
    EXPECT_EQ(PortDevices[20], 255);
    EXPECT_EQ(PortDevices[41], 5);
    EXPECT_EQ(Port(500), "500/7/2/2/2");
    // 13 is the model's 12 slots plus the stored row of cabinet 1, and 135 is its 134 ports plus
    // port 500. Rows already present within the model are completed, not doubled.
    EXPECT_EQ(Count("999"), 13);
    EXPECT_EQ(Count("9991"), 135);
}

TEST_F(CardTablesTest, ThreeCabinetModelsHoldTheOptionSlotsOfCabinetZeroShifted)
{
    for (int s = 8; s <= 11; ++s)
        Add("999", {0, s, s - 3}); // cards 5, 6, 7, 8
    // Table slots 9, 10 and 11 are held one lower, at 8, 9 and 10, and table slot 8 goes to the
    // end at 11. Card 5, stored in slot 8, is therefore found at index 11.
    Load(6);
    EXPECT_EQ(SlotCards[0][8], 6);
    EXPECT_EQ(SlotCards[0][9], 7);
    EXPECT_EQ(SlotCards[0][10], 8);
    EXPECT_EQ(SlotCards[0][11], 5);
    // The two functions undo each other: held slot 11 is table slot 8 and back. Code that reads or
    // writes table 999 must convert, or cabinet 0's option cards end up in the wrong slots.
    // Cabinet 1 is not shifted, so its slot 8 stays 8.
    EXPECT_EQ(TableSlotOf(6, 0, 11), 8);
    EXPECT_EQ(HeldSlotOf(6, 0, 8), 11);
    EXPECT_EQ(HeldSlotOf(6, 1, 8), 8);

    // Without the row of table slot 8 it is added with no card, held at slot 11.
    SystemDb.Execute(QStringLiteral("DELETE FROM 999 WHERE slot_no = 8 and cabinet_no = 0"));
    Load(6);
    EXPECT_EQ(Slot(0, 8), "0/8/255/0");
    EXPECT_EQ(SlotCards[0][11], 255);
}

TEST_F(CardTablesTest, AnEarlierModelLeavesNoTrace)
{
    Add("999", {1, 2, 4});
    Add("9991", {250, 0, 1, 1, 10});
    Load(5);
    // These checks prove that model 5 really filled the entries; without them the 255s below could
    // come from values that were never read. Device 0 is a real device, not an empty port.
    ASSERT_EQ(SlotCards[1][2], 4);
    ASSERT_EQ(PortDevices[250], 0);
    Load(9);
    // Model 9 has one cabinet and ports 0 to 133, so its own rows never reach these entries. They
    // read 255 only because a load empties the copies before filling them.
    EXPECT_EQ(SlotCards[1][2], 255);
    EXPECT_EQ(PortDevices[250], 255);
    EXPECT_EQ(PortDevices[200], 255);
}

TEST_F(CardTablesTest, AFailingLoadChangesNoTableAndLeavesTheCopiesEmpty)
{
    // The slot rows are added before the port table is needed. Dropping the second table makes the
    // load fail halfway, so the empty table 999 below shows a rollback and not a load that never
    // began.
    SystemDb.Execute(QStringLiteral("DROP TABLE 9991"));
    SystemModel = 9;
    EXPECT_THROW(cards::LoadSlotPortTables(3), runtime::RuntimeError);
    EXPECT_EQ(Count("999"), 0) << "the slot rows added before the failure are rolled back";
    EXPECT_FALSE(cards::CardTablesComplete());
    EXPECT_TRUE(cards::CardTablesFailure()) << "the sheet's load learns why";
    // A load that succeeds puts card 0 here for model 9, so 255 shows that no half-filled copy is
    // left.
    EXPECT_EQ(SlotCards[0][0], 255);
}

} // namespace
