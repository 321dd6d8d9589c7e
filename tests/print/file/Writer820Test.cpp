// The writer of MMC 820-829, 8201 and 8202 against expected files composed from their layouts: entries
// three a line with a missing one, the class-of-service table with items filtered by country, model
// and version, entries with empty numbers, a record without a station, "SELF" slots, ports with
// addresses, and the entries with addresses of 8201 and 8202.
#include "PrintFixture720.h"
#include "support/StoredNull.h"

namespace {

// All tables are filled first and printed by one call at the end, so a changed row shifts bytes in
// the one expected file that covers the ten sections. Model, country and version are not set here:
// the test runs with those the fixture leaves.
TEST_F(PrintFileTest, Writer820To829)
{
    AddLangTexts720({227, 228, 9229, 9230});
    Table(QStringLiteral("820"), {{"text", 'T'}, {"entry_no", 'B'}});
    // Entry 19 goes in first, so the stored order differs from the numeric one, and 2, 6 to 8 and
    // 11 to 18 are left out as gaps.
    for (int e : {19, 0, 1, 3, 4, 5, 9, 10})
        Rows(QStringLiteral("820"), {{e == 0 ? QStringLiteral(" Zero ") : QStringLiteral("t%1").arg(e), e}});
    Texts(820);
    Table(QStringLiteral("821"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"kind", 'B'}});
    // Only cabinet 0 slot 8 and cabinet 1 slot 9 have a card 20 in table 999; the records with
    // cabinet 255 and with a Null slot match no card row.
    Rows(QStringLiteral("821"), {{1, 9, 255}, {255, 0, 1}, {0, Null, 1}, {0, 8, 1}});
    Texts(821);
    // The 821 sheet lists the clock cards of the card table (card 20 on model 12), 824 the entries of
    // its layout's rows.
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    Rows(QStringLiteral("999"), {{0, 8, 20}, {1, 9, 20}, {0, 3, 7}});
    SheetInfoDb.CreateTable(QStringLiteral("sheet_draw"),
                            {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("selectors", dao::Text, 10),
                             dao::FieldDef("fixed_rows", dao::Integer), dao::FieldDef("cols", dao::Integer),
                             dao::FieldDef("rows", dao::Integer), dao::FieldDef("country", dao::Text, 64),
                             dao::FieldDef("System", dao::Text, 64), dao::FieldDef("Version", dao::Text, 10)});
    // 33 rows less the 1 fixed row leave entries 0 to 31, so record 255 of table 824 lies outside
    // them.
    Insert(SheetInfoDb, QStringLiteral("sheet_draw"),
           {824, QStringLiteral("10"), 1, 6, 33, PrintAll47, PrintAll37, PrintAllVersions});
    // The 826 sheet lists entries 0 to 3 (entry 3 without a record shows its own place), the 829 sheet
    // ports 0 to 5 of its range (those with a name: 0 and 1).
    Insert(SheetInfoDb, QStringLiteral("sheet_draw"),
           {826, QStringLiteral("10"), 1, 3, 5, PrintAll47, PrintAll37, PrintAllVersions});
    SheetInfoDb.CreateTable(QStringLiteral("excep_info"),
                            {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("list_kind", dao::Integer),
                             dao::FieldDef("list_param", dao::Text, 10), dao::FieldDef("country", dao::Text, 64),
                             dao::FieldDef("System", dao::Text, 64), dao::FieldDef("Version", dao::Text, 10)});
    // The text holds two three-digit bounds, 000 and 005.
    Insert(SheetInfoDb, QStringLiteral("excep_info"),
           {829, 0, QStringLiteral("000005"), PrintAll47, PrintAll37, PrintAllVersions});

