// The writers of MMC 830-839, 8301 and the sub-tables 8311-8361 against expected files composed from
// their layouts: addresses with a Null part and with 255, records of no card, table or entry the
// sheets list that print nothing, tables in the order the sheets list them, the address lists on the
// models with 31 and 63 lists, numbers of two bytes, 16-bit numbers, the card version read from the
// card table, and rows a search does not find.
#include "PrintFixture.h"

#include "shell/common/LangText.h"

namespace {

class Writer830Test : public PrintFileTest {
protected:
    void SetUp() override
    {
        PrintFileTest::SetUp();
        // The card heading's texts, beside those of the fixture.
        LangTexts.Close();
        for (int n : {227, 228})
            Insert(LangTableDb, QStringLiteral("lang_table"), {n, QStringLiteral("T%1").arg(n)});
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
    }

    // Texts() of an MMC with captions and item texts beyond those it gives.
    static void MoreTexts(int mmc, const QList<int> &captions, const QList<int> &items = {})
    {
        Texts(mmc);
        for (int k : captions)
            Insert(SheetInfoDb, QStringLiteral("mmc_text"),
                   {mmc, k, QStringLiteral("C%1").arg(k), Null, PrintAll47, PrintAll37, PrintAllVersions});
        for (int c : items)
            Insert(SheetInfoDb, QStringLiteral("item_english"),
                   {mmc, c, QStringLiteral("I%1").arg(c), Null, PrintAll47, PrintAll37, PrintAllVersions});
    }

    // A table of byte fields f0.. with the given names in front.
    static void ByteTable(const QString &name, int count, const QList<QPair<int, char>> &kinds = {},
                          const QStringList &names = {})
    {
        QList<dao::FieldDef> fields;
        for (int i = 0; i < count; ++i) {
            dao::FieldType type = dao::Byte;
            for (const auto &[field, kind] : kinds)
                if (field == i)
                    type = kind == 'T' ? dao::Text : dao::Integer;
            fields.append(dao::FieldDef(i < names.size() ? names[i] : QStringLiteral("f%1").arg(i), type));
        }
        SystemDb.CreateTable(name, fields);
    }

    // A row of `count` Null fields with the given values.
    static QVariantList Row(int count, const QList<QPair<int, QVariant>> &values)
    {
        QVariantList row(count);
        for (const auto &[field, value] : values)
            row[field] = value;
        return row;
    }

