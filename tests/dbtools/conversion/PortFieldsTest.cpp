// The renumbering of port fields and the copies of restructured tables.
#include "dbtools/conversion/PortFields.h"
#include "dbtools/conversion/ConvertTo500LP.h"
#include "LpFixture.h"

using namespace conversion;

// The base is 200 for each cabinet plus the start of the slot: 32 * slot below slot 3, 16 * slot +
// 48 from there on. Cabinet 1, slot 8 gives 200 + 176 = 376; cabinet 2, slot 3 gives 400 + 96 =
// 496.
TEST(LpCardPortBase, PlacesByCabinetAndSlot)
{
    struct Case {
        CardMove move;
        int base;
    };
    // The last three cases set one value each to 255, and any one of them is enough for NoPort.
    const Case cases[] = {
        {{12, 1, 8}, 376}, {{12, 2, 0}, 400},     {{12, 0, 5}, 128},      {{12, 1, 2}, 264},      {{12, 2, 3}, 496},
        {{12, 0, 8}, 176}, {{255, 1, 8}, NoPort}, {{12, 255, 8}, NoPort}, {{12, 1, 255}, NoPort},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CardPortBase(c.move), c.base) << int(c.move.cardId) << " " << int(c.move.cabinet) << " " << int(c.move.slot);
}

// Gives the tests a small table 9000 whose port fields are chosen by a conv_db row of their own,
// so the outcome depends on the flags and range given and not on the reference data.
class LpRenumberTest : public LpConvFixture {
protected:
    // Table 9000 of the target: four port-like fields; its conv_db row as given.
    void Table9000(int first, int last, const QString &flags, const LpRows &rows)
    {
        // The table is created anew, so a test may call this once; tests with several cases build
        // the table themselves and empty it between cases.
        run.target.CreateTable(QStringLiteral("9000"), {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("a", dao::Integer),
                                                        dao::FieldDef("b", dao::Integer), dao::FieldDef("c", dao::Integer)});
        Put(run.target, QStringLiteral("9000"), rows);
        // The row holds the MMC, the first and last field, and one flag character for each field,
        // counted from 0.
        Put(SheetInfoDb, QStringLiteral("conv_db"), {{9000, first, last, flags}});
    }
    LpRows Rows9000() { return Get(run.target, QStringLiteral("SELECT * FROM 9000")); }
};

// A field is renumbered when its flag is 1 and its position lies within the range; one of the two
// is not enough.
TEST_F(LpRenumberTest, FlagTextAndRangeChooseTheFields)
{
    run.ports = Blocks500MTo500LP();
    // All four fields hold 200, a port that moves to 600, so a field changed by mistake shows at
    // once.
    Table9000(0, 2, QStringLiteral("0101"), {{200, 200, 200, 200}});
    RenumberPortFields(run, 9000, NoPort, 0);
    // Field 3 is marked but outside the range; fields 0 and 2 are not marked.
    EXPECT_EQ(Rows9000(), LpRows({{200, 600, 200, 200}}));
}