    // This is a copy with position 1 alone cleared, so item 60 differs from its neighbours in the
    // country mask only and PrintAll47 stays whole for the other rows.
    QString otherCountry = PrintAll47;
    otherCountry[1] = QLatin1Char('0');
    for (const QVariantList &item :
         QList<QVariantList>{{823, 60, "Sixty", otherCountry, PrintAll37, Null, PrintAllVersions},
                             {823, 50, "Fifty", PrintAll47, PrintAll37, Null, PrintAllVersions},
                             {823, 7, "Old", PrintAll47, PrintAll37, Null, QStringLiteral("0000000100")},
                             {823, 48, " FortyEight ", PrintAll47, PrintAll37, Null, PrintAllVersions},
                             {823, 3, "Three", PrintAll47, PrintAll37, Null, PrintAllVersions}})
        Insert(SheetInfoDb, QStringLiteral("item_info"), item);
    NamedTable720(QStringLiteral("823"), {QStringLiteral("cos_no")}, QByteArray(62, 'B').constData());
    QVariantList class0 = Row720({0}, 62, Null), class1 = Row720({1}, 62, Null);
    // An item's value stands at index item + 1, since cos_no takes index 0: item 3 is at 4, item
    // 48 at 49, item 50 at 51. Index 8 gives the old item 7 a real value, so it would show up if
    // the version filter let it through.
    class0[4] = 1, class0[49] = 255, class0[51] = 255, class0[8] = 4;
    // Items 3, 48 and 50 each hold 255 in one class and a plain number in the other, so both forms
    // are covered for each.
    class1[4] = 255, class1[49] = 7, class1[51] = 2;
    Rows(QStringLiteral("823"), {class1, class0});
    Texts(823);
    MoreTexts720(823, 41, 41, 301, 301);
    Table(QStringLiteral("824"), {{"entry_no", 'B'}, {"text", 'T'}, {"code", 'B'}, {"a", 'B'}, {"b", 'B'}});
    Rows(QStringLiteral("824"), {{9, Null, 255, 3, 255}, {255, "x", 1, 1, 1}, {0, " ab ", 1, 255, 4}});
    Texts(824);
    Table(QStringLiteral("825"), {{"a", 'B'}, {"b", 'B'}, {"port", 'I'}, {"text", 'T'}, {"c", 'B'}});
    Rows(QStringLiteral("825"), {{1, 255, 32767, " txt ", 2}});
    Texts(825);
    Table(QStringLiteral("826"), {{"entry_no", 'B'}, {"cabinet_no", 'B'}, {"slot_no", 'B'}});
    // Entry 1 has a record with 255 in both places, a different case from entry 3, which has no
    // record at all.
    Rows(QStringLiteral("826"), {{2, 2, 9}, {255, 0, 0}, {0, 0, 8}, {1, 255, 255}});
    Texts(826);
    // One letter stands for each of the 22 fields; fields 8 and 9 are integers because 32767 does
    // not fit in a byte.
    NamedTable720(QStringLiteral("829"), {QStringLiteral("prt_port")}, "IBBBBBBBIIBBBBBBBBBBBB");
    // Port 5 is inside the range 0 to 5 and its record is full, so only the missing name keeps it
    // out.
    Rows(QStringLiteral("829"), {{5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                 {0, 2, 3, 255, 10, 0, Null, 1, 32767, 80, Null, 255, 5, 1, 0, 255, 1, 2, 0, 3, 4, 9},
                                 Row720({1, Null, Null, Null, 192, 168, 0, 255}, 22, Null)});
    Texts(829);
    MoreTexts720(829, 41, 101, 301, 301);
    NamedTable720(QStringLiteral("8201"), {QStringLiteral("text"), QStringLiteral("entry_no")},
                  "TBB"
                  "BBBBBBBBBBBBBBBBBBBBBBBB");
    QVariantList host = Row720({"Host", 0, 0, 1, 2, 3, 4}, 27, 0);
    // Index 7 is the first field after the seven given values, which puts a single Null among the
    // zeros.
    host[7] = Null;
    Rows(QStringLiteral("8201"), {Row720({Null, 12}, 27, Null), host});
    Texts(8201);
    NamedTable720(QStringLiteral("8202"), {QStringLiteral("text"), QStringLiteral("entry_no")}, "TBBBBBBB");
    Rows(QStringLiteral("8202"), {{"Gw", 7, 0, 10, 0, 0, Null, 1}});
    Texts(8202);
    // 822 has a record but, unlike the other nine printed here, no Texts call.
    PortTable(QStringLiteral("822"), "IB");
    Rows(QStringLiteral("822"), {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden(QStringLiteral("w820.txt")), Print({820, 821, 822, 823, 824, 825, 826, 829, 8201, 8202})));
}

} // namespace
