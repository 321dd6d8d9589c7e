// Slot edits of the card configuration sheet (MMC 999).
#include "CardCopies.h"

#include "mmc/900/CardSlotRules.h"

namespace {

using cards::ApplyPendingStationClears;
using cards::PendingStationClears;

// Edits go through column 1 of the slot grid, and the results are read from SlotCards, PortDevices
// and the pending clears. Grid rows start at 1 and slots at 0, so Edit(4, ...) changes slot 3.
class CardSlotTest : public CardCopiesTest {
protected:
    void SetUp() override
    {
        CardCopiesTest::SetUp();
        cards::RegisterCardSlotRules();
        // Every port starts at 99, a value none of the expected results assign. An entry that
        // still reads 99 was not touched, while 255 means the rule wrote "no device".
        EmptyCopies(99);
        Sheet(999, 13, 2);
        Group("CAB-0");
    }
    void Slot(int syskind, int cabinet, int slot, int first, int last)
    {
        AddRow(SheetInfoDb, "port_info", {syskind, cabinet, slot, 0, first, last, AllCountries, ""});
    }
    void Card(int cardKind, int id, const QString &name, int ports, int device)
    {
        AddRow(SheetInfoDb, "card_define", {id, name, ports, AllCountries, AllModels, device, AllVersions, cardKind, 0, 0});
    }
    QList<int> Devices(int from, int to) const
    {
        QList<int> d;
        for (int p = from; p <= to; ++p)
            d << PortDevices[size_t(p)];
        return d;
    }
};

TEST_F(CardSlotTest, PortDevicesOfModels9To16)
{
    SystemModel = 12;
    Slot(3, 0, 3, 40, 49);
    Card(2, 42, "TRK", 10, 1);
    Edit(4, 1, "", "TRK");
    EXPECT_EQ(SlotCards[0][3], 42);
    // The range read runs one past the slot's last port, 49. Port 49 gets 16 and port 50 keeps its
    // 99, which shows that the rule stops at the end of the slot.
    EXPECT_EQ(Devices(40, 50), (QList<int>{18, 18, 18, 18, 15, 12, 255, 255, 255, 16, 99}));

    // Card 13: port F+5 by version and row.
    Card(2, 13, "C13", 6, 1);
    struct Case {
        int row;
        int version;
        int fifth;
    };
    // Only row 7 together with version 301 gives port 105 the value 255; version 300 or row 6
    // alone leaves it at 0. The card has 6 ports in a slot of 8, so ports 106 and 107 get 255 in
    // each case.
    for (const Case &k : {Case{7, 301, 255}, Case{7, 300, 0}, Case{6, 301, 0}}) {
        SCOPED_TRACE(k.row * 1000 + k.version);
        SheetInfoDb.Execute("DELETE FROM port_info");
        Slot(3, 0, k.row - 1, 100, 107);
        ActiveVersion = k.version;
        PortDevices.fill(99);
        Edit(k.row, 1, "", "C13");
        EXPECT_EQ(Devices(100, 107), (QList<int>{7, 7, 0, 0, 0, k.fifth, 255, 255}));
    }
    // The same name again changes nothing; an unknown name neither.
    PortDevices.fill(99);
    // Row 6 is the slot the last case left in port_info. The 99s that remain therefore come from
    // the rule declining the edit, not from a slot without ports.
    Edit(6, 1, "C13", "C13");
    Edit(6, 1, "", "NOPE");
    EXPECT_EQ(Devices(100, 107), QList<int>(8, 99));
}

TEST_F(CardSlotTest, SparePortsLoseTheirNumbersOnlyWhenSaved)
{
    SystemModel = 3;
    Slot(1, 0, 4, 16, 31);
    Card(1, 7, "SLI8", 8, 3);
    Card(1, 26, "MIX", 8, 3);
    Port(20, 3, "220");
    Port(24, 3, "224", "324");
    Port(30, 3, "230");
    Edit(5, 1, "", "SLI8");
    EXPECT_EQ(Devices(16, 31), QList<int>(8, 3) + QList<int>(8, 255));
    // The card serves 16 to 23 and the slot runs to 31, so the spare ports are 24 to 31. All eight
    // are listed, including those that have no row in table 724. Port 20 is still served and is
    // not listed.
    EXPECT_EQ(PendingStationClears(*sheet), (QList<int>{24, 25, 26, 27, 28, 29, 30, 31}));
    const auto numbers = [] {
        QStringList n;
        dao::Recordset rs = SystemDb.OpenRecordset("SELECT * FROM 724 ORDER BY port_no");
        for (; !rs.EOF(); rs.MoveNext())
            n << rs.Value(0).toString() + ":" + rs.Value(2).toString() + "/" + rs.Value(3).toString();
        return n;
    };
    const QStringList before = numbers();
    EXPECT_EQ(before, (QStringList{"20:220/", "24:224/324", "30:230/"}));

    // Closing the sheet without saving discards the change.
    sheet.reset();
    // The pending list belongs to one sheet and the edit itself does not touch table 724, so
    // dropping the sheet is enough to keep the numbers.
    EXPECT_EQ(numbers(), before);

    // Saving applies it.
    sheet = std::make_unique<frmChild>();
    sheet->SelectorUpdating = vbTrue;
    ConnectGridEvents(*sheet);
    Sheet(999, 13, 2);
    Group("CAB-0");
    Edit(5, 1, "", "MIX");
    // The card's own device, 3, goes to ports 16 to 22, but this card's eighth port, 23, gets 15.
    // Port 24 is the first spare one.
    EXPECT_EQ(Devices(16, 24), (QList<int>{3, 3, 3, 3, 3, 3, 3, 15, 255}));
    ApplyPendingStationClears(*sheet);
    // Both numbers of port 24 are emptied, yet its row stays. The list is empty afterwards, so the
    // same clears are not applied twice.
    EXPECT_EQ(numbers(), (QStringList{"20:220/", "24:/", "30:/"}));
    EXPECT_TRUE(PendingStationClears(*sheet).isEmpty());
}

TEST_F(CardSlotTest, OptionRows)
{
    SystemModel = 6;
    Slot(2, 0, 8, 200, 207);
    Slot(2, 1, 8, 300, 307);
    Card(1, 50, "YUX", 8, 4);
    Set(11, 1, "ZOJ");
    // With "ZOJ" in row 11 the edit of row 9 is refused: the message appears, the cell gets its
    // old text back and the slot stays without a card.
    Edit(9, 1, "old", "YUX");
    EXPECT_EQ(Messages(), QStringList{GetLangText(2038)});
    EXPECT_EQ(T(9, 1), "old");
    EXPECT_EQ(SlotCards[0][8], 255);

    Group("CAB-0", 1); // cabinet 1: row 9 is no option row
    Edit(9, 1, "old", "YUX");
    EXPECT_EQ(T(9, 1), "YUX");
    EXPECT_EQ(SlotCards[1][8], 50);

    // Rows 10 and 11 keep their ports while another option row shows "MISC".
    SystemModel = 2;
    Group("CAB-0");
    Slot(1, 0, 9, 400, 407);
    Card(1, 60, "OPT", 8, 4);
    Set(11, 1, "");
    Set(12, 1, "MISC");
    Edit(10, 1, "", "OPT");
    // The 99s show that the ports were skipped altogether. Once row 12 is empty, the same edit
    // writes 255 to all eight ports, not the card's device 4.
    EXPECT_EQ(Devices(400, 407), QList<int>(8, 99));
    Set(12, 1, "");
    Edit(10, 1, "", "OPT");
    EXPECT_EQ(Devices(400, 407), QList<int>(8, 255));
}

} // namespace