// Checks the ends of the blocks, where a wrong limit would show first: in the 500M set 215 goes to
// 615 but 216 to 1008, and 480, past the last block, stays as it is. Ports below the first block,
// such as 199, stay too.
TEST_F(LpRenumberTest, BlocksOfEachPairMoveTheirPorts)
{
    struct Case {
        const char *pair;
        PortRenumbering blocks;
        int from, to;
    };
    // A port can keep its number in two ways: 199 lies below the blocks, while 912 of the 500L set
    // shows that a port without a place is not kept but becomes NoPort.
    const Case cases[] = {
        {"M", Blocks500MTo500LP(), 199, 199},
        {"M", Blocks500MTo500LP(), 200, 600},
        {"M", Blocks500MTo500LP(), 215, 615},
        {"M", Blocks500MTo500LP(), 216, 1008},
        {"M", Blocks500MTo500LP(), 264, 1200},
        {"M", Blocks500MTo500LP(), 296, 1512},
        {"M", Blocks500MTo500LP(), 326, 1592},
        {"M", Blocks500MTo500LP(), 337, 1622},
        {"M", Blocks500MTo500LP(), 471, 1756},
        {"M", Blocks500MTo500LP(), 472, 1784},
        {"M", Blocks500MTo500LP(), 479, 1791},
        {"M", Blocks500MTo500LP(), 480, 480},
        // The 500L's trunk groups 31-50 and BRI S0 ports 49-64 have no place in the 500LP.
        {"L", Blocks500LTo500LP(), 599, 599},
        {"L", Blocks500LTo500LP(), 600, 600},
        {"L", Blocks500LTo500LP(), 672, 1008},
        {"L", Blocks500LTo500LP(), 863, 1199},
        {"L", Blocks500LTo500LP(), 911, 1247},
        {"L", Blocks500LTo500LP(), 912, NoPort},
        {"L", Blocks500LTo500LP(), 927, NoPort},
        {"L", Blocks500LTo500LP(), 1007, 1621},
        {"L", Blocks500LTo500LP(), 1008, NoPort},
        {"L", Blocks500LTo500LP(), 1027, NoPort},
        {"L", Blocks500LTo500LP(), 1028, 1622},
        {"L", Blocks500LTo500LP(), 1263, 1879},
        {"MP", Blocks500MPTo500LP(), 200, 600},
        {"MP", Blocks500MPTo500LP(), 223, 623},
        {"MP", Blocks500MPTo500LP(), 224, 640},
        {"MP", Blocks500MPTo500LP(), 264, 720},
        {"MP", Blocks500MPTo500LP(), 384, 960},
        {"MP", Blocks500MPTo500LP(), 432, 1008},
        {"MP", Blocks500MPTo500LP(), 480, 1200},
        {"MP", Blocks500MPTo500LP(), 528, 1248},
        {"MP", Blocks500MPTo500LP(), 608, 1408},
        {"MP", Blocks500MPTo500LP(), 648, 648},
        {"MP", Blocks500MPTo500LP(), 672, 1512},
        {"MP", Blocks500MPTo500LP(), 712, 1592},
        {"MP", Blocks500MPTo500LP(), 742, 1622},
        {"MP", Blocks500MPTo500LP(), 903, 1783},
        {"MP", Blocks500MPTo500LP(), 904, 1784},
        {"MP", Blocks500MPTo500LP(), 999, 1879},
    };
    // Field x is not marked in conv_db. It tells the two rows of a case apart after the port has
    // changed.
    run.target.CreateTable(QStringLiteral("9000"), {dao::FieldDef("x", dao::Integer), dao::FieldDef("port", dao::Integer)});
    Put(SheetInfoDb, QStringLiteral("conv_db"), {{9000, 1, 1, QStringLiteral("01")}});
    for (const Case &c : cases) {
        run.target.Execute(QStringLiteral("DELETE * FROM 9000"));
        // The second row holds Null in the marked field and must come back as Null, not as port 0
        // or NoPort.
        Put(run.target, QStringLiteral("9000"), {{0, c.from}, {1, Null}});
        // The table and its flags stay the same from case to case; the blocks alone change.
        run.ports = c.blocks;
        RenumberPortFields(run, 9000, NoPort, 0);
        EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 9000 WHERE x = 0")), LpRows({{0, c.to}}))
            << c.pair << " " << c.from;
        EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 9000 WHERE x = 1")), LpRows({{1, Null}}));
    }
}

TEST_F(LpRenumberTest, AnEntryWithoutOffsetHoldsNoBlock)
{
    // The second entry moves 10 to 13 up by 10, its last port being 10 + 3. So 13 becomes 23, and
    // 14 is past the end and stays. The first entry begins with 0 and must leave 300 alone, even
    // though that is its start port.
    run.ports = {PortBlock{0, 5, 300, 900, 100}, PortBlock{3, 3, 10, 20, 100}};
    // The rows give two of the four fields; the others stay Null, as the expected rows show.
    Table9000(1, 1, QStringLiteral("01"), {{0, 300}, {0, 10}, {0, 13}, {0, 14}});
    RenumberPortFields(run, 9000, NoPort, 0);
    EXPECT_EQ(Rows9000(), LpRows({{0, 300, Null, Null}, {0, 20, Null, Null}, {0, 23, Null, Null}, {0, 14, Null, Null}}));
}

