// The conversions of 500M, 500L and 500MP files to the 500LP, on source files made from the template.
#include "dbtools/conversion/ConvertTo500LP.h"
#include "dbtools/conversion/PortFields.h"
#include "LpFixture.h"

using namespace conversion;

namespace {

// Device of a 500M special port by its block.
int DeviceOf500M(int p)
{
    // Each limit is the last port of its block, so the tests must stay in rising order: 216 to 263
    // give 100, 337 to 471 give 104, and whatever is left from 472 on gives 105. There is no lower
    // limit, so port 5 would give 106; Source500M asks from 200 up.
    return p <= 215 ? 106 : p <= 263 ? 100 : p <= 295 ? 101 : p <= 325 ? 102 : p <= 336 ? 103 : p <= 471 ? 104 : 105;
}

// Slot and port of a physical port within a cabinet.
QVariantList PortPlace(int p)
{
    // A cabinet spans 200 port numbers. The first 96 form three slots of 32 ports, the rest slots
    // of 16, and taking off 48 makes slot 3 begin at 96. Port 176 gives (176 - 48) / 16 = 8 and
    // 176 % 16 = 0: cabinet 0, slot 8, port 0.
    const int x = p % 200;
    return x < 96 ? QVariantList{p / 200, x / 32, x % 32} : QVariantList{p / 200, (x - 48) / 16, x % 16};
}

// The name is the heading without its line end. The result is compared byte for byte, so the line
// ends and the leading spaces count.
const QByteArray AddedTable(const char *name)
{
    return QByteArray(name) + "\r\n      - Added a new table on Corvane 500 system.\r\n"
                              "        So you must check about the value of each field\r\n"
                              "        before upload to system.\r\n";
}

} // namespace

// List chooses the MMCs of a run; Numbering, Card and Port read the target back without the key
// fields, so an expectation holds just the values. A missing row gives an empty list, which is how
// the tests state that a port has no row.
class LpConvertTest : public LpConvFixture {
protected:
    void List(std::initializer_list<int> mmcs)
    {
        // The second value is the number plus 20000, so 9991 goes with 29991. Both must fit a
        // qint16, which sets the limit for m at 12767.
        for (int m : mmcs)
            run.mmcs.append({static_cast<qint16>(m), static_cast<qint16>(20000 + m)});
    }
    // The 724 row of a port: device and the two numbers; empty when the port has none.
    QVariantList Numbering(int port) { return Where(QStringLiteral("724"), QStringLiteral("port_no"), port).value(0).mid(1); }
    QVariantList Card(int cabinet, int slot)
    {
        // Three fields are read and the cabinet and slot cut off, which leaves a list of one
        // value, the card type.
        return Get(run.target, QStringLiteral("SELECT * FROM 999 WHERE cabinet_no = %1 and slot_no = %2").arg(cabinet).arg(slot),
                   3)
            .value(0)
            .mid(2);
    }
    QVariantList Port(int port) { return Where(QStringLiteral("9991"), QStringLiteral("port_no"), port).value(0).mid(1); }

