// The writers of MMC 100-299 against expected files composed from their layouts. Every fixture
// stores its rows out of key order, with Null, 255, 32767, blank texts, ports without a station and
// ports without a numbering row among them.
#include "PrintFixture.h"

namespace {

TEST_F(PrintFileTest, Writer100To109)
{
    PortTable("100", "IB");
    Rows("100", {{3, 1}, {1, Null}, {4, 2}, {2, 255}, {9, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {10, 8}});
    Texts(100);
    PortTable("102", "IIIIIIITITITITB");
    Rows("102", {{1, 3, 32767, Null, 2, 9, 6, "9", 32767, "123", Null, Null, 1, "  ", 255},
                 {4, 1, 1, 1, 1, 1, 1, "1", 1, "1", 1, "1", 1, "1", 1}});
    Texts(102, {5});
    Table(QStringLiteral("105"),
          {{"port_no", 'I'}, {"count", 'B'}, {"spd_no", 'B'}, {"name", 'T'}, {"dest", 'I'}, {"digits", 'T'}});
    Rows("105", {{3, 1, 12, "Bob", 32767, "123"},
                 {3, 0, 5, " Al ", 1, "9"},
                 {3, 2, 255, "X", 1, "1"},
                 {4, 0, 1, "N", 1, "1"},
                 {1, 0, Null, "Z", 1, "1"},
                 {2, 0, 7, Null, 2, Null},
                 {6, 0, 3, "Eve", 9, "55"}});
    Texts(105);
    Table(QStringLiteral("606"), {{"port_no", 'I'}, {"blocks", 'B'}}); // no station's blocks: ten entries each
    PortTable("109", "IBBB");
    Rows("109", {{1, Null, Null, Null}, {3, 2, 3, 1}});
    Texts(109);
    PortTable("1021", "IITITITITBB");
    Rows("1021", {{2, 1, Null, 32767, "77", 3, "x", 10, "", 0, 4}});
    Texts(1021, {3});
    PortTable("1022", "IIIIIITB");
    Rows("1022", {{1, 3, 4, Null, 2, 9, "55", Null}, {3, 1, 1, 1, 1, 1, "7", 2}});
    Texts(1022, {6, 8});
    PortTable("1031", "IBB");
    Rows("1031", {{6, Null, Null}, {1, 2, 3}});
    Texts(1031);
    PortTable("104", "IT");
    Rows("104", {{1, "Anna"}, {2, Null}, {3, "  "}});
    Texts(104);
    PortTable("101", "IT");
    Rows("101", {{1, "1234"}});

    EXPECT_TRUE(SameBytes(Golden("w100.txt"), Print({100, 102, 105, 109, 1021, 1022, 1031, 104, 101})));
}

// The 105 section prints the entries the sheet lists, as many as the station's blocks (606) give. A 105
// or 606 that cannot be read fails the section, as it fails the sheet's load: no station is printed
// with a number of entries the file does not give.
TEST_F(PrintFileTest, SpeedDialsWhoseBlocksCannotBeReadFailTheSection)
{
    Table(QStringLiteral("105"),
          {{"port_no", 'I'}, {"count", 'B'}, {"spd_no", 'B'}, {"name", 'T'}, {"dest", 'I'}, {"digits", 'T'}});
    Rows("105", {{3, 0, 12, "Bob", 32767, "123"}});
    Texts(105);
    Table(QStringLiteral("606"), {{"port_no", 'I'}, {"blocks", 'B'}});
    Rows("606", {{3, 2}});
    EXPECT_TRUE(printfile::MmcBody(105).contains(QStringLiteral("12 : (Bob")));
    SystemDb.RenameTable(QStringLiteral("606"), QStringLiteral("606_away"));
    EXPECT_THROW(printfile::MmcBody(105), printfile::PartialBody);
}

TEST_F(PrintFileTest, Writer110To119)
{
    PortTable("110", "IBBB");
    Rows("110", {{1, 1, Null, 255}, {4, 1, 1, 1}});
    Texts(110, {}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    PortTable("1101", "I");
    Rows("1101", {{3}});
    Texts(1101);
    PortTable("111", "IB");
    Rows("111", {{1, 0}, {2, Null}, {3, 255}, {4, 1}, {6, 9}, {7, 2}, {8, 3}, {10, 98}, {11, 5}, {5, 1}});
    Texts(111);
    // The speed-dial table holds other ports: the alarms walk the ports of their own table.
    Table(QStringLiteral("105"), {{"port_no", 'I'}, {"spd_no", 'B'}});
    Rows("105", {{8, 0}});
    Table(QStringLiteral("112"),
          {{"port_no", 'I'}, {"alarm_no", 'B'}, {"kind", 'B'}, {"hour", 'B'}, {"minute", 'B'}, {"msg", 'T'}});
    Rows("112", {{3, 1, 2, 12, 255, "Hi   "}, {3, 0, 1, 9, 5, "Wake"}, {2, 2, Null, 255, 5, Null}, {4, 0, 1, 1, 1, "x"}});
    Texts(112);
    PortTable("113", "IB");
    Rows("113", {{1, 1}});
    PortTable("114", "IBBBBBB");
    Rows("114", {{1, 9, 8, 0, Null, 255, 1}});
    Texts(114);
    Table(QStringLiteral("715"), {{"tenant_no", 'B'}, {"msg_no", 'B'}, {"text", 'T'}});
    Rows("715", {{1, 6, "Other tenant"}, {0, 6, " Seven "}, {0, 11, ""}});
    PortTable("115", "IBTTTTT");
    Rows("115", {{1, 7, "0101", Null, "  ", "1230", "ab"},
                 {2, 0, Null, Null, Null, Null, Null},
                 {3, 12, Null, Null, Null, Null, Null},
                 {6, 13, Null, Null, Null, Null, Null}});
    Texts(115);
    PortTable("116", "IB");
    Rows("116", {{1, 1}});
    // The stations the sheets list: 117 those enabled in 611 (201 and 12), 118 in 612 (203).
    AddLineType(SheetInfoDb, 117, {0});
    AddLineType(SheetInfoDb, 118, {0});
    Table(QStringLiteral("611"), {{"port_no", 'I'}, {"code", 'B'}});
    Rows("611", {{1, 1}, {2, 1}, {3, 0}});
    Table(QStringLiteral("612"), {{"port_no", 'I'}, {"code", 'B'}});
    Rows("612", {{3, 1}});
    // The 117 sheet has ten rows, messages 0 to 9: message 255 is none of them.
    AddSheetDraw(SheetInfoDb, 117, QStringLiteral("11"), 1, 11);
    Table(QStringLiteral("117"), {{"port_no", 'I'}, {"msg_no", 'B'}, {"x", 'B'}, {"text", 'T'}});
    Rows("117", {{1, 3, 4, "D"}, {2, 255, 0, "x"}, {1, 0, 0, "A"}, {1, 8, 1, Null}, {1, 9, 2, "C"}, {1, 255, 3, "skip"}});
    Texts(117);
    Table(QStringLiteral("118"), {{"port_no", 'I'},
                                  {"grp_no", 'B'},
                                  {"x", 'B'},
                                  {"text", 'T'},
                                  {"m1", 'I'},
                                  {"t1", 'T'},
                                  {"m2", 'I'},
                                  {"t2", 'T'},
                                  {"m3", 'I'},
                                  {"t3", 'T'},
                                  {"m4", 'I'},
                                  {"t4", 'T'}});
    Rows("118", {{3, 2, Null, " Sales ", 1, "x", 32767, Null, Null, "ext", 9, Null},
                 {1, 0, Null, "Not listed", 1, Null, 1, Null, 1, Null, 1, Null}});
    Texts(118);
    PortTable("119", "IBBB");
    Rows("119", {{1, 1, Null, 2}});
    Texts(119, {}, {2});
    Insert(SheetInfoDb, QStringLiteral("mmc_text"),
           {119, 2, QStringLiteral("Long2"), Null, PrintAll47, PrintAll37, PrintAllVersions});

    EXPECT_TRUE(SameBytes(Golden("w110.txt"), Print({110, 1101, 111, 112, 113, 114, 115, 116, 117, 118, 119})));
}

TEST_F(PrintFileTest, Writer120To199)
{
    PortTable("120", "IBBB");
    Rows("120", {{1, Null, Null, Null}, {2, 4, 3, 1}});
    Texts(120);
    PortTable("121", "IB");
    Rows("121", {{1, Null}, {2, 2}, {4, 1}, {3, 3}, {6, 0}});
    Texts(121);
    PortTable("122", "IB");
    Rows("122", {{1, Null}, {2, 5}, {3, 10}});
    Texts(122);
    Table(QStringLiteral("125"), {{"port_no", 'I'}, {"f1", 'B'}, {"f2", 'B'}, {"f3", 'T'}, {"f4", 'T'}});
    // The sheet lists the ports that head 303 records: not port 2.
    Table(QStringLiteral("303"), {{"port_no", 'I'}, {"member", 'I'}});
    Rows("303", {{1, 3}});
    Rows("125", {{1, Null, 2, "  ", " Joe "}, {2, 1, 21, "Not", "listed"}});
    Texts(125);
    PortTable("123", "IB");
    Rows("123", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w120.txt"), Print({120, 121, 122, 125, 123})));
}

TEST_F(PrintFileTest, Writer200To209)
{
    Table(QStringLiteral("202"),
          {{"tenant_no", 'B'}, {"f1", 'T'}, {"f2", 'T'}, {"f3", 'T'}, {"f4", 'T'}, {"f5", 'T'}, {"f6", 'T'}, {"f7", 'T'}});
    // Country code 0 without the flag of 860: the sheet hides settings 5 and 6, and so does the print.
    Rows("202", {{0, "a", Null, "c", " d ", "e", "f", "g"}});
    Texts(202);
    Table(QStringLiteral("203"), {{"port", 'I'}, {"tenant_no", 'B'}});
    Rows("203", {{32767, 1}, {7, 0}});
    Texts(203);
    PortTable("204", "IB");
    Rows("204", {{1, 3}, {4, 1}, {2, Null}});
    Texts(204);
    PortTable("205", "II");
    Rows("205", {{1, 4}, {3, 1}});
    Texts(205);
    Table(QStringLiteral("206"), {{"tenant_no", 'B'}, {"f1", 'B'}});
    Rows("206", {{1, 2}});
    Texts(206);
    PortTable("207", "IB");
    Rows("207", {{1, 0}, {2, 1}, {3, 2}, {4, 9}, {6, 3}, {7, 4}, {8, 5}, {10, 6}, {11, 7}, {12, 8}});
    Texts(207);
    PortTable("208", "IBB");
    Rows("208", {{1, 9, Null}});
    Texts(208);
    PortTable("209", "IIB");
    Rows("209", {{1, 2, 1}, {2, 9, Null}, {3, Null, 2}});
    Texts(209);
    PortTable("201", "IT");
    Rows("201", {{0, "1234"}});
    PortTable("200", "IB");
    Rows("200", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w200.txt"), Print({202, 203, 204, 205, 206, 207, 208, 209, 201, 200})));
}

TEST_F(PrintFileTest, Writer210To299)
{
    Insert(SheetInfoDb, QStringLiteral("item_info"),
           {210, 3, QStringLiteral("Three"), PrintAll47, PrintAll37, Null, PrintAllVersions});
    Insert(SheetInfoDb, QStringLiteral("item_info"),
           {210, 1, QStringLiteral("One"), QStringLiteral("10") + QString(45, QLatin1Char('1')), PrintAll37, Null,
            PrintAllVersions});
    Insert(SheetInfoDb, QStringLiteral("item_info"),
           {210, 12, QStringLiteral("Twelve"), PrintAll47, PrintAll37, Null, PrintAllVersions});
    Table(QStringLiteral("210"), {{"tenant_no", 'B'}, {"item_no", 'B'}, {"state", 'B'}});
    Rows("210", {{0, 3, 1}, {1, 3, 0}, {0, 12, 255}, {1, 12, 7}, {0, 1, 1}});
    Texts(210);
    PortTable("211", "IIIIIII");
    Rows("211", {{1, 32767, 32767, 32767, 32767, 32767, 32767}, {2, 1, 5, 9, Null, 10, 3}});
    Texts(211);
    PortTable("212", "IIIIIIIT");
    Rows("212", {{1, 2, 32767, 7, 4, Null, 9, "  "}});
    Texts(212);
    Table(QStringLiteral("214"),
          {{"p0", 'I'}, {"p1", 'I'}, {"p2", 'I'}, {"p3", 'I'}, {"p4", 'I'}, {"p5", 'I'}, {"tenant_no", 'B'}, {"ring3", 'B'}});
    Rows("214", {{1, 2, 4, 32767, Null, 9, 0, 0}});
    Texts(214);
    PortTable("217", "II");
    Rows("217", {{1, 3}, {2, Null}, {4, 1}, {3, 9}, {6, 5}, {7, 10}, {8, 1}});
    Texts(217);
    // The door-phone ports of a fitted card (28 to 30, numbered by their fixed numbers without a
    // numbering row); port 1 is none of them.
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    Rows("999", {{1, 2, 3}});
    Table(QStringLiteral("218"), {{"port_no", 'I'}, {"device", 'B'}});
    Rows("218", {{1, 2}, {29, 4}, {28, 255}});
    Texts(218);
    Table(QStringLiteral("219"), {{"tenant_no", 'B'},
                                  {"f1", 'B'},
                                  {"f2", 'T'},
                                  {"f3", 'T'},
                                  {"f4", 'T'},
                                  {"f5", 'T'},
                                  {"f6", 'T'},
                                  {"f7", 'T'},
                                  {"f8", 'T'},
                                  {"f9", 'T'}});
    Rows("219", {{0, Null, "0930", "AB", Null, "1800", "0800", "1200", "930", "5"}});
    Texts(219);
    Table(QStringLiteral("221"), {{"port_no", 'I'}, {"type", 'B'}});
    Rows("221", {{1, 1}, {2, Null}, {3, 2}, {6, 3}, {7, 1}});
    Texts(221);
    // 222 prints the message stations 221 marks (ports 1, 3 and 7), each by its first record; port 2 is
    // none of them, port 7 has no record.
    Table(QStringLiteral("222"), {{"port_no", 'I'}, {"f1", 'I'}});
    Rows("222", {{1, 3}, {2, 32767}, {3, 4}, {1, 6}});
    Texts(222);
    PortTable("223", "IB");
    Rows("223", {{1, 1}, {2, 2}, {3, Null}, {6, 4}, {7, 5}});
    Texts(223);
    Table(QStringLiteral("224"), {{"tenant_no", 'B'}, {"f1", 'B'}, {"f2", 'I'}, {"f3", 'I'}});
    Rows("224", {{1, 255, 32767, 4}, {0, 0, 1, 2000}});
    Texts(224);
    Table(QStringLiteral("2101"), {{"tenant_no", 'B'}, {"f1", 'B'}, {"f2", 'B'}, {"f3", 'B'}, {"f4", 'B'}, {"f5", 'B'}});
    Rows("2101", {{0, 1, Null, 3, 4, 5}});
    Texts(2101);
    PortTable("213", "IB");
    Rows("213", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w210.txt"), Print({210, 211, 212, 214, 217, 218, 219, 221, 222, 223, 224, 2101, 213})));
    // Model 12 has no 219 setting (its sheet shows no row); model 13 prints each time as the sheet's
    // hour and minute cells show it.
    SystemModel = 13;
    EXPECT_TRUE(SameBytes(Golden("w219-m13.txt"), Print({219})));
}

TEST_F(PrintFileTest, MessageStationsOf222AsItsSheetListsThem)
{
    // The sheet lists the ports 221 marks as message stations whether or not 222 holds a record of
    // them, and none when 221 marks none.
    Table(QStringLiteral("221"), {{"port_no", 'I'}, {"type", 'B'}});
    Table(QStringLiteral("222"), {{"port_no", 'I'}, {"f1", 'I'}});
    Texts(222);
    const struct {
        QList<QVariantList> marked;
        const char *golden;
    } cases[] = {
        {{{3, 2}, {1, 1}, {2, 0}}, "w222-empty.txt"},
        {{{2, 0}}, "w222-none.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemDb.Execute(QStringLiteral("DELETE FROM 221"));
        Rows("221", c.marked);
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print({222})));
    }
}

} // namespace