// The card's ports 176 to 191 are moved, cleared or left according to base and flag, while the
// blocks are applied in each case: the 200 in the row of port 5 becomes 600 four times over.
TEST_F(LpRenumberTest, TheSlot8CardTakesEveryReferenceWithIt)
{
    run.ports = Blocks500MTo500LP();
    // Port 128 lies in a slot that is empty in the source; 144 in the next one.
    const LpRows before = {{176, 176, 176, 5}, {191, 5, 191, 176}, {5, 176, 200, 5}, {128, 1, 1, 1}, {144, 2, 2, 2}};
    struct Case {
        const char *what;
        qint16 base, flag;
        LpRows after;
    };
    // With base 128 a port keeps its distance from the start of the slot: 191 becomes 128 + 15 =
    // 143. The card's new range ends there, so the row keyed 144 survives while the old row 128 is
    // dropped to keep the key free for the card's own.
    const Case cases[] = {
        // Placed at cabinet 0, slot 5: every 176-191 follows; the row keyed 128 gives way to the card's.
        {"placed", 128, -1, {{5, 128, 600, 5}, {128, 128, 128, 5}, {143, 5, 143, 128}, {144, 2, 2, 2}}},
        // Not placed: rows of those ports go, other references are cleared and their rows kept.
        {"not placed", NoPort, -1, {{5, NoPort, 600, 5}, {128, 1, 1, 1}, {144, 2, 2, 2}}},
        // The card stays on its own slot: nothing of it moves.
        {"own slot", 176, -1, {{5, 176, 600, 5}, {128, 1, 1, 1}, {144, 2, 2, 2}, {176, 176, 176, 5}, {191, 5, 191, 176}}},
        // No block pass: the base is not read.
        {"no block pass", 400, 0, {{5, 176, 600, 5}, {128, 1, 1, 1}, {144, 2, 2, 2}, {176, 176, 176, 5}, {191, 5, 191, 176}}},
    };
    run.target.CreateTable(QStringLiteral("9000"), {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("a", dao::Integer),
                                                    dao::FieldDef("b", dao::Integer), dao::FieldDef("c", dao::Integer)});
    // All four fields are marked, the key included. That is why rows can collide or disappear
    // here.
    Put(SheetInfoDb, QStringLiteral("conv_db"), {{9000, 0, 3, QStringLiteral("1111")}});
    for (const Case &c : cases) {
        run.target.Execute(QStringLiteral("DELETE * FROM 9000"));
        // Starts each case from the same rows, as the one before has renumbered or removed some.
        Put(run.target, QStringLiteral("9000"), before);
        RenumberPortFields(run, 9000, c.base, c.flag);
        // Sorted by port, because renumbering the key leaves the order of the rows open.
        EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 9000 ORDER BY port_no")), c.after) << c.what;
    }
}