    // The fixture of table 833: lists 0 (entries 1, 2, 3, 10 and one without a number), 5 (three
    // entries), 30, 62 and 63.
    static void AddressLists()
    {
        ByteTable(QStringLiteral("833"), 6, {}, {QStringLiteral("table_no"), QStringLiteral("entry_no")});
        Rows("833", {{62, 7, 6, 2, 6, 2},
                     {0, 10, 1, 1, 1, 1},
                     {5, 6, 6, 6, 6, 6},
                     {0, Null, 9, 9, 9, 9},
                     {0, 2, 10, 0, 0, Null},
                     {30, 100, 1, 0, 0, 1},
                     {0, 1, 10, 0, 0, 1},
                     {5, 4, 4, 4, 4, 4},
                     {0, 3, 255, 255, 255, 255},
                     {63, 1, 1, 1, 1, 1},
                     {5, 5, 5, 5, 5, 5},
                     {30, 7, 7, 7, 7, 7}});
        MoreTexts(833, {301});
        // The sheet lists entries 0 to 15 of a list (entry 100 of list 30 is none of them).
        SheetLayouts({{833, 1, 17}});
        SheetInfoDb.CreateTable(QStringLiteral("excep_info"),
                                {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("list_kind", dao::Integer),
                                 dao::FieldDef("list_param", dao::Text, 10), dao::FieldDef("country", dao::Text, 64),
                                 dao::FieldDef("System", dao::Text, 64), dao::FieldDef("Version", dao::Text, 10)});
    }
};

TEST_F(Writer830Test, Mmc830To839)
{
    // A model with the address settings of 830 and 8301, whose card sheets list the cards 31 and 32 of
    // the card table: cabinet 1 slot 3 has no record, slot 8 holds a card of another kind, and the
    // records of no listed card (cabinet 1 slot 256, a Null cabinet) are not printed.
    SystemModel = 16;
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    Rows("999", {{0, 0, 31}, {0, 2, 31}, {1, 2, 32}, {1, 0, 32}, {0, 7, 46}});
    // The codec tables the 832 sheet lists: 1 to 16.
    SheetLayouts({{832, 1, 17}});
    ByteTable(QStringLiteral("830"), 17);
    Rows("830", {{10, 0, 0, 1, 192, Null, 1, 2, 255, 255, 255, 0, 1, 1, 1, 1, 1}});
    Texts(830);
    ByteTable(QStringLiteral("8301"), 22);
    Rows("8301", {{1, 2, 3, 4, 5, 6, 7, 8, Null, 0, 0, 0, 1, 1, 1, 1, 1, 255, 9, 9, Null, 9}});
    Texts(8301);
    ByteTable(QStringLiteral("831"), 33, {}, {QStringLiteral("cabinet_no"), QStringLiteral("slot_no")});
    Rows("831", {Row(33, {{0, 0}, {1, 255}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {30, 1}}),
                 Row(33, {{0, 1},
                          {1, 2},
                          {2, 10},
                          {3, 1},
                          {4, 1},
                          {5, 1},
                          {6, 10},
                          {8, 1},
                          {9, 2},
                          {10, 255},
                          {11, 255},
                          {12, 255},
                          {13, 255},
                          {14, 5},
                          {15, 255},
                          {30, 3},
                          {32, 1}}),
                 Row(33, {{0, 0}, {1, 0}})});
    MoreTexts(831, {28, 29, 30, 31, 32, 33, 34, 35, 36, 37});
    ByteTable(QStringLiteral("832"), 10, {{2, 'T'}, {5, 'T'}}, {QStringLiteral("table_no")});
    Rows("832", {{1, 0, " ab ", 3, 255, Null, 6, 7, 8, 255},
                 {255, 0, "skip", 1, 1, "skip", 1, 1, 1, 1},
                 {0, 0, "x", 1, 2, "y", 3, 4, 5, 2}});
    Texts(832);
    ByteTable(QStringLiteral("834"), 49, {{2, 'T'}, {9, 'T'}, {14, 'I'}, {15, 'I'}, {16, 'I'}, {17, 'I'}, {20, 'I'}, {24, 'I'}});
    Rows("834", {Row(49, {{0, 1},
                          {2, " pre "},
                          {4, 1},
                          {5, 255},
                          {6, 2},
                          {7, 0},
                          {8, 3},
                          {10, 10},
                          {11, 0},
                          {12, 0},
                          {14, 32767},
                          {15, 5060},
                          {17, 255},
                          {18, 1},
                          {20, 32767},
                          {21, 2},
                          {22, 255},
                          {23, 0},
                          {24, 9}})});
    MoreTexts(834, {21, 22, 23});
    ByteTable(QStringLiteral("835"), 20);
    Rows("835", {{Null, 1, 255, 0, 2, 255, 0, Null, 8, 7, 10, 11, 12, 13, 14, 15, Null, 5, 1, 1}});
    Texts(835);
    ByteTable(QStringLiteral("836"), 22, {{8, 'T'}, {9, 'T'}, {10, 'T'}, {11, 'I'}},
              {QStringLiteral("cabinet_no"), QStringLiteral("slot_no")});
    Rows("836", {Row(22, {{0, 1}, {1, 0}, {2, 1}, {4, 10}, {5, 20}, {6, 30}, {7, 40}, {8, " a "}, {10, "c"}, {20, 2}, {21, 255}}),
                 Row(22, {{1, 0}, {2, 1}}), Row(22, {{0, 0}, {1, 0}, {2, 255}, {3, 1}, {4, 1}, {5, 2}, {7, 4}})});
    Texts(836);
    ByteTable(QStringLiteral("837"), 66, {}, {QStringLiteral("item")});
    Rows("837", {Row(66, {{0, 1}, {19, 2}, {20, 70}}),
                 Row(66, {{0, 0},
                          {19, 1},
                          {20, 65},
                          {21, 66},
                          {22, 67},
                          {38, 1},
                          {39, 44},
                          {40, 2},
                          {42, 255},
                          {43, 0},
                          {44, 0},
                          {45, 0},
                          {48, 200},
                          {49, 1},
                          {51, 7},
                          {52, 9},
                          {54, 255},
                          {55, 255},
                          {58, 0}}),
                 Row(66, {{0, 2}, {2, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 4}}), Row(66, {{0, 0}, {19, 3}, {20, 90}})});
    MoreTexts(837, {21, 22, 24});
    ByteTable(QStringLiteral("838"), 6);
    Rows("838", {{0, 0, 1, 1, 1, 1}});
    ByteTable(QStringLiteral("839"), 7);
    Rows("839", {{0, 0, 1, 1, 1, 1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w830.txt"), Print({830, 8301, 831, 832, 834, 835, 836, 837, 838, 839})));

    // 830 with 255 in field 5 shows it like any other number.
    SystemDb.Execute(QStringLiteral("UPDATE 830 SET f5 = 255"));
    EXPECT_TRUE(Print({830}).contains("\r\n C6           : 192.255.1.2\r\n"));

    // Models 9 to 12 have no address settings: their sheets show no data, nor does the print.
    SystemModel = 12;
    const QByteArray none = Print({830, 8301});
    EXPECT_TRUE(none.contains("[ N830 ]\r\n\r\n\r\n[ N8301 ]\r\n\r\n\r\n")) << none.toStdString();
}

// A search that finds nothing prints the empty value: the warning destination of 834 whose port has
// no station, and the rows of 837 that are missing.
TEST_F(Writer830Test, SearchesThatFindNothingPrintTheEmptyValue)
{
    ByteTable(QStringLiteral("834"), 25, {{2, 'T'}, {9, 'T'}, {14, 'I'}, {15, 'I'}, {16, 'I'}, {17, 'I'}, {20, 'I'}, {24, 'I'}});
    Rows("834", {Row(25, {})});
    MoreTexts(834, {21, 22, 23});
    const QByteArray lastLine834 = "\r\n" + QByteArray("C22") + QByteArray(12, ' ') + ": " + "I20" + QByteArray(16, ' ') + "C23" +
                                   QByteArray(12, ' ') + ": ";
    const struct {
        QVariant port;
        QByteArray station;
    } ports[] = {{3, "203"}, {9, ""}, {5, ""}, {Null, ""}, {32767, ""}};
    for (const auto &p : ports) {
        SystemDb.Execute(QStringLiteral("UPDATE 834 SET f24 = ") +
                         (dao::IsNull(p.port) ? QStringLiteral("NULL") : p.port.toString()));
        EXPECT_TRUE(Print({834}).contains(lastLine834 + p.station + QByteArray(19 - p.station.size(), ' ') + "\r\n\r\n\r\n"))
            << p.port.toString().toStdString();
    }

    // 837 prints what its sheet shows: without its item 2 row, the defaults of item 2's rows (this
    // reference data has none: nothing), without its item 0 row those of item 0; a number of two bytes
    // with one Null byte counts that byte 0.
    ByteTable(QStringLiteral("837"), 66, {}, {QStringLiteral("item")});
    Rows("837", {Row(66, {{0, 1}, {2, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 4}}), Row(66, {{0, 0}, {38, 1}})});
    MoreTexts(837, {21, 22, 24});
    const auto label = [](int caption) {
        return QByteArray(" C") + QByteArray::number(caption) + QByteArray(24 - QByteArray::number(caption).size(), ' ') + ": ";
    };
    QByteArray bytes = Print({837});
    EXPECT_TRUE(bytes.contains("\r\n" + label(8) + "256\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\n" + label(22) + "\r\n" + label(24) + "\r\n\r\n\r\n")) << bytes.toStdString();
    SystemDb.Execute(QStringLiteral("DELETE FROM 837 WHERE item = 0"));
    bytes = Print({837});
    EXPECT_TRUE(bytes.contains("[ N837 ]\r\n" + label(6) + "\r\n" + label(7) + "\r\n" + label(8) + "\r\n"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\n" + label(20) + "\r\n" + label(21) + "\r\n")) << bytes.toStdString();
}

// A control byte in the SIP name of 837 prints as the sheet shows it, "\xNN", on the name's own line.
TEST_F(Writer830Test, AControlByteInTheSipNamePrintsAsTheSheetShowsIt)
{
    ByteTable(QStringLiteral("837"), 66, {}, {QStringLiteral("item")});
    Rows("837", {Row(66, {{0, 0}, {20, 'A'}, {21, 10}, {22, 'B'}})});
    MoreTexts(837, {21, 22, 24});
    const QByteArray bytes = Print({837});
    EXPECT_TRUE(bytes.contains("\r\n C7" + QByteArray(23, ' ') + ": A\\x0AB\r\n C8")) << bytes.toStdString();
}

// Where the tree offers the sheets 8370 to 8375 (instead of the sheet of 837) they edit the SIP options,
// whose record they lay out differently from field 42 on: 837 prints every row they show, as they show
// it, with the captions of 8370 (caption r + 1 for row r; the user agent name too, which the 837 sheet
// hides), its one-byte numbers empty at 255; the server rows of item 2 with the captions and item
// texts of 8372. The sections of 8370 and 8372 print the same rows, each its own item's.
TEST_F(Writer830Test, SipOptionsPrintAsTheSubSheetsLayThemOut)
{
    Insert(SheetInfoDb, QStringLiteral("TREE_TEXT"),
           {210, 8370, QStringLiteral("8370"), 4, PrintAll47, PrintAll37, PrintAllVersions, 3, 28370, 28370});
    ByteTable(QStringLiteral("837"), 66, {}, {QStringLiteral("item")});
    Rows("837", {Row(66, {{0, 0},    {19, 1}, {20, 65},  {38, 19},  {39, 196}, {42, 60}, {43, 30},  {44, 70},
                          {45, 8},   {46, 1}, {47, 244}, {48, 15},  {49, 160}, {50, 0},  {51, 255}, {52, 42},
                          {53, 247}, {54, 0}, {55, 255}, {56, 255}, {57, 1},   {2, 'S'}, {3, 'I'},  {4, 'P'}}),
                 Row(66, {{0, 2}, {2, 1}, {4, 10}, {5, 0}, {6, 0}, {7, 1}})});
    MoreTexts(837, {21, 22, 24});
    MoreTexts(8370, {21});
    Texts(8372);
    const auto line = [](int caption, const QByteArray &value) {
        return QByteArray(" C") + QByteArray::number(caption) + QByteArray(24 - QByteArray::number(caption).size(), ' ') + ": " +
               value + "\r\n";
    };
    // The rows the sheets hide (reserved fields) are not printed.
    const QByteArray options = line(2, "SIP") + line(6, "I26") + line(7, "A") + line(8, "5060") + line(9, "") + line(10, "60") +
                               line(11, "30") + line(12, "70") + line(13, "8") + line(14, "500") + line(15, "4000") +
                               line(18, "10999") + line(20, "") + line(21, "I31");
    const QByteArray server = line(2, "I1") + line(4, "10.0.0.1") + line(5, "") + line(8, "");
    const QByteArray bytes = Print({837, 8370, 8372});
    EXPECT_TRUE(bytes.contains("[ N837 ]\r\n" + options + server + "\r\n\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[ N8370 ]\r\n" + options + "\r\n\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[ N8372 ]\r\n" + server + "\r\n\r\n")) << bytes.toStdString();
}

TEST_F(Writer830Test, AddressListsByModel)
{
    AddressLists();
    const struct {
        int model;
        const char *golden;
    } cases[] = {{16, "w833-m16.txt"}, {30, "w833-m30.txt"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemModel = c.model;
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print({833})));
    }

    // The range rule of the group selector offers lists 0 to 4 on every model: list 5 and those
    // after it are not printed.
    Insert(SheetInfoDb, QStringLiteral("excep_info"),
           {833, 0, QStringLiteral("000004"), PrintAll47, PrintAll37, PrintAllVersions});
    const QByteArray bytes = Print({833});
    EXPECT_TRUE(bytes.contains("(C301 : 0)\r\n")) << bytes.toStdString();
    for (const char *list : {"(C301 : 5)", "(C301 : 30)", "(C301 : 62)"})
        EXPECT_FALSE(bytes.contains(list)) << list;
}

TEST_F(Writer830Test, SubTables8311To8361)
{
    // A model whose 8311 sheet lists the cards 53, 54, 56 and 57 of the card table: the records of
    // cabinet 1 slot 1 (card 3) and cabinet 3 slot 1 (no card) are not printed.
    SystemModel = 30;
    // The tables of numbers the 8321 sheet lists: 1 to 16 of each direction.
    SheetLayouts({{8321, 1, 17}});
    ByteTable(QStringLiteral("8311"), 22, {}, {QStringLiteral("cabinet_no"), QStringLiteral("slot_no")});
    Rows("8311", {Row(22, {{0, 1}, {1, 3}, {14, 0}, {15, 0x4A}, {16, 3}}),
                  Row(22, {{0, 0},  {1, 1},  {2, 1},   {3, 2},     {4, 3},  {5, 4},  {6, 5},  {7, 6},  {9, 8},  {10, 9}, {11, 9},
                           {12, 9}, {13, 9}, {14, 14}, {15, 0x23}, {16, 1}, {17, 2}, {18, 7}, {19, 7}, {20, 7}, {21, 7}}),
                  Row(22, {{0, 1}, {1, 255}, {15, 0x23}}), Row(22, {{0, 2}, {1, 0}, {15, 0x23}}),
                  Row(22, {{0, 1},
                           {1, 2},
                           {2, 255},
                           {3, 255},
                           {4, 255},
                           {5, 255},
                           {6, 1},
                           {7, 1},
                           {8, 1},
                           {9, 1},
                           {14, 255},
                           {15, 255},
                           {17, 255}}),
                  Row(22, {{0, 0}, {1, 0}, {15, 0x23}})});
    Texts(8311);
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    Rows("999", {{0, 0, 3}, {0, 1, 56}, {1, 2, 57}, {1, 3, 56}, {1, 255, 56}});
    ByteTable(QStringLiteral("8321"), 10, {{2, 'T'}, {3, 'T'}}, {QStringLiteral("table_no"), QStringLiteral("in_out")});
    Rows("8321", {{1, 1, "  ", "b", 255, 4, 5, 6, Null, 3},
                  {2, 2, "other list", "x", 1, 1, 1, 1, 1, 1},
                  {255, 1, "skip", "x", 1, 1, 1, 1, 1, 1},
                  {0, 1, " in0 ", Null, 1, 255, Null, 0, 7, Null}});
    MoreTexts(8321, {301});
    // Field 6 holds 2, beyond the two codes of its sheet row: it prints as the number the row shows.
    ByteTable(QStringLiteral("8341"), 22, {{0, 'T'}, {7, 'T'}});
    Rows("8341", {{" sip.example ", 1, Null, 255, 0, Null, 2, Null, 1, 30, Null, 1, 0, Null, 19, 136, 200, 1, 255, 0, Null, 1},
                  {"second row", 1, 1, 1, 1, 1, 1, "x", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}});
    MoreTexts(8341, {}, {45});
    ByteTable(QStringLiteral("8351"), 41, {{10, 'I'}, {11, 'I'}, {12, 'I'}});
    Rows("8351", {Row(41, {{0, 255},
                           {1, 1},
                           {3, 0},
                           {4, 2},
                           {5, 5},
                           {6, 255},
                           {8, 99},
                           {9, 9},
                           {10, 32767},
                           {11, 255},
                           {12, 12},
                           {16, 1},
                           {17, 17},
                           {18, 0}})});
    MoreTexts(8351, {21});
    ByteTable(QStringLiteral("8361"), 44, {{8, 'T'}, {13, 'T'}, {14, 'T'}, {15, 'I'}});
    Rows("8361", {Row(44, {{0, 1},
                           {4, 10},
                           {5, 0},
                           {6, 0},
                           {7, 1},
                           {8, " dom "},
                           {9, 1},
                           {11, 1},
                           {12, 1},
                           {14, "user"},
                           {15, 3600},
                           {17, 1},
                           {19, 2},
                           {20, 255}})});
    Texts(8361);

    EXPECT_TRUE(SameBytes(Golden("w8311.txt"), Print({8311, 8321, 8341, 8351, 8361})));

    // Both lists: every table of calls out comes before those of calls in.
    Rows("8321", {{4, 0, "out", Null, 1, 1, 1, 1, 1, 1}});
    const QByteArray bytes = Print({8321});
    const qsizetype out = bytes.indexOf("(C301 : Out  , C0 : 5)\r\n");
    EXPECT_GT(out, 0);
    EXPECT_LT(out, bytes.indexOf("(C301 : In  , C0 : 1)\r\n"));
    // The list of calls out has no column 6: column 7 follows column 5 on its line.
    EXPECT_TRUE(bytes.contains("\r\n C5         : 1              C7         : 1              \r\n")) << bytes.toStdString();
}

} // namespace