    // A 500M source: numbering 0-479, cards of cabinet 0, ports 0-215, and planted rows.
    void Source500M()
    {
        LpRows numbering, ports;
        for (int p = 0; p < 480; ++p) {
            if (p == 201)
                continue; // no source row: 601 is added
            // The number is the port plus 100, so a moved row still tells where it came from:
            // "276" found at target port 376 is source port 176.
            QVariantList row = {p, p < 200 ? 0 : DeviceOf500M(p), p < 200 ? QVariant(QString::number(p + 100)) : Null, Null};
            // A device other than the 106 of its block. It must survive as 7 at port 602, while
            // 106 at port 200 turns into 5 at 600.
            if (p == 202)
                row[1] = 7;
            // This port lies in slot 8, so its row is both moved, to 380, and recoded, from 43 to
            // 72.
            if (p == 180)
                row[1] = 43;
            if (p == 472)
                row[2] = row[3] = QString(); // two empty numbers: gone from 600 on
            numbering.append(row);
        }
        Put(run.source, QStringLiteral("724"), numbering);
        // Slots 8 to 11 hold the cards 12, 15, 41 and 14, in the order in which the test fills
        // run.cards. Slots 0 and 1 hold the types that change, 31 to 56 and 46 to 57. Slot 2 holds
        // a card too, which the failure test needs as its occupied place.
        Put(run.source, QStringLiteral("999"),
            {{0, 0, 31, 0},
             {0, 1, 46, 0},
             {0, 2, 20, 0},
             {0, 3, 255, 0},
             {0, 4, 255, 0},
             {0, 5, Null, 0},
             {0, 6, 255, 0},
             {0, 7, 255, 0},
             {0, 8, 12, 0},
             {0, 9, 15, 0},
             {0, 10, 41, 0},
             {0, 11, 14, 0}});
        for (int p = 0; p < 216; ++p) {
            // Ports 200 to 215 are set by hand in slot 12 of cabinet 0, because PortPlace would
            // put port 200 in cabinet 1, slot 0.
            const QVariantList place = p < 200 ? PortPlace(p) : QVariantList{0, 12, p - 200};
            int device = p < 200 ? 9 : 30;
            // One port of the slot-8 card and one of the block from 200 on, so the change to 72 is
            // checked in both ranges.
            if (p == 180 || p == 201)
                device = 43;
            ports.append(QVariantList{p, device} + place);
        }
        Put(run.source, QStringLiteral("9991"), ports);
        // Three rules in one table: 999 is the system row, 180 follows the slot-8 card and 472
        // moves with its block.
        Put(run.source, QStringLiteral("606"), {{999, 3}, {180, 2}, {472, 1}});
        // Fields 6 to 10 are the port fields under test: three ports of blocks, one of slot 8 and
        // 199, which must stay as it is.
        QVariantList group = {0, 1, 0, 0, 0, 0, 337, 176, 200, 479, 199};
        Put(run.source, QStringLiteral("601"), {group});
        Put(run.source, QStringLiteral("100"), {{176, 1, 2}, {5, 3, 4}});
        Put(run.source, QStringLiteral("304"), {{176, 1}, {200, 2}});
        QVariantList fwd = {176, 200};
        // Fills fields 2 to 13, so that the 5 lands in field 14, the kind.
        for (int i = 2; i < 14; ++i)
            fwd.append(Null);
        fwd.append(5);
        Put(run.source, QStringLiteral("102"), {fwd});
    }
};