// For 601 the port fields are 6 to 54 and for 604 they are 2 to 100. The rows hold movable ports
// at both ends of these ranges and just outside them.
TEST_F(LpRenumberTest, FixedRangesOfTheGroupTablesAndMissingRows)
{
    run.ports = Blocks500MTo500LP();
    QVariantList group = {0, 1, 0, 0, 0, 0, 200};
    // Fields 7 to 53 get 199, which lies in no block; field 54, the last of the range, gets 479,
    // which must become 1791.
    for (int m = 7; m <= 54; ++m)
        group.append(m == 54 ? 479 : 199);
    // The name lands in field 55 and four zeros in 56 to 59, so the 200 is field 60, outside the
    // range.
    group << QStringLiteral("Sales") << 0 << 0 << 0 << 0 << 200;
    Put(run.target, QStringLiteral("601"), {group});
    QVariantList page = {0, 200};
    // The ends of the range get 264, which must become 1200; the fields between hold 5, which does
    // not move.
    for (int m = 2; m <= 100; ++m)
        page.append(m == 2 || m == 100 ? 264 : 5);
    Put(run.target, QStringLiteral("604"), {page});
    Put(run.target, QStringLiteral("100"), {{200, 1, 2}});

    RenumberPortFields(run, 601, NoPort, 0);
    RenumberPortFields(run, 604, NoPort, 0);
    // Removes the row that would mark the port fields of 100. The table must then be left alone
    // without a failure, although port 200 would otherwise move.
    SheetInfoDb.Execute(QStringLiteral("DELETE * FROM conv_db WHERE mmc_no = 100"));
    RenumberPortFields(run, 100, NoPort, 0);

    const QVariantList g = Get(run.target, QStringLiteral("SELECT * FROM 601")).value(0);
    EXPECT_EQ(g.value(6), 600);
    EXPECT_EQ(g.value(7), 199);
    EXPECT_EQ(g.value(54), 1791);
    EXPECT_EQ(g.value(60), 200) << "field 60 lies outside the fixed range";
    const QVariantList p = Get(run.target, QStringLiteral("SELECT * FROM 604")).value(0);
    EXPECT_EQ(p.value(1), 200) << "the zone number is no port";
    EXPECT_EQ(p.value(2), 1200);
    EXPECT_EQ(p.value(100), 1200);
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 100")), LpRows({{200, 1, 2}})) << "no conv_db row";
}

// A flag that points past the last field must stop the run, with the MMC named in the failure, and
// not be passed over.
TEST_F(LpRenumberTest, AFieldBeyondTheTableFailsTheRun)
{
    run.ports = Blocks500MTo500LP();
    // The sixth flag marks field 5, and the range reaches it, but the table has fields 0 to 3.
    Table9000(0, 5, QStringLiteral("000001"), {{200, 200, 200, 200}});
    try {
        RenumberPortFields(run, 9000, NoPort, 0);
        FAIL() << "no failure";
    } catch (const ConvFailure &f) {
        EXPECT_EQ(f.Mmc(), 9000);
    }
}

// The copies renumber ports as well, so the 500M blocks are set for each test: a source port 200
// is expected as 600 in the target.
class LpRestructuredTest : public LpConvFixture {
protected:
    void SetUp() override
    {
        // The base comes first, as it opens the databases and fills the run that the blocks are
        // added to.
        LpConvFixture::SetUp();
        run.ports = Blocks500MTo500LP();
    }
    // Heading of an MMC as it is handed to the copy. It ends with the six spaces in front of the
    // first dash, so the text added by the copy goes on from there.
    QString Text(const QString &name) { return name + QStringLiteral("\r\n      "); }
};

TEST_F(LpRestructuredTest, ForwardTableTakesItsFieldsAndRecodesTheKind)
{
    // Source 102: port, dest1-5, line/digits 6-13, kind 14.
    auto row102 = [](int port, const QVariant &kind) {
        // The five destinations differ from each other, so the expected rows show which source
        // field each target field was taken from.
        return QVariantList{port, 200,
                            201,  202,
                            203,  204,
                            7,    QStringLiteral("1"),
                            8,    QStringLiteral("2"),
                            9,    QStringLiteral("3"),
                            10,   QStringLiteral("4"),
                            kind};
    };
    // Five rows that differ in port and kind: 5 becomes 6, 6 becomes 0, 7 becomes 5, and 3 and
    // Null stay.
    Put(run.source, QStringLiteral("102"), {row102(1, 5), row102(2, 6), row102(3, 7), row102(4, 3), row102(5, Null)});
    // A row that was in the target before; it must be gone after the copy.
    Put(run.target, QStringLiteral("1021"), {{99, 1, QStringLiteral("x")}});
    QString text = Text(QStringLiteral("1021 : Call Forward with Digits"));
    CopyRestructuredTable(run, 1021, NoPort, 0, text);

    // Destinations 4 and 5 change places: 204 arrives as 604 ahead of 203 as 603. The line and
    // digit fields 6 to 13 are not carried over, and the fields between the destinations stay
    // Null.
    const LpRows expected = {
        {1, 600, Null, 601, Null, 602, Null, 604, Null, 603, 6},    {2, 600, Null, 601, Null, 602, Null, 604, Null, 603, 0},
        {3, 600, Null, 601, Null, 602, Null, 604, Null, 603, 5},    {4, 600, Null, 601, Null, 602, Null, 604, Null, 603, 3},
        {5, 600, Null, 601, Null, 602, Null, 604, Null, 603, Null},
    };
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 1021")), expected);
    // Five rows were copied, but the remark is written once for the table.
    EXPECT_EQ(checkList.Bytes(), QByteArray("1021 : Call Forward with Digits\r\n"
                                            "      - Changed the database structure.\r\n"
                                            "        So [External Forward] doesn't conversion and deleted.\r\n"));
}

