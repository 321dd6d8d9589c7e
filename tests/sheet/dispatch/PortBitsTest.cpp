// Bit-mask rows of the port sheets and the hex address text.
#include "DispatchFixture.h"

#include "sheet/dispatch/PortBits.h"

#include <gtest/gtest.h>

namespace {

TEST(HexTextAdd, AdvancesByWholeLines)
{
    struct Case {
        const char *text;
        int n;
        const char *expected;
    };
    const Case cases[] = {
        {"00001FF0", 1, "00002000"}, {"abc", 0, "00000ABC"},
        {"", 1, "00000010"},         {"12G4", 0, "00001204"},     // a foreign character counts 0 and keeps its place
        {"10", -2, "FFFFFFF0"},                                   // negative: two's complement
        {"7FFFFFF0", 0, "7FFFFFF0"}, {"7FFFFFF0", 1, "7FFFFFF0"}, // the sum would overflow: the step is skipped
        {"80000010", 1, "00000020"},                              // the first digit does not fit and is lost
        {"100", 2048, "00000100"},                                // 16 n outside 16 bits is skipped
        {"100", 2047, "000080F0"},   {"0000fFfF", 0, "0000FFFF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HexTextAdd(QString::fromLatin1(c.text), qint16(c.n)), QString::fromLatin1(c.expected))
            << c.text << " + " << c.n;
}

TEST(ChecksToByte, PacksEightEntries)
{
    PortBits = QList<PortBitEntry>(20);
    const quint8 second[8] = {1, 0, 0, 0, 0, 0, 0, 1};
    for (int k = 0; k < 8; ++k)
        PortBits[8 + k].mask_bit = second[k];
    PortBits[0].mask_bit2 = 1;
    PortBits[2].mask_bit2 = 1;
    PortBits[16].mask_bit = 1;
    PortBits[19].mask_bit = 1;

    EXPECT_EQ(ChecksToByte(2, 1), 129);
    EXPECT_EQ(ChecksToByte(1, 1), 0);
    EXPECT_EQ(ChecksToByte(1, 2), 5);
    EXPECT_EQ(ChecksToByte(1, 3), 0); // no third mask
    EXPECT_EQ(ChecksToByte(3, 1), 9); // entries 20 to 23 lie beyond the list and count 0
    EXPECT_EQ(ChecksToByte(9, 1), 0);
    EXPECT_EQ(ChecksToByte(0, 1), 0);

    // An entry holding more than 1 cannot push the byte past 255: that addition is skipped.
    PortBits = QList<PortBitEntry>(8);
    for (auto &e : PortBits)
        e.mask_bit = 1;
    PortBits[7].mask_bit = 2;
    EXPECT_EQ(ChecksToByte(1, 1), 127);
    PortBits.clear();
}

class LoadBitmaskRowTest : public DispatchTest {
protected:
    void MakeTable(const QString &name, int fields)
    {
        QList<dao::FieldDef> defs{dao::FieldDef(QStringLiteral("port_no"), dao::Integer)};
        for (int i = 1; i <= fields; ++i)
            defs.append(dao::FieldDef(QStringLiteral("f%1").arg(i), dao::Byte));
        SystemDb.CreateTable(name, defs);
    }
    void AddRow(const QString &table, int port, const std::map<int, int> &fields)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.AddNew();
        rs.SetValue(0, port);
        for (auto [i, v] : fields)
            rs.SetValue(i, v);
        rs.Update();
        rs.Close();
    }
};

TEST_F(LoadBitmaskRowTest, SpreadsBothMasksOfTable304)
{
    SystemModel = 3; // N = 25
    MakeTable(QStringLiteral("304"), 50);
    AddRow(QStringLiteral("304"), 5, {{1, 129}, {26, 1}});
    AddRow(QStringLiteral("304"), 2000, {{1, 3}, {25, 128}, {26, 255}});
    PortBits = QList<PortBitEntry>(200);
    for (auto &e : PortBits)
        e.mask_bit = e.mask_bit2 = 1;

    LoadBitmaskRow(304, 5);
    for (int e = 0; e < 16; ++e)
        EXPECT_EQ(PortBits[e].mask_bit, (e == 0 || e == 7) ? 1 : 0) << e;
    for (int e = 0; e < 8; ++e)
        EXPECT_EQ(PortBits[e].mask_bit2, e == 0 ? 1 : 0) << e;
    EXPECT_EQ(ChecksToByte(1, 1), 129);
    EXPECT_EQ(ChecksToByte(1, 2), 1);

    // Row 2000 lists the ports and reads no second mask.
    LoadBitmaskRow(304, 2000);
    EXPECT_EQ(PortBits[0].listed, 1);
    EXPECT_EQ(PortBits[1].listed, 1);
    EXPECT_EQ(PortBits[2].listed, 0);
    EXPECT_EQ(PortBits[199].listed, 1);
    EXPECT_EQ(PortBits[1].mask_bit2, 0); // field 26 of row 2000 is not read

    // No row, or a model without mask fields: nothing changes.
    PortBits[0].mask_bit = 7;
    LoadBitmaskRow(304, 6);
    SystemModel = 25;
    LoadBitmaskRow(304, 5);
    EXPECT_EQ(PortBits[0].mask_bit, 7);
    PortBits.clear();
}

TEST_F(LoadBitmaskRowTest, StopsAtTheEndOfTheListAndReadsFiveFieldsOnModel19)
{
    SystemModel = 19; // N = 5 for table 314
    MakeTable(QStringLiteral("314"), 6);
    AddRow(QStringLiteral("314"), 7, {{1, 1}, {5, 128}, {6, 255}});
    PortBits = QList<PortBitEntry>(48);
    LoadBitmaskRow(314, 7);
    EXPECT_EQ(PortBits[0].mask_bit, 1);
    EXPECT_EQ(PortBits[39].mask_bit, 1);
    EXPECT_EQ(PortBits[40].mask_bit, 0); // field 6 is not a mask field on this model

    // Table 304 on model 19 with a list of 12 entries: the first mask ends the spreading at entry 12,
    // and the second mask is not read at all.
    MakeTable(QStringLiteral("304"), 10);
    AddRow(QStringLiteral("304"), 1, {{1, 255}, {2, 255}, {6, 255}});
    PortBits = QList<PortBitEntry>(12);
    LoadBitmaskRow(304, 1);
    EXPECT_EQ(PortBits[11].mask_bit, 1);
    EXPECT_EQ(PortBits[0].mask_bit2, 0);
    PortBits.clear();

    // A missing table lists no port, and nothing escapes to the selector that asks.
    PortBits = QList<PortBitEntry>(4);
    EXPECT_NO_THROW(LoadBitmaskRow(433, 2000));
    for (const PortBitEntry &entry : PortBits)
        EXPECT_EQ(entry.listed, 0);
}

} // namespace