// A full run with the four cards given: one goes to cabinet 1, one to another slot of cabinet 0,
// one to cabinet 2 and one has no place. Each table is then checked in turn, and the check list
// last.
TEST_F(LpConvertTest, From500MTheCardsMoveAndTheBlocksTakeTheirPlaces)
{
    Source500M();
    // Item ids count from target port 1622: item 0 is 1622, 134 is 1756 and 161 is 1783. Item 1
    // has a row whose system mask is all zeros, items such as 134 have no row; in both cases the
    // port must be absent from the target.
    Items724({0, 161}, {1});
    List({100, 304, 601, 606, 615, 724, 822, 838, 999, 1021, 9991});
    // Card 15 goes to slot 10, which card 41 leaves in the same run, so a slot's old card must be
    // out before the new one is set.
    run.cards = {CardMove{12, 1, 8}, CardMove{15, 0, 10}, CardMove{41, 2, 0}, CardMove{14, 255, 255}};
    QList<int> progress;
    run.progress = [&](int done, int total) {
        // The total is the length of the list above, and the callback comes once for each MMC,
        // counting from 1.
        EXPECT_EQ(total, 11);
        progress.append(done);
    };
    // Taken before the run, as the source database stays open through it.
    const QByteArray sourceHash = FileHash(sourcePath);

    Convert500MTo500LP(run);

    EXPECT_EQ(progress, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(FileHash(sourcePath), sourceHash) << "the source is only read";

    // Numbering: port -> device, numbers (empty: no row).
    const QList<std::pair<int, QVariantList>> numbering = {
        {5, {0, QStringLiteral("105"), Null}},
        {176, {255, Null, Null}}, // the slot-8 card left
        {191, {255, Null, Null}},
        {376, {0, QStringLiteral("276"), Null}},  // ... and took its ports with it
        {380, {72, QStringLiteral("280"), Null}}, // a VoIP trunk becomes a DOB port
        {391, {0, QStringLiteral("291"), Null}},
        {200, {255, Null, Null}}, // the new cabinets
        {599, {255, Null, Null}},
        {600, {5, Null, Null}},   // 200 of device 106
        {601, {108, Null, Null}}, // no source row
        {602, {7, Null, Null}},   // another device stays
        {615, {5, Null, Null}},
        {616, {106, Null, Null}}, // completed
        {639, {106, Null, Null}},
        {1008, {100, Null, Null}},
        {1199, {100, Null, Null}},
        {1200, {101, Null, Null}},
        {1622, {104, Null, Null}}, // item 0 applies
        {1623, {}},                // item 1 does not
        {1700, {}},                // no item
        {1783, {104, Null, Null}}, // item 161 applies, added
        {1784, {}},                // two empty numbers
        {1785, {105, Null, Null}}, // Null numbers stay
        {1879, {105, Null, Null}},
        {472, {255, Null, Null}}, // a port of the new cabinets now
        {1756, {}},               // 471: item 134 does not apply
    };
    for (const auto &n : numbering)
        EXPECT_EQ(Numbering(n.first), n.second) << "724 port " << n.first;

    // Cards: every source slot 8-11 emptied before the cards were placed.
    const QList<std::pair<std::pair<int, int>, QVariant>> cards = {
        {{0, 0}, 56},   {{0, 1}, 57}, {{0, 2}, 20},  {{0, 8}, 255}, {{0, 9}, 255},  {{0, 10}, 15},
        {{0, 11}, 255}, {{1, 8}, 12}, {{2, 0}, 255}, {{1, 0}, 255}, {{2, 11}, 255},
    };
    for (const auto &c : cards)
        EXPECT_EQ(Card(c.first.first, c.first.second), QVariantList({c.second}))
            << "999 " << c.first.first << "/" << c.first.second;
    // The source has 12 rows, all of cabinet 0. Cabinets 1 and 2 add 12 each: 3 * 12 = 36.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 999")).size(), 36);

    // Ports: port -> device, cabinet, slot, port.
    const QList<std::pair<int, QVariantList>> ports = {
        {0, {9, 0, 0, 0}},      {176, {255, 0, 8, 0}},  {376, {9, 1, 8, 0}},    {380, {72, 1, 8, 4}},   {391, {9, 1, 8, 15}},
        {392, {255, 1, 10, 0}}, {200, {255, 1, 0, 0}},  {599, {255, 2, 10, 7}}, {600, {30, 0, 12, 0}},  {601, {72, 0, 12, 1}},
        {602, {5, 0, 12, 2}},   {615, {5, 0, 12, 15}},  {616, {5, 0, 12, 14}},  {640, {58, 0, 12, 38}}, {719, {58, 0, 12, 117}},
        {720, {65, 0, 11, 0}},  {959, {65, 0, 11, 15}},
    };
    // Ports 600 to 615 keep the slot and port of 200 to 215; the device may change, as at 602,
    // where 30 becomes 5.
    for (const auto &p : ports)
        EXPECT_EQ(Port(p.first), p.second) << "9991 port " << p.first;

    // Port 180 is 4 past the start of slot 8, so it becomes 376 + 4 = 380. The system row changes
    // to 9999 although 999 lies in no block.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 606 ORDER BY blocks")), LpRows({{1784, 1}, {380, 2}, {9999, 3}}));
    // From field 6 on: 337 to 1622, 176 to 376, 200 to 600, 479 to 1791, and 199 unchanged.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 601"), 11), LpRows({{0, 1, 0, 0, 0, 0, 1622, 376, 600, 1791, 199}}));
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 100 ORDER BY port_no")), LpRows({{5, 3, 4}, {376, 1, 2}}));
    // 304 takes no block pass: 176 stays.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 304 ORDER BY port_no"), 2), LpRows({{176, 1}, {600, 2}}));
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 1021"), 2), LpRows({{376, 600}}));
    // Ports 600 to 602 are not expected here: 600 and 601 have devices 30 and 72 in 9991, and 602
    // has device 7 in 724.
    LpRows kinds;
    for (int p = 603; p <= 615; ++p)
        kinds.append({p, 0});
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 822 ORDER BY port_no")), kinds);

    // The texts stand in the order of the MMC list, and MMCs without a remark, such as 724, leave
    // no heading. Ports 180 and 201 both lose device 43, yet the line about it comes once.
    EXPECT_EQ(checkList.Bytes(), QByteArray("304 : Station Access Masks\r\n"
                                            "      - Changed the database structure.\r\n"
                                            "       So this MMC doesn't conversion..\r\n") +
                                     AddedTable("615 : Large Station Groups") + AddedTable("838 : IP Address List") +
                                     "999 : Card Configuration\r\n"
                                     "      - Changed card type from [RUF3] to [DOB3].\r\n"
                                     "1021 : Call Forward with Digits\r\n"
                                     "      - Changed the database structure.\r\n"
                                     "        So [External Forward] doesn't conversion and deleted.\r\n"
                                     "9991 : Port Configuration\r\n"
                                     "      - Changed device type from [VOIP Trunk] to [DOB].\r\n");
}

TEST_F(LpConvertTest, From500LTheLostTrunkGroupsAndBriPortsHaveNoPlace)
{
    Items724({0}, {});
    // Rows on both sides of the block ends: 911 and 1007 still have a place, 912 and 1008 have
    // none. The old 1008 has device 103, so finding 100 at the new 1008 proves that the row came
    // from 672.
    Put(run.source, QStringLiteral("724"),
        {{180, 0, QStringLiteral("280"), Null},
         {600, 106, Null, Null},
         {672, 100, Null, Null},
         {911, 101, Null, Null},
         {912, 101, Null, Null},
         {1007, 103, Null, Null},
         {1008, 103, Null, Null},
         {1028, 104, Null, Null},
         {1029, 104, Null, Null},
         {1168, 105, QStringLiteral("9"), Null},
         {1263, 105, Null, Null}});
    Put(run.source, QStringLiteral("999"), {{0, 0, 41, 0}, {0, 1, 12, 0}});
    Put(run.source, QStringLiteral("9991"), {{602, 9, 0, 12, 0}, {640, 7, 0, 12, 38}});
    Put(run.source, QStringLiteral("606"), {{999, 1}, {672, 2}});
    // From field 6 on, 1027 and 927 are ports without a place and must turn into NoPort, while
    // 1007, 176 and 672 must come out as 1621, 176 and 1008.
    Put(run.source, QStringLiteral("601"), {{0, 1, 0, 0, 0, 0, 1027, 1007, 176, 927, 672}});
    QVariantList r834;
    for (int i = 0; i < 49; ++i)
        r834.append(i < 14 ? QVariant(1) : QVariant(0));
    // Source field 2 ends up in field 0 of 8341, which is checked below.
    r834[2] = QStringLiteral("p");
    r834[9] = QStringLiteral("g");
    Put(run.source, QStringLiteral("834"), {r834});
    List({601, 606, 724, 999, 8341, 9991});

    Convert500LTo500LP(run);

    const QList<std::pair<int, QVariantList>> numbering = {
        {180, {0, QStringLiteral("280"), Null}},
        {600, {5, Null, Null}},
        {601, {108, Null, Null}},
        {672, {106, Null, Null}},
        {719, {106, Null, Null}},
        {1008, {100, Null, Null}},
        {1027, {100, Null, Null}},
        {1247, {101, Null, Null}},
        {1621, {103, Null, Null}},
        {1622, {104, Null, Null}},
        {1623, {}},
        {1784, {105, QStringLiteral("9"), Null}},
        {1879, {105, Null, Null}},
        {911, {}},
        {912, {}},
        {200, {}},
    };
    for (const auto &n : numbering)
        EXPECT_EQ(Numbering(n.first), n.second) << "724 port " << n.first;
    // Card 41 has no successor and leaves an empty slot, 255; card 12 stays where it is, as this
    // run moves no cards.
    EXPECT_EQ(Card(0, 0), QVariantList({255}));
    EXPECT_EQ(Card(0, 1), QVariantList({12}));
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 999")).size(), 2) << "no new cabinets";
    EXPECT_EQ(Port(602), QVariantList({5, 0, 12, 0}));
    EXPECT_EQ(Port(640), QVariantList({58, 0, 12, 38}));
    EXPECT_EQ(Port(200), QVariantList());
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 606 ORDER BY blocks")), LpRows({{9999, 1}, {1008, 2}}));
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 601"), 11),
              LpRows({{0, 1, 0, 0, 0, 0, NoPort, 1621, 176, NoPort, 1008}}));
    const QVariantList ip = Get(run.target, QStringLiteral("SELECT * FROM 8341")).value(0);
    EXPECT_EQ(ip.value(0), QStringLiteral("p"));
    EXPECT_EQ(checkList.Bytes(),
              QByteArray("724 : Numbering Plan\r\n"
                         "      - Changed [Trunk Group] count from 50 to 30. So some [Trunk Group] are deleted.\r\n"
                         "      - Changed [BRI S0] count from 64 to 48. So some [BRI S0] are deleted.\r\n"
                         "8341 : SIP Domain and Registration\r\n"
                         "      - Changed the database structure.\r\n"
                         "        So you must check about the value of each field\r\n"
                         "        before upload to system.\r\n"));
}