TEST_F(LpRestructuredTest, FieldMapsOfTheIpTables)
{
    QVariantList r834;
    // Each field holds its own position plus 1, so a value in the target names its source field:
    // 43 in target field 15 comes from source field 42.
    for (int i = 0; i < 49; ++i)
        r834.append(i + 1);
    r834[2] = QStringLiteral("pfx");
    r834[9] = QStringLiteral("gk");
    // Neither this value nor the 300 in the next field is expected in the target.
    r834[14] = 6699;
    r834[15] = 300;
    Put(run.source, QStringLiteral("834"), {r834});
    // Field 1 is once a number and once Null, to show that the 0 in the target depends on neither.
    Put(run.source, QStringLiteral("832"), {{4, 77, QStringLiteral("5")}, {6, Null, QStringLiteral("7")}});
    QString text = Text(QStringLiteral("8341"));
    CopyRestructuredTable(run, 8341, NoPort, 0, text);
    QString text2 = Text(QStringLiteral("8321"));
    CopyRestructuredTable(run, 8321, NoPort, 0, text2);

    const QVariantList t = Get(run.target, QStringLiteral("SELECT * FROM 8341")).value(0);
    // Field 25 of the source, with value 26, fills two fields, 6 and 14. Fields 11, 12 and 18 are
    // expected to stay Null.
    const QList<std::pair<int, QVariant>> want = {{0, QStringLiteral("pfx")},
                                                  {1, 2},
                                                  {2, 5},
                                                  {3, 7},
                                                  {4, 8},
                                                  {5, 9},
                                                  {6, 26},
                                                  {7, QStringLiteral("gk")},
                                                  {8, 20},
                                                  {9, 21},
                                                  {10, 22},
                                                  {11, Null},
                                                  {12, Null},
                                                  {13, 24},
                                                  {14, 26},
                                                  {15, 43},
                                                  {16, 1},
                                                  {17, 44},
                                                  {18, Null}};
    for (const auto &w : want)
        EXPECT_EQ(t.value(w.first), w.second) << "8341 field " << w.first;
    // 8321: field 1 is 0 whatever the source holds; the template's table has three fields.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 8321"), 3),
              LpRows({{4, 0, QStringLiteral("5")}, {6, 0, QStringLiteral("7")}}));
    // Two tables were copied, but 8321 leaves neither remark nor heading.
    EXPECT_EQ(checkList.Bytes(), QByteArray("8341\r\n"
                                            "      - Changed the database structure.\r\n"
                                            "        So you must check about the value of each field\r\n"
                                            "        before upload to system.\r\n"));
}

