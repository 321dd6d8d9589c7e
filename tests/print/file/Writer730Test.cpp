// The writer of MMC 730-739 against expected files composed from their layouts: entry and member
// lists whose count runs on into tenant 2, the 24 table blocks of 732 and plans of 733 with every kind
// of value (station numbers of the table's own tenant), and the card slots of 736 and 737 by country
// and model, of the cards their sheets list.
#include "PrintFixture720.h"
#include "support/StoredNull.h"

namespace {

TEST_F(PrintFileTest, Writer730To739)
{
    AddLangTexts720({227, 228, 8481, 9227, 9329});
    // The group base of model 12 is port 182: group 3 is port 185.
    Rows(QStringLiteral("724"), {{185, 0, "G185", "H185"}});

    Table(QStringLiteral("730"), {{"entry_no", 'I'}, {"tenant_no", 'B'}, {"text", 'T'}, {"n", 'B'}});
    Rows(QStringLiteral("730"), {{98, 0, " Bo ", 3},
                                 {0, 0, "Ann", 0},
                                 {32767, 0, "skip", 1},
                                 {1, 0, Null, 255},
                                 {1, 1, "Y", Null},
                                 {0, 1, "X", 1},
                                 {100, 0, "past", 1}});
    Texts(730);
    Table(QStringLiteral("732"),
          {{"tenant_no", 'B'}, {"table_no", 'B'}, {"entry_no", 'B'}, {"text", 'T'}, {"kind", 'B'}, {"value", 'I'}});
    Rows(QStringLiteral("732"), {{0, 0, 0, " A ", 6, 4},
                                 {0, 0, 1, Null, 2, 3},
                                 {0, 0, 255, "skip", 1, 1},
                                 {0, 0, 9, "J", 4, 1},
                                 {0, 0, 2, "C", 1, 3},
                                 {0, 0, 3, "D", 6, Null},
                                 {0, 0, 4, "E", 2, 32767},
                                 {0, 0, 5, "F", 7, 1},
                                 {1, 8, 0, "G", 2, 3},
                                 {1, 8, 1, "H", 5, 1},
                                 {0, 9, 255, "none", 1, 1},
                                 {0, 0, 16, "past", 1, 1}});
    Texts(732);
    // The 732 sheet lists sixteen entries (rows 1 to 16): entry 16 is none of them.
    AddSheetDraw(SheetInfoDb, 732, QStringLiteral("11"), 1, 17);
    // The 730 sheet lists a hundred entries (rows 1 to 100), the 734 sheet ten tables (rows 2 to 11):
    // entry 100 and table 10 are none of them.
    AddSheetDraw(SheetInfoDb, 730, QStringLiteral("1"), 1, 101);
    AddSheetDraw(SheetInfoDb, 734, QStringLiteral("1"), 2, 12);
    MoreTexts720(732, 41, 41, 301, 301);
    NamedTable720(QStringLiteral("733"), {QStringLiteral("tenant_no"), QStringLiteral("plan_no")}, "BBBBBBBBBBBBIBBIBBIBBIBBBBB");
    Rows(QStringLiteral("733"), {{0, 0, 0, 0, 1, 2, 3, 4, 5, 255, 1, 4, 3, 2, 2, 3, Null, 6, 9, 0, 0, 5, 7, 1, 0, 255, 4},
                                 Row720({0, 0, 9}, 27, 9),
                                 Row720({1, 11, Null}, 27, Null)});
    SystemDb.Execute(QStringLiteral("UPDATE 733 SET f23 = 255, f14 = 2, f15 = 3 WHERE tenant_no = 1"));
    Texts(733);
    MoreTexts720(733, 41, 41, 21, 50);
    Table(QStringLiteral("734"),
          {{"tenant_no", 'B'}, {"table_no", 'B'}, {"m1", 'B'}, {"m2", 'B'}, {"m3", 'B'}, {"m4", 'B'}, {"m5", 'B'}});
    Rows(QStringLiteral("734"), {{0, 1, 255, 255, Null, 255, 255},
                                 {0, 0, 2, 255, 4, Null, 0},
                                 {0, 255, 1, 1, 1, 1, 1},
                                 {1, 4, 1, Null, Null, Null, Null},
                                 {1, 10, 1, 1, 1, 1, 1}});
    Texts(734);
    Table(QStringLiteral("735"), {{"port_no", 'I'}, {"tenant_no", 'B'}, {"n", 'B'}});
    Rows(QStringLiteral("735"), {{1, 0, 0}, {4, 0, 1}, {32767, 0, 1}, {2, 0, 255}, {1, 1, 0}, {2, 1, 0}, {3, 1, 9}});
    Texts(735);
    Table(QStringLiteral("736"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"n", 'B'}});
    Rows(QStringLiteral("736"), {{0, 8, 0}, {1, 9, 255}, {0, 255, 1}});
    Texts(736);
    Table(QStringLiteral("737"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"a", 'B'}, {"b", 'B'}});
    Rows(QStringLiteral("737"), {{0, 0, 1, 255}, {Null, 0, 1, 1}, {2, 3, Null, 4}, {0, 1, 1, 1}});
    Texts(737);
    // The cards the sheets list: 737 every card of the model's type (type 3 on model 12, 38 on model
    // 17), 736 those whose test port (the slot's first port + 3) is a music port (device 15). Slot 2
    // of cabinet 1 holds a card of another type; its records are not printed.
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'I'}});
    Rows(QStringLiteral("999"), {{0, 0, 3}, {2, 3, 3}, {0, 8, 3}, {1, 9, 3}, {0, 1, 5}, {0, 0, 38}, {2, 3, 38}});
    SheetInfoDb.CreateTable(QStringLiteral("port_info"),
                            {dao::FieldDef("syskind", dao::Byte), dao::FieldDef("cabinet", dao::Integer),
                             dao::FieldDef("slot", dao::Byte), dao::FieldDef("type", dao::Integer),
                             dao::FieldDef("start", dao::Integer)});
    Insert(SheetInfoDb, QStringLiteral("port_info"), {SystemKindOf(12), 0, 8, 0, 10});
    Insert(SheetInfoDb, QStringLiteral("port_info"), {SystemKindOf(12), 1, 9, 0, 20});
    Insert(SheetInfoDb, QStringLiteral("port_info"), {SystemKindOf(12), 0, 0, 0, 30});
    Table(QStringLiteral("9991"), {{"port_no", 'I'}, {"device_id", 'B'}});
    Rows(QStringLiteral("9991"), {{13, 15}, {23, 15}, {33, 1}});
    PortTable(QStringLiteral("731"), "IB");
    Rows(QStringLiteral("731"), {{1, 1}});

    const struct {
        int model;
        int country;
        QList<int> mmcs;
        const char *golden;
    } cases[] = {
        {12, 1, {730, 731, 732, 733, 734, 735, 736, 737}, "w730.txt"},
        {17, 1, {737}, "w737-m17.txt"},
        {12, 2, {737}, "w737-c2.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemModel = c.model;
        CountryCode = c.country;
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print(c.mmcs)));
    }
}

} // namespace