// The slot-8 card gets no place here, so its ports lose their numbers, its rows in 100 go, and a
// reference to it in 601 becomes NoPort.
TEST_F(LpConvertTest, From500MPWithTheSlot8CardLeftOut)
{
    Items724({0}, {});
    LpRows numbering;
    for (int p : {176, 183, 191})
        numbering.append({p, 0, QString::number(p + 100), Null});
    // Device 1 marks copied rows, so that they differ from completed ones: 1879 keeps 1, while
    // 1785, which has no source row, gets 105.
    for (int p : {200, 223, 264, 432, 648, 742, 743, 904, 999})
        numbering.append({p, p == 200 ? 106 : 1, Null, Null});
    Put(run.source, QStringLiteral("724"), numbering);
    // Gives the other ports of slot 8 a row as well, without numbers.
    for (int p = 177; p <= 191; ++p)
        if (p != 183 && p != 191)
            Put(run.source, QStringLiteral("724"), {{p, 0, Null, Null}});
    Put(run.source, QStringLiteral("999"), {{0, 0, 31, 0}, {0, 8, 12, 0}});
    LpRows ports;
    // The port field simply counts on from 176, so port 200 holds 24, and 600 must show the same
    // 24 in the target.
    for (int p = 176; p <= 215; ++p)
        ports.append({p, 9, 0, 8, p - 176});
    Put(run.source, QStringLiteral("9991"), ports);
    Put(run.source, QStringLiteral("100"), {{176, 1, 2}, {177, 1, 2}, {5, 1, 2}});
    Put(run.source, QStringLiteral("601"), {{0, 1, 0, 0, 0, 0, 176, 904, 999, 648, 223}});
    Put(run.source, QStringLiteral("606"), {{999, 1}});
    List({100, 601, 606, 724, 822, 999, 9991});
    // Slot 255 means no place, even though a card and a cabinet are given.
    run.cards = {CardMove{12, 1, 255}, CardMove{}, CardMove{}, CardMove{}};

    Convert500MPTo500LP(run);

    const QList<std::pair<int, QVariantList>> numbering724 = {
        {176, {255, Null, Null}}, {191, {255, Null, Null}},  {600, {106, Null, Null}},
        {639, {106, Null, Null}}, {720, {1, Null, Null}},    {1008, {1, Null, Null}},
        {648, {1, Null, Null}},   {1622, {1, Null, Null}},   {1623, {}},
        {1784, {1, Null, Null}},  {1785, {105, Null, Null}}, {1879, {1, Null, Null}},
        {400, {255, Null, Null}},
    };
    for (const auto &n : numbering724)
        EXPECT_EQ(Numbering(n.first), n.second) << "724 port " << n.first;
    EXPECT_EQ(Card(0, 0), QVariantList({31})) << "no card type changes";
    EXPECT_EQ(Card(0, 8), QVariantList({255}));
    EXPECT_EQ(Port(176), QVariantList({255, 0, 8, 0}));
    EXPECT_EQ(Port(600), QVariantList({9, 0, 8, 24}));
    EXPECT_EQ(Port(602), QVariantList({5, 0, 8, 26}));
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 100")), LpRows({{5, 1, 2}}));
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 601"), 11),
              LpRows({{0, 1, 0, 0, 0, 0, NoPort, 1784, 1879, 648, 623}}));
    // In this source 999 is an ordinary port, the last of the block from 904 on, so it becomes
    // 1879 and not 9999.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 606")), LpRows({{1879, 1}})) << "no step for the system row";
    EXPECT_TRUE(Get(run.target, QStringLiteral("SELECT * FROM 822")).isEmpty());
    EXPECT_TRUE(checkList.IsEmpty());
}