// Six copies in one run, each with a source table that tests one point: a field left out, a port
// that follows the card, a type that changes, and one source table that feeds two targets.
TEST_F(LpRestructuredTest, FieldForFieldCopiesLeaveOutReserved)
{
    // The source's tables hold the fields of the program's layout and one more each.
    run.source.DropTable(QStringLiteral("103"));
    // The 2 put into the last field must not reach the target.
    run.source.CreateTable(QStringLiteral("103"), {dao::FieldDef("port_no", dao::Integer), dao::FieldDef("setting", dao::Byte),
                                                   dao::FieldDef("reserved", dao::Integer)});
    Put(run.source, QStringLiteral("103"), {{200, 1, 2}});
    QList<dao::FieldDef> fields115{dao::FieldDef("port_no", dao::Integer), dao::FieldDef("msg_no", dao::Byte)};
    for (int e = 1; e <= 5; ++e)
        fields115 << dao::FieldDef(QStringLiteral("entry%1").arg(e), dao::Text, 6);
    // The same word with a capital letter, in field 7. Its value 7 must arrive, so the name is
    // compared with regard to case.
    fields115 << dao::FieldDef("Reserved", dao::Integer);
    run.source.DropTable(QStringLiteral("115"));
    run.source.CreateTable(QStringLiteral("115"), fields115);
    Put(run.source, QStringLiteral("115"), {{5, 9, Null, Null, Null, Null, Null, 7}});
    Put(run.source, QStringLiteral("314"), {{176, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    // Two rows of type 11, so that changing both would be noticed.
    Put(run.source, QStringLiteral("807"), {{11, 1}, {11, 2}, {3, 3}});
    Put(run.source, QStringLiteral("820"), {{QStringLiteral("a"), 1}});
    // Base 376 with flag -1 sends the slot-8 ports to cabinet 1, slot 8, so port 176 of 314
    // arrives as 376. Port 200 of 103 moves by its block to 600.
    for (qint16 mmc : {1031, 1151, 3141, 8071, 8201, 8202}) {
        QString text = Text(QString::number(mmc));
        CopyRestructuredTable(run, mmc, 376, -1, text);
    }
    // "reserved" is left at the new row's value; "Reserved" differs in case and is copied.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 1031")), LpRows({{600, 1, Null}}));
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 1151"), 9), LpRows({{5, 9, Null, Null, Null, Null, Null, 7, Null}}));
    // 3141 is filled like 1031, and its port follows the slot-8 card.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 3141"), 12), LpRows({{376, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}));
    // Only the first row of type 11 becomes 14.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 8071"), 2), LpRows({{14, 1}, {11, 2}, {3, 3}}));
    // Both 8201 and 8202 are filled from the one row of 820.
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 8201"), 2), LpRows({{QStringLiteral("a"), 1}}));
    EXPECT_EQ(Get(run.target, QStringLiteral("SELECT * FROM 8202"), 2), LpRows({{QStringLiteral("a"), 1}}));
    // Of the six copies, 8202 alone leaves a remark, with a wording of its own.
    EXPECT_EQ(checkList.Bytes(), QByteArray("8202\r\n"
                                            "      - Changed the database structure.\r\n"
                                            "        So You must input value of the [Signal G/W],[IP Type] fields \r\n"
                                            "        before upload to system.\r\n"));
}

// Old target rows must go even when there is nothing to put in their place, and the check list
// stays empty, as no value was converted that a user would have to look at.
TEST_F(LpRestructuredTest, AnEmptySourceEmptiesTheTableAndWritesNothing)
{
    // 8202 writes a remark when rows are copied, as the test above shows, so the empty check list
    // at the end means something.
    Put(run.target, QStringLiteral("8202"), {{QStringLiteral("old"), 1}});
    Put(run.target, QStringLiteral("8071"), {{11, 1}});
    // Makes sure that the template brings no rows of its own in 807; otherwise the empty target
    // expected below would prove nothing.
    ASSERT_TRUE(Get(run.source, QStringLiteral("SELECT * FROM 807")).isEmpty());
    QString text = Text(QStringLiteral("8202"));
    CopyRestructuredTable(run, 8202, NoPort, 0, text);
    QString text2 = Text(QStringLiteral("8071"));
    CopyRestructuredTable(run, 8071, NoPort, 0, text2);
    EXPECT_TRUE(Get(run.target, QStringLiteral("SELECT * FROM 8202")).isEmpty());
    EXPECT_TRUE(Get(run.target, QStringLiteral("SELECT * FROM 8071")).isEmpty());
    EXPECT_TRUE(checkList.IsEmpty());
}