// Each case converts a single MMC that must throw. The same target serves both cases, so the first
// must leave nothing behind for the second.
TEST_F(LpConvertTest, AFailingStepFailsTheRunAndLeavesTheTargetAsItWas)
{
    struct Case {
        const char *what;
        QString sourceDelete;
        CardMove slot8;
        qint16 mmc;
    };
    const Case cases[] = {
        // The slot-8 card's ports must be there to move.
        {"missing port row", QStringLiteral("DELETE * FROM 724 WHERE port_no = 183"), CardMove{12, 1, 8}, 724},
        // A place that holds a card would lose it.
        {"occupied place", QString(), CardMove{12, 0, 2}, 999},
    };
    // Filled once for both cases. The row deleted by the first stays deleted, which does not
    // matter to the second, as that converts 999 alone.
    Source500M();
    for (const Case &c : cases) {
        run.mmcs.clear();
        List({c.mmc});
        if (!c.sourceDelete.isEmpty())
            run.source.Execute(c.sourceDelete);
        run.cards = {c.slot8, CardMove{}, CardMove{}, CardMove{}};
        checkList.Clear();
        try {
            Convert500MTo500LP(run);
            // Records the failure without leaving the test, so the checks below and the next case
            // still run.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const ConvFailure &f) {
            EXPECT_EQ(f.Mmc(), c.mmc) << c.what;
            EXPECT_FALSE(f.Step().isEmpty()) << c.what;
        }
        // Both tables are read in each case, so rows written before the failure would show up
        // here.
        EXPECT_TRUE(Get(run.target, QStringLiteral("SELECT * FROM 724")).isEmpty()) << c.what;
        EXPECT_TRUE(Get(run.target, QStringLiteral("SELECT * FROM 999")).isEmpty()) << c.what;
    }
}
